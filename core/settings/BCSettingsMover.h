#pragma once

#include "foundation/KPSingleton.h"

/// Moves the settings files of earlier releases from their old folder into the settings folder.
class TBCSettingsMover : public TKPSingleton {
public:
    static TBCSettingsMover& getInstance() { return TKPSingleton::getInstance<TBCSettingsMover>(); }

    bool needsMove(const QString& oldFolder) const;
    /// False if a move failed; the files after it then stay. No move costs content that is already there. An empty
    /// file is deleted rather than moved.
    bool moveSettings(const QString& oldFolder) const;
};

#pragma once

#include "foundation/KPSingleton.h"

/// Decides what messages end with: the downloaded text, as long as the user has not chosen another.
class TBCSuffixManager : public TKPSingleton {
public:
    static TBCSuffixManager& getInstance() { return TKPSingleton::getInstance<TBCSuffixManager>(); }

    /// Starts the download.
    TBCSuffixManager();

    void setRemoteSuffix(const QString& text);
    QString getSuffix() const;
    /// The downloaded suffix, or the built-in one while there is none.
    QString getDefaultSuffix() const;

private:
    QString m_remoteSuffix;
};

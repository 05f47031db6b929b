#pragma once

#include "controls/common/UiTypes.h"
#include "platform/widgets/components/Filer.h"
#include "platform/widgets/layouts/PropertyText.h"

/// Readers for obsolete properties whose value is dropped.
struct TUiOldPropReader {
    static void ReadBoolean(const QString& text) { valueFromText<bool>(text); }
    static void ReadIdentifier(const QString&) {}
    static void ReadSet(const QString&) {}
};

/// Maps the obsolete framing properties to their successors.
template <typename Framed>
void DefineOldFrameProperties(TFiler& filer, Framed& framed)
{
    filer.defineObsolete("FrameFlat", [&framed](const QString& text) {
        framed.SetFrameHotTrack(valueFromText<bool>(text));
        if (!framed.FrameHotTrack())
            return;
        framed.SetFrameStyle(fsStatus);
        framed.SetFrameHotStyle(fsLowered);
    });
    filer.defineObsolete("FrameFocusStyle",
                         [&framed](const QString& text) { framed.SetFrameHotStyle(valueFromText<TFrameStyle>(text)); });
    filer.defineObsolete("FrameFlatStyle", TUiOldPropReader::ReadIdentifier);
}

#pragma once

#include "platform/widgets/components/Assign.h"

#include <QObject>

#include <cmath>

inline namespace UiTypes {
Q_NAMESPACE

enum TAlignmentVertical { avTop, avCenter, avBottom };
Q_ENUM_NS(TAlignmentVertical)

enum TTextStyle { tsNormal, tsRaised, tsRecessed, tsShadow };
Q_ENUM_NS(TTextStyle)

enum TOrientation { orHorizontal, orVertical };
Q_ENUM_NS(TOrientation)

enum TBarStyle { bsTraditional, bsLED, bsGradient };
Q_ENUM_NS(TBarStyle)

enum TFrameStyleEx {
    fsNone,
    fsFlat,
    fsGroove,
    fsBump,
    fsLowered,
    fsButtonDown,
    fsRaised,
    fsButtonUp,
    fsStatus,
    fsPopup,
    fsFlatBold,
    fsFlatRounded
};
Q_ENUM_NS(TFrameStyleEx)

/// Any style but `fsFlatRounded`.
using TFrameStyle = TFrameStyleEx;

enum TFramingPreference { fpCustomFraming, fpXPThemes };
Q_ENUM_NS(TFramingPreference)

enum TGradientDirection {
    gdDiagonalUp,
    gdDiagonalDown,
    gdHorizontalEnd,
    gdHorizontalCenter,
    gdHorizontalBox,
    gdVerticalEnd,
    gdVerticalCenter,
    gdVerticalBox,
    gdSquareBox,
    gdBigSquareBox
};
Q_ENUM_NS(TGradientDirection)

enum TSide { sdLeft = 1, sdTop = 2, sdRight = 4, sdBottom = 8 };
Q_DECLARE_FLAGS(TSides, TSide)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSides)
Q_FLAG_NS(TSides)

enum TUiHotTrackColorType { htctComplement, htctActual };
Q_ENUM_NS(TUiHotTrackColorType)

enum TUiGradientColorStyle { gcsSystem, gcsMSOffice, gcsCustom };
Q_ENUM_NS(TUiGradientColorStyle)

enum TUiVisualStyle { vsClassic, vsWinXP, vsGradient };
Q_ENUM_NS(TUiVisualStyle)

enum TUiButtonHotTrackStyle { htsInterior, htsFrame };
Q_ENUM_NS(TUiButtonHotTrackStyle)

enum TUiFrameControllerProperty {
    fcpColor = 0x1,
    fcpFocusColor = 0x2,
    fcpDisabledColor = 0x4,
    fcpReadOnlyColor = 0x8,
    fcpReadOnlyColorOnFocus = 0x10,
    fcpParentColor = 0x20,
    fcpFlatButtonColor = 0x40,
    fcpFlatButtons = 0x80,
    fcpFrameColor = 0x100,
    fcpFrameHotColor = 0x200,
    fcpFrameHotTrack = 0x400,
    fcpFrameHotStyle = 0x800,
    fcpFrameSides = 0x1000,
    fcpFrameStyle = 0x2000,
    fcpFrameVisible = 0x4000,
    fcpFramingPreference = 0x8000,
    fcpAll = 0xFFFF
};
Q_DECLARE_FLAGS(TUiFrameControllerNotifications, TUiFrameControllerProperty)
Q_DECLARE_OPERATORS_FOR_FLAGS(TUiFrameControllerNotifications)
Q_FLAG_NS(TUiFrameControllerNotifications)

} // namespace UiTypes

inline constexpr TSides allSides = sdLeft | sdTop | sdRight | sdBottom;

/// `assign` for a `TFrameStyle`, which refuses `fsFlatRounded`: a control's own frame has no rounded corners.
[[nodiscard]] inline bool assignFrameStyle(TFrameStyle& field, TFrameStyle style)
{
    return style != fsFlatRounded && assign(field, style);
}

/// To the nearest integer, halves to the even one.
inline int Round(long double value)
{
    return int(std::lrint(value));
}

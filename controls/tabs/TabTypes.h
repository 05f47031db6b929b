#pragma once

#include "controls/common/UiTypes.h"
#include "platform/system/Exception.h"
#include "platform/widgets/graphics/Color.h"
#include "platform/widgets/graphics/Rect.h"

inline namespace UiTabTypes {
Q_NAMESPACE

enum TUiTabStyle { tsSingleSlant, tsDoubleSlant, tsCutCorner, tsRoundCorners, tsBackSlant, tsSquareCorners };
Q_ENUM_NS(TUiTabStyle)

enum TUiTabSequence { tsStandard, tsReverse };
Q_ENUM_NS(TUiTabSequence)

enum TUiTabOrientation { toTop, toLeft, toBottom, toRight };
Q_ENUM_NS(TUiTabOrientation)

enum TUiImagePosition { ipLeft, ipTop, ipRight, ipBottom, ipBack, ipStretch };
Q_ENUM_NS(TUiImagePosition)

enum TUiHorizontalAlignment { haLeft, haCenter, haRight };
Q_ENUM_NS(TUiHorizontalAlignment)

enum TUiVerticalAlignment { vaTop, vaCenter, vaBottom };
Q_ENUM_NS(TUiVerticalAlignment)

enum TUiTextStyle { tsHotTrack, tsSelected, tsUnselected, tsDisabled };

enum TUiTabHotTrackStyle { htsTab, htsText, htsTabBar };
Q_ENUM_NS(TUiTabHotTrackStyle)

enum TUiTabHotTrackColorSource { htcsTabColor, htcsHotTrackColorProp };
Q_ENUM_NS(TUiTabHotTrackColorSource)

} // namespace UiTabTypes

/// What the tab and page controls raise for a request that they cannot carry out.
class EUiTabControlError : public Exception {
public:
    using Exception::Exception;
};

struct TUiTabData {
    QString Caption;
    TColor Color = clBtnFace;
    int DisabledIndex = -1;
    bool Enabled = true;
    QString Hint = {};
    int ImageIndex = -1;
    bool Visible = true;

    int ShownImage() const { return !Enabled && DisabledIndex != -1 ? DisabledIndex : ImageIndex; }
};
using TUiTabDataList = QList<TUiTabData>;

struct TUiTabColors {
    Q_GADGET
    Q_PROPERTY(TColor HighlightBar MEMBER HighlightBar)
    Q_PROPERTY(TColor Shadow MEMBER Shadow)
    Q_PROPERTY(TColor Unselected MEMBER Unselected)

public:
    TColor HighlightBar = clHighlight;
    TColor Shadow = clBtnFace;
    TColor Unselected = clWindow;

    bool operator==(const TUiTabColors&) const = default;
};

struct TUiTextColors {
    Q_GADGET
    Q_PROPERTY(TColor Disabled MEMBER Disabled)
    Q_PROPERTY(TColor Selected MEMBER Selected)
    Q_PROPERTY(TColor Unselected MEMBER Unselected)

public:
    TColor Disabled = clGrayText;
    TColor Selected = clBtnText;
    TColor Unselected = clBtnText;

    bool operator==(const TUiTextColors&) const = default;
};

constexpr bool IsNullRect(const TRect& rect)
{
    return rect == TRect();
}

constexpr TRect NormalizeRect(const TRect& r)
{
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

constexpr bool PointInNormalizedRect(const TRect& rect, QPoint point)
{
    return NormalizeRect(rect).contains(point);
}

#pragma once

#include "platform/widgets/graphics/Rect.h"

#include <QObject>
#include <QPolygon>
#include <QRegion>

inline namespace UiHintTypes {
Q_NAMESPACE

/// Where a balloon's body lies, seen from the point that it is about. With `hcNone` it has no pointer.
enum TUiHintCorner { hcLowerRight, hcLowerLeft, hcUpperLeft, hcUpperRight, hcNone };
Q_ENUM_NS(TUiHintCorner)

} // namespace UiHintTypes

constexpr bool isUpper(TUiHintCorner corner)
{
    return corner == hcUpperLeft || corner == hcUpperRight;
}

constexpr bool isLeft(TUiHintCorner corner)
{
    return corner == hcLowerLeft || corner == hcUpperLeft;
}

inline constexpr int balloonPointerSize = 20;

/// The top left corner of a balloon about the anchor. Where it would leave the work area, the corner is flipped.
QPoint placeBalloon(QPoint anchor, QSize size, TUiHintCorner& corner, const std::function<TRect(QPoint)>& workAreaAt);

TRect balloonBody(const TRect& window, TUiHintCorner corner);
/// The base's first point, the tip, and the base's second point.
QPolygon balloonPointer(const TRect& window, TUiHintCorner corner);
QRegion balloonRegion(const TRect& window, TUiHintCorner corner);

#include "controls/hints/BalloonShape.h"

namespace {

TUiHintCorner flipped(TUiHintCorner corner, bool upper, bool left)
{
    constexpr TUiHintCorner corners[2][2] = {{hcLowerRight, hcLowerLeft}, {hcUpperRight, hcUpperLeft}};
    return corner == hcNone ? hcNone : corners[upper][left];
}

} // namespace

QPoint placeBalloon(QPoint anchor, QSize size, TUiHintCorner& corner, const std::function<TRect(QPoint)>& workAreaAt)
{
    QPoint at(anchor.x() + (isLeft(corner) ? 10 - size.width() : -10),
              anchor.y() - (isUpper(corner) ? size.height() : 0));
    const TRect room = workAreaAt(at);
    if (at.y() < room.Top) {
        corner = flipped(corner, false, isLeft(corner));
        at.setY(anchor.y());
    }
    if (at.y() + size.height() > room.Bottom) {
        corner = flipped(corner, true, isLeft(corner));
        at.setY(anchor.y() - size.height());
    }
    if (at.x() + size.width() > room.Right) {
        corner = flipped(corner, isUpper(corner), true);
        at.setX(anchor.x() - size.width() - 1);
    }
    if (at.x() < room.Left) {
        corner = flipped(corner, isUpper(corner), false);
        at.setX(anchor.x() + 1);
    }
    return at;
}

TRect balloonBody(const TRect& window, TUiHintCorner corner)
{
    TRect body = window;
    if (isUpper(corner))
        body.Bottom -= balloonPointerSize;
    else if (corner != hcNone)
        body.Top += balloonPointerSize;
    return body;
}

QPolygon balloonPointer(const TRect& window, TUiHintCorner corner)
{
    if (corner == hcNone)
        return {};
    const TRect body = balloonBody(window, corner);
    const int x = isLeft(corner) ? body.Right - 10 : body.Left + 10;
    const int base = isUpper(corner) ? body.Bottom - 2 : body.Top + 1;
    return QPolygon({{x, base},
                     {x, isUpper(corner) ? window.Bottom - 2 : window.Top + 1},
                     {x + (isLeft(corner) ? -20 : 20), base}});
}

QRegion balloonRegion(const TRect& window, TUiHintCorner corner)
{
    QRegion region;
    for (const QPoint inset : {QPoint(0, 4), {4, 0}, {2, 1}, {1, 2}})
        region += balloonBody(window, corner).inflated(-inset.x(), -inset.y()).toQRect();
    // A little larger, so that the pointer's outline lies inside.
    QPolygon pointer = balloonPointer(window, corner);
    if (pointer.isEmpty())
        return region;
    pointer[1].ry() += isUpper(corner) ? 1 : -1;
    const QRegion triangle(pointer, Qt::WindingFill);
    return region + triangle + triangle.translated(1, 0);
}

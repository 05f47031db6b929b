#include "controls/tabs/UiTabDropIndicator.h"

#include <QPainter>

#include <array>

QImage DropIndicatorImage(TUiTabOrientation side, QSize size)
{
    using Triangle = std::array<QPoint, 3>;
    const std::pair<Triangle, Triangle> bySide[] = {
        {{{{0, 0}, {8, 8}, {0, 8}}}, {{{7, 8}, {15, 0}, {15, 8}}}},
        {{{{1, 0}, {8, 0}, {8, 8}}}, {{{-1, 15}, {8, 7}, {8, 15}}}},
        {{{{-1, 8}, {-1, -1}, {8, -1}}}, {{{7, -1}, {15, 0}, {15, 8}}}},
        {{{{0, 0}, {7, 0}, {0, 7}}}, {{{0, 7}, {8, 15}, {0, 15}}}},
    };
    QImage image(size, QImage::Format_RGB32);
    image.fill(toQColor(clBtnShadow));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const Triangle& triangle : {bySide[side].first, bySide[side].second})
        painter.drawPolygon(triangle.data(), int(triangle.size()));
    return image;
}

TUiTabDropIndicator::TUiTabDropIndicator(QWidget& window, TUiTabOrientation side, const QRect& bounds)
    : QWidget(&window)
    , m_side(side)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(bounds);
    raise();
    show();
}

void TUiTabDropIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(0, 0, DropIndicatorImage(m_side, size()));
}

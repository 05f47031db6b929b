#include "platform/widgets/standard/Image.h"

#include <QPainter>

void TImage::SetPicture(const TPicture& picture)
{
    if (assign(m_picture, picture))
        update();
}

void TImage::SetCenter(bool center)
{
    if (assign(m_center, center))
        update();
}

void TImage::SetProportional(bool proportional)
{
    if (assign(m_proportional, proportional))
        update();
}

void TImage::SetStretch(bool stretch)
{
    if (assign(m_stretch, stretch))
        update();
}

QRect TImage::DestRect() const
{
    QSize shown = m_picture.image().size();
    const bool tooLarge = shown.width() > width() || shown.height() > height();
    if (m_stretch || (m_proportional && tooLarge))
        shown.scale(size(), m_proportional ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    const QSize margin = m_center ? (size() - shown) / 2 : QSize(0, 0);
    return {QPoint(margin.width(), margin.height()), shown};
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& picture = m_picture.image();
    if (picture.isNull())
        return;
    // Scaled beforehand: the painter's own smoothing looks ragged when it shrinks by more than half.
    const QRect target = DestRect();
    QPainter(this).drawImage(
        target, picture.scaled(target.size() * devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

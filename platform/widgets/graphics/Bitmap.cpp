#include "platform/widgets/graphics/Bitmap.h"

namespace {

QRgb pixelOf(TColor color)
{
    return color == clNone ? 0 : toQColor(color).rgb();
}

template <typename Change>
TBitmap withPixelsChanged(const TBitmap& bitmap, Change change)
{
    TBitmap changed = bitmap.convertToFormat(QImage::Format_ARGB32);
    auto* pixels = reinterpret_cast<QRgb*>(changed.bits());
    std::transform(pixels, pixels + changed.sizeInBytes() / sizeof(QRgb), pixels, change);
    return changed;
}

} // namespace

TBitmap makeBitmap(QSize size, TColor color)
{
    TBitmap bitmap(size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(pixelOf(color));
    return bitmap;
}

TColor transparentColorOf(const TBitmap& bitmap)
{
    const QColor corner = bitmap.isNull() ? Qt::transparent : bitmap.pixelColor(0, bitmap.height() - 1);
    return corner.alpha() == 255 ? fromQColor(corner) : clNone;
}

TBitmap withColorReplaced(const TBitmap& bitmap, TColor color, TColor replacement)
{
    return withPixelsChanged(
        bitmap, [from = pixelOf(color), to = pixelOf(replacement)](QRgb pixel) { return pixel == from ? to : pixel; });
}

TBitmap greyed(const TBitmap& bitmap)
{
    return withPixelsChanged(bitmap, [](QRgb pixel) {
        const int grey = qGray(pixel);
        return qRgba(grey, grey, grey, qAlpha(pixel) / 2);
    });
}

#pragma once

#include "platform/widgets/graphics/Color.h"

#include <QImage>

using TBitmap = QImage;

/// A bitmap of one colour; `clNone` gives a transparent one.
TBitmap makeBitmap(QSize size, TColor color = clNone);

/// The colour that a picture without an alpha channel leaves out: that of its bottom left pixel.
TColor transparentColorOf(const TBitmap& bitmap);

/// With every pixel of one colour replaced; `clNone` as the replacement makes them transparent.
TBitmap withColorReplaced(const TBitmap& bitmap, TColor color, TColor replacement);

/// As a disabled control shows it.
TBitmap greyed(const TBitmap& bitmap);

#include "platform/widgets/graphics/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor systemColor(TColor color)
{
    const QPalette palette = QGuiApplication::palette();
    const auto active = [&](QPalette::ColorRole role) { return palette.color(QPalette::Active, role); };
    switch (color) {
    case clWindow:
    case clMenu:
        return active(QPalette::Base);
    case clWindowText:
    case clMenuText:
        return active(QPalette::Text);
    case clBtnText:
        return active(QPalette::ButtonText);
    case clWindowFrame:
        return active(QPalette::WindowText);
    case clHighlight:
    case clActiveCaption:
        return active(QPalette::Highlight);
    case clHighlightText:
    case clCaptionText:
        return active(QPalette::HighlightedText);
    case clInactiveCaption:
        return active(QPalette::Mid);
    case clBtnHighlight:
        return active(QPalette::Light);
    case cl3DLight:
        return active(QPalette::Midlight);
    case clBtnShadow:
        return active(QPalette::Dark);
    case cl3DDkShadow:
        return active(QPalette::Shadow);
    case clGrayText:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case clInfoBk:
        return active(QPalette::ToolTipBase);
    case clInfoText:
        return active(QPalette::ToolTipText);
    case clHotLight:
        return active(QPalette::Link);
    // The text of an inactive caption is a light one on the classic desktop: its face colour.
    case clInactiveCaptionText:
    default:
        return active(QPalette::Window);
    }
}

} // namespace

TColor ColorToRGB(TColor color)
{
    const bool isSystemColor = color >> 24 == 0xFF;
    return isSystemColor ? fromQColor(systemColor(color)) : TColor(color & 0xFFFFFF);
}

QColor toQColor(TColor color)
{
    const quint32 rgb = ColorToRGB(color);
    return {int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16)};
}

TColor fromQColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

#include "controls/common/UiServices.h"

#include "platform/system/SystemFacts.h"
#include "platform/widgets/forms/Form.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

TRect MonitorWorkAreaOf(const TControl& control)
{
    return WorkAreaOfMonitor(*control.Widget().screen());
}

int MonitorWorkAreaWidth(const TControl& control)
{
    return MonitorWorkAreaOf(control).width();
}

TRect WorkAreaOfMonitor(const QScreen& monitor)
{
    return TRect::from(monitor.availableGeometry());
}

TRect BoundsOfMonitor(const QScreen& monitor)
{
    return TRect::from(monitor.geometry());
}

QScreen* MonitorAtPoint(QPoint point)
{
    return QGuiApplication::screenAt(point);
}

TRect WorkAreaAt(QPoint point)
{
    const QScreen* monitor = MonitorAtPoint(point);
    return WorkAreaOfMonitor(monitor ? *monitor : *QGuiApplication::primaryScreen());
}

void TRotatedFont::TextOut(TCanvas& canvas, QPoint topLeft, const QString& text) const
{
    const TFont previous = std::exchange(canvas.Font, Font);
    canvas.TextOut(topLeft, text, Degrees);
    canvas.Font = previous;
}

TRotatedFont CreateRotatedFont(const TFont& font, int degrees)
{
    return {font, degrees};
}

bool IsTrueTypeFont(const TFont& font)
{
    return QFontDatabase::isSmoothlyScalable(QFontInfo(font.toQFont()).family());
}

int FontLineHeight(const TFont& font)
{
    return TextHeight(font) + 2;
}

bool IsLeadByteChar(QChar unit)
{
    return unit.isHighSurrogate();
}

bool CharInSet256(char32_t character, const std::bitset<256>& set)
{
    return character < set.size() && set[character];
}

QString StripAccelerators(const QString& text)
{
    QString stripped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&' || i + 1 == text.size() || text[i + 1] == u'&')
            stripped += text[i];
    }
    return stripped;
}

int DrawTextFormatted(TCanvas& canvas, const QString& text, const TRect& rect, int format)
{
    return canvas.DrawText(rect, text, format);
}

void DrawTextCentered(TCanvas& canvas, const QString& text, const TRect& rect)
{
    canvas.DrawText(rect, text, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic);
}

bool IsWindowsVersion(int index)
{
    constexpr struct {
        bool needsNT;
        int major;
        int minor;
    } least[] = {{false, 4, 0}, {true, 4, 0}, {false, 4, 10}, {false, 4, 90},
                 {true, 5, 0},  {true, 5, 1}, {true, 5, 2},   {true, 6, 0}};
    if (index < 0 || index >= std::ssize(least))
        return false;
    const TSystemFacts& system = systemFacts();
    return (system.platform == TPlatformFamily::NT || !least[index].needsNT)
           && system.majorVersion >= least[index].major && system.minorVersion >= least[index].minor;
}

void InvalidateTransparentChildren(const TControl& panel)
{
    for (const TControl* child : panel.Controls()) {
        if (child->Widget().property("Transparent").toBool())
            child->Widget().update();
    }
}

void NotifyDesigner(const TControl& control)
{
    if (TForm* form = control.ParentForm(); form && control.Designing() && !control.Loading())
        form->setWindowModified(true);
}

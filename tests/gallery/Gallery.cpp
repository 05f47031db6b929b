// Usage: gallery FOLDER
// Writes pictures of the controls in their styles and states, themed and classic, for a person to look at.

#include "controls/UiControls.h"
#include "controls/hints/UiBalloonHints.h"
#include "controls/hints/UiCustomHintWindow.h"
#include "controls/tabs/UiPageControl.h"
#include "platform/widgets/forms/Application.h"
#include "platform/widgets/graphics/Themes.h"
#include "platform/widgets/layouts/Layout.h"
#include <QDir>
#include <QMenu>
#include <QPainter>

namespace {

void save(const QPixmap& sheet, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name + (ThemesEnabled() ? "-themed.png" : "-classic.png"));
    if (!sheet.save(path))
        throw Exception("Could not write " + path);
}

QPixmap storedSheet(const QString& path)
{
    TForm form;
    ReadLayoutFile(form, path);
    form.Show();
    return form.grab();
}

/// A row for each shape; a column for each side, and one with several rows of tabs.
QPixmap tabsSheet()
{
    TForm form;
    form.SetSize(5 * 250, 6 * 170);
    for (int style = tsSingleSlant; style <= tsSquareCorners; ++style) {
        for (int column = 0; column < 5; ++column) {
            auto* pages = new TUiPageControl(&form);
            pages->SetBounds(TRect::fromSize(column * 250 + 5, style * 170 + 5, 240, 160));
            pages->SetTabStyle(TUiTabStyle(style));
            pages->SetTabOrientation(TUiTabOrientation(column % 4));
            pages->SetMultiLine(column == 4 && style % 2 == 0);
            pages->SetShowCloseButton(column == 4 && style == tsDoubleSlant);
            pages->SetShowMenuButton(pages->ShowCloseButton());
            pages->SetShowCloseButtonOnActiveTab(column == 4 && style == tsRoundCorners);
            for (int page = 1; page <= (column == 4 ? 7 : 2); ++page)
                (new TUiTabSheet(pages))->SetCaption(QString("Tab &%1").arg(page));
            pages->SetActivePageIndex(0);
        }
    }
    return form.grab();
}

/// The four balloons, the plain hint and a drawn menu.
QPixmap popupsSheet()
{
    TForm form;
    ReadLayout(form, R"(<TForm><TUiMenuController/><TUiBalloonHints name="hints"/>
        <TPopupMenu name="menu" OwnerDraw="True">
        <TMenuItem Caption="&amp;Open"/><TMenuItem Caption="Checked" Checked="True"/>
        <TMenuItem Caption="-"/><TMenuItem Caption="Disabled" Enabled="False"/></TPopupMenu></TForm>)");
    QPixmap sheet(1000, 140);
    sheet.fill(Qt::gray);
    QPainter painter(&sheet);
    auto& hints = FindComponent<TUiBalloonHints>(form, "hints");
    for (int corner = hcLowerRight; corner <= hcNone; ++corner) {
        hints.SetCorner(TUiHintCorner(corner));
        hints.SetShowBalloon(corner != hcNone);
        TUiCustomHintWindow window;
        window.BindToComponent(hints);
        const QString hint = "A hint that takes more than one line";
        window.ActivateHint(window.CalcHintRect(hints.CaptionWidth(), hint).moved(300, 300), hint);
        window.render(&painter, {10 + corner * 160, 10}, window.mask());
    }
    auto& menu = FindComponent<QMenu>(form, "menu");
    menu.popup({});
    menu.setActiveAction(menu.actions().first());
    painter.drawPixmap(820, 10, menu.grab());
    painter.end();
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    const QDir folder(argc > 1 ? argv[1] : "sheets");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TApplication application(argc, argv);
    InitializeUiControls();
    try {
        folder.mkpath(".");
        for (const bool themed : {true, false}) {
            SetThemesEnabled(themed);
            for (const QFileInfo& sheet : QDir(GALLERY_SHEETS).entryInfoList({"*.xml"}))
                save(storedSheet(sheet.filePath()), folder, sheet.baseName());
            save(tabsSheet(), folder, "tabs");
            save(popupsSheet(), folder, "popups");
        }
    } catch (const Exception& error) {
        qCritical("%s", qPrintable(error.message()));
        return EXIT_FAILURE;
    }
}

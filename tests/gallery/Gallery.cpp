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

/// Pictures for the tabs: a filled square with a dark edge, in a colour for each.
TImageList& tabImages(TForm& form)
{
    auto* images = new TImageList(&form);
    images->SetWidth(12);
    images->SetHeight(12);
    for (const QColor color : {QColor(Qt::red), QColor(Qt::darkGreen), QColor(Qt::blue)}) {
        TBitmap image(12, 12, QImage::Format_ARGB32);
        image.fill(color);
        QPainter(&image).drawRect(0, 0, 11, 11);
        images->Add(image);
    }
    return *images;
}

/// What no window uses: a column for each side, with rows for images, turned captions of two lines, reversed rows
/// that scroll, coloured and aligned rows, and a bare strip.
QPixmap tabFeaturesSheet()
{
    TForm form;
    form.SetSize(4 * 250, 6 * 170);
    TImageList& images = tabImages(form);
    const QStringList captions = {"&Mail", "Long caption", "A && B", "Fourth", "Fifth", "Sixth"};
    for (int row = 0; row < 6; ++row) {
        for (int side = toTop; side <= toRight; ++side) {
            auto* pages = new TUiPageControl(&form);
            pages->SetBounds(TRect::fromSize(side * 250 + 5, row * 170 + 5, 240, 160));
            pages->SetTabOrientation(TUiTabOrientation(side));
            pages->SetTabStyle(TUiTabStyle(row % 2 == 0 ? tsSingleSlant : tsRoundCorners));
            pages->SetImages(&images);
            pages->SetImagePosition(row == 0 ? ipLeft : ipTop);
            pages->SetTextOrientation(row == 2 || row == 3 ? orVertical : orHorizontal);
            pages->SetTabSequence(row == 3 || row == 4 ? tsReverse : tsStandard);
            pages->SetBoldCurrentTab(row == 1);
            pages->SetSoftCorners(row == 4);
            pages->SetMultiLine(row == 5);
            pages->SetAlignTabs(row == 5);
            pages->SetShowCard(row != 4 || side != toTop);
            const int count = row >= 3 ? 6 : 3;
            for (int page = 0; page < count; ++page) {
                auto* sheet = new TUiTabSheet(pages);
                sheet->SetCaption(row == 2 ? QString(captions[page]).replace(' ', "\r\n") : captions[page]);
                sheet->SetImageIndex(page % 3);
                sheet->SetTabEnabled(page != 2);
                if (row == 5)
                    sheet->SetColor(QList<TColor>{TColor(0xC0E0FF), TColor(0xE0FFE0), clBtnFace}[page % 3]);
            }
            pages->SetActivePageIndex(1);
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
            save(tabFeaturesSheet(), folder, "tab-features");
            save(popupsSheet(), folder, "popups");
        }
    } catch (const Exception& error) {
        qCritical("%s", qPrintable(error.message()));
        return EXIT_FAILURE;
    }
}

#include "platform/widgets/controls/CustomControl.h"

#include "platform/widgets/standard/Label.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"

#include <QLineEdit>
#include <QTest>

using testing::ElementsAre;

namespace {

TCustomControl& add(QWidget& parent, const TRect& bounds, TAlign align = alNone)
{
    auto* control = new TCustomControl(&parent);
    control->SetBounds(bounds);
    control->SetAlign(align);
    return *control;
}

TCustomControl& addTabStop(QWidget& parent)
{
    TCustomControl& control = add(parent, {0, 0, 20, 20});
    control.SetTabStop(true);
    return control;
}

} // namespace

TEST(Control, AlignedChildrenShareThePaddedClientAreaAndCloseGaps)
{
    TForm form;
    form.SetSize(200, 100);
    form.SetPadding({1, 2, 3, 4});
    const auto& client = add(form, {}, alClient);
    const auto& right = add(form, {0, 0, 30, 5}, alRight);
    auto& top = add(form, {0, 0, 5, 10}, alTop);
    const auto& second = add(form, {0, 50, 5, 70}, alTop);

    EXPECT_EQ(top.BoundsRect(), (TRect{1, 2, 197, 12}));
    EXPECT_EQ(second.BoundsRect(), (TRect{1, 12, 197, 32}));
    EXPECT_EQ(right.BoundsRect(), (TRect{167, 32, 197, 96}));
    EXPECT_EQ(client.BoundsRect(), (TRect{1, 32, 167, 96}));

    top.SetVisible(false);
    form.SetWidth(300);
    EXPECT_EQ(client.BoundsRect(), (TRect{1, 22, 267, 96}));
}

TEST(Control, AnchorsKeepTheirDistancesAlsoThroughATinyParent)
{
    const struct {
        TAnchors anchors;
        TRect expected;
    } cases[] = {
        {akLeft | akTop, {10, 10, 50, 30}},
        {akRight | akBottom, {110, 50, 150, 70}},
        {akLeft | akRight | akTop, {10, 10, 150, 30}},
        {{}, {60, 30, 100, 50}},
    };
    for (const auto& c : cases) {
        TForm form;
        form.SetSize(100, 60);
        auto& child = add(form, {10, 10, 50, 30});
        child.SetAnchors(c.anchors);
        form.SetSize(5, 5);
        form.SetSize(200, 100);
        EXPECT_EQ(child.BoundsRect(), c.expected) << c.anchors.toInt();
    }
}

TEST(Control, AutoSizeAndConstraintsDecideTheSize)
{
    TForm form;
    auto& box = add(form, {0, 0, 200, 200});
    box.SetPadding({2, 2, 2, 2});
    const auto& child = add(box, {30, 30, 70, 50});
    box.SetAutoSize(true);
    EXPECT_EQ(box.size(), QSize(44, 24));
    EXPECT_EQ(child.pos(), QPoint(2, 2));
    box.SetConstraints({.MinWidth = 60, .MaxHeight = 10});
    EXPECT_EQ(box.size(), QSize(60, 10));

    TLabel label(&form);
    label.SetLeft(100 - label.Width());
    label.SetAlignment(taRightJustify);
    label.SetCaption("<b>a & b</b>");
    EXPECT_EQ(label.BoundsRect().Right, 100);
    EXPECT_NEAR(label.Width(), label.fontMetrics().horizontalAdvance("<b>a & b</b>"), 1);

    // Without it, a line ends in an ellipsis where the label is too narrow at the time.
    label.SetAutoSize(false);
    label.SetEllipsisPosition(epEndEllipsis);
    label.SetWidth(label.Width() / 2);
    EXPECT_TRUE(label.text().startsWith("<b") && label.text().endsWith(u'…'));
    label.SetWidth(label.Width() * 4);
    EXPECT_EQ(label.text(), "<b>a & b</b>");
}

TEST(Control, FollowsItsParentUntilItHasAValueOfItsOwn)
{
    TForm form;
    auto& box = add(form, {});
    auto& child = add(box, {});
    form.SetColor(clRed);
    form.SetFont({.Size = 12});
    EXPECT_EQ(child.Color(), clRed);
    EXPECT_EQ(child.font().pixelSize(), 16);

    child.SetColor(clBlue);
    child.SetParentFont(false);
    form.SetColor(clLime);
    form.SetFont({.Size = 6});
    EXPECT_EQ(child.Color(), clBlue);
    EXPECT_EQ(child.font().pixelSize(), 16);

    child.SetParentColor(true);
    EXPECT_EQ(child.Color(), clLime);
}

TEST(Control, TabFollowsTheTabOrderThroughContainersAndPlainWidgets)
{
    TForm form;
    auto& last = addTabStop(form);
    auto& box = add(form, {0, 0, 50, 50});
    auto& inner = addTabStop(box);
    addTabStop(box).SetEnabled(false);
    addTabStop(box).SetVisible(false);
    auto* plain = new QLineEdit(new QWidget(form.ClientWidget()));
    last.SetTabOrder(2);

    showActive(form);
    for (const QWidget* expected : QList<QWidget*>{&inner, plain, &last}) {
        EXPECT_EQ(form.ActiveControl(), expected);
        pressKey(Qt::Key_Tab);
    }
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(last.Focused());
}

TEST(Control, EnterAndExitReachContainersAndAnExitHandlerMayKeepTheFocus)
{
    TForm form;
    auto& box = add(form, {0, 0, 50, 50});
    auto& inner = addTabStop(box);
    auto& outer = addTabStop(form);
    QStringList log;
    for (const auto& [control, name] : {std::pair{&box, "box"}, {&inner, "inner"}, {&outer, "outer"}}) {
        QObject::connect(control, &TCustomControl::OnEnter, [&log, name = name] { log << QString("+") + name; });
        QObject::connect(control, &TCustomControl::OnExit, [&log, name = name] { log << QString("-") + name; });
    }
    showActive(form);
    pressKey(Qt::Key_Tab);
    EXPECT_THAT(log, ElementsAre("+box", "+inner", "-inner", "-box", "+outer"));

    log.clear();
    TForm other;
    showActive(other);
    showActive(form);
    EXPECT_THAT(log, ElementsAre());

    QObject::connect(&outer, &TCustomControl::OnExit, [&] { outer.SetFocus(); });
    pressKey(Qt::Key_Tab);
    EXPECT_THAT(log, ElementsAre("-outer", "+outer"));
    EXPECT_TRUE(outer.Focused());
}

TEST(Control, InputRaisesItsEventsInOrderAndOnTheControlAlone)
{
    TForm form;
    auto& control = addTabStop(form);
    QStringList log;
    for (TCustomControl* source : {&control, static_cast<TCustomControl*>(&form)}) {
        QObject::connect(source, &TCustomControl::OnMouseDown, [&] { log << "down"; });
        QObject::connect(source, &TCustomControl::OnClick, [&] { log << "click"; });
        QObject::connect(source, &TCustomControl::OnMouseUp, [&] { log << "up"; });
        QObject::connect(source, &TCustomControl::OnKeyDown, [&](int& key) { key = key == Qt::Key_X ? 0 : key; });
        QObject::connect(source, &TCustomControl::OnKeyPress, [&](char32_t& c) { log << QString::fromUcs4(&c, 1); });
    }
    showActive(form);

    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::mousePress(&control, Qt::LeftButton);
    QTest::mouseRelease(&control, Qt::LeftButton, {}, {40, 5});
    typeText("ax😀");
    pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_THAT(log, ElementsAre("down", "click", "up", "down", "up", "a", "😀", "\x03"));
}

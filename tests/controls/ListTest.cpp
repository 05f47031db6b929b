#include "controls/edits/UiEdit.h"
#include "controls/lists/UiComboBox.h"
#include "controls/lists/UiListBox.h"
#include "controls/lists/UiStringGrid.h"
#include "platform/widgets/graphics/Themes.h"
#include "platform/widgets/hints/HintWindow.h"
#include "tests/controls/ControlTest.h"

#include <QClipboard>
#include <QMenu>

using Lists = ControlTest;

TEST_F(Lists, ComboBoxCompletesWhatIsTyped)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Sorted="True"/>)");
    box.SetItems({"Bob", "anna", "Andy"});
    EXPECT_EQ(box.Items(), (QStringList{"Andy", "anna", "Bob"}));
    typeText("an");
    EXPECT_EQ(box.Text(), "Andy");
    typeText("n");
    EXPECT_EQ(box.Text(), "anna");
    EXPECT_EQ(box.ItemIndex(), 1);
    typeText("e");
    EXPECT_EQ(box.Text().toLower(), "anne");
    EXPECT_EQ(box.ItemIndex(), -1);
}

TEST_F(Lists, CompletionSelectsWhatItAddsAndMayKeepTheTypedCase)
{
    show<TUiComboBox>(R"(<TUiComboBox name="it" Items="Anna&#10;Andreas"/>
        <TUiComboBox name="keeping" Top="30" Items="Anna&#10;Andreas" KeepSearchCase="True"/>)");
    const struct {
        const char* name;
        const char* text;
        int selected;
    } cases[] = {
        {"it", "Andreas", 1},
        {"keeping", "andreas", -1},
    };
    for (const auto& c : cases) {
        auto& combo = FindComponent<TUiComboBox>(form, c.name);
        combo.SetFocus();
        typeText("and");
        EXPECT_EQ(combo.Text(), c.text) << c.name;
        EXPECT_EQ(combo.ItemIndex(), c.selected) << c.name;
        EXPECT_EQ(combo.lineEdit()->selectedText(), "reas") << c.name;
    }
}

TEST_F(Lists, ComboBoxWithoutEditingRefusesWhatIsNotInTheList)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" AllowEdit="False" BeepOnInvalidKey="False"/>)");
    box.SetItems({"Anna", "Bob"});
    typeText("bx");
    EXPECT_EQ(box.Text(), "Bob");
    box.SetReadOnly(true);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(box.ItemIndex(), 1);
}

TEST_F(Lists, WithoutEditingTheFieldsMenuNeitherCutsNorPastes)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Items="Anna&#10;Bob" ItemIndex="0"/>
        <TUiComboBox name="editing" Top="30" Items="Anna&#10;Bob" ItemIndex="0" AllowEdit="True"/>)");
    box.SetAllowEdit(false);
    QApplication::clipboard()->setText("Bob");
    // The items of the menu that the field opens, and whether each can be chosen.
    const auto offered = [](TUiComboBox& box, int selected) {
        QLineEdit& field = *box.findChild<QLineEdit*>();
        field.setSelection(0, selected);
        QMap<QString, bool> items;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    items[action->text().section('\t', 0, 0).remove('&')] = action->isEnabled();
            }
            menu->close();
            seen = true;
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, field.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&field, &event);
        // Qt's own menu does not wait to be closed.
        EXPECT_TRUE(waitUntil([&] { return seen; }));
        return items;
    };
    using Items = QMap<QString, bool>;
    EXPECT_EQ(offered(box, 2), (Items{{"Undo", false},
                                      {"Redo", false},
                                      {"Cut", false},
                                      {"Copy", true},
                                      {"Paste", false},
                                      {"Delete", true},
                                      {"Select All", true}}));
    const Items editing = offered(FindComponent<TUiComboBox>(form, "editing"), 2);
    EXPECT_TRUE(editing["Cut"] && editing["Paste"] && editing["Delete"]);
}

TEST_F(Lists, ComboBoxValuesStandBesideTheItems)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Style="csDropDownList" Items="a&#10;b"/>)");
    box.SetValues({"", "x"});
    const struct {
        int index;
        const char* value;
    } reads[] = {{0, "a"}, {1, "x"}};
    for (const auto& read : reads) {
        box.SetItemIndex(read.index);
        EXPECT_EQ(box.GetValue(), read.value);
    }
    box.SetValue("b");
    EXPECT_EQ(box.ItemIndex(), -1) << "item 1 has a value of its own";
    box.SetValue("x");
    EXPECT_EQ(box.ItemIndex(), 1);
    box.SetValues({"b"});
    EXPECT_EQ(box.ItemIndex(), 1) << "item 0 now has the value of the selected one";
}

TEST_F(Lists, EveryItemThatGoesTakesItsDataToOnDeleteItem)
{
    auto box = std::make_unique<TUiComboBox>();
    QStringList gone;
    QObject::connect(box.get(), &TUiComboBox::OnDeleteItem,
                     [&](const QVariant& data) { gone.append(data.toString()); });
    const auto fill = [&] {
        for (const QString name : {"a", "b", "c"})
            box->AppendItem(name, name + '!');
        box->AppendItem("without data");
    };
    fill();
    box->DeleteItem(1);
    EXPECT_EQ(gone, QStringList{"b!"});
    box->clear();
    EXPECT_EQ(gone, (QStringList{"b!", "a!", "c!"}));
    fill();
    box->SetItems({"x"});
    EXPECT_EQ(gone.size(), 6);
    fill();
    box.reset();
    EXPECT_EQ(gone.size(), 9) << "the items go with the box";
}

TEST_F(Lists, ADropDownListSearchesByWhatIsTyped)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Style="csDropDownList" BeepOnInvalidKey="False"
        Items="Chur&#10;Bern&#10;Basel&#10;Biel" ItemIndex="2"/>)");
    record(box, &TUiComboBox::OnChange, "change");
    // A Backspace with nothing typed finds nothing to select.
    const struct {
        Qt::Key key;
        int selected;
    } steps[] = {
        {Qt::Key_Backspace, 2}, {Qt::Key_B, 1},         {Qt::Key_I, 3},
        {Qt::Key_X, 3},         {Qt::Key_Backspace, 1}, {Qt::Key_Backspace, 0},
    };
    for (const auto& step : steps) {
        pressKey(step.key);
        EXPECT_EQ(box.ItemIndex(), step.selected) << QKeySequence(step.key).toString().toStdString();
    }
    EXPECT_EQ(events.size(), 4) << "a key that finds nothing changes nothing";
}

TEST_F(Lists, AReadOnlyComboBoxNeitherOpensNorTakesTyping)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Items="Anna&#10;Bob" ItemIndex="0" ReadOnly="True"/>)");
    QTest::mouseClick(&box, Qt::LeftButton, {}, {box.Width() - 5, box.Height() / 2});
    pressKey(Qt::Key_F4);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    QWheelEvent wheel({5, 5}, box.mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&box, &wheel);
    typeText("b");
    EXPECT_FALSE(box.DroppedDown());
    EXPECT_EQ(box.ItemIndex(), 0);
    EXPECT_EQ(box.Text(), "Anna");
}

TEST_F(Lists, TheDroppedListIsAtLeastAsWideAsTheBox)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Width="120" Style="csDropDownList"/>)");
    const QString wide(40, u'W');
    const int wideList = TextWidth(box.Font(), wide) + 8;
    const struct {
        int fixed;
        QStringList items;
        int width;
    } cases[] = {
        {0, {"a", "b"}, 120},
        {0, {"a", wide}, wideList},
        {90, {"a", wide}, 90},
    };
    for (const auto& c : cases) {
        box.SetDropDownWidth(c.fixed);
        box.SetItems(c.items);
        box.showPopup();
        EXPECT_EQ(box.view()->window()->width(), c.width) << c.fixed;
        box.hidePopup();
    }
}

TEST_F(Lists, TheWheelStepsThroughTheItemsButNotBeyondThem)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Style="csDropDownList" Items="a&#10;b&#10;c"/>)");
    record(box, &TUiComboBox::OnChange, "change");
    const struct {
        int from;
        int delta;
        int to;
        bool changes;
    } cases[] = {
        {2, -120, 2, false}, {-1, 120, 0, false}, {0, 120, 0, false}, {0, -120, 1, true}, {1, 120, 0, true},
    };
    for (const auto& c : cases) {
        box.SetItemIndex(c.from);
        events.clear();
        QWheelEvent wheel({5, 5}, box.mapToGlobal(QPointF(5, 5)), {}, {0, c.delta}, Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&box, &wheel);
        EXPECT_EQ(box.ItemIndex(), c.to) << c.from << " by " << c.delta;
        EXPECT_EQ(!events.isEmpty(), c.changes) << c.from << " by " << c.delta;
    }
}

TEST_F(Lists, LeavingABoxWithATextThatIsNoItemSaysSo)
{
    auto& box =
        show<TUiComboBox>(R"(<TUiComboBox name="it" Items="Anna" AutoComplete="False"/><TUiEdit name="next"/>)");
    record(box, &TUiComboBox::OnNotInList, "not in list");
    for (const char* text : {"", "anna", "Bob"}) {
        box.SetFocus();
        box.SetText(text);
        FindComponent<TUiEdit>(form, "next").SetFocus();
    }
    EXPECT_EQ(events, QStringList{"not in list"});
}

TEST_F(Lists, BackspaceShortensTheSearchOrElseSearchesForNothing)
{
    auto& list = show<TUiListBox>(R"(<TUiListBox name="it" BeepOnInvalidKey="False"/>)");
    list.SetItems({"Anna", "Bert", "Bob"});
    list.SetItemIndex(2);
    record(list, &TUiListBox::OnKeyPress, "press");
    record(list, &TUiListBox::OnMatch, "match");
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(list.ItemIndex(), 0) << "every item begins with nothing";
    EXPECT_EQ(events, (QStringList{"press", "match"}));

    typeText("bo");
    EXPECT_EQ(list.ItemIndex(), 2);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(list.ItemIndex(), 1);

    list.SetItems({});
    events.clear();
    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_Backspace);
    EXPECT_TRUE(events.isEmpty()) << "an empty list has nothing to find";
}

TEST_F(Lists, ErasingTheWholeSearchSelectsTheFirstItem)
{
    auto& list = show<TUiListBox>(R"(<TUiListBox name="it" Items="Bern&#10;Basel&#10;Biel&#10; Chur"/>)");
    record(list, &TUiListBox::OnClick, "click");
    typeText("bi");
    EXPECT_EQ(list.ItemIndex(), 2);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(list.ItemIndex(), 0) << "Bern is the first item to begin with b";
    list.SetItemIndex(3);
    events.clear();
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(events, QStringList{"click"});

    list.SetMultiSelect(true);
    list.SetExtendedSelect(false);
    typeText(" ");
    EXPECT_NE(list.ItemIndex(), 3) << "the space bar toggles an item there";
}

TEST_F(Lists, WithoutIncrementalSearchALetterSelectsTheNextItemThatBeginsWithIt)
{
    auto& list = show<TUiListBox>(R"(<TUiListBox name="it" IncrementalSearch="False" Items="Bern&#10;Anna&#10;Bob"/>)");
    list.SetItemIndex(1);
    record(list, &TUiListBox::OnClick, "click");
    typeText("b");
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(events, QStringList{"click"});
}

TEST_F(Lists, ItemsWithThePrefixHeadGroups)
{
    auto& list = show<TUiListBox>(R"(<TUiListBox name="it" ShowGroups="True"
        Items="Anna&#10;//Friends&#10;Bob&#10;//Work&#10;Carl&#10;/Dora"/>)");
    EXPECT_EQ(list.Style(), lbOwnerDrawFixed);
    const struct {
        int index;
        bool header;
        int group;
        int ordinal;
    } cases[] = {
        {0, false, -1, -1}, {1, true, 1, 0}, {2, false, 1, -1}, {3, true, 3, 1}, {5, false, 3, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.IsGroup(c.index), c.header) << c.index;
        EXPECT_EQ(list.FindGroup(c.index), c.group) << c.index;
        EXPECT_EQ(list.GroupOrdinal(c.index), c.ordinal) << c.index;
    }
    list.SetGroupPrefix("");
    EXPECT_TRUE(list.IsGroup(0) && list.IsGroup(5));
    EXPECT_EQ(list.GroupOrdinal(5), 5);
}

TEST_F(Lists, AGroupHeaderIsLightBehindItsText)
{
    SetThemesEnabled(false);
    auto& list = show<TUiListBox>(R"(<TUiListBox name="it" ShowGroups="True" UseGradients="False" Items="//G"/>)");
    const QColor fill = pixel(*list.viewport(), list.viewport()->width() - 3, 3);
    SetThemesEnabled(true);
    EXPECT_GT(qGray(fill.rgb()), qGray(toQColor(list.GroupFont().Color).rgb()));
}

TEST_F(Lists, TheScrollExtentFollowsTheWidestItem)
{
    auto& list = show<TUiListBox>(R"(<TUiListBox name="it" HorzScrollBar="True"/>)");
    EXPECT_EQ(list.HorzExtent(), 0);
    list.SetItems({"short", "a much longer item"});
    EXPECT_EQ(list.HorzExtent(), TextWidth(list.Font(), "a much longer itemx") + 1);
    list.Clear();
    EXPECT_EQ(list.HorzExtent(), 0);
}

TEST_F(Lists, AnItemTooWideForTheListShowsWholeUnderTheMouse)
{
    auto& list = show<TUiListBox>(R"(<TUiListBox name="it" Width="150" Height="90" Items="//Friends"/>)");
    const int room = list.viewport()->width();
    int move = 0;
    const auto hintFor = [&](const QString& text) -> THintWindow* {
        list.SetItems({"//" + text});
        QTest::mouseMove(list.viewport(), {room / 2, 5 + ++move});
        const auto hints = list.findChildren<THintWindow*>();
        return hints.isEmpty() || !hints.first()->isVisible() ? nullptr : hints.first();
    };
    QString text = "W";
    while (TextWidth(list.Font(), text + u'W') <= room - 3)
        text += u'W';
    EXPECT_EQ(hintFor(text), nullptr) << "it fits";
    while (TextWidth(list.Font(), text) + 2 <= room)
        text += u'i';
    const THintWindow* hint = hintFor(text);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Caption(), text) << "without the group prefix";
    const QRect item = list.visualRect(list.model()->index(0, 0));
    EXPECT_EQ(hint->x(), list.viewport()->mapToGlobal(item.topLeft()).x() - 1);
}

TEST_F(Lists, GridSelectsRowsBelowItsHeader)
{
    auto& grid = show<TUiStringGrid>(R"(<TUiStringGrid name="it" Width="300" Height="200" ColCount="2" FixedCols="0"
        RowCount="10001" DefaultRowHeight="20" Options="goRowSelect" FixedColor="clRed"/>)");
    for (int row = 0; row < grid.RowCount(); ++row)
        grid.SetCells(1, row, QString::number(row));
    EXPECT_EQ(pixel(grid, 30, 10), Qt::red);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(grid.Cells(1, grid.Row()), "2");
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Row(), 1);
}

namespace {

/// Calls the function with each event of that type that reaches one of the watched objects.
class EventWatch : public QObject {
public:
    void on(QObject& watched, QEvent::Type type, std::function<void(QEvent&)> heard)
    {
        m_heard.push_back({&watched, type, std::move(heard)});
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        for (const auto& [object, type, heard] : m_heard) {
            if (object == watched && event->type() == type)
                heard(*event);
        }
        return false;
    }

private:
    struct Watched {
        QObject* object;
        QEvent::Type type;
        std::function<void(QEvent&)> heard;
    };
    std::vector<Watched> m_heard;
};

} // namespace

/// On an X server with a window manager, where a window that appears under the mouse takes it from the one below.
using ItemHintsOnADesktop = ControlTest;

TEST_F(ItemHintsOnADesktop, StayWhileTheMouseIsOverTheItemAndGoWhenItLeaves)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "The off-screen platform sends no Enter or Leave.";
    auto& list = show<TUiListBox>(R"(<TUiListBox name="it" Width="90" Height="90"
        Items="A recipient with a long name&#10;Bob"/>)");

    QWidget& items = *list.viewport();
    QPoint lastMove;
    int hides = 0;
    EventWatch spy;
    spy.on(items, QEvent::MouseMove, [&](QEvent& event) { lastMove = static_cast<QMouseEvent&>(event).pos(); });
    const auto moveTo = [&](QPoint position) {
        QCursor::setPos(items.mapToGlobal(position));
        return waitUntil([&] { return lastMove == position; });
    };
    const auto hint = [&]() -> THintWindow* {
        const auto hints = list.findChildren<THintWindow*>();
        return hints.isEmpty() || !hints.first()->isVisible() ? nullptr : hints.first();
    };

    const QPoint longItem = list.visualRect(list.model()->index(0, 0)).center();
    ASSERT_TRUE(moveTo(longItem));
    ASSERT_TRUE(waitUntil([&] { return hint() != nullptr; }));
    spy.on(*hint(), QEvent::Hide, [&](QEvent&) { ++hides; });
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(moveTo(longItem + QPoint(step, 0)));
        EXPECT_NE(hint(), nullptr) << "after " << step << " moves";
    }
    EXPECT_EQ(hides, 0);

    ASSERT_TRUE(moveTo(list.visualRect(list.model()->index(1, 0)).center()));
    EXPECT_EQ(hint(), nullptr) << "Bob fits";
    ASSERT_TRUE(moveTo(longItem));
    ASSERT_TRUE(waitUntil([&] { return hint() != nullptr; }));
    ASSERT_TRUE(moveTo(longItem + QPoint(1, 0)));
    QCursor::setPos(form.mapToGlobal(QPoint(300, 250)));
    EXPECT_TRUE(waitUntil([&] { return hint() == nullptr; })) << "the mouse has left the list";
}

TEST_F(Lists, BackspaceAfterChoosingByTheArrowsDeletesInsteadOfCompleting)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Sorted="True" Items="Bob&#10;Anna&#10;Andreas"/>)");
    typeText("a");
    EXPECT_EQ(box.Text(), "Andreas");
    pressKey(Qt::Key_Down);
    ASSERT_EQ(box.Text(), "Anna");
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "An");
    EXPECT_FALSE(box.lineEdit()->hasSelectedText());

    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "Bob") << "the caret's moving makes the field's text the search";
    EXPECT_EQ(box.lineEdit()->selectedText(), "b");
}

TEST_F(Lists, AClickInTheFieldOrADeleteMakesTheFieldsTextTheSearch)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Items="Anna&#10;Andreas" ItemIndex="1"/>)");
    const std::function<void()> ways[] = {
        [&] {
            QTest::mouseClick(box.lineEdit(), Qt::LeftButton, {}, {box.lineEdit()->width() - 2, 5});
        },
        [] { pressKey(Qt::Key_Delete); },
    };
    for (int way = 0; way < int(std::size(ways)); ++way) {
        box.SetItemIndex(1);
        box.lineEdit()->end(false);
        pressKey(Qt::Key_Escape);
        ways[way]();
        pressKey(Qt::Key_Backspace);
        EXPECT_EQ(box.Text(), "Andreas") << way;
        EXPECT_EQ(box.lineEdit()->selectedText(), "s") << way;
    }
}

TEST_F(Lists, ABoxFullToItsMaximumLengthRefusesAKeyWithOrWithoutCompletion)
{
    show<TUiComboBox>(R"(<TUiComboBox name="it" MaxLength="3" Items="Abcd"/>
        <TUiComboBox name="plain" Top="30" MaxLength="3" Items="Abcd" AutoComplete="False"/>)");
    for (const char* name : {"it", "plain"}) {
        auto& box = FindComponent<TUiComboBox>(form, name);
        box.SetFocus();
        events.clear();
        record(box, &TUiComboBox::OnKeyPress, "press");
        typeText("xyzw");
        EXPECT_EQ(box.Text(), "xyz") << name;
        EXPECT_EQ(events.size(), 3) << name;
    }
}

TEST_F(Lists, APasteCompletesAsTypingDoes)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Items="Anna&#10;Andreas"/>)");
    QApplication::clipboard()->setText("and");
    const std::function<void()> pastes[] = {
        [] { pressKey(Qt::Key_V, Qt::ControlModifier); },
        [] { pressKey(Qt::Key_Insert, Qt::ShiftModifier); },
        [&] { box.lineEdit()->paste(); },
    };
    for (int way = 0; way < int(std::size(pastes)); ++way) {
        box.SetText("");
        pastes[way]();
        EXPECT_EQ(box.Text(), "Andreas") << way;
        EXPECT_EQ(box.ItemIndex(), 1) << way;
        EXPECT_EQ(box.lineEdit()->selectedText(), "reas") << way;
    }
}

TEST_F(Lists, AReadOnlyDropDownListSwallowsEveryCharacter)
{
    auto& box = show<TUiComboBox>(R"(<TUiComboBox name="it" Style="csDropDownList" Items="Anna&#10;Bob" ItemIndex="0"
        ReadOnly="True" TabOnEnter="True"/><TUiEdit name="next" Top="40"/>)");
    box.SetFocus();
    record(box, &TUiComboBox::OnKeyPress, "press");
    typeText("b");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Backspace);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.ItemIndex(), 0);
    EXPECT_EQ(events, QStringList());
}

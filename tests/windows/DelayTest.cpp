#include "controls/status/UiProgressStatus.h"
#include "foundation/KPFunctions.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"
#include "platform/widgets/components/Timer.h"
#include "tests/windows/ProgramTest.h"
#include "windows/Program.h"
#include "windows/migration/UVCMergeManager.h"

#include <QTimer>

#include <optional>

using namespace std::chrono;
using Delays = ProgramTest;

namespace {

auto statusShows(const QString& text)
{
    return [text] { return FindComponent<TLabel>(*Application().MainForm(), "lbl_status").Caption().contains(text); };
}

auto statusLacks(const QString& text)
{
    return [shows = statusShows(text)] { return !shows(); };
}

/// Checks a condition once a timer started now runs out. A busy machine delays all timers alike, but those of the
/// program that fall due earlier still run first, and what they set going is done before the check.
class CheckLater {
public:
    CheckLater(milliseconds interval, std::function<bool()> condition)
    {
        QTimer::singleShot(interval, Qt::PreciseTimer, &m_context, [this, condition = std::move(condition)] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_held = condition();
        });
    }

    testing::AssertionResult held() const
    {
        if (!waitUntil([this] { return m_held.has_value(); }))
            return testing::AssertionFailure() << "the timer never ran out";
        return *m_held ? testing::AssertionSuccess() : testing::AssertionFailure() << "it did not hold";
    }

private:
    QObject m_context;
    std::optional<bool> m_held;
};

/// The percentages that a progress pane shows, in the order in which it paints them, and since when.
class PaintedPercentages : public QObject {
public:
    explicit PaintedPercentages(TUiProgressStatus& progress)
        : m_progress(progress)
    {
        progress.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && (shown.isEmpty() || shown.back().percent != m_progress.Percent()))
            shown.append({m_progress.Percent(), steady_clock::now()});
        return false;
    }

    QList<int> percentages() const
    {
        QList<int> percentages;
        for (const Shown& each : shown)
            percentages.append(each.percent);
        return percentages;
    }

    struct Shown {
        int percent;
        steady_clock::time_point since;
    };
    QList<Shown> shown;

private:
    const TUiProgressStatus& m_progress;
};

} // namespace

TEST_F(Delays, AnAccountsStatusGoesAfterThreeSecondsAndTheLoadingTextTwoSecondsLater)
{
    gatewayScript().on("load", [] { gatewayScript().await("go"); });
    storeAccounts({"work"});
    start();
    gatewayScript().called("go");
    ASSERT_TRUE(waitUntil(statusShows("Account \"work\" loaded.")));
    // Both at once, in either order.
    const QStringList shown = get<TLabel>("lbl_status").Caption().split(" | ");
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()),
              (QSet<QString>{"Loading accounts... finished.", "Account \"work\" loaded."}));

    // Each check starts once its text was seen, a moment after the program's own timer did.
    const CheckLater accountTextGone(3000ms + 200ms, statusLacks("Account \"work\" loaded."));
    EXPECT_TRUE(tookAbout(timeUntil(statusLacks("Account \"work\" loaded.")), 3000ms));
    EXPECT_TRUE(statusShows("Loading accounts... finished.")());
    const CheckLater loadingTextGone(2000ms + 200ms, statusLacks("Loading accounts"));
    EXPECT_TRUE(tookAbout(timeUntil(statusLacks("Loading accounts")), 2000ms));
    EXPECT_TRUE(accountTextGone.held());
    EXPECT_TRUE(loadingTextGone.held());
}

TEST_F(Delays, TheSendingWindowAsksAndClosesHalfASecondLate)
{
    setOption("general", "sentConfirmation", "0");
    startWith({"work"});
    typeText("hello");
    addRecipient("Bob");
    steady_clock::time_point asked, shown, ended, closed;
    gatewayScript().on("sendSms", [&] {
        asked = steady_clock::now();
        gatewayScript().dialog("Go on?", "Gateway", mtConfirmation, mbYes | mbNo, {});
        ended = steady_clock::now();
    });
    user.onNextForm(
        [&](TForm& sending) { QObject::connect(&sending, &TForm::OnClose, [&] { closed = steady_clock::now(); }); });
    user.onNextForm([&](TForm& question) {
        shown = steady_clock::now();
        question.Close();
    });
    click("btn_send");
    // Both ends are taken where they happen, not by polling, so a timer of twice the time shows, while a busy machine
    // may add almost half of it.
    EXPECT_TRUE(tookAbout(shown - asked, 500ms, 450ms));
    EXPECT_TRUE(tookAbout(closed - ended, 500ms, 450ms));
}

TEST_F(Delays, TheMigrationShowsItsProgressFolderByFolderForASecondEach)
{
    writeFile(Sandbox::path("program/contacts.ini"), "[Carl]\r\nnumber=0794444444\r\n");
    const QString olderFolder = applicationDataFolder() + "/brindleworkshops/Quillpost/";
    forceDirs(olderFolder);
    writeFile(olderFolder + "settings.ini", stored("settings.ini"));
    QFile::remove(settingsDir() + "settings.ini");

    initializeProgram(Application());
    const PaintedPercentages progress(get<TUiProgressStatus>("progress", Application().TheForm<TVCMergeManager>()));
    showActive(window());
    ASSERT_EQ(progress.percentages(), (QList<int>{0, 10, 45, 90, 100}));
    EXPECT_TRUE(tookAbout(progress.shown[3].since - progress.shown[2].since, 1000ms));
    EXPECT_TRUE(tookAbout(progress.shown[4].since - progress.shown[3].since, 1000ms));
    EXPECT_EQ(get<TUiComboBox>("sel_mobile_nr").Items(), QStringList{"Carl"});
}

#include "windows/migration/UVCMergeManager.h"

#include "core/settings/BCConstants.h"
#include "core/settings/BCSettingsMover.h"
#include "platform/system/Process.h"

#include <QEventLoop>
#include <QTimer>

namespace {

const QString moving = "Moving settings files...";

TColor colorOf(const QString& entry)
{
    if (entry.contains("error", Qt::CaseInsensitive))
        return RGB(255, 0, 0);
    return entry.contains("warning", Qt::CaseInsensitive) ? RGB(255, 165, 0) : clWindowText;
}

/// Leaves the user time to read, with the window alive.
void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TVCMergeManager::TVCMergeManager()
    : TLayoutForm("migration/MergeManager.xml")
{
    connect(this, &TForm::OnShow, this, &TVCMergeManager::FormShow);
    connect(this, &TForm::OnCloseQuery, this, &TVCMergeManager::FormCloseQuery);
    connect(&timer, &TTimer::OnTimer, this, &TVCMergeManager::merge);
    FormCreate();
}

void TVCMergeManager::FormCreate()
{
    m_oldFolders = {executableFolder(), applicationDataFolder() + "/brindleworkshops/Quillpost/"};
}

bool TVCMergeManager::needsMerge() const
{
    return std::ranges::any_of(m_oldFolders,
                               [](const QString& folder) { return TBCSettingsMover::getInstance().needsMove(folder); });
}

void TVCMergeManager::FormShow()
{
    lbl_status.SetCaption("Initializing...");
    progress.SetPercent(0);
    m_entries.clear();
    log.clear();
    btn_close.SetVisible(false);
    endBelow(log);
    m_moving = true;
    timer.SetEnabled(true);
}

void TVCMergeManager::endBelow(const TControl& last)
{
    SetHeight(last.BoundsRect().Bottom + 40 - titleBarHeight);
}

void TVCMergeManager::merge()
{
    timer.SetEnabled(false);
    const int line = logLine(moving, 10);
    try {
        moveOldFolders(line);
        logLine(moving + " done.", 90, line);
        logLine("Done.", 100);
        SetModalResult(mrOk);
    } catch (const Exception& error) {
        logLine("Error:\t" + error.message(), -1);
        logLine(moving + " failed.", 90, line);
        logLine("\r\n\n", -1);
        logLine("Some actions failed. Please correct them and restart the program afterwards.", 100);
        btn_close.SetVisible(true);
        btn_close.SetFocus();
        endBelow(btn_close);
    }
    m_moving = false;
}

void TVCMergeManager::moveOldFolders(int line)
{
    const TBCSettingsMover& mover = TBCSettingsMover::getInstance();
    for (qsizetype i = 0; i < m_oldFolders.size(); ++i) {
        const QString& folder = m_oldFolders[i];
        if (!mover.needsMove(folder))
            continue;
        if (!mover.moveSettings(folder)) {
            throw Exception(
                "Failed to move the settings! \r\nPerhaps some new settings are already created by the program.\r\r\n"
                "Please merge them manually from \""
                + folder + "*.ini\" to \"" + settingsDir() + "\".");
        }
        logLine(moving, Round(90.0 / m_oldFolders.size() * (i + 1)), line);
        pause(1000);
    }
}

int TVCMergeManager::logLine(const QString& text, int percent, int index)
{
    if (percent >= 0)
        progress.SetPercent(quint16(percent));
    lbl_status.SetCaption(text);
    if (index < 0) {
        index = int(m_entries.size());
        m_entries.emplace_back();
    }
    m_entries[index] = QString(text).remove(u'\n').replace(u'\r', "\n\t");

    log.clear();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        log.setTextColor(toQColor(colorOf(m_entries[i])));
        log.insertPlainText((i > 0 ? "\n" : "") + m_entries[i]);
    }
    log.moveCursor(QTextCursor::StartOfLine);
    repaint();
    return index;
}

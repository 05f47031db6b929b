#include "windows/Program.h"

#include "Product.h"
#include "controls/UiControls.h"
#include "core/BCThreadManager.h"
#include "core/network/BCSuffixManager.h"
#include "core/settings/BCConstants.h"
#include "platform/widgets/forms/Application.h"
#include "windows/main/UVCMain.h"
#include "windows/migration/UVCMergeManager.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr auto workersEndWithin = std::chrono::seconds(3);

/// Calls once, when the window has been painted for the first time and that paint is done.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> call)
        : QObject(&window)
        , m_call(std::move(call))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &AfterFirstPaint::callOnce, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void callOnce()
    {
        m_call();
        deleteLater();
    }

    std::function<void()> m_call;
};

} // namespace

void initializeProgram(TApplication& application)
{
    application.SetTitle(Product::name);
    createSettingsDir();
    InitializeUiControls();
    QApplication::setWindowIcon(QIcon(":/windows/quillpost.png"));

    // The main window and the migration window, which its first show asks. The update and About windows are made
    // when they are first shown, and live as long as these; the editors make a window for each edit.
    application.CreateForm<TVCMain>();
    application.CreateForm<TVCMergeManager>();
    // The suffix download loads the HTTP library and the few dozen libraries that it needs, which would make the
    // window wait and take much memory before it shows. No message can be sent before the window is there.
    new AfterFirstPaint(*application.MainForm(), [] { TBCSuffixManager::getInstance(); });
}

void finalizeProgram(TApplication& application, int exitCode)
{
    application.DestroyForms();
    if (TBCThreadManager::getInstance().terminateAll(QDeadlineTimer(workersEndWithin)))
        return;
    // A gateway's load that ignores its abort would keep the process alive unseen, and nothing else could end it. The
    // windows have written their files; a file is written whole or not at all.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

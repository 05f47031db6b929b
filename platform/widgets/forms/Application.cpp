#include "platform/widgets/forms/Application.h"

#include "platform/widgets/dialogs/MessageDialog.h"
#include "platform/widgets/layouts/ClassRegistry.h"

#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QStyle>

namespace {

void trackFocusAround(QWidget* widget)
{
    if (TControl* window = widget ? TControl::of(widget->window()) : nullptr)
        guarded([window] { window->TrackFocus(); });
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setStyle("Fusion");
    setFont(TFont().toQFont());
    setQuitOnLastWindowClosed(false);
    RegisterStandardClasses();

    connect(this, &QApplication::focusChanged, this,
            [](QWidget* previous, QWidget* now) { trackFocusAround(now ? now : previous); });
}

TApplication::~TApplication()
{
    DestroyForms();
    m_hints.SetShowHint(false);
}

QList<TForm*> TApplication::Forms() const
{
    QList<TForm*> forms;
    for (const auto& form : m_forms)
        forms.append(form.get());
    return forms;
}

void TApplication::DestroyForms()
{
    while (!m_forms.empty()) {
        const std::unique_ptr<TForm> last = std::move(m_forms.back());
        m_forms.pop_back();
    }
}

void TApplication::Run()
{
    if (TForm* mainForm = MainForm())
        mainForm->Show();
    if (m_terminated)
        return;
    const QScopedValueRollback running(m_running, true);
    exec();
}

void TApplication::Terminate()
{
    m_terminated = true;
    if (m_running)
        exit();
}

void TApplication::HandleException(const QString& message)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TApplication::OnException))) {
        Q_EMIT OnException(message);
    } else if (m_paintDepth > 0) {
        // No dialog can open in the middle of painting.
        QMetaObject::invokeMethod(
            this, [this, message] { HandleException(message); }, Qt::QueuedConnection);
    } else {
        TMessageDialog dialog(message, mtError, mbOK);
        dialog.SetCaption(Title());
        dialog.ShowModal();
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (!receiver->isWidgetType() && receiver->thread() != thread())
        return QApplication::notify(receiver, event);

    const QScopedValueRollback painting(m_paintDepth, m_paintDepth + int(event->type() == QEvent::Paint));
    if (receiver->isWidgetType())
        m_hints.watch(*static_cast<QWidget*>(receiver), *event);
    bool handled = true;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

TApplication& Application()
{
    return *static_cast<TApplication*>(QCoreApplication::instance());
}

#include "tests/support/Windows.h"

#include "platform/widgets/dialogs/MessageDialog.h"
#include "platform/widgets/forms/Application.h"
#include "platform/widgets/standard/Button.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"

#include <QTest>
#include <QWindow>

namespace {

QWindow* keyboardWindow()
{
    if (!waitUntil([] { return QGuiApplication::focusWindow() != nullptr; }))
        qFatal("No window has the keyboard");
    return QGuiApplication::focusWindow();
}

} // namespace

void showActive(TForm& form)
{
    form.Show();
    ASSERT_TRUE(waitUntil([&] { return form.isActiveWindow() && form.windowHandle()->isExposed(); }));
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyboardWindow(), key, modifiers);
}

void typeText(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        const auto key = Qt::Key(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, keyboardWindow(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

void showHandlerErrors()
{
    QObject::disconnect(&Application(), &TApplication::OnException, nullptr, nullptr);
}

void failOnHandlerErrors()
{
    showHandlerErrors();
    QObject::connect(&Application(), &TApplication::OnException,
                     [](const QString& message) { ADD_FAILURE() << "A handler raised: " << qPrintable(message); });
}

QStringList handlerErrorsOf(const std::function<void()>& action)
{
    QStringList messages;
    showHandlerErrors();
    QObject::connect(&Application(), &TApplication::OnException, [&](const QString& text) { messages.append(text); });
    action();
    failOnHandlerErrors();
    return messages;
}

DialogScript::DialogScript()
{
    // Queued, because a timer does not fire again while its own handler, and so a step, is still running.
    QObject::connect(
        &m_timer, &QTimer::timeout, &m_timer, [this] { poll(); }, Qt::QueuedConnection);
    m_timer.start(2);
}

DialogScript::~DialogScript()
{
    EXPECT_EQ(m_steps.size(), 0u) << "An expected dialog did not appear";
}

void DialogScript::onNextForm(std::function<void(TForm&)> step)
{
    m_steps.push_back({std::move(step)});
}

void DialogScript::dismissMessage()
{
    m_steps.push_back({&TForm::Close, true});
}

void DialogScript::expectMessage(const QString& message, TModalResult answer)
{
    const auto step = [=](TForm& form) {
        const auto& dialog = static_cast<TMessageDialog&>(form);
        EXPECT_EQ(dialog.Message(), message);
        for (TButton* button : dialog.Buttons()) {
            if (button->ModalResult() == answer)
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        ADD_FAILURE() << "No button has the result " << answer;
        form.Close();
    };
    m_steps.push_back({step, true});
}

void DialogScript::poll()
{
    m_met.removeIf([](const QPointer<TForm>& form) { return !form || !form->IsModal(); });
    auto* form = qobject_cast<TForm*>(QApplication::activeModalWidget());
    if (!form)
        return;
    // Off screen there is no window manager to hand the keyboard back when a dialog above has closed.
    if (QGuiApplication::focusWindow() != form->windowHandle())
        return form->activateWindow();
    if (m_met.contains(form))
        return;

    const auto* dialog = qobject_cast<TMessageDialog*>(form);
    if (!m_steps.empty() && (dialog || !m_steps.front().awaitsMessage)) {
        m_met.append(form);
        // The same form may be shown again before the next look.
        QObject::connect(form, &TForm::OnClose, &m_timer, [this, form] { m_met.removeAll(form); });
        const auto step = std::move(m_steps.front().run);
        m_steps.pop_front();
        step(*form);
    } else if (dialog) {
        m_met.append(form);
        ADD_FAILURE() << "Unexpected message: " << qPrintable(dialog->Message());
        form->Close();
    }
}

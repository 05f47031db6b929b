#pragma once

#include "platform/widgets/forms/Form.h"
#include "platform/widgets/layouts/Layout.h"

#include <QTimer>

#include <deque>
#include <functional>

/// Shows the form and waits until it is the active window, so that focus and keys work.
void showActive(TForm& form);

/// Presses and releases a key in the active window, as the keyboard would.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Types the text into the active window, a key for each character.
void typeText(const QString& text);

/// From now on, an error that leaves an event handler fails the test. So it is at the start of every test.
void failOnHandlerErrors();
/// From now on, such an error is shown in the application's dialog.
void showHandlerErrors();
/// Runs the action and returns the messages of the errors that left event handlers meanwhile.
QStringList handlerErrorsOf(const std::function<void()>& action);

/// Plays the user at modal forms: runs the expected steps in order, each on the next modal form that becomes active.
/// A message dialog for which no step is left fails the test and is closed; so does a step that was never needed.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();

    /// A step may itself open further modal forms, which the following steps then meet.
    void onNextForm(std::function<void(TForm&)> step);
    /// The same for the next message dialog, whatever it says: closes it.
    void dismissMessage();
    /// Expects a message dialog with this text, and presses the button with that result.
    void expectMessage(const QString& message, TModalResult answer = mrOk);
    bool done() const { return m_steps.empty(); }

private:
    void poll();

    struct Step {
        std::function<void(TForm&)> run;
        /// Other forms come and go meanwhile.
        bool awaitsMessage = false;
    };

    std::deque<Step> m_steps;
    QList<QPointer<TForm>> m_met;
    QTimer m_timer;
};

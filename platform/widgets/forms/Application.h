#pragma once

#include "platform/widgets/forms/Form.h"
#include "platform/widgets/hints/Hints.h"

#include <QApplication>

#include <memory>
#include <vector>

/// The program's one application object: its look, the forms that live as long as it does, the event loop, and the
/// place where errors of event handlers end up.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    QString Title() const { return applicationName(); }
    void SetTitle(const QString& title) { setApplicationName(title); }

    /// Makes a form that the application owns. The first becomes the main form.
    template <typename Form>
    Form& CreateForm()
    {
        auto form = std::make_unique<Form>();
        Form& made = *form;
        m_forms.push_back(std::move(form));
        return made;
    }
    /// Those made by `CreateForm`.
    QList<TForm*> Forms() const;
    /// The application's form of that class, made by `CreateForm` when it is first asked for.
    template <typename Form>
    Form& TheForm()
    {
        for (const auto& form : m_forms) {
            if (auto* found = qobject_cast<Form*>(form.get()))
                return *found;
        }
        return CreateForm<Form>();
    }
    TForm* MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }
    /// Frees the application's forms, the last made first.
    void DestroyForms();

    /// Shows the main form and handles events until it has closed.
    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }
    void ProcessMessages() { processEvents(); }

    THints& Hints() { return m_hints; }

    /// Raises `OnException` or, without a handler, shows the message in an error dialog.
    void HandleException(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

Q_SIGNALS:
    void OnException(const QString& message);

private:
    THints m_hints;
    std::vector<std::unique_ptr<TForm>> m_forms;
    bool m_running = false;
    bool m_terminated = false;
    int m_paintDepth = 0;
};

TApplication& Application();

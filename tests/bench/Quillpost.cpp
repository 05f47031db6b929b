// Usage: bench_quillpost start | use | contacts
// The program's own start, followed by measurements in place of a user.
#include "core/contacts/BCContactManager.h"
#include "platform/widgets/forms/Application.h"
#include "platform/widgets/layouts/Layout.h"
#include "tests/bench/Probe.h"
#include "windows/Program.h"

int main(int argc, char** argv)
{
    const QByteArray task = argc > 1 ? argv[1] : "use";
    TApplication application(argc, argv);
    if (task == "contacts") {
        const double before = processorMilliseconds();
        TBCContactManager::getInstance().saveContacts();
        printFigure("contacts_ms", processorMilliseconds() - before);
        return EXIT_SUCCESS;
    }

    initializeProgram(application);
    application.MainForm()->Show();
    auto& editor = FindComponent<QPlainTextEdit>(*application.MainForm(), "msg");
    measureStart(editor);
    if (task == "use") {
        // The start's last step, the update check, comes two seconds after the window shows; the suffix download
        // runs before it.
        measureIdling(std::chrono::seconds(2));
        measureTyping(editor);
    }
    application.MainForm()->Close();
    finalizeProgram(application, EXIT_SUCCESS);
}

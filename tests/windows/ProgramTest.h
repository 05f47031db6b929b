#pragma once

#include "controls/buttons/UiButton.h"
#include "controls/edits/UiEdit.h"
#include "controls/edits/UiMemo.h"
#include "controls/lists/UiComboBox.h"
#include "controls/lists/UiListBox.h"
#include "core/settings/BCConstants.h"
#include "platform/widgets/forms/Application.h"
#include "platform/widgets/standard/Label.h"
#include "tests/support/CoreTest.h"
#include "tests/support/Windows.h"
#include <QDir>

/// The whole program inside the test, with the scripted gateway. A test prepares the settings, then calls `start`.
class ProgramTest : public CoreTest {
protected:
    ProgramTest();
    ~ProgramTest() override;

    void start();
    /// Starts with these accounts and the contacts Anna and Bob, and waits until all accounts are listed.
    void startWith(const QStringList& accounts);
    [[nodiscard]] bool accountsListed(int count) const;
    void addRecipient(const QString& entry);
    /// From now on a send lasts until it is aborted, and then fails.
    static void sendsUntilAborted();

    static TForm& window() { return *Application().MainForm(); }

    template <typename Component>
    static Component& get(const QString& name, const TForm& form = window())
    {
        return FindComponent<Component>(form, name);
    }

    static void click(const QString& name, const TForm& form = window()) { get<TUiButton>(name, form).Click(); }

    DialogScript user;
};

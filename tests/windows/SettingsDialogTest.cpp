#include "controls/buttons/UiCheckBox.h"
#include "controls/edits/UiNumericEdit.h"
#include "controls/lists/UiStringGrid.h"
#include "controls/tabs/UiPageControl.h"
#include "core/network/BCSuffixManager.h"
#include "core/settings/BCSettings.h"
#include "tests/windows/ProgramTest.h"
#include <QMenu>

class SettingsDialog : public ProgramTest {
protected:
    /// Runs the steps in the dialog, which then must close with its button.
    void inDialog(const QString& page, const std::function<void(TForm&)>& steps)
    {
        user.onNextForm([&](TForm& dialog) {
            get<TUiPageControl>("pagecontrol", dialog).SetActivePage(&get<TUiTabSheet>(page, dialog));
            steps(dialog);
            click("btn_close", dialog);
        });
        click("btn_settings");
    }

    void expectRefusal(TForm& form, const QString& button, const QString& message)
    {
        user.expectMessage(message);
        click(button, form);
        EXPECT_EQ(form.ModalResult(), mrNone);
    }
};

TEST_F(SettingsDialog, ChecksTheProxyAndTheShortcutsBeforeItSaves)
{
    start();
    inDialog("tab_network", [&](TForm& dialog) {
        get<TUiCheckBox>("ckb_proxy", dialog).SetChecked(true);
        get<TUiEdit>("edt_proxy_host", dialog).SetText("127.0.0.1");
        auto& port = get<TUiNumericEdit>("edt_proxy_port", dialog);
        for (const int unusable : {0, 65536}) {
            port.SetIntegerValue(unusable);
            expectRefusal(dialog, "btn_close",
                          "The proxy configuration must contain at least the host and port settings.\r\n");
        }
        port.SetIntegerValue(8080);

        auto& key = get<TUiEdit>("edt_sct_send_key", dialog);
        key.SetText({});
        expectRefusal(dialog, "btn_close", "Every shortcut needs a key.");
        key.SetText("Q");
    });
    EXPECT_EQ(TBCSettings::getInstance().getProxyPort(), 8080);
    EXPECT_EQ(TBCSettings::getInstance().getSendShortcut().key, 'Q');
}

TEST_F(SettingsDialog, AShortcutKeyIsTypedAsOneUpperCaseLetterOrDigit)
{
    start();
    inDialog("tab_shortcut", [&](TForm& dialog) {
        auto& key = get<TUiEdit>("edt_sct_send_key", dialog);
        key.SetFocus();
        const struct {
            Qt::Key key;
            const char* typed;
            const char* shown;
        } cases[] = {
            {Qt::Key_Q, "q", "Q"},
            {Qt::Key_7, "7", "7"},
            {Qt::Key_Comma, ",", "7"},
            {Qt::Key_Backspace, "Backspace", "7"},
        };
        for (const auto& c : cases) {
            pressKey(c.key);
            EXPECT_EQ(key.Text(), c.shown) << c.typed;
        }
    });
    EXPECT_EQ(TBCSettings::getInstance().getSendShortcut().key, '7');
}

TEST_F(SettingsDialog, StaysOpenWhenTheSettingsCannotBeWritten)
{
    start();
    inDialog("tab_general", [&](TForm& dialog) {
        const QString file = settingsDir() + "settings.ini";
        QFile::rename(file, file + ".aside");
        QDir().mkdir(file);
        user.dismissMessage();
        click("btn_close", dialog);
        EXPECT_EQ(dialog.ModalResult(), mrNone);
        QDir().rmdir(file);
        QFile::rename(file + ".aside", file);
    });
}

TEST_F(SettingsDialog, AddsOnlyAContactThatCanBeStored)
{
    start();
    inDialog("tab_contacts", [&](TForm& dialog) {
        user.onNextForm([&](TForm& editor) {
            get<TUiEdit>("edt_contact_number", editor).SetText("0795555555");
            expectRefusal(editor, "btn_ok",
                          "The name either contained invalid characters or is already in use.\r\n"
                          "Please use an other one. (The modified one would be valid)");
            get<TUiEdit>("edt_contact_name", editor).SetText("Dora");
            click("btn_ok", editor);
        });
        click("btn_contacts_add", dialog);
        EXPECT_EQ(get<TUiStringGrid>("grd_contacts", dialog).Cells(1, 1), "0795555555");
        EXPECT_TRUE(stored("contacts.ini").contains("[Dora]"));
    });
    EXPECT_EQ(get<TUiComboBox>("sel_mobile_nr").Items(), QStringList{"Dora"});
}

TEST_F(SettingsDialog, AddsAndDeletesAnAccountOfAGatewayWithAnAmpersand)
{
    start();
    inDialog("tab_accounts", [&](TForm& dialog) {
        user.onNextForm([](TForm& editor) {
            get<TUiEdit>("edt_account_name", editor).SetText("work");
            click("btn_ok", editor);
        });
        get<QMenu>("popup_gateways", dialog).actions().first()->trigger();
        EXPECT_EQ(get<TUiStringGrid>("grd_accounts", dialog).Cells(1, 1), GatewayScript::gatewayName);
    });
    ASSERT_TRUE(accountsListed(1));

    inDialog("tab_accounts", [&](TForm& dialog) {
        user.expectMessage("Do you really want to delete this account?", mrYes);
        click("btn_delete", dialog);
    });
    EXPECT_FALSE(stored("accounts.ini").contains("work"));
    EXPECT_TRUE(accountsListed(0));
}

TEST_F(SettingsDialog, ShowsAFailedWriteOfTheAddressBook)
{
    startWith({"work"});
    inDialog("tab_contacts", [&](TForm& dialog) {
        const QString obstacle = settingsDir() + "contacts.ini~";
        QDir().mkdir(obstacle);
        user.expectMessage("Do you really want to delete this contact?", mrYes);
        EXPECT_EQ(handlerErrorsOf([&] { click("btn_delete", dialog); }).size(), 1);
        EXPECT_EQ(dialog.ModalResult(), mrNone);
        EXPECT_TRUE(stored("contacts.ini").contains("[Anna]"));
        QDir().rmdir(obstacle);
    });
}

TEST_F(SettingsDialog, FitsTheAccountEditorAroundTheGatewaysPage)
{
    startWith({"work"});
    const struct {
        QSize page;
        QRect placed;
        QSize client;
    } cases[] = {
        {{400, 50}, {8, 68, 400, 50}, {416, 161}},
        {{100, 5}, {8, 68, 323, 5}, {339, 120}},
    };
    for (const auto& c : cases) {
        gatewayScript().pageSize = c.page;
        inDialog("tab_accounts", [&](TForm& dialog) {
            user.onNextForm([&](TForm& editor) {
                EXPECT_EQ(get<QWidget>("page", editor).geometry(), c.placed);
                EXPECT_EQ(QSize(editor.ClientWidth(), editor.ClientHeight()), c.client);
                editor.Close();
            });
            click("btn_modify", dialog);
        });
    }
}

TEST_F(SettingsDialog, StoresTheSuffixAsChosen)
{
    start();
    const QString builtIn = defaultSuffix();
    const struct {
        const char* downloaded;
        bool checked;
        QString edited;
        QString stored;
    } cases[] = {
        {"\r - from the web", true, "\\n - from the web", builtIn},
        {"\r - from the web", true, "\\n - mine", "\r - mine"},
        {"\r - from the web", false, "\\n - mine", ""},
        // A line feed cannot be edited, so such a suffix reads back empty; unchecked must stay empty all the same.
        {"\n", false, "", ""},
    };
    for (const auto& c : cases) {
        TBCSuffixManager::getInstance().setRemoteSuffix(c.downloaded);
        inDialog("tab_general", [&](TForm& dialog) {
            get<TUiCheckBox>("ckb_suffix", dialog).SetChecked(c.checked);
            get<TUiEdit>("edt_suffix", dialog).SetText(c.edited);
        });
        TBCSuffixManager::getInstance().setRemoteSuffix({});
        EXPECT_EQ(TBCSettings::getInstance().getSuffix(), c.stored) << c.downloaded << c.checked;
    }
}

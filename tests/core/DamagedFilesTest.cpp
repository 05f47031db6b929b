#include "core/BCGatewayManager.h"
#include "core/accounts/BCAccountManager.h"
#include "core/contacts/BCContactManager.h"
#include "core/settings/BCSettings.h"
#include "tests/support/CoreTest.h"

#include <QRandomGenerator>

namespace {

class DamagedFiles : public CoreTest {
protected:
    const Ref<IGateway> gateway = TBCGatewayManager::getInstance().loadGateway(SCRIPTED_GATEWAY);
};

/// What a failing disk or another program may leave in the settings folder.
QByteArrayList damagedContents()
{
    // Rich in what means something to the readers.
    static const QByteArray telling("[]=\r\n\0", 6);
    QByteArray binary(20'000, 0);
    QRandomGenerator random(7);
    for (char& byte : binary)
        byte = random.bounded(4) ? char(random.generate()) : telling[random.bounded(int(telling.size()))];
    return {
        "[Ann]\r\nnumber=0790000001\r\ngateway=R&D gateway\r\n[Zo\xC3",
        "[M\xFCller]\r\nnumber=\x93"
        "0790000002\x94\r\ngateway=R&D gateway\r\n",
        binary,
        "[Bo]\ngateway=R&D gateway\n" + binary,
    };
}

/// The lines of a file, whatever ends them.
QByteArrayList linesOf(const QByteArray& content)
{
    QByteArrayList lines = content.split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r'));
    return lines;
}

} // namespace

TEST_F(DamagedFiles, AreReadAndSavedAgainWithoutLosingWhatTheyHold)
{
    for (const QByteArray& content : damagedContents()) {
        SCOPED_TRACE(content.left(40).toPercentEncoding().toStdString());
        store("contacts.ini", content);
        TBCContactManager book;
        book.addContact(makeRef<TBCContact>("New", "0790000009"));
        ASSERT_NO_THROW(book.saveContacts());
        EXPECT_EQ(TBCContactManager().getContacts().size(), book.getContacts().size());

        store("accounts.ini", content);
        TBCAccountManager accounts;
        ASSERT_NO_THROW(accounts.saveAccounts());
        const TBCAccountManager again;
        EXPECT_EQ(again.getAccounts().size(), accounts.getAccounts().size());
        EXPECT_EQ(again.erroneousAccounts().size(), accounts.erroneousAccounts().size());

        store("settings.ini", content);
        TBCSettings settings;
        settings.setCopySms("0790000009");
        EXPECT_EQ(settings.getCopySms(), "0790000009");
        for (const QByteArray& line : linesOf(content))
            ASSERT_TRUE(linesOf(stored("settings.ini")).contains(line)) << line.toPercentEncoding().toStdString();
    }
}

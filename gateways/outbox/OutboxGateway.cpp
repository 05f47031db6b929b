#include "OutboxGateway.h"

#include "OutboxAccount.h"
#include "OutboxPage.h"
#include "platform/widgets/forms/ModalResult.h"

void getGateway(Ref<IGateway>& gateway)
{
    gateway = makeRef<OutboxGateway>();
}

Ref<IAccount> OutboxGateway::createAccount()
{
    return makeRef<OutboxAccount>(*this);
}

Ref<IAccountSettingsFrame> OutboxGateway::createSettingsFrame(QWidget* owner)
{
    return makeRef<OutboxPage>(owner);
}

void OutboxGateway::setProgressCallback(TProgressCallback callback)
{
    m_progress = std::move(callback);
    // A send is about to begin. In its own thread this could wipe out an abort that came first.
    m_aborted = false;
}

void OutboxGateway::reportProgress(const QString& text, int percent) const
{
    if (m_progress)
        m_progress(text, percent);
}

bool OutboxGateway::confirm(const QString& question) const
{
    return m_dialog && m_dialog(question, "Local outbox", mtConfirmation, mbYes | mbNo, {"Yes", "No"}) == mrYes;
}

/*
 * Hosts a MailWizardPage that fetches the chosen names and the text through callbacks when it
 * needs them, so documentText may be set after construction or stay unset.
 */
#include "wizards/frmwizardmail.h"

#include "mail/MailWizardPage.h"

frmwizardmail::frmwizardmail()
    : WizardFrame(Setup{QStringLiteral("frmwizardmail"), 6, PersonReach::Email, QStringLiteral("email"),
                        LastStep::Send, {}})
{
    page_ = new MailWizardPage(*this);
    page_->chosenNames = [this] { return chosenNames(); };
    page_->documentText = [this] { return documentText ? documentText() : QString(); };
}

void frmwizardmail::Setkayitlarioku()
{
    page_->Setkayitlarioku();
}

void frmwizardmail::finish()
{
    page_->Butgönder_Click();
    accept();
}

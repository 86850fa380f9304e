// The wizards the editor's File menu opens with its document: the e-mail wizard sends the
// document's text to persons of the registry under the document's title; the letter wizard
// prints it as a letter to each chosen person.

#include "editor/DocumentEditor.h"
#include "editor/FrmWrite.h"
#include "mail/MailWizardPage.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"
#include "wizards/frmwizardLetter.h"
#include "wizards/frmwizardmail.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

void FrmWrite::mnuemail_Click()
{
    auto& wizard = ui::Windows::get<frmwizardmail>();
    wizard.setWindowTitle(captionOfItem(menuItem(u"mnuemail"_s)->text()));
    wizard.page().txtkonu->setText(Labkonubaşlığı->text());
    // The text is read when the preview or the sending composes the message.
    wizard.documentText = [editor = QPointer<FrmWrite>(this)] {
        return editor ? editor->rtfText->Text() : QString();
    };
    ui::showModal(&wizard, this);
}

void FrmWrite::mnumektup_Click()
{
    openLetterWizard(this, menuItem(u"mnumektup"_s)->text(), *rtfText);
}

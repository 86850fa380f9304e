#pragma once

#include "wizards/WizardFrame.h"

#include <QString>
#include <functional>

class MailWizardPage;

// The e-mail wizard: persons with an e-mail address chosen on the first page, on the second
// how the document goes out (one message per person, optionally greeted by name, or one to
// all, optionally as blind copies) and the file attached, with the preview of the message;
// Send sends, keeps the choices in settings record 6 and closes the window. The caller gives
// the subject in `page().txtkonu` and the document's text through `documentText`.
class frmwizardmail : public WizardFrame {
    Q_OBJECT

public:
    frmwizardmail();

    MailWizardPage& page() const { return *page_; }
    // The plain text of the document to send; none sends an empty body.
    std::function<QString()> documentText;

protected:
    void Setkayitlarioku() override;
    void finish() override;

private:
    MailWizardPage* page_ = nullptr;
};

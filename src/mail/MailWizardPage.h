#pragma once

#include "mail/MailChoices.h"
#include "mail/MailSending.h"
#include "platform/ui/CommonDialog.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The e-mail wizard's second page and its preview panel. The wizard's frame owns the window,
// its page `Pano2` and its Send button; this places the page's controls on `Pano2` and the
// preview panel `Ponizleme` over the whole window, and runs their handlers, the preview and
// the sending. The frame tells it the chosen names and the document's text through the two
// callables, and calls `Setkayitlarioku` last at load and `Butgönder_Click` for Send (then
// closes the window).
class MailWizardPage : public QObject {
public:
    // `window` must already hold a control named "Pano2".
    explicit MailWizardPage(QWidget& window);

    std::function<QStringList()> chosenNames; // the entries of `LstSeçili`, first to last
    std::function<QString()> documentText;    // the plain text of the editor's document

    // Second page.
    QFrame* choiceFrame = nullptr; // the frame without a caption around the four choices
    QRadioButton* OptismeGönder = nullptr;
    QCheckBox* Chkiletiyeisimyaz = nullptr;
    QRadioButton* Opttoplugönder = nullptr;
    QCheckBox* Chkgizle = nullptr;
    QPushButton* butdosyaekle = nullptr;
    QLineEdit* txtekle = nullptr;
    QPushButton* butonizleme = nullptr;
    // Preview panel.
    QFrame* Ponizleme = nullptr;
    QLabel* LKime = nullptr;
    QLineEdit* Txtkime = nullptr;
    QLabel* LKonu = nullptr;
    QLineEdit* txtkonu = nullptr;
    QLabel* Leklidosya = nullptr;
    QLineEdit* txteklidosya = nullptr;
    QPlainTextEdit* txtileti = nullptr;
    QPushButton* buttamam = nullptr;

    MailChoices choices() const;
    void applyChoices(const MailChoices& choices);

    // Applies record 6 (the defaults unless the record is the e-mail wizard's own).
    void Setkayitlarioku();
    // Fills `Txtkime` with the line of recipients.
    void Kimeyaz();
    void butonizleme_Click();
    void buttamam_Click();
    void butdosyaekle_Click();
    // Sends as chosen, stores the choices and reports; the frame closes the window afterwards.
    MailReport Butgönder_Click();

private:
    void showChoiceBoxes();
    QList<MailPerson> chosenPersons() const;

    ui::CommonDialog dlgCommonDialog; // the page's own dialog, for the attachment
};

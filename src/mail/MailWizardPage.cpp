/*
 * Places the wizard page's controls and its preview panel in the frame's window and turns their
 * state into a mail request. The two radio buttons decide which check box is shown, and `choices`
 * reads all four together for the preview and for sending. Names and text are fetched through the
 * frame's callables each time they are needed, so preview and sending work on the current state.
 * `Butgönder_Click` hands the gathered request to `sendWizardMail` and returns its report.
 */
#include "mail/MailWizardPage.h"

#include "mail/MailPersons.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ForeColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

// The page is a QObject child of the window and is deleted with it. The signals are connected only
// after the controls are placed, because their pointers are null until then.
MailWizardPage::MailWizardPage(QWidget& window) : QObject(&window)
{
    // clang-format off
    controls::placeControls(&window, {
        {choiceFrame, "choiceFrame", 120, 120, 3855, 1800, "Pano2"},
        {OptismeGönder, "OptismeGönder", 120, 120, 3615, 300, "choiceFrame"},
        {Chkiletiyeisimyaz, "Chkiletiyeisimyaz", 480, 480, 3255, 300, "choiceFrame"},
        {Opttoplugönder, "Opttoplugönder", 120, 960, 3615, 300, "choiceFrame"},
        {Chkgizle, "Chkgizle", 480, 1320, 3255, 300, "choiceFrame"},
        {butdosyaekle, "butdosyaekle", 120, 2040, 375, 375, "Pano2"},
        {txtekle, "txtekle", 600, 2085, 3375, 285, "Pano2"},
        {butonizleme, "butonizleme", 4200, 2040, 1095, 375, "Pano2"},
        {Ponizleme, "Ponizleme", 0, 0, 5655, 3375},
        {LKime, "LKime", 120, 150, 1000, 255, "Ponizleme"},
        {Txtkime, "Txtkime", 1200, 120, 4335, 285, "Ponizleme"},
        {LKonu, "LKonu", 120, 510, 1000, 255, "Ponizleme"},
        {txtkonu, "txtkonu", 1200, 480, 4335, 285, "Ponizleme"},
        {Leklidosya, "Leklidosya", 120, 870, 1000, 255, "Ponizleme"},
        {txteklidosya, "txteklidosya", 1200, 840, 4335, 285, "Ponizleme"},
        {txtileti, "txtileti", 120, 1200, 5415, 1560, "Ponizleme"},
        {buttamam, "buttamam", 4440, 2880, 1095, 375, "Ponizleme"},
    });
    // clang-format on
    choiceFrame->setFrameShape(QFrame::Box);
    butdosyaekle->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton));
    // Hidden while there is no attachment; the `textChanged` connection below shows it as soon as
    // it holds a path and hides it again when it is emptied.
    txtekle->hide();
    Txtkime->setReadOnly(true);
    txteklidosya->setReadOnly(true);
    txtileti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The panel covers the pages and the frame's buttons while shown, in the window's colours.
    Ponizleme->setAutoFillBackground(true);
    controls::setGround(*Ponizleme, Ponizleme->palette().color(QPalette::Base));
    Ponizleme->hide();

    connect(OptismeGönder, &QRadioButton::toggled, this, [this] { showChoiceBoxes(); });
    connect(Opttoplugönder, &QRadioButton::toggled, this, [this] { showChoiceBoxes(); });
    connect(txtekle, &QLineEdit::textChanged, this, [this](const QString& text) { txtekle->setVisible(!text.isEmpty()); });
    connect(butdosyaekle, &QPushButton::clicked, this, [this] { butdosyaekle_Click(); });
    connect(butonizleme, &QPushButton::clicked, this, [this] { butonizleme_Click(); });
    connect(buttamam, &QPushButton::clicked, this, [this] { buttamam_Click(); });
    OptismeGönder->setChecked(true);
    showChoiceBoxes();
}

void MailWizardPage::showChoiceBoxes()
{
    // Hiding a box does not clear it: its check survives a switch to the other radio button and
    // back, and `choices` still reports it. Code that uses `greeting` must therefore test
    // `onePerPerson` too, as the preview does.
    Chkiletiyeisimyaz->setVisible(OptismeGönder->isChecked());
    Chkgizle->setVisible(Opttoplugönder->isChecked());
}

MailChoices MailWizardPage::choices() const
{
    // The four flags are passed by position, so they must follow the member order of
    // `MailChoices`; a swap would still compile.
    return {OptismeGönder->isChecked(), Chkiletiyeisimyaz->isChecked(), Opttoplugönder->isChecked(),
            Chkgizle->isChecked()};
}

// `toAll` wins if both ways of sending are set, and one message per person is taken if neither is.
// Only the chosen button is set, as radio buttons of one parent uncheck each other.
void MailWizardPage::applyChoices(const MailChoices& choices)
{
    (choices.toAll ? Opttoplugönder : OptismeGönder)->setChecked(true);
    Chkiletiyeisimyaz->setChecked(choices.greeting);
    Chkgizle->setChecked(choices.blindCopies);
    showChoiceBoxes();
}

void MailWizardPage::Setkayitlarioku()
{
    OptismeGönder->setChecked(true);
    // The leading `::` picks the free function that reads the record; without it the method would
    // call itself.
    applyChoices(::Setkayitlarioku());
}

QList<MailPerson> MailWizardPage::chosenPersons() const
{
    // The registry is read anew on each call, and a callable that was not set counts as an empty
    // list.
    return readMailPersons(chosenNames ? chosenNames() : QStringList());
}

void MailWizardPage::Kimeyaz()
{
    Txtkime->setText(::Kimeyaz(chosenPersons(), choices()));
}

void MailWizardPage::butonizleme_Click()
{
    Kimeyaz();
    const QString body = documentText ? documentText() : QString();
    QString text = body;
    // With three persons chosen, the panel shows the text with the first one's greeting only; when
    // sending to all, it shows the bare body.
    const MailChoices chosen = choices();
    if (chosen.onePerPerson && chosen.greeting) {
        // The first chosen person's greeting; a name no longer in the registry has none.
        const QList<MailPerson> persons = chosenPersons();
        if (!persons.isEmpty() && persons.first().found)
            text = personalText(persons.first(), body, true);
    }
    txtileti->setPlainText(text);
    txteklidosya->setText(txtekle->text());
    Ponizleme->show();
    // Raised above its siblings so that the panel covers the page's controls.
    Ponizleme->raise();
}

void MailWizardPage::buttamam_Click()
{
    Ponizleme->hide();
}

void MailWizardPage::butdosyaekle_Click()
{
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = QStringLiteral("*.*|*.*");
    dlgCommonDialog.ShowOpen();
    // An empty file name leaves an attachment picked earlier in place.
    if (!dlgCommonDialog.FileName.isEmpty())
        txtekle->setText(dlgCommonDialog.FileName);
}

MailReport MailWizardPage::Butgönder_Click()
{
    Kimeyaz();
    // Filled by position: subject, body and attachment are all QString, so a changed order would
    // compile and send the wrong text. The subject comes from the preview panel's field, which
    // exists even if the preview was never opened.
    const MailRequest request{choices(), chosenNames ? chosenNames() : QStringList(), txtkonu->text(),
                              documentText ? documentText() : QString(), txtekle->text()};
    return sendWizardMail(request);
}

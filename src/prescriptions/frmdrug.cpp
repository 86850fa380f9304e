/*
 * Lets the user compose a prescription from a drug catalogue. The CatalogueEditor fills the boxes
 * on the left; Reçeteyeilaçekle turns name, quantity and usage into the next numbered entry of the
 * text on the right, which the user can also edit by hand. The running number is kept in the
 * hidden label `sırano`, apart from the text. OK brings the text to CR LF, joins each usage line
 * to its entry and appends the result to the shared `donenmetin`.
 */
#include "prescriptions/frmdrug.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "prescriptions/PrescriptionTexts.h"
#include "prescriptions/WriterParts.h"
#include "prescriptions/frmwizarddrug.h"
#include "windowkit/CatalogueEditor.h"
#include "windowkit/formdili.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

frmdrug::frmdrug()
{
    setObjectName(QStringLiteral("frmdrug"));
    // Twips again, as in the table below, where containers stand before the controls placed in
    // them.
    setFixedSize(controls::twipsToPixels(QSize(7020, 5145)));
    // clang-format off
    controls::placeControls(this, {
        {catalogueFrame, "catalogueFrame", 0, 0, 3735, 4455},
        {tbToolBar, "tbToolBar", 0, 0, 3735, 330, "catalogueFrame"},
        {Lblilaç, "Lblilaç", 120, 480, 1695, 240, "catalogueFrame"},
        {txtilaç, "txtilaç", 120, 720, 1695, 285, "catalogueFrame"},
        {lbladet, "lbladet", 2040, 480, 735, 240, "catalogueFrame"},
        {txtadet, "txtadet", 2040, 720, 735, 285, "catalogueFrame"},
        {buttasi, "buttasi", 3240, 720, 360, 375, "catalogueFrame"},
        {Lbldoz, "Lbldoz", 120, 1080, 1695, 240, "catalogueFrame"},
        {txtkullanım, "txtkullanım", 120, 1320, 1695, 525, "catalogueFrame"},
        {Lblprospektüs, "Lblprospektüs", 120, 1920, 1695, 240, "catalogueFrame"},
        {txtaçıklama, "txtaçıklama", 120, 2160, 1695, 2175, "catalogueFrame"},
        {Lstilaç, "Lstilaç", 1920, 1080, 1635, 3225, "catalogueFrame"},
        {prescriptionFrame, "prescriptionFrame", 3840, 0, 3135, 4335},
        {tbToolbar1, "tbToolbar1", 0, 0, 3135, 330, "prescriptionFrame"},
        {PicBaş, "PicBaş", 40, 360, 3000, 495, "prescriptionFrame"},
        {lblisim, "lblisim", 120, 120, 1800, 240, "PicBaş"},
        {lbltarih, "lbltarih", 1980, 120, 960, 240, "PicBaş"},
        {lblRp, "lblRp", 60, 960, 300, 240, "prescriptionFrame"},
        {txtrecete, "txtrecete", 240, 1200, 2775, 3015, "prescriptionFrame"},
        {hiddenFrame, "hiddenFrame", 3720, 3840, 3015, 735},
        {txteskiilaç, "txteskiilaç", 0, 0, 1500, 285, "hiddenFrame"},
        {sırano, "sırano", 1560, 0, 600, 240, "hiddenFrame"},
        {butyardim, "butyardim", 2520, 4680, 1215, 375},
        {buttamam, "buttamam", 4080, 4680, 1215, 375},
        {butiptal, "butiptal", 5640, 4680, 1215, 375},
    });
    // clang-format on
    hiddenFrame->hide();
    // Needs hiddenFrame, which exists only once placeControls has run.
    imlIcons = writerImageList(hiddenFrame);
    addToolbarButtons(*tbToolBar, imlIcons, {"New", "Save", "Delete"});
    addToolbarButtons(*tbToolbar1, imlIcons, {"New", "Print"});
    QFont bold = lblisim->font();
    bold.setBold(true);
    lblisim->setFont(bold);
    QFont italic = lblRp->font();
    italic.setItalic(true);
    lblRp->setFont(italic);
    // receteyazdir prints this label's text, so a change here also changes the printed sheet.
    lblRp->setText(QStringLiteral("Rp"));
    Lblprospektüs->setText(QStringLiteral("Prospektüs"));
    buttasi->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowRight));
    // These limits also cut text set from code, so a longer catalogue value is shown, and added to
    // the prescription, shortened.
    txtilaç->setMaxLength(100);
    txtkullanım->setMaxLength(100);
    txtadet->setMaxLength(30);

    // Ties the catalogue fields to their boxes. The quantity and usage boxes are the same ones
    // Reçeteyeilaçekle reads, so what the user changes there goes into the entry whether or not it
    // is saved to the catalogue.
    CatalogueEditor::Setup setup;
    setup.table = &rsDrug;
    setup.keyField = QStringLiteral("Drog");
    setup.listHeaderKey = QStringLiteral("ilac");
    setup.nameBox = txtilaç;
    setup.oldNameBox = txteskiilaç;
    setup.list = Lstilaç;
    setup.toolbar = tbToolBar;
    setup.fields = {{txtaçıklama, QStringLiteral("Prospectus"), true},
                    {txtkullanım, QStringLiteral("Dosage"), false},
                    {txtadet, QStringLiteral("number"), false}};
    // The add button follows the name box: off while it is empty, on again once a name is entered
    // or changed after an addition.
    setup.nameChanged = [this] { buttasi->setEnabled(!txtilaç->text().isEmpty()); };
    catalogue = new CatalogueEditor(*this, std::move(setup));

    // New also clears the number, so the next entry starts at 1 again.
    connectTextSide(
        *tbToolbar1, *txtrecete, [this] { sırano->clear(); }, [this] { receteyazdir(); });
    connectAdding(*buttasi, *Lstilaç, [this] { Reçeteyeilaçekle(); });
    connect(buttamam, &QPushButton::clicked, this, [this] { buttamam_Click(); });
    // Cancel skips the question about entries that cannot be saved and leaves `donenmetin` as it
    // was.
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unloadRegardless(this); });
    connect(butyardim, &QPushButton::clicked, this, [] { openWriterHelp(QStringLiteral("recete")); });
}

void frmdrug::onLoad()
{
    formdili(*this);
    lbltarih->setText(todayText());
    catalogue->open();
    // Has the last word on the add button, so it follows the opening of the catalogue.
    startWriter(*tbToolbar1, *buttasi);
}

void frmdrug::setPatientName(const QString& name)
{
    lblisim->setText(name);
}

void frmdrug::Reçeteyeilaçekle()
{
    // The list's double click and Enter do not pass through the button, so its state is checked
    // here for them.
    if (!buttasi->isEnabled())
        return;
    const QString drug = txtilaç->text();
    const QString present = txtrecete->toPlainText();
    // Asked before the number is raised, so that a No leaves no gap in the numbering.
    if (!addAgainConfirmed(present, drug, QStringLiteral("msgilaconcedenyazildi")))
        return;
    // An empty label converts to 0, so the first entry gets 1. The label counts the additions
    // since the last New, not the entries found in the text.
    const int number = sırano->text().toInt() + 1;
    sırano->setText(QString::number(number));
    // The box shows line ends as LF; the entries are composed with CR LF as the program keeps
    // them and shown with LF.
    QString composed = withPrescriptionEntry(present, number, drug, txtadet->text(), txtkullanım->text());
    // With "A", "10" and "x" as the first entry, the box then holds "1 - A   10" and, on the next
    // line, "    S: x".
    composed.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtrecete->setPlainText(composed);
    // Guards against adding the same drug twice by a second press; a change of name turns it on
    // again.
    buttasi->setEnabled(false);
}

bool frmdrug::onQueryUnload()
{
    return catalogue->unsavableEntriesMayGo();
}

void frmdrug::buttamam_Click()
{
    // Settled before anything is handed back, so that No keeps the window as it was.
    if (!catalogue->unsavableEntriesMayGo())
        return;
    QString prescription = txtrecete->toPlainText();
    // prescriptionHandBack looks for CR LF followed by two blanks. With the box's bare LF it would
    // find nothing, and the usage lines would stay on lines of their own.
    prescription.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // Appends to what `donenmetin` already holds. "1 - A   10" with "    S: x" below it goes out
    // as the single line "1 - A   10  S: x".
    donenmetin += prescriptionHandBack(prescription);
    ui::unloadRegardless(this);
}

void frmdrug::receteyazdir()
{
    QString body = txtrecete->toPlainText();
    // The text goes to print with the usage on its own line, as shown; the joining is for the
    // hand-back only.
    layOutAndPrint(*this, 6, windowTitle(), windowIcon(), lblRp->text(), body, lblisim->text());
}

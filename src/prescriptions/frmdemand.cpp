/*
 * Lets the user pick tests from a catalogue and join them into a request. A CatalogueEditor, set
 * up in the constructor, runs the left side, and its nameChanged callback decides when a test may
 * be added. istemetestekle moves the name into the request box, whose textChanged signal in turn
 * switches New and Print. OK reshapes the request and appends it to the shared `donenmetin`;
 * Cancel leaves that text alone.
 */
#include "prescriptions/frmdemand.h"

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
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

frmdemand::frmdemand()
{
    setObjectName(QStringLiteral("frmdemand"));
    // Sizes and positions here and in the table below are in twips. A container stands in the
    // table before the controls that name it as their parent, and positions inside it count from
    // its own corner.
    setFixedSize(controls::twipsToPixels(QSize(7515, 4800)));
    // clang-format off
    controls::placeControls(this, {
        {catalogueFrame, "catalogueFrame", 0, 120, 4215, 4095},
        {tbToolBar, "tbToolBar", 0, 0, 4095, 330, "catalogueFrame"},
        {LTest, "LTest", 120, 480, 1575, 240, "catalogueFrame"},
        {txttest, "txttest", 120, 720, 1575, 285, "catalogueFrame"},
        {Lbirim, "Lbirim", 1920, 480, 615, 240, "catalogueFrame"},
        {txtbirim, "txtbirim", 1845, 720, 615, 285, "catalogueFrame"},
        {LMin, "LMin", 2640, 480, 480, 240, "catalogueFrame"},
        {txtmin, "txtmin", 2520, 720, 615, 285, "catalogueFrame"},
        {LMax, "LMax", 3240, 480, 480, 240, "catalogueFrame"},
        {txtmax, "txtmax", 3120, 720, 615, 285, "catalogueFrame"},
        {buttasi, "buttasi", 3795, 720, 360, 375, "catalogueFrame"},
        {Lbilgi, "Lbilgi", 120, 1080, 1815, 240, "catalogueFrame"},
        {txtbilgi, "txtbilgi", 120, 1320, 1815, 2625, "catalogueFrame"},
        {Lsttest, "Lsttest", 2160, 1320, 1755, 2625, "catalogueFrame"},
        {requestFrame, "requestFrame", 4200, 240, 3255, 3975},
        {tbToolbar1, "tbToolbar1", 0, 0, 3375, 330, "requestFrame"},
        {PicBaş, "PicBaş", 60, 480, 3240, 495, "requestFrame"},
        {lblisim, "lblisim", 120, 120, 2100, 240, "PicBaş"},
        {lbltarih, "lbltarih", 2280, 120, 900, 240, "PicBaş"},
        {txtistem, "txtistem", 120, 1080, 3135, 2775, "requestFrame"},
        {hiddenFrame, "hiddenFrame", 3360, 2400, 1500, 400},
        {txteskitest, "txteskitest", 0, 0, 1500, 285, "hiddenFrame"},
        {butyardim, "butyardim", 2640, 4320, 1215, 375},
        {ButTamam, "ButTamam", 4200, 4320, 1215, 375},
        {butiptal, "butiptal", 5760, 4320, 1215, 375},
    });
    // clang-format on
    hiddenFrame->hide();
    // The members point to real widgets only after placeControls, so everything from here on has
    // to follow it.
    imlIcons = writerImageList(hiddenFrame);
    addToolbarButtons(*tbToolBar, imlIcons, {"New", "Save", "Delete"});
    addToolbarButtons(*tbToolbar1, imlIcons, {"New", "Print"});
    LMin->setText(QStringLiteral("Min."));
    LMax->setText(QStringLiteral("Max."));
    buttasi->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowRight));
    // QLineEdit applies the limit to text set from code as well as to typing, so longer stored
    // values are cut when shown.
    txttest->setMaxLength(100);
    for (QLineEdit* box : {txtbirim, txtmin, txtmax})
        box->setMaxLength(10);

    CatalogueEditor::Setup setup;
    setup.table = &rsTests;
    setup.keyField = QStringLiteral("Test");
    setup.listHeaderKey = QStringLiteral("Tetkik");
    setup.nameBox = txttest;
    // This box sits in the hidden frame, so the user never sees or edits it.
    setup.oldNameBox = txteskitest;
    setup.list = Lsttest;
    setup.toolbar = tbToolBar;
    // The information stays as stored; a new test gets none. Typing in the request does not
    // run the change test.
    setup.fields = {{txtbirim, QStringLiteral("Unit")}, {txtmin, QStringLiteral("Min")}, {txtmax, QStringLiteral("Max")}};
    setup.otherBoxes = {txtbilgi};
    // An empty name turns the add button off. This callback is also what turns the button on again
    // after istemetestekle has switched it off.
    setup.nameChanged = [this] { buttasi->setEnabled(!txttest->text().isEmpty()); };
    setup.selectTextOnEntry = true;
    // `setup` is moved from here, so every setting has to be made above this line.
    catalogue = new CatalogueEditor(*this, std::move(setup));

    // No `cleared` callback is needed: the request has no entry numbers to restart, unlike the
    // prescription.
    connectTextSide(*tbToolbar1, *txtistem, nullptr, [this] { tetkikyazdir(); });
    connectAdding(*buttasi, *Lsttest, [this] { istemetestekle(); });
    connect(ButTamam, &QPushButton::clicked, this, [this] { ButTamam_Click(); });
    // Cancel leaves without the question that onQueryUnload and OK put to the user.
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unloadRegardless(this); });
    connect(butyardim, &QPushButton::clicked, this, [] { openWriterHelp(QStringLiteral("istem")); });
}

void frmdemand::onLoad()
{
    formdili(*this);
    lbltarih->setText(todayText());
    catalogue->open();
    // Comes after the catalogue is opened, so the add button ends up off whatever opening did to
    // it.
    startWriter(*tbToolbar1, *buttasi);
}

void frmdemand::setPatientName(const QString& name)
{
    lblisim->setText(name);
}

void frmdemand::istemetestekle()
{
    // A double click or Enter in the list arrives here even while the button is off, so the
    // button's state is the one test of whether adding is allowed.
    if (!buttasi->isEnabled())
        return;
    const QString test = txttest->text();
    const QString request = txtistem->toPlainText();
    if (!addAgainConfirmed(request, test, QStringLiteral("msgtestoncedenyazildi")))
        return;
    // "Hb" with the test "Fe" becomes "Hb, Fe". Replacing the text fires textChanged, which turns
    // New and Print on.
    txtistem->setPlainText(withRequestedTest(request, test));
    // Stays off until the name changes, so pressing again does not add the same test twice.
    buttasi->setEnabled(false);
}

bool frmdemand::onQueryUnload()
{
    return catalogue->unsavableEntriesMayGo();
}

void frmdemand::ButTamam_Click()
{
    // Settled before anything is handed back, so that No keeps the window as it was.
    if (!catalogue->unsavableEntriesMayGo())
        return;
    QString request = txtistem->toPlainText();
    // The box gives its line ends as LF, while the text is handed back with CR LF.
    request.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // Appends, so text already in `donenmetin` is kept: "Hb, Fe" adds "Hb=?  ;  Fe=?  ; ". An
    // empty request adds nothing.
    donenmetin += requestHandBack(request);
    ui::unloadRegardless(this);
}

void frmdemand::tetkikyazdir()
{
    // Prints the request as it stands in the box, without the "=?" placeholders that only the
    // hand-back adds.
    layOutAndPrint(*this, 7, windowTitle(), windowIcon(), QString(), txtistem->toPlainText(),
                   lblisim->text());
}

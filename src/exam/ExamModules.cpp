// The windows the examination window opens for the person on screen, and what comes back
// from them: the prescription and test request into the therapy and the tests, the glasses
// prescription into the therapy and the glasses of both eyes, the picture slots and the film
// into their paths, the fee from the accounts window.

#include "appointments/frmRemFind.h"
#include "appointments/frmremplus.h"
#include "appointments/frmwarn.h"
#include "cardiology/CardiologyOpener.h"
#include "core/ProgramVariables.h"
#include "editor/DocumentEditor.h"
#include "efor/EforOpening.h"
#include "exam/ExamTables.h"
#include "exam/FrmExam.h"
#include "laboratory/LaboratoryExamination.h"
#include "lenses/LensOpening.h"
#include "media/MediaOpeners.h"
#include "operations/OperationOpening.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "paediatrics/PaediatricsOpening.h"
#include "pregnancy/PregnancyOpening.h"
#include "prescriptions/PrescriptionOpeners.h"
#include "recordkit/FeeEntry.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/frmlist.h"
#include "services/ListFillers.h"
#include "smoking/SmokingOpening.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

// The laboratory results window writes the results saved in it into the tests when it closes,
// and keeps the laboratory button's picture on the person's results.
void openLaboratory(FrmExam& exam)
{
    LaboratoryExamination link;
    link.shown = [&exam] { return exam.isVisible(); };
    link.laboratoryText = [&exam] { return exam.txttahlil->toPlainText(); };
    link.setLaboratoryText = [&exam](const QString& text) { exam.txttahlil->setPlainText(text); };
    link.setButtonPicture = [&exam](const QString& picture) {
        exam.tbToolBar->setButtonImage(QStringLiteral("test"), picture);
    };
    openLaboratoryResults(exam, link);
}

// The examination's menu caption from its second character on (without its access-key mark).
QString commandCaption(const FrmExam& exam, const char* command)
{
    const QAction* item = exam.menuItem(QString::fromUtf8(command));
    return item ? item->text().mid(1) : QString();
}

// The editor's caption for the disease documents: the caption of their menu, then "...".
QString diseaseDocumentsCaption(const FrmExam& exam)
{
    return commandCaption(exam, "mnuhastalıklar") + QStringLiteral("...");
}

// Each window comes with its subsystem; `open` sets what the window expects (its caption,
// the person, the doctor, the date, the paths) and shows it modally over the examination
// window. Until a window exists its command is disabled.
// clang-format off
const ExamModuleWindow moduleWindows[] = {
    {"mnureçete", "frmdrug", [](FrmExam& exam) {        // prescription writer: `donenmetin` on OK
        openPrescriptionWriter(exam, commandCaption(exam, "mnureçete"), exam.lblisim->text());
    }},
    {"mnugözlükreçetesi", "Frmglas", [](FrmExam& exam) { // glasses: `gozlukmetni`, `gozluksag`, `gozluksol`
        openGlassesPrescription(exam, exam.lblisim->text(), exam.comdoktor->currentText());
    }},
    {"mnuistem", "frmdemand", [](FrmExam& exam) {        // test request writer: `donenmetin` on OK
        openTestRequestWriter(exam, exam.lblisim->text());
    }},
    {"mnuresim", "frmpicture", [](FrmExam& exam) { // picture slots: `secilenresim1` to 6 on OK
        showPictureSlots(exam, {exam.txtp1, exam.txtp2, exam.txtp3, exam.txtp4, exam.txtp5, exam.txtp6},
                         commandCaption(exam, "mnuresim"), exam.txttarih->date());
    }},
    {"mnufilm", "Frmmov", [](FrmExam& exam) { showFilmPlayer(exam, exam.txtmov->text()); }}, // `filmyolu` on OK
    {"mnuasi", "frmvaccin", [](FrmExam& exam) { openVaccination(&exam); }},
    {"mnufizikgelişme", "frmpersantil", [](FrmExam& exam) { openGrowthRecord(&exam); }},
    {"mnumotmengelişme", "frmmotor", [](FrmExam& exam) { openMilestones(&exam); }},
    {"mnugebetakip", "FrmGravid",               // the person's pregnancies, opened on the newest
     [](FrmExam& exam) { openPregnancyWindow(&exam, mainwindowparts::cardName()); }},
    {"mnuameliyat", "frmoperation", [](FrmExam& exam) { openOperations(&exam, mainwindowparts::cardName()); }},
    {"mnulens", "frmlens", [](FrmExam& exam) { openLensRecords(&exam, exam.lblisim->text()); }},
    {"mnulensstok", "frmlensstock", [](FrmExam& exam) { openLensStock(&exam); }},
    {"mnueko", "frmecho", [](FrmExam& exam) { openEchocardiography(&exam, exam.lblisim->text()); }},
    {"mnuefor", "frmefor", [](FrmExam& exam) { openExerciseEcg(&exam, exam.lblisim->text()); }},
    {"mnuanjiyo", "frmangio", [](FrmExam& exam) { openAngiography(&exam, exam.lblisim->text()); }},
    {"mnutest", "frmtest", openLaboratory},     // writes its results into `txttahlil` itself
    {"mnusigara", "frmsmokcontrol", [](FrmExam& exam) {
        openSmokingClinic(&exam, exam.lblisim->text(), commandCaption(exam, "mnusigara"));
    }},
    {"mnuwarn", "frmwarn",                      // also shown when a person with a warning is taken up
     [](FrmExam& exam) { openWarningNote(exam.lblisim->text(), &exam); }},
    {"mnufind", "frmRemFind", [](FrmExam& exam) { openPersonReminders(exam.lblisim->text(), &exam); }},
    {"mnuekle", "frmremplus", [](FrmExam& exam) {
        openReminderEntry(commandCaption(exam, "mnuekle"), exam.lblisim->text(), &exam);
    }},
    {"smnuyeni", "FrmWrite", [](FrmExam& exam) {   // a new disease document
        openEmptyDocument(&exam, diseaseDocumentsCaption(exam), diseaseDocumentsFolder());
    }},
    {"smnuaç", "FrmWrite", [](FrmExam& exam) {     // a disease document chosen in the editor's dialog
        openChosenDocument(&exam, diseaseDocumentsCaption(exam), diseaseDocumentsFolder());
    }},
    {"mnulistedüzenle", "frmlist",              // the doctors' list, while the doctor box has the focus
     [](FrmExam& exam) { recordkit::editComboList(exam, *exam.comdoktor, [&exam] { doktorlaridoldur(exam); }); }},
    {"txtücret", "frmaccount",                  // a double-click on the fee: `girilenucret` on OK
     [](FrmExam& exam) { exam.openFeeWindow(); }},
};
// clang-format on

} // namespace

std::span<const ExamModuleWindow> examModuleWindows()
{
    return moduleWindows;
}

const ExamModuleWindow* examModuleWindow(const QString& command)
{
    for (const ExamModuleWindow& module : moduleWindows)
        if (command == QString::fromUtf8(module.command))
            return &module;
    return nullptr;
}

bool FrmExam::moduleAvailable(const QString& command) const
{
    const ExamModuleWindow* module = examModuleWindow(command);
    return module && module->open;
}

void FrmExam::openModule(const QString& command)
{
    const ExamModuleWindow* module = examModuleWindow(command);
    if (module && module->open)
        module->open(*this);
}

void FrmExam::connectModules()
{
    for (const ExamModuleWindow& module : moduleWindows) {
        QAction* action = menuItem(QString::fromUtf8(module.command));
        if (!action)
            continue;
        const QString command = QString::fromUtf8(module.command);
        connect(action, &QAction::triggered, this, [this, command] { moduleCommand(command); });
    }
}

void FrmExam::disableMissingModules()
{
    for (const ExamModuleWindow& module : moduleWindows)
        if (!module.open)
            setCommandAvailable(QString::fromUtf8(module.command), false);
}

void FrmExam::moduleCommand(const QString& command)
{
    if (command == QStringLiteral("mnureçete") || command == QLatin1String("mnuistem")) {
        donenmetin.clear();
        openModule(command);
        if (command == QStringLiteral("mnureçete"))
            takePrescription();
        else
            takeTestRequest();
    } else if (command == QStringLiteral("mnugözlükreçetesi")) {
        openModule(command);
        takeGlasses();
    } else if (command == QLatin1String("mnuresim")) {
        picturesConfirmed = false;
        openModule(command);
        takePictures();
    } else if (command == QLatin1String("mnufilm")) {
        openModule(command);
        takeFilm();
    } else if (command == QStringLiteral("txtücret")) {
        feeConfirmed = false;
        openModule(command);
        takeFee();
    } else {
        openModule(command);
    }
}

namespace {

// Appends a text on a new line; an empty box takes it as it is.
void appendLine(QPlainTextEdit* box, const QString& text)
{
    const QString present = box->toPlainText();
    box->setPlainText(present.isEmpty() ? text : present + QLatin1Char('\n') + text);
}

} // namespace

void FrmExam::takePrescription()
{
    // A cancelled prescription leaves `donenmetin` empty: nothing is added.
    if (donenmetin.isEmpty())
        return;
    if (PGenel->isHidden())
        selectTab(QStringLiteral("TSGenel"));
    txttedavi->setFocus();
    appendLine(txttedavi, donenmetin);
}

void FrmExam::takeTestRequest()
{
    if (donenmetin.isEmpty())
        return;
    txttahlil->setFocus();
    appendLine(txttahlil, donenmetin);
}

void FrmExam::takeGlasses()
{
    if (!gozlukmetni.isEmpty()) {
        if (PGenel->isHidden())
            selectTab(QStringLiteral("TSGenel"));
        txttedavi->setFocus();
        txttedavi->setPlainText(txttedavi->toPlainText() + QLatin1Char('\t') + gozlukmetni);
    }
    if (!gozluksag.isEmpty() || !gozluksol.isEmpty()) {
        if (PÖzel->isHidden())
            selectTab(QStringLiteral("TSÖzel"));
        txtgözlüksağ->setText(gozluksag);
        txtgözlüksol->setText(gozluksol);
    }
}

void FrmExam::takePictures()
{
    // Confirmed slots are taken as they stand, an emptied slot included; after a cancel
    // nothing changes.
    takeConfirmedPictures({txtp1, txtp2, txtp3, txtp4, txtp5, txtp6});
}

void FrmExam::takeFilm()
{
    if (filmyolu.isEmpty())
        return;
    txtmov->setText(filmyolu);
    filmyolu.clear();
}

void FrmExam::takeFee()
{
    recordkit::takeConfirmedFee(*txtücret);
}

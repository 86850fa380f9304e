// The main window's angiography, echocardiography, exercise-ECG, operation, radiology and
// pathology items: the window for the person on the card; after the first four the
// examination window, when loaded for it, is unloaded.

#include "cardiology/CardiologyOpener.h"
#include "efor/EforOpening.h"
#include "exam/FrmExam.h"
#include "mainwindow/FrmMain.h"
#include "operations/OperationOpening.h"
#include "pathology/PathologyOpening.h"
#include "platform/ui/Windows.h"
#include "radiology/RadiologyOpening.h"

#include <QAction>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

void unloadExamination()
{
    if (FrmExam* exam = ui::Windows::find<FrmExam>(); exam && !exam->isVisible())
        ui::unload(exam);
}

} // namespace

void FrmMain::connectCardiologyCommands()
{
    connect(menuItem(QStringLiteral("mnuanjiyo")), &QAction::triggered, this, [this] { mnuanjiyo_Click(); });
    connect(menuItem(QStringLiteral("mnueko")), &QAction::triggered, this, [this] { mnueko_Click(); });
    connect(menuItem(u"mnuefor"_s), &QAction::triggered, this, [this] { mnuefor_Click(); });
    connect(menuItem(u"mnumuayene14"_s), &QAction::triggered, this, [this] { mnumuayene14_Click(); });
    connect(menuItem(u"Mnumuayene9"_s), &QAction::triggered, this, [this] { Mnumuayene9_Click(); });
    connect(menuItem(u"mnuameliyat"_s), &QAction::triggered, this, [this] {
        openOperations(this, Txtİsim->text());
        unloadExamination();
    });
}

void FrmMain::mnuanjiyo_Click()
{
    openAngiography(this, Txtİsim->text());
    unloadExamination();
}

void FrmMain::mnueko_Click()
{
    openEchocardiography(this, Txtİsim->text());
    unloadExamination();
}

void FrmMain::mnuefor_Click()
{
    openExerciseEcg(this, Txtİsim->text());
    unloadExamination();
}

bool FrmMain::cardReadyForReport()
{
    // A changed card is saved first; one that could not be saved is not left. The card must
    // name a person with a birth date or year.
    const QAction* save = menuItem(u"mnukaydet"_s);
    if (save != nullptr && save->isEnabled() && !kayityap())
        return false;
    return !Txtİsim->text().isEmpty() && !TxtDTarihi->text().isEmpty();
}

void FrmMain::mnumuayene14_Click()
{
    if (cardReadyForReport())
        openRadiology(this, Txtİsim->text());
}

void FrmMain::Mnumuayene9_Click()
{
    if (cardReadyForReport())
        openPathology(this, Txtİsim->text());
}

/*
 * Holds a table that pairs each window's class name with a function that opens that window ready
 * to be checked, and sets the table against the program's own sources. programWindows() hands the
 * table out; a window is opened when the function in its row is called. The source readers walk
 * the src folder beside the tests' folder and search the files as plain text, so they see what is
 * written there, not what is built. The names in the table serve twice: they show which declared
 * classes have no row, and they decide which window a source file belongs to.
 */
#include "support/windows/ProgramWindows.h"

#include "accounts/frmaccount.h"
#include "accounts/frmcalc.h"
#include "accounts/frmekstre.h"
#include "accounts/frmfinansor.h"
#include "accounts/frmhesap.h"
#include "accounts/frminbox.h"
#include "accounts/frminpat.h"
#include "accounts/frminvoice.h"
#include "appointments/frmCalDetail.h"
#include "appointments/frmCalList.h"
#include "appointments/frmOutcome.h"
#include "appointments/frmRemFind.h"
#include "appointments/frmallap.h"
#include "appointments/frmappoint.h"
#include "appointments/frmremplus.h"
#include "appointments/frmwarn.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "data/MessageFiles.h"
#include "editor/FrmWrite.h"
#include "efor/frmefor.h"
#include "exam/FrmExam.h"
#include "finder/FrmFind.h"
#include "finder/frmsearch.h"
#include "finder/frmsearchgen.h"
#include "finder/frmsearchpat.h"
#include "finder/frmsearchrad.h"
#include "laboratory/frmsearchtest.h"
#include "laboratory/frmtest.h"
#include "laboratory/frmtestedit.h"
#include "laboratory/frmtestfilter.h"
#include "lenses/frmlens.h"
#include "lenses/frmlensstock.h"
#include "lenses/frmsearchlens.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/frmdailyexam.h"
#include "mainwindow/frmexamdate.h"
#include "media/Frmmov.h"
#include "media/frmpaint.h"
#include "media/frmpicture.h"
#include "messages/Frmmsggon.h"
#include "messages/frmayar.h"
#include "messages/frmmesajlar.h"
#include "patients/Frmaddress.h"
#include "options/FrmOption.h"
#include "paediatrics/VaccinationSchedule.h"
#include "paediatrics/frmmotor.h"
#include "paediatrics/frmgraph.h"
#include "paediatrics/frmmax.h"
#include "paediatrics/frmpersantil.h"
#include "paediatrics/frmvaccin.h"
#include "paediatrics/frmvacstan.h"
#include "patients/frmphone.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "pregnancy/frmsearchgrav.h"
#include "prescriptions/Frmglas.h"
#include "prescriptions/frmdemand.h"
#include "prescriptions/frmdrug.h"
#include "prescriptions/frmglaspw.h"
#include "prescriptions/frmwizarddrug.h"
#include "prescriptions/frmwizardglass.h"
#include "operations/frmoperation.h"
#include "pathology/frmpathology.h"
#include "print/frmpattern.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "radiology/FrmRad.h"
#include "recordkit/frmlist.h"
#include "recordkit/frmlistef.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/frmsmok.h"
#include "smoking/frmsmokFTT.h"
#include "smoking/frmsmokdrug.h"
#include "smoking/frmsmokestakip.h"
#include "smoking/frmsmoktakvim.h"
#include "smoking/frmsmoktestedit.h"
#include "smoking/frmsmoklist.h"
#include "smoking/frmsmoksearch.h"
#include "support/TestEnvironment.h"
#include "windowkit/FrmSave.h"
#include "windowkit/dizinbul.h"
#include "windowkit/frmaddfile.h"
#include "windowkit/Frmaprec.h"
#include "windowkit/Frmbirthday.h"
#include "windowkit/Frmkey.h"
#include "windowkit/SystemInfoWindow.h"
#include "windowkit/frmabout.h"
#include "windowkit/frmpass.h"
#include "windowkit/frmpbar.h"
#include "windowkit/frmtamir.h"
#include "windowkit/tamirfrm.h"
#include "wizards/frmwizardEnvelop.h"
#include "wizards/frmwizardLabel.h"
#include "wizards/frmwizardLetter.h"
#include "wizards/frmwizardmail.h"

#include <QDate>
#include <QDateEdit>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace windowtest {
namespace {

// A row whose window needs nothing filled in beforehand. The lambda only asks for the window when
// it is called: the table is a namespace-scope constant, normally set up before main has made a
// QApplication, and no QWidget may be constructed before that. The compiler does not tie the text
// to the class, so `name` has to be spelled exactly as the class is, case included.
template <class Window> ProgramWindow row(const char* name)
{
    return {name, []() -> QWidget& { return ui::Windows::get<Window>(); }};
}

// A record window opened for the person on the card.
template <class Window> ProgramWindow recordRow(const char* name)
{
    return {name, []() -> QWidget& {
                Window& window = ui::Windows::get<Window>();
                // Set on each call, before the caller gets the window. A class without an
                // `lblisim` that takes a text does not compile here and needs row() or an opener
                // of its own.
                window.lblisim->setText(shownPerson());
                return window;
            }};
}

// The control-visit window for a new control of a pregnancy begun 200 days before the day the
// checks run on.
QWidget& openControl()
{
    // A fixed day keeps the dates the same on whatever day the tests run: 200 days before it is 28
    // November 2023, and 190 days before it is 8 December 2023.
    const QDate today(2024, 6, 15);
    FrmGravid& pregnancy = ui::Windows::get<FrmGravid>();
    pregnancy.lblisim->setText(shownPerson());
    pregnancy.txtSAT->setDate(today.addDays(-200));
    pregnancy.txttarih->setDate(today.addDays(-190));
    FrmControl& control = ui::Windows::get<FrmControl>();
    // Called on the pregnancy window, with the control window handed to it, so the person and both
    // dates are filled in above before this call.
    pregnancy.prepareControl(control, -1);
    return control;
}

// This workstation's message address given, so the window opens on its messages without asking.
QWidget& openMessages()
{
    // Saved before the window is fetched; the other way round the window could come up with no
    // address to open on.
    saveMessageAddress(QStringLiteral("Poliklinik"));
    return ui::Windows::get<frmmesajlar>();
}

// The vaccination window with a standard schedule stored, so the schedule editor does not come first.
QWidget& openVaccination()
{
    vaccination::storeSchedule(vaccination::defaultSchedule());
    return ui::Windows::get<frmvaccin>();
}

// The special-record search with its operation panel, the fullest of its four.
QWidget& openOperationSearch()
{
    frmsearchgen& search = ui::Windows::get<frmsearchgen>();
    // The class has a single row in the table, so the panel chosen here is the one that every user
    // of the table gets.
    search.showPanel(SpecialKind::Operation);
    return search;
}

// A window class that declaredWindowClasses() finds needs a row here or, if it is no window of its
// own, its name in `notWindows`. row() suits a window that opens by itself, recordRow() one that
// shows a person, and a function of its own one that needs more set up first.
const ProgramWindow everyWindow[] = {
    row<FrmMain>("FrmMain"),
    row<frmdailyexam>("frmdailyexam"),
    row<frmexamdate>("frmexamdate"),
    recordRow<FrmExam>("FrmExam"),
    recordRow<frmangio>("frmangio"),
    recordRow<frmecho>("frmecho"),
    recordRow<frmefor>("frmefor"),
    recordRow<FrmGravid>("FrmGravid"),
    recordRow<FrmRad>("FrmRad"),
    recordRow<frmoperation>("frmoperation"),
    recordRow<frmpathology>("frmpathology"),
    {"FrmControl", openControl},
    row<frmsearchgrav>("frmsearchgrav"),
    row<frmsmoksearch>("frmsmoksearch"),
    row<frmsmoklist>("frmsmoklist"),
    row<frmmotor>("frmmotor"),
    row<frmvacstan>("frmvacstan"),
    {"frmvaccin", openVaccination},
    row<frmpersantil>("frmpersantil"),
    row<frmgraph>("frmgraph"),
    row<frmmax>("frmmax"),
    row<frmtest>("frmtest"),
    row<frmtestedit>("frmtestedit"),
    row<frmtestfilter>("frmtestfilter"),
    row<frmsearchtest>("frmsearchtest"),
    recordRow<frmlens>("frmlens"), row<frmlensstock>("frmlensstock"), row<frmsearchlens>("frmsearchlens"),
    row<frmdrug>("frmdrug"),
    row<frmdemand>("frmdemand"),
    row<Frmglas>("Frmglas"),
    row<frmglaspw>("frmglaspw"),
    row<frmwizarddrug>("frmwizarddrug"),
    row<frmwizardglass>("frmwizardglass"),
    row<frmwizardEnvelop>("frmwizardEnvelop"),
    row<frmwizardLabel>("frmwizardLabel"),
    row<frmwizardLetter>("frmwizardLetter"),
    row<frmwizardmail>("frmwizardmail"),
    row<FrmFind>("FrmFind"),
    row<frmsearch>("frmsearch"),
    row<frmsearchrad>("frmsearchrad"),
    row<frmsearchpat>("frmsearchpat"),
    {"frmsearchgen", openOperationSearch},
    row<Frmaddress>("Frmaddress"),
    row<frmphone>("frmphone"),
    {"frmmesajlar", openMessages},
    row<Frmmsggon>("Frmmsggon"),
    row<frmayar>("frmayar"),
    row<frmpattern>("frmpattern"),
    row<frmprewive>("frmprewive"),
    row<frmpreview1>("frmpreview1"),
    row<frmpass>("frmpass"),
    row<Frmkey>("Frmkey"),
    row<FrmSave>("FrmSave"),
    row<frmaddfile>("frmaddfile"),
    row<dizinbul>("dizinbul"),
    row<Frmbirthday>("Frmbirthday"),
    row<Frmaprec>("Frmaprec"),
    row<SystemInfoWindow>("SystemInfoWindow"),
    row<frmabout>("frmabout"),
    row<frmtamir>("frmtamir"),
    row<tamirfrm>("tamirfrm"),
    row<frmpbar>("frmpbar"),
    row<FrmWrite>("FrmWrite"),
    row<frmpicture>("frmpicture"),
    row<frmpaint>("frmpaint"),
    row<Frmmov>("Frmmov"),
    row<frmaccount>("frmaccount"),
    row<frmhesap>("frmhesap"),
    row<frmekstre>("frmekstre"),
    row<frminvoice>("frminvoice"),
    row<frminpat>("frminpat"),
    row<frminbox>("frminbox"),
    row<frmfinansor>("frmfinansor"),
    row<frmcalc>("frmcalc"),
    row<frmappoint>("frmappoint"),
    row<frmallap>("frmallap"),
    row<frmwarn>("frmwarn"),
    row<frmremplus>("frmremplus"),
    row<frmCalList>("frmCalList"),
    row<frmRemFind>("frmRemFind"),
    row<frmOutcome>("frmOutcome"),
    row<frmCalDetail>("frmCalDetail"),
    row<frmlist>("frmlist"),
    row<frmlistef>("frmlistef"),
    row<FrmOption>("FrmOption"),
    recordRow<frmsmokcontrol>("frmsmokcontrol"),
    row<frmsmok>("frmsmok"),
    row<frmsmokFTT>("frmsmokFTT"),
    row<frmsmokdrug>("frmsmokdrug"),
    row<frmsmoktestedit>("frmsmoktestedit"),
    row<frmsmoktakvim>("frmsmoktakvim"),
    recordRow<frmsmokestakip>("frmsmokestakip"),
};

// Classes that derive from a window class but are no windows of their own: the bases the
// windows are built on, the drawings and the film inside a window, and the splash of the
// start-up layer.
const QSet<QString> notWindows{QStringLiteral("RecordWindow"), QStringLiteral("CardiologyWindow"),
                               QStringLiteral("LayoutWizard"),  QStringLiteral("LayoutPage"),
                               QStringLiteral("Logo"),          QStringLiteral("CanvasView"),
                               QStringLiteral("FloatingPicture"), QStringLiteral("FilmDisplay"),
                               QStringLiteral("WizardFrame"),   QStringLiteral("AddressWizard"),
                               QStringLiteral("EnvelopePanel"), QStringLiteral("LabelOverlay"),
                               QStringLiteral("ValueListEditor"), QStringLiteral("ReportSearchWindow")};

} // namespace

// A view of the table, not a copy. The table lives as long as the program, so the span stays
// valid, but the initialiser of a static in another source file must not call this: the table may
// not be filled yet.
std::span<const ProgramWindow> programWindows()
{
    return everyWindow;
}

// Returns each class name once, in the order the folders are walked. Files that cannot be opened
// are passed over, and a folder that is not there gives an empty list.
QStringList declaredWindowClasses()
{
    // "class FrmExam : public RecordWindow" at the start of a line gives "FrmExam". A forward
    // declaration has no base and an indented class does not start its line, so neither matches.
    // The closing \b keeps QDialog from matching QDialogButtonBox. Only the bases named here are
    // recognised: a new shared base for windows has to be added to this list, and to `notWindows`
    // if it matches itself.
    static const QRegularExpression windowClass(
        QStringLiteral("^class (\\w+)(?: final)? : public (?:QDialog|QWidget|QMainWindow|RecordWindow|"
                       "CardiologyWindow|LayoutWizard|WizardFrame|AddressWizard|ValueListEditor|"
                       "ReportSearchWindow)\\b"),
        QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator files(testsupport::testSourceFolder() + QStringLiteral("/../src"), {QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Qt gives paths with forward slashes on Windows too, so this one test does for every
        // system.
        if (path.contains(QLatin1String("/platform/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (auto match = windowClass.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
            const QString name = match.next().captured(1);
            if (!notWindows.contains(name))
                found << name;
        }
    }
    found.removeDuplicates();
    return found;
}

// The comparison runs one way and minds case: a declared class without a row is returned, while a
// row whose name no header declares is not.
QStringList windowsMissingFromTheTable()
{
    QSet<QString> listed;
    for (const ProgramWindow& window : everyWindow)
        listed.insert(QString::fromLatin1(window.name));
    QStringList missing;
    for (const QString& declared : declaredWindowClasses())
        if (!listed.contains(declared))
            missing << declared;
    return missing;
}

// Finds only names written as literals in the calls; one put together at run time is not seen. A
// `windowName` that is not in the table gives an empty list, except an empty one, which matches
// the files that belong to no window.
QStringList itemNamesOfWindowSources(const QString& windowName)
{
    // A file belongs to the window whose class name is the longest that begins its name.
    QStringList windowNames;
    for (const ProgramWindow& window : everyWindow)
        windowNames << QString::fromLatin1(window.name);
    // "frmsmoktestedit.cpp" begins with both "frmsmok" and "frmsmoktestedit"; the longer name
    // wins, whatever the order of the table. Without that rule the file's items would be counted
    // for frmsmok. A file that no name begins gets an empty owner.
    const auto ownerOf = [&windowNames](const QString& fileName) {
        QString owner;
        for (const QString& name : windowNames)
            if (fileName.startsWith(name) && name.size() > owner.size())
                owner = name;
        return owner;
    };
    // The first branch takes any literal that is the first argument of the three menu calls:
    // setItemEnabled(QStringLiteral("mnuSave"), false) gives "mnuSave" in group 1. The second
    // takes .item("...") only when the literal begins with mnu, Mnu or MNU, because item() is a
    // common method name on lists and tables too; its name lands in group 2. \s* also crosses line
    // ends, so a call wrapped after its bracket is still found.
    static const QRegularExpression named(
        QStringLiteral("\\b(?:setItemEnabled|setItemVisible|menuItem)\\(\\s*"
                       "(?:(?:QStringLiteral|QString::fromLatin1|QString::fromUtf8)\\(\\s*|u)?\"([^\"]+)\""
                       "|\\.item\\(\\s*"
                       "(?:(?:QStringLiteral|QString::fromLatin1|QString::fromUtf8)\\(\\s*|u)?\"((?:mnu|Mnu|MNU)[^\"]*)\""));
    QStringList names;
    QDirIterator files(testsupport::testSourceFolder() + QStringLiteral("/../src"),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The owner is judged by the bare file name, so the folder a file lies in does not matter,
        // and files of other windows are never opened.
        if (path.contains(QLatin1String("/platform/")) || ownerOf(QFileInfo(path).fileName()) != windowName)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (auto match = named.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // Group 1 takes at least one character when its branch matches, so an empty group 1
            // means the .item() branch matched.
            names << (found.captured(1).isEmpty() ? found.captured(2) : found.captured(1));
        }
    }
    names.removeDuplicates();
    return names;
}

} // namespace windowtest

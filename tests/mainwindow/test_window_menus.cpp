// Every window of the program, shown as the user sees it: its menu bar stands in view at the
// height its menus need with no control over it, and no menu or menu item shows its raw
// control name instead of a caption. The table holds every window class of the sources, so a
// new window comes under the same checks.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "accounts/frmaccount.h"
#include "accounts/frmcalc.h"
#include "accounts/frmekstre.h"
#include "appointments/frmappoint.h"
#include "accounts/frmfinansor.h"
#include "accounts/frmhesap.h"
#include "accounts/frminbox.h"
#include "accounts/frminpat.h"
#include "accounts/frminvoice.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "data/MessageFiles.h"
#include "editor/FrmWrite.h"
#include "efor/frmefor.h"
#include "exam/FrmExam.h"
#include "finder/FrmFind.h"
#include "finder/frmsearch.h"
#include "laboratory/frmsearchtest.h"
#include "laboratory/frmtest.h"
#include "laboratory/frmtestedit.h"
#include "laboratory/frmtestfilter.h"
#include "mainwindow/frmdailyexam.h"
#include "mainwindow/frmexamdate.h"
#include "media/Frmmov.h"
#include "media/frmpaint.h"
#include "media/frmpicture.h"
#include "messages/Frmmsggon.h"
#include "messages/frmayar.h"
#include "messages/frmmesajlar.h"
#include "patients/Frmaddress.h"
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
#include "print/frmpattern.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/MenuChecks.h"
#include "windowkit/FrmSave.h"
#include "windowkit/Frmaprec.h"
#include "windowkit/Frmbirthday.h"
#include "windowkit/Frmkey.h"
#include "windowkit/SystemInfoWindow.h"
#include "windowkit/frmabout.h"
#include "windowkit/frmpass.h"
#include "windowkit/frmpbar.h"
#include "windowkit/frmtamir.h"
#include "windowkit/tamirfrm.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

const QString person = QStringLiteral("Ece Tan");

struct ShownWindow {
    const char* name;
    std::function<QWidget&()> open;
};

void PrintTo(const ShownWindow& row, std::ostream* os)
{
    *os << row.name;
}

template <class Window> ShownWindow row(const char* name)
{
    return {name, []() -> QWidget& { return ui::Windows::get<Window>(); }};
}

// A record window opened for the person on the card.
template <class Window> ShownWindow recordRow(const char* name)
{
    return {name, []() -> QWidget& {
                Window& window = ui::Windows::get<Window>();
                window.lblisim->setText(person);
                return window;
            }};
}

const ShownWindow everyWindow[] = {
    {"FrmMain", []() -> QWidget& { return ui::Windows::get<FrmMain>(); }},
    recordRow<FrmExam>("FrmExam"),
    recordRow<frmangio>("frmangio"),
    recordRow<frmecho>("frmecho"),
    recordRow<frmefor>("frmefor"),
    recordRow<FrmGravid>("FrmGravid"),
    row<FrmControl>("FrmControl"),
    row<frmsearchgrav>("frmsearchgrav"),
    row<frmtest>("frmtest"),
    row<frmtestedit>("frmtestedit"),
    row<frmtestfilter>("frmtestfilter"),
    row<frmsearchtest>("frmsearchtest"),
    row<FrmFind>("FrmFind"),
    row<frmsearch>("frmsearch"),
    row<frmdailyexam>("frmdailyexam"),
    row<frmexamdate>("frmexamdate"),
    // This workstation's address given, so the window opens on its messages without asking.
    {"frmmesajlar",
     []() -> QWidget& {
         saveMessageAddress(QStringLiteral("Poliklinik"));
         return ui::Windows::get<frmmesajlar>();
     }},
    row<Frmmsggon>("Frmmsggon"),
    row<frmayar>("frmayar"),
    row<Frmaddress>("Frmaddress"),
    row<frmphone>("frmphone"),
    row<frmdrug>("frmdrug"),
    row<frmdemand>("frmdemand"),
    row<Frmglas>("Frmglas"),
    row<frmglaspw>("frmglaspw"),
    row<frmwizarddrug>("frmwizarddrug"),
    row<frmwizardglass>("frmwizardglass"),
    row<frmpattern>("frmpattern"),
    row<frmprewive>("frmprewive"),
    row<frmpreview1>("frmpreview1"),
    row<FrmSave>("FrmSave"),
    row<Frmaprec>("Frmaprec"),
    row<Frmbirthday>("Frmbirthday"),
    row<Frmkey>("Frmkey"),
    row<SystemInfoWindow>("SystemInfoWindow"),
    row<frmabout>("frmabout"),
    row<frmpass>("frmpass"),
    row<frmpbar>("frmpbar"),
    row<frmtamir>("frmtamir"),
    row<tamirfrm>("tamirfrm"),
    row<FrmWrite>("FrmWrite"),
    row<frmpicture>("frmpicture"),
    row<frmpaint>("frmpaint"),
    row<Frmmov>("Frmmov"),
    row<frmaccount>("frmaccount"),
    row<frmhesap>("frmhesap"),
    row<frmekstre>("frmekstre"),
    row<frmappoint>("frmappoint"),
    row<frminvoice>("frminvoice"),
    row<frminpat>("frminpat"),
    row<frminbox>("frminbox"),
    row<frmfinansor>("frmfinansor"),
    row<frmcalc>("frmcalc"),
};

class EveryWindowShown : public ::testing::TestWithParam<std::tuple<ShownWindow, const char*>> {};

// In Turkish and in English: the window is shown over the main window with a person on the
// card, and laid out as on the screen.
TEST_P(EveryWindowShown, ItsMenuBarIsInViewAndNoMenuShowsARawName)
{
    const auto& [window, language] = GetParam();
    servicestest::useLanguage(QString::fromLatin1(language));
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(person, {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
    mainwindowtest::loadPerson(main, person);
    QWidget& shown = window.open();
    shown.show();
    QApplication::processEvents();
    EXPECT_EQ(windowtest::menuBarFaults(shown).join(u", ").toStdString(), "");
    EXPECT_EQ(windowtest::rawMenuNames(shown).join(u' ').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindowShown,
                         ::testing::Combine(::testing::ValuesIn(everyWindow), ::testing::Values("tr", "en")),
                         [](const ::testing::TestParamInfo<std::tuple<ShownWindow, const char*>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

// Classes that derive from a window class but are not windows of their own: the bases the
// windows are built on, the drawings and the film inside a window, and the splash of the
// start-up layer.
const QSet<QString> notTableWindows{QStringLiteral("RecordWindow"), QStringLiteral("CardiologyWindow"),
                                    QStringLiteral("LayoutWizard"), QStringLiteral("LayoutPage"),
                                    QStringLiteral("Logo"), QStringLiteral("CanvasView"),
                                    QStringLiteral("FloatingPicture"), QStringLiteral("FilmDisplay")};

TEST(EveryWindowShownTable, HoldsEveryWindowClassOfTheSources)
{
    QSet<QString> listed;
    for (const ShownWindow& window : everyWindow)
        listed.insert(QString::fromLatin1(window.name));
    static const QRegularExpression windowClass(
        QStringLiteral("^class (\\w+)(?: final)? : public (?:QDialog|QWidget|QMainWindow|RecordWindow|"
                       "CardiologyWindow|LayoutWizard)\\b"),
        QRegularExpression::MultilineOption);
    const QString sources = testsupport::testSourceFolder() + QStringLiteral("/../src");
    QStringList missing;
    int found = 0;
    for (QDirIterator it(sources, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/platform/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (auto match = windowClass.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
            const QString name = match.next().captured(1);
            ++found;
            if (!listed.contains(name) && !notTableWindows.contains(name))
                missing << name;
        }
    }
    EXPECT_GT(found, 40);
    EXPECT_EQ(missing.join(u' ').toStdString(), "");
}

} // namespace

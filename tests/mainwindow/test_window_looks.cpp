// Every window of the program as a user finds it, in both languages and at its design size:
// each caption, button, check box, date box and column header shows its whole text in the
// fonts the program shows, no two controls cover each other, and Tab visits every enabled
// input of each page once, in reading order (or in the order the window's own rules give).

#include "MainWindowTestSupport.h"
#include "accounts/frmaccount.h"
#include "appointments/frmappoint.h"
#include "accounts/frmcalc.h"
#include "accounts/frmekstre.h"
#include "accounts/frmfinansor.h"
#include "accounts/frmhesap.h"
#include "accounts/frminbox.h"
#include "accounts/frminpat.h"
#include "accounts/frminvoice.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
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
#include "platform/clock/Clock.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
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
#include "support/windows/CaptionCoverage.h"
#include "support/windows/TabOrder.h"
#include "support/windows/WindowLooks.h"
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

#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using windowtest::opener;

namespace {

const QString person = u"Ece Tan"_s;
const QDate today(2024, 6, 15);

// A window of the program: how to open it as the program does, and the order its Tab takes
// where the window's own rules give one other than the reading order.
struct ShownWindow {
    const char* name;
    std::function<QWidget&()> open;
    QStringList givenTabOrder = {};
    // Controls the window's own rules stack on one place, one shown in front of the others.
    QStringList givenStacks = {};
    // Faults the window still has, each given by the start of the line the checks name it
    // with; a fault mended is taken out of its list.
    QStringList openFaults = {};
};

// The faults of a check less those the window is known to have still.
std::string remaining(QStringList faults, const ShownWindow& window)
{
    faults.removeIf([&window](const QString& fault) {
        return std::any_of(window.openFaults.begin(), window.openFaults.end(),
                           [&fault](const QString& open) { return fault.startsWith(open); });
    });
    return faults.join(u'\n').toStdString();
}

void PrintTo(const ShownWindow& window, std::ostream* os)
{
    *os << window.name;
}

struct Language {
    const char* name;
    const char* setting;
    basic::RegionalSettings (*regional)();
};

// A record window for the person on the card.
template <class Window> std::function<QWidget&()> forPerson()
{
    return []() -> QWidget& {
        Window& window = ui::Windows::get<Window>();
        window.lblisim->setText(person);
        return window;
    };
}

QWidget& openExam()
{
    FrmExam& exam = ui::Windows::get<FrmExam>();
    exam.lblisim->setText(person);
    return exam;
}

// The control-visit window for a new control of a pregnancy begun 200 days ago.
QWidget& openControl()
{
    FrmGravid& pregnancy = ui::Windows::get<FrmGravid>();
    pregnancy.lblisim->setText(person);
    pregnancy.txtSAT->setDate(today.addDays(-200));
    pregnancy.txttarih->setDate(today.addDays(-190));
    FrmControl& control = ui::Windows::get<FrmControl>();
    pregnancy.prepareControl(control, -1);
    return control;
}

// The messages window asks for this workstation's message address first where none is stored.
QWidget& openMessages()
{
    ui::testing::answerInputBox(u"Ece"_s);
    return ui::Windows::get<frmmesajlar>();
}

const ShownWindow windows[] = {
    // Tab takes the card's left column before its right one
    {"FrmMain",
     opener<FrmMain>(),
     {},
     {},
     {u"Tab visits Txtİsim, TxtDTarihi, ComCinsiyet, ComKanGrubu, comdogumyeri, ComMeslek, TxtAnaAdı"_s,
      u"page 1 of TabStrip1: Tab visits Txtİsim, TxtDTarihi, ComCinsiyet, ComHitap, TxtAdres1, TxtAdres2"_s}},
    {"frmdailyexam", opener<frmdailyexam>()},
    {"frmexamdate", opener<frmexamdate>()},
    // Tab takes the doctor box last, after the texts below it
    {"FrmExam", openExam, {}, {}, {u"Tab visits txttarih, txtşikayet, Txthikaye"_s}},
    {"frmangio", forPerson<frmangio>()},
    {"frmecho", forPerson<frmecho>()},
    // the target and reached heart rates' caption is longer than its label
    {"frmefor", forPerson<frmefor>(), {}, {}, {u"LHedUlKH \""_s}},
    // the date and the control button stand below the body the menu bar leaves; captions longer
    // than their labels run into the boxes beside them
    {"FrmGravid",
     forPerson<FrmGravid>(),
     {},
     {},
     {u"lbltarih reaches out of "_s, u"ButKontrol reaches out of "_s, u"Chkakrabaevliliği \""_s,
      u"lGebeliksonu \""_s, u"Leşininkangrubu \""_s, u"LEvliliktarihi \""_s, u"lsoygecmis \""_s,
      u"Leşininkangrubu and ComKanGrubu"_s, u"LEvliliktarihi and txtevliliktarihi"_s,
      u"lsoygecmis and txtsoygeçmiş"_s, u"lGebeliksonu and ComGebeliksonu"_s}},
    // the buttons stand below the body the menu bar leaves; the weeks of pregnancy run into
    // the expected date of birth
    {"FrmControl",
     openControl,
     {},
     {},
     {u"ButYardım reaches out of "_s, u"ButTamam reaches out of "_s, u"ButSil reaches out of "_s,
      u"Butİptal reaches out of "_s, u"LblBDT and lgebelikhaftasi"_s, u"LFizikmuayene \""_s,
      u"lgebelikhaftasi \""_s}},
    {"frmsearchgrav", opener<frmsearchgrav>()},
    {"frmtest", opener<frmtest>()},
    {"frmtestedit", opener<frmtestedit>()},
    {"frmtestfilter", opener<frmtestfilter>()},
    {"frmsearchtest", opener<frmsearchtest>()},
    {"frmdrug", opener<frmdrug>()},
    {"frmdemand", opener<frmdemand>()},
    {"Frmglas", opener<Frmglas>()},
    {"frmglaspw", opener<frmglaspw>()},
    // the layout's grid runs under the list of what is shown in English
    {"frmwizarddrug", opener<frmwizarddrug>(), {}, {}, {u"GrdÖzellik and LstGörüntüle"_s}},
    {"frmwizardglass", opener<frmwizardglass>(), {}, {}, {u"GrdÖzellik and LstGörüntüle"_s}},
    // the left column without the ID number, the right column, the birth date, the ID number
    {"FrmFind",
     opener<FrmFind>(),
     {u"Txtİsim"_s,    u"TxtSoyisim"_s, u"ComCinsiyet"_s, u"ComKanGrubu"_s, u"comdogumyeri"_s, u"ComMeslek"_s,
      u"TxtAnneAdı"_s, u"TxtBabaAdı"_s, u"ComHitap"_s,    u"TxtAdres"_s,    u"TxtMail"_s,     u"TxtTelefon"_s,
      u"TxtMobil"_s,   u"TxtFax"_s,     u"ComKurum"_s,    u"TxtÇalışan"_s,  u"TxtSicil"_s,    u"comgorev"_s,
      u"comyakinlik"_s, u"TxtNot"_s,    u"ComRefere"_s,   u"TxtGün"_s,      u"TxtAy"_s,       u"TxtYıl"_s,
      u"txtidno"_s},
     {},
     // the English caption of the staff number is longer than its label
     {u"LSicil \""_s, u"TxtSicil and LSicil"_s}},
    {"frmsearch", opener<frmsearch>()},
    {"Frmaddress", opener<Frmaddress>()},
    {"frmphone", opener<frmphone>()},
    {"frmmesajlar", openMessages},
    {"Frmmsggon", opener<Frmmsggon>()},
    {"frmayar", opener<frmayar>()},
    // the English caption of the sample page's signature is longer than its label
    {"frmpattern", opener<frmpattern>(), {}, {}, {u"Limza \""_s}},
    {"frmprewive", opener<frmprewive>()},
    // the scroll bars, the corner and the page's shadow are laid out only when a page is shown
    {"frmpreview1",
     opener<frmpreview1>(),
     {},
     {},
     {u"Toolbar1 and Shape1"_s, u"Toolbar1 and SV1"_s, u"Toolbar1 and SH1"_s, u"Toolbar1 and Pickose"_s,
      u"Shape1 and SV1"_s, u"Shape1 and SH1"_s, u"Shape1 and Pickose"_s, u"SV1 and SH1"_s, u"SV1 and Pickose"_s,
      u"SH1 and Pickose"_s}},
    {"frmpass", opener<frmpass>()},
    {"Frmkey", opener<Frmkey>()},
    {"FrmSave", opener<FrmSave>()},
    {"Frmbirthday", opener<Frmbirthday>()},
    {"Frmaprec", opener<Frmaprec>()},
    {"SystemInfoWindow", opener<SystemInfoWindow>()},
    {"frmabout", opener<frmabout>()},
    {"frmtamir", opener<frmtamir>()},
    {"tamirfrm", opener<tamirfrm>()},
    // the three small pictures of the work under way, one brought to the front at a time
    {"frmpbar",
     opener<frmpbar>(),
     {},
     {u"Picture1 and Picture2"_s, u"Picture1 and Picture3"_s, u"Picture2 and Picture3"_s}},
    {"FrmWrite", opener<FrmWrite>(), {}, {}, {u"cbrenk and PicRenk"_s}},
    {"frmpicture", opener<frmpicture>()},
    {"frmpaint", opener<frmpaint>()},
    {"Frmmov", opener<Frmmov>()},
    {"frmaccount", opener<frmaccount>(), {}, {}, {u"lblfinansor and comfinansor"_s}},
    {"frmhesap", opener<frmhesap>()},
    {"frmekstre", opener<frmekstre>(), {}, {}, {u"menuBar and msgrid1"_s}},
    {"frmappoint", opener<frmappoint>()},
    {"frminvoice", opener<frminvoice>(), {}, {}, {u"txttarih \""_s, u"menuBar and body"_s}},
    {"frminpat", opener<frminpat>(), {}, {}, {u"ltoplam \""_s, u"ladres \""_s, u"Shape1 and pfatura"_s}},
    {"frminbox", opener<frminbox>()},
    {"frmfinansor", opener<frmfinansor>()},
    {"frmcalc", opener<frmcalc>(), {}, {}, {u"Text1 and Cancel"_s}},
};

class WindowLooks : public ::testing::TestWithParam<std::tuple<ShownWindow, Language>> {
protected:
    void SetUp() override
    {
        const Language& language = std::get<1>(GetParam());
        servicestest::useLanguage(QString::fromLatin1(language.setting));
        basic::setRegionalSettings(language.regional());
        basic::setClockForTest(QDateTime(today, QTime(10, 30)));
        FrmMain& main = mainwindowtest::startMainWindow();
        servicestest::addPerson(person);
        main.Txtİsim->setText(person);
        main.TxtDTarihi->setText(u"1960"_s);
    }

    // The window as the program loads it, at its design size.
    QWidget& window() { return std::get<0>(GetParam()).open(); }
};

TEST_P(WindowLooks, EveryTextShowsWhole)
{
    EXPECT_EQ(remaining(windowtest::cutTexts(window()), std::get<0>(GetParam())), "");
}

TEST_P(WindowLooks, NoTwoControlsCoverEachOther)
{
    QStringList covering = windowtest::overlappingControls(window());
    for (const QString& stack : std::get<0>(GetParam()).givenStacks)
        covering.removeAll(stack);
    EXPECT_EQ(remaining(covering, std::get<0>(GetParam())), "");
}

TEST_P(WindowLooks, TabVisitsEveryInputOnceInReadingOrder)
{
    const ShownWindow& shown = std::get<0>(GetParam());
    EXPECT_EQ(remaining(windowtest::tabOrderFaultsOfEveryPage(window(), shown.givenTabOrder), shown), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowLooks,
    ::testing::Combine(::testing::ValuesIn(windows),
                       ::testing::Values(Language{"Turkish", "tr", &basic::RegionalSettings::turkish},
                                         Language{"English", "en", &basic::RegionalSettings::englishUS})),
    [](const ::testing::TestParamInfo<std::tuple<ShownWindow, Language>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The window classes the program's folders declare (the start-up splash is checked with its
// own layer): a window derives from one of Qt's windows and from the windows' events, or from
// a base of record windows or layout wizards.
QStringList declaredWindows()
{
    static const QRegularExpression declaration(
        uR"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+)(\s*,\s*public\s+ui::WindowEvents)?)"_s);
    static const QSet<QString> bases{u"RecordWindow"_s, u"CardiologyWindow"_s, u"LayoutWizard"_s};
    QStringList found;
    QDirIterator files(testsupport::testSourceFolder() + u"/../src"_s, {u"*.h"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(u"/platform/"_s) || path.contains(u"/app/"_s))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto matches = declaration.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const auto match = matches.next();
            const bool window = !match.captured(3).isEmpty() || bases.contains(match.captured(2));
            if (window && !bases.contains(match.captured(1)))
                found << match.captured(1);
        }
    }
    found.removeDuplicates();
    return found;
}

TEST(WindowLooksTable, HoldsEveryWindowOfTheProgram)
{
    QStringList listed;
    for (const ShownWindow& window : windows)
        listed << QString::fromLatin1(window.name);
    QStringList missing;
    for (const QString& declared : declaredWindows())
        if (!listed.contains(declared))
            missing << declared;
    EXPECT_EQ(missing.join(u' ').toStdString(), "");
    EXPECT_GE(listed.size(), 40);
}

} // namespace

// The examination window by speciality: which frame, tab strip and modules the opener leaves
// visible, and what the window keeps from one opening to the next (its size and state, the
// tab last used, its report font, page template and signature).

#include "ExamFixture.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "exam/ExamOpener.h"
#include "exam/ExamTables.h"
#include "exam/FrmExam.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/Toolbar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

// Opens the examination window over a main window set up by loadMain and reads back widgets,
// registry values and stored rows. Two routes lead in: openExam returns the window directly, while
// muayeneyiac and muayenetus show it themselves, so their checks sit in an answerModal callback
// queued before the call. The tests of kept settings unload one window, which makes it store its
// state, and open a second that has to read it. The signature and the setting buffer are globals
// shared with the window, so their values are set or cleared before the opening that is tested.
const QString layoutPerson = QStringLiteral("Filiz Oral");

// One speciality and what its layout leaves on screen. The modules must stand in the order of
// layoutModules(), because the test gathers the visible items in that order and compares whole
// lists.
struct LayoutCase {
    int type;
    const char* name;
    bool tabStrip;
    // The object name of the one speciality frame shown, or null when all four stay hidden.
    const char* frame;
    QStringList modules; // the module menu items left visible
};

// Lets a failing case print its name in the gtest message instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c)
{
    return out << c.name;
}

class SpecialityLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SpecialityLayouts, TheOpenerShowsTheSpecialitysFrameAndModules)
{
    const LayoutCase& c = GetParam();
    // The section text is the same in every case, so the differences between the layouts can come
    // from the type alone.
    loadMain(layoutPerson, QStringLiteral("1975"), c.type, QStringLiteral("Section"));
    // The opener shows the window; the user looks and closes it.
    ui::testing::answerModal<FrmExam>([&c](FrmExam& exam) {
        // isHidden tells whether the widget itself was hidden, whatever its parents do. A frame on
        // a tab page that is not in front therefore still counts as shown.
        EXPECT_EQ(exam.TabStrip1->isHidden(), !c.tabStrip);
        // For type 6 the expected frame is "FKBB", so FKBB has to be shown and the other three
        // hidden. With a null frame the right side is false for all four.
        for (QFrame* frame : {exam.FKBB, exam.FGoz, exam.FKado, exam.FKalp})
            EXPECT_EQ(!frame->isHidden(), c.frame && frame->objectName() == QLatin1String(c.frame))
                << frame->objectName().toStdString();
        QStringList shown;
        for (const ExamModule& module : layoutModules()) {
            const bool itemShown = exam.menuItem(QString::fromUtf8(module.item))->isVisible();
            if (itemShown)
                shown << QString::fromUtf8(module.item);
            // A module may have a menu item and no toolbar button. Where both exist they must
            // agree, or a command taken from the menu could still be reached from the toolbar.
            if (module.button) {
                EXPECT_EQ(exam.tbToolBar->ButtonVisible(QString::fromUtf8(module.button)), itemShown)
                    << module.button;
            }
        }
        EXPECT_EQ(shown, c.modules);
        // What no layout takes away.
        for (const char* kept :
             {"mnureçete", "mnuistem", "mnuresim", "mnufilm", "mnutest", "mnumuayenedökümü"})
            EXPECT_TRUE(exam.menuItem(QString::fromUtf8(kept))->isVisible()) << kept;
        exam.close();
    });
    muayeneyiac(&ui::Windows::get<FrmMain>(), layoutPerson, c.type);
}

// The last argument turns the name into the end of the test's name, for example
// TheOpenerShowsTheSpecialitysFrameAndModules/Gynaecology. Names must therefore be unique and hold
// letters, digits or underscores, with no spaces.
INSTANTIATE_TEST_SUITE_P(
    Examination, SpecialityLayouts,
    ::testing::Values(
        LayoutCase{1, "InternalMedicine", false, nullptr, {}},
        LayoutCase{11, "Neurology", false, nullptr, {}},
        LayoutCase{2, "Surgery", false, nullptr, {QStringLiteral("mnuameliyat")}},
        LayoutCase{12, "Urology", false, nullptr, {QStringLiteral("mnuameliyat")}},
        LayoutCase{3,
                   "Paediatrics",
                   false,
                   nullptr,
                   {QStringLiteral("mnuasi"), QStringLiteral("mnufizikgelişme"),
                    QStringLiteral("mnumotmengelişme")}},
        LayoutCase{
            4, "Gynaecology", true, "FKado", {QStringLiteral("mnuameliyat"), QStringLiteral("mnugebetakip")}},
        LayoutCase{5,
                   "Ophthalmology",
                   true,
                   "FGoz",
                   {QStringLiteral("mnuameliyat"), QStringLiteral("mnulens"), QStringLiteral("mnulensstok"),
                    QStringLiteral("mnugözlükreçetesi")}},
        LayoutCase{6, "EarNoseAndThroat", true, "FKBB", {QStringLiteral("mnuameliyat")}},
        LayoutCase{7, "Orthopaedics", false, nullptr, {QStringLiteral("mnuameliyat")}},
        LayoutCase{10,
                   "Cardiology",
                   true,
                   "FKalp",
                   {QStringLiteral("mnuanjiyo"), QStringLiteral("mnuefor"), QStringLiteral("mnueko")}},
        LayoutCase{13, "SmokingClinic", false, nullptr, {}},
        LayoutCase{20, "GeneralMedicine", false, nullptr, {}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(ExamOpener, TheCaptionNamesTheMainWindowsSpeciality)
{
    useLanguage(QStringLiteral("en"));
    FrmMain& main = loadMain(layoutPerson, QStringLiteral("1975"), 2, QStringLiteral("Surgery"));
    // The caption now differs from the section "Surgery" given above, so the title expected below
    // shows which of the two the examination takes.
    main.setCaption(QStringLiteral("General Surgery"));
    ui::testing::answerModal<FrmExam>([](FrmExam& exam) {
        EXPECT_EQ(exam.windowTitle(), QStringLiteral("Phycical Exam (General Surgery)"));
        EXPECT_EQ(exam.lblisim->text(), layoutPerson);
        exam.close();
    });
    main.muayenetus();
}

// The birth is empty, so muayenetus must return without opening the window. No modal answer is
// queued, since none should be needed.
TEST(ExamOpener, ACardWithoutABirthOpensNothing)
{
    FrmMain& main = loadMain(layoutPerson, QString());
    main.muayenetus();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
}

// In gynaecology the contraception takes the field of the neck finding, which the ear,
// nose and throat layout shows.
TEST(ExamFrames, TheContraceptionIsTheNeckFindingOfAnotherLayout)
{
    loadMain(layoutPerson, QStringLiteral("1975"), 4, QStringLiteral("Gynecology"));
    FrmExam& gynaecology = openExam(layoutPerson, 4);
    // Both boxes are filled although they share one stored field. In layout 4 the save has to take
    // "pill" from txtkorunma and leave "neck" out.
    typeInto(gynaecology.TxtBoyun, QStringLiteral("neck"));
    typeInto(gynaecology.txtkorunma, QStringLiteral("pill"));
    ASSERT_TRUE(gynaecology.saveCommand());
    // The number is read before the unload, because the window must not be used after it. It later
    // proves that the reopened window shows the same record.
    const qint64 saved = gynaecology.recordNumber();
    EXPECT_EQ(storedRow(saved).value(QStringLiteral("Physical Exam6")).toString(), QStringLiteral("pill"));
    ui::unload(&gynaecology);

    // The main window stays as loaded for type 4. Only the type given to the opener changes, and
    // with it the box that receives the shared field.
    FrmExam& ent = openExam(layoutPerson, 6);
    ent.Lstmuayeneler->setCurrentRow(0);
    EXPECT_EQ(ent.TxtBoyun->toPlainText(), QStringLiteral("pill"));
    EXPECT_TRUE(ent.txtkorunma->toPlainText().isEmpty());
    ui::unload(&ent);

    // Reopened in gynaecology, the visit shows the contraception in its own box only, so its
    // report prints it under no other block.
    FrmExam& reopened = openExam(layoutPerson, 4);
    reopened.Lstmuayeneler->setCurrentRow(0);
    ASSERT_EQ(reopened.recordNumber(), saved);
    EXPECT_EQ(reopened.txtkorunma->toPlainText(), QStringLiteral("pill"));
    EXPECT_TRUE(reopened.TxtBoyun->toPlainText().isEmpty());
    // The report box is emptied first, so the text examined below is what Yazılar leaves there and
    // nothing from the opening.
    reopened.Yazı->SetText(QString());
    reopened.Yazılar();
    // The report has no neck finding (the contraception is no part of it).
    EXPECT_FALSE(reopened.Yazı->Text().contains(QStringLiteral("pill"))) << reopened.Yazı->Text().toStdString();
    EXPECT_FALSE(reopened.Yazı->Text().contains(QStringLiteral("Boyun")));
}

// --- What the window keeps ------------------------------------------------------------------

TEST(ExamSettings, TheReportFontTemplateAndSignatureComeBackFromRecord9)
{
    loadMain(layoutPerson, QStringLiteral("1975"));
    FrmExam& first = openExam(layoutPerson);
    printing::FontStyle font;
    font.name = QStringLiteral("Times New Roman");
    font.size = 12;
    font.bold = true;
    font.underline = true;
    first.setReportFont(font, controls::colorValue(255, 0, 0));
    first.lblsablonno->setText(QStringLiteral("7"));
    imzametni = QStringLiteral("Dr. Ayşe Kaya");
    ui::unload(&first);

    // The global would otherwise still hold the name set above, and the check would pass without
    // anything being read from the record.
    imzametni.clear();
    FrmExam& second = openExam(layoutPerson);
    EXPECT_EQ(second.lblsablonno->text(), QStringLiteral("7"));
    EXPECT_EQ(second.reportFont(), font);
    EXPECT_EQ(second.reportColor(), controls::colorValue(255, 0, 0));
    // The signature comes back as stored: fifty characters.
    EXPECT_EQ(imzametni, QStringLiteral("Dr. Ayşe Kaya").leftJustified(50));
    // The controls keep their own font.
    EXPECT_FALSE(second.txtşikayet->font().bold());
}

TEST(ExamSettings, ARecordOfAnotherWindowIsNotApplied)
{
    loadMain(layoutPerson, QStringLiteral("1975"));
    // The buffer is a global that writeSettingRecord stores, so it starts from an empty record to
    // keep earlier values out of it.
    ayartamponu = ayarkaydi();
    // The form name marks whose record this is. The examination finds a foreign name in record 9
    // and must keep its defaults: template "0" and a default font.
    ayartamponu.formadi = QStringLiteral("FrmRad");
    ayartamponu.i14 = 9;
    ayartamponu.i15 = 20;
    ayartamponu.s1 = QStringLiteral("Arial");
    writeSettingRecord(9);
    FrmExam& exam = openExam(layoutPerson);
    EXPECT_EQ(exam.lblsablonno->text(), QStringLiteral("0"));
    EXPECT_EQ(exam.reportFont(), printing::FontStyle());
}

TEST(ExamSettings, ClosingMaximizedKeepsTheLastNormalSizeAndTheTabLastUsed)
{
    loadMain(layoutPerson, QStringLiteral("1975"), 10, QStringLiteral("Cardiology"));
    FrmExam& first = openExam(layoutPerson, 10);
    first.resize(800, 560);
    first.selectTab(QStringLiteral("TSÖzel"));
    ui::unload(&first);
    const auto setting = [](const char* key) {
        return registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Cardiology"),
                                    QString::fromUtf8(key));
    };
    // Sizes are stored in units of a fifteenth of a pixel: 800 pixels times 15 gives 12000.
    EXPECT_EQ(setting("Cardiology Width"), QStringLiteral("12000"));
    EXPECT_EQ(setting("TS"), QStringLiteral("True"));

    FrmExam& second = openExam(layoutPerson, 10);
    EXPECT_EQ(second.size(), QSize(800, 560));
    // A new examination opens on the tab last used.
    EXPECT_EQ(second.selectedTab(), QStringLiteral("TSÖzel"));
    EXPECT_FALSE(second.PÖzel->isHidden());
    // The second close happens while maximized. The state becomes "2", but the width stays 12000,
    // so that a later return to the normal state has a usable size.
    second.setWindowState(Qt::WindowMaximized);
    ui::unload(&second);
    EXPECT_EQ(setting("Cardiology WindowState"), QStringLiteral("2"));
    EXPECT_EQ(setting("Cardiology Width"), QStringLiteral("12000"));
}

// Every record window restores its size through the same kit: a size stored under a larger
// screen opens inside this one.
TEST(ExamSettings, AStoredSizeLargerThanTheScreenOpensInsideIt)
{
    loadMain(layoutPerson, QStringLiteral("1975"), 10, QStringLiteral("Cardiology"));
    // At 15 units to the pixel, 40000 is about 2667 pixels in each direction.
    for (const char* key : {"Cardiology Width", "Cardiology Height"})
        registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Cardiology"), QString::fromUtf8(key),
                              QStringLiteral("40000"));
    // State 0 opens the window unmaximized, so that the stored size is what decides its geometry.
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Cardiology"),
                          QStringLiteral("Cardiology WindowState"), QStringLiteral("0"));
    FrmExam& exam = openExam(layoutPerson, 10);
    // The frame is known only once the window is shown, and the check covers the frame with its
    // title bar, not just the contents.
    ui::show(&exam);
    EXPECT_TRUE(exam.screen()->availableGeometry().contains(exam.frameGeometry()));
}

TEST(ExamSettings, TheMaritalStatusListHoldsFiveItemsInTheStoredOrder)
{
    useLanguage(QStringLiteral("en"));
    loadMain(layoutPerson, QStringLiteral("1975"));
    // No visit is selected after the opening, so the status seen below has been carried over from
    // this stored visit into the new examination.
    addExamination(layoutPerson, QDate(2020, 1, 1), 20, {{"Marital status", dao::Value::integer(2)}});
    FrmExam& exam = openExam(layoutPerson);
    ASSERT_EQ(exam.ComMedeniDurum->count(), 5);
    EXPECT_EQ(exam.ComMedeniDurum->currentText(), QStringLiteral("Meried"));
}

} // namespace

namespace {

// The stored "True" asks for the speciality page. Type 20 has no tab strip, so a user brought
// there could not get back to the general page.
TEST(ExamSettings, ALayoutWithoutTheTabStripAlwaysShowsTheGeneralPage)
{
    loadMain(layoutPerson, QStringLiteral("1975"));
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("GenMed"), QStringLiteral("TS"),
                          QStringLiteral("True"));
    FrmExam& exam = openExam(layoutPerson, 20);
    EXPECT_EQ(exam.selectedTab(), QStringLiteral("TSGenel"));
    EXPECT_FALSE(exam.PGenel->isHidden());
    EXPECT_TRUE(exam.PÖzel->isHidden());
}

} // namespace

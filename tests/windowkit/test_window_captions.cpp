// Captioning a window: a small window carrying one target of each kind the table reaches,
// captioned in both languages.

#include "lang/CaptionTable.h"
#include "lang/LanguageFixture.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/formdili.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

namespace {

// A window with targets of every kind, some named in another letter case than the table.
struct WindowOfEveryTarget {
    // Every control and the menu below is created as a child of this widget, so Qt deletes them
    // with it and the pointers that follow own nothing.
    QWidget window;
    QLabel* lisim = nullptr;     // "L" + "isim" reaches it despite the case
    QLabel* LKanGrubu = nullptr; // "L" + "kangrubu"
    QLabel* untouched = nullptr; // a name the table does not know
    controls::Label* lblsifre = nullptr;
    QPushButton* buttamam = nullptr;  // "but" + "Tamam"
    QPushButton* ButYardım = nullptr; // access key
    QRadioButton* BGenel = nullptr;
    QCheckBox* dghatirlat = nullptr;
    QGroupBox* FraBaslik = nullptr;
    QLabel* Lblbiyopsino = nullptr; // colon
    QPushButton* cbrenk = nullptr;  // tool tip
    QMenu* menu = nullptr;
    QAction* mnubul = nullptr;
    QAction* mnukaydet = nullptr;
    QAction* mnusecenek = nullptr;
    QAction* mnudosyaekle = nullptr;
    controls::Toolbar* toolbar = nullptr;
    QTabBar* tabs = nullptr;
    QLabel* gorunur0 = nullptr;       // element 0 of the array LGörünür
    QLabel* gorunurPlain = nullptr;   // a control named like the array itself
    QComboBox* comGorunur1 = nullptr; // element 1 of ComGörünür

    // Each target gets an object name, because a name is what a control is found by. The plain
    // labels also carry that name as their text, so a test can tell a replaced caption from one
    // left alone: Lbilinmeyen must still read "Lbilinmeyen" afterwards.
    WindowOfEveryTarget()
    {
        auto label = [this](const char* name) {
            auto* control = new QLabel(QString::fromUtf8(name), &window);
            control->setObjectName(QString::fromUtf8(name));
            return control;
        };
        lisim = label("lisim");
        LKanGrubu = label("LKanGrubu");
        untouched = label("Lbilinmeyen");
        lblsifre = new controls::Label(&window);
        lblsifre->setObjectName(QStringLiteral("lblsifre"));
        buttamam = new QPushButton(&window);
        buttamam->setObjectName(QStringLiteral("buttamam"));
        ButYardım = new QPushButton(&window);
        ButYardım->setObjectName(QStringLiteral("ButYardım"));
        BGenel = new QRadioButton(&window);
        BGenel->setObjectName(QStringLiteral("BGenel"));
        dghatirlat = new QCheckBox(&window);
        dghatirlat->setObjectName(QStringLiteral("dghatirlat"));
        FraBaslik = new QGroupBox(&window);
        FraBaslik->setObjectName(QStringLiteral("FraBaslik"));
        Lblbiyopsino = label("Lblbiyopsino");
        cbrenk = new QPushButton(QStringLiteral("cbrenk"), &window);
        cbrenk->setObjectName(QStringLiteral("cbrenk"));

        menu = new QMenu(&window);
        // The action belongs to the menu, and its text starts equal to its object name, just as
        // with the labels above.
        auto item = [this](const char* name) {
            QAction* action = menu->addAction(QString::fromUtf8(name));
            action->setObjectName(QString::fromUtf8(name));
            return action;
        };
        mnubul = item("mnubul");
        // This object name and the next one differ in letter case from the members that point to
        // them, so the lookup is tried with several spellings.
        mnukaydet = item("mnuKaydet");
        mnusecenek = item("MnuSecenek");
        mnudosyaekle = item("mnudosyaekle");

        // A toolbar spelt "tbToolbar", with three of the table's keys and one of its own.
        toolbar = new controls::Toolbar(&window);
        toolbar->setObjectName(QStringLiteral("tbToolbar"));
        // The four buttons start with the same tool tip, "tip". A button whose key is in the table
        // must lose it, while "kendi" must keep it.
        for (const char* key : {"Exit", "Print", "Prewive", "kendi"})
            toolbar->AddButton(QString::fromLatin1(key), controls::ButtonStyle::Default, QString(),
                               QStringLiteral("tip"));

        tabs = new QTabBar(&window);
        tabs->setObjectName(QStringLiteral("TabStrip1"));
        // The key is stored as tab data as well as text, because a caption replaces the text and
        // the key would be lost with it. addTab returns the new index, so the tabs stand at 0, 1
        // and 2 in this order, which the expectations rely on.
        for (const char* key : {"TSKişisel", "TSNot", "TSözel"}) {
            const QString tabKey = QString::fromUtf8(key);
            tabs->setTabData(tabs->addTab(tabKey), tabKey);
        }

        gorunur0 = label("LGörünür(0)");
        gorunurPlain = label("LGörünür");
        comGorunur1 = new QComboBox(&window);
        comGorunur1->setObjectName(QStringLiteral("ComGörünür(1)"));
    }
};

// One language's expected texts, as UTF-8 bytes that the test decodes with fromUtf8. The cases
// fill the fields by position, so a field added or moved here must be added or moved in both
// initialisers. The language code also ends the test's name, so it may hold letters and digits
// only.
struct LanguageCase {
    const char* language;
    const char* name;
    const char* bloodGroup;
    const char* ok;
    const char* find;
    const char* save;
    const char* options;
    const char* merge;
    const char* exitTip;
    const char* personalTab;
    const char* generalMedicine;
    const char* no;
    const char* yes;
};

// Adds the parameter to the shared fixture. The tests that need no table of expected texts use
// LanguageFixture directly and so run once, not once for each language.
class Formdili : public LanguageFixture, public ::testing::WithParamInterface<LanguageCase> {};

// One call to formdili captions the whole window, and each expectation then reads one kind of
// target. Decorations are spelt out here and not in LanguageCase, so the cases hold the bare
// words.
TEST_P(Formdili, CaptionsEveryKindOfTargetTheWindowHas)
{
    const LanguageCase& language = GetParam();
    setLanguage(QString::fromLatin1(language.language));
    WindowOfEveryTarget w;
    // The spy is attached after the window is built and before the captioning, so the one change
    // it counts is the one formdili makes.
    QSignalSpy referenceChanged(w.lblsifre, &controls::Label::changed);

    formdili(w.window);

    EXPECT_EQ(w.lisim->text(), QString::fromUtf8(language.name));
    EXPECT_EQ(w.LKanGrubu->text(), QString::fromUtf8(language.bloodGroup));
    EXPECT_EQ(w.untouched->text(), QStringLiteral("Lbilinmeyen"));
    EXPECT_EQ(w.buttamam->text(), QString::fromUtf8(language.ok));
    EXPECT_EQ(w.mnubul->text(), QString::fromUtf8(language.find)) << "plain: no access key, no ellipsis";
    // An access key without an ellipsis: "&Kaydet" in Turkish, "&Save" in English.
    EXPECT_EQ(w.mnukaydet->text(), QStringLiteral("&") + QString::fromUtf8(language.save));
    // Both decorations at once: "&Seçenek..." in Turkish, "&Option..." in English.
    EXPECT_EQ(w.mnusecenek->text(), QStringLiteral("&%1...").arg(QString::fromUtf8(language.options)));
    // An ellipsis without an access key: "Dosya Ekle..." in Turkish.
    EXPECT_EQ(w.mnudosyaekle->text(), QString::fromUtf8(language.merge) + QStringLiteral("..."));
    EXPECT_EQ(w.BGenel->text(), QString::fromUtf8(language.generalMedicine));
    EXPECT_EQ(w.toolbar->ButtonToolTip(QStringLiteral("Exit")), QString::fromUtf8(language.exitTip));
    EXPECT_EQ(w.toolbar->ButtonToolTip(QStringLiteral("kendi")), QStringLiteral("tip"));
    EXPECT_EQ(w.tabs->tabText(0), QString::fromUtf8(language.personalTab));
    // Unlike object names, where "lisim" is reached despite its case, a tab key must match
    // exactly. The tab keeps the text it was added with.
    EXPECT_EQ(w.tabs->tabText(2), QStringLiteral("TSözel")) << "tab keys are compared with their case";
    // The password dialog's reference label takes the text of "sifre", and its change
    // handler runs with it.
    EXPECT_EQ(referenceChanged.count(), 1);
    EXPECT_FALSE(w.lblsifre->text().isEmpty());
    // Arrays: element 0 of the label array, two items in the box, the second chosen; a plain
    // entry does not reach a control named like the array.
    EXPECT_NE(w.gorunur0->text(), QStringLiteral("LGörünür(0)"));
    EXPECT_EQ(w.gorunurPlain->text(), QStringLiteral("LGörünür"));
    // The items stand in the order no, yes, so index 1 as the current one means "yes" is
    // preselected.
    ASSERT_EQ(w.comGorunur1->count(), 2);
    EXPECT_EQ(w.comGorunur1->itemText(0), QString::fromUtf8(language.no));
    EXPECT_EQ(w.comGorunur1->itemText(1), QString::fromUtf8(language.yes));
    EXPECT_EQ(w.comGorunur1->currentIndex(), 1);
}

// The generator at the end names the runs by language code, so a failure reads
// BothLanguages/Formdili.CaptionsEveryKindOfTargetTheWindowHas/tr, or /en, instead of a bare
// number.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, Formdili,
    ::testing::Values(LanguageCase{"tr", "İsim", "Kan Grubu", "Tamam", "Bul", "Kaydet", "Seçenek",
                                   "Dosya Ekle", "Çık", "Kişisel", "Genel Hasta Takip", "Hayır", "Evet"},
                      LanguageCase{"en", "Name", "Bload Group", "OK", "Find", "Save", "Option", "Added File",
                                   "Exit", "Personal", "General Medicine", "No", "Yes"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.language); });

// The same window is captioned three times: in Turkish, in English, and in English again. Texts
// are replaced on each call, but combo box items accumulate.
TEST_F(LanguageFixture, FormdiliTheStoredValueIsRebuiltFromTheTextOnEachCall)
{
    setLanguage(QStringLiteral("tr"));
    WindowOfEveryTarget w;
    formdili(w.window);
    setLanguage(QStringLiteral("en"));
    formdili(w.window);
    // By now the item has already read "&Seçenek...". Decorating the text found on the control
    // would pile up a second "&" and a second "...", so exactly one of each shows that the caption
    // starts from the table's text.
    EXPECT_EQ(w.mnusecenek->text().count(QLatin1Char('&')), 1);
    EXPECT_EQ(w.mnusecenek->text().count(QStringLiteral("...")), 1);
    EXPECT_EQ(w.lisim->text(), QStringLiteral("Name"));
    // The third call, with the language unchanged, makes the count below three times two.
    formdili(w.window);
    EXPECT_EQ(w.comGorunur1->count(), 6) << "each call adds two more items to a visibility box";
}

TEST_F(LanguageFixture, FormdiliDecorationsOfTheRuleBreakers)
{
    setLanguage(QStringLiteral("en"));
    WindowOfEveryTarget w;
    formdili(w.window);
    // An access key does not imply an ellipsis: the help button has the first and not the second.
    EXPECT_TRUE(w.ButYardım->text().startsWith(QLatin1Char('&')));
    EXPECT_FALSE(w.ButYardım->text().endsWith(QStringLiteral("...")));
    EXPECT_TRUE(w.Lblbiyopsino->text().endsWith(QLatin1Char(':')));
    // The button was built with its own name as text, so finding that text unchanged proves the
    // caption went to the tool tip alone.
    EXPECT_EQ(w.cbrenk->text(), QStringLiteral("cbrenk")) << "only its tool tip is set";
    EXPECT_FALSE(w.cbrenk->toolTip().isEmpty());
    EXPECT_FALSE(w.FraBaslik->title().isEmpty());
    EXPECT_FALSE(w.dghatirlat->text().isEmpty());
}

TEST_F(LanguageFixture, FormdiliAWindowWithoutTargetsKeepsItsCaptions)
{
    setLanguage(QStringLiteral("tr"));
    QWidget window;
    // The text differs from the object name, so a caption made from either the table or the name
    // would show.
    auto* label = new QLabel(QStringLiteral("kendi"), &window);
    label->setObjectName(QStringLiteral("Lbilinmeyen"));
    formdili(window);
    EXPECT_EQ(label->text(), QStringLiteral("kendi"));
}

// A settings store that cannot be written while the language is still to be recorded: the user
// is told once, the language of the system is kept in memory and the window is captioned in
// it; the store's own language captions it once the store works.
TEST_F(LanguageFixture, FormdiliCaptionsAWindowWhileTheSettingsCannotBeWritten)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Lisim"), &window);
    label->setObjectName(QStringLiteral("lisim"));

    // The settings path is led through a regular file, ".../file/settings". No directory can be
    // created beneath a file, so writing fails whatever rights the user running the tests has.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Kept so that the second half of the test can put the working settings folder back.
    const QByteArray saved = qgetenv("CORVANE_CONFIG");
    qputenv("CORVANE_CONFIG", QDir(blocker.fileName()).filePath(QStringLiteral("settings")).toUtf8());
    registry::setSystemLanguageForTest(QStringLiteral("tr"));
    QString told;
    // The answer has to be in place before formdili runs, since the message comes up inside that
    // call. The text is copied out for the checks below.
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told = box.text;
        return ui::vbOK;
    });
    EXPECT_NO_THROW(formdili(window));
    EXPECT_EQ(label->text(), QStringLiteral("İsim"));
    // dilmetni is asked after the captioning, so the expected wording is looked up in the language
    // now held in memory.
    EXPECT_TRUE(told.startsWith(dilmetni(QStringLiteral("msgayaryazilamadi")))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Corvane.ini"))) << told.toStdString();
    qputenv("CORVANE_CONFIG", saved);

    // "de" is neither of the two caption languages. Were the Turkish from the failed attempt still
    // in force, the label would stay "İsim"; it must change to the English "Name".
    registry::setSystemLanguageForTest(QStringLiteral("de"));
    formdili(window);
    EXPECT_EQ(label->text(), QStringLiteral("Name"));
}

// Guards the table's own shape, without any window. Apart from the array block, an entry needs a
// text key and a control name.
TEST(CaptionTable, EveryEntryNamesItsTarget)
{
    int arrayBlocks = 0;
    for (const CaptionEntry& entry : captionTable()) {
        // The array block stands for the indexed visibility controls as a whole, so it is exempt
        // from the checks on names and is merely counted. Exactly one is expected.
        if (entry.target == CaptionTarget::ArrayBlock) {
            ++arrayBlocks;
            continue;
        }
        EXPECT_FALSE(entry.key.isEmpty());
        EXPECT_FALSE(entry.control.isEmpty()) << entry.key.toStdString();
        const bool keyed =
            entry.target == CaptionTarget::TabCaption || entry.target == CaptionTarget::ToolbarToolTip;
        // Works in both directions: a tab or toolbar entry without an item key fails, and so does
        // an entry of another kind that has one.
        EXPECT_EQ(keyed, !entry.item.isEmpty()) << entry.control.toStdString();
    }
    EXPECT_EQ(arrayBlocks, 1);
}

} // namespace

// The patient finder as the user drives it from the main window: Find enabled by any typed
// character, the result list, a found person opened on the card (or refused, the finder staying
// open), the names with an address handed over in place of the earlier ones, and the list's
// printout over two pages.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "finder/FrmFind.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/controls/Label.h"
#include "platform/controls/RowListView.h"
#include "platform/controls/Twips.h"
#include "platform/print/RecordingSurface.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/KeyboardWalk.h"
#include "support/windows/ListCells.h"
#include "support/windows/Overprint.h"
#include "support/windows/WindowLooks.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <map>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace findertest;
using namespace mainwindowtest;
using namespace servicestest;

namespace {

class FinderWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = &mainwindowtest::startMainWindow();
        useLanguage(QStringLiteral("tr"));
        addPerson(QStringLiteral("Ali Veli"), {{"Year of Birth", dao::Value(QStringLiteral("1970"))},
                                               {"Place of Birth", dao::Value(QStringLiteral("Van"))}});
        addPerson(QStringLiteral("Ayşe Kaya"), {{"Year of Birth", dao::Value(QStringLiteral("1980"))},
                                                {"Address3", dao::Value(QStringLiteral("Gül sok."))},
                                                {"Place of Birth", dao::Value(QStringLiteral("Van"))}});
        addPerson(QStringLiteral("Can Er"), {{"email", dao::Value(QStringLiteral("can@er.com"))},
                                             {"Place of Birth", dao::Value(QStringLiteral("Van"))}});
    }

    // The finder as the Find menu opens it; `act` runs in it while it is shown.
    void withFinder(const std::function<void(FrmFind&)>& act)
    {
        ui::testing::answerModal<FrmFind>([act](FrmFind& finder) { act(finder); });
        main->findChild<QAction*>(QStringLiteral("MnuBul"))->trigger();
    }

    FrmMain* main = nullptr;
};

// A single blank in any box enables Find; emptying it disables Find again.
TEST_F(FinderWindow, AnyTypedCharacterEnablesFind)
{
    withFinder([](FrmFind& finder) {
        EXPECT_EQ(finder.windowTitle(), QStringLiteral("Bul"));
        EXPECT_FALSE(finder.ButBul->isEnabled());
        EXPECT_TRUE(finder.ButTümListe->isEnabled());
        finder.TxtNot->setText(QStringLiteral(" "));
        EXPECT_TRUE(finder.ButBul->isEnabled());
        finder.TxtNot->clear();
        EXPECT_FALSE(finder.ButBul->isEnabled());
        finder.comdogumyeri->setEditText(QStringLiteral("v"));
        EXPECT_TRUE(finder.ButBul->isEnabled());
        finder.close();
    });
}

// Enter in a criterion box runs Find, as its button does; with no criterion it does nothing.
TEST_F(FinderWindow, EnterInACriterionBoxFinds)
{
    withFinder([](FrmFind& finder) {
        ui::show(&finder);
        finder.TxtNot->setFocus();
        QTest::keyClick(finder.TxtNot, Qt::Key_Return);
        EXPECT_EQ(finder.BulList->ItemCount(), 0);
        finder.comdogumyeri->setFocus();
        QTest::keyClicks(finder.comdogumyeri, QStringLiteral("van"));
        QTest::keyClick(finder.comdogumyeri, Qt::Key_Return);
        EXPECT_EQ(listed(*finder.BulList), (QStringList{u"Ali Veli"_s, u"Ayşe Kaya"_s, u"Can Er"_s}));
        finder.close();
    });
}

// Find shows the results over the criteria with their number, no row chosen, and offers
// Preview and Print; back to the criteria keeps the list.
TEST_F(FinderWindow, FindListsTheMatchingPersons)
{
    withFinder([](FrmFind& finder) {
        finder.comdogumyeri->setEditText(QStringLiteral("van"));
        finder.ButBul->click();
        EXPECT_EQ(listed(*finder.BulList), (QStringList{u"Ali Veli"_s, u"Ayşe Kaya"_s, u"Can Er"_s}));
        EXPECT_EQ(finder.BulList->ColumnHeaderCount(), 8);
        EXPECT_EQ(finder.LSayı->text(), QStringLiteral("3"));
        EXPECT_EQ(finder.BulList->SelectedIndex(), 0);
        EXPECT_EQ(finder.Frame1->pos(), QPoint(0, 0));
        EXPECT_TRUE(finder.menus.mnuyazdır->isEnabled());
        EXPECT_TRUE(finder.menus.mnuonizleme->isEnabled());
        finder.buttamam1->click();
        EXPECT_GT(finder.Frame1->y(), 0);
        EXPECT_EQ(finder.BulList->ItemCount(), 3);
        finder.close();
    });
}

// After a search typed and run with Enter, Tab walks the results alone: the criteria and their
// buttons hidden behind the list take no focus, so what is typed next (a letter, Space, Enter)
// changes no criterion and runs no other search.
TEST_F(FinderWindow, TabAfterASearchNeverReachesTheCriteriaBehindTheResults)
{
    withFinder([](FrmFind& finder) {
        windowtest::showActive(finder);
        ASSERT_EQ(windowtest::focusedControlName(finder), u"Txtİsim"_s);
        QTest::keyClicks(QApplication::focusWidget(), u"Ali"_s);
        windowtest::pressKey(Qt::Key_Return);
        ASSERT_EQ(finder.Frame1->pos(), QPoint(0, 0));
        QStringList reached;
        for (int press = 0; press < 12; ++press) {
            windowtest::pressKey(Qt::Key_Tab);
            reached << windowtest::focusedControlName(finder);
            EXPECT_FALSE(finder.findChild<QWidget*>(u"Pano1"_s)->isAncestorOf(QApplication::focusWidget())) << reached.join(u", ").toStdString();
        }
        EXPECT_TRUE(reached.contains(u"BulList"_s) && reached.contains(u"buttamam1"_s)) << reached.join(u", ").toStdString();
        while (windowtest::focusedControlName(finder) != u"BulList"_s)
            windowtest::pressKey(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), u"x "_s);
        EXPECT_EQ(finder.Txtİsim->text(), u"Ali"_s);
        EXPECT_EQ(listed(*finder.BulList), QStringList{u"Ali Veli"_s});
        finder.close();
    });
}

// Tab on the criteria goes down the left column, the ID number in its place under the father's
// name, then down the right column.
TEST_F(FinderWindow, TabGoesDownTheLeftColumnWithTheIdNumberInItsPlace)
{
    withFinder([](FrmFind& finder) {
        windowtest::showActive(finder);
        QStringList reached{windowtest::focusedControlName(finder)};
        for (int press = 0; press < 9; ++press) {
            windowtest::pressKey(Qt::Key_Tab);
            reached << windowtest::focusedControlName(finder);
        }
        EXPECT_EQ(reached.join(u", ").toStdString(),
                  "Txtİsim, TxtSoyisim, ComCinsiyet, ComKanGrubu, comdogumyeri, ComMeslek, TxtAnneAdı, TxtBabaAdı, "
                  "txtidno, ComHitap");
        finder.close();
    });
}

// The found list's headers show their whole texts in both languages ("Doğum Tarihi" outgrows the
// 1000 twips its column is given, and the column takes the room it needs).
TEST_F(FinderWindow, TheFoundListShowsEveryHeaderWhole)
{
    for (const QString& language : {u"tr"_s, u"en"_s}) {
        useLanguage(language);
        withFinder([&language](FrmFind& finder) {
            finder.comdogumyeri->setEditText(QStringLiteral("van"));
            finder.ButBul->click();
            QStringList cut = windowtest::cutTexts(finder);
            cut.removeIf([](const QString& fault) { return !fault.startsWith(u"BulList column"_s); });
            EXPECT_EQ(cut.join(u'\n').toStdString(), "") << language.toStdString();
            finder.close();
        });
    }
}

// A person of a long name, place of birth and telephone shows them whole in the found list: the
// columns widen to them (the name column, given 1800 twips, to the whole name), keep their given
// widths otherwise, and the list scrolls sideways to its last column.
TEST_F(FinderWindow, TheFoundListShowsLongTextsWhole)
{
    addPerson(u"Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"_s,
              {{"Telephone1", dao::Value(u"0212 555 44 33"_s)}, {"Place of Birth", dao::Value(u"Kahramanmaraş"_s)}});
    withFinder([](FrmFind& finder) {
        ui::show(&finder);
        finder.Txtİsim->setFocus();
        typeText(finder.Txtİsim, u"gülşen"_s);
        QTest::keyClick(finder.Txtİsim, Qt::Key_Return);
        ASSERT_EQ(finder.BulList->ItemCount(), 1);
        EXPECT_EQ(windowtest::cutListCells(finder).join(u'\n').toStdString(), "");
        EXPECT_EQ(finder.BulList->header()->sectionSize(2), controls::twipsToPixels(1000)); // "Cinsiyet"
        EXPECT_EQ(finder.BulList->header()->sectionSize(7), controls::twipsToPixels(2000)); // "Notlar"
        EXPECT_GT(finder.BulList->header()->sectionSize(0), controls::twipsToPixels(1800));
        finder.close();
    });
}

// A double-click on a listed person makes that person current on the card and closes the finder.
TEST_F(FinderWindow, OpeningAFoundPersonLoadsTheCard)
{
    withFinder([](FrmFind& finder) {
        finder.ButTümListe->click();
        doubleClick(*finder.BulList, 2);
    });
    EXPECT_FALSE(ui::Windows::isLoaded<FrmFind>());
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Kaya"));
}

// Go To with no row chosen does nothing; a person the card refuses (hidden since the listing)
// leaves the finder open and the card as it was, and the user is told why.
TEST_F(FinderWindow, ARefusedPersonLeavesTheFinderOpen)
{
    mainwindowtest::setLockOpen(*main, true);
    dbPersonal.Execute(QStringLiteral("UPDATE \"IDCard\" SET \"Key\" = ? WHERE \"Name\" = ?"),
                       {dao::Value(QStringLiteral("¬")), dao::Value(QStringLiteral("Can Er"))});
    bool stillOpen = false;
    QString told;
    withFinder([this, &stillOpen, &told](FrmFind& finder) {
        finder.ButTümListe->click();
        finder.ButGit->setEnabled(true);
        finder.ButGit->click();
        EXPECT_TRUE(ui::Windows::isLoaded<FrmFind>());
        mainwindowtest::setLockOpen(*main, false);
        ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
            told = box.text;
            return ui::vbOK;
        });
        doubleClick(*finder.BulList, 3);
        stillOpen = ui::Windows::isLoaded<FrmFind>();
        finder.close();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Can Er"))) << told.toStdString();
    EXPECT_NE(main->Txtİsim->text(), QStringLiteral("Can Er"));
}

// With the lock closed the full list leaves the hidden person out; with it open it lists them.
TEST_F(FinderWindow, FullListFollowsTheLock)
{
    dbPersonal.Execute(QStringLiteral("UPDATE \"IDCard\" SET \"Key\" = ? WHERE \"Name\" = ?"),
                       {dao::Value(QStringLiteral("¬")), dao::Value(QStringLiteral("Ali Veli"))});
    for (const bool open : {false, true}) {
        mainwindowtest::setLockOpen(*main, open);
        withFinder([open](FrmFind& finder) {
            finder.ButTümListe->click();
            EXPECT_EQ(listed(*finder.BulList).contains(QStringLiteral("Ali Veli")), open);
            EXPECT_EQ(finder.BulList->ItemCount(), open ? 3 : 2);
            finder.close();
        });
    }
}

// OK hands over the listed names that have an address line, replacing what was handed over
// before, so no letter goes twice to one person.
TEST_F(FinderWindow, OkReplacesTheHandedOverNames)
{
    main->LstBulunan->addItems({QStringLiteral("Ayşe Kaya"), QStringLiteral("Eski Kişi")});
    withFinder([](FrmFind& finder) {
        finder.ButTümListe->click();
        finder.ButTamam->click();
    });
    EXPECT_FALSE(ui::Windows::isLoaded<FrmFind>());
    ASSERT_EQ(main->LstBulunan->count(), 1);
    EXPECT_EQ(main->LstBulunan->item(0)->text(), QStringLiteral("Ayşe Kaya"));
}

// Print prints the header line and every listed person, over two pages for a long list.
TEST_F(FinderWindow, PrintPutsTheWholeListOnThePrinter)
{
    for (int i = 1; i <= 120; ++i)
        addPerson(QStringLiteral("Kişi %1").arg(i, 3, 10, QLatin1Char('0')));
    printing::RecordingSurface& printer = recordingPrinter();
    withFinder([](FrmFind& finder) {
        finder.ButTümListe->click();
        finder.menus.mnuyazdır->trigger();
        finder.close();
    });
    const QStringList texts = printer.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("İsim")));
    int lastPage = 0;
    for (const auto& operation : printer.operations())
        lastPage = std::max(lastPage, operation.page);
    EXPECT_EQ(lastPage, 2);
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(texts.count(QStringLiteral("Kişi %1").arg(i, 3, 10, QLatin1Char('0'))), 1) << i;
}

// The printout lays its columns out over the page by their content: a long name, an e-mail
// and a telephone print whole, each column right of the one before.
TEST_F(FinderWindow, PrintShowsLongNamesMailsAndTelephonesWhole)
{
    const QString name = QStringLiteral("Ayşe Nur Abdurrahmanoğlu");
    const QString mail = QStringLiteral("abdurrahmanoglu@mail.com");
    const QString phone = QStringLiteral("0216 555 12 34");
    addPerson(name, {{"email", dao::Value(mail)}, {"Telephone1", dao::Value(phone)},
                     {"Place of Birth", dao::Value(QStringLiteral("Afyonkarahisar"))}});
    printing::RecordingSurface& printer = recordingPrinter();
    withFinder([](FrmFind& finder) {
        finder.ButTümListe->click();
        finder.menus.mnuyazdır->trigger();
        finder.close();
    });
    const QStringList texts = printer.texts();
    EXPECT_TRUE(texts.contains(name)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(mail));
    EXPECT_TRUE(texts.contains(phone));
    EXPECT_TRUE(texts.contains(QStringLiteral("Afyonkarahisar")));
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
}

// A person whose name, place of birth and e-mail fill their fields prints whole: the columns
// no longer fit across the page, and a text wider than its column goes on in the lines below
// it, in its column, clear of every other text and inside the page.
TEST_F(FinderWindow, PrintShowsAFullNamePlaceAndMailWholeInTheirColumns)
{
    const QString name = windowtest::fortyCharacterName();
    const QString place = QStringLiteral("Kahramanmaraş Afşin Çoğulhan Köyü Merkez");
    const QString mail = QStringLiteral("muhammed.sukru.abdurrahmanoglu.c@saglikmail.com");
    ASSERT_EQ(mail.size(), 47);
    addPerson(name, {{"email", dao::Value(mail)}, {"Telephone1", dao::Value(QStringLiteral("0216 555 12 34"))},
                     {"Place of Birth", dao::Value(place)}});
    printing::RecordingSurface& printer = recordingPrinter();
    withFinder([](FrmFind& finder) {
        finder.ButTümListe->click();
        finder.menus.mnuyazdır->trigger();
        finder.close();
    });
    // The texts of the list's rows (below the header line) in each column, top to bottom; the
    // other persons of the registry stand in the same columns.
    std::map<double, QStringList> columns;
    double headerY = -1;
    for (const auto& text : printer.operations()) {
        if (text.kind != printing::RecordingSurface::Kind::Text || text.text.trimmed().isEmpty())
            continue;
        if (headerY < 0)
            headerY = text.at.y();
        if (text.at.y() > headerY)
            columns[text.at.x()] << text.text;
        EXPECT_LE(text.at.x() + windowtest::textRect(text).width(), printer.ScaleWidth())
            << text.text.toStdString();
    }
    QStringList whole;
    for (const auto& [x, texts] : columns)
        whole << texts.join(QString());
    const auto holds = [&whole](const QString& text) {
        QString spaceless = text;
        spaceless.remove(u' ');
        for (QString shown : whole)
            if (shown.remove(u' ').contains(spaceless))
                return true;
        return false;
    };
    for (const QString& text : {name, place, mail})
        EXPECT_TRUE(holds(text)) << text.toStdString() << " in " << whole.join(u'|').toStdString();
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
}

} // namespace

namespace {

struct DateTyping {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    bool wrong;
};

class FinderDateChecks : public FinderWindow, public ::testing::WithParamInterface<DateTyping> {};

// Typing a birth date checks it key by key: a date that cannot be is told at once; a part not
// typed yet takes its default (day 28, month 1, year 2000).
TEST_P(FinderDateChecks, AnImpossibleDateIsToldWhileTyping)
{
    const DateTyping& typing = GetParam();
    int told = 0;
    withFinder([&typing, &told](FrmFind& finder) {
        ui::show(&finder);
        finder.TxtGün->setText(QString::fromUtf8(typing.day));
        finder.TxtYıl->setText(QString::fromUtf8(typing.year));
        if (typing.wrong)
            ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
                EXPECT_EQ(box.text,
                          QStringLiteral("Hatalı tarih bilgisi girildi. Lütfen yeniden deneyiniz."));
                ++told;
                return ui::vbOK;
            });
        finder.TxtAy->setFocus();
        QTest::keyClicks(finder.TxtAy, QString::fromUtf8(typing.month));
        finder.TxtAy->clear();
        finder.TxtGün->clear();
        finder.TxtYıl->clear();
        finder.close();
    });
    EXPECT_EQ(told > 0, typing.wrong);
}

INSTANTIATE_TEST_SUITE_P(Dates, FinderDateChecks,
                         ::testing::Values(DateTyping{"RealDate", "23", "12", "2003", false},
                                           DateTyping{"ThirtyFirstOfFebruary", "31", "2", "", true},
                                           DateTyping{"DefaultsFillTheRest", "", "2", "", false},
                                           DateTyping{"YearTooLarge", "1", "1", "99999", true},
                                           DateTyping{"YearOutOfAnyNumbersRange", "1", "1", "1e309", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal of an impossible date is shown once: the Enter that closes it is released in the
// date box the refusal gives the focus back to, and that release checks nothing.
TEST_F(FinderWindow, TheEnterThatClosesTheDateRefusalDoesNotShowItAgain)
{
    int told = 0;
    withFinder([&told](FrmFind& finder) {
        ui::show(&finder);
        finder.TxtGün->setText(QStringLiteral("31"));
        ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest&) {
            ++told;
            return ui::vbOK;
        });
        finder.TxtAy->setFocus();
        QTest::keyClicks(finder.TxtAy, QStringLiteral("2"));
        // The user pressed Enter on the box's OK; its release reaches the month box.
        for (int enter = 0; enter < 3; ++enter)
            QTest::keyRelease(finder.TxtAy, Qt::Key_Return);
        // A key typed in the box afterwards is checked again.
        ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest&) {
            ++told;
            return ui::vbOK;
        });
        QTest::keyClick(finder.TxtAy, Qt::Key_End);
        finder.TxtAy->clear();
        finder.TxtGün->clear();
        finder.close();
    });
    EXPECT_EQ(told, 2);
}

// The print font and template come back at the next opening from the finder's settings record,
// the size in whole points.
TEST_F(FinderWindow, PrintSettingsComeBackAtTheNextOpening)
{
    withFinder([](FrmFind& finder) {
        ReportSettings settings = finder.printSettings();
        settings.font.name = QStringLiteral("DejaVu Serif");
        settings.font.size = 10.5;
        settings.font.italic = true;
        finder.setPrintSettings(settings);
        finder.lblsablonno->setText(QStringLiteral("9"));
        finder.close();
    });
    withFinder([](FrmFind& finder) {
        EXPECT_EQ(finder.printSettings().font.name, QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(finder.printSettings().font.size, 10);
        EXPECT_TRUE(finder.printSettings().font.italic);
        EXPECT_EQ(finder.lblsablonno->text(), QStringLiteral("9"));
        finder.close();
    });
}

} // namespace

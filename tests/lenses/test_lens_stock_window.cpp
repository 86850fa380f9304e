// The lens stock window: the items found while their properties are typed, a save that
// changes the item of the same properties or adds one under the next number, the delete
// question naming the item held, and the lists of each value once.

#include "LensFixture.h"
#include "core/DatabaseHandles.h"
#include "data/LensSales.h"
#include "lang/dilmetni.h"
#include "lenses/frmlensstock.h"
#include "lenses/frmsearchlens.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/windows/CaptionCoverage.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lenstest;
using namespace Qt::StringLiterals;

namespace {

class LensStockWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(QDate(2024, 6, 15));
        loadMain(u"Selin Yurt"_s);
    }

    // The five properties typed as the user types them.
    static void typeItem(frmlensstock& window, const QStringList& texts)
    {
        QComboBox* const combos[] = {window.comFirma, window.ComLens, window.ComDioptr, window.ComÇap,
                                     window.ComRenk};
        for (int i = 0; i < 5; ++i)
            combos[i]->setEditText(texts.value(i));
    }
};

TEST_F(LensStockWindow, TypingTheJoinedPropertiesOfAnItemLoadsIt)
{
    const qint64 item = addStockItem({u"A"_s, u"BC"_s, u"-2"_s, u"14"_s, u"Blue"_s, u"7"_s, u"10,00"_s, u"25,00"_s});
    frmlensstock& window = ui::Windows::get<frmlensstock>();
    EXPECT_EQ(window.windowTitle(), dilmetni(u"lensstok"_s));
    typeItem(window, {u"AB"_s, u"C"_s, u"-2"_s, u"14"_s, u"Blue"_s});
    EXPECT_EQ(window.heldItem(), item);
    EXPECT_EQ(window.comFirma->currentText(), u"A"_s);
    EXPECT_EQ(window.ComLens->currentText(), u"BC"_s);
    EXPECT_EQ(window.txtstok->text(), u"7"_s);
    EXPECT_TRUE(window.menuItem(u"mnusil"_s)->isEnabled());
    ui::unload(&window);
}

TEST_F(LensStockWindow, SavingChangesTheItemOfTheSamePropertiesOrAddsOneUnderTheNextNumber)
{
    const qint64 item = addStockItem({u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s, u"7"_s});
    frmlensstock& window = ui::Windows::get<frmlensstock>();
    typeItem(window, {u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s});
    window.txtstok->setText(u"9"_s);
    ASSERT_TRUE(window.Kayıt());
    EXPECT_EQ(stockOf(item), u"9"_s);
    EXPECT_EQ(window.heldItem(), item);

    // Another colour is another item, and the loaded one keeps what it had.
    window.ComRenk->setEditText(u"Green"_s);
    window.txtstok->setText(u"2"_s);
    ASSERT_TRUE(window.Kayıt());
    EXPECT_EQ(window.heldItem(), item + 1);
    EXPECT_EQ(stockOf(item + 1), u"2"_s);
    EXPECT_EQ(stockOf(item), u"9"_s);
    EXPECT_EQ(window.LVLens->ItemCount(), 2);
    ui::unload(&window);
}

// Two workstations: this one loads an item and changes its price while the other sells two of
// its lenses; OK here writes the price and leaves the count the sale left.
TEST_F(LensStockWindow, SavingAnItemsPropertiesNeverWritesBackTheCountItLoaded)
{
    const qint64 item =
        addStockItem({u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s, u"5"_s, u"10,00"_s, u"25,00"_s});
    frmlensstock& window = ui::Windows::get<frmlensstock>();
    typeItem(window, {u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s});
    ASSERT_EQ(window.txtstok->text(), u"5"_s);
    window.txtfiyat->setText(u"27,00"_s);
    {
        dao::Database other = dao::OpenDatabase(dataPath(u"Corvane.mdb"_s));
        lens::LensSale sale;
        sale.number = u"2"_s;
        sale.firm = u"Acme"_s;
        sale.name = u"Selin Yurt"_s;
        sale.date = QDate(2024, 6, 15);
        ASSERT_EQ(lens::saveNewSale(other, sale, item).outcome, lens::SaleOutcome::Saved);
        other.Close();
    }
    ASSERT_EQ(stockOf(item), u"3"_s);
    window.buttamam->click();
    EXPECT_EQ(stockOf(item), u"3"_s);
    dao::Recordset price =
        dbCorvane.OpenRecordset(u"SELECT \"Price\" FROM \"Lens Stock\" WHERE \"Count\" = ?"_s, {item});
    ASSERT_FALSE(price.AtEOF());
    EXPECT_EQ(price.Fields(0).toString(), u"27,00"_s);

    // Saved from the menu after another sale, the box then shows the count as stored; a count the
    // user types is the item's new count.
    frmlensstock& again = ui::Windows::get<frmlensstock>();
    typeItem(again, {u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s});
    ASSERT_EQ(again.txtstok->text(), u"3"_s);
    dbCorvane.Execute(u"UPDATE \"Lens Stock\" SET \"Stock\" = '1' WHERE \"Count\" = ?"_s, {item});
    ASSERT_TRUE(again.Kayıt());
    EXPECT_EQ(stockOf(item), u"1"_s);
    EXPECT_EQ(again.txtstok->text(), u"1"_s);
    again.txtstok->setText(u"12"_s);
    ASSERT_TRUE(again.Kayıt());
    EXPECT_EQ(stockOf(item), u"12"_s);
    ui::unload(&again);
}

TEST_F(LensStockWindow, DeleteNamesTheItemHeldAndDeletesOnlyIt)
{
    const qint64 item = addStockItem({u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s, u"7"_s});
    const qint64 other = addStockItem({u"Beta"_s, u"Hard"_s, u"-1"_s, u"13"_s, u"Clear"_s, u"5"_s});
    frmlensstock& window = ui::Windows::get<frmlensstock>();
    typeItem(window, {u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s});
    ASSERT_EQ(window.heldItem(), item);
    // The boxes edited afterwards: the question still names the held item.
    window.ComRenk->setEditText(u"Re"_s);
    QString question;
    ui::testing::answerMessageBox([&question](const ui::MessageBoxRequest& box) {
        question = box.text;
        return ui::vbYes;
    });
    window.menuItem(u"mnusil"_s)->trigger();
    EXPECT_EQ(question, dilmetni(u"msgsilinecekkayit"_s) + u"Acme Soft -2 14 Blue"_s);
    EXPECT_EQ(stockOf(item), u"<none>"_s);
    EXPECT_EQ(stockOf(other), u"5"_s);
    // A second Delete finds nothing and asks nothing.
    window.menuItem(u"mnusil"_s)->trigger();
    ui::unload(&window);
}

TEST_F(LensStockWindow, TheListsOfferEachValueOnceWhateverItsLetterCase)
{
    addStockItem({u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s, u"1"_s});
    addStockItem({u"ACME"_s, u"Hard"_s, u"-2"_s, u"14"_s, u"blue"_s, u"1"_s});
    addStockItem({u"Beta"_s, u"Soft"_s, QString(), u"13"_s, u"Clear"_s, u"1"_s});
    addStockItem({QString(), u"Loose"_s, u"-1"_s, u"13"_s, u"Clear"_s, u"1"_s});
    frmlensstock& window = ui::Windows::get<frmlensstock>();
    QStringList firms;
    for (int i = 0; i < window.comFirma->count(); ++i)
        firms << window.comFirma->itemText(i);
    EXPECT_EQ(firms, (QStringList{u"ACME"_s, u"Beta"_s}));
    QStringList dioptres;
    for (int i = 0; i < window.ComDioptr->count(); ++i)
        dioptres << window.ComDioptr->itemText(i);
    EXPECT_EQ(dioptres, (QStringList{u"-1"_s, u"-2"_s}));
    // Leaving the firm box lists that firm's lenses only, its name compared exactly.
    window.comFirma->setEditText(u"Acme"_s);
    leave(window.comFirma->lineEdit());
    QStringList lenses;
    for (int i = 0; i < window.ComLens->count(); ++i)
        lenses << window.ComLens->itemText(i);
    EXPECT_EQ(lenses, (QStringList{u"Soft"_s}));
    // The firm typed without a lens is no item to save: it goes once the user agrees.
    ui::testing::answerMessageBox(ui::vbYes);
    EXPECT_TRUE(ui::unload(&window));
}

} // namespace

namespace {

class LensWindowCaptions : public ::testing::TestWithParam<windowtest::CaptionedWindow> {
protected:
    void SetUp() override { loadMain(u"Selin Yurt"_s); }
};

TEST_P(LensWindowCaptions, EveryControlShowingATextHasItsLanguageKey)
{
    windowtest::expectCaptioned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lenses, LensWindowCaptions,
    ::testing::Values(windowtest::CaptionedWindow{"frmlensstock", windowtest::opener<frmlensstock>(), {}},
                      // The amount columns' labels and the dash between the dates keep their design
                      // texts; the date range and the column choices are captioned by the window's load.
                      windowtest::CaptionedWindow{"frmsearchlens", windowtest::opener<frmsearchlens>(),
                                                  {u"LMin"_s, u"LMax"_s, u"Label1"_s, u"lblsablonno"_s,
                                                   u"ChkTariharalığı"_s, u"LDoktor1"_s, u"LFirma1"_s,
                                                   u"LLens1"_s, u"LMaliyet1"_s, u"LFiyat1"_s}}),
    windowtest::captionedWindowName);

} // namespace

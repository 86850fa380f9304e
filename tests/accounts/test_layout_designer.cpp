// The invoice layout: its 93 keys in the section "invoice", and the designer that edits it at
// one third of its size.

#include "accounts/InvoiceLayout.h"
#include "accounts/frminbox.h"
#include "accounts/frminpat.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using accounts::InvoiceItem;

namespace {

// Checks the invoice layout as it is stored in the settings, and the designer that edits it at one
// third of its size. A test selects an item, sets the answer to the input box with answerBox and
// then calls the menu's method, which opens that box; the answer has to be ready first because the
// box is modal. Lengths are typed and stored in full millimetres, while screenLayout holds thirds
// of them. The designer's OK writes the layout, which is read back through this function,
// GetSetting or readInvoiceLayout, and Cancel writes nothing.
QList<QPair<QString, QString>> section()
{
    return registry::GetAllSettings(u"Corvane"_s, u"invoice"_s);
}

// The user answers the input box with a text and OK.
void answerBox(const QString& typed)
{
    // The text is captured by value because the handler runs later, when the menu's method opens
    // the box and the caller's temporary string is gone.
    ui::testing::answerModal<frminbox>([typed](frminbox& box) {
        box.Text1->setText(typed);
        box.buttamam->click();
    });
}

TEST(InvoiceLayout, IsWrittenAsNinetyThreeKeys)
{
    accounts::writeInvoiceLayout(accounts::defaultInvoiceLayout());
    EXPECT_EQ(section().size(), 93);
    // Lengths are stored with a decimal comma and two places, visibility as a word and font sizes
    // as whole numbers.
    EXPECT_EQ(registry::GetSetting(u"Corvane"_s, u"invoice"_s, u"Tax Office top"_s), u"39,00"_s);
    EXPECT_EQ(registry::GetSetting(u"Corvane"_s, u"invoice"_s, u"adres visible"_s), u"True"_s);
    EXPECT_EQ(registry::GetSetting(u"Corvane"_s, u"invoice"_s, u"total fontsize"_s), u"8"_s);
    EXPECT_EQ(registry::GetSetting(u"Corvane"_s, u"invoice"_s, u"row height"_s), u"15,00"_s);
}

TEST(InvoiceLayout, AStoredRowHeightOfZeroOrLessKeepsTheDefault)
{
    for (const QString& stored : {u"0"_s, u"-5"_s, u"abc"_s}) {
        registry::SaveSetting(u"Corvane"_s, u"invoice"_s, u"row height"_s, stored);
        // Invoice lines are set one row height apart, so zero or less would not move them down the
        // page. A text that is no number falls back to 15 as well.
        EXPECT_EQ(accounts::readInvoiceLayout().rowHeight, 15) << stored.toStdString();
    }
}

TEST(LayoutDesigner, ShowsTheDefaultPageAtOneThird)
{
    frminpat& designer = ui::Windows::get<frminpat>();
    // The default page of 210 by 300 mm with rows of 15 mm, each divided by three.
    EXPECT_DOUBLE_EQ(designer.screenLayout().width, 70);
    EXPECT_DOUBLE_EQ(designer.screenLayout().height, 100);
    EXPECT_DOUBLE_EQ(designer.screenLayout().rowHeight, 5);
    // isHidden tells whether the bar itself was hidden, whether or not the window is on the
    // screen.
    EXPECT_FALSE(designer.VScroll1->isHidden()) << "the page is taller than the viewport";
    EXPECT_TRUE(designer.HScroll1->isHidden());
    designer.butiptal->click();
    // This needs a test that starts with no stored layout.
    EXPECT_TRUE(section().isEmpty()) << "Cancel writes nothing";
}

TEST(LayoutDesigner, EdgesAreHeldOnThePageAndOkWritesThem)
{
    frminpat& designer = ui::Windows::get<frminpat>();
    // The labels are indexed by the item's enum value, so their order must follow InvoiceItem.
    QLabel* total = designer.items[std::size_t(InvoiceItem::Total)];
    designer.select(total);
    answerBox(u"1000"_s);
    designer.mnuleft_Click();
    // 680 twips are 11.99 mm, which leaves 58.01 of the 70 mm. The 1000 typed would be 333.33 on
    // the screen and is held there.
    const double room = 70 - 680 / (1440 / 25.4);
    EXPECT_NEAR(designer.screenLayout()[InvoiceItem::Total].left, room, 0.01);
    designer.select(total);
    answerBox(u"-30"_s);
    designer.mnutop_Click();
    EXPECT_DOUBLE_EQ(designer.screenLayout()[InvoiceItem::Total].top, 0);
    designer.select(designer.items[std::size_t(InvoiceItem::TaxNumber)]);
    designer.mnuremove_Click();
    designer.buttamam->click();
    const accounts::InvoiceLayout stored = accounts::readInvoiceLayout();
    // Back at full size the edge is 174.02 mm; the tolerance covers the rounding to two places.
    EXPECT_NEAR(stored[InvoiceItem::Total].left, room * 3, 0.05);
    EXPECT_DOUBLE_EQ(stored[InvoiceItem::Total].top, 0);
    EXPECT_FALSE(stored[InvoiceItem::TaxNumber].visible);
    // A removed item is only marked invisible and keeps its keys.
    EXPECT_EQ(section().size(), 93);
}

TEST(LayoutDesigner, TypedAndStoredLengthsAreWrittenAsTheyWere)
{
    // Lengths that are no whole thirds: 100 was held as 33,33 on the screen and written 99,99.
    frminpat& designer = ui::Windows::get<frminpat>();
    designer.select(designer.items[std::size_t(InvoiceItem::Date)]);
    answerBox(u"100"_s);
    designer.mnuleft_Click();
    designer.select(designer.items[std::size_t(InvoiceItem::Date)]);
    // A third of 40,01 is 13,3367; kept as 13,34 it would be written back as 40,02.
    answerBox(u"40,01"_s);
    designer.mnutop_Click();
    answerBox(u"10"_s);
    designer.mnurowheight_Click();
    answerBox(u"200"_s);
    designer.mnuwidth_Click();
    designer.buttamam->click();
    // Reads the stored text itself, so that a difference in the last decimal shows.
    const auto stored = [](const char* key) {
        return registry::GetSetting(u"Corvane"_s, u"invoice"_s, QString::fromLatin1(key));
    };
    EXPECT_EQ(stored("date left"), u"100,00"_s);
    EXPECT_EQ(stored("date top"), u"40,01"_s);
    EXPECT_EQ(stored("row height"), u"10,00"_s);
    EXPECT_EQ(stored("invoice width"), u"200,00"_s);

    // Opened again and closed with OK, nothing moves.
    ui::Windows::get<frminpat>().buttamam->click();
    // The second round starts from the stored values, so a rounding error in reading or writing
    // would show as a drift here.
    EXPECT_EQ(stored("date left"), u"100,00"_s);
    EXPECT_EQ(stored("date top"), u"40,01"_s);
    EXPECT_EQ(stored("row height"), u"10,00"_s);
    EXPECT_EQ(stored("invoice width"), u"200,00"_s);
}

TEST(LayoutDesigner, ARowHeightIsHeldAboveZero)
{
    // On the default page the screen's row height is held from 1 to 20, or 3 to 60 mm on paper: 90
    // would be 30 and becomes 20, 2 would be 0,67 and becomes 1, and 30 becomes 10 unchanged.
    const struct {
        const char* typed;
        double screen;
    } cases[] = {{"90", 20}, {"2", 1}, {"0", 1}, {"-15", 1}, {"0,001", 1}, {"30", 10}};
    for (const auto& row : cases) {
        // OK closes the designer, so each round opens it anew on the layout stored by the round
        // before.
        frminpat& designer = ui::Windows::get<frminpat>();
        answerBox(QString::fromUtf8(row.typed));
        designer.mnurowheight_Click();
        EXPECT_DOUBLE_EQ(designer.screenLayout().rowHeight, row.screen) << row.typed;
        designer.buttamam->click();
        EXPECT_DOUBLE_EQ(accounts::readInvoiceLayout().rowHeight, row.screen * 3) << row.typed;
    }
    // A typed text that is no number is refused at the box's OK, the box left open; its Cancel
    // then changes nothing.
    frminpat& designer = ui::Windows::get<frminpat>();
    ui::testing::answerModal<frminbox>([](frminbox& box) {
        box.Text1->setText(u"abc"_s);
        box.buttamam->click();
        EXPECT_TRUE(ui::Windows::isLoaded<frminbox>()) << "the box stays with what was typed";
        box.butiptal->click();
    });
    // The refusal brings up a message box while the input box is open, so its answer too must be
    // set before the menu's method runs.
    ui::testing::answerMessageBox(ui::vbOK);
    designer.mnurowheight_Click();
    // Still the 10 from the table's last row, 30 mm on paper.
    EXPECT_DOUBLE_EQ(designer.screenLayout().rowHeight, 10);
    designer.butiptal->click();
}

TEST(LayoutDesigner, AddShowsAHiddenItemAgainAndHoldsThePage)
{
    frminpat& designer = ui::Windows::get<frminpat>();
    designer.select(designer.items[std::size_t(InvoiceItem::Date)]);
    designer.mnuremove_Click();
    ui::testing::answerModal<frminbox>([](frminbox& box) {
        // The list offers only hidden items, and the date is the only one removed.
        ASSERT_EQ(box.List1->count(), 1);
        box.List1->setCurrentRow(0);
        // Setting the current row does not emit itemClicked, so the click is signalled by hand.
        emit box.List1->itemClicked(box.List1->item(0));
        box.buttamam->click();
    });
    designer.mnuadd_Click();
    EXPECT_TRUE(designer.screenLayout()[InvoiceItem::Date].visible);
    EXPECT_DOUBLE_EQ(designer.screenLayout().height, 100) << "the items' tops lie inside the page";
    answerBox(u"390"_s);
    designer.mnuheight_Click();
    // 390 mm are 130 on the screen, and nothing stands in the way of a taller page.
    EXPECT_DOUBLE_EQ(designer.screenLayout().height, 130);
    answerBox(u"100"_s);
    designer.mnuheight_Click();
    // 100 mm would be 33,33 and leave items below the page's end. The lowest top is at 80, so the
    // height stops at 84, or 252 mm on paper.
    EXPECT_DOUBLE_EQ(designer.screenLayout().height, 84) << "below the lowest top: that top and 4";
    designer.butiptal->click();
}

} // namespace

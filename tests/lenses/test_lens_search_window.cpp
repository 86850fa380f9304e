// The lens sale search window: the list with its chosen columns and a totals row that keeps
// the decimals of amounts written with either separator, an amount bound that is no number
// refused, and a found sale opened in the lens record window for its person.

#include "LensFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/LensSales.h"
#include "lang/dilmetni.h"
#include "lenses/frmlens.h"
#include "lenses/frmsearchlens.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lenstest;
using namespace Qt::StringLiterals;

namespace {

const QDate today(2024, 6, 15);

void addSale(const QString& name, QDate day, const QString& firm, const QString& cost, const QString& price)
{
    lens::LensSale sale;
    sale.name = name;
    sale.date = day;
    sale.firm = firm;
    sale.lens = u"Soft"_s;
    sale.number = u"1"_s;
    sale.costPrice = cost;
    sale.price = price;
    sale.speciality = bransturu;
    const lens::SaleResult saved = lens::saveNewSale(dbCorvane, sale, 0);
    ASSERT_EQ(saved.outcome, lens::SaleOutcome::Saved);
    servicestest::listInVisitIndex(section + u"Lens\\"_s + name, saved.count, day);
}

QStringList rowTexts(controls::ListView& list, int index)
{
    controls::ListItem* item = list.ListItems(index);
    QStringList texts{item->Text()};
    for (int column = 1; column < list.ColumnHeaderCount(); ++column)
        texts << item->SubItems(column);
    return texts;
}

class LensSearchWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(today);
        loadMain(u"Selin Yurt"_s);
        servicestest::ensureCard(u"Deniz Kaya"_s);
        addSale(u"Deniz Kaya"_s, QDate(2024, 6, 2), u"Acme"_s, u"10,50"_s, u"25,25"_s);
        addSale(u"Selin Yurt"_s, QDate(2024, 5, 20), u"Acme"_s, u"2.25"_s, u"30.50"_s);
        addSale(u"Selin Yurt"_s, QDate(2024, 6, 10), u"Beta"_s, u"1,00"_s, u"5,00"_s);
    }
};

TEST_F(LensSearchWindow, ListsTheSalesByDateWithATotalsRowThatKeepsTheDecimals)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    EXPECT_EQ(window.windowTitle(), dilmetni(u"lensara"_s));
    EXPECT_FALSE(window.butbul->isEnabled());
    window.comFirma->setEditText(u"acme"_s);
    EXPECT_TRUE(window.butbul->isEnabled());
    window.LMaliyet1->setChecked(true);
    window.LFiyat1->setChecked(true);
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);
    EXPECT_EQ(rowTexts(*window.lstbul, 1),
              (QStringList{u"20.05.2024"_s, u"Selin Yurt"_s, u"2,25"_s, u"30,50"_s}));
    EXPECT_EQ(rowTexts(*window.lstbul, 2),
              (QStringList{u"02.06.2024"_s, u"Deniz Kaya"_s, u"10,50"_s, u"25,25"_s}));
    EXPECT_EQ(rowTexts(*window.lstbul, 3),
              (QStringList{dilmetni(u"Toplam"_s), u"2"_s, u"12,75"_s, u"55,75"_s}));
    EXPECT_FALSE(window.butbul->isEnabled());
    EXPECT_TRUE(window.menus.mnuyazdır->isEnabled());
    ui::unload(&window);
}

TEST_F(LensSearchWindow, AnAmountBoundThatIsNoNumberIsSaidAndNothingIsSearched)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.txtfiyat0->setText(u"ten"_s);
    ui::testing::answerMessageBox(ui::vbOK);
    window.butbul->click();
    EXPECT_EQ(window.lstbul->ItemCount(), 0);
    EXPECT_FALSE(window.menus.mnuyazdır->isEnabled());
    ui::unload(&window);
}

TEST_F(LensSearchWindow, ADoubleClickedSaleOpensTheLensWindowForItsPersonAndTheTotalsRowNothing)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.comFirma->setEditText(u"Acme"_s);
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);

    window.lstbul->setSelectedItem(window.lstbul->ListItems(3));
    emit window.lstbul->DblClick();

    QString shown;
    int sales = 0;
    ui::testing::answerModal<frmlens>([&shown, &sales](frmlens& lensWindow) {
        shown = lensWindow.lblisim->text();
        sales = static_cast<int>(lensWindow.visits().entries().size());
        lensWindow.close();
    });
    window.lstbul->setSelectedItem(window.lstbul->ListItems(2));
    emit window.lstbul->DblClick();
    EXPECT_EQ(shown, u"Deniz Kaya"_s);
    EXPECT_EQ(sales, 1);
    ui::unload(&window);
}

TEST_F(LensSearchWindow, ASalesPersonTheCardCannotTakeUpOpensNothing)
{
    // A sale whose person's card is no longer stored.
    addSale(u"Gone Person"_s, QDate(2024, 6, 12), u"Acme"_s, u"1,00"_s, u"2,00"_s);
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.comFirma->setEditText(u"Acme"_s);
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 4);
    ASSERT_EQ(window.lstbul->ListItems(3)->SubItems(1), u"Gone Person"_s);
    QString said;
    ui::testing::answerMessageBox([&said](const ui::MessageBoxRequest& box) {
        said = box.text;
        return ui::vbOK;
    });
    window.lstbul->setSelectedItem(window.lstbul->ListItems(3));
    emit window.lstbul->DblClick();
    EXPECT_TRUE(said.startsWith(u"Gone Person"_s)) << said.toStdString();
    EXPECT_FALSE(ui::Windows::isLoaded<frmlens>());
    ui::unload(&window);
}

} // namespace

// The layout wizards: each one's layout stored in its settings record and read back, the
// refusal of positions that are no number, outside the page or beyond what the record holds,
// and the items dragged on the half-scale page coming back to the grid.

#include "PrescriptionFixture.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "prescriptions/LayoutPage.h"
#include "prescriptions/frmwizarddrug.h"
#include "prescriptions/frmwizardglass.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace rxtest;

namespace {

struct WizardCase {
    const char* name;
    int record;
    const char* windowName;
    const char* dateLeft;
};

// Opens the wizard of a case as its writer does (without showing it).
LayoutWizard& openWizard(const WizardCase& c)
{
    if (c.record == 11)
        return ui::Windows::get<frmwizardglass>();
    frmwizarddrug& wizard = ui::Windows::get<frmwizarddrug>();
    wizard.WizardNo->setText(QString::number(c.record));
    return wizard;
}

QStringList positions(const LayoutWizard& wizard)
{
    QStringList values;
    for (int row = 0; row < 11; ++row)
        if (row != 4)
            values << wizard.GrdÖzellik->item(row, 1)->text();
    return values;
}

// The user clicks a cell of the value column and types a value over it.
void typeCell(LayoutWizard& wizard, int row, const QString& value)
{
    wizard.GrdÖzellik->setCurrentCell(row, 1);
    wizard.TxtGrid->setText(value);
}

class WizardLayouts : public WriterTest, public ::testing::WithParamInterface<WizardCase> {};

TEST_P(WizardLayouts, StartWithTheDefaultsAndKeepWhatWasPrinted)
{
    const WizardCase& c = GetParam();
    recordingPrinter();
    LayoutWizard& first = openWizard(c);
    EXPECT_EQ(positions(first), (QStringList{u"20"_s, u"4"_s, u"8"_s, u"16"_s, u"10"_s, u"36"_s, QString::fromUtf8(c.dateLeft),
                                             u"36"_s, u"10"_s, u"45"_s}));
    typeCell(first, 0, QStringLiteral("12,7"));
    typeCell(first, 8, QStringLiteral("50"));
    first.LstGörüntüle->item(1)->setCheckState(Qt::Unchecked);
    ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSizeF(8.25);
        font.setItalic(true);
        return ui::FontDialogAnswer{font, QColor(0, 0, 255)};
    });
    first.GrdÖzellik->setCurrentCell(4, 1);
    first.butfont->click();
    first.ButYazdır_Click();

    readSettingRecord(c.record);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QString::fromUtf8(c.windowName));
    EXPECT_EQ(ayartamponu.i5, 12) << "a position is stored rounded down";
    EXPECT_EQ(ayartamponu.i1, 0) << "the letterhead picture is off";
    EXPECT_EQ(ayartamponu.i15, 8);
    EXPECT_NE(ayartamponu.i17, 0);

    LayoutWizard& again = openWizard(c);
    EXPECT_NE(&again, &first);
    EXPECT_EQ(positions(again),
              (QStringList{u" 12"_s, u" 4"_s, u" 8"_s, u" 16"_s, u" 10"_s, u" 36"_s,
                           QLatin1Char(' ') + QString::fromUtf8(c.dateLeft), u" 50"_s, u" 10"_s, u" 45"_s}));
    EXPECT_EQ(again.GrdÖzellik->item(4, 1)->text(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(again.LstGörüntüle->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(again.LstGörüntüle->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(again.currentLayout().font.italic);
}

TEST_P(WizardLayouts, CancelStoresNothing)
{
    const WizardCase& c = GetParam();
    LayoutWizard& wizard = openWizard(c);
    typeCell(wizard, 0, QStringLiteral("30"));
    wizard.Butİptal->click();
    readSettingRecord(c.record);
    EXPECT_TRUE(ayartamponu.formadi.trimmed().isEmpty());
}

// The wizard shown and active, as its writer shows it, with the focus where it opens.
QWidget* showActive(LayoutWizard& wizard)
{
    ui::show(&wizard);
    QApplication::setActiveWindow(&wizard);
    QApplication::processEvents();
    return QApplication::focusWidget();
}

// One key on the widget that has the focus, as the keyboard sends it.
void typeKey(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
}

// Worked with the keys alone: the wizard opens on its grid; Tab goes on to the edit box of the
// current cell, leaving the cell as it was; a place that is no number keeps the focus in the
// box with the message and an emptied cell, and a number lets Tab go on.
TEST_P(WizardLayouts, APlaceBoxKeepsTheFocusUntilItHoldsANumber)
{
    LayoutWizard& wizard = openWizard(GetParam());
    EXPECT_EQ(showActive(wizard), wizard.GrdÖzellik);
    ASSERT_EQ(wizard.GrdÖzellik->currentRow(), 0);
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), wizard.TxtGrid);
    EXPECT_EQ(wizard.GrdÖzellik->item(0, 1)->text(), u"20"_s) << "Tab is no character of the cell";
    // Tab selects the box's text: a letter typed replaces it.
    typeKey(Qt::Key_X);
    EXPECT_EQ(wizard.GrdÖzellik->item(0, 1)->text(), u"x"_s);
    QString told;
    answerNext(ui::vbOK, &told);
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(told, dilmetni(u"msgsayiformati"_s));
    EXPECT_EQ(QApplication::focusWidget(), wizard.TxtGrid);
    EXPECT_EQ(wizard.GrdÖzellik->item(0, 1)->text(), QString());
    typeKey(Qt::Key_2);
    typeKey(Qt::Key_5);
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(wizard.GrdÖzellik->item(0, 1)->text(), u"25"_s);
    EXPECT_EQ(QApplication::focusWidget(), wizard.LstGörüntüle) << "the font button is off on a place row";
    // Shift+Tab from the list goes back through the edit box to the grid, the cell as it was.
    typeKey(Qt::Key_Backtab);
    typeKey(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), wizard.GrdÖzellik);
    EXPECT_EQ(wizard.GrdÖzellik->item(0, 1)->text(), u"25"_s);
    // Esc closes the wizard as its Cancel does: nothing is stored.
    QPointer<LayoutWizard> open(&wizard);
    typeKey(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull() || !ui::Windows::instance().isLoaded(open));
    readSettingRecord(GetParam().record);
    EXPECT_TRUE(ayartamponu.formadi.trimmed().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Wizards, WizardLayouts,
                         ::testing::Values(WizardCase{"prescription", 6, "frmwizarddrug", "80"},
                                           WizardCase{"test_request", 7, "frmwizarddrug", "80"},
                                           WizardCase{"glasses", 11, "frmwizardglass", "150"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriterTest, APrescriptionLayoutOfTheMailWizardIsIgnored)
{
    ayartamponu = ayarkaydi{};
    ayartamponu.formadi = QStringLiteral("frmwizardmail");
    ayartamponu.i5 = 99;
    writeSettingRecord(6);
    LayoutWizard& wizard = openWizard(WizardCase{"prescription", 6, "frmwizarddrug", "80"});
    EXPECT_EQ(wizard.GrdÖzellik->item(0, 1)->text(), QStringLiteral("20"));
}

// The tests run under Turkish settings: a decimal comma, and the Turkish texts.
const char* const outside = "Bu konum sayfanın dışında kalıyor; lütfen sayfanın içinde bir değer giriniz.";

struct RefusalCase {
    const char* name;
    int row;
    const char* typed;
    const char* message; // empty: accepted
};

class PositionRefusals : public WriterTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PositionRefusals, AreToldAndEmptyTheCell)
{
    const RefusalCase& c = GetParam();
    frmwizarddrug& wizard = ui::Windows::get<frmwizarddrug>();
    wizard.WizardNo->setText(QStringLiteral("6"));
    typeCell(wizard, c.row, QString::fromUtf8(c.typed));
    QString told;
    const bool refused = *c.message != 0;
    if (refused)
        answerNext(ui::vbOK, &told);
    leave(wizard.TxtGrid);
    EXPECT_EQ(told, QString::fromUtf8(c.message));
    EXPECT_EQ(wizard.GrdÖzellik->item(c.row, 1)->text(), refused ? QString() : QString::fromUtf8(c.typed));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PositionRefusals,
    ::testing::Values(RefusalCase{"letters", 0, "abc", "Lütfen sayı formatında bilgi giriniz"},
                      RefusalCase{"empty", 5, "", "Lütfen sayı formatında bilgi giriniz"},
                      RefusalCase{"negative", 1, "-3", outside},
                      RefusalCase{"right_of_the_page", 7, "250", outside},
                      RefusalCase{"beyond_16_bits", 10, "70000", outside},
                      RefusalCase{"inside", 7, "120,5", ""},
                      RefusalCase{"font_row_takes_any_text", 4, "abc", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriterTest, PrintWithAPositionOutsideThePagePrintsAndStoresNothing)
{
    printing::RecordingSurface& printer = recordingPrinter();
    frmwizarddrug& wizard = ui::Windows::get<frmwizarddrug>();
    wizard.WizardNo->setText(QStringLiteral("7"));
    wizard.GrdÖzellik->item(10, 1)->setText(QStringLiteral("40000"));
    answerNext(ui::vbOK);
    wizard.ButYazdır_Click();
    EXPECT_TRUE(printer.operations().isEmpty());
    readSettingRecord(7);
    EXPECT_TRUE(ayartamponu.formadi.trimmed().isEmpty());
    EXPECT_EQ(wizard.GrdÖzellik->currentRow(), 10);
}

TEST_F(WriterTest, AnItemDraggedOnThePageComesBackToTheGridInWholeMillimetres)
{
    frmwizarddrug& wizard = ui::Windows::get<frmwizarddrug>();
    wizard.WizardNo->setText(QStringLiteral("6"));
    wizard.lblisim->setText(QStringLiteral("Ali Veli"));
    wizard.butonizleme_Click();
    EXPECT_TRUE(wizard.piccevre->isVisibleTo(&wizard));
    LayoutPage& page = *wizard.piconiz;
    // The name stands at (10, 36) mm, 28.5 twips to the millimetre: take it 3 pixels inside.
    const QRectF name = page.itemRect(LayoutItem::Name);
    EXPECT_NEAR(name.left(), 285, 1);
    EXPECT_NEAR(name.top(), 1026, 1);
    const QPoint grip = (name.topLeft() / 15).toPoint() + QPoint(3, 3);
    QTest::mousePress(&page, Qt::LeftButton, Qt::NoModifier, grip);
    // Dropped 38 pixels (570 twips, 20 mm) to the right and 19 pixels (10 mm) down.
    QTest::mouseRelease(&page, Qt::LeftButton, Qt::NoModifier, grip + QPoint(38, 19));
    // Dragged above and left of the page, the body stops at its edges.
    const QPoint body = (page.itemRect(LayoutItem::Body).topLeft() / 15).toPoint() + QPoint(2, 2);
    QTest::mousePress(&page, Qt::LeftButton, Qt::NoModifier, body);
    QTest::mouseRelease(&page, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    wizard.buttamam->click();
    EXPECT_FALSE(wizard.piccevre->isVisibleTo(&wizard));
    EXPECT_EQ(wizard.GrdÖzellik->item(5, 1)->text(), QStringLiteral("30"));
    EXPECT_EQ(wizard.GrdÖzellik->item(6, 1)->text(), QStringLiteral("46"));
    EXPECT_EQ(wizard.GrdÖzellik->item(9, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(wizard.GrdÖzellik->item(10, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(wizard.GrdÖzellik->item(0, 1)->text(), QStringLiteral("20")) << "the others stay";
}

} // namespace

namespace {

// A key typed on the grid begins the cell's new value in the edit box.
TEST_F(WriterTest, TypingOnTheGridReplacesTheCellFromItsFirstCharacter)
{
    frmwizarddrug& wizard = ui::Windows::get<frmwizarddrug>();
    wizard.WizardNo->setText(QStringLiteral("6"));
    EXPECT_TRUE(wizard.Picözellik->isHidden());
    wizard.GrdÖzellik->setCurrentCell(5, 1);
    QTest::keyClick(wizard.GrdÖzellik, Qt::Key_3);
    QTest::keyClick(wizard.TxtGrid, Qt::Key_2);
    EXPECT_FALSE(wizard.Picözellik->isHidden());
    EXPECT_EQ(wizard.TxtGrid->text(), QStringLiteral("32"));
    EXPECT_EQ(wizard.GrdÖzellik->item(5, 1)->text(), QStringLiteral("32"));
    EXPECT_FALSE(wizard.butfont->isEnabled());
    wizard.GrdÖzellik->setCurrentCell(4, 1);
    EXPECT_TRUE(wizard.butfont->isEnabled());
}

} // namespace

// The lens sale search window: the list with its chosen columns and a totals row that keeps
// the decimals of amounts written with either separator, an amount bound that is no number
// refused, the list printed (its columns 1800 twips apart on paper and 1200 on the preview,
// each text cut to as many characters as letters "m" fill 1800 twips), a found sale opened in the lens record
// window for its person (the examination window left loaded behind it unloaded afterwards), and the print
// settings of the record the search windows share, applied only by the window that closed last.

#include "LensFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/LensSales.h"
#include "exam/FrmExam.h"
#include "finder/frmsearch.h"
#include "finder/frmsearchrad.h"
#include "lang/dilmetni.h"
#include "lenses/frmlens.h"
#include "lenses/frmsearchlens.h"
#include "platform/controls/Label.h"
#include "platform/controls/RowListView.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/ListPrintout.h"
#include "print/ReportPage.h"
#include "print/frmprewive.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/PdfText.h"
#include "support/TestToday.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lenstest;
using namespace Qt::StringLiterals;

namespace {

using testclock::today;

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

QStringList rowTexts(const controls::RowListView& list, int index)
{
    QStringList texts;
    for (int column = 0; column < list.ColumnHeaderCount(); ++column)
        texts << list.ItemText(index, column);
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

// The window opens on its criteria alone; Find grows it so that the list below them shows whole.
TEST_F(LensSearchWindow, FindGrowsTheWindowSoThatTheListShows)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.lstbul->visibleRegion().isEmpty());
    window.comFirma->setFocus();
    QTest::keyClicks(window.comFirma, u"acme"_s);
    QTest::mouseClick(window.butbul, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);
    EXPECT_EQ(window.lstbul->visibleRegion().boundingRect(), window.lstbul->rect());
    EXPECT_GE(window.height(), window.lstbul->mapTo(&window, QPoint(0, window.lstbul->height())).y());
    ui::unload(&window);
}

// The printed list carries the header row, each sale and the totals row, read back from the PDF.
TEST_F(LensSearchWindow, ThePrintedListCarriesTheSalesAndTheTotals)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.comFirma->setEditText(u"acme"_s);
    window.LFiyat1->setChecked(true);
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);
    const QString file = printToPdf(u"lens-sales.pdf"_s);
    window.menus.mnuyazdır->trigger();
    const QString text = windowtest::pdfText(file);
    for (const QString& shown : {dilmetni(u"Tarih"_s), dilmetni(u"Fiyat"_s), u"Selin Yurt"_s, u"Deniz Kaya"_s,
                                 u"30,50"_s, u"25,25"_s, dilmetni(u"Toplam"_s), u"55,75"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in " << text.toStdString();
    // The sale of another firm is not listed.
    EXPECT_FALSE(text.contains(u"5,00"_s));
    ui::unload(&window);
}

// On a desktop of a dark palette the list of sales prints dark on white paper.
TEST_F(LensSearchWindow, OnADarkDesktopTheListPrintsDarkOnWhitePaper)
{
    const windowtest::DarkDesktopScope dark;
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.comFirma->setEditText(u"acme"_s);
    window.LFiyat1->setChecked(true);
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);
    const QString file = printToPdf(u"koyu-lens-sales.pdf"_s);
    window.menus.mnuyazdır->trigger();
    int words = 0;
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    EXPECT_GE(words, 8);
    ui::unload(&window);
}

TEST_F(LensSearchWindow, ThePrintoutStepsItsColumns1800ApartOnPaperAnd1200OnThePreview)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.comFirma->setEditText(u"acme"_s);
    window.LMaliyet1->setChecked(true);
    window.LFiyat1->setChecked(true);
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);
    const ListPrintout printout = window.printout();
    ASSERT_TRUE(printout.columnSteps.has_value());
    const int characters =
        int(std::nearbyint(1800 / printing::TextMeasure::width(printout.font.font, u"m"_s)));
    EXPECT_EQ(printout.columnSteps->characters, characters);

    // The preview command shows the preview's steps; its Print prints the paper's.
    auto recording = std::make_unique<printing::RecordingSurface>();
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    ui::testing::answerModal<frmprewive>([](frmprewive& preview) { preview.mnuyazdır->trigger(); });
    window.menus.mnuonizleme->trigger();
    printing::RecordingSurface previewed;
    drawListPrintout(previewed, previewedPrintout(printout), printerPageSize());

    struct Case {
        const printing::RecordingSurface* surface;
        double step;
    };
    for (const Case& c : {Case{&printer, 1800}, Case{&previewed, 1200}}) {
        SCOPED_TRACE(c.step);
        const QStringList headers{dilmetni(u"Tarih"_s), dilmetni(u"isim"_s), dilmetni(u"Maliyet"_s),
                                  dilmetni(u"Fiyat"_s)};
        const QStringList cells{u"20.05.2024"_s, u"Selin Yurt"_s, u"2,25"_s, u"30,50"_s};
        for (qsizetype i = 0; i < headers.size(); ++i) {
            SCOPED_TRACE(i);
            QList<QPointF> header;
            QList<QPointF> cell;
            for (const auto& operation : c.surface->operations()) {
                if (operation.text == headers[i].left(characters))
                    header << operation.at;
                if (operation.text == cells[i])
                    cell << operation.at;
            }
            ASSERT_EQ(header.size(), 1);
            ASSERT_EQ(cell.size(), 1);
            EXPECT_DOUBLE_EQ(header[0].x(), 200 + c.step * double(i));
            EXPECT_DOUBLE_EQ(cell[0].x(), 300 + c.step * double(i));
        }
    }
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

// A bound in the regional form with its grouping is a number; a refused one takes the sales and
// the totals of the search before away.
TEST_F(LensSearchWindow, AGroupedBoundSearchesAndARefusedOneClearsTheListBefore)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.comFirma->setEditText(u"Acme"_s);
    window.txtfiyat1->setFocus();
    QTest::keyClicks(window.txtfiyat1, u"1.250,75"_s);
    window.butbul->click(); // a refusal would find no answer and fail the test
    ASSERT_EQ(window.lstbul->ItemCount(), 3) << "two sales and the totals";
    window.txtfiyat1->clear();
    QTest::keyClicks(window.txtfiyat1, u"1.2345.678"_s);
    ui::testing::answerMessageBox(ui::vbOK);
    window.butbul->click();
    EXPECT_EQ(window.lstbul->ItemCount(), 0);
    EXPECT_FALSE(window.menus.mnuyazdır->isEnabled());
    EXPECT_FALSE(window.menus.mnuonizleme->isEnabled());
    ui::unload(&window);
}

TEST_F(LensSearchWindow, ADoubleClickedSaleOpensTheLensWindowForItsPersonAndTheTotalsRowNothing)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.comFirma->setEditText(u"Acme"_s);
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);

    window.lstbul->setSelectedIndex(3);
    emit window.lstbul->DblClick();

    QString shown;
    int sales = 0;
    ui::testing::answerModal<frmlens>([&shown, &sales](frmlens& lensWindow) {
        shown = lensWindow.lblisim->text();
        sales = static_cast<int>(lensWindow.visits().entries().size());
        lensWindow.close();
    });
    window.lstbul->setSelectedIndex(2);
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
    ASSERT_EQ(window.lstbul->ItemText(3, 1), u"Gone Person"_s);
    QString said;
    ui::testing::answerMessageBox([&said](const ui::MessageBoxRequest& box) {
        said = box.text;
        return ui::vbOK;
    });
    window.lstbul->setSelectedIndex(3);
    emit window.lstbul->DblClick();
    EXPECT_TRUE(said.startsWith(u"Gone Person"_s)) << said.toStdString();
    EXPECT_FALSE(ui::Windows::isLoaded<frmlens>());
    ui::unload(&window);
}

// A sale opened from the list leaves no examination window behind it: one loaded but not shown
// while the lens record window was open is unloaded when that window has closed.
TEST_F(LensSearchWindow, AnExaminationWindowLeftLoadedIsUnloadedAfterAnOpenedSale)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.comFirma->setEditText(u"Acme"_s);
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);
    bool examLoadedMeanwhile = false;
    ui::testing::answerModal<frmlens>([&examLoadedMeanwhile](frmlens& lensWindow) {
        ui::Windows::get<FrmExam>();
        examLoadedMeanwhile = ui::Windows::isLoaded<FrmExam>();
        lensWindow.close();
    });
    window.lstbul->setSelectedIndex(1);
    emit window.lstbul->DblClick();
    EXPECT_TRUE(examLoadedMeanwhile);
    EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
    EXPECT_TRUE(ui::Windows::isLoaded<frmsearchlens>());
    ui::unload(&window);
}

// The search windows share one settings record: each writes its own name into it when it
// closes and applies it only when that name is its own. The lens search finds its template,
// font and signature again only when it was the last of them to close; after another search
// window it opens with its design font and template "0" and leaves the signature as it is.
struct LastClosedCase {
    const char* name;
    std::function<void()> closeAnother; // empty: the lens search closed last
};

void PrintTo(const LastClosedCase& c, std::ostream* os)
{
    *os << c.name;
}

class LensSearchSettings : public LensSearchWindow, public ::testing::WithParamInterface<LastClosedCase> {};

template <class Window> void openAndClose()
{
    Window& other = ui::Windows::get<Window>();
    ui::unload(&other);
}

TEST_P(LensSearchSettings, AreAppliedOnlyWhenTheLensSearchClosedLast)
{
    const LastClosedCase& c = GetParam();
    imzametni = u"Dr. Selin Yurt"_s;
    ReportFont design;
    {
        frmsearchlens& window = ui::Windows::get<frmsearchlens>();
        design = window.printout().font;
        ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
            QFont chosen(u"DejaVu Serif"_s);
            chosen.setPointSize(14);
            chosen.setItalic(true);
            return std::optional<ui::FontDialogAnswer>(ui::FontDialogAnswer{chosen, QColor(0, 0, 128)});
        });
        window.menus.mnuyazıtipi->trigger();
        window.lblsablonno->setText(u"4"_s);
        ASSERT_NE(window.printout().font, design);
        ui::unload(&window);
    }
    if (c.closeAnother)
        c.closeAnother();
    imzametni = u"changed meanwhile"_s;

    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    const ReportFont shown = window.printout().font;
    if (c.closeAnother) {
        EXPECT_EQ(window.lblsablonno->text(), u"0"_s);
        EXPECT_EQ(shown, design);
        EXPECT_EQ(imzametni, u"changed meanwhile"_s);
    } else {
        EXPECT_EQ(window.lblsablonno->text(), u"4"_s);
        EXPECT_EQ(shown.font.name, u"DejaVu Serif"_s);
        EXPECT_EQ(shown.font.size, 14);
        EXPECT_TRUE(shown.font.italic);
        EXPECT_FALSE(shown.font.bold);
        EXPECT_EQ(shown.color, QColor(0, 0, 128));
        EXPECT_EQ(imzametni.trimmed(), u"Dr. Selin Yurt"_s);
    }
    ui::unload(&window);
}

INSTANTIATE_TEST_SUITE_P(
    LastToClose, LensSearchSettings,
    ::testing::Values(LastClosedCase{"LensSearch", {}},
                      LastClosedCase{"ExaminationSearch", &openAndClose<frmsearch>},
                      LastClosedCase{"RadiologySearch", &openAndClose<frmsearchrad>}),
    [](const ::testing::TestParamInfo<LastClosedCase>& info) { return std::string(info.param.name); });

} // namespace

// The printed page: each item at its stored millimetres on the recording printer, the
// prescription block of the glasses page at its laid-out place, and a prescription printed
// to a PDF file read back with pdftotext.

#include "PrescriptionFixture.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/print/Printer.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "prescriptions/Frmglas.h"
#include "prescriptions/LayoutDrawing.h"
#include "prescriptions/frmglaspw.h"
#include "prescriptions/frmwizarddrug.h"
#include "prescriptions/frmwizardglass.h"
#include "support/TestEnvironment.h"
#include "support/windows/Overprint.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTableWidget>

using namespace Qt::StringLiterals;

using namespace rxtest;
using Operation = printing::RecordingSurface::Operation;
using Kind = printing::RecordingSurface::Kind;

namespace {

// Positions are stored in millimetres but recorded in twips, 1440 to the inch of 25.4 mm. That
// makes about 56.69 twips to the millimetre, so 12 mm is about 680.
constexpr double twipsPerMm = 1440.0 / 25.4;

// Finds the first printed text that matches exactly, or gives nullptr when there is none. The
// pointer leads into the printer's own recording, so it must not be kept once that recording is
// cleared or added to.
const Operation* textOperation(const printing::RecordingSurface& printer, const QString& text)
{
    for (const Operation& operation : printer.operations())
        if (operation.kind == Kind::Text && operation.text == text)
            return &operation;
    return nullptr;
}

void expectAt(const printing::RecordingSurface& printer, const QString& text, double xMm, double yMm)
{
    const Operation* drawn = textOperation(printer, text);
    // A failed ASSERT leaves only this helper, not the test that called it. It protects the two
    // reads below from a null pointer, and the message lists what was printed instead.
    ASSERT_NE(drawn, nullptr) << text.toStdString()
                              << " not printed: " << printer.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_NEAR(drawn->at.x(), xMm * twipsPerMm, 1) << text.toStdString();
    EXPECT_NEAR(drawn->at.y(), yMm * twipsPerMm, 1) << text.toStdString();
}

// A prescription body handed to the wizard as the prescription writer hands it; the user acts
// in the wizard shown.
void inPrescriptionWizard(const QString& body, std::function<void(frmwizarddrug&)> act)
{
    // The answer has to be registered before the call below, which shows the wizard and lets this
    // function act in it.
    ui::testing::answerModal<frmwizarddrug>(std::move(act));
    QWidget owner;
    // Settings record 6 is the one the prescription layout is read from and stored in. The name is
    // passed with its trailing star, and the tests look for it on paper without the star.
    layOutAndPrint(owner, 6, QStringLiteral("Reçete"), QIcon(), QStringLiteral("Rp"), body,
                   QStringLiteral("Şükrü Çağlar*"));
}

using PrintedPage = WriterTest;

TEST_F(PrintedPage, ThePrescriptionPrintsAtTheStoredMillimetres)
{
    // The date item prints the current day, so the clock is fixed to make its text predictable.
    basic::setClockForTest(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    // A layout stored before: name at (15, 30), date at (120, 30), body at (12, 60).
    ayartamponu = ayarkaydi{};
    // The record must carry the name of the window that reads it; a layout stored under another
    // window's name is ignored and the defaults are used.
    ayartamponu.formadi = QStringLiteral("frmwizarddrug");
    const qint16 stored[] = {-1, -1, -1, -1, 0, 20, 4, 8, 16, 15, 30, 120, 30, 12, 60, 10, 0, 0, 0, 0};
    // The record has separately named fields, so this table of pointers lets the loop fill them by
    // index. Both arrays need 20 entries in the same order: stored[9] and stored[10], 15 and 30,
    // land in i9 and i10 as the name's place.
    qint16* fields[] = {&ayartamponu.i0,  &ayartamponu.i1,  &ayartamponu.i2,  &ayartamponu.i3,
                        &ayartamponu.i4,  &ayartamponu.i5,  &ayartamponu.i6,  &ayartamponu.i7,
                        &ayartamponu.i8,  &ayartamponu.i9,  &ayartamponu.i10, &ayartamponu.i11,
                        &ayartamponu.i12, &ayartamponu.i13, &ayartamponu.i14, &ayartamponu.i15,
                        &ayartamponu.i16, &ayartamponu.i17, &ayartamponu.i18, &ayartamponu.i19};
    for (int index = 0; index < 20; ++index)
        *fields[index] = stored[index];
    ayartamponu.s0 = QStringLiteral("0");
    ayartamponu.s1 = QStringLiteral("Liberation Sans");
    // Written before the wizard opens, since the wizard takes its layout from the record.
    writeSettingRecord(6);

    printing::RecordingSurface& printer = recordingPrinter();
    inPrescriptionWizard(QStringLiteral("1 - Aspirin   2\n    S: 1x1"),
                         [](frmwizarddrug& wizard) { wizard.ButYazdır_Click(); });

    expectAt(printer, QStringLiteral("Şükrü Çağlar"), 15, 30);
    // The expected text comes from the same date formatter, so the check does not depend on the
    // regional date format.
    expectAt(printer, basic::shortDateText(QDate(2024, 3, 15)), 120, 30);
    // The heading "Rp" takes the body's own place, and the entries follow beneath it.
    expectAt(printer, QStringLiteral("Rp"), 12, 60);
    const Operation* name = textOperation(printer, QStringLiteral("Şükrü Çağlar"));
    // The name is bold at 12 points although the stored font size is 10; the body entries below
    // keep the plain stored size.
    EXPECT_TRUE(name->font.bold);
    EXPECT_DOUBLE_EQ(name->font.size, 12);
    const Operation* entry = textOperation(printer, QStringLiteral("1 - Aspirin   2"));
    ASSERT_NE(entry, nullptr) << printer.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_NEAR(entry->at.x(), 12 * twipsPerMm, 1) << "every body line starts at the body's left";
    // Only "below the heading" is checked, because the exact distance depends on the height of the
    // font's lines.
    EXPECT_GT(entry->at.y(), 60 * twipsPerMm);
    EXPECT_FALSE(entry->font.bold);
    EXPECT_DOUBLE_EQ(entry->font.size, 10);
}

TEST_F(PrintedPage, SwitchedOffItemsAreNotPrinted)
{
    printing::RecordingSurface& printer = recordingPrinter();
    inPrescriptionWizard(QStringLiteral("1 - Aspirin   2"), [](frmwizarddrug& wizard) {
        // The four entries of the list are switched off before printing. The body is not among
        // them, so its text must still come out.
        for (int entry = 0; entry < 4; ++entry)
            wizard.LstGörüntüle->item(entry)->setCheckState(Qt::Unchecked);
        wizard.ButYazdır_Click();
    });
    EXPECT_EQ(textOperation(printer, QStringLiteral("Şükrü Çağlar")), nullptr);
    EXPECT_NE(textOperation(printer, QStringLiteral("1 - Aspirin   2")), nullptr);
}

TEST_F(PrintedPage, TheGlassesBlockPrintsWhereItWasLaidOut)
{
    printing::RecordingSurface& printer = recordingPrinter();
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    glasses.lblisim->setText(QStringLiteral("Ayşe Kaya"));
    typeInto(glasses.box(1), QStringLiteral("-1.25"));
    // The wizard prints the glasses page, so the page has to be filled before the wizard is opened
    // and told to print.
    glasses.Yazdırpw();
    frmwizardglass& wizard = ui::Windows::get<frmwizardglass>();
    wizard.lblisim->setText(QStringLiteral("Ayşe Kaya"));
    // Rows 9 and 10 of the grid are the left and top of the body, here the whole glasses block.
    // The name is left at its default of 10 and 36 mm.
    wizard.GrdÖzellik->item(9, 1)->setText(QStringLiteral("30"));
    wizard.GrdÖzellik->item(10, 1)->setText(QStringLiteral("70"));
    wizard.ButYazdır_Click();
    expectAt(printer, QStringLiteral("Ayşe Kaya"), 10, 36);
    // Text1 stands 1080 twips right and 1680 down in the block, its text inside its frame.
    const Operation* value = textOperation(printer, QStringLiteral("-1.25"));
    ASSERT_NE(value, nullptr);
    // The block's left edge at 30 mm is about 1701 twips; with 1080 for the box and 45 for the
    // inset the text is expected near 2826. The tolerance of 16 is just over one screen pixel,
    // which is 15 twips at 96 dots an inch.
    EXPECT_NEAR(value->at.x(), 30 * twipsPerMm + 1080 + 45, 16);
    EXPECT_NEAR(value->at.y(), 70 * twipsPerMm + 1680 + 30, 16);
    EXPECT_FALSE(ui::Windows::isLoaded<frmglaspw>()) << "the wizard unloads the page";
}

// No text of the prescription, the test request or the glasses prescription stands over another,
// for a person whose name fills its 40 characters, with the layouts as they come and with the
// date laid out on the name's line (a long name then moves it to the right).
TEST_F(PrintedPage, NoTextStandsOverAnother)
{
    windowtest::writeFiveLineLetterhead();
    const QString name = windowtest::fortyCharacterName();
    // Record 6 holds the prescription layout and record 7 the test request layout; both go through
    // the same wizard.
    for (const int record : {6, 7}) {
        for (const bool dateBesideTheName : {false, true}) {
            printing::RecordingSurface& printer = recordingPrinter();
            ui::testing::answerModal<frmwizarddrug>([dateBesideTheName](frmwizarddrug& wizard) {
                if (dateBesideTheName) {
                    // The date's X at 60 mm, on the name's line.
                    wizard.GrdÖzellik->item(7, 1)->setText(QStringLiteral("60"));
                    // Row 8 is the date's top and row 6 the name's, so copying the cell puts both
                    // on one line whatever the name's default is.
                    wizard.GrdÖzellik->item(8, 1)->setText(wizard.GrdÖzellik->item(6, 1)->text());
                }
                wizard.ButYazdır_Click();
            });
            QWidget owner;
            layOutAndPrint(owner, record, QStringLiteral("Reçete"), QIcon(), QStringLiteral("Rp"),
                           QStringLiteral("1 - Aspirin 100 mg   2\n    S: 1x1"), name + u'*');
            // Shows that the whole name was printed, without its star. Otherwise a missing or
            // shortened name could make the overlap check below pass for nothing.
            EXPECT_TRUE(printer.texts().contains(name)) << printer.texts().join(u'|').toStdString();
            // Comparing with an empty list, rather than testing for emptiness, makes a failure
            // show the texts that overlap.
            EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList()) << record << " " << dateBesideTheName;
        }
    }
    printing::RecordingSurface& printer = recordingPrinter();
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    glasses.lblisim->setText(name);
    typeInto(glasses.box(1), QStringLiteral("-1.25"));
    glasses.Yazdırpw();
    frmwizardglass& wizard = ui::Windows::get<frmwizardglass>();
    wizard.lblisim->setText(name);
    wizard.ButYazdır_Click();
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList()) << "glasses";
}

// Runs the external pdftotext and returns what it writes to standard output, which the final "-"
// asks for; "-layout" keeps the text arranged as on the page. A program that cannot start, needs
// more than 30 seconds or ends with an error gives a marker text, so the callers' searches for
// expected words fail and show the reason.
QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(PrintedPage, APrescriptionPrintedToPdfReadsBack)
{
    basic::setClockForTest(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("recete.pdf"));
    // The recording printer is taken out first, so that the printout goes to the file chosen on
    // the next line.
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    inPrescriptionWizard(QStringLiteral("1 - Aspirin 100 mg   2\n    S: 1x1"),
                         [](frmwizarddrug& wizard) { wizard.ButYazdır_Click(); });
    ASSERT_TRUE(QFile::exists(file));
    const QString text = pdfText(file);
    for (const QString& part :
         {QStringLiteral("Şükrü Çağlar"), basic::shortDateText(QDate(2024, 3, 15)), QStringLiteral("Rp"),
          QStringLiteral("1 - Aspirin 100 mg"), QStringLiteral("S: 1x1")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in:\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Çağlar*")));
    // indexOf gives -1 for a missing text, which would also count as earlier; the loop above has
    // already checked that both texts are there.
    EXPECT_LT(text.indexOf(QStringLiteral("Şükrü")), text.indexOf(QStringLiteral("Rp")));
}

} // namespace

namespace {

// The page of the wizards and the printout are one drawing: the same texts at half the places
// and half the sizes.
TEST(LayoutDrawing, ThePageIsThePrintoutAtHalfScale)
{
    PageLayout layout = defaultPageLayout(80);
    layout.font.name = QStringLiteral("Liberation Sans");
    layout.font.size = 10;
    LayoutContent content;
    content.name = QStringLiteral("Ali Veli");
    content.date = QStringLiteral("15.03.2024");
    // The body is drawn by whoever supplies the content: it receives its top left corner already
    // scaled and must move the surface there itself before printing.
    content.drawBody = [](printing::Surface& surface, QPointF topLeft, double) {
        surface.SetCurrentX(topLeft.x());
        surface.SetCurrentY(topLeft.y());
        surface.Print(QStringLiteral("Rp"));
    };
    printing::RecordingSurface printed;
    printing::RecordingSurface page;
    drawPageLayout(printed, layout, content, twipsPerMm);
    drawPageLayout(page, layout, content, 28.5);
    // The page uses 28.5 twips to the millimetre against about 56.69 on paper, a ratio of about
    // 0.503. The exact quotient is used because a plain 0.5 would be off by more than the
    // tolerance: 10 mm is 285 twips on the page, while half of 566.9 is 283.5.
    const double half = 28.5 / twipsPerMm;
    // Equal texts are required before the loop, which pairs the operations of both drawings by
    // index. The next line also fixes the drawing order: date, name, body.
    ASSERT_EQ(printed.texts(), page.texts());
    ASSERT_EQ(printed.texts(), (QStringList{u"15.03.2024"_s, u"Ali Veli"_s, u"Rp"_s}));
    for (int index = 0; index < printed.operations().size(); ++index) {
        const Operation& full = printed.operations()[index];
        const Operation& small = page.operations()[index];
        EXPECT_NEAR(small.at.x(), full.at.x() * half, 0.5) << full.text.toStdString();
        EXPECT_NEAR(small.at.y(), full.at.y() * half, 0.5) << full.text.toStdString();
        EXPECT_NEAR(small.font.size, full.font.size * half, 0.01) << full.text.toStdString();
        EXPECT_EQ(small.font.bold, full.font.bold);
    }
    layout.shown[2] = false;
    // The surface keeps adding to its recording, so the texts of the first drawing must be cleared
    // before the second is compared.
    printed.clearRecording();
    drawPageLayout(printed, layout, content, twipsPerMm);
    EXPECT_EQ(printed.texts(), (QStringList{u"15.03.2024"_s, u"Rp"_s})) << "a switched-off name is not drawn";
}

} // namespace

namespace {

// The letterhead picture prints at its own size at its place; the icon likewise; without the
// icon file the rest still prints.
TEST_F(PrintedPage, TheLetterheadPicturesPrintAtTheirOwnSizeAtTheirPlaces)
{
    QImage letterhead(400, 60, QImage::Format_RGB32); // 6000 x 900 twips at 96 dots an inch
    letterhead.fill(Qt::white);
    // The picture is saved where the program looks for its letterhead, before the wizard opens and
    // prints.
    letterhead.save(QDir(programyolu).filePath(QStringLiteral("Data/Baslik.bmp")), "BMP");
    printing::RecordingSurface& printer = recordingPrinter();
    inPrescriptionWizard(QStringLiteral("1 - Aspirin"),
                         [](frmwizarddrug& wizard) { wizard.ButYazdır_Click(); });
    QList<Operation> images;
    for (const Operation& operation : printer.operations())
        if (operation.kind == Kind::Image)
            images << operation;
    // The list must hold exactly one picture before images[0] is read. No layout was stored here,
    // so the picture is expected at the default place of 8 and 16 mm, about 454 and 907 twips.
    ASSERT_EQ(images.size(), 1) << "no icon file, one picture";
    EXPECT_NEAR(images[0].at.x(), 8 * twipsPerMm, 1);
    EXPECT_NEAR(images[0].at.y(), 16 * twipsPerMm, 1);
    EXPECT_NEAR(images[0].size.width(), 6000, 1);
    EXPECT_NEAR(images[0].size.height(), 900, 1);
    EXPECT_NE(textOperation(printer, QStringLiteral("1 - Aspirin")), nullptr);
}

TEST_F(PrintedPage, TheGlassesPrescriptionPrintedToPdfReadsBack)
{
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("gozluk.pdf"));
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    glasses.lblisim->setText(QStringLiteral("Ayşe Kaya*"));
    glasses.lbldoctor->setText(QStringLiteral("Dr. Demir"));
    // Typed with a comma but looked for with a point below, so the conversion in the box is
    // followed all the way to the paper.
    typeInto(glasses.box(1), QStringLiteral("-1,25"));
    typeInto(glasses.box(3), QStringLiteral("180"));
    glasses.Yazdırpw();
    frmwizardglass& wizard = ui::Windows::get<frmwizardglass>();
    // The name is handed over with its star still on; the last check shows that the star does not
    // reach the paper.
    wizard.lblisim->setText(glasses.lblisim->text());
    wizard.ButYazdır_Click();
    ASSERT_TRUE(QFile::exists(file));
    const QString text = pdfText(file);
    // "Sph." is not typed anywhere in this test: it belongs to the page's own captions, so finding
    // it shows that the fixed labels are printed along with the values.
    for (const QString& part : {QStringLiteral("Ayşe Kaya"), QStringLiteral("Sph."), QStringLiteral("-1.25"),
                                QStringLiteral("180"), QStringLiteral("Dr. Demir")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in:\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kaya*")));
}

} // namespace

// The examination report: composed from what the window shows, section by section, in the
// report font; printed on the page template through the printing engine, previewed, and
// dumped for every visit into one document.

#include "ExamFixture.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "exam/FrmExam.h"
#include "platform/controls/Label.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/frmprewive.h"
#include "support/TestEnvironment.h"
#include "support/windows/EditorAnswers.h"
#include "support/windows/Overprint.h"
#include "support/windows/PdfText.h"
#include "support/TestToday.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

// The two stars belong to the stored name but must not reach paper: the printed page and the
// heading of the dump both show "Hale Er".
const QString reportPerson = QStringLiteral("Hale Er**");
using testclock::today;
// Stands in the expected reports as the title over the speciality blocks, which take it from the
// window's title.
const QString caption = QStringLiteral("Muayene (Genel)");

class ExamReport : public ::testing::Test {
protected:
    // No visit is stored here, so the window opens on an empty new examination with no history
    // carried over. Tests that need visits add them before opening it.
    void SetUp() override
    {
        setToday(today);
        loadMain(reportPerson, QStringLiteral("1970"));
    }

    // A printer that records what is printed on it, for the rest of the test.
    static const printing::RecordingSurface& recordingPrinter()
    {
        // The reference is taken before the pointer is moved, because the printing engine owns the
        // surface from then on. It stays usable as long as no other printer is installed.
        auto recording = std::make_unique<printing::RecordingSurface>();
        const printing::RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        return printer;
    }

    // Sets a known window title after opening, since the report repeats that title in its text and
    // the tests compare it letter by letter.
    FrmExam& openCaptioned()
    {
        FrmExam& exam = openExam(reportPerson);
        exam.setWindowTitle(caption);
        return exam;
    }

    // The report's paragraphs as composed afresh.
    static QStringList composed(FrmExam& exam)
    {
        // The box is emptied first, so that nothing of an earlier composition is counted.
        // Splitting at the line ends gives one more, empty paragraph when the text ends with a
        // line end: "a\r\nb\r\n" becomes "a", "b" and "".
        exam.Yazı->SetText(QString());
        exam.Yazılar();
        return exam.Yazı->Text().split(QStringLiteral("\r\n"));
    }

    // Fills the boxes of every block. Some values have blanks at their ends on purpose: the
    // complaint and the physical examination lose them in the report, while the check-up and EKG
    // values keep them.
    static void fillAll(FrmExam& exam)
    {
        typeInto(exam.txtşikayet, QStringLiteral("  chest pain  "));
        typeInto(exam.Txthikaye, QStringLiteral("two days"));
        typeInto(exam.txtözgeçmiş, QStringLiteral("asthma"));
        typeInto(exam.txtsoygeçmiş, QStringLiteral("diabetes"));
        typeInto(exam.txtnabız, QStringLiteral("72"));
        typeInto(exam.txtsistol, QStringLiteral("120"));
        typeInto(exam.txtdiastol, QStringLiteral("80"));
        typeInto(exam.txtateş, QStringLiteral("36.5"));
        typeInto(exam.txtboy, QStringLiteral("170"));
        typeInto(exam.txtkilo, QStringLiteral("70"));
        typeInto(exam.txtfizikmuayene, QStringLiteral(" normal "));
        typeInto(exam.txttahlil, QStringLiteral("ECG"));
        typeInto(exam.txtteşhis, QStringLiteral("angina"));
        typeInto(exam.txttedavi, QStringLiteral("nitrate"));
        typeInto(exam.txtöneri, QStringLiteral("rest"));
        typeInto(exam.txtkontrol, QStringLiteral(" in a week "));
        typeInto(exam.txtoralkavite, QStringLiteral("clean"));
        typeInto(exam.Txtnazalkavite, QStringLiteral("open"));
        typeInto(exam.txtSağotoskopi, QStringLiteral("normal R"));
        typeInto(exam.txtSolotoskopi, QStringLiteral("normal L"));
        typeInto(exam.TxtBoyun, QStringLiteral("soft"));
        exam.ComMedeniDurum->setCurrentIndex(2);
        typeInto(exam.TxtİAT, QStringLiteral("13"));
        typeInto(exam.TxtSAT, QStringLiteral("01.06.2024"));
        typeInto(exam.TxtAdedleri, QStringLiteral("regular"));
        typeInto(exam.txtDismenore, QStringLiteral("none"));
        typeInto(exam.txtvaginalakıntı, QStringLiteral("none"));
        // Filled like the others, although no paragraph of the expected report carries this value.
        typeInto(exam.txtkorunma, QStringLiteral("pill"));
        typeInto(exam.txtdiğer, QStringLiteral("-"));
        // Entered as P, G, Y, A, C; the report puts G first whatever the order of typing.
        typeInto(exam.txtp, QStringLiteral("1"));
        typeInto(exam.txtg, QStringLiteral("2"));
        typeInto(exam.txty, QStringLiteral("1"));
        typeInto(exam.txta, QStringLiteral("0"));
        typeInto(exam.txtc, QStringLiteral("0"));
        typeInto(exam.txtgörmesağ, QStringLiteral("1.0"));
        typeInto(exam.txtgörmesol, QStringLiteral("0.9"));
        typeInto(exam.txttasgörsağ, QStringLiteral("1.0"));
        typeInto(exam.txttasgörsol, QStringLiteral("1.0"));
        typeInto(exam.txtgözlüksağ, QStringLiteral("-0.5"));
        typeInto(exam.txtgözlüksol, QStringLiteral("-0.75"));
        typeInto(exam.txthorizontalsağ, QStringLiteral("43"));
        typeInto(exam.txthorizontalsol, QStringLiteral("44"));
        typeInto(exam.txtverticalsağ, QStringLiteral("42"));
        typeInto(exam.txtverticalsol, QStringLiteral("43"));
        typeInto(exam.txtekg, QStringLiteral(" sinus "));
        typeInto(exam.txttele, QStringLiteral("normal"));
        // The report lists the boxes in this order. The last one, Chkstres, is the one that
        // appears there as "Aile Hikayesi".
        for (QCheckBox* box : {exam.ChkHT, exam.ChkDM, exam.ChkHiperlipemi, exam.Chksigara, exam.Chkstres})
            box->setChecked(true);
    }
};

// Builds the expected line for a pair of eye values. The right value is padded to 30 characters so
// that the left column starts at the same place: "1.0" is followed by 27 blanks, and an empty
// value by 30.
QString pair(const QString& caption, const QString& right, const QString& left)
{
    return caption + QStringLiteral("\t\tSağ : ") + right.leftJustified(30) + QStringLiteral("\tSol : ") +
           left;
}

TEST_F(ExamReport, AFullExaminationIsComposedFieldByField)
{
    FrmExam& exam = openCaptioned();
    fillAll(exam);
    // The core part comes first without a title. Each block after it opens with its own: one tab
    // before the caption for the ear, nose and throat and the gynaecology items, two tabs for the
    // eye items, and fixed words for the keratometry and the risk factors. The last empty
    // paragraph stands for the closing line end.
    const QStringList expected{
        QStringLiteral("Şikayet : chest pain"),
        QStringLiteral("Hikaye : two days"),
        QStringLiteral("Özgeçmiş : asthma"),
        QStringLiteral("Soygeçmiş : diabetes"),
        QStringLiteral("Fizik Muayene : "),
        QStringLiteral("Nabız : 72\tTansiyon : 120/80\tAteş : 36.5\tBoy : 170\tKilo : 70"),
        QStringLiteral("normal"),
        QStringLiteral("Tetkik : ECG"),
        QStringLiteral("Teşhis : angina"),
        QStringLiteral("Tedavi : nitrate"),
        QStringLiteral("Öneri : rest"),
        QStringLiteral("Kontrol :  in a week "),
        u'\t' + caption,
        QStringLiteral("Oral Kavite : clean"),
        QStringLiteral("Nazal Kavite : open"),
        QStringLiteral("Otoskopi Sağ : normal R"),
        QStringLiteral("Otoskopi Sol : normal L"),
        QStringLiteral("Boyun : soft"),
        QString(),
        u'\t' + caption,
        QStringLiteral("Medeni Durum : Evli"),
        QStringLiteral("İlk Adet Tarihi : 13"),
        QStringLiteral("Son Adet Tarihi : 01.06.2024"),
        QStringLiteral("Adetleri : regular"),
        QStringLiteral("Dismenore : none"),
        QStringLiteral("Vajinal Akıntı : none"),
        QStringLiteral("Diğer : -"),
        QStringLiteral("G : 2\tP : 1\tY : 1\tA : 0\tC : 0\t"),
        QStringLiteral("\t\t") + caption,
        pair(QStringLiteral("Görme"), QStringLiteral("1.0"), QStringLiteral("0.9")),
        pair(QStringLiteral("Tashihli Görme"), QStringLiteral("1.0"), QStringLiteral("1.0")),
        pair(QStringLiteral("Gözlük"), QStringLiteral("-0.5"), QStringLiteral("-0.75")),
        QStringLiteral("\tKeratometri"),
        pair(QStringLiteral("Horizontal"), QStringLiteral("43"), QStringLiteral("44")),
        pair(QStringLiteral("Vertical"), QStringLiteral("42"), QStringLiteral("43")),
        QString(),
        QStringLiteral("EKG :  sinus "),
        QStringLiteral("Tele : normal"),
        QStringLiteral("\tRisk Faktörleri"),
        QStringLiteral("HT"),
        QStringLiteral("DM"),
        QStringLiteral("Hiperlipemi"),
        QStringLiteral("Sigara"),
        QStringLiteral("Aile Hikayesi"),
        QString(),
    };
    const QStringList paragraphs = composed(exam);
    for (qsizetype i = 0; i < std::max(expected.size(), paragraphs.size()); ++i)
        EXPECT_EQ(paragraphs.value(i, QStringLiteral("<none>")), expected.value(i, QStringLiteral("<none>")))
            << "paragraph " << i;
}

// The core headings are written even without a value, down to the slash of the blood pressure,
// while the check-up line and the speciality blocks are left out. The empty paragraph after the
// measurements is the empty physical examination; the one at the end comes from the last line end.
TEST_F(ExamReport, AnEmptyExaminationHasTheCoreSectionsOnly)
{
    FrmExam& exam = openCaptioned();
    EXPECT_EQ(
        composed(exam),
        (QStringList{QStringLiteral("Şikayet : "), QStringLiteral("Hikaye : "), QStringLiteral("Özgeçmiş : "),
                     QStringLiteral("Soygeçmiş : "), QStringLiteral("Fizik Muayene : "),
                     QStringLiteral("Nabız : \tTansiyon : /\tAteş : \tBoy : \tKilo : "), QString(),
                     QStringLiteral("Tetkik : "), QStringLiteral("Teşhis : "), QStringLiteral("Tedavi : "),
                     QStringLiteral("Öneri : "), QString()}));
}

// A single filled item is enough to open the block, and the empty ones beside it are skipped. The
// items share one line, each followed by a tab, so the last paragraph is "G : 3" with its tab and
// not an empty one.
TEST_F(ExamReport, TheGynaecologyItemsEndTheReportWithoutALineEnd)
{
    FrmExam& exam = openCaptioned();
    typeInto(exam.txtg, QStringLiteral("3"));
    const QStringList paragraphs = composed(exam);
    EXPECT_EQ(paragraphs.last(), QStringLiteral("G : 3\t"));
    EXPECT_EQ(paragraphs.value(paragraphs.size() - 2), u'\t' + caption);
}

// One value of the two is enough for the line to be written. The missing right value becomes 30
// blanks, which keeps the left one in its column.
TEST_F(ExamReport, AnEyePairWithOnlyItsLeftValueKeepsTheRightColumn)
{
    FrmExam& exam = openCaptioned();
    typeInto(exam.txtgörmesol, QStringLiteral("0.8"));
    EXPECT_TRUE(composed(exam).contains(pair(QStringLiteral("Görme"), QString(), QStringLiteral("0.8"))));
}

// A box in the third state is not unchecked, which opens the title, but not checked either, which
// is what its own line needs. The title is therefore followed directly by the end of the text.
TEST_F(ExamReport, AGreyRiskBoxOpensTheTitleButIsNotListed)
{
    FrmExam& exam = openCaptioned();
    exam.ChkDM->setCheckState(Qt::PartiallyChecked);
    const QStringList paragraphs = composed(exam);
    EXPECT_EQ(paragraphs.mid(paragraphs.size() - 3),
              (QStringList{QString(), QStringLiteral("\tRisk Faktörleri"), QString()}));
}

TEST_F(ExamReport, HeadingsAreBoldTitlesUnderlinedAndRiskFactorsNeverBold)
{
    FrmExam& exam = openCaptioned();
    // A bold report font is the telling case: the values follow it, so a risk factor that is not
    // bold must have had the bold taken off.
    printing::FontStyle font;
    font.name = QStringLiteral("Arial");
    font.size = 11;
    font.bold = true;
    exam.setReportFont(font, 0);
    typeInto(exam.txtşikayet, QStringLiteral("x"));
    typeInto(exam.TxtBoyun, QStringLiteral("y"));
    exam.ChkHT->setChecked(true);
    composed(exam);
    const QString text = exam.Yazı->Text();
    // Looks up the format of the first character of a part, using its position in the text as the
    // index in the character walk. The part has to occur in the text: for a missing one indexOf()
    // gives -1, which at() answers with an exception.
    const auto formatAt = [&](const QString& part) {
        const std::vector<richtext::WalkCharacter> walk = exam.Yazı->CharacterWalk();
        return walk.at(static_cast<std::size_t>(text.indexOf(part)));
    };
    EXPECT_TRUE(formatAt(QStringLiteral("Şikayet")).font.bold);
    EXPECT_EQ(formatAt(QStringLiteral("Şikayet")).font.name, QStringLiteral("Arial"));
    EXPECT_EQ(formatAt(QStringLiteral("Şikayet")).font.size, 11);
    // The window's font is bold, so the values are bold too ...
    EXPECT_TRUE(formatAt(QStringLiteral("x\r\n")).font.bold);
    EXPECT_TRUE(formatAt(caption).font.underline);
    EXPECT_FALSE(formatAt(QStringLiteral("Boyun")).font.underline);
    // ... but the names of the risk factors never are.
    EXPECT_FALSE(formatAt(QStringLiteral("HT\r\n")).font.bold);
    // solmarj is the program's variable for the indent, so the check follows its value and does
    // not fix a number.
    EXPECT_EQ(formatAt(QStringLiteral("Şikayet")).indent, solmarj);
}

// --- Printing and previewing through the printing engine ---------------------------------------

// Printing or previewing a record with unsaved entries asks the save question first.
void answerSaveQuestion(int answer)
{
    // Prepares the answer to one question, so it is called once for each time the question will
    // appear, before the action that raises it. The expected text is looked up by its key, as the
    // program does, and follows the language in use.
    ui::testing::answerMessageBox([answer](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgkayityapilsinmi")));
        return answer;
    });
}
using windowtest::pdfText;

TEST_F(ExamReport, PrintingWritesThePageOnItsTemplateToAPdfFile)
{
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("muayene.pdf"));
    // Takes away any recording printer that an earlier test installed, so that the choice set
    // next, with its output file, decides where the page goes.
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    FrmExam& exam = openCaptioned();
    // The number in this label selects the page template, and imzametni supplies the signature
    // that must come last on the page.
    exam.lblsablonno->setText(QStringLiteral("7"));
    imzametni = QStringLiteral("Dr. Ayşe Öztürk");
    typeInto(exam.txtşikayet, QStringLiteral("göğüs ağrısı"));
    typeInto(exam.txtteşhis, QStringLiteral("İskemi"));

    // The typed examination is not saved: the user is asked first and prints it unsaved.
    answerSaveQuestion(ui::vbNo);
    exam.menuItem(QStringLiteral("mnuyazdır"))->trigger();

    const QString text = pdfText(file);
    qsizetype at = 0;
    for (const QString& part : {QStringLiteral("İsim"), QStringLiteral("Hale Er"),
                                QStringLiteral("15.06.2024"), QStringLiteral("Şikayet : göğüs ağrısı"),
                                QStringLiteral("Teşhis : İskemi"), QStringLiteral("Dr. Ayşe Öztürk")}) {
        // Each search starts where the last find ended, so the parts must stand on the page in
        // this order and not merely be present. A missing part stops the test and shows the whole
        // text of the page.
        const qsizetype found = text.indexOf(part, at);
        ASSERT_GE(found, 0) << part.toStdString() << " in:\n" << text.toStdString();
        at = found + part.size();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Er*")));
}

// Three steps nest here: the item asks the save question, then opens the preview, and the
// preview's own print item sends the page. Both answers are prepared before the trigger, since all
// of it happens inside that one call.
TEST_F(ExamReport, PrintInThePreviewPrintsThePageOnce)
{
    const printing::RecordingSurface& printer = recordingPrinter();
    FrmExam& exam = openCaptioned();
    typeInto(exam.txtşikayet, QStringLiteral("cough"));
    answerSaveQuestion(ui::vbNo);
    QStringList previewed;
    ui::testing::answerModal<frmprewive>([&previewed](frmprewive& preview) {
        previewed << preview.windowTitle();
        preview.mnuyazdır->trigger();
    });

    exam.menuItem(QStringLiteral("mnuonizleme"))->trigger();

    // A list and not a flag, so that a preview opened twice would show up as a second entry.
    EXPECT_EQ(previewed, QStringList{QStringLiteral("Önizleme")});
    const QStringList texts = printer.texts();
    // The texts are joined before counting, so the complaint is counted over the whole print. One
    // find and one EndDoc together mean one copy in one print job.
    EXPECT_EQ(texts.join(QString()).count(QStringLiteral("cough")), 1);
    EXPECT_EQ(
        std::count_if(printer.operations().begin(), printer.operations().end(),
                      [](const auto& op) { return op.kind == printing::RecordingSurface::Kind::EndDoc; }),
        1);
    // yazdirilsin is shared by the whole program and must be empty again after the job; the test
    // of leaving the preview asks the same.
    EXPECT_TRUE(yazdirilsin.isEmpty());
}

// Closing the preview must leave the printer untouched: not even a started document may be
// recorded.
TEST_F(ExamReport, LeavingThePreviewPrintsNothing)
{
    const printing::RecordingSurface& printer = recordingPrinter();
    FrmExam& exam = openCaptioned();
    typeInto(exam.txtşikayet, QStringLiteral("cough"));
    answerSaveQuestion(ui::vbNo);
    ui::testing::answerModal<frmprewive>([](frmprewive& preview) { preview.close(); });
    exam.menuItem(QStringLiteral("mnuonizleme"))->trigger();
    EXPECT_TRUE(printer.operations().isEmpty());
    EXPECT_TRUE(yazdirilsin.isEmpty());
}

// --- The dump of every visit ------------------------------------------------------------------

TEST_F(ExamReport, TheDumpWritesEveryVisitOldestFirstAndReturnsToTheVisitShown)
{
    // The later visit is stored first, so that date order and the order of storing differ and the
    // dump shows which one it follows.
    const qint64 later =
        addExamination(reportPerson, QDate(2024, 5, 2), 20, {{"Complain", dao::Value(QStringLiteral("b"))}});
    const qint64 earlier =
        addExamination(reportPerson, QDate(2024, 1, 7), 20, {{"Complain", dao::Value(QStringLiteral("a"))}});
    FrmExam& exam = openCaptioned();
    // Row 1 is the visit of 2 May. The dump has to come back to it after going through both
    // visits.
    exam.Lstmuayeneler->setCurrentRow(1);
    ASSERT_EQ(exam.recordNumber(), later);
    const QString file =
        QDir(testsupport::programFolder()).filePath(QStringLiteral("Documents/Diseases/dump.rtf"));
    // The dump opens in the document editor as a changed, untitled document; the user saves it.
    windowtest::EditorSeen seen;
    // Prepared before the click, because it has to be waiting when the dump opens the editor. It
    // saves the document to the given file and notes what the editor showed.
    windowtest::saveFromEditor(file, &seen);

    exam.tbToolBar_ButtonClick(QStringLiteral("dokum"));

    EXPECT_TRUE(seen.changed);
    EXPECT_TRUE(seen.initialFolder.endsWith(QStringLiteral("Documents/Diseases")));
    EXPECT_EQ(seen.caption, dilmetni(QStringLiteral("muayenedokumu")) + QStringLiteral("..."));
    // The editor must have received exactly the text composed in the window's own report box.
    EXPECT_EQ(seen.text, exam.Yazı->Text());
    richtext::RichTextBox document;
    ASSERT_TRUE(document.LoadFile(file));
    const QStringList lines = document.Text().split(QStringLiteral("\r\n"));
    // The four lines read by index below have to exist, so the test stops here if the document is
    // shorter.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("\tHale Er"));
    // The heading in the report font, bold, underlined and four points larger (the file keeps
    // sizes to half points).
    const std::vector<richtext::WalkCharacter> walk = exam.Yazı->CharacterWalk();
    // The first capital H of the text is that of "Hale Er", as nothing but a line end and a tab
    // stands before it.
    const richtext::WalkCharacter& heading =
        walk.at(static_cast<std::size_t>(exam.Yazı->Text().indexOf(u'H')));
    EXPECT_TRUE(heading.font.bold);
    EXPECT_TRUE(heading.font.underline);
    EXPECT_EQ(heading.font.size, exam.reportFont().size + 4);
    EXPECT_EQ(lines[2], QStringLiteral("07.01.2024"));
    EXPECT_EQ(lines[3], QStringLiteral("Şikayet : a"));
    // One separator for each of the two visits, the last one included.
    EXPECT_EQ(lines.count(QStringLiteral("    ------------------   ")), 2);
    const qsizetype second = lines.indexOf(QStringLiteral("02.05.2024"));
    ASSERT_GT(second, 3);
    EXPECT_EQ(lines[second + 1], QStringLiteral("Şikayet : b"));
    EXPECT_EQ(exam.recordNumber(), later);
    EXPECT_EQ(exam.Lstmuayeneler->currentRow(), 1);
    Q_UNUSED(earlier);
}

// The report is composed from what the window shows, so going through the stored visits would
// replace the typed complaint. Cancel has to end the dump before that. The handler is called
// directly here, without the menu item.
TEST_F(ExamReport, TheDumpAsksFirstWhenANewExaminationIsTyped)
{
    addExamination(reportPerson, QDate(2024, 5, 2), 20);
    FrmExam& exam = openCaptioned();
    typeInto(exam.txtşikayet, QStringLiteral("typed"));
    ui::testing::answerMessageBox(ui::vbCancel);
    exam.mnumuayenedökümü_Click();
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("typed"));
}

// No text of the examination report stands over another under any template, for a person whose
// name fills its 40 characters and a letterhead of five lines.
TEST(ExamReportOverprint, NoTextStandsOverAnotherUnderAnyTemplate)
{
    setToday(today);
    loadMain(windowtest::fortyCharacterName(), QStringLiteral("1970"));
    // Together with the name of full length and the signature of two lines, this makes the header
    // and footer as crowded as the test needs.
    windowtest::writeFiveLineLetterhead();
    imzametni = QStringLiteral("Dr. Ayşe Öztürk\r\nKardiyoloji Uzmanı");
    // Each template gets its own window and its own recording printer, so the texts of one page
    // are not compared with those of another.
    for (int number = 0; number <= 9; ++number) {
        FrmExam& exam = openExam(windowtest::fortyCharacterName());
        exam.lblsablonno->setText(QString::number(number));
        typeInto(exam.txtşikayet, QStringLiteral("göğüs ağrısı"));
        typeInto(exam.txtteşhis, QStringLiteral("İskemi"));
        auto recording = std::make_unique<printing::RecordingSurface>();
        const printing::RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        answerSaveQuestion(ui::vbNo);
        exam.menuItem(QStringLiteral("mnuyazdır"))->trigger();
        // An empty page has no overlapping texts and would pass the next check, so something must
        // have been printed first.
        EXPECT_FALSE(printer.texts().isEmpty());
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList()) << "template " << number;
        // Answering No before printing left the examination unsaved, so closing the window raises
        // the question a second time and needs an answer of its own.
        answerSaveQuestion(ui::vbNo); // closed unsaved
        ui::unload(&exam);
    }
}

} // namespace

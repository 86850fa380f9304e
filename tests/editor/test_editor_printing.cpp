// The document editor's printout through the printing engine: the page template's heading,
// the document over as many pages as it needs, read back from a PDF with pdftotext; the
// preview shows the same pages; the template chooser's Cancel keeps the template.

#include "EditorFixture.h"
#include "core/ProgramVariables.h"
#include "editor/FrmWrite.h"
#include "platform/controls/Label.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "print/frmpattern.h"
#include "platform/print/PictureBox.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "support/TestEnvironment.h"
#include "support/windows/Overprint.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/PdfText.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::loadEditor;

namespace {

using EditorPrinting = EditorTest;

QString printToFile(const QString& name)
{
    const QString file = QDir(testsupport::programFolder()).filePath(name);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    return file;
}

// Numbered paragraphs, enough for three pages.
QString longDocument(int paragraphs)
{
    QString rtf =
        u"{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}}\\f0\\fs24 "_s;
    for (int i = 1; i <= paragraphs; ++i)
        rtf += u"Paragraf %1 \\'fe\\'f0\\'fd \\'e7ocuk g\\'f6z\\'fc\\par "_s.arg(i);
    return rtf + u'}';
}

TEST_F(EditorPrinting, AThreePageDocumentPrintsEveryLineOnThreePagesWithTheNameLine)
{
    const QString file = printToFile(u"belge.pdf"_s);
    FrmWrite& editor = loadEditor();
    editor.setDocumentRtf(longDocument(110));
    editor.lblsablonno->setText(u"7"_s); // name and date, signature
    imzametni = u"Dr. Ayşe Kaya"_s;
    const qint16 margin = solmarj;

    editor.mnuyazdır_Click();

    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    EXPECT_EQ(text.count(u'\f'), 3) << text.toStdString();
    for (int i = 1; i <= 110; ++i)
        EXPECT_TRUE(text.contains(u"Paragraf %1 şğı çocuk gözü"_s.arg(i))) << i;
    EXPECT_TRUE(text.contains(u"Şule Öztürk"_s));
    EXPECT_FALSE(text.contains(u"Öztürk*"_s));
    EXPECT_LT(text.indexOf(u"Paragraf 110 "_s), text.lastIndexOf(u"Dr. Ayşe Kaya"_s));
    EXPECT_EQ(solmarj, margin) << "the editor's margin is its own";
}

TEST_F(EditorPrinting, APageBreakOfTheDocumentStartsANewPage)
{
    const QString file = printToFile(u"sayfa.pdf"_s);
    FrmWrite& editor = loadEditor();
    editor.setDocumentRtf(
        u"{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0 Liberation Serif;}}\\f0 Birinci sayfa\\par\\page "
        "\\pard \\'dc\\'e7\\'fcnc\\'fc de\\'f0il, ikinci sayfa\\par}"_s);
    editor.lblsablonno->setText(u"0"_s);
    editor.mnuyazdır_Click();
    const QStringList pages = windowtest::pdfText(file).split(u'\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"Birinci sayfa"_s));
    EXPECT_FALSE(pages[0].contains(u"ikinci sayfa"_s));
    EXPECT_TRUE(pages[1].contains(u"Üçüncü değil, ikinci sayfa"_s));
}

TEST_F(EditorPrinting, ThePreviewShowsThePagesThatPrint)
{
    const QString file = printToFile(u"onizleme.pdf"_s);
    FrmWrite& editor = loadEditor();
    editor.setDocumentRtf(longDocument(110));
    editor.lblsablonno->setText(u"0"_s);
    int pages = 0;
    ui::testing::answerModal<frmpreview1>([&pages](frmpreview1& preview) {
        pages = preview.pageCount();
        preview.close();
    });
    editor.mnuonizleme_Click();
    EXPECT_TRUE(yazdirilsin.isEmpty());
    EXPECT_FALSE(QFile::exists(file)) << "closing the preview prints nothing";
    editor.mnuyazdır_Click();
    EXPECT_EQ(pages, windowtest::pdfText(file).count(u'\f'));
    EXPECT_GE(pages, 2);
}

// On a desktop of a dark palette the document, its name line and the signature print dark on
// white paper, and the preview shows the page white.
TEST_F(EditorPrinting, OnADarkDesktopTheDocumentPrintsAndPreviewsDarkOnWhitePaper)
{
    const windowtest::DarkDesktopScope dark;
    const QString file = printToFile(u"koyu-belge.pdf"_s);
    FrmWrite& editor = loadEditor();
    editor.setDocumentRtf(longDocument(5));
    editor.lblsablonno->setText(u"7"_s); // name and date, signature
    imzametni = u"Dr. Ayşe Kaya"_s;
    QColor page;
    ui::testing::answerModal([&page](QWidget& preview) {
        if (auto* pages = qobject_cast<frmpreview1*>(&preview))
            page = pages->Picture1->grab().toImage().pixelColor(2, 2);
        else if (auto* onePage = qobject_cast<frmprewive*>(&preview))
            page = onePage->picgor->grab().toImage().pixelColor(2, 2);
        preview.close();
    });
    editor.mnuonizleme_Click();
    EXPECT_GE(page.lightness(), 240) << page.name().toStdString();
    editor.mnuyazdır_Click();
    int words = 0;
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    EXPECT_GE(words, 20);
}

TEST_F(EditorPrinting, CancellingTheTemplateChooserKeepsTheTemplate)
{
    FrmWrite& editor = loadEditor();
    editor.lblsablonno->setText(u"3"_s);
    sablonno = 8;
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) { chooser.close(); });
    editor.mnuşablon_Click();
    EXPECT_EQ(editor.lblsablonno->text(), u"3"_s);
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) {
        chooser.List1->setCurrentRow(5);
        chooser.ButTamam->click();
    });
    editor.mnuşablon_Click();
    EXPECT_EQ(editor.lblsablonno->text(), u"5"_s);
}

// The page's places: the body's lines all start at the margin where the letterhead and the
// name line do, an indented or centred paragraph too and each paragraph at its own line; the
// page of the text alone starts its body at the margin's depth; the name follows the caption
// of "isim" at once; the signature stands 400 twips under the last line.
TEST_F(EditorPrinting, TheBodyTheNameLineAndTheSignatureStandAtTheEditorsPlaces)
{
    auto recording = std::make_unique<printing::RecordingSurface>();
    printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    FrmWrite& editor = loadEditor();
    editor.setDocumentRtf(u"{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}}\\f0\\fs24 "
                          "\\pard Birinci paragraf\\par "
                          "\\pard\\li1440 Girintili paragraf\\par "
                          "\\pard\\qc Ortalanmis paragraf\\par "
                          "\\pard Son paragraf\\par}"_s);
    imzametni = u"Dr. Ayşe Kaya"_s;
    const auto textAt = [&printer](const QString& text) -> const printing::RecordingSurface::Operation* {
        for (const auto& operation : printer.operations())
            if (operation.kind == printing::RecordingSurface::Kind::Text && operation.text.startsWith(text))
                return &operation;
        return nullptr;
    };
    const QStringList paragraphs{u"Birinci paragraf"_s, u"Girintili paragraf"_s, u"Ortalanmis paragraf"_s,
                                 u"Son paragraf"_s};

    struct Case {
        const char* templateNumber;
        double bodyTop;
    };
    for (const Case& c : {Case{"0", 1150}, Case{"5", 300}, Case{"7", 2700}}) {
        SCOPED_TRACE(c.templateNumber);
        printer.clearRecording();
        editor.lblsablonno->setText(QString::fromLatin1(c.templateNumber));
        editor.mnuyazdır_Click();
        for (const QString& paragraph : paragraphs) {
            const auto* line = textAt(paragraph);
            ASSERT_NE(line, nullptr) << paragraph.toStdString() << " in " << printer.texts().join(u'|').toStdString();
            EXPECT_NEAR(line->at.x(), 1150, 1) << paragraph.toStdString();
        }
        EXPECT_NEAR(textAt(paragraphs.first())->at.y(), c.bodyTop, 1);
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
        if (c.templateNumber == std::string("0"))
            continue;
        const auto* last = textAt(paragraphs.last());
        // The signature is drawn a character at a time: its first letter, under the body.
        const printing::RecordingSurface::Operation* signature = nullptr;
        for (const auto& operation : printer.operations())
            if (operation.kind == printing::RecordingSurface::Kind::Text && operation.at.y() > last->at.y())
                signature = signature ? signature : &operation;
        ASSERT_NE(signature, nullptr);
        EXPECT_TRUE(signature->text.startsWith(u'D')) << signature->text.toStdString();
        EXPECT_NEAR(signature->at.y(), last->at.y() + printing::TextMeasure::lineHeight(last->font) + 400, 2);
    }

    // The name line: the caption of "isim", ": " and the name right after it.
    const auto* caption = textAt(u"İsim"_s);
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(caption->at.x(), 1150, 1);
    EXPECT_NEAR(caption->at.y(), 2100, 1);
    const auto* colon = textAt(u": "_s);
    ASSERT_NE(colon, nullptr);
    EXPECT_NEAR(colon->at.x(), 1150 + printing::TextMeasure::width(caption->font, caption->text), 1)
        << "no print zone between the caption and the name";
    printing::InstallPrinter(nullptr);
}

} // namespace

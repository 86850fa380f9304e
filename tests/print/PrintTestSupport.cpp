/*
 * Supplies the printing tests with a sample report window, a printer that records what is drawn,
 * letterhead files in the Data folder and functions that search a recording. A test fills the
 * window's fields, lets the engine draw on a recording surface and then reads the operations back
 * by kind or by text. The report takes its left indent from the global solmarj, so the fixture's
 * set-up has to come before the report is composed. Sizes are given in twips and turned into
 * pixels at 15 twips each, which is 96 dpi.
 */
#include "PrintTestSupport.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/klasorleriolustur.h"
#include "platform/controls/Label.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "print/ReportFont.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QImage>

namespace printtest {

void PrintTest::SetUp()
{
    // The program folder as the main window's load sets it, and the margin of "CurX".
    klasorleriolustur();
    // A global that a test may change, so it is set again before each one.
    solmarj = 1200;
}

QFont reportFont()
{
    return printing::qtFontOf(arial(10));
}

printing::FontStyle arial(double size, bool bold)
{
    printing::FontStyle font;
    font.name = QStringLiteral("Arial");
    font.size = size;
    font.bold = bold;
    return font;
}

// The child widgets have the window as parent and are deleted with it; the raw pointers own
// nothing.
SampleReportWindow::SampleReportWindow()
{
    setObjectName(QStringLiteral("SampleReportWindow"));
    lblsablonno = new controls::Label(this);
    lblsablonno->setObjectName(QStringLiteral("lblsablonno"));
    lblsablonno->hide();
    lblsablonno->setText(QStringLiteral("0"));
    lblisim = new QLabel(this);
    lblisim->setObjectName(QStringLiteral("lblisim"));
    lblisim->hide();
    txttarih = new QDateEdit(this);
    txttarih->setObjectName(QStringLiteral("txttarih"));
    // A fixed date keeps the printed report the same on every day the tests run.
    txttarih->setDate(QDate(2024, 3, 15));
    Yazı = new richtext::RichTextBox(this);
    Yazı->setObjectName(QStringLiteral("Yazı"));
    Yazı->hide();
    setFont(reportFont());
}

void SampleReportWindow::setTemplate(int number)
{
    lblsablonno->setText(QString::number(number));
}

QLabel& SampleReportWindow::templateLabel()
{
    return *lblsablonno;
}

QString SampleReportWindow::sisim() const
{
    QString name = lblisim->text();
    // "Ali**" becomes "Ali" and "*Ali" stays. A name of stars only ends as an empty text, where
    // endsWith is false and the loop stops.
    while (name.endsWith(u'*'))
        name.chop(1);
    return name;
}

QDate SampleReportWindow::reportDate() const
{
    return txttarih->date();
}

void SampleReportWindow::Yazılar()
{
    Yazı->SetSelIndent(solmarj);
    Yazı->SetSelHangingIndent(3500);
    Yazı->SetRightMargin(11500);
    for (const auto& [caption, value] : fields) {
        // The font applies to the text inserted next, so it is chosen before each insertion. A
        // field "Ad" with value "Ali" gives a bold "Ad : ", then "Ali" in the normal font and a
        // line feed.
        kalinyazisec(*this, *Yazı);
        Yazı->SetSelText(caption + QStringLiteral(" : "));
        yazifontusec(*this, *Yazı);
        Yazı->SetSelText(value + QLatin1Char('\n'));
    }
}

printing::RecordingSurface& recordingPrinter()
{
    auto surface = std::make_unique<printing::RecordingSurface>();
    // Taken before the move, which empties the pointer but leaves the object where it is. The
    // reference holds only as long as this printer stays installed.
    printing::RecordingSurface& recording = *surface;
    printing::InstallPrinter(std::move(surface));
    return recording;
}

namespace {

void writePicture(const QString& file, QSize twips, const char* format)
{
    // Whole-number division, so a remainder is dropped: 4800 x 600 twips give 320 x 40 pixels.
    QImage picture(twips.width() / 15, twips.height() / 15, QImage::Format_RGB32);
    picture.fill(QColor(20, 60, 160));
    // 3780 dots per metre are about 96 dpi, which matches the 15 twips per pixel above.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    picture.save(dataPath(file), format);
}

} // namespace

void writeLetterhead(const QString& rtf, int renderedWidthTwips, QSize logoTwips)
{
    QFile file(dataPath(QStringLiteral("Baslik.rtf")));
    // A null text writes no file and leaves an existing one alone, whereas an empty but non-null
    // text writes an empty file.
    if (!rtf.isNull() && file.open(QIODevice::WriteOnly))
        file.write(rtf.toLatin1());
    file.close();
    if (renderedWidthTwips > 0)
        writePicture(QStringLiteral("Baslik.bmp"), QSize(renderedWidthTwips, 600), "BMP");
    // isEmpty() is true as soon as one side is 0 or less, so a logo needs both.
    if (!logoTwips.isEmpty())
        writePicture(QStringLiteral("Baslik.ico"), logoTwips, "ICO");
}

void writeSimpleLetterhead(int renderedWidthTwips, QSize logoTwips)
{
    // The "ğ" is written as \'f0 in code page 1254. The string itself is therefore plain ASCII and
    // loses nothing when stored as Latin-1. \fs24 counts half points, which makes 12 pt.
    writeLetterhead(QStringLiteral("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fcharset162 Arial;}}"
                                   "\\pard\\f0\\fs24 Corvane Klini\\'f0i\\par}"),
                    renderedWidthTwips, logoTwips);
}

QList<Operation> operationsOf(const printing::RecordingSurface& surface, Kind kind)
{
    QList<Operation> found;
    for (const Operation& operation : surface.operations())
        if (operation.kind == kind)
            found << operation;
    return found;
}

QList<Operation> textOperations(const printing::RecordingSurface& surface)
{
    return operationsOf(surface, Kind::Text);
}

QString drawnText(const printing::RecordingSurface& surface)
{
    // Joined without a separator, so text drawn one character at a time reads as whole words
    // again.
    return surface.texts().join(QString());
}

const Operation* findText(const printing::RecordingSurface& surface, const QString& text)
{
    // The result points to an element of this list and must not be used once the list changes or
    // is gone.
    const QList<Operation>& operations = surface.operations();
    for (qsizetype i = 0; i < operations.size(); ++i) {
        if (operations[i].kind != Kind::Text)
            continue;
        if (operations[i].text == text)
            return &operations[i];
        // Drawn one character at a time: the characters that follow spell the text.
        QString spelled;
        // Collects text from operation i onwards, passing over other kinds, until it is long
        // enough. For "Ali" drawn as "A", "l", "i" it stops after three and returns the "A".
        // Because only the start is compared, a single operation "Ali Veli" is also found for
        // "Ali".
        for (qsizetype j = i; j < operations.size() && spelled.size() < text.size(); ++j)
            if (operations[j].kind == Kind::Text)
                spelled += operations[j].text;
        if (spelled.startsWith(text))
            return &operations[i];
    }
    return nullptr;
}

QList<Operation> imageOperations(const printing::RecordingSurface& surface)
{
    return operationsOf(surface, Kind::Image);
}

std::unique_ptr<printing::RecordingSurface> previewShapedRecording()
{
    auto surface = std::make_unique<printing::RecordingSurface>(QSizeF(12000, 17000), QSizeF(12000, 17000));
    surface->SetPaginate(false);
    return surface;
}

void resizeChildTo(QWidget& window, QWidget& child, QSizeF twips)
{
    const QSize wanted(qRound(twips.width() / 15), qRound(twips.height() / 15));
    // The window changes by what the child lacks: for 3000 twips, or 200 pixels, a child 150 wide
    // makes it 50 wider. This is exact only if the child takes up the whole change, and the new
    // size arrives once the events below have run.
    window.resize(window.size() + wanted - child.size());
    QApplication::processEvents();
}

} // namespace printtest

// The letter wizard's half-scale layout page and its preview: the five pictures placed at the
// grid's millimetres (28.5 twips to the millimetre), the letterhead pictures halved from their
// natural size at every opening, the ruler, the dragging of the pictures and the page's OK that
// writes their places back as whole millimetres; and the body picture showing the lines, fonts
// and name line that the print run prints.

#include "WizardFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Grid.h"
#include "platform/controls/SortedListBox.h"
#include "platform/controls/Twips.h"
#include "platform/print/ImageBox.h"
#include "platform/print/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/MillimetreLayout.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "wizards/AddressSample.h"
#include "wizards/LetterPictures.h"
#include "wizards/PersonAddress.h"
#include "wizards/frmwizardLetter.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <map>

using namespace Qt::StringLiterals;
using namespace wizardtest;

namespace {

using LetterPage = WizardTest;
using Kind = printing::RecordingSurface::Kind;

// A letter of two paragraphs: a long first one that wraps at 9000 twips, with a bold word,
// a larger red one and Turkish letters, and a short second one.
const QString letterRtf =
    u"{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}}"
    "{\\colortbl;\\red200\\green0\\blue0;}"
    "\\pard\\f0\\fs24 Say\\'fdn hastam\\'fdz\\'fdn kontrol\\'fc i\\'e7in \\b yar\\'fdn\\b0  sabah "
    "\\cf1\\fs32 saat onda\\cf0\\fs24  kliniğimize gelmesini rica eder, g\\'f6r\\'fc\\'fclerimizi "
    "bildiririz. Tahlil sonu\\'e7lar\\'fd ekte sunulmu\\'fetur ve de\\'f0erlendirilmi\\'fetir.\\par "
    "\\pard\\li720 Sayg\\'fdlar\\'fdm\\'fdzla.\\par}"_s;

frmwizardLetter& letterWizardWithTheLetterFor(const QStringList& names)
{
    servicestest::setLockOpen(true);
    auto& wizard = ui::Windows::get<frmwizardLetter>();
    for (const QString& name : names) {
        const auto found = wizard.LstTüm->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            wizard.LstTüm_DblClick(found.first());
    }
    wizard.rtfText->SetTextRTF(letterRtf);
    wizard.rtfText->SetRightMargin(9000);
    return wizard;
}

// The letterhead picture Data/Baslik.bmp of 60 x 20 pixels.
void writeLetterheadPicture()
{
    QImage picture(60, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 128));
    const QString data = QDir(testsupport::programFolder()).filePath(u"Data"_s);
    QDir().mkpath(data);
    ASSERT_TRUE(picture.save(QDir(data).filePath(u"Baslik.bmp"_s), "BMP"));
}

QPoint pixelsOf(const QPointF& twips)
{
    return QPoint(controls::twipsToPixels(twips.x()), controls::twipsToPixels(twips.y()));
}

// A press inside a picture and a release at a point of the page, in pixels.
void drag(frmwizardLetter& wizard, printing::ImageBox* picture, QPoint grab, QPoint releaseOnPage)
{
    QTest::mousePress(picture, Qt::LeftButton, {}, grab);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, picture->mapFrom(wizard.piconiz, releaseOnPage));
}

// The characters drawn, line by line (by page and top), blanks left out, each with its font's
// size, weight and colour: what a reader of the page sees.
using DrawnLine = QList<std::tuple<QString, double, bool, QRgb>>;
QList<DrawnLine> drawnLines(const printing::RecordingSurface& surface)
{
    std::map<std::pair<int, long>, DrawnLine> lines;
    for (const auto& operation : surface.operations()) {
        if (operation.kind != Kind::Text || operation.text.trimmed().isEmpty())
            continue;
        for (const QChar character : operation.text)
            if (!character.isSpace())
                lines[{operation.page, std::lround(operation.at.y())}].append(
                    {QString(character), operation.font.size, operation.font.bold, operation.color.rgb()});
    }
    QList<DrawnLine> ordered;
    for (const auto& [place, line] : lines)
        ordered.append(line);
    return ordered;
}

QString lineText(const DrawnLine& line)
{
    QString text;
    for (const auto& character : line)
        text += std::get<0>(character);
    return text;
}

TEST_F(LetterPage, ThePreviewPlacesThePicturesAtTheGridsMillimetresAndOkGivesThemBack)
{
    writeLetterheadPicture();
    addAddressee(u"Ayşe Demir**"_s, u"Sn."_s, {u"Atatürk Cad. 5"_s, u""_s, u"Çankaya"_s});
    auto& wizard = letterWizardWithTheLetterFor({u"Ayşe Demir**"_s});
    ASSERT_TRUE(wizard.piconiz->isHidden());
    wizard.butonizleme->click();
    ASSERT_FALSE(wizard.piconiz->isHidden());
    EXPECT_TRUE(wizard.piconiz->geometry().contains(wizard.rect())) << "the page covers the whole window";
    EXPECT_EQ(wizard.piconiz->BorderStyle(), 1) << "the page has a single-line border";
    EXPECT_EQ(wizard.piconiz->grab().toImage().pixelColor(0, 0), wizard.piconiz->palette().color(QPalette::WindowText));

    const struct {
        printing::ImageBox* picture;
        QPointF twips;
    } defaults[] = {{wizard.ImgIcon, {570, 114}},     {wizard.ImgBaşlık, {228, 456}}, {wizard.ImgAdres, {3705, 456}},
                    {wizard.ImgTarih, {3705, 114}},  {wizard.ImgMektup, {114, 1282.5}}};
    for (const auto& [picture, twips] : defaults) {
        EXPECT_EQ(wizard.placeOnPage(picture), twips) << picture->objectName().toStdString();
        EXPECT_EQ(picture->pos(), pixelsOf(twips)) << picture->objectName().toStdString();
        EXPECT_FALSE(picture->isHidden()) << picture->objectName().toStdString();
    }
    EXPECT_EQ(wizard.GrdÖzellik->Row(), 10);

    // The letterhead picture at half its natural size, stretched into its box.
    const printing::Picture letterhead = letterheadTextPicture();
    ASSERT_FALSE(letterhead.isNull());
    EXPECT_DOUBLE_EQ(wizard.ImgBaşlık->WidthTwips(), letterhead.Width() / 2);
    EXPECT_DOUBLE_EQ(wizard.ImgBaşlık->HeightTwips(), letterhead.Height() / 2);
    EXPECT_TRUE(wizard.ImgBaşlık->Stretch());
    // The address block as the designers draw it, the name without its "**", at half size.
    const QImage sample = addressSampleImage(PersonAddress{u"Sn."_s, u"Ayşe Demir"_s, {u"Atatürk Cad. 5"_s, u"Çankaya"_s}},
                                             printing::fontStyleOf(wizard.TxtAdres->font()), 0);
    EXPECT_DOUBLE_EQ(wizard.ImgAdres->WidthTwips(), sample.width() * controls::TwipsPerPixel / 2);
    EXPECT_DOUBLE_EQ(wizard.ImgAdres->HeightTwips(), sample.height() * controls::TwipsPerPixel / 2);
    EXPECT_GT(wizard.ImgTarih->WidthTwips(), 0);
    // The body: half the editor's line width, as high as the page.
    EXPECT_DOUBLE_EQ(wizard.ImgMektup->WidthTwips(), 4500);
    EXPECT_DOUBLE_EQ(wizard.ImgMektup->HeightTwips(), 3375);

    // The ruler: a dot every 285 twips, 19 along the top edge and the 11 of the left edge that
    // fall within the page.
    const qint32 ink = wizard.piconiz->ForeColor();
    int top = 0;
    int left = 0;
    for (double at = controls::TwipsPerPixel; at < 5655; at += controls::TwipsPerPixel) {
        top += wizard.piconiz->Point(QPointF(at, 0)) == ink;
        left += wizard.piconiz->Point(QPointF(0, at)) == ink;
    }
    EXPECT_EQ(top, 19);
    EXPECT_EQ(left, 11);

    // OK at once gives back the same whole millimetres; typed decimals come back rounded.
    wizard.ButTamam->click();
    EXPECT_TRUE(wizard.piconiz->isHidden());
    const char* const placesBack[] = {"20", "4", "8", "16", nullptr, "130", "16", "130", "4", "4", "45"};
    for (int row = 0; row < 11; ++row) {
        if (placesBack[row]) {
            EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(row, 1), QString::fromUtf8(placesBack[row])) << row;
        }
    }
    EXPECT_FALSE(wizard.ImgBaşlık->Stretch());
    EXPECT_DOUBLE_EQ(wizard.ImgBaşlık->WidthTwips(), letterhead.Width()) << "its natural size again";

    wizard.GrdÖzellik->setTextMatrix(0, 1, u"7,3"_s);
    wizard.GrdÖzellik->setTextMatrix(1, 1, u"7,8"_s);
    wizard.GrdÖzellik->setTextMatrix(9, 1, u"abc"_s);
    wizard.butonizleme->click();
    EXPECT_EQ(wizard.placeOnPage(wizard.ImgMektup), QPointF(114, 1282.5)) << "a cell without a number leaves it";
    EXPECT_DOUBLE_EQ(wizard.ImgBaşlık->WidthTwips(), letterhead.Width() / 2) << "halved once, not twice";
    wizard.ButTamam->click();
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(0, 1), u"7"_s);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(1, 1), u"8"_s);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(9, 1), u"4"_s);
    wizard.Butİptal->click();
}

TEST_F(LetterPage, APictureGoesWhereItIsReleasedOnThePageAndOkWritesItsMillimetres)
{
    addAddressee(u"Ali Kaya"_s, {}, {u"Adres"_s});
    auto& wizard = letterWizardWithTheLetterFor({u"Ali Kaya"_s});
    wizard.LstGörüntüle->item(3)->setCheckState(Qt::Unchecked);
    wizard.butonizleme->click();
    EXPECT_TRUE(wizard.ImgTarih->isHidden()) << "the date is not shown";
    EXPECT_FALSE(wizard.ImgIcon->isHidden());

    // Taken 10, 4 pixels inside, released at 100, 50 of the page.
    const QPoint grab(10, 4);
    drag(wizard, wizard.ImgAdres, grab, QPoint(100, 50));
    EXPECT_EQ(wizard.placeOnPage(wizard.ImgAdres), QPointF(1500 - 150, 750 - 60));
    EXPECT_EQ(wizard.ImgAdres->pos(), QPoint(90, 46));
    // Released over another picture: the same point of the page.
    const QPoint overBody = wizard.ImgMektup->geometry().center();
    drag(wizard, wizard.ImgAdres, grab, overBody);
    EXPECT_EQ(wizard.placeOnPage(wizard.ImgAdres), QPointF(overBody) * 15 - QPointF(150, 60));
    // Released over the page's OK: it stays.
    drag(wizard, wizard.ImgAdres, grab, wizard.ButTamam->geometry().center());
    EXPECT_EQ(wizard.placeOnPage(wizard.ImgAdres), QPointF(overBody) * 15 - QPointF(150, 60));
    // Released outside the page: it stays.
    drag(wizard, wizard.ImgAdres, grab, QPoint(-5, 20));
    EXPECT_EQ(wizard.placeOnPage(wizard.ImgAdres), QPointF(overBody) * 15 - QPointF(150, 60));
    // Never above or left of the page; past its right edge it keeps its place.
    drag(wizard, wizard.ImgIcon, grab, QPoint(3, 2));
    EXPECT_EQ(wizard.placeOnPage(wizard.ImgIcon), QPointF(0, 0));
    const int right = wizard.piconiz->width() - 2;
    drag(wizard, wizard.ImgMektup, QPoint(1, 1), QPoint(right, 31));
    EXPECT_EQ(wizard.placeOnPage(wizard.ImgMektup), QPointF((right - 1) * 15, 450));

    wizard.ButTamam->click();
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(0, 1), u"0"_s);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(1, 1), u"0"_s);
    const QPointF address = QPointF(overBody) * 15 - QPointF(150, 60);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(5, 1), QString::number(wholeMillimetresOf(address.x())));
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(6, 1), QString::number(wholeMillimetresOf(address.y())));
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(7, 1), u"130"_s) << "a hidden picture's place is written too";
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(8, 1), u"4"_s);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(9, 1), QString::number(wholeMillimetresOf((right - 1) * 15)));
    EXPECT_GT(wholeMillimetresOf((right - 1) * 15), 190) << "past the page's right edge";
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(10, 1), u"16"_s) << "450 twips are 15.8 mm";
    wizard.Butİptal->click();
}

TEST_F(LetterPage, TheBodyPictureShowsTheLinesFontsAndNameLineThePrintRunPrints)
{
    addAddressee(u"Ayşe Demir**"_s, u"Sn. "_s, {u"Adres"_s});
    auto& wizard = letterWizardWithTheLetterFor({u"Ayşe Demir**"_s});
    const auto walk = wizard.rtfText->CharacterWalk();

    printing::RecordingSurface preview(QSizeF(9000, 6750), QSizeF(9000, 6750));
    preview.SetPaginate(false);
    const std::optional<PersonAddress> person = personAddress(u"Ayşe Demir**"_s);
    ASSERT_TRUE(person);
    drawLetterBodyPicture(preview, walk, letterNameLine(*person), 0, 6750);

    auto& printer = recordingPrinter();
    for (int part = 0; part < 4; ++part)
        wizard.LstGörüntüle->item(part)->setCheckState(Qt::Unchecked);
    wizard.PMektupYazdır();

    const QList<DrawnLine> shown = drawnLines(preview);
    const QList<DrawnLine> printed = drawnLines(printer);
    ASSERT_GE(shown.size(), 4) << "the name line, a wrapped paragraph and the closing";
    EXPECT_EQ(lineText(shown.first()), u"Sn.AyşeDemir"_s) << "the form of address with its blank, no \"**\"";
    EXPECT_EQ(lineText(shown.last()), u"Saygılarımızla."_s);
    ASSERT_EQ(shown.size(), printed.size());
    // The print run's name line is in the printer's font of the moment; the text in its own.
    EXPECT_EQ(lineText(shown.first()), lineText(printed.first()));
    EXPECT_EQ(shown.mid(1), printed.mid(1));
    // The name line stands at the top, the text's first line under it.
    const auto& first = preview.operations().first();
    EXPECT_EQ(first.text, u"Sn.  Ayşe Demir"_s);
    EXPECT_EQ(first.at, QPointF(0, 0));
    wizard.Butİptal->click();
}

TEST_F(LetterPage, WithoutTheNameLineTheTextStartsAtTheTopAndALongLetterStopsAtTheBottom)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    auto& wizard = letterWizardWithTheLetterFor({u"Ali"_s});
    QString longText;
    for (int line = 1; line <= 80; ++line)
        longText += u"Satır %1\r\n"_s.arg(line);
    wizard.rtfText->SetText(longText);
    printing::RecordingSurface preview(QSizeF(9000, 6750), QSizeF(9000, 6750));
    preview.SetPaginate(false);
    drawLetterBodyPicture(preview, wizard.rtfText->CharacterWalk(), std::nullopt, 0, 6750);
    const QList<DrawnLine> lines = drawnLines(preview);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lineText(lines.first()), u"Satır1"_s);
    EXPECT_EQ(preview.operations().first().at.y(), 0);
    EXPECT_LT(lines.size(), 80) << "the rest of the letter is not drawn";
    double lowest = 0;
    for (const auto& operation : preview.operations())
        lowest = std::max(lowest, operation.at.y());
    EXPECT_LE(lowest, 6750);
    EXPECT_GT(lowest, 6750 - 2 * 400) << "drawn down to the bottom";

    // The wizard's picture of the same letter carries ink.
    wizard.LstGörüntüle->item(4)->setCheckState(Qt::Unchecked);
    wizard.butonizleme->click();
    const QImage body = wizard.ImgMektup->Picture().image();
    ASSERT_FALSE(body.isNull());
    int ink = 0;
    for (int y = 0; y < body.height(); ++y)
        for (int x = 0; x < body.width(); ++x)
            ink += qGray(body.pixel(x, y)) < 128;
    EXPECT_GT(ink, 100);
    wizard.ButTamam->click();
    wizard.Butİptal->click();
}

TEST_F(LetterPage, AFirstPersonNoLongerStoredLeavesTheDrawnPicturesAsTheyWereAndThePageStillOpens)
{
    addAddressee(u"Ali"_s, u"Bay"_s, {u"Adres"_s});
    auto& wizard = letterWizardWithTheLetterFor({u"Ali"_s});
    wizard.butonizleme->click();
    wizard.ButTamam->click();
    const QImage address = wizard.ImgAdres->Picture().image();
    const QImage body = wizard.ImgMektup->Picture().image();
    ASSERT_FALSE(address.isNull());
    dbPersonal.Execute(u"DELETE FROM IDCard WHERE Name = ?"_s, {dao::Value(u"Ali"_s)});
    wizard.GrdÖzellik->setTextMatrix(5, 1, u"20"_s);
    wizard.rtfText->SetText(u"Başka bir metin"_s);
    wizard.butonizleme->click();
    EXPECT_FALSE(wizard.piconiz->isHidden());
    EXPECT_EQ(wizard.ImgAdres->Picture().image(), address);
    EXPECT_EQ(wizard.ImgMektup->Picture().image(), body) << "the body is not redrawn either";
    EXPECT_EQ(wizard.placeOnPage(wizard.ImgAdres), QPointF(570, 456)) << "the places are still taken";
    wizard.ButTamam->click();
    wizard.Butİptal->click();
}

TEST_F(LetterPage, TheNameLineKeepsTheFormOfAddressAsStoredAndDropsTrailingStars)
{
    const struct {
        const char* salutation;
        const char* name;
        const char* line;
    } cases[] = {
        {"Sn.", "Ayşe**", "Sn. Ayşe"},
        {"Dr.  ", "Bora", "Dr.   Bora"},
        {"   ", "Cem*al*", "Cem*al"},
        {"", "Deniz", "Deniz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(letterNameLine(PersonAddress{QString::fromUtf8(c.salutation), QString::fromUtf8(c.name), {}}),
                  QString::fromUtf8(c.line))
            << c.name;
}

// The cell editor left for another control.
void leaveEditor(frmwizardLetter& wizard)
{
    QFocusEvent leaving(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(wizard.TxtGrid, &leaving);
}

TEST_F(LetterPage, TypingOnACellReplacesItsTextAndAPlaceCellMustHoldANumber)
{
    auto& wizard = letterWizardWithTheLetterFor({});
    EXPECT_TRUE(wizard.Picözellik->isHidden());
    ASSERT_EQ(wizard.GrdÖzellik->Row(), 10);
    ASSERT_EQ(wizard.GrdÖzellik->Col(), 1) << "a key typed at once goes into a value, not a caption";
    QTest::keyClicks(wizard.GrdÖzellik, u"5"_s);
    EXPECT_EQ(wizard.TxtGrid->text(), u"5"_s);
    QTest::keyClicks(wizard.TxtGrid, u"2,5"_s);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(10, 1), u"52,5"_s) << "every change goes into the cell";
    leaveEditor(wizard); // a number: no message

    // Enter on a cell empties it; leaving it empty, or with letters, is refused each time.
    wizard.GrdÖzellik->setRow(9);
    EXPECT_FALSE(wizard.Picözellik->isHidden()) << "the editor strip shows at the first entry";
    EXPECT_EQ(wizard.TxtGrid->text(), u"4"_s);
    QTest::keyClick(wizard.GrdÖzellik, Qt::Key_Return);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(9, 1), QString());
    QStringList messages;
    const auto answer = [&messages](const ui::MessageBoxRequest& request) {
        messages.append(request.text);
        EXPECT_EQ(request.buttons(), ui::vbOKOnly);
        return ui::vbOK;
    };
    ui::testing::answerMessageBox(answer);
    leaveEditor(wizard);
    QTest::keyClicks(wizard.TxtGrid, u"on"_s);
    ui::testing::answerMessageBox(answer);
    leaveEditor(wizard);
    EXPECT_EQ(messages, QStringList(2, u"Lütfen sayı formatında bilgi giriniz"_s));
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(9, 1), QString()) << "the refused text is emptied";
    QTest::keyClicks(wizard.TxtGrid, u"-3"_s);
    leaveEditor(wizard);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(9, 1), u"-3"_s) << "a negative number is a place";

    // The font's row takes any text and applies nothing.
    wizard.GrdÖzellik->setRow(4);
    QTest::keyClicks(wizard.GrdÖzellik, u"x"_s);
    leaveEditor(wizard);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(4, 1), u"x"_s);
    EXPECT_NE(wizard.TxtAdres->font().family(), u"x"_s);
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    wizard.Butİptal->click();
}

} // namespace

#include "print/frmpattern.h"

#include "core/ProgramVariables.h"
#include "core/SettingRecords.h"
#include "data/SettingFile.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"
#include "platform/files/FileError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/PageTemplates.h"
#include "print/SignatureFont.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"
#include "platform/print/WinColor.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextCursor>

std::function<void(QWidget& owner)> frmpattern::optionsOpener;

namespace {

// Screen and printer fonts, effects with colour, only fonts that exist.
constexpr int fontDialogFlags =
    ui::CommonDialog::BothFonts | ui::CommonDialog::Effects | ui::CommonDialog::ForceFontExist;

// The sample page's letterhead; it and the sample body and signature of the text tables
// show where the elements stand, not what they say.
const QString sampleLetterhead = QStringLiteral("Corvane\nwww.corvane.example");

constexpr int bodyTopWithoutSpace = 100;
constexpr int bodyTopWithSpace = 900;

QFont smallFont(const char* family)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(5.25);
    return font;
}

// The name of the patient open on the main window's card.
QString cardName()
{
    QWidget* main = mainWindow();
    if (!main)
        return {};
    const auto* name = main->findChild<QLineEdit*>(QStringLiteral("Txtİsim"));
    return name ? name->text() : QString();
}

// The signature as the settings record keeps it: lines ended by carriage return and line feed.
QString storedSignature(const QPlainTextEdit& box)
{
    return box.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The width of the settings record's text that keeps the signature (text 2).
int signatureFieldWidth()
{
    for (const SettingRecordField& field : settingRecordLayout())
        if (field.text == &ayarkaydi::s2)
            return field.width;
    return 0;
}

// Keeps the signature box within its text of the settings record: what a typing or a paste
// brings in beyond it is taken back from before the cursor, so what the box shows is what
// is stored and printed.
void keepWithinSignatureField(QPlainTextEdit& box)
{
    // Each character taken back changes the text again: those changes are this one's own.
    static bool trimming = false;
    if (trimming)
        return;
    qsizetype excess = storedSignature(box).size() - signatureFieldWidth();
    if (excess <= 0)
        return;
    const QScopedValueRollback<bool> busy(trimming, true);
    QTextCursor cursor = box.textCursor();
    const auto takeBack = [&excess, &cursor] {
        while (excess > 0 && cursor.position() > 0) {
            cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
            // A line break is two characters of the record.
            excess -= cursor.selectedText() == QChar::ParagraphSeparator ? 2 : 1;
            cursor.removeSelectedText();
        }
    };
    takeBack();
    // With nothing left before the cursor, the end gives way.
    cursor.movePosition(QTextCursor::End);
    takeBack();
    box.setTextCursor(cursor);
}

} // namespace

frmpattern::frmpattern() : signatureColor_(controls::SystemColor::WindowText)
{
    setObjectName(QStringLiteral("frmpattern"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5805, 5370)));

    // clang-format off
    controls::placeControls(this, {
        {List1, "List1", 120, 120, 1935, 2010},
        {lblaciklama, "lblaciklama", 240, 2280, 960, 195},
        {lblicerik, "lblicerik", 240, 2520, 1935, 495},
        {butfont, "butfont", 1320, 3315, 1095, 255},
        // wide enough for "Signature" too: the room up to the font button
        {Limza, "Limza", 120, 3360, 1140, 195},
        {txtimza, "txtimza", 120, 3600, 2055, 735},
        {ButYardım, "ButYardım", 1200, 4680, 1215, 375},
        {ButTamam, "ButTamam", 2760, 4680, 1215, 375},
        {Butİptal, "Butİptal", 4320, 4680, 1215, 375},
        {Picture1, "Picture1", 2520, 120, 2948, 4252},
        {Imgicon, "Imgicon", 500, 100, 240, 240, "Picture1"},
        {ImgBaşlık, "ImgBaşlık", 240, 360, 885, 195, "Picture1"},
        {imgisim, "imgisim", 120, 700, 735, 105, "Picture1"},
        {imgtarih, "imgtarih", 2160, 700, 225, 105, "Picture1"},
        {imgmetin, "imgmetin", 120, 900, 2655, 2055, "Picture1"},
        {imgimza, "imgimza", 1920, 3240, 720, 105, "Picture1"},
        {lblsablonno, "lblsablonno", 2280, 120, 255, 255},
    });
    // clang-format on

    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setPointSizeF(8.25);
    heading.setBold(true);
    for (QLabel* label : std::initializer_list<QLabel*>{lblaciklama, Limza}) {
        label->setFont(heading);
        controls::setForeColor(*label, QApplication::palette().color(QPalette::Highlight));
    }
    lblicerik->setWordWrap(true);
    lblicerik->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblsablonno->hide();

    // The sample page: a white sheet with its elements in miniature.
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    controls::setGround(*Picture1, Qt::white);
    Imgicon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(32, 32));
    Imgicon->setScaledContents(true);
    ImgBaşlık->setAlignment(Qt::AlignCenter);
    controls::setForeColor(*ImgBaşlık, Qt::blue);
    imgimza->setAlignment(Qt::AlignCenter);
    QFont italic = smallFont("Arial");
    italic.setItalic(true);
    for (controls::Label* label : {ImgBaşlık, imgisim, imgtarih, imgimza}) {
        label->setFont(smallFont("Arial"));
        label->setAutoSize(true);
    }
    imgimza->setFont(italic);
    imgmetin->setFont(smallFont("Times New Roman"));
    imgmetin->setWordWrap(true);
    imgmetin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* clickable : {static_cast<QWidget*>(Imgicon), static_cast<QWidget*>(ImgBaşlık)}) {
        clickable->setCursor(Qt::PointingHandCursor);
        clickable->installEventFilter(this);
    }

    connect(List1, &QListWidget::currentRowChanged, this, &frmpattern::List1_Click);
    connect(lblsablonno, &controls::Label::changed, this, &frmpattern::lblsablonno_Change);
    connect(butfont, &QPushButton::clicked, this, &frmpattern::butfont_Click);
    connect(ButTamam, &QPushButton::clicked, this, &frmpattern::ButTamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, this, &frmpattern::ButYardım_Click);
    connect(txtimza, &QPlainTextEdit::textChanged, this, [this] { keepWithinSignatureField(*txtimza); });
}

void frmpattern::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(QStringLiteral("sablon")));
    List1->addItems(templateListTexts(TemplateNames::Record));
    List1->setCurrentRow(0);

    ImgBaşlık->setText(sampleLetterhead);
    imgisim->setText(dilmetni(QStringLiteral("isim")) + QStringLiteral("\t: ") + cardName());
    imgtarih->setText(basic::shortDateText(basic::Date()));
    imgmetin->setText(dilmetni(QStringLiteral("ornekgovde")));
    imgimza->setText(dilmetni(QStringLiteral("ornekimza")));
    butfont->setText(dilmetni(QStringLiteral("yazitipi")));

    // The signature font stored by an earlier OK; a record the chooser never wrote leaves
    // the text box in its own font.
    try {
        readSettingRecord(signatureFontRecord);
        record_ = ayartamponu;
    } catch (const files::FileError&) {
        record_ = ayarkaydi();
        return;
    }
    if (record_.formadi.trimmed() != objectName())
        return;
    const ReportFont stored = signatureFontOf(record_);
    setSignatureFont(stored.font, static_cast<qint32>(basic::Val(record_.s0)));
}

void frmpattern::useListNames()
{
    List1->clear();
    imgisim->setText(QString());
    lblaciklama->hide();
    lblicerik->hide();
    List1->addItems(templateListTexts(TemplateNames::List));
    List1->setCurrentRow(0);
}

printing::FontStyle frmpattern::signatureFont() const
{
    return printing::fontStyleOf(txtimza->font());
}

void frmpattern::setSignatureFont(const printing::FontStyle& font, qint32 color)
{
    txtimza->setFont(printing::qtFontOf(font));
    signatureColor_ = color;
    // The signature as it prints, on a ground it reads on.
    controls::setForeColor(*txtimza, printing::colorFromWin(color));
}

void frmpattern::List1_Click()
{
    const int row = List1->currentRow();
    if (row < 0)
        return;
    lblsablonno->setText(QString::number(row));
    lblicerik->setText(List1->item(row)->text());
}

void frmpattern::lblsablonno_Change()
{
    const int number = static_cast<int>(basic::Val(lblsablonno->text()));
    if (number < 0 || number >= pageTemplateCount)
        return;
    const PageTemplate page = pageTemplate(number);
    Imgicon->setVisible(page.letterhead);
    ImgBaşlık->setVisible(page.letterhead);
    imgisim->setVisible(page.nameLine);
    imgtarih->setVisible(page.nameLine);
    imgmetin->move(imgmetin->x(),
                   controls::twipsToPixels(page.headerSpace ? bodyTopWithSpace : bodyTopWithoutSpace));
    imgimza->setVisible(page.signature);
}

void frmpattern::butfont_Click()
{
    printing::FontStyle font = signatureFont();
    qint32 color = signatureColor_;
    // A cancelled dialog leaves the font as it was.
    if (chooseFont(dlgCommonDialog, font, color, fontDialogFlags))
        setSignatureFont(font, color);
}

void frmpattern::ButTamam_Click()
{
    sablonno = static_cast<qint16>(basic::Val(lblsablonno->text()));
    // The signature keeps the line ends of the settings record: carriage return and line feed.
    imzametni = storedSignature(*txtimza);
    putSignatureFont(record_, signatureFont(), signatureColor_);
    ayartamponu = record_;
    try {
        writeSettingRecord(signatureFontRecord);
    } catch (const files::FileError& error) {
        // The template and the text are taken; only the font could not be kept.
        ui::MsgBox(error.number() == files::FileError::WritesRefused
                       ? QString::fromUtf8(error.what())
                       : writeFailureReason(
                             files::programPath({QStringLiteral("Data"), QStringLiteral("setting.dat")})),
                   ui::vbExclamation, mainWindowCaption());
    }
    emit confirmed();
    ui::unload(this);
}

void frmpattern::ButYardım_Click()
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("sablon")));
}

bool frmpattern::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == Imgicon || watched == ImgBaşlık)) {
        if (optionsOpener)
            optionsOpener(*this);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The letterhead page of the options window: the letterhead's rich text with its formatting
// toolbar and its icon, written by OK to Data/Baslik.rtf, Data/Baslik.ico and Data/Baslik.bmp
// when anything of it changed, a format included.

#include "options/FrmOption.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "options/LetterheadFiles.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/print/WinColor.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainPictures.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

using richtext::Alignment;

namespace {

// The key serves three times: as the picture's name in the image list, as the button's key, and as
// the text tested in tbToolBar_ButtonClick and rtfText_SelChange.
struct ToolbarButton {
    const char* key;
    const char* picture;
    controls::ButtonStyle style;
};

constexpr ToolbarButton letterheadButtons[] = {
    {"Undo", "undo", controls::ButtonStyle::Default},
    {"Cut", "cut", controls::ButtonStyle::Default},
    {"Copy", "copy", controls::ButtonStyle::Default},
    {"Paste", "paste", controls::ButtonStyle::Default},
    {"Bold", "bold", controls::ButtonStyle::Check},
    {"Italic", "italic", controls::ButtonStyle::Check},
    {"Underline", "underline", controls::ButtonStyle::Check},
    {"Color", "color", controls::ButtonStyle::Default},
    {"Align Left", "alignleft", controls::ButtonStyle::ButtonGroup},
    {"Center", "center", controls::ButtonStyle::ButtonGroup},
    {"Align Right", "alignright", controls::ButtonStyle::ButtonGroup},
};

constexpr int pictureSize = 16;

// The opening of an RTF document, by which Paste tells rich-text source from plain text.
QString rtfMark()
{
    return QStringLiteral("{\\rtf");
}

// Shows a font in the font name box: the font itself when it is installed, else the font the
// system draws it with, so the box never stands empty beside a text it draws.
void showFontName(QComboBox& box, const QString& name)
{
    // MatchFixedString ignores case, so "arial" finds "Arial".
    int index = box.findText(name, Qt::MatchFixedString);
    if (index < 0)
        index = box.findText(QFontInfo(QFont(name)).family(), Qt::MatchFixedString);
    // Setting the index from code doesn't emit activated, so showing a font never applies it to
    // the text through ComFontName_Click.
    box.setCurrentIndex(index);
}

} // namespace

void FrmOption::placeLetterheadPage()
{
    // clang-format off
    controls::placeControls(this, {
        {FraBaslik, "FraBaslik", 120, 120, 3855, 2775, "PBaşlık"},
        {tbToolBar, "tbToolBar", 120, 240, 3675, 390, "FraBaslik"},
        {ComFontName, "ComFontName", 120, 720, 1935, 315, "FraBaslik"},
        {ComFontSize, "ComFontSize", 2160, 720, 735, 315, "FraBaslik"},
        {PicRenk, "PicRenk", 3000, 840, 360, 90, "FraBaslik"},
        {rtfText, "rtfText", 240, 1320, 3015, 1335, "FraBaslik"},
        {Fraikon, "Fraikon", 4680, 480, 2175, 1935, "PBaşlık"},
        {Picicon, "Picicon", 360, 360, 480, 480, "Fraikon"},
        {butsil1, "butsil1", 120, 1440, 735, 300, "Fraikon"},
        {Butresaç, "Butresaç", 1440, 1440, 540, 300, "Fraikon"},
        {BaşlıkKaydet, "BaşlıkKaydet", 5520, 2640, 1095, 375, "PBaşlık"},
    });
    // clang-format on
    letterheadPictures_ = new controls::ImageList(this);
    tbToolBar->setIconSize(QSize(pictureSize, pictureSize));
    tbToolBar->setImageList(letterheadPictures_);
    for (const ToolbarButton& button : letterheadButtons) {
        const QString key = QString::fromUtf8(button.key);
        letterheadPictures_->Add(key, mainPicture(QString::fromUtf8(button.picture), pictureSize));
        tbToolBar->AddButton(key, button.style, key);
    }
    // Editable so that sizes outside the list can be typed; NoInsert keeps a typed size from being
    // added to the list.
    ComFontSize->setEditable(true);
    ComFontSize->setInsertPolicy(QComboBox::NoInsert);
    // The label serves as a colour swatch: its palette's window colour is painted only with
    // autoFillBackground on.
    PicRenk->setAutoFillBackground(true);
    Picicon->setScaledContents(true);
    Butresaç->setText(QStringLiteral("..."));
    // The icon group's caption, "Icon" in English, in the user's language.
    Fraikon->setTitle(dilmetni(QStringLiteral("ikon")));
    // Hidden but still in use: its enabled state tells ButTamam_Click whether the letterhead has
    // to be written.
    BaşlıkKaydet->hide();
    placeLetterheadToolbar();
}

// The buttons stand below the frame's caption and inside its border, as the caption is once
// the window is captioned.
void FrmOption::placeLetterheadToolbar()
{
    // The design's place would put the pictures' tops under the caption; where the buttons take
    // a second row, the font boxes and the editor move down under it.
    const QRect inside = FraBaslik->contentsRect();
    // A toolbar already wholly inside the frame stays where the design puts it; the validity test
    // passes over a frame with no room inside.
    if (!inside.contains(tbToolBar->geometry()) && inside.isValid()) {
        const int left = std::max(tbToolBar->x(), inside.left());
        // QRect::right() is the last pixel inside, hence the + 1: with an inside from 0 to 99 and
        // left at 8, the width is held to 92.
        tbToolBar->setGeometry(left, std::max(tbToolBar->y(), inside.top()),
                               std::min(tbToolBar->width(), inside.right() + 1 - left), tbToolBar->height());
    }
    // The first free row under the toolbar plus a gap of 90 twips, 6 pixels at 96 to the inch.
    const int below = tbToolBar->geometry().bottom() + 1 + controls::twipsToPixels(90);
    // With the font box at 48 and the toolbar's last row at 49, below is 56 and everything moves
    // down by 8. A second call then finds a shift of 0, so the method can run again without moving
    // the controls further.
    if (const int shift = below - ComFontName->y(); shift > 0) {
        for (QWidget* control : std::initializer_list<QWidget*>{ComFontName, ComFontSize, PicRenk})
            control->move(control->x(), control->y() + shift);
        // Only the top edge moves, so the editor gets shorter instead of growing out of the frame.
        rtfText->setGeometry(rtfText->geometry().adjusted(0, shift, 0, 0));
    }
}

void FrmOption::connectLetterheadPage()
{
    connect(rtfText, &richtext::RichTextBox::Change, this, &FrmOption::rtfText_Change);
    connect(rtfText, &richtext::RichTextBox::SelChange, this, &FrmOption::rtfText_SelChange);
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &FrmOption::tbToolBar_ButtonClick);
    connect(ComFontName, &QComboBox::activated, this, &FrmOption::ComFontName_Click);
    connect(ComFontSize, &QComboBox::activated, this, &FrmOption::ComFontSize_Click);
    // activated comes on a choice or on Enter; the filter also applies a typed size when the focus
    // leaves the box.
    ComFontSize->installEventFilter(this);
    connect(Butresaç, &QPushButton::clicked, this, &FrmOption::Butresaç_Click);
    connect(butsil1, &QPushButton::clicked, this, &FrmOption::butsil1_Click);
    connect(BaşlıkKaydet, &QPushButton::clicked, this, &FrmOption::BaşlıkKaydet_Click);
}

void FrmOption::BaşlıkNormaller()
{
    // Borrows the caption of the lists page's button, so it must run after formdili has captioned
    // the window.
    butsil1->setText(ButSil->text());
    // Emptied first, so loading again doesn't list the fonts twice.
    ComFontName->clear();
    ComFontName->addItems(QFontDatabase::families());
    showFontName(*ComFontName, rtfText->font().family());
    ComFontSize->clear();
    // Fifteen sizes, the even ones from 8 to 36.
    for (int size = 8; size <= 36; size += 2)
        ComFontSize->addItem(QString::number(size));
    ComFontSize->setEditText(QStringLiteral("8"));
    const LetterheadFiles files = letterheadFiles();
    if (QFile::exists(files.rtf))
        rtfText->LoadFile(files.rtf);
    QFile icon(files.ico);
    // An icon file that is absent or can't be opened gives empty bytes, which setIcon takes as no
    // icon.
    setIcon(icon.open(QIODevice::ReadOnly) ? icon.readAll() : QByteArray());
    rtfText->SetSelAlignment(Alignment::Left);
    // Taken after the alignment is set, so that this step counts as part of the loaded letterhead
    // and not as a change by the user.
    loadedRtf_ = rtfText->TextRTF();
    // Comes after the loading steps, because their changes to the text can reach rtfText_Change
    // and enable the button.
    BaşlıkKaydet->setEnabled(false);
    for (const char* key : {"Cut", "Copy", "Undo"})
        tbToolBar->setButtonEnabled(QString::fromUtf8(key), false);
}

// Empty bytes clear the icon; bytes that can't be read as a picture change nothing. The file's own
// bytes are kept beside the drawn picture, as they are what BaşlıkKaydet_Click hands on for
// writing.
void FrmOption::setIcon(const QByteArray& file)
{
    QPixmap picture;
    if (!file.isEmpty() && !picture.loadFromData(file))
        return;
    iconFile_ = file;
    Picicon->setPixmap(picture);
    butsil1->setEnabled(!file.isEmpty());
}

void FrmOption::rtfText_Change()
{
    // Compares with the loaded text instead of setting a flag, so text brought back to its loaded
    // form needs no saving. The icon isn't part of the rich text and counts through iconChanged_;
    // without it, the next keystroke undone would drop a new icon.
    const bool changed = rtfText->TextRTF() != loadedRtf_ || iconChanged_;
    BaşlıkKaydet->setEnabled(changed);
    tbToolBar->setButtonEnabled(QStringLiteral("Undo"), rtfText->CanUndo());
}

// Brings the toolbar, swatch and font boxes in line with the selection. Where the editor gives no
// value for a property, the check buttons stand unpressed, while the swatch and the font boxes
// keep what they showed.
void FrmOption::rtfText_SelChange()
{
    tbToolBar->setButtonValue(QStringLiteral("Bold"), rtfText->SelBold().value_or(false));
    tbToolBar->setButtonValue(QStringLiteral("Italic"), rtfText->SelItalic().value_or(false));
    tbToolBar->setButtonValue(QStringLiteral("Underline"), rtfText->SelUnderline().value_or(false));
    const std::optional<Alignment> alignment = rtfText->SelAlignment();
    // An empty optional equals none of the three values, so without a single alignment all three
    // buttons are off.
    tbToolBar->setButtonValue(QStringLiteral("Align Left"), alignment == Alignment::Left);
    tbToolBar->setButtonValue(QStringLiteral("Center"), alignment == Alignment::Center);
    tbToolBar->setButtonValue(QStringLiteral("Align Right"), alignment == Alignment::Right);
    const bool selected = rtfText->SelLength() > 0;
    tbToolBar->setButtonEnabled(QStringLiteral("Cut"), selected);
    tbToolBar->setButtonEnabled(QStringLiteral("Copy"), selected);
    if (const std::optional<qint32> colour = rtfText->SelColor()) {
        QPalette palette = PicRenk->palette();
        palette.setColor(QPalette::Window, printing::colorFromWin(*colour));
        PicRenk->setPalette(palette);
    }
    if (const std::optional<QString> name = rtfText->SelFontName())
        showFontName(*ComFontName, *name);
    if (const std::optional<double> size = rtfText->SelFontSize())
        ComFontSize->setEditText(QString::number(*size));
}

void FrmOption::tbToolBar_ButtonClick(const QString& key)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (key == QStringLiteral("Undo")) {
        rtfText->Undo();
        tbToolBar->setButtonEnabled(key, rtfText->CanUndo());
    } else if (key == QStringLiteral("Cut") || key == QStringLiteral("Copy")) {
        // The piece goes to the clipboard as its rich-text source, so pasting it back here
        // brings its formatting with it.
        clipboard->setText(rtfText->SelRTF());
        // The copy is already on the clipboard here; replacing the selection with empty text is
        // what removes it.
        if (key == QStringLiteral("Cut"))
            rtfText->SetSelText(QString());
    } else if (key == QStringLiteral("Paste")) {
        const QString text = clipboard->text();
        if (text.startsWith(rtfMark()))
            rtfText->SetSelRTF(text);
        else
            rtfText->SetSelText(text);
    } else if (key == QStringLiteral("Bold")) {
        // With no value there is nothing definite to reverse, so the text stays as it is.
        if (const std::optional<bool> bold = rtfText->SelBold())
            rtfText->SetSelBold(!*bold);
        // Read back from the text, so the button shows the real state even when the toggle was
        // passed over.
        tbToolBar->setButtonValue(key, rtfText->SelBold().value_or(false));
    } else if (key == QStringLiteral("Italic")) {
        if (const std::optional<bool> italic = rtfText->SelItalic())
            rtfText->SetSelItalic(!*italic);
        tbToolBar->setButtonValue(key, rtfText->SelItalic().value_or(false));
    } else if (key == QStringLiteral("Underline")) {
        if (const std::optional<bool> underline = rtfText->SelUnderline())
            rtfText->SetSelUnderline(!*underline);
        tbToolBar->setButtonValue(key, rtfText->SelUnderline().value_or(false));
    } else if (key == QStringLiteral("Color")) {
        ui::CommonDialog dialog;
        // The dialog opens on the swatch's colour; cancelling it leaves both swatch and text
        // alone.
        dialog.Color = PicRenk->palette().color(QPalette::Window);
        if (dialog.ShowColor()) {
            QPalette palette = PicRenk->palette();
            palette.setColor(QPalette::Window, dialog.Color);
            PicRenk->setPalette(palette);
            rtfText->SetSelColor(printing::winFromColor(dialog.Color));
        }
    } else if (key == QStringLiteral("Align Left")) {
        rtfText->SetSelAlignment(Alignment::Left);
    } else if (key == QStringLiteral("Center")) {
        rtfText->SetSelAlignment(Alignment::Center);
    } else if (key == QStringLiteral("Align Right")) {
        rtfText->SetSelAlignment(Alignment::Right);
    }
}

void FrmOption::ComFontName_Click()
{
    // The box has no text when no listed font matched; an empty name must not reach the selection.
    if (!ComFontName->currentText().isEmpty())
        rtfText->SetSelFontName(ComFontName->currentText());
    // Hands the focus back, so typing goes on in the editor with the chosen font.
    rtfText->setFocus();
}

void FrmOption::ComFontSize_Click()
{
    // Set to false for text that isn't wholly a number: "10.5" is taken, "12pt" is passed over,
    // and so are 0.5 and 2000 by the range below.
    bool number = false;
    const double size = ComFontSize->currentText().toDouble(&number);
    // A text that is no size the editor can take is passed over.
    if (number && size >= 1 && size <= 1638)
        rtfText->SetSelFontSize(size);
}

void FrmOption::Butresaç_Click()
{
    ui::CommonDialog dialog;
    dialog.DialogTitle = QString();
    dialog.Filter = QStringLiteral("icon (*.ico)|*.ico");
    dialog.Flags = ui::CommonDialog::FileMustExist;
    if (!dialog.ShowOpen() || dialog.FileName.isEmpty())
        return;
    QFile file(dialog.FileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Tried here before setIcon, which ignores a bad picture without saying so; otherwise a
    // refused file would still be marked as a change.
    QPixmap picture;
    // A file that is no picture leaves the icon as it was.
    if (bytes.isEmpty() || !picture.loadFromData(bytes))
        return;
    setIcon(bytes);
    iconChanged_ = true;
    // Enabled by hand, since a new icon doesn't touch the text and so never reaches
    // rtfText_Change.
    BaşlıkKaydet->setEnabled(true);
}

void FrmOption::butsil1_Click()
{
    setIcon(QByteArray());
    // Removing the icon is a change to write too: the empty bytes go to writeLetterheadFiles like
    // any others.
    iconChanged_ = true;
    BaşlıkKaydet->setEnabled(true);
}

void FrmOption::BaşlıkKaydet_Click()
{
    QString failure;
    if (!writeLetterheadFiles(*rtfText, iconFile_, &failure)) {
        // The files written before keep the old letterhead whole; the user is told.
        ui::MsgBox(dilmetni(QStringLiteral("msgbaslikyazilamadi")) + QStringLiteral("\r\n") + failure,
                   ui::vbExclamation);
        // Leaves before the effect below, so the main window isn't told of a letterhead that
        // wasn't written whole.
        return;
    }
    // Calling an empty std::function throws, hence the test. A failure while the main window
    // redraws is ignored, because the files are already written by then.
    if (effects_.letterheadWritten)
        ignoringFailure([this] { effects_.letterheadWritten(); });
}


/*
 * Runs a drawing window: a picture comes in through the path in txtfoto or through
 * setHandedPicture, is drawn on with the tool in tool_, and is saved as a bitmap. Mouse events
 * pass from picfoto in picture coordinates; a press starts a stroke or a preview, and the release
 * commits shapes to canvas_. A selected or pasted piece floats in pickopya, and lettering waits in
 * Text, until Kopyayıuygula or TextKaybet draws it into the canvas. The order of snapshot, drawing
 * and hiding previews matters, since eskiyisakla reads what is still shown to decide what to keep
 * for undo.
 */
#include "media/frmpaint.h"

#include "core/ProgramVariables.h"
#include "lang/SystemFailureTexts.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "media/CanvasView.h"
#include "media/DrawingHandOver.h"
#include "media/DrawingPictures.h"
#include "media/MenuBarPlacement.h"
#include "media/PictureFiles.h"
#include "media/ViewFitting.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/DropDownButton.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/WriteGate.h"
#include "platform/runtime/DateSerial.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/formdili.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// clang-format off
const controls::MenuEntry menuRows[] = {
    {controls::MenuEntry::Menu, "mnudosya", nullptr},
    {controls::MenuEntry::Item, "mnuyeni", "mnudosya"},
    {controls::MenuEntry::Item, "mnuaç", "mnudosya"},
    {controls::MenuEntry::Item, "mnufarklıkaydet", "mnudosya"},
    {controls::MenuEntry::Item, "mnukaydet", "mnudosya"},
    {controls::MenuEntry::Separator, "mnuçizgi", "mnudosya"},
    {controls::MenuEntry::Item, "mnuçık", "mnudosya"},
    {controls::MenuEntry::Menu, "mnudüzen", nullptr},
    {controls::MenuEntry::Item, "mnugerial", "mnudüzen"},
    {controls::MenuEntry::Item, "mnuyinele", "mnudüzen"},
    {controls::MenuEntry::Separator, "mnuçizgi2", "mnudüzen"},
    {controls::MenuEntry::Item, "mnukes", "mnudüzen"},
    {controls::MenuEntry::Item, "mnukopyala", "mnudüzen"},
    {controls::MenuEntry::Item, "mnuyapıştır", "mnudüzen"},
};
// clang-format on

// The tools in the order of the tool bar, with the pictures of their buttons.
const char* const toolKeys[] = {"kilavuz", "pencil", "Line", "dörtgen", "daire", "text", "damla", "silgi"};
// Matched to toolKeys by index, so both lists must change together; two names differ from their
// keys, "line" for "Line" and "kare" for "dörtgen".
const char* const toolPictures[] = {"kilavuz", "pencil", "line", "kare", "daire", "text", "damla", "silgi"};

// The order carries the meaning: Toolbar1_ButtonClick turns a button's position, counted from 1,
// into dw, so the third entry of the line, pencil or eraser list sets 3.
const char* const lineOptions[] = {"Line1", "Line2", "Line3", "Line4"};
const char* const pencilOptions[] = {"pencil1", "pencil2", "pencil3", "pencil4"};
const char* const eraserOptions[] = {"sil1", "sil2", "sil3", "sil4"};
// Here the position less one becomes fs, which picfoto_MouseUp casts to media::Fill, so the
// entries stand for the values 0 to 7 in order.
const char* const rectangleOptions[] = {"dörtgen0", "Dörtgen1", "dörtgen2", "dörtgen3",
                                        "dörtgen4", "dörtgen5", "dörtgen6", "dörtgen7"};
const char* const ellipseOptions[] = {"daire0", "daire1", "daire2", "daire3", "daire4", "daire5", "daire6", "daire7"};

const QString fileFilter = u"*.bmp|*.bmp|*.jpg|*.jpg|*.ico |*.ico"_s;

// A text or selection frame of this width in twips or less places nothing.
constexpr double smallestFrame = 100;

bool isTool(const QString& tool, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (tool == QString::fromUtf8(key))
            return true;
    return false;
}

} // namespace

frmpaint::frmpaint()
{
    setObjectName(u"frmpaint"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    images_ = new controls::ImageList(this);
    media::addDrawingPictures(*images_);
    buildControls();
    buildMenus();
}

frmpaint::~frmpaint() = default;

// The numbers are left, top, width and height in twips, within the named parent or else the
// window, and a parent's row comes before its children's. The 4100 of PicÇerçeve has to agree with
// media::frameInner, in which FotoOrtala centres the view.
void frmpaint::buildControls()
{
    // clang-format off
    controls::placeControls(this, {
        {tbToolBar, "tbToolBar", 120, 360, 735, 1380},
        {txtfoto, "txtfoto", 1080, 0, 3135, 285},
        {PicÇerçeve, "PicÇerçeve", 1080, 360, 4100, 4100},
        {HSlFoto, "HSlFoto", 1080, 4440, 4095, 200},
        {VSlfoto, "VSlfoto", 5160, 360, 200, 4095},
        {Pictext, "Pictext", 0, 4800, 3495, 375},
        {Comfontname, "Comfontname", 0, 0, 1455, 315, "Pictext"},
        {Comfontsize, "Comfontsize", 1560, 0, 735, 315, "Pictext"},
        {Chkb, "Chkb", 2440, 0, 320, 320, "Pictext"},
        {Chki, "Chki", 2760, 0, 320, 320, "Pictext"},
        {Chku, "Chku", 3080, 0, 320, 320, "Pictext"},
        {Picture1, "Picture1", 240, 5280, 3015, 375},
        {Renk[0], "Renk(0)", 0, 0, 255, 255, "Picture1"},
        {Renk[1], "Renk(1)", 360, 0, 255, 255, "Picture1"},
        {Renk[2], "Renk(2)", 600, 0, 255, 255, "Picture1"},
        {Renk[3], "Renk(3)", 840, 0, 255, 255, "Picture1"},
        {Renk[4], "Renk(4)", 1080, 0, 255, 255, "Picture1"},
        {Renk[5], "Renk(5)", 1320, 0, 255, 255, "Picture1"},
        {Renk[6], "Renk(6)", 1560, 0, 255, 255, "Picture1"},
        {Renk[7], "Renk(7)", 1800, 0, 255, 255, "Picture1"},
        {Renk[8], "Renk(8)", 2040, 0, 255, 255, "Picture1"},
        {Renk[9], "Renk(9)", 2280, 0, 255, 255, "Picture1"},
        {butrenkp, "butrenkp", 2640, 0, 255, 255, "Picture1"},
        {ButTamam, "ButTamam", 4080, 4740, 1215, 375},
        {Butİptal, "Butİptal", 4080, 5160, 1215, 375},
    });
    // clang-format on
    picfoto = new media::CanvasView(canvas_, PicÇerçeve);
    picfoto->setObjectName(u"picfoto"_s);
    picfoto->setGeometry(controls::twipsToPixels(0, 0, 4095, 4095));
    pickopya = new media::FloatingPicture(*picfoto);
    pickopya->setObjectName(u"pickopya"_s);
    // A child of the view, so its geometry is in view pixels: picfoto_MouseUp converts a picture
    // frame to place it, and TextKaybet converts its position back.
    Text = new QPlainTextEdit(picfoto);
    Text->setObjectName(u"Text"_s);
    Text->setGeometry(controls::twipsToPixels(2280, 2160, 855, 285));
    Text->setFrameShape(QFrame::NoFrame);
    Text->hide();

    tbToolBar->setImageList(images_);
    for (std::size_t i = 0; i < std::size(toolKeys); ++i)
        tbToolBar->AddButton(QString::fromUtf8(toolKeys[i]), controls::ButtonStyle::ButtonGroup,
                             QString::fromUtf8(toolPictures[i]));
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmpaint::tbToolBar_ButtonClick);

    PicÇerçeve->setFrameShape(QFrame::Box);
    PicÇerçeve->setLineWidth(2);
    PicÇerçeve->installEventFilter(this);
    VSlfoto->setOrientation(Qt::Vertical);
    HSlFoto->setOrientation(Qt::Horizontal);
    // txtfoto stays hidden but holds the path, and its textChanged signal loads the picture. The
    // bars are shown by centring when the view needs them, and Pictext by the text tool.
    for (QWidget* hidden : {static_cast<QWidget*>(txtfoto), static_cast<QWidget*>(HSlFoto),
                            static_cast<QWidget*>(VSlfoto), static_cast<QWidget*>(Pictext)})
        hidden->hide();
    media::connectScrolling(*picfoto, *VSlfoto, *HSlFoto);

    Chkb->setText(u"B"_s);
    Chki->setText(u"I"_s);
    Chku->setText(u"U"_s);
    for (QPushButton* toggle : {Chkb, Chki, Chku})
        toggle->setCheckable(true);
    // The font box's design width holds the design font's name with the Windows drop-down button.
    controls::useWindowsDropDownButton(*Comfontname);
    butrenkp->setText(u"..."_s);
    for (QPushButton* button : {Chkb, Chki, Chku, butrenkp, ButTamam, Butİptal})
        button->setAutoDefault(false);

    // Swatch 0 is the current drawing colour, the others are choices for it. The first four take
    // palette colours and the rest the fixed ones, so swatch 4 takes fixed[0], red.
    const QColor system[] = {palette().color(QPalette::WindowText), palette().color(QPalette::WindowText),
                             palette().color(QPalette::HighlightedText), palette().color(QPalette::Dark)};
    const QColor fixed[] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 192, 0),
                            QColor(0, 255, 255), QColor(0, 0, 192), QColor(192, 0, 192)};
    for (int i = 0; i < 10; ++i) {
        QLabel* swatchLabel = Renk[static_cast<std::size_t>(i)];
        swatchLabel->setFrameShape(QFrame::Box);
        swatchLabel->setAutoFillBackground(true);
        swatchLabel->setCursor(Qt::PointingHandCursor);
        swatchLabel->installEventFilter(this);
        setSwatch(i, i < 4 ? system[i] : fixed[i - 4]);
    }

    connect(txtfoto, &QLineEdit::textChanged, this, [this] { txtfoto_Change(); });
    connect(picfoto, &media::CanvasView::MouseDown, this, &frmpaint::picfoto_MouseDown);
    connect(picfoto, &media::CanvasView::MouseMove, this, &frmpaint::picfoto_MouseMove);
    connect(picfoto, &media::CanvasView::MouseUp, this, &frmpaint::picfoto_MouseUp);
    connect(pickopya, &media::FloatingPicture::moved, this, &frmpaint::moveFloating);
    connect(Chkb, &QPushButton::toggled, this, &frmpaint::setTextFont);
    connect(Chki, &QPushButton::toggled, this, &frmpaint::setTextFont);
    connect(Chku, &QPushButton::toggled, this, &frmpaint::setTextFont);
    connect(Comfontname, &QComboBox::currentTextChanged, this, &frmpaint::setTextFont);
    connect(Comfontsize, &QComboBox::currentTextChanged, this, &frmpaint::setTextFont);
    connect(butrenkp, &QPushButton::clicked, this, &frmpaint::butrenkp_Click);
    connect(ButTamam, &QPushButton::clicked, this, &frmpaint::ButTamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, &frmpaint::Butİptal_Click);
}

void frmpaint::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(u"menuBar"_s);
    menus_ = controls::buildMenus(bar, menuRows);
    media::placeBelowMenuBar(*this, *bar, QSize(5475, 5580));

    const auto on = [this](const char* item, void (frmpaint::*command)()) {
        connect(menus_.item(QString::fromUtf8(item)), &QAction::triggered, this, command);
    };
    on("mnuyeni", &frmpaint::mnuyeni_Click);
    on("mnuaç", &frmpaint::mnuaç_Click);
    on("mnufarklıkaydet", &frmpaint::mnufarklıkaydet_Click);
    on("mnukaydet", &frmpaint::mnukaydet_Click);
    on("mnuçık", &frmpaint::mnuçık_Click);
    on("mnugerial", &frmpaint::mnugerial_Click);
    on("mnuyinele", &frmpaint::mnuyinele_Click);
    on("mnukes", &frmpaint::mnukes_Click);
    on("mnukopyala", &frmpaint::mnukopyala_Click);
    on("mnuyapıştır", &frmpaint::mnuyapıştır_Click);
    connect(menus_.menu(u"mnudosya"_s), &QMenu::aboutToShow, this, &frmpaint::mnudosya_Opening);
    connect(menus_.menu(u"mnudüzen"_s), &QMenu::aboutToShow, this, &frmpaint::mnudüzen_Opening);
}

void frmpaint::onLoad()
{
    formdili(*this);
    // Its own caption in the user's language; its openers set none, and a window without one
    // would show the program's bare name.
    setWindowTitle(dilmetni(u"cizim"_s));
    // The lettering box's own font is the design font, whose Windows name the program draws with
    // its own stand-in font: the list offers it beside the installed families and shows it, so the
    // box names the font the lettering is drawn in, the same on every machine. It is read before
    // the list is filled: the list's first font, chosen as it is filled, reaches the box until
    // its own font is chosen again.
    const QString textFamily = Text->font().family();
    QStringList families = QFontDatabase::families();
    if (!families.contains(textFamily, Qt::CaseInsensitive))
        families << textFamily;
    families.sort(Qt::CaseInsensitive);
    Comfontname->addItems(families);
    Comfontname->setCurrentText(textFamily);
    for (int size = 8; size <= 36; size += 2)
        Comfontsize->addItem(QString::number(size));
    Comfontsize->setCurrentText(u"8"_s);
    // Off at the start; from then on mnudosya_Opening and mnudüzen_Opening work the states out
    // again whenever their menu opens.
    for (const char* item : {"mnugerial", "mnuyinele", "mnukaydet", "mnufarklıkaydet"})
        menus_.item(QString::fromUtf8(item))->setEnabled(false);
    // A blank canvas until a path or a picture is handed in.
    canvas_.clearPicture(palette().color(QPalette::Base), controls::twipsToPixels(QSize(4095, 4095)));
    showCanvas({4095, 4095});
}

void frmpaint::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Lines of a gradient on every second row of the window.
    QPainter painter(this);
    for (int y = 0; y <= height(); y += 2) {
        // The first line is (100, 50, 100) and each channel grows by one per pixel: y = 100 gives
        // (200, 150, 200), and from y = 206 down the lines are white, held at 255 by qMin.
        painter.setPen(QColor(qMin(255, 100 + y), qMin(255, 50 + y), qMin(255, 100 + y)));
        painter.drawLine(0, y, width(), y);
    }
}

// --- The picture --------------------------------------------------------------------------------

void frmpaint::setHandedPicture(const QImage& picture)
{
    // Shown at its own size, not fitted to 4000 twips as in Fotoyükle, so a large picture gets
    // scroll bars; txtfoto is left as it is.
    canvas_.setPicture(picture);
    showCanvas(QSizeF(picture.size()) * media::twipsPerPixel);
}

void frmpaint::showCanvas(QSizeF viewTwips)
{
    viewTwips_ = viewTwips;
    picfoto->resize(controls::twipsToPixels(viewTwips.toSize()));
    FotoOrtala();
}

void frmpaint::txtfoto_Change()
{
    // Snapshots of the former picture must not be undone into the next one, so they go before the
    // load. Any change of the text comes here, also the one mnufarklıkaydet_Click makes after
    // saving.
    canvas_.history().clear();
    Fotoyükle();
    const bool path = !txtfoto->text().isEmpty();
    if (!path) {
        HSlFoto->hide();
        VSlfoto->hide();
    }
    PicÇerçeve->setVisible(path);
}

void frmpaint::Fotoyükle()
{
    const QString path = txtfoto->text();
    if (path.isEmpty())
        return;
    QString error;
    const printing::Picture picture = media::readPicture(path, {}, &error);
    if (picture.isNull()) {
        // The canvas keeps its size and drawing; the path stays.
        ui::MsgBox(systemFailureMessage(dilmetni(u"msgresimokunamadi"_s) + u"\n\n"_s + QDir::toNativeSeparators(path),
                                        error),
                   ui::vbExclamation, windowTitle());
        // viewTwips_ still holds the old view's size; centring again also brings back bars that an
        // emptied path hid, as when mnuaç_Click clears the text before setting it.
        FotoOrtala();
        return;
    }
    // The canvas keeps the picture's own pixels; only the view is fitted.
    canvas_.setPicture(picture.image());
    // A picture twice as wide as it is high gets a view of 4000 by 2000 twips, and a small one is
    // enlarged as well.
    showCanvas(media::fittedSize(QSizeF(picture.image().size()) * media::twipsPerPixel));
}

void frmpaint::FotoOrtala()
{
    media::centreView(*picfoto, viewTwips_, {media::frameInner, media::frameInner}, *VSlfoto, *HSlFoto);
}

double frmpaint::viewScale() const
{
    return picfoto->scale();
}

// Turns a width on the screen into picture pixels, so a stroke looks much the same at any scale: 4
// at a scale of 0.5 gives 8, and 1 at a scale of 4 gives 0.25, raised to 1.
int frmpaint::drawingWidth(int screenPixels) const
{
    return qMax(1, qRound(screenPixels / viewScale()));
}

// --- Tools ----------------------------------------------------------------------------------

void frmpaint::addOptions(const char* const* keys, int count, int pressed)
{
    delete Toolbar1;
    Toolbar1 = new controls::Toolbar(this);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    Toolbar1->setImageList(images_);
    // One button wide, as many rows as the tool has options.
    Toolbar1->setGeometry(controls::twipsToPixels(240, 1800, 375, 360));
    for (int i = 0; i < count; ++i) {
        const QString key = QString::fromUtf8(keys[i]);
        // The picture names are in lower case, so "Dörtgen1" looks for "dörtgen1".
        Toolbar1->AddButton(key, controls::ButtonStyle::ButtonGroup, key.toLower());
    }
    // The number counts from 1 and is held within the list, so 3 presses the entry at index 2. It
    // is pressed before the connection is made, so showing the current option can't reach
    // Toolbar1_ButtonClick.
    Toolbar1->setButtonValue(QString::fromUtf8(keys[qBound(0, pressed - 1, count - 1)]), true);
    connect(Toolbar1, &controls::Toolbar::ButtonClick, this, &frmpaint::Toolbar1_ButtonClick);
    Toolbar1->show();
}

void frmpaint::tbToolBar_ButtonClick(const QString& key)
{
    // The tool bar's own click stamps a floating picture and takes the snapshots due.
    Kopyayıuygula();
    eskiyisakla();
    // Changed only after eskiyisakla, which judges by the tool being left; lettering still in the
    // box has been drawn into the picture by then.
    tool_ = key;
    tbToolBar->setButtonValue(key, true);
    Pictext->hide();
    delete Toolbar1;
    Toolbar1 = nullptr;
    picfoto->setCursor(key == u"damla"_s ? Qt::PointingHandCursor : Qt::CrossCursor);
    // Pencil, line and eraser share dw, and rectangle and ellipse share fs, so a choice made for
    // one tool shows as pressed for the others of its group. kilavuz and damla get no option bar.
    if (key == u"pencil"_s)
        addOptions(pencilOptions, 4, dw);
    else if (key == u"Line"_s)
        addOptions(lineOptions, 4, dw);
    else if (key == u"dörtgen"_s)
        addOptions(rectangleOptions, 8, fs + 1);
    else if (key == u"daire"_s)
        addOptions(ellipseOptions, 8, fs + 1);
    else if (key == u"silgi"_s)
        addOptions(eraserOptions, 4, dw);
    else if (key == u"text"_s)
        Pictext->show();
}

void frmpaint::Toolbar1_ButtonClick(const QString& key)
{
    if (Toolbar1 == nullptr)
        return;
    // Zero means not found, as the buttons count from 1. "Line3" is at 3 and sets dw to 3;
    // "daire3" is at 4 and sets fs to 3.
    int position = 0;
    for (int i = 1; i <= Toolbar1->ButtonCount(); ++i)
        if (Toolbar1->ButtonKey(i) == key)
            position = i;
    if (position == 0)
        return;
    if (isTool(tool_, {"Line", "pencil", "silgi"}))
        dw = position;
    else if (isTool(tool_, {"dörtgen", "daire"}))
        fs = position - 1;
}

QColor frmpaint::swatch(int index) const
{
    return Renk[static_cast<std::size_t>(index)]->palette().color(QPalette::Window);
}

void frmpaint::setSwatch(int index, const QColor& colour)
{
    QLabel* label = Renk[static_cast<std::size_t>(index)];
    controls::setGround(*label, colour);
}

QColor frmpaint::currentColour() const
{
    return swatch(0);
}

void frmpaint::picfoto_MouseDown(int button, const QPointF& at)
{
    // Taken before the first dot, so that undo takes back a whole pencil or eraser stroke;
    // picfoto_MouseMove takes no snapshot. baz is then kept as the start of the previews and
    // shapes.
    eskiyisakla1();
    baz = at;
    if (button != 1)
        return;
    // The pencil's width is the square of dw, so 1 to 4 give 1, 4, 9 and 16 screen pixels; the
    // eraser's is three times dw, from 3 to 12.
    if (tool_ == u"pencil"_s)
        canvas_.dot(at, drawingWidth(dw * dw), currentColour());
    else if (tool_ == u"Line"_s)
        picfoto->showLine(QLineF(at, at), dw, currentColour());
    else if (isTool(tool_, {"text", "daire", "dörtgen", "kilavuz"}))
        picfoto->showFrame(QRectF(at, QSizeF(0, 0)), tool_ == u"kilavuz"_s);
    else if (tool_ == u"damla"_s) {
        const QColor picked = canvas_.pixel(at);
        if (picked.isValid())
            setSwatch(0, picked);
    } else if (tool_ == u"silgi"_s)
        canvas_.dot(at, drawingWidth(3 * dw), Qt::white);
}

void frmpaint::picfoto_MouseMove(int buttons, const QPointF& at)
{
    if (buttons != 1)
        return;
    // Pencil and eraser put a further dot on the canvas at each move, while the line and frame
    // tools redraw a preview from baz and leave the canvas as it is.
    if (tool_ == u"pencil"_s)
        canvas_.dot(at, drawingWidth(dw * dw), currentColour());
    else if (tool_ == u"silgi"_s)
        canvas_.dot(at, drawingWidth(3 * dw), Qt::white);
    else if (tool_ == u"Line"_s)
        picfoto->showLine(QLineF(baz, at), dw, currentColour());
    else if (isTool(tool_, {"text", "daire", "dörtgen", "kilavuz"}))
        picfoto->showFrame(QRectF(baz, at).normalized(), tool_ == u"kilavuz"_s);
}

void frmpaint::picfoto_MouseUp(int button, const QPointF& at)
{
    // A piece floating until now is stamped first; that also hides the frame, so eskiyisakla takes
    // no second snapshot for it after the one eskiyisakla1 took at the press. The previews must
    // stay up until eskiyisakla has looked at them, which is why they are hidden at the end.
    Kopyayıuygula();
    eskiyisakla();
    const media::Fill fill = static_cast<media::Fill>(fs);
    // A drag up or to the left is turned round: from (50, 40) to (10, 20) gives a frame at (10,
    // 20), 40 by 20.
    const QRectF frame = QRectF(baz, at).normalized();
    // Measured on the screen, so a mere click opens or lifts nothing at any scale: 10 picture
    // pixels at a scale of 0.5 and 15 twips per pixel make 75, under the limit of 100.
    const double frameTwips = frame.width() * viewScale() * media::twipsPerPixel;
    if (button == 1) {
        if (tool_ == u"Line"_s)
            canvas_.line(baz, at, drawingWidth(dw), currentColour());
        else if (tool_ == u"dörtgen"_s)
            canvas_.rectangle(baz, at, drawingWidth(dw), currentColour(), fill);
        else if (tool_ == u"daire"_s)
            canvas_.ellipse(baz, at, drawingWidth(dw), currentColour(), fill);
        else if (tool_ == u"text"_s && frameTwips > smallestFrame) {
            const QRectF shown(picfoto->toView(frame.topLeft()), picfoto->toView(frame.bottomRight()));
            Text->setGeometry(shown.toAlignedRect());
            QPalette colours = Text->palette();
            colours.setColor(QPalette::Text, currentColour());
            Text->setPalette(colours);
            Text->show();
            Text->setFocus();
        } else if (tool_ == u"kilavuz"_s && frameTwips > smallestFrame) {
            // Clipped to the picture, as a drag may end outside it. The part is copied before its
            // place is whitened; the other way round the floating piece would be white.
            const QRect region = frame.toAlignedRect() & canvas_.image().rect();
            floatImage_ = canvas_.part(region);
            floatPlace_ = region.topLeft();
            canvas_.whiten(region);
            pickopya->setPicture(floatImage_, floatPlace_);
            pickopya->show();
            pickopya->raise();
        }
    }
    picfoto->hideLine();
    picfoto->hideFrame();
}

void frmpaint::Renk_Click(int index)
{
    const QColor colour = swatch(index);
    setSwatch(0, colour);
    // Lettering being typed takes the new colour at once, and TextKaybet later draws it in this
    // palette's colour, not by asking swatch 0.
    QPalette colours = Text->palette();
    colours.setColor(QPalette::Text, colour);
    Text->setPalette(colours);
}

void frmpaint::butrenkp_Click()
{
    dlgCommonDialog.DialogTitle = u"Renk"_s;
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Color = currentColour();
    // A cancelled dialog changes nothing.
    if (!dlgCommonDialog.ShowColor())
        return;
    setSwatch(0, dlgCommonDialog.Color);
    QPalette colours = Text->palette();
    colours.setColor(QPalette::Text, dlgCommonDialog.Color);
    Text->setPalette(colours);
}

void frmpaint::setTextFont()
{
    // Starts from the current font, so an empty family or a size that isn't a positive number
    // keeps what was set before. Filling the lists in onLoad also lands here.
    QFont font = Text->font();
    font.setBold(Chkb->isChecked());
    font.setItalic(Chki->isChecked());
    font.setUnderline(Chku->isChecked());
    if (!Comfontname->currentText().isEmpty())
        font.setFamily(Comfontname->currentText());
    bool number = false;
    const int size = Comfontsize->currentText().toInt(&number);
    if (number && size > 0)
        font.setPointSize(size);
    Text->setFont(font);
}

// --- Snapshots, floating picture, lettering -------------------------------------------------

void frmpaint::eskiyisakla()
{
    if (picfoto->lineShown())
        canvas_.snapshot();
    if (isTool(tool_, {"dörtgen", "daire"}))
        canvas_.snapshot();
    // Lettering with more than blanks is drawn here, after its snapshot; a box of blanks is left
    // open and untouched.
    if (!Text->isHidden() && !Text->toPlainText().trimmed().isEmpty()) {
        canvas_.snapshot();
        TextKaybet();
    }
    // A selection about to be lifted leaves white behind, so the picture before it is kept.
    if (tool_ == u"kilavuz"_s && picfoto->frameShown())
        canvas_.snapshot();
}

void frmpaint::eskiyisakla1()
{
    // The counterpart for the press: these tools draw at once, and a floating piece is stamped at
    // the release before eskiyisakla runs, which would be too late for it.
    if (isTool(tool_, {"pencil", "silgi"}))
        canvas_.snapshot();
    if (floatingShown())
        canvas_.snapshot();
}

bool frmpaint::floatingShown() const
{
    // isHidden tells of an explicit hide; isVisible would also be false while the window itself
    // isn't shown. This state, not floatImage_, decides whether a piece is floating.
    return !pickopya->isHidden();
}

void frmpaint::moveFloating(const QPoint& topLeft)
{
    // Both must move together: the stamp uses floatPlace_, while the widget shows where the piece
    // is.
    floatPlace_ = topLeft;
    pickopya->place(topLeft);
}

void frmpaint::Kopyayıuygula()
{
    if (!floatingShown())
        return;
    // Takes no snapshot itself; for a click on the canvas, eskiyisakla1 has taken it at the press.
    canvas_.stamp(floatImage_, floatPlace_);
    pickopya->hide();
    picfoto->hideFrame();
    floatImage_ = QImage();
}

void frmpaint::TextKaybet()
{
    const QString text = Text->toPlainText();
    if (!text.isEmpty()) {
        const QPointF topLeft = picfoto->toPicture(Text->pos());
        // fontInfo gives the size in pixels even where the font was set in points, for which
        // QFont::pixelSize is -1. At a scale of 0.5, 16 pixels on the screen become 32 in the
        // picture.
        QFont font = Text->font();
        // The lettering keeps the size it shows at on the screen.
        font.setPixelSize(qMax(1, qRound(Text->fontInfo().pixelSize() / viewScale())));
        canvas_.text(topLeft, text, font, Text->palette().color(QPalette::Text));
    }
    Text->clear();
    Text->hide();
}

void frmpaint::mousePressEvent(QMouseEvent* event)
{
    // A click on the free area of the window stamps and takes the snapshots due.
    Kopyayıuygula();
    eskiyisakla();
    QDialog::mousePressEvent(event);
}

bool frmpaint::eventFilter(QObject* watched, QEvent* event)
{
    // Presses are only watched here: going on to the base class lets them reach the widget itself.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == PicÇerçeve && floatingShown()) {
            // The frame around the canvas puts the floating picture down without a snapshot.
            canvas_.stamp(floatImage_, floatPlace_);
            pickopya->hide();
            floatImage_ = QImage();
        }
        for (int i = 0; i < 10; ++i)
            if (watched == Renk[static_cast<std::size_t>(i)])
                Renk_Click(i);
    }
    return QDialog::eventFilter(watched, event);
}

// --- Edit -----------------------------------------------------------------------------------

void frmpaint::mnudüzen_Opening()
{
    // mnukes_Click and mnukopyala_Click use floatImage_ without testing it, so both items are off
    // unless a piece is floating; undo and redo follow the history.
    menus_.item(u"mnugerial"_s)->setEnabled(canvas_.history().canUndo());
    menus_.item(u"mnuyinele"_s)->setEnabled(canvas_.history().canRedo());
    menus_.item(u"mnuyapıştır"_s)->setEnabled(!QApplication::clipboard()->image().isNull());
    menus_.item(u"mnukes"_s)->setEnabled(floatingShown());
    menus_.item(u"mnukopyala"_s)->setEnabled(floatingShown());
}

void frmpaint::mnugerial_Click()
{
    canvas_.undo();
}

void frmpaint::mnuyinele_Click()
{
    canvas_.redo();
}

void frmpaint::mnukes_Click()
{
    // For a lifted selection the canvas needs no change: lifting already whitened its place, so
    // dropping the floating piece completes the cut.
    QApplication::clipboard()->setImage(floatImage_);
    pickopya->hide();
    floatImage_ = QImage();
}

void frmpaint::mnukopyala_Click()
{
    QApplication::clipboard()->setImage(floatImage_);
    // The piece is put down and goes on floating, so dragging it away leaves a copy behind.
    canvas_.stamp(floatImage_, floatPlace_);
}

void frmpaint::mnuyapıştır_Click()
{
    const QImage pasted = QApplication::clipboard()->image();
    if (pasted.isNull())
        return;
    // RGB32 carries no transparency. The piece starts at the picture's top left corner and isn't
    // part of the canvas until it is stamped.
    floatImage_ = pasted.convertToFormat(QImage::Format_RGB32);
    floatPlace_ = QPoint(0, 0);
    pickopya->setPicture(floatImage_, floatPlace_);
    pickopya->show();
    pickopya->raise();
}

// --- File -----------------------------------------------------------------------------------

bool frmpaint::saveAsEnabled() const
{
    return canvas_.history().canUndo() && !txtfoto->text().isEmpty() && canvas_.hasPicture();
}

void frmpaint::mnudosya_Opening()
{
    menus_.item(u"mnuyeni"_s)->setEnabled(canvas_.hasPicture());
    const bool changed = canvas_.history().canUndo() && canvas_.hasPicture();
    // Saving needs no path, unlike saving under a new name: without one, mnukaydet_Click goes on
    // to mnufarklıkaydet_Click.
    menus_.item(u"mnukaydet"_s)->setEnabled(changed);
    menus_.item(u"mnufarklıkaydet"_s)->setEnabled(changed && !txtfoto->text().isEmpty());
}

void frmpaint::mnuyeni_Click()
{
    canvas_.clearPicture(palette().color(QPalette::Base));
}

void frmpaint::mnuaç_Click()
{
    // The same dialog object also picks colours, so the title butrenkp_Click gave it has to go.
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = fileFilter;
    if (!dlgCommonDialog.ShowOpen() || dlgCommonDialog.FileName.isEmpty())
        return;
    // The same name loads the file again.
    txtfoto->clear();
    txtfoto->setText(dlgCommonDialog.FileName);
}

bool frmpaint::mayWrite(const QString& path)
{
    // A new file, or one this window has already written, needs no question. Absolute paths are
    // compared, so a relative spelling of the same file matches.
    if (written_.contains(QFileInfo(path).absoluteFilePath()) || !QFileInfo::exists(path))
        return true;
    return ui::MsgBox(dilmetni(u"msguzerineyazilsinmi"_s) + u"\n\n"_s + QDir::toNativeSeparators(path),
                      ui::vbYesNo + ui::vbQuestion, windowTitle()) == ui::vbYes;
}

bool frmpaint::writePicture(const QString& path)
{
    // A Windows bitmap at the picture's own size, whatever the name's extension. A new file
    // is shared as its folder shares; one written over keeps its own group and mode.
    if (const QString refusal = files::admitWrite(); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation, windowTitle());
        return false;
    }
    // Asked before saving, since after a good save the file exists either way.
    const bool made = !QFileInfo::exists(path);
    if (!canvas_.image().save(path, "BMP")) {
        ui::MsgBox(writeFailureReason(path, u"msgresimyazilamadi") + u"\n\n"_s +
                       QDir::toNativeSeparators(path),
                   ui::vbExclamation, windowTitle());
        return false;
    }
    if (made)
        files::shareAs(path, path);
    written_.insert(QFileInfo(path).absoluteFilePath());
    menus_.item(u"mnukaydet"_s)->setEnabled(false);
    menus_.item(u"mnufarklıkaydet"_s)->setEnabled(false);
    return true;
}

void frmpaint::mnukaydet_Click()
{
    const QString path = txtfoto->text();
    if (path.trimmed().isEmpty()) {
        mnufarklıkaydet_Click();
        return;
    }
    if (mayWrite(path))
        writePicture(path);
}

QString frmpaint::proposedName(const QDateTime& now)
{
    // The whole part of the date's serial number, then hour, minute and second without leading
    // zeros: 9:05:07 on day 45000 gives img45000_957.
    const auto day = static_cast<long long>(std::floor(basic::dateSerial(now.date())));
    const QTime time = now.time();
    return u"img%1_%2%3%4"_s.arg(day).arg(time.hour()).arg(time.minute()).arg(time.second());
}

void frmpaint::mnufarklıkaydet_Click()
{
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = fileFilter;
    dlgCommonDialog.FileName = proposedName(basic::Now());
    if (!dlgCommonDialog.ShowSave() || dlgCommonDialog.FileName.isEmpty())
        return;
    const QString name = dlgCommonDialog.FileName;
    if (!mayWrite(name) || !writePicture(name))
        return;
    // Set last, because a new text makes txtfoto_Change clear the history and load the file, which
    // must have been written by then.
    txtfoto->setText(name);
}

void frmpaint::ButTamam_Click()
{
    mnudosya_Opening();
    // The window closes whether or not the save goes through; resimyolu is set afterwards so that
    // it takes a newly chosen name.
    if (saveAsEnabled())
        mnufarklıkaydet_Click();
    resimyolu = txtfoto->text();
    ui::unload(this);
}

void frmpaint::mnuçık_Click()
{
    ButTamam_Click();
}

void frmpaint::Butİptal_Click()
{
    // The path is handed on here as well, but the drawing isn't saved first.
    resimyolu = txtfoto->text();
    ui::unload(this);
}

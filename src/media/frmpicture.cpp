/*
 * Keeps six picture slots and one large view in step through a few shared values. A slot's Tag
 * holds its file path, `lblImg` the number of the selected slot, and the hidden `txtfoto` the path
 * shown large. Writing a different text into `txtfoto` fires textChanged, which loads, sizes and
 * centres the view, so selecting, opening, emptying and editing a picture change the view through
 * that field. Mouse handling runs through eventFilter, while printing and preview both start from
 * a copy of the slots' paths and sizes.
 */
#include "media/frmpicture.h"

#include "core/ProgramVariables.h"
#include "media/DrawingHandOver.h"
#include "lang/dilmetni.h"
#include "media/MenuBarPlacement.h"
#include "media/PictureFiles.h"
#include "media/PicturePage.h"
#include "media/ViewFitting.h"
#include "media/frmpaint.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/print/ImageBox.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/PrintJob.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "print/resimleriboyutla.h"
#include "windowkit/formdili.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// The largest thumbnail kept, in pixels: enough for the slot and for a sharp print preview of
// the page's small pictures.
constexpr QSize thumbnailBound(400, 400);

// clang-format off
const controls::MenuEntry barMenus[] = {
    {controls::MenuEntry::Menu, "mnudosya", nullptr},
    {controls::MenuEntry::Item, "mnuyazıcıayarları", "mnudosya"},
    {controls::MenuEntry::Item, "mnuonizleme", "mnudosya"},
    {controls::MenuEntry::Item, "mnuyazdır", "mnudosya"},
    {controls::MenuEntry::Separator, "cizgi1", "mnudosya"},
    {controls::MenuEntry::Item, "mnuçık", "mnudosya"},
};
// `mnuresis` opens on a right press over the large view, `mnudüzen` on a right release over a
// slot. Neither hangs on the menu bar, so they are built apart from `barMenus` and merged by name
// in buildMenus.
const controls::MenuEntry popupMenus[] = {
    {controls::MenuEntry::Menu, "mnuresis", nullptr},
    {controls::MenuEntry::Item, "mnu100", "mnuresis", nullptr, "%100"},
    {controls::MenuEntry::Item, "mnu150", "mnuresis", nullptr, "%150"},
    {controls::MenuEntry::Item, "mnu200", "mnuresis", nullptr, "%200"},
    {controls::MenuEntry::Item, "mnu400", "mnuresis", nullptr, "%400"},
    {controls::MenuEntry::Menu, "mnudüzen", nullptr},
    {controls::MenuEntry::Item, "mnuaç", "mnudüzen"},
    {controls::MenuEntry::Item, "mnusil", "mnudüzen"},
};
// clang-format on

struct Zoom {
    const char* item;
    double factor;
};
// The factors are exact in binary, so zoom() can look its item up with a plain ==. An item added
// here also needs its entry in `popupMenus`, because buildMenus connects each name of this table.
constexpr Zoom zooms[] = {{"mnu100", 1}, {"mnu150", 1.5}, {"mnu200", 2}, {"mnu400", 4}};

} // namespace

frmpicture::frmpicture()
{
    setObjectName(u"frmpicture"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    controls::setGround(*this, QColor(255, 255, 192));

    // clang-format off
    controls::placeControls(this, {
        {slots_[0], "Img1", 120, 120, 750, 750},
        {slots_[1], "Img2", 120, 960, 750, 750},
        {slots_[2], "Img3", 120, 1800, 750, 750},
        {slots_[3], "Img4", 120, 2640, 750, 750},
        {slots_[4], "Img5", 120, 3480, 750, 750},
        {slots_[5], "Img6", 120, 4320, 750, 750},
        {PicÇerçeve, "PicÇerçeve", 1200, 360, 4100, 4100},
        {picfoto, "picfoto", 0, -480, 4095, 4095, "PicÇerçeve"},
        {VSlfoto, "VSlfoto", 5280, 360, 200, 4095},
        {HSlFoto, "HSlFoto", 1200, 4440, 4095, 200},
        {LResimno, "LResimno", 4320, 0, 700, 255},
        {lblImg, "lblImg", 5040, 0, 255, 255},
        {txtfoto, "txtfoto", 1200, 0, 2895, 285},
        {ButYardım, "ButYardım", 1080, 4680, 1215, 375},
        {buttamam, "buttamam", 2520, 4680, 1215, 375},
        {Butİptal, "Butİptal", 3960, 4680, 1215, 375},
        {Frame1, "Frame1", 360, 2040, 1935, 1695, "PicÇerçeve"},
        {Img0, "Img0", 840, 120, 735, 735, "Frame1"},
    });
    // clang-format on
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menuBar"_s);
    buildMenus();
    media::placeBelowMenuBar(*this, *menuBar, QSize(5475, 5160));

    PicÇerçeve->setFrameShape(QFrame::Box);
    PicÇerçeve->setLineWidth(2);
    VSlfoto->setOrientation(Qt::Vertical);
    HSlFoto->setOrientation(Qt::Horizontal);
    LResimno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (printing::ImageBox* box : slots_) {
        box->SetStretch(true);
        box->SetSizeTwips(750, 750);
        // eventFilter recognises a slot by its address, so a box without this filter would not
        // react to clicks.
        box->installEventFilter(this);
    }
    picfoto->installEventFilter(this);
    // `txtfoto` works while hidden, since its textChanged signal does not depend on visibility.
    // `Img0`, inside the hidden `Frame1`, supplies the picture that mnusil_Click puts into an
    // emptied slot.
    for (QWidget* hidden : {static_cast<QWidget*>(picfoto), static_cast<QWidget*>(VSlfoto),
                            static_cast<QWidget*>(HSlFoto), static_cast<QWidget*>(LResimno),
                            static_cast<QWidget*>(txtfoto), static_cast<QWidget*>(Frame1)})
        hidden->hide();
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them.
    for (QPushButton* button : {ButYardım, buttamam, Butİptal})
        button->setAutoDefault(false);
    media::connectScrolling(*picfoto, *VSlfoto, *HSlFoto);

    connect(txtfoto, &QLineEdit::textChanged, this, [this] { txtfoto_Change(); });
    connect(picfoto, &printing::PictureBox::MouseDown, this, [this](int button, int, double, double) {
        if (button == printing::PictureBox::RightButton && !txtfoto->text().isEmpty())
            menus_.menu(u"mnuresis"_s)->popup(QCursor::pos());
    });
    connect(buttamam, &QPushButton::clicked, this, &frmpicture::buttamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, this,
            [] { shell::openHelp(u"Corhelp.hlp"_s, dilmetni(u"Resim"_s)); });
}

void frmpicture::buildMenus()
{
    menus_ = controls::buildMenus(menuBar, barMenus);
    const controls::MenuSet popups = controls::buildPopupMenus(this, popupMenus);
    // Copies the popup entries into `menus_`, so that menuItem, enableZoom and the connections
    // below find bar and popup entries in one set. A name is tried both as an item and as a menu,
    // and what the lookup does not find is skipped. This must come before the connections, which
    // look the popup items up in `menus_`.
    for (const controls::MenuEntry& entry : popupMenus) {
        const QString name = QString::fromUtf8(entry.name);
        if (QAction* item = popups.item(name))
            menus_.addItem(name, item);
        if (QMenu* menu = popups.menu(name))
            menus_.addMenu(name, menu);
    }
    connect(menus_.item(u"mnuçık"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menus_.item(u"mnuyazdır"_s), &QAction::triggered, this, &frmpicture::mnuyazdır_Click);
    connect(menus_.item(u"mnuonizleme"_s), &QAction::triggered, this, &frmpicture::mnuonizleme_Click);
    connect(menus_.item(u"mnuyazıcıayarları"_s), &QAction::triggered, this, [this] { choosePrinter(dlgCommonDialog); });
    connect(menus_.item(u"mnuaç"_s), &QAction::triggered, this, [this] { openSlot(selectedSlot()); });
    connect(menus_.item(u"mnusil"_s), &QAction::triggered, this, &frmpicture::mnusil_Click);
    for (const Zoom& step : zooms)
        connect(menus_.item(QString::fromUtf8(step.item)), &QAction::triggered, this,
                [this, factor = step.factor] { zoom(factor); });
}

void frmpicture::onLoad()
{
    formdili(*this);
    picfoto->hide();
    enableZoom(nullptr);
}

// --- Slots ------------------------------------------------------------------------------------

printing::Picture frmpicture::thumbnail(const QString& path, QString* error)
{
    // The time is taken before the file is read. If the file changes during the reading, the kept
    // time is the older one, and the next call reads the file again.
    const QDateTime modified = QFileInfo(path).lastModified();
    const auto kept = thumbnails_.constFind(path);
    if (kept != thumbnails_.constEnd() && kept->modified == modified)
        return kept->picture;
    printing::Picture picture = media::readPicture(path, thumbnailBound, error);
    // A failed read is not kept, so the next call tries the file again and can fill in `error`
    // anew.
    if (!picture.isNull())
        thumbnails_.insert(path, {modified, picture});
    return picture;
}

void frmpicture::loadSlotPicture(int number, const QString& path, bool fit)
{
    printing::ImageBox& box = slot(number);
    QString error;
    const printing::Picture picture = thumbnail(path, &error);
    // An unreadable file leaves the slot empty; its path stays.
    const double width = box.WidthTwips();
    const double height = box.HeightTwips();
    box.SetPicture(picture);
    // With `fit` the box is resized to suit the picture; without it the size measured before
    // SetPicture is put back. The size matters beyond the screen, because pageOf hands it on with
    // the path for printing.
    if (fit)
        fitThumbnail(box);
    else
        box.SetSizeTwips(width, height);
    // A blank path is just an empty slot and is not reported. Otherwise the path is noted with its
    // reason, if there is one: on Windows "a/b.jpg" with the error "x" becomes "a\b.jpg (x)".
    if (picture.isNull() && !path.trimmed().isEmpty())
        unreadable_ << QDir::toNativeSeparators(path) + (error.isEmpty() ? QString() : u" ("_s + error + u')');
}

// Only collects a failure and shows no message, so a caller can fill all six slots and then call
// reportUnreadable once for a single message.
void frmpicture::setSlotPath(int number, const QString& path)
{
    slot(number).SetTag(path);
    loadSlotPicture(number, path, false);
}

QString frmpicture::slotPath(int number) const
{
    return slot(number).Tag();
}

void frmpicture::reportUnreadable()
{
    if (unreadable_.isEmpty())
        return;
    const QString files = unreadable_.join(u'\n');
    // Emptied before the message box opens, so a call made while the box is up does not show the
    // same files again.
    unreadable_.clear();
    ui::MsgBox(dilmetni(u"msgresimokunamadi"_s) + u"\n\n"_s + files, ui::vbExclamation, windowTitle());
}

int frmpicture::selectedSlot() const
{
    bool number = false;
    // An empty or non-numeric label fails the conversion and gives 0, as does a number outside 1
    // to 6, such as 7. Callers take 0 as "no slot selected".
    const int selected = lblImg->text().toInt(&number);
    return number && selected >= 1 && selected <= 6 ? selected : 0;
}

void frmpicture::selectSlot(int number)
{
    // Reloads the view only when the path differs from the one shown. Selecting the same slot
    // again therefore keeps the current zoom.
    txtfoto->setText(slotPath(number));
    lblImg->setText(QString::number(number));
    // Needed even though txtfoto_Change shows the view too: going from one empty slot to another
    // leaves the text unchanged, and no signal comes.
    picfoto->show();
    LResimno->setVisible(!lblImg->text().isEmpty());
}

void frmpicture::openSlot(int number)
{
    // Also catches the 0 that selectedSlot returns when the menu command runs with nothing
    // selected.
    if (number < 1 || number > 6)
        return;
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.FileName = slotPath(number);
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Flags = 0;
    dlgCommonDialog.Filter = u"*.bmp|*.bmp|*.jpg|*.jpg|*.ico |*.ico"_s;
    dlgCommonDialog.ShowOpen();
    const QString name = dlgCommonDialog.FileName;
    if (name.isEmpty())
        return;
    // Sets the path as setSlotPath does, but loads with `fit` on, so the box takes its size from
    // the newly chosen picture instead of keeping the old one.
    slot(number).SetTag(name);
    loadSlotPicture(number, name, true);
    reportUnreadable();
    lblImg->setText(QString::number(number));
    // The same path shows its file again.
    txtfoto->clear();
    // QLineEdit signals only a changed text. Clearing first makes this a change even for the same
    // name, so the view is reloaded and returns to factor 1.
    txtfoto->setText(name);
}

void frmpicture::mnusil_Click()
{
    const int number = selectedSlot();
    if (number == 0)
        return;
    // Only the slot forgets the path; the file on disk is not touched. The number in `lblImg`
    // stays, so the emptied slot remains selected and Open can fill it again.
    slot(number).SetTag(QString());
    const double width = slot(number).WidthTwips();
    const double height = slot(number).HeightTwips();
    slot(number).SetPicture(Img0->Picture());
    slot(number).SetSizeTwips(width, height);
    txtfoto->clear();
}

// --- Large view -------------------------------------------------------------------------------

void frmpicture::enableZoom(QAction* disabled)
{
    // One pass sets all four items, so at most one ends up disabled. A null argument matches none
    // of them and enables them all.
    for (const Zoom& step : zooms) {
        QAction* item = menus_.item(QString::fromUtf8(step.item));
        item->setEnabled(item != disabled);
    }
}

void frmpicture::Fotoyükle(double factor)
{
    const QString path = txtfoto->text();
    const QSize pixels = media::pictureFileSize(path);
    // The factor multiplies the fitted size, not the file's own size: a picture fitted to 3000 by
    // 2000 twips becomes 4500 by 3000 at factor 1.5. Each zoom step then reads the file again for
    // its new size instead of stretching what is on screen.
    viewTwips_ = media::fittedSize(QSizeF(pixels) * media::twipsPerPixel) * factor;
    picfoto->SetSizeTwips(viewTwips_.width(), viewTwips_.height());
    picfoto->Cls();
    // Cls has already run, so an empty path leaves a blank view; txtfoto_Change then gives it its
    // size.
    if (path.isEmpty())
        return;
    // Decoded only as large as the view shows it; an unreadable file leaves the view empty.
    const printing::Picture picture = media::readPicture(path, controls::twipsToPixels(viewTwips_.toSize()));
    if (!picture.isNull())
        picfoto->PaintPicture(picture, 0, 0, viewTwips_.width(), viewTwips_.height());
}

void frmpicture::FotoOrtala()
{
    media::centreView(*picfoto, viewTwips_, {media::frameInner, media::frameInner}, *VSlfoto, *HSlFoto);
}

void frmpicture::txtfoto_Change()
{
    enableZoom(nullptr);
    Fotoyükle(1);
    FotoOrtala();
    if (txtfoto->text().isEmpty()) {
        // Without a picture there is no size to fit, so the view takes the frame's inner square
        // and is centred once more with it.
        viewTwips_ = {media::frameInner, media::frameInner};
        picfoto->SetSizeTwips(viewTwips_.width(), viewTwips_.height());
        picfoto->Cls();
        FotoOrtala();
    }
    // A new path is loaded at factor 1, so the 100% item is the one with nothing left to do.
    enableZoom(menus_.item(u"mnu100"_s));
    picfoto->show();
}

void frmpicture::zoom(double factor)
{
    Fotoyükle(factor);
    FotoOrtala();
    // A factor that is not in the table, such as 3, would still resize the view but leave the menu
    // items as they were.
    for (const Zoom& step : zooms)
        if (step.factor == factor)
            enableZoom(menus_.item(QString::fromUtf8(step.item)));
}

void frmpicture::picfoto_DblClick()
{
    // `resimyolu` is shared with the editor. It is emptied before the call so that an old path
    // cannot pass for an answer, and again after reading so that none is left for a later reader.
    resimyolu.clear();
    frmpaint& editor = ui::Windows::get<frmpaint>();
    editor.txtfoto->setText(txtfoto->text());
    ui::showModal(&editor, this);
    const QString handed = resimyolu;
    resimyolu.clear();
    const int number = selectedSlot();
    if (handed.isEmpty() || number == 0)
        return;
    slot(number).SetTag(handed);
    // If the editor wrote over the same path, the changed file time makes thumbnail() decode it
    // again. The slot keeps its size.
    loadSlotPicture(number, handed, false);
    reportUnreadable();
    txtfoto->clear();
    txtfoto->setText(handed);
}

bool frmpicture::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse == nullptr)
        return QDialog::eventFilter(watched, event);
    if (watched == picfoto) {
        if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
            picfoto_DblClick();
        return QDialog::eventFilter(watched, event);
    }
    for (int number = 1; number <= 6; ++number) {
        if (watched != &slot(number))
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            selectSlot(number);
            break;
        case QEvent::MouseButtonRelease:
            if (mouse->button() == Qt::LeftButton) {
                // An empty slot may leave `txtfoto` unchanged, in which case nothing is reloaded;
                // the view is therefore cleared here directly.
                if (slotPath(number).isEmpty())
                    picfoto->Cls();
                selectSlot(number);
            } else if (mouse->button() == Qt::RightButton) {
                // The press before this release has already selected the slot, whichever button it
                // was, so the menu's commands find it through selectedSlot.
                QMenu* popup = menus_.menu(u"mnudüzen"_s);
                // Qt highlights a default action, here the command that a double click on the slot
                // also runs.
                popup->setDefaultAction(menus_.item(u"mnuaç"_s));
                popup->popup(mouse->globalPosition().toPoint());
            }
            break;
        case QEvent::MouseButtonDblClick:
            openSlot(number);
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Commands ---------------------------------------------------------------------------------

void frmpicture::buttamam_Click()
{
    // The order must follow the slots: slot 3 goes to chosen[2], which is `secilenresim3`. An
    // empty slot overwrites its variable too, so a removed path does not survive.
    QString* const chosen[] = {&secilenresim1, &secilenresim2, &secilenresim3,
                               &secilenresim4, &secilenresim5, &secilenresim6};
    for (int number = 1; number <= 6; ++number)
        *chosen[number - 1] = slotPath(number);
    picturesConfirmed = true;
    ui::unload(this);
}

namespace {

// Printing and preview both build their page from here, so they get the same paths, box sizes in
// twips and font.
PicturePage pageOf(const frmpicture& window)
{
    PicturePage page;
    for (int number = 1; number <= 6; ++number) {
        const printing::ImageBox& box = window.slot(number);
        page.pictures[static_cast<std::size_t>(number - 1)] = {box.Tag(), QSizeF(box.WidthTwips(), box.HeightTwips())};
    }
    page.font = windowReportFont(window);
    return page;
}

} // namespace

void frmpicture::Yazdır()
{
    printPicturePage(pageOf(*this));
}

void frmpicture::oniz()
{
    previewPicturePage(pageOf(*this), Tag);
}

void frmpicture::mnuyazdır_Click()
{
    // If no job is begun, nothing is drawn and endPrintJob is not called. Yazdır leaves the job
    // open, so the two calls must stay paired around it.
    if (!beginPrintJob(*this))
        return;
    BusyPointer busy(*this);
    Yazdır();
    endPrintJob(windowTitle());
}

void frmpicture::mnuonizleme_Click()
{
    {
        // The inner block ends `busy` before the preview pages are shown.
        BusyPointer busy(*this);
        oniz();
    }
    // Emptied first, so a "1" left from earlier cannot start a print. Only a "1" found after
    // showPreviewPages leads to printing, which goes through the normal print command with its own
    // job.
    yazdirilsin.clear();
    showPreviewPages(*this);
    if (yazdirilsin == QLatin1String("1")) {
        mnuyazdır_Click();
        yazdirilsin.clear();
    }
}

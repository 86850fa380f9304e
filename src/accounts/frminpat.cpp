/*
 * Lets the user arrange the invoice page on a picture at one third of its size. layout_ holds all
 * lengths in screen millimetres: setoku divides the stored page lengths by 3 on loading, the menu
 * commands change layout_ and redraw, and setyaz multiplies by 3 and stores, on OK only. An item's
 * number is its index in items, in layout_.items and in itemBoxes alike. While an item is selected
 * it shows highlight colours and its real colour waits in selectedColor_, so select(nullptr) must
 * run before the layout is stored.
 */
#include "accounts/frminpat.h"

#include "accounts/frminbox.h"
#include "lang/dilmetni.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/WinColor.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/Twips.h"
#include "platform/print/FontStyle.h"
#include "platform/print/PrintUnits.h"
#include "platform/ui/Windows.h"
#include "print/ReportFont.h"
#include "recordkit/FeeText.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace accounts {

// The page picture: it draws the row lines at every multiple of the row height.
class DesignerPage : public QWidget {
public:
    using QWidget::QWidget;
    // Distance between two lines in pixels, fractions included; 0 draws none.
    double rowPixels = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The background is painted even when there are no lines to draw.
        painter.fillRect(rect(), palette().color(QPalette::Base));
        // Without this check a step of 0 would keep the loop below from ending.
        if (rowPixels <= 0)
            return;
        painter.setPen(palette().color(QPalette::Button));
        // The position is summed unrounded, so the lines do not drift: with a step of 11.3 pixels
        // the tenth line lies at 113, not at 110.
        for (double y = 0; y <= height(); y += rowPixels)
            painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }
};

} // namespace accounts

namespace {

using accounts::InvoiceItem;
using E = controls::MenuEntry;
// The third value names the menu an item belongs to: mnuformat acts on the selected item,
// mnuformat1 on the page. The constructor, onLoad and eventFilter look entries up by these names,
// so a renamed entry must be changed there too.
const controls::MenuEntry popupEntries[] = {
    {E::Menu, "mnuformat", nullptr},     {E::Item, "mnuremove", "mnuformat"}, {E::Item, "mnuleft", "mnuformat"},
    {E::Item, "mnutop", "mnuformat"},    {E::Item, "mnufont", "mnuformat"},   {E::Menu, "mnuformat1", nullptr},
    {E::Item, "mnuadd", "mnuformat1"},   {E::Item, "mnuwidth", "mnuformat1"}, {E::Item, "mnuheight", "mnuformat1"},
    {E::Item, "mnurowheight", "mnuformat1"},
};

// Each item's label and the fixed size of its box in twips, in the order of the layout.
struct ItemBox {
    const char* label;
    int width;
    int height;
};
// The rows must keep the order of InvoiceItem, since its value is used as the index here.
constexpr ItemBox itemBoxes[accounts::invoiceItemCount] = {
    {"ladres", 1020, 450},   {"lVD", 1215, 225},     {"lVN", 1215, 225},  {"ltarih", 855, 225},
    {"lsira", 375, 227},     {"laciklama", 1455, 227}, {"lucret", 680, 227}, {"lkdv", 675, 227},
    {"ltoplam", 680, 227},
};
// The order in which Add lists the hidden items and fitting walks the visible ones.
constexpr InvoiceItem addOrder[] = {InvoiceItem::TaxNumber, InvoiceItem::TaxOffice, InvoiceItem::Address,
                                    InvoiceItem::Date,      InvoiceItem::Explanation, InvoiceItem::Fee,
                                    InvoiceItem::Tax,       InvoiceItem::Total,     InvoiceItem::Number};

using printing::twipsPerMillimetre;

// Goes from millimetres through twips to pixels. The result keeps its fraction, and the callers
// that place something round it.
double pixels(double screenMillimetres)
{
    return screenMillimetres * twipsPerMillimetre / printing::twipsPerScreenPixel;
}

// A typed length in page millimetres as screen millimetres, a third of it; none for a text
// that is no number. The third is kept whole, not rounded, so that the length is written back
// as typed (100 as 100,00, not as 3 × 33,33 = 99,99).
std::optional<double> typedLength(const QString& answer)
{
    const std::optional<double> typed = readTypedNumber(answer);
    if (!typed)
        return std::nullopt;
    return *typed / 3;
}

// Items show their font at its real size in a box that does not follow the font: a caption
// wider than its box is drawn narrowed, the height of its letters kept, so the box shows it
// whole; one that would need less than four fifths of its width shows shortened, whole as its
// tip.
void setItemFont(QLabel& label, QFont font)
{
    // Narrowing stops at 80 per cent; beyond that the label shortens its text.
    constexpr int narrowestStretch = 80;
    // The caption is measured first at the font's full width, so narrowing from an earlier call
    // does not add up.
    label.setFont(font);
    const int room = label.contentsRect().width() - 2 * label.margin();
    for (int stretch = 100; stretch > narrowestStretch && label.fontMetrics().horizontalAdvance(label.text()) > room;) {
        const int needed = label.fontMetrics().horizontalAdvance(label.text());
        // Estimates the stretch from the measured width: a caption of 100 pixels in a room of 90
        // goes to 90 per cent. Real widths do not shrink exactly in step, so the loop measures
        // again, and stretch - 1 makes each pass narrower even when the estimate would stand
        // still.
        stretch = std::max(narrowestStretch, std::min(stretch - 1, stretch * room / needed));
        font.setStretch(stretch);
        label.setFont(font);
    }
}

} // namespace

frminpat::frminpat()
{
    setObjectName(u"frminpat"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5100, 6420)));
    // clang-format off
    controls::placeControls(this, {
        {Picture1, "Picture1", 240, 120, 4575, 5415},
        {Shape1, "Shape1", 0, 0, 0, 0, "Picture1"},
        {VScroll1, "VScroll1", 4800, 120, 255, 5415},
        {HScroll1, "HScroll1", 240, 5520, 4575, 255},
        {butyardim, "butyardim", 240, 5880, 975, 375},
        {buttamam, "buttamam", 2760, 5880, 975, 375},
        {butiptal, "butiptal", 3960, 5880, 975, 375},
    });
    // clang-format on
    Picture1->setAutoFillBackground(true);
    // The selector limits the grey to Picture1 itself; a plain rule would also apply to the page
    // and labels inside it.
    Picture1->setStyleSheet(u"#Picture1 { background: rgb(128, 128, 128); }"_s);
    Shape1->setStyleSheet(u"background: black;"_s);
    pfatura = new accounts::DesignerPage(Picture1);
    pfatura->setObjectName(u"pfatura"_s);
    for (int i = 0; i < accounts::invoiceItemCount; ++i) {
        // Each box has its fixed size: a longer caption shows shortened, whole as its tip.
        auto* label = new controls::ElidedLabel(pfatura);
        label->setObjectName(QString::fromUtf8(itemBoxes[i].label));
        label->setFrameShape(QFrame::Box);
        // The caption starts at the frame, as the designer's labels show it, not half an x in.
        label->setIndent(0);
        label->setAutoFillBackground(true);
        // The size is set once and never follows the caption or the font; setItemFont and the edge
        // limits rely on it.
        label->resize(controls::twipsToPixels(QSize(itemBoxes[i].width, itemBoxes[i].height)));
        // The labels have no click signal of their own, so eventFilter watches them and the page
        // for the mouse.
        label->installEventFilter(this);
        items[std::size_t(i)] = label;
    }
    pfatura->installEventFilter(this);
    VScroll1->setOrientation(Qt::Vertical);
    HScroll1->setOrientation(Qt::Horizontal);
    // kaydirma shows a bar once the page turns out larger than the picture.
    VScroll1->hide();
    HScroll1->hide();
    popups = controls::buildPopupMenus(this, popupEntries);
    const std::pair<const char*, void (frminpat::*)()> commands[] = {
        {"mnuremove", &frminpat::mnuremove_Click}, {"mnuleft", &frminpat::mnuleft_Click},
        {"mnutop", &frminpat::mnutop_Click},       {"mnufont", &frminpat::mnufont_Click},
        {"mnuadd", &frminpat::mnuadd_Click},       {"mnuwidth", &frminpat::mnuwidth_Click},
        {"mnuheight", &frminpat::mnuheight_Click}, {"mnurowheight", &frminpat::mnurowheight_Click},
    };
    // The method pointer is copied into the lambda because the table ends with the constructor.
    for (const auto& [name, command] : commands)
        connect(popups.item(QString::fromUtf8(name)), &QAction::triggered, this, [this, run = command] { (this->*run)(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { placePage(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { placePage(); });
    connect(buttamam, &QPushButton::clicked, this, [this] {
        // Puts the real colour of a selected item back into layout_, which setyaz then stores.
        select(nullptr);
        setyaz();
        ui::unload(this);
    });
    connect(butiptal, &QPushButton::clicked, this, [this] {
        // Ends the selection too, but without setyaz the changes stay in layout_ and the next
        // setoku replaces them.
        select(nullptr);
        ui::unload(this);
    });
}

void frminpat::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(u"sayfaduzeni"_s));
    // Has to be set before setoku, whose placeItem fits the font to the caption's width.
    items[std::size_t(InvoiceItem::Address)]->setText(dilmetni(u"isim"_s) + u" & "_s + dilmetni(u"adres"_s));
    // These commands open a further box, which the dots announce; mnuremove acts at once and gets
    // none. The check on the ending keeps a caption from getting the dots twice.
    for (const char* name : {"mnuleft", "mnutop", "mnufont", "mnuadd", "mnuwidth", "mnuheight", "mnurowheight"}) {
        QAction* item = popups.item(QString::fromUtf8(name));
        if (!item->text().endsWith(u"..."_s))
            item->setText(item->text() + u"..."_s);
    }
    setoku();
    formuortala(*this);
}

// Gives -1 for a label that is no item. Only eventFilter has to test for it: selected_ is set
// there after that test, so the other callers get a valid index.
int frminpat::indexOf(const QLabel* item) const
{
    for (int i = 0; i < accounts::invoiceItemCount; ++i)
        if (items[std::size_t(i)] == item)
            return i;
    return -1;
}

double frminpat::itemWidth(int index) const
{
    // Gives the fixed box width in screen millimetres, the unit of layout_: 1020 twips are about
    // 18.
    return itemBoxes[index].width / twipsPerMillimetre;
}

double frminpat::itemHeight(int index) const
{
    return itemBoxes[index].height / twipsPerMillimetre;
}

void frminpat::setoku()
{
    const accounts::InvoiceLayout stored = accounts::readInvoiceLayout();
    layout_ = stored;
    for (int i = 0; i < accounts::invoiceItemCount; ++i) {
        accounts::LayoutItem& item = layout_.items[std::size_t(i)];
        // Thirds kept whole, as typed lengths are: a stored length is written back unchanged.
        item.top /= 3;
        item.left /= 3;
        placeItem(i);
    }
    layout_.width = stored.width / 3;
    layout_.height = stored.height / 3;
    // A row is at least 1 screen millimetre high: a stored 2 becomes 0.67 and is raised to 1,
    // which OK writes back as 3.
    layout_.rowHeight = std::max(stored.rowHeight / 3, 1.0);
    cizgiler();
    kaydirma();
}

void frminpat::setyaz()
{
    // Scales a copy, so layout_ stays in screen millimetres.
    accounts::InvoiceLayout stored = layout_;
    for (accounts::LayoutItem& item : stored.items) {
        item.top *= 3;
        item.left *= 3;
    }
    stored.width *= 3;
    stored.height *= 3;
    stored.rowHeight *= 3;
    accounts::writeInvoiceLayout(stored);
}

void frminpat::placeItem(int index)
{
    QLabel* label = items[std::size_t(index)];
    const accounts::LayoutItem& item = layout_.items[std::size_t(index)];
    label->move(int(std::lround(pixels(item.left))), int(std::lround(pixels(item.top))));
    label->setVisible(item.visible);
    setItemFont(*label, printing::qtFontOf(item.font));
    // The selected item keeps its highlight; select gives it its own colours when the selection
    // ends.
    if (label != selected_) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, printing::colorFromWin(item.color));
        label->setPalette(colours);
    }
}

void frminpat::cizgiler()
{
    // Needed after each change of the row height, since the page paints from its own copy in
    // pixels.
    pfatura->rowPixels = pixels(layout_.rowHeight);
    pfatura->update();
}

void frminpat::placePage()
{
    // Scrolling moves the whole page the other way: a bar at 40 puts its top 40 pixels above the
    // picture's edge.
    pfatura->setGeometry(-HScroll1->value(), -VScroll1->value(), int(std::lround(pixels(layout_.width))),
                         int(std::lround(pixels(layout_.height))));
    // Shape1 is the page's shadow, the same size, shifted 2 screen millimetres right and down, and
    // lowered so that it stays behind the page.
    const int shadow = int(std::lround(pixels(2)));
    Shape1->setGeometry(pfatura->x() + shadow, pfatura->y() + shadow, pfatura->width(), pfatura->height());
    Shape1->lower();
}

// Must follow each change of the page size, as it fits the scroll bars to the page and then places
// it.
void frminpat::kaydirma()
{
    // pixels(1) is the number of pixels in a screen millimetre, so this turns the picture's size
    // into the unit of layout_.
    const double innerWidth = Picture1->width() / pixels(1);
    const double innerHeight = Picture1->height() / pixels(1);
    VScroll1->setVisible(layout_.height > innerHeight);
    HScroll1->setVisible(layout_.width > innerWidth);
    // The extra 6 millimetres leave a margin with the shadow in view at the far end: a page of 100
    // in a picture of 95 can be scrolled by 11.
    VScroll1->setRange(0, int(std::lround(pixels(std::max(0.0, layout_.height - innerHeight + 6)))));
    HScroll1->setRange(0, int(std::lround(pixels(std::max(0.0, layout_.width - innerWidth + 6)))));
    VScroll1->setSingleStep(int(pixels(100)));
    VScroll1->setPageStep(int(pixels(400)));
    HScroll1->setSingleStep(int(pixels(100)));
    HScroll1->setPageStep(int(pixels(400)));
    // Called directly because a new page size need not move a scroll bar, and then no signal would
    // place the page.
    placePage();
}

void frminpat::select(QLabel* item)
{
    // The old item gets its colour back before the new one's is read, which also makes selecting
    // the same item twice harmless.
    if (selected_) {
        QPalette colours = selected_->palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, printing::colorFromWin(selectedColor_));
        selected_->setPalette(colours);
        // The only place where a colour chosen in the font dialog reaches layout_.
        layout_.items[std::size_t(indexOf(selected_))].color = selectedColor_;
    }
    selected_ = item;
    if (item) {
        // The real colour is taken from layout_, not from the label, whose palette is about to be
        // highlighted.
        selectedColor_ = layout_.items[std::size_t(indexOf(item))].color;
        QPalette colours = item->palette();
        colours.setColor(QPalette::Window, palette().color(QPalette::Highlight));
        colours.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
        item->setPalette(colours);
    }
}

bool frminpat::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && indexOf(label) >= 0 && event->type() == QEvent::MouseButtonRelease) {
        // Selects before the menu opens, because the menu's commands work on selected_.
        select(label);
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            popups.menu(u"mnuformat"_s)->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // Ends the event here; passed on to the page, a right click would open the page's menu as
        // well.
        return true;
    }
    if (watched == pfatura && event->type() == QEvent::MouseButtonPress) {
        // A press on the bare page ends the selection.
        select(nullptr);
    } else if (watched == pfatura && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        popups.menu(u"mnuformat1"_s)->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    return QDialog::eventFilter(watched, event);
}

void frminpat::mnuremove_Click()
{
    if (!selected_)
        return;
    // Only the visible flag changes. Position and font stay in layout_, so mnuadd_Click brings the
    // item back where it was.
    layout_.items[std::size_t(indexOf(selected_))].visible = false;
    selected_->hide();
}

void frminpat::askEdge(bool left)
{
    if (!selected_)
        return;
    const int index = indexOf(selected_);
    accounts::LayoutItem& item = layout_.items[std::size_t(index)];
    // A reference to the field itself, so the same code reads, changes and limits either edge.
    double& edge = left ? item.left : item.top;
    const QString answer = askLayoutValue(*this, selected_->text(), dilmetni(left ? u"sol"_s : u"ust"_s) + u" : "_s,
                                          accounts::layoutNumber(edge * 3));
    const std::optional<double> typed = typedLength(answer);
    // No number, as after Cancel, leaves the item where it is.
    if (!typed)
        return;
    edge = *typed;
    // Keeps the whole box on the page: with a page 70 wide and a box of 18 the left edge may be 52
    // at most, so a typed 300, which is 100 on screen, ends at 52. For a box larger than the page
    // the room is negative, and the outer max puts the edge at 0.
    const double room = left ? layout_.width - itemWidth(index) : layout_.height - itemHeight(index);
    edge = std::max(0.0, std::min(edge, room));
    placeItem(index);
}

void frminpat::mnuleft_Click()
{
    askEdge(true);
}

void frminpat::mnutop_Click()
{
    askEdge(false);
}

void frminpat::mnufont_Click()
{
    if (!selected_)
        return;
    accounts::LayoutItem& item = layout_.items[std::size_t(indexOf(selected_))];
    // The font dialog offers screen and printer fonts with their effects, existing fonts only.
    if (!chooseFont(dlgCommonDialog, item.font, selectedColor_, 65795))
        return;
    // Only the font shows at once; a new colour appears when the highlight is taken off.
    setItemFont(*selected_, printing::qtFontOf(item.font));
}

// Enlarges the page, in the directions asked for, until the left and top edges of the visible
// items lie on it; it never makes it smaller.
void frminpat::fitPage(bool width, bool height)
{
    double right = 0;
    double bottom = 0;
    for (const InvoiceItem which : addOrder) {
        const accounts::LayoutItem& item = layout_[which];
        if (!item.visible)
            continue;
        right = std::max(right, item.left);
        bottom = std::max(bottom, item.top);
        // The page grows to 4 beyond the edge that passed it, so the order of the walk counts:
        // with a width of 60, edges at 61 and then 63 give 65, while 63 first gives 67.
        if (width && right > layout_.width)
            layout_.width = right + 4;
        if (height && bottom > layout_.height)
            layout_.height = bottom + 4;
    }
}

void frminpat::mnuadd_Click()
{
    QList<std::pair<QString, int>> hidden;
    // Each choice carries the item's index as its identity, and that index comes back as text.
    for (const InvoiceItem which : addOrder)
        if (!layout_[which].visible)
            hidden << std::pair{items[std::size_t(which)]->text(), int(which)};
    const QString answer =
        chooseLayoutItem(*this, dilmetni(u"fatura"_s), dilmetni(u"ekle"_s) + u" :"_s, hidden);
    // Cancel gives an empty text, which toInt also turns into 0, a valid index; the flag tells the
    // two apart.
    bool chosen = false;
    const int index = answer.toInt(&chosen);
    if (chosen && index >= 0 && index < accounts::invoiceItemCount) {
        layout_.items[std::size_t(index)].visible = true;
        placeItem(index);
    }
    fitPage(true, true);
    layout_.width = std::clamp(layout_.width, 20.0, 150.0);
    layout_.height = std::clamp(layout_.height, 20.0, 120.0);
    kaydirma();
}

void frminpat::mnuwidth_Click()
{
    // The box shows and takes page millimetres: a width of 70 is offered as 210, and a typed 210
    // becomes 70 again.
    const std::optional<double> typed = typedLength(askLayoutValue(
        *this, dilmetni(u"fatura"_s), dilmetni(u"en"_s) + u" : "_s, accounts::layoutNumber(layout_.width * 3)));
    if (!typed)
        return;
    layout_.width = *typed;
    // A width typed too small for the visible items is widened again to reach their left edges.
    fitPage(true, false);
    layout_.width = std::clamp(layout_.width, 20.0, 120.0);
    kaydirma();
}

void frminpat::mnuheight_Click()
{
    const std::optional<double> typed = typedLength(askLayoutValue(
        *this, dilmetni(u"fatura"_s), dilmetni(u"boy"_s) + u" : "_s, accounts::layoutNumber(layout_.height * 3)));
    if (!typed)
        return;
    layout_.height = *typed;
    // Only the height is fitted here; the width stays as it is.
    fitPage(false, true);
    layout_.height = std::clamp(layout_.height, 20.0, 150.0);
    kaydirma();
}

void frminpat::mnurowheight_Click()
{
    const QString caption = dilmetni(u"satiryuksekligi"_s);
    const std::optional<double> typed =
        typedLength(askLayoutValue(*this, caption, caption + u" : "_s, accounts::layoutNumber(layout_.rowHeight * 3)));
    if (!typed)
        return;
    // Held within 1 and 20 screen millimetres before the lines are drawn, so a row height is
    // never 0 or below and the lines and the printed invoice lines always move down.
    layout_.rowHeight = std::clamp(*typed, 1.0, 20.0);
    // The row height changes neither the page size nor an item's place, so redrawing the lines is
    // enough.
    cizgiler();
}

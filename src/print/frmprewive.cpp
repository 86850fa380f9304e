#include "print/frmprewive.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScreenFit.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Windows.h"
#include "print/PreviewCursor.h"
#include "print/PreviewPlacement.h"
#include "windowkit/formdili.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <limits>

namespace {

constexpr double pageWidth = 12000;
constexpr double pageHeight = 17000;
constexpr double barThickness = 230;
constexpr int smallChange = 100;
constexpr int largeChange = 400;
// The window's proportions; it opens at this size scaled up to most of the screen.
const QSize designSize(6375, 4890);
// The page is drawn 1700 twips right of and 2000 below the view's top left corner, where the
// dotted guides cross, and the view leaves as much room beyond its right and bottom edges:
// the guides frame the page, and all that is drawn on it lies inside them.
constexpr double guideLeft = 1700;
constexpr double guideTop = 2000;
constexpr double viewWidth = pageWidth + 2 * guideLeft;
constexpr double viewHeight = pageHeight + 2 * guideTop;
// Each zoom step enlarges or reduces the page by half again; no enlargement goes past 0.6
// page twips a view twip (the view's image stays a few million pixels).
constexpr double zoomStep = 1.5;
constexpr double largestEnlargement = 0.6;
// PageUp and PageDown scroll nine tenths of the room, so a line stays in sight.
constexpr double pageScrollShare = 0.9;

using preview::placeTwips;
using preview::scrollRange;

} // namespace

frmprewive::frmprewive()
{
    setObjectName(QStringLiteral("frmprewive"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    mnudosya = menuBar->addMenu(QString());
    mnudosya->menuAction()->setObjectName(QStringLiteral("mnudosya"));
    mnuyazdır = mnudosya->addAction(QString());
    mnuyazdır->setObjectName(QStringLiteral("mnuyazdır"));
    cizgi1 = mnudosya->addSeparator();
    cizgi1->setObjectName(QStringLiteral("cizgi1"));
    mnucik = mnudosya->addAction(QString());
    mnucik->setObjectName(QStringLiteral("mnucik"));

    inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    // The page shows as it prints: white paper and dark text, whatever the desktop's colours.
    const QColor windowColour = printing::paperColour();
    const QColor textColour = printing::paperTextColour();

    piconiz = new printing::PictureBox(inner);
    piconiz->setObjectName(QStringLiteral("piconiz"));
    piconiz->hide();
    piconiz->SetSizeTwips(10000, 16000);
    piconiz->SetBackColor(windowColour);

    picgor = new printing::PictureBox(inner);
    picgor->setObjectName(QStringLiteral("picgor"));
    picgor->SetBackColor(windowColour);
    picgor->SetForeColor(textColour);
    picgor->setCursor(previewCursor());

    Frame1 = new QFrame(inner);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->hide();
    KS = new controls::Label(Frame1);
    KS->setObjectName(QStringLiteral("KS"));
    KS->setText(QStringLiteral("4"));
    YatayX = new controls::Label(Frame1);
    YatayX->setObjectName(QStringLiteral("YatayX"));
    DüşeyY = new controls::Label(Frame1);
    DüşeyY->setObjectName(QStringLiteral("DüşeyY"));

    SclDüşey = new QScrollBar(Qt::Vertical, inner);
    SclDüşey->setObjectName(QStringLiteral("SclDüşey"));
    Sclyatay = new QScrollBar(Qt::Horizontal, inner);
    Sclyatay->setObjectName(QStringLiteral("Sclyatay"));
    for (QScrollBar* bar : {SclDüşey, Sclyatay}) {
        bar->setSingleStep(smallChange);
        bar->setPageStep(largeChange);
        bar->setRange(0, 0);
        bar->hide();
    }
    Picköşe = new QWidget(inner);
    Picköşe->setObjectName(QStringLiteral("Picköşe"));
    Picköşe->setAutoFillBackground(true);
    Picköşe->hide();

    resize(controls::twipsToPixels(designSize));
    // The page and the view keep as many pixels as the screen shows, so the page is sharp on
    // a high-density screen too.
    piconiz->SetPixelRatio(devicePixelRatioF());
    picgor->SetPixelRatio(devicePixelRatioF());

    connect(picgor, &printing::PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) {
                YatayX->setText(QString::number(x));
                DüşeyY->setText(QString::number(y));
                picgor_MouseDown(button);
            });
    connect(picgor, &printing::PictureBox::MouseMove, this, [this](int, int, double x, double y) {
        YatayX->setText(QString::number(x));
        DüşeyY->setText(QString::number(y));
    });
    // A shown bar moves the view; a hidden one leaves it centred.
    connect(SclDüşey, &QScrollBar::valueChanged, this, [this](int value) {
        if (SclDüşey->isHidden())
            return;
        view_.moveTop(-value);
        placeView();
    });
    connect(Sclyatay, &QScrollBar::valueChanged, this, [this](int value) {
        if (Sclyatay->isHidden())
            return;
        view_.moveLeft(-value);
        placeView();
    });
    setFocusPolicy(Qt::StrongFocus);
    connect(mnuyazdır, &QAction::triggered, this, [this] {
        yazdirilsin = QStringLiteral("1");
        ui::unload(this);
    });
    connect(mnucik, &QAction::triggered, this, [this] { ui::unload(this); });
}

void frmprewive::onLoad()
{
    formdili(*this);
}

QSizeF frmprewive::innerTwips() const
{
    return QSizeF(controls::pixelsToTwips(inner->width()), controls::pixelsToTwips(inner->height()));
}

void frmprewive::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    inner->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    BoyutDeğişti();
}

void frmprewive::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!openedAtReadableSize_) {
        openedAtReadableSize_ = true;
        resize(readableSize());
    }
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    controls::keepWithinScreen(*this);
}

QSize frmprewive::readableSize() const
{
    return preview::readableSize(*this, designSize);
}

// A minimised window, or one with less room than a scroll bar, keeps its view as it was.
bool frmprewive::hasRoom() const
{
    const QSizeF area = innerTwips();
    return area.width() > 2 * barThickness && area.height() > 2 * barThickness;
}

// The page's width (with the guides' room beside it) fills the window beside the vertical
// bar that its height then needs; a window wide enough to show the whole page so needs none.
double frmprewive::fitFactor() const
{
    const QSizeF area = innerTwips();
    const double withoutBar = viewWidth / area.width();
    if (viewHeight / withoutBar <= area.height())
        return withoutBar;
    return viewWidth / (area.width() - barThickness);
}

double frmprewive::smallestFactor() const
{
    return std::min(fitFactor(), largestEnlargement);
}

double frmprewive::largestFactor() const
{
    const QSizeF area = innerTwips();
    return std::max(fitFactor(), std::max(viewWidth / area.width(), viewHeight / area.height()));
}

QPointF frmprewive::innerPointOf(QPointF page) const
{
    return view_.topLeft() + QPointF(page.x() + guideLeft, page.y() + guideTop) / factor_;
}

void frmprewive::setFactor(double factor)
{
    factor_ = factor;
    KS->setText(QString::number(factor));
}

void frmprewive::paintView()
{
    const double f = factor_;
    // Whole screen pixels, so the view's image holds exactly its pixels at every ratio.
    const auto wholePixels = [](double twips) {
        return std::floor(twips / controls::TwipsPerPixel + 1e-6) * controls::TwipsPerPixel;
    };
    view_.setSize(QSizeF(wholePixels(viewWidth / f), wholePixels(viewHeight / f)));
    picgor->SetSizeTwips(view_.width(), view_.height());
    picgor->Cls();
    // The whole page, reduced by f, inside the guides.
    const QSizeF page = piconiz->sizeTwips();
    picgor->PaintPicture(piconiz->Image(), guideLeft / f, guideTop / f, page.width() / f, page.height() / f, 0, 0,
                         page.width(), page.height());
    picgor->SetDrawWidth(1);
    picgor->SetDrawStyle(printing::DrawStyle::Dot);
    for (const double x : {guideLeft, guideLeft + pageWidth})
        picgor->Line(QPointF(x / f, 0), QPointF(x / f, viewHeight / f));
    for (const double y : {guideTop, guideTop + pageHeight})
        picgor->Line(QPointF(0, y / f), QPointF(viewWidth / f, y / f));
}

void frmprewive::placeView()
{
    picgor->move(controls::twipsToPixels(view_.left()), controls::twipsToPixels(view_.top()));
}

void frmprewive::BoyutDeğişti()
{
    if (!hasRoom())
        return;
    if (fitted_) {
        // Refitted at the top of the page, where a preview opens.
        setFactor(fitFactor());
        paintView();
        view_.moveTo(0, 0);
    } else {
        paintView();
    }
    Kaydırma();
}

void frmprewive::zoomTo(double factor, QPointF about)
{
    if (!hasRoom())
        return;
    // The page point under `about` stays under it.
    const QPointF viewPoint = (about - view_.topLeft()) * factor_;
    fitted_ = std::abs(factor - fitFactor()) < 1e-9;
    setFactor(factor);
    paintView();
    view_.moveTo(about - viewPoint / factor);
    Kaydırma();
}

void frmprewive::Boyutlandır(QPointF about)
{
    if (factor_ <= smallestFactor() + 1e-9)
        zoomTo(fitFactor(), about);
    else
        zoomTo(std::max(smallestFactor(), factor_ / zoomStep), about);
}

// Each bar is shown where the view passes the room, and holds the view inside its range; a
// view that fits is centred.
void frmprewive::Kaydırma()
{
    if (!hasRoom())
        return;
    const QSizeF area = innerTwips();
    const double w = area.width();
    const double h = area.height();
    bool vertical = view_.height() > h;
    const bool horizontal = view_.width() > (vertical ? w - barThickness : w);
    vertical = vertical || view_.height() > h - barThickness * horizontal;
    const double roomWidth = vertical ? w - barThickness : w;
    const double roomHeight = horizontal ? h - barThickness : h;
    placeTwips(SclDüşey, w - barThickness, 0, barThickness, roomHeight);
    placeTwips(Sclyatay, 0, h - barThickness, roomWidth, barThickness);
    placeTwips(Picköşe, w - barThickness, h - barThickness, barThickness, barThickness);
    const auto within = [](double place, double size, double room) {
        if (size <= room)
            return (room - size) / 2;
        return std::clamp(place, room - size, 0.0);
    };
    view_.moveTo(within(view_.left(), view_.width(), roomWidth), within(view_.top(), view_.height(), roomHeight));
    const QSignalBlocker verticalQuiet(SclDüşey);
    const QSignalBlocker horizontalQuiet(Sclyatay);
    SclDüşey->setRange(0, scrollRange(view_.height() - roomHeight));
    Sclyatay->setRange(0, scrollRange(view_.width() - roomWidth));
    SclDüşey->setPageStep(std::max(largeChange, scrollRange(roomHeight * pageScrollShare)));
    Sclyatay->setPageStep(std::max(largeChange, scrollRange(roomWidth * pageScrollShare)));
    SclDüşey->setValue(vertical ? scrollRange(-view_.top()) : 0);
    Sclyatay->setValue(horizontal ? scrollRange(-view_.left()) : 0);
    SclDüşey->setVisible(vertical);
    Sclyatay->setVisible(horizontal);
    Picköşe->setVisible(vertical && horizontal);
    placeView();
}

QPointF frmprewive::innerCentre() const
{
    const QSizeF area = innerTwips();
    return QPointF(area.width() / 2, area.height() / 2);
}

void frmprewive::scrollBy(QScrollBar* bar, int twips)
{
    if (!bar->isHidden())
        bar->setValue(std::clamp(bar->value() + twips, bar->minimum(), bar->maximum()));
}

// A click enlarges the page about the point clicked, or from the largest size fits its
// width again; the point is where the pointer stands in the view.
void frmprewive::picgor_MouseDown(int button)
{
    if (button != printing::PictureBox::LeftButton)
        return;
    const QPointF clicked(basic::Val(YatayX->text()), basic::Val(DüşeyY->text()));
    Boyutlandır(view_.topLeft() + clicked);
}

void frmprewive::keyPressEvent(QKeyEvent* event)
{
    const int room = scrollRange(innerTwips().height() * pageScrollShare);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomTo(std::max(smallestFactor(), factor_ / zoomStep), innerCentre());
        break;
    case Qt::Key_Minus:
        zoomTo(std::min(largestFactor(), factor_ * zoomStep), innerCentre());
        break;
    case Qt::Key_PageDown:
        scrollBy(SclDüşey, room);
        break;
    case Qt::Key_PageUp:
        scrollBy(SclDüşey, -room);
        break;
    case Qt::Key_Home:
        scrollBy(SclDüşey, -SclDüşey->maximum());
        scrollBy(Sclyatay, -Sclyatay->maximum());
        break;
    case Qt::Key_End:
        scrollBy(SclDüşey, SclDüşey->maximum());
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

printing::PictureBox& previewPage()
{
    constexpr double pageWidth = 12000;
    constexpr double pageHeight = 17000;
    frmprewive& preview = ui::Windows::get<frmprewive>();
    preview.setWindowTitle(dilmetni(QStringLiteral("onizleme")));
    preview.piconiz->SetSizeTwips(pageWidth, pageHeight);
    // A document of several pages keeps the pages before the last as their drawings.
    preview.piconiz->SetKeepsPageDrawings(true);
    return *preview.piconiz;
}

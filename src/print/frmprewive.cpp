#include "print/frmprewive.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScreenFit.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Windows.h"
#include "print/PreviewCursor.h"
#include "print/PreviewPlacement.h"
#include "windowkit/formdili.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <limits>

namespace {

constexpr double pageWidth = 12000;
constexpr double pageHeight = 17000;
// The page fills 1/1.22 of the window's height (or width) in fit mode.
constexpr double fitShare = 1.22;
constexpr double barThickness = 230;
constexpr int smallChange = 100;
// The window's proportions; it opens at this size scaled up to most of the screen, where the
// fitted page can be read.
const QSize designSize(6375, 4890);
constexpr double openingShareOfScreen = 0.85;
constexpr int largeChange = 400;
// The dotted guides frame a margin of 1700 twips left and right and 2000 at the top and
// bottom of the page.
constexpr double guideLeft = 1700;
constexpr double guideRight = 10300;
constexpr double guideTop = 2000;
constexpr double guideBottom = 15000;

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
    const QColor windowColour = QApplication::palette().color(QPalette::Base);
    const QColor textColour = QApplication::palette().color(QPalette::WindowText);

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

    connect(picgor, &printing::PictureBox::Click, this, &frmprewive::picgor_Click);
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
    innerResized();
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

// The design size scaled up, in its proportions, until it takes most of the screen's height
// or width; never smaller than the design size.
QSize frmprewive::readableSize() const
{
    const QSize design = controls::twipsToPixels(designSize);
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return design;
    const QSize frame = frameGeometry().size() - size();
    const QSizeF room = QSizeF(shownOn->availableGeometry().size()) * openingShareOfScreen - QSizeF(frame);
    const double scale =
        std::max(1.0, std::min(room.height() / design.height(), room.width() / design.width()));
    return QSize(qRound(design.width() * scale), qRound(design.height() * scale));
}

// A minimised window, or one with less room than a scroll bar, keeps its view as it was.
bool frmprewive::hasRoom() const
{
    const QSizeF area = innerTwips();
    return area.width() > barThickness && area.height() > barThickness;
}

void frmprewive::innerResized()
{
    if (!hasRoom())
        return;
    BoyutDeğişti();
    if (fitted_)
        hideScrollBars();
    else
        Kaydırma();
}

double frmprewive::fitFactor() const
{
    const QSizeF area = innerTwips();
    if (area.width() > area.height())
        return pageHeight / (area.height() / fitShare);
    return pageWidth / (area.width() / fitShare);
}

void frmprewive::setFactor(double factor)
{
    factor_ = factor;
    KS->setText(QString::number(factor));
}

void frmprewive::paintView()
{
    const double f = factor_;
    view_.setSize(QSizeF(pageWidth / f, pageHeight / f));
    picgor->SetSizeTwips(view_.width(), view_.height());
    picgor->Cls();
    // The whole page, reduced by f, from the view's top left.
    const QSizeF page = piconiz->sizeTwips();
    picgor->PaintPicture(piconiz->Image(), 0, 0, page.width() / f, page.height() / f, 0, 0, page.width(),
                         page.height());
    picgor->SetDrawWidth(1);
    picgor->SetDrawStyle(printing::DrawStyle::Dot);
    for (const double x : {guideLeft, guideRight})
        picgor->Line(QPointF(x / f, 0), QPointF(x / f, pageHeight / f));
    for (const double y : {guideTop, guideBottom})
        picgor->Line(QPointF(0, y / f), QPointF(pageWidth / f, y / f));
}

void frmprewive::placeView()
{
    picgor->move(controls::twipsToPixels(view_.left()), controls::twipsToPixels(view_.top()));
}

void frmprewive::BoyutDeğişti()
{
    if (!hasRoom())
        return;
    if (fitted_)
        setFactor(fitFactor());
    paintView();
    const QSizeF area = innerTwips();
    view_.moveTo(std::max(0.0, (area.width() - view_.width()) / 2),
                 std::max(0.0, (area.height() - view_.height()) / 2));
    placeView();
}

void frmprewive::Boyutlandır()
{
    if (!hasRoom())
        return;
    // Fit, half size, full size, fit again. Fit mode is a state of its own, so a fit factor
    // of 2 or less in a large window still steps on.
    if (fitted_) {
        fitted_ = false;
        setFactor(2);
    } else if (factor_ == 2) {
        setFactor(1);
    } else {
        fitted_ = true;
        setFactor(fitFactor());
    }
    paintView();
    const QSizeF area = innerTwips();
    view_.moveTo((area.width() - view_.width()) / 2, (area.height() - view_.height()) / 2);
    placeView();
}

void frmprewive::hideScrollBars()
{
    SclDüşey->hide();
    Sclyatay->hide();
    Picköşe->hide();
}

void frmprewive::Kaydırma()
{
    if (!hasRoom())
        return;
    const QSizeF area = innerTwips();
    const double w = area.width();
    const double h = area.height();
    const bool vertical = view_.height() > h;
    const bool horizontal = view_.width() > w;
    const double verticalHeight = horizontal ? h - barThickness : h;
    const double horizontalWidth = vertical ? w - barThickness : w;
    placeTwips(SclDüşey, w - barThickness, 0, barThickness, verticalHeight);
    placeTwips(Sclyatay, 0, h - barThickness, horizontalWidth, barThickness);
    placeTwips(Picköşe, w - barThickness, h - barThickness, barThickness, barThickness);
    SclDüşey->setVisible(vertical);
    Sclyatay->setVisible(horizontal);
    Picköşe->setVisible(vertical && horizontal);
    // Both bars start at the view's top left edge, where a shown bar puts the view.
    SclDüşey->setRange(0, scrollRange(view_.height() - h));
    Sclyatay->setRange(0, scrollRange(view_.width() - w));
    SclDüşey->setValue(0);
    Sclyatay->setValue(0);
    if (vertical)
        view_.moveTop(0);
    if (horizontal)
        view_.moveLeft(0);
    placeView();
}

void frmprewive::picgor_Click()
{
    Boyutlandır();
    if (fitted_) {
        hideScrollBars();
        return;
    }
    Kaydırma();
    // The point clicked (in the view as it was before the step) becomes the scroll offset;
    // one outside a bar's range leaves that bar where it was.
    const auto offset = [](const QString& text, QScrollBar* bar) {
        const double value = basic::Val(text);
        if (value >= bar->minimum() && value <= bar->maximum())
            bar->setValue(static_cast<int>(value));
    };
    offset(DüşeyY->text(), SclDüşey);
    offset(YatayX->text(), Sclyatay);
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

#include "print/frmpreview1.h"

#include "core/PreviewSettings.h"
#include "core/ProgramVariables.h"
#include "core/TypedNumber.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/ScreenFit.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/Numbers.h"
#include "platform/settings/SettingsError.h"
#include "platform/ui/Windows.h"
#include "print/PreviewCursor.h"
#include "print/PreviewPlacement.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <limits>

namespace {

constexpr double toolbarHeight = 420;
constexpr double smallestOuterHeight = 2000;
constexpr double barThickness = 260;
constexpr int smallChange = 500;
constexpr int largeChange = 5000;
constexpr double zoomStep = 25;
constexpr double smallestZoom = 25;
constexpr double largestZoom = 200;
// A click on the page enlarges it to this zoom about the point clicked, and a click at it
// brings the page back to its full size.
constexpr double clickZoom = 200;
constexpr double fullSize = 100;
// The window's design size; a preview without a stored larger size opens at these
// proportions scaled up to most of the screen, where the page at its full size is read.
const QSize designSize(6525, 4965);
// PageUp and PageDown scroll nine tenths of the room below the toolbar.
constexpr double pageScrollShare = 0.9;

double twips(int pixels)
{
    return controls::pixelsToTwips(pixels);
}

int pixels(double twips)
{
    return controls::twipsToPixels(twips);
}

using preview::placeTwips;
using preview::scrollRange;

// A number as the toolbar writes it: whole numbers without decimals.
QString numberText(double value)
{
    return QString::number(value, 'g', 12);
}

QImage standardPicture(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(16, 16).toImage();
}

} // namespace

frmpreview1::frmpreview1()
{
    setObjectName(QStringLiteral("frmpreview1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette workspace = palette();
    workspace.setColor(QPalette::Window, QApplication::palette().color(QPalette::Dark));
    setPalette(workspace);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->hide();
    imlIcons = new controls::ImageList(Frame1);
    imlIcons->setObjectName(QStringLiteral("imlIcons"));
    imlIcons->Add(QStringLiteral("print"), standardPicture(QStyle::SP_DialogSaveButton));
    imlIcons->Add(QStringLiteral("help"), standardPicture(QStyle::SP_DialogHelpButton));
    imlIcons->Add(QStringLiteral("post"), standardPicture(QStyle::SP_ArrowRight));
    imlIcons->Add(QStringLiteral("big"), standardPicture(QStyle::SP_ArrowUp));
    imlIcons->Add(QStringLiteral("small"), standardPicture(QStyle::SP_ArrowDown));
    imlIcons->Add(QStringLiteral("pre"), standardPicture(QStyle::SP_ArrowLeft));
    imlIcons->Add(QStringLiteral("exit"), standardPicture(QStyle::SP_DialogCloseButton));
    imlIcons->Add(QStringLiteral("lt"), standardPicture(QStyle::SP_FileDialogListView));

    Toolbar1 = new controls::Toolbar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setImageList(imlIcons);
    Toolbar1->setFixedHeight(pixels(toolbarHeight));
    Toolbar1->addSeparator();
    Toolbar1->AddButton(QStringLiteral("exitt"), controls::ButtonStyle::Default, QStringLiteral("exit"));
    Toolbar1->addSeparator();
    Toolbar1->AddButton(QStringLiteral("print"), controls::ButtonStyle::Default, QStringLiteral("print"));
    Toolbar1->addSeparator();
    Toolbar1->AddButton(QStringLiteral("pre"), controls::ButtonStyle::Default, QStringLiteral("pre"));
    Toolbar1->AddButton(QStringLiteral("post"), controls::ButtonStyle::Default, QStringLiteral("post"));
    Toolbar1->addSeparator();
    Toolbar1->AddButton(QStringLiteral("small"), controls::ButtonStyle::Default, QStringLiteral("small"));
    Toolbar1->AddButton(QStringLiteral("big"), controls::ButtonStyle::Default, QStringLiteral("big"));
    Toolbar1->addSeparator();
    pageno = new QLineEdit(Toolbar1);
    pageno->setObjectName(QStringLiteral("pageno"));
    pageno->setReadOnly(true);
    pageno->setFixedSize(controls::twipsToPixels(QSize(255, 285)));
    Toolbar1->addWidget(pageno);
    txtsize = new QLineEdit(Toolbar1);
    txtsize->setObjectName(QStringLiteral("txtsize"));
    txtsize->setReadOnly(true);
    txtsize->setFixedSize(controls::twipsToPixels(QSize(615, 285)));
    Toolbar1->addWidget(txtsize);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette black = Shape1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Shape1->setPalette(black);

    Picture1 = new printing::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The page shows as it prints: white paper and dark text, whatever the desktop's colours.
    Picture1->SetBackColor(printing::paperColour());
    Picture1->SetForeColor(printing::paperTextColour());
    Picture1->setCursor(previewCursor());
    placeTwips(Picture1, 0, 480, 5655, 4575);
    Picture1->SetSizeTwips(5655, 4575);

    SV1 = new QScrollBar(Qt::Vertical, this);
    SV1->setObjectName(QStringLiteral("SV1"));
    SH1 = new QScrollBar(Qt::Horizontal, this);
    SH1->setObjectName(QStringLiteral("SH1"));
    for (QScrollBar* bar : {SV1, SH1}) {
        bar->setSingleStep(smallChange);
        bar->setPageStep(largeChange);
        bar->setRange(0, 0);
    }
    Pickose = new QWidget(this);
    Pickose->setObjectName(QStringLiteral("Pickose"));
    Pickose->setAutoFillBackground(true);

    resize(controls::twipsToPixels(designSize));
    // Laid out at once: a window sized before it is first shown gets no resize event.
    Toolbar1->setGeometry(0, 0, width(), Toolbar1->height());
    ortala();

    connect(Toolbar1, &controls::Toolbar::ButtonClick, this, &frmpreview1::Toolbar1_ButtonClick);
    connect(pageno, &QLineEdit::textChanged, this, &frmpreview1::pageno_Change);
    connect(txtsize, &QLineEdit::textChanged, this, &frmpreview1::txtsize_Change);
    connect(Picture1, &printing::PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) {
                if (button == printing::PictureBox::LeftButton)
                    Picture1_MouseDown(QPointF(x, y));
            });
    setFocusPolicy(Qt::StrongFocus);
    connect(SH1, &QScrollBar::valueChanged, this, [this](int value) {
        Picture1->move(pixels(-value), Picture1->y());
        Shape1->move(Picture1->x() + pixels(200), Shape1->y());
    });
    connect(SV1, &QScrollBar::valueChanged, this, [this](int value) {
        Picture1->move(Picture1->x(), pixels(twips(Toolbar1->height()) - value));
        Shape1->move(Shape1->x(), Picture1->y() + pixels(200));
    });
    // The page scrolls under the toolbar, never over it.
    Toolbar1->raise();
}

void frmpreview1::onLoad()
{
    // The outer size is applied when the window is first shown and its frame is known.
    storedWidth_ = basic::Val(previewSetting(previewsettings::windowWidth));
    storedHeight_ = basic::Val(previewSetting(previewsettings::windowHeight));
    const int state = static_cast<int>(basic::Val(previewSetting(previewsettings::windowState)));
    if (state == 2)
        setWindowState(Qt::WindowMaximized);
    else if (state == 1)
        setWindowState(Qt::WindowMinimized);
}

void frmpreview1::onUnload()
{
    const int state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    try {
        savePreviewSetting(previewsettings::windowState, QString::number(state));
        if (state != 2) {
            savePreviewSetting(previewsettings::windowWidth, numberText(twips(frameGeometry().width())));
            savePreviewSetting(previewsettings::windowHeight, numberText(twips(frameGeometry().height())));
        }
        savePreviewSetting(previewsettings::zoomText, txtsize->text());
    } catch (const registry::SettingsError&) {
        // The window's size is a convenience: the preview closes all the same.
    }
}

void frmpreview1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!sizeRestored_) {
        sizeRestored_ = true;
        const QSize frame = frameGeometry().size() - size();
        // A stored size no larger than the design's (as every earlier preview stored) opens at
        // the readable size; a larger one opens as stored, a side of it below the readable size
        // at that side's, so the page is never shown in a corner.
        const QSize design = controls::twipsToPixels(designSize);
        const QSize stored(pixels(storedWidth_) - frame.width(), pixels(storedHeight_) - frame.height());
        if (stored.width() > design.width() || stored.height() > design.height())
            resize(stored.expandedTo(readableSize()));
        else if (!isMaximized())
            resize(readableSize());
    }
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    // A size stored under a larger screen, or an owner near the screen's edge, is held inside it.
    controls::keepWithinScreen(*this);
}

QSize frmpreview1::readableSize() const
{
    return preview::readableSize(*this, designSize);
}

void frmpreview1::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Toolbar1->setGeometry(0, 0, width(), Toolbar1->height());
    ortala();
}

// The zoom and page boxes are typed in: their leading numbers are read by the one reader of
// typed numbers ("75,5%" or "75.5%"), and a text that begins with none is 0.
double frmpreview1::zoom() const
{
    return readLeadingTypedNumber(txtsize->text()).value_or(0);
}

int frmpreview1::pageNumber() const
{
    const double page = readLeadingTypedNumber(pageno->text()).value_or(0);
    return static_cast<int>(std::clamp(page, -1e9, 1e9));
}

const printing::Picture* frmpreview1::shownPage() const
{
    const int page = pageNumber();
    if (page < 1 || page > pages_.size())
        return nullptr;
    return &pages_.at(page - 1);
}

void frmpreview1::addPage(const printing::Picture& page)
{
    pages_.append(page);
    lastPage_ = QString::number(pages_.size());
}

void frmpreview1::addDrawnPage()
{
    addPage(Picture1->Image());
    Picture1->Cls();
}

// Too small (or minimised) a window keeps its layout as it was.
bool frmpreview1::hasRoom() const
{
    return twips(width()) > barThickness && twips(height()) > twips(Toolbar1->height()) + barThickness;
}

void frmpreview1::ortala()
{
    if (twips(frameGeometry().height()) < smallestOuterHeight && !isMinimized()) {
        resize(width(), height() + pixels(smallestOuterHeight) - frameGeometry().height());
        return; // the resize lays the window out again
    }
    if (!hasRoom())
        return;
    const double w = twips(width());
    const double h = twips(height());
    const double t = twips(Toolbar1->height());
    const double z = zoom();
    const double pageWidth = twips(Picture1->width());
    const double pageHeight = twips(Picture1->height());

    double verticalLeft = w - barThickness;
    double verticalHeight = h - t;
    double horizontalTop = h - barThickness;
    double horizontalWidth = w;
    SV1->setRange(0, scrollRange(pageHeight - h / 2));
    SH1->setRange(0, scrollRange(pageWidth - w / 2));

    // The view is centred in the room below the toolbar.
    const double left = std::max(0.0, (w - pageWidth) / 2);
    const double top = std::max(t, t + (h - t - pageHeight) / 2);
    Picture1->move(pixels(left), pixels(top));

    const bool vertical = horizontalTop - top < pageHeight || horizontalTop < t;
    const bool horizontal = pageWidth > w;
    if (vertical)
        horizontalWidth -= barThickness;
    if (horizontal)
        verticalHeight -= barThickness;
    placeTwips(SV1, verticalLeft, t, barThickness, verticalHeight);
    placeTwips(SH1, 0, horizontalTop, horizontalWidth, barThickness);
    SV1->setVisible(vertical);
    SH1->setVisible(horizontal);
    placeTwips(Pickose, verticalLeft, horizontalTop, barThickness, barThickness);
    Pickose->setVisible(vertical && horizontal);

    placeTwips(Shape1, left + 2 * z, top + 2 * z, pageWidth, pageHeight);
    Shape1->stackUnder(Picture1);
    Toolbar1->raise();
}

void frmpreview1::paintShownPage()
{
    const printing::Picture* page = shownPage();
    if (!page)
        return;
    Picture1->Cls();
    Picture1->PaintPicture(*page, 0, 0, twips(Picture1->width()), twips(Picture1->height()), 0, 0,
                           page->Width(), page->Height());
}

void frmpreview1::setVerticalRange()
{
    SV1->setRange(0, scrollRange(twips(Picture1->height()) - twips(height()) / 2));
}

void frmpreview1::pageno_Change()
{
    paintShownPage();
    Toolbar1->setButtonEnabled(QStringLiteral("pre"), pageNumber() != 1);
    Toolbar1->setButtonEnabled(QStringLiteral("post"), pageno->text() != lastPage_);
    setVerticalRange();
}

void frmpreview1::scaleView()
{
    const printing::Picture* page = shownPage();
    if (!page)
        return; // no page shown yet: the view keeps its size
    // z% of the page's full size: at 100% the page as large as on paper.
    const double share = zoom() / 100;
    if (share <= 0)
        return; // no zoom typed: the view keeps its size
    Picture1->SetSizeTwips(share * page->Width(), share * page->Height());
    paintShownPage();
}

void frmpreview1::txtsize_Change()
{
    const double z = zoom();
    scaleView();
    ortala();
    Toolbar1->setButtonEnabled(QStringLiteral("small"), z > smallestZoom);
    Toolbar1->setButtonEnabled(QStringLiteral("big"), z < largestZoom);
}

// The zoom changes about a point of the page view (view twips): the page point there stays
// under it as far as the bars reach.
void frmpreview1::zoomAbout(double zoomed, QPointF inView)
{
    const double oldWidth = twips(Picture1->width());
    const double oldHeight = twips(Picture1->height());
    if (oldWidth <= 0 || oldHeight <= 0)
        return;
    const QPointF share(inView.x() / oldWidth, inView.y() / oldHeight);
    const QPointF inWindow(twips(Picture1->x()) + inView.x(), twips(Picture1->y()) + inView.y());
    txtsize->setText(numberText(zoomed) + QLatin1Char('%'));
    const double left = inWindow.x() - share.x() * twips(Picture1->width());
    const double top = inWindow.y() - share.y() * twips(Picture1->height());
    // The bars move the view as when the user drags them, also to a value they held before.
    if (!SH1->isHidden()) {
        SH1->setValue(std::clamp(scrollRange(-left), SH1->minimum(), SH1->maximum()));
        Picture1->move(pixels(-SH1->value()), Picture1->y());
    }
    if (!SV1->isHidden()) {
        SV1->setValue(std::clamp(scrollRange(twips(Toolbar1->height()) - top), SV1->minimum(), SV1->maximum()));
        Picture1->move(Picture1->x(), pixels(twips(Toolbar1->height()) - SV1->value()));
    }
    Shape1->move(Picture1->x() + pixels(200), Picture1->y() + pixels(200));
}

// A click enlarges the page about the point clicked; a click on the enlarged page brings it
// back to its full size.
void frmpreview1::Picture1_MouseDown(QPointF at)
{
    zoomAbout(zoom() >= clickZoom ? fullSize : clickZoom, at);
}

void frmpreview1::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre(twips(width()) / 2 - twips(Picture1->x()),
                         (twips(height()) + twips(Toolbar1->height())) / 2 - twips(Picture1->y()));
    const int room = scrollRange((twips(height()) - twips(Toolbar1->height())) * pageScrollShare);
    const auto scroll = [](QScrollBar* bar, int by) {
        if (!bar->isHidden())
            bar->setValue(std::clamp(bar->value() + by, bar->minimum(), bar->maximum()));
    };
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (zoom() < largestZoom)
            zoomAbout(std::min(largestZoom, zoom() + zoomStep), centre);
        break;
    case Qt::Key_Minus:
        if (zoom() > smallestZoom)
            zoomAbout(std::max(smallestZoom, zoom() - zoomStep), centre);
        break;
    case Qt::Key_PageDown:
        scroll(SV1, room);
        break;
    case Qt::Key_PageUp:
        scroll(SV1, -room);
        break;
    case Qt::Key_Home:
        scroll(SV1, -SV1->maximum());
        scroll(SH1, -SH1->maximum());
        break;
    case Qt::Key_End:
        scroll(SV1, SV1->maximum());
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void frmpreview1::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("exitt")) {
        ui::unload(this);
    } else if (key == QLatin1String("print")) {
        yazdirilsin = QStringLiteral("1");
        ui::unload(this);
    } else if (key == QLatin1String("pre")) {
        pageno->setText(QString::number(pageNumber() - 1));
    } else if (key == QLatin1String("post")) {
        pageno->setText(QString::number(pageNumber() + 1));
    } else if (key == QLatin1String("small")) {
        txtsize->setText(numberText(zoom() - zoomStep) + QLatin1Char('%'));
    } else if (key == QLatin1String("big")) {
        txtsize->setText(numberText(zoom() + zoomStep) + QLatin1Char('%'));
    }
}

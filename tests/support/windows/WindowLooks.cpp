#include "support/windows/WindowLooks.h"

#include "platform/controls/ElidedButton.h"
#include "platform/controls/ElidedLabel.h"
#include "lang/TextTables.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/MsgBox.h"
#include "support/windows/ListCells.h"
#include "support/windows/ProgramControl.h"
#include "support/windows/ShownLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace windowtest {
namespace {

QString describe(const QWidget* control, const QString& text)
{
    return QStringLiteral("%1 \"%2\"").arg(control->objectName(), text);
}

// A button's text as shown: "&" marks the access key, "&&" shows one "&".
QString shownButtonText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// The room a text of these lines takes in a font: the widest line, and a line's height each.
QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing()};
}

bool showsWholeTextAsTip(const QWidget* control, const QString& text)
{
    return !text.isEmpty() && control->toolTip() == text;
}

// The rectangle a label's text takes inside the label, by the label's alignment.
QRect labelTextRect(const QLabel* label)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    if (label->wordWrap())
        return room;
    const QSize size = textSize(label->fontMetrics(), label->text());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
}

// A caption of fixed size that shows a longer text shortened, and whole as its tool tip.
bool isEliding(const QLabel* label)
{
    const auto* eliding = qobject_cast<const controls::ElidedLabel*>(label);
    return eliding != nullptr && eliding->elides();
}

bool isEliding(const QAbstractButton* button)
{
    const auto* eliding = qobject_cast<const controls::ElidedButton*>(button);
    return eliding != nullptr && eliding->elides();
}

// The texts of the text tables in both languages, as compared: a caption that is one of them is
// a text the design shows whole, never one a control may shorten.
const QSet<QString>& tableTexts()
{
    static const QSet<QString> texts = [] {
        QSet<QString> all;
        for (const TextTable* table : {&turkishTexts(), &englishTexts()})
            for (const TextTable::Row& row : table->rows())
                all.insert(comparedText(QString::fromUtf8(row.text)));
        all.remove(QString());
        return all;
    }();
    return texts;
}

void checkShortenedText(const QWidget* control, const QString& text, QStringList& faults)
{
    if (tableTexts().contains(comparedText(shownButtonText(text))))
        faults << describe(control, text) + QStringLiteral(" is shown cut with \u2026");
}

// The room on the control's right, in its row of its container, that a shortened caption could
// have used: up to the next control of the row, and where that one is the row's last (a caption
// beside the name, which may stand at the row's end), the room after it too. Controls further
// on stand in columns of their own.
int freeRoomToTheRight(const QWidget* control)
{
    const QWidget* container = control->parentWidget();
    if (container == nullptr)
        return 0;
    const QRect place = control->geometry();
    QList<std::pair<int, int>> taken;
    for (const QWidget* other : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == control || !other->isVisibleTo(container) || other->isWindow())
            continue;
        const QRect shown = shownRectInContainer(other);
        if (shown.isEmpty() || shown.bottom() < place.top() || shown.top() > place.bottom() ||
            shown.right() <= place.right())
            continue;
        taken.append({shown.left(), shown.right()});
    }
    std::sort(taken.begin(), taken.end());
    const int from = place.right() + 1;
    if (taken.isEmpty())
        return container->width() - from;
    const int gap = std::max(0, taken.front().first - from);
    return taken.size() == 1 ? gap + std::max(0, container->width() - 1 - taken.front().second) : gap;
}

// A caption shortened with "…" while the row beside it has room for more of its text.
void checkRoomOfShortenedCaption(const QLabel* label, QStringList& faults)
{
    const int free = freeRoomToTheRight(label);
    if (free > 3 * label->fontMetrics().averageCharWidth())
        faults << describe(label, label->text()) +
                      QStringLiteral(" is shown cut with \u2026 beside %1 px of free room").arg(free);
}

bool isPlainCaption(const QLabel* label)
{
    return !label->text().isEmpty() && label->pixmap().isNull() && label->textFormat() != Qt::RichText &&
           !(label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

void checkLabel(const QLabel* label, QStringList& faults)
{
    if (isEliding(label)) {
        checkShortenedText(label, label->text(), faults);
        checkRoomOfShortenedCaption(label, faults);
    }
    if (!isPlainCaption(label) || isEliding(label))
        return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap()) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
        if (needed.height() > room.height() || needed.width() > room.width())
            faults << describe(label, label->text()) + QStringLiteral(" needs %1 x %2 px, has %3 x %4")
                                                          .arg(needed.width())
                                                          .arg(needed.height())
                                                          .arg(room.width())
                                                          .arg(room.height());
        return;
    }
    const QSize needed = textSize(metrics, label->text());
    if (needed.width() > room.width() || needed.height() > room.height())
        faults << describe(label, label->text()) + QStringLiteral(" needs %1 x %2 px, has %3 x %4")
                                                      .arg(needed.width())
                                                      .arg(needed.height())
                                                      .arg(room.width())
                                                      .arg(room.height());
}

void checkButton(const QAbstractButton* button, QStringList& faults)
{
    const QString text = shownButtonText(button->text());
    if (isEliding(button) || (!text.isEmpty() && showsWholeTextAsTip(button, button->text()) &&
                              button->fontMetrics().horizontalAdvance(text) > button->width()))
        checkShortenedText(button, button->text(), faults);
    if (text.isEmpty() || showsWholeTextAsTip(button, button->text()) || isEliding(button))
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element;
    if (qobject_cast<const QPushButton*>(button))
        element = QStyle::SE_PushButtonContents;
    else if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else
        return; // tool buttons show pictures
    const QRect room = button->style()->subElementRect(element, &option, button);
    QSize needed = textSize(button->fontMetrics(), text);
    if (element == QStyle::SE_PushButtonContents && !button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + 4;
    if (needed.width() > room.width() || needed.height() > room.height())
        faults << describe(button, text) + QStringLiteral(" needs %1 x %2 px, has %3 x %4")
                                               .arg(needed.width())
                                               .arg(needed.height())
                                               .arg(room.width())
                                               .arg(room.height());
}

void checkFrameTitle(const QGroupBox* frame, QStringList& faults)
{
    const QString title = shownButtonText(frame->title());
    if (title.isEmpty())
        return;
    const int needed = frame->fontMetrics().horizontalAdvance(title) + 2 * frame->fontMetrics().height();
    if (needed > frame->width())
        faults << describe(frame, title) + QStringLiteral(" needs %1 px, has %2").arg(needed).arg(frame->width());
}

// A date box shows every date of its format whole: the widest day and month of a year are
// the last ones.
void checkDateBox(const QDateTimeEdit* box, QStringList& faults)
{
    const QLineEdit* editor = box->findChild<QLineEdit*>();
    if (editor == nullptr)
        return;
    const QString widest = box->locale().toString(QDate(2028, 12, 28), box->displayFormat());
    // The line editor keeps a margin of two pixels on either side of its text and a pixel for
    // the cursor.
    const QMargins margins = editor->textMargins();
    const int room = editor->contentsRect().width() - margins.left() - margins.right() - 5;
    const int needed = std::max(editor->fontMetrics().horizontalAdvance(widest),
                                editor->fontMetrics().horizontalAdvance(editor->text()));
    if (needed > room)
        faults << describe(box, widest) + QStringLiteral(" needs %1 px, has %2").arg(needed).arg(room);
}

// What a control shows of itself inside its parent: a caption its text, any other control the
// whole of it.
QRect shownRect(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (isEliding(label))
            return label->contentsRect().translated(label->pos());
        if (isPlainCaption(label))
            return labelTextRect(label).translated(label->pos());
        if (label->pixmap().isNull() && label->frameShape() == QFrame::NoFrame && !label->autoFillBackground())
            return {}; // an empty transparent label shows nothing
    }
    return control->geometry();
}

bool showsText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return isPlainCaption(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return !button->text().isEmpty();
    return qobject_cast<const QDateTimeEdit*>(control) != nullptr ||
           qobject_cast<const QGroupBox*>(control) != nullptr;
}

} // namespace

// The texts painted on a picture box that reach out of it, and two painted texts standing over
// each other.
void checkPaintedTexts(const printing::PictureBox* picture, QStringList& faults)
{
    const QRectF area(QPointF(0, 0), picture->sizeTwips());
    const QList<printing::ImageSurface::DrawnText>& painted = picture->drawnTexts();
    for (qsizetype i = 0; i < painted.size(); ++i) {
        const QRectF room = painted[i].twips.adjusted(1, 1, -1, -1);
        if (painted[i].text.trimmed().isEmpty())
            continue;
        if (!area.contains(room))
            faults << QStringLiteral("%1 painted \"%2\" reaches out of it (%3, %4 to %5, %6 of %7 x %8 twips)")
                          .arg(picture->objectName(), painted[i].text)
                          .arg(room.left())
                          .arg(room.top())
                          .arg(room.right())
                          .arg(room.bottom())
                          .arg(area.width())
                          .arg(area.height());
        // A text stays inside the frame its table draws: no upright line runs through it (a
        // pixel's touch at its ends aside; lines across a text's height are the line spacing's).
        // A text over several lines stands on a chart's grid, as on graph paper, by design.
        QList<double> crossing;
        for (const QLineF& line : picture->drawnLines()) {
            const double top = std::min(line.y1(), line.y2());
            const double bottom = std::max(line.y1(), line.y2());
            if (std::abs(line.dx()) < 1 && line.x1() > room.left() + 15 && line.x1() < room.right() - 15 &&
                std::min(bottom, room.bottom()) - std::max(top, room.top()) > room.height() / 3)
                crossing << line.x1();
        }
        if (!crossing.isEmpty() && crossing.size() <= 2)
            faults << QStringLiteral("%1 painted \"%2\" runs across the line at %3 twips (%4 to %5)")
                          .arg(picture->objectName(), painted[i].text)
                          .arg(crossing.front())
                          .arg(room.left())
                          .arg(room.right());
        // The same text drawn twice, a little apart, is a text with its shadow.
        for (qsizetype j = i + 1; j < painted.size(); ++j)
            if (!painted[j].text.trimmed().isEmpty() && painted[j].text != painted[i].text &&
                room.intersects(painted[j].twips.adjusted(1, 1, -1, -1)))
                faults << QStringLiteral("%1 painted \"%2\" and \"%3\" stand over each other")
                              .arg(picture->objectName(), painted[i].text, painted[j].text);
    }
}

constexpr double desktopTitlePoints = 11;

QStringList cutTexts(const QWidget& window)
{
    QStringList faults;
    // The title bar shows the title whole beside the window's icon and buttons.
    if (window.isWindow() && !window.windowTitle().isEmpty()) {
        // The title bar's font is the desktop's: a desktop theme of an 11 point font (as many set)
        // is the largest the windows are made for.
        QFont titleFont = window.font();
        titleFont.setPointSizeF(std::max(titleFont.pointSizeF(), desktopTitlePoints));
        // The buttons its flags ask the window manager for: the close button, and the
        // minimise and maximise buttons where the window has them.
        const Qt::WindowFlags flags = window.windowFlags();
        const bool customized = flags.testFlag(Qt::CustomizeWindowHint);
        const int buttons = 1 + ((!customized || flags.testFlag(Qt::WindowMinimizeButtonHint)) ? 1 : 0) +
                            ((!customized || flags.testFlag(Qt::WindowMaximizeButtonHint)) ? 1 : 0);
        const int needed = ui::titleBarWidth(window.windowTitle(), titleFont, buttons);
        if (needed > window.frameGeometry().width())
            faults << QStringLiteral("the title \"%1\" needs %2 px, the window is %3 px wide")
                          .arg(window.windowTitle())
                          .arg(needed)
                          .arg(window.frameGeometry().width());
    }
    for (const QWidget* control : shownControls(window)) {
        if (const auto* label = qobject_cast<const QLabel*>(control))
            checkLabel(label, faults);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            checkButton(button, faults);
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            checkFrameTitle(frame, faults);
        else if (const auto* date = qobject_cast<const QDateTimeEdit*>(control))
            checkDateBox(date, faults);
        else if (const auto* tree = qobject_cast<const QTreeView*>(control))
            faults << narrowColumnHeaders(*tree, tree->header());
        else if (const auto* table = qobject_cast<const QTableView*>(control))
            faults << narrowColumnHeaders(*table, table->horizontalHeader());
        else if (const auto* picture = qobject_cast<const printing::PictureBox*>(control))
            checkPaintedTexts(picture, faults);
        // A text is cut where its control reaches out of the container that shows it.
        const QWidget* container = control->parentWidget();
        if (container == nullptr || !showsText(control))
            continue;
        const QRect shown = shownRect(control);
        if (!shown.isEmpty() && !container->rect().contains(shown))
            faults << QStringLiteral("%1 reaches out of %2").arg(control->objectName(), container->objectName());
    }
    return faults;
}

QStringList messageBoxBeyondScreen(QWidget& box)
{
    // Shown off the screen, without taking the focus or running events, so nothing of the
    // window under test notices it: the box takes its size as it is shown.
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.setAttribute(Qt::WA_ShowWithoutActivating);
    box.show();
    QFont bold = box.font();
    bold.setBold(true);
    const int titleBar = QFontMetrics(bold).height() + 10;
    const QSize outer(box.width(), box.height() + titleBar);
    box.hide();
    box.setAttribute(Qt::WA_DontShowOnScreen, false);
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize room = screen->availableGeometry().size();
    if (outer.height() <= room.height() && outer.width() <= room.width())
        return {};
    return {QStringLiteral("the message box \"%1\" is %2 x %3 px with its title bar, on a screen of %4 x %5")
                .arg(box.windowTitle())
                .arg(outer.width())
                .arg(outer.height())
                .arg(room.width())
                .arg(room.height())};
}

QStringList hiddenToolbarButtons(const QWidget& window)
{
    QStringList faults;
    for (const QWidget* control : shownControls(window)) {
        const auto* toolbar = qobject_cast<const controls::Toolbar*>(control);
        if (toolbar == nullptr)
            continue;
        if (toolbar->testAttribute(Qt::WA_PendingResizeEvent)) {
            // Showing the window first gives a toolbar sized while hidden its resize event.
            QResizeEvent resized(toolbar->size(), toolbar->size());
            QCoreApplication::sendEvent(const_cast<controls::Toolbar*>(toolbar), &resized);
        }
        const QWidget* container = toolbar->parentWidget();
        for (int index = 1; index <= toolbar->ButtonCount(); ++index) {
            const QString key = toolbar->ButtonKey(index);
            const QAction* action = toolbar->Button(key);
            if (action == nullptr || action->isSeparator() || !action->isVisible())
                continue;
            const QString name = QStringLiteral("%1 button \"%2\"").arg(toolbar->objectName(), key);
            const auto* button = qobject_cast<const QToolButton*>(toolbar->ButtonWidget(key));
            if (button == nullptr || !button->isVisibleTo(toolbar)) {
                faults << name + QStringLiteral(" is hidden");
                continue;
            }
            if (!toolbar->rect().contains(button->geometry()))
                faults << name + QStringLiteral(" lies outside the toolbar");
            else if (container != nullptr &&
                     !container->contentsRect().contains(button->geometry().translated(toolbar->pos())))
                // A frame's title and border are no room for a button: its picture's top or
                // side would be cut there.
                faults << name + QStringLiteral(" lies outside %1").arg(container->objectName());
            if (button->icon().isNull() && button->text().isEmpty())
                faults << name + QStringLiteral(" shows no picture");
        }
    }
    return faults;
}

namespace {

// A tab strip's option of one tab, as the strip gives it to its style to draw the tab.
struct TabOptionOf : QTabBar {
    static QStyleOptionTab of(const QTabBar& strip, int index)
    {
        QStyleOptionTab option;
        void (QTabBar::*initialize)(QStyleOptionTab*, int) const = &TabOptionOf::initStyleOption;
        (strip.*initialize)(&option, index);
        return option;
    }
};

// The rectangle the strip's style draws a tab's caption in.
QRect captionRoom(const QTabBar& strip, int index)
{
    const QStyleOptionTab option = TabOptionOf::of(strip, index);
    return strip.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &strip);
}

} // namespace

QStringList cutTabCaptions(const QWidget& window)
{
    QStringList faults;
    for (const QTabBar* strip : window.findChildren<QTabBar*>()) {
        // A strip the window holds hidden in the place of another (the other range of a
        // chart) is checked as the window shows it there later.
        const QWidget* container = strip->parentWidget();
        const bool shownLater =
            strip->isHidden() && container != nullptr && (container == &window || container->isVisibleTo(&window));
        if ((!strip->isVisibleTo(&window) && !shownLater) || strip->count() == 0)
            continue;
        // A tab widget's own strip is named by its tab widget.
        const QString name =
            isProgramControl(strip) || strip->parentWidget() == nullptr ? strip->objectName()
                                                                        : strip->parentWidget()->objectName();
        if (strip->testAttribute(Qt::WA_PendingResizeEvent)) {
            // Showing the window first gives a strip sized while hidden its resize event.
            QResizeEvent resized(strip->size(), strip->size());
            QCoreApplication::sendEvent(const_cast<QTabBar*>(strip), &resized);
        }
        QStyleOptionTab option;
        option.initFrom(strip);
        const int padding = strip->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, strip);
        // A row of tabs longer than the strip scrolls, its arrows covering the tabs at its end.
        QRect tabs;
        for (int index = 0; index < strip->count(); ++index)
            if (strip->isTabVisible(index))
                tabs = tabs.united(strip->tabRect(index));
        const bool across = strip->shape() == QTabBar::RoundedNorth || strip->shape() == QTabBar::RoundedSouth ||
                            strip->shape() == QTabBar::TriangularNorth || strip->shape() == QTabBar::TriangularSouth;
        const int row = across ? tabs.width() : tabs.height();
        const int room = across ? strip->width() : strip->height();
        if (row > room)
            faults << QStringLiteral("%1 scrolls to show its tabs: they need %2 px, it has %3").arg(name).arg(row).arg(room);
        for (int index = 0; index < strip->count(); ++index) {
            if (!strip->isTabVisible(index))
                continue;
            const QString text = shownButtonText(strip->tabText(index));
            const QRect tab = strip->tabRect(index);
            const QString tabName = QStringLiteral("%1 tab %2 \"%3\"").arg(name).arg(index + 1).arg(text);
            if (!strip->rect().contains(tab)) {
                faults << tabName + QStringLiteral(" lies out of the strip's sight (%1, %2, %3 x %4 in %5 x %6)")
                                        .arg(tab.x())
                                        .arg(tab.y())
                                        .arg(tab.width())
                                        .arg(tab.height())
                                        .arg(strip->width())
                                        .arg(strip->height());
                continue;
            }
            const int needed = strip->fontMetrics().horizontalAdvance(text) + padding;
            if (needed > tab.width()) {
                faults << tabName + QStringLiteral(" needs %1 px, has %2").arg(needed).arg(tab.width());
                continue;
            }
            // The style draws the caption in the room it gives the tab's text, which it
            // reckons by its own margins: a style that sizes the tab by one padding and draws by
            // another cuts the caption on both sides of a tab wide enough for it.
            const int caption = strip->fontMetrics().horizontalAdvance(text);
            const QRect room = captionRoom(*strip, index);
            if (caption > (across ? room.width() : room.height()))
                faults << tabName + QStringLiteral(" is drawn in %1 px of its tab's %2, its caption needs %3")
                                        .arg(across ? room.width() : room.height())
                                        .arg(across ? tab.width() : tab.height())
                                        .arg(caption);
        }
    }
    return faults;
}

QStringList overlappingControls(const QWidget& window)
{
    QStringList faults;
    QHash<const QWidget*, QList<const QWidget*>> byContainer;
    for (const QWidget* control : shownControls(window))
        byContainer[control->parentWidget()] << control;
    for (auto it = byContainer.cbegin(); it != byContainer.cend(); ++it) {
        // A picture that fills its whole container is the container's background: what stands
        // on it covers nothing.
        QList<const QWidget*> side;
        for (const QWidget* control : it.value())
            if (it.key() == nullptr || !control->geometry().contains(it.key()->rect()))
                side << control;
        for (qsizetype i = 0; i < side.size(); ++i) {
            const QRect first = shownRect(side.at(i));
            for (qsizetype j = i + 1; j < side.size(); ++j) {
                const QRect common = first.intersected(shownRect(side.at(j)));
                // Borders that touch by a pixel after rounding the twips do not cover anything.
                if (common.width() > 1 && common.height() > 1)
                    faults << QStringLiteral("%1 and %2").arg(side.at(i)->objectName(), side.at(j)->objectName());
            }
        }
    }
    return faults;
}

} // namespace windowtest

namespace windowtest {

QRect shownRectInContainer(const QWidget* control)
{
    return shownRect(control);
}

bool showsPlainCaption(const QLabel* label)
{
    return isPlainCaption(label) && !isEliding(label);
}

} // namespace windowtest

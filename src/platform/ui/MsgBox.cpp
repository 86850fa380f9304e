#include "platform/ui/MsgBox.h"

#include "platform/ui/AccessKeys.h"
#include "platform/ui/AnswerQueue.h"
#include "platform/ui/SystemEnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

namespace {

QString shownTitle(const QString& title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

std::vector<std::pair<int, QMessageBox::StandardButton>> buttonsOf(int style)
{
    switch (style & 0x0f) {
    case vbOKCancel:
        return {{vbOK, QMessageBox::Ok}, {vbCancel, QMessageBox::Cancel}};
    case vbAbortRetryIgnore:
        return {
            {vbAbort, QMessageBox::Abort}, {vbRetry, QMessageBox::Retry}, {vbIgnore, QMessageBox::Ignore}};
    case vbYesNoCancel:
        return {{vbYes, QMessageBox::Yes}, {vbNo, QMessageBox::No}, {vbCancel, QMessageBox::Cancel}};
    case vbYesNo:
        return {{vbYes, QMessageBox::Yes}, {vbNo, QMessageBox::No}};
    case vbRetryCancel:
        return {{vbRetry, QMessageBox::Retry}, {vbCancel, QMessageBox::Cancel}};
    default:
        return {{vbOK, QMessageBox::Ok}};
    }
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0xf0) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The share of the screen's height a message's text may take before it scrolls: the rest
// holds the title bar, the icon's margins and the buttons.
constexpr double textShareOfScreen = 0.7;
// The widest a scrolling text is laid out, as a share of the screen's width.
constexpr double textWidthShareOfScreen = 0.5;

// A text taller than the screen's room scrolls inside the box: it stands in a scroll area in
// the place of the box's own label, which is left empty.
void scrollTallText(QMessageBox& box, const QString& prompt)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!screen || !label || !grid)
        return;
    const QRect room = screen->availableGeometry();
    const QFontMetrics metrics(label->font());
    const int widest = std::max(1, int(room.width() * textWidthShareOfScreen));
    const QRect needed = metrics.boundingRect(QRect(0, 0, widest, 0), Qt::TextWordWrap, prompt);
    const int tallest = int(room.height() * textShareOfScreen);
    if (needed.height() <= tallest)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    label->clear();
    label->hide();
    auto* text = new QLabel(prompt);
    text->setObjectName(QStringLiteral("messageText"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(label->textInteractionFlags());
    text->setFixedWidth(needed.width());
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("messageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(text);
    scroll->setFixedSize(needed.width() + scroll->verticalScrollBar()->sizeHint().width() + 2, tallest);
    grid->addWidget(scroll, row, column, rows, columns);
}

// Every button of the box answers an access key: Qt's own texts give some none ("Cancel",
// "OK"), and the first letter of such a caption that no other button's key uses becomes its key.
void giveEveryButtonAnAccessKey(QMessageBox& box)
{
    QList<QChar> used;
    for (const QAbstractButton* button : box.buttons())
        if (const QChar letter = AccessKeys::accessLetter(button->text()); !letter.isNull())
            used << letter;
    const auto taken = [&used](QChar letter) {
        return std::any_of(used.begin(), used.end(),
                           [letter](QChar key) { return AccessKeys::answers(letter, key); });
    };
    for (QAbstractButton* button : box.buttons()) {
        const QString caption = button->text();
        if (!AccessKeys::accessLetter(caption).isNull() || caption.contains(u'&'))
            continue;
        for (qsizetype at = 0; at < caption.size(); ++at)
            if (caption.at(at).isLetter() && !taken(caption.at(at))) {
                used << caption.at(at);
                button->setText(caption.left(at) + u'&' + caption.mid(at));
                break;
            }
    }
}

std::unique_ptr<QMessageBox> builtMessageBox(const QString& prompt, int style, const QString& title,
                                             int escapeResult)
{
    // Over the active window; not over one already unloaded and waiting to be deleted, whose
    // deletion, due while the box waits, would take the box with it.
    QWidget* owner = QApplication::activeWindow();
    if (owner && !owner->isVisible())
        owner = nullptr;
    auto box = std::make_unique<QMessageBox>(iconOf(style), title, prompt, QMessageBox::NoButton, owner);
    // Its buttons answer their access keys under the Turkish case rules too.
    AccessKeys::install();
    // The box sizes itself to its text and buttons alone: a spanning spacer holds it as wide as
    // its title needs, so a short message never cuts its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(
            new QSpacerItem(titleBarWidth(title, box->font()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    scrollTallText(*box, prompt);
    const auto buttons = buttonsOf(style);
    for (const auto& [result, standard] : buttons)
        box->addButton(standard);
    giveEveryButtonAnAccessKey(*box);
    const std::size_t defaultIndex = static_cast<std::size_t>((style & 0xf00) >> 8);
    if (defaultIndex < buttons.size())
        box->setDefaultButton(buttons[defaultIndex].second);
    for (const auto& [result, standard] : buttons)
        if (result == escapeResult)
            box->setEscapeButton(standard);
    return box;
}

const char* buttonName(int result)
{
    switch (result) {
    case vbOK:
        return "OK";
    case vbCancel:
        return "Cancel";
    case vbAbort:
        return "Abort";
    case vbRetry:
        return "Retry";
    case vbIgnore:
        return "Ignore";
    case vbYes:
        return "Yes";
    default:
        return "No";
    }
}

// Whether the last box's answer was the program's end's rather than a person's.
bool lastAnsweredByNobody = false;

// The answer of a box at the program's end: the one that changes nothing, said in the log.
int answeredAtTheEnd(const QString& prompt, int style)
{
    lastAnsweredByNobody = true;
    const int result = closingResultOf(style);
    qInfo("A question at the program's end, answered %s, which changes nothing: \"%s\"", buttonName(result),
          qPrintable(prompt));
    return result;
}

int shownMessageBox(const QString& prompt, int style, const QString& title, int escapeResult)
{
    const QPointer<QMessageBox> shown = builtMessageBox(prompt, style, title, escapeResult).release();
    shown->exec();
    // A box its owner took with it while it waited was closed without a button.
    if (!shown)
        return endingUnattended() ? answeredAtTheEnd(prompt, style) : escapeResult;
    const std::unique_ptr<QMessageBox> box(shown.data());
    // The box's loop ended by the system's request to end the program: nobody chose.
    if (endingUnattended() && box->clickedButton() == nullptr)
        return answeredAtTheEnd(prompt, style);
    for (const auto& [result, standard] : buttonsOf(style))
        if (box->clickedButton() == box->button(standard))
            return result;
    return escapeResult;
}

} // namespace

int titleBarWidth(const QString& title, const QFont& font, int buttons)
{
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSizeF(std::max(font.pointSizeF(), desktopTitlePoints));
    const QFontMetrics metrics(bold);
    const int barHeight = metrics.height() + 10;
    // The window's icon, its buttons and the margins at the bar's ends.
    return metrics.horizontalAdvance(title) + (buttons + 2) * barHeight;
}

int closingResultOf(int style)
{
    switch (style & 0x0f) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
        return vbCancel;
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNo:
        return vbNo;
    default:
        return vbOK;
    }
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return MsgBox(prompt, style, title, closingResultOf(style));
}

bool lastBoxAnsweredByNobody()
{
    return lastAnsweredByNobody;
}

int MsgBox(const QString& prompt, int style, const QString& title, int escapeResult)
{
    lastAnsweredByNobody = false;
    bool offersEscape = false;
    for (const auto& [result, standard] : buttonsOf(style))
        offersEscape = offersEscape || result == escapeResult;
    if (!offersEscape)
        escapeResult = closingResultOf(style);
    // No one is there to answer: the box takes the answer that changes nothing, never the
    // button Enter would press.
    if (endingUnattended())
        return answeredAtTheEnd(prompt, style);
    if (!testing::answering())
        return shownMessageBox(prompt, style, shownTitle(title), escapeResult);
    const MessageBoxRequest request{prompt, shownTitle(title), style, escapeResult};
    detail::noticeShown(request.title, request.text);
    // The box as it would be shown, for a watcher of its looks.
    if (detail::watchesMessageBoxes())
        detail::noticeShownMessageBox(*builtMessageBox(prompt, style, request.title, escapeResult));
    auto answer =
        detail::takeAnswer<detail::MessageBoxAnswerFn>(QStringLiteral("message box \"%1\"").arg(prompt));
    if (!answer)
        return closingResultOf(style);
    const int chosen = (*answer)(request);
    // The request to end came while the box was open: its loop ended with nobody's choice, as
    // the shown box's does.
    if (endingUnattended())
        return answeredAtTheEnd(prompt, style);
    if (chosen == testing::escapeKey)
        return escapeResult;
    bool offered = false;
    for (const auto& [result, standard] : buttonsOf(style))
        offered = offered || result == chosen;
    if (!offered) {
        testing::recordFailure(
            QStringLiteral("the message box \"%1\" has no button %2 to press").arg(prompt).arg(chosen));
        return closingResultOf(style);
    }
    return chosen;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool masked)
{
    if (endingUnattended())
        return QString();
    if (testing::answering()) {
        const InputBoxRequest request{prompt, shownTitle(title), defaultText, masked};
        detail::noticeShown(request.title, request.prompt);
        auto answer =
            detail::takeAnswer<detail::InputBoxAnswerFn>(QStringLiteral("input box \"%1\"").arg(prompt));
        if (!answer)
            return QString();
        return (*answer)(request).value_or(QString());
    }
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), shownTitle(title), prompt,
                              masked ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

void Beep()
{
    if (testing::answering())
        detail::countBeep();
    else
        QApplication::beep();
}

} // namespace ui

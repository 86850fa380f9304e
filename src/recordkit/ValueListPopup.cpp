#include "recordkit/ValueListPopup.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "platform/ui/Windows.h"
#include "recordkit/frmlistef.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Recordset.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <algorithm>

namespace recordkit {

namespace {

const QString separator = QStringLiteral(", ");
constexpr int belowIndent = 500;
// The list's property naming the tag of the box it serves ("" while it serves none).
const char* const servingTag = "recordkitServingTag";

} // namespace

QStringList valueListPhrases(const QString& tag, bool skipBlank)
{
    const QString head = QLatin1Char('#') + tag;
    QStringList phrases;
    // The list's rows stand together in key order; the key ignores letter case, so rows of a
    // tag spelt otherwise stand among them and are left out here.
    rsCorvaneCenter.Seek(QStringLiteral(">="), dao::Value(head));
    for (; !rsCorvaneCenter.NoMatch() && !rsCorvaneCenter.AtEOF(); rsCorvaneCenter.MoveNext()) {
        const QString row = rsCorvaneCenter.Fields(QStringLiteral("Corvane Center")).toString();
        if (!row.startsWith(head, Qt::CaseInsensitive))
            break;
        if (!row.startsWith(head))
            continue;
        const QString phrase = row.mid(head.size());
        if (skipBlank && phrase.trimmed().isEmpty())
            continue;
        phrases.push_back(phrase);
    }
    return phrases;
}

QStringList heldItems(const QString& boxText, ValueChoice choice)
{
    if (boxText.isEmpty())
        return {};
    if (choice == ValueChoice::One)
        return {boxText};
    return boxText.split(separator);
}

std::vector<bool> chosenPhrases(const QStringList& phrases, const QString& boxText, ValueChoice choice)
{
    const QStringList items = heldItems(boxText, choice);
    std::vector<bool> chosen;
    chosen.reserve(phrases.size());
    for (const QString& phrase : phrases)
        chosen.push_back(items.contains(phrase));
    const qsizetype blank = phrases.indexOf(QString());
    if (choice == ValueChoice::One && blank >= 0 && !boxText.isEmpty() &&
        std::find(chosen.begin(), chosen.end(), true) == chosen.end())
        chosen[static_cast<std::size_t>(blank)] = true;
    return chosen;
}

QString textAfterChoice(const QStringList& phrases, const std::vector<bool>& chosen, const QString& boxText,
                        ValueChoice choice)
{
    QStringList kept;
    for (const QString& item : heldItems(boxText, choice))
        if (!phrases.contains(item))
            kept.push_back(item);
    QStringList picked;
    for (qsizetype i = 0; i < phrases.size(); ++i)
        if (i < static_cast<qsizetype>(chosen.size()) && chosen[static_cast<std::size_t>(i)])
            picked.push_back(phrases[i]);
    if (choice == ValueChoice::One)
        return picked.isEmpty() ? kept.join(QString()) : picked.front();
    return (kept + picked).join(separator);
}

ValueListPopup::ValueListPopup(QLineEdit* box, QListWidget* list, const QString& tag, ValueChoice choice,
                               Place place, QAction* editItem, bool blankFirst)
    : QObject(box), box_(box), list_(list), tag_(tag), choice_(choice), place_(place), editItem_(editItem),
      blankFirst_(blankFirst)
{
    list_->hide();
    list_->setSelectionMode(choice == ValueChoice::Several ? QAbstractItemView::MultiSelection
                                                           : QAbstractItemView::SingleSelection);
    box_->installEventFilter(this);
    list_->installEventFilter(this);
    if (choice == ValueChoice::One) {
        // A click on a phrase of a list of one choice takes it and closes the list.
        connect(list_, &QListWidget::itemClicked, this, [this] {
            if (serving())
                takeClickedPhrase();
        });
    }
}

bool ValueListPopup::serving() const
{
    return list_->property(servingTag).toString() == tag_;
}

bool ValueListPopup::isOpen() const
{
    return !list_->isHidden() && serving();
}

void ValueListPopup::takeClickedPhrase()
{
    moveOn(true);
}

void ValueListPopup::moveOn(bool forward)
{
    // The focus moves on to the control after the box (before it, backwards), as Tab moves it
    // from the box, wherever the list stands in the window's Tab order. It moves before the list
    // closes, so hiding the list hands the focus to no control in between.
    const auto step = [forward](QWidget* at) { return forward ? at->nextInFocusChain() : at->previousInFocusChain(); };
    QWidget* next = step(box_);
    for (int guard = 0; next && guard < 1000; ++guard, next = step(next)) {
        if (next == box_)
            break;
        if (next != list_ && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) &&
            next->focusProxy() == nullptr) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    close();
}

std::vector<bool> ValueListPopup::currentChoice() const
{
    std::vector<bool> chosen;
    for (int i = 0; i < list_->count(); ++i)
        chosen.push_back(list_->item(i)->isSelected());
    return chosen;
}

void ValueListPopup::open()
{
    list_->clear();
    phrases_.clear();
    ignoringFailure([this] { phrases_ = valueListPhrases(tag_, choice_ == ValueChoice::One); });
    if (blankFirst_)
        phrases_.prepend(QString());
    list_->setProperty(servingTag, tag_);
    list_->addItems(phrases_);
    openedWith_ = chosenPhrases(phrases_, box_->text(), choice_);
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setSelected(openedWith_[static_cast<std::size_t>(i)]);
    const QRect field = box_->geometry();
    if (place_ == Place::Below)
        list_->move(field.left() + controls::twipsToPixels(belowIndent), field.bottom() + 1);
    else if (place_ == Place::Under)
        list_->move(field.left(), field.bottom() + 1);
    else
        list_->move(field.topLeft());
    list_->raise();
    list_->show();
    list_->setFocus();
}

void ValueListPopup::close()
{
    if (!isOpen())
        return;
    const std::vector<bool> chosen = currentChoice();
    list_->hide();
    list_->setProperty(servingTag, QString());
    if (chosen != openedWith_)
        box_->setText(textAfterChoice(phrases_, chosen, box_->text(), choice_));
}

void ValueListPopup::editValues()
{
    frmlistef& editor = ui::Windows::get<frmlistef>();
    editor.setWindowTitle(dilmetni(QStringLiteral("listeduzenle")));
    editor.Tag = tag_;
    // The blank first item of a list of one choice is the list's own, no row of the table.
    for (const QString& phrase : phrases_)
        if (!blankFirst_ || !phrase.isEmpty())
            editor.addEntry(phrase);
    ui::showModal(&editor, box_->window());
}

bool ValueListPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::FocusIn) {
        if (typing_)
            return false;
        open();
    } else if (watched == box_ && event->type() == QEvent::FocusOut) {
        typing_ = false;
    } else if (watched == list_ && serving()) {
        switch (event->type()) {
        case QEvent::FocusOut:
            close();
            break;
        case QEvent::KeyPress:
            if (const int key = static_cast<QKeyEvent*>(event)->key(); key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                moveOn(key == Qt::Key_Tab);
                return true;
            }
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                // Back to the box for typing: the list closes without a change.
                openedWith_ = currentChoice();
                typing_ = true;
                // The box takes the focus before the list hides, so no other control takes it.
                box_->setFocus();
                list_->hide();
                list_->setProperty(servingTag, QString());
                return true;
            }
            break;
        case QEvent::ContextMenu:
            if (editItem_) {
                QMenu menu;
                menu.addAction(editItem_);
                if (menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos()) == editItem_)
                    editValues();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace recordkit

#include "recordkit/RecordBinding.h"

#include "platform/controls/ControlText.h"
#include "platform/controls/ShownText.h"
#include "platform/dao/ValueDay.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QTextDocument>

namespace recordkit {

namespace {

// A many-line box holds its line breaks as line feeds; the program stores them as CR LF.
QString storedLines(const QString& boxText)
{
    QString stored = boxText;
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return stored;
}

QString boxLines(const QString& stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A check box's value as the program stores it: 0 clear, 1 ticked, 2 grey.
int checkValue(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

QString trimmedIf(const QString& text, bool trim)
{
    return trim ? basic::Trim(text) : text;
}

} // namespace

QString shownText(const QWidget* control)
{
    if (!control)
        return {};
    // The boxes first: most bound controls are boxes, and the join of a window's values takes
    // the shown text of each.
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return storedLines(box->toPlainText());
    if (auto* check = qobject_cast<const QCheckBox*>(control))
        return QString::number(checkValue(check->checkState()));
    if (auto* date = qobject_cast<const QDateEdit*>(control))
        return basic::shortDateText(date->date());
    if (auto* rich = qobject_cast<const richtext::RichTextBox*>(control))
        return rich->TextRTF();
    return controls::controlText(*control).value_or(QString());
}

bool isFilled(const QWidget* control)
{
    if (auto* combo = qobject_cast<const QComboBox*>(control); combo && !combo->isEditable())
        return combo->currentIndex() != -1;
    if (auto* check = qobject_cast<const QCheckBox*>(control))
        return check->checkState() != Qt::Unchecked;
    if (auto* rich = qobject_cast<const richtext::RichTextBox*>(control))
        return !rich->Text().isEmpty();
    return !shownText(control).isEmpty();
}

bool hasText(const QWidget* control)
{
    if (auto* rich = qobject_cast<const richtext::RichTextBox*>(control))
        return !rich->Text().isEmpty();
    return !shownText(control).isEmpty();
}

void clearControl(QWidget* control)
{
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setCheckState(Qt::Unchecked);
        return;
    }
    // An empty rich-text box is as emptying leaves it; emptying it again would reset the
    // format of the text typed next.
    if (auto* rich = qobject_cast<richtext::RichTextBox*>(control)) {
        if (!rich->document()->isEmpty())
            rich->SetTextRTF(QString());
        return;
    }
    // A many-line box that is empty and has nothing to undo or redo is as emptying leaves it;
    // emptying it again would rebuild its whole document.
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control);
        box && box->document()->isEmpty() && !box->document()->isUndoAvailable() &&
        !box->document()->isRedoAvailable())
        return;
    // An empty box without focus or mask has nothing for emptying to remove (its history and
    // change mark stay as they are either way); emptying it would lay it out again. An
    // editable list's text is emptied as setting it leaves it, which drops its history.
    if (const auto* box = qobject_cast<const QLineEdit*>(control);
        box && box->text().isEmpty() && !box->hasFocus() && box->inputMask().isEmpty())
        return;
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
        controls::showEditText(*combo, QString());
        return;
    }
    if (control)
        controls::clearControl(*control);
}

void loadValue(const FieldBinding& binding, const dao::Value& value)
{
    if (value.isNull() || binding.rules.plainText)
        return;
    QWidget* control = binding.widget();
    const QString text = trimmedIf(value.toString(), binding.rules.trimOnLoad);
    // A box already showing the value as setting it would leave it is not set again: the
    // visits of a person often repeat a box (the history, the height), and setting a text
    // lays it out anew.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        controls::showText(*box, text);
    else if (auto* rich = qobject_cast<richtext::RichTextBox*>(control))
        rich->SetTextRTF(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        controls::showPlainText(*box, boxLines(text));
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable())
            controls::showEditText(*combo, text);
        else
            combo->setCurrentIndex(value.toInt() < combo->count() ? value.toInt() : -1);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        const int state = value.toInt();
        check->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (auto* date = qobject_cast<QDateEdit*>(control))
        date->setDate(dao::dayOf(value));
}

dao::Value savedValue(const FieldBinding& binding)
{
    const QWidget* control = binding.widget();
    if (auto* combo = qobject_cast<const QComboBox*>(control); combo && !combo->isEditable())
        return dao::Value::integer(combo->currentIndex());
    if (auto* date = qobject_cast<const QDateEdit*>(control))
        return dao::Value(date->date());
    if (auto* rich = qobject_cast<const richtext::RichTextBox*>(control); rich && binding.rules.plainText)
        return dao::Value(trimmedIf(rich->Text(), binding.rules.trimOnSave));
    QString text = trimmedIf(shownText(control), binding.rules.trimOnSave);
    if (const int limit = lengthLimit(control); limit > 0)
        text.truncate(limit);
    return dao::Value(text);
}

namespace {

// The limit of a many-line box, which Qt does not keep.
const char* const manyLineLimit = "recordkitMaxLength";

// What a many-line box's text takes when stored: each line break is written as CR LF.
qsizetype storedLength(const QString& text)
{
    return text.size() + text.count(QLatin1Char('\n'));
}

} // namespace

void takeNumbersOnly(QLineEdit* box)
{
    static const QRegularExpression number(QStringLiteral("[0-9.,]*"));
    box->setValidator(new QRegularExpressionValidator(number, box));
}

void limitLength(QWidget* control, int characters)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setMaxLength(characters);
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        combo->lineEdit()->setMaxLength(characters);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setProperty(manyLineLimit, characters);
        // Typing or pasting past the limit keeps what fits.
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, characters] {
            QString text = box->toPlainText();
            if (storedLength(text) <= characters)
                return;
            while (storedLength(text) > characters)
                text.chop(1);
            box->setPlainText(text);
            box->moveCursor(QTextCursor::End);
        });
    }
}

int lengthLimit(const QWidget* control)
{
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->maxLength();
    if (auto* combo = qobject_cast<const QComboBox*>(control); combo && combo->lineEdit())
        return combo->lineEdit()->maxLength();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->property(manyLineLimit).toInt();
    return 0;
}

} // namespace recordkit

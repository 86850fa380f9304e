/*
 * Listens for key releases on a combo box and its line edit, and after each one tries to complete
 * the typed text from the box's items. The comparison works on a folded copy, while the text put
 * back keeps the characters as typed.
 */
#include "platform/controls/ComboTypeAhead.h"

#include "platform/controls/KeyCodes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace controls {

namespace {

// Removes blanks (only blanks, not tabs) from both ends.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

ComboTypeAhead::ComboTypeAhead(QComboBox* combo) : QObject(combo), combo_(combo)
{
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->installEventFilter(this);
    // The line edit exists only once the box is editable, so this must follow setEditable(true).
    combo->lineEdit()->installEventFilter(this);
}

QString ComboTypeAhead::comparable(const QString& text)
{
    QString folded = trimBlanks(text).toUpper();
    folded.replace(QChar(0x0130), QLatin1Char('I')); // İ
    return folded;
}

bool ComboTypeAhead::keyCompletes(int keyCode)
{
    if (keyCode < 32 || keyCode == KeyCode::Delete)
        return false;
    return keyCode < KeyCode::Left || keyCode > KeyCode::Down;
}

// With "ist" typed and "İstanbul" in the list, n is 3, "İst" folds to "IST" and matches, and the
// box shows "istanbul" with "anbul" selected.
bool ComboTypeAhead::complete(QComboBox* combo, int keyCode)
{
    QLineEdit* edit = combo->lineEdit();
    if (!edit || !keyCompletes(keyCode))
        return false;
    const QString typed = edit->text();
    const qsizetype n = typed.size();
    const QString wanted = comparable(typed);
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        if (comparable(item.left(n)) != wanted)
            continue;
        const QString completed = typed + item.mid(n);
        combo->setEditText(completed);
        // The selection comes last, because setting the text discards it.
        edit->setSelection(static_cast<int>(n), static_cast<int>(completed.size() - n));
        return true;
    }
    return false;
}

bool ComboTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched);
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            complete(combo_, windowsKeyCode(key->key()));
    }
    // The event is never consumed; the box still handles the key.
    return false;
}

} // namespace controls

#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QString>
#include <QWidget>

// What a user does to a window's controls, for the windows' tests.
namespace windowtest {

// The user types into a text control (replacing its text).
inline void typeInto(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        box->setPlainText(text);
    else if (auto* box = qobject_cast<QTextEdit*>(control))
        box->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(text);
}

// The user leaves a control / enters it.
inline void leave(QWidget* control)
{
    QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &lost);
}

inline void enter(QWidget* control)
{
    QFocusEvent got(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &got);
}

} // namespace windowtest

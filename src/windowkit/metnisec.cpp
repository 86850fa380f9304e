#include "windowkit/metnisec.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

void metnisec(QWidget& window)
{
    QWidget* active = window.focusWidget();
    if (!active)
        return;
    if (auto* box = qobject_cast<QLineEdit*>(active))
        box->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(active); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(active))
        spin->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(active))
        text->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(active))
        rich->selectAll();
}

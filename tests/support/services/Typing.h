#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace servicestest {

// Types text into a widget key by key, as a user does; letters outside ASCII (which
// QTest::keyClicks cannot send) go as key events carrying their text.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar character : text) {
        if (character.unicode() < 128)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

} // namespace servicestest

#pragma once

#include <QApplication>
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

// Types text into the focused widget key by key, as the keyboard sends it, `pauseMs` after each
// key with the event loop running meanwhile (0: no pause); letters outside ASCII go as key events
// carrying their text.
inline void typeIntoFocus(const QString& text, int pauseMs = 0)
{
    for (QChar character : text) {
        QWidget* focus = QApplication::focusWidget();
        if (character.unicode() < 128)
            QTest::keyClick(focus, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(character), Qt::NoModifier);
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
    }
}

// Types a time or date into the focused widget as a keyboard types it: a colon, which needs
// Shift on the Turkish and the US layouts alike, with Shift pressed before it and released
// after it; every other character as its own key.
inline void typeIntoFocusShiftingColons(const QString& text)
{
    for (const QChar character : text) {
        const bool colon = character == u':';
        if (colon)
            QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_Shift, QString(), Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), colon ? Qt::Key_Colon : Qt::Key_unknown,
                            QString(character), colon ? Qt::ShiftModifier : Qt::NoModifier);
        if (colon)
            QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key_Shift, QString(), Qt::NoModifier);
    }
}

} // namespace servicestest

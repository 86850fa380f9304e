#pragma once

#include <QDateEdit>
#include <QTimeEdit>

namespace controls {

class DateTimeTyping;

// What the date box and the time box share: a date-time edit that takes typed text through
// DateTimeTyping and reads it when the user leaves the box, by every way out, the window's
// close and unload included (the whole key table is in DateTimeTyping.h). One Tab stop: the
// parts are reached by typing or with the arrow keys, not by Tab. A text of the first parts
// alone left by any way out is completed by one rule: a day and month ("15.11", "11/15") are
// that day of the current year, hours alone ("9", "14") the full hour; any other part alone is
// refused. The box never waits for a further part: Tab always leaves it with a value or
// refuses, so the next box's value is never typed into this one.
template <class Edit>
class TypedDateTimeBox : public Edit {
public:
    // Whether the box holds a text typed and not yet read.
    bool isTyping() const;
    // Reads a text typed and not yet read, as leaving the box does; false when it was refused.
    bool settleTyping();

protected:
    TypedDateTimeBox(QWidget* parent, bool isTime);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    DateTimeTyping& typing() const { return *typing_; }

private:
    DateTimeTyping* typing_;
};

extern template class TypedDateTimeBox<QDateEdit>;
extern template class TypedDateTimeBox<QTimeEdit>;

// The program's date box, used by every window for every date: a date typed in any form of
// the regional settings (with its separators or without, leading zeros or none, a two- or
// four-digit year; see DateTimeTyping.h), or stepped with the arrow keys and chosen from its
// calendar, which Alt+Down, Alt+Up and F4 open without stepping the month (a typed text is
// read first; a refused one opens nothing). Tab and Shift+Tab enter it at its first part and
// leave it once the typed text is read. A box made read-only
// takes no typing, keeps its calendar and is drawn on the ground of a read-only box.
class DateBox : public TypedDateTimeBox<QDateEdit> {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    // Read-only to typing; the calendar still chooses the date.
    void setTypingLocked(bool locked);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool typingLocked_ = false;
};

// The program's time box, for every time of day: the same typing as the date box's ("14:30",
// "1430" and "14.30" are 14:30; "14" left is 14:00).
class TimeBox : public TypedDateTimeBox<QTimeEdit> {
    Q_OBJECT
public:
    explicit TimeBox(QWidget* parent = nullptr);
};

} // namespace controls

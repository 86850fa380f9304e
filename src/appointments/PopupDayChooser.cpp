/*
 * Ties a label, a button and a calendar into one day picker. Clicks on the label or button show
 * the calendar; a day clicked in it passes through `setDay`, then the calendar is hidden, then
 * `dayChosen` is emitted. One event filter serves both the label, where a press opens the
 * calendar, and the quiet places, where it closes it.
 */
#include "appointments/PopupDayChooser.h"

#include "platform/runtime/DateText.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

PopupDayChooser::PopupDayChooser(QLabel* label, QPushButton* button, QCalendarWidget* calendar,
                                 QObject* parent)
    : QObject(parent), label_(label), calendar_(calendar)
{
    label_->setFrameShape(QFrame::Box);
    label_->installEventFilter(this);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->hide();
    // The calendar's focus is on its inner parts: it is left when the focus goes elsewhere.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        // Both ends are checked because focus also moves between the calendar's own parts, for
        // example from the day table to the year box, and that must not close it.
        if (calendar_->isVisible() && from && calendar_->isAncestorOf(from) &&
            !(to && calendar_->isAncestorOf(to)))
            hideCalendar();
    });
    connect(button, &QPushButton::clicked, this, &PopupDayChooser::showCalendar);
    // The signal comes last, so a receiver already finds the new day in `day()` and the calendar
    // hidden.
    connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate day) {
        setDay(day);
        hideCalendar();
        emit dayChosen(day);
    });
}

void PopupDayChooser::hideOnPressIn(const QList<QWidget*>& places)
{
    for (QWidget* place : places) {
        place->installEventFilter(this);
        quietPlaces_.append(place);
    }
}

void PopupDayChooser::setDay(QDate day)
{
    day_ = day;
    label_->setText(basic::shortDateText(day));
    // The calendar opens on the month of the day shown.
    calendar_->setSelectedDate(day);
}

void PopupDayChooser::showCalendar()
{
    calendar_->show();
    // The calendar may overlap its sibling widgets, so it is raised above them; the focus it takes
    // is what later lets the focus rule close it.
    calendar_->raise();
    calendar_->setFocus();
}

void PopupDayChooser::hideCalendar()
{
    calendar_->hide();
}

bool PopupDayChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && event->type() == QEvent::MouseButtonPress)
        showCalendar();
    else if (event->type() == QEvent::MouseButtonPress && quietPlaces_.contains(watched))
        hideCalendar();
    // The press is only observed: it still reaches the widget that was clicked.
    return QObject::eventFilter(watched, event);
}

#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <functional>

class QCalendarWidget;
class QLabel;
class QPushButton;
class QWidget;

// The day of a reminder window: a bordered label with the day as a short date, a ">" button
// beside it and a month calendar that stays hidden until the label or the button is clicked.
// A day clicked in the calendar goes into the label and hides the calendar; the calendar also
// hides, with nothing chosen, when it loses the focus or a mouse button is pressed on one of
// the window's quiet places.
class PopupDayChooser : public QObject {
    Q_OBJECT

public:
    PopupDayChooser(QLabel* label, QPushButton* button, QCalendarWidget* calendar, QObject* parent);

    // The places where a mouse press hides the calendar.
    void hideOnPressIn(const QList<QWidget*>& places);

    QDate day() const { return day_; }
    // Shows the day in the label (no signal).
    void setDay(QDate day);
    void showCalendar();
    void hideCalendar();

signals:
    // A day was clicked in the calendar.
    void dayChosen(QDate day);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label_;
    QCalendarWidget* calendar_;
    QList<QObject*> quietPlaces_;
    QDate day_;
};

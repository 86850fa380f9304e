// A window's boxes set straight with Qt: what showing a set of values costs at all, with no
// database, settings file or language lookup behind it. The boxes are the window's one-line
// boxes, lists, many-line boxes, date boxes and check boxes that a choice picks (and labels
// added by name); their values are taken from the window as the program left them, one set per
// state (a person loaded, a visit picked), and put back with each kind's own Qt setter.

#pragma once

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace benchfixtures {

class BoxValues {
public:
    using Choice = std::function<bool(const QWidget&)>;

    // The window's boxes that `chosen` picks, kind by kind: the one-line boxes, the lists, the
    // many-line boxes, the date boxes, the check boxes.
    BoxValues(const QWidget& window, const Choice& chosen)
    {
        const auto add = [&]<class Box>(Kind kind, Box*) {
            for (Box* box : window.findChildren<Box*>())
                if (chosen(*box))
                    boxes_.push_back({box, kind});
        };
        add(Kind::Line, static_cast<QLineEdit*>(nullptr));
        add(Kind::List, static_cast<QComboBox*>(nullptr));
        add(Kind::Lines, static_cast<QPlainTextEdit*>(nullptr));
        add(Kind::Date, static_cast<QDateEdit*>(nullptr));
        add(Kind::Check, static_cast<QCheckBox*>(nullptr));
    }

    // A label the program writes as it shows the values (an age, a number): set as a box.
    void addLabel(QLabel* label) { boxes_.push_back({label, Kind::Label}); }

    // Keeps the window's own handlers of the boxes' changes out of the setting: each box's
    // signals are blocked while it is set, so what is measured is Qt's alone.
    void silenceHandlers() { silenced_ = true; }

    // The values the boxes show now, kept as the next state.
    void capture()
    {
        std::vector<Value> values;
        values.reserve(boxes_.size());
        for (const Box& box : boxes_)
            values.push_back(valueOf(box));
        states_.push_back(std::move(values));
    }

    size_t stateCount() const { return states_.size(); }
    size_t boxCount() const { return boxes_.size(); }

    // Sets every box to its value in state i (the states taken in turn).
    void show(size_t i) const
    {
        const std::vector<Value>& values = states_[i % states_.size()];
        for (size_t b = 0; b < boxes_.size(); ++b)
            set(boxes_[b], values[b], silenced_);
    }

    // Sets the boxes whose value in state i differs from the one in state `shown`, which the
    // boxes show now: what Qt must do at least to go from one state to the other.
    void showChanges(size_t shown, size_t i) const
    {
        const std::vector<Value>& before = states_[shown % states_.size()];
        const std::vector<Value>& values = states_[i % states_.size()];
        for (size_t b = 0; b < boxes_.size(); ++b)
            if (!(values[b] == before[b]))
                set(boxes_[b], values[b], silenced_);
    }

private:
    enum class Kind { Line, List, Lines, Date, Check, Label };
    struct Box {
        QWidget* widget;
        Kind kind;
    };
    // A text, a date, or a number (a fixed list's position, a check box's state).
    struct Value {
        QString text;
        QDate date;
        int number = 0;
        bool operator==(const Value&) const = default;
    };
    static Value text(const QString& text) { return {text, QDate(), 0}; }
    static Value number(const QString& text, int number) { return {text, QDate(), number}; }

    static Value valueOf(const Box& box)
    {
        switch (box.kind) {
        case Kind::Line:
            return text(static_cast<QLineEdit*>(box.widget)->text());
        case Kind::List: {
            const auto* list = static_cast<QComboBox*>(box.widget);
            return number(list->currentText(), list->currentIndex());
        }
        case Kind::Lines:
            return text(static_cast<QPlainTextEdit*>(box.widget)->toPlainText());
        case Kind::Date:
            return {QString(), static_cast<QDateEdit*>(box.widget)->date(), 0};
        case Kind::Check:
            return number(QString(), int(static_cast<QCheckBox*>(box.widget)->checkState()));
        case Kind::Label:
            return text(static_cast<QLabel*>(box.widget)->text());
        }
        return {};
    }

    static void set(const Box& box, const Value& value, bool silenced)
    {
        const QSignalBlocker quiet(silenced ? box.widget : nullptr);
        switch (box.kind) {
        case Kind::Line:
            static_cast<QLineEdit*>(box.widget)->setText(value.text);
            break;
        case Kind::List:
            if (auto* list = static_cast<QComboBox*>(box.widget); list->isEditable())
                list->setEditText(value.text);
            else
                list->setCurrentIndex(value.number);
            break;
        case Kind::Lines:
            static_cast<QPlainTextEdit*>(box.widget)->setPlainText(value.text);
            break;
        case Kind::Date:
            static_cast<QDateEdit*>(box.widget)->setDate(value.date);
            break;
        case Kind::Check:
            static_cast<QCheckBox*>(box.widget)->setCheckState(Qt::CheckState(value.number));
            break;
        case Kind::Label:
            static_cast<QLabel*>(box.widget)->setText(value.text);
            break;
        }
    }

    std::vector<Box> boxes_;
    std::vector<std::vector<Value>> states_;
    bool silenced_ = false;
};

// Whether a box is one of the window's own: named, and not the inner part of another control
// (the line of a combo box, the text of a spin or date box).
inline bool isOwnBox(const QWidget& box)
{
    const QString name = box.objectName();
    const QWidget* up = box.parentWidget();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !qobject_cast<const QComboBox*>(up) &&
           !qobject_cast<const QAbstractSpinBox*>(up);
}

} // namespace benchfixtures

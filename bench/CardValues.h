// The patient card's own cost, shared by the benchmarks that set the program against it: the
// card's controls given the values loading leaves in them, straight through Qt, with no
// database, slot file or language lookup. The values are those of the persons named, taken by
// loading each once through the program before the measurement.

#pragma once

#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "services/hastayiyukle.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <vector>

namespace benchfixtures {

class CardValues {
public:
    CardValues(FrmMain& main, const std::vector<QString>& persons)
    {
        for (QLineEdit* box : main.findChildren<QLineEdit*>())
            if (isCardControl(box))
                lines_.push_back(box);
        for (QComboBox* box : main.findChildren<QComboBox*>())
            if (isCardControl(box))
                lists_.push_back(box);
        people_.reserve(persons.size());
        for (const QString& name : persons) {
            hastaadi = name;
            hastayiyukle(main);
            Person& person = people_.emplace_back();
            for (const QLineEdit* box : lines_)
                person.lines.push_back(box->text());
            for (const QComboBox* box : lists_)
                person.lists.push_back(box->isEditable() ? box->currentText()
                                                         : QString::number(box->currentIndex()));
            person.notes = main.txtnot->toPlainText();
            person.age = main.txtyaşı->text();
        }
    }

    size_t count() const { return people_.size(); }
    size_t controlCount() const { return lines_.size() + lists_.size() + 2; }

    // Sets every control to the values of the i-th person (counted round).
    void show(FrmMain& main, size_t i) const
    {
        const Person& person = people_[i % people_.size()];
        for (size_t c = 0; c < lines_.size(); ++c)
            lines_[c]->setText(person.lines[c]);
        for (size_t c = 0; c < lists_.size(); ++c) {
            QComboBox* box = lists_[c];
            if (box->isEditable())
                box->setEditText(person.lists[c]);
            else
                box->setCurrentIndex(person.lists[c].toInt());
        }
        main.txtnot->setPlainText(person.notes);
        main.txtyaşı->setText(person.age);
    }

private:
    struct Person {
        std::vector<QString> lines;
        std::vector<QString> lists;
        QString notes;
        QString age;
    };

    // The card's boxes: named, and not a part of another control or of the daily panel.
    static bool isCardControl(const QWidget* box)
    {
        const QString name = box->objectName();
        return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
               !qobject_cast<const QComboBox*>(box->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox*>(box->parentWidget());
    }

    std::vector<QLineEdit*> lines_;
    std::vector<QComboBox*> lists_;
    std::vector<Person> people_;
};

} // namespace benchfixtures

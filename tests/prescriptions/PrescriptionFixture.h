#pragma once

#include "platform/print/RecordingSurface.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;
namespace controls {
class ListView;
}

namespace rxtest {

// Every test of the writers runs on freshly opened databases.
class WriterTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// A drug of the catalogue and its stored fields.
struct StoredDrug {
    QString quantity;
    QString usage;
    QString description;
};
void addDrug(const QString& name, const QString& quantity = QString(), const QString& usage = QString(),
             const QString& description = QString());
// The catalogue's names in key order.
QStringList drugNames();
// The stored fields of a drug; nullopt when it is not in the catalogue.
std::optional<StoredDrug> storedDrug(const QString& name);
void addTest(const QString& name, const QString& unit = QString());
QStringList testNames();

// Types into a widget key by key, as a user does.
void typeInto(QWidget* box, const QString& text);
// The box loses the focus (the user moves on with Tab).
void leave(QWidget* box);
// A key pressed and released on a widget.
void pressKey(QWidget* widget, Qt::Key key);

// The user clicks the list row of a name.
void clickListRow(controls::ListView* list, const QString& name);

// Answers the next message box with a button and records its text.
void answerNext(int button, QString* seenText = nullptr);

// A recording printer in the printer's place for the rest of the test.
printing::RecordingSurface& recordingPrinter();

} // namespace rxtest

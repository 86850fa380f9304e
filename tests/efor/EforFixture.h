#pragma once

#include "cardiology/CardiologyFixture.h"

class frmefor;

// The exercise-ECG window's tests work on a loaded main window with a person on its card, and
// on tests written straight into `Efor` with their rows of the visit index.
namespace efortest {

using cardiologytest::addCenterRows;
using cardiologytest::storedRecord;

// Writes an exercise test of the person under the next number, listed in the index row.
qint64 addTest(const QString& name, QDate day, cardiologytest::FieldValues fields = {});

// The window loaded for a person, as its opener leaves it just before showing it.
frmefor& openEfor(const QString& name);

} // namespace efortest

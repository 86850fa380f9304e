#pragma once

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace paediatricstest {

// The day the tests of the growth and vaccination records set the program's clock to.
inline const QDate today(2021, 6, 15);

// Opens the databases of a fresh Data folder for each test and closes them after it.
class DatabaseTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The text stored in the `Motor` row of `name`, or "<none>" when there is no such row.
QString storedMotorText(const QString& name);

// The weights stored for `name`'s growth visits in date order, joined by "|".
QString storedWeights(const QString& name);

} // namespace paediatricstest

class FrmMain;
namespace controls {
class Grid;
}

namespace paediatricstest {

// A click on the row's third cell, as the user picks a row of a record window's grid.
void clickRow(controls::Grid& grid, int row);

// Loads the main window with `name` on its card, for the windows that take their person from it.
FrmMain& loadMain(const QString& name, const QString& birth = QString());

// Prints to a PDF file in the program folder instead of a printer; returns its path.
QString printToPdf(const QString& fileName);

} // namespace paediatricstest

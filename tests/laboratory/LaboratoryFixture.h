#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

class QWidget;
class frmtest;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The laboratory windows work for the person on the main window's card. Their tests stand a
// small card in for the main window (its name and birth boxes), open the databases on the
// test's fresh Data folder, and write results as an earlier session would have left them.
namespace labtest {

// The person whose card the tests of the results window and its filter load.
inline const QString person = QStringLiteral("Ayşe Tan");

inline const QString section = QStringLiteral("GenMed");
inline constexpr int speciality = 20;

// The language of the program a case runs in.
enum class Region { Turkish, English };

class LaboratoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The person on the card, with a birth entry.
    void putOnCard(const QString& name, const QString& birth = QStringLiteral("1970"));
    // The results window as its opener loads it, for the person on the card.
    frmtest& openResults();

private:
    std::unique_ptr<QWidget> card_;
};

struct StoredResult {
    QString name;
    QDate date;
    QString test;
    QString result;
    QString unit;
    QString min;
    QString max;
    int speciality = labtest::speciality;
};

// Writes a result under the next number and lists it in the person's laboratory row of the
// visit index of `section` (as a save does). Returns its number.
qint64 addResult(const StoredResult& result, const QString& section = labtest::section);
// A test of the catalogue.
void addCatalogueTest(const QString& test, const QString& unit, const QString& min, const QString& max);
// The catalogue's row of a test: unit, min and max joined by "|"; none when missing.
std::optional<QString> catalogueRow(const QString& test);
// The record numbers of an index row ("12;40;"); none when the row is missing.
std::optional<QString> visitNumbers(const QString& key);
// Deletes a stored result behind the window's back (as another workstation would).
void deleteStored(qint64 count);
// The stored result text of a number; none when the row is missing.
std::optional<QString> storedResult(qint64 count);
// The grid's rows below the header, each as its six cells joined by "|".
QStringList gridRows(const frmtest& window);
// Fixes today.
void setToday(QDate today);

} // namespace labtest

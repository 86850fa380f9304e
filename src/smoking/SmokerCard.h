#pragma once

#include "smoking/SmokeVisitStore.h"

#include <QString>
#include <optional>
#include <vector>

// The smoker card of an attempt: what the attempt summary shows of it, and how the card's
// confirmation writes it.
namespace smokercard {

// A row of the attempt summary: its caption, its value, and whether it is the result row
// (shown centred in red).
struct SummaryRow {
    QString caption;
    QString value;
    bool result = false;
};
// The summary of an attempt, in order, without the rows whose value is empty.
std::vector<SummaryRow> summaryRows(const smokevisit::Attempt& attempt);

// The years smoked: the year of the quit date minus the start year; none when the start
// year is no number or there is no quit date.
std::optional<int> yearsSmoked(const QString& startYear, QDate quitDate);

// What the card's OK writes into the person's current attempt.
struct CardSave {
    QString person;
    int relapse = 1;
    QString date0;
    QDate date1;
    QString cigaret;
    QString ftt;
    QString fttnum;
    std::array<bool, 9> risks{};
    QString pastIllness;
    std::optional<QString> final;     // not written when none (a text typed into the result box)
    std::optional<QDate> finalDate;   // written in the result mode only
};
// Writes the card into the person's current attempt, or adds the attempt when the person has
// none; one transaction. Returns the attempt's key.
qint64 saveCard(const CardSave& card);

} // namespace smokercard

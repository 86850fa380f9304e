#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class QWidget;

// How the accounts windows are opened, and the one way their writes are done.
namespace accounts {

// Registers the fee window with the record windows' fee boxes.
void registerFeeWindow();

// The accounts window `frmhesap`, after the accounts password when the settings ask for it.
void openAccounts(QWidget& owner);
// The invoice window `frminvoice` for a payer's invoice (0: a new one) modally over `owner`.
void openInvoice(QWidget& owner, std::optional<qint64> payer, qint64 invoice);
// The payer record from the patient card: the card's company as the payer (an existing payer
// of that name changed); returns the payer number handed back (`finansorno`), empty after
// Cancel.
QString openPayerRecord(QWidget& owner, const QString& caption, const QString& company);
// The calculator `frmcalc` modally over `owner`.
void openCalculator(QWidget& owner);

// Runs the writes of one booking in one transaction of the person database. When the
// database refuses them nothing is kept, the user is told, and false comes back.
bool bookingSaved(const std::function<void()>& writes);

} // namespace accounts

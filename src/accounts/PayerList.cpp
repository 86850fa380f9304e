#include "accounts/PayerList.h"

#include "accounts/AccountBook.h"

#include <QComboBox>
#include <QStandardItemModel>

void fillPayerList(QComboBox& box)
{
    // Built whole and handed to the box at once: a clinic may have thousands of payers.
    auto* payers = new QStandardItemModel(&box);
    for (const accounts::Payer& payer : accounts::personalBook().payers()) {
        auto* entry = new QStandardItem(payer.name);
        entry->setData(payer.number, Qt::UserRole);
        payers->appendRow(entry);
    }
    payers->sort(0);
    // The box deletes the model it held, which it owns.
    box.setModel(payers);
    box.setCurrentIndex(-1);
    box.setEditText(QString());
}

#include "accounts/PayerList.h"

#include "accounts/AccountBook.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <algorithm>

void fillPayerList(QComboBox& box)
{
    // Built whole and handed to the box at once: a clinic may have thousands of payers. They
    // are put in order before they become items, in the order the box's model sorts its
    // items in (by text, character by character, entries of one name in the order of their
    // numbers), and go in as one column.
    std::vector<accounts::PayerName> payers = accounts::personalBook().payerNames();
    std::stable_sort(payers.begin(), payers.end(), [](const accounts::PayerName& a, const accounts::PayerName& b) {
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    QList<QStandardItem*> entries;
    entries.reserve(qsizetype(payers.size()));
    for (const accounts::PayerName& payer : payers) {
        auto* entry = new QStandardItem(payer.name);
        entry->setData(payer.number, Qt::UserRole);
        entries.append(entry);
    }
    auto* model = new QStandardItemModel(&box);
    if (!entries.isEmpty())
        model->appendColumn(entries);
    // The box deletes the model it held, which it owns.
    box.setModel(model);
    box.setCurrentIndex(-1);
    box.setEditText(QString());
}

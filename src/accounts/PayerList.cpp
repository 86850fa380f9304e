#include "accounts/PayerList.h"

#include "accounts/AccountBook.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <algorithm>

namespace {

// The payers of a payer box, read by the box as it shows them: a payer is its name and number
// in a list, with no item of its own. The box adds, renames and removes entries through the
// model's own interface, as it does on any model.
class PayerListModel : public QAbstractListModel {
public:
    PayerListModel(std::vector<accounts::PayerName> payers, QObject* parent)
        : QAbstractListModel(parent), payers_(std::move(payers))
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(payers_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!holds(index))
            return {};
        const accounts::PayerName& payer = payers_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return payer.name;
        if (role == Qt::UserRole)
            return payer.number;
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!holds(index))
            return false;
        accounts::PayerName& payer = payers_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            payer.name = value.toString();
        else if (role == Qt::UserRole)
            payer.number = value.toLongLong();
        else
            return false;
        emit dataChanged(index, index, {role});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return holds(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                            : Qt::NoItemFlags;
    }

    bool insertRows(int row, int count, const QModelIndex& parent = {}) override
    {
        if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
            return false;
        beginInsertRows(parent, row, row + count - 1);
        payers_.insert(payers_.begin() + row, static_cast<std::size_t>(count), accounts::PayerName());
        endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex& parent = {}) override
    {
        if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
            return false;
        beginRemoveRows(parent, row, row + count - 1);
        payers_.erase(payers_.begin() + row, payers_.begin() + row + count);
        endRemoveRows();
        return true;
    }

private:
    bool holds(const QModelIndex& index) const
    {
        return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() < rowCount();
    }

    std::vector<accounts::PayerName> payers_;
};

} // namespace

void fillPayerList(QComboBox& box)
{
    // A clinic may have thousands of payers: they are put in order by text, character by
    // character, entries of one name in the order of their numbers, and the box reads them
    // from a model that holds them as they are, with no item made for each.
    std::vector<accounts::PayerName> payers = accounts::personalBook().payerNames();
    std::stable_sort(payers.begin(), payers.end(), [](const accounts::PayerName& a, const accounts::PayerName& b) {
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    // The box deletes the model it held, which it owns.
    box.setModel(new PayerListModel(std::move(payers), &box));
    box.setCurrentIndex(-1);
    box.setEditText(QString());
}

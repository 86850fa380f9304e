#pragma once

#include <QTreeWidgetItem>
#include <QVariant>

// One row of a ListView: its text (first column), sub-items 1, 2, ... (further columns), a
// key that finds it and a tag that carries any value. Rows compare by the text of the
// sort column in the alphabet of the regional language, without regard to letter case, as
// the list's own sorting does.
namespace controls {

class ListItem : public QTreeWidgetItem {
public:
    ListItem() : QTreeWidgetItem(UserType) {}

    QString Text() const { return text(0); }
    void setText(const QString& value) { QTreeWidgetItem::setText(0, value); }
    using QTreeWidgetItem::setText;

    // Sub-item k shows in column k (k >= 1).
    QString SubItems(int k) const { return text(k); }
    void setSubItems(int k, const QString& value) { QTreeWidgetItem::setText(k, value); }

    QString Key() const { return data(0, KeyRole).toString(); }
    QVariant Tag() const { return data(0, TagRole); }
    void setTag(const QVariant& value) { setData(0, TagRole, value); }

    bool operator<(const QTreeWidgetItem& other) const override;
    void setData(int column, int role, const QVariant& value) override;
    // Whether a picture was given to a column of the row, read without making a value of it.
    bool hasPicture(int column) const { return column < 32 && (pictured_ >> column & 1U) != 0; }

private:
    // The columns given a picture, one bit each.
    quint32 pictured_ = 0;
    friend class ListView;
    static constexpr int KeyRole = Qt::UserRole + 1;
    static constexpr int TagRole = Qt::UserRole + 2;
};

} // namespace controls

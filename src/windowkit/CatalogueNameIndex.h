#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The names of a catalogue's list, sorted once so that each keystroke in the name box seeks
// them instead of walking the whole list. It answers the two look-ups of find-as-you-type
// exactly as a walk of the list in its order would:
//  - the first name whose beginning equals the typed text ignoring letter case
//    (QString::compare with Qt::CaseInsensitive), which the list selects;
//  - the first name that completes the typed text by the rule of ComboTypeAhead (both
//    upper-cased, the Turkish i's folded, blanks at both ends removed).
// Rows are counted from 0 in the list's order; -1 when no name fits.
class CatalogueNameIndex {
public:
    explicit CatalogueNameIndex(const QStringList& names);

    int firstBeginningWith(const QString& typed) const;
    int firstCompleting(const QString& typed) const;

private:
    struct Key {
        QString text;
        int row;
        bool operator<(const Key& other) const { return text < other.text; }
    };

    // The smallest row of the keys beginning with `prefix`.
    static int firstRowWithPrefix(const std::vector<Key>& keys, const QString& prefix);

    QStringList names_;
    // Every name with its letters case-folded one by one.
    std::vector<Key> folded_;
    // The names whose completion form is their upper-cased text letter for letter (no blank
    // in front, no letter that upper-cases to more than one), in that form.
    std::vector<Key> upper_;
    // The other names, compared one by one.
    std::vector<int> irregular_;
};

/*
 * Builds the binding rows of the picture and film path boxes, and reads or sets a tab strip's
 * selection by the key stored in each tab's data.
 */
#include "recordkit/MediaPaths.h"

#include <QLineEdit>
#include <QTabBar>

namespace recordkit {

// Takes the addresses of the window's pointer members, because each binding keeps a reference to
// its member and reads it later; the members must outlive the table.
std::vector<FieldBinding> pictureBindings(const std::array<QLineEdit**, 6>& pictures, const char* container)
{
    static const char* const names[] = {"txtp1", "txtp2", "txtp3", "txtp4", "txtp5", "txtp6"};
    static const char* const fields[] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6"};
    std::vector<FieldBinding> table;
    // Rows stand 300 apart and are 285 high: the sixth has top 1500, so the film box at 1800
    // continues the column.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        table.emplace_back(*pictures[i], names[i], fields[i], Placement{0, 300 * int(i), 1000, 285, container});
    return table;
}

std::vector<FieldBinding> mediaPathBindings(const std::array<QLineEdit**, 6>& pictures, QLineEdit*& film,
                                            const char* container, FieldRules filmRules)
{
    std::vector<FieldBinding> table = pictureBindings(pictures, container);
    table.emplace_back(film, "txtmov", "Mov", Placement{0, 1800, 1000, 285, container}, filmRules);
    return table;
}

QString selectedTabKey(const QTabBar& strip)
{
    // With no tab selected the index is -1 and the key comes back empty.
    return strip.tabData(strip.currentIndex()).toString();
}

void selectTabByKey(QTabBar& strip, const QString& key)
{
    for (int i = 0; i < strip.count(); ++i)
        if (strip.tabData(i).toString() == key)
            strip.setCurrentIndex(i);
}

} // namespace recordkit

#include "RecordListFills.h"

#include "core/DatabaseHandles.h"
#include "support/windows/ProgramWindows.h"
#include "windowkit/frmtamir.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mainwindowtest {
namespace {

// The person database has lost the shown person's card while their examination of today stays;
// the repair tool's button gives the card back and lists the name.
void repairLostCard(frmtamir& repair)
{
    dbPersonal.Execute(u"DELETE FROM \"IDCard\" WHERE \"Name\" = ?"_s, {dao::Value(windowtest::shownPerson())});
    QTest::mouseClick(repair.Command1, Qt::LeftButton);
    ASSERT_EQ(repair.List1->count(), 1) << "the shown person's card given back";
    EXPECT_EQ(repair.List1->item(0)->text(), windowtest::shownPerson());
}

} // namespace

void fillRecordLists(QWidget& shownWindow)
{
    if (auto* repair = qobject_cast<frmtamir*>(&shownWindow))
        repairLostCard(*repair);
}

} // namespace mainwindowtest

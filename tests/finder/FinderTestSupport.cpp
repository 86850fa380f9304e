// Around every test of the finders: a recording printer in the printer's place, and the real
// one back afterwards; the main window's link and the settings file closed.

#include "FinderTestSupport.h"

#include "data/DatabaseOpening.h"
#include "data/SettingFile.h"
#include "platform/controls/ListView.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"
#include "windowkit/MainWindowLink.h"

#include <QTest>

namespace {

const testsupport::PerTestHooks finderHooks([] {},
                                            [] {
                                                printing::InstallPrinter(nullptr);
                                                closeDatabases();
                                                closeSmokeDatabase();
                                                closeSlotFile();
                                                closeSettingFile();
                                                connectMainWindow(nullptr);
                                            });

} // namespace

namespace findertest {

QStringList listed(controls::ListView& list, int column)
{
    QStringList texts;
    for (int i = 1; i <= list.ItemCount(); ++i)
        texts << (column == 0 ? list.ListItems(i)->Text() : list.ListItems(i)->SubItems(column));
    return texts;
}

void doubleClick(controls::ListView& list, controls::ListItem* row)
{
    list.setSelectedItem(row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(row).center());
}

printing::RecordingSurface& recordingPrinter()
{
    auto surface = std::make_unique<printing::RecordingSurface>();
    printing::RecordingSurface& recording = *surface;
    printing::InstallPrinter(std::move(surface));
    return recording;
}

} // namespace findertest

// The start after another workstation ended without closing: while it watches the slot left
// standing, the program's own splash is on the screen with a notice of what the start waits
// for, and the window's thread goes on turning its event loop.

#include "app/Logo.h"
#include "app/Main.h"
#include "core/WorkstationSlotRecord.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "support/services/LanguageChoice.h"
#include "windowkit/SaveWait.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace deadslotsplash {

using namespace Qt::StringLiterals;

TEST(DeadSlotSplash, TheSplashShowsWithTheNoticeWhileTheLeftSlotIsWatched)
{
    servicestest::useLanguage(u"en"_s);
    // Slot 2 taken and counted, and no process holds its lock: its workstation ended without
    // closing.
    const QString data = files::programPath({u"Data"_s});
    ASSERT_TRUE(QDir().mkpath(data));
    {
        files::RecordFile slotFile;
        slotFile.open(QDir(data).filePath(u"net.dat"_s), slotRecordLength);
        agsirasi left;
        left.kullanimda = 1;
        left.heartbeat = 1234;
        slotFile.write(2, slotBytes(left));
    }
    const QString why = dilmetni(u"msgistasyonizleniyor"_s);
    int turns = 0;
    int turnsWithBoth = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++turns;
        const Logo* splash = ui::Windows::find<Logo>();
        bool noticeShown = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* notice = qobject_cast<QLabel*>(widget))
                noticeShown |= notice->objectName() == QLatin1String(saveWaitNoticeName) &&
                               notice->isVisible() && notice->text() == why;
        if (splash && splash->isVisible() && noticeShown)
            ++turnsWithBoth;
    });
    tick.start(100);
    Main();
    tick.stop();
    // The real splash was up with the notice over several turns of the
    // loop (the watch lasts seconds; a tick every 100 ms).
    EXPECT_GE(turnsWithBoth, 5) << turns << " turns in all";
    EXPECT_FALSE(ui::Windows::isLoaded<Logo>()) << "the splash is gone after the start";
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->objectName() == QLatin1String(saveWaitNoticeName) && widget->isVisible())
            << "the notice is gone with the watch";
    ui::unload(main);
    closeDatabases();
    closeSlotFile();
}

} // namespace deadslotsplash

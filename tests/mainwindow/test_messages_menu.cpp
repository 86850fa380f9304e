// The messages item of the main window's Tools menu: at first use it asks for this
// workstation's address, then opens the messages window on that address's messages.

#include "MainWindowTestSupport.h"
#include "data/MessageFiles.h"
#include "messages/frmmesajlar.h"
#include "platform/controls/Grid.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

TEST(MessagesMenu, TheToolsMenuAsksForTheAddressAndOpensTheMessages)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    appendMessage(newMessage(QStringLiteral("Laboratuvar"), QStringLiteral("Poliklinik"),
                             QStringLiteral("Sonuç"), QStringLiteral("Kan sonuçları geldi")));

    // The user chooses Messages in the Tools menu and gives this workstation's address ...
    ui::testing::answerInputBox(QStringLiteral("Poliklinik"));
    bool shown = false;
    ui::testing::answerModal<frmmesajlar>([&shown](frmmesajlar& messages) {
        shown = true;
        ASSERT_EQ(messages.msgrid1->Rows(), 2);
        EXPECT_EQ(messages.msgrid1->TextMatrix(1, 3), QStringLiteral("Kan sonuçları geldi"));
        messages.close();
    });
    main.menuItem(QStringLiteral("mnumesaj"))->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui::Windows::isLoaded<frmmesajlar>());
    EXPECT_EQ(messageAddress(), QStringLiteral("Poliklinik"));

    // ... and the next time the window opens without asking.
    ui::testing::answerModal<frmmesajlar>([](frmmesajlar& messages) { messages.close(); });
    main.menuItem(QStringLiteral("mnumesaj"))->trigger();
}

} // namespace

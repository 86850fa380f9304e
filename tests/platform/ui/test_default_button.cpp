// Enter in a box of a window presses the window's declared default button, and no button of a
// window that declares none (Qt would take the first button of the focus chain, a Help button
// left of OK); a button with the focus takes Enter itself.

#include "platform/ui/WindowEvents.h"
#include "platform/ui/Windows.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A box, then Help left of OK, as a record window lays them out.
class FrmButtons : public QDialog, public ui::WindowEvents {
public:
    QLineEdit* txtBox = new QLineEdit(this);
    QPushButton* ButYardım = new QPushButton(u"Yardım"_s, this);
    QPushButton* ButTamam = new QPushButton(u"Tamam"_s, this);
    int help = 0;
    int ok = 0;

    FrmButtons()
    {
        txtBox->setObjectName(u"txtBox"_s);
        ButYardım->setObjectName(u"ButYardım"_s);
        ButTamam->setObjectName(u"ButTamam"_s);
        ButYardım->move(0, 40);
        ButTamam->move(100, 40);
        connect(ButYardım, &QPushButton::clicked, this, [this] { ++help; });
        connect(ButTamam, &QPushButton::clicked, this, [this] { ++ok; });
    }
};

FrmButtons& shown(bool okIsDefault)
{
    FrmButtons& window = ui::Windows::get<FrmButtons>();
    window.ButTamam->setDefault(okIsDefault);
    ui::show(&window);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    window.txtBox->setFocus();
    return window;
}

TEST(DefaultButton, EnterInABoxPressesTheDeclaredDefaultOrNothing)
{
    {
        FrmButtons& window = shown(false);
        QTest::keyClick(window.txtBox, Qt::Key_Return);
        QTest::keyClick(window.txtBox, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(window.help, 0) << "no button is the default: Enter presses none";
        EXPECT_EQ(window.ok, 0);
        // A button with the focus takes Enter.
        window.ButYardım->setFocus();
        QTest::keyClick(window.ButYardım, Qt::Key_Return);
        EXPECT_EQ(window.help, 1);
        ui::unloadRegardless(&window);
    }
    {
        FrmButtons& window = shown(true);
        QTest::keyClick(window.txtBox, Qt::Key_Return);
        EXPECT_EQ(window.ok, 1);
        EXPECT_EQ(window.help, 0);
        ui::unloadRegardless(&window);
    }
}

} // namespace

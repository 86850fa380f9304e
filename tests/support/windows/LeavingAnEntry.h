#pragma once

// The ways a user gives up the entry in a record window's fields (Esc, the close box, the
// toolbar's New) and a table of them with each answer to the save question, for the windows'
// tests that check the entry is saved, given up or kept as the user answers.

#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/windows/KeyboardWalk.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

namespace windowtest {

enum class Leaving { Esc, CloseBox, New };

struct LeavingCase {
    const char* name;
    Leaving leaving;
    int answer; // to the save question
};

// Every way with every answer; the close box answered No gives up the entry as Esc does.
inline auto everyLeavingAnswer()
{
    return ::testing::Values(
        LeavingCase{"EscYes", Leaving::Esc, ui::vbYes}, LeavingCase{"EscNo", Leaving::Esc, ui::vbNo},
        LeavingCase{"EscCancel", Leaving::Esc, ui::vbCancel},
        LeavingCase{"CloseBoxYes", Leaving::CloseBox, ui::vbYes},
        LeavingCase{"CloseBoxCancel", Leaving::CloseBox, ui::vbCancel},
        LeavingCase{"NewYes", Leaving::New, ui::vbYes}, LeavingCase{"NewNo", Leaving::New, ui::vbNo},
        LeavingCase{"NewCancel", Leaving::New, ui::vbCancel});
}

inline std::string leavingCaseName(const ::testing::TestParamInfo<LeavingCase>& info)
{
    return info.param.name;
}

// The user leaves the entry: Esc with the focus where it is, the close box, or a click on the
// toolbar's New.
template <class Window> void leave(Window& window, Leaving leaving)
{
    switch (leaving) {
    case Leaving::Esc:
        pressKey(Qt::Key_Escape);
        break;
    case Leaving::CloseBox:
        window.close();
        break;
    case Leaving::New:
        QTest::mouseClick(window.tbToolBar->ButtonWidget(QStringLiteral("New")), Qt::LeftButton);
        break;
    }
}

// The window is still loaded and in front of the user.
template <class Window> bool isOpen(const QPointer<Window>& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !window.isNull() && ui::Windows::instance().isLoaded(window.data()) && window->isVisible();
}

} // namespace windowtest

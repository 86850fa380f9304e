#pragma once

#include "platform/ui/DialogAnswers.h"
#include "support/windows/GridCells.h"

#include <QAbstractButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace windowtest {

// The cut cells of the grids of a window of class `Window` that `open` shows modally (as its
// opener in the program shows it), read while it is shown after `check` has looked at what it
// lists; the window is then closed by a click on its button `close`. A window that never shows
// is a failure.
template <typename Window, typename Button>
QStringList cutGridCellsWhileShown(Button* Window::*close, const std::function<void(Window&)>& check,
                                   const std::function<void()>& open)
{
    QStringList cut;
    bool shown = false;
    ui::testing::answerModal<Window>([&](Window& window) {
        shown = true;
        check(window);
        cut << cutGridCells(window);
        QTest::mouseClick(window.*close, Qt::LeftButton);
    });
    open();
    EXPECT_TRUE(shown) << "the window opened by its opener";
    return cut;
}

} // namespace windowtest

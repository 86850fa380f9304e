#pragma once

#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <QString>

namespace windowkittest {

// Answers the next message box with `answer` (OK unless told); its text, style and title go to
// the arguments.
inline void captureMessageBox(QString& text, int& style, QString& title, int answer = ui::vbOK)
{
    ui::testing::answerMessageBox([&text, &style, &title, answer](const ui::MessageBoxRequest& box) {
        text = box.text;
        style = box.style;
        title = box.title;
        return answer;
    });
}

} // namespace windowkittest

#pragma once

#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <QString>
#include <string>

namespace windowkittest {

inline std::string str(const QString& text)
{
    return text.toStdString();
}

// Answers the next message box with OK; its text, style and title go to the arguments.
inline void captureMessageBox(QString& text, int& style, QString& title)
{
    ui::testing::answerMessageBox([&text, &style, &title](const ui::MessageBoxRequest& box) {
        text = box.text;
        style = box.style;
        title = box.title;
        return int(ui::vbOK);
    });
}

} // namespace windowkittest

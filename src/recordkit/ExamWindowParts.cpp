/*
 * Reaches into the loaded `FrmExam` window for its text boxes and toolbar. Every access goes
 * through one lookup of the window, made anew on each call, so a window unloaded in between is
 * simply not found.
 */
#include "recordkit/ExamWindowParts.h"

#include "platform/controls/Toolbar.h"

#include "platform/ui/Windows.h"

#include <QLineEdit>
#include <QWidget>

namespace examwindowparts {

namespace {

QWidget* examWindow()
{
    return ui::Windows::instance().findByClassName(QStringLiteral("FrmExam"));
}

// The child must match both the class and the object name; null covers a missing window and a
// missing control alike, so callers test once.
template <class Part> Part* part(const char* name)
{
    QWidget* exam = examWindow();
    return exam ? exam->findChild<Part*>(QString::fromUtf8(name)) : nullptr;
}

QString boxText(const char* name)
{
    const QLineEdit* box = part<QLineEdit>(name);
    return box ? box->text() : QString();
}

} // namespace

QString examHeight()
{
    return boxText("txtboy");
}

QString examWeight()
{
    return boxText("txtkilo");
}

void setModuleButtonPicture(const QString& buttonKey, const QString& pictureKey)
{
    if (auto* toolbar = part<controls::Toolbar>("tbToolBar"))
        toolbar->setButtonImage(buttonKey, pictureKey);
}

QString moduleButtonPicture(const QString& buttonKey)
{
    const auto* toolbar = part<controls::Toolbar>("tbToolBar");
    return toolbar ? toolbar->ButtonImage(buttonKey) : QString();
}

void unloadHiddenExamWindow()
{
    if (QWidget* exam = examWindow(); exam && !exam->isVisible())
        ui::unload(exam);
}

} // namespace examwindowparts

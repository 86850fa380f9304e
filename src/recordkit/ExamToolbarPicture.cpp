/*
 * Sets and reads a button's picture on the toolbar of the open `FrmExam` window. Each call looks
 * the toolbar up afresh, so no pointer to it is kept after that window closes.
 */
#include "recordkit/ExamToolbarPicture.h"

#include "platform/controls/Toolbar.h"

#include <QApplication>
#include <QWidget>

namespace recordkit {

namespace {

controls::Toolbar* examToolbar()
{
    // The first window of that name decides: without such a toolbar in it the result is null.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("FrmExam"))
            return window->findChild<controls::Toolbar*>(QStringLiteral("tbToolBar"));
    return nullptr;
}

} // namespace

void setExamToolbarPicture(const QString& buttonKey, const QString& pictureKey)
{
    if (controls::Toolbar* toolbar = examToolbar())
        toolbar->setButtonImage(buttonKey, pictureKey);
}

QString examToolbarPicture(const QString& buttonKey)
{
    const controls::Toolbar* toolbar = examToolbar();
    return toolbar ? toolbar->ButtonImage(buttonKey) : QString();
}

} // namespace recordkit

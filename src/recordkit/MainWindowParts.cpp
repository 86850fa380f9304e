/*
 * Gives the record windows the patient card, a menu's visibility and the pictures of the main
 * window. Each call looks its control up afresh by name and class through `part`, so no pointer is
 * kept here that could outlive the window. A control that is not found reads as an empty or
 * neutral value.
 */
#include "recordkit/MainWindowParts.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/Toolbar.h"
#include "windowkit/MainWindowLink.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace mainwindowparts {

namespace {

// The search covers children at every depth, and the class must fit as well as the name: a child
// of another class gives nullptr, just as a missing main window does.
template <class Part> Part* part(const char* name)
{
    QWidget* main = mainWindow();
    return main ? main->findChild<Part*>(QString::fromUtf8(name)) : nullptr;
}

QString boxText(const char* name)
{
    const QLineEdit* box = part<QLineEdit>(name);
    return box ? box->text() : QString();
}

const QString examButton = QStringLiteral("muayene");

} // namespace

QString cardName()
{
    return boxText("Txtİsim");
}

QString cardBirth()
{
    return boxText("TxtDTarihi");
}

QString cardBloodGroup()
{
    const QComboBox* box = part<QComboBox>("ComKanGrubu");
    return box ? box->currentText() : QString();
}

QColor cardColour()
{
    // Without the panel the colour is an invalid QColor, which callers can tell by isValid().
    const QWidget* panel = part<QWidget>("Picture1");
    return panel ? panel->palette().color(QPalette::Window) : QColor();
}

int cardSexIndex()
{
    // -1 stands both for a list with nothing chosen and for a list not found.
    const QComboBox* sex = part<QComboBox>("ComCinsiyet");
    return sex ? sex->currentIndex() : -1;
}

QString cardSexText()
{
    const QComboBox* sex = part<QComboBox>("ComCinsiyet");
    return sex ? sex->currentText() : QString();
}

bool smokingClinicOffered()
{
    const QAction* menu = part<QAction>("mnusigarabp");
    return menu && menu->isVisible();
}

void setExamButtonPicture(const QString& pictureKey)
{
    if (auto* toolbar = part<controls::Toolbar>("tbToolBar"))
        toolbar->setButtonImage(examButton, pictureKey);
}

QString examButtonPicture()
{
    const auto* toolbar = part<controls::Toolbar>("tbToolBar");
    return toolbar ? toolbar->ButtonImage(examButton) : QString();
}

const controls::ImageList* menuPictures()
{
    return part<controls::ImageList>("mnuimg");
}

} // namespace mainwindowparts

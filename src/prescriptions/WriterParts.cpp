/*
 * Supplies the wiring that the prescription and test-request windows have in common: toolbar
 * pictures and buttons, the text box that switches New and Print, the ways to add an item, and the
 * question before a repeat. A window makes the image list first, puts its toolbars on it, connects
 * the signals in its constructor and calls startWriter on loading. Nothing is stored here; the
 * state lives in the widgets and callbacks passed in.
 */
#include "prescriptions/WriterParts.h"

#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

QImage standardPicture(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(16, 16).toImage();
}

} // namespace

controls::ImageList* writerImageList(QWidget* owner)
{
    auto* images = new controls::ImageList(owner);
    images->setObjectName(QStringLiteral("imlIcons"));
    images->Add(QStringLiteral("New"), standardPicture(QStyle::SP_FileIcon));
    images->Add(QStringLiteral("Save"), standardPicture(QStyle::SP_DialogSaveButton));
    images->Add(QStringLiteral("Delete"), standardPicture(QStyle::SP_TrashIcon));
    // Qt's standard pixmaps include no printer, so the detailed-list icon serves for Print.
    images->Add(QStringLiteral("Print"), standardPicture(QStyle::SP_FileDialogDetailedView));
    return images;
}

void addToolbarButtons(controls::Toolbar& toolbar, const controls::ImageList* images,
                       std::initializer_list<const char*> keys)
{
    toolbar.setImageList(images);
    // The same strings name the pictures in writerImageList and are compared in connectTextSide,
    // so a key has to be changed in all three places.
    for (const char* key : keys)
        toolbar.AddButton(QString::fromLatin1(key), controls::ButtonStyle::Default, QString::fromLatin1(key));
}

void startWriter(controls::Toolbar& textSide, QPushButton& add)
{
    textSide.setButtonEnabled(QStringLiteral("New"), false);
    textSide.setButtonEnabled(QStringLiteral("Print"), false);
    add.setEnabled(false);
}

void connectTextSide(controls::Toolbar& textSide, QPlainTextEdit& box, std::function<void()> cleared,
                     std::function<void()> print)
{
    // Sender and context are the two captured widgets, here and in the connection below, so Qt
    // drops the connection when either is destroyed and the references are not used after that.
    QObject::connect(&box, &QPlainTextEdit::textChanged, &textSide, [&textSide, &box] {
        const bool filled = !box.toPlainText().isEmpty();
        textSide.setButtonEnabled(QStringLiteral("New"), filled);
        textSide.setButtonEnabled(QStringLiteral("Print"), filled);
    });
    QObject::connect(&textSide, &controls::Toolbar::ButtonClick, &box,
                     [&box, cleared = std::move(cleared), print = std::move(print)](const QString& key) {
                         if (key == QLatin1String("New")) {
                             // Emptying a filled box fires textChanged, so both buttons are
                             // already off when `cleared` runs. `cleared` may be empty; `print` is
                             // called unchecked and must be set.
                             box.clear();
                             if (cleared)
                                 cleared();
                         } else if (key == QLatin1String("Print")) {
                             print();
                         }
                     });
}

void connectAdding(QPushButton& add, controls::ListView& list, std::function<void()> adding)
{
    QObject::connect(&add, &QPushButton::clicked, &add, adding);
    // The list signals do not depend on the button being enabled, so `adding` has to check that
    // itself.
    QObject::connect(&list, &controls::ListView::DblClick, &add, adding);
    QObject::connect(&list, &controls::ListView::KeyPress, &add, [adding](int keyAscii) {
        if (keyAscii == 13)
            adding();
    });
}

bool addAgainConfirmed(const QString& text, const QString& name, const QString& questionKey)
{
    // The match is by substring: "Asp" is found in "1 - Aspirin" and the question appears. Any
    // answer but No adds the name.
    return !text.contains(name) || ui::MsgBox(name + dilmetni(questionKey), ui::vbYesNo | ui::vbQuestion,
                                              mainWindowCaption()) != ui::vbNo;
}

void openWriterHelp(const QString& keywordKey)
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(keywordKey));
}

QString todayText()
{
    return basic::shortDateText(basic::Date());
}

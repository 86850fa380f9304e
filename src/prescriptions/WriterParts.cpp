#include "prescriptions/WriterParts.h"

#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "platform/shell/Help.h"

#include <QApplication>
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
    images->Add(QStringLiteral("Print"), standardPicture(QStyle::SP_FileDialogDetailedView));
    return images;
}

void addToolbarButtons(controls::Toolbar& toolbar, const controls::ImageList* images,
                       std::initializer_list<const char*> keys)
{
    toolbar.setImageList(images);
    for (const char* key : keys)
        toolbar.AddButton(QString::fromLatin1(key), controls::ButtonStyle::Default, QString::fromLatin1(key));
}

void openWriterHelp(const QString& keywordKey)
{
    shell::openHelp(QStringLiteral("Corhelp.hlp"), dilmetni(keywordKey));
}

QString todayText()
{
    return basic::shortDateText(basic::Date());
}

#pragma once

#include <QString>

class QWidget;

namespace controls {
class ImageList;
class Toolbar;
} // namespace controls

// Small pieces the prescription, test-request and glasses windows share.

// The image list `imlIcons` of a writer's toolbars: pictures for "New", "Save", "Delete" and
// "Print".
controls::ImageList* writerImageList(QWidget* owner);

// A toolbar of picture buttons with the given keys, on an image list.
void addToolbarButtons(controls::Toolbar& toolbar, const controls::ImageList* images,
                       std::initializer_list<const char*> keys);

// Opens the program's help at the text of a language key.
void openWriterHelp(const QString& keywordKey);

// Today's date as the windows write it: the regional short date form.
QString todayText();

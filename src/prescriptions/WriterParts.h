#pragma once

#include <QString>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace controls {
class ImageList;
class ListView;
class Toolbar;
} // namespace controls

// Small pieces the prescription, test-request and glasses windows share.

// The image list `imlIcons` of a writer's toolbars: pictures for "New", "Save", "Delete" and
// "Print".
controls::ImageList* writerImageList(QWidget* owner);

// A toolbar of picture buttons with the given keys, on an image list.
void addToolbarButtons(controls::Toolbar& toolbar, const controls::ImageList* images,
                       std::initializer_list<const char*> keys);

// What the prescription and test-request writers share around their catalogue editor.

// The opening state beside the catalogue's own: the text side's "New" and "Print" and the add
// button off.
void startWriter(controls::Toolbar& textSide, QPushButton& add);
// The text side's "New" and "Print" are on exactly while its box holds text; "New" empties
// the box (and calls `cleared`), "Print" calls `print`.
void connectTextSide(controls::Toolbar& textSide, QPlainTextEdit& box, std::function<void()> cleared,
                     std::function<void()> print);
// The add button, a double click on the list and Enter in the list all add.
void connectAdding(QPushButton& add, controls::ListView& list, std::function<void()> adding);
// Whether a name already in the text is to be added again: asked with the name followed by the
// text of the question key; a name not in the text (letter case counts) is added at once.
bool addAgainConfirmed(const QString& text, const QString& name, const QString& questionKey);

// Opens the program's help at the text of a language key.
void openWriterHelp(const QString& keywordKey);

// Today's date as the windows write it: the regional short date form.
QString todayText();

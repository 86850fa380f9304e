#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <span>

class QWidget;

// Placement as data: a window lists its controls as rows of (member, name, left, top,
// width, height in twips, container) and one call creates and places them all. The kind
// of each control is the type of the member the row fills.
//
//     controls::placeControls(this, {
//         {Picture1, "Picture1", 0, 0, 9600, 1500},
//         {Txtİsim, "Txtİsim", 1440, 180, 2295, 285, "Picture1"},
//         {lblisim, "lblisim", 0, 0, 0, 0},
//     });
namespace controls {

struct ControlPlacement {
    template <class Control>
    ControlPlacement(Control*& member, const char* controlName, int leftTwips, int topTwips, int widthTwips,
                     int heightTwips, const char* containerName = nullptr)
        : name(QString::fromUtf8(controlName)), container(QString::fromUtf8(containerName)), left(leftTwips),
          top(topTwips), width(widthTwips), height(heightTwips), create([&member](QWidget* parent) {
              member = new Control(parent);
              return static_cast<QWidget*>(member);
          })
    {
    }

    QString name;
    QString container; // objectName of a control placed before this one; empty: the window
    int left;
    int top;
    int width;
    int height;
    std::function<QWidget*(QWidget* parent)> create;
};

// Creates every control of the table in order, names it (objectName) and places it in its
// container. A many-line box of plain text passes the Tab key on to the next control (a rich
// text document keeps it). A container that names no control placed before is a programming error and
// stops with an assertion; in a release build the control goes onto the window.
void placeControls(QWidget* window, std::initializer_list<ControlPlacement> table);
// The same for a table held elsewhere (a window's own list of rows). A container may also be
// a control placed by an earlier call.
void placeControls(QWidget* window, std::span<const ControlPlacement> table);

} // namespace controls

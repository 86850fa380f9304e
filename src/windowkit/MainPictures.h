#pragma once

#include <QImage>
#include <QString>

// The small pictures of the main window's toolbar, menus and buttons, by the keys of its image
// lists. Each key has its own picture of the Oxygen icon theme, built into the program from
// resources/icons, so the windows look the same on every desktop. A key's marked variant
// ("muayenev", "raporv", "smokv": the person has such records) has a picture of its own, and
// the two states of the hidden-patients lock ("kilitk" closed, "kilita" open) differ in colour.
// `size` is 16 (menus, buttons) or 22 (toolbar) pixels; an unknown key gives a null image.
QImage mainPicture(const QString& key, int size);

#pragma once

#include <QImage>
#include <QString>

// The small pictures of the main window's toolbar and menus, drawn by the program: a
// coloured tile with the key's first letter, its colour fixed by the key, so every key has
// its own picture and a picture and its marked variant ("smok", "smokv") differ.
QImage mainPicture(const QString& key);

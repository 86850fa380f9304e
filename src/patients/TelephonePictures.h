#pragma once

#include <QPixmap>

// The dialer's two pictures of a telephone, 32 by 32 pixels: the handset on its cradle
// (idle), or lifted above it (dialling).
QPixmap telephonePicture(bool offHook);

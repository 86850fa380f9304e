#pragma once

#include <QString>

// The path the drawing editor hands back to the window that opened it: the picture file it holds
// when it closes through its own commands (the path handed in, or the file saved to); empty when
// it had none and saved nothing, and whenever the editor is not in use. The opener empties it
// after reading it.
inline QString resimyolu;

#pragma once

namespace controls {
class ImageList;
}

namespace media {

// The drawing editor's small pictures, 16 x 16, drawn by the program: the eight tools ("kilavuz",
// "pencil", "line", "kare", "daire", "text", "damla", "silgi") and the options of the tools (the
// line widths "Line1" to "Line4", the pencil dots "pencil1" to "pencil4", the rectangle and
// ellipse fills "dörtgen0" to "dörtgen7" and "daire0" to "daire7", the eraser sizes "sil1" to
// "sil4"), each under its key.
void addDrawingPictures(controls::ImageList& images);

} // namespace media

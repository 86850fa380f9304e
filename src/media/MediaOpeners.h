#pragma once

#include <QString>
#include <array>

class QDate;
class QImage;
class QLineEdit;
class QWidget;

// How the record windows open the pictures, the drawing editor and the film player, and take
// back what they hand over.

// The picture slots over `owner` for a record's six path boxes `txtp1` to `txtp6`, titled
// `caption`, the record dated `date`. When the user confirms, every box takes its slot's path
// as it then stands (an emptied slot empties its box); otherwise the boxes stay as they were.
void openPictureSlots(QWidget& owner, const std::array<QLineEdit*, 6>& paths, const QString& caption,
                      const QDate& date);
// The two halves of it: the window shown, leaving the confirmed paths in `secilenresim1` to
// `secilenresim6` with `picturesConfirmed` set; and the confirmed paths taken into the boxes
// (nothing when not confirmed), the hand-over emptied.
void showPictureSlots(QWidget& owner, const std::array<QLineEdit*, 6>& paths, const QString& caption,
                      const QDate& date);
void takeConfirmedPictures(const std::array<QLineEdit*, 6>& paths);

// The drawing editor over `owner` for one drawing: its file when `path` holds one, else the
// picture `drawing` without a path. A path handed back (the file the editor holds or saved)
// goes into `path`, emptied first so that the drawing is read again even under the same name.
void editDrawing(QWidget& owner, QLineEdit& path, const QImage& drawing);

// The film player over `owner` for a record's film path box `txtmov`: the path goes in, and a
// path confirmed with OK comes back into the box; otherwise the box stays as it was.
void openFilmPlayer(QWidget& owner, QLineEdit& txtmov);
// The player shown on a path, leaving a confirmed path in `filmyolu`.
void showFilmPlayer(QWidget& owner, const QString& path);

/*
 * Shows the picture, drawing and film windows over a record window and brings their results back
 * through global variables. The calls to `showModal` return once the window is closed, and only
 * then are the globals read. They are reset before showing, so that a leftover is not taken for an
 * answer, and emptied after use.
 */
#include "media/MediaOpeners.h"

#include "core/ProgramVariables.h"
#include "media/DrawingHandOver.h"
#include "media/Frmmov.h"
#include "media/frmpaint.h"
#include "media/frmpicture.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"
#include "print/resimleriboyutla.h"

#include <QDate>
#include <QLineEdit>

namespace {

// The order must match that of the path boxes, since `takeConfirmedPictures` pairs the two by
// index.
std::array<QString*, 6> chosenPaths()
{
    return {&secilenresim1, &secilenresim2, &secilenresim3, &secilenresim4, &secilenresim5, &secilenresim6};
}

} // namespace

void openPictureSlots(QWidget& owner, const std::array<QLineEdit*, 6>& paths, const QString& caption,
                      const QDate& date)
{
    showPictureSlots(owner, paths, caption, date);
    takeConfirmedPictures(paths);
}

void showPictureSlots(QWidget& owner, const std::array<QLineEdit*, 6>& paths, const QString& caption,
                      const QDate& date)
{
    // Reset first, so that closing the window without confirming leaves the boxes alone.
    picturesConfirmed = false;
    owner.setCursor(Qt::WaitCursor);
    frmpicture& window = ui::Windows::get<frmpicture>();
    for (int slot = 1; slot <= 6; ++slot)
        window.setSlotPath(slot, paths[static_cast<std::size_t>(slot - 1)]->text());
    window.setWindowTitle(caption);
    resimleriboyutla(window);
    window.Tag = basic::shortDateText(date);
    owner.unsetCursor();
    window.reportUnreadable();
    ui::showModal(&window, &owner);
}

void takeConfirmedPictures(const std::array<QLineEdit*, 6>& paths)
{
    const std::array<QString*, 6> chosen = chosenPaths();
    for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
        if (picturesConfirmed)
            paths[slot]->setText(*chosen[slot]);
        // Emptied even when nothing was confirmed, so no path lingers until the next use.
        chosen[slot]->clear();
    }
    picturesConfirmed = false;
}

void editDrawing(QWidget& owner, QLineEdit& path, const QImage& drawing)
{
    resimyolu.clear();
    frmpaint& editor = ui::Windows::get<frmpaint>();
    if (!path.text().isEmpty())
        editor.txtfoto->setText(path.text());
    else
        editor.setHandedPicture(drawing);
    ui::showModal(&editor, &owner);
    if (!resimyolu.isEmpty()) {
        // A line edit sends no `textChanged` when it is given the text it already holds; clearing
        // it first makes the signal fire when the same file was saved again.
        path.clear();
        path.setText(resimyolu);
    }
    resimyolu.clear();
}

void openFilmPlayer(QWidget& owner, QLineEdit& txtmov)
{
    showFilmPlayer(owner, txtmov.text());
    if (!filmyolu.isEmpty())
        txtmov.setText(filmyolu);
    filmyolu.clear();
}

void showFilmPlayer(QWidget& owner, const QString& path)
{
    filmyolu.clear();
    Frmmov& player = ui::Windows::get<Frmmov>();
    player.txtavi->setText(path);
    ui::showModal(&player, &owner);
}

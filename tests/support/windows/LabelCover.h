#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// Captions as a user sees them where other controls stand over them, and the panels a window
// shows later (a wizard's next page, an entry panel, the panel of another tab), each checked as
// the window will show it. Each fault comes back as one line that names the controls.
namespace windowtest {

// The panels of the window that it holds hidden to show later: each hidden container whose own
// container is shown and that holds controls of its own. A frame that only holds what the window
// never shows (hidden boxes and lists it keeps values in) is named in `neverShown` and left out.
QList<const QWidget*> laterPanels(const QWidget& window, const QStringList& neverShown = {});

// Captions whose text a control of another container covers: one painted over the caption (a
// control placed after the caption's container, or raised over it) whose rectangle meets the
// room the caption's text takes. Controls of one container that cover each other are the
// business of `overlappingControls`.
QStringList coveredCaptions(const QWidget& window);

// The checks of a window as opened (cut texts, narrow boxes, controls covering each other, covered
// captions)
// over each of its later panels as the window shows it, each fault led by the panel's name.
QStringList faultsOfLaterPanels(const QWidget& window, const QStringList& neverShown = {});

} // namespace windowtest

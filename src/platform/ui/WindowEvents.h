#pragma once

namespace ui {

// The life events of a program window. A window class derives from its Qt widget class and
// from this, and overrides what it needs:
//
//     class FrmExam : public QWidget, public ui::WindowEvents { Q_OBJECT ... };
//
// The registry (platform/ui/Windows.h) calls them: `onLoad` once, right after it creates the window and
// before anyone else sees it; `onQueryUnload` and `onUnload` when the window is unloaded, by
// code or by its close box; `onActivate` when the window is shown and again whenever a
// window shown modally over it has closed.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;

    virtual void onLoad() {}
    // Return false to keep the window loaded (the unload is refused).
    virtual bool onQueryUnload() { return true; }
    virtual void onUnload() {}
    virtual void onActivate() {}
    // Esc closes the window as its close box does (the query-unload asking first), from
    // whichever control has the focus unless that control takes the key itself (an open list
    // closes first). A window whose rules give Esc another meaning, or none, returns false and
    // handles the key itself.
    virtual bool closesOnEscape() const { return true; }
};

} // namespace ui

#pragma once

#include "platform/ui/WindowEvents.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace ui {

// The program's windows, found by their class, one instance each. The first use of a class
// creates its window and runs its load event; unloading destroys it, and the next use makes
// a fresh one. Windows are top-level widgets (QWidget, QDialog, QMainWindow subclasses).
class Windows : public QObject {
    Q_OBJECT
public:
    static Windows& instance();

    // The loaded window of class T, created and loaded on first use.
    template <class T> static T& get()
    {
        if (QWidget* existing = instance().findByType(typeid(T)))
            return *static_cast<T*>(existing);
        T* window = new T();
        instance().adopt(typeid(T), window);
        return *window;
    }

    // The loaded window of class T, or nullptr; never creates one.
    template <class T> static T* find() { return static_cast<T*>(instance().findByType(typeid(T))); }
    template <class T> static bool isLoaded() { return find<T>() != nullptr; }

    // By class name as the windows spell it ("FrmExam"), for code that holds only a name.
    QWidget* findByClassName(const QString& className) const;
    // Every loaded window, in the order they were loaded.
    QList<QWidget*> loaded() const;
    bool isLoaded(const QWidget* window) const;

    // The program's main window: its unload ends the program, whatever else is still loaded
    // (a hidden dialog never keeps the process alive after it).
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const { return mainWindow_; }

signals:
    // The last loaded window was unloaded; the program ends its process on this.
    void allUnloaded();
    // The main window was unloaded; the program ends its process on this too.
    void mainWindowUnloaded();

private:
    friend bool unload(QWidget* window);
    friend void unloadRegardless(QWidget* window);
    // The unload of both: with or without asking the window's query-unload first.
    static bool unloadWindow(QWidget* window, bool askFirst);
    struct Entry {
        std::type_index type;
        QPointer<QWidget> window;
    };

    QWidget* findByType(std::type_index type) const;
    void adopt(std::type_index type, QWidget* window);
    void forget(QWidget* window);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QList<Entry> entries_;
    QList<QWidget*> unloading_;
    QPointer<QWidget> mainWindow_;
};

// Unloads a window: a text typed into it and not read yet is read first (TypedEntries.h) and
// its query-unload event asked next; either may refuse (then false is returned and nothing
// changes); otherwise its unload event runs, it is hidden, leaves the registry and is
// deleted once control is back in the event loop. Closing a window by its close box or by
// close() unloads it the same way, and so does Esc that no control of the window takes (asking
// first, as the close box does) and a dialog's own ending (accept()/reject()/done()); hide()
// keeps it loaded. Windows it owns are set free first,
// so they stay loaded.
bool unload(QWidget* window);

// Unloads a window without asking its query-unload: for the program's end, when a window that
// refused (an entry that cannot be saved) must go all the same.
void unloadRegardless(QWidget* window);

// Shows a window without waiting.
void show(QWidget* window);

// Shows a window modally over its owner (the window that opens it) and returns when the
// window has been hidden or unloaded. Every modal show of the program goes through here, so
// a test answers it (platform/ui/DialogAnswers.h) instead of waiting for a person.
void showModal(QWidget* window, QWidget* owner = nullptr);

namespace testing {

// Deletes every loaded window at once, without their unload events, and lets pending
// deletions happen: a test's windows do not outlive it.
void discardAllWindows();

} // namespace testing

} // namespace ui

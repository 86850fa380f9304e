#pragma once

#include "support/windows/ProgramControl.h"

#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <functional>

// The pages of a window's tab strips, for the checks that go through every control the user
// can reach.
namespace windowtest {

// Runs `check` on the window as it opens (page ""), then once with each other enabled page of
// each tab strip it shows chosen (page "page N of <strip>: "), and chooses the opening pages
// again.
inline void onEveryPage(QWidget& window, const std::function<void(const QString& page)>& check)
{
    check(QString());
    const auto everyPage = [&](auto* strip) {
        const int shown = strip->currentIndex();
        for (int page = 0; page < strip->count(); ++page) {
            if (page == shown || !strip->isTabEnabled(page))
                continue;
            strip->setCurrentIndex(page);
            check(QStringLiteral("page %1 of %2: ").arg(page).arg(strip->objectName()));
        }
        strip->setCurrentIndex(shown);
    };
    for (QTabWidget* pages : window.findChildren<QTabWidget*>())
        if (isProgramControl(pages) && pages->isVisibleTo(&window))
            everyPage(pages);
    for (QTabBar* strip : window.findChildren<QTabBar*>())
        if (isProgramControl(strip) && strip->isVisibleTo(&window))
            everyPage(strip);
}

// Chooses the page of a tab strip that shows `control`, as the user does before typing into it.
// False when no page shows it (a panel the window keeps hidden now).
inline bool bringIntoView(QWidget& window, const QWidget& control)
{
    if (control.isVisibleTo(&window))
        return true;
    const auto tryPages = [&](auto* strip) {
        for (int page = 0; page < strip->count(); ++page) {
            if (!strip->isTabEnabled(page))
                continue;
            strip->setCurrentIndex(page);
            if (control.isVisibleTo(&window))
                return true;
        }
        return false;
    };
    for (QTabWidget* pages : window.findChildren<QTabWidget*>())
        if (isProgramControl(pages) && pages->isVisibleTo(&window) && tryPages(pages))
            return true;
    for (QTabBar* strip : window.findChildren<QTabBar*>())
        if (isProgramControl(strip) && strip->isVisibleTo(&window) && tryPages(strip))
            return true;
    return false;
}

} // namespace windowtest

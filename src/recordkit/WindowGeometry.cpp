#include "recordkit/WindowGeometry.h"

#include "core/ProgramVariables.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/controls/Twips.h"
#include "platform/settings/Registry.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace recordkit {

namespace {
const QString appName = u"Corvane"_s;
}

void readWindowGeometry(QWidget& window, const QString& words)
{
    const QString prefix = aktifbrans + words;
    const QSize outer = controls::ProportionalLayout::outerSizeInTwips(&window);
    const auto setting = [&prefix](const QString& suffix, int fallback) {
        bool whole = false;
        const int value = registry::GetSetting(appName, aktifbrans, prefix + suffix, QString::number(fallback))
                              .trimmed()
                              .toInt(&whole);
        return whole ? value : fallback;
    };
    const int width = setting(u" Width"_s, outer.width());
    const int height = setting(u" Height"_s, outer.height());
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(controls::twipsToPixels(width) - frame.width(), controls::twipsToPixels(height) - frame.height());
    const int state = setting(u" WindowState"_s, 0);
    if (state == 2)
        window.setWindowState(Qt::WindowMaximized);
    else if (state == 1)
        window.setWindowState(Qt::WindowMinimized);
}

void writeWindowGeometry(const QWidget& window, const QString& words)
{
    const QString prefix = aktifbrans + words;
    const auto save = [&prefix](const QString& suffix, int value) {
        registry::SaveSetting(appName, aktifbrans, prefix + suffix, QString::number(value));
    };
    if (!window.isMaximized()) {
        const QSize outer = controls::ProportionalLayout::outerSizeInTwips(&window);
        save(u" Width"_s, outer.width());
        save(u" Height"_s, outer.height());
    }
    save(u" WindowState"_s, window.isMaximized() ? 2 : window.isMinimized() ? 1 : 0);
}

} // namespace recordkit

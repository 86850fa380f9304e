#pragma once

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <memory>

// What the previews' readability checks share: a child process on a screen of 1600 x 1000 pixels
// at 1x, and the height of the ink of a text line in a view's pixels.
namespace previewtest {

// The platform an offscreen child runs under for a screen of 1600 x 1000 pixels at 96 dpi and a
// device pixel ratio of 1; its configuration is written into the program folder.
inline QByteArray screenOf1600By1000()
{
    const QString path = QDir(testsupport::programFolder()).filePath(QStringLiteral("screen-1600x1000.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return "offscreen:configfile=" + path.toUtf8();
}

// The worker test `test` started with `work` in a child process on that screen; the test's own
// platform is left as it was.
inline std::unique_ptr<testsupport::ChildProcess> childOnA1600By1000Screen(const QString& test, const QString& work)
{
    const bool hadPlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", screenOf1600By1000());
    auto child = std::make_unique<testsupport::ChildProcess>(test, work);
    if (hadPlatform)
        qputenv("QT_QPA_PLATFORM", platform);
    else
        qunsetenv("QT_QPA_PLATFORM");
    return child;
}

// The height in image pixels of the first line of text in `region`: the rows from the first that
// holds ink to the last before two rows without any (a cedilla's gap is less than that, the
// room between two lines more). Ink is a pixel darker than mid grey.
inline int inkHeight(const QImage& image, QRect region)
{
    region = region.intersected(image.rect());
    const auto inked = [&image, &region](int y) {
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                return true;
        return false;
    };
    int first = -1;
    int last = -1;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        if (inked(y)) {
            first = first < 0 ? y : first;
            last = y;
        } else if (first >= 0 && y - last >= 2) {
            break;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The share of a page view's width that its window shows beside the vertical bar: 1 when the
// page's whole width is in sight.
inline double shownWidthShare(const QWidget& room, const QWidget& view, const QWidget* verticalBar)
{
    const int right = verticalBar && !verticalBar->isHidden() ? verticalBar->x() : room.width();
    const int shown = std::min(view.x() + view.width(), right) - std::max(view.x(), 0);
    return view.width() > 0 ? double(std::max(0, shown)) / view.width() : 0;
}

// Body text a reader reads without effort on a screen at 1x.
inline constexpr int readableInkHeight = 9;

} // namespace previewtest

// What the fuzz targets share: the Qt application they need (offscreen unless the environment
// names another platform) and a folder of their own for the files an input is written to.

#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace fuzzsupport {

// Made by the first call and kept for the run.
inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

// A folder of the run's own, removed at its end.
inline QString workFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

// Writes the input as the file `name` of `folder`; the path.
inline QString writeInput(const QString& folder, const QString& name, const uint8_t* data, size_t size)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

} // namespace fuzzsupport

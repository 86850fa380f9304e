#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// One entry of a file dialog's filter: what the user reads and the name patterns it lets through.
struct FileFilter {
    QString description;
    QStringList patterns;

    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// Reads a filter written as the windows write it: description and patterns alternate,
// separated by "|", and the patterns of one entry by ";" ("Pictures|*.bmp;*.jpg|All|*.*").
// Blanks around a pattern are dropped and a pattern written in parentheses ("(*.emf)") is
// taken without them, so every listed kind of file can really be chosen. A description
// without patterns is dropped; an empty text gives no entries.
QList<FileFilter> parseFileFilter(const QString& filter);

// The same entries as Qt name filters ("Pictures (*.bmp *.jpg)").
QStringList toQtNameFilters(const QList<FileFilter>& filters);

} // namespace ui

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace windowtest {

// The text of a PDF file as pdftotext lays it out (each page ended by a form feed).
inline QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace windowtest

#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// Every file of a folder by name, hidden ones too, with its bytes' digest: two images are equal
// when the folder holds the same files with the same bytes.
inline QMap<QString, QByteArray> folderImage(const QString& folder)
{
    QMap<QString, QByteArray> image;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(QDir(folder).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        image.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    return image;
}

} // namespace testsupport

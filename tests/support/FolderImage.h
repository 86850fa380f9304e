#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Every entry of a folder by name, whatever it is, without opening anything but plain files:
// a file's bytes' digest, a link's target, or its kind (a folder, a pipe, a device). Two
// listings are equal when the folder holds the same entries of the same kinds and bytes.
inline QMap<QString, QByteArray> folderListing(const QString& folder)
{
    QMap<QString, QByteArray> listing;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir.filePath(name);
        struct stat entry {};
        if (::lstat(QFile::encodeName(path).constData(), &entry) != 0) {
            listing.insert(name, "gone");
        } else if (S_ISLNK(entry.st_mode)) {
            listing.insert(name, "link to " + QFile::encodeName(QFile::symLinkTarget(path)));
        } else if (S_ISDIR(entry.st_mode)) {
            listing.insert(name, "folder");
        } else if (!S_ISREG(entry.st_mode)) {
            listing.insert(name, "not a file");
        } else {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            listing.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
        }
    }
    return listing;
}

} // namespace testsupport

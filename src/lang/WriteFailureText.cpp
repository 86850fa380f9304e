#include "lang/WriteFailureText.h"

#include "lang/dilmetni.h"
#include "platform/files/SharedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

QString writeFailureReason(const QString& path, QStringView generalKey)
{
    const QString refusal = writePermissionRefusal(path);
    return refusal.isEmpty() ? dilmetni(generalKey.toString()) : refusal;
}

QString writePermissionRefusal(const QString& path)
{
    if (!path.isEmpty()) {
        // The file itself, then its folder: a new file is made in the folder, and a file is
        // replaced by one written beside it and renamed over it, which its folder must allow.
        for (const QString& looked : {path, QFileInfo(path).absolutePath()}) {
            // Looked at as the file system holds it, not through a test of this account's access.
            std::error_code error;
            if (!std::filesystem::exists(QFile::encodeName(looked).toStdString(), error))
                continue;
            const files::FileAccess access = files::fileAccessOf(looked);
            if (access.found && !access.writable)
                return dilmetni(QStringLiteral("msgyazmaizniyok"))
                    .arg(QDir::toNativeSeparators(looked), access.owner, access.group, access.mode);
        }
    }
    return QString();
}

#include "platform/print/ProgramFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QtGlobal>

// The fonts' resource file is built into this static library, whose resources register only
// when asked to (outside any namespace, as the registration requires).
static void registerFontResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(fonts);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace printing {

QStringList programFontFamilies()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Sans Narrow"),
            QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono")};
}

QStringList programFontFiles()
{
    registerFontResources();
    const QDir folder(QStringLiteral(":/fonts"));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

void useProgramFonts()
{
    static bool used = false;
    if (used)
        return;
    used = true;
    // Of two fonts of one family and style the one registered last is used. Qt registers the
    // desktop's fonts when its font database is first asked, which would put them after fonts
    // added before that: the database is asked first.
    QFontDatabase::families();
    for (const QString& file : programFontFiles())
        if (QFontDatabase::addApplicationFont(file) < 0)
            qWarning(
                "The program's font %s could not be registered; the desktop's font of its family is used",
                qPrintable(file));
}

} // namespace printing

// Writes the desktop entry of every edition of the program into a folder, so each edition
// starts from the desktop's menu: its name in English and in Turkish (the main window's
// caption of the edition in each language, from the program's own text tables), the words the
// menu finds it by in each language, the program's icon, the window class its windows carry
// and the edition's link in the installed program folder. Under X11 a window's class pair is
// the name it was started by (the edition's link, which the entry starts) and the application's
// name ("Corvane", the same for every edition): the entry names the first, so a dock ties each
// edition's windows to its own entry. Under Wayland the program names its entry itself
// (`desktopEntryName`).
//   corvane_desktop_entries <folder to write> <installed program folder>
// It prints the path of each entry it wrote, a line each.

#include "lang/TextTables.h"
#include "services/Editions.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The text of a language key as `dilmetni` gives it: the English table's, else the Turkish.
QString textIn(const TextTable& table, const QString& key)
{
    if (const QString* text = table.find(key))
        return *text;
    if (const QString* text = turkishTexts().find(key))
        return *text;
    return key;
}

QString entryFileName(const EditionRow& edition)
{
    return desktopEntryName(edition) + u".desktop"_s;
}

// An argument of the Exec key: quoted, with the characters that quoting reserves escaped, and
// then each backslash doubled as every string value of a desktop entry writes it.
QString execArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return u'"' + quoted.replace(u"\\"_s, u"\\\\"_s) + u'"';
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: corvane_desktop_entries <folder to write> <installed program folder>\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString program = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "corvane_desktop_entries: cannot make %s\n", argv[1]);
        return 1;
    }
    const QString keywords = u"masaustuanahtarsozcukleri"_s;
    const QString searchWords = u"Keywords="_s + textIn(englishTexts(), keywords) + u"\nKeywords[tr]="_s +
                                textIn(turkishTexts(), keywords) + u'\n';
    for (const EditionRow& edition : editionTable()) {
        const QString key = edition.captionKey.toString();
        const QString entry =
            u"[Desktop Entry]\n"
            u"Type=Application\n"
            u"Version=1.0\n"
            u"Name=Corvane "_s +
            textIn(englishTexts(), key) + u"\nName[tr]=Corvane "_s + textIn(turkishTexts(), key) +
            u"\nIcon=corvane\nExec="_s +
            execArgument(QDir(program).filePath(edition.executableName.toString())) +
            u"\nTerminal=false\nCategories=Office;MedicalSoftware;\nStartupWMClass="_s +
            edition.executableName.toString() + u'\n' + searchWords;
        QFile file(QDir(folder).filePath(entryFileName(edition)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(entry.toUtf8()) < 0 ||
            !file.flush()) {
            std::fprintf(stderr, "corvane_desktop_entries: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        // Each path written, a line each, for the install's list of what it installed.
        std::printf("%s\n", qPrintable(file.fileName()));
    }
    return 0;
}

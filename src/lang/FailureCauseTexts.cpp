/*
 * Finds why a file could not be opened, read or written, and words that cause in the user's
 * language. An engine error is judged by its place first (the write gate, what stands at the path,
 * then the file's content) and by its number last. The cause found selects a row of causeTexts,
 * whose key failureCauseSentence turns into text through dilmetni before filling in the paths. The
 * place is examined anew on each call, so a caller that already holds a cause can hand it to
 * knownFailureText.
 */
#include "lang/FailureCauseTexts.h"

#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/DatabaseFileState.h"
#include "platform/files/PlaceKind.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/WriteGate.h"

#include <QDir>
#include <QFileInfo>

namespace {

// clang-format off
constexpr FailureCauseText causeTexts[] = {
    {FailureCause::LocksApart, "msgkilitlerulasmiyorkayit"},
    {FailureCause::HotJournal, "msgyarimkalandegisiklik"},
    {FailureCause::DamagedFile, "msgveritabanihasarli"},
    {FailureCause::ForeignFile, "msgveritabanidegil"},
    {FailureCause::FolderInPlace, "msgdosyayerindeklasor"},
    {FailureCause::DeviceInPlace, "msgdosyayerindeaygit"},
    {FailureCause::DanglingLink, "msgbaglantihedefsiz"},
    {FailureCause::EmptyFile, "msgyabancidosyabos"},
    {FailureCause::LogBeside, "msgyabancidosyawal"},
    {FailureCause::LogIndexBeside, "msgyabancidosyashm"},
    {FailureCause::ChangeUnderWay, "msgyabancidosyayarimdegisiklik"},
    {FailureCause::OddThingBeside, "msgyabancidosyayanindatuhaf"},
    {FailureCause::ChangedWhileRead, "msgyabancidosyadegisti"},
};
// clang-format on

// Whether `path` lies in the program folder, whose Data folder the workstations share.
bool insideProgramFolder(const QString& path)
{
    // Both paths are made absolute and cleaned because the test below compares plain text: a
    // relative path or one with ".." in it would otherwise be misjudged. Symbolic links are not
    // resolved.
    const QString folder = QDir::cleanPath(QFileInfo(files::programFolder()).absoluteFilePath());
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps a sibling folder out: with /srv/prog as the folder, /srv/prog/Data/a
    // passes and /srv/prog2/a does not.
    return file == folder || file.startsWith(folder + u'/');
}

// The engine's failures of reading or writing a file that do not name it: while the gate
// refuses writes, their cause is the folder's locks. A refusal of the data itself (a duplicate
// key, a field too small) keeps its own words.
bool isFileFailure(int number)
{
    switch (number) {
    case dao::errGeneric:
    case dao::errLocked:
    case dao::errReadOnly:
    case dao::errFileInUse:
    case dao::errCannotOpenFile:
        return true;
    default:
        return false;
    }
}

} // namespace

std::span<const FailureCauseText> failureCauseTexts()
{
    return causeTexts;
}

QString failureCauseSentence(FailureCause cause, const QString& path, const QString& companion)
{
    for (const FailureCauseText& row : causeTexts) {
        if (row.cause != cause)
            continue;
        const QString text = dilmetni(QString::fromLatin1(row.key));
        // Names the Data folder and ignores `path`, which may be empty for this cause.
        if (cause == FailureCause::LocksApart)
            return text.arg(QDir::toNativeSeparators(files::programPath({QStringLiteral("Data")})));
        if (cause == FailureCause::DanglingLink)
            return text.arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(files::linkTargetOf(path)));
        // Both values go in with one arg call, so a "%2" that happens to occur in the first path
        // is not taken for the marker.
        if (text.contains(QStringLiteral("%2")))
            return text.arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(companion));
        return text.arg(QDir::toNativeSeparators(path));
    }
    return QString();
}

std::optional<FailureCause> knownFailureCause(const QString& path)
{
    // The gate comes before any look at the path: while it refuses writes, even a folder standing
    // in the file's place is told as LocksApart. An empty path counts as inside the program
    // folder.
    if ((path.isEmpty() || insideProgramFolder(path)) && !files::writeRefusal().isEmpty())
        return FailureCause::LocksApart;
    if (path.isEmpty())
        return std::nullopt;
    switch (files::placeKindOf(path)) {
    case files::PlaceKind::Folder:
        return FailureCause::FolderInPlace;
    case files::PlaceKind::Device:
        return FailureCause::DeviceInPlace;
    case files::PlaceKind::DanglingLink:
        return FailureCause::DanglingLink;
    // A missing file gets no cause, and the content tests below are not run on it.
    case files::PlaceKind::Missing:
        return std::nullopt;
    case files::PlaceKind::File:
        break;
    }
    // Tested before the content, so a file that meets both tests is told as HotJournal.
    if (dao::hasUnfinishedChange(path))
        return FailureCause::HotJournal;
    if (dao::isForeignFile(path))
        return FailureCause::ForeignFile;
    return std::nullopt;
}

std::optional<FailureCause> failureCauseOfPlace(const dao::DaoError& error)
{
    // The program's own refusals (number 0) carry their words already.
    if (error.number() == 0)
        return std::nullopt;
    if (!error.filePath().isEmpty())
        return knownFailureCause(error.filePath());
    // With an empty path the answer can only be LocksApart or none, as there is no file to look
    // at.
    if (isFileFailure(error.number()))
        return knownFailureCause(QString());
    return std::nullopt;
}

std::optional<FailureCause> knownFailureCause(const dao::DaoError& error)
{
    if (const std::optional<FailureCause> cause = failureCauseOfPlace(error))
        return cause;
    // Reached only when the place explains nothing: with the gate open, errCannotOpen on a path
    // where a folder stands is FolderInPlace, not DamagedFile.
    switch (error.number()) {
    case dao::errCannotOpen:
        return FailureCause::DamagedFile;
    case dao::errUnrecognizedFormat:
        return FailureCause::ForeignFile;
    default:
        return std::nullopt;
    }
}

QString knownFailureText(const dao::DaoError& error)
{
    return knownFailureText(error, knownFailureCause(error));
}

QString knownFailureText(const dao::DaoError& error, const std::optional<FailureCause>& cause)
{
    if (!cause)
        return QString();
    // A cause told by the number alone names the file the error names.
    return failureCauseSentence(*cause, error.filePath().isEmpty() ? error.object() : error.filePath());
}

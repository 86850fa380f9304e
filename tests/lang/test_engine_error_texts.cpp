// The database engine's refusals as the user reads them: in Turkish every error number the
// engine can raise has its Turkish text, with no word of the English message left in it.

#include "LanguageFixture.h"
#include "core/ProgramErrors.h"
#include "lang/EngineErrorTexts.h"
#include "lang/FailureCauseTexts.h"
#include "platform/dao/DaoError.h"

#include <QRegularExpression>
#include <QSet>
#include <set>
#include <vector>

namespace {

// What the engine's messages name, in the tests: no word of either language.
const QString named = QStringLiteral("Xq7");

// The words of a text, lower case, with what the message names left out.
QSet<QString> wordsOf(QString text)
{
    text.remove(named);
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (auto match = word.globalMatch(text); match.hasNext();)
        words.insert(match.next().captured().toLower());
    return words;
}

// Each error the engine raises, with the message it carries: the standard one naming
// `named`, and the messages of SQLite that the engine passes on under its general numbers.
std::vector<dao::DaoError> everyEngineError()
{
    std::vector<dao::DaoError> errors;
    for (const int number : dao::errorNumbers()) {
        try {
            dao::raise(number, named);
        } catch (const dao::DaoError& error) {
            errors.push_back(error);
        }
    }
    errors.emplace_back(dao::errGeneric, QStringLiteral("disk I/O error"));
    errors.emplace_back(dao::errGeneric, QStringLiteral("database or disk is full"));
    errors.emplace_back(dao::errSyntax, QStringLiteral("near \"FROM\": syntax error"));
    errors.emplace_back(dao::errSyntax, QStringLiteral("Empty statement."));
    errors.emplace_back(dao::errTooFewParameters, QStringLiteral("Too few parameters. no such column: Xq7"));
    return errors;
}

class EngineErrorTexts : public LanguageFixture {};

} // namespace

TEST_F(EngineErrorTexts, EveryEngineErrorNumberIsListedOnce)
{
    const std::span<const int> numbers = dao::errorNumbers();
    const std::set<int> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), numbers.size());
    for (const int number : {dao::errDuplicateKey, dao::errDiskFull, dao::errReadOnly, dao::errGeneric,
                             dao::errCannotOpenFile, dao::errZeroLength, dao::errOutOfMemory})
        EXPECT_TRUE(distinct.count(number)) << number;
}

TEST_F(EngineErrorTexts, InTurkishNoEngineErrorKeepsAnEnglishWord)
{
    setLanguage(QStringLiteral("tr"));
    for (const dao::DaoError& error : everyEngineError()) {
        SCOPED_TRACE(error.what());
        ASSERT_FALSE(turkishEngineText(error.number()).isEmpty());
        const QString shown = engineErrorMessage(error);
        EXPECT_NE(shown, error.message());
        EXPECT_TRUE((wordsOf(shown) & wordsOf(error.message())).isEmpty()) << shown.toStdString();
        // What the message names stays named.
        if (turkishEngineText(error.number()).contains(QStringLiteral("%1"))) {
            EXPECT_TRUE(shown.contains(named)) << shown.toStdString();
        }
        // The windows' text of a failed step: its number, then the Turkish words; a cause
        // the number names (a damaged file, one of another format) in its sentence alone.
        EXPECT_EQ(shownErrorText(std::make_exception_ptr(error)),
                  knownFailureCause(error) ? knownFailureText(error)
                                           : QStringLiteral("%1: %2").arg(error.number()).arg(shown));
    }
}

TEST_F(EngineErrorTexts, InEnglishTheEngineKeepsItsOwnWords)
{
    setLanguage(QStringLiteral("en"));
    for (const dao::DaoError& error : everyEngineError()) {
        SCOPED_TRACE(error.what());
        EXPECT_EQ(engineErrorMessage(error), error.message());
        EXPECT_EQ(shownErrorText(std::make_exception_ptr(error)),
                  knownFailureCause(error) ? knownFailureText(error) : programErrorText(std::make_exception_ptr(error)));
    }
}

TEST_F(EngineErrorTexts, TheFieldAFieldRefusalNamesIsNamedInTurkish)
{
    setLanguage(QStringLiteral("tr"));
    try {
        dao::raise(dao::errZeroLength, QStringLiteral("Name"));
    } catch (const dao::DaoError& error) {
        EXPECT_EQ(engineErrorMessage(error), QStringLiteral("'Name' alanı boş metin olamaz."));
    }
    // A refusal the program words itself (number 0) is shown as it is.
    EXPECT_EQ(engineErrorMessage(dao::DaoError(0, QStringLiteral("Stok yetersiz"))),
              QStringLiteral("Stok yetersiz"));
    // Errors of other kinds keep their own words.
    const auto fileError =
        std::make_exception_ptr(files::FileError(files::FileError::PathFileAccessError, QStringLiteral("x")));
    EXPECT_EQ(shownErrorText(fileError), programErrorText(fileError));
}

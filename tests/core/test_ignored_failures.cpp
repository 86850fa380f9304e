// A step that may fail: the program's own errors are passed over and logged with the file and
// line of the step; any other exception is not the program's and is not caught.

#include "core/IgnoringFailure.h"

#include <QList>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

struct Logged {
    QtMsgType type;
    QString category;
    QString file;
    int line;
    QString text;
};

QList<Logged>& logged()
{
    static QList<Logged> messages;
    return messages;
}

void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    logged().append(
        {type, QString::fromUtf8(context.category), QString::fromUtf8(context.file), context.line, text});
}

// Every message of the test goes to `logged()` instead of the console.
class IgnoredFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        logged().clear();
        previous = qInstallMessageHandler(record);
    }
    void TearDown() override { qInstallMessageHandler(previous); }

    QtMessageHandler previous = nullptr;
};

struct ErrorCase {
    const char* name;
    std::function<void()> raise;
    const char* words; // what the log says of the error
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramErrors : public IgnoredFailures, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ProgramErrors, ArePassedOverAndLoggedWithTheStepsFileAndLine)
{
    bool ranOn = false;
    bool nextStep = false;
    // clang-format off
    const int line = __LINE__; ignoringFailure([&] { GetParam().raise(); ranOn = true; });
    // clang-format on
    nextStep = true;

    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(nextStep);
    ASSERT_EQ(logged().size(), 1);
    const Logged& message = logged().first();
    EXPECT_EQ(message.type, QtWarningMsg);
    EXPECT_EQ(message.category, QStringLiteral("corvane.ignored"));
    EXPECT_EQ(message.file, QString::fromUtf8(__FILE__));
    EXPECT_EQ(message.line, line);
    EXPECT_TRUE(message.text.contains(QStringLiteral("test_ignored_failures.cpp:%1").arg(line)))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QString::fromUtf8(GetParam().words))) << message.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProgramErrors,
    ::testing::Values(
        ErrorCase{"Database", [] { throw dao::DaoError(3044, QStringLiteral("Not a valid path.")); },
                  "3044: Not a valid path."},
        ErrorCase{"Runtime",
                  [] { throw basic::RuntimeError(basic::TypeMismatch, QStringLiteral("Type mismatch")); },
                  "Type mismatch"},
        ErrorCase{"File",
                  [] {
                      throw files::FileError(files::FileError::PathFileAccessError,
                                             QStringLiteral("No access"));
                  },
                  "No access"},
        ErrorCase{"Settings", [] { throw registry::SettingsError("The settings cannot be written."); },
                  "The settings cannot be written."}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(IgnoredFailures, AStepThatRunsThroughLogsNothing)
{
    int runs = 0;
    ignoringFailure([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(logged().isEmpty());
}

// Anything that is not one of the program's errors is a fault: it reaches the caller as it
// was thrown, and nothing is logged as passed over.
TEST_F(IgnoredFailures, OtherExceptionsAreNotCaught)
{
    EXPECT_THROW(ignoringFailure([] { throw std::logic_error("a fault"); }), std::logic_error);
    EXPECT_THROW(ignoringFailure([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(ignoringFailure([] { throw 42; }), int);
    EXPECT_TRUE(logged().isEmpty());
}

TEST(ProgramErrorOf, HandsBackTheProgramErrorAndLetsOthersThrough)
{
    EXPECT_EQ(programErrorOf([] {}), nullptr);
    const std::exception_ptr error =
        programErrorOf([] { throw dao::DaoError(3218, QStringLiteral("Locked.")); });
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(programErrorText(error), QStringLiteral("3218: Locked."));
    EXPECT_THROW(programErrorOf([] { throw std::runtime_error("not ours"); }), std::runtime_error);
}

} // namespace

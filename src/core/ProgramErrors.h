#pragma once

#include "platform/dao/DaoError.h"
#include "platform/files/FileError.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/SettingsError.h"

#include <QLoggingCategory>
#include <QString>
#include <exception>
#include <source_location>
#include <utility>

// The program's own error types, the only ones a step that may fail catches:
//   dao::DaoError          a refusal of the database layer, with the engine's error number
//   basic::RuntimeError    a failed conversion of the Basic runtime or a control's refusal
//   files::FileError       a record file that cannot be opened, read or written
//   registry::SettingsError  a settings store that cannot be written
// Anything else (std::bad_alloc, a logic error, an exception of a library) is a fault the
// program does not expect: it is never caught here and ends the step's caller as it would
// end any caller.

// The category of the failures a step passed over: "corvane.ignored", warnings only.
Q_DECLARE_LOGGING_CATEGORY(lcIgnoredFailure)

// Runs `step`. Returns the program error it threw, or nullptr when it ran through; any other
// exception passes on to the caller.
template <class Step> std::exception_ptr programErrorOf(Step&& step)
{
    try {
        std::forward<Step>(step)();
        return nullptr;
    } catch (const dao::DaoError&) {
        return std::current_exception();
    } catch (const basic::RuntimeError&) {
        return std::current_exception();
    } catch (const files::FileError&) {
        return std::current_exception();
    } catch (const registry::SettingsError&) {
        return std::current_exception();
    }
}

// The error's own words: the database's message after its error number, the others' text.
QString programErrorText(const std::exception_ptr& error);

// Passes over a program error a step threw: writes one warning of `lcIgnoredFailure` naming
// the source file and line of `where` and the error's words (the message carries the file and
// line in its context too, so a message handler can tell where the failure was passed over),
// then shows the error to the watcher, when one is set.
void passOverFailure(const std::exception_ptr& error, const std::source_location& where);

// A layer above may watch the failures passed over: the data layer reports a damaged
// database file met by a step that may fail, and offers file maintenance for it. One watcher;
// nullptr for none.
using PassedOverWatcher = void (*)(const std::exception_ptr& error);
void setPassedOverWatcher(PassedOverWatcher watcher);

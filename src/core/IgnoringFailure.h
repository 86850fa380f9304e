#pragma once

#include "core/ProgramErrors.h"

#include <source_location>
#include <utility>

// Runs one step allowed to fail: when it throws one of the program's own errors, whatever it
// was setting stays as it was, the failure is logged (category "corvane.ignored", with the
// caller's file and line) and the caller goes on with its next step. The program's loads,
// fillers and captioning are made of such steps, so one failing control never stops the rest.
// A damaged database file is not passed over in silence: the data layer, watching, tells the
// user which file and offers file maintenance. Any other exception is not the program's and
// is not caught (see ProgramErrors.h).
template <class Step>
void ignoringFailure(Step&& step, const std::source_location& where = std::source_location::current())
{
    if (const std::exception_ptr error = programErrorOf(std::forward<Step>(step)))
        passOverFailure(error, where);
}

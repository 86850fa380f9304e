#pragma once

#include <QString>
#include <stdexcept>

// A run-time error of the Basic runtime's conversions, carrying the runtime's error number
// so that a caller can tell a failed conversion from a computed value.
namespace basic {

enum RuntimeErrorNumber {
    InvalidProcedureCall = 5, // an argument out of its range (a negative length, a start below 1)
    Overflow = 6,             // a number too large for the result type
    TypeMismatch = 13,        // a text that is not a number or not a date
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& message);
    int number() const { return number_; }

private:
    int number_;
};

} // namespace basic

/*
 * Hands the message to std::runtime_error as UTF-8, beside the number.
 */
#include "platform/runtime/RuntimeError.h"

namespace basic {

RuntimeError::RuntimeError(int number, const QString& message)
    : std::runtime_error(message.toStdString()), number_(number)
{
}

} // namespace basic

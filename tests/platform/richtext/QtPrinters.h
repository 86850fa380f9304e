#pragma once

#include <QString>
#include <ostream>

// Shows a QString as its text in GoogleTest messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

#pragma once

#include <QString>
#include <stdexcept>

namespace files {

// A failure of a record file, with the Basic runtime's file error number so a caller can
// tell the cases apart as the program's callers do.
class FileError : public std::runtime_error {
public:
    enum Number {
        BadRecordNumber = 63,     // a record number below 1
        BadFileMode = 54,         // the file is not open
        PermissionDenied = 70,    // another holder keeps the file locked
        PathFileAccessError = 75, // the file cannot be opened, read or written
        // The program refuses every write into the shared folder (files::WriteGate); the text
        // alone is the user's, with no number.
        WritesRefused = -1,
    };

    FileError(int number, const QString& message) : std::runtime_error(message.toStdString()), number_(number)
    {
    }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace files

#pragma once

#include <QString>
#include <functional>

namespace dao {

// A write refused because the database file was replaced at its path after this process opened
// it (another process renamed a new file over it): the engine writes nothing into the file it
// still holds, and the refusal reaches the caller as 3027. The notice set here is called first
// with the connection's file, so the program can tell the user why. One notice for the
// program; an empty function removes it.
void setReplacedFileNotice(std::function<void(const QString& path)> notice);

namespace detail {
void noticeReplacedFile(const QString& path);
} // namespace detail

} // namespace dao

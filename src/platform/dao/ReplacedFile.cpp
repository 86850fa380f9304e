/*
 * Keeps one notice function for the whole process and calls it with a file's path, doing nothing
 * while it is empty.
 */
#include "platform/dao/ReplacedFile.h"

namespace dao {

namespace {

std::function<void(const QString&)>& replacedFileNotice()
{
    static std::function<void(const QString&)> notice;
    return notice;
}

} // namespace

void setReplacedFileNotice(std::function<void(const QString& path)> notice)
{
    replacedFileNotice() = std::move(notice);
}

namespace detail {

void noticeReplacedFile(const QString& path)
{
    if (replacedFileNotice())
        replacedFileNotice()(path);
}

} // namespace detail

} // namespace dao

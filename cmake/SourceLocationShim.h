// std::source_location for Clang before 15, force-included into a build for libFuzzer with such
// a compiler (cmake/Fuzzing.cmake): the standard library's header declares it only where the
// compiler has __builtin_source_location, which Clang 14 (Debian's) lacks, and the program's
// core passes the place of a failure on in one. The same three facts come from the builtins
// Clang 14 has; a column is not told. Any other compiler leaves the standard library's own.
#pragma once

#if defined(__cplusplus) && defined(__clang__) && !__has_builtin(__builtin_source_location)
// The standard header, included later, then sees its guard and adds nothing.
#define _GLIBCXX_SRCLOC 1

namespace std {

struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                             const char* function = __builtin_FUNCTION()) noexcept
    {
        source_location where;
        where.file_ = file;
        where.line_ = line;
        where.function_ = function;
        return where;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr unsigned line() const noexcept { return line_; }
    constexpr unsigned column() const noexcept { return 0; }

private:
    const char* file_ = "";
    const char* function_ = "";
    unsigned line_ = 0;
};

} // namespace std
#endif

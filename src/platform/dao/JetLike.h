#pragma once

#include "platform/dao/TextCollation.h"

namespace dao {

// LIKE as the program's queries use it. Wildcards: * and % any run of characters, ? and _
// one character, # one digit, [abc] [a-z] one character of a set, [!a-z] one character not
// in it; [*] [?] [#] [%] [_] stand for themselves. Both the engine's own wildcards and the
// ANSI ones are understood, so a pattern written either way works. Letters compare in the
// database's collating order (case ignored, Turkish letters included); ranges go by the
// letters' places in that order; pattern and text are normalised first, as the collation
// does. `escape`, when not 0, makes the next character literal.
bool jetLike(const TextCollation& collation, const char* pattern, int patternLength, const char* text,
             int textLength, char32_t escape = 0);

} // namespace dao

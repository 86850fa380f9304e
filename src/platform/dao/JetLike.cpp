/*
 * Matches a text against a wildcard pattern under a collation's folding and weights. Both strings
 * are normalised and decoded to code points, and the pattern is cut into tokens; each token except
 * a run stands for exactly one character. A mismatch goes back to the latest run instead of
 * recursing, so a few indexes hold the whole state of the walk. Literals and set members are
 * folded while tokenizing, which leaves only the text's characters to fold during matching.
 */
#include "platform/dao/JetLike.h"

#include <vector>

namespace dao {

namespace {

enum class Kind { Literal, AnyRun, AnyOne, Digit, Set };

// Which fields count depends on the kind: literal for Literal; negated, ranges and members for
// Set. The other kinds use none of them.
struct Token {
    Kind kind = Kind::Literal;
    char32_t literal = 0; // folded
    bool negated = false;
    std::vector<std::pair<uint32_t, uint32_t>> ranges; // primary weights, inclusive
    std::vector<char32_t> members;                     // folded single characters
};

std::vector<char32_t> decode(const char* text, int length)
{
    std::vector<char32_t> out;
    out.reserve(length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // nextCodePoint moves i past the bytes it consumes, so the loop has no increment of its own.
    for (int i = 0; i < length;)
        out.push_back(nextCodePoint(bytes, length, i));
    return out;
}

std::vector<Token> tokenize(const TextCollation& collation, const std::vector<char32_t>& pattern,
                            char32_t escape)
{
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        Token token;
        // An escape that ends the pattern has nothing to make literal, so it falls to the branches
        // below and is read like any other character.
        if (escape && c == escape && i + 1 < pattern.size()) {
            token.literal = collation.fold(pattern[++i]);
        } else if (c == U'*' || c == U'%') {
            // Adjacent runs collapse into one, since a** matches just what a* does.
            if (!tokens.empty() && tokens.back().kind == Kind::AnyRun)
                continue;
            token.kind = Kind::AnyRun;
        } else if (c == U'?' || c == U'_') {
            token.kind = Kind::AnyOne;
        } else if (c == U'#') {
            token.kind = Kind::Digit;
        } else if (c == U'[') {
            size_t close = i + 1;
            if (close < pattern.size() && pattern[close] == U'!')
                ++close;
            if (close < pattern.size() && pattern[close] == U']')
                ++close; // a ] right after [ or [! is a member
            while (close < pattern.size() && pattern[close] != U']')
                ++close;
            // Only the [ is consumed in this case, and what follows is tokenized as usual: [ab
            // gives three literals.
            if (close >= pattern.size()) {
                token.literal = c; // an unclosed [ stands for itself
            } else {
                token.kind = Kind::Set;
                size_t k = i + 1;
                if (pattern[k] == U'!') {
                    token.negated = true;
                    ++k;
                }
                for (; k < close; ++k) {
                    // A hyphen makes a range only with a character on both sides of it inside the
                    // brackets. [a-cx] gives the range a to c and the member x, while in [a-] both
                    // a and the hyphen are members.
                    if (k + 2 < close && pattern[k + 1] == U'-')
                        token.ranges.emplace_back(collation.primary(pattern[k]),
                                                  collation.primary(pattern[k + 2])),
                            k += 2;
                    else
                        token.members.push_back(collation.fold(pattern[k]));
                }
                // Leaves i on the closing bracket; the loop's increment then steps past it.
                i = close;
            }
        } else {
            token.literal = collation.fold(c);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

bool matchesOne(const TextCollation& collation, const Token& token, char32_t c)
{
    switch (token.kind) {
    case Kind::Literal:
        return collation.fold(c) == token.literal;
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Kind::Set: {
        bool in = false;
        const char32_t folded = collation.fold(c);
        for (char32_t member : token.members)
            in = in || member == folded;
        const uint32_t weight = collation.primary(c);
        for (const auto& [low, high] : token.ranges)
            in = in || (weight >= low && weight <= high);
        return in != token.negated;
    }
    // jetLike handles runs before it calls here, so this case only completes the switch.
    case Kind::AnyRun:
        return false;
    }
    return false;
}

} // namespace

bool jetLike(const TextCollation& collation, const char* pattern, int patternLength, const char* text,
             int textLength, char32_t escape)
{
    // Pattern and text are compared as normalised, as the collation compares them.
    const ComparedText comparedPattern(pattern, patternLength), comparedText(text, textLength);
    const std::vector<Token> tokens =
        tokenize(collation, decode(comparedPattern.data(), comparedPattern.size()), escape);
    const std::vector<char32_t> chars = decode(comparedText.data(), comparedText.size());
    // Greedy matching with one back-track point: the last run wildcard seen.
    size_t t = 0, c = 0, starToken = SIZE_MAX, starChar = 0;
    while (c < chars.size()) {
        if (t < tokens.size() && tokens[t].kind == Kind::AnyRun) {
            starToken = t++;
            starChar = c;
        } else if (t < tokens.size() && matchesOne(collation, tokens[t], chars[c])) {
            ++t;
            ++c;
        } else if (starToken != SIZE_MAX) {
            // The run takes one more character and the tokens after it start afresh. With *ab on
            // aab, the first a matches and b fails on the second a; the run then takes the first
            // a, and ab matches the rest.
            t = starToken + 1;
            c = ++starChar;
        } else {
            return false;
        }
    }
    // The text is used up, so only runs may be left over, as they also match nothing: a* matches
    // a, but a? does not.
    while (t < tokens.size() && tokens[t].kind == Kind::AnyRun)
        ++t;
    return t == tokens.size();
}

} // namespace dao

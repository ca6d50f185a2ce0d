// Comparing texts of the data without regard to case. Only the ASCII letters fold (the data's
// names are plain ASCII), whatever the C library's locale, so that every machine compares alike.
#pragma once

#include <cstring>
#include <string>

inline char MayusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether two texts are equal letter for letter, upper and lower case alike; a null text equals
// nothing.
inline bool IgualesSinMayusculas(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) return false;
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (MayusculaAscii(*a) != MayusculaAscii(*b)) return false;
    return *a == *b;
}

// The same for a text of known length, which may hold NUL bytes (each compares as itself): equal
// when as long as `b` and equal letter for letter; false for a null `b`.
inline bool IgualesSinMayusculas(const std::string& a, const char* b)
{
    if (b == nullptr || a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (MayusculaAscii(a[i]) != MayusculaAscii(b[i])) return false;
    return true;
}

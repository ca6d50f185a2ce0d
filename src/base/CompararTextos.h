// Comparing texts of the data without regard to case. Only the ASCII letters fold (the data's
// names are plain ASCII), whatever the C library's locale, so that every machine compares alike.
#pragma once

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

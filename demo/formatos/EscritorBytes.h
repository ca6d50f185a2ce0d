// Little helpers shared by the writers of binary formats: appending fixed-width integers in either
// byte order, and saving bytes to a file (creating its folder).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

inline void AnadeU8(std::vector<uint8_t>& b, uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
inline void AnadeU16(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 2; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void AnadeU32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void AnadeU16BE(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
inline void AnadeU32BE(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PonU32En(std::vector<uint8_t>& b, size_t pos, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[pos + size_t(i)] = static_cast<uint8_t>(v >> (8 * i));
}
// A name in a fixed field of n bytes, NUL-padded (not terminated when it fills the field).
inline void AnadeNombre(std::vector<uint8_t>& b, const std::string& nombre, size_t n)
{
    for (size_t i = 0; i < n; ++i) b.push_back(i < nombre.size() ? static_cast<uint8_t>(nombre[i]) : 0);
}

// Saves the bytes (or a text as it is), replacing the file; false, with "cannot write <path>",
// when it cannot.
bool GuardaBytes(const std::filesystem::path& ruta, std::string_view bytes, std::string* error = nullptr);
bool GuardaBytes(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes, std::string* error = nullptr);

}  // namespace demo

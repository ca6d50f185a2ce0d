// Screenshots and recorded frames: the locked back buffer written as 24-bit BMP files.
#pragma once

#include <cstdint>
#include <string>

struct GEVistaSuperficie;

// The folder of screenshots, under the installation folder.
inline constexpr const char* kCarpetaCapturas = "OUTPUT\\CAPTURAS\\";

// Writes the frame as the first "OUTPUT\CAPTURAS\CPnnnnnn.BMP" from 1 upward that does not exist
// yet, so that no screenshot is ever overwritten; the folder is made when missing. The name
// written goes to `nombre` when given. 1 on success, 0 when nothing could be written (no file
// system, no free number, or a failed write).
int32_t EscribeCaptura(const GEVistaSuperficie& vista, std::string* nombre = nullptr);

// Where the recorded frame "<prefix>RDnnffff.BMP" lies: a relative prefix is taken under the
// installation folder (when the file system exists), a rooted one as it stands.
std::string RutaFotogramaGrabado(const char* prefijo, int32_t numero, int32_t fotograma);

// Writes a recorded frame, over an old one even when that one is read-only. 1 on success.
int32_t EscribeFotogramaGrabado(const GEVistaSuperficie& vista, const char* prefijo, int32_t numero, int32_t fotograma);

// The raw blocks in which script conditions and operations save their fields: fixed-size name
// fields, padding bytes, heap texts and arrays behind a presence word. Every routine takes the
// direction (1 saves, 0 loads) and answers 0, or 1 when the stream fails or the saved data is
// impossible (then nothing past the field is touched).
#pragma once

#include <cstdint>
#include <memory>

class FlujoGrabaCarga;

constexpr int32_t TAM_NOMBRE_SCRIPT = 32;

// A 32-byte name field as it stands; after a load it always ends with a zero.
int32_t GrabaCargaNombreCrudo(int32_t direccion, char* nombre32, FlujoGrabaCarga* flujo);
// `n` padding bytes: zeros when saved, skipped when loaded.
int32_t GrabaCargaRelleno(int32_t direccion, uint32_t n, FlujoGrabaCarga* flujo);
// A heap text: a 32-bit presence word (0: no text), then the length counting the zero and that
// many bytes, the zero included. A load whose length is 0, runs past the data or whose last
// byte is not the zero fails.
int32_t GrabaCargaTextoScript(int32_t direccion, std::unique_ptr<char[]>& texto, FlujoGrabaCarga* flujo);
// A heap copy of a text (null gives null).
std::unique_ptr<char[]> CopiaTextoScript(const char* texto);

// Reads WAV files: the PCM format, the data chunk and an optional "smpl" loop, then the data
// itself, whole or piece by piece. Serves the sound registry (whole files into memory) and the
// streamed sounds (open, seek and read as they play).
//
// A file is refused, with a message that names it and says why, when it is not a RIFF "WAVE"
// file, its first chunk is not a "fmt " chunk of at least 16 bytes, its format is not 8- or
// 16-bit mono or stereo PCM at 100 to 200000 Hz, it has no "data" chunk (a chunk that runs past
// the end of the file ends the search), or its data holds not one byte. A data chunk longer than
// the file is held to the bytes present; a "smpl" loop that starts after its end, ends past the
// data present or does not fit its chunk is dropped and the sound plays unlooped. Chunks of odd
// size are followed by one pad byte.
#pragma once

#include <cstdint>
#include <string>

class Fichero;
struct DatosSonido;

class LectorWav {
public:
    // Longest path the reader opens (the ".WAV" added included).
    static constexpr size_t LONGITUD_RUTA = 259;

    LectorWav() = default;
    ~LectorWav() { Cierra(); }
    LectorWav(LectorWav&& otro) noexcept;
    LectorWav& operator=(LectorWav&& otro) noexcept;
    LectorWav(const LectorWav&) = delete;
    LectorWav& operator=(const LectorWav&) = delete;

    // Opens a file of the data folders by name: the name is upper-cased and ".WAV" is added when
    // it does not hold ".WAV". Fills the format, length and loop start of `datos` (not its PCM)
    // and leaves the file at the data's first byte. 0 on success, 1 on failure (the file is then
    // closed).
    int32_t Abre(const char* nombre, DatosSonido& datos);
    // The same on a stream already open, which the reader takes over (and closes, on failure
    // too). `nombre` only names the file in messages.
    int32_t AbreFichero(Fichero* fichero, DatosSonido& datos, const char* nombre);

    // Reads up to n bytes from the current position; the number read (0 when closed).
    int32_t Lee(void* destino, uint32_t n);
    // Moves to data offset + n; 0 on success.
    int32_t Busca(uint32_t n);
    int32_t BuscaInicio() { return Busca(0); }
    // Current position minus the data offset; -1 when closed.
    int32_t GetPosicion();
    void Cierra();

    bool IsAbierto() const { return fichero != nullptr; }
    uint32_t GetOffsetDatos() const { return offsetDatos; }
    // Why the last `Abre` failed, or what it held back; empty when nothing was said.
    const std::string& GetMensaje() const { return mensaje; }

private:
    int32_t Falla(const char* texto);
    void Avisa(const std::string& texto);
    int32_t LeeFormato(DatosSonido& datos);
    int32_t BuscaDatos(DatosSonido& datos);
    void LeeBucle(DatosSonido& datos, uint32_t tamanoDeclarado);

    Fichero* fichero = nullptr;
    uint32_t offsetDatos = 0;
    std::string nombre;
    std::string mensaje;
};

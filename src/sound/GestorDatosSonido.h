// The sound registry: every sound the game can play, known by a four-character code. At start-up
// it reads the sound list "SONIDOS.LIS" of the sound folder and registers, for each code, one or
// more WAV file names (the variants of that sound). Registration reads no audio: a code's WAV files
// are loaded on first use (or on a preload), and each play of a code with several variants picks
// one at random, never the same one twice in a row.
//
// The list is text. Everything up to a "*" is ignored; after it, spaces, then a code of four
// letters or digits (an entry whose code has another character is skipped, and the search for
// the next "*" resumes after those four characters), spaces, and file names separated by spaces
// up to a carriage return. Tabs and line feeds are not separators: lines end in CR LF. Each name
// is cut at its first "." (the reader adds ".WAV" again). A name longer than 35 characters, or
// one that would leave the sound folder (see NombreDatos.h), is refused with a message: its
// variant stays empty, as a missing file's would. The first entry of a code wins lookups.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/GeneradorAleatorio.h"
#include "sound/DatosSonido.h"

class GELienzo;

struct EntradaSonido {
    uint32_t codigo = 0;  // first letter in the most significant byte
    int32_t numVariantes = 0;  // 0 while not loaded; then the number of file names
    // One slot per file name once loaded; the files that failed leave empty slots at the end.
    std::vector<std::unique_ptr<DatosSonido>> variantes;
    std::vector<std::string> nombres;  // in list order; empty for a refused name
    int32_t ultimaVariante = -1;
};

class GestorDatosSonido {
public:
    static constexpr size_t LONGITUD_CARPETA = 259;
    static constexpr size_t LONGITUD_NOMBRE = 35;
    static constexpr int32_t NUM_CUBETAS = 16;
    static constexpr const char* NOMBRE_LISTA = "SONIDOS.LIS";

    GestorDatosSonido() = default;
    ~GestorDatosSonido() { Libera(); }
    GestorDatosSonido(const GestorDatosSonido&) = delete;
    GestorDatosSonido& operator=(const GestorDatosSonido&) = delete;

    // Frees any previous state, stores both folders (a "\" added when missing), seeds the
    // generator with "ELEARROBA" and reads the sound list of the sound folder. 0 on success; 1
    // when a folder is longer than 259 characters or the list cannot be opened or held.
    int32_t Inicializa(const char* carpetaSonidos, const char* carpetaStream);
    void Libera();
    bool IsInicializado() const { return inicializado; }

    // One sound of the code (loading the code's files on first use); null when the code is not
    // registered or the chosen variant did not load.
    const DatosSonido* GetDatos(uint32_t codigo);
    // Loads the code's files now when registered and not loaded yet.
    void Precarga(uint32_t codigo);
    // Frees every loaded sound (the registrations stay).
    void DescargaTodo();
    // The first file name of a registered code; null when none.
    const char* GetNombreArchivo(uint32_t codigo);
    // Draws the registry table from y; the next free y.
    int32_t PintaEstado(GELienzo& lienzo, int32_t y);

    // Replaces a folder (a "\" added when missing); 1 when too long.
    int32_t SetCarpetaSonidos(const char* carpeta);
    int32_t SetCarpetaStream(const char* carpeta);
    const std::string& GetCarpetaSonidos() const { return carpetaSonidos; }
    const std::string& GetCarpetaStream() const { return carpetaStream; }
    // The first entry of the code; null when none.
    EntradaSonido* BuscaEntrada(uint32_t codigo);
    // Appends an entry with these names (each checked as the list's are).
    EntradaSonido* RegistraEntrada(uint32_t codigo, const std::vector<std::string>& nombres);
    // Whether four characters are letters or digits.
    static bool IsCodigoValido(const char* caracteres);
    static uint32_t Codigo(const char* caracteres);

    int32_t GetNumCargados() const { return numCargados; }
    int32_t GetNumRegistrados() const { return numRegistrados; }

private:
    static int32_t Cubeta(uint32_t codigo);
    static int32_t GuardaCarpeta(const char* carpeta, std::string& destino);
    int32_t LeeLista();
    void AnalizaLista(const char* texto, size_t largo);
    std::string AceptaNombre(uint32_t codigo, std::string nombre) const;
    void CargaEntrada(EntradaSonido& entrada);

    std::array<std::vector<std::unique_ptr<EntradaSonido>>, NUM_CUBETAS> cubetas;
    std::string carpetaSonidos;
    std::string carpetaStream;
    int32_t numCargados = 0;
    int32_t numRegistrados = 0;
    GeneradorAleatorio generador;
    bool inicializado = false;
};

// The program's one sound registry (created by start-up).
extern GestorDatosSonido* g_GestorDatosSonido;

// The four characters of a code, first letter first.
std::string TextoCodigoSonido(uint32_t codigo);

// The list of player profiles and the owner of "PERFILES.DAT" in "OUTPUT\": each profile is a
// `ProgresoCampana` record. It also keeps the current difficulty of the game, which the
// difficulty functions read and set through it. One object exists from start-up to shutdown, and
// every change made through it is written to the file at once.
//
// The file (little-endian, no padding): the magic "0REP" (0x50455230), the next id, the current
// difficulty, the profile count N, then N profile records. It is replaced whole: the new contents
// go to a file beside it, which takes the old one's place only once written, so that a failed
// write leaves the old file as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Mision/ProgresoCampana.h"

class Fichero;
class SistemaFicheros;

class Perfiles {
public:
    static constexpr uint32_t MAGIA = 0x50455230;
    static constexpr const char* kCarpeta = "OUTPUT\\";
    static constexpr const char* kFichero = "PERFILES.DAT";
    static constexpr int32_t TAMANO_CABECERA = 16;
    // Answers of `Lee`: read whole; damaged (or a record refused); no file or a foreign one; no profiles.
    enum : int32_t { LEIDO = 0, DANADO = 1, SIN_FICHERO = 2, VACIO = 3 };

    Perfiles() = default;
    ~Perfiles() { Libera(); }
    Perfiles(const Perfiles&) = delete;
    Perfiles& operator=(const Perfiles&) = delete;

    // The file system the file goes through; g_SistemaFicheros when none is given.
    void PonSistemaFicheros(SistemaFicheros* s) { sistema = s; }

    // Frees any records, next id and difficulty 0, reads the file; on any answer but 0 adds the
    // default profile (text "DEFA") to the records read and writes the file. A file there that
    // was not read whole is first kept beside under a name of its own, and said so; one that
    // cannot be kept is not written over. Always 0.
    int32_t Inicializa();
    void Libera();
    // Reads the file: LEIDO, DANADO, SIN_FICHERO or VACIO.
    int32_t Lee();
    // The reading on a stream holding the file's bytes (`nombreFichero` names it in messages).
    int32_t LeeDe(Fichero* flujo, const char* nombreFichero);
    // Writes the file; false, with a message, when it could not be replaced (the old file stays).
    bool Graba();
    bool GrabaCambios() { return Graba(); }
    // The file's bytes into a stream; false when a byte could not be written.
    bool EscribeEn(Fichero* flujo) const;

    ProgresoCampana* GetPerfil(int32_t indice);
    int32_t GetNumPerfiles() const { return static_cast<int32_t>(progresos.size()); }
    ProgresoCampana* BuscaProgreso(int32_t id);
    // The id of the first record whose name equals the text, letter case ignored; -1 when none.
    int32_t BuscaIdPorNombre(const char* nombre) const;
    int32_t GetMaximoId() const;
    // A new profile with the next id; the file is written. The id given, or -1 when no id is left.
    int32_t Crea(const char* nombre);
    // Removes the first record with that id and writes the file. Ids are never given again: the
    // save files of a profile are named by its id.
    void Borra(int32_t id);
    void CambiaNombre(int32_t id, const char* nombre);
    void SetDificultad(int32_t valor);
    int32_t GetDificultad() const { return dificultad; }
    void SetDificultadPerfil(int32_t id, int32_t valor);
    void RegistraResultado(int32_t id, const char* carpeta, const char* fichero, const int32_t estadisticas[9],
                           const char* carpetaSiguiente, const char* ficheroSiguiente);
    void ActivaMision(int32_t id, const char* carpeta, const char* fichero);
    // Replaces the slot's texts when the record and the slot exist, then writes the file in any
    // case: 0 when the slot was replaced and the file written, else 1.
    int32_t SetTextosRanura(int32_t id, int32_t ranura, const char* descripcion, const char* fecha, const char* hora);
    // Reads one record and appends it: 0, or the record's failure (`ProgresoCampana::Lee`).
    int32_t LeeProgreso(Fichero* flujo, const char* nombreFichero);

    int32_t GetSiguienteId() const { return siguienteId; }
    bool IsCargado() const { return cargado; }

private:
    SistemaFicheros* GetSistema() const;
    void CreaDefecto();

    bool cargado = false;
    // Set when the file on disk was not read whole and no copy of it could be kept: it is then
    // never written over.
    bool protegido = false;
    // What the last reading found wrong, for the diagnostic output.
    std::string motivo;
    int32_t siguienteId = 0;
    std::vector<std::unique_ptr<ProgresoCampana>> progresos;
    int32_t dificultad = 0;
    SistemaFicheros* sistema = nullptr;
};

// The one list of profiles, created by start-up.
extern Perfiles* g_Perfiles;

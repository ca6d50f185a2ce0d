// A registered background block file ("FCDE"): its header record, directory of camera views and
// level entries, colour tables and the two streams it is read through (the directory's, used
// once on the main thread, and the worker's, used for every block read).
//
// Layout (little-endian, offsets from the start): "FCDE"; u32 version 0x10000 or 0x20000; u32 1;
// a 36-byte header record whose last u32 (offset 44) is the offset of the view table; the
// 320-byte YUV table. View table: u32 camera views (at most 8), u32 entries per view (at most
// 10), then one u32 entry offset per view and entry. With 5 views the first one stored is view
// 4. Entry: u32 level code, width, height, kept value, and in version 2 the number of block
// changes; then rows x columns u16 block numbers (0xFFFF none), the changes (16 bytes each:
// key, column, row, block) and the entry's blocks of 3592 bytes.
#pragma once

#include "EngineGrafico/Objetos3D/TablasColorFondo.h"
#include "EngineGrafico/Objetos3D/VistaCargaDinamica.h"

#include <cstdint>
#include <memory>
#include <string>

class Fichero;
class GEFiltroColor;

struct FicheroCargaDinamica {
    static constexpr uint32_t VERSION_1 = 0x10000;
    static constexpr uint32_t VERSION_2 = 0x20000;
    static constexpr uint32_t MAX_VISTAS = 8;
    static constexpr uint32_t MAX_NIVELES = 10;
    static constexpr int32_t TAMANO_CABECERA = 36;

    FicheroCargaDinamica() = default;
    ~FicheroCargaDinamica();
    FicheroCargaDinamica(const FicheroCargaDinamica&) = delete;
    FicheroCargaDinamica& operator=(const FicheroCargaDinamica&) = delete;

    // Reads the head, header record, colour table and directory from the stream. Every count,
    // offset, size, block number and change is checked against the file before it is used or
    // allocates. 0 on success; on failure a message in `error` and the record stays empty.
    int32_t Lee(Fichero& flujo, const GEFiltroColor* filtro, std::string* error = nullptr);
    void Libera();

    int32_t LeeDirectorio(Fichero& flujo, const GEFiltroColor* filtro, std::string* error);

    int32_t clave = 0;
    uint32_t version = 0;
    uint8_t cabecera[TAMANO_CABECERA] = {};
    VistaCargaDinamica directorio;
    TablasColorFondo tablas;
    // Owned streams; closed by Libera.
    Fichero* flujo = nullptr;
    Fichero* flujoBloques = nullptr;
};

// Whether a name read from data stays inside the data folder: relative, no drive, no "..".
bool IsRutaDatosSegura(const char* ruta);

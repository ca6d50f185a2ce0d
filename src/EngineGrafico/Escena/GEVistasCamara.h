// The camera views of a scenario shown from fixed cameras: reads the scenario's camera-view file,
// prepares one background record per view in the scenario view, loads each view's picture and
// masks on demand and frees them again; with it, the scenario's water file and the view blocks
// of its data file ("FDES"), whose scene-variant sections go to `GEDatosVistas`.
//
// Camera-view file (little-endian): u32 version 0 to 3; versions 1-3 a 24-byte name; versions
// 2-3 an order byte (1 when absent: the last view is the special one); u32 views; u32 occluder
// objects, four kept values, the occluder table's offset and the base of the per-view mask
// tables; version 0 the base of the pictures; the base of the mask data, a kept value and the
// offset of the occluder shapes (to the end of the file). Then one record per view (without an
// order byte the first one stored is the last view): f32 x, y (origin), rotation, tilt (degrees);
// u32 mask entries, their offset, a kept value; versions 1-3 the overlay picture's offset;
// version 0 the picture's offset and size; u32 mask data offset and size, two kept values;
// version 3 the alternative overlay's offset. A mask entry (32 bytes): u32 occluder, kept value,
// i32 x, y, width, height, u32 offset and size of its block in the view's mask data (versions 0-1
// a plain mask after a 16-byte head, versions 2-3 a delta mask after it). An occluder (28 bytes):
// kept value, u32 plane entries, three i32 (its position), u32 shape offset, kept value; a shape
// is a kept value, a plane equation and 8 bytes per entry, or two f32 of a point reference.
//
// Every count, offset and size is checked against the file before it is used or allocates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Fichero.h"
class VistasEscenario;

class GEVistasCamara {
public:
    enum : int32_t {
        BLOQUES_LEIDOS = 0,
        BLOQUES_SIN_FLUJO = 1,
        BLOQUES_CABECERA_CORTA = 4,
        BLOQUES_MAGIA_ERRONEA = 5,
        BLOQUES_CABECERA_INVALIDA = 6,
        BLOQUES_LIBRERIA_FALLIDA = 7,
        BLOQUES_BUSQUEDA_FALLIDA = 8,
        BLOQUES_BLOQUE_CORTO = 9,
        BLOQUES_LISTA_CORTA = 10,
    };
    static constexpr int32_t TAM_ENTRADA_MASCARA = 32;
    static constexpr int32_t TAM_OCLUIDOR = 28;
    static constexpr int32_t TAM_CABEZA_MASCARA = 16;
    static constexpr int32_t TAM_CABEZA_IMAGEN = 16 + 768;
    static constexpr int32_t TAM_BLOQUE = 32;

    struct EntradaMascara {
        uint32_t ocluidor = 0, guardado = 0;
        int32_t x = 0, y = 0, ancho = 0, alto = 0;
        uint32_t offset = 0, tam = 0;
    };
    struct Vista {
        float x = 0, y = 0, rotacionGrados = 0, inclinacionGrados = 0;
        int32_t rotacion = 0, inclinacion = 0;
        uint32_t numEntradas = 0, offsetEntradas = 0, guardado = 0;
        uint32_t offsetSuperpuesta = 0;
        uint32_t offsetImagen = 0, tamImagen = 0;
        uint32_t offsetDatos = 0, tamDatos = 0;
        uint32_t guardados[2] = {0, 0};
        uint32_t offsetAlternativa = 0;
        std::vector<EntradaMascara> entradas;
        int32_t numGrupos = 0;
        bool mascarasCargadas = false, colocada = false, preparacionExtra = false;
    };

    GEVistasCamara() = default;
    ~GEVistasCamara() { Libera(); }
    GEVistasCamara(const GEVistasCamara&) = delete;
    GEVistasCamara& operator=(const GEVistasCamara&) = delete;

    // Reads the camera file's header, view records and mask entries for the scenario view; then
    // the water file and the data file when they are named (data names, refused when they leave
    // the data folder). 0, or 1 on a failure with the camera file; with a data file named, the
    // result of its last read instead (the scene variants' when it opens).
    int32_t Carga(VistasEscenario* escenario, const char* camara, const char* agua, const char* datos);
    // The same from streams it takes (the camera stream is kept to read the views from).
    int32_t CargaDeFlujo(VistasEscenario* escenario, std::unique_ptr<Fichero> camara, std::unique_ptr<Fichero> agua,
                         std::unique_ptr<Fichero> datos);
    // The background records and the occluder objects of the scenario view (once). 0, or 1.
    int32_t PreparaVistas();
    // The view's picture and, when asked, its masks, then its placement. 0, or 1.
    int32_t PrecargaVista(int32_t vista, bool conMascaras);
    // The versions 1-3 overlay picture and the view's water surfaces. 0, or 1.
    int32_t CargaImagenVista(int32_t vista);
    // The view's mask groups; `indices` receives group << 16 | position per mask entry (-1 for an
    // entry whose mask could not be built). 0, or 1 (the groups are freed).
    int32_t CargaDatosVista(int32_t vista, std::vector<int32_t>& indices);
    // The blocks of the data file into the scenario view's view blocks: a code of the enumeration.
    int32_t LeeBloques(Fichero* flujo);

    void DescargaVista(int32_t vista);
    void LiberaMascarasVista(int32_t vista);
    void LiberaAguaVista(int32_t vista);
    void LiberaVistas();
    void Libera();

    int32_t GetNumVistas() const { return int32_t(vistas.size()); }
    const Vista* GetVista(int32_t i) const { return i >= 0 && i < GetNumVistas() ? &vistas[size_t(i)] : nullptr; }
    Vista* GetVista(int32_t i) { return i >= 0 && i < GetNumVistas() ? &vistas[size_t(i)] : nullptr; }
    int32_t GetIndiceVersion() const { return indiceVersion; }
    uint32_t GetVersion() const { return version; }
    uint8_t GetOrdenado() const { return ordenado; }
    const char* GetNombre() const { return nombre; }
    uint32_t GetNumOcluidores() const { return numOcluidores; }
    bool IsPreparada() const { return preparada; }

    // Views take their alternative overlay where they have one (off after Carga).
    bool alternativa = false;

private:
    int32_t LeeCabecera(Fichero& f);
    int32_t LeeEntradas(Fichero& f);
    // The camera stream: the one kept, or the file opened again by name (owned by `abierto`).
    Fichero* AbreCamara(std::unique_ptr<Fichero>& abierto);
    int32_t CargaImagen0(Fichero& f, int32_t vista);
    int32_t CargaSuperpuesta(Fichero& f, int32_t vista);
    int32_t CreaOcluidores(Fichero& f);
    int32_t CargaDatos(Fichero* datos);

    VistasEscenario* escenario = nullptr;
    int32_t indiceVersion = -1;
    uint32_t version = 0;
    uint8_t ordenado = 1;
    char nombre[25] = {};
    uint32_t numOcluidores = 0;
    uint32_t guardadosCabecera[4] = {0, 0, 0, 0};
    uint32_t offsetOcluidores = 0, baseTablasMascaras = 0, baseImagenes = 0;
    uint32_t baseDatosMascaras = 0, guardadoCabecera = 0, offsetFormas = 0;
    std::string nombreFichero;
    std::unique_ptr<Fichero> flujo;
    std::vector<Vista> vistas;
    bool preparada = false;
};

// The running mission's cache of graphic libraries (".GRL" files of "DATA\ANIMS\GRL\"), each
// loaded at most once per mission, and the set of sequence libraries: small data files of
// "DATA\ANIMS\" that name a graphic library and list named sprite sequences (frames of images of
// that library), with their advance speed and drawing mode.
//
// An entry made while its list is being walked cannot be linked into it; it is kept aside, still
// owned and found by later requests, and linked as soon as the list allows.
#pragma once

#include "EngineGrafico/Objetos3D/GEListaImagenes.h"
#include "base/CLista.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FlujoGrabaCarga;
class GELibreriaGrafica;
class NodoDatos;

class ListaLibreriasGraficas {
public:
    static constexpr size_t kTamRuta = 256;  // with the terminating NUL
    static constexpr const char* kCarpeta = "DATA\\ANIMS\\GRL\\";

    struct Entrada {
        char ruta[kTamRuta] = {};
        std::unique_ptr<GELibreriaGrafica> libreria;
        ~Entrada();
    };

    ListaLibreriasGraficas() = default;
    ~ListaLibreriasGraficas();
    ListaLibreriasGraficas(const ListaLibreriasGraficas&) = delete;
    ListaLibreriasGraficas& operator=(const ListaLibreriasGraficas&) = delete;

    // Deletes every cached library and marks the cache active (a mission is loaded).
    void Inicia();
    // Deletes every cached library and marks the cache inactive (the mission is deleted).
    void Libera();
    // Deletes every entry whose path is the folder plus `nombre`, with its library.
    void LiberaLibreria(const char* nombre);
    // Loads the library of every entry from its stored path (an entry that does not load keeps none).
    void Recarga();
    // The active flag (1 byte), the entry count (4 bytes) and each 256-byte path; reading appends
    // one entry per path and reloads them. 0, or 1 on a short or malformed stream.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // The library of folder plus `nombre`, loaded on first request (the path compared byte for
    // byte); null when it cannot be loaded or the name cannot become a path of the folder.
    GELibreriaGrafica* Get(const char* nombre);

    bool IsActiva() const { return activa; }
    CLista<Entrada*>& GetLista() { return entradas; }
    size_t GetNumEntradas() const { return entradas.GetCuenta() + sinEnlazar.size(); }

private:
    void Vacia();
    void Enlaza();
    Entrada* Busca(const char* ruta);

    bool activa = false;
    CLista<Entrada*> entradas;
    std::vector<std::unique_ptr<Entrada>> sinEnlazar;
};

// The graphic library of the cache (see `ListaLibreriasGraficas::Get`).
GELibreriaGrafica* GetLibreriaGrafica(ListaLibreriasGraficas* cache, const char* nombre);

class Secuencia2d {
public:
    // Reads a sequence over a graphic library; false (the frames freed) when "FRAMES" is missing
    // or an image is not in the library.
    bool Lee(const NodoDatos* bloque, GELibreriaGrafica* libreria);
    // Frame i, null when i is not below the frame count.
    GEListaImagenes* GetFrame(int32_t i);
    // Clears every image pointer (the frames keep their sizes).
    void OlvidaImagenes();

    bool valida = false;
    bool bucle = true;
    char nombre[32] = {};
    int32_t GetNumFrames() const { return static_cast<int32_t>(frames.size()); }

private:
    std::vector<GEListaImagenes> frames;
};

class LibreriaSecuencias {
public:
    // Drawing modes (the low four bits are the 2D library's) and the background-bitmap bit.
    enum : int32_t { MODO_SOLIDO = 1, MODO_SUSTRACTIVO = 2, MODO_MEDIO = 3, MODO_ADITIVO = 5, BITMAPS_FONDO = 0x400 };

    // Loads "DATA\ANIMS\" + nombre, taking its graphic library from the cache. 0, or 1.
    int32_t Carga(const char* nombre, ListaLibreriasGraficas* cache);
    // Sequence i (0 <= i < count); null outside.
    Secuencia2d* GetSecuencia(int32_t i);

    bool cargada = false;
    float velocidadAvance = 1.0f;
    bool sigueCurvaAmbiente = true;
    float alturaPegotes = 0.0f;
    int32_t modoPintado = MODO_SOLIDO;
    std::string nombre;
    std::string nombreLibreria;
    GELibreriaGrafica* libreria = nullptr;  // owned by the cache
    int32_t GetNumSecuencias() const { return static_cast<int32_t>(secuencias.size()); }

private:
    std::vector<Secuencia2d> secuencias;
};

class ConjuntoLibreriasSecuencias {
public:
    explicit ConjuntoLibreriasSecuencias(ListaLibreriasGraficas* cacheGrafica = nullptr) : cache(cacheGrafica) {}
    ~ConjuntoLibreriasSecuencias();
    ConjuntoLibreriasSecuencias(const ConjuntoLibreriasSecuencias&) = delete;
    ConjuntoLibreriasSecuencias& operator=(const ConjuntoLibreriasSecuencias&) = delete;

    void Inicia();
    void Libera();
    // The first loaded library of that name (any letter case), else a new one loaded from
    // "DATA\ANIMS\" + nombre; null when it does not load (a later request tries again).
    LibreriaSecuencias* GetLibreria(const char* nombre);

    void SetCache(ListaLibreriasGraficas* c) { cache = c; }
    bool IsActivo() const { return activo; }
    CLista<LibreriaSecuencias*>& GetLista() { return librerias; }
    size_t GetNumLibrerias() const { return librerias.GetCuenta() + sinEnlazar.size(); }

private:
    void Vacia();
    void Enlaza();

    bool activo = false;
    ListaLibreriasGraficas* cache = nullptr;
    CLista<LibreriaSecuencias*> librerias;
    std::vector<std::unique_ptr<LibreriaSecuencias>> sinEnlazar;
};

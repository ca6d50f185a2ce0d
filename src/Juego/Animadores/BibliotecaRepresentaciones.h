// The library of loaded character representations while a mission is loaded: the first request
// for a file name loads it, later requests (in any letter case) share the same object. It owns the
// set of graphic libraries the representations use, and, when the global parameter
// "QUE_NO_APAREZCAN_BICHOS_JAPONESES" is set, loads German soldiers in place of Japanese ones.
//
// A representation made while the list is being walked cannot be linked into it; it is kept aside,
// still owned and found by later requests, and linked as soon as the list allows.
#pragma once

#include "base/CLista.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEConjuntoLibrerias;
class GEDirectorioAnims;
class Representacion;
class TablaMacros;

class BibliotecaRepresentaciones {
public:
    static constexpr const char* kParametroSinJaponeses = "QUE_NO_APAREZCAN_BICHOS_JAPONESES";

    BibliotecaRepresentaciones();
    ~BibliotecaRepresentaciones();
    BibliotecaRepresentaciones(const BibliotecaRepresentaciones&) = delete;
    BibliotecaRepresentaciones& operator=(const BibliotecaRepresentaciones&) = delete;

    // Empties a previous state, reads the option, makes a fresh library set. 0.
    int32_t Inicializa();
    // Deletes every representation and the library set.
    void Vacia();
    // The representation of that file, loaded on first request; null when it does not load.
    Representacion* GetRepresentacion(const char* nombre);
    // The substituted name when the option is set and the name is in the table, else the name.
    const char* TraduceNombre(const char* nombre) const;
    // The loaded representation of that name (any letter case); never loads.
    Representacion* Busca(const char* nombre);

    // Where the models come from: the given directory, else the running world's.
    GEDirectorioAnims* GetDirectorioAnims() const;
    void SetDirectorioAnims(GEDirectorioAnims* d) { directorio = d; }
    // The running mission's macro table, handed to the data files (null: none).
    TablaMacros* GetMacros() const { return macros; }
    void SetMacros(TablaMacros* t) { macros = t; }

    bool IsInicializada() const { return inicializada != 0; }
    bool IsSinJaponeses() const { return sinJaponeses != 0; }
    GEConjuntoLibrerias* GetLibrerias() const { return librerias.get(); }
    CLista<Representacion*>& GetLista() { return representaciones; }
    size_t GetNumSinEnlazar() const { return sinEnlazar.size(); }

private:
    void Enlaza();

    uint8_t inicializada = 0;
    uint8_t sinJaponeses = 0;
    CLista<Representacion*> representaciones;
    std::unique_ptr<GEConjuntoLibrerias> librerias;
    std::vector<std::unique_ptr<Representacion>> sinEnlazar;
    GEDirectorioAnims* directorio = nullptr;
    TablaMacros* macros = nullptr;
};

// The substitution table: (requested, loaded instead), searched in order.
struct SustitucionAni {
    const char* pedido;
    const char* cargado;
};
extern const SustitucionAni TablaSustitucionAni[6];

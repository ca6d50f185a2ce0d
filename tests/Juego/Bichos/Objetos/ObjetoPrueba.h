// Item bichos for the item tests: a bicho with a behaviour kind and its own block of kind-data
// words, and a table of global parameters.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"

struct ObjetoPrueba {
    Bicho bicho;
    int32_t datos[48] = {};
    explicit ObjetoPrueba(int32_t tipo = 0) { bicho.SetTipoCompor(tipo, datos, sizeof datos); }
    Bicho* operator->() { return &bicho; }
    Bicho* Ptr() { return &bicho; }
};

// Global parameters by key; absent keys read 0. Installed while the object lives.
struct ParametrosPrueba : ParametrosObjetos {
    std::map<std::string, int32_t> valores;
    ParametrosPrueba() { PonParametrosObjetos(this); }
    ~ParametrosPrueba() override { PonParametrosObjetos(nullptr); }
    int32_t GetParametro(const char* clave) override
    {
        auto it = valores.find(clave);
        return it != valores.end() ? it->second : 0;
    }
};

// An ammunition weapon: units and ammunition.
inline void Arma(ObjetoPrueba& o, int32_t unidades, int32_t municion)
{
    o.datos[0] = unidades;
    o.datos[1] = municion;
}
// A magazine: cartridges, units, type.
inline void Cargador(ObjetoPrueba& o, int32_t balas, int32_t unidades, int32_t tipo)
{
    o.datos[0] = balas;
    o.datos[1] = unidades;
    o.datos[2] = tipo;
}
// A suit: type, rank, wear, units.
inline void Traje(ObjetoPrueba& o, int32_t tipo, int32_t rango, int32_t desgaste, int32_t unidades)
{
    o.datos[0] = tipo;
    o.datos[1] = rango;
    o.datos[4] = desgaste;
    o.datos[6] = unidades;
}

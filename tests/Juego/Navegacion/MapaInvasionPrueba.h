// A small world for the invasion map's tests: one scenario "EXTERIOR" (two floor polygons, the
// second one of a scenario "INTERIOR"), named bichos that are only addresses the graph passes
// around, their behaviour kinds, doors and their other sides, fences and named positions.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EntornoMapaInvasion.h"
#include "Juego/Navegacion/MI_Mapa.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

class EntornoPrueba : public EntornoMapaInvasion {
public:
    // Points with x below 5000 lie on the exterior's floor, the others on the interior's; a
    // point with a negative x lies on no floor.
    int32_t GetNumEscenario(const char* nombre) override
    {
        const std::string n = nombre;
        return n == "EXTERIOR" ? 0 : n == "INTERIOR" ? 1 : -1;
    }
    PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto) override
    {
        if (punto.x < 0.0f || escenario < 0 || escenario > 1) return nullptr;
        return &suelos[escenario];
    }
    int32_t GetEscenarioPoligono(const PoligonoMapa* poligono) override
    {
        return poligono == &suelos[0] ? 0 : poligono == &suelos[1] ? 1 : -1;
    }
    Bicho* BuscaBicho(const char* nombre) override
    {
        auto it = bichos.find(nombre);
        return it != bichos.end() ? it->second : nullptr;
    }
    Vector3D GetPosicionBicho(const Bicho* bicho) override { return lugares[bicho]; }
    PoligonoMapa* GetPoligonoBicho(const Bicho* bicho) override { return suelosBicho[bicho]; }
    int32_t GetTipoCompor(const Bicho* bicho) override
    {
        auto it = tipos.find(bicho);
        return it != tipos.end() ? it->second : 0;
    }
    Bicho* GetPuertaOtroLado(Bicho* puerta) override
    {
        auto it = otroLado.find(puerta);
        return it != otroLado.end() ? it->second : nullptr;
    }
    bool IsAlambradaRota(const Bicho* b) override { return rotas.count(b) != 0; }
    bool IsAlambradaOcupada(const Bicho* b) override { return alambradasOcupadas.count(b) != 0; }
    bool HayEsperaLibreAlambrada(const Bicho* b) override { return esperaLibre.count(b) != 0; }
    Posicion* BuscaPosicion(const char* nombre) override
    {
        auto it = posiciones.find(nombre);
        return it != posiciones.end() ? it->second : nullptr;
    }
    bool IsPosicionOcupada(const Posicion* p) override { return posicionesOcupadas.count(p) != 0; }

    // A bicho or a position of that name (made on first use).
    Bicho* UnBicho(const std::string& nombre)
    {
        if (!bichos.count(nombre)) bichos[nombre] = reinterpret_cast<Bicho*>(&almacen[siguiente++]);
        return bichos[nombre];
    }
    Posicion* UnaPosicion(const std::string& nombre)
    {
        if (!posiciones.count(nombre)) posiciones[nombre] = reinterpret_cast<Posicion*>(&almacen[siguiente++]);
        return posiciones[nombre];
    }
    void Puerta(const std::string& a, const std::string& b)
    {
        tipos[UnBicho(a)] = 2;
        tipos[UnBicho(b)] = 2;
        otroLado[UnBicho(a)] = UnBicho(b);
        otroLado[UnBicho(b)] = UnBicho(a);
    }
    void Alambrada(const std::string& a) { tipos[UnBicho(a)] = TIPO_COMPOR_ALAMBRADA; }
    // The name of a bicho or position address; "?" when unknown.
    std::string Nombre(const void* p) const
    {
        for (const auto& [n, b] : bichos)
            if (b == p) return n;
        for (const auto& [n, q] : posiciones)
            if (q == p) return n;
        return "?";
    }

    PoligonoMapa suelos[2];
    std::map<std::string, Bicho*> bichos;
    std::map<std::string, Posicion*> posiciones;
    std::map<const Bicho*, int32_t> tipos;
    std::map<Bicho*, Bicho*> otroLado;
    std::map<const Bicho*, Vector3D> lugares;
    std::map<const Bicho*, PoligonoMapa*> suelosBicho;
    std::set<const Bicho*> rotas;
    std::set<const Bicho*> alambradasOcupadas;
    std::set<const Bicho*> esperaLibre;
    std::set<const Posicion*> posicionesOcupadas;

private:
    std::max_align_t almacen[64] = {};
    int32_t siguiente = 0;
};

// A data text parsed; its root stays valid while the object lives.
class TextoMapa {
public:
    explicit TextoMapa(const std::string& texto) { ok = fichero.LeeTexto(texto.c_str(), nullptr) == 0; }
    const NodoDatos* Raiz() const { return ok ? fichero.GetRaiz() : nullptr; }
    bool ok = false;

private:
    FicheroDatosTexto fichero;
};

// Reads a graph in both passes; 0 when both succeed.
inline int32_t LeeMapa(MI_Mapa& mapa, const TextoMapa& texto)
{
    const int32_t primera = mapa.Lee(texto.Raiz());
    const int32_t segunda = mapa.CompruebaAristas(texto.Raiz());
    return primera != 0 ? primera : segunda;
}

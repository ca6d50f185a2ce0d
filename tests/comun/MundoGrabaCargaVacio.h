#pragma once
// A world save hook that knows nothing: every reference saves as none and loads as null, and a
// bicho is its own referenceable. Test hooks derive from it and answer only what they need.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaMundo.h"

class MundoGrabaCargaVacio : public MundoGrabaCarga {
public:
    const char* NombreBicho(const Bicho*) override { return nullptr; }
    Bicho* BuscaBicho(const char*) override { return nullptr; }
    const char* NombreEnte(const Ente*) override { return nullptr; }
    Ente* BuscaEnte(const char*) override { return nullptr; }
    const char* NombreArea(const Area*) override { return nullptr; }
    Area* BuscaArea(const char*) override { return nullptr; }
    const char* NombrePosicion(const PosicionNombrada*) override { return nullptr; }
    PosicionNombrada* BuscaPosicion(const char*) override { return nullptr; }
    const char* NombreLuz(const Luz*) override { return nullptr; }
    Luz* BuscaLuz(const char*) override { return nullptr; }
    const char* NombreRuta(const Ruta*) override { return nullptr; }
    Ruta* BuscaRuta(const char*) override { return nullptr; }
    const char* NombreCable(const Cable*) override { return nullptr; }
    Cable* BuscaCable(const char*) override { return nullptr; }
    const char* NombreScriptEvento(const ScriptEvento*) override { return nullptr; }
    ScriptEvento* BuscaScriptEvento(const char*) override { return nullptr; }
    const char* NombreParedGolpeable(const ParedGolpeableDatos*) override { return nullptr; }
    ParedGolpeableDatos* BuscaParedGolpeable(const char*) override { return nullptr; }
    Bicho* BichoDeEnte(const Ente*) override { return nullptr; }
    Ente* GetEnteDeBicho(const Bicho*) override { return nullptr; }
    Ente* EnteAdjuntoDeBicho(Bicho*) override { return nullptr; }
    Bicho* BichoDeDummy(const Dummy*) override { return nullptr; }
    Dummy* GetDummyDeBicho(const Bicho*) override { return nullptr; }
    int32_t ClaveObjetoEfecto(const ObjetoEfecto*) override { return -1; }
    ObjetoEfecto* BuscaObjetoEfecto(int32_t) override { return nullptr; }
    int32_t GetIndiceRuido(const Ruido*) override { return -1; }
    Ruido* GetRuidoPorIndice(int32_t) override { return nullptr; }
    int32_t ClaveDescripcionFachada(const DescripcionFachada*) override { return -1; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t) override { return nullptr; }
    int32_t GetIndicePathTool(const PathTool*) override { return -1; }
    PathTool* GetPathTool(int32_t) override { return nullptr; }
    int32_t ClaveCableDinamico(const CableDinamico*) override { return -1; }
    CableDinamico* BuscaCableDinamico(int32_t) override { return nullptr; }
    bool IndicesPoligono(const PoligonoMapa*, int32_t&, int32_t&) override { return false; }
    PoligonoMapa* BuscaPoligono(int32_t, int32_t) override { return nullptr; }
    PoligonoMapa* DuenoTramo(const TramoPoligono*, int32_t&) override { return nullptr; }
    TramoPoligono* GetTramo(PoligonoMapa*, int32_t) override { return nullptr; }
    bool HayBancoGrafos() override { return false; }
    int32_t GetIndiceGrafo(const GrafoRailes*) override { return -1; }
    GrafoRailes* GetGrafoPorIndice(int32_t) override { return nullptr; }
    GrafoRailes* GetGrafoPorClave(int32_t) override { return nullptr; }
    int32_t ClaveGrafo(const GrafoRailes*) override { return -1; }
    int32_t ClaveNodo(const NodoGrafoRailes*, GrafoRailes*&) override { return -1; }
    NodoGrafoRailes* BuscaNodo(GrafoRailes*, int32_t) override { return nullptr; }
    int32_t ClaveArista(const AristaGrafoRailes*, GrafoRailes*&) override { return -1; }
    AristaGrafoRailes* BuscaArista(GrafoRailes*, int32_t) override { return nullptr; }
    Bicho* CreaBicho() override { return nullptr; }
    Ente* CreaEntePorNombre(const char*) override { return nullptr; }
    Referenciable* ReferenciableDeBicho(Bicho* b) override { return b; }
    Bicho* BichoDeReferenciable(Referenciable* r) override { return dynamic_cast<Bicho*>(r); }
    Referenciable* ReferenciableDeEnte(Ente*) override { return nullptr; }
    Ente* EnteDeReferenciable(Referenciable*) override { return nullptr; }
};

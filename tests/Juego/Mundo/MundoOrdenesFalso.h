#pragma once
// A small world for the order tests: bichos, dummies, cables, facade descriptions, polygons in two
// scenes and their edges, found by name, key or index as the save routines ask, and the scene of
// each polygon for the position comparisons. The objects are plain records handed out as opaque
// pointers of the classes the game declares.
#include <deque>
#include <string>

#include "base/GeometriaEscenarioInterfaz.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

struct ObjetoFalso {
    std::string nombre;
    int32_t clave = -1;
    int32_t escena = -1;
    int32_t indice = -1;
    ObjetoFalso* dueno = nullptr;  // a dummy's bicho, an edge's polygon
};

template <class T>
T* Opaco(ObjetoFalso* o)
{
    return reinterpret_cast<T*>(o);
}
template <class T>
ObjetoFalso* Real(const T* o)
{
    return reinterpret_cast<ObjetoFalso*>(const_cast<T*>(o));
}

class MundoOrdenesFalso : public MundoGrabaCarga, public InterfazGeometriaEscenario {
public:
    MundoOrdenesFalso()
    {
        for (const char* n : {"Comando", "Boina", "Valla", "Piedra"}) bichos.push_back({n});
        dummies.push_back({"", -1, -1, -1, &bichos[1]});
        cables.push_back({"CableNorte"});
        fachadas.push_back({"", 40});
        fachadas.push_back({"", 41});
        for (int32_t e = 0; e < 2; ++e)
            for (int32_t i = 0; i < 3; ++i) poligonos.push_back({"", -1, e, i});
        for (ObjetoFalso& p : poligonos)
            for (int32_t t = 0; t < 3; ++t) tramos.push_back({"", -1, -1, t, &p});
        PonMundoGrabaCarga(this);
        g_InterfazGeometriaEscenario = this;
    }
    ~MundoOrdenesFalso() override
    {
        PonMundoGrabaCarga(nullptr);
        g_InterfazGeometriaEscenario = nullptr;
    }

    Bicho* GetBicho(int i) { return Opaco<Bicho>(&bichos[i]); }
    Dummy* GetDummy(int i) { return Opaco<Dummy>(&dummies[i]); }
    Cable* GetCable(int i) { return Opaco<Cable>(&cables[i]); }
    DescripcionFachada* GetFachada(int i) { return Opaco<DescripcionFachada>(&fachadas[i]); }
    PoligonoMapa* GetPoligono(int escena, int i) { return Opaco<PoligonoMapa>(&poligonos[escena * 3 + i]); }
    TramoPoligono* GetTramo_(int escena, int poligono, int t)
    {
        return Opaco<TramoPoligono>(&tramos[(escena * 3 + poligono) * 3 + t]);
    }

    const char* NombreBicho(const Bicho* b) override { return Real(b)->nombre.c_str(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (ObjetoFalso& b : bichos)
            if (b.nombre == n) return Opaco<Bicho>(&b);
        return nullptr;
    }
    Bicho* BichoDeDummy(const Dummy* d) override { return Opaco<Bicho>(Real(d)->dueno); }
    Dummy* GetDummyDeBicho(const Bicho* b) override
    {
        for (ObjetoFalso& d : dummies)
            if (d.dueno == Real(b)) return Opaco<Dummy>(&d);
        return nullptr;
    }
    const char* NombreCable(const Cable* c) override { return Real(c)->nombre.c_str(); }
    Cable* BuscaCable(const char* n) override
    {
        for (ObjetoFalso& c : cables)
            if (c.nombre == n) return Opaco<Cable>(&c);
        return nullptr;
    }
    int32_t ClaveDescripcionFachada(const DescripcionFachada* d) override { return Real(d)->clave; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t clave) override
    {
        for (ObjetoFalso& f : fachadas)
            if (f.clave == clave) return Opaco<DescripcionFachada>(&f);
        return nullptr;
    }
    bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& escena) override
    {
        poligono = Real(p)->indice;
        escena = Real(p)->escena;
        return true;
    }
    PoligonoMapa* BuscaPoligono(int32_t escena, int32_t poligono) override
    {
        if (escena < 0 || escena > 1 || poligono < 0 || poligono > 2) return nullptr;
        return GetPoligono(escena, poligono);
    }
    PoligonoMapa* DuenoTramo(const TramoPoligono* t, int32_t& indice) override
    {
        indice = Real(t)->indice;
        return Opaco<PoligonoMapa>(Real(t)->dueno);
    }
    TramoPoligono* GetTramo(PoligonoMapa* p, int32_t i) override
    {
        if (i < 0 || i > 2) return nullptr;
        return GetTramo_(Real(p)->escena, Real(p)->indice, i);
    }

    // The scene geometry of a polygon: one stand-in per scene.
    GeometriaEscenario* GetGeometria(const PoligonoMapa* p) override
    {
        return Opaco<GeometriaEscenario>(&escenas[Real(p)->escena]);
    }
    void IncrementaMarcaVisitaPoligonos(GeometriaEscenario*) override {}
    int32_t GetMarcaVisita(const GeometriaEscenario*) override { return 0; }
    int32_t GetMarcaVisita(const PoligonoMapa*) override { return 0; }
    void SetMarcaVisita(PoligonoMapa*, int32_t) override {}
    int32_t GetNumAristas(const PoligonoMapa*) override { return 3; }
    PoligonoMapa* GetVecino(const PoligonoMapa*, int32_t) override { return nullptr; }

    // What the orders never reach.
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
    const char* NombreScriptEvento(const ScriptEvento*) override { return nullptr; }
    ScriptEvento* BuscaScriptEvento(const char*) override { return nullptr; }
    const char* NombreParedGolpeable(const ParedGolpeableDatos*) override { return nullptr; }
    ParedGolpeableDatos* BuscaParedGolpeable(const char*) override { return nullptr; }
    Bicho* BichoDeEnte(const Ente*) override { return nullptr; }
    Ente* GetEnteDeBicho(const Bicho*) override { return nullptr; }
    Ente* EnteAdjuntoDeBicho(Bicho*) override { return nullptr; }
    int32_t ClaveObjetoEfecto(const ObjetoEfecto*) override { return -1; }
    ObjetoEfecto* BuscaObjetoEfecto(int32_t) override { return nullptr; }
    int32_t GetIndiceRuido(const Ruido*) override { return -1; }
    Ruido* GetRuidoPorIndice(int32_t) override { return nullptr; }
    int32_t GetIndicePathTool(const PathTool*) override { return -1; }
    PathTool* GetPathTool(int32_t) override { return nullptr; }
    int32_t ClaveCableDinamico(const CableDinamico*) override { return -1; }
    CableDinamico* BuscaCableDinamico(int32_t) override { return nullptr; }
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
    Referenciable* ReferenciableDeBicho(Bicho*) override { return nullptr; }
    Bicho* BichoDeReferenciable(Referenciable*) override { return nullptr; }
    Referenciable* ReferenciableDeEnte(Ente*) override { return nullptr; }
    Ente* EnteDeReferenciable(Referenciable*) override { return nullptr; }

    std::deque<ObjetoFalso> bichos, dummies, cables, fachadas, poligonos, tramos;
    ObjetoFalso escenas[2];
};

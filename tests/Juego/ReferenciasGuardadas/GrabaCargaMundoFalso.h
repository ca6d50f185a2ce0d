#pragma once
// A small world for the save tests: a few objects of every kind the field routines reach, found
// by name, key or index the way the real world answers.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/EnlaceLista.h"
#include "Juego/Comun/GrabaCargaMundo.h"

class Bicho : public Referenciable {
public:
    explicit Bicho(std::string n = "") : nombre(std::move(n)) {}
    std::string nombre;
    Ente* adjunto = nullptr;
};
class Ente : public Referenciable {
public:
    Ente(std::string n, Bicho* b, std::string c = "EnteBase") : nombre(std::move(n)), bicho(b), clase(std::move(c)) {}
    std::string nombre;
    Bicho* bicho;
    std::string clase;
};
class Dummy {
public:
    Bicho* dueno = nullptr;
};
#define OBJETO_CON_NOMBRE(T)                                                                                           \
    class T {                                                                                                          \
    public:                                                                                                            \
        std::string nombre;                                                                                            \
    };
OBJETO_CON_NOMBRE(Area)
OBJETO_CON_NOMBRE(PosicionNombrada)
OBJETO_CON_NOMBRE(Luz)
OBJETO_CON_NOMBRE(Ruta)
OBJETO_CON_NOMBRE(Cable)
OBJETO_CON_NOMBRE(ScriptEvento)
OBJETO_CON_NOMBRE(ParedGolpeableDatos)
#undef OBJETO_CON_NOMBRE
#define OBJETO_CON_CLAVE(T)                                                                                            \
    class T {                                                                                                          \
    public:                                                                                                            \
        int32_t clave;                                                                                                 \
    };
OBJETO_CON_CLAVE(ObjetoEfecto)
OBJETO_CON_CLAVE(Ruido)
OBJETO_CON_CLAVE(DescripcionFachada)
OBJETO_CON_CLAVE(PathTool)
OBJETO_CON_CLAVE(CableDinamico)
#undef OBJETO_CON_CLAVE
class TramoPoligono {
public:
    PoligonoMapa* dueno = nullptr;
    int32_t indice = 0;
};
class PoligonoMapa {
public:
    int32_t escena = 0, indice = 0;
    TramoPoligono tramos[3];
};
class NodoGrafoRailes {
public:
    int32_t clave = 0;
    GrafoRailes* grafo = nullptr;
};
class AristaGrafoRailes {
public:
    int32_t clave = 0;
    GrafoRailes* grafo = nullptr;
};
class GrafoRailes {
public:
    int32_t clave = 0;
    NodoGrafoRailes nodos[2];
    AristaGrafoRailes aristas[2];
};

class MundoFalso : public MundoGrabaCarga {
public:
    MundoFalso()
    {
        for (const char* n : {"Cabo", "Sargento", "Espia"}) bichos.push_back(std::make_unique<Bicho>(n));
        entes.push_back(std::make_unique<Ente>("EnteCabo", bichos[0].get()));
        entes.push_back(std::make_unique<Ente>("EnteEspia", bichos[2].get()));
        bichos[0]->adjunto = entes[0].get();
        bichos[2]->adjunto = entes[1].get();
        dummies = {{bichos[1].get()}, {bichos[2].get()}};
        areas = {{"Muro"}, {"Verja"}};
        posiciones = {{"Punto1"}, {"Punto2"}};
        luces = {{"Farol"}};
        rutas = {{"RutaPatrulla"}};
        cables = {{"CableAlto"}};
        scripts = {{"AlAlarma"}};
        paredes = {{"ParedRota"}, {"ParedSana"}};
        efectos = {{100}, {200}};
        ruidos = {{0}, {1}};
        fachadas = {{7}};
        pathTools = {{0}, {1}, {2}};
        cablesDin = {{55}};
        for (int e = 0; e < 2; ++e)
            for (int i = 0; i < 4; ++i) {
                PoligonoMapa& p = poligonos[e][i];
                p.escena = e;
                p.indice = i;
                for (int t = 0; t < 3; ++t) p.tramos[t] = {&p, t};
            }
        for (int g = 0; g < 2; ++g) {
            grafos[g].clave = 40 + g;
            for (int k = 0; k < 2; ++k) {
                grafos[g].nodos[k] = {10 * g + k, &grafos[g]};
                grafos[g].aristas[k] = {20 * g + k, &grafos[g]};
            }
        }
    }

    template <typename T>
    static T* PorNombre(std::vector<T>& v, const char* n)
    {
        for (T& x : v)
            if (x.nombre == n) return &x;
        return nullptr;
    }
    template <typename T>
    static T* PorClave(std::vector<T>& v, int32_t c)
    {
        for (T& x : v)
            if (x.clave == c) return &x;
        return nullptr;
    }

    const char* NombreBicho(const Bicho* b) override { return b->nombre.c_str(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (auto& b : bichos)
            if (b->nombre == n) return b.get();
        return nullptr;
    }
    const char* NombreEnte(const Ente* e) override { return e->nombre.c_str(); }
    Ente* BuscaEnte(const char* n) override
    {
        for (auto& e : entes)
            if (e->nombre == n) return e.get();
        return nullptr;
    }
    const char* NombreArea(const Area* a) override { return a->nombre.c_str(); }
    Area* BuscaArea(const char* n) override { return PorNombre(areas, n); }
    const char* NombrePosicion(const PosicionNombrada* p) override { return p->nombre.c_str(); }
    PosicionNombrada* BuscaPosicion(const char* n) override { return PorNombre(posiciones, n); }
    const char* NombreLuz(const Luz* l) override { return l->nombre.c_str(); }
    Luz* BuscaLuz(const char* n) override { return PorNombre(luces, n); }
    const char* NombreRuta(const Ruta* r) override { return r->nombre.c_str(); }
    Ruta* BuscaRuta(const char* n) override { return PorNombre(rutas, n); }
    const char* NombreCable(const Cable* c) override { return c->nombre.c_str(); }
    Cable* BuscaCable(const char* n) override { return PorNombre(cables, n); }
    const char* NombreScriptEvento(const ScriptEvento* s) override { return s->nombre.c_str(); }
    ScriptEvento* BuscaScriptEvento(const char* n) override { return PorNombre(scripts, n); }
    const char* NombreParedGolpeable(const ParedGolpeableDatos* p) override { return p->nombre.c_str(); }
    ParedGolpeableDatos* BuscaParedGolpeable(const char* n) override { return PorNombre(paredes, n); }

    Bicho* BichoDeEnte(const Ente* e) override { return e->bicho; }
    Ente* GetEnteDeBicho(const Bicho* b) override
    {
        for (auto& e : entes)
            if (e->bicho == b) return e.get();
        return nullptr;
    }
    Ente* EnteAdjuntoDeBicho(Bicho* b) override { return b->adjunto; }
    Bicho* BichoDeDummy(const Dummy* d) override { return d->dueno; }
    Dummy* GetDummyDeBicho(const Bicho* b) override
    {
        for (Dummy& d : dummies)
            if (d.dueno == b) return &d;
        return nullptr;
    }

    int32_t ClaveObjetoEfecto(const ObjetoEfecto* o) override { return o->clave; }
    ObjetoEfecto* BuscaObjetoEfecto(int32_t c) override { return PorClave(efectos, c); }
    int32_t GetIndiceRuido(const Ruido* r) override { return r->clave; }
    Ruido* GetRuidoPorIndice(int32_t i) override { return PorClave(ruidos, i); }
    int32_t ClaveDescripcionFachada(const DescripcionFachada* d) override { return d->clave; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t c) override { return PorClave(fachadas, c); }
    int32_t GetIndicePathTool(const PathTool* p) override { return p->clave; }
    PathTool* GetPathTool(int32_t i) override { return PorClave(pathTools, i); }
    int32_t ClaveCableDinamico(const CableDinamico* c) override { return c->clave; }
    CableDinamico* BuscaCableDinamico(int32_t c) override { return PorClave(cablesDin, c); }

    bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& escena) override
    {
        if (!conGeometria) return false;
        poligono = p->indice;
        escena = p->escena;
        return true;
    }
    PoligonoMapa* BuscaPoligono(int32_t escena, int32_t poligono) override
    {
        if (!conGeometria || escena < 0 || escena >= 2 || poligono < 0 || poligono >= 4) return nullptr;
        return &poligonos[escena][poligono];
    }
    PoligonoMapa* DuenoTramo(const TramoPoligono* t, int32_t& indice) override
    {
        indice = t->indice;
        return t->dueno;
    }
    TramoPoligono* GetTramo(PoligonoMapa* p, int32_t i) override { return i >= 0 && i < 3 ? &p->tramos[i] : nullptr; }

    bool HayBancoGrafos() override { return conGrafos; }
    int32_t GetIndiceGrafo(const GrafoRailes* g) override { return static_cast<int32_t>(g - grafos); }
    GrafoRailes* GetGrafoPorIndice(int32_t i) override { return i >= 0 && i < 2 ? &grafos[i] : nullptr; }
    GrafoRailes* GetGrafoPorClave(int32_t c) override
    {
        for (auto& g : grafos)
            if (g.clave == c) return &g;
        return nullptr;
    }
    int32_t ClaveGrafo(const GrafoRailes* g) override { return g->clave; }
    int32_t ClaveNodo(const NodoGrafoRailes* n, GrafoRailes*& g) override
    {
        g = n->grafo;
        return n->clave;
    }
    NodoGrafoRailes* BuscaNodo(GrafoRailes* g, int32_t c) override
    {
        for (auto& n : g->nodos)
            if (n.clave == c) return &n;
        return nullptr;
    }
    int32_t ClaveArista(const AristaGrafoRailes* a, GrafoRailes*& g) override
    {
        g = a->grafo;
        return a->clave;
    }
    AristaGrafoRailes* BuscaArista(GrafoRailes* g, int32_t c) override
    {
        for (auto& a : g->aristas)
            if (a.clave == c) return &a;
        return nullptr;
    }

    Bicho* CreaBicho() override
    {
        bichos.push_back(std::make_unique<Bicho>());
        return bichos.back().get();
    }
    Ente* CreaEntePorNombre(const char* clase) override
    {
        if (std::strcmp(clase, "EnteBase") != 0) return nullptr;
        entes.push_back(std::make_unique<Ente>("", nullptr, clase));
        return entes.back().get();
    }

    Referenciable* ReferenciableDeBicho(Bicho* b) override { return b; }
    Bicho* BichoDeReferenciable(Referenciable* r) override { return static_cast<Bicho*>(r); }
    Referenciable* ReferenciableDeEnte(Ente* e) override { return e; }
    Ente* EnteDeReferenciable(Referenciable* r) override { return static_cast<Ente*>(r); }

    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<std::unique_ptr<Ente>> entes;
    std::vector<Dummy> dummies;
    std::vector<Area> areas;
    std::vector<PosicionNombrada> posiciones;
    std::vector<Luz> luces;
    std::vector<Ruta> rutas;
    std::vector<Cable> cables;
    std::vector<ScriptEvento> scripts;
    std::vector<ParedGolpeableDatos> paredes;
    std::vector<ObjetoEfecto> efectos;
    std::vector<Ruido> ruidos;
    std::vector<DescripcionFachada> fachadas;
    std::vector<PathTool> pathTools;
    std::vector<CableDinamico> cablesDin;
    PoligonoMapa poligonos[2][4];
    GrafoRailes grafos[2];
    bool conGeometria = true;
    bool conGrafos = true;
};

// Installs the fake world for the life of a test.
class InstalaMundoFalso {
public:
    explicit InstalaMundoFalso(MundoFalso& m) { PonMundoGrabaCarga(&m); }
    ~InstalaMundoFalso() { PonMundoGrabaCarga(nullptr); }
};

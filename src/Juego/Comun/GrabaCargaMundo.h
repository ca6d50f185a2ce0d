#pragma once
// What the field routines need of the running world to turn references into names, keys and
// indices on save and back into objects on load. The world implements it when it is built and
// installs it with `PonMundoGrabaCarga`; until then no world exists, references save as none
// and load as null.
//
// Every look-up answers null (or -1) when nothing matches. While the world is being loaded,
// `BuscaBicho` and `BuscaEnte` answer through the name tables the world built at the start of
// its block (TablaNombres.h), so that references to objects loaded later resolve.
#include <cstdint>

class Bicho;
class Dummy;
class Ente;
class Area;
class PosicionNombrada;
class Luz;
class Ruta;
class Cable;
class ScriptEvento;
class ParedGolpeableDatos;
class ObjetoEfecto;
class Ruido;
class DescripcionFachada;
class PathTool;
class CableDinamico;
class PoligonoMapa;
class TramoPoligono;
class GrafoRailes;
class NodoGrafoRailes;
class AristaGrafoRailes;
class Referenciable;

class MundoGrabaCarga {
public:
    virtual ~MundoGrabaCarga() = default;

    // Objects saved by name. `Nombre*` answer the object's name (null or "" for none).
    virtual const char* NombreBicho(const Bicho* b) = 0;
    virtual Bicho* BuscaBicho(const char* nombre) = 0;
    virtual const char* NombreEnte(const Ente* e) = 0;
    virtual Ente* BuscaEnte(const char* nombre) = 0;
    virtual const char* NombreArea(const Area* a) = 0;
    virtual Area* BuscaArea(const char* nombre) = 0;
    virtual const char* NombrePosicion(const PosicionNombrada* p) = 0;
    virtual PosicionNombrada* BuscaPosicion(const char* nombre) = 0;
    virtual const char* NombreLuz(const Luz* l) = 0;
    virtual Luz* BuscaLuz(const char* nombre) = 0;
    virtual const char* NombreRuta(const Ruta* r) = 0;
    virtual Ruta* BuscaRuta(const char* nombre) = 0;
    virtual const char* NombreCable(const Cable* c) = 0;
    virtual Cable* BuscaCable(const char* nombre) = 0;
    virtual const char* NombreScriptEvento(const ScriptEvento* s) = 0;
    virtual ScriptEvento* BuscaScriptEvento(const char* nombre) = 0;
    virtual const char* NombreParedGolpeable(const ParedGolpeableDatos* p) = 0;
    virtual ParedGolpeableDatos* BuscaParedGolpeable(const char* nombre) = 0;
    // A bicho kept in one of the world's lists of named bichos, by the name it has there. A world
    // that keeps no such names answers with the bicho's own name.
    virtual const char* NombreListaBicho(const Bicho* b) { return NombreBicho(b); }
    virtual Bicho* BuscaBichoLista(const char* nombre) { return BuscaBicho(nombre); }

    // An ente and its bicho: the bicho the ente stands for, the world's ente of a bicho, and
    // the entity a bicho designates as attached to it.
    virtual Bicho* BichoDeEnte(const Ente* e) = 0;
    virtual Ente* GetEnteDeBicho(const Bicho* b) = 0;
    virtual Ente* EnteAdjuntoDeBicho(Bicho* b) = 0;
    // A dummy and its bicho: the bicho whose dummy it is, and the world's dummy of a bicho.
    virtual Bicho* BichoDeDummy(const Dummy* d) = 0;
    virtual Dummy* GetDummyDeBicho(const Bicho* b) = 0;

    // Objects saved by key or index.
    virtual int32_t ClaveObjetoEfecto(const ObjetoEfecto* o) = 0;
    virtual ObjetoEfecto* BuscaObjetoEfecto(int32_t clave) = 0;
    virtual int32_t GetIndiceRuido(const Ruido* r) = 0;
    virtual Ruido* GetRuidoPorIndice(int32_t indice) = 0;
    virtual int32_t ClaveDescripcionFachada(const DescripcionFachada* d) = 0;
    virtual DescripcionFachada* BuscaDescripcionFachada(int32_t clave) = 0;
    virtual int32_t GetIndicePathTool(const PathTool* p) = 0;
    virtual PathTool* GetPathTool(int32_t indice) = 0;
    virtual int32_t ClaveCableDinamico(const CableDinamico* c) = 0;
    virtual CableDinamico* BuscaCableDinamico(int32_t clave) = 0;

    // Scene geometry. `IndicesPoligono` gives a polygon's index within its scene geometry
    // (first array, then second) and that geometry's index in the world's list (-1 when it is
    // not in the list); false when the world has no list. `BuscaPoligono` answers null for
    // indices the world does not hold.
    virtual bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& escena) = 0;
    virtual PoligonoMapa* BuscaPoligono(int32_t escena, int32_t poligono) = 0;
    // An edge: its owner polygon and its index in the owner's edges; and back.
    virtual PoligonoMapa* DuenoTramo(const TramoPoligono* t, int32_t& indice) = 0;
    virtual TramoPoligono* GetTramo(PoligonoMapa* dueno, int32_t indice) = 0;

    // Graphs of the world's graph bank. Each answers false / -1 / null without a bank.
    virtual bool HayBancoGrafos() = 0;
    virtual int32_t GetIndiceGrafo(const GrafoRailes* g) = 0;
    virtual GrafoRailes* GetGrafoPorIndice(int32_t indice) = 0;
    virtual GrafoRailes* GetGrafoPorClave(int32_t clave) = 0;
    virtual int32_t ClaveGrafo(const GrafoRailes* g) = 0;
    virtual int32_t ClaveNodo(const NodoGrafoRailes* n, GrafoRailes*& grafo) = 0;
    virtual NodoGrafoRailes* BuscaNodo(GrafoRailes* g, int32_t clave) = 0;
    virtual int32_t ClaveArista(const AristaGrafoRailes* a, GrafoRailes*& grafo) = 0;
    virtual AristaGrafoRailes* BuscaArista(GrafoRailes* g, int32_t clave) = 0;

    // New objects for the name tables of a load: an empty, unconfigured bicho, and an ente of
    // a registered class (null for an unknown class name). The world owns what they create.
    virtual Bicho* CreaBicho() = 0;
    virtual Ente* CreaEntePorNombre(const char* clase) = 0;

    // Tracked references: the referenceable face of a bicho or an ente, and back.
    virtual Referenciable* ReferenciableDeBicho(Bicho* b) = 0;
    virtual Bicho* BichoDeReferenciable(Referenciable* r) = 0;
    virtual Referenciable* ReferenciableDeEnte(Ente* e) = 0;
    virtual Ente* EnteDeReferenciable(Referenciable* r) = 0;
};

// The world's hook, or null when no world exists.
MundoGrabaCarga* GetMundoGrabaCarga();
void PonMundoGrabaCarga(MundoGrabaCarga* mundo);

// The running world's answer to the save streams' hook: references between world objects turn
// into names, keys and indices on save, and back into the world's objects on load. Installed for
// the length of one save or load of the world (`GanchoGrabaMundo::Instala`), the previous hook
// coming back at its end.
#pragma once

#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

class Mundo;

class GanchoGrabaMundo : public MundoGrabaCarga {
public:
    explicit GanchoGrabaMundo(Mundo& m) : mundo(m) {}

    const char* NombreBicho(const Bicho* b) override;
    Bicho* BuscaBicho(const char* nombre) override;
    const char* NombreEnte(const Ente* e) override;
    Ente* BuscaEnte(const char* nombre) override;
    const char* NombreArea(const Area* a) override;
    Area* BuscaArea(const char* nombre) override;
    // A named position by its name in the world's bank.
    const char* NombrePosicion(const PosicionNombrada* p) override;
    PosicionNombrada* BuscaPosicion(const char* nombre) override;
    // The world's lights and destruction scripts are kept by parts of the game built elsewhere:
    // they save as none and load as null.
    const char* NombreLuz(const Luz*) override { return nullptr; }
    Luz* BuscaLuz(const char*) override { return nullptr; }
    // A route of the mission's route bank, by its name.
    const char* NombreRuta(const Ruta* r) override;
    Ruta* BuscaRuta(const char* nombre) override;
    const char* NombreCable(const Cable* c) override;
    Cable* BuscaCable(const char* nombre) override;
    const char* NombreScriptEvento(const ScriptEvento*) override { return nullptr; }
    ScriptEvento* BuscaScriptEvento(const char*) override { return nullptr; }
    const char* NombreParedGolpeable(const ParedGolpeableDatos* p) override;
    ParedGolpeableDatos* BuscaParedGolpeable(const char* nombre) override;

    Bicho* BichoDeEnte(const Ente* e) override;
    Ente* GetEnteDeBicho(const Bicho* b) override;
    Ente* EnteAdjuntoDeBicho(Bicho* b) override;
    Bicho* BichoDeDummy(const Dummy* d) override;
    Dummy* GetDummyDeBicho(const Bicho* b) override;

    int32_t ClaveObjetoEfecto(const ObjetoEfecto* o) override;
    ObjetoEfecto* BuscaObjetoEfecto(int32_t clave) override;
    int32_t GetIndiceRuido(const Ruido* r) override;
    Ruido* GetRuidoPorIndice(int32_t indice) override;
    int32_t ClaveDescripcionFachada(const DescripcionFachada* d) override;
    DescripcionFachada* BuscaDescripcionFachada(int32_t clave) override;
    int32_t GetIndicePathTool(const PathTool* p) override;
    PathTool* GetPathTool(int32_t indice) override;
    int32_t ClaveCableDinamico(const CableDinamico* c) override;
    CableDinamico* BuscaCableDinamico(int32_t clave) override;

    bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& escena) override;
    PoligonoMapa* BuscaPoligono(int32_t escena, int32_t poligono) override;
    PoligonoMapa* DuenoTramo(const TramoPoligono* t, int32_t& indice) override;
    TramoPoligono* GetTramo(PoligonoMapa* dueno, int32_t indice) override;

    // The rail graphs of the world are a bank of manoeuvre graphs whose elements have no keys
    // yet: every graph reference saves as none.
    bool HayBancoGrafos() override { return false; }
    int32_t GetIndiceGrafo(const GrafoRailes*) override { return -1; }
    GrafoRailes* GetGrafoPorIndice(int32_t) override { return nullptr; }
    GrafoRailes* GetGrafoPorClave(int32_t) override { return nullptr; }
    int32_t ClaveGrafo(const GrafoRailes*) override { return -1; }
    int32_t ClaveNodo(const NodoGrafoRailes*, GrafoRailes*&) override { return -1; }
    NodoGrafoRailes* BuscaNodo(GrafoRailes*, int32_t) override { return nullptr; }
    int32_t ClaveArista(const AristaGrafoRailes*, GrafoRailes*&) override { return -1; }
    AristaGrafoRailes* BuscaArista(GrafoRailes*, int32_t) override { return nullptr; }

    Bicho* CreaBicho() override;
    Ente* CreaEntePorNombre(const char* clase) override;

    Referenciable* ReferenciableDeBicho(Bicho* b) override;
    Bicho* BichoDeReferenciable(Referenciable* r) override;
    Referenciable* ReferenciableDeEnte(Ente* e) override;
    Ente* EnteDeReferenciable(Referenciable* r) override;

    // Puts this hook in place until the returned guard goes.
    class Instalado {
    public:
        explicit Instalado(GanchoGrabaMundo& g) : anterior(GetMundoGrabaCarga()) { PonMundoGrabaCarga(&g); }
        ~Instalado() { PonMundoGrabaCarga(anterior); }
        Instalado(const Instalado&) = delete;
        Instalado& operator=(const Instalado&) = delete;

    private:
        MundoGrabaCarga* anterior;
    };

private:
    Mundo& mundo;
};

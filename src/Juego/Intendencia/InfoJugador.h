// What the player is told about a mission ("INFOJUG" of the mission logic): objectives, secondary
// objectives, clues and zones, each visible or hidden and achieved or pending, and sequences of
// actions that mission events run to reveal and hide items, tick them off and show map zones.
// Mission events reach it in the mission logic's fixed delivery order: first every sequence bound
// to the event runs, then every item linked to the event changes.
//
//   INFOJUG [ .OBJETIVOS ( [ .NOMBRE PUENTE .VISINI 1 .EVCON PUEN ] )
//             .PISTAS ( [ .NOMBRE VADO .EVVIS VADO ] )
//             .SECUENCIAS ( [ .NOMBRE FIN .EVENTO FIN1 .ACCIONES ( ( CONSEGUIDO PUENTE ) ) ] ) ]
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FlujoGrabaCarga;
class ListaZonasMapa;
class ListaZonasVisibles;
class NodoDatos;

class InfoJugador {
public:
    static constexpr int32_t TAM_NOMBRE = 32;
    enum TipoInfo : int32_t { PISTA = 0, OBJETIVO = 1, OBJETIVO_SEC = 2, ZONA = 3 };
    enum TipoAccion : int32_t {
        OCULTAR_TODO = 0,
        CONSEGUIDO = 1,
        NO_CONSEGUIDO = 2,
        VISUALIZAR = 3,
        OCULTAR = 4,
        VIS_ZONA = 5,
        OCULTAR_ZONA = 6,
    };

    struct Item {
        int32_t tipo = -1;
        uint8_t visible = 0;
        uint8_t conseguido = 0;
        char nombre[TAM_NOMBRE] = {};
    };
    struct Enlace {
        int32_t item = -1;
        uint32_t alVisible = 0;  // "EVVIS"
        uint32_t alOculto = 0;  // "EVINV"
        uint32_t alConseguido = 0;  // "EVCON"
        uint32_t alPendiente = 0;  // "EVPEN"
    };
    struct Accion {
        int32_t codigo = -1;
        int32_t item = -1;
        int32_t zona = -1;
        int32_t tipoMarca = 0;
    };
    struct Secuencia {
        char nombre[TAM_NOMBRE] = {};
        int32_t evento = -1;  // a four-character code, or -1 for none
        uint8_t soloUnaVez = 1;
        uint8_t hecha = 0;
        std::vector<Accion> acciones;
    };

    // Reads "INFOJUG" (null: configured and empty): the items of "INFOS", "OBJETIVOS",
    // "OBJETIVOS_SEC" and "PISTAS" in that order, then the sequences, whose zone actions look
    // their zones up in `zonas`. 0, or 1 when a required key or a zone mark kind is missing (the
    // mission logic's load then fails). The zones shown on the map go to `marcadas`.
    int32_t Lee(const NodoDatos* nodo, const ListaZonasMapa* zonas, ListaZonasVisibles* marcadas);
    // Every sequence bound to the event runs, in order; then every item link.
    void ProcesaEvento(uint32_t evento);
    void EjecutaSecuencia(int32_t indice);
    void EjecutaSecuenciaPorNombre(const char* nombre);
    // The first item of that name, whatever its case; -1 when none.
    int32_t GetIndiceInfo(const char* nombre) const;
    // Action codes 1 to 4 on an item; an index outside the items is ignored.
    void AplicaAccion(int32_t codigo, int32_t indice);
    // The code of an action name, whatever its case; -1 when unknown.
    static int32_t GetTipoAccion(const char* nombre);
    static const char* GetNombreTipo(int32_t tipo);
    static const char* GetNombreAccion(int32_t codigo);
    int32_t GetNumObjetivosSec() const;
    int32_t GetNumObjetivosSecConseguidos() const;
    void Libera();
    // The saved state: the counts and configured byte, each item, each sequence with its
    // actions, each link. On load every count must fit the bytes left and every index its table.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetNumItems() const { return int32_t(items.size()); }
    const Item* GetItem(int32_t i) const { return i >= 0 && size_t(i) < items.size() ? &items[size_t(i)] : nullptr; }
    int32_t GetNumSecuencias() const { return int32_t(secuencias.size()); }
    const Secuencia* GetSecuencia(int32_t i) const
    {
        return i >= 0 && size_t(i) < secuencias.size() ? &secuencias[size_t(i)] : nullptr;
    }
    int32_t GetNumEnlaces() const { return int32_t(enlaces.size()); }
    void SetZonas(const ListaZonasMapa* zonasMapa, ListaZonasVisibles* zonasMarcadas)
    {
        zonas = zonasMapa;
        marcadas = zonasMarcadas;
    }

    uint8_t configurado = 0;

private:
    int32_t LeeItems(const NodoDatos* lista, int32_t tipo);
    int32_t LeeSecuencia(const NodoDatos* nodo);

    std::vector<Item> items;
    std::vector<Enlace> enlaces;
    std::vector<Secuencia> secuencias;
    const ListaZonasMapa* zonas = nullptr;
    ListaZonasVisibles* marcadas = nullptr;
};

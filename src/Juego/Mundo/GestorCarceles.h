// The mission's jails ("GESTOR_CARCELES"): each names a patrol position, where the jail's patrol
// stands, and up to eight cell positions of the bank of named positions. A captured character is
// taken to the first cell nobody occupies.
//
// A jail reads "NOMBRE", "POSICION_PATRULLA" (required) and "POSICIONES_CARCEL"; the names are
// looked up in the bank once it is read (`Resuelve`), and names the bank does not know stay null
// and are skipped. A jail with more than eight cells, or a name longer than its 31 characters, is
// refused with a message naming it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mapa/BancoPosiciones.h"

class FlujoGrabaCarga;
class NodoDatos;
class PosicionNombrada;

class Carcel {
public:
    static constexpr int32_t MAX_CELDAS = 8;

    // 0, or 1 (with a message) without a patrol position name, with more than eight cells or with
    // a name too long; a failed read frees the cell names.
    int32_t Lee(const NodoDatos* nodo);
    void Resuelve(BancoPosiciones& banco);
    // The first cell position, in order, that nobody occupies; null when every cell is taken.
    PosicionNombrada* GetPosLibre() const;
    PosicionNombrada* GetPosPatrulla() const { return posPatrulla; }
    PosicionNombrada* GetPosicion(int32_t i) const { return i >= 0 && i < MAX_CELDAS ? posiciones[i] : nullptr; }
    const char* GetNombre() const { return nombre; }
    const char* GetNombrePosicion(int32_t i) const;
    bool IsInicializado() const { return inicializado; }

    // Saves (non-zero) or loads (0): the read byte and, when set, the name, then the patrol
    // position and the eight cells by their names (found again in the running world's bank).
    // 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    void LiberaNombres();

    bool inicializado = false;
    char nombrePosPatrulla[TAM_NOMBRE_POSICION] = {};
    std::unique_ptr<char[]> nombresPosiciones[MAX_CELDAS];
    char nombre[TAM_NOMBRE_POSICION] = {};
    PosicionNombrada* posPatrulla = nullptr;
    PosicionNombrada* posiciones[MAX_CELDAS] = {};
};

class GestorCarceles {
public:
    // 0, or 1 without a node, without jails under "CARCELES", or when a jail fails (every jail
    // read so far is then freed).
    int32_t Lee(const NodoDatos* nodo);
    void Resuelve(BancoPosiciones& banco);
    // The jail of that name, letter case ignored; -1 when none.
    int32_t BuscaCarcel(const char* nombre) const;
    PosicionNombrada* GetPosPatrulla(int32_t indice) const;
    // The jail's first free cell position; null for an index out of range or a full jail.
    PosicionNombrada* GetPosLibre(int32_t indice) const;
    Carcel* GetCarcel(int32_t indice) const;
    int32_t GetNumCarceles() const { return int32_t(carceles.size()); }
    void Vacia();
    void Libera();
    bool IsInicializado() const { return inicializado; }

    // Saves (non-zero) or loads (0) the read byte, the count and every jail. A count the bytes
    // left cannot hold is refused before anything is made; a failed load leaves the list empty.
    // 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    bool inicializado = false;
    std::vector<std::unique_ptr<Carcel>> carceles;
};

// "GESTOR_CARCELES": the world's jails made and read when the mission has the section (a section
// that fails fails the world's load), and resolved once the bank of positions is read.
class LectorCarceles : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
    void PreparaTrasCarga(Mundo& mundo) override;
};

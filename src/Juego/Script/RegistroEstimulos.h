// The attention register: soldiers drawn by the same stimulus sign up in one group, and once a
// tick the register chooses who attends: everyone while the group is within its limit, else the
// nearest to the stimulus up to the limit. Two requests share a group when their kinds and mission
// ticks are equal and, for kinds 1 and 2, their stimulus words too (the senses make kind 1 with
// room for 3 and kind 2 with room for 1). A group whose last member leaves is cleared and taken by
// the next new request. The register is not saved: it starts empty after a load.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Percepcion/SentidosMundo.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

// An attention request as the senses fill it: the heard noise is copied into it.
struct PeticionAtencion {
    int32_t tipo = 0;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    int32_t tick = 0;  // the mission's tick when it was made
    int32_t palabra = 0;
    int32_t estimulo = 0;  // the stimulus word
    DatosRuido ruido;
};

class RegistroEstimulos {
public:
    // A member's choice.
    static constexpr int32_t SIN_DECIDIR = 0;
    static constexpr int32_t ELEGIDO = 1;
    static constexpr int32_t NO_ELEGIDO = 2;

    struct Miembro {
        Bicho* bicho = nullptr;  // null: free slot
        uint8_t valor = 0;
        int32_t eleccion = SIN_DECIDIR;
    };
    struct Grupo {
        PeticionAtencion peticion;
        int32_t maximo = 0;
        std::vector<Miembro> miembros;
        int32_t cuenta = 0;
    };

    // Every group dropped.
    void Inicializa();
    // Signs the bicho up in the request's group (a matching group keeps its limit); false when
    // memory runs out. The group's and the slot's indices come back.
    bool Anade(Bicho* bicho, uint8_t valor, const PeticionAtencion& peticion, int32_t maximo, int32_t& grupo,
               int32_t& hueco);
    // The slot's choice, with a copy of its group's request; SIN_DECIDIR for indices that name no
    // slot.
    int32_t GetEstado(int32_t grupo, int32_t hueco, PeticionAtencion& peticion) const;
    // Frees the slot; the group is cleared when it was the last one.
    void Quita(int32_t grupo, int32_t hueco);
    // Ranks every group.
    void Actualiza();

    const std::vector<Grupo>& GetGrupos() const { return grupos; }

private:
    static bool MismaClave(const PeticionAtencion& a, const PeticionAtencion& b);
    static void Ordena(Grupo& g);

    std::vector<Grupo> grupos;
};

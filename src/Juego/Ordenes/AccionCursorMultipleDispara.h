// Entry 3 of the group table: the group shoots. Every selected character on foot with a pistol
// aims at the pointer while it moves and fires at the bicho or the point under it on a click; a
// right click on the floor sets those with a loaded weapon (and the crowd) watching the zone.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursorMultiple.h"

class AccionCursorMultipleDispara : public AccionCursorMultiple {
public:
    static constexpr int32_t INDICE = 3;
    bool IsValidoSobreBicho(Bicho* bicho, const SeleccionBichos& seleccion) override;
    bool IsValidoSobreObjeto(Area* solido, const SeleccionBichos& seleccion) override;
    int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion) override;
    void MueveRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    int32_t InicializaFila(const int32_t* parametros);

    // On foot (mode 1 or 11), in no vehicle, at no window its own test refuses, not a crowd
    // member, carrying a pistol.
    static bool IsTiradorValido(Bicho* bicho);
};

// Entry 8: the group watches the zone of a right click.
class AccionCursorMultipleVigila : public AccionCursorMultiple {
public:
    static constexpr int32_t INDICE = 8;
    int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion) override;
    void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    int32_t InicializaFila(const int32_t* parametros);
};

// Sends "V_VIGILA_ZONA" with the pick's point to each selected character that is a crowd member or
// has a loaded weapon, and stands in the scene of the pick's polygon (while at a window, the
// scene of its dummy).
void EnviaVigilaZona(const PuntoCursor& punto, const SeleccionBichos& seleccion);

// The context action: the order comes from whatever lies under the pointer. A window is jumped
// through, a door opened, forced, unlocked or knocked down, a ladder, pole or hook used, a vehicle
// boarded, a box or safe opened or examined, a hiding place entered, a soldier gagged, a crowd
// freed, a detonator disarmed, an item, a body or the dog taken, a wall or a facade climbed, water
// swum in, and plain floor walked on. The same rules answer which bichos and solids are targets,
// which cursor shows and which order a click sends: they are the catalogue of what a character can
// do with each kind of thing in the world. Index 3 of the cursor-action table.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

struct HabitaculoCursor;

// The character's words that the rules read, taken once per question: its status record's words
// (all 0 without a record), its life word and its movement mode.
struct LecturaPersonaje {
    Bicho* bicho = nullptr;
    bool conParametros = false;
    uint32_t estado = 0;
    uint32_t habilidades = 0;
    uint32_t armas = 0;
    uint32_t armas2 = 0;
    uint32_t habilidadesUso = 0;
    uint32_t habilidadesCoger = 0;
    uint32_t habilidadesVehiculo = 0;
    uint32_t modosVentana = 0;
    uint32_t mascaraInterruptores = 0;
    Bicho* cuerpoCargado = nullptr;
    Bicho* escondite = nullptr;
    uint32_t estadoVida = 0;
    int32_t modo = 0;

    bool IsConGanzua() const { return (armas & 0x40000000u) != 0; }
    bool IsConLlave() const { return (armas2 & 0x10000u) != 0; }
    bool IsEscondido() const { return (estado & 0x40000u) != 0; }
    bool IsCanijo() const { return (estadoVida & 0x400u) != 0; }
    bool IsNadador() const { return (habilidades & 0x4u) != 0; }
    // The bicho is in the character's list of bichos it may act on.
    bool Conoce(const Bicho* objetivo) const;
};
LecturaPersonaje LeePersonaje(Bicho* personaje);

// Whether the vehicle's cabin can be boarded with those cabin abilities: its cabin bits meet
// them and it carries no enemy passenger (or is occupied). The cabin in `habitaculo`.
bool IsHabitaculoValido(const Bicho* objetivo, uint32_t habilidadesVehiculo, HabitaculoCursor& habitaculo);
// The window jump of a character: 307 with impulse (running), 312 to the linked hook (when
// `conGancho`), 308 to a ladder, 309 to a cable, 311 to the facade, 310 to a gutter, 307; 0 when
// the character may not use the window in its mode.
int32_t GetOrdenSaltoVentana(Bicho* ventana, const LecturaPersonaje& personaje, bool correr, bool conGancho);

class AccionCursorContextual : public AccionCursor {
public:
    static constexpr int32_t INDICE = 3;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the own fields, sets `inicializada`, stores the row's parameters: cursor, reserved,
    // target mask, walk order, stop order, cancelable. 0.
    int32_t InicializaFila(const int32_t* parametros);

    // The named rules, for a target and a character (`punto` null when the question has no pick).
    static bool IsUsable(Bicho* objetivo, const LecturaPersonaje& c, const PuntoCursor* punto);
    static bool IsCogible(Bicho* objetivo, const LecturaPersonaje& c, const PuntoCursor* punto);
    static bool IsExaminable(Bicho* objetivo, const LecturaPersonaje& c);
    static bool IsPuertaDerribable(Bicho* objetivo, const LecturaPersonaje& c);
    // The climb of a facade under the pointer; false when there is none.
    static bool PonOrdenFachada(Orden& orden, Area* solido, const PuntoCursor& punto);

private:
    bool IsValido(Bicho* objetivo, const LecturaPersonaje& c) const;
    int32_t GetCursorUsable(Bicho* objetivo, const LecturaPersonaje& c) const;
    // The order a click on a valid target gives (0 for none).
    int32_t GetOrdenSobreBicho(Bicho* objetivo, const LecturaPersonaje& c, bool correr) const;
    int32_t GetOrdenUso(Bicho* objetivo, const LecturaPersonaje& c, bool correr) const;

    int32_t cursor = 0;
    int32_t reservado = 0;
    int32_t ordenIr = 0;
    int32_t ordenParar = 0;
    int32_t mascaraObjetivo = 0;
    uint8_t cancelable = 0;
};

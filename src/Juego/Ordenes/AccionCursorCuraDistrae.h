// The cursor actions that point the selected character at another character: healing
// (`AccionCursorCuraABicho`), telling a follower to wait or to follow (`AccionCursorMandaQueEspere`,
// `AccionCursorMandaQueTeSiga`), and distracting enemies by talking to them
// (`AccionCursorDistraeABicho`, and `AccionCursorDistraeSegunRango`, which only works on enemies
// the character's own rank may talk to).
#pragma once

#include <cstdint>

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/AccionCursorObjetivoEstandar.h"

// A character short of life: of the healer's side (or any side for a healer whose state bit 8 is
// set), not a scripted ally; a dead one only on the easy level, or the dog on any level. A bicho
// whose flag word has bit 0x1 is healed only while its healing state is 2.
class AccionCursorCuraABicho : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 40;
    AccionCursorCuraABicho() : AccionCursorObjetivoEstandar(76, 77, V_CURA_A_BICHO, false) {}
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreAliados() override { return true; }
    bool IsValidoEnChusma() override { return true; }
};

// A follower (state bit 15) in the character's scene, closer than about 316 units.
bool IsSeguidorAlAlcance(const Bicho* bicho, const Bicho* seleccionado);

class AccionCursorMandaQueEspere : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 44;
    AccionCursorMandaQueEspere() : AccionCursorObjetivoEstandar(86, 87, V_MANDA_QUE_ESPERE, true) {}
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override
    {
        return IsSeguidorAlAlcance(bicho, seleccionado);
    }
};

class AccionCursorMandaQueTeSiga : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 43;
    AccionCursorMandaQueTeSiga() : AccionCursorObjetivoEstandar(84, 85, V_MANDA_QUE_TE_SIGA, true) {}
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override
    {
        return IsSeguidorAlAlcance(bicho, seleccionado);
    }
};

// What can be distracted. A click on it distracts it; a click anywhere else walks there while
// distracting, also where no floor is hit. The cursor is always 33.
class AccionCursorDistraeABicho : public AccionCursor {
public:
    static constexpr int32_t INDICE = 19;
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A right click stops a character walking to a point.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    virtual int32_t InicializaFila(const int32_t* parametros);

protected:
    // The click of both distracting actions.
    void EnviaOrdenClic(const EventoRatonMundo& evento, Bicho* seleccionado);
};

// Only an enemy the character's rank may talk to: one without rank always; a patrolling soldier
// for a corporal or an officer; anyone else of a rank not above the character's. A right click
// always stops distracting.
class AccionCursorDistraeSegunRango : public AccionCursorDistraeABicho {
public:
    static constexpr int32_t INDICE = 18;
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
};

// Choosing where the selected character puts its decoy (`AccionCursorPonSenuelo`) or its decoy
// doll (`AccionCursorUsaMuneco`): a floor polygon that is neither water nor underwater nor outside
// the map (for the doll also walkable) shows the valid cursor, and a click there orders the
// placement with the point. The doll's cursor stays valid over any bicho or solid; it ignores
// right clicks and double clicks.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class PoligonoMapa;

// Whether a floor polygon takes a decoy: it exists, is neither water (terrain 2) nor underwater
// (4) and lies inside the map; the doll also needs it walkable.
bool IsSueloParaSenuelo(const PoligonoMapa* poligono, bool transitable);

class AccionCursorPonSenuelo : public AccionCursor {
public:
    static constexpr int32_t INDICE = 77;
    static constexpr int32_t CURSOR_VALIDO = 172;  // "Senuelo"
    static constexpr int32_t CURSOR_INVALIDO = 173;  // "NSenuelo"

    bool IsValidoSobreBicho(Bicho*, Bicho*) override { return false; }
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorUsaMuneco : public AccionCursor {
public:
    static constexpr int32_t INDICE = 76;
    static constexpr int32_t CURSOR_VALIDO = 170;  // "Muneco"
    static constexpr int32_t CURSOR_INVALIDO = 171;  // "NMuneco"

    bool IsValidoSobreBicho(Bicho*, Bicho*) override { return true; }
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return true; }
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return true; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

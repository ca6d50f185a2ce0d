// The cursor actions of the climbing gear and the parachute: letting a rope ladder or a sheet
// ladder down out of a window or laying it at a wall edge (`AccionCursorDejaEscala`,
// `AccionCursorDejaEscalaSabana`), hanging the grappling hook and laying its cable
// (`AccionCursorPonGarfio`), taking a laid ladder or hook back (`AccionCursorCogeEscala`) and
// choosing where the parachutist lands (`AccionCursorVeAPuntoEnParacaidas`, run by the interface
// as a global action, with no selected character).
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorDejaEscala : public AccionCursor {
public:
    static constexpr int32_t INDICE = 68;

    // A window whose data let a rope ladder unroll from it.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return true; }
    // Keeps `inicializada`.
    void Reinicia() override {}
    int32_t InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

protected:
    // The ladder's cursors and orders, and whether a wall edge must be crossable to be valid.
    struct Variante {
        int32_t cursorValido, cursorNoValido, ordenVentana, ordenPared;
        bool pruebaTramo;
    };
    virtual const Variante& GetVariante() const;
    // The edge under the pointer where the ladder may be laid (the crossing tested).
    static bool IsTramoValido(const PuntoCursor& punto);
};

class AccionCursorDejaEscalaSabana : public AccionCursorDejaEscala {
public:
    static constexpr int32_t INDICE = 92;

    // Any window that publishes its data.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;

protected:
    const Variante& GetVariante() const override;
};

class AccionCursorPonGarfio : public AccionCursor {
public:
    static constexpr int32_t INDICE = 86;
    // The farthest the cable's second point may be from its first: 300 units, squared.
    static constexpr float ALCANCE_CABLE_2 = 90000.0f;
    // How far above the edge's foot the pointer must meet a wall for the hook to be thrown at it.
    static constexpr float ALTURA_MINIMA_PARED = 50.0f;

    // A window from which the hook may hang on this side, or whose linked window may take it.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // False while a movement command runs.
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t InicializaFila(const int32_t*);
    const float* GetPrimerPunto() const { return primerPunto; }

private:
    // |the pointer's height on the wall edge - the edge's foot|; 0 without an edge.
    static float AlturaSobreTramo(const PuntoCursor& punto);
    // The squared distance from the first cable point to the pointer's point.
    float Distancia2(const PuntoCursor& punto) const;

    float primerPunto[3] = {};
};

class AccionCursorCogeEscala : public AccionCursor {
public:
    static constexpr int32_t INDICE = 5;

    // A laid ladder hanging from the window the character uses, or lying free while it uses
    // none; a hook linked to the other side of the window it uses.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return false; }
    void Reinicia() override {}
    int32_t InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }
};

class AccionCursorVeAPuntoEnParacaidas : public AccionCursor {
public:
    static constexpr int32_t INDICE = 84;

    bool IsValidoSobreBicho(Bicho*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // The order goes to the panel named "COMANDO", not to the current one.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return true; }
    int32_t InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

    // Walkable dry floor of the first scenario under the pointer.
    static bool IsPuntoAterrizaje(const PuntoCursor& punto);
};

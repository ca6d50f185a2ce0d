// The cursor actions of a character at a window or on a cable: climbing out of the window it
// leans out of (`AccionCursorSalDeVentana`: onto a ladder, a hook, the window's cable, a facade or
// the ground, or on through), leaning out of a passage in the first place
// (`AccionCursorAsomateATransfer`) and hanging from a cable (`AccionCursorEnCable`: into a window
// at its end, onto one of its poles, or along it toward the end on the pointer's side).
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"
#include "base/Vectores.h"

class Cable;

class AccionCursorSalDeVentana : public AccionCursor {
public:
    static constexpr int32_t INDICE = 59;

    // A rope ladder, a sheet ladder or a hook while the character leans out of a window.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    // A facade or a climbable wall it may climb out onto, likewise.
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // The 8 reserved bytes and the reserved byte after `inicializada`.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

private:
    // The window leaned out of has a cable under the pointer, and the character may climb onto it.
    static bool IsSobreCableVentana(const PuntoCursor& punto, Bicho* seleccionado);

    int64_t reservado = 0;
    uint8_t reservadoByte = 0;
};

class AccionCursorAsomateATransfer : public AccionCursor {
public:
    static constexpr int32_t INDICE = 27;

    // On a cable, a window at its end; elsewhere a window, door, ladder or ladder access it may
    // look through.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    // A facade, to a character on one.
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // The two cursors set; 0.
    virtual int32_t Inicializa();
    int32_t InicializaFila(const int32_t* /*parametros*/) { return Inicializa(); }

private:
    int32_t cursorNoValido = 0;  // 57 "NAsomar1"
    int32_t cursorValido = 0;  // 56 "Asomar1"
};

class AccionCursorEnCable : public AccionCursor {
public:
    static constexpr int32_t INDICE = 30;

    // One of the two poles of the character's cable, or a window it may enter from the cable.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

    // The order toward the end of `cable` on the pointer's side of the character, as the pick's
    // view shows them: V_GOTO_INICIO_CABLE or V_GOTO_FIN_CABLE.
    static int32_t GetOrdenDireccion(const PuntoCursor& punto, const Cable& cable, const Vector3D& personaje);

private:
    int32_t cursorPorDefecto = 0;  // 50 "Cable0"
};

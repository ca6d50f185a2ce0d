// The cursor actions of looking at the world: watching a zone with the weapon in hand
// (`AccionCursorVigilaZona`), the default action of a character at an ambush post
// (`AccionCursorApostado`), watching from a window (`AccionCursorVigilaEnVentana`), the binoculars
// (`AccionCursorMiraConPrismaticos`: a window or a soldier in sight) and examining
// (`AccionCursorExaminaBicho`: a character's or a container's items, a switch, or a look through a
// window, door or ladder, also from a ladder, a cable, a hook rope or a facade).
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorVigilaZona : public AccionCursor {
public:
    static constexpr int32_t INDICE = 37;
    static constexpr int32_t CURSOR = 23;  // "PtoMira"

    bool IsValidoSobreBicho(Bicho*, Bicho*) override { return false; }
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor&, Bicho*) override { return CURSOR; }
    // A click on the floor watches that point (142, never running); a right click watches as the
    // character stands (143).
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorApostado : public AccionCursor {
public:
    static constexpr int32_t INDICE = 38;
    static constexpr int32_t CURSOR = 75;  // "Sensi1"

    bool IsValidoSobreBicho(Bicho*, Bicho*) override { return false; }
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor&, Bicho*) override { return CURSOR; }
    // Only a right click acts: with Ctrl alone on the floor it watches the point when the weapon
    // allows and the point lies in the post's scene (else nothing); otherwise it leaves the post.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    void MueveRaton(const EventoRatonMundo&, Bicho*) override {}
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorVigilaEnVentana : public AccionCursor {
public:
    static constexpr int32_t INDICE = 39;

    // A window the character may lean out of.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A right click always sends the configured stop order; a click on a window sends the
    // configured watch order with it, on the floor a walk there.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // The base byte, then the four configured words.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // Clears the four words, initialises the base and stores the parameters in field order; 0.
    virtual int32_t Inicializa(int32_t noValido, int32_t valido, int32_t ordenBicho, int32_t ordenClicDerecho);
    int32_t InicializaFila(const int32_t* p) { return Inicializa(p[0], p[1], p[2], p[3]); }

    int32_t GetOrdenBicho() const { return ordenBicho; }
    int32_t GetOrdenClicDerecho() const { return ordenClicDerecho; }

private:
    int32_t cursorNoValido = 0;
    int32_t cursorValido = 0;
    int32_t ordenBicho = 0;
    int32_t ordenClicDerecho = 0;
};

class AccionCursorMiraConPrismaticos : public AccionCursor {
public:
    static constexpr int32_t INDICE = 47;
    static constexpr int32_t CURSOR_VALIDO = 90;  // "Prismat1"
    static constexpr int32_t CURSOR_NO_VALIDO = 91;  // "Prismat2"
    // The right button pressed (not released).
    static constexpr int32_t RATON_PULSA_DERECHO = 516;

    // A window the character may watch, or a soldier, in a free line of sight from its eyes.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A click on a valid target watches it (171); pressing the right button puts the binoculars
    // away (172); anything else, a double click too, does nothing.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return true; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

    // The target of a pick: its bicho, else the bicho whose dummy it is; null for neither.
    static Bicho* GetObjetivo(const PuntoCursor& punto);
};

class AccionCursorExaminaBicho : public AccionCursor {
public:
    static constexpr int32_t INDICE = 22;
    static constexpr int32_t CURSOR_NO_VALIDO = 37;  // "NExam"
    static constexpr int32_t CURSOR_EXAMINA = 36;  // "Exam1"
    static constexpr int32_t CURSOR_CAJA = 38;  // "ECaja"
    static constexpr int32_t CURSOR_PERSONA = 39;  // "EMuerto"
    static constexpr int32_t CURSOR_PASO = 40;  // "EAgujero"

    // Bit of `clasesObjetivo`: the bicho's items can be examined; bit: it can be examined.
    static constexpr uint32_t CLASE_INVENTARIO = 0x10;
    static constexpr uint32_t CLASE_EXAMINABLE = 0x20;
    // Bit of `estadoVida` that keeps the items closed.
    static constexpr uint32_t VIDA_SIN_INVENTARIO = 0x2000000;

    // Never the character itself; an examinable inventory (both with a backpack, the inventory may
    // open, not carried in a network game), an examinable bicho, or a passage it may look through.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    // A facade, to a character leaning out on one.
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // The player's own characters can be examined.
    bool IsValidoSobreAliados() override { return true; }
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

    // The order a click on a valid bicho gives (0 for none).
    static int32_t OrdenDe(Bicho* bicho, Bicho* seleccionado);
};

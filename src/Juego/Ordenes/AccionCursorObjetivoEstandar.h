// The shape of the cursor actions that point the selected character at one target: the valid
// cursor over a bicho the action accepts and the invalid one elsewhere; a click (or a double click,
// which runs) on that bicho gives the action's order with it, a click elsewhere on the floor walks
// there; a right click stops a character walking to a point. The action is cancelled by a right
// click in the standard way (a character without a status record, or not walking to a point) or,
// strictly, only for a character with a record that is not walking to a point.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorObjetivoEstandar : public AccionCursor {
public:
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // Sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);

protected:
    AccionCursorObjetivoEstandar(int32_t valido, int32_t invalido, int32_t orden, bool estricto)
        : cursorValido(valido), cursorInvalido(invalido), ordenObjetivo(orden), cancelaEstricto(estricto)
    {}
    // The order a click on a bicho the action has just accepted gives; the fixed one by default.
    virtual int32_t GetOrdenObjetivo(Bicho*) { return ordenObjetivo; }
    // A click: the target order with the bicho under the pointer, else walking to the floor point,
    // else nothing. A double click runs.
    void EnviaOrdenClic(const EventoRatonMundo& evento, Bicho* seleccionado);

    int32_t cursorValido;
    int32_t cursorInvalido;
    int32_t ordenObjetivo;

private:
    const bool cancelaEstricto;
};

// What the sub-machine gun, the short rifle, the slingshot and the harpoon gun share: the cursor
// shows whether the bicho, the dummy or the point under the pointer can be hit from where the
// character stands (164, else 165); a click or double click shoots at the first of them that can;
// moving the pointer while aiming turns the aim (order 16). Each weapon differs in its interaction
// kind, its three shot orders and a few rules, chosen by its `Arma`.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorArmaDistancia : public AccionCursor {
public:
    enum class Arma { METRALLETA, RIFLE_CORTO, TIRACHINAS, ARPON };

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    void MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // When not yet initialised: `Reinicia` and the base initialisation. The value `inicializada`
    // had before (0 the first time).
    int32_t InicializaFila(const int32_t* parametros);

    static constexpr int32_t CURSOR_VALIDO = 164;
    static constexpr int32_t CURSOR_NO_VALIDO = 165;

protected:
    // The weapon, its interaction kind and its orders at a bicho, a dummy and a point.
    AccionCursorArmaDistancia(Arma arma, int32_t tipoInteraccion, int32_t ordenBicho, int32_t ordenDummy,
                              int32_t ordenPunto);

private:
    const Arma arma;
    const int32_t tipoInteraccion;
    const int32_t ordenBicho;
    const int32_t ordenDummy;
    const int32_t ordenPunto;
};

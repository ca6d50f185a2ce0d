// What the pedestrian motor's handlers want the owner's animator to play this tick: the codes of
// layers 4 (base), 3 and 2 (turn, with its angle) and one one-shot animation. A handler may change
// its mind several times within a tick; `Aplica` hands the result over at the end of every
// operation and handler, and once a tick after the handler: the turn on every application, the
// other layers only when they changed, a clear only when asked for. While the owner's dummy is
// active it gets every call its owner gets.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;

class PeticionAnimacion {
public:
    // Codes cleared, no one-shot, every request byte cleared; with an owner it is kept and the
    // record is bound. 0 when bound, 1 otherwise.
    int32_t Inicializa(Bicho* dueno);
    // Each code 0 also asks for its layer to be cleared.
    void PonBase(int32_t codigo);
    void PonCapa2(int32_t codigo);
    void PonGiro(int32_t codigo, uint32_t angulo);
    // A one-shot animation (an animation index) to start, or the current one to stop.
    void PideUnaVez(int32_t animacion);
    void CancelaUnaVez();
    // Codes and requests cleared; the pending byte and what was last sent stay.
    void Limpia();
    // Hands the requests to the owner's animator and its active dummy: nothing when unbound.
    void Aplica();
    // The bound byte, then the codes, the last values sent, the request bytes and the owner by
    // name. An unbound record fails (1) both ways.
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    bool IsVinculada() const { return vinculada != 0; }
    int32_t GetBase() const { return base; }
    int32_t GetCapa2() const { return capa2; }
    int32_t GetGiro() const { return giro; }
    int32_t GetUnaVez() const { return unaVez; }
    bool IsUnaVezPendiente() const { return unaVezPendiente != 0; }
    bool IsCancelaUnaVez() const { return cancelaUnaVez != 0; }
    bool IsQuitaCapa2() const { return quitaCapa2 != 0; }
    int32_t GetUltimaBase() const { return ultimaBase; }
    int32_t GetUltimaCapa2() const { return ultimaCapa2; }
    int32_t GetUltimoGiro() const { return ultimoGiro; }
    int32_t GetUltimaUnaVez() const { return ultimaUnaVez; }

private:
    uint8_t vinculada = 0;
    int32_t base = 0;  // layer 4
    int32_t capa2 = 0;  // layer 3
    int32_t giro = 0;  // layer 2, the turn
    uint32_t anguloGiro = 0;
    int32_t unaVez = -1;  // an animation index; -1 none
    int32_t ultimaBase = 0;
    int32_t ultimaCapa2 = 0;
    int32_t ultimoGiro = 0;
    int32_t ultimaUnaVez = -1;
    uint8_t unaVezPendiente = 0;
    uint8_t cancelaUnaVez = 0;
    uint8_t quitaGiro = 0;
    uint8_t quitaCapa2 = 0;
    uint8_t quitaBase = 0;
    Bicho* bicho = nullptr;
};

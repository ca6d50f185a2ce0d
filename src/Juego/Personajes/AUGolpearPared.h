// Knocking on a wall (action 57): the character walks to a point of a knockable wall (or, already
// pressed against the wall, side-steps along it), faces it and knocks, softly or loudly, to lure
// guards with the noise. The noise sounds once, at the animation's "GOLPE" mark (at once without
// one); a knock cut short still sounds.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class TramoPoligono;

class AUGolpearPared : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 57;

    enum EstadoGolpear : int32_t {
        GOLPEAR_INACTIVA = 0,
        GOLPEAR_ANDANDO = 1,  // walking to the wall
        GOLPEAR_DESPLAZANDOSE = 2,  // side-stepping along it
        GOLPEAR_ENCARANDO = 3,
        GOLPEAR_GOLPEANDO = 4,
        GOLPEAR_FRENANDO = 5,
    };

    ~AUGolpearPared() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // A knock under way sounds now.
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsFuerte() const { return fuerte != 0; }
    bool IsDesdePared() const { return desdePared != 0; }
    bool IsEfectoAplicado() const { return efectoAplicado != 0; }
    uint32_t GetAnguloPared() const { return anguloPared; }
    // The knock for the character's posture; -1 lying (it knocks without one).
    int32_t Animacion() const;

private:
    void LimpiaCampos();
    bool IsGolpeable() const;
    void Empieza(const Orden& orden, bool fuerteOrden, bool desdeParedOrden);
    void Golpea();
    void PasoGolpe();

    PosMundo punto;
    TramoPoligono* tramo = nullptr;
    uint32_t anguloPared = 0;
    uint8_t efectoAplicado = 0;
    uint8_t fuerte = 0;
    uint8_t desdePared = 0;
};

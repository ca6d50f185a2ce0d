// The knife throw of a player character (action 91): at a bicho, at a bicho's dummy or at a point.
// The character plays the throw animation (the crouched one when it crouches) and turns to the
// target; at the animation's throw moment the knife leaves the hand. There is no flying knife: a
// bicho or dummy target takes its impact at that very moment, and the knife lies in the world at
// the target. Whether the target may be hit was tested by the cursor that gave the order.
//
// A throw order while a throw runs, or without a knife, is refused and changes nothing, so that no
// second knife can leave for the stored target.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/Vectores.h"
#include "Juego/Personajes/AccionUsuario.h"

class Dummy;
class PoligonoMapa;
struct Orden;

class AULanzarCuchillo : public AccionUsuario {
public:
    static constexpr int32_t ID = 91;
    // The knife bit of the carried-items word (`accionesPosibles1`).
    static constexpr uint32_t BIT_CUCHILLO = 0x80;

    enum EstadoLanzamiento : int32_t {
        LANZAMIENTO_QUIETO = 0,
        LANZAMIENTO_EN_MANO = 1,  // the animation plays, the knife still in the hand
        LANZAMIENTO_LANZADO = 2,  // waiting for the animation and the turn to end
    };

    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 314, 315 and 316 are taken (accepted or refused); no other.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // A knife still in the hand leaves it now.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != LANZAMIENTO_QUIETO; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // The knives carried, and the knife bit while there is one.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields; the state, the point, the bicho and the dummy by reference. A reference that
    // fails, or a state outside 0-2, unbinds the action and fails the load.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    // The throw animation for the character's physical state now.
    int32_t GetAnimacion() const;

private:
    void LimpiaCampos();
    bool IsMomentoLanzamiento();
    void Lanza();
    // The knife lands near the target's spot `punto` in scene `escena`.
    void ColocaCuchillo(Bicho* cuchillo, Vector3D punto, PoligonoMapa* suelo, int32_t escena);
    // Sound, impact and landing on a bicho target (the dummy's owner, or the bicho itself).
    void Alcanza(Bicho* cuchillo, Bicho* victima, const Vector3D& punto, PoligonoMapa* suelo, int32_t escena);

    int32_t estado = LANZAMIENTO_QUIETO;
    Bicho* objetivo = nullptr;
    Dummy* dummy = nullptr;
    PosMundo posicion;  // set while its polygon is set
};

// The turret controller of a rail vehicle: turns the turret to an angle relative to the vehicle, to
// a world heading, towards a point or a bicho, or holds a kept angle, by sending the vehicle its
// turret events (13 turn, 14 stop), and reports when the turret has finished turning. The vehicle's
// driver owns it and steps it every tick; the rail follower orders it through `TorretaRail`.
#pragma once

#include <cstdint>

#include "Juego/Motores/InterfacesRail.h"

class Bicho;
class FlujoGrabaCarga;

// The turret events sent to the vehicle: turn (parameter `OrdenGiroTorreta`) and stop.
constexpr int32_t EVENTO_RAIL_GIRA_TORRETA = 13;
constexpr int32_t EVENTO_RAIL_PARA_TORRETA = 14;

struct OrdenGiroTorreta {
    uint32_t angulo = 0;  // relative to the vehicle's heading
    float velocidad = 5.0f;
};

// Its modes.
enum ModoGeometriaRail : int32_t {
    GEOMETRIA_RAIL_NINGUNO = 0,
    GEOMETRIA_RAIL_ANGULO = 1,
    GEOMETRIA_RAIL_PUNTO = 3,
    GEOMETRIA_RAIL_BICHO = 4,
    GEOMETRIA_RAIL_MANTIENE = 5,
};

class GeometriaRail : public TorretaRail {
public:
    void SetVehiculo(Bicho* nuevo) { vehiculo = nuevo; }
    Bicho* GetVehiculo() const { return vehiculo; }

    void ApuntaAnguloLocal(uint32_t angulo, bool sincroniza) override;
    void ApuntaAnguloMundo(uint32_t angulo, bool sincroniza) override;
    void AnguloHaciaPunto(const Vector3D& punto, bool sincroniza) override;
    // Towards a bicho's position.
    void ApuntaABicho(const Bicho* objetivo, bool sincroniza);
    // Keeps the turret's present angle, and turns back to it.
    void GuardaAngulo();
    void MantieneAngulo(bool sincroniza);
    // While turning: the turret's angle to the model; when the turret has stopped: done.
    void Actualiza();
    void Cancela() override;
    // Whether the turret points at the bicho within 7 degrees.
    bool ApuntaA(const Bicho* objetivo) const;

    // The save block, one routine both ways: the valid and sync flags, the state, the result, the
    // mode, the kept angle and its flag. The vehicle is bound again by the owner. 1 on a load that
    // fails (the controller then idle).
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetResultado() const override { return resultado; }
    bool IsDisparando() const override;
    int32_t GetEstado() const { return estado; }
    int32_t GetModo() const { return modo; }
    bool IsValida() const { return valida != 0; }
    uint8_t IsSincronizado() const { return sincronizado; }
    uint32_t GetAnguloGuardado() const { return anguloGuardado; }

private:
    void Gira(uint32_t relativo, bool sincroniza, int32_t nuevoModo);
    uint32_t AnguloHacia(float x, float y) const;

    uint8_t valida = 1;
    uint8_t sincronizado = 1;
    int32_t estado = 0;  // 1 turning
    int32_t resultado = 0;  // 3 turning, 1 done
    int32_t modo = GEOMETRIA_RAIL_NINGUNO;
    Bicho* vehiculo = nullptr;
    uint32_t anguloGuardado = 0;
    uint8_t guardado = 0;
};

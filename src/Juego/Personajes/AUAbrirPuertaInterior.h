// Opening or closing an interior (sector) door (action 58): the character walks to the leaf on its
// own side, turns to it and tells the door to open (event 142) or to close (event 143), with
// itself as the datum. A door locked with a key opens only for a character carrying a key (or
// under the developer's invulnerability), which first unlocks it (event 220). An action cut short
// does nothing to the door.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUAbrirPuertaInterior : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 58;
    static constexpr int32_t EVENTO_ABRE = 142;
    static constexpr int32_t EVENTO_CIERRA = 143;
    static constexpr int32_t EVENTO_QUITA_LLAVE = 220;
    static constexpr int32_t CAPACIDAD_PUERTA_INTERIOR = 86;
    // How far from the leaf, on the character's side, one stands to work it.
    static constexpr float DISTANCIA_HOJA = 10.0f;

    enum EstadoPuertaInterior : int32_t {
        INTERIOR_INACTIVA = 0,
        INTERIOR_ANDANDO = 1,
        INTERIOR_ENCARANDO = 2,
    };

    ~AUAbrirPuertaInterior() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsAbriendo() const { return abriendo != 0; }
    bool IsNecesitaLlave() const { return necesitaLlave != 0; }

    // The two points a character walks through to work a sector door's leaf: the point 10 units
    // out from the leaf on its side, and the leaf's access point on that side. False while the
    // door publishes no access points.
    static bool PuntosAcceso(const Bicho* puerta, const Bicho* personaje, PosMundo puntos[2]);
    // The binary angle from the character to the middle of the leaf's sill (to the door bicho
    // while the door publishes no access points).
    static uint32_t AnguloHaciaHoja(const Bicho* puerta, const Bicho* personaje);

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    bool IsValida() const;

    uint8_t abriendo = 0;
    uint8_t necesitaLlave = 0;
};

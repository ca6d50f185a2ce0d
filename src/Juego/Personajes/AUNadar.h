// The swimming action of a player character (action 15): swim (or walk) to a point, come out of
// the water at a chosen point in a chosen posture, stop, and go through a passage at the water
// line. The water itself is the motor's: the action only starts the walks and the postures, and
// watches them end. Its two passage helpers serve the diving action too.
//
// The status record learns from it whether the character may swim: it must carry no item of the
// two forbidden kinds, and with "SOLO_DE_BUZO" wear the diving suit.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class PoligonoMapa;

class AUNadar : public AccionUsuario {
public:
    static constexpr int32_t ID = 15;
    // The item behaviour kinds whose carrying forbids swimming.
    static constexpr int32_t TIPO_PROHIBIDO_1 = 6;
    static constexpr int32_t TIPO_PROHIBIDO_2 = 7;
    // The status-record bit: the character may swim.
    static constexpr uint32_t PUEDE_NADAR = 0x4;

    enum EstadoNadar : int32_t {
        NADAR_QUIETO = 0,
        NADAR_ANDANDO = 1,  // walking to a point
        NADAR_NADANDO = 2,  // swimming to a point
        NADAR_A_SALIDA = 3,  // swimming to the exit point
        NADAR_PARANDO = 5,
        NADAR_SALIENDO = 6,  // leaving the water: the posture changes
        NADAR_ENTRANDO = 7,  // entering the water
        NADAR_A_TRANSFER = 8,  // going to a passage
    };

    // Clears the fields, then the base; `soloDeBuzo` from "SOLO_DE_BUZO" (default 0).
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 21 and 74 to 77 (and a null order) are taken.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Stops the movement; every field but `soloDeBuzo` cleared.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != NADAR_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // The base, then whether the character may swim (`PUEDE_NADAR` of `accionesPosibles5`).
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; 40 bytes (state, exit point and reserved words); three polygons (the exit
    // polygon the second); four reserved bytes; `soloDeBuzo`; the passage by name. A loaded state
    // outside the table fails the load.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // On a scene-transfer polygon, the character is carried to the linked scene and the camera
    // follows. Whether it was on one.
    static bool CruzaPoligonoTransfer(Bicho* personaje);
    // Next to a passage that is usable (behaviour data, neither open, held nor blocked), the
    // character is placed at its far side by the passage's entry mode: walking, diving (when the
    // far side has water for it) or crouched; any other mode does nothing. Whether it was placed.
    static bool UsaTransferAcuatico(Bicho* personaje, Bicho* paso);

    int32_t GetEstado() const { return estado; }
    bool IsSoloDeBuzo() const { return soloDeBuzo != 0; }
    const Vector3D& GetPuntoSalida() const { return puntoSalida; }
    PoligonoMapa* GetPoligonoSalida() const { return poligonoSalida; }
    Bicho* GetTransfer() const { return transfer; }

private:
    void NadaAPunto(const Orden& orden);
    void SalDelAgua(const Orden& orden);
    void UsaTransfer(const Orden& orden);
    void DejaDeIr();
    // The posture to come out in: standing with the run flag, crouched without; the dog keeps his.
    void EligePostura(bool correr);
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = NADAR_QUIETO;
    Vector3D puntoSalida{0.0f, 0.0f, 0.0f};
    PoligonoMapa* poligonoSalida = nullptr;
    uint8_t soloDeBuzo = 0;
    Bicho* transfer = nullptr;
};

// First aid (action 38): a character heals another one, or itself, with a carried first-aid kit.
// It walks up to the patient, stands up if needed, turns to it, crouches when the patient lies on
// the ground, plays the healing for its length and gives life back: all of it to a patient on the
// ground, otherwise a share by the difficulty (`ComporUsuario::Cura`, strong). Each healing takes a
// dose from the kit (event 110); the empty kit is dropped and deleted. The patient hears the
// healing start (111) and end (112).
//
// Without a kit the order is refused with the refusal voice and the action ends.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUUsarBotiquin : public AccionUsuario {
public:
    static constexpr int32_t ID = 38;
    static constexpr int32_t EVENTO_DOSIS = 110;
    static constexpr int32_t EVENTO_CURA_EMPIEZA = 111;
    static constexpr int32_t EVENTO_CURA_TERMINA = 112;
    // Ticks of the crouched healing of a patient on the ground.
    static constexpr int32_t TICKS_CURA_EN_SUELO = 20;
    // The status-record bits it writes: a kit is carried; a food can is carried.
    static constexpr uint32_t PUEDE_CURAR = 0x80000;
    static constexpr uint32_t PUEDE_COMER = 0x100000;

    enum EstadoBotiquin : int32_t {
        BOTIQUIN_INACTIVA = 0,
        BOTIQUIN_ANDANDO = 1,  // walking to the patient
        BOTIQUIN_LEVANTANDOSE = 2,
        BOTIQUIN_AGACHANDOSE = 3,
        BOTIQUIN_CURANDO = 4,
        BOTIQUIN_INCORPORANDOSE = 5,  // "CUCLILLAS_A_DE_PIE"
        BOTIQUIN_VOLVIENDO_A_POSTURA = 6,
        BOTIQUIN_ENCARANDO = 7,
    };

    ~AUUsarBotiquin() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Order 156 only.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // A patient on the ground whose healing began is healed fully all the same; a standing one gets
    // nothing.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != BOTIQUIN_INACTIVA; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the patient by name, the ticks left, the posture
    // to restore and the healed byte.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetPaciente() const { return paciente; }
    int32_t GetCuentaCura() const { return cuentaCura; }

private:
    void ReiniciaCampos();
    void Cura(const Orden& orden);
    bool IsPacienteEnSuelo() const;
    void Encara();
    void EmpiezaCura();
    void TerminaCura();

    int32_t estado = BOTIQUIN_INACTIVA;
    Bicho* paciente = nullptr;
    int32_t cuentaCura = 0;
    int32_t estadoLogicoPrevio = -1;  // the posture to restore; -1 none
    uint8_t curado = 0;
};

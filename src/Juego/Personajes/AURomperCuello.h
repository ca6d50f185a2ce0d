// Breaking a neck (action 50): the character creeps up to a point 30 units behind an enemy, takes
// the enemy's heading, crouches or stands up to match it, steps in and plays the neck-break, whose
// impact goes to the enemy once the last approach has arrived. While it runs the enemy is marked
// (event 98; neither bicho steers round the other) and every end releases it (event 99).
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AURomperCuello : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 50;

    enum EstadoRomperCuello : int32_t {
        CUELLO_INACTIVA = 0,
        CUELLO_A_ESPALDA = 1,  // walking to the point behind the victim
        CUELLO_ENCARANDO = 2,  // taking the victim's heading
        CUELLO_LEVANTANDOSE = 3,
        CUELLO_AGACHANDOSE = 4,
        CUELLO_ACERCANDOSE = 5,  // the final approach
        CUELLO_GOLPEANDO = 6,
        CUELLO_FRENANDO = 7,  // after a stop order
    };

    static constexpr int32_t EVENTO_MARCADA = 98;
    static constexpr int32_t EVENTO_LIBERADA = 99;
    static constexpr float DISTANCIA_ESPALDA = 30.0f;
    static constexpr int32_t PLANTILLA_IMPACTO = 3;
    static constexpr int32_t MANEJO_CUELLO = 5;

    ~AURomperCuello() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // The start order and the stop; any other is not taken.
    bool ProcesaOrden(const Orden* orden) override;
    // Releases the victim and the hooked graphics whatever the state.
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return false; }
    int32_t GetIdAccion() override { return ID; }
    // Nothing: not even a pending result.
    int32_t EntregaResultado(ParametrosPersonaje*) override { return 0; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsVictimaMarcada() const { return victimaMarcada != 0; }
    bool IsGraficosEnganchados() const { return graficosEnganchados != 0; }

private:
    void LimpiaCampos();
    bool IsVictimaValida() const;
    void Empieza(const Orden& orden);
    void MarcaVictima(bool marca);
    void EligePostura();
    void AcercamientoFinal();
    void Golpea();

    uint8_t victimaMarcada = 0;
    uint8_t graficosEnganchados = 0;
};

// Being held (action 12): an enemy patrol has caught the character. The patrol drives the action
// by events (54 carries a pointer to the jail's index, 57 to a `PosMundo`, 58 to a
// `PuntoFilaPatrulla`, 56 to the byte it wants answered): it takes the character (52), walks it along (57), lines it up (58), takes it to a
// jail place (54) where it settles as a prisoner, stops it (55) or lets it go (53); event 235
// frees a prisoner, who gets up. The action takes no orders.
//
// The patrol is kept by name as well, so a loaded game finds it again.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class Ente;

// Event 58's record: where the prisoner lines up, and the heading it then takes.
struct PuntoFilaPatrulla {
    PosMundo pos;
    uint32_t rumbo = 0;
};

class AUDetenido : public AccionUsuario {
public:
    static constexpr int32_t ID = 12;
    static constexpr int32_t TAM_NOMBRE_PATRULLA = 32;

    enum EstadoDetenido : int32_t {
        DETENIDO_QUIETO = 0,
        DETENIDO_PARADO = 1,  // held, standing
        DETENIDO_SIGUIENDO = 2,
        DETENIDO_A_CARCEL = 3,
        DETENIDO_A_FILA = 4,
        DETENIDO_ENCARANDO = 5,
        DETENIDO_SENTANDOSE = 6,  // settling in the jail place
        DETENIDO_LEVANTANDOSE = 7,
    };

    // The patrol's events.
    static constexpr int32_t EVENTO_DETENIDO = 52;
    static constexpr int32_t EVENTO_SUELTA = 53;
    static constexpr int32_t EVENTO_A_CARCEL = 54;
    static constexpr int32_t EVENTO_PARA = 55;
    static constexpr int32_t EVENTO_PREGUNTA_PARADO = 56;
    static constexpr int32_t EVENTO_SIGUE = 57;
    static constexpr int32_t EVENTO_A_FILA = 58;
    static constexpr int32_t EVENTO_LIBERADO = 235;

    // The prisoner's walking speed behind the patrol, and on its way to the lining-up point.
    static constexpr float VELOCIDAD_MINIMA = 0.5f;
    static constexpr float VELOCIDAD_MAXIMA = 4.1299996f;
    static constexpr float VELOCIDAD_FILA = 3.5f;
    // The jail index that means none.
    static constexpr int32_t SIN_CARCEL = -1;
    // The status-record bit: the character may be held.
    static constexpr uint32_t PUEDE_SER_DETENIDO = 0x10;

    int32_t Configura(const NodoDatos* nodo) override;
    // Clears the patrol and the state, then the base.
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // The patrol's events; any other goes to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != DETENIDO_QUIETO; }
    int32_t GetIdAccion() override { return ID; }
    // Not the base delivery: only the bit that says the character, idle in an ordinary posture,
    // may be held.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // Finds the patrol again by its name.
    void AlGrabarMundo() override;
    // The base block; when configured the state, the final heading and the patrol's name.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    uint32_t GetAnguloFinal() const { return anguloFinal; }
    Ente* GetPatrulla() const { return patrulla; }
    const char* GetNombrePatrulla() const { return nombrePatrulla; }

private:
    // The patrol lets the character go.
    void SueltaDePatrulla();
    // Enemies recognise the character again: the held mark cleared.
    void Reconocible();
    void Termina(int32_t motivo) { Finaliza(motivo); }
    void OlvidaPatrulla();

    int32_t estado = DETENIDO_QUIETO;
    uint32_t anguloFinal = 0;
    Ente* patrulla = nullptr;
    // The saved field's 32 bytes and a terminator.
    char nombrePatrulla[TAM_NOMBRE_PATRULLA + 1] = {};
};

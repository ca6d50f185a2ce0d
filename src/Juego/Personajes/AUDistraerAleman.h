// Distracting an enemy soldier (action 16): the spy, or Mirelda, walks up to the soldier, faces
// him and talks him into distraction. While he is distracted she can point him to a place to go to
// or to look at, and walk away: the spy lets him go at once, Mirelda keeps him while he can see
// her. The behaviour remembers the distracted soldier (`ComporUsuario::SetEnemigoDistraido`), also
// after the action ends, until order 79, event 87, the spy walking away or Mirelda leaving his
// sight. The soldier's own reaction to events 85 (distracted by), 90 (go there) and 91 (look there)
// is the enemy's.
//
// A pointing order given while the character already faces the point is passed to the soldier at
// the pointing animation's first time mark, as after turning to it.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class AUDistraerAleman : public AccionUsuario {
public:
    static constexpr int32_t ID = 16;
    static constexpr int32_t EVENTO_DISTRAIDO = 85;
    static constexpr int32_t EVENTO_VE_A_PUNTO = 90;
    static constexpr int32_t EVENTO_MIRA_PUNTO = 91;
    static constexpr int32_t EVENTO_LIBERA = 87;
    static constexpr int32_t EVENTO_TERMINA = 88;
    // Squared reach of the talk.
    static constexpr float ALCANCE_CUADRADO = 5000.0f;
    // The status-record bits it writes: in uniform; in the dress.
    static constexpr uint32_t PUEDE_DISTRAER_DISFRAZADO = 0x800;
    static constexpr uint32_t PUEDE_DISTRAER_VESTIDA = 0x1000;

    enum EstadoDistraer : int32_t {
        DISTRAER_INACTIVA = 0,
        DISTRAER_ANDANDO = 1,  // walking to the soldier
        DISTRAER_ENCARANDO = 2,  // turning to the soldier or the point
        DISTRAER_YENDO = 3,  // walking to a point while distracting
        DISTRAER_FRENANDO = 4,  // stopping the walk to the soldier
        DISTRAER_FRENANDO_YENDO = 5,  // stopping the walk to a point
        DISTRAER_SENALANDO = 6,  // waiting for the pointing animation to end
    };
    // What reaching the soldier does.
    enum ModoDistraer : int32_t {
        MODO_DISTRAE = 0,
        MODO_MIRA = 1,
        MODO_VE = 2,
        MODO_NADA = 3,
    };

    ~AUDistraerAleman() override;
    // Clears the fields; the base; preloads the talk's sounds.
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 21, 78, 79, 80, 81 and 82.
    bool ProcesaOrden(const Orden* orden) override;
    // Event 87 lets the distracted soldier go and ends; event 88 ends.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != DISTRAER_INACTIVA; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the mode, the soldier by name, a reserved byte,
    // the pointing byte and the point.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    int32_t GetModo() const { return modo; }
    Bicho* GetObjetivo() const { return objetivo; }
    bool IsSenalando() const { return senalando != 0; }

private:
    void ReiniciaCampos();
    void Termina() { Finaliza(FIN_PROPIO); }
    // Whether the soldier exists, lives and (unless the pointing has begun) can be distracted.
    bool IsObjetivoValido(bool exigeDistraible) const;
    void AplicaDistraccion();
    void Distrae(const Orden& orden);
    void Senala(const Orden& orden);
    void VeDistrayendo(const Orden& orden);
    void Suelta();
    void DejaDeIr();
    // Encara and waits, or applies at once when already facing the soldier.
    void AlcanzaObjetivo();

    int32_t estado = DISTRAER_INACTIVA;
    int32_t modo = MODO_NADA;
    Bicho* objetivo = nullptr;
    PosMundo punto;
    uint8_t reservado = 0;
    uint8_t senalando = 0;
};

// Throwing a bottle (action 88): the character throws a bottle, plain or drugged, from where it
// stands to a point of the map (of its own scenario or, through a window, of another), where it
// lies as bait. The bottle leaves the hand at the animation's first time mark (at its first frame
// without marks); a throw cut short leaves the hand at once.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionCuerpoACuerpo.h"

// The record a thrown item receives with the throw event.
struct LanzamientoObjeto {
    Bicho* lanzador = nullptr;
    int32_t reservado = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    PoligonoMapa* poligono = nullptr;
};

class AUUsarBotella : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 88;

    enum EstadoBotella : int32_t {
        BOTELLA_INACTIVA = 0,
        BOTELLA_LANZANDO = 4,
        BOTELLA_MIRANDO = 5,  // leaning out of the window after the throw
    };

    static constexpr int32_t EVENTO_LANZADA = 129;
    static constexpr int32_t CAPACIDAD_BOTELLA = 13;
    static constexpr int32_t CAPACIDAD_BOTELLA_NARCOTIZADA = 14;
    // Within this of the character's heading the target needs no turn (5 degrees).
    static constexpr uint32_t ANGULO_SIN_GIRO = 59652323;

    ~AUUsarBotella() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsLanzada() const { return lanzada != 0; }
    const PosMundo& GetDestino() const { return destino; }

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    int32_t TipoBotella() const;
    int32_t Animacion() const;
    void LanzaBotella();

    uint8_t reservado = 0;
    uint8_t narcotizada = 0;
    uint8_t lanzada = 0;
    PosMundo destino;
};

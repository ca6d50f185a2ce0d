// The grappling-hook action of a player character (action 93): hang the carried hook on a window
// (thrown up from outside or let down from inside) or on a wall (from below or from its top);
// walk to a hanging rope, grab it, climb it up and down, pause, let go, and look through the
// window it leads to; and stretch a rope between two points on the ground as a run-time cable.
// The action plays the throw and drop animations itself, tells the world where the hook goes
// (the hook item deploys its rope) and drives the pedestrian motor's rope operations.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class CableDinamico;
class TramoPoligono;
struct Orden;

class AUUsarGarfio : public AccionUsuario {
public:
    static constexpr int32_t ID = 93;
    static constexpr int32_t TIPO_GANCHO = 105;
    // The event sent when the character's grip runs out, and the one that says the hook let down
    // from a window is in place.
    static constexpr int32_t EVENTO_SIN_AGARRE = 177;
    static constexpr int32_t EVENTO_LISTO_EN_VENTANA = 74;

    enum EstadoGarfio : int32_t {
        GARFIO_INACTIVO = 0,
        GARFIO_A_PUNTO_INICIAL = 1,  // walking to the stretched rope's first point
        GARFIO_EN_PUNTO_INICIAL = 2,  // waiting there for the second point
        GARFIO_TENDIENDO = 3,  // laying the rope
        GARFIO_TENDIDO = 4,
        GARFIO_A_COLOCAR = 5,  // walking to the window (from outside) or the wall place
        GARFIO_A_VENTANA_DENTRO = 6,  // walking to the window from inside
        GARFIO_COLOCANDO = 7,  // the placing animation
        GARFIO_A_CUERDA = 8,  // walking to a hanging rope
        GARFIO_AGARRANDO = 9,
        GARFIO_EN_CUERDA = 10,  // moving on the rope
        GARFIO_LEVANTANDOSE = 11,  // standing up before grabbing
        GARFIO_PARADO = 12,  // paused on the rope
        GARFIO_SOLTANDOSE = 13,
        GARFIO_VUELTA_A_INICIAL = 14,  // walking back to the first point
        GARFIO_HACIA_VENTANA = 15,  // climbing to look through the window
        GARFIO_ANIMACION_MIRAR = 16,
        GARFIO_MIRANDO = 17,
        GARFIO_LEVANTANDOSE_VENTANA = 18,  // standing up before letting the rope down
        GARFIO_DESCOLGADO = 19,  // let down from a window, waiting for it to be in place
    };

    ~AUUsarGarfio() override;
    void Aborta() override;
    // Every field cleared, then the base's. 0, or 1.
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* bicho, ComporUsuario* compor) override;
    // The state's step, then the base clean-up.
    void Paso() override;
    // Orders 21, 122, 124 and 319 to 330 but 329 are taken.
    bool ProcesaOrden(const Orden* orden) override;
    // Events 74 and 177; the rest goes to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Stops the walk and the animation, removes the run-time cable, places a hook whose throw was
    // cut short, clears the hook's in-use mark and every field.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != GARFIO_INACTIVO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; the cable's key; the state, the scene and the two flags; the hook, the wall,
    // the window, the three points, the view request and four flags.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetGarfio() const { return garfio; }
    bool IsCableCreado() const { return cableCreado != 0; }
    bool IsGarfioColocado() const { return garfioColocado != 0; }
    bool IsLanzar() const { return lanzar != 0; }
    bool IsEnVentana() const { return enVentana != 0; }
    const PosMundo& GetPuntoInicial() const { return puntoInicial; }
    const PosMundo& GetPuntoGarfio() const { return puntoGarfio; }

private:
    void Limpia2();
    bool CogeGarfioLlevado();
    void ColocaGarfio();
    bool IsMomentoColocar();
    int32_t AnimacionColocar() const;
    void EmpiezaAnimacionColocar();
    void CreaCable();
    void QuitaCable(bool soltarGarfio);
    void Agarra();
    void AbreMirada();
    void CierraMirada(bool soloConPeticion);
    bool IsCuerdaDesplegada() const;
    bool IsEnCuerda() const;
    int32_t EstadoMotor() const;
    int32_t EscenaTrasCuerda() const;

    CableDinamico* cableDinamico = nullptr;
    int32_t estado = GARFIO_INACTIVO;
    int32_t escenaAnterior = -1;
    uint8_t cableCreado = 0;
    uint8_t garfioColocado = 0;
    Bicho* garfio = nullptr;
    Bicho* ventana = nullptr;
    TramoPoligono* tramo = nullptr;
    PosMundo puntoInicial;
    PosMundo puntoFinal;
    PosMundo puntoGarfio;
    int32_t peticionVista = -1;
    uint8_t vistaPedida = 0;
    uint8_t listoEnVentana = 0;
    uint8_t enVentana = 0;
    uint8_t lanzar = 0;
};

// The ladder action of a player character (action 13): walk to a ladder or to one of its access
// points, get on, climb up or down on command, pause, let go, and look over the top into the
// scene above. The pedestrian motor does the climbing; the action chooses where to walk, which
// motor operation to start and when it is over. While the character is on the ladder the action
// cannot be cancelled: a go-to order waits until the character is off.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

struct DatosEscalaAccion;
struct Orden;

class AUUsarEscala : public AccionUsuario {
public:
    static constexpr int32_t ID = 13;

    enum EstadoEscala : int32_t {
        ESCALA_INACTIVA = 0,
        ESCALA_ANDANDO = 1,  // walking to the ladder
        ESCALA_LEVANTANDOSE = 2,  // standing up before getting on
        ESCALA_SUBIENDO_A_ELLA = 3,  // getting on at the bottom
        ESCALA_EN_ELLA = 4,  // climbing or hanging
        ESCALA_SOLTANDOSE = 5,
        ESCALA_HACIA_ARRIBA = 6,  // climbing to the top to look over
        ESCALA_MIRANDO = 7,  // looking over the top
        ESCALA_ANIMACION_MIRAR = 8,
        ESCALA_PARANDO_MARCHA = 9,
        ESCALA_PARADO = 10,  // stopped on the ladder
    };

    // Every field cleared (the scene and the view request to -1), then the base's. 0, or 1.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 21, 63-68, 122, 124 and 296 are taken; any other is not.
    bool ProcesaOrden(const Orden* orden) override;
    // Event 177 (the grip runs out) is taken; the rest goes to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    // Cut while on the ladder by anything but death or its own end, the character drops off.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ESCALA_INACTIVA; }
    bool IsCancelable() override { return estado != ESCALA_EN_ELLA; }
    int32_t GetIdAccion() override { return ID; }
    // Unless on the ladder the ladder and passage uses are offered; while looking, the ladder.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; then the state, the ladder and the access point by name; then 20 bytes:
    // the scene, the view request, the three flags, a reserved byte and the two view angles.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetEscala() const { return escala; }
    Bicho* GetAcceso() const { return acceso; }
    int32_t GetEscenario() const { return escenario; }
    int32_t GetPeticionVista() const { return peticionVista; }
    bool IsPorAcceso() const { return porAcceso != 0; }
    bool IsAsomarse() const { return asomarse != 0; }
    bool IsPeticionActiva() const { return peticionActiva != 0; }

    // The event sent when the character's grip runs out.
    static constexpr int32_t EVENTO_SIN_AGARRE = 177;

private:
    void UsaEscala(const Orden& orden);
    void UsaAccesoEscala(const Orden& orden);
    void MontaEscala();
    void EmpiezaMirar();
    void DejaDeMirar();
    // Usable: through an access point, or not portable, or flagged usable.
    bool IsUsable() const;
    bool LeeDatos(DatosEscalaAccion& datos) const;
    int32_t EstadoMotor() const;

    int32_t estado = ESCALA_INACTIVA;
    Bicho* escala = nullptr;
    Bicho* acceso = nullptr;
    int32_t escenario = -1;  // where the character got on
    int32_t peticionVista = -1;
    uint8_t porAcceso = 0;
    uint8_t asomarse = 0;
    uint8_t peticionActiva = 0;
    int32_t anguloGiroVista = 0;  // the main viewer's angles, kept while climbing in one scene
    int32_t anguloInclinacionVista = 0;
};

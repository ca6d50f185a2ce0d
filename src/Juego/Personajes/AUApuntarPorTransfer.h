// Aiming a sniper rifle from where the character leans at a passage (action 29): it draws the
// rifle, may put the scope into a window (an inset view of the window's far side opens), fires at
// a position, a creature or a creature's dummy, waits for the fire animation and holsters when it
// ends. A replacing order first lets the rifle be holstered.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class Dummy;
struct PosMundo;

class AUApuntarPorTransfer : public AccionUsuario {
public:
    static constexpr int32_t ID = 29;
    // The view request kind of a scope put into a window.
    static constexpr int32_t PETICION_VISTA_MIRA = 4;

    enum EstadoApuntar : int32_t {
        APUNTAR_QUIETO = 0,
        APUNTAR_LISTO = 1,  // the rifle out, aiming
        APUNTAR_DESENFUNDANDO = 2,
        APUNTAR_EN_VENTANA = 4,  // the scope in a window
        APUNTAR_ENFUNDANDO = 5,
        APUNTAR_DISPARANDO = 7,
    };

    ~AUApuntarPorTransfer() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    // The base binding; the fire animation's frame count.
    int32_t Engancha(Bicho* personaje, ComporUsuario* comporUsuario) override;
    void Paso() override;
    // Orders 14, 15 and 126 to 130; any other (125 too) is not taken.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Aiming or firing, a replacement first holsters; drawing or holstering, the action ends.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != APUNTAR_QUIETO; }
    bool IsCancelable() override { return estado != APUNTAR_DESENFUNDANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields, the reserved reference and the window, then the state, the reserved
    // countdown, the two frame counts, the view request and the two bytes, field by field. A
    // state read out of range fails.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetVentana() const { return ventana; }
    int32_t GetIdVista() const { return idVista; }
    bool IsApuntaEnVentana() const { return apuntaEnVentana != 0; }
    int32_t GetFramesDisparo() const { return framesDisparo; }

private:
    void ReiniciaCampos();
    void Enfunda();
    void SacaMira();
    void QuitaVista();
    void DisparaABicho(Bicho* objetivo);
    void DisparaADummy(Dummy* objetivo);
    void DisparaAPosicion(const PosMundo& posicion);
    // What every shot does after the action geometry: a round, the animation, state 7.
    void TrasDisparo();
    // The scene beyond the window in use, where a position shot lands.
    int32_t EscenaTrasVentana(const PosMundo& posicion) const;

    Bicho* reservadoBicho = nullptr;  // saved, never set
    Bicho* ventana = nullptr;
    int32_t estado = APUNTAR_QUIETO;
    int32_t cuentaReservada = 0;  // saved, no state uses it
    int32_t framesEnfundar = 0;
    int32_t framesDisparo = 0;
    int32_t idVista = -1;
    uint8_t apuntaEnVentana = 0;
    uint8_t enfundarAlAcabar = 0;
};

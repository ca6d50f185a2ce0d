// Wire cutters (action 39): the character walks along a wire fence's handling points (or up to a
// sabotage target), turns to it, plays the cutting animation and, at the animation's cutting mark
// ("CORTA_ALAMBRADA", else its end), tells the fence it is cut (event 46) and raises the mission
// event "FACT". A sabotage target hears event 46 on every tick of the animation instead. An order
// that replaces a cut under way still delivers it; an electrified fence's shock ends the action.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUUsarTenazas : public AccionUsuario {
public:
    static constexpr int32_t ID = 39;

    enum EstadoTenazas : int32_t {
        TENAZAS_QUIETO = 0,
        TENAZAS_ANDANDO = 1,
        TENAZAS_ENCARANDO = 2,
        TENAZAS_CORTANDO = 3,
        TENAZAS_PARANDO = 4,
    };

    // The cutters, the fences they cut and the sabotage target.
    static constexpr int32_t TIPO_TENAZAS = 32;
    static constexpr int32_t TIPO_ALAMBRADA = 31;
    static constexpr int32_t TIPO_VALLA_ELECTRIFICABLE = 91;
    static constexpr int32_t TIPO_SABOTAJE = 129;
    // The target hears that the cut begins, and that it is cut.
    static constexpr int32_t EVENTO_EMPIEZA_CORTE = 157;
    static constexpr int32_t EVENTO_CORTADA = 46;
    // An electrified fence's shock: the impact description of this type ends the action.
    static constexpr int32_t IMPACTO_DESCARGA = 22;
    static constexpr const char* MARCA_CORTE = "CORTA_ALAMBRADA";
    // The status-record bits: cutters carried; cutting possible; cutting now.
    static constexpr uint32_t PUEDE_CORTAR = 0x100000;
    static constexpr uint32_t USA_TENAZAS = 0x10000000;
    static constexpr uint32_t CORTANDO = 0x20000000;

    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 158 and 21.
    bool ProcesaOrden(const Orden* orden) override;
    // An electrified fence's shock ends the action; every impact is taken.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != TENAZAS_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }
    bool IsHecho() const { return hecho != 0; }
    // The cutting animation for the character's posture.
    int32_t GetAnimacion() const;

private:
    void Empieza(const Orden& orden);
    // The target hears the cut; a fence also raises the mission event.
    void EntregaCorte();
    void MarcaTenazas(uint8_t marca);
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = TENAZAS_QUIETO;
    Bicho* objetivo = nullptr;
    uint8_t hecho = 0;
};

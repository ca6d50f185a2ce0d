// Laying a trip-wire trap (action 76): the character walks to a first point and waits there for a
// second one (a second point given on the way is kept and used on arrival), then backs away from
// the first point to the second while the pedestrian motor holds the wire taut; the trap stands
// hidden at the first point and is told where the wire runs every tick (its stakes and wire
// follow), and where its second stake goes at the end. A wire walk the motor refuses puts the trap
// back into the backpack.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "base/EnlaceLista.h"

class AUTenderTrampaCable : public AccionUsuario {
public:
    static constexpr int32_t ID = 76;
    static constexpr int32_t CAPACIDAD_TRAMPA_CABLE = 46;
    static constexpr int32_t CAPACIDAD_PRIMER_PUNTO = 292;
    static constexpr int32_t CAPACIDAD_TENDIENDO = 335;
    static constexpr float ALTURA_CABLE = 15.0f;
    // The event a trap that does not fit in the backpack gets instead (datum 0).
    static constexpr int32_t EVENTO_NO_CABE = 38;

    enum EstadoTender : int32_t {
        TENDER_QUIETO = 0,
        TENDER_A_PRIMER_PUNTO = 1,
        TENDER_ESPERANDO = 2,
        TENDER_TENDIENDO = 3,
        TENDER_FRENANDO = 4,
    };

    ~AUTenderTrampaCable() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != TENDER_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjeto() const;
    bool IsPrimerPunto() const { return primerPunto != 0; }
    bool IsSegundoPendiente() const { return segundoPendiente != 0; }
    const PosMundo& GetPuntoInicial() const { return puntoInicial; }
    const PosMundo& GetPuntoFinal() const { return puntoFinal; }

private:
    void PrimerPunto(const PosMundo& punto);
    void SegundoPunto(const PosMundo& punto);
    void Cancela();
    void EmpiezaCable(bool quitaEvitaBichos);
    void RecuperaTrampa();
    void PasoTendiendo();
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = TENDER_QUIETO;
    uint8_t primerPunto = 0;
    uint8_t segundoPendiente = 0;
    PosMundo puntoInicial;
    PosMundo puntoFinal;
    Enlace<Bicho> objeto;
};

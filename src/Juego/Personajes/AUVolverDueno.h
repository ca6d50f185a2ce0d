// The dog running back to its master (action 94): on order 318 with the master, or when a
// character calls it with the pipe (message 130 with the caller, who becomes its master). The run
// ends as soon as the dog no longer runs; a new call restarts it toward the new caller.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUVolverDueno : public AccionUsuario {
public:
    static constexpr int32_t ID = 94;
    static constexpr int32_t MENSAJE_LLAMADA = 130;
    // The handling kind of the approach to the master.
    static constexpr int32_t APROXIMACION = 2;

    enum EstadoVolver : int32_t { VOLVER_INACTIVO = 0, VOLVER_CORRIENDO = 1 };

    ~AUVolverDueno() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // 318 with the master runs to it (answered true); others false.
    bool ProcesaOrden(const Orden* orden) override;
    // Message 130 with the caller runs to it; others go to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != VOLVER_INACTIVO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // No base delivery: the master the dog's behaviour recorded, as `amo`.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }

private:
    void VuelveCon(Bicho* amo);

    int32_t estado = VOLVER_INACTIVO;
};

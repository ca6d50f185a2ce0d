// Setting a foot trap (action 74): the character takes a foot trap out of its backpack, walks to
// a free spot next to the ordered position, facing it, puts the trap down and sets it. A drop cut
// short by a new order, a stop or the end of the action still puts the trap down and sets it.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "base/EnlaceLista.h"

class AUPonerCepo : public AccionUsuario {
public:
    static constexpr int32_t ID = 74;
    static constexpr int32_t CAPACIDAD_CEPO = 44;

    enum EstadoCepo : int32_t {
        CEPO_QUIETO = 0,
        CEPO_ANDANDO = 1,
        CEPO_SOLTANDO = 2,
    };

    ~AUPonerCepo() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != CEPO_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjeto() const;
    bool IsColocado() const { return colocado != 0; }
    const PosMundo& GetPosicionColocacion() const { return posicionColocacion; }

private:
    void Empieza(const Orden& orden);
    // Puts the still carried trap down at its spot and sets it.
    void Suelta();
    int32_t AnimacionSoltar() const;
    void LimpiaCampos();
    void Termina() { Finaliza(FIN_PROPIO); }

    int32_t estado = CEPO_QUIETO;
    Enlace<Bicho> objeto;
    uint8_t colocado = 0;
    PosMundo posicionColocacion;
};

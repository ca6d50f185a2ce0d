// Looking through the binoculars (action 45): the character turns toward the ordered window or
// soldier, takes the binoculars out and keeps watching: a view request makes the view show the
// watched window or soldier while the character keeps turning to follow it. After eight steps in a
// row without a free line of sight, or on order 172, the binoculars are put away.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class AUPrismaticos : public AccionUsuario {
public:
    static constexpr int32_t ID = 45;
    static constexpr int32_t CAPACIDAD_PRISMATICOS = 25;
    // The steps of blocked sight the binoculars stay out after a free look.
    static constexpr int32_t VISTA_MAXIMA = 8;
    // The view request's kinds: a window; a soldier; a soldier at a window of the character's scene.
    static constexpr int32_t PETICION_VENTANA = 1;
    static constexpr int32_t PETICION_SOLDADO = 6;
    static constexpr int32_t PETICION_SOLDADO_EN_VENTANA = 7;

    enum EstadoPrismaticos : int32_t {
        PRISMATICOS_INACTIVO = 0,
        PRISMATICOS_GIRANDO = 1,
        PRISMATICOS_SACANDO = 2,
        PRISMATICOS_GUARDANDO = 3,
        PRISMATICOS_MIRANDO = 4,
    };

    ~AUPrismaticos() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // 171 starts watching the order's entity (ignored while in use), 172 puts the binoculars away;
    // both answered true, others false.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != PRISMATICOS_INACTIVO; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // No base delivery: the binoculars' capability bit while carried, and the watched window.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields, the state, the target by name, the request byte, the view left, the
    // same-scene byte, the request's id and the passage object by name.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }
    int32_t GetVistaRestante() const { return vistaRestante; }
    int32_t GetIdPeticion() const { return idPeticion; }
    bool IsPeticionActiva() const { return peticionActiva != 0; }
    // Where the character looks: the target's window dummy while the target still stands at the
    // window of the character's scene it stood at when watching began, else the target itself.
    Vector3D PuntoMirado() const;

private:
    void LimpiaCampos();
    int32_t Animacion(int32_t normal, int32_t enTierra) const;
    void Saca();
    void Guarda();
    void EmpiezaAMirar();
    void QuitaPeticion();

    int32_t estado = PRISMATICOS_INACTIVO;
    Bicho* objetivo = nullptr;
    uint8_t peticionActiva = 0;
    int32_t vistaRestante = 0;
    uint8_t enPasoMismaEscena = 0;  // at the start the target stood at a window of the character's scene
    Bicho* objetoPaso = nullptr;  // the passage object the target used at the start
    int32_t idPeticion = -1;
};

// What every pose controller that binds named nodes shares: it owns one engine controller of type
// `Motor`, looks its nodes up by name in the representation when initialised, remembers every
// parameter with a set bit in `banderas`, and after a load rebuilds a fresh engine controller from
// the saved node indices and re-applies every parameter whose bit (or set byte) is on.
//
// A class supplies five steps: resetting its stored state, looking its nodes up, copying its node
// indices into the engine controller, saving or loading its state blocks, and re-applying them.
#pragma once

#include "Juego/Animadores/ControlModelo3d.h"
#include "Juego/Animadores/InterfazRepresentacion.h"
#include "data/GrabaCarga.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

namespace graba_control {

template <class T>
int32_t Campo(int32_t direccion, FlujoGrabaCarga* flujo, T& valor)
{
    return GrabaCargaValor(direccion, &valor, flujo);
}

template <class T, std::size_t N>
int32_t Campo(int32_t direccion, FlujoGrabaCarga* flujo, T (&valores)[N])
{
    for (T& v : valores) {
        if (GrabaCargaValor(direccion, &v, flujo) != 0) return 1;
    }
    return 0;
}

// Saves or loads the fields in order, each little-endian at its own width; 1 at the first failure.
template <class... T>
int32_t Campos(int32_t direccion, FlujoGrabaCarga* flujo, T&... campos)
{
    return (... || (Campo(direccion, flujo, campos) != 0)) ? 1 : 0;
}

}  // namespace graba_control

// A hull's tilt, kept as binary angles (pitch, roll), written to its engine controller in radians.
template <class Motor>
void AplicaInclinacion(Motor& motor, const int32_t (&inclinacion)[2])
{
    motor.cabeceo = RadianesDeBinario(inclinacion[0]);
    motor.alabeo = RadianesDeBinario(inclinacion[1]);
}

template <class Motor>
class ControlModeloMotor : public ControlModelo3d {
public:
    ~ControlModeloMotor() override { controlMotor.reset(); }

    int32_t Inicializa(const InterfazRepresentacion* representacion) override
    {
        Libera();
        ReiniciaParametros();
        const int32_t r = ControlModelo3d::Inicializa(representacion);
        if (r != 0) return r;
        controlMotor.reset(new (std::nothrow) Motor);
        if (controlMotor == nullptr) {
            inicializado = false;
            return 1;
        }
        EnlazaNodos(representacion);
        CopiaNodos(*controlMotor);
        return 0;
    }

    void Libera() override
    {
        if (!inicializado) return;
        controlMotor.reset();
        inicializado = false;
    }

    GEControlModelo* GetControlMotor() override { return controlMotor.get(); }
    Motor* GetMotor() { return controlMotor.get(); }
    uint32_t GetBanderas() const { return banderas; }

    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override
    {
        if (direccion == CARGA) {
            Libera();
            controlMotor.reset();
            ReiniciaParametros();
            banderas = 0;
        }
        if (GrabaCargaValor(direccion, &inicializado, flujo) != 0) {
            if (direccion == CARGA) inicializado = false;
            return 1;
        }
        if (!inicializado) return 0;
        if (GrabaCargaEstado(direccion, flujo) != 0) {
            if (direccion == CARGA) inicializado = false;
            return 1;
        }
        if (direccion == GRABA) return 0;
        controlMotor.reset(new (std::nothrow) Motor);
        if (controlMotor == nullptr) {
            inicializado = false;
            return 1;
        }
        CopiaNodos(*controlMotor);
        Reaplica(*controlMotor);
        return 0;
    }

protected:
    // Node indices -1, every parameter 0, every set byte 0; `banderas` stays.
    virtual void ReiniciaParametros() = 0;
    // Every node of the class by name; -1 for a name the model lacks (or without a representation).
    virtual void EnlazaNodos(const InterfazRepresentacion* representacion) = 0;
    virtual void CopiaNodos(Motor& motor) const = 0;
    // The class's blocks after the `inicializado` byte.
    virtual int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) = 0;
    // Every stored parameter whose bit (or set byte) is on, written as its setter writes it.
    virtual void Reaplica(Motor& motor) const = 0;

    // A setter's steps: the value kept (a load applies it again), its bit set, and the engine
    // controller, when there is one, given it by `aplica`.
    template <class T, class Aplica>
    void Pon(T& guardado, const std::type_identity_t<T>& valor, uint32_t bit, Aplica&& aplica)
    {
        guardado = valor;
        banderas |= bit;
        if (controlMotor) aplica(*controlMotor);
    }
    void PonInclinacion(int32_t (&inclinacion)[2], int32_t cabeceo, int32_t alabeo, uint32_t bit)
    {
        inclinacion[0] = cabeceo;
        inclinacion[1] = alabeo;
        banderas |= bit;
        if (controlMotor) AplicaInclinacion(*controlMotor, inclinacion);
    }

    static int32_t Busca(const InterfazRepresentacion* representacion, const char* nombre)
    {
        return representacion != nullptr ? representacion->BuscaNodo(nombre) : -1;
    }

    std::unique_ptr<Motor> controlMotor;
    uint32_t banderas = 0;
};

#pragma once
// A motor for the tests of the base: it records the control operations called, and answers the
// collision, speed and step operations as the test sets them.
#include <string>
#include <vector>

#include "Juego/Navegacion/Motor.h"
#include "data/GrabaCarga.h"

class MotorPrueba : public Motor {
public:
    // What the base called, in order.
    std::vector<std::string> llamadas;
    // The collision test against every other bicho, the speed, the step accepted when pushed.
    bool choca = false;
    float velocidad = 0.0f;
    Punto2D vectorVelocidad;
    bool aceptaEmpuje = true;
    bool colisionTrasEmpuje = false;
    int32_t empujes = 0;
    int32_t desplazamientosAplicados = 0;
    Desplazamiento desplazamiento;
    // A field of its own, saved after the base block.
    int32_t propio = 0;
    // The last turning speed and drive request the base passed on.
    uint32_t velocidadAngular = 0;
    std::vector<float> conduce;

    void ControlAdelante() override { llamadas.push_back("Adelante"); }
    void ControlAtras() override { llamadas.push_back("Atras"); }
    void ControlGiraIzquierda() override { llamadas.push_back("GiraIzquierda"); }
    void ControlGiraDerecha() override { llamadas.push_back("GiraDerecha"); }
    void ControlLateralIzquierda() override { llamadas.push_back("LateralIzquierda"); }
    void ControlLateralDerecha() override { llamadas.push_back("LateralDerecha"); }
    void ControlAccion() override { llamadas.push_back("Accion"); }
    void ControlAccion2() override { llamadas.push_back("Accion2"); }
    void SetVelocidadAngular(uint32_t porTick) override { velocidadAngular = porTick; }
    bool Conduce(uint32_t ritmoGiro, float a, float b, float c, float d) override
    {
        conduce = {static_cast<float>(ritmoGiro), a, b, c, d};
        return true;
    }
    bool ColisionaConBicho(Desplazamiento*, Bicho*) override { return choca; }
    bool ColisionaVolumenes(Desplazamiento*, Bicho*, const Vector3D*, uint32_t) override { return colisionTrasEmpuje; }
    float GetModuloVelocidad() override { return velocidad; }
    const Punto2D* GetVectorVelocidad() override { return &vectorVelocidad; }
    void Empuja(const Empuje* empuje) override
    {
        ++empujes;
        desplazamiento.destino = empuje->posicion;
        desplazamiento.dx = empuje->dx;
        desplazamiento.dy = empuje->dy;
    }
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    bool PruebaDesplazamiento(Desplazamiento*) override { return aceptaEmpuje; }
    void AplicaDesplazamiento(Desplazamiento*) override { ++desplazamientosAplicados; }
    bool IsDestinoValido(Desplazamiento* paso) override { return paso->poligono != nullptr; }
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override
    {
        if (!guardando) propio = 0;
        const int32_t base = SerializaBase(guardando, flujo);
        if (base != 0 || !IsConfigurado()) return base;
        if (GrabaCargaValor(guardando, &propio, flujo) == 0) return 0;
        propio = 0;
        Libera();
        return 1;
    }

    // The kind code of a vehicle, so that other motors collide with it.
    void SetColisionActiva(int32_t codigo) { colisionActiva = codigo; }
    void SetDestruccion(bool destruyeOtros, bool destruibleElMismo)
    {
        destruye = destruyeOtros ? 1 : 0;
        destruible = destruibleElMismo ? 1 : 0;
    }
    void SetTicksEspera(int32_t ticks) { ticksEspera = ticks; }
};

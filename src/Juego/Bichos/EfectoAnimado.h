// A short effect that belongs to an entity and stands at a position of a scene (a splash, for
// instance). Once started it is handed to the world's list of animated effects, which calls
// `Actualiza` once every tick and deletes the effect in the tick in which it reports itself
// finished (`terminado`).
//
// Life: constructed (not configured) -> `Configura` (configured, finished) -> `Inicia` (running)
// -> `Actualiza` each tick until it ends by itself -> deleted by its owner.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

class EfectoAnimado {
public:
    EfectoAnimado() = default;
    EfectoAnimado(const EfectoAnimado&) = delete;
    EfectoAnimado& operator=(const EfectoAnimado&) = delete;

    // ---- Virtual operations, in slot order ----
    virtual ~EfectoAnimado() { configurado = 0; }
    // Undoes the configuration: whether there was one.
    virtual bool Libera();
    virtual void Inicia() = 0;
    virtual void Actualiza() = 0;

    // Undoes an earlier configuration, then keeps the three: 0, or 1 (and nothing kept, the
    // effect finished) when any is null.
    int32_t Configura(Bicho* bichoDado, const Vector3D* posicionDada, PoligonoMapa* poligonoDado);

    bool IsConfigurado() const { return configurado != 0; }
    bool IsEnMarcha() const { return enMarcha != 0; }
    bool IsTerminado() const { return terminado != 0; }
    Bicho* GetBicho() const { return bicho; }
    const Vector3D& GetPosicion() const { return posicion; }
    PoligonoMapa* GetPoligono() const { return poligono; }

protected:
    uint8_t configurado = 0;
    Bicho* bicho = nullptr;  // not owned
    Vector3D posicion{0.0f, 0.0f, 0.0f};
    PoligonoMapa* poligono = nullptr;  // not owned
    uint8_t enMarcha = 0;
    uint8_t terminado = 0;
};

// Hands a started effect to the running world's list of animated effects, which then owns it and
// deletes it once finished. False when there is no world or the list refuses it: the effect is
// then deleted here, so that nobody is left holding it.
bool EntregaEfectoAnimadoMundo(EfectoAnimado* efecto);

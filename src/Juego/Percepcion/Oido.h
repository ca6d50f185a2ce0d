// The hearing of a bicho: bound to its owner and switched on by the bicho's reader, it collects
// every tick the world's active noise events that reach the owner's ear (the owner, or what it
// rides when it stands on no floor polygon) or, failing that, the look-out point of the window
// it uses. A noise is heard when it lies in the ear's scene and either is heard anywhere there
// or is within its radius (3D). Only the current tick's catch is kept; the elements are the
// world's own records. Switching off waits for the next tick; switching on is immediate.
#pragma once

#include <cstdint>

#include "base/CLista.h"

class Bicho;
class FlujoGrabaCarga;
class Ruido;

class Oido {
public:
    static constexpr uint32_t FLAG_ACTIVO = 1;

    Oido() = default;
    virtual ~Oido() { oidos.Vacia(); }
    Oido(const Oido&) = delete;
    Oido& operator=(const Oido&) = delete;

    // Released, switched off with no request pending, bound to the owner.
    void Inicializa(Bicho* propietario);
    // On at once; off at the next tick.
    void Activa(bool activo);
    // When bound: the list emptied and the binding dropped.
    virtual void Libera();
    // Once per tick of the owner.
    virtual void Actualiza();
    // The bound byte; when set the owner, the flags and the pending request, then the heard
    // noises as their places in the world's active list. Loading resets first; 1 when the owner
    // or a noise cannot be restored (the list is then emptied and the binding dropped).
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsVinculado() const { return vinculado != 0; }
    bool IsActivo() const { return (flags & FLAG_ACTIVO) != 0; }
    bool IsDesactivacionPendiente() const { return desactivacionPendiente != 0; }
    Bicho* GetDueno() const { return dueno; }
    CLista<Ruido*>& GetOidos() { return oidos; }

private:
    void Escucha(Bicho* oreja);

    uint8_t vinculado = 0;
    Bicho* dueno = nullptr;
    CLista<Ruido*> oidos;
    uint32_t flags = 0;
    uint8_t desactivacionPendiente = 0;
};

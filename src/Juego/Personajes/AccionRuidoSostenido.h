// What the dog's bark and the trumpet share: a noise that distracts whoever hears it, held with its
// sound for a number of ticks read from a global parameter. The noise and its sound are made
// together at the character's place; a new one first ends the one before. A save keeps the noise by
// its place in the world's noise list (never the sound's handle, which means nothing after a load):
// a loaded action that still holds its noise starts its sound again.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class ParGlobal;
class Ruido;

class AccionRuidoSostenido : public AccionUsuario {
public:
    static constexpr float VOLUMEN = 0.75f;

    ~AccionRuidoSostenido() override;
    void Aborta() override;
    bool IsActiva() override { return estado != 0; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // The base fields, the state, the ticks left and the duration, then the noise by reference.
    // A state outside the class's range or a negative count fails the load.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    int32_t GetCuentaAtras() const { return cuentaAtras; }
    int32_t GetTicks() const { return ticks; }
    Ruido* GetRuido() const { return ruido; }
    int32_t GetSonido() const { return sonido; }

protected:
    // `codigo`: the four-letter code of the noise and its sound; `ultimoEstado`: the highest state.
    AccionRuidoSostenido(uint32_t codigo, int32_t ultimoEstado) : codigo(codigo), ultimoEstado(ultimoEstado) {}
    void LimpiaCampos();
    // Where a class keeps the index of its duration's parameter, with the table it was found in.
    struct IndiceParametro {
        const ParGlobal* tabla = nullptr;
        int32_t indice = -1;
    };
    // Clears the fields, reads the duration from the global parameter of that name, then the base.
    int32_t ConfiguraCon(const NodoDatos* nodo, const char* parametro, IndiceParametro* indice);
    // Ends the noise held and its sound, then makes both anew at the character's place.
    void EmiteRuido();
    void TerminaRuido();

    int32_t estado = 0;
    int32_t sonido = 0;
    Ruido* ruido = nullptr;
    int32_t cuentaAtras = 0;
    int32_t ticks = 0;

private:
    uint32_t codigo;
    int32_t ultimoEstado;
};

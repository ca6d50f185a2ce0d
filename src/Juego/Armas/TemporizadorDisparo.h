// The pace of a computer-controlled shooter's shots. Each shot goes through an optional wait (so
// that a shot started while the previous one is still being recovered from ends its aim just as
// the recovery ends), an aim whose length depends on the weapon kind and on the aim class (1
// short, 2 medium, 3 long), and a fire phase; the end of the fire phase leaves a recovery count
// that delays the next shot. The shooter releases the shot itself when it first finds the fire
// phase. The pistol's and rifle's aim and recovery times are the "TICKS_ARMAMENTO" values of the
// global parameters.
#pragma once

#include <cstdint>

class FlujoGrabaCarga;

enum FaseTemporizadorDisparo : int32_t {
    FASE_DISPARO_INACTIVA = 0,
    FASE_DISPARO_ESPERA = 1,
    FASE_DISPARO_APUNTADO = 2,
    FASE_DISPARO_FUEGO = 3,
};

class TemporizadorDisparo {
public:
    TemporizadorDisparo() = default;
    virtual ~TemporizadorDisparo() { Desactiva(); }

    int32_t Activa()
    {
        activo = 1;
        return 0;
    }
    void Desactiva() { activo = 0; }
    // Back to the constructor's values.
    void Reinicia();
    void Para() { fase = FASE_DISPARO_INACTIVA; }
    // Starts a shot with that weapon kind, over any shot under way.
    void Empieza(int32_t tipoArma);
    // Once per tick, before `Paso`: the recovery left drops by one.
    void ReduceRecarga();
    void Paso();
    // Saves (non-zero) or loads (0): the active byte, and only when it is set the phase, weapon
    // kind, aim class and the four counts. A load starts from the constructor's values and fails
    // (1) on a short block, an active byte other than 0 or 1, a phase or weapon kind no shot has,
    // or a negative count.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // The per-kind times (0 for a kind outside 1 to 21); an aim class outside 1 to 3 aims for 0
    // ticks, except the kinds whose aim is the same in every class.
    static int32_t GetTicksApuntado(int32_t tipoArma, int32_t claseApuntado);
    static int32_t GetTicksDisparo(int32_t tipoArma);
    static int32_t GetTicksRecarga(int32_t tipoArma);
    // The pistol's and the rifle's aim times by class, from the global parameters.
    static int32_t GetTicksApuntadoPistola(int32_t claseApuntado);
    static int32_t GetTicksApuntadoRifle(int32_t claseApuntado);

    uint8_t activo = 0;
    int32_t fase = FASE_DISPARO_INACTIVA;
    int32_t tipoArma = 0;
    int32_t claseApuntado = 2;
    int32_t recargaRestante = 0;
    int32_t ticksFuego = 0;
    int32_t ticksEspera = 0;
    int32_t ticksApuntado = 0;

private:
    // Into the aim with its ticks, or straight into the fire phase when there are none.
    void EmpiezaApuntado();
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo);
};

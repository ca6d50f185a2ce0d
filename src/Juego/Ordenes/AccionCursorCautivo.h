// The cursor actions of the character who takes enemies captive: choosing whom to interrogate
// (`AccionCursorInterrogaABicho`), sending the captive to a point near the character
// (`AccionCursorOrdenaIrAPunto`) and making the captive look at a point (`AccionCursorOrdenaMirar`).
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

// The same first-time initialisation for the three: only while not initialised, it resets and
// initialises; it answers whether the action already was.
class AccionCursorCautivo : public AccionCursor {
public:
    bool IsValidoSobreBicho(Bicho*, Bicho*) override { return false; }
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    bool IsCancelablePorClicDerecho(Bicho*) override { return true; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

protected:
    // What the first initialisation adds to the base's.
    virtual void InicializaPropio() {}
};

// A bicho that can be interrogated; a click elsewhere walks there, even where no floor is hit.
// Moving the pointer while aiming turns the character toward it.
class AccionCursorInterrogaABicho : public AccionCursorCautivo {
public:
    static constexpr int32_t INDICE = 75;
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    void MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // True unless the character keeps its tool on a right click.
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
};

// A point the captive can walk to, closer to the character than the squared maximum of
// "MAXDISTANCIAORDENAR_2".
class AccionCursorOrdenaIrAPunto : public AccionCursorCautivo {
public:
    static constexpr int32_t INDICE = 74;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // Also forgets the maximum distance.
    void Reinicia() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    float GetMaxDistancia2() const { return maxDistancia2; }

protected:
    void InicializaPropio() override;

private:
    float maxDistancia2 = 0.0f;  // saved
};

// Any point: the captive looks there.
class AccionCursorOrdenaMirar : public AccionCursorCautivo {
public:
    static constexpr int32_t INDICE = 73;
    int32_t GetCursor(const PuntoCursor&, Bicho*) override { return 161; }
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
};

// A player behaviour of the tests' own on a character of the running demo world: it holds a walking
// and a posture action and a movement manager of its own, and the test ticks it by hand after
// each mission tick (its manager, then its running action, then the next-action rule), as the
// behaviour's tick does, so that what is tested does not depend on the rest of the tick.
#pragma once

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUCambiarPostura.h"
#include "Juego/Personajes/AUGoTo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"

namespace prueba {

// A behaviour bound to its character only as its owner: orders reach it directly. A character
// without a status record of its own gets this behaviour's while it lives (the speed tables are
// found through the record's movement mode).
class ComporPrueba : public ComporUsuario {
public:
    explicit ComporPrueba(Bicho* bicho)
    {
        dueno = bicho;
        if (bicho != nullptr && bicho->GetParametrosPersonaje() == nullptr) {
            bicho->SetParametrosPersonaje(&parametros);
            publicado = true;
        }
    }
    ~ComporPrueba() override
    {
        if (publicado) dueno->SetParametrosPersonaje(nullptr);
        dueno = nullptr;
    }

private:
    bool publicado = false;
};

class Andante {
public:
    explicit Andante(escena_demo::EscenaDemo& e, Bicho* b) : escena(e), bicho(b), compor(b)
    {
        compor.gestorMovimiento = std::make_unique<GestorMovimiento>();
        listo = compor.gestorMovimiento->Inicializa(nullptr) == 0 && compor.gestorMovimiento->SetBicho(b) == 0;
        irA = new AUGoTo;
        postura = new AUCambiarPostura;
        for (AccionUsuario* a : {static_cast<AccionUsuario*>(irA), static_cast<AccionUsuario*>(postura)}) {
            listo = listo && a->Configura(nullptr) == 0 && a->Engancha(b, &compor) == 0;
            compor.acciones.Anade(a);
        }
    }
    ~Andante()
    {
        if (compor.gestorMovimiento) compor.gestorMovimiento->Finaliza();
    }
    Andante(const Andante&) = delete;
    Andante& operator=(const Andante&) = delete;

    // The order handed to the behaviour as the dispatcher hands it.
    void Ordena(Orden orden) { compor.DespachaOrden(&orden); }
    void Tick()
    {
        escena.Tick();
        compor.gestorMovimiento->Actualiza();
        AccionUsuario* actual = compor.GetAccionActual();
        if (actual == nullptr) return;
        if (actual->IsActiva()) actual->Paso();
        if (!actual->IsActiva()) compor.SiguienteAccion();
    }
    // Ticks while the behaviour has an active action, at most `maximo` ticks; how many ran.
    int32_t TickHastaFin(int32_t maximo)
    {
        int32_t n = 0;
        while (n < maximo && compor.GetAccionActual() != nullptr && compor.GetAccionActual()->IsActiva()) {
            Tick();
            ++n;
        }
        return n;
    }

    escena_demo::EscenaDemo& escena;
    Bicho* bicho;
    ComporPrueba compor;
    AUGoTo* irA = nullptr;
    AUCambiarPostura* postura = nullptr;
    bool listo = false;
};

inline Orden OrdenIrA(Bicho* b, float x, float y, int32_t correr = 0)
{
    Orden orden;
    orden.SetTipo(V_VETE_A_PUNTO);
    orden.correr = correr;
    PoligonoMapa* suelo = b->GetPoligono() ? b->GetPoligono()->geometria->GetPoligonoEnPunto(x, y) : nullptr;
    orden.Get<ParametrosPunto>()->pos = {x, y, suelo ? suelo->GetAlturaEn(x, y) : 0.0f, suelo};
    return orden;
}

inline Orden OrdenDe(int32_t tipo)
{
    Orden orden;
    orden.SetTipo(tipo);
    return orden;
}

}  // namespace prueba

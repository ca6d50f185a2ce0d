// The patrolling soldier's "CPATRULLERO" block, one routine for both directions: the configured
// byte (nothing follows when 0), the owner by name, the tag "CPAT", the shooter's status words,
// the fixed words one by one, the references, the current order, the attacker, the parts behind
// presence bytes, the head icon, the target's track, the generator, the visitors of the undressed
// soldier, and the tag again, compared when read. A state outside the table and a visitor count
// the bytes left cannot hold fail the load before anything is made for them.
#include <new>
#include <type_traits>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/IA/CamposGraba.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

constexpr char ETIQUETA[4] = {'C', 'P', 'A', 'T'};
constexpr int32_t ESTADO_MAXIMO = PATRULLERO_PROPIO_ULTIMO;
constexpr int32_t VISITANTES_MAXIMOS = 3;
constexpr uint64_t TAM_MINIMO_BICHO = 4;

using Campos = CamposGraba;

}  // namespace

void ComporPatrullero::FallaCarga()
{
    LiberaPartes();
    Compor::Libera();
    dueno = nullptr;
}

int32_t ComporPatrullero::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!direccion) {
        LiberaPartes();
        Reinicia();
        Compor::Libera();
        dueno = nullptr;
    }
    if (Compor::Serializa(direccion, flujo) != 0) {
        if (!direccion) FallaCarga();
        return 1;
    }
    if (!inicializado) return 0;
    Campos c(direccion, flujo);
    c.Etiqueta(ETIQUETA);
    if (!c.fallo) c.Falla(SerializaCampos(direccion, flujo) != 0);
    // The closing tag, written after a failure while saving too.
    if (direccion || !c.fallo) c.Etiqueta(ETIQUETA);
    if (c.fallo) {
        if (!direccion) FallaCarga();
        return 1;
    }
    if (!direccion) {
        if (gestorMovimiento) gestorMovimiento->SetArmas(disparador.get());
        if (conoVision) conoVision->SetGestorMovimiento(gestorMovimiento.get());
        if (gestorMuerte) gestorMuerte->SetGestorMovimiento(gestorMovimiento.get());
        indicador.SetBicho(dueno);
        if (dueno != nullptr) dueno->SetTipoCompor(TIPO_COMPOR_PATRULLERO, GetPalabrasPublicas());
    }
    return 0;
}

int32_t ComporPatrullero::SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Campos c(direccion, flujo);
    c.V(disparadorEstado, disparadorDato);
    c.V(estado).Falla(estado < 0 || estado > ESTADO_MAXIMO);
    c.V(flags, reservado1, reservado2, subestadoRecuperacion, cuentaRecuperacion, empujado, tiempoAtontado,
        tiempoAtontadoFacil, tiempoEmpujado, despertado, subestadoAtado, flagsAtado, cuentaAtado, subestadoPuesto,
        reservado3, readmision, parpadeo, duracionDisolver, cuentaDisolver, disparadorEstado, disparadorDato,
        listasGuardadas);
    c.B(pegado).B(acosado).B(emisor38).B(fuenteImpacto).R(objetoCogido);
    if (!c.fallo) c.Falla(orden.GrabaCarga(direccion, flujo) != 0);
    c.RO(agresor);
    // The parts, each behind its presence byte, made on load before it reads itself.
    auto parte = [&](auto& puntero, auto&& graba) {
        bool hay = puntero != nullptr;
        c.Presencia(hay);
        if (c.fallo || !hay) {
            if (!c.fallo && !direccion) puntero.reset();
            return;
        }
        if (!direccion) puntero.reset(new (std::nothrow) typename std::remove_reference_t<decltype(*puntero)>);
        c.Falla(!puntero || graba(*puntero) != 0);
    };
    parte(disparador, [&](Disparador& s) { return s.Serializa(direccion, flujo, dueno); });
    parte(gestorMuerte, [&](GestorMuerte& g) { return g.GrabaCarga(direccion, flujo); });
    parte(gestorMovimiento, [&](GestorMovimiento& g) { return g.GrabaCarga(direccion, flujo); });
    parte(reproductor, [&](ReproductorAnimacion& r) {
        Campos rc(direccion, flujo);
        rc.V(r.inicializado).B(r.dueno).V(r.animacion, r.ruidoPendiente, r.parametroRuido, r.framesRestantes, r.estado);
        return rc.fallo ? 1 : 0;
    });
    parte(conoVision, [&](ConoVision& v) { return v.GrabaCargaParteCompor(direccion, flujo); });
    c.V(indicador.ticks, indicador.visible).B(indicador.bicho);
    c.B(seguimiento.objetivo);
    c.PM(seguimiento.pos).PM(seguimiento.posAnterior).V(seguimiento.tick);
    bool sembrado = generador.IsSembrado();
    uint32_t semilla = generador.GetEstado();
    c.Presencia(sembrado).V(semilla);
    if (!c.fallo && !direccion && sembrado) generador.Restaura(semilla);
    // The visitors: a count the bytes left can hold, then one reference each. The list also keeps
    // whoever woke or untied the soldier, so it may hold more than the three accepted visitors.
    int32_t cuenta = visitantes.GetCuenta();
    c.V(cuenta).Falla(cuenta < 0 || (!direccion && uint64_t(cuenta) * TAM_MINIMO_BICHO > flujo->GetRestantes()));
    if (direccion) {
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&visitantes, true); !it.IsFinal() && !c.fallo; it.Avanza()) {
            Bicho* b = it.Actual();
            c.B(b);
        }
        it.Termina();
    } else {
        for (int32_t i = 0; i < cuenta && !c.fallo; ++i) {
            Bicho* b = nullptr;
            c.B(b);
            if (!c.fallo && b != nullptr) c.Falla(!visitantes.Anade(b));
        }
    }
    c.PM(posDesnudo).V(numVisitantes, duracionDisolver, cuentaDisolver);
    c.Falla(numVisitantes < 0 || numVisitantes > VISITANTES_MAXIMOS);
    return c.fallo ? 1 : 0;
}

// The late members of the world's save: sightings, enemy view, witness marker, marker manager,
// detectors, lamps, occupancy volumes, the ladder and door registries, sector
// changes, explosions, effect objects and script executions, in this order. On both directions
// the squad roster is filled again from the world's bichos in the middle of the block. A load
// then resolves the named positions' references, binds the mission logic's names again and
// computes the fence crossings again.
#include <memory>
#include <new>
#include <vector>

#include "Juego/Bichos/Plantilla.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PasoAvistamientos.h"
#include "Juego/Percepcion/ListaAvistamientos.h"
#include "Juego/Percepcion/Testigo.h"
#include "Juego/Script/RegistroEstimulos.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Mundo/ZonaOcupacion.h"
#include "Juego/Mundo/PasosScriptMundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "data/GrabaCarga.h"

using namespace mundo_graba;

bool Mundo::GrabaCargaGestores(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        // Not stored: a loaded world always runs the sightings pass.
        auto* paso = new (std::nothrow) PasoAvistamientos;
        if (!paso) return false;
        paso->Inicializa();
        PonPropio(gestores.GetPasoAvistamientos(), paso);
    }
    int32_t error = MiembroOpcional(
        direccion, gestores.GetAvistamientos(), flujo, [] { return new (std::nothrow) ListaAvistamientos; },
        [&](ListaAvistamientos& l) { return l.GrabaCarga(direccion, flujo); });
    if (error && direccion == CARGA) gestores.GetAvistamientos().reset();
    if (!error) error = !GrabaCargaConoVista(direccion, flujo);
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetTestigo(), flujo, [this] { return new (std::nothrow) Testigo(*this); },
            [&](Testigo& t) { return t.GrabaCarga(direccion, flujo); });
    if (error && direccion == CARGA) gestores.GetTestigo().reset();
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetGestorMarcadores(), flujo, [] { return new (std::nothrow) ObjetivoCono; },
            [&](ObjetivoCono& o) { return o.GrabaCarga(direccion, flujo); });
    if (error && direccion == CARGA) gestores.GetGestorMarcadores().reset();
    if (!error) error = !GrabaCargaDetectores(direccion, flujo) || !GrabaCargaFarolas(direccion, flujo);
    if (!error) error = !GrabaCargaVolumenesOcupacion(direccion, flujo);

    if (direccion == GRABA) {
        if (error) return false;
        RellenaPlantilla(&BuscaBichoPlantilla);
    } else {
        if (!error) {
            RellenaPlantilla(&BuscaBichoPlantilla);
            PreparaReferenciasTrasCarga();
        }
        if (error) {
            ActualizaSiluetas(true);
            return false;
        }
    }

    // The attention register is not saved: it starts empty after a load.
    if (direccion == CARGA) {
        auto* registro = new (std::nothrow) RegistroEstimulos;
        if (!registro) return false;
        registro->Inicializa();
        PonPropio(gestores.GetRegistroEstimulos(), registro);
    }
    if (!GrabaCargaRegistrosEscalasPuertas(direccion, flujo)) return false;
    if (MiembroOpcional(
            direccion, gestores.GetCambiosSectores(), flujo, [] { return new (std::nothrow) CambiosSectores; },
            [&](CambiosSectores& c) { return c.GrabaCarga(direccion, flujo, *this); }) != 0)
        return false;
    if (!GrabaCargaExplosiones(direccion, flujo)) return false;
    if (!GrabaCargaObjetosEfecto(direccion, flujo)) {
        ActualizaSiluetas(true);
        return false;
    }
    return GrabaCargaEjecuciones(*this, direccion, flujo) == 0;
}

bool Mundo::GrabaCargaVolumenesOcupacion(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = objetosEscena.GetVolumenesOcupacion().GetCuenta();
    if (Cuenta(direccion, n, 1, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = objetosEscena.GetVolumenesOcupacion().GetPrimero();
             nodo != objetosEscena.GetVolumenesOcupacion().GetCabeza(); nodo = nodo->siguiente)
            if (CLista<ZonaOcupacion*>::Valor(nodo)->Serializa(GRABA, flujo) != 0) return false;
        return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        auto z = std::make_unique<ZonaOcupacion>();
        if (z->Serializa(CARGA, flujo) != 0 || !objetosEscena.GetVolumenesOcupacion().AnadePropio(z.get()))
            return false;
        z.release();
    }
    return true;
}

void Mundo::PreparaReferenciasTrasCarga()
{
    // The script groups, which would resolve their references first, are not kept by a saved
    // game yet (stored as absent), and neither is an invasion map.
    if (gestores.GetBancoPosiciones()) gestores.GetBancoPosiciones()->ResuelveReferencias();
    if (gestores.GetIntendencia()) gestores.GetIntendencia()->Termina();
    // The fence crossings are not stored: every fence of every scenario computes them again on
    // the polygons just read.
    if (!gestores.GetEscenarios()) return;
    for (int32_t i = 0; i < gestores.GetEscenarios()->GetNumEscenarios(); ++i) {
        Escenario* e = gestores.GetEscenarios()->GetEscenario(i);
        if (!e) continue;
        const std::vector<Bicho*> vallas = e->vallas;
        for (Bicho* v : vallas) PreparaPasoValla(v);
    }
}

namespace {
// A lamp's block takes at least its flags, its empty name, position and scenario.
constexpr uint32_t TAM_MINIMO_FAROLA = 23;
void LiberaFarolaCargada(Farola* f) { GetServiciosEfectosMundo().DestruyeFarola(f); }
// The smallest saved detector: its flag, an empty name (a length word and its zero), position, six
// words, an empty volume class name and an empty graphics count.
constexpr uint32_t TAM_MINIMO_DETECTOR = 1 + 5 + 12 + 24 + 5 + 4;
void LiberaDetectorCargado(DetectorExplosion* d) { GetServiciosEfectosMundo().DestruyeDetector(d); }
}  // namespace

bool Mundo::GrabaCargaDetectores(int32_t direccion, FlujoGrabaCarga* flujo)
{
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    CListaPropia<DetectorExplosion>& detectores = efectos.GetDetectoresExplosion();
    int32_t n = detectores.GetCuenta();
    if (Cuenta(direccion, n, TAM_MINIMO_DETECTOR, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = detectores.GetPrimero(); nodo != detectores.GetCabeza(); nodo = nodo->siguiente)
            if (s.GrabaCargaDetector(GRABA, CLista<DetectorExplosion*>::Valor(nodo), flujo) != 0) return false;
        return true;
    }
    detectores.VaciaBorrando();
    for (int32_t i = 0; i < n; ++i) {
        DetectorExplosion* d = s.CreaDetector();
        if (!d) return false;
        if (s.GrabaCargaDetector(CARGA, d, flujo) != 0 || !detectores.AnadePropio(d, &LiberaDetectorCargado)) {
            s.DestruyeDetector(d);
            return false;
        }
    }
    return true;
}

bool Mundo::GrabaCargaFarolas(int32_t direccion, FlujoGrabaCarga* flujo)
{
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    CListaPropia<Farola>& farolas = alumbrado.GetFarolas();
    int32_t n = farolas.GetCuenta();
    if (Cuenta(direccion, n, TAM_MINIMO_FAROLA, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = farolas.GetPrimero(); nodo != farolas.GetCabeza(); nodo = nodo->siguiente)
            if (s.GrabaCargaFarola(GRABA, CLista<Farola*>::Valor(nodo), flujo) != 0) return false;
        return true;
    }
    farolas.VaciaBorrando();
    for (int32_t i = 0; i < n; ++i) {
        Farola* f = s.CreaFarola();
        if (!f) return false;
        if (s.GrabaCargaFarola(CARGA, f, flujo) != 0 || !farolas.AnadePropio(f, &LiberaFarolaCargada)) {
            s.DestruyeFarola(f);
            return false;
        }
    }
    return true;
}

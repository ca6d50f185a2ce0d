// One tick of the world, in its fixed order: an earlier step's result is what a later step reads in
// the same tick (the collision grids are rebuilt before the bichos move; what was deleted
// disappears only at the end, when the queued list changes are applied).
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Mundo/ColaLlamadasDiferidas.h"
#include "Juego/Escenarios/EscenariosVisibles.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/ListaRastros.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "EngineGrafico/Efectos/GEEfecto.h"

namespace {

// Runs a step through its actor, when the member it steps is there and an actor was handed over.
void Paso(Mundo& mundo, PasoTick paso, bool presente = true)
{
    if (!presente) return;
    if (ActorTickMundo* actor = GetActorTickMundo(paso)) actor->Actualiza(mundo);
}

// Calls `f` for every element of a role list, under the list's protected walk.
template <class F>
void Recorre(ListaDiferida<Bicho*>& lista, F f)
{
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(&lista, true); !it.iterador.IsFinal(); it.iterador.Avanza())
        if (Bicho* b = it.iterador.Actual()) f(b);
    it.Termina();
}

template <class F>
void RecorreDummies(ListaDiferida<Dummy*>& lista, F f)
{
    CIteradorListaProtegida<Dummy*> it;
    for (it.Inicia(&lista, true); !it.iterador.IsFinal(); it.iterador.Avanza())
        if (Dummy* d = it.iterador.Actual()) f(d);
    it.Termina();
}

RejillaColision* RejillaDe(const PoligonoMapa* poligono)
{
    return poligono && poligono->geometria ? poligono->geometria->rejillaColision2.get() : nullptr;
}

// Every scene's second collision grid emptied, then refilled from where the visible bichos and
// the shown dummies stand.
void RellenaRejillas(Mundo& mundo)
{
    for (int32_t i = 0; i < mundo.GetNumEscenariosGeometria(); ++i)
        if (GeometriaEscenario* g = mundo.GetGeometriaEscenario(i); g && g->rejillaColision2)
            g->rejillaColision2->Vacia();
    Recorre(mundo.Listas().GetListaVisi(), [](Bicho* b) {
        if (RejillaColision* r = RejillaDe(b->GetPoligono())) r->AnadeBicho(b);
    });
    RecorreDummies(mundo.Listas().GetConjuntoDibujo(), [](Dummy* d) {
        if (RejillaColision* r = RejillaDe(d->sector)) r->AnadeObjeto(d, d->posicion);
    });
}

void ActualizaEntes(Mundo& mundo)
{
    CIteradorLista<Ente*> it;
    for (it.Inicia(&mundo.Listas().GetEntes(), true); !it.IsFinal(); it.Avanza())
        if (Ente* e = it.Actual(); e && (e->marcaMundo & MARCA_ENTE_EN_MUNDO)) e->Actualiza();
    it.Termina();
}

// Every graphic effect advances; one that has no life left is taken out and deleted.
void AvanzaEfectosGraficos(Mundo& mundo)
{
    CIteradorLista<GEEfecto*> it;
    it.Inicia(&mundo.Efectos().GetEfectosGraficos(), true);
    while (!it.IsFinal()) {
        GEEfecto* efecto = it.Actual();
        if (efecto && efecto->Avanza() == 0) {
            it.BorraActual();
            if (auto libera = mundo.Efectos().GetEfectosGraficos().GetLiberador()) libera(efecto);
        } else {
            it.Avanza();
        }
    }
    it.Termina();
}

// The roster slots 1 to 8 and the names their lines carry in the input recorder's trace.
constexpr const char* NOMBRES_TRAZA[8] = {
    "IdAliado::ID_COMANDO", "IdAliado::ID_FRANCOTIRADOR", "IdAliado::ID_CONDUCTOR", "IdAliado::ID_ARTIFICIERO",
    "IdAliado::ID_ESPIA",   "IdAliado::ID_LANCHERO",      "IdAliado::ID_MIRELDA",   "IdAliado::ID_RATERO",
};

void EscribeTrazaPosiciones(ServiciosMundo* servicios)
{
    if (!servicios || !servicios->IsGrabandoOReproduciendo()) return;
    for (int32_t slot = 1; slot <= 8; ++slot) {
        const Bicho* b = GetBichoPlantilla(slot);
        if (!b) continue;
        char linea[96];
        std::snprintf(linea, sizeof linea, "%25s %5.2f %5.2f %5.2f\r\n", NOMBRES_TRAZA[slot - 1],
                      double(b->GetPosicion().x), double(b->GetPosicion().y), double(b->GetPosicion().z));
        servicios->EscribeTraza(linea);
    }
}

}  // namespace

void Mundo::CalculaEscenariosVisibles(uint8_t* bytes)
{
    if (!bytes || numEscenarios <= 0) return;
    std::memset(bytes, 0, size_t(numEscenarios));
    if (!servicios || !gestores.GetEscenarios()) return;
    std::vector<const VisorVista*> visores;
    servicios->GetVisoresMostrados(visores);
    const std::span<uint8_t> tabla(bytes, size_t(numEscenarios));
    for (const VisorVista* visor : visores) MarcaEscenariosVisibles(visor, *gestores.GetEscenarios().get(), tabla);
}

void Mundo::Actualiza()
{
    Paso(*this, TICK_MASCARAS, bool(gestores.GetMascarasEscenario()));
    CalculaEscenariosVisibles(bytesEscenario.get());
    Paso(*this, TICK_ZONAS_ALARMA, bool(gestores.GetZonasAlarma()));
    Paso(*this, TICK_AVISOS_ZONA, bool(gestores.GetAvisosZona()));
    if (gestores.GetEscenarios()) gestores.GetEscenarios()->Actualiza();
    Paso(*this, TICK_RUIDOS, bool(gestores.GetGestorRuidos()));
    Paso(*this, TICK_RUIDOS_ESCENARIO, gestores.GetLluviaEscenarios() && gestores.GetGestorRuidos());
    if (gestores.GetRastros()) gestores.GetRastros()->Actualiza();
    Paso(*this, TICK_SONIDO_FISICO, bool(gestores.GetGestorSndFis()));
    Paso(*this, TICK_EJECUCIONES, bool(gestores.GetGestorEjecuciones()));
    Paso(*this, TICK_CABLES, !objetosEscena.GetCables().IsVacia());
    ActualizaZonasOcupadas();
    Paso(*this, TICK_LUCES, !alumbrado.GetLuces().IsVacia() || !alumbrado.GetFarolas().IsVacia());
    Paso(*this, TICK_VISTA_COMPARTIDA);
    RellenaRejillas(*this);
    Recorre(listas.GetListaEjec(), [](Bicho* b) { b->Actualiza(); });
    Paso(*this, TICK_GRUPOS_VISTA);
    Paso(*this, TICK_RESERVAS, bool(gestores.GetRegistroEstimulos()));
    ActualizaEntes(*this);
    AvanzaEfectosGraficos(*this);
    ActualizaImpactos();
    Paso(*this, TICK_EFECTOS_ANIMADOS, !efectos.GetEfectosAnimados().IsVacia());
    Paso(*this, TICK_GRUPOS_SCRIPT, bool(gestores.GetGruposScript()));
    Paso(*this, TICK_PARTICULAS, bool(gestores.GetParticulas()));
    if (gestores.GetIntendencia()) gestores.GetIntendencia()->Actualiza();
    Paso(*this, TICK_SONIDOS_AMBIENTE, bool(gestores.GetFuentesSonido()));
    VaciaZonasOcupacion();
    Paso(*this, TICK_PAREDES_ROMPIBLES, bool(gestores.GetLineasParedesRompibles()));
    Paso(*this, TICK_EVENTOS_DESTRUCCION, bool(gestores.GetScriptsEventosDestruccion()));
    Paso(*this, TICK_ATROPELLO, bool(gestores.GetControlAtropello()));
    Paso(*this, TICK_EXPLOSIONES);
    Paso(*this, TICK_RELACIONES);
    if (gestores.GetLlamadasDiferidas()) gestores.GetLlamadasDiferidas()->Entrega();
    Paso(*this, TICK_VISTA_ENEMIGO, bool(gestores.GetVistaEnemigo()));
    if (gestores.GetVistaEnemigo()) ActualizaConoVista();
    RecorreDummies(listas.GetConjuntoDibujo(), [](Dummy* d) { d->Actualiza(); });
    Paso(*this, TICK_TEMPORIZADORES, bool(gestores.GetEscenarios()));
    Paso(*this, TICK_DETECTORES_EXPLOSION, !efectos.GetDetectoresExplosion().IsVacia());
    Paso(*this, TICK_MAPA_INVASION, bool(gestores.GetMapaInvasion()));
    Paso(*this, TICK_OBJETOS_EFECTO, !efectos.GetObjetosEfecto().IsVacia());
    Paso(*this, TICK_TRAMOS_PARED, bool(gestores.GetCreadorTramosPared()));
    Paso(*this, TICK_RECOGE_AVISTAMIENTOS, bool(gestores.GetPasoAvistamientos()));
    Paso(*this, TICK_AVISTAMIENTOS, bool(gestores.GetAvistamientos()));
    ProcesaBichosBorrados();
    ProcesaEntesBorrados();
    AplicaOperacionesListas();
    ActualizaSiluetas(false);
    EscribeTrazaPosiciones(servicios);
}

void Mundo::ActualizaImpactos()
{
    OperacionesImpacto* ops = GetOperacionesImpacto();
    if (!ops) return;
    CIteradorLista<ImpactoBase*> it;
    it.Inicia(&efectos.GetImpactos(), true);
    while (!it.IsFinal()) {
        ImpactoBase* impacto = it.Actual();
        if (!impacto) {
            it.Avanza();
            continue;
        }
        if (ops->IsGolpeando(impacto)) ImpactaBichos(impacto);
        ops->Avanza(impacto);
        if (ops->IsTerminado(impacto)) {
            it.BorraActual();
            if (auto libera = efectos.GetImpactos().GetLiberador()) libera(impacto);
        } else {
            it.Avanza();
        }
    }
    it.Termina();
}

void Mundo::ImpactaBichos(ImpactoBase* impacto)
{
    OperacionesImpacto* ops = GetOperacionesImpacto();
    if (!ops || !impacto) return;
    float p[3];
    ops->GetPosicion(impacto, p);
    const Vector3D posicion{p[0], p[1], p[2]};
    const PoligonoMapa* poligono = ops->GetPoligono(impacto);
    const GeometriaEscenario* escena = poligono ? poligono->geometria : nullptr;
    const float tope = posicion.z + ops->GetAltura(impacto);
    const float radio = ops->GetRadio(impacto);
    if (!escena) return;
    // The cheap tests of the place first: the sides' test, the same answer in any order, is asked
    // only of a creature standing at the spot.
    Recorre(listas.GetListaChoc(), [&](Bicho* b) {
        VolumenColision* volumen = b->GetVolumenColision();
        if (!volumen || !b->GetPoligono() || b->GetPoligono()->geometria != escena) return;
        if (b->GetPosicion().z > tope || b->GetPosicion().z + volumen->GetAltura() < posicion.z) return;
        if (!IsPuntoCercaVolumen(posicion, radio, *volumen, b->GetPosicion(), int32_t(b->GetAngulo()))) return;
        if (!ops->Acepta(impacto, b)) return;
        ops->Golpea(impacto, b);
    });
}

void Mundo::ActualizaSiluetas(bool forzar)
{
    const uint32_t bits = servicios ? servicios->GetBitsResaltado() : 0;
    auto pasa = [this](ListaDiferida<Bicho*>& lista, bool& reintento) {
        reintento = false;
        Recorre(lista, [&](Bicho* b) {
            if (b->GetEstado(PALABRA_DIBUJO) != 0 || !entidades) return;
            if (entidades->LiberaSiluetaFlash(b)) reintento = true;
        });
    };
    if (reintentoFlas || (bits & 3u) || forzar) pasa(listas.GetListaFlas(), reintentoFlas);
    if (reintentoFlae || (bits & 0xCu) || forzar) pasa(listas.GetListaFlae(), reintentoFlae);
    if (!entidades) return;
    std::vector<Bicho*> terminados;
    Recorre(listas.GetListaParpadeo(), [&](Bicho* b) {
        if (!entidades->LiberaSiluetaFlash(b) && b->GetEstado(PALABRA_DIBUJO) == 0) terminados.push_back(b);
    });
    for (Bicho* b : terminados) QuitaBichoParpadeo(b);
}

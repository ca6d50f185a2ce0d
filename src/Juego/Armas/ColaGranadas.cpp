#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Armas/ColaGranadas.h"

#include <new>

#include "Juego/Armas/Explosion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// The graphics kind of a grenade's blast, its sound and its noise.
constexpr int32_t GRAFICOS_GRANADA = 3;
constexpr float VOLUMEN_GRANADA = 0.75f;

// The smallest saved grenade: place (three floats and two polygon words), fuse, value and the
// count word of an empty name.
constexpr uint64_t TAM_MINIMO_GRANADA = 12 + 8 + 8 + 4;

int32_t GrabaCargaGranada(int32_t direccion, GranadaEnCola& g, FlujoGrabaCarga* flujo)
{
    return GrabaCargaPosMundo(direccion, &g.posicion, &g.poligono, flujo) ||
                   GrabaCargaValor(direccion, &g.mecha, flujo) || GrabaCargaValor(direccion, &g.dato, flujo) ||
                   GrabaCargaPunteroBicho(direccion, &g.fuente, flujo)
               ? 1
               : 0;
}

}  // namespace

bool ExplotaGranada(const GranadaEnCola& granada, Bicho* fuente)
{
    if (!granada.poligono || !HayMundoEnCurso()) return false;
    CreaExplosionMundo(granada.posicion, granada.poligono, EXPLOSION_GRANADA, fuente);
    CreaEfectosExplosionMundo(granada.posicion, granada.poligono, GRAFICOS_GRANADA);
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    s.ReproduceSonidoNombrado("EXB1", granada.posicion, GetEscenarioDePoligonoMundoEnCurso(granada.poligono), "GRANADA",
                              VOLUMEN_GRANADA);
    s.EmiteRuido("EXPL", granada.posicion, granada.poligono, fuente);
    return true;
}

int32_t ColaGranadas::Inicializa()
{
    if (inicializada) return 1;
    Libera();
    inicializada = 1;
    return 0;
}

void ColaGranadas::Libera()
{
    lista.VaciaLiberando();
    aparte.VaciaLiberando();
}

void ColaGranadas::Destruye()
{
    Libera();
    inicializada = 0;
}

void ColaGranadas::Anade(const Vector3D& posicion, PoligonoMapa* poligono, int32_t mecha, float dato, Bicho* fuente)
{
    auto* g = new (std::nothrow) GranadaEnCola{posicion, poligono, mecha, dato, fuente};
    if (g && !(lista.GetIteradores() == 0 ? lista : aparte).Anade(g)) delete g;
}

void ColaGranadas::UneApartadas()
{
    if (lista.GetIteradores() != 0) return;
    while (!aparte.IsVacia()) {
        NodoAnillo* primero = aparte.GetPrimero();
        GranadaEnCola* g = CLista<GranadaEnCola*>::Valor(primero);
        aparte.QuitaNodo(primero);
        if (!lista.Anade(g)) delete g;
    }
}

void ColaGranadas::Actualiza()
{
    if (!inicializada) return;
    UneApartadas();
    CIteradorLista<GranadaEnCola*> it;
    it.Inicia(&lista, true);
    while (!it.IsFinal()) {
        GranadaEnCola* g = it.Actual();
        if (g && g->mecha != 0) --g->mecha;
        if (g && g->mecha == 0) {
            ExplotaGranada(*g, g->fuente);
            it.BorraActual();
            delete g;
        } else {
            it.Avanza();
        }
    }
    it.Termina();
    UneApartadas();
}

int32_t ColaGranadas::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        if (Carga(flujo) == 0) return 0;
        Destruye();
        return 1;
    }
    if (GrabaCargaValor(GRABA, &inicializada, flujo)) return 1;
    if (inicializada != 1) return 0;
    // The grenades waiting aside are saved after the queue, where they will join it.
    int32_t cuenta = GetCuenta();
    if (GrabaCargaValor(GRABA, &inicializada, flujo) || GrabaCargaValor(GRABA, &cuenta, flujo)) return 1;
    for (CLista<GranadaEnCola*>* l : {&lista, &aparte})
        for (NodoAnillo* n = l->GetPrimero(); n != l->GetCabeza(); n = n->siguiente)
            if (GrabaCargaGranada(GRABA, *CLista<GranadaEnCola*>::Valor(n), flujo)) return 1;
    return 0;
}

int32_t ColaGranadas::Carga(FlujoGrabaCarga* flujo)
{
    Destruye();
    uint8_t marca = 0;
    if (GrabaCargaValor(CARGA, &marca, flujo)) return 1;
    if (marca == 0) return 0;
    int32_t cuenta = 0;
    if (marca != 1 || GrabaCargaValor(CARGA, &marca, flujo) || marca != 1 || GrabaCargaValor(CARGA, &cuenta, flujo))
        return 1;
    if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / TAM_MINIMO_GRANADA) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        auto* g = new (std::nothrow) GranadaEnCola;
        if (!g) return 1;
        if (GrabaCargaGranada(CARGA, *g, flujo) || !lista.Anade(g)) {
            delete g;
            return 1;
        }
    }
    inicializada = 1;
    return 0;
}

// The blocks of the world's save that hold its explosions, effect objects and run-time cables:
// each a count, then every element's own block. On load each element is made, read and appended.
// The effect objects' block opens with where the saved effects' random stream stands.
#include <cstdio>
#include <limits>
#include <new>

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// The buffer of an effect object's kind name.
constexpr uint32_t TAM_NOMBRE_EFECTO = 256;
// The smallest element of each block: an explosion's configured byte, an effect object's empty
// name and active byte, a cable's raw head.
constexpr uint64_t TAM_MINIMO_EXPLOSION = 1;
constexpr uint64_t TAM_MINIMO_EFECTO = 4 + 1;
constexpr uint64_t TAM_MINIMO_CABLE = 1;

// The word that opens the effect objects' block of a save keeping the saved effects' random
// stream; the stream's state and the count follow. A save made before the stream was kept opens
// with the count, never negative, and loads with the stream started again, as every load did then.
constexpr int32_t CON_ALEATORIO_EFECTOS = -1;

void LiberaCable(CableDinamico* cable) { GetServiciosEfectosMundo().DestruyeCableDinamico(cable); }

// A count read from a save: one the bytes left can hold.
bool CuentaCabe(int32_t cuenta, uint64_t minimo, const FlujoGrabaCarga* flujo)
{
    return cuenta >= 0 && uint64_t(cuenta) <= flujo->GetRestantes() / minimo;
}

// The count of a block: on save the number held; on load one the bytes left can hold.
bool GrabaCargaCuenta(int32_t direccion, int32_t& cuenta, uint64_t minimo, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return false;
    return direccion || CuentaCabe(cuenta, minimo, flujo);
}

}  // namespace

bool Mundo::GrabaCargaExplosiones(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = efectos.GetExplosiones().GetCuenta();
    if (!GrabaCargaCuenta(direccion, cuenta, TAM_MINIMO_EXPLOSION, flujo)) return false;
    if (direccion) {
        for (NodoAnillo* n = efectos.GetExplosiones().GetPrimero(); n != efectos.GetExplosiones().GetCabeza();
             n = n->siguiente)
            if (Explosion* e = CLista<Explosion*>::Valor(n); !e || e->Serializa(GRABA, flujo)) return false;
        return true;
    }
    for (int32_t i = 0; i < cuenta; ++i) {
        auto* e = new (std::nothrow) Explosion;
        if (!e) return false;
        if (e->Serializa(CARGA, flujo)) {
            delete e;
            return false;
        }
        if (!efectos.GetExplosiones().AnadePropio(e)) delete e;
    }
    return true;
}

bool Mundo::GrabaCargaObjetosEfecto(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // The smoke's puffs saved below drew from the saved effects' stream: a loaded game's puffs go
    // on with the numbers of the game that went on.
    int32_t cabecera = CON_ALEATORIO_EFECTOS;
    uint32_t aleatorio = GetEstadoAleatorioEfectos();
    int32_t cuenta = efectos.GetObjetosEfecto().GetCuenta();
    if (GrabaCargaValor(direccion, &cabecera, flujo)) return false;
    // A save always keeps the stream; a load takes an older save's opening word as its count.
    const bool conAleatorio = cabecera == CON_ALEATORIO_EFECTOS;
    if (conAleatorio && (GrabaCargaValor(direccion, &aleatorio, flujo) || GrabaCargaValor(direccion, &cuenta, flujo)))
        return false;
    if (!conAleatorio) cuenta = cabecera;
    if (!direccion && !CuentaCabe(cuenta, TAM_MINIMO_EFECTO, flujo)) return false;
    if (direccion) {
        for (NodoAnillo* n = efectos.GetObjetosEfecto().GetPrimero(); n != efectos.GetObjetosEfecto().GetCabeza();
             n = n->siguiente) {
            ObjetoEfecto* o = CLista<ObjetoEfecto*>::Valor(n);
            const char* nombre = o ? RegistroEfectos::GetNombreDe(o) : nullptr;
            char buffer[TAM_NOMBRE_EFECTO] = {};
            if (nombre) std::snprintf(buffer, sizeof buffer, "%s", nombre);
            if (!o || GrabaCargaCadena(GRABA, buffer, TAM_NOMBRE_EFECTO, flujo) || o->Serializa(GRABA, flujo))
                return false;
        }
        return true;
    }
    for (int32_t i = 0; i < cuenta; ++i) {
        char nombre[TAM_NOMBRE_EFECTO] = {};
        ObjetoEfecto* o = nullptr;
        if (GrabaCargaCadena(CARGA, nombre, TAM_NOMBRE_EFECTO, flujo) || !(o = CreaObjetoEfecto(nombre)) ||
            o->Serializa(CARGA, flujo)) {
            delete o;
            ActualizaSiluetas(true);
            return false;
        }
        // The next id goes past every saved one, so that no object made later shares one.
        const int32_t id = o->GetId();
        if (id >= efectos.GetSiguienteClaveEfecto() && id < std::numeric_limits<int32_t>::max())
            efectos.SetSiguienteClaveEfecto(id + 1);
        AnadeObjetoEfecto(o);
    }
    // Taken back once every object is read, whatever their making drew; the scenery's stream
    // starts again, as with a mission that starts.
    ReiniciaAleatorioEfectos();
    if (conAleatorio) RestauraAleatorioEfectos(aleatorio);
    return true;
}

bool Mundo::GrabaCargaCablesDinamicos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    int32_t cuenta = 0;
    for (int32_t i = 0; direccion && i < efectos.GetCablesDinamicos().GetCuenta(); ++i)
        cuenta += efectos.GetCablesDinamicos()[i] ? 1 : 0;
    if (!GrabaCargaCuenta(direccion, cuenta, TAM_MINIMO_CABLE, flujo)) return false;
    if (direccion) {
        for (int32_t i = 0; i < efectos.GetCablesDinamicos().GetCuenta(); ++i)
            if (CableDinamico* c = efectos.GetCablesDinamicos()[i].get();
                c && s.GrabaCargaCableDinamico(GRABA, c, flujo))
                return false;
        return true;
    }
    for (int32_t i = 0; i < cuenta; ++i) {
        CableDinamico* c = s.CreaCableDinamico(0);
        if (!c) return false;
        const int32_t indice = s.GrabaCargaCableDinamico(CARGA, c, flujo) ? -1 : efectos.GetCablesDinamicos().Anade(1);
        if (indice < 0) {
            s.DestruyeCableDinamico(c);
            return false;
        }
        PonPropio(efectos.GetCablesDinamicos()[indice], c, &LiberaCable);
    }
    return true;
}

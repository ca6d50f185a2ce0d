// The blocks of the world's save that hold its explosions, effect objects and run-time cables:
// each a count, then every element's own block. On load each element is made, read and appended.
#include <cstdio>
#include <limits>
#include <new>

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

void LiberaCable(CableDinamico* cable) { GetServiciosEfectosMundo().DestruyeCableDinamico(cable); }

// The count of a block: on save the number held; on load one the bytes left can hold.
bool GrabaCargaCuenta(int32_t direccion, int32_t& cuenta, uint64_t minimo, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return false;
    return direccion || (cuenta >= 0 && uint64_t(cuenta) <= flujo->GetRestantes() / minimo);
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
    int32_t cuenta = efectos.GetObjetosEfecto().GetCuenta();
    if (!GrabaCargaCuenta(direccion, cuenta, TAM_MINIMO_EFECTO, flujo)) return false;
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

#include "Juego/IA/TiposEstimulo.h"

#include "Juego/Bichos/Bicho.h"

namespace {

// Priority, class, alert, reservation, group, drop; in kind order.
constexpr FilaTipoEstimulo TABLA[NUM_TIPOS_ESTIMULO] = {
    {0, 0, 0, 0, 0, 0},  // 0 none
    {4000, 1, 0, 0, 0, 1},  // 1 seen bicho marked 0x20
    {3000, 7, 0, 0, 0, 0},  // 2 event 250
    {2030, 1, 1, 0, 1, 1},  // 3 a far group, seen by a grenadier
    {2020, 1, 0, 0, 1, 1},  // 4 seen enemy
    {2010, 1, 1, 0, 1, 1},  // 5 grenadier target
    {2000, 2, 0, 0, 1, 1},  // 6 seen point
    {1900, 1, 0, 0, 1, 1},  // 7 event 38
    {1850, 1, 1, 0, 0, 1},  // 8
    {1847, 1, 1, 0, 0, 1},  // 9
    {1846, 1, 0, 0, 1, 1},  // 10 kind 4 held back by the seeing delay
    {1845, 1, 0, 0, 1, 1},  // 11 kind 6 held back by the seeing delay
    {1840, 3, 0, 0, 0, 0},  // 12 event 207
    {1840, 3, 0, 0, 0, 0},  // 13 event 208
    {1840, 3, 0, 0, 0, 0},  // 14 event 209
    {1840, 3, 0, 0, 0, 0},  // 15 event 210
    {1825, 1, 1, 0, 0, 1},  // 16
    {1820, 1, 1, 0, 0, 1},  // 17
    {1800, 1, 0, 0, 0, 0},  // 18 a threshold only
    {1500, 1, 1, 0, 1, 0},  // 19
    {1400, 1, 1, 0, 1, 0},  // 20
    {1350, 1, 1, 0, 1, 0},  // 21
    {1275, 1, 1, 0, 1, 0},  // 22
    {1201, 1, 0, 0, 1, 0},  // 23
    {1200, 1, 0, 0, 1, 0},  // 24
    {1150, 5, 1, 1, 1, 0},  // 25 noise kind 1, incident of type 1
    {1125, 5, 1, 0, 1, 0},  // 26 explosion
    {1101, 3, 1, 0, 0, 0},  // 27
    {1100, 5, 1, 0, 1, 0},  // 28
    {1050, 5, 1, 0, 1, 0},  // 29
    {1031, 1, 0, 0, 1, 0},  // 30 body of the second sort, first sighting
    {1030, 1, 0, 0, 1, 0},  // 31 body of the first sort, first sighting
    {1020, 1, 1, 0, 0, 0},  // 32
    {1010, 1, 0, 0, 0, 0},  // 33
    {1000, 5, 1, 1, 0, 0},  // 34 noise kind 14, incident of type 2
    {990, 1, 0, 0, 1, 0},  // 35 body of the second sort again
    {980, 1, 0, 0, 1, 0},  // 36 body of the first sort again
    {975, 1, 0, 0, 0, 0},  // 37
    {970, 1, 0, 0, 0, 0},  // 38 event 117
    {950, 6, 0, 0, 1, 0},  // 39 the remembered object changed
    {500, 5, 1, 0, 1, 0},  // 40
    {250, 1, 0, 0, 0, 1},  // 41
    {110, 1, 0, 0, 0, 1},  // 42 event 239
    {100, 5, 0, 0, 0, 0},  // 43
    {75, 1, 0, 0, 0, 0},  // 44
    {50, 1, 0, 0, 0, 0},  // 45
    {20, 1, 0, 0, 0, 0},  // 46
    {15, 1, 0, 0, 0, 0},  // 47
    {10, 3, 0, 0, 0, 0},  // 48
    {8, 1, 0, 0, 5, 0},  // 49 event 248
    {5, 1, 0, 0, 5, 0},  // 50 event 249
    {3, 3, 0, 0, 0, 0},  // 51 event 253
};

bool MismaPosicion(const PosicionObjetivo& a, const PosicionObjetivo& b)
{
    return a.posicion.x == b.posicion.x && a.posicion.y == b.posicion.y && a.posicion.z == b.posicion.z &&
           a.poligono == b.poligono;
}

}  // namespace

const FilaTipoEstimulo& GetTipoEstimulo(int32_t tipo)
{
    return tipo >= 0 && tipo < NUM_TIPOS_ESTIMULO ? TABLA[tipo] : TABLA[0];
}

bool MismoEstimulo(const Estimulo& a, const Estimulo& b)
{
    if (a.tipo == b.tipo) return true;
    const int32_t ga = GetTipoEstimulo(a.tipo).grupo, gb = GetTipoEstimulo(b.tipo).grupo;
    if (ga != 0 && gb != 0) return ga == gb;
    const bool granadaYAviso = (a.tipo == 5 && b.tipo == 13) || (a.tipo == 13 && b.tipo == 5);
    return granadaYAviso && MismaPosicion(a.posicion, b.posicion);
}

bool MismoSujeto(const Estimulo& a, const Estimulo& b)
{
    if (a.tipo != b.tipo) return false;
    switch (a.clase) {
    case CLASE_NINGUNA: return true;
    case CLASE_ENTIDAD: return a.objetivo.GetBicho() == b.objetivo.GetBicho();
    case CLASE_PUNTO: return a.objetivo.GetDummy() == b.objetivo.GetDummy();
    case CLASE_POSICION: return MismaPosicion(a.posicion, b.posicion);
    case CLASE_DOS_POSICIONES:
        return MismaPosicion(a.posiciones[0], b.posiciones[0]) && MismaPosicion(a.posiciones[1], b.posiciones[1]);
    case CLASE_RUIDO: return a.ruido.codigo == b.ruido.codigo && a.ruido.fuente.Get() == b.ruido.fuente.Get();
    case CLASE_RECUERDO:
        return a.recuerdo.objeto.Get() == b.recuerdo.objeto.Get() && a.recuerdo.datos[2] == b.recuerdo.datos[2];
    case CLASE_OTRO: return a.GetOtro() == b.GetOtro();
    default: return false;
    }
}

int32_t OrdenEstimulos(const Estimulo& a, const Estimulo& b)
{
    return a.tipo == b.tipo || PrioridadEstimulo(b.tipo) < PrioridadEstimulo(a.tipo) ? 1 : 2;
}

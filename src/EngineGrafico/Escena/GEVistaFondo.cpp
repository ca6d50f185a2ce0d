#include "EngineGrafico/Escena/GEVistaFondo.h"

#include "EngineGrafico/Escena/VistasEscenario.h"

#include <algorithm>
#include <new>

int32_t GEGrupoMascaras::Crea(int32_t o, int32_t n)
{
    mascaras.reset();
    habilitadas.reset();
    numMascaras = 0;
    ocluidor = o;
    rect = {};
    if (n <= 0) return 1;
    mascaras.reset(new (std::nothrow) GEMascaraGraficaDelta[size_t(n)]);
    habilitadas.reset(new (std::nothrow) uint8_t[size_t(n)]);
    if (!mascaras || !habilitadas) {
        mascaras.reset();
        habilitadas.reset();
        return 1;
    }
    std::fill(habilitadas.get(), habilitadas.get() + n, uint8_t(1));
    numMascaras = n;
    return 0;
}

bool GEGrupoMascaras::SetHabilitada(int32_t posicion, bool habilitada)
{
    if (posicion < 0 || posicion >= numMascaras) return false;
    habilitadas[posicion] = habilitada ? 1 : 0;
    CalculaRect();
    return true;
}

void GEGrupoMascaras::CalculaRect()
{
    int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    for (int32_t i = 0; i < numMascaras; ++i) {
        const GERect& r = mascaras[i].rect;
        if (r.ancho <= 0 || r.alto <= 0) continue;
        x0 = std::min<int64_t>(x0, r.x), y0 = std::min<int64_t>(y0, r.y);
        x1 = std::max<int64_t>(x1, int64_t(r.x) + r.ancho), y1 = std::max<int64_t>(y1, int64_t(r.y) + r.alto);
    }
    if (x0 > x1) {
        rect = {};
        return;
    }
    auto satura = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    rect = {satura(x0), satura(y0), satura(x1 - x0), satura(y1 - y0)};
}

GEVistaFondo::~GEVistaFondo() { LiberaGrupos(); }

void GEVistaFondo::Inicializa(VistasEscenario* e, int32_t i)
{
    escenario = e;
    indice = i;
    flags = 0;
    rotacion = 0;
    inclinacion = 0x40000000;
    origen[0] = origen[1] = 0.0f;
    especial = e != nullptr && e->ordenado != 0 && i == e->GetNumVistas() - 1 ? 1 : 0;
}

void GEVistaFondo::Coloca(int32_t r, int32_t t, const float o[2])
{
    rotacion = r;
    inclinacion = t;
    origen[0] = o[0];
    origen[1] = o[1];
}

int32_t GEVistaFondo::CreaGrupos(int32_t n, int64_t tam)
{
    LiberaGrupos();
    if (n < 0 || tam < 0 || tam > INT32_MAX - 3) return 1;
    if (n > 0) {
        grupos.reset(new (std::nothrow) GEGrupoMascaras[size_t(n)]);
        if (!grupos) return 1;
    }
    const int64_t redondeado = (tam + 3) & ~int64_t(3);
    datosMascaras.reset(new (std::nothrow) uint8_t[size_t(redondeado) + 1]());
    if (!datosMascaras) {
        grupos.reset();
        return 1;
    }
    numGrupos = n;
    tamDatosMascaras = tam;
    return 0;
}

void GEVistaFondo::LiberaGrupos()
{
    grupos.reset();
    datosMascaras.reset();
    numGrupos = 0;
    tamDatosMascaras = 0;
}

#include "Juego/Mundo/ZonasPerdidas.h"

#include <new>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "data/NodoDatos.h"

namespace {
constexpr int32_t TAM_NOMBRE_ESCENARIO = 256;
constexpr int32_t MAX_PUNTOS_ZONA = 4096;
}  // namespace

int32_t ZonaPerdida::Lee(const NodoDatos* nodo, const Mundo& mundo, int32_t posicion)
{
    indice = posicion;
    char nombreZona[TAM_NOMBRE_ZONA + 1] = {};
    char nombreEscenario[TAM_NOMBRE_ESCENARIO] = {};
    nodo->GetCadena("ZONA", nombreZona, sizeof nombreZona, "");
    nodo->GetCadena("ESC", nombreEscenario, sizeof nombreEscenario, "");
    escenario = nodo->GetHijo("ESC") ? mundo.GetNumEscenario(nombreEscenario) : -1;
    const GeometriaEscenario* g = mundo.GetGeometriaEscenario(escenario);
    zona = g && nodo->GetHijo("ZONA") ? g->BuscaIndiceZona(nombreZona) : -1;
    const NodoDatos* lista = nodo->GetHijo("PUNTOS");
    const int32_t n = lista ? lista->GetNumHijos() : 0;
    if (n < 0 || n > MAX_PUNTOS_ZONA) return 1;
    if (n > 0) {
        puntos.reset(new (std::nothrow) PuntoZonaPerdida[size_t(n)]);
        if (!puntos) return 1;
    }
    for (int32_t i = 0; i < n; ++i) {
        float v[3] = {};
        if (const NodoDatos* p = lista->GetHijoIndice(i)) p->ComoVector3(v);
        puntos[i] = {v[0], v[1], v[2]};
    }
    numPuntos = n;
    cargada = 1;
    return 0;
}

PuntoZonaPerdida ZonaPerdida::GetPunto(int32_t i) const
{
    return i >= 0 && i < numPuntos ? puntos[i] : PuntoZonaPerdida{};
}

void ZonasPerdidas::Libera()
{
    porEscenario.reset();
    cuentas.reset();
    zonas.reset();
    numZonas = numEscenarios = 0;
    cargado = 0;
}

int32_t ZonasPerdidas::Lee(const NodoDatos* nodo, const Mundo& mundo)
{
    Libera();
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    if (n > 0) {
        zonas.reset(new (std::nothrow) ZonaPerdida[size_t(n)]);
        if (!zonas) return 1;
    }
    int32_t error = 0;
    for (int32_t i = 0; i < n && !error; ++i) {
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        error = !hijo || zonas[i].Lee(hijo, mundo, i) != 0;
        if (!error) numZonas = i + 1;
    }
    numEscenarios = mundo.GetNumEscenariosGeometria();
    if (numEscenarios > 0) {
        porEscenario.reset(new (std::nothrow) std::unique_ptr<ZonaPerdida*[]>[size_t(numEscenarios)]);
        cuentas.reset(new (std::nothrow) int32_t[size_t(numEscenarios)]());
        if (!porEscenario || !cuentas) return 1;
    }
    for (int32_t e = 0; e < numEscenarios; ++e) {
        for (int32_t i = 0; i < numZonas; ++i)
            if (zonas[i].escenario == e) ++cuentas[e];
        if (cuentas[e] == 0) continue;
        porEscenario[e].reset(new (std::nothrow) ZonaPerdida*[size_t(cuentas[e])]);
        if (!porEscenario[e]) return 1;
        int32_t k = 0;
        for (int32_t i = 0; i < numZonas; ++i)
            if (zonas[i].escenario == e) porEscenario[e][k++] = &zonas[i];
    }
    cargado = error ? 0 : 1;
    return error;
}

bool ZonasPerdidas::GetZonaDePoligono(const PoligonoMapa* poligono, int32_t& indice, const Mundo& mundo) const
{
    const int32_t e = mundo.GetEscenarioDePoligono(poligono);
    if (e < 0 || e >= numEscenarios || !porEscenario || !porEscenario[e]) return false;
    bool hallada = false;
    for (int32_t k = 0; k < cuentas[e]; ++k) {
        const int32_t z = porEscenario[e][k]->zona;
        if (z >= 0 && z < MAX_ZONAS_POLIGONO && (poligono->zonas[z >> 5] >> (z & 31) & 1u)) {
            indice = porEscenario[e][k]->indice;
            hallada = true;
        }
    }
    return hallada;
}

#include "Juego/Escenarios/ListaZonasMapa.h"

#include <algorithm>
#include <cstring>

#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Comun/ConjuntoBits.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t kMaxEntradasGuardadas = 1 << 16;

int32_t GrabaCargaArray(int32_t direccion, std::vector<int32_t>& v, int32_t cuenta, FlujoGrabaCarga* flujo)
{
    uint32_t hay = v.empty() ? 0u : 1u;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (!direccion) v.assign(hay ? size_t(cuenta) : 0u, -1);
    for (int32_t& x : v)
        if (GrabaCargaValor(direccion, &x, flujo) != 0) return 1;
    return 0;
}

}  // namespace

void ZonaMapa::PostCarga(const ListaGeometriasEscenario* geometrias)
{
    registros.assign(size_t(numEntradas), nullptr);
    for (int32_t j = 0; j < numEntradas && size_t(j) < escenarios.size() && size_t(j) < zonasEscena.size(); ++j) {
        GeometriaEscenario* g = geometrias != nullptr ? geometrias->GetGeometria(escenarios[size_t(j)]) : nullptr;
        if (g != nullptr) registros[size_t(j)] = g->GetZona(zonasEscena[size_t(j)]);
    }
}

void ZonaMapa::Libera()
{
    zonasEscena.clear();
    escenarios.clear();
    registros.clear();
    objetos.clear();
}

int32_t ListaZonasMapa::Carga(const NodoDatos* nodo)
{
    if (cargado) Libera();
    cargado = 0;
    numZonas = nodo != nullptr ? nodo->GetNumHijos() : 0;
    zonas.assign(size_t(numZonas), ZonaMapa{});
    int32_t resultado = 0;
    for (int32_t n = 0; n < numZonas; ++n) {
        const NodoDatos* hijo = nodo->GetHijoIndice(n);
        const int32_t r = hijo != nullptr ? LeeZona(*hijo, n) : 1;
        if (resultado == 0) resultado = r;
    }
    if (resultado == 0) cargado = 1;
    return resultado;
}

int32_t ListaZonasMapa::LeeZona(const NodoDatos& hijo, int32_t n)
{
    ZonaMapa& z = zonas[size_t(n)];
    int32_t error = 0;
    if (hijo.GetHijo("NOMBRE") == nullptr) error = 1;
    hijo.GetCadena("NOMBRE", z.nombre, sizeof z.nombre, "");
    const NodoDatos* lista = hijo.GetHijo("LISTA_MAPZON");
    if (lista == nullptr || lista->GetNumHijos() == 0) return error;
    z.numEntradas = lista->GetNumHijos();
    z.zonasEscena.assign(size_t(z.numEntradas), -1);
    z.escenarios.assign(size_t(z.numEntradas), -1);
    z.registros.assign(size_t(z.numEntradas), nullptr);
    for (int32_t j = 0; j < z.numEntradas && !error; ++j) {
        const NodoDatos* e = lista->GetHijoIndice(j);
        if (e == nullptr || e->GetHijo("ESC") == nullptr || e->GetHijo("ZON") == nullptr) {
            error = 1;
            break;
        }
        char esc[32], zon[32];
        e->GetCadena("ESC", esc, sizeof esc, "");
        e->GetCadena("ZON", zon, sizeof zon, "");
        const int32_t s = escenarios != nullptr ? escenarios->BuscaIndice(esc) : -1;
        GeometriaEscenario* g = geometrias != nullptr && s >= 0 ? geometrias->GetGeometria(s) : nullptr;
        const int32_t indice = g != nullptr ? g->BuscaIndiceZona(zon) : -1;
        if (indice < 0) {
            error = 1;
            break;
        }
        z.escenarios[size_t(j)] = s;
        z.zonasEscena[size_t(j)] = indice;
        z.registros[size_t(j)] = g->BuscaZona(zon);
    }
    return error;
}

void ListaZonasMapa::Libera()
{
    for (ZonaMapa& z : zonas) z.Libera();
    zonas.clear();
    numZonas = 0;
    cargado = 0;
}

int32_t ListaZonasMapa::BuscaIndice(const char* nombre) const
{
    if (!cargado || nombre == nullptr) return -1;
    for (int32_t n = 0; n < numZonas; ++n)
        if (IgualesSinMayusculas(zonas[size_t(n)].nombre, nombre)) return n;
    return -1;
}

const ZonaMapa* ListaZonasMapa::GetZona(int32_t n) const
{
    if (!cargado) return nullptr;
    if (n >= 0 && n < numZonas) return &zonas[size_t(n)];
    ZonaMapa& d = const_cast<ZonaMapa&>(desconocida);
    std::strcpy(d.nombre, "DESCONOCIDA");
    return &desconocida;
}

int32_t ListaZonasMapa::GetNumEntradas(int32_t n) const
{
    return cargado && n >= 0 && n < numZonas ? zonas[size_t(n)].numEntradas : 0;
}

int32_t ListaZonasMapa::GetEscenarioEntrada(int32_t n, int32_t j) const
{
    if (!cargado || n < 0 || n >= numZonas || j < 0 || j >= int32_t(zonas[size_t(n)].escenarios.size())) return -1;
    return zonas[size_t(n)].escenarios[size_t(j)];
}

int32_t ListaZonasMapa::GetZonaEntrada(int32_t n, int32_t j) const
{
    if (!cargado || n < 0 || n >= numZonas || j < 0 || j >= int32_t(zonas[size_t(n)].zonasEscena.size())) return -1;
    return zonas[size_t(n)].zonasEscena[size_t(j)];
}

bool ListaZonasMapa::IsPoligonoEnZona(const PoligonoMapa* p, int32_t n) const
{
    if (n < 0 || n >= numZonas || p == nullptr) return false;
    const ZonaMapa& z = zonas[size_t(n)];
    if (z.numEntradas == 0) return false;
    const int32_t escena = geometrias != nullptr ? geometrias->GetIndice(p->geometria) : -1;
    for (size_t j = 0; j < z.escenarios.size() && j < z.zonasEscena.size(); ++j)
        if (z.escenarios[j] == escena && IsPoligonoEnZonaEscena(*p, z.zonasEscena[j])) return true;
    return false;
}

bool ListaZonasMapa::IsBichoEnZona(const Bicho* b, int32_t n) const
{
    return b != nullptr && IsPoligonoEnZona(GetPoligonoBicho(b), n);
}

bool ListaZonasMapa::HayBandoEnZona(int32_t n, int32_t bit) const
{
    if (n < 0 || n >= numZonas) return false;
    for (const ZonaNombrada* r : zonas[size_t(n)].registros)
        if (r != nullptr && (r->estado & bit) != 0) return true;
    return false;
}

bool ListaZonasMapa::HayAliadosEnZona(int32_t n) const { return HayBandoEnZona(n, 1); }
bool ListaZonasMapa::HayAlemanesEnZona(int32_t n) const { return HayBandoEnZona(n, 2); }

int32_t ListaZonasMapa::BuscaZonaEnesima(const PoligonoMapa* p, int32_t k) const
{
    int32_t cuenta = 0;
    for (int32_t n = 0; n < numZonas; ++n)
        if (IsPoligonoEnZona(p, n) && ++cuenta == k) return n;
    return -1;
}

void ListaZonasMapa::AnadeObjeto(int32_t n, void* objeto)
{
    if (n >= 0 && n < numZonas) zonas[size_t(n)].objetos.push_back(objeto);
}

void ListaZonasMapa::QuitaObjeto(int32_t n, void* objeto)
{
    if (n < 0 || n >= numZonas) return;
    auto& v = zonas[size_t(n)].objetos;
    const auto it = std::find(v.begin(), v.end(), objeto);
    if (it != v.end()) v.erase(it);
}

const std::vector<void*>* ListaZonasMapa::GetObjetos(int32_t n) const
{
    return n >= 0 && n < numZonas ? &zonas[size_t(n)].objetos : nullptr;
}

int32_t ListaZonasMapa::GrabaCargaZona(int32_t direccion, int32_t n, FlujoGrabaCarga* flujo)
{
    if (n < 0 || n >= numZonas) return 1;
    ZonaMapa& z = zonas[size_t(n)];
    if (GrabaCargaBytes(flujo, direccion, z.nombre, sizeof z.nombre) != 0) return 1;
    z.nombre[sizeof z.nombre - 1] = '\0';
    if (GrabaCargaValor(direccion, &z.numEntradas, flujo) != 0) return 1;
    if (!direccion && (z.numEntradas < 0 || z.numEntradas > kMaxEntradasGuardadas)) return 1;
    if (GrabaCargaArray(direccion, z.zonasEscena, z.numEntradas, flujo) != 0) return 1;
    if (GrabaCargaArray(direccion, z.escenarios, z.numEntradas, flujo) != 0) return 1;
    if (!direccion) z.PostCarga(geometrias);
    return 0;
}

void ListaZonasVisibles::Inicializa()
{
    pares.clear();
    preparada = 1;
}

void ListaZonasVisibles::Anade(int32_t zona, int32_t tipo) { pares.push_back({zona, tipo}); }

void ListaZonasVisibles::Quita(int32_t zona)
{
    const auto it = std::find_if(pares.begin(), pares.end(), [zona](const Par& p) { return p.zona == zona; });
    if (it != pares.end()) pares.erase(it);
}

bool ListaZonasVisibles::IsPoligonoEnTipo(const ListaZonasMapa& zonas, const PoligonoMapa* p, int32_t tipo) const
{
    for (const Par& par : pares)
        if (par.tipo == tipo && zonas.IsPoligonoEnZona(p, par.zona)) return true;
    return false;
}

int32_t ListaZonasVisibles::BuscaTipo(const char* nombre, int32_t* marcaError)
{
    if (nombre != nullptr && IgualesSinMayusculas(nombre, "HUIDA")) return HUIDA;
    if (marcaError != nullptr) *marcaError = 1;
    return -1;
}

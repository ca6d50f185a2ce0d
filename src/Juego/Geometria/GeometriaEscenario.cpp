// Building and releasing a scene geometry, its zones, its floor lookups and its visit stamps.
#include "Juego/Geometria/GeometriaEscenario.h"

#include "base/CompararTextos.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Comun/ConjuntoBits.h"
#include "Juego/Geometria/RejillasColisionEscena.h"
#include "base/GeometriaEscenarioInterfaz.h"

uint32_t g_AnguloLimitePared = 0x15555555;  // 30 degrees

namespace {

// The face through which the polygon walks of the lower libraries see real scene geometry.
class CaraGeometriaEscenario : public InterfazGeometriaEscenario {
public:
    GeometriaEscenario* GetGeometria(const PoligonoMapa* p) override { return p ? p->geometria : nullptr; }
    void IncrementaMarcaVisitaPoligonos(GeometriaEscenario* g) override { ::IncrementaMarcaVisitaPoligonos(g); }
    int32_t GetMarcaVisita(const GeometriaEscenario* g) override { return g ? g->marcaVisitaPoligonos : 0; }
    int32_t GetMarcaVisita(const PoligonoMapa* p) override { return p ? p->marcaVisita : 0; }
    void SetMarcaVisita(PoligonoMapa* p, int32_t marca) override
    {
        if (p) p->marcaVisita = marca;
    }
    int32_t GetNumAristas(const PoligonoMapa* p) override { return p && p->tramos ? p->numTramos : 0; }
    PoligonoMapa* GetVecino(const PoligonoMapa* p, int32_t arista) override
    {
        if (!p || !p->tramos || arista < 0 || arista >= p->numTramos) return nullptr;
        return p->tramos[arista].vecino;
    }
};

CaraGeometriaEscenario s_caraGeometria;

// Every scene of the geometry's list, or the geometry alone when it is in none.
template <class Funcion>
void ParaCadaEscena(GeometriaEscenario* geometria, Funcion funcion)
{
    ListaGeometriasEscenario* lista = geometria->lista;
    if (!lista) {
        funcion(*geometria);
        return;
    }
    for (int32_t i = 0; i < lista->GetNumGeometrias(); ++i) funcion(*lista->GetGeometria(i));
}

template <class Borra>
void IncrementaMarca(GeometriaEscenario* geometria, int32_t GeometriaEscenario::*marca, Borra borra)
{
    if (!geometria) return;
    if (geometria->*marca != -1) {
        ParaCadaEscena(geometria, [&](GeometriaEscenario& g) { g.*marca = int32_t(uint32_t(g.*marca) + 1u); });
        return;
    }
    ParaCadaEscena(geometria, [&](GeometriaEscenario& g) {
        borra(g);
        g.*marca = 1;
    });
}

}  // namespace

InterfazGeometriaEscenario& GetCaraGeometriaEscenario() { return s_caraGeometria; }

GeometriaEscenario::GeometriaEscenario() = default;

GeometriaEscenario::~GeometriaEscenario() { Libera(); }

int32_t GeometriaEscenario::Construye(ArraysGeometria&& arrays)
{
    Libera();
    if (!arrays.poligonos || !arrays.vertices) return 1;
    if (!arrays.zonas) arrays.zonas.reset(new (std::nothrow) ZonaNombrada[arrays.numZonas]);
    if (!arrays.tramos) arrays.tramos.reset(new (std::nothrow) TramoPoligono[arrays.numTramos]);
    if (!arrays.zonas || !arrays.tramos) return 1;

    bloqueVertices = std::move(arrays.vertices);
    bloquePoligonos = std::move(arrays.poligonos);
    bloqueZonas = std::move(arrays.zonas);
    bloqueTramos = std::move(arrays.tramos);
    numVertices = arrays.numVertices;
    vertices = bloqueVertices.get();
    numPoligonos = arrays.numPrincipales;
    poligonos = bloquePoligonos.get();
    numPoligonosSuperiores = arrays.numSuperiores;
    poligonosSuperiores = poligonos + numPoligonos;
    numTramos = arrays.numTramos;
    tramos = bloqueTramos.get();
    capacidadZonas = arrays.numZonas;
    numZonas = arrays.numZonas;
    zonasLibres = 0;
    zonas = bloqueZonas.get();

    LimpiaCuatroPalabras(zonasOcupadas);
    LimpiaCuatroPalabras(zonasOcupadas2);
    CalculaLimites();
    marcaVisitaPoligonos = marcaVisitaPoligonos2 = marcaVisitaTramos = 1;
    int32_t columnas = 0, filas = 0;
    if (!RejillaPoligonos::CalculaTamano(minX, minY, maxX, maxY, columnas, filas) || CreaRejillasColision() != 0) {
        Libera();
        return 1;
    }
    construida = 1;
    return 0;
}

int32_t GeometriaEscenario::CreaRejillasColision()
{
    for (Propio<RejillaColision>* rejillaNueva : {&rejillaColision, &rejillaColision2}) {
        RejillaColision* creada = CreaRejillaColision(minX, minY, maxX, maxY);
        if (!creada) return 1;
        PonPropio(*rejillaNueva, creada, &LiberaRejillaColision);
    }
    return 0;
}

void GeometriaEscenario::Libera()
{
    LiberaContenido();
    rejilla.Libera();
    rejillaColision.reset();
    rejillaColision2.reset();
    construida = 0;
}

void GeometriaEscenario::LiberaContenido()
{
    for (uint32_t i = 0; zonas && i < capacidadZonas; ++i) zonas[i].Invalida();
    SueltaArrays();
}

ArraysGeometria GeometriaEscenario::SueltaArrays()
{
    ArraysGeometria arrays;
    arrays.numVertices = numVertices;
    arrays.numPrincipales = numPoligonos;
    arrays.numSuperiores = numPoligonosSuperiores;
    arrays.numZonas = capacidadZonas;
    arrays.numTramos = numTramos;
    arrays.vertices = std::move(bloqueVertices);
    arrays.poligonos = std::move(bloquePoligonos);
    arrays.zonas = std::move(bloqueZonas);
    arrays.tramos = std::move(bloqueTramos);
    numVertices = numPoligonos = numPoligonosSuperiores = numTramos = 0;
    capacidadZonas = numZonas = zonasLibres = 0;
    vertices = nullptr;
    poligonos = poligonosSuperiores = nullptr;
    tramos = nullptr;
    zonas = nullptr;
    return arrays;
}

void GeometriaEscenario::CalculaLimites()
{
    minX = minY = minZ = ALTURA_NINGUNA;
    maxX = maxY = maxZ = ALTURA_MINIMA_NINGUNA;
    for (uint32_t i = 0; i < GetNumPoligonosTotal(); ++i) {
        const PoligonoMapa& p = poligonos[i];
        if (p.minX < minX) minX = p.minX;
        if (p.minY < minY) minY = p.minY;
        if (p.maxX > maxX) maxX = p.maxX;
        if (p.maxY > maxY) maxY = p.maxY;
        for (uint16_t j = 0; p.tramos && j < p.numTramos; ++j) {
            if (p.tramos[j].zOrigen < minZ) minZ = p.tramos[j].zOrigen;
            if (p.tramos[j].zOrigen > maxZ) maxZ = p.tramos[j].zOrigen;
        }
    }
}

int32_t GeometriaEscenario::ConstruyeRejilla()
{
    if (rejilla.IsConstruida()) return 0;
    if (rejilla.Construye(minX, minY, maxX, maxY) != 0) return 1;
    int64_t pruebas = 0;
    for (uint32_t i = 0; i < GetNumPoligonosTotal(); ++i) pruebas += rejilla.GetCeldasAlcanzadas(poligonos[i]);
    if (pruebas > RejillaPoligonos::MAX_PRUEBAS_POR_CELDA * int64_t(rejilla.columnas) * rejilla.filas) {
        rejilla.Libera();
        return 1;
    }
    rejilla.AnadePoligonos(poligonosSuperiores, numPoligonosSuperiores);
    rejilla.AnadePoligonos(poligonos, numPoligonos);
    return 0;
}

PoligonoMapa* GeometriaEscenario::GetPoligono(int32_t i) const
{
    return i >= 0 && uint32_t(i) < numPoligonos ? &poligonos[i] : nullptr;
}

PoligonoMapa* GeometriaEscenario::GetPoligonoSuperior(int32_t i) const
{
    return i >= 0 && uint32_t(i) < numPoligonosSuperiores ? &poligonosSuperiores[i] : nullptr;
}

ZonaNombrada* GeometriaEscenario::GetZona(int32_t i) const
{
    return i >= 0 && uint32_t(i) < capacidadZonas ? &zonas[i] : nullptr;
}

int32_t GeometriaEscenario::GetIndiceZona(const ZonaNombrada* zona) const
{
    if (!zona || !zonas || zona < zonas || zona >= zonas + capacidadZonas) return -1;
    return int32_t(zona - zonas);
}

ZonaNombrada* GeometriaEscenario::BuscaZona(const char* nombreZona) const
{
    if (!nombreZona) return nullptr;
    for (uint32_t i = 0; i < capacidadZonas; ++i)
        if (IgualesSinMayusculas(zonas[i].nombre, nombreZona)) return &zonas[i];
    return nullptr;
}

int32_t GeometriaEscenario::BuscaIndiceZona(const char* nombreZona) const
{
    return GetIndiceZona(BuscaZona(nombreZona));
}

int32_t GeometriaEscenario::AmpliaZonas(uint32_t n)
{
    if (n == 0) return 0;
    if (n > UINT32_MAX - capacidadZonas) return 1;
    std::unique_ptr<ZonaNombrada[]> nuevas(new (std::nothrow) ZonaNombrada[capacidadZonas + n]);
    if (!nuevas) return 1;
    for (uint32_t i = 0; i < capacidadZonas; ++i) {
        nuevas[i] = zonas[i];
        zonas[i].Invalida();
    }
    bloqueZonas = std::move(nuevas);
    zonas = bloqueZonas.get();
    capacidadZonas += n;
    zonasLibres += n;
    return 0;
}

int32_t GeometriaEscenario::AnadeZona(const char* nombreZona)
{
    if (zonasLibres == 0) return 1;
    zonas[numZonas].InicializaConNombre(nombreZona);
    ++numZonas;
    --zonasLibres;
    return 0;
}

int32_t GeometriaEscenario::AnadeZonaEnForma(const char* nombreZona, const Poligono2D& forma)
{
    const int32_t zona = BuscaIndiceZona(nombreZona);
    if (zona < 0 || zona >= MAX_ZONAS_POLIGONO) return 1;
    for (uint32_t i = 0; i < GetNumPoligonosTotal(); ++i) poligonos[i].MarcaZonaSiSolapa(zona, forma);
    return 0;
}

int32_t GeometriaEscenario::AnadeZonaEnTodo(const char* nombreZona)
{
    const int32_t zona = BuscaIndiceZona(nombreZona);
    if (zona < 0 || zona >= MAX_ZONAS_POLIGONO) return 1;
    for (uint32_t i = 0; i < GetNumPoligonosTotal(); ++i) SetBitActivo(poligonos[i].zonas, uint32_t(zona));
    return 0;
}

PoligonoMapa* GeometriaEscenario::GetPoligonoEnPunto(float x, float y) const
{
    return IsDentroLimites(x, y) ? rejilla.GetPoligonoEnPunto(x, y) : nullptr;
}

PoligonoMapa* GeometriaEscenario::GetPoligonoSueloEnPunto(float x, float y) const
{
    return IsDentroLimites(x, y) ? rejilla.GetPoligonoSueloEnPunto(x, y) : nullptr;
}

PoligonoMapa* GeometriaEscenario::GetPoligonoBajoPunto(float x, float y, float z) const
{
    return IsDentroLimites(x, y) ? rejilla.GetPoligonoBajoPunto(x, y, z) : nullptr;
}

PoligonoMapa* GeometriaEscenario::GetPoligonoEncima(float x, float y, float z) const
{
    return IsDentroLimites(x, y) ? rejilla.GetPoligonoEncima(x, y, z) : nullptr;
}

PoligonoMapa* GeometriaEscenario::GetPoligonoEnPuntoFiltro(float x, float y, FiltroPoligono filtro,
                                                           const void* datos) const
{
    return IsDentroLimites(x, y) ? rejilla.GetPoligonoEnPuntoFiltro(x, y, filtro, datos) : nullptr;
}

void GeometriaEscenario::MarcaPoligonosCubiertos()
{
    CArrayDin<PoligonoMapa*> cubiertos("GeometriaEscenario::MarcaPoligonosCubiertos");
    for (uint32_t i = 0; i < numPoligonosSuperiores; ++i) {
        cubiertos.Libera();
        poligonosSuperiores[i].BuscaPoligonosCubiertos(cubiertos);
        for (int32_t k = 0; k < cubiertos.GetCuenta(); ++k) cubiertos[k]->flags |= POLIGONO_CUBIERTO;
    }
}

void IncrementaMarcaVisitaPoligonos(GeometriaEscenario* geometria)
{
    IncrementaMarca(geometria, &GeometriaEscenario::marcaVisitaPoligonos, [](GeometriaEscenario& g) {
        for (uint32_t i = 0; i < g.GetNumPoligonosTotal(); ++i) g.poligonos[i].BorraMarcas();
    });
}

void IncrementaMarcaVisitaPoligonos2(GeometriaEscenario* geometria)
{
    IncrementaMarca(geometria, &GeometriaEscenario::marcaVisitaPoligonos2, [](GeometriaEscenario& g) {
        for (uint32_t i = 0; i < g.GetNumPoligonosTotal(); ++i) g.poligonos[i].marcaVisita2 = 0;
    });
}

void IncrementaMarcaVisitaTramos(GeometriaEscenario* geometria)
{
    IncrementaMarca(geometria, &GeometriaEscenario::marcaVisitaTramos, [](GeometriaEscenario& g) {
        for (uint32_t i = 0; i < g.numTramos; ++i) g.tramos[i].marcaVisita = 0;
    });
}

int32_t GetEscenarioDePoligono(const PoligonoMapa* poligono)
{
    if (!poligono || !poligono->geometria || !poligono->geometria->lista) return -1;
    return poligono->geometria->lista->GetIndice(poligono->geometria);
}

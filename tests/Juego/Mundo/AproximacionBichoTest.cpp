// The heading order of the searches, the filters of the test kinds, and the approach search.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/AproximacionBicho.h"

namespace {

using prueba::Caja;

double Grados(uint32_t angulo) { return double(int32_t(angulo)) * 180.0 / 2147483648.0; }

TEST(AproximacionRumbos, TreintaYSeisRumbosAlternando)
{
    EXPECT_NEAR(Grados(GetRumboBusqueda(0, 0)), 0.0, 1e-6);
    EXPECT_NEAR(Grados(GetRumboBusqueda(0, 1)), 10.0, 1e-6);
    EXPECT_NEAR(Grados(GetRumboBusqueda(0, 2)), -10.0, 1e-6);
    EXPECT_NEAR(Grados(GetRumboBusqueda(0, 3)), 20.0, 1e-6);
    EXPECT_NEAR(std::fabs(Grados(GetRumboBusqueda(0, 35))), 180.0, 1e-6);
    // Every 10-degree direction once, from any start.
    for (uint32_t inicio : {0u, 0x40000000u, 123456789u}) {
        std::set<int64_t> vistos;
        for (int32_t i = 0; i < NUM_RUMBOS_BUSQUEDA; ++i) {
            const double d = Grados(GetRumboBusqueda(inicio, i) - inicio);
            vistos.insert(std::llround(d < -179.0 ? d + 360.0 : d));
        }
        EXPECT_EQ(vistos.size(), size_t(NUM_RUMBOS_BUSQUEDA)) << inicio;
    }
}

TEST(AproximacionRumbos, FiltrosDeLosSeisTiposYTiposDeOrden)
{
    prueba::PoligonoSuelto s({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const uint8_t terrenos[] = {TERRENO_TIERRA, TERRENO_NIEVE, TERRENO_AGUA, TERRENO_ORILLA, TERRENO_SUBMARINO};
    // Per kind, which of the five terrains pass (walkable polygon), for the single test.
    const char* esperado[] = {"..XXX", "XX...", "XXXXX", "XX.X.", "XX.X.", "XXXXX"};
    for (int32_t tipo = 0; tipo < 6; ++tipo) {
        FiltroPrueba f = GetFiltroPrueba(tipo, false);
        ASSERT_NE(f, nullptr);
        for (int t = 0; t < 5; ++t) {
            s.p.tipoTerreno = terrenos[t];
            EXPECT_EQ(f(&s.p), esperado[tipo][t] == 'X') << "kind " << tipo << " terrain " << t;
        }
    }
    s.p.flags = 0;  // not walkable: no kind takes it
    for (int32_t tipo = 0; tipo < 6; ++tipo) EXPECT_FALSE(GetFiltroPrueba(tipo, false)(&s.p)) << tipo;
    EXPECT_EQ(GetFiltroPrueba(3, true), GetFiltroPrueba(2, true));
    EXPECT_EQ(GetFiltroPrueba(6, false), nullptr);
    EXPECT_EQ(GetFiltroPrueba(-1, true), nullptr);
    EXPECT_TRUE(IsTipoOrdenValido(0));
    EXPECT_TRUE(IsTipoOrdenValido(347));
    EXPECT_FALSE(IsTipoOrdenValido(348));
    EXPECT_FALSE(IsTipoOrdenValido(-1));
}

// Volumes of radius 5; the covered polygons are the candidate's own; the collision list blocks
// the headings listed.
std::set<uint32_t> g_RumbosOcupados;
bool Radio(const Bicho*, const VolumenColision*, float& r)
{
    r = 5.0f;
    return true;
}
bool BajoVolumen(const Bicho*, const VolumenColision*, const Vector3D&, uint32_t, PoligonoMapa* p, FiltroPrueba f,
                 float)
{
    return f(p);
}
bool Libre(const Bicho*, const VolumenColision*, const Vector3D&, uint32_t rumbo, PoligonoMapa*)
{
    return !g_RumbosOcupados.count(rumbo);
}

TEST(AproximacionBusqueda, PrimerRumboQueCabePorTipo)
{
    // Land 0..50, water 50..100 at the same height; A at (40, 50) facing east: candidates 10.5
    // away.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 50, 100, 0);
    Caja(malla, 50, 0, 100, 100, 0).terreno = TERRENO_AGUA;
    auto lista = prueba::CargaEscena(malla.Termina("APROX", {"Z"}));
    ASSERT_TRUE(lista);
    Bicho a, b;
    a.posicion = {40, 50, 0};
    a.poligono = &prueba::Poligono(*lista->GetGeometria(0), 0);
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    // Without the volume services nothing fits.
    EXPECT_FALSE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, PRUEBA_TIERRA, nullptr, true, 0));
    g_ServiciosVolumenAproximacion = {Radio, BajoVolumen, Libre};
    struct Caso {
        int32_t tipo;
        std::set<uint32_t> ocupados;
        double grados;  // of the accepted heading
    } casos[] = {
        {PRUEBA_AGUA, {}, 0.0},
        {PRUEBA_TIERRA, {}, 20.0},  // 0 and +-10 still reach the water
        {PRUEBA_TRANSITABLE, {GetRumboBusqueda(0, 0), GetRumboBusqueda(0, 1)}, -10.0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        g_RumbosOcupados = k.ocupados;
        ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, k.tipo, nullptr, true, 0));
        const double r = k.grados * 3.14159265358979323846 / 180.0;
        EXPECT_NEAR(punto.x, 40.0 + 10.5 * std::cos(r), 1e-3);
        EXPECT_NEAR(punto.y, 50.0 + 10.5 * std::sin(r), 1e-3);
        EXPECT_TRUE(poligono->ContienePunto(punto.x, punto.y));
    }
    // The single test: the same filters, the height check only when asked.
    g_RumbosOcupados.clear();
    PoligonoMapa* tierra = a.poligono;
    EXPECT_TRUE(IsTrayectoSueloLibre(&a, &b, {30, 50, 0}, tierra, 0, PRUEBA_TIERRA, nullptr, true));
    EXPECT_FALSE(IsTrayectoSueloLibre(&a, &b, {30, 50, 0}, tierra, 0, PRUEBA_AGUA, nullptr, true));
    EXPECT_FALSE(IsTrayectoSueloLibre(&a, &b, {30, 50, 26}, tierra, 0, PRUEBA_TIERRA, nullptr, true));
    EXPECT_TRUE(IsTrayectoSueloLibre(&a, &b, {30, 50, 26}, tierra, 0, PRUEBA_TIERRA, nullptr, false));
    EXPECT_FALSE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, 6, nullptr, true, 0));
    g_ServiciosVolumenAproximacion = {};
    g_RumbosOcupados.clear();
}

// The polygons under a volume: the candidate's own and the floor of the first bicho asked about.
PoligonoMapa* g_SueloA = nullptr;
bool Recoge(const Bicho*, const VolumenColision*, const Vector3D&, uint32_t, PoligonoMapa* p,
            CArrayDin<PoligonoMapa*>& poligonos)
{
    const int32_t i = poligonos.Anade(2);
    if (i < 0) return false;
    poligonos[i] = p;
    poligonos[i + 1] = g_SueloA;
    return true;
}

TEST(AproximacionBusqueda, OrillaConAguaGanaAOrillaSola)
{
    // A stands on shore (0..50) facing west; water lies east. The first candidates touch shore
    // only; the first that reaches the water wins and ends the search.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 50, 100, 0).terreno = TERRENO_ORILLA;
    Caja(malla, 50, 0, 100, 100, 0).terreno = TERRENO_AGUA;
    auto lista = prueba::CargaEscena(malla.Termina("COSTA", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    Bicho a, b;
    a.posicion = {40, 50, 0};
    a.poligono = g_SueloA = &prueba::Poligono(g, 0);
    g_ServiciosVolumenAproximacion = {Radio, BajoVolumen, Libre, Recoge};
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, PRUEBA_ORILLA, nullptr, false, 0x80000000u));
    EXPECT_EQ(poligono, &prueba::Poligono(g, 1));
    EXPECT_GT(punto.x, 50.0f);
    // Nothing but shore: the first shore candidate (straight west) stays.
    prueba::Poligono(g, 1).tipoTerreno = TERRENO_ORILLA;
    ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, PRUEBA_ORILLA, nullptr, false, 0x80000000u));
    EXPECT_NEAR(punto.x, 29.5f, 1e-3f);
    g_ServiciosVolumenAproximacion = {};
}

}  // namespace

namespace {

TEST(AproximacionBusqueda, PuntoLibreYAccesoHaciaA)
{
    // Land all round: the target point is free, and the access point lies towards A.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 200, 200, 0);
    auto lista = prueba::CargaEscena(malla.Termina("CAMPO", {"Z"}));
    ASSERT_TRUE(lista);
    PoligonoMapa* campo = &prueba::Poligono(*lista->GetGeometria(0), 0);
    Bicho a, b;
    a.posicion = {50, 100, 0};
    b.angulo = 0;
    g_ServiciosVolumenAproximacion = {Radio, BajoVolumen, Libre};
    PuntoPoligono acceso, libre;
    uint32_t rumbo = 0;
    ASSERT_TRUE(BuscaPuntoLibreYAcceso(&a, &b, {{100, 100, 0}, campo}, &acceso, &rumbo, &libre, 0.1f, 4, nullptr));
    EXPECT_EQ(libre.punto, (Vector3D{100, 100, 0}));  // free where asked
    EXPECT_NEAR(acceso.punto.x, 100.0f - 10.1f, 1e-3f);  // towards A, at both radii and the margin
    EXPECT_NEAR(acceso.punto.y, 100.0f, 1e-3f);
    EXPECT_EQ(acceso.poligono, campo);
    EXPECT_EQ(rumbo, 0u);  // from the access point to the free point: east
    // Water is never free for kind 4.
    campo->tipoTerreno = TERRENO_AGUA;
    EXPECT_FALSE(BuscaPuntoLibreYAcceso(&a, &b, {{100, 100, 0}, campo}, &acceso, &rumbo, &libre, 0.1f, 4, nullptr));
    EXPECT_EQ(acceso.poligono, nullptr);
    g_ServiciosVolumenAproximacion = {};
}

}  // namespace

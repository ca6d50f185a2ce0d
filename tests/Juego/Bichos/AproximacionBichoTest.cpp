// The heading order of the searches, the filters of the test kinds, and the approach search.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mision/InstalacionJuego.h"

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

// A world whose collision list holds the bichos a test puts there, and cylinders for the bichos.
struct MundoChoques {
    MundoChoques() { InstalacionJuego::PublicaMundo(&mundo); }
    ~MundoChoques()
    {
        mundo.Listas().GetListaChoc().GetElementos().Vacia();
        InstalacionJuego::PublicaMundo(nullptr);
    }
    void Anade(Bicho& b) { mundo.Listas().GetListaChoc().GetElementos().Anade(&b); }
    Mundo mundo;
};

// A cylinder of that radius and height given to the bicho, which owns it.
Cilindro& ConCilindro(Bicho& b, float radio, float altura = 10)
{
    auto* cilindro = new Cilindro;
    cilindro->SetCilindro(altura, radio);
    b.SetVolumenColision(cilindro);
    return *cilindro;
}

TEST(AproximacionBusqueda, PrimerRumboQueCabePorTipo)
{
    // Land 0..50, water 50..100 at the same height; A (radius 5) at (46, 50) facing east, B of
    // radius 2: candidates 7.5 away.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 50, 100, 0);
    Caja(malla, 50, 0, 100, 100, 0).terreno = TERRENO_AGUA;
    auto lista = prueba::CargaEscena(malla.Termina("APROX", {"Z"}));
    ASSERT_TRUE(lista);
    MundoChoques mundo;
    Bicho a, b, estorbo;
    a.PonPosicion({46, 50, 0});
    a.SetPoligono(&prueba::Poligono(*lista->GetGeometria(0), 0));
    ConCilindro(a, 5);
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    // B without a volume and no override: nothing fits.
    EXPECT_FALSE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, PRUEBA_TIERRA, nullptr, true, 0));
    ConCilindro(b, 2);
    // A bicho standing where the first candidate goes blocks the headings near it.
    estorbo.PonPosicion({53.5f, 50, 0});
    estorbo.SetPoligono(&prueba::Poligono(*lista->GetGeometria(0), 1));
    ConCilindro(estorbo, 0.5f);
    struct Caso {
        int32_t tipo;
        bool conEstorbo;
        double grados;  // of the accepted heading
    } casos[] = {
        {PRUEBA_AGUA, false, 0.0},  // the circle lies on the water alone
        {PRUEBA_TIERRA, false, 80.0},  // the first heading whose circle stays off the water
        {PRUEBA_TRANSITABLE, true, 20.0},  // the first heading clear of the bicho at 0 degrees
        {PRUEBA_TRANSITABLE_B, false, 0.0},  // walkable of any terrain in the search
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        mundo.mundo.Listas().GetListaChoc().GetElementos().Vacia();
        if (k.conEstorbo) mundo.Anade(estorbo);
        ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, k.tipo, nullptr, true, 0));
        const double r = k.grados * 3.14159265358979323846 / 180.0;
        EXPECT_NEAR(punto.x, 46.0 + 7.5 * std::cos(r), 1e-3);
        EXPECT_NEAR(punto.y, 50.0 + 7.5 * std::sin(r), 1e-3);
        EXPECT_TRUE(poligono->ContienePunto(punto.x, punto.y));
    }
    mundo.mundo.Listas().GetListaChoc().GetElementos().Vacia();
    // The single test: the same filters, the height check only when asked.
    PoligonoMapa* tierra = a.GetPoligono();
    EXPECT_TRUE(IsTrayectoSueloLibre(&a, &b, {30, 50, 0}, tierra, 0, PRUEBA_TIERRA, nullptr, true));
    EXPECT_FALSE(IsTrayectoSueloLibre(&a, &b, {30, 50, 0}, tierra, 0, PRUEBA_AGUA, nullptr, true));
    EXPECT_FALSE(IsTrayectoSueloLibre(&a, &b, {49, 50, 0}, tierra, 0, PRUEBA_TIERRA, nullptr, true));  // wet edge
    EXPECT_FALSE(IsTrayectoSueloLibre(&a, &b, {30, 50, 26}, tierra, 0, PRUEBA_TIERRA, nullptr, true));
    EXPECT_TRUE(IsTrayectoSueloLibre(&a, &b, {30, 50, 26}, tierra, 0, PRUEBA_TIERRA, nullptr, false));
    EXPECT_FALSE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, 6, nullptr, true, 0));
    // An override volume stands for B's own.
    Cilindro grande;
    grande.SetCilindro(10, 20);
    EXPECT_FALSE(IsTrayectoSueloLibre(&a, &b, {35, 50, 0}, tierra, 0, PRUEBA_TIERRA, &grande, true));
}

TEST(AproximacionBusqueda, BichosQueEstorbanPorClaseYMotor)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0);
    auto lista = prueba::CargaEscena(malla.Termina("LLANO", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario* escena = lista->GetGeometria(0);
    MundoChoques mundo;
    Bicho b, c;
    ConCilindro(b, 3);
    ConCilindro(c, 3);
    c.PonPosicion({50, 50, 0});
    c.SetPoligono(&prueba::Poligono(*escena, 0));
    mundo.Anade(c);
    mundo.Anade(b);  // B itself never blocks
    const Vector3D cerca{54, 50, 0}, lejos{60, 50, 0};
    struct Caso {
        const char* nombre;
        int32_t claseB, claseC;
        float zC;
        Vector3D punto;
        bool libre;
    } casos[] = {
        {"overlapping volumes", 5, 5, 0, cerca, false},
        {"apart", 5, 5, 0, lejos, true},
        {"class 7 never blocks", 7, 7, 0, cerca, true},
        {"a higher class does not block a lower one", 5, 6, 0, cerca, true},
        {"a lower class blocks a higher one", 6, 5, 0, cerca, false},
        {"above the volume's top", 5, 5, 11, cerca, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        b.SetTipoColision(k.claseB);
        c.SetTipoColision(k.claseC);
        c.PonPosicion({c.GetPosicion().x, c.GetPosicion().y, k.zC});
        EXPECT_EQ(IsPuntoLibreDeBichos(&b, k.punto, 0, escena, nullptr), k.libre);
    }
    // In another scene it is not asked.
    c.SetTipoColision(5);
    b.SetTipoColision(5);
    c.PonPosicion({c.GetPosicion().x, c.GetPosicion().y, 0});
    EXPECT_FALSE(IsPuntoLibreDeBichos(&b, cerca, 0, escena, nullptr));
    EXPECT_TRUE(IsPuntoLibreDeBichos(&b, cerca, 0, nullptr, nullptr));
    // A bicho with a motor is asked through its motor, which a game without motors cannot do.
    char motor = 0;
    c.SetMotor(reinterpret_cast<Motor*>(&motor));
    EXPECT_FALSE(IsPuntoLibreDeBichos(&b, lejos, 0, escena, nullptr));
    c.SetMotor(nullptr);
}

TEST(AproximacionBusqueda, OrillaConAguaGanaAOrillaSola)
{
    // A (radius 5) stands on shore (0..50) facing west; water lies east. The first candidates
    // touch shore only; the first whose B (radius 5) reaches the water wins and ends the search:
    // at -60 degrees, the seventh heading past 90 on the way round.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 50, 100, 0).terreno = TERRENO_ORILLA;
    Caja(malla, 50, 0, 100, 100, 0).terreno = TERRENO_AGUA;
    auto lista = prueba::CargaEscena(malla.Termina("COSTA", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    Bicho a, b;
    a.PonPosicion({40, 50, 0});
    a.SetPoligono(&prueba::Poligono(g, 0));
    ConCilindro(a, 5);
    ConCilindro(b, 5);
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, PRUEBA_ORILLA, nullptr, false, 0x80000000u));
    EXPECT_EQ(poligono, &prueba::Poligono(g, 0));
    EXPECT_NEAR(punto.x, 40.0f + 10.5f * 0.5f, 1e-3f);
    EXPECT_NEAR(punto.y, 50.0f - 10.5f * 0.8660254f, 1e-3f);
    // Nothing but shore: the first shore candidate (straight west) stays.
    prueba::Poligono(g, 1).tipoTerreno = TERRENO_ORILLA;
    ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, PRUEBA_ORILLA, nullptr, false, 0x80000000u));
    EXPECT_NEAR(punto.x, 29.5f, 1e-3f);
    // A polygon nobody walks on under B rejects a candidate: all of them here.
    prueba::Poligono(g, 1).flags &= ~POLIGONO_TRANSITABLE;
    a.PonPosicion({44, a.GetPosicion().y, a.GetPosicion().z});
    ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, PRUEBA_ORILLA, nullptr, false, 0x80000000u));
    EXPECT_LT(punto.x + 5.0f, 50.0f);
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
    a.PonPosicion({50, 100, 0});
    a.SetPoligono(campo);
    ConCilindro(a, 5);
    ConCilindro(b, 5);
    b.SetAngulo(0);
    PuntoPoligono acceso, libre;
    uint32_t rumbo = 0;
    ASSERT_TRUE(BuscaPuntoLibreYAccesoBicho(&a, &b, {{100, 100, 0}, campo}, &acceso, &rumbo, &libre, 0.1f, 4));
    EXPECT_EQ(libre.punto, (Vector3D{100, 100, 0}));  // free where asked
    EXPECT_NEAR(acceso.punto.x, 100.0f - 10.1f, 1e-3f);  // towards A, at both radii and the margin
    EXPECT_NEAR(acceso.punto.y, 100.0f, 1e-3f);
    EXPECT_EQ(acceso.poligono, campo);
    EXPECT_EQ(rumbo, 0u);  // from the access point to the free point: east
    // A target 3.5 from the field's edge: the free point moves off it, on the rings around it.
    ASSERT_TRUE(BuscaPuntoLibreYAccesoBicho(&a, &b, {{100, 196.5f, 0}, campo}, &acceso, &rumbo, &libre, 0.1f, 4));
    EXPECT_LE(libre.punto.y + 5.0f, 200.0f);
    EXPECT_NEAR(std::hypot(libre.punto.x - 100.0f, libre.punto.y - 196.5f), 2.0f, 1e-3f);
    // The cylinder wrapper: no B, a cylinder of radius 20: the access point 25.1 from the target.
    ASSERT_TRUE(BuscaPuntoLibreYAccesoCilindro(&a, 12, {{100, 100, 0}, campo}, &acceso, &rumbo, &libre, 0.1f, 4));
    EXPECT_NEAR(acceso.punto.x, 100.0f - 25.1f, 1e-3f);
    // Water is never free for kind 4.
    campo->tipoTerreno = TERRENO_AGUA;
    EXPECT_FALSE(BuscaPuntoLibreYAccesoBicho(&a, &b, {{100, 100, 0}, campo}, &acceso, &rumbo, &libre, 0.1f, 4));
    EXPECT_EQ(acceso.poligono, nullptr);
    EXPECT_EQ(libre.poligono, nullptr);
}

}  // namespace

// Map zones over several scenarios: reading, membership of polygons and creatures, occupancy,
// the n-th zone of a polygon, registered objects, the saved block and the shown zones.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_escenarios;

// Two scenes of one square each; both name zones Z0..Z5.
struct Zonas : ::testing::Test {
    Zonas()
    {
        std::vector<std::string> nombres;
        for (int32_t i = 0; i < 6; ++i) nombres.push_back("Z" + std::to_string(i));
        CargadorSectores cargador;
        EXPECT_EQ(cargador.Prepara(2), 0);
        for (int32_t s = 0; s < 2; ++s) {
            demo::MallaSector malla;
            prueba::Caja(malla, 0, 0, 10, 10, 0);
            const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina(s == 0 ? "EXT" : "INT", nombres));
            EXPECT_EQ(cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), s == 0 ? "EXT.SEC" : "INT.SEC", s), 0);
        }
        geometrias = cargador.TomaLista();
        p.lista.SetGeometrias(geometrias.get());
        EXPECT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE EXT .TIPO 2D ] [ .NOMBRE INT .TIPO 2D ] ) ]"), 0);
    }
    PoligonoMapa& Pol(int32_t s) { return *geometrias->GetGeometria(s)->GetPoligono(0); }
    int32_t Carga(ListaZonasMapa& z, const std::string& texto)
    {
        datos = std::make_unique<Datos>(texto);
        return z.Carga(datos->Hijo("ZONAS"));
    }

    std::unique_ptr<ListaGeometriasEscenario> geometrias;
    ListaPrueba p;
    std::unique_ptr<Datos> datos;
};

constexpr const char* kZonas = R"([ .ZONAS (
    [ .NOMBRE SALIDA .LISTA_MAPZON ( [ .ESC ext .ZON Z1 ] [ .ESC INT .ZON z1 ] ) ]
    [ .NOMBRE SOLO_INT .LISTA_MAPZON ( [ .ESC INT .ZON Z5 ] ) ]
    [ .NOMBRE TRES .LISTA_MAPZON ( [ .ESC EXT .ZON Z3 ] ) ]
    [ .NOMBRE CUATRO .LISTA_MAPZON ( [ .ESC EXT .ZON Z4 ] ) ]
    [ .NOMBRE VACIA ] ) ])";

TEST_F(Zonas, MembershipAcrossScenarios)
{
    ListaZonasMapa z(&p.lista, geometrias.get());
    EXPECT_EQ(z.BuscaIndice("salida"), -1);  // not loaded yet
    ASSERT_EQ(Carga(z, kZonas), 0);
    EXPECT_EQ(z.BuscaIndice("salida"), 0);
    EXPECT_EQ(z.GetNumEntradas(0), 2);
    EXPECT_EQ(z.GetEscenarioEntrada(0, 1), 1);
    EXPECT_EQ(z.GetZonaEntrada(0, 1), 1);
    EXPECT_EQ(z.GetZonaEntrada(0, 2), -1);
    EXPECT_STREQ(z.GetZona(99)->nombre, "DESCONOCIDA");
    Pol(0).zonas[0] = 1u << 1;
    Pol(1).zonas[0] = 1u << 1;
    Bicho dentro, fuera;
    dentro.SetPoligono(&Pol(1));
    EXPECT_TRUE(z.IsPoligonoEnZona(&Pol(0), 0));
    EXPECT_TRUE(z.IsBichoEnZona(&dentro, 0));
    EXPECT_FALSE(z.IsBichoEnZona(&fuera, 0));
    EXPECT_FALSE(z.IsPoligonoEnZona(nullptr, 0));
    EXPECT_FALSE(z.IsPoligonoEnZona(&Pol(0), 4));  // no entries
    EXPECT_FALSE(z.IsPoligonoEnZona(&Pol(0), 5));
    // Zone bit 5 in the exterior is not the interior's zone 5.
    Pol(0).zonas[0] = 1u << 5;
    EXPECT_FALSE(z.IsPoligonoEnZona(&Pol(0), 1));
    Pol(1).zonas[0] = 1u << 5;
    EXPECT_TRUE(z.IsPoligonoEnZona(&Pol(1), 1));
    // The n-th zone holding a polygon.
    Pol(0).zonas[0] = (1u << 1) | (1u << 3) | (1u << 4);
    EXPECT_EQ(z.BuscaZonaEnesima(&Pol(0), 1), 0);
    EXPECT_EQ(z.BuscaZonaEnesima(&Pol(0), 2), 2);
    EXPECT_EQ(z.BuscaZonaEnesima(&Pol(0), 3), 3);
    EXPECT_EQ(z.BuscaZonaEnesima(&Pol(0), 4), -1);
    // Occupancy through the scene zone records.
    EXPECT_FALSE(z.HayAliadosEnZona(0));
    geometrias->GetGeometria(1)->GetZona(1)->estado = 2;
    EXPECT_FALSE(z.HayAliadosEnZona(0));
    EXPECT_TRUE(z.HayAlemanesEnZona(0));
    EXPECT_FALSE(z.HayAlemanesEnZona(7));
}

TEST_F(Zonas, ReadErrorsLeaveTheListUnloaded)
{
    const char* casos[] = {
        "[ .ZONAS ( [ .LISTA_MAPZON ( [ .ESC EXT .ZON Z1 ] ) ] ) ]",
        "[ .ZONAS ( [ .NOMBRE A .LISTA_MAPZON ( [ .ZON Z1 ] ) ] ) ]",
        "[ .ZONAS ( [ .NOMBRE A .LISTA_MAPZON ( [ .ESC EXT ] ) ] ) ]",
        "[ .ZONAS ( [ .NOMBRE A .LISTA_MAPZON ( [ .ESC NINGUNO .ZON Z1 ] ) ] ) ]",
        "[ .ZONAS ( [ .NOMBRE A .LISTA_MAPZON ( [ .ESC EXT .ZON NO_HAY ] [ .ESC EXT .ZON Z1 ] ) ] [ .NOMBRE B ] ) ]",
    };
    for (const char* c : casos) {
        ListaZonasMapa z(&p.lista, geometrias.get());
        EXPECT_EQ(Carga(z, c), 1) << c;
        EXPECT_EQ(z.cargado, 0);
        EXPECT_EQ(z.BuscaIndice("A"), -1);
        EXPECT_EQ(z.GetZona(0), nullptr);
        EXPECT_EQ(z.GetNumEntradas(0), 0);
    }
    ListaZonasMapa vacia(&p.lista, geometrias.get());
    EXPECT_EQ(vacia.Carga(nullptr), 0);
    EXPECT_EQ(vacia.GetNumZonas(), 0);
}

TEST_F(Zonas, ObjectsAndTheSavedBlock)
{
    ListaZonasMapa z(&p.lista, geometrias.get());
    ASSERT_EQ(Carga(z, kZonas), 0);
    int a = 0, b = 0;
    z.AnadeObjeto(0, &a);
    z.AnadeObjeto(0, &b);
    z.AnadeObjeto(0, &a);
    z.AnadeObjeto(9, &a);
    z.QuitaObjeto(0, &a);
    EXPECT_EQ(*z.GetObjetos(0), (std::vector<void*>{&b, &a}));
    EXPECT_EQ(z.GetObjetos(9), nullptr);

    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(z.GrabaCargaZona(GRABA, 0, &w), 0);
    ASSERT_EQ(z.GrabaCargaZona(GRABA, 4, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    EXPECT_EQ(n, (36u + 4u + 8u + 4u + 8u) + (36u + 4u + 4u));
    const std::vector<uint8_t> bytes(d, d + n);
    ListaZonasMapa otra(&p.lista, geometrias.get());
    ASSERT_EQ(Carga(otra, "[ .ZONAS ( [ .NOMBRE X ] [ .NOMBRE Y ] [ .NOMBRE Z ] [ .NOMBRE W ] [ .NOMBRE V ] ) ]"), 0);
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(otra.GrabaCargaZona(CARGA, 0, &r), 0);
    ASSERT_EQ(otra.GrabaCargaZona(CARGA, 4, &r), 0);
    EXPECT_STREQ(otra.GetZona(0)->nombre, "SALIDA");
    EXPECT_EQ(otra.GetZona(0)->registros[1], geometrias->GetGeometria(1)->GetZona(1));
    EXPECT_EQ(otra.GetNumEntradas(4), 0);
    for (size_t corte = 0; corte < 60; ++corte) {  // cuts of the first block
        r.SetDatos(bytes.data(), uint32_t(corte));
        EXPECT_EQ(otra.GrabaCargaZona(CARGA, 0, &r), 1) << corte;
    }
}

TEST_F(Zonas, ShownZones)
{
    ListaZonasMapa z(&p.lista, geometrias.get());
    ASSERT_EQ(Carga(z, kZonas), 0);
    int32_t error = 0;
    EXPECT_EQ(ListaZonasVisibles::BuscaTipo("huida", &error), ListaZonasVisibles::HUIDA);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ListaZonasVisibles::BuscaTipo("SALIDA", &error), -1);
    EXPECT_EQ(error, 1);
    ListaZonasVisibles v;
    v.Inicializa();
    v.Anade(1, 0);
    v.Anade(0, 0);
    v.Anade(0, 0);
    Pol(0).zonas[0] = 1u << 1;
    EXPECT_TRUE(v.IsPoligonoEnTipo(z, &Pol(0), 0));
    EXPECT_FALSE(v.IsPoligonoEnTipo(z, &Pol(0), 1));
    v.Quita(0);
    EXPECT_TRUE(v.IsPoligonoEnTipo(z, &Pol(0), 0));  // the second pair stays
    v.Quita(0);
    EXPECT_FALSE(v.IsPoligonoEnTipo(z, &Pol(0), 0));
}

TEST(ZonasMapaGrandes, ZonesBeyondWhatAPolygonCarriesHoldNothing)
{
    // A scene whose zone table grew past what a polygon's zone set holds.
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 10, 10, 0);
    std::unique_ptr<ListaGeometriasEscenario> geometrias = prueba::CargaEscena(malla.Termina("EXT", {"Z0"}));
    ASSERT_NE(geometrias, nullptr);
    GeometriaEscenario& escena = *geometrias->GetGeometria(0);
    ASSERT_EQ(escena.AmpliaZonas(MAX_ZONAS_POLIGONO + 2), 0);
    for (int32_t i = int32_t(escena.numZonas); i < MAX_ZONAS_POLIGONO + 2; ++i)
        ASSERT_EQ(escena.AnadeZona(("Z" + std::to_string(i)).c_str()), 0);
    ListaPrueba p;
    p.lista.SetGeometrias(geometrias.get());
    ASSERT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE EXT .TIPO 2D ] ) ]"), 0);
    Datos d("[ .ZONAS ( [ .NOMBRE LEJOS .LISTA_MAPZON ( [ .ESC EXT .ZON Z129 ] ) ] ) ]");
    ListaZonasMapa z(&p.lista, geometrias.get());
    ASSERT_EQ(z.Carga(d.Hijo("ZONAS")), 0);
    PoligonoMapa& pol = *geometrias->GetGeometria(0)->GetPoligono(0);
    std::fill(std::begin(pol.zonas), std::end(pol.zonas), ~0u);
    EXPECT_EQ(z.GetZonaEntrada(0, 0), 129);
    EXPECT_FALSE(z.IsPoligonoEnZona(&pol, 0));
    EXPECT_EQ(z.BuscaZonaEnesima(&pol, 1), -1);
}

}  // namespace

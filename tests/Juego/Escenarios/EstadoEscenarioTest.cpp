// Background blocks switched on and off before and after the background loads, view-data
// elements, scenarios seen through another, and the saved dynamic state of a scenario.
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_escenarios;

struct Fondo3D : ::testing::Test {
    Fondo3D()
    {
        p.vistas.bloques = {"TECHO", "PUENTE", "TORRE"};
        p.vistas.elementos = {"MURO_ROTO", "CRATER"};
    }
    Escenario& Carga(const char* claves)
    {
        EXPECT_EQ(p.Carga(std::string("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 3D .FICHERO F.3D ") + claves +
                          " ] [ .NOMBRE B .TIPO 2D ] ) ]"),
                  0);
        return *p.lista.GetEscenario(0);
    }
    ListaPrueba p;
};

TEST_F(Fondo3D, QueuedBlocksTakeEffectWhenTheBackgroundLoads)
{
    p.vistas.tablaCargada = false;
    Escenario& e = Carga(".DESACTIVA_BLOQUES ( PUENTE NINGUNO ) .BLOQUES_SIN_ZBUFFER ( TORRE )");
    EXPECT_EQ(e.colaDesactivar.size(), 2u);
    e.ActivaBloque("PUENTE");  // queued too: activations go first, so the block ends off
    p.vistas.tablaCargada = true;
    ASSERT_EQ(e.CargaVista(), 0);
    EXPECT_EQ(e.bloquesActivos, ~uint64_t(2));
    EXPECT_EQ(e.bloquesSinZBuffer, uint64_t(4));
    EXPECT_EQ(VistaDe(e)->activos, e.bloquesActivos);
    EXPECT_TRUE(e.colaActivar.empty() && e.colaDesactivar.empty() && e.colaSinZBuffer.empty());
    // With the table loaded the change is immediate and the views are rebuilt.
    e.ActivaBloque("puente");  // not in the table: ignored
    e.ActivaBloque("PUENTE");
    EXPECT_EQ(e.bloquesActivos, ~uint64_t(0));
    EXPECT_EQ(VistaDe(e)->invalidaciones, 1);
    // A 2D scenario changes nothing and loads no background.
    Escenario& dos = *p.lista.GetEscenario(1);
    dos.DesactivaBloque("TECHO");
    EXPECT_EQ(dos.bloquesActivos, ~uint64_t(0));
    EXPECT_EQ(dos.CargaVista(), -1);
    EXPECT_EQ(dos.LiberaVista(), -1);
}

TEST_F(Fondo3D, BlocksBeyondTheMaskAreRefused)
{
    for (int32_t i = 3; i < 70; ++i) p.vistas.bloques.push_back("B" + std::to_string(i));
    Escenario& e = Carga("");
    e.DesactivaBloque("B63");
    EXPECT_EQ(e.bloquesActivos, ~(uint64_t(1) << 63));
    e.DesactivaBloque("B64");
    e.QuitaZBufferBloque("B69");
    EXPECT_EQ(e.bloquesActivos, ~(uint64_t(1) << 63));
    EXPECT_EQ(e.bloquesSinZBuffer, 0u);
}

TEST_F(Fondo3D, ViewDataElementsAreRegisteredOnce)
{
    p.Carga(R"([ .ESCENARIOS ( [ .NOMBRE A .TIPO 3D ] )
                 .ESPECIAL_ESCENARIOS ( [ .NOMBRE A .DESTROZOS_INICIALES ( CRATER NADA ) ] ) ])");
    Escenario& e = *p.lista.GetEscenario(0);
    EXPECT_EQ(e.graficosActivos, std::vector<int32_t>{1});
    e.CambiaGrafico(e.GetIndiceGrafico("CRATER"), true);
    EXPECT_EQ(VistaDe(e)->interesados[1], 1);
    e.CambiaGrafico(0, false);  // not active: nothing
    EXPECT_EQ(VistaDe(e)->interesados[0], 0);
    e.CambiaGrafico(1, false);
    EXPECT_TRUE(e.graficosActivos.empty());
    EXPECT_EQ(VistaDe(e)->interesados[1], 0);
    EXPECT_EQ(e.CambiaGrafico(-1, true), 0);
}

TEST_F(Fondo3D, SavedStateRoundTrips)
{
    p.vistas.tablaCargada = false;
    Escenario& e =
        Carga(".DEFORMABLE_AGUA 1 .DESACTIVA_BLOQUES ( TECHO ) .SPEEDAGUA ( [ .MALLA M .VISTA 1 .SPEED ( 2 0 ) ] )");
    e.ActivaBloque("UN_NOMBRE_DE_BLOQUE_DE_MAS_DE_TREINTA_Y_UN_CARACTERES");
    e.CambiaGrafico(0, true);
    VistaDe(e)->marcas.push_back({{1.5f, 2.5f, 3.5f}, {7, 8, 9}});
    e.numSustituciones = 1;
    e.sustituciones[0] = 4;
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(e.GrabaCargaEstado(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    // Each name is saved as its length and its characters (31 kept and the end).
    EXPECT_EQ(n, 4u + (4u + 32u) + 4u + (4u + 6u) + 4u + 24u + 4u);
    const std::vector<uint8_t> bytes(d, d + n);

    // Loading makes a new view and gives it back what the old one had.
    e.LiberaBloquesPendientes();
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(e.GrabaCargaEstado(CARGA, &r), 0);
    EXPECT_EQ(e.colaActivar, std::vector<std::string>{"UN_NOMBRE_DE_BLOQUE_DE_MAS_DE_T"});
    EXPECT_EQ(e.colaDesactivar, std::vector<std::string>{"TECHO"});
    VistaFalsa& v = *VistaDe(e);
    ASSERT_EQ(v.marcas.size(), 1u);
    EXPECT_EQ(v.marcas[0].valores[2], 9);
    EXPECT_FLOAT_EQ(v.marcas[0].posicion[1], 2.5f);
    EXPECT_EQ(v.interesados[0], 1);
    EXPECT_TRUE(v.deformable);
    EXPECT_EQ(v.cargasAgua, std::vector<bool>{true});
    EXPECT_EQ(v.animaciones.size(), 2u);
    EXPECT_EQ(e.fondoCargado, 0);
    EXPECT_EQ(p.cargador->sustituciones, std::vector<std::string>{"0:4"});
    EXPECT_EQ(p.vistas.cargas.back(), "3D:0");

    // Every cut of the block fails cleanly.
    for (size_t corte = 0; corte < bytes.size(); ++corte) {
        FlujoLecturaMemoria c;
        c.SetDatos(bytes.data(), uint32_t(corte));
        EXPECT_EQ(e.GrabaCargaEstado(CARGA, &c), 1) << corte;
    }
    // A weather word without anything to make a weather player fails.
    std::vector<uint8_t> conClima = bytes;
    conClima[conClima.size() - 4] = 1;
    r.SetDatos(conClima.data(), uint32_t(conClima.size()));
    EXPECT_EQ(e.GrabaCargaEstado(CARGA, &r), 1);
    // Impossible counts are refused before anything is made.
    std::vector<uint8_t> malo = bytes;
    malo[0] = malo[1] = malo[2] = malo[3] = 0xFF;
    r.SetDatos(malo.data(), uint32_t(malo.size()));
    EXPECT_EQ(e.GrabaCargaEstado(CARGA, &r), 1);
}

TEST(VisibilidadAdicional, LinesHeightsAndSelection)
{
    struct Proyeccion : ProyeccionVista {
        Punto2D Proyecta(const Vector3D& p) const override { return {p.x, p.z}; }
    } proyeccion;
    struct Caso {
        const char* entrada;
        Vector3D punto;
        int32_t vista;
        bool visible;
    };
    const Caso casos[] = {
        {"[ ]", {0, 0, 0}, 0, true},
        {"[ .RECTA_SEPARADORA ( ( 0 0 ) ( 10 0 ) ) ]", {5, 5, 0}, 0, true},  // no height range: visible
        // The line from (0, 0) to (10, 0) hides what lies to its left (y above 0).
        {"[ .RECTA_SEPARADORA ( ( 0 0 ) ( 10 0 ) ) .RANGO_ZETAS ( 0 10 ) ]", {5, -5, 5}, 0, true},
        {"[ .RECTA_SEPARADORA ( ( 0 0 ) ( 10 0 ) ) .RANGO_ZETAS ( 0 10 ) ]", {5, 5, 5}, 0, false},
        {"[ .RECTA_SEPARADORA ( ( 0 0 ) ( 10 0 ) ) .RANGO_ZETAS ( 0 10 ) ]", {5, -5, 11}, 0, false},
        {"[ .ZONA_SELECCION_DETERMINA_VISIBILIDAD 1 .ZONASELECCION ( [ .VISTA 1 .POLY ( ( 0 0 ) ( 10 0 ) ( 10 10 ) ( 0 "
         "10 ) ) ] ) ]",
         {5, 100, 5},
         1,
         true},
        {"[ .ZONA_SELECCION_DETERMINA_VISIBILIDAD 1 .ZONASELECCION ( [ .VISTA 1 .POLY ( ( 0 0 ) ( 10 0 ) ( 10 10 ) ( 0 "
         "10 ) ) ] ) ]",
         {5, 100, 50},
         1,
         false},
    };
    for (const Caso& c : casos) {
        Datos d(c.entrada);
        VisibilidadAdicional v;
        v.Lee(*d.Raiz());
        EXPECT_EQ(v.IsVisible(c.punto, proyeccion, c.vista), c.visible) << c.entrada;
    }
    Datos sinPuntos(
        "[ .ZONA_SELECCION_DETERMINA_VISIBILIDAD 1 .ZONASELECCION ( [ .VISTA 2 ] [ .VISTA 9 .POLY ( ( 1 1 ) ) ] ) ]");
    VisibilidadAdicional v;
    v.Lee(*sinPuntos.Raiz());
    EXPECT_EQ(v.seleccionDetermina, 0);
    for (const auto& s : v.seleccion) EXPECT_EQ(s, nullptr);
}

TEST(VisibilidadAdicional, SelectionPolygonsRoundTrip)
{
    VisibilidadAdicional v;
    v.seleccion[1] = std::make_unique<std::vector<Punto2D>>(std::vector<Punto2D>{{1, 2}, {3, 4}});
    v.seleccion[3] = std::make_unique<std::vector<Punto2D>>(std::vector<Punto2D>{{5, 6}});
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(v.GrabaCarga(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    EXPECT_EQ(n, 16u + 4u + 16u + 4u + 8u);
    VisibilidadAdicional leida;
    FlujoLecturaMemoria r;
    r.SetDatos(d, n);
    ASSERT_EQ(leida.GrabaCarga(CARGA, &r), 0);
    EXPECT_EQ(leida.seleccion[0], nullptr);
    ASSERT_NE(leida.seleccion[3], nullptr);
    EXPECT_FLOAT_EQ((*leida.seleccion[1])[1].y, 4.0f);
    // A present polygon without points cannot be saved.
    v.seleccion[0] = std::make_unique<std::vector<Punto2D>>();
    FlujoEscrituraMemoria w2(64, 64);
    EXPECT_EQ(v.GrabaCarga(GRABA, &w2), 1);
}

}  // namespace

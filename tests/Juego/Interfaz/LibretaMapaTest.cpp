// The notebook map: its projection (world to map and back, turned by the main camera, refused
// without a scale or a direction), its window read from the notebook settings (placement, the
// pictures it needs, a map that is not square), and over the demo mission the turned map made once
// per quarter turn, the creatures' dots, the view frame, the flashing objects and dragging the
// active viewer over the map, a creature inside a building and the frame over an interior.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EntornoTerminalPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/ProyeccionLibreta.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/V_GraficoLibreta.h"
#include "comun/EscenaDemo.h"
#include "comun/EscenaDemoCompartida.h"
#include "utils/EventoInput.h"

namespace {

constexpr uint32_t kCuarto = 0x40000000u;

// ---- The projection ----

TEST(ProyeccionLibreta, MapsWorldPointsToMapPixelsAndBackAtEachQuarterTurn)
{
    // The demo's notebook: the world origin at the map's bottom-left, 16 world units a pixel, the
    // world's y axis up the map; the map 192 pixels a side turns around its centre.
    const int32_t p0[2] = {0, 192}, p1[2] = {192, 192}, centro[2] = {96, 96};
    struct Caso {
        uint32_t angulo;
        Vector3D mundo;
        int32_t x, y;
    };
    const Caso casos[] = {
        {0, {0, 0, 0}, 0, 192},
        {0, {3072, 0, 0}, 192, 192},
        {0, {1536, 1536, 0}, 96, 96},
        {0, {1600, 800, 0}, 100, 142},
        // A quarter turn clockwise: the bottom-left corner goes to the top-left, the bottom-right
        // to the bottom-left.
        {kCuarto, {0, 0, 0}, 0, 0},
        {kCuarto, {3072, 0, 0}, 0, 192},
        {kCuarto, {1536, 1536, 0}, 96, 96},
        {2 * kCuarto, {0, 0, 0}, 192, 0},
        {3 * kCuarto, {0, 0, 0}, 192, 192},
    };
    for (const Caso& c : casos) {
        ProyeccionLibreta p;
        ASSERT_TRUE(p.Inicializa(3072, p0, p1, c.angulo, centro));
        int32_t mapa[2];
        p.MundoAMapa(c.mundo, mapa);
        const std::string caso = "angle " + std::to_string(c.angulo / kCuarto) + " quarters, world (" +
                                 std::to_string(c.mundo.x) + ", " + std::to_string(c.mundo.y) + ")";
        // Truncation after the float turn may land one pixel short.
        EXPECT_NEAR(mapa[0], c.x, 1) << caso;
        EXPECT_NEAR(mapa[1], c.y, 1) << caso;
        const Vector3D vuelta = p.MapaAMundo(c.x, c.y);
        EXPECT_NEAR(vuelta.x, c.mundo.x, 17.0f) << caso;
        EXPECT_NEAR(vuelta.y, c.mundo.y, 17.0f) << caso;
        EXPECT_EQ(vuelta.z, 0.0f);
    }
}

TEST(ProyeccionLibreta, ScalesExtentsAlongTheMapAxesWithoutTurning)
{
    const int32_t p0[2] = {10, 10}, p1[2] = {10, 202}, centro[2] = {0, 0};
    ProyeccionLibreta p;
    // The world's x axis runs down this map, so its y axis runs right-to-left... turned: (u.y, -u.x).
    ASSERT_TRUE(p.Inicializa(3072, p0, p1, kCuarto, centro));
    int32_t tamano[2];
    p.EscalaAMapa(640, 480, tamano);
    EXPECT_EQ(tamano[0], 30);
    EXPECT_EQ(tamano[1], 40);
    EXPECT_FLOAT_EQ(p.GetEscala(), 0.0625f);
}

TEST(ProyeccionLibreta, ANotebookWithoutScaleOrDirectionIsRefused)
{
    const int32_t centro[2] = {96, 96};
    struct Caso {
        const char* nombre;
        int32_t mundoX;
        int32_t p0[2], p1[2];
    };
    const Caso casos[] = {
        {"MUNDO_X 0", 0, {0, 192}, {192, 192}},
        {"P1 equal to P0", 3072, {50, 60}, {50, 60}},
    };
    for (const Caso& c : casos) {
        ProyeccionLibreta p;
        EXPECT_FALSE(p.Inicializa(c.mundoX, c.p0, c.p1, 0, centro)) << c.nombre;
        EXPECT_FALSE(p.IsValida()) << c.nombre;
        const Vector3D w = p.MapaAMundo(100, 100);
        EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y)) << c.nombre;
    }
}

// ---- The window from the notebook settings ----

// A layout that makes the notebook map window with the settings the test gives.
class EntornoLibreta : public prueba_interfaz::EntornoPrueba {
public:
    AjustesLibreta ajustes;
    std::unique_ptr<V_GraficoControl> CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque) override
    {
        auto ventana = std::make_unique<V_GraficoLibreta>([] { return nullptr; });
        if (ventana->Lee(elemento, bloque, ajustes) != 0) return nullptr;
        return ventana;
    }
};

class LibretaVentanaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        entorno.ajustes.imagen = "NOTA";
        entorno.ajustes.mundoX = 3072;
        entorno.ajustes.p0[1] = entorno.ajustes.p1[0] = entorno.ajustes.p1[1] = 64;
        entorno.ajustes.offsetX = 8;
        entorno.ajustes.offsetY = 12;
    }
    std::unique_ptr<ControlLibreta> Crea() { return entorno.Crea<ControlLibreta>("[ .ELEM LIBRETA .PESO 50 ]"); }
    V_GraficoLibreta* Ventana(ControlLibreta& e) { return dynamic_cast<V_GraficoLibreta*>(e.GetGrafico()); }
    EntornoLibreta entorno;
};

TEST_F(LibretaVentanaTest, TheWindowEndsAtTheRightEdgeEightyPixelsDownAndTurnsASquareMap)
{
    entorno.AnadeImagen("NOTA", 90, 100, {240, 230, 140});
    entorno.AnadeImagen("NOTAMapa", 64, 64, {50, 170, 60});
    auto e = Crea();
    ASSERT_NE(e, nullptr);
    V_GraficoLibreta* v = Ventana(*e);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetId(), 250);
    EXPECT_EQ(v->GetRect().x, -90);
    EXPECT_EQ(v->GetRect().y, V_GraficoLibreta::Y_VENTANA);
    EXPECT_EQ(v->GetRect().ancho, 90);
    EXPECT_EQ(v->GetRect().alto, 100);
    EXPECT_TRUE(v->IsFlag(V_GraficoControl::DOBLE_CLICK_COMO_CLICK));
    EXPECT_TRUE(v->IsFlag(V_GraficoControl::ANCLA_DERECHA));
    EXPECT_FALSE(v->IsFlag(V_GraficoControl::AREA_RECTANGULAR));
    ASSERT_NE(v->GetMapaGirado(), nullptr);
    EXPECT_EQ(v->GetMapaGirado()->GetAncho(), 64);
    EXPECT_TRUE(v->GetProyeccion().IsValida());
    EXPECT_EQ(v->GetUltimoCuadrante(), -1);
}

TEST_F(LibretaVentanaTest, WhatTheSettingsLackDecidesWhatShows)
{
    struct Caso {
        const char* nombre;
        bool fondo;
        int32_t anchoMapa, altoMapa;  // 0: no map picture
        int32_t mundoX;
        bool p1IgualP0;
        bool ventana, girado, proyeccion;
    };
    const Caso casos[] = {
        {"no background", false, 64, 64, 3072, false, false, false, false},
        {"no map", true, 0, 0, 3072, false, true, false, true},
        {"a map that is not square", true, 64, 48, 3072, false, true, false, true},
        {"MUNDO_X 0", true, 64, 64, 0, false, true, false, false},
        {"P1 equal to P0", true, 64, 64, 3072, true, true, false, false},
    };
    for (const Caso& c : casos) {
        EntornoLibreta propio;
        propio.ajustes = entorno.ajustes;
        propio.ajustes.mundoX = c.mundoX;
        if (c.p1IgualP0) {
            propio.ajustes.p1[0] = propio.ajustes.p0[0];
            propio.ajustes.p1[1] = propio.ajustes.p0[1];
        }
        if (c.fondo) propio.AnadeImagen("NOTA", 90, 100, {240, 230, 140});
        if (c.anchoMapa > 0) propio.AnadeImagen("NOTAMapa", c.anchoMapa, c.altoMapa, {50, 170, 60});
        auto e = propio.Crea<ControlLibreta>("[ .ELEM LIBRETA ]");
        ASSERT_EQ(e != nullptr, c.ventana) << c.nombre;
        if (!e) continue;
        V_GraficoLibreta* v = Ventana(*e);
        ASSERT_NE(v, nullptr) << c.nombre;
        EXPECT_EQ(v->GetMapaGirado() != nullptr, c.girado) << c.nombre;
        EXPECT_EQ(v->GetProyeccion().IsValida(), c.proyeccion) << c.nombre;
        // Drawing and pressing on the map of such a notebook are harmless.
        prueba_interfaz::Superficie s(200, 200, 0);
        v->Pinta(s.lienzo);
        EventoInput pulsa;
        pulsa.tipo = EVT_IZQUIERDO_PULSADO;
        pulsa.param1 = v->GetRect().x + 20;
        pulsa.param2 = v->GetRect().y + 20;
        v->ProcesaRaton(0, pulsa);
    }
}

TEST_F(LibretaVentanaTest, ThePointerHitsTheBackgroundOrTheMap)
{
    // The map reaches past the background's right edge.
    entorno.AnadeImagen("NOTA", 60, 100, {240, 230, 140});
    entorno.AnadeImagen("NOTAMapa", 64, 64, {50, 170, 60});
    auto e = Crea();
    ASSERT_NE(e, nullptr);
    V_GraficoLibreta* v = Ventana(*e);
    const int32_t x0 = v->GetRect().x, y0 = v->GetRect().y;
    EXPECT_TRUE(v->ContienePunto(x0 + 2, y0 + 2)) << "the background";
    EXPECT_FALSE(v->ContienePunto(x0 - 1, y0 + 2)) << "left of the window";
    EXPECT_TRUE(v->ContienePunto(x0 + 65, y0 + 40)) << "the map beyond the background";
    EXPECT_FALSE(v->ContienePunto(x0 + 75, y0 + 40)) << "beyond the map and the background";
    EXPECT_FALSE(v->ContienePunto(x0 + 65, y0 + 90)) << "below the map, beyond the background";
}

// ---- Over the demo mission ----

using escena_demo::EscenaDemo;

class LibretaDemoTest : public prueba::EscenaDemoCompartidaEn<1> {
protected:
    void SetUp() override
    {
        EscenaDemoCompartidaEn::SetUp();
        ASSERT_NE(s_escena, nullptr);
        ASSERT_TRUE(s_escena->Muestra(escena_demo::kEncuadreRecorrido, kAncho, kAlto));
        SupraInterfaz* interfaz = s_escena->GetMision().GetInterfaz();
        ASSERT_NE(interfaz, nullptr);
        ASSERT_NE(interfaz->GetLayout(), nullptr);
        ControlTerminal* elemento = interfaz->GetLayout()->BuscaElemento(0, GetIndiceElementoInterfaz("LIBRETA"));
        ASSERT_NE(elemento, nullptr) << "the demo's notebook map element is made";
        ventana = dynamic_cast<V_GraficoLibreta*>(elemento->GetGrafico());
        ASSERT_NE(ventana, nullptr);
        visores = s_escena->GetMision().GetVisores();
        exterior = s_escena->GetMundo().GetNumEscenario("EXTERIOR");
        ASSERT_EQ(ventana->GetEscenarioExterior(), exterior);
    }
    void TearDown() override
    {
        if (visores != nullptr && visores->GetVisor(0) != nullptr) {
            V_Visor* v = visores->GetVisor(0);
            v->SetEscenario(exterior, kOrigen, 1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
            if (v->GetRender3D() != nullptr) v->GetRender3D()->rotacion = 0;
            v->Limitado = 1;
        }
        s_escena->GetMision().QuitaFlags(PETICION_RESALTE_OBJETOS);
    }
    // The map's top-left in the canvas the window is drawn into.
    void Base(int32_t base[2]) const
    {
        base[0] = ventana->GetRect().x + s_escena->GetMision().GetOffsetXMapa();
        base[1] = ventana->GetRect().y + s_escena->GetMision().GetOffsetYMapa();
    }
    // The main viewer on the exterior, its camera turned by the angle (the demo's two views of the
    // exterior both look north, so the turn is given to the viewer's renderer).
    void MuestraGiro(uint32_t giro)
    {
        V_Visor* v = visores->GetVisor(0);
        v->SetEscenario(exterior, kOrigen, 1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
        ASSERT_NE(v->GetRender3D(), nullptr);
        v->GetRender3D()->rotacion = int32_t(giro);
    }
    static uint8_t PixelMapa(const GEImagen& im, int32_t x, int32_t y) { return im.Fila(y)[x]; }

    static constexpr int32_t kAncho = 800, kAlto = 600;
    static constexpr float kOrigen[3] = {1470.0f, 900.0f, 0.0f};
    V_GraficoLibreta* ventana = nullptr;
    GestorVisores* visores = nullptr;
    int32_t exterior = -1;
};

TEST_F(LibretaDemoTest, AQuarterTurnOfTheMainViewerTurnsTheMapOnce)
{
    ASSERT_NE(ventana->GetMapaGirado(), nullptr) << "the demo's map is square";
    const int32_t lado = ventana->GetMapaGirado()->GetAncho();
    escena_demo::Lienzo lienzo(kAncho, kAlto);

    MuestraGiro(0);
    ventana->Pinta(lienzo.lienzo);
    ASSERT_EQ(ventana->GetUltimoCuadrante(), 0);
    std::vector<uint8_t> recto;
    for (int32_t y = 0; y < lado; ++y)
        for (int32_t x = 0; x < lado; ++x) recto.push_back(PixelMapa(*ventana->GetMapaGirado(), x, y));
    EXPECT_NE(recto.front(), recto[size_t(lado * lado - 1)]) << "paper at the top, ground at the bottom";

    // A pixel changed behind the window's back stays while the quadrant does not change, even
    // when the camera turns a little within it.
    GEImagen& girado = *ventana->GetMapaGirado();
    girado.GetDatos()[girado.GetTablaFilas()[5] + 7u] ^= 0xFF;
    const uint8_t marcado = PixelMapa(girado, 7, 5);
    ventana->Pinta(lienzo.lienzo);
    MuestraGiro(0x10000000u);
    ventana->Pinta(lienzo.lienzo);
    EXPECT_EQ(PixelMapa(girado, 7, 5), marcado) << "the same quadrant reuses the turned map";
    EXPECT_EQ(ventana->GetProyeccion().GetAngulo(), 0u) << "nor is the projection turned again";

    for (int32_t cuadrante : {1, 2, 3}) {
        // Within 45 degrees of the quarter: the nearest quadrant.
        const uint32_t giro = uint32_t(cuadrante) * kCuarto - 0x08000000u;
        MuestraGiro(giro);
        ventana->Pinta(lienzo.lienzo);
        EXPECT_EQ(ventana->GetUltimoCuadrante(), cuadrante);
        EXPECT_EQ(ventana->GetProyeccion().GetAngulo(), giro);
        int32_t distintos = 0;
        for (int32_t y = 0; y < lado; ++y)
            for (int32_t x = 0; x < lado; ++x) {
                int32_t tx = x, ty = y;
                for (int32_t q = 0; q < cuadrante; ++q) {
                    const int32_t nx = lado - 1 - ty;
                    ty = tx;
                    tx = nx;
                }
                distintos += PixelMapa(girado, tx, ty) != recto[size_t(y * lado + x)];
            }
        EXPECT_EQ(distintos, 0) << "quadrant " << cuadrante << ": the map turned clockwise";
    }
    // Back to the first quadrant: the map is made again from the unturned picture.
    MuestraGiro(0);
    ventana->Pinta(lienzo.lienzo);
    EXPECT_EQ(ventana->GetUltimoCuadrante(), 0);
    EXPECT_EQ(PixelMapa(girado, 7, 5), recto[size_t(5 * lado + 7)]);
}

TEST_F(LibretaDemoTest, TheExteriorsCreaturesShowAsDotsAndTheViewAsAFrame)
{
    MuestraGiro(0);
    // The guards are red, the dog yellow; the squad, in the world's flashing list, shows while
    // objects flash.
    Mundo& mundo = s_escena->GetMundo();
    EXPECT_EQ(mundo.BuscaBicho("Guardia1")->GetColorPuntoLibreta(), 2);
    EXPECT_EQ(mundo.BuscaBicho("BRUNDO")->GetColorPuntoLibreta(), 5);
    EXPECT_EQ(mundo.BuscaBicho("COMANDO")->GetColorPuntoLibreta(), COLOR_LIBRETA_PARPADEO);
    s_escena->GetMision().SetFlags(PETICION_RESALTE_OBJETOS);
    const int32_t gris = ventana->GetGris();
    escena_demo::Lienzo lienzo(kAncho, kAlto);
    lienzo.Llena(0);
    ventana->Pinta(lienzo.lienzo);
    int32_t base[2];
    Base(base);
    const ProyeccionLibreta& p = ventana->GetProyeccion();
    // The outlines in list order: a later one covers an earlier one.
    std::map<std::pair<int32_t, int32_t>, uint16_t> esperado;
    std::vector<std::pair<const Bicho*, std::pair<int32_t, int32_t>>> puntos;
    const Bicho* centinela = s_escena->GetMundo().BuscaBicho("Centinela");
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&s_escena->GetMundo().Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        const Bicho* b = it.Actual();
        if (b == nullptr || !b->EnLibreta()) continue;
        if (b->GetEscenario() != exterior) continue;
        uint8_t rgb[3];
        if (!V_GraficoLibreta::ColorPunto(b->GetColorPuntoLibreta(), b->GetBandoActual(), true, gris, rgb)) continue;
        int32_t m[2];
        p.MundoAMapa(b->GetPosicion(), m);
        const uint16_t color = uint16_t(lienzo.lienzo.GetColor(rgb[0], rgb[1], rgb[2]));
        for (int32_t dy = 0; dy < 2; ++dy)
            for (int32_t dx = 0; dx < 2; ++dx) esperado[{base[0] + m[0] + dx, base[1] + m[1] + dy}] = color;
        puntos.push_back({b, {base[0] + m[0], base[1] + m[1]}});
    }
    it.Termina();
    ASSERT_GE(puntos.size(), 6u) << "the squad, the guards and the dog are out of doors";
    for (const auto& [b, xy] : puntos) EXPECT_EQ(lienzo.Fila(xy.second)[xy.first], esperado[xy]) << b->GetNombre();
    int32_t m[2];

    // The guard inside the building is drawn at the building's place, not at its own coordinates
    // in the interior: nothing red where those would fall.
    ASSERT_NE(centinela, nullptr);
    ASSERT_NE(centinela->GetEscenario(), exterior) << "the demo has a guard indoors";
    p.MundoAMapa(centinela->GetPosicion(), m);
    EXPECT_NE(lienzo.Fila(base[1] + m[1])[base[0] + m[0]], uint16_t(lienzo.lienzo.GetColor(255, 0, 0)));

    // The frame around what the active viewer shows, in blue.
    float punto[3], extension[3];
    visores->GetPosicionVistaActiva(punto, extension);
    int32_t centro[2], tamano[2];
    p.MundoAMapa(Vector3D{punto[0], punto[1], punto[2]}, centro);
    p.EscalaAMapa(extension[0], extension[1], tamano);
    tamano[0] = std::abs(tamano[0]);
    tamano[1] = std::abs(tamano[1]);
    ASSERT_GT(tamano[0], 4);
    ASSERT_GT(tamano[1], 4);
    const int32_t izquierda = base[0] + centro[0] - tamano[0] / 2, arriba = base[1] + centro[1] - tamano[1] / 2;
    const uint16_t azul = uint16_t(lienzo.lienzo.GetColor(0, 0, 255));
    EXPECT_EQ(lienzo.Fila(arriba)[izquierda + tamano[0] / 2], azul);
    EXPECT_EQ(lienzo.Fila(arriba + tamano[1] / 2)[izquierda], azul);
    EXPECT_EQ(lienzo.Fila(arriba + tamano[1] - 1)[izquierda + tamano[0] - 1], azul);
}

// The demo's interior gives the building's place on the exterior as its camera point and names
// no parent: its German guard gets no dot there, an ally would, ringed. As a direct child of the
// exterior the guard is drawn there, unringed; without a camera point nobody inside is drawn.
TEST_F(LibretaDemoTest, ACreatureIndoorsShowsAtItsBuildingsPlaceRingedBelowADirectChild)
{
    MuestraGiro(0);
    Mundo& mundo = s_escena->GetMundo();
    Escenario* interior = mundo.GetEscenario("INTERIOR");
    ASSERT_NE(interior, nullptr);
    ASSERT_TRUE(interior->puntoCamara.IsDefinido());
    EXPECT_EQ(interior->puntoCamara.tipo, PuntoCamara::FIJO);
    const Vector3D edificio = interior->puntoCamara.GetPosicionPropia();
    EXPECT_FLOAT_EQ(edificio.x, 1835.0f);
    EXPECT_FLOAT_EQ(edificio.y, 1710.0f);
    ASSERT_EQ(interior->padre, -1);
    Bicho* centinela = mundo.BuscaBicho("Centinela");
    ASSERT_NE(centinela, nullptr);
    ASSERT_EQ(centinela->GetEscenario(), mundo.GetNumEscenario("INTERIOR"));
    ASSERT_EQ(centinela->GetBandoActual(), BANDO_ALEMAN);
    // The demo's sentry has no dot kind; it is drawn red, as the guards outside are.
    const int32_t color = centinela->GetColorLibreta();
    centinela->SetColorLibreta(2);
    ASSERT_EQ(centinela->GetColorPuntoLibreta(), 2);

    escena_demo::Lienzo lienzo(kAncho, kAlto);
    int32_t base[2], m[2];
    Base(base);
    ventana->GetProyeccion().MundoAMapa(edificio, m);
    const int32_t x = base[0] + m[0], y = base[1] + m[1];
    const uint16_t rojo = uint16_t(lienzo.lienzo.GetColor(255, 0, 0));
    struct Vista {
        bool punto, anillo;
    };
    auto pinta = [&] {
        lienzo.Llena(0);
        ventana->Pinta(lienzo.lienzo);
        // The dot's outline, and the ring of radius 4 round its centre (right and bottom points).
        return Vista{lienzo.Fila(y)[x] == rojo && lienzo.Fila(y + 1)[x + 1] == rojo,
                     lienzo.Fila(y + 1)[x + 5] == rojo && lienzo.Fila(y + 5)[x + 1] == rojo};
    };
    const PuntoCamara dado = interior->puntoCamara;

    Vista v = pinta();
    EXPECT_FALSE(v.punto) << "a guard inside a scenario that is not a direct child is not drawn";
    centinela->SetBando(BANDO_ALIADO);
    v = pinta();
    EXPECT_TRUE(v.punto) << "an ally is, at the building's place";
    EXPECT_TRUE(v.anillo) << "ringed";
    interior->puntoCamara = PuntoCamara{};
    v = pinta();
    EXPECT_FALSE(v.punto) << "no camera point: no place on the map, even for an ally";
    interior->puntoCamara = dado;
    centinela->SetBando(BANDO_ALEMAN);

    interior->padre = exterior;
    v = pinta();
    EXPECT_TRUE(v.punto) << "in a direct child of the exterior the guard is drawn";
    EXPECT_FALSE(v.anillo) << "unringed";
    interior->padre = -1;
    centinela->SetColorLibreta(color);
}

// While the active viewer shows the interior, the frame is 640 x 640 world units round the
// interior's camera point, blue with a white outline inside; without a camera point no frame.
TEST_F(LibretaDemoTest, AnInteriorIsFramedRoundItsCameraPoint)
{
    MuestraGiro(0);
    V_Visor* activo = visores->GetVisorActivo();
    ASSERT_NE(activo, nullptr);
    Escenario* interior = s_escena->GetMundo().GetEscenario("INTERIOR");
    ASSERT_NE(interior, nullptr);
    ASSERT_TRUE(interior->puntoCamara.IsDefinido());
    activo->SetEscenarioNumero(s_escena->GetMundo().GetNumEscenario("INTERIOR"));
    const ProyeccionLibreta& p = ventana->GetProyeccion();
    int32_t base[2], centro[2], tamano[2];
    Base(base);
    p.MundoAMapa(interior->puntoCamara.GetPosicionPropia(), centro);
    p.EscalaAMapa(640.0f, 640.0f, tamano);
    tamano[0] = std::abs(tamano[0]);
    tamano[1] = std::abs(tamano[1]);
    ASSERT_GT(tamano[0], 6);
    ASSERT_GT(tamano[1], 6);
    const int32_t izquierda = base[0] + centro[0] - tamano[0] / 2, arriba = base[1] + centro[1] - tamano[1] / 2;
    escena_demo::Lienzo lienzo(kAncho, kAlto);
    const uint16_t azul = uint16_t(lienzo.lienzo.GetColor(0, 0, 255));
    const uint16_t blanco = uint16_t(lienzo.lienzo.GetColor(255, 255, 255));
    lienzo.Llena(0);
    ventana->Pinta(lienzo.lienzo);
    EXPECT_EQ(lienzo.Fila(arriba)[izquierda + tamano[0] / 2], azul);
    EXPECT_EQ(lienzo.Fila(arriba + tamano[1] - 1)[izquierda + tamano[0] / 2], azul);
    EXPECT_EQ(lienzo.Fila(arriba + tamano[1] / 2)[izquierda], azul);
    // The white outline: one pixel further out on the left and right, one in at top and bottom.
    EXPECT_EQ(lienzo.Fila(arriba + tamano[1] / 2)[izquierda - 1], blanco);
    EXPECT_EQ(lienzo.Fila(arriba + tamano[1] / 2)[izquierda + tamano[0]], blanco);
    EXPECT_EQ(lienzo.Fila(arriba + 1)[izquierda + tamano[0] / 2], blanco);
    EXPECT_EQ(lienzo.Fila(arriba + tamano[1] - 2)[izquierda + tamano[0] / 2], blanco);

    const PuntoCamara dado = interior->puntoCamara;
    interior->puntoCamara = PuntoCamara{};
    lienzo.Llena(0);
    ventana->Pinta(lienzo.lienzo);
    interior->puntoCamara = dado;
    EXPECT_NE(lienzo.Fila(arriba)[izquierda + tamano[0] / 2], azul) << "no camera point, no frame";
    EXPECT_NE(lienzo.Fila(arriba + tamano[1] / 2)[izquierda - 1], blanco);
}

TEST_F(LibretaDemoTest, FlashableObjectsPulseInGreyOnlyWhileObjectsFlash)
{
    // The colour table: kind 7 only while flashing, in the running grey; kind 8 by the side.
    uint8_t rgb[3];
    EXPECT_FALSE(V_GraficoLibreta::ColorPunto(COLOR_LIBRETA_PARPADEO, BANDO_ALIADO, false, 90, rgb));
    ASSERT_TRUE(V_GraficoLibreta::ColorPunto(COLOR_LIBRETA_PARPADEO, BANDO_ALIADO, true, 90, rgb));
    EXPECT_EQ(rgb[0], 90);
    EXPECT_EQ(rgb[2], 90);
    const struct {
        int32_t tipo, bando;
        bool punto;
        uint8_t r, g, b;
    } tabla[] = {
        {0, BANDO_ALIADO, false, 0, 0, 0},      {1, BANDO_ALEMAN, true, 0, 0, 255},
        {2, BANDO_ALIADO, true, 255, 0, 0},     {3, BANDO_ALIADO, true, 100, 0, 0},
        {4, BANDO_ALIADO, true, 255, 0, 0},     {5, BANDO_ALIADO, true, 242, 232, 65},
        {6, BANDO_ALIADO, true, 105, 206, 107}, {8, BANDO_ALIADO, true, 0, 0, 255},
        {8, BANDO_ALEMAN, true, 255, 0, 0},     {8, BANDO_NEUTRAL, true, 105, 206, 107},
        {9, BANDO_ALIADO, false, 0, 0, 0},
    };
    for (const auto& c : tabla) {
        ASSERT_EQ(V_GraficoLibreta::ColorPunto(c.tipo, c.bando, true, 0, rgb), c.punto) << c.tipo << "/" << c.bando;
        if (c.punto) EXPECT_TRUE(rgb[0] == c.r && rgb[1] == c.g && rgb[2] == c.b) << c.tipo << "/" << c.bando;
    }

    // A creature of the exterior made flashable: no dot until the mission's flashing bit is set
    // (the interface sets it while "FLASHEAR_OBJETOS" is held), then its grey grows 30 a frame.
    MuestraGiro(0);
    Bicho* perro = s_escena->GetMundo().BuscaBicho("BRUNDO");
    ASSERT_NE(perro, nullptr);
    ASSERT_EQ(perro->GetEscenario(), exterior);
    const int32_t color = perro->GetColorLibreta();
    perro->SetColorLibreta(COLOR_LIBRETA_PARPADEO);
    escena_demo::Lienzo lienzo(kAncho, kAlto);
    int32_t base[2], m[2];
    Base(base);
    auto pixel = [&] {
        ventana->GetProyeccion().MundoAMapa(perro->GetPosicion(), m);
        return lienzo.Fila(base[1] + m[1])[base[0] + m[0]];
    };
    // Without the bit the dot is missing: the map shows as under a creature with no dot kind.
    perro->SetColorLibreta(0);
    ventana->Pinta(lienzo.lienzo);
    const uint16_t sinPunto = pixel();
    perro->SetColorLibreta(COLOR_LIBRETA_PARPADEO);
    ventana->Pinta(lienzo.lienzo);
    EXPECT_EQ(pixel(), sinPunto);
    s_escena->GetMision().SetFlags(PETICION_RESALTE_OBJETOS);
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t gris = ventana->GetGris();
        ventana->Pinta(lienzo.lienzo);
        EXPECT_EQ(pixel(), uint16_t(lienzo.lienzo.GetColor(gris, gris, gris)));
        EXPECT_EQ(ventana->GetGris(), (gris + 30) % 256);
    }
    perro->SetColorLibreta(color);
}

TEST_F(LibretaDemoTest, DraggingOnTheMapMovesTheActiveViewerOnlyOverTheExterior)
{
    MuestraGiro(0);
    V_Visor* activo = visores->GetVisorActivo();
    ASSERT_NE(activo, nullptr);
    ASSERT_EQ(activo->GetNumEscenario(), exterior);
    // The camera's limits would hold the view short of some places of the map.
    activo->Limitado = 0;
    const int32_t x0 = ventana->GetRect().x + s_escena->GetMision().GetOffsetXMapa();
    const int32_t y0 = ventana->GetRect().y + s_escena->GetMision().GetOffsetYMapa();
    auto raton = [&](int32_t tipo, int32_t mx, int32_t my) {
        EventoInput e;
        e.tipo = tipo;
        e.param1 = x0 + mx;
        e.param2 = y0 + my;
        ventana->ProcesaRaton(0, e);
    };
    auto centro = [&] {
        float punto[3], extension[3];
        visores->GetPosicionVistaActiva(punto, extension);
        return Vector3D{punto[0], punto[1], punto[2]};
    };
    auto cerca = [](const Vector3D& a, const Vector3D& b) { return std::hypot(a.x - b.x, a.y - b.y) < 24.0f; };

    // A press puts the view on the pointed place, a drag follows the pointer.
    raton(EVT_IZQUIERDO_PULSADO, 96, 150);
    const Vector3D primero = ventana->GetProyeccion().MapaAMundo(96, 150);
    EXPECT_TRUE(cerca(centro(), primero)) << centro().x << ", " << centro().y;
    raton(EVT_RATON_MOVIDO, 80, 150);
    const Vector3D segundo = ventana->GetProyeccion().MapaAMundo(80, 150);
    EXPECT_TRUE(cerca(centro(), segundo)) << centro().x << ", " << centro().y;
    // A move already handled by another window is not followed; after the release nothing is.
    EventoInput manejado;
    manejado.tipo = EVT_RATON_MOVIDO;
    manejado.param1 = x0 + 60;
    manejado.param2 = y0 + 150;
    ventana->ProcesaRaton(1, manejado);
    EXPECT_TRUE(cerca(centro(), segundo));
    raton(EVT_IZQUIERDO_SOLTADO, 80, 150);
    raton(EVT_RATON_MOVIDO, 60, 150);
    EXPECT_TRUE(cerca(centro(), segundo));

    // Over an interior a press and a drag do nothing.
    const int32_t interior = s_escena->GetMundo().GetNumEscenario("INTERIOR");
    ASSERT_GE(interior, 0);
    activo->SetEscenarioNumero(interior);
    ASSERT_EQ(activo->GetNumEscenario(), interior);
    float antes[3];
    activo->GetPosicionCamara(antes, true);
    raton(EVT_IZQUIERDO_PULSADO, 96, 150);
    raton(EVT_RATON_MOVIDO, 100, 100);
    float despues[3];
    activo->GetPosicionCamara(despues, true);
    EXPECT_EQ(activo->GetNumEscenario(), interior);
    EXPECT_FLOAT_EQ(despues[0], antes[0]);
    EXPECT_FLOAT_EQ(despues[1], antes[1]);
    raton(EVT_IZQUIERDO_SOLTADO, 100, 100);
}

}  // namespace

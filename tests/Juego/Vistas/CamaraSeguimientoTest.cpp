// The searches for a camera direction from which a position is seen, on the demo mission's
// outdoor scenario: open ground seen from everywhere, a spot inside the wall band seen from
// nowhere, and spots beside walls seen from a few directions only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CLista.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using escena_demo::EscenaDemo;

constexpr uint32_t k40Grados = 0x1C71C71Cu;

class CamaraSeguimientoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        geometria = escena.GetMundo().Gestores().GetEscenarios()->GetGeometrias()->GetGeometria(0);
        ASSERT_NE(geometria, nullptr);
    }
    PosMundo En(float x, float y) { return PosMundo{x, y, 0.0f, geometria->GetPoligonoBajoPunto(x, y, 10000.0f)}; }
    // The sight test asked of the scene directly.
    bool Libre(const PosMundo& p, uint32_t giro, uint32_t inclinacion)
    {
        return geometria->IntersectaRayoAngulo(Vector3D{p.x, p.y, p.z}, giro, inclinacion, p.poligono, nullptr, nullptr,
                                               nullptr);
    }
    // The free directions among the 18 turns of 20 degrees from `giro`.
    std::vector<int32_t> Libres(const PosMundo& p, uint32_t giro, uint32_t inclinacion)
    {
        std::vector<int32_t> libres;
        for (int32_t k = 0; k < 18; ++k)
            if (Libre(p, giro + uint32_t(k) * kAnguloCamara20Grados, inclinacion)) libres.push_back(k);
        return libres;
    }

    EscenaDemo escena;
    GeometriaEscenario* geometria = nullptr;
};

TEST_F(CamaraSeguimientoTest, LosIntentosAlternanLadosEnPasosDeVeinteGrados)
{
    const uint32_t g = 0x10000000u;
    const uint32_t esperados[] = {g,
                                  g,
                                  g + kAnguloCamara20Grados,
                                  g - kAnguloCamara20Grados,
                                  g + 2 * kAnguloCamara20Grados,
                                  g - 2 * kAnguloCamara20Grados,
                                  g + 3 * kAnguloCamara20Grados};
    for (int32_t i = 0; i < int32_t(std::size(esperados)); ++i)
        EXPECT_EQ(GiroIntentoAnguloLibre(g, i), esperados[i]) << i;
    // 180 degrees is nine steps away on either side.
    EXPECT_NEAR(double(GiroIntentoAnguloLibre(0, 18)), double(kAnguloCamara180Grados), 16.0);
}

TEST_F(CamaraSeguimientoTest, BuscaAnguloLibreEnElMapaDeLaDemo)
{
    struct Caso {
        const char* nombre;
        float x, y;
        uint32_t giro;
    };
    const Caso casos[] = {
        {"open ground", 1000.0f, 900.0f, 0x20000000u},
        {"open ground, another turn", 1200.0f, 1100.0f, 0xF0000000u},
        {"inside the wall band", 200.0f, 300.0f, 0x00000000u},
        {"beside a wall", 1800.0f, 600.0f, 0x00000000u},
        {"beside a wall, turned", 400.0f, 300.0f, 0x40000000u},
        {"in the open yard", 1900.0f, 1700.0f, 0x90000000u},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const PosMundo p = En(k.x, k.y);
        ASSERT_NE(p.poligono, nullptr);
        // The expected answer: the nearest free turn, the side of + first.
        int32_t esperado = -1;
        for (int32_t i = 0; i < kIntentosAnguloLibre && esperado < 0; ++i)
            if (Libre(p, GiroIntentoAnguloLibre(k.giro, i), k40Grados)) esperado = i;
        uint32_t giro = 0x12345678u, inclinacion = 0x9ABCDEF0u;
        const int32_t intentos = BuscaAnguloLibre(p, k.giro, k40Grados, giro, inclinacion);
        if (esperado < 0) {
            // Blocked every way: every try made, nothing written.
            EXPECT_EQ(intentos, kIntentosAnguloLibre);
            EXPECT_EQ(giro, 0x12345678u);
            EXPECT_EQ(inclinacion, 0x9ABCDEF0u);
            EXPECT_TRUE(Libres(p, k.giro, k40Grados).empty());
        } else {
            EXPECT_EQ(intentos, esperado + 1);
            EXPECT_EQ(giro, GiroIntentoAnguloLibre(k.giro, esperado));
            EXPECT_EQ(inclinacion, k40Grados);
            EXPECT_TRUE(Libre(p, giro, inclinacion));
            for (int32_t i = 0; i < esperado; ++i) EXPECT_FALSE(Libre(p, GiroIntentoAnguloLibre(k.giro, i), k40Grados));
        }
        // The request queue's follow asks the same search through its default face.
        CaraEntornoPeticiones cara;
        uint32_t giroCola = k.giro;
        cara.BuscaAnguloLibre(Vector3D{p.x, p.y, p.z}, p.poligono, giroCola, k40Grados);
        EXPECT_EQ(giroCola, esperado < 0 ? k.giro : GiroIntentoAnguloLibre(k.giro, esperado));
    }
    // The spots chosen cover the three kinds of answer.
    EXPECT_EQ(Libres(En(1000.0f, 900.0f), 0, k40Grados).size(), 18u);
    EXPECT_TRUE(Libres(En(200.0f, 300.0f), 0, k40Grados).empty());
    const size_t parcial = Libres(En(1800.0f, 600.0f), 0, k40Grados).size();
    EXPECT_GT(parcial, 0u);
    EXPECT_LT(parcial, 18u);
}

TEST_F(CamaraSeguimientoTest, SoloMenosCuarentaLibreEntreLosSeisPrimeros)
{
    // Beside a wall, a turn from which only giro - 40 degrees is free among the first six tries
    // is answered with giro - 40 degrees and the given tilt.
    bool hallado = false;
    for (const auto& [x, y] : {std::pair{1800.0f, 600.0f}, std::pair{400.0f, 300.0f}, std::pair{2300.0f, 200.0f}}) {
        const PosMundo p = En(x, y);
        for (int32_t k = 0; k < 18 && !hallado; ++k) {
            const uint32_t g = uint32_t(k) * kAnguloCamara20Grados;
            bool soloMenos40 = Libre(p, GiroIntentoAnguloLibre(g, 5), k40Grados);
            for (int32_t i = 0; i < 5; ++i)
                soloMenos40 = soloMenos40 && !Libre(p, GiroIntentoAnguloLibre(g, i), k40Grados);
            if (!soloMenos40) continue;
            hallado = true;
            uint32_t giro = 0, inclinacion = 0;
            EXPECT_EQ(BuscaAnguloLibre(p, g, k40Grados, giro, inclinacion), 6);
            EXPECT_EQ(giro, g - 2 * kAnguloCamara20Grados);
            EXPECT_EQ(inclinacion, k40Grados);
        }
    }
    EXPECT_TRUE(hallado);
}

TEST_F(CamaraSeguimientoTest, LasVistasYLosPuntosDeCamaraDelEscenario)
{
    Escenario* e = escena.GetMundo().Gestores().GetEscenarios()->GetEscenario(0);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->vista, nullptr);
    GEEscenario3D* grafico = e->vista->GetGrafico();
    ASSERT_NE(grafico, nullptr);
    ASSERT_GE(grafico->numVistas, 2u);
    // Open ground is seen from the last view, which is taken.
    const PosMundo abierto = En(1000.0f, 900.0f);
    const GEVistaFondo* ultima = grafico->GetVista(int32_t(grafico->numVistas) - 1);
    ASSERT_TRUE(Libre(abierto, uint32_t(ultima->rotacion), uint32_t(ultima->inclinacion)));
    uint32_t giro = 1, inclinacion = 2;
    BuscaDireccionLibreEnEscena(abierto, giro, inclinacion);
    EXPECT_EQ(giro, uint32_t(ultima->rotacion));
    EXPECT_EQ(inclinacion, uint32_t(ultima->inclinacion));
    // Seen from no view: nothing changes.
    const PosMundo cerrado = En(200.0f, 300.0f);
    giro = 1, inclinacion = 2;
    BuscaDireccionLibreEnEscena(cerrado, giro, inclinacion);
    EXPECT_EQ(giro, 1u);
    EXPECT_EQ(inclinacion, 2u);

    // Camera points: none leaves the angles; the first seen from is taken; when none is, the
    // first point's angles.
    e->camaras.clear();
    giro = 1, inclinacion = 2;
    BuscaPuntoCamaraLibre(abierto, giro, inclinacion);
    EXPECT_EQ(giro, 1u);
    e->camaras = {CamaraEscenario{90.0f, 40.0f}, CamaraEscenario{180.0f, 40.0f}};
    BuscaPuntoCamaraLibre(abierto, giro, inclinacion);
    EXPECT_EQ(giro, 0x40000000u);
    EXPECT_EQ(inclinacion, k40Grados);
    giro = 1, inclinacion = 2;
    BuscaPuntoCamaraLibre(cerrado, giro, inclinacion);
    EXPECT_EQ(giro, 0x40000000u);
    EXPECT_EQ(inclinacion, k40Grados);
    e->camaras.clear();
}

TEST_F(CamaraSeguimientoTest, SinPoligonoNoSeVeNada)
{
    const PosMundo p{1000.0f, 900.0f, 0.0f, nullptr};
    EXPECT_FALSE(IsPosicionVisibleDesde(p, 0, k40Grados));
    EXPECT_EQ(GetEscenarioPosicion(p), -1);
    uint32_t giro = 7, inclinacion = 8;
    EXPECT_EQ(BuscaAnguloLibre(p, 0, k40Grados, giro, inclinacion), kIntentosAnguloLibre);
    EXPECT_EQ(giro, 7u);
    EXPECT_EQ(GetEscenarioPosicion(En(1000.0f, 900.0f)), 0);
}

// The main view and the interface, recording what the follows ask.
class VistaFalsa : public CaraVistaPrincipal {
public:
    bool HayVista() override { return true; }
    int32_t GetEscenario() override { return escenario; }
    uint32_t GetGiro() override { return giro; }
    uint32_t GetInclinacion() override { return inclinacion; }
    bool IsPuntoDentro(const float*) override { return dentro; }
    bool IsBajoDrama(const float*) override { return bajoDrama; }
    void MuestraConservandoPunto(int32_t e, const float*, uint32_t g, uint32_t i, float z) override
    {
        muestras.push_back({e, g, i});
        zoom = z;
    }
    void GiraAnimado(uint32_t g) override { giros.push_back(g); }
    void PonEnVista(int32_t e, const PosMundo&, uint32_t g, uint32_t i) override { puestas.push_back({e, g, i}); }
    void DesplazaHacia(const float*) override { ++desplazamientos; }
    void AvisaCambioEscenario(int32_t e) override { avisos.push_back(e); }
    bool IsPanelMultiple() override { return panel; }
    Bicho* GetBichoSubInterfaz() override { return controlado; }
    bool IsEnPanel(const Bicho* b) override { return std::find(enPanel.begin(), enPanel.end(), b) != enPanel.end(); }
    Bicho* GetActivoPanel() override { return activo; }
    void SetActivoPanel(Bicho* b, int32_t) override { activo = b; }
    bool GetSalidaPaso(const Bicho* p, SalidaPaso& s) override
    {
        if (p != paso) return false;
        s = salida;
        return true;
    }
    bool GetAngulosTransfer(const Bicho*, uint32_t& a, uint32_t& b) override
    {
        a = transfer[0];
        b = transfer[1];
        return conTransfer;
    }

    struct Vista {
        int32_t escenario;
        uint32_t giro, inclinacion;
        bool operator==(const Vista&) const = default;
    };
    int32_t escenario = 0;
    uint32_t giro = 0x10000000u, inclinacion = k40Grados;
    bool dentro = false, bajoDrama = false, panel = false, conTransfer = false;
    uint32_t transfer[2] = {};
    const Bicho* paso = nullptr;
    SalidaPaso salida;
    Bicho* controlado = nullptr;
    Bicho* activo = nullptr;
    std::vector<const Bicho*> enPanel;
    std::vector<Vista> muestras, puestas;
    std::vector<uint32_t> giros;
    std::vector<int32_t> avisos;
    int32_t desplazamientos = 0;
    float zoom = 0.0f;
};

class SeguimientoTest : public CamaraSeguimientoTest {
protected:
    void SetUp() override
    {
        CamaraSeguimientoTest::SetUp();
        InstalacionJuego::PublicaVistaPrincipal(&vista);
    }
    void TearDown() override { InstalacionJuego::PublicaVistaPrincipal(nullptr); }
    VistaFalsa vista;
};

TEST_F(SeguimientoTest, ElPersonajeSeguidoEsElQueLaInterfazControla)
{
    Bicho uno, otro;
    // Without the panel: the sub-interface's character only.
    vista.controlado = &uno;
    EXPECT_TRUE(IsBichoSeguido(&uno));
    EXPECT_FALSE(IsBichoSeguido(&otro));
    EXPECT_FALSE(IsBichoSeguido(nullptr));
    // In the panel but another is active: not followed.
    vista.panel = true;
    vista.enPanel = {&uno, &otro};
    vista.activo = &otro;
    EXPECT_FALSE(IsBichoSeguido(&uno));
    EXPECT_TRUE(IsBichoSeguido(&otro));
    // No active character: the first to ask becomes it.
    vista.activo = nullptr;
    EXPECT_TRUE(IsBichoSeguido(&uno));
    EXPECT_EQ(vista.activo, &uno);
    EXPECT_FALSE(IsBichoSeguido(&otro));
    // Not in the panel: never.
    vista.enPanel = {&otro};
    vista.activo = nullptr;
    EXPECT_FALSE(IsBichoSeguido(&uno));
}

TEST_F(SeguimientoTest, MueveCamaraVisorMuestraOSaltaSegunLoQueSeVe)
{
    const PosMundo abierto = En(1000.0f, 900.0f), cerrado = En(200.0f, 300.0f);
    const float objetivo[3] = {1000.0f, 900.0f, 0.0f};
    const uint32_t g = vista.giro, t = vista.inclinacion;
    // Open ground, smooth: shown keeping the point in place at zoom 1.
    MueveCamaraVisor(objetivo, abierto, g, 0, nullptr, true, false, false, 0);
    EXPECT_EQ(vista.muestras, (std::vector<VistaFalsa::Vista>{{0, g, t}}));
    EXPECT_EQ(vista.zoom, 1.0f);
    EXPECT_TRUE(vista.puestas.empty());
    EXPECT_TRUE(vista.avisos.empty());
    // Not smooth: the view is put on the position.
    vista.muestras.clear();
    MueveCamaraVisor(objetivo, abierto, g, 0, nullptr, false, false, false, 0);
    EXPECT_EQ(vista.puestas, (std::vector<VistaFalsa::Vista>{{0, g, t}}));
    // Seen from nowhere: the search finds nothing and the view jumps there anyway.
    vista.puestas.clear();
    MueveCamaraVisor(objetivo, cerrado, g, 0, nullptr, true, false, false, 0);
    EXPECT_TRUE(vista.muestras.empty());
    EXPECT_EQ(vista.puestas, (std::vector<VistaFalsa::Vista>{{0, g, t}}));
    // A passage object without an exit falls back to the character's own position.
    vista.puestas.clear();
    Bicho puerta;
    puerta.PonTipoCompor(7);
    MueveCamaraVisor(objetivo, abierto, g, 0x40000000u, &puerta, false, true, false, 0);
    EXPECT_EQ(vista.puestas, (std::vector<VistaFalsa::Vista>{{0, g, t}}));
    // The main view on another scenario: the mission is told.
    vista.escenario = 2;
    vista.puestas.clear();
    MueveCamaraVisor(objetivo, abierto, g, 0, nullptr, false, false, false, 0);
    EXPECT_EQ(vista.avisos, std::vector<int32_t>{0});
    // An animated turn asked for, smooth: shown at the facing; a flat scenario does not turn.
    vista.muestras.clear();
    MueveCamaraVisor(objetivo, abierto, g, 0x20000000u, nullptr, true, false, true, 0x30000000u);
    EXPECT_EQ(vista.muestras, (std::vector<VistaFalsa::Vista>{{0, 0x20000000u, t}}));
    EXPECT_TRUE(vista.giros.empty());
}

TEST_F(SeguimientoTest, SeguirAlPersonajeConSuTransferYCentrarlo)
{
    Bicho b;
    b.PonPosicion({1000.0f, 900.0f, 0.0f});
    b.SetPoligono(En(1000.0f, 900.0f).poligono);
    b.SetAngulo(0x08000000u);
    const float objetivo[3] = {1000.0f, 900.0f, 0.0f};
    // Not followed: nothing moves.
    CamaraSigueBicho(&b, objetivo, 0);
    CamaraVaABicho(&b, objetivo);
    EXPECT_TRUE(vista.muestras.empty());
    vista.controlado = &b;
    // Through a transfer the rotation is its second angle + the angle - its first angle.
    vista.conTransfer = true;
    vista.transfer[0] = 0x10000000u;
    vista.transfer[1] = 0x50000000u;
    CamaraSigueBicho(&b, objetivo, 0x20000000u);
    ASSERT_EQ(vista.muestras.size(), 1u);
    EXPECT_EQ(vista.muestras[0].giro, 0x60000000u);
    CamaraVaABicho(&b, objetivo);
    ASSERT_EQ(vista.muestras.size(), 2u);
    EXPECT_EQ(vista.muestras[1].giro, vista.giro);
    // Centring: shown and seen, only scrolled from under the dramatic inset.
    vista.dentro = true;
    vista.bajoDrama = true;
    CentraVisorSiSeleccionado(&b);
    EXPECT_EQ(vista.desplazamientos, 1);
    EXPECT_TRUE(vista.puestas.empty());
    // Off the view: put on the position.
    vista.dentro = false;
    CentraVisorEnBicho(&b, 0);
    EXPECT_EQ(vista.puestas, (std::vector<VistaFalsa::Vista>{{0, vista.giro, vista.inclinacion}}));
    EXPECT_EQ(GetPosicionCamaraBicho(&b), En(1000.0f, 900.0f));
}

TEST_F(SeguimientoTest, AlSalirPorUnaPuertaLaVistaGiraPorElAnguloDeLaSalida)
{
    Bicho b, puerta;
    b.PonPosicion({300.0f, 1500.0f, 0.0f});
    b.SetPoligono(En(300.0f, 1500.0f).poligono);
    b.SetObjetoPaso(PASO_PUERTA, &puerta);
    puerta.PonPosicion({980.0f, 880.0f, 0.0f});
    puerta.SetAngulo(0x08000000u);
    // The door's exit, looked at along its forced best angle.
    DatosPuerta datos;
    datos.posicionSalida = {1000.0f, 900.0f, 0.0f};
    datos.poligonoSalida = En(1000.0f, 900.0f).poligono;
    datos.mejorAnguloForzado = 1;
    datos.mejorAngulo = 0x30000000u;
    puerta.SetTipoCompor(TIPO_PASO_PUERTA, &datos);
    vista.controlado = &b;
    vista.escenario = 2;
    vista.giro = 0xF0000000u;
    // Turned by A - 180 - F from the current rotation, put on the exit (not smooth).
    CamaraSigueBichoPorPuerta(&b, &puerta);
    EXPECT_EQ(vista.avisos, std::vector<int32_t>{0});
    EXPECT_EQ(vista.puestas, (std::vector<VistaFalsa::Vista>{{0, 0x98000000u, vista.inclinacion}}));
    // A character with no door in use, or not followed, moves nothing.
    vista.puestas.clear();
    CamaraSigueBichoPorVentana(&b, &puerta);
    vista.controlado = nullptr;
    CamaraSigueBichoPorPuerta(&b, &puerta);
    EXPECT_TRUE(vista.puestas.empty());
    // Its exit gives the camera position while the door is used.
    vista.controlado = &b;
    EXPECT_EQ(GetPosicionCamaraBicho(&b), En(1000.0f, 900.0f));
    b.SetObjetoPaso(PASO_PUERTA, nullptr);
    puerta.SetTipoCompor(0, nullptr);
}

// The window record as the window behaviour would publish it.
class VentanasFalsas : public ServiciosColocacion {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
    const Bicho* ventana = nullptr;
    DatosVentana datos;
};

TEST_F(SeguimientoTest, LaSalidaDeCadaPasoSaleDeSuRegistroSegunSuTipo)
{
    VentanasFalsas ventanas;
    PonServiciosColocacion(&ventanas);
    const PosMundo salida = En(1000.0f, 900.0f);
    Bicho paso;
    ventanas.ventana = &paso;
    ventanas.datos.salida = salida;
    ventanas.datos.angulo = 0x10000000u;
    ventanas.datos.mejorAngulo = 0x70000000u;
    DatosPuerta puerta;
    puerta.posicionSalida = {salida.x, salida.y, salida.z};
    puerta.poligonoSalida = salida.poligono;
    puerta.anguloSalida = 0x20000000u;
    puerta.mejorAngulo = 0x60000000u;
    // Ladders, ladder access points and lift-like passages answer through the main view's face.
    vista.paso = &paso;
    vista.salida = SalidaPaso{salida, 0x12345678u};
    struct Caso {
        const char* nombre;
        int32_t tipo;
        bool conDatos;
        uint8_t forzado;
        bool hay;
        uint32_t angulo;
    };
    const Caso casos[] = {
        {"window: exit angle + 90", TIPO_PASO_VENTANA, true, 0, true, 0x50000000u},
        {"window: forced best angle", TIPO_PASO_VENTANA, true, 1, true, 0x70000000u},
        {"window without a record", TIPO_PASO_VENTANA, false, 0, false, 0},
        {"door: exit angle + 90", TIPO_PASO_PUERTA, true, 0, true, 0x60000000u},
        {"door: forced best angle", TIPO_PASO_PUERTA, true, 1, true, 0x60000000u},
        {"door without a record", TIPO_PASO_PUERTA, false, 0, false, 0},
        {"ladder", TIPO_PASO_ESCALA, true, 0, true, 0x12345678u},
        {"ladder access point", TIPO_PASO_ACCESO_ESCALA, true, 0, true, 0x12345678u},
        {"lift-like passage", TIPO_PASO_ELEVADOR, true, 0, true, 0x12345678u},
        {"a portable ladder has no exit", 70, true, 0, false, 0},
        {"kind 7 has no exit", 7, true, 0, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ventanas.datos.mejorAnguloForzado = c.forzado;
        puerta.mejorAnguloForzado = c.forzado;
        ventanas.ventana = c.conDatos ? &paso : nullptr;
        paso.SetTipoCompor(c.tipo, c.tipo == TIPO_PASO_PUERTA && c.conDatos ? &puerta : nullptr);
        SalidaPaso s;
        ASSERT_EQ(GetSalidaPaso(&paso, s), c.hay);
        if (!c.hay) continue;
        EXPECT_EQ(s.posicion, salida);
        EXPECT_EQ(s.angulo, c.angulo);
    }
    // No passage: no exit.
    SalidaPaso s;
    EXPECT_FALSE(GetSalidaPaso(nullptr, s));
    // Without the face a ladder has no exit.
    InstalacionJuego::PublicaVistaPrincipal(nullptr);
    paso.SetTipoCompor(TIPO_PASO_ESCALA, nullptr);
    EXPECT_FALSE(GetSalidaPaso(&paso, s));
    paso.SetTipoCompor(0, nullptr);
    PonServiciosColocacion(nullptr);
}

TEST_F(SeguimientoTest, AlPasarLaVistaGiraPorElAnguloEntreLosDosLados)
{
    Bicho b, paso;
    b.PonPosicion({1000.0f, 900.0f, 0.0f});
    b.SetPoligono(En(1000.0f, 900.0f).poligono);
    b.SetAngulo(0x04000000u);
    paso.PonPosicion({1010.0f, 910.0f, 0.0f});
    paso.SetPoligono(b.GetPoligono());
    paso.SetAngulo(0x08000000u);
    DatosPuerta puerta;
    vista.controlado = &b;
    const uint32_t r = vista.giro, t = vista.inclinacion;
    struct Caso {
        const char* nombre;
        int32_t tipo;
        bool usarPropia;
        uint32_t giro;  // the rotation the view is put on
    };
    // A = 0 for a door without a linked door, 180 + facing for an access point, the facing else.
    const Caso casos[] = {
        {"door without a linked door", TIPO_PASO_PUERTA, false, 0u + r - kAnguloCamara180Grados - 0x08000000u},
        {"ladder access point", TIPO_PASO_ACCESO_ESCALA, false, 0x04000000u + r - 0x08000000u},
        {"ladder", TIPO_PASO_ESCALA, false, 0x04000000u + r - kAnguloCamara180Grados - 0x08000000u},
        {"kind 7", 7, false, 0x04000000u + r - kAnguloCamara180Grados - 0x08000000u},
        {"own position on a flat scenario: no turn", TIPO_PASO_PUERTA, true, r},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vista.puestas.clear();
        paso.SetTipoCompor(c.tipo, c.tipo == TIPO_PASO_PUERTA ? &puerta : nullptr);
        CamaraSigueBichoPorPaso(&b, &paso, c.usarPropia);
        EXPECT_EQ(vista.puestas, (std::vector<VistaFalsa::Vista>{{0, c.giro, t}}));
        EXPECT_TRUE(vista.muestras.empty());
    }
    // A door with a forced best angle asks for an animated turn; with the target in the view the
    // show is smooth, at the character's facing (a flat scenario does not turn).
    vista.puestas.clear();
    vista.dentro = true;
    puerta.mejorAnguloForzado = 1;
    puerta.mejorAngulo = 0x20000000u;
    paso.SetTipoCompor(TIPO_PASO_PUERTA, &puerta);
    CamaraSigueBichoPorPaso(&b, &paso, false);
    EXPECT_EQ(vista.muestras, (std::vector<VistaFalsa::Vista>{{0, b.GetAngulo(), t}}));
    EXPECT_TRUE(vista.giros.empty());
    // Not followed, or nothing to pass: no move.
    vista.muestras.clear();
    vista.controlado = nullptr;
    CamaraSigueBichoPorPaso(&b, &paso, false);
    vista.controlado = &b;
    CamaraSigueBichoPorPaso(&b, nullptr, false);
    EXPECT_TRUE(vista.muestras.empty());
    EXPECT_TRUE(vista.puestas.empty());
    paso.SetTipoCompor(0, nullptr);
}

TEST_F(SeguimientoTest, DentroDelPasoLaVistaSigueAlPersonajeOVaALaSalida)
{
    Bicho b, escala, puertaBicho;
    b.PonPosicion({1000.0f, 900.0f, 0.0f});
    b.SetPoligono(En(1000.0f, 900.0f).poligono);
    vista.controlado = &b;
    const uint32_t r = vista.giro, t = vista.inclinacion;
    escala.SetAngulo(r);  // faces along the view: no half-turn search
    escala.SetTipoCompor(TIPO_PASO_ESCALA, nullptr);
    b.SetObjetoPaso(PASO_ESCALA, &escala);
    vista.paso = &escala;
    vista.salida = SalidaPaso{En(1000.0f, 900.0f), 0x30000000u};
    DatosPuerta datos;
    datos.posicionSalida = {1000.0f, 900.0f, 0.0f};
    datos.poligonoSalida = b.GetPoligono();
    datos.mejorAnguloForzado = 1;
    datos.mejorAngulo = 0x30000000u;
    puertaBicho.SetAngulo(r);
    puertaBicho.SetTipoCompor(TIPO_PASO_PUERTA, &datos);
    b.SetObjetoPaso(PASO_PUERTA, &puertaBicho);
    // On the main view's scenario: kept in sight at the view's rotation.
    CamaraSigueBichoEnEscala(&b, &escala);
    CamaraSigueBichoEnPuerta(&b, &puertaBicho);
    EXPECT_EQ(vista.puestas, (std::vector<VistaFalsa::Vista>{{0, r, t}, {0, r, t}}));
    EXPECT_TRUE(vista.avisos.empty());
    // On another: to the exit, turned by F - 180 - A (A the exit's angle; for a door the linked
    // door's facing, 0 without one).
    vista.puestas.clear();
    vista.escenario = 2;
    CamaraSigueBichoEnEscala(&b, &escala);
    CamaraSigueBichoEnPuerta(&b, &puertaBicho);
    EXPECT_EQ(vista.puestas, (std::vector<VistaFalsa::Vista>{{0, r + r - kAnguloCamara180Grados - 0x30000000u, t},
                                                             {0, r + r - kAnguloCamara180Grados, t}}));
    // A passage of that kind not in use, or a character not followed: nothing.
    vista.puestas.clear();
    CamaraSigueBichoEnPaso(&b, &escala);
    CamaraSigueBichoEnPaso5(&b, &escala);
    CamaraSigueBichoEnAccesoEscala(&b, &escala);
    vista.controlado = nullptr;
    CamaraSigueBichoEnEscala(&b, &escala);
    EXPECT_TRUE(vista.puestas.empty());
    b.SetObjetoPaso(PASO_ESCALA, nullptr);
    b.SetObjetoPaso(PASO_PUERTA, nullptr);
    puertaBicho.SetTipoCompor(0, nullptr);
}

TEST_F(CamaraSeguimientoTest, ReferenciasYPosicionesLeidasDeDatos)
{
    ReferenciaBicho r;
    EXPECT_EQ(r.Resuelve(0), 0);
    EXPECT_EQ(r.bicho, nullptr);
    std::snprintf(r.nombre, sizeof r.nombre, "%s", "NADIE_SE_LLAMA_ASI");
    EXPECT_EQ(r.Resuelve(0), 1);
    EXPECT_EQ(r.bicho, nullptr);
    // A demo character found by its name.
    Bicho* conNombre = nullptr;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&escena.GetMundo().Listas().GetListaSele().GetElementos(), true); !it.IsFinal() && !conNombre;
         it.Avanza())
        if (it.Actual()->GetNombre()[0] != '\0') conNombre = it.Actual();
    it.Termina();
    ASSERT_NE(conNombre, nullptr);
    std::snprintf(r.nombre, sizeof r.nombre, "%s", conNombre->GetNombre());
    EXPECT_EQ(r.Resuelve(0), 0);
    EXPECT_EQ(r.bicho, escena.GetMundo().BuscaBicho(conNombre->GetNombre()));
    EXPECT_NE(r.bicho, nullptr);

    const std::string escenario = escena.GetMundo().Gestores().GetEscenarios()->GetEscenario(0)->nombre;
    struct Caso {
        std::string texto;
        int32_t resultado;
        bool conPoligono;
    };
    const Caso casos[] = {
        {"( 1000 900 10000 " + escenario + " )", 0, true},     {"( 1000 900 10000 NO_EXISTE )", 1, false},
        {"( 1000 900 " + escenario + " )", 1, false},          {"( 1000 900 10000 " + escenario + " 5 )", 1, false},
        {"( 99999 99999 10000 " + escenario + " )", 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        FicheroDatosTexto fichero;
        ASSERT_EQ(fichero.LeeTexto(c.texto.c_str(), nullptr), 0);
        // A polygon left from before is replaced (cleared on failure).
        PosMundo p = En(1000.0f, 900.0f);
        EXPECT_EQ(LeePosicionEscena(fichero.GetRaiz(), p), c.resultado);
        EXPECT_EQ(p.poligono != nullptr, c.conPoligono);
        if (c.conPoligono) {
            EXPECT_EQ(p.poligono, geometria->GetPoligonoBajoPunto(1000.0f, 900.0f, 10000.0f));
            EXPECT_EQ(p.x, 1000.0f);
            EXPECT_EQ(p.y, 900.0f);
            EXPECT_EQ(p.z, 10000.0f);
        }
    }
    PosMundo p;
    EXPECT_EQ(LeePosicionEscena(nullptr, p), 1);
}

}  // namespace

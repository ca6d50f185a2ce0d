// The portrait drawn without 3D faces: plate, life bar, face (brightened by the mouse, the press
// and the selection), the dead picture by difficulty, the frame; and its small face animation of
// the demo, which stands still until the face is selected. With 3D faces: the demo's face of the
// character's role, drawn wounded when his state of health says so.
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EntornoTerminalPrueba.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Interfaz/CaraAnimada.h"
#include "Juego/Interfaz/RetratoCara3D.h"
#include "Juego/Interfaz/TablaCaras.h"
#include "comun/ImagenReferencia.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using prueba_interfaz::Imagen;
using prueba_interfaz::Superficie;

constexpr int32_t X = 5, Y = 4, ANCHO = 70, ALTO = 60;
constexpr int32_t FACIL = 0, NORMAL = 1, DIFICIL = 2;
constexpr uint16_t FONDO = 0x0000;

// The portrait's pictures, made in memory, by name.
struct Dibujos {
    Imagen chapa{ANCHO, ALTO, {40, 40, 48}, {90, 90, 96}};
    Imagen vida{8, ALTO, {200, 16, 16}, {120, 8, 8}};
    Imagen cara{32, 40, {96, 96, 96}, {48, 48, 48}};
    Imagen muerto{32, 40, {16, 16, 160}, {8, 8, 80}};
    Imagen marco{40, 8, {200, 200, 24}, {120, 120, 16}};
    std::map<std::string, GEImagen*> nombres{{"CARACHAP", &chapa.imagen},     {"VIDA", &vida.imagen},
                                             {"CARA_ESPIA", &cara.imagen},    {"BRUNDO", &cara.imagen},
                                             {"CARA_MUERTO", &muerto.imagen}, {"MARCOCARA", &marco.imagen}};
    CaraAnimada::BuscaImagen Busca()
    {
        return [this](const char* n) {
            auto it = nombres.find(n);
            return it != nombres.end() ? it->second : nullptr;
        };
    }
};

class CaraAnimadaTest : public ::testing::Test {
protected:
    std::unique_ptr<CaraAnimada> Cara(const char* nombre, int32_t nivelDificultad = NORMAL)
    {
        dificultad = nivelDificultad;
        auto c = std::make_unique<CaraAnimada>(dibujos.Busca(), [this] { return dificultad; });
        c->Inicializa(nombre, "CARA_MUERTO", nullptr);
        return c;
    }
    // The portrait drawn on a clean surface at (X, Y) with the descriptor's face data.
    std::vector<uint16_t> Dibuja(CaraAnimada& c, int32_t vida, bool consciente, bool seleccionada = false)
    {
        Superficie s(ANCHO + 2 * X, ALTO + 2 * Y, FONDO);
        const DescriptorElemento::Cara datos{vida, uint8_t(seleccionada), uint8_t(consciente), 5, 0};
        c.Pinta(s.lienzo, GERect{X, Y, ANCHO, ALTO}, datos);
        return s.Pixeles();
    }
    static uint16_t En(const std::vector<uint16_t>& p, int32_t x, int32_t y)
    {
        return p[size_t(y * (ANCHO + 2 * X) + x)];
    }

    Dibujos dibujos;
    int32_t dificultad = NORMAL;
};

TEST_F(CaraAnimadaTest, UnRetratoDibujadoIgualaSuReferencia)
{
    auto c = Cara("CARA_ESPIA");
    EXPECT_TRUE(c->IsValida());
    EXPECT_FALSE(c->IsConAnimacion());
    c->SetRaton(true, false);
    const std::vector<uint16_t> p = Dibuja(*c, 50, true);
    EXPECT_TRUE(referencia::Compara(p.data(), ANCHO + 2 * X, ALTO + 2 * Y, "Juego/Interfaz", "cara_animada.bmp"));
}

TEST_F(CaraAnimadaTest, LaCaraOElMuertoSegunDificultadYPerroComoTabla)
{
    // Sampled inside both the face (drawn at x + 6) and the dead picture (drawn at the corner).
    const int32_t px = X + 12, py = Y + 10;
    const uint16_t colorCara = En(Dibuja(*Cara("CARA_ESPIA"), 100, true), px, py);
    struct Caso {
        const char* nombre;
        int32_t dificultad;
        bool consciente;
        bool muestraCara;
    };
    const Caso casos[] = {
        {"CARA_ESPIA", NORMAL, true, true},    {"CARA_ESPIA", FACIL, false, true}, {"CARA_ESPIA", NORMAL, false, false},
        {"CARA_ESPIA", DIFICIL, false, false}, {"BRUNDO", DIFICIL, false, true},   {"brundo", NORMAL, false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.nombre) + " difficulty " + std::to_string(caso.dificultad));
        dibujos.nombres["brundo"] = &dibujos.cara.imagen;
        auto c = Cara(caso.nombre, caso.dificultad);
        EXPECT_EQ(c->IsPerro(), std::string(caso.nombre) != "CARA_ESPIA");
        const uint16_t color = En(Dibuja(*c, 100, caso.consciente), px, py);
        if (caso.muestraCara)
            EXPECT_EQ(color, colorCara);
        else
            EXPECT_NE(color, colorCara);
    }
}

TEST_F(CaraAnimadaTest, ElRatonLaPresionYLaSeleccionAclaranLaCaraComoTabla)
{
    struct Caso {
        bool encima, pulsado, seleccionada;
        int32_t nivel;
    };
    const Caso casos[] = {
        {false, false, false, CaraAnimada::NIVEL_NORMAL},    {true, false, false, CaraAnimada::NIVEL_RATON},
        {false, true, false, CaraAnimada::NIVEL_PRESIONADA}, {true, true, false, CaraAnimada::NIVEL_PRESIONADA},
        {false, false, true, CaraAnimada::NIVEL_PRESIONADA}, {true, false, true, CaraAnimada::NIVEL_PRESIONADA},
    };
    std::map<int32_t, uint16_t> porNivel;
    for (const Caso& caso : casos) {
        auto c = Cara("CARA_ESPIA");
        c->SetRaton(caso.encima, caso.pulsado);
        const uint16_t color = En(Dibuja(*c, 100, true, caso.seleccionada), X + 12, Y + 10);
        auto [it, nuevo] = porNivel.emplace(caso.nivel, color);
        EXPECT_EQ(it->second, color) << caso.encima << caso.pulsado << caso.seleccionada;
    }
    // Red channel: plain below the mouse's x1.3 below the press's x1.8.
    const auto rojo = [&](int32_t nivel) { return porNivel[nivel] >> 11; };
    EXPECT_LT(rojo(CaraAnimada::NIVEL_NORMAL), rojo(CaraAnimada::NIVEL_RATON));
    EXPECT_LT(rojo(CaraAnimada::NIVEL_RATON), rojo(CaraAnimada::NIVEL_PRESIONADA));
    // Releasing the mouse clears it.
    auto c = Cara("CARA_ESPIA");
    c->SetRaton(true, true);
    c->SetRaton(false, false);
    EXPECT_EQ(En(Dibuja(*c, 100, true), X + 12, Y + 10), porNivel[CaraAnimada::NIVEL_NORMAL]);
}

TEST_F(CaraAnimadaTest, LaBarraDeVidaMuestraSoloSusFilasBajasComoTabla)
{
    // The bar is as tall as the rectangle; in its column at x + 54 + 3 the rows it covers differ
    // from the portrait drawn without life.
    const std::vector<uint16_t> sinVida = Dibuja(*Cara("CARA_ESPIA"), 0, true);
    struct Caso {
        int32_t vida;
        int32_t filas;
    };
    const Caso casos[] = {{100, ALTO}, {50, ALTO / 2}, {25, ALTO / 4}, {1, 1}, {-10, 0}, {150, ALTO}};
    for (const Caso& caso : casos) {
        const std::vector<uint16_t> p = Dibuja(*Cara("CARA_ESPIA"), caso.vida, true);
        int32_t filas = 0, primera = -1;
        for (int32_t y = 0; y < ALTO; ++y)
            if (En(p, X + 57, Y + y) != En(sinVida, X + 57, Y + y)) {
                ++filas;
                if (primera < 0) primera = y;
            }
        EXPECT_EQ(filas, caso.filas) << caso.vida;
        if (caso.filas > 0) EXPECT_EQ(primera, ALTO - caso.filas) << caso.vida;
    }
}

TEST_F(CaraAnimadaTest, SinDibujosNoPintaNadaYNoFalla)
{
    CaraAnimada c({}, {});
    EXPECT_EQ(c.Inicializa(nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(c.IsValida());
    const std::vector<uint16_t> p = Dibuja(c, 40, false);
    for (uint16_t v : p) ASSERT_EQ(v, FONDO);
    c.Libera();
    EXPECT_FALSE(c.IsValida());
}

// ---- The small face animation of the demo ----

class CaraAnimadaDemoTest : public CaraAnimadaTest {
protected:
    void SetUp() override
    {
        sistema.Inicializa(BRDL_DIR_DEMO);
        anteriorSistema = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        anteriorOpciones = g_Configuracion;
        g_Configuracion = &opciones;
        opciones.caras3D = false;
        ASSERT_EQ(GEDestinoMalla::CreaGlobales(), 0);
    }
    void TearDown() override
    {
        GEDestinoMalla::LiberaGlobales();
        g_Configuracion = anteriorOpciones;
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
        g_SistemaFicheros = anteriorSistema;
        sistema.Libera();
    }
    std::unique_ptr<CaraAnimada> Animada(const char* animacion)
    {
        auto c = std::make_unique<CaraAnimada>(dibujos.Busca(), [] { return NORMAL; });
        c->Inicializa("CARA_ESPIA", "CARA_MUERTO", animacion);
        return c;
    }

    SistemaFicheros sistema;
    SistemaFicheros* anteriorSistema = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    Configuracion opciones;
    Configuracion* anteriorOpciones = nullptr;
};

TEST_F(CaraAnimadaDemoTest, LaAnimacionSeRenderizaAlCargarYSoloAvanzaSeleccionada)
{
    auto c = Animada("CARACOMANDO.ABI");
    ASSERT_TRUE(c->IsConAnimacion());
    const GEImagen* primera = c->GetImagen3D();
    ASSERT_NE(primera, nullptr);
    // Not selected: the face stands still and is not drawn again.
    for (int32_t i = 0; i < 3; ++i) c->Renderiza(false);
    EXPECT_EQ(c->GetImagen3D(), primera);
    // Forced: drawn again.
    c->Renderiza(true);
    EXPECT_NE(c->GetImagen3D(), nullptr);
    // Selected: it plays, and a new picture comes with every step.
    const std::vector<uint16_t> quieta = Dibuja(*c, 100, true, false);
    c->SetSeleccionada(true);
    EXPECT_TRUE(c->IsReproduciendo());
    std::vector<uint16_t> moviendose;
    for (int32_t i = 0; i < 3; ++i) {
        const GEImagen* antes = c->GetImagen3D();
        c->Avanza();
        EXPECT_NE(c->GetImagen3D(), antes) << i;
        moviendose = Dibuja(*c, 100, true, true);
    }
    EXPECT_NE(moviendose, quieta);
    // The rendered face replaces the face picture: drawn at the rectangle's centre.
    EXPECT_EQ(
        std::count(moviendose.begin(), moviendose.end(), En(Dibuja(*Animada(nullptr), 100, true), X + 12, Y + 10)), 0);
    // Deselected: it stops where it stands.
    c->SetSeleccionada(false);
    EXPECT_FALSE(c->IsReproduciendo());
    const GEImagen* parada = c->GetImagen3D();
    c->Avanza();
    EXPECT_EQ(c->GetImagen3D(), parada);
}

TEST_F(CaraAnimadaDemoTest, UnaAnimacionFueraDeSuCarpetaOQueNoCargaNoSeUsaComoTabla)
{
    for (const char* nombre : {"..\\ANIMS\\ABI\\CARACOMANDO.ABI", "\\DATA\\CARAANIM\\CARACOMANDO.ABI",
                               "C:CARACOMANDO.ABI", "NOHAY.ABI", ""}) {
        auto c = Animada(nombre);
        EXPECT_TRUE(c->IsValida()) << nombre;
        EXPECT_FALSE(c->IsConAnimacion()) << nombre;
        EXPECT_EQ(c->GetImagen3D(), nullptr) << nombre;
        c->SetSeleccionada(true);
        EXPECT_FALSE(c->IsReproduciendo()) << nombre;
    }
}

// ---- The portrait with 3D faces ----

class RetratoCara3DDemoTest : public CaraAnimadaDemoTest {
protected:
    static constexpr int32_t RATERO = 8, HERIDO = 3;
    void SetUp() override
    {
        CaraAnimadaDemoTest::SetUp();
        opciones.caras3D = true;
        opciones.frameadoAdaptativo = false;
        ASSERT_EQ(secuencias.Lee(true), 0);
        ConstruyeTablaExpresiones(&secuencias);
    }
    std::unique_ptr<RetratoCara3D> Retrato(int32_t nivelDificultad = NORMAL)
    {
        dificultad = nivelDificultad;
        return std::make_unique<RetratoCara3D>([this] { return &secuencias; }, [this] { return dificultad; });
    }
    std::vector<uint16_t> DibujaRetrato(RetratoCara3D& r, bool consciente, int32_t salud)
    {
        Superficie s(ANCHO + 2 * X, ALTO + 2 * Y, FONDO);
        r.Pinta(s.lienzo, GERect{X, Y, ANCHO, ALTO},
                DescriptorElemento::Cara{100, 0, uint8_t(consciente), RATERO, salud});
        return s.Pixeles();
    }

    Secuencias3d secuencias;
};

TEST_F(RetratoCara3DDemoTest, ElRetratoHeridoDibujaLaCaraHeridaEIgualaSuReferencia)
{
    auto r = Retrato();
    const std::vector<uint16_t> sano = DibujaRetrato(*r, true, 0);
    EXPECT_EQ(r->GetClave(), RATERO);
    EXPECT_EQ(r->GetSecuencia(), GetSecuenciaExpresion(RATERO, RetratoCara3D::COLUMNA_DESPIERTO));
    EXPECT_NE(std::count(sano.begin(), sano.end(), FONDO), int64_t(sano.size()));
    EXPECT_FLOAT_EQ(r->GetCola().GetEscala(), RetratoCara3D::ESCALA);
    // The same frame of the same sequence, drawn wounded: the face's cached frames are dropped.
    auto otro = Retrato();
    const std::vector<uint16_t> herido = DibujaRetrato(*otro, true, HERIDO);
    EXPECT_NE(herido, sano);
    EXPECT_EQ(secuencias.GetAspectos().size(), secuencias.GetEntradas().size());
    EXPECT_TRUE(
        referencia::Compara(herido.data(), ANCHO + 2 * X, ALTO + 2 * Y, "Juego/Interfaz", "retrato_ratero_herido.bmp"));
    // Back to health: the first frame draws as before.
    EXPECT_EQ(DibujaRetrato(*Retrato(), true, 0), sano);
}

TEST_F(RetratoCara3DDemoTest, LaColumnaSigueAlFueraDeCombateSegunDificultadComoTabla)
{
    struct Caso {
        int32_t dificultad;
        bool consciente;
        int32_t columna;
    };
    const Caso casos[] = {
        {NORMAL, true, RetratoCara3D::COLUMNA_DESPIERTO},
        {FACIL, false, RetratoCara3D::COLUMNA_DESPIERTO},
        {NORMAL, false, RetratoCara3D::COLUMNA_FUERA_DE_COMBATE},
        {DIFICIL, false, RetratoCara3D::COLUMNA_FUERA_DE_COMBATE},
    };
    for (const Caso& caso : casos) {
        auto r = Retrato(caso.dificultad);
        DibujaRetrato(*r, caso.consciente, 0);
        EXPECT_EQ(r->GetClave(), GetClaveExpresion(RATERO, caso.columna)) << caso.dificultad << caso.consciente;
        EXPECT_EQ(r->GetSecuencia(), GetSecuenciaExpresion(RATERO, caso.columna)) << caso.dificultad << caso.consciente;
    }
}

TEST_F(RetratoCara3DDemoTest, UnaSecuenciaSolaSigueSinEncolarseOtraVez)
{
    auto r = Retrato();
    for (int32_t i = 0; i < 30; ++i) DibujaRetrato(*r, true, 0);
    // Still the one item, looping; nothing waits behind it.
    ASSERT_NE(r->GetCola().GetActual(), nullptr);
    EXPECT_EQ(r->GetCola().GetActual()->animacion, r->GetSecuencia());
    EXPECT_EQ(r->GetCola().GetNumEsperando(), 0u);
}

}  // namespace

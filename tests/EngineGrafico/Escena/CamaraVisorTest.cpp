// The viewer camera over a viewer, a renderer and scenarios made in code.
#include "EngineGrafico/Escena/CamaraVisor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "base/Vectores.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

class RenderFalso : public RenderCamara {
public:
    int32_t ancho = 640, alto = 480;
    float x = 0, y = 0, zoom = 1, inverso = 1, anchoVisible = 0, altoVisible = 0;
    GETransformacion t;  // x to x, y to -y: a view straight down
    GERect fondo{0, 0, 1000, 600};
    int32_t GetAnchoRender() const override { return ancho; }
    int32_t GetAltoRender() const override { return alto; }
    void SetEncuadre(float nx, float ny, float z, float inv, float av, float hv) override
    {
        x = nx;
        y = ny;
        zoom = z;
        inverso = inv;
        anchoVisible = av;
        altoVisible = hv;
    }
    float GetOrigenX() const override { return x; }
    void SetOrigenX(float nx) override { x = nx; }
    const GETransformacion& GetTransformacion() const override { return t; }
    GERect GetRectFondo() const override { return fondo; }
};

class EscenarioFalso : public EscenarioCamara {
public:
    int32_t tipo = PLANO;
    bool escena = true;
    std::vector<Punto2D> poligono;
    bool hayPivote = false;
    float pivote[3] = {0, 0, 0};
    FormaPivoteCamara forma;
    bool hayCaja[2] = {false, false};
    float cajas[2][8][3] = {};
    bool hayGeometria = false;
    float geometria[6] = {};
    bool estandar = false;
    int32_t GetTipo() const override { return tipo; }
    bool TieneEscena3D() const override { return escena; }
    bool GetPoligonoVista(int32_t, const Punto2D** puntos, uint32_t* n) const override
    {
        if (poligono.empty()) return false;
        *puntos = poligono.data();
        *n = static_cast<uint32_t>(poligono.size());
        return true;
    }
    bool GetPosGiro(float p[3]) const override
    {
        std::memcpy(p, pivote, sizeof(pivote));
        return hayPivote;
    }
    FormaPivoteCamara GetFormaPivote() const override { return forma; }
    bool GetCaja(int32_t cual, float esquinas[8][3]) const override
    {
        if (!hayCaja[cual]) return false;
        std::memcpy(esquinas, cajas[cual], sizeof(cajas[cual]));
        return true;
    }
    bool GetLimitesGeometria(float limites[6]) const override
    {
        std::memcpy(limites, geometria, sizeof(geometria));
        return hayGeometria;
    }
    bool UsaEstandar() const override { return estandar; }
};

class SueloFalso : public SueloCamara {
public:
    int32_t llamadas = 0;
    int32_t marca = 0;
    bool BuscaPosicionValida(const float q[2], const GETransformacion&, float salida[3], const void** p) override
    {
        ++llamadas;
        salida[0] = q[0];
        salida[1] = q[1];
        salida[2] = 7;
        *p = &marca;
        return true;
    }
};

class VisorFalso : public VisorCamara {
public:
    RenderFalso render;
    EscenarioFalso escenario;
    bool conRender = true, conEscenario = true;
    bool limites = true, libre = false, secundario = false, entero = true, yuv = true;
    int32_t redibujos = 0, scrolls = 0, cambios = 0;
    bool angulosCambian = false;
    SueloFalso suelo;
    float origen[2] = {0, 0};
    float escala = 1;
    int32_t GetAnchoVentana() const override { return 640; }
    int32_t GetAltoVentana() const override { return 480; }
    RenderCamara* GetRender() override { return conRender ? &render : nullptr; }
    EscenarioCamara* GetEscenario() override { return conEscenario ? &escenario : nullptr; }
    EscenarioCamara* GetEscenarioMundo(int32_t i) override { return i == 0 ? &escenario : nullptr; }
    SueloCamara* GetSueloMundo() override { return &suelo; }
    int32_t GetVistaCamara() const override { return 0; }
    bool IsLimitesActivados() const override { return limites; }
    bool IsCamaraLibre() const override { return libre; }
    bool IsSecundario() const override { return secundario; }
    bool IsPixelEntero() const override { return entero; }
    bool IsYUVDescomprimido() const override { return yuv; }
    void MarcaRedibujo() override { ++redibujos; }
    void ReiniciaScroll() override { ++scrolls; }
    bool CambiaAngulos(int32_t, int32_t) override
    {
        ++cambios;
        return angulosCambian;
    }
    void GetMapeoPantalla(float o[2], float* e) const override
    {
        o[0] = origen[0];
        o[1] = origen[1];
        *e = escala;
    }
};

class CamaraVisorPrueba : public ::testing::Test {
protected:
    VisorFalso visor;
    CamaraVisor camara;
    void SetUp() override
    {
        ASSERT_EQ(camara.Inicializa(&visor), 0);
        camara.ActualizaTamano();
    }
    // A 3D scenario with a 1000 x 1000 box and its pivot at the middle.
    void Escenario3D()
    {
        EscenarioFalso& e = visor.escenario;
        e.tipo = EscenarioCamara::TRES_D;
        e.hayPivote = true;
        e.pivote[0] = 500;
        e.pivote[1] = -500;
        e.pivote[2] = 0;
        e.hayGeometria = true;
        const float g[6] = {0, -1000, 1000, 0, 0, 100};
        std::memcpy(e.geometria, g, sizeof(g));
        camara.CalculaLimites(0);
        camara.Reinicia();
    }
};

TEST_F(CamaraVisorPrueba, ElZoomSeLimitaSalvoConCamaraLibre)
{
    const float centro[2] = {500, 300};
    camara.SetZoom(centro, 10.0f);
    EXPECT_FLOAT_EQ(camara.Zoom, 4.0f);
    camara.SetZoom(centro, 0.0001f);
    EXPECT_FLOAT_EQ(camara.Zoom, 0.001f);
    visor.libre = true;
    camara.SetZoom(centro, 10.0f);
    EXPECT_FLOAT_EQ(camara.Zoom, 10.0f);
    camara.SetPosicionZoom(centro, 10.0f, true);
    EXPECT_FLOAT_EQ(camara.Zoom, 4.0f);
    const float punto[3] = {0, 0, 0};
    camara.Gira(0, 0, punto, 0.0f);
    EXPECT_FLOAT_EQ(camara.Zoom, 0.001f);
}

TEST_F(CamaraVisorPrueba, SinEscenarioNoHaceNadaYSinRenderNoAplica)
{
    visor.conEscenario = false;
    const float centro[2] = {10, 10};
    camara.SetPosicionZoom(centro, 2.0f, true);
    camara.Desplaza(centro, true);
    EXPECT_FALSE(camara.IsZoomLibre(centro, 2.0f));
    EXPECT_EQ(visor.scrolls, 0);
    visor.conRender = false;
    camara.SetPosicion({5, 5, 2});
    EXPECT_FLOAT_EQ(camara.X, 0.0f);
}

TEST_F(CamaraVisorPrueba, AplicarPosicionTruncaSoloAZoomUnoConPixelEntero)
{
    camara.SetPosicion({10.75f, -3.5f, 1.0f});
    EXPECT_FLOAT_EQ(camara.X, 10.75f);
    EXPECT_FLOAT_EQ(visor.render.x, 10.0f);
    EXPECT_FLOAT_EQ(visor.render.y, -3.0f);
    EXPECT_FLOAT_EQ(visor.render.anchoVisible, 640.0f);
    EXPECT_EQ(camara.CuentaQuieto, 0);
    EXPECT_EQ(camara.Movido, 1);
    camara.SetPosicion({10.75f, 0, 1.0001f});
    EXPECT_FLOAT_EQ(visor.render.x, 10.75f);
    visor.entero = false;
    camara.SetPosicion({10.75f, 0, 1.0f});
    EXPECT_FLOAT_EQ(visor.render.x, 10.75f);
    camara.SetPosicion({0, 0, 2.0f});
    EXPECT_FLOAT_EQ(visor.render.inverso, 0.5f);
    EXPECT_FLOAT_EQ(visor.render.altoVisible, 240.0f);
}

TEST_F(CamaraVisorPrueba, ColumnaParTrasVeinticincoFotogramasQuietos)
{
    camara.SetPosicion({11, 0, 1});
    for (int32_t i = 0; i < 25; ++i) camara.AlineaColumnaPar();
    EXPECT_FLOAT_EQ(visor.render.x, 11.0f);
    camara.AlineaColumnaPar();
    EXPECT_FLOAT_EQ(visor.render.x, 10.0f);
    EXPECT_FLOAT_EQ(camara.X, 11.0f);
    camara.AlineaColumnaPar();
    EXPECT_FLOAT_EQ(visor.render.x, 10.0f);
    camara.SetPosicion({13, 0, 1});
    EXPECT_EQ(camara.CuentaQuieto, 0);
    visor.yuv = false;
    for (int32_t i = 0; i < 30; ++i) camara.AlineaColumnaPar();
    EXPECT_FLOAT_EQ(visor.render.x, 13.0f);
    EXPECT_EQ(camara.CuentaQuieto, 0);
}

TEST_F(CamaraVisorPrueba, ModoDeLimiteSegunElEscenario)
{
    camara.Reinicia();
    EXPECT_EQ(camara.ModoLimite, CamaraVisor::LIMITE_RECT);
    EXPECT_EQ(camara.AnchoLimite, 1000);
    EXPECT_EQ(camara.AltoLimite, 600);
    EXPECT_EQ(camara.CuentaReinicio, 1);
    visor.escenario.poligono = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    camara.Reinicia();
    EXPECT_EQ(camara.ModoLimite, CamaraVisor::LIMITE_POLIGONO);
    EXPECT_EQ(camara.CuentaReinicio, 0);
    visor.escenario.poligono.clear();
    visor.escenario.tipo = 2;
    camara.Reinicia();
    EXPECT_EQ(camara.ModoLimite, CamaraVisor::SIN_LIMITE);
    visor.escenario.tipo = 0;
    visor.escenario.escena = false;
    camara.Reinicia();
    EXPECT_EQ(camara.ModoLimite, CamaraVisor::SIN_LIMITE);
}

TEST_F(CamaraVisorPrueba, RectanguloLimitaDesplazamientosYCentrados)
{
    camara.Reinicia();
    const float delta[2] = {500, -20};
    camara.Desplaza(delta, true);
    EXPECT_FLOAT_EQ(camara.X, 1000 - 640.5f);
    EXPECT_FLOAT_EQ(camara.Y, 0.0f);
    const float centro[2] = {500, 300};
    EXPECT_FALSE(camara.IsZoomLibre(centro, 0.3f)) << "raised to 640 / 1000";
    EXPECT_TRUE(camara.IsZoomLibre(centro, 1.5f));
    camara.SetZoom(centro, 0.3f);
    EXPECT_FLOAT_EQ(camara.Zoom, 0.8f);
    visor.limites = false;
    EXPECT_TRUE(camara.IsZoomLibre(centro, 0.3f));
    camara.Desplaza(delta, true);
    EXPECT_FLOAT_EQ(camara.Y, camara.GetPosicion().y);
    camara.SetPosicionZoom(centro, 1.0f, false);
    EXPECT_FLOAT_EQ(camara.X, 500 - 320.0f);
}

TEST_F(CamaraVisorPrueba, CajasDelEscenario3D)
{
    Escenario3D();
    EXPECT_EQ(camara.ModoLimite, CamaraVisor::LIMITE_CAJAS);
    EXPECT_EQ(camara.GetCajaLimite()->Origen, 2) << "from the scene geometry";
    EXPECT_EQ(camara.GetCajaZoomMaximo()->Origen, 3) << "copied from the limit box";
    EXPECT_EQ(camara.RectLimite.ancho, 1000);
    EXPECT_EQ(camara.RectLimite.alto, 1000);
    EXPECT_GT(camara.GetCajaZoomMaximo()->Rect.ancho, 0);

    visor.escenario.estandar = true;
    camara.CalculaLimites(0);
    EXPECT_EQ(camara.GetCajaLimite()->Origen, 1);
    visor.escenario.hayCaja[1] = true;
    camara.CalculaLimites(0);
    EXPECT_EQ(camara.GetCajaZoomMaximo()->Origen, 1);
    visor.escenario.hayGeometria = false;
    camara.CalculaLimites(0);
    EXPECT_EQ(camara.GetCajaLimite()->Definida, 0);
    camara.CalculaLimites(-1);
    camara.CalculaLimites(5);
}

TEST_F(CamaraVisorPrueba, ElTipoDeGiroSeEligeUnaVezYSeConserva)
{
    Escenario3D();
    const float pivote[2] = {500, 500};  // the pivot's projection
    camara.SetPosicionZoom(pivote, 1.0f, true);
    const float punto[3] = {100, -100, 0};
    camara.Gira(0, 0, punto, 1.0f);
    EXPECT_EQ(camara.TipoGiro, 1);
    EXPECT_FLOAT_EQ(camara.X, 500 - 320.0f) << "turns about the pivot";
    EXPECT_EQ(camara.CuentaReinicio, 2);
    const float lejos[2] = {300, 300};
    camara.SetPosicionZoom(lejos, 1.0f, true);
    camara.Gira(0, 0, punto, 1.0f);
    EXPECT_EQ(camara.TipoGiro, 1) << "kept until the viewer resets it";
    camara.TipoGiro = 0;
    camara.SetPosicionZoom(lejos, 1.0f, true);
    camara.Gira(0, 0, punto, 1.0f);
    EXPECT_EQ(camara.TipoGiro, 2);
    EXPECT_FLOAT_EQ(camara.X, 100 - 320.0f) << "turns about the remembered point";
    EXPECT_EQ(visor.cambios, 3);
}

TEST_F(CamaraVisorPrueba, DesproyeccionPorFormaDePivote)
{
    Escenario3D();
    const float polilinea[2][3] = {{0, 0, 10}, {100, 0, 20}};
    visor.escenario.forma.forma = FormaPivoteCamara::POLILINEA;
    visor.escenario.forma.puntos = polilinea;
    visor.escenario.forma.numPuntos = 2;
    float punto[3] = {-1, -1, -1};
    const float pantalla[2] = {50, 5};
    camara.DesproyectaPunto(punto, visor.render.t, 1.0f, &visor.escenario, pantalla, 0, nullptr);
    EXPECT_FLOAT_EQ(punto[0], 50);
    EXPECT_FLOAT_EQ(punto[1], 0);
    EXPECT_FLOAT_EQ(punto[2], 15);

    visor.escenario.forma.forma = FormaPivoteCamara::TIENDE_A_POSGIRO;
    visor.escenario.pivote[2] = 33;
    camara.DesproyectaPunto(punto, visor.render.t, 1.0f, &visor.escenario, pantalla, 0, nullptr);
    EXPECT_FLOAT_EQ(punto[2], 33);

    // Bit 2 forces the floor look-up, always over the world's on a 3D scenario; bit 1 reports
    // the polygon found.
    SueloFalso propio;
    const void* poligono = nullptr;
    camara.DesproyectaPunto(punto, visor.render.t, 1.0f, &visor.escenario, pantalla, 3, &propio, &poligono);
    EXPECT_FLOAT_EQ(punto[2], 7);
    EXPECT_EQ(visor.suelo.llamadas, 1);
    EXPECT_EQ(propio.llamadas, 0);
    EXPECT_EQ(poligono, &visor.suelo.marca);

    visor.escenario.forma.forma = FormaPivoteCamara::LIMITE_CIRCULAR;
    punto[2] = -5;
    camara.DesproyectaPunto(punto, visor.render.t, 1.0f, &visor.escenario, pantalla, 0, nullptr);
    EXPECT_FLOAT_EQ(punto[2], -5) << "left as it was";

    // A flat scenario uses the given geometries; a view too flat gives the zero point.
    visor.escenario.tipo = EscenarioCamara::PLANO;
    camara.DesproyectaPunto(punto, visor.render.t, 1.0f, &visor.escenario, pantalla, 0, &propio);
    EXPECT_EQ(propio.llamadas, 1);
    GETransformacion plana = visor.render.t;
    plana.m5 = 0.000001f;
    camara.DesproyectaPunto(punto, plana, 1.0f, &visor.escenario, pantalla, 0, &propio);
    EXPECT_FLOAT_EQ(punto[0], 0);
    EXPECT_FLOAT_EQ(punto[2], 0);
}

TEST_F(CamaraVisorPrueba, GrabaYCargaLaCamara)
{
    Escenario3D();
    camara.SetPosicion({12.5f, -4, 2});
    FlujoEscrituraMemoria escritura(256, 256);
    ASSERT_EQ(camara.GrabaCarga(1, &escritura, &visor), 0);
    uint32_t largo = 0;
    const uint8_t* datos = escritura.GetDatos(largo);
    EXPECT_EQ(largo, 1u + 12u + 8u + 4u + 1u + 2u * (4u + 1u + 1u + 96u + 16u + 4u));

    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, largo);
    VisorFalso otro;
    CamaraVisor leida;
    ASSERT_EQ(leida.GrabaCarga(0, &lectura, &otro), 0);
    EXPECT_FLOAT_EQ(leida.X, 12.5f);
    EXPECT_FLOAT_EQ(leida.Zoom, 2.0f);
    EXPECT_EQ(leida.Inicializado, 1);
    ASSERT_NE(leida.GetCajaZoomMaximo(), nullptr);
    EXPECT_EQ(leida.GetCajaZoomMaximo()->Origen, 3);

    for (uint32_t corte : {0u, 5u, 30u, largo - 1}) {
        lectura.SetDatos(datos, corte);
        EXPECT_NE(leida.GrabaCarga(0, &lectura, &otro), 0) << corte;
        EXPECT_FLOAT_EQ(leida.X, 12.5f) << "a failed load changes nothing";
    }
    const uint8_t sinIniciar[1] = {0};
    lectura.SetDatos(sinIniciar, 1);
    ASSERT_EQ(leida.GrabaCarga(0, &lectura, &otro), 0);
    EXPECT_EQ(leida.Inicializado, 0);
    EXPECT_EQ(leida.GetCajaLimite(), nullptr);
}

TEST_F(CamaraVisorPrueba, PintaDebugDelRectangulo)
{
    prueba::LienzoPrueba lienzo(700, 700);
    camara.Reinicia();
    visor.origen[0] = -10;
    visor.origen[1] = -10;
    camara.PintaDebug(lienzo.lienzo);
    const uint16_t rojo = static_cast<uint16_t>(lienzo.lienzo.GetColor(255, 0, 0));
    EXPECT_EQ(lienzo.Pixel(9, 300), rojo);
    EXPECT_EQ(lienzo.Pixel(300, 9), rojo);
    EXPECT_EQ(lienzo.Pixel(315, 235), lienzo.lienzo.GetColor(255, 0, 255)) << "the centre's cross";
}

}  // namespace

namespace {

// The turn's clock, moved by hand.
int64_t g_AhoraGiro = 0;
int64_t RelojGiroPrueba() { return g_AhoraGiro; }

TEST_F(CamaraVisorPrueba, UnCambioDeAngulosSeAsientaEnLosFotogramasSiguientesSinEsperar)
{
    const CamaraVisor::FuncionReloj anterior = CamaraVisor::Reloj;
    CamaraVisor::Reloj = &RelojGiroPrueba;
    g_AhoraGiro = 1000;
    const float punto[3] = {100, 100, 0};

    // Angles that do not change start nothing.
    camara.Gira(0, 0, punto, 1.0f);
    EXPECT_FALSE(camara.IsGiroEnCurso());
    EXPECT_FALSE(camara.ActualizaGiro());

    visor.angulosCambian = true;
    camara.Gira(1 << 26, 0, punto, 1.0f);
    EXPECT_EQ(g_AhoraGiro, 1000) << "the turn returned without the clock moving: nothing waited";
    EXPECT_TRUE(camara.IsGiroEnCurso());
    const int32_t redibujos = visor.redibujos;
    struct Fotograma {
        int64_t ms;  // time since the change
        bool enCurso;
    };
    for (const Fotograma f : {Fotograma{0, true}, Fotograma{20, true}, Fotograma{49, true}}) {
        g_AhoraGiro = 1000 + f.ms;
        EXPECT_EQ(camara.ActualizaGiro(), f.enCurso) << f.ms;
        EXPECT_EQ(visor.redibujos, redibujos) << f.ms;
    }
    // A second change while settling starts the wait again from its own moment.
    g_AhoraGiro = 1050;
    camara.Gira(1 << 27, 0, punto, 1.0f);
    g_AhoraGiro = 1060;
    EXPECT_TRUE(camara.ActualizaGiro()) << "10 ms after the second change";
    g_AhoraGiro = 1099;
    EXPECT_TRUE(camara.ActualizaGiro());
    g_AhoraGiro = 1100;
    EXPECT_FALSE(camara.ActualizaGiro()) << "50 ms after the second change";
    EXPECT_FALSE(camara.IsGiroEnCurso());
    EXPECT_EQ(visor.redibujos, redibujos + 1) << "the settled turn asks for one full redraw";
    EXPECT_FALSE(camara.ActualizaGiro());
    EXPECT_EQ(visor.redibujos, redibujos + 1);

    // A clock that goes back does not hold the turn forever.
    camara.Gira(1 << 26, 0, punto, 1.0f);
    g_AhoraGiro = 10;
    EXPECT_FALSE(camara.ActualizaGiro());
    CamaraVisor::Reloj = anterior;
}

}  // namespace

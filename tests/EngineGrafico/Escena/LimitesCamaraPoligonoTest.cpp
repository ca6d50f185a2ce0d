// Polygon limits of flat scenarios, the limit box's overlay and saved form, and the turn trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineGrafico/Escena/LimitesCamara.h"
#include "EngineGrafico/Escena/SuavizadoCamara.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "base/Vectores.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

// Polygons ordered so that the inside lies left of every edge's direction (y grows downward).
const std::vector<Punto2D> kCuadrado = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
const std::vector<Punto2D> kEle = {{0, 0}, {1000, 0}, {1000, 500}, {500, 500}, {500, 1000}, {0, 1000}};
// A square with a thin spike coming down from its top side to (500, 300).
const std::vector<Punto2D> kPico = {{0, 0}, {480, 0}, {500, 300}, {520, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

void Espera(const PosicionCamara& p, float x, float y, float zoom, const std::string& que)
{
    EXPECT_NEAR(p.x, x, 1e-3f) << que;
    EXPECT_NEAR(p.y, y, 1e-3f) << que;
    EXPECT_NEAR(p.zoom, zoom, 1e-5f) << que;
}

TEST(LimitesCamaraPoligono, Desplazamientos)
{
    struct Caso {
        const char* que;
        const std::vector<Punto2D>* poligono;
        PosicionCamara desde;
        float delta[2];
        float x, y;
        bool corregido;
    };
    const Caso casos[] = {
        {"dentro", &kCuadrado, {100, 100, 1}, {10, 10}, 110, 110, false},
        {"todo fuera se rechaza", &kCuadrado, {100, 100, 1}, {5000, 5000}, 100, 100, true},
        {"dos esquinas salen por la derecha", &kCuadrado, {850, 100, 1}, {100, 0}, 899.9f, 100, true},
        {"una esquina entra en la muesca", &kEle, {400, 400, 1}, {20, 20}, 420, 399.9f, true},
    };
    for (const Caso& c : casos) {
        float hecho[2] = {-1, -1};
        bool corregido = !c.corregido;
        const PosicionCamara r = LimitaPoligonoDesplaza(c.desde, c.delta, 100, 100, c.poligono->data(),
                                                        static_cast<uint32_t>(c.poligono->size()), hecho, &corregido);
        Espera(r, c.x, c.y, 1.0f, c.que);
        EXPECT_EQ(corregido, c.corregido) << c.que;
        if (!c.corregido) {
            EXPECT_FLOAT_EQ(hecho[0], c.delta[0]) << c.que;
            EXPECT_FLOAT_EQ(hecho[1], c.delta[1]) << c.que;
        }
    }
}

TEST(LimitesCamaraPoligono, ElDesplazamientoInformadoSeReescalaAlPedido)
{
    const float delta[2] = {100, 0};
    float hecho[2];
    bool corregido = false;
    LimitaPoligonoDesplaza({850, 100, 1}, delta, 100, 100, kCuadrado.data(), 4, hecho, &corregido);
    EXPECT_TRUE(corregido);
    EXPECT_NEAR(hecho[0], 100.0f, 1e-3f);
    EXPECT_NEAR(hecho[1], 0.0f, 1e-3f);
    // A correction that leaves less than a unit of movement reports none.
    LimitaPoligonoDesplaza({899.5f, 100, 1}, delta, 100, 100, kCuadrado.data(), 4, hecho, &corregido);
    EXPECT_FLOAT_EQ(hecho[0], 0.0f);
}

TEST(LimitesCamaraPoligono, CentradosYZooms)
{
    const float centroPico[2] = {500, 300};
    Espera(LimitaPoligonoCentra(centroPico, 1.0f, 100, 100, kPico.data(), 7), 450, 300.1f, 1.0f,
           "a vertex inside the view pushes it off");
    const float cercaBorde[2] = {20, 500};
    Espera(LimitaPoligonoCentra(cercaBorde, 1.0f, 100, 100, kCuadrado.data(), 4), 0.1f, 450, 1.0f,
           "a view past the left side is brought in from the polygon's centre");
    const float centro[2] = {500, 500};
    // An extent of 2000 cannot fit a polygon 1000 wide: the zoom is raised so that its nearest
    // vertex leaves the view.
    const PosicionCamara r = LimitaPoligonoCentra(centro, 0.05f, 100, 100, kCuadrado.data(), 4);
    EXPECT_NEAR(r.zoom, 0.11f, 1e-5f);
    EXPECT_NEAR(r.x + 50.0f / r.zoom, 500.0f, 1e-2f);
    // The zoom variant answers the same.
    const PosicionCamara z = LimitaPoligonoZoom({0, 0, 1}, centro, 0.05f, 100, 100, kCuadrado.data(), 4);
    EXPECT_FLOAT_EQ(z.zoom, r.zoom);
    Espera(LimitaPoligonoCentra(centro, 2.0f, 100, 100, kCuadrado.data(), 4), 475, 475, 2.0f, "fits as asked");
}

TEST(LimitesCamaraPoligono, SinPoligonoNoHayLimite)
{
    const float delta[2] = {5000, 0};
    Espera(LimitaPoligonoDesplaza({0, 0, 1}, delta, 100, 100, nullptr, 0), 5000, 0, 1, "move");
    Espera(LimitaPoligonoCentra(delta, 1.0f, 100, 100, kCuadrado.data(), 2), 4950, -50, 1, "two points");
}

float kCaja[8][3] = {{0, 0, 10},  {0, 100, 10},  {100, 100, 10},  {100, 0, 10},
                     {0, 0, -10}, {0, 100, -10}, {100, 100, -10}, {100, 0, -10}};

TEST(LimitesCamaraCaja, GrabaYCargaLaCaja)
{
    LimitesCamara caja;
    ASSERT_EQ(caja.SetCaja(kCaja, 2), 0);
    caja.Rect = {1, 2, 30, 40};
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(caja.GrabaCarga(1, &escritura), 0);
    uint32_t largo = 0;
    const uint8_t* datos = escritura.GetDatos(largo);
    ASSERT_EQ(largo, 1u + 1u + 96u + 16u + 4u);

    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, largo);
    LimitesCamara leida;
    ASSERT_EQ(leida.GrabaCarga(0, &lectura), 0);
    EXPECT_EQ(leida.Definida, 1);
    EXPECT_EQ(leida.Origen, 2);
    EXPECT_EQ(leida.Rect.ancho, 30);
    EXPECT_EQ(leida.Rect.alto, 40);
    EXPECT_FLOAT_EQ(leida.Esquinas[6][2], -10.0f);

    // A truncated save, or a set flag that is neither 0 nor 1, fails and leaves the box unset.
    for (uint32_t corte : {1u, 50u, largo - 1}) {
        lectura.SetDatos(datos, corte);
        LimitesCamara rota;
        EXPECT_NE(rota.GrabaCarga(0, &lectura), 0) << corte;
        EXPECT_EQ(rota.Definida, 0) << corte;
    }
    std::vector<uint8_t> mala(datos, datos + largo);
    mala[1] = 7;
    lectura.SetDatos(mala.data(), largo);
    LimitesCamara rota;
    EXPECT_NE(rota.GrabaCarga(0, &lectura), 0);

    const uint8_t vacia[1] = {0};
    lectura.SetDatos(vacia, 1);
    EXPECT_EQ(rota.GrabaCarga(0, &lectura), 0);
    EXPECT_EQ(rota.Definida, 0);
}

TEST(LimitesCamaraCaja, PintaDebugDibujaContornoYMarco)
{
    prueba::LienzoPrueba lienzo(400, 400);
    // A projection that maps (x, y, z) to (x, y): the top view.
    GETransformacion t;
    t.m0 = 1;
    t.m1 = 0;
    t.m6 = 0;
    t.m7 = 1;
    t.m8 = 0;
    const float origen[2] = {-50, -50};
    const uint32_t rojo = lienzo.lienzo.GetColor(255, 0, 0);
    const uint32_t verde = lienzo.lienzo.GetColor(0, 255, 0);

    LimitesCamara caja;
    caja.PintaDebug(lienzo.lienzo, t, origen, 1.0f, rojo, verde, 0);
    EXPECT_GT(lienzo.Cuenta(static_cast<uint16_t>(verde)), 0) << "the unset text";
    for (int32_t x = 0; x < 400; ++x) EXPECT_NE(lienzo.Pixel(x, 200), verde);

    lienzo.Llena(0);
    caja.SetCaja(kCaja, 1);
    caja.Rect = {0, 0, 100, 100};
    caja.PintaDebug(lienzo.lienzo, t, origen, 1.0f, rojo, verde, 0);
    // The frame of the rectangle at pixels 50..150 and the cross on a kept corner.
    EXPECT_EQ(lienzo.Pixel(100, 50), rojo);
    EXPECT_EQ(lienzo.Pixel(50, 100), rojo);
    EXPECT_EQ(lienzo.Pixel(45, 45), verde);
    EXPECT_EQ(lienzo.Pixel(0, 320), 0) << "no text for a box from the scenario's data";
}

class TrazaPrueba : public TrazaCamara {
public:
    bool activa = true;
    std::vector<std::string> lineas;
    bool IsActiva() override { return activa; }
    void Escribe(const char* linea) override { lineas.emplace_back(linea); }
};

TEST(LimitesCamaraCaja, LosGirosEscribenSuTraza)
{
    TrazaPrueba traza;
    SetTrazaCamara(&traza);
    ContextoCaja c;
    c.ancho = 100;
    c.alto = 100;
    c.r = {1, 2, 3, 4};
    c.tienePivote = true;
    c.pivote[0] = 200;
    c.pivote[1] = 300;
    const float punto[2] = {0, 0};
    GiraCaja(1, {10, 20, 1}, 2.0f, c, punto);
    ASSERT_EQ(traza.lineas.size(), 2u);
    EXPECT_EQ(
        traza.lineas[0],
        "GIRA Tipo Giro 1 Pos (10.00 20.00) Zoom  1.00 Limite (1 2 3 4) Zoom ( 2.00) Center (200.00 300.00) \r\n");
    EXPECT_EQ(traza.lineas[1], "GIRA 175.00 275.00 \r\n");
    GiraCajaCircular(2, {10, 20, 1}, 1.0f, 1000.0f, c, punto);
    EXPECT_EQ(traza.lineas.size(), 4u);
    traza.activa = false;
    GiraCaja(1, {10, 20, 1}, 2.0f, c, punto);
    EXPECT_EQ(traza.lineas.size(), 4u);
    SetTrazaCamara(nullptr);
}

}  // namespace

namespace {

// Boxes and eased values loaded from a save can hold any numbers: the rectangle saturates and the
// step counters stop at their largest value.
TEST(LimitesCamaraCaja, ValoresExtremosNoDesbordan)
{
    float enorme[8][3];
    for (auto& e : enorme) {
        e[0] = 3.0e38f;
        e[1] = -3.0e38f;
        e[2] = 0.0f;
    }
    LimitesCamara caja;
    caja.SetCaja(enorme, 1);
    caja.ProyectaCaja(GETransformacion{});
    EXPECT_EQ(caja.Rect.x, INT32_MAX);
    const float pivote[3] = {0.0f, 0.0f, 0.0f};
    caja.CalculaRectGiro(pivote);
    EXPECT_EQ(caja.Rect.ancho, INT32_MAX);

    ValorSuavizado v;
    v.Cuenta = INT32_MAX;
    v.Actualiza(0.0f);
    EXPECT_EQ(v.Cuenta, INT32_MAX);
    PosicionSuavizada p;
    p.Cuenta = INT32_MAX;
    p.Duracion = INT32_MIN;
    const float centro[2] = {0.0f, 0.0f};
    p.Actualiza(centro, GETransformacion{});
    EXPECT_EQ(p.Cuenta, INT32_MAX);
}

}  // namespace

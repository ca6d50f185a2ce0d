// The camera glide toward the zone of a followed character, over a world made in code.
#include "EngineGrafico/Escena/MovimientoCamara.h"

#include <gtest/gtest.h>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class MundoFalso : public MundoMovimientoCamara {
public:
    int32_t indice = 0;
    int32_t geometrias = 2;
    int32_t escenarios = 2;
    bool hayZona = true;
    ZonaCamaraMovimiento zona;
    int32_t GetIndiceGeometria(const PoligonoMapa*) const override { return indice; }
    int32_t GetNumGeometrias() const override { return geometrias; }
    int32_t GetNumEscenarios() const override { return escenarios; }
    bool BuscaZona(int32_t, const PoligonoMapa*, ZonaCamaraMovimiento* z) const override
    {
        *z = zona;
        return hayZona;
    }
};

// Any non-null address serves as a floor polygon: the glide never looks inside it.
PoligonoMapa* Poligono()
{
    static int32_t marca = 0;
    return reinterpret_cast<PoligonoMapa*>(&marca);
}

class MovimientoCamaraPrueba : public ::testing::Test {
protected:
    MundoFalso mundo;
    MovimientoCamara m;
    GETransformacion t;
    const float centro[2] = {0, 0};
    void SetUp() override
    {
        m.Inicializa();
        mundo.zona.zona = 4;
        mundo.zona.giro = 100;
        mundo.zona.inclinacion = 40;
        mundo.zona.zoom = 1.5f;
        mundo.zona.posicion[0] = 50;
    }
    void Sigue(float giro) { m.SigueObjetivo(&mundo, 1, 2, 3, Poligono(), giro, 40, 1, centro, t); }
};

TEST_F(MovimientoCamaraPrueba, InicializaDejaLosValoresTerminados)
{
    EXPECT_EQ(m.Inicializado, 1);
    EXPECT_EQ(m.Zona, -1);
    EXPECT_EQ(m.Giro.Angular, 1);
    EXPECT_EQ(m.Zoom.Angular, 0);
    EXPECT_FLOAT_EQ(m.Inclinacion.VelocidadMin, 1.0f);
    EXPECT_FLOAT_EQ(m.Zoom.VelocidadMin, 0.006f);
    EXPECT_EQ(m.Posicion.Terminado, 1);
}

TEST_F(MovimientoCamaraPrueba, SinSueloSinEscenarioOSinZonaQuedaInactivo)
{
    Sigue(0);
    ASSERT_EQ(m.Activo, 1);
    m.SigueObjetivo(&mundo, 0, 0, 0, nullptr, 0, 40, 1, centro, t);
    EXPECT_EQ(m.Activo, 0);
    for (int32_t indice : {-1, 2}) {
        Sigue(0);
        mundo.indice = indice;
        Sigue(0);
        EXPECT_EQ(m.Activo, 0) << indice;
        mundo.indice = 0;
    }
    mundo.escenarios = 0;
    Sigue(0);
    EXPECT_EQ(m.Activo, 0);
    mundo.escenarios = 2;
    mundo.hayZona = false;
    Sigue(0);
    EXPECT_EQ(m.Activo, 0);
}

TEST_F(MovimientoCamaraPrueba, PresupuestoDeFotogramasSegunElGiro)
{
    struct Caso {
        float giroZona, giroActual;
        int32_t duracion;
    };
    const Caso casos[] = {{100, 0, 20}, {-100, 0, 10}, {200, 0, 10}, {170, 0, 30}, {10, 0, 10}};
    for (const Caso& c : casos) {
        m.Inicializa();
        mundo.zona.giro = c.giroZona;
        Sigue(c.giroActual);
        EXPECT_EQ(m.Giro.Duracion, c.duracion) << c.giroZona;
        EXPECT_EQ(m.Posicion.Duracion, c.duracion) << c.giroZona;
        EXPECT_EQ(m.Giro.Cuenta, 1) << c.giroZona;
    }
}

TEST_F(MovimientoCamaraPrueba, LaMismaZonaSigueSuCursoYLaDeTipoUnoSeReapunta)
{
    Sigue(0);
    EXPECT_EQ(m.Zona, 4);
    EXPECT_FLOAT_EQ(m.Posicion.Objetivo[0], 50.0f) << "the zone's position";
    Sigue(m.Giro.Valor);
    EXPECT_EQ(m.Giro.Cuenta, 1) << "the running glide continues untouched";
    mundo.zona.tipo = 1;
    Sigue(m.Giro.Valor);
    EXPECT_EQ(m.Giro.Cuenta, 1);
    EXPECT_FLOAT_EQ(m.Posicion.Objetivo[0], 1.0f) << "the character's position";
    EXPECT_FLOAT_EQ(m.Posicion.Objetivo[2], 3.0f);
    Sigue(m.Giro.Valor);
    EXPECT_EQ(m.Giro.Cuenta, 1);
}

TEST_F(MovimientoCamaraPrueba, ElDeslizamientoTerminaAlLlegarLosTresValores)
{
    Sigue(0);
    float centroActual[2] = {0, 0};
    int32_t pasos = 0;
    while (m.Activo && pasos < 200) {
        centroActual[0] = m.Posicion.Actual[0];
        centroActual[1] = m.Posicion.Actual[1];
        m.Actualiza(m.Giro.Valor, m.Inclinacion.Valor, m.Zoom.Valor, centroActual, t);
        ++pasos;
    }
    EXPECT_EQ(m.Activo, 0);
    EXPECT_LT(pasos, 60);
    EXPECT_NEAR(m.Giro.Valor, 100.0f, 1.0f);
    EXPECT_NEAR(m.Zoom.Valor, 1.5f, 0.01f);
}

// The polygon reference as the game saves it when there is no world: two indices of -1; loads as
// none after reading them.
int32_t PoligonoSinMundo(int32_t direccion, PoligonoMapa** campo, FlujoGrabaCarga* flujo)
{
    int32_t indices[2] = {-1, -1};
    if (GrabaCargaValor(direccion, &indices[0], flujo) || GrabaCargaValor(direccion, &indices[1], flujo)) return 1;
    if (!direccion) *campo = nullptr;
    return 0;
}

TEST_F(MovimientoCamaraPrueba, GrabaYCargaElMovimiento)
{
    Sigue(0);
    FlujoEscrituraMemoria escritura(512, 512);
    ASSERT_EQ(m.GrabaCarga(1, &escritura, PoligonoSinMundo), 0);
    uint32_t largo = 0;
    const uint8_t* datos = escritura.GetDatos(largo);
    ASSERT_EQ(largo, 12u + 8u + 3u * 48u + 60u);
    EXPECT_EQ(datos[2], 0) << "padding";
    EXPECT_EQ(datos[20 + 48 + 48 + 48 + 28], 0) << "the centre's finished flag";

    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, largo);
    MovimientoCamara leido;
    ASSERT_EQ(leido.GrabaCarga(0, &lectura, PoligonoSinMundo), 0);
    EXPECT_EQ(leido.Activo, 1);
    EXPECT_EQ(leido.Zona, 4);
    EXPECT_EQ(leido.Objetivo, nullptr) << "no world to look the polygon up in";
    EXPECT_FLOAT_EQ(leido.Giro.Objetivo, 100.0f);
    EXPECT_EQ(leido.Giro.Duracion, 20);
    EXPECT_FLOAT_EQ(leido.Posicion.Objetivo[0], 50.0f);
    EXPECT_EQ(leido.Posicion.Duracion, 20);

    for (uint32_t corte : {3u, 20u, 100u, largo - 1}) {
        lectura.SetDatos(datos, corte);
        MovimientoCamara roto;
        roto.Inicializa();
        EXPECT_NE(roto.GrabaCarga(0, &lectura, PoligonoSinMundo), 0) << corte;
        EXPECT_EQ(roto.Zona, -1) << corte;
    }
}

}  // namespace

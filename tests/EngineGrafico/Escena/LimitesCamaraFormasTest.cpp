// The pivot-shape operations of 3D scenarios: circular pull toward the pivot, polyline snapping,
// the drift to the pivot as the zoom falls, and the choice and result of a turn.
#include "EngineGrafico/Escena/LimitesCamara.h"

#include <gtest/gtest.h>

namespace {

ContextoCaja Contexto(bool pivote)
{
    ContextoCaja c;
    c.ancho = 100;
    c.alto = 100;
    c.r = RectLimiteCamara{0, 0, 400, 400};
    c.tienePivote = pivote;
    c.pivote[0] = 200.0f;
    c.pivote[1] = 200.0f;
    return c;
}

void EsperaPosicion(const PosicionCamara& p, float x, float y, float zoom, const char* que)
{
    EXPECT_NEAR(p.x, x, 1e-3f) << que;
    EXPECT_NEAR(p.y, y, 1e-3f) << que;
    EXPECT_FLOAT_EQ(p.zoom, zoom) << que;
}

TEST(LimitesCamaraFormas, TipoDeGiroSegunElCentradoEnElPivote)
{
    const ContextoCaja c = Contexto(true);
    EXPECT_EQ(EligeTipoGiro({150.3f, 149.6f, 1.0f}, c), 1);
    EXPECT_EQ(EligeTipoGiro({151.0f, 150.0f, 1.0f}, c), 2);
    EXPECT_EQ(EligeTipoGiro({175.0f, 175.0f, 2.0f}, c), 1);
    EXPECT_EQ(EligeTipoGiro({150.0f, 150.0f, 1.0f}, Contexto(false)), 2);
}

TEST(LimitesCamaraFormas, MovimientosCircularYPorPolilinea)
{
    const ContextoCaja c = Contexto(true);
    const PosicionCamara p{150.0f, 150.0f, 1.0f};
    const float delta[2] = {100.0f, 0.0f};
    EsperaPosicion(DesplazaCaja(p, delta, c), 250.0f, 150.0f, 1.0f, "caja");
    EsperaPosicion(DesplazaCajaCircular(p, delta, c, 30.0f), 180.0f, 150.0f, 1.0f, "circular");

    const float linea[3][2] = {{0.0f, 0.0f}, {400.0f, 0.0f}, {400.0f, 400.0f}};
    const float pequeno[2] = {10.0f, 0.0f};
    // Centre (210, 200): 190 from the second segment, 200 from the first.
    EsperaPosicion(DesplazaPolilinea(p, pequeno, c, linea, 3), 350.0f, 150.0f, 1.0f, "tramo mas cercano");
    const float arriba[2] = {0.0f, -190.0f};
    EsperaPosicion(DesplazaPolilinea(p, arriba, c, linea, 3), 150.0f, -50.0f, 1.0f, "primer tramo");
    const float lejos[2] = {1000.0f, 150.0f};
    EsperaPosicion(CentraPolilinea(lejos, 2.0f, c, linea, 3), 375.0f, 125.0f, 2.0f, "segundo tramo, al extremo");
    float salida[2] = {7.0f, 7.0f};
    EXPECT_EQ(PuntoMasCercanoEnPolilinea(lejos, linea, 0, salida), -1);
    EXPECT_FLOAT_EQ(salida[0], 7.0f);
    EXPECT_EQ(PuntoMasCercanoEnPolilinea(lejos, linea, 3, salida), 1);
}

TEST(LimitesCamaraFormas, ElZoomTiendeAlPivoteAlAlejarse)
{
    const ContextoCaja c = Contexto(true);
    const PosicionCamara p{0.0f, 0.0f, 1.0f};
    const float centro[2] = {50.0f, 50.0f};
    // Half of the way from 1 to 0.5: half of the vector to the pivot, through the box clamp.
    EsperaPosicion(ZoomCajaTiende(p, centro, 0.75f, 0.5f, c), 58.333332f, 58.333332f, 0.75f, "a medias");
    EsperaPosicion(ZoomCajaTiende(p, centro, 0.4f, 0.5f, c), 75.0f, 75.0f, 0.4f, "bajo el valor: en el pivote");
    EsperaPosicion(ZoomCajaTiende(p, centro, 2.0f, 0.5f, c), 25.0f, 25.0f, 2.0f, "acercando: en el centro");
    EsperaPosicion(ZoomCajaTiende(p, centro, 1.0f, 0.5f, c), 0.0f, 0.0f, 1.0f, "mismo zoom");
    EsperaPosicion(ZoomCaja(p, centro, 0.1f, c), -150.0f, -150.0f, 0.25f, "zoom subido al rectangulo");
    EsperaPosicion(CentraCajaTiende(p, centro, 0.4f, 0.5f, c), 75.0f, 75.0f, 0.4f, "centrado en el pivote");
    const float fuera[2] = {1000.0f, 1000.0f};
    EsperaPosicion(CentraCaja(p, fuera, 1.0f, c), 300.0f, 300.0f, 1.0f, "centrado dentro de la caja");
}

TEST(LimitesCamaraFormas, GirosCentranEnElPivoteOEnElPuntoAcercado)
{
    const ContextoCaja c = Contexto(true);
    const PosicionCamara p{150.0f, 150.0f, 1.0f};
    const float punto[2] = {400.0f, 200.0f};
    EsperaPosicion(GiraCaja(1, {0.0f, 0.0f, 1.0f}, 2.0f, c, punto), 175.0f, 175.0f, 2.0f, "tipo 1");
    EsperaPosicion(GiraCaja(2, {0.0f, 0.0f, 1.0f}, 1.0f, c, punto), 350.0f, 150.0f, 1.0f, "tipo 2");
    EsperaPosicion(GiraCajaCircular(2, p, 1.0f, 50.0f, c, punto), 200.0f, 150.0f, 1.0f, "tipo 2 circular");
    EsperaPosicion(GiraCajaCircular(1, p, 1.0f, 50.0f, c, punto), 150.0f, 150.0f, 1.0f, "tipo 1 circular");
}

}  // namespace

// The climbable-wall and fence wall kinds: made by the registry, built from an edge or a fence
// bicho (or left unconfigured when their zone cannot be), and their type texts.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Mapa/FormaPared.h"
#include "Juego/Mapa/FormaValla.h"
#include "Juego/Mapa/MuroEscalable.h"
#include "Juego/Registros/Registros.h"
#include "data/TablaTextos.h"

namespace {

// An edge from (0, 0) to (100, 0) between two flat polygons at the given heights.
struct Borde {
    Punto2D p0{0, 0}, p1{100, 0};
    PoligonoMapa propio, vecino;
    TramoPoligono tramo;
    Borde(float zPropio, float zVecino)
    {
        propio.flags = vecino.flags = POLIGONO_PLANO;
        propio.c = zPropio;
        vecino.c = zVecino;
        tramo.origen = &p0;
        tramo.destino = &p1;
        tramo.dx = 100;
        tramo.poligono = &propio;
        tramo.vecino = &vecino;
    }
};

TEST(MuroEscalable, BuiltFromAnEdgeOrLeftUnconfigured)
{
    std::unique_ptr<Area> hecho(RegistroTiposPared::CreaPorNombre("MuroEscalable"));
    auto* muro = dynamic_cast<MuroEscalable*>(hecho.get());
    ASSERT_NE(muro, nullptr);
    EXPECT_EQ(muro->numTipo, TIPO_AREA_MURO_ESCALABLE);
    Borde escalon(0, 50);
    ASSERT_EQ(muro->Lee(3, &escalon.tramo), 0);
    EXPECT_TRUE(muro->configurada);
    EXPECT_EQ(muro->escenario, 3);
    ASSERT_NE(dynamic_cast<FormaPared*>(muro->forma), nullptr);
    // The own polygon slopes through the neighbour's level: no wall zone can be built.
    Borde cruce(0, 0);
    cruce.propio.flags = 0;
    cruce.propio.a = 1.0f;
    cruce.propio.c = -50.0f;
    EXPECT_EQ(muro->Lee(3, &cruce.tramo), 1);
    EXPECT_FALSE(muro->configurada);
    EXPECT_EQ(muro->forma, nullptr);
}

TEST(Valla, BuiltFromAFenceBichoOrEmptyForAnyOther)
{
    std::unique_ptr<Area> hecha(RegistroTiposPared::CreaPorNombre("Valla"));
    auto* valla = dynamic_cast<Valla*>(hecha.get());
    ASSERT_NE(valla, nullptr);
    EXPECT_EQ(valla->numTipo, TIPO_AREA_VALLA);
    DatosValla datos;
    datos.posFin.x = 100;
    datos.altura = 40;
    Bicho cerca, otro;
    cerca.SetTipoCompor(COMPOR_VALLA, &datos);
    otro.SetTipoCompor(COMPOR_VALLA + 1, &datos);  // the same kind data under another kind code
    const struct {
        const char* caso;
        Bicho* bicho;
        const DatosValla* linea;
    } casos[] = {
        {"a fence", &cerca, &datos}, {"another kind of bicho", &otro, nullptr}, {"no bicho", nullptr, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(valla->Lee(7, c.bicho), 0);
        EXPECT_TRUE(valla->configurada);
        EXPECT_NE(valla->flags & AREA_VALLA, 0);
        EXPECT_EQ(valla->escenario, 7) << "the parameter is kept";
        EXPECT_EQ(valla->GetLinea(), c.linea);
    }
}

TEST(Valla, TypeTextsComeFromTheStringTable)
{
    TablaTextos tabla;
    const char kTexto[] = "MESC Muro escalable\nVALL Valla\n";
    tabla.CargaDeMemoria(kTexto, sizeof kTexto - 1);
    TablaTextos* anterior = g_TablaTextos;
    g_TablaTextos = &tabla;
    EXPECT_STREQ(Valla().GetTextoTipo(), "Valla");
    EXPECT_STREQ(MuroEscalable().GetTextoTipo(), "Muro escalable");
    g_TablaTextos = anterior;
}

}  // namespace

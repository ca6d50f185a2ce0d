// What the running mission tells the cursor actions of a trip-wire trap: the explosive tied to it
// and its loader, as the trap publishes them; nothing for another kind or a trap publishing none.
// And an enemy soldier's rank, read from the uniform he wears.
#include <gtest/gtest.h>

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Mision/ServiciosAccionesCursorMision.h"

namespace {

TEST(ServiciosAccionesCursorMision, ATripWireTrapPublishesItsExplosiveAndLoader)
{
    ServiciosAccionesCursorMision& s = GetServiciosAccionesCursorMision();
    Bicho trampa, bomba, cargador;
    DatosTrampaCable datos;
    datos.explosivo = &bomba;
    datos.cargador = &cargador;
    Bicho* e = &trampa;
    Bicho* c = &trampa;

    trampa.SetTipoCompor(TIPO_COMPOR_TRAMPA_CABLE, &datos);
    ASSERT_TRUE(s.GetEstadoTrampaCable(&trampa, e, c));
    EXPECT_EQ(e, &bomba);
    EXPECT_EQ(c, &cargador);

    trampa.SetTipoCompor(TIPO_COMPOR_TRAMPA_CABLE, nullptr);
    EXPECT_FALSE(s.GetEstadoTrampaCable(&trampa, e, c));
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(c, nullptr);
    trampa.SetTipoCompor(TIPO_COMPOR_CEPO, &datos);
    EXPECT_FALSE(s.GetEstadoTrampaCable(&trampa, e, c));
    EXPECT_FALSE(s.GetEstadoTrampaCable(nullptr, e, c));
    trampa.SetTipoCompor(0, nullptr);
}

// The distraction by rank compares the soldier's rank with the character's: a corporal's and a
// private's uniforms give 2 and 1; an unknown uniform, a bicho that is no soldier and none give 0.
TEST(ServiciosAccionesCursorMision, ASoldiersRankIsThatOfHisUniform)
{
    ServiciosAccionesCursorMision& s = GetServiciosAccionesCursorMision();
    const struct {
        const char* uniforme;
        int32_t rango;
    } casos[] = {{"alecabo.ani", 2}, {"AleFusDelgado.ani", 1}, {"NOESTA.ani", 0}};
    for (const auto& c : casos) {
        Bicho soldado;
        auto* compor = new ComporAlemanScript;
        std::strncpy(compor->animacion, c.uniforme, sizeof(compor->animacion) - 1);
        soldado.PonCompor(compor);
        EXPECT_EQ(s.GetRango(&soldado), c.rango) << c.uniforme;
    }
    Bicho otro;
    EXPECT_EQ(s.GetRango(&otro), 0);
    EXPECT_EQ(s.GetRango(nullptr), 0);
}

}  // namespace

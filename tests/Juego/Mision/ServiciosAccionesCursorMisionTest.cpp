// What the running mission tells the cursor actions of a trip-wire trap: the explosive tied to it
// and its loader, as the trap publishes them; nothing for another kind or a trap publishing none.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosTrampas.h"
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

}  // namespace

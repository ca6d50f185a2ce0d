// The sprite on a route over a floor 0 to 400 by 0 to 100 whose east half (x 200 to 400) is the
// map zone "BARCAZA": started by its mission event or a switch, it slides from (50, 50) to
// (150, 50) at its speed, carrying (or hiding) the bichos standing on the zone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint32_t kEvento = 0x52414d50u;  // "RAMP"

demo::SectorDescrito Muelle()
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 200, 100, 0);
    prueba::Caja(malla, 200, 0, 400, 100, 0).zonas[0] = 1u;
    return malla.Termina("MUELLE", {"BARCAZA"});
}

class ComporSpriteConRutaMuelle : public ::testing::Test {
protected:
    void TearDown() override
    {
        CLista<Bicho*>& lista = escenas.mundo.Listas().GetBichos().lista;
        lista.QuitaNodo(lista.BuscaValor(&pasajero));
    }
    ComporSpriteConRuta* Sprite(const std::string& claves)
    {
        FicheroDatosTexto fichero;
        EXPECT_EQ(fichero.LeeTexto(("[ .FLI_EVENTO RAMP .POSINI ( 50 50 0 ) .POSEND ( 150 50 0 ) .ZONA_MOVIBLE BARCAZA"
                                    " .ALTURA 20 .VERTICES ( ( 0 0 ) ( 10 0 ) ( 10 10 ) ) .ANI NINGUNO " +
                                    claves + " ]")
                                       .c_str(),
                                   nullptr),
                  0);
        auto* c = new ComporSpriteConRuta;
        EXPECT_EQ(c->Inicializa(fichero.GetRaiz()), 0);
        sprite.SetEscenario(0);
        sprite.SetPoligono(escenas.Suelo(0));
        sprite.PonPosicion({10.0f, 50.0f, 0.0f});
        EXPECT_EQ(sprite.SetCompor(c), 0);
        c->PostActualiza();
        pasajero.SetEscenario(0);
        pasajero.SetPoligono(&prueba::Poligono(*escenas.mundo.GetGeometriaEscenario(0), 1));
        pasajero.PonPosicion({300.0f, 50.0f, 0.0f});
        pasajero.SetVisible(1);
        return c;
    }

    prueba_mundo::EscenasNombradas escenas{"MUELLE", Muelle()};
    Bicho sprite;
    Bicho pasajero;
    ComporSpriteConRutaMuelle() { escenas.mundo.Listas().GetBichos().lista.Anade(&pasajero); }
};

TEST_F(ComporSpriteConRutaMuelle, ItMovesAtItsSpeedUntilItArrivesCarryingOrHidingTheZone)
{
    struct Caso {
        const char* nombre;
        const char* claves;
        int32_t arranque;  // 50 with its code, or 227
        int32_t ticks;
        bool enMarcha;  // still moving after those ticks
        float x;  // the sprite's x then
        bool llevado;  // the bicho on the zone moved with it
        bool oculto;
    } casos[] = {
        {"speed 0 never arrives", ".VELOCIDAD 0", 50, 500, true, 50.0f, true, false},
        {"speed 10: half way after 5 ticks", ".VELOCIDAD 10", 227, 5, true, 100.0f, true, false},
        {"speed 10 arrives after 10 ticks and stops", ".VELOCIDAD 10", 50, 11, false, 150.0f, true, false},
        {"a speed beyond the route arrives in one tick", ".VELOCIDAD 1000", 50, 1, false, 150.0f, true, false},
        {"without a route nothing moves, and no zone is read", ".CON_RUTA 0 .VELOCIDAD 10", 50, 20, false, 10.0f, false,
         false},
        {"PETA_BICHOS hides the zone's bichos and carries none", ".VELOCIDAD 10 .PETA_BICHOS_ENCIMA_AL_MOVERSE 1", 50,
         5, true, 100.0f, false, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ComporSpriteConRuta* c = Sprite(k.claves);
        EXPECT_EQ(sprite.GetTipoCompor(), TIPO_COMPOR_SPRITE_CON_RUTA);
        EXPECT_EQ(c->evento, kEvento);
        // Another mission event does not start it.
        uint32_t otro = kEvento + 1;
        sprite.RecibeEvento(ComporSpriteConRuta::EVENTO_MISION, &otro);
        EXPECT_EQ(c->enMarcha, 0);
        uint32_t codigo = kEvento;
        sprite.RecibeEvento(k.arranque, k.arranque == ComporSpriteConRuta::EVENTO_MISION ? &codigo : nullptr);
        const float antes = sprite.GetPosicion().x;
        for (int32_t i = 0; i < k.ticks; ++i) c->Actualiza();
        EXPECT_EQ(c->enMarcha != 0, k.enMarcha);
        EXPECT_FLOAT_EQ(sprite.GetPosicion().x, k.x);
        EXPECT_FLOAT_EQ(pasajero.GetPosicion().x, k.llevado ? 300.0f + k.x - antes : 300.0f);
        EXPECT_EQ(c->bichos.size(), k.llevado ? 1u : 0u);
        EXPECT_EQ(pasajero.GetVisible() != 0, !k.oculto);
    }
}

// Saved mid-way and loaded field by field: the same bytes again; a flag byte out of range or a
// footprint count beyond what an object holds is refused.
TEST_F(ComporSpriteConRutaMuelle, ASavedSpriteLoadsFieldByField)
{
    ComporSpriteConRuta* c = Sprite(".VELOCIDAD 10");
    sprite.RecibeEvento(ComporSpriteConRuta::EVENTO_ENCIENDE, nullptr);
    c->Actualiza();
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c->Serializa(d, f); });
    ComporSpriteConRuta copia;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(copia.enMarcha, 1);
    EXPECT_FLOAT_EQ(copia.pasoRuta.x, 10.0f);
    EXPECT_FLOAT_EQ(copia.posFin.x, 150.0f);
    EXPECT_EQ(copia.puntos.size(), 3u);
    EXPECT_STREQ(copia.zonaMovible, "BARCAZA");
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }), bytes);

    c->enMarcha = 2;
    const std::vector<uint8_t> malos =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c->Serializa(d, f); });
    ComporSpriteConRuta mala;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return mala.Serializa(d, f); }, malos), 1);
    EXPECT_FALSE(mala.IsInicializado());
}

}  // namespace

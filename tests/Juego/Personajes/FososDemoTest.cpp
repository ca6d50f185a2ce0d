// Three pits dug on the demo meadow, the second 400 units east of the first and the third 600: a
// guard set on the first falls in through the world's own contact pass; the second pit is betrayed
// and blinks for 25 ticks, the third, too far, stays hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Juego/Armas/ComporTrampas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/AUExcavarTrampaFoso.h"
#include "comun/EscenaDemo.h"
#include "data/NodosTexto.h"

namespace {

// What the guard heard.
struct Oido : Compor {
    std::vector<int32_t> eventos;
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
};

TEST(FososDemo, AGuardFallsInThePitThe400OneBlinksThe600OneStaysHidden)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* guardia = m.BuscaBicho("Guardia1");
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_TRUE(guardia != nullptr && comando != nullptr);
    GeometriaEscenario* g = comando->GetPoligono()->geometria;
    const int32_t escenario = comando->GetEscenario();

    std::vector<Bicho*> fosos;
    const float y = 1000.0f;
    for (const float x : {1200.0f, 1600.0f, 1800.0f}) {
        PoligonoMapa* suelo = g->GetPoligonoEnPunto(x, y);
        ASSERT_NE(suelo, nullptr) << x;
        ReservaNodosTexto reserva;
        const std::string nombre = "FOSO" + std::to_string(int32_t(x));
        const NodoDatos* nodo = AUExcavarTrampaFoso::NodoFoso(reserva, nombre.c_str(), {x, y, suelo->GetAlturaEn(x, y)},
                                                              m.GetNombreEscenario(escenario));
        auto* foso = new Bicho;
        ASSERT_EQ(foso->Lee(nodo), 0);
        foso->PreparaEnMundo();
        ASSERT_TRUE(m.AnadeBicho(foso));
        m.AnadeBichoListas(foso, LISTA_CHOC | LISTA_SELE | LISTA_EJEC);
        ASSERT_EQ(foso->GetTipoCompor(), TIPO_COMPOR_TRAMPA_FOSO);
        fosos.push_back(foso);
    }
    m.AplicaOperacionesListas();
    auto foso = [&](size_t i) { return dynamic_cast<ComporTrampaFoso*>(fosos[i]->GetCompor()); };

    auto* oido = new Oido;
    guardia->PonCompor(oido);
    guardia->PonTipoCompor(8);
    PoligonoMapa* suelo = g->GetPoligonoEnPunto(1200.0f, y);
    guardia->SetEscenario(escenario);
    guardia->SetPosicion({1200.0f, y, suelo->GetAlturaEn(1200.0f, y)}, suelo, guardia->GetAngulo());
    escena.Tick();
    ASSERT_EQ(foso(0)->registro.activada, 1) << "the guard fell in";
    EXPECT_EQ(foso(0)->registro.armada, 0);
    EXPECT_NE(std::find(oido->eventos.begin(), oido->eventos.end(), ComporTrampaFoso::EVENTO_CAIDO),
              oido->eventos.end());
    EXPECT_EQ(foso(1)->registro.descubierta, 1);
    EXPECT_EQ(foso(2)->registro.descubierta, 0);
    EXPECT_NE(fosos[1]->GetBitsListas() & LISTA_VISI, 0);

    // Away from the pits, the betrayed one blinks 25 more ticks and hides on the next.
    PoligonoMapa* lejos = g->GetPoligonoEnPunto(900.0f, 480.0f);
    guardia->SetPosicion({900.0f, 480.0f, lejos->GetAlturaEn(900.0f, 480.0f)}, lejos, guardia->GetAngulo());
    int32_t ticks = 0;
    for (; foso(1)->registro.descubierta && ticks < 60; ++ticks) escena.Tick();
    EXPECT_EQ(ticks, 26);
    EXPECT_EQ(foso(2)->registro.descubierta, 0);
    EXPECT_EQ(foso(2)->registro.armada, 1);
    EXPECT_EQ(foso(1)->registro.armada, 1) << "a betrayed pit still catches";
}

}  // namespace

// The firearm attack and the sniper's post in the running demo world, where the soldiers arrive
// for real: an attacker whose target stands in a lost-target zone walks the zone's search points
// one after the other and then looks round.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/ZonasPerdidas.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
#include "data/ParGlobal.h"

namespace {

class AtaqueDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_parametros = new ParGlobal;
        ASSERT_EQ(s_parametros->Inicializa(), 0);
        s_escena = new escena_demo::EscenaDemo;
        ASSERT_EQ(s_escena->Carga(BRDL_DIR_DEMO, 2), "");
    }
    static void TearDownTestSuite()
    {
        delete s_escena;
        s_escena = nullptr;
        delete s_parametros;
        s_parametros = nullptr;
    }
    void SetUp() override
    {
        InstalacionJuego::PublicaMundo(&s_escena->GetMundo());
        anterior = g_ParGlobal;
        g_ParGlobal = s_parametros;
        ocultos.Oculta(M(), {"COMANDO", "ESPIA", "RATERO"});
    }
    void TearDown() override
    {
        ocultos.Muestra();
        g_ParGlobal = anterior;
    }
    static Mundo& M() { return s_escena->GetMundo(); }
    static ComporAlemanScript* Soldado(const char* nombre)
    {
        Bicho* b = M().BuscaBicho(nombre);
        return b != nullptr ? dynamic_cast<ComporAlemanScript*>(b->GetCompor()) : nullptr;
    }
    static PosicionObjetivo Suelo(float x, float y)
    {
        PoligonoMapa* p = M().GetGeometriaEscenario(0)->GetPoligonoEnPunto(x, y);
        return {{x, y, p != nullptr ? p->GetAlturaEn(x, y) : 0.0f}, p};
    }

    inline static escena_demo::EscenaDemo* s_escena = nullptr;
    inline static ParGlobal* s_parametros = nullptr;
    ParGlobal* anterior = nullptr;
    prueba::EscuadraOculta ocultos;
};

TEST_F(AtaqueDemo, AnAttackerWalksTheSearchPointsOfTheZoneHisTargetIsInThenLooksRound)
{
    ComporAlemanScript* s = Soldado("CentinelaPuente");
    ASSERT_NE(s, nullptr);
    for (int32_t t = 0; t < 5; ++t) s_escena->Tick();
    // The crate stands for a target gone into the guard post's zone, out of his sight.
    Bicho* caja = M().BuscaBicho("Caja");
    ASSERT_NE(caja, nullptr);
    ReferenciaObjetivo objetivo;
    const PosicionObjetivo garita = Suelo(930, 470);
    ASSERT_NE(garita.poligono, nullptr);
    objetivo.SetBichoEnPosicion(caja, garita);
    int32_t zona = -1;
    ASSERT_TRUE(M().Gestores().GetZonasPerdidas()->GetZonaDePoligono(garita.poligono, zona, M()));
    const ZonaPerdida* puntos = M().Gestores().GetZonasPerdidas()->GetZona(zona);
    ASSERT_NE(puntos, nullptr);
    ASSERT_EQ(puntos->numPuntos, 2);

    s->alertado = 1;
    s->IniciaAtacar(objetivo);
    ASSERT_EQ(s->bloque.actividad, 1);
    // Told to skip the zone he goes straight after the target.
    s->Acercarse(true, true);
    EXPECT_NE(s->bloque.faseActividad, 9);
    s->Acercarse(false, false);
    ASSERT_EQ(s->bloque.faseActividad, 9);
    EXPECT_EQ(s->args.act1Palabras[2], zona);
    EXPECT_EQ(s->args.act1Palabras[3], 0);
    int32_t punto = 0;
    bool cerca[2] = {};
    for (int32_t t = 0; t < 800 && s->bloque.estado == SOLDADO_ACTIVIDAD && s->bloque.faseActividad == 9; ++t) {
        s_escena->Tick();
        punto = s->args.act1Palabras[3];
        const Vector3D& p = s->GetDueno()->GetPosicion();
        const PuntoZonaPerdida q = puntos->GetPunto(punto);
        if (punto < 2 && (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) < 30.0f * 30.0f) cerca[punto] = true;
    }
    EXPECT_TRUE(cerca[0]) << "he reached the zone's first point";
    EXPECT_TRUE(cerca[1]) << "and then its second";
    EXPECT_EQ(punto, 2) << "past the last point";
    EXPECT_EQ(s->bloque.actividad, 1);
    EXPECT_EQ(s->bloque.faseActividad, 3) << "he looks round";
    s->VuelveANormal();
}

}  // namespace

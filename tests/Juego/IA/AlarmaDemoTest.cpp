// The alarm in the running demo world, by day: the door guard patrols in front of his post, the
// bridge sentry holds his post facing the road. The door guard raises the alarm where he stands:
// he shouts, adds one zone and emits one "ALAR" noise; the bridge sentry hears it and goes to look.
// Both soldiers' positions, states, activities and phases after every tick, with the saved
// world's checksum at the end, are compared with a stored text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/ZonasAlarma.h"
#include "comun/EscenaDemo.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/EscuadraOculta.h"
#include "comun/MundoDemoGuardado.h"
#include "comun/ImagenReferencia.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"

namespace {

class AlarmaDemo : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        anterior = g_ParGlobal;
        ASSERT_EQ(parametros.Inicializa(), 0);
        g_ParGlobal = &parametros;
        // The alarm is raised by hand here: the squad waiting by the bridge goes unseen, so that
        // the soldiers do nothing but patrol, hold the post and answer the alarm.
        ocultos.Oculta(M(), {"COMANDO", "ESPIA", "RATERO"});
    }
    void TearDown() override
    {
        ocultos.Muestra();
        g_ParGlobal = anterior;
    }
    Mundo& M() { return s_escena->GetMundo(); }
    ComporAlemanScript* Soldado(const char* nombre)
    {
        Bicho* b = M().BuscaBicho(nombre);
        return b != nullptr ? dynamic_cast<ComporAlemanScript*>(b->GetCompor()) : nullptr;
    }
    static std::string Linea(const ComporAlemanScript& s)
    {
        const Vector3D& p = s.GetDueno()->GetPosicion();
        char texto[96];
        std::snprintf(texto, sizeof texto, "(%.1f %.1f) %d/%d/%d/%d", double(p.x), double(p.y), s.bloque.estado,
                      s.bloque.tipoEstado8, s.bloque.actividad, s.bloque.faseActividad);
        return texto;
    }
    int32_t RuidosAlarma()
    {
        int32_t n = 0;
        CIteradorLista<Ruido*> it;
        for (it.Inicia(&M().Gestores().GetGestorRuidos()->pendientes, true); !it.IsFinal(); it.Avanza())
            if (it.Actual()->codigo == 0x414C4152 && !it.Actual()->IsAlcanceTotal()) ++n;
        return n;
    }

    ParGlobal parametros;
    ParGlobal* anterior = nullptr;
    prueba::EscuadraOculta ocultos;
};

TEST_F(AlarmaDemo, TheDoorGuardsAlarmSendsTheBridgeSentryToLook)
{
    ComporAlemanScript* guardia = Soldado("Guardia1");
    ComporAlemanScript* centinela = Soldado("CentinelaPuente");
    ASSERT_NE(guardia, nullptr);
    ASSERT_NE(centinela, nullptr);
    std::string registro;
    // The first ticks: the door guard takes up his patrol, the sentry his post.
    for (int32_t tick = 0; tick < 40; ++tick) {
        s_escena->Tick();
        registro += Linea(*guardia) + " | " + Linea(*centinela) + "\n";
    }
    EXPECT_EQ(guardia->bloque.tipoEstado8, 2) << "the door guard patrols (he may stop to look at a noise)";
    EXPECT_EQ(centinela->bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(centinela->bloque.tipoEstado8, 1) << "the sentry holds his post";

    const size_t zonas = M().Gestores().GetZonasAlarma()->GetZonas().size();
    const int32_t ruidos = RuidosAlarma();
    Bicho* g = guardia->GetDueno();
    guardia->IniciaCorrerAlarma({g->GetPosicion(), g->GetPoligono()});
    EXPECT_EQ(guardia->bloque.actividad, 39);
    bool oido = false;
    size_t masZonas = zonas;
    int32_t masRuidos = ruidos;
    for (int32_t tick = 0; tick < 60; ++tick) {
        s_escena->Tick();
        registro += Linea(*guardia) + " | " + Linea(*centinela) + "\n";
        if (centinela->bloque.estado == SOLDADO_ACTIVIDAD && centinela->bloque.actividad == 22) oido = true;
        masZonas = std::max(masZonas, M().Gestores().GetZonasAlarma()->GetZonas().size());
        masRuidos = std::max(masRuidos, RuidosAlarma());
    }
    // The zone and the noise are short-lived: both were there at some tick.
    EXPECT_EQ(masZonas, zonas + 1);
    EXPECT_EQ(masRuidos, ruidos + 1);
    EXPECT_TRUE(oido) << "the sentry heard the alarm and went to look";

    registro += LineaSumaMundo(M());
    EXPECT_TRUE(referencia::ComparaTexto(registro, "Juego/IA", "alarma_demo.txt"));
}

// The global parameters the soldiers read, in place while it lives (set once the mission has
// loaded: the mission reads its own).
class ConParametros {
public:
    explicit ConParametros(ParGlobal& p) : anterior(g_ParGlobal) { g_ParGlobal = &p; }
    ~ConParametros() { g_ParGlobal = anterior; }

private:
    ParGlobal* anterior;
};

ComporAlemanScript* SoldadoDe(escena_demo::EscenaDemo& e, const char* nombre)
{
    Bicho* b = e.GetMundo().BuscaBicho(nombre);
    return b != nullptr ? dynamic_cast<ComporAlemanScript*>(b->GetCompor()) : nullptr;
}

// A soldier's place, heading, state, post kind, activity and phase.
std::string LineaCompleta(const ComporAlemanScript& s)
{
    const Vector3D& p = s.GetDueno()->GetPosicion();
    char texto[128];
    std::snprintf(texto, sizeof texto, "(%.3f %.3f) %u %d/%d/%d/%d", double(p.x), double(p.y),
                  s.GetDueno()->GetAngulo(), s.bloque.estado, s.bloque.tipoEstado8, s.bloque.actividad,
                  s.bloque.faseActividad);
    return texto;
}

// A game saved while the door guard runs to raise the alarm and the bridge sentry goes to look at
// it, loaded into a fresh mission, goes on as the uninterrupted game did, through the ends of both
// activities, the sentry's return to his post and the looking that follows: both soldiers' lines
// after every tick and the world's block at the end are the same.
TEST(AlarmaGuardada, AGameSavedDuringTheAlarmGoesOnTheSameWay)
{
    constexpr int32_t TICKS = 300;
    constexpr const char* PARTIDA = "OUTPUT\\ALARMA.SAV";
    ParGlobal parametros;
    ASSERT_EQ(parametros.Inicializa(), 0);
    escena_demo::Lienzo lienzo{64, 48};
    std::string primera;
    std::vector<uint8_t> mundo;
    int32_t grabado = -1;
    {
        escena_demo::EscenaDemo e;
        ASSERT_EQ(e.Carga(BRDL_DIR_DEMO, 2), "");
        ConParametros con(parametros);
        ComporAlemanScript* guardia = SoldadoDe(e, "Guardia1");
        ComporAlemanScript* centinela = SoldadoDe(e, "CentinelaPuente");
        ASSERT_NE(guardia, nullptr);
        ASSERT_NE(centinela, nullptr);
        for (int32_t t = 0; t < 40; ++t) e.Tick();
        Bicho* g = guardia->GetDueno();
        guardia->IniciaCorrerAlarma({g->GetPosicion(), g->GetPoligono()});
        for (int32_t t = 0; t < TICKS; ++t) {
            e.Tick();
            e.Pinta(lienzo.lienzo);
            if (grabado >= 0) primera += LineaCompleta(*guardia) + " | " + LineaCompleta(*centinela) + "\n";
            // Saved once the sentry has been looking for a while, the door guard still running.
            if (grabado < 0 && t > 20 && centinela->bloque.estado == SOLDADO_ACTIVIDAD &&
                centinela->bloque.actividad == 22 && guardia->bloque.actividad == 39) {
                ASSERT_EQ(e.GetMision().GrabaPartida(PARTIDA), 0);
                // The load will count one more saved game loaded: so does the uninterrupted game.
                e.GetMundo().Gestores().GetIntendencia()->CuentaCarga();
                grabado = t;
            }
        }
        mundo = GrabaMundo(e.GetMundo());
    }
    ASSERT_GE(grabado, 0) << "the sentry went to look while the guard ran";
    EXPECT_NE(primera.find("8/0/22/79"), std::string::npos) << "the sentry went back to his post\n" << primera;

    escena_demo::EscenaDemo otra;
    ASSERT_EQ(otra.Carga(BRDL_DIR_DEMO, 2), "");
    ConParametros con(parametros);
    ASSERT_EQ(otra.GetMision().CargaPartida(PARTIDA), 0);
    otra.Pinta(lienzo.lienzo);
    ComporAlemanScript* guardia = SoldadoDe(otra, "Guardia1");
    ComporAlemanScript* centinela = SoldadoDe(otra, "CentinelaPuente");
    ASSERT_NE(guardia, nullptr);
    ASSERT_NE(centinela, nullptr);
    std::string segunda;
    for (int32_t t = grabado + 1; t < TICKS; ++t) {
        otra.Tick();
        otra.Pinta(lienzo.lienzo);
        segunda += LineaCompleta(*guardia) + " | " + LineaCompleta(*centinela) + "\n";
    }
    EXPECT_EQ(segunda, primera);
    EXPECT_TRUE(GrabaMundo(otra.GetMundo()) == mundo) << "the world's block at the end differs";
}

}  // namespace

// The alarm in the running demo world, by day: the door guard patrols in front of his post, the
// bridge sentry holds his post facing the road. The door guard raises the alarm where he stands:
// he shouts, adds one zone and emits one "ALAR" noise; the bridge sentry hears it and goes to look.
// Both soldiers' positions, states, activities and phases after every tick, with the saved
// world's checksum at the end, are compared with a stored text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/ZonasAlarma.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/ImagenReferencia.h"
#include "data/FlujoEscrituraMemoria.h"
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
    }
    void TearDown() override { g_ParGlobal = anterior; }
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

    FlujoEscrituraMemoria f(1 << 16, 1 << 16);
    ASSERT_TRUE(M().GrabaCargaBloque(GRABA, &f));
    uint32_t n = 0;
    const uint8_t* datos = f.GetDatos(n);
    uint32_t suma = 2166136261u;
    for (uint32_t i = 0; i < n; ++i) suma = (suma ^ datos[i]) * 16777619u;
    char texto[32];
    std::snprintf(texto, sizeof texto, "world %08X\n", suma);
    registro += texto;
    EXPECT_TRUE(referencia::ComparaTexto(registro, "Juego/IA", "alarma_demo.txt"));
}

}  // namespace

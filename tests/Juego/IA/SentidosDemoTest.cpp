// The bridge sentry's senses in the running demo world, by day: the spy stands in his view and
// the sentry's front stimulus is the held-back sighting until the seeing delay of the difficulty
// has run (50, 25 and 12 ticks on the demo's "TICKS_ESPERA_VISTA_MODO_FACIL" of 50), then the
// enemy. The front's kind after every tick, with the saved world's checksum, is compared with a
// stored text; raising the alarm there adds one zone and one "ALAR" noise, and the world saved
// after it (the shout asked for) has the stored checksum. A grenadier sentry sees the spy with
// the commando beside him beyond 250 units as a far group.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Script/ZonasAlarma.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/EscuadraOculta.h"
#include "comun/ImagenReferencia.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"
#include "comun/MundoDemoGuardado.h"

namespace {

constexpr float DISTANCIA = 150.0f;
constexpr uint32_t CATEGORIA_ESCUADRA = 0x2;

class SentidosDemo : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        centinela = M().BuscaBicho("CentinelaPuente");
        espia = M().BuscaBicho("ESPIA");
        ASSERT_NE(centinela, nullptr) << "the demo has a bridge sentry";
        ASSERT_NE(espia, nullptr);
        soldado = dynamic_cast<ComporAlemanScript*>(centinela->GetCompor());
        ASSERT_NE(soldado, nullptr);
        // His first tick, which sets what his vision looks for, has run.
        if (auto* s = dynamic_cast<ComporAlemanScript*>(centinela->GetCompor());
            s && s->bloque.estado == SOLDADO_RECIEN_ATADO)
            s_escena->Tick();
        // Only his senses run here: the sentry does not act on what he perceives, nor do the other
        // soldiers, who would see the spy too and raise the alarm the sentry would hear.
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&M().Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
            auto* s = it.Actual() != nullptr ? dynamic_cast<ComporAlemanScript*>(it.Actual()->GetCompor()) : nullptr;
            if (s == nullptr) continue;
            quietos.emplace_back(s, s->bloque.estado);
            s->bloque.estado = SOLDADO_DESVANECIDO;
        }
        ASSERT_NE(soldado->GetSentidos(), nullptr);
        ASSERT_NE(centinela->GetVista(), nullptr);
        // The spy carries the squad's category, which the sentry's first tick made his vision look
        // for and which his senses count as an enemy.
        EXPECT_NE(espia->GetEstado(PALABRA_CRIATURA) & CATEGORIA_ESCUADRA, 0u);
        EXPECT_NE(centinela->GetVista()->mascaraObjetivos & CATEGORIA_ESCUADRA, 0u);
        // Only the spy is an enemy here: the rest of the squad, waiting by the bridge, go unseen.
        ocultos.Oculta(M(), {"COMANDO", "RATERO"});
        // The demo's global parameters, as the program reads them at start-up.
        anterior = g_ParGlobal;
        ASSERT_EQ(parametros.Inicializa(), 0);
        g_ParGlobal = &parametros;
    }
    void TearDown() override
    {
        ocultos.Muestra();
        for (auto& [s, estado] : quietos) s->bloque.estado = estado;
        quietos.clear();
        g_ParGlobal = anterior;
        escena_demo::g_dificultadEscena = 2;
    }
    // The "ALAR" noises made where the alarm is raised (not their copies heard in the resonant
    // scenarios).
    int32_t RuidosAlarma()
    {
        int32_t n = 0;
        CIteradorLista<Ruido*> it;
        for (it.Inicia(&M().Gestores().GetGestorRuidos()->pendientes, true); !it.IsFinal(); it.Avanza())
            if (it.Actual()->codigo == 0x414C4152 && !it.Actual()->IsAlcanceTotal()) ++n;
        return n;
    }
    Mundo& M() { return s_escena->GetMundo(); }
    // The spy `distancia` units ahead of the sentry (behind him when negative).
    void Coloca(float distancia)
    {
        const Vector3D& c = centinela->GetPosicion();
        const float a = UnidadesARadianes(int32_t(centinela->GetAngulo()));
        const float x = c.x + distancia * std::cos(a), y = c.y + distancia * std::sin(a);
        PoligonoMapa* suelo = centinela->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        ASSERT_NE(suelo, nullptr);
        espia->SetPosicion({x, y, suelo->GetAlturaEn(x, y)}, suelo, centinela->GetAngulo());
    }
    int32_t Frente() const
    {
        const Estimulo* f = soldado->GetSentidos()->cola.GetFrente();
        return f != nullptr ? f->tipo : 0;
    }

    ParGlobal parametros;
    ParGlobal* anterior = nullptr;
    Bicho* centinela = nullptr;
    Bicho* espia = nullptr;
    ComporAlemanScript* soldado = nullptr;
    std::vector<std::pair<ComporAlemanScript*, int32_t>> quietos;
    prueba::EscuadraOculta ocultos;
};

TEST_F(SentidosDemo, TheBridgeSentrySeesTheSpyAfterTheDelayOfEachDifficulty)
{
    std::string registro;
    for (const int32_t dificultad : {0, 1, 2}) {
        SCOPED_TRACE(dificultad);
        escena_demo::g_dificultadEscena = dificultad;
        const uint32_t retraso = Sentidos::GetRetrasoVista();
        EXPECT_EQ(retraso, 50u >> dificultad);
        // Out of sight for a while, the sentry calm again and his senses fresh.
        Coloca(-200.0f);
        for (int32_t i = 0; i < 5; ++i) s_escena->Tick();
        Sentidos& s = *soldado->GetSentidos();
        s.Inicializa();
        s.SetDueno(centinela);
        soldado->alertado = 0;
        soldado->ticksAlerta = 0;
        Coloca(DISTANCIA);
        registro += "difficulty " + std::to_string(dificultad) + ":";
        int32_t retenidos = 0, enemigo = 0;
        for (int32_t tick = 0; tick < 80 && enemigo == 0; ++tick) {
            s_escena->Tick();
            registro += " " + std::to_string(Frente());
            if (Frente() == ESTIMULO_ENEMIGO_RETRASADO) ++retenidos;
            if (Frente() == ESTIMULO_ENEMIGO) enemigo = 1;
        }
        registro += "\n";
        // Held back for the first sighting and the delay's ticks, then the enemy.
        EXPECT_EQ(retenidos, int32_t(retraso) + 1);
        EXPECT_EQ(enemigo, 1);
    }

    // The alarm where the sentry stands: one zone and one noise; a second one adds neither.
    const size_t zonas = M().Gestores().GetZonasAlarma()->GetZonas().size();
    const int32_t ruidos = RuidosAlarma();
    EXPECT_TRUE(soldado->DaLaAlarma(false));
    EXPECT_EQ(M().Gestores().GetZonasAlarma()->GetZonas().size(), zonas + 1);
    EXPECT_EQ(RuidosAlarma(), ruidos + 1);
    EXPECT_FALSE(soldado->DaLaAlarma(false));
    EXPECT_EQ(M().Gestores().GetZonasAlarma()->GetZonas().size(), zonas + 1);
    EXPECT_EQ(RuidosAlarma(), ruidos + 1);

    // The saved world after the runs and the alarm's shout: what the sound table keeps of the
    // shout does not depend on the clock.
    registro += LineaSumaMundo(M());
    EXPECT_TRUE(referencia::ComparaTexto(registro, "Juego/IA", "sentidos_demo.txt"));
}

TEST_F(SentidosDemo, AGrenadierSeesAFarGroupAsOne)
{
    // The sentry as a grenadier, alerted (no delay); the spy ahead with the commando 50 units
    // beside him, or alone: a group beyond 250 units is kind 3, nearer or alone kind 4.
    Bicho* comando = M().BuscaBicho("COMANDO");
    ASSERT_NE(comando, nullptr);
    const Vector3D posComando = comando->GetPosicion();
    PoligonoMapa* sueloComando = comando->GetPoligono();
    const uint32_t anguloComando = comando->GetAngulo();
    Sentidos& s = *soldado->GetSentidos();
    centinela->PonEstado(PALABRA_ENTIDAD, 0x1000000);
    struct Caso {
        const char* caso;
        float distancia;
        bool acompanado;
        int32_t tipo;
    } casos[] = {
        {"a group at 400", 400.0f, true, ESTIMULO_GRUPO_LEJANO},
        {"a group at 200", 200.0f, true, ESTIMULO_ENEMIGO},
        {"alone at 400", 400.0f, false, ESTIMULO_ENEMIGO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Coloca(c.distancia);
        if (c.acompanado) {
            const Vector3D& e = espia->GetPosicion();
            const float a = UnidadesARadianes(int32_t(centinela->GetAngulo()));
            const float x = e.x - 50.0f * std::sin(a), y = e.y + 50.0f * std::cos(a);
            PoligonoMapa* suelo = espia->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
            ASSERT_NE(suelo, nullptr);
            comando->SetPosicion({x, y, suelo->GetAlturaEn(x, y)}, suelo, comando->GetAngulo());
        } else {
            comando->SetPosicion(posComando, sueloComando, anguloComando);
        }
        // The world's collision grid takes the moved characters in its tick.
        s_escena->Tick();
        s.Inicializa();
        s.SetDueno(centinela);
        s.PonFlagsAlerta(ALERTA_SOLDADO);
        int32_t visto = 0;
        for (int32_t tick = 0; tick < 10 && visto == 0; ++tick) {
            s_escena->Tick();
            if (s.estimulo.tipo == ESTIMULO_GRUPO_LEJANO || s.estimulo.tipo == ESTIMULO_ENEMIGO)
                visto = s.estimulo.tipo;
        }
        EXPECT_EQ(visto, c.tipo);
        EXPECT_EQ(espia->TieneCompaneroCerca(), c.acompanado);
    }
    centinela->QuitaEstado(PALABRA_ENTIDAD, 0x1000000);
    comando->SetPosicion(posComando, sueloComando, anguloComando);
    s.Inicializa();
    s.SetDueno(centinela);
}

}  // namespace

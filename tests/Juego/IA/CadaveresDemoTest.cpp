// What the soldiers do with a body, a fallen comrade and a route event in the running demo world,
// by day, where they walk: a body dragged away while a soldier comes to look at it, two soldiers
// discovering the same body, a soldier without the shout checking a comrade who is down, and a
// route event a patrolling guard does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/ConsultasSoldado.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/ZonasAlarma.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
#include "comun/SoldadoApartado.h"
#include "data/ParGlobal.h"

namespace {

constexpr uint32_t MUERTO = 0x1;

// The demo mission loaded for one test, the squad unseen by the soldiers.
class MundoDemo {
public:
    MundoDemo()
    {
        EXPECT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        anterior = g_ParGlobal;
        EXPECT_EQ(parametros.Inicializa(), 0);
        g_ParGlobal = &parametros;
        // The world was made before the global parameters were in place: its alarm zones last as
        // long as they say, as in the game.
        ZonasAlarma& zonas = *M().Gestores().GetZonasAlarma();
        zonas.Vacia();
        zonas.Inicializa(ZonasAlarma::GetDuracionParametro());
        ocultos.Oculta(M(), {"COMANDO", "ESPIA", "RATERO"});
    }
    ~MundoDemo()
    {
        ocultos.Muestra();
        // The pairings the soldiers made go with this world.
        GetRelacionesBichos().Vacia();
        g_ParGlobal = anterior;
    }
    Mundo& M() { return escena.GetMundo(); }
    ComporAlemanScript* Soldado(const char* nombre)
    {
        Bicho* b = M().BuscaBicho(nombre);
        return b != nullptr ? dynamic_cast<ComporAlemanScript*>(b->GetCompor()) : nullptr;
    }
    // The soldier stunned, killed by three syringe doses and left to fall and come to rest; the
    // place where he lies is the one he is remembered at.
    Bicho* Cadaver(const char* nombre)
    {
        ComporAlemanScript* s = Soldado(nombre);
        if (s == nullptr) return nullptr;
        int32_t ticks = 100;
        s->RecibeEvento(146, &ticks);
        for (int32_t t = 0; t < 3; ++t) escena.Tick();
        Bicho* jeringa = M().BuscaBicho("ESPIA");
        for (int32_t dosis = 0; dosis < 3; ++dosis) s->RecibeEvento(215, jeringa);
        for (int32_t t = 0; t < 100; ++t) escena.Tick();
        Bicho* b = s->GetDueno();
        if (!b->IsEstado(PALABRA_ENTIDAD, MUERTO)) return nullptr;
        const PosicionRecordada aqui{b->GetPosicion(), b->GetPoligono()};
        b->SetPosicionesMemoria(aqui, aqui);
        return b;
    }
    // Moves the bicho along x on the floor it reaches.
    void Arrastra(Bicho* b, float dx)
    {
        Vector3D p = b->GetPosicion();
        p.x += dx;
        GeometriaEscenario* g = M().GetGeometriaEscenario(b->GetEscenario());
        PoligonoMapa* suelo = g != nullptr ? g->GetPoligonoBajoPunto(p.x, p.y, p.z + 1.0f) : nullptr;
        ASSERT_NE(suelo, nullptr);
        b->SetPosicion(p, suelo, b->GetAngulo());
    }
    size_t Zonas() { return M().Gestores().GetZonasAlarma()->GetZonas().size(); }
    static ReferenciaObjetivo Ref(Bicho* b)
    {
        ReferenciaObjetivo r;
        r.SetBichoEnPosicion(b, {b->GetPosicion(), b->GetPoligono()});
        return r;
    }
    static bool En(const ComporAlemanScript* s, int32_t actividad)
    {
        return s->bloque.estado == SOLDADO_ACTIVIDAD && s->bloque.actividad == actividad;
    }

    escena_demo::EscenaDemo escena;
    ParGlobal parametros;
    ParGlobal* anterior = nullptr;
    prueba::EscuadraOculta ocultos;
};

TEST(CadaveresDemo, ABodyDraggedTenUnitsAwayEndsTheDiscoveryAtTheSecondApproachANearerOneDoesNot)
{
    struct Caso {
        float arrastre;
        bool sigue;  // he goes on to look at the body
    } casos[] = {{10.0f, false}, {9.5f, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arrastre);
        MundoDemo m;
        for (int32_t t = 0; t < 20; ++t) m.escena.Tick();
        Bicho* cuerpo = m.Cadaver("Guardia1");
        ComporAlemanScript* centinela = m.Soldado("CentinelaPuente");
        ASSERT_NE(cuerpo, nullptr);
        ASSERT_NE(centinela, nullptr);
        // The second guard waits by the body before his round: he would find it first and raise
        // the alarm the sentry hears.
        ASSERT_TRUE(ApartaSoldado(m.M().BuscaBicho("Guardia2")));
        ASSERT_TRUE(centinela->IniciaActividadConReferencia(6, MundoDemo::Ref(cuerpo)));
        std::vector<int32_t> fases;
        bool arrastrado = false;
        for (int32_t t = 0; t < 800 && MundoDemo::En(centinela, 6); ++t) {
            m.escena.Tick();
            if (!MundoDemo::En(centinela, 6)) break;
            const int32_t fase = centinela->bloque.faseActividad;
            if (fases.empty() || fases.back() != fase) fases.push_back(fase);
            // Dragged while he walks up to it the second time.
            if (fase == 28 && !arrastrado) {
                m.Arrastra(cuerpo, c.arrastre);
                arrastrado = true;
            }
            if (fase == 29) break;
        }
        ASSERT_TRUE(arrastrado);
        if (c.sigue) {
            EXPECT_EQ(fases, (std::vector<int32_t>{27, 28, 29}));
        } else {
            EXPECT_EQ(fases, (std::vector<int32_t>{27, 28}));
            EXPECT_FALSE(MundoDemo::En(centinela, 6)) << "back to his routine";
        }
    }
}

TEST(CadaveresDemo, OfTwoSoldiersDiscoveringABodyOnlyTheFirstShoutsTheAlarm)
{
    MundoDemo m;
    for (int32_t t = 0; t < 20; ++t) m.escena.Tick();
    Bicho* cuerpo = m.Cadaver("Guardia1");
    ComporAlemanScript* primero = m.Soldado("Guardia2");
    ComporAlemanScript* segundo = m.Soldado("CentinelaPuente");
    ASSERT_NE(cuerpo, nullptr);
    ASSERT_NE(primero, nullptr);
    ASSERT_NE(segundo, nullptr);
    const int32_t gritar = GetIndiceAnimacion("GRITAR_ALARMA");
    const size_t zonas = m.Zonas();
    // The phases each soldier went through, and whether he shouted.
    struct Vigilado {
        ComporAlemanScript* s;
        std::vector<int32_t> fases;
        bool grita = false;
    };
    auto sigue = [&](Vigilado& v, int32_t ticks) {
        for (int32_t t = 0; t < ticks && MundoDemo::En(v.s, 6); ++t) {
            m.escena.Tick();
            if (!MundoDemo::En(v.s, 6)) break;
            if (v.fases.empty() || v.fases.back() != v.s->bloque.faseActividad)
                v.fases.push_back(v.s->bloque.faseActividad);
            if (v.s->animacionEspecial == gritar) v.grita = true;
        }
    };
    Vigilado a{primero, {}, false}, b{segundo, {}, false};
    ASSERT_TRUE(primero->IniciaActividadConReferencia(6, MundoDemo::Ref(cuerpo)));
    sigue(a, 1200);
    EXPECT_FALSE(MundoDemo::En(primero, 6));
    EXPECT_EQ(a.fases, (std::vector<int32_t>{27, 28, 29, 30, 31}));
    EXPECT_TRUE(a.grita);
    EXPECT_EQ(ComporAlemanScript::GetDescubridor(cuerpo), primero->GetDueno());
    EXPECT_EQ(m.Zonas(), zonas + 1) << "the first raises the alarm";

    // The second comes while the first's alarm still covers the place: he calls the alarm,
    // which adds nothing, and goes back to his routine where the shout would be.
    ASSERT_TRUE(segundo->IniciaActividadConReferencia(6, MundoDemo::Ref(cuerpo)));
    sigue(b, 1200);
    EXPECT_FALSE(MundoDemo::En(segundo, 6));
    EXPECT_EQ(b.fases, (std::vector<int32_t>{27, 28, 29, 30})) << "phase 31 ends as it begins";
    EXPECT_FALSE(b.grita);
    EXPECT_EQ(ComporAlemanScript::GetDescubridor(cuerpo), primero->GetDueno()) << "the first keeps the body";
    EXPECT_EQ(m.Zonas(), zonas + 1);
}

TEST(CadaveresDemo, ASoldierWithoutTheShoutRaisesTheAlarmAsSoonAsHeFindsHisComradeDown)
{
    // The comrade is down as the soldier's public block says it: its third byte set. No soldier
    // of the game sets it yet, so the comrade's published block is one of the test's.
    for (const bool conGrito : {true, false}) {
        SCOPED_TRACE(conGrito ? "with the shout" : "without the shout");
        BloquePublicoSoldado caido;  // outlives the world that points at it
        MundoDemo m;
        for (int32_t t = 0; t < 20; ++t) m.escena.Tick();
        Bicho* companero = m.M().BuscaBicho("Guardia1");
        ComporAlemanScript* centinela = m.Soldado("CentinelaPuente");
        ASSERT_NE(companero, nullptr);
        ASSERT_NE(centinela, nullptr);
        ASSERT_TRUE(ApartaSoldado(companero));
        caido.flagsPublicos = 0x10000;
        companero->SetTipoCompor(TIPO_COMPOR_SOLDADO, &caido);
        ASSERT_TRUE(centinela->IniciaActividadConBicho(41, companero));
        const size_t zonas = m.Zonas();
        int32_t enGrito = -1, conAlarma = -1;
        for (int32_t t = 0; t < 1000 && MundoDemo::En(centinela, 41); ++t) {
            // Once he stands by his comrade, a soldier whose animations have no shout.
            if (!conGrito && centinela->bloque.faseActividad == 142) {
                Animador* a = centinela->GetDueno()->GetAnimador();
                ASSERT_NE(a, nullptr);
                if (a->TieneAnimacion(GetIndiceAnimacion("GRITAR_ALARMA"))) {
                    ASSERT_EQ(a->CargaRepresentacion("WILLIS.ANI"), 0);
                    ASSERT_FALSE(centinela->GetDueno()->TieneAnimacion(GetIndiceAnimacion("GRITAR_ALARMA")));
                }
            }
            m.escena.Tick();
            if (enGrito < 0 && MundoDemo::En(centinela, 41) && centinela->bloque.faseActividad == 144) enGrito = t;
            if (conAlarma < 0 && m.Zonas() > zonas) conAlarma = t;
        }
        EXPECT_FALSE(MundoDemo::En(centinela, 41));
        ASSERT_GE(conAlarma, 0) << "the alarm was raised";
        ASSERT_GE(enGrito, 0);
        if (conGrito)
            EXPECT_GT(conAlarma, enGrito) << "at the shout's mark";
        else
            EXPECT_EQ(conAlarma, enGrito) << "as the shout would begin";
    }
}

// What the senses turn into kind 37 is a covered pit; checking it, the soldier looks into it and
// raises the alarm when an enemy fell in (the third byte of its record), and goes back to his
// routine when none did. The pit's behaviour is not the soldier's: its record is the test's.
TEST(CadaveresDemo, ASoldierCheckingAPitRaisesTheAlarmOnlyWhenAComradeFellIn)
{
    for (const bool caido : {true, false}) {
        SCOPED_TRACE(caido ? "a comrade fell in" : "an empty pit");
        // armada, a byte, activada, descubierta, anulada, usada (outlives the world that points at it)
        uint8_t foso[6] = {0, 0, uint8_t(caido ? 1 : 0), 1, 1, 1};
        MundoDemo m;
        for (int32_t t = 0; t < 20; ++t) m.escena.Tick();
        Bicho* pozo = m.M().BuscaBicho("Guardia1");
        ComporAlemanScript* centinela = m.Soldado("CentinelaPuente");
        ASSERT_NE(pozo, nullptr);
        ASSERT_NE(centinela, nullptr);
        ASSERT_TRUE(ApartaSoldado(pozo));
        pozo->SetTipoCompor(TPB_TRAMPA_FOSO, &foso);
        ASSERT_TRUE(centinela->IniciaActividadConBicho(41, pozo));
        const size_t zonas = m.Zonas();
        std::vector<int32_t> fases;
        for (int32_t t = 0; t < 1000 && MundoDemo::En(centinela, 41); ++t) {
            m.escena.Tick();
            const int32_t f = centinela->bloque.faseActividad;
            if (MundoDemo::En(centinela, 41) && (fases.empty() || fases.back() != f)) fases.push_back(f);
        }
        EXPECT_FALSE(MundoDemo::En(centinela, 41));
        if (caido) {
            EXPECT_EQ(fases, (std::vector<int32_t>{141, 143, 142, 144}));
            EXPECT_EQ(m.Zonas(), zonas + 1) << "the alarm was raised";
        } else {
            EXPECT_EQ(fases, (std::vector<int32_t>{141, 142}));
            EXPECT_EQ(m.Zonas(), zonas);
        }
    }
}

// A patrolling guard's line: where he is and where his round is.
std::string LineaRonda(ComporAlemanScript& s)
{
    const Vector3D& p = s.GetDueno()->GetPosicion();
    PatrullaGrabada* r = s.GetGestorMovimiento() != nullptr ? s.GetGestorMovimiento()->GetPatrulla() : nullptr;
    char texto[96];
    std::snprintf(texto, sizeof texto, "(%.3f %.3f) %d/%d ronda %d\n", double(p.x), double(p.y), s.bloque.estado,
                  s.bloque.tipoEstado8, r != nullptr ? r->GetEstado() : -1);
    return texto;
}

TEST(EventosRutaDemo, ARouteEventNotAmongTheGuardsOwnIsIgnored)
{
    // The same round of the second guard with and without an event he does not know.
    std::string sin, con;
    for (std::string* registro : {&sin, &con}) {
        MundoDemo m;
        ComporAlemanScript* guardia = m.Soldado("Guardia2");
        ASSERT_NE(guardia, nullptr);
        for (int32_t t = 0; t < 150; ++t) {
            if (t == 30 && registro == &con) {
                uint32_t ajeno = CodigoEventoRuta("VADO");
                guardia->RecibeEvento(50, &ajeno);
            }
            m.escena.Tick();
            *registro += LineaRonda(*guardia);
        }
        ASSERT_EQ(guardia->bloque.tipoEstado8, 2) << "he is on his round";
        if (registro == &con) {
            // One of his own reaches his round: there is no round of that name, so it has none.
            PatrullaGrabada* ronda = guardia->GetGestorMovimiento()->GetPatrulla();
            ASSERT_NE(ronda, nullptr);
            EXPECT_NE(ronda->GetEstado(), PATRULLA_SIN_RUTA);
            uint32_t suyo = CodigoEventoRuta("RODE");
            guardia->RecibeEvento(50, &suyo);
            EXPECT_EQ(ronda->GetEstado(), PATRULLA_SIN_RUTA);
        }
    }
    EXPECT_EQ(con, sin);
}

}  // namespace

// The soldier's activities: the framework (phases, masks, putting a start off while holstering),
// the stimulus reaction, raising the alarm, looking, investigating and shrugging, holding the post;
// and the release of a recorded patrol.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../Mundo/SonidoFisicoCallado.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Script/ZonasAlarma.h"
#include "BloqueSoldadoPrueba.h"
#include "MundoSoldadoPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

using prueba_ia::Bloque;
using prueba_ia::Carga;
using prueba_ia::Semilla;

constexpr const char* ARMADO = ".ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";
// One degree as a binary angle.
constexpr uint32_t GRADO = 11930465u;

class ActividadesSoldadoTest : public prueba_ia::MundoSoldado {
protected:
    ActividadesSoldadoTest()
    {
        PonPropio(mundo.Gestores().GetGestorSndFis(), reinterpret_cast<GestorSndFis*>(&marcaSonido),
                  [](GestorSndFis*) {});
        PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
        mundo.Gestores().GetGestorRuidos()->Inicializa();
        PonPropio(mundo.Gestores().GetZonasAlarma(), new ZonasAlarma);
        mundo.Gestores().GetZonasAlarma()->Inicializa(750);
        PonCaraSonidoFisico(&sonidos);
        espia.SetNombre("Espia");
        espia.SetEscenario(0);
        espia.PonPosicion({400.0f, 200.0f, 0.0f});
        espia.SetPoligono(escenas.Suelo(0));
    }
    ~ActividadesSoldadoTest() override
    {
        for (auto& [bicho, compor] : otros) compor->QuitaDueno();
        // The pairings the soldiers made go with this world.
        GetRelacionesBichos().Vacia();
        PonCaraSonidoFisico(nullptr);
        mundo.Gestores().GetGestorRuidos().reset();
        mundo.Gestores().GetGestorSndFis().reset();
    }
    std::unique_ptr<ComporAlemanScript> Lee(const std::string& claves)
    {
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0) << claves;
        auto c = std::make_unique<ComporAlemanScript>();
        EXPECT_EQ(c->Inicializa(fichero->GetRaiz()), 0);
        ficheros.push_back(std::move(fichero));
        return c;
    }
    // A soldier bound to the fixture's bicho, past its first tick (holding its post).
    ComporAlemanScript& Soldado(const std::string& claves = ARMADO)
    {
        ComporAlemanScript* c = Lee(claves).release();
        soldado.PonCompor(c);
        EXPECT_EQ(c->SetDueno(&soldado), 0);
        c->Actualiza();
        return *c;
    }
    // A second soldier standing where the first one stands.
    ComporAlemanScript& Otro(const std::string& claves = ARMADO)
    {
        auto bicho = std::make_unique<Bicho>();
        bicho->SetNombre("Guardia2");
        bicho->SetEscenario(0);
        bicho->PonPosicion(soldado.GetPosicion());
        bicho->SetPoligono(escenas.Suelo(0));
        auto c = Lee(claves);
        EXPECT_EQ(c->SetDueno(bicho.get()), 0);
        c->Actualiza();
        otros.emplace_back(std::move(bicho), std::move(c));
        return *otros.back().second;
    }
    // Puts the stimulus alone at the front of the soldier's queue, as new.
    static void Estimula(ComporAlemanScript& s, int32_t tipo, Bicho* objetivo, const PosicionObjetivo& pos = {})
    {
        Estimulo e;
        e.tipo = tipo;
        e.clase = GetTipoEstimulo(tipo).clase;
        if (objetivo != nullptr) e.objetivo.SetBicho(objetivo);
        e.posicion = pos;
        Sentidos& sen = *s.GetSentidos();
        sen.cola.Vacia();
        ASSERT_TRUE(sen.cola.AnadeAlFinal(e));
        sen.frenteNuevo = 1;
    }
    PosicionObjetivo Punto(float x, float y) const { return {{x, y, 0.0f}, escenas.Suelo(0)}; }
    size_t Zonas() const { return mundo.Gestores().GetZonasAlarma()->GetZonas().size(); }
    size_t Ruidos() const { return size_t(mundo.Gestores().GetGestorRuidos()->pendientes.GetCuenta()); }
    size_t Voces(const char* codigo) const
    {
        return size_t(std::count(sonidos.sonados.begin(), sonidos.sonados.end(), codigo));
    }
    int32_t Bloqueo(ComporAlemanScript& s, int32_t tipo) const { return s.GetSentidos()->memoria[tipo].ticksBloqueo; }

    int marcaSonido = 0;
    prueba_ia::SonidosContados sonidos;
    Bicho espia;
    std::vector<std::pair<std::unique_ptr<Bicho>, std::unique_ptr<ComporAlemanScript>>> otros;
};

// ---- The framework ----------------------------------------------------------------------------

TEST_F(ActividadesSoldadoTest, APhaseSetsTheThresholdAndTheIgnoredKinds)
{
    ComporAlemanScript& s = Soldado();
    Sentidos& sen = *s.GetSentidos();
    struct Caso {
        int32_t fase;
        int32_t tipoUmbral;
        std::vector<int32_t> ignorados;
    } casos[] = {
        {3, 39, {38, 35, 36}}, {50, 41, {23, 6, 21, 22}}, {65, 48, {}}, {136, 9, {}}, {145, 0, {}}, {33, 31, {31, 30}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fase);
        // Kinds ignored by an earlier phase are attended again.
        sen.memoria[12].habilitado = 0;
        s.PonFase(c.fase);
        EXPECT_EQ(s.bloque.faseActividad, c.fase);
        EXPECT_EQ(sen.prioridadMinima, PrioridadEstimulo(c.tipoUmbral));
        for (int32_t t = 1; t < NUM_TIPOS_ESTIMULO; ++t) {
            const bool ignorado = std::find(c.ignorados.begin(), c.ignorados.end(), t) != c.ignorados.end();
            EXPECT_EQ(sen.memoria[t].habilitado, ignorado ? 0 : 1) << "kind " << t;
        }
    }
    s.PonFase(146);
    EXPECT_EQ(s.bloque.faseActividad, 33) << "a phase outside the table is not entered";
}

TEST_F(ActividadesSoldadoTest, EndingAnActivityClearsOnlyItsMaskBits)
{
    ComporAlemanScript& s = Soldado();
    struct Caso {
        int32_t actividad;
        uint32_t quitados;
    } casos[] = {{32, 0x206}, {17, 0x2206}, {42, 0x220E}, {40, 0x2206}, {0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.actividad);
        soldado.PonEstado(PALABRA_COMPOR_1, 0xFFFF);
        s.bloque.estado = SOLDADO_ACTIVIDAD;
        s.bloque.actividad = c.actividad;
        s.TerminaActividad(1);
        EXPECT_EQ(soldado.GetEstado(PALABRA_COMPOR_1), 0xFFFFu & ~c.quitados);
    }
    // Entering a state writes its mask: an activity, a kind of the post.
    soldado.QuitaEstado(PALABRA_COMPOR_1, 0xFFFFFFFF);
    s.IniciaMirarPunto(Punto(150, 200));
    EXPECT_EQ(soldado.GetEstado(PALABRA_COMPOR_1), 0x2206u);
    s.QuedaQuieto();
    EXPECT_EQ(soldado.GetEstado(PALABRA_COMPOR_1), 0x220Eu);
}

TEST_F(ActividadesSoldadoTest, AStartWithTheWeaponDrawnWaitsForTheHolsterUnlessItKeepsIt)
{
    ComporAlemanScript& s = Soldado();
    Disparador& d = *s.GetDisparador();
    // Activity 6 keeps a drawn weapon: no wait even while aiming.
    d.desenfundado = 1;
    d.estado = DISPARADOR_DISPARANDO;
    Estimula(s, 31, &espia, Punto(400, 200));
    ReferenciaObjetivo cuerpo;
    cuerpo.SetBicho(&espia);
    EXPECT_TRUE(s.IniciaActividadConReferencia(6, cuerpo));
    EXPECT_EQ(s.bloque.estado, SOLDADO_ACTIVIDAD);

    // Activity 27 does not: leaving an activity with the weapon drawn, the soldier waits in state 7
    // and holsters first.
    Bicho tabaco;
    tabaco.SetNombre("Tabaco");
    tabaco.SetPoligono(escenas.Suelo(0));
    s.IniciaMirarPunto(Punto(150, 200));
    d.desenfundado = 1;
    d.estado = DISPARADOR_LISTO;
    Estimula(s, 50, &tabaco, Punto(120, 200));
    EXPECT_TRUE(s.ReaccionaAEstimulo(false));
    EXPECT_EQ(s.bloque.estado, SOLDADO_ESPERA_PETICION);
    EXPECT_EQ(s.peticionPendiente, 2);
    EXPECT_EQ(s.actividadPendiente, 27);
    EXPECT_EQ(s.args.act27.GetObjetivo(), &tabaco) << "the tobacco is kept for the replay";
    Semilla("esperando_enfunde", Bloque(s));
    s.IniciaActividadPendiente();
    // Replayed on the holstered report: he walks to the tobacco.
    EXPECT_EQ(s.bloque.estado, SOLDADO_ACTIVIDAD);
    EXPECT_EQ(s.bloque.actividad, 27);
    EXPECT_EQ(s.bloque.faseActividad, 88);
    EXPECT_EQ(s.peticionPendiente, 0);
}

TEST_F(ActividadesSoldadoTest, AStartDuringTheWaitRunsAtOnceAndDropsTheStoredRequest)
{
    ComporAlemanScript& s = Soldado();
    s.IniciaMirarPunto(Punto(140, 200));
    s.GetDisparador()->desenfundado = 1;
    s.IniciaIrYMirar(Punto(150, 200));
    ASSERT_EQ(s.bloque.estado, SOLDADO_ESPERA_PETICION);
    ASSERT_EQ(s.actividadPendiente, 38);
    s.IniciaMirarPunto(Punto(160, 200));
    EXPECT_EQ(s.bloque.estado, SOLDADO_ACTIVIDAD);
    EXPECT_EQ(s.bloque.actividad, 17);
    s.GetDisparador()->estado = DISPARADOR_APUNTADO_TERMINADO;
    for (int32_t i = 0; i < 3; ++i) s.Actualiza();
    EXPECT_EQ(s.bloque.actividad, 17) << "the stored walk is not replayed";
}

TEST_F(ActividadesSoldadoTest, ActivitiesOfOtherPartsShrugAndIgnoreTheirStimulus)
{
    // The activities this soldier does not carry out yet; each one, asked for by a stimulus,
    // ignores that stimulus for 3000 ticks and shrugs instead, so the stimulus does not loop.
    const std::vector<int32_t> sinActuar = {26};
    std::vector<int32_t> hallados;
    for (int32_t a = 1; a <= NUM_ACTIVIDADES; ++a)
        if (!GetFilaActividad(a)->disponible) hallados.push_back(a);
    EXPECT_EQ(hallados, sinActuar);
    ComporAlemanScript& s = Soldado();
    for (int32_t a : sinActuar) {
        SCOPED_TRACE(a);
        s.QuedaQuieto();
        s.GetSentidos()->FijaBloqueo(4, 0);
        s.tipoEnReaccion = 4;
        EXPECT_TRUE(s.ActividadSinActuar(a));
        s.tipoEnReaccion = 0;
        EXPECT_EQ(s.bloque.actividad, 42);
        EXPECT_EQ(Bloqueo(s, 4), 3000);
    }
}

TEST_F(ActividadesSoldadoTest, AReadBackBlockWithNumbersOutsideTheTablesIsRefused)
{
    ComporAlemanScript& s = Soldado();
    struct Caso {
        const char* que;
        void (*estropea)(ComporAlemanScript&);
    } casos[] = {
        {"activity 43", [](ComporAlemanScript& c) { c.bloque.actividad = 43; }},
        {"negative activity", [](ComporAlemanScript& c) { c.bloque.actividad = -1; }},
        {"phase 146", [](ComporAlemanScript& c) { c.bloque.faseActividad = 146; }},
        {"pending activity 99", [](ComporAlemanScript& c) { c.actividadPendiente = 99; }},
        {"pending request kind 4", [](ComporAlemanScript& c) { c.peticionPendiente = 4; }},
        {"post kind 4", [](ComporAlemanScript& c) { c.bloque.tipoEstado8 = 4; }},
        {"pending post kind -1", [](ComporAlemanScript& c) { c.args.tipoEstado8Pendiente = -1; }},
        {"pending stimulus kind 52", [](ComporAlemanScript& c) { c.args.tipoEstimuloPendiente = 52; }},
        {"smoking in a phase of another activity", [](ComporAlemanScript& c) { c.bloque.actividad = 27; }},
        {"the sleeper in phase 110",
         [](ComporAlemanScript& c) {
             c.bloque.actividad = 32;
             c.bloque.faseActividad = 110;
         }},
        {"smoking stage 4", [](ComporAlemanScript& c) { c.args.act27Palabras[2] = 4; }},
        {"aimed flag 2", [](ComporAlemanScript& c) { c.args.act30Byte = 2; }},
        {"keep-sight flag 2", [](ComporAlemanScript& c) { c.args.act32Byte = 2; }},
        {"chat told flag 2", [](ComporAlemanScript& c) { c.args.act21Byte1 = 2; }},
    };
    s.IniciaMirarPunto(Punto(150, 200));
    const std::vector<uint8_t> bueno = Bloque(s);
    Semilla("mirando", bueno);
    {
        ComporAlemanScript copia;
        ASSERT_EQ(Carga(copia, bueno), 0);
        EXPECT_EQ(copia.bloque.actividad, 17);
        EXPECT_EQ(copia.bloque.faseActividad, 65);
        EXPECT_EQ(Bloque(copia), bueno);
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ComporAlemanScript copia;
        ASSERT_EQ(Carga(copia, bueno), 0);
        c.estropea(copia);
        const std::vector<uint8_t> malo = Bloque(copia);
        ComporAlemanScript otra;
        EXPECT_NE(Carga(otra, malo), 0);
        EXPECT_FALSE(otra.IsInicializado());
    }
}

// ---- The reaction -----------------------------------------------------------------------------

TEST_F(ActividadesSoldadoTest, TheReactionByStimulusKind)
{
    Bicho botella;
    botella.SetNombre("Botella");
    botella.SetPoligono(escenas.Suelo(0));
    struct Caso {
        const char* que;
        const char* claves;
        int32_t tipo;
        void (*prepara)(ComporAlemanScript&, Bicho&);
        bool reacciona;
        int32_t actividad;  // 0: the soldier still holds his post
        int32_t bloqueado;  // a kind now ignored for 3000 ticks, or 0
    } casos[] = {
        {"climbing never reacts", ARMADO, 26, [](ComporAlemanScript&, Bicho& d) { d.SetEstadoFisico(2); }, false, 0, 0},
        {"movement state 14", ARMADO, 26, [](ComporAlemanScript&, Bicho& d) { d.SetEstadoFisico(14); }, false, 0, 0},
        {"movement state 15", ARMADO, 26, [](ComporAlemanScript&, Bicho& d) { d.SetEstadoFisico(15); }, false, 0, 0},
        {"a busy weapon ignores an explosion", ARMADO, 26,
         [](ComporAlemanScript& s, Bicho&) { s.GetDisparador()->estado = DISPARADOR_DESENFUNDANDO; }, false, 0, 0},
        {"an explosion is investigated", ARMADO, 26, nullptr, true, 22, 0},
        {"a heard alarm is investigated", ARMADO, 29, nullptr, true, 22, 0},
        {"a noise is looked at", ARMADO, 27, nullptr, true, 17, 0},
        {"a seen alarm-giver: run to raise the alarm", ARMADO, 9, nullptr, true, 39, 0},
        {"a seen enemy, no firearm in hand: the melee hit", ARMADO, 4, nullptr, true, 37, 0},
        {"kinds without reaction", ARMADO, 18, nullptr, false, 0, 0},
        {"an unarmed soldier shouts", ".DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]", 8,
         [](ComporAlemanScript& s, Bicho&) { s.flags |= SOLDADO_SIN_ARMA; }, true, 40, 0},
        {"an armed grenadier throws even with a busy weapon", ARMADO, 8,
         [](ComporAlemanScript& s, Bicho& d) {
             d.PonEstado(PALABRA_ENTIDAD, 0x1000000);
             s.numGranadas = 2;
             s.GetDisparador()->estado = DISPARADOR_DISPARANDO;
         },
         true, 10, 0},
        {"an armed soldier without grenades and a busy weapon", ARMADO, 8,
         [](ComporAlemanScript& s, Bicho&) { s.GetDisparador()->estado = DISPARADOR_DISPARANDO; }, false, 0, 0},
        {"a calm soldier shrugs at a bottle", ".QUEDARSE_EN_EL_SITIO 1 .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]", 46,
         nullptr, true, 42, 46},
        {"an alert one goes for it", ARMADO, 46, nullptr, true, 36, 0},
        {"a calm soldier shrugs at cigarettes", ".QUEDARSE_EN_EL_SITIO 1 .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]", 47,
         nullptr, true, 42, 47},
        {"a decoy", ARMADO, 43, nullptr, true, 18, 0},
        {"the decoy after three investigated", ARMADO, 43,
         [](ComporAlemanScript& s, Bicho&) { s.args.ignoraSenuelos = 1; }, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        soldado.SetEstadoFisico(0);
        soldado.QuitaEstado(PALABRA_CRIATURA, 0xFFFFFFFF);
        ComporAlemanScript& s = Soldado(c.claves);
        if (c.prepara != nullptr) c.prepara(s, soldado);
        const int32_t relaciones = GetRelacionesBichos().GetNumRelaciones();
        Bicho* objetivo = c.tipo == 46 || c.tipo == 47 ? &botella : &espia;
        Estimula(s, c.tipo, objetivo, Punto(300, 200));
        EXPECT_EQ(s.ReaccionaAEstimulo(false), c.reacciona);
        if (c.actividad == 0) {
            EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
        } else {
            EXPECT_EQ(s.bloque.estado, SOLDADO_ACTIVIDAD);
            EXPECT_EQ(s.bloque.actividad, c.actividad);
        }
        if (c.bloqueado != 0) EXPECT_EQ(Bloqueo(s, c.bloqueado), 3000);
        // Shrugging at an object marks it as seen; going for it does not.
        const bool marcado = (c.claves[1] == 'Q' && (c.tipo == 46 || c.tipo == 47)) || c.actividad == 36;
        EXPECT_EQ(GetRelacionesBichos().GetNumRelaciones(), relaciones + (marcado ? 1 : 0));
        s.Desempareja();
        soldado.SetEstadoFisico(0);
    }
}

TEST_F(ActividadesSoldadoTest, AnUnarmedSoldierShoutsOnceForTwoSightings)
{
    ComporAlemanScript& s = Soldado(".DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]");
    s.flags |= SOLDADO_SIN_ARMA;
    Estimula(s, 8, &espia);
    EXPECT_TRUE(s.ReaccionaAEstimulo(false));
    ASSERT_EQ(s.bloque.actividad, 40);
    EXPECT_EQ(Voces("AL02"), 1u);
    Estimula(s, 8, &espia);
    EXPECT_FALSE(s.ReaccionaAEstimulo(false)) << "already shouting";
    EXPECT_EQ(Voces("AL02"), 1u);
}

// ---- Raising the alarm ------------------------------------------------------------------------

TEST_F(ActividadesSoldadoTest, RunningToRaiseTheAlarmAddsOneZoneForTwoSoldiers)
{
    ComporAlemanScript& s = Soldado();
    s.IniciaCorrerAlarma(Punto(300, 200));
    ASSERT_EQ(s.bloque.actividad, 39);
    EXPECT_EQ(s.bloque.faseActividad, 136);
    // Without the shouting animation the alarm is raised at once.
    EXPECT_EQ(Zonas(), 1u);
    EXPECT_EQ(Ruidos(), 1u);
    EXPECT_EQ(Voces("AL02"), 1u);
    ComporAlemanScript& otro = Otro();
    otro.IniciaCorrerAlarma(Punto(300, 200));
    EXPECT_EQ(Voces("AL02"), 2u) << "heard";
    EXPECT_EQ(Zonas(), 1u) << "inside the first zone: no second";
    EXPECT_EQ(Ruidos(), 1u) << "and no second noise";
}

TEST_F(ActividadesSoldadoTest, OnTerrainKind4TheAlarmIsRaisedSilently)
{
    ComporAlemanScript& s = Soldado();
    const uint8_t antes = escenas.Suelo(0)->tipoTerreno;
    escenas.Suelo(0)->tipoTerreno = 4;
    s.IniciaCorrerAlarma(Punto(300, 200));
    escenas.Suelo(0)->tipoTerreno = antes;
    EXPECT_EQ(Voces("AL02"), 0u);
    EXPECT_EQ(Zonas(), 1u);
    EXPECT_EQ(Ruidos(), 1u);
}

TEST_F(ActividadesSoldadoTest, AfterTheAlarmWaitACalmSoldierShrugsAndAnAlertOneRuns)
{
    struct Caso {
        const char* claves;
        int32_t actividad;
        int32_t fase;
        int32_t bloqueo9;
    } casos[] = {
        {".QUEDARSE_EN_EL_SITIO 1 .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]", 42, 145, 3000},
        {ARMADO, 39, 138, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.claves);
        ComporAlemanScript& s = Soldado(c.claves);
        s.IniciaCorrerAlarma(Punto(300, 200));
        s.GetSentidos()->cola.Vacia();
        int32_t ticks = 0;
        while (s.bloque.faseActividad <= 137 && s.bloque.actividad == 39 && ticks < 1000) {
            s.ActualizaCorrerAlarma();
            ++ticks;
        }
        EXPECT_GE(ticks, 250);
        EXPECT_LE(ticks, 252);
        EXPECT_EQ(s.bloque.actividad, c.actividad);
        EXPECT_EQ(s.bloque.faseActividad, c.fase);
        EXPECT_EQ(Bloqueo(s, 9), c.bloqueo9);
    }
}

TEST_F(ActividadesSoldadoTest, APointOutsideEverySectorDoesNotStartTheRun)
{
    ComporAlemanScript& s = Soldado();
    s.IniciaCorrerAlarma({{300, 200, 0}, nullptr});
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(Zonas(), 0u);
}

TEST_F(ActividadesSoldadoTest, ShoutingOnTheSpotLasts100TicksAtLeastWithoutAZone)
{
    ComporAlemanScript& s = Soldado();
    ReferenciaObjetivo objetivo;
    objetivo.SetBicho(&espia);
    s.GritaAlarma(objetivo);
    ASSERT_EQ(s.bloque.actividad, 40);
    EXPECT_EQ(s.bloque.faseActividad, 140);
    EXPECT_EQ(Ruidos(), 1u);
    EXPECT_EQ(Voces("AL02"), 1u);
    EXPECT_EQ(Zonas(), 0u);
    int32_t ticks = 0;
    while (s.bloque.estado == SOLDADO_ACTIVIDAD && s.bloque.actividad == 40 && ticks < 1000) {
        s.ActualizaGritaAlarma();
        ++ticks;
    }
    EXPECT_GE(ticks, 100);
    EXPECT_LT(ticks, 1000);
}

// ---- Looking, investigating, shrugging ----------------------------------------------------------

TEST_F(ActividadesSoldadoTest, LookingHolds125TicksAndOnlyAFartherPointRestartsIt)
{
    ComporAlemanScript& s = Soldado();
    s.IniciaMirarPunto(Punto(300, 200));
    ASSERT_EQ(s.bloque.actividad, 17);
    s.PonFase(66);
    s.args.act17Palabra = 125;
    // The same noise again within 5 of the point (the senses keep it at the front without a new
    // mark) changes nothing.
    Estimula(s, 27, nullptr, Punto(303, 203));
    s.GetSentidos()->frenteNuevo = 0;
    s.ActualizaMirarPunto();
    EXPECT_EQ(s.bloque.faseActividad, 66);
    EXPECT_EQ(s.args.act17Palabra, 124);
    int32_t ticks = 1;
    s.GetSentidos()->cola.Vacia();
    while (s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 1000) {
        s.ActualizaMirarPunto();
        ++ticks;
    }
    EXPECT_EQ(ticks, 125);
    // A farther one restarts the look at the new point.
    s.IniciaMirarPunto(Punto(300, 200));
    s.PonFase(66);
    Estimula(s, 48, nullptr, Punto(320, 200));
    s.ActualizaMirarPunto();
    EXPECT_EQ(s.bloque.actividad, 17);
    EXPECT_EQ(s.bloque.faseActividad, 65);
    EXPECT_EQ(s.args.act17.posicion.x, 320.0f);
}

TEST_F(ActividadesSoldadoTest, AnAlertSoldierRunsToInvestigateAndACalmOneWatches150Ticks)
{
    {
        ComporAlemanScript& s = Soldado();
        s.IniciaInvestigar(Punto(300, 200));
        EXPECT_EQ(s.bloque.actividad, 22);
        EXPECT_EQ(s.bloque.faseActividad, 78) << "alert: he runs there";
        s.IniciaInvestigarB(Punto(300, 200));
        EXPECT_EQ(s.bloque.actividad, 23);
        EXPECT_EQ(s.bloque.faseActividad, 81);
    }
    ComporAlemanScript& s = Soldado(".QUEDARSE_EN_EL_SITIO 1 .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]");
    s.IniciaInvestigar(Punto(300, 200));
    EXPECT_EQ(s.bloque.faseActividad, 80) << "calm: he watches from where he stands";
    int32_t ticks = 0;
    while (s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 1000) {
        s.ActualizaInvestigar();
        ++ticks;
    }
    EXPECT_EQ(ticks, 151);
    // A point in no scenario of his is given up at once.
    s.IniciaInvestigar({{300, 200, 0}, nullptr});
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
}

TEST_F(ActividadesSoldadoTest, StartingTheSecondInvestigationOrTheShrugAgainChangesNothing)
{
    ComporAlemanScript& s = Soldado();
    s.IniciaInvestigarB(Punto(300, 200));
    s.IniciaInvestigarB(Punto(350, 250));
    EXPECT_EQ(s.args.act23.posicion.x, 300.0f);
    s.EncogeHombros();
    ASSERT_EQ(s.bloque.actividad, 42);
    s.bloque.faseActividad = 0;
    s.EncogeHombros();
    EXPECT_EQ(s.bloque.faseActividad, 0);
    // Without a shrug animation for his posture nothing plays: back to the routine next tick.
    s.ActualizaEncogeHombros();
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
}

// ---- Holding the post -------------------------------------------------------------------------

// (The recorded patrol, kind 2, is played by the door guard of the demo world.)
TEST_F(ActividadesSoldadoTest, TheIdleSoldierChoosesHowToHoldHisPost)
{
    struct Caso {
        const char* claves;
        int32_t tipo;
    } casos[] = {
        {ARMADO, 0},
        {".PUEDE_VOLVER_A_RUTA 0 .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.claves);
        ComporAlemanScript& s = Soldado(c.claves);
        EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
        EXPECT_EQ(s.bloque.tipoEstado8, c.tipo);
    }
}

TEST_F(ActividadesSoldadoTest, TheDriftCheckWalksBackOrTurnsBack)
{
    struct Caso {
        const char* que;
        Vector3D desplazamiento;
        uint32_t giro;
        int32_t tipo;
        uint8_t volviendo;
    } casos[] = {
        {"left where he was", {0, 0, 0}, 0, 1, 0},
        {"pushed 6 units: walks back", {6, 0, 0}, 0, 0, 1},
        {"pushed 4 units: stays", {4, 0, 0}, 0, 1, 0},
        {"turned 2 degrees: stays", {0, 0, 0}, 2 * GRADO, 1, 0},
        {"turned 3 degrees: turns back", {0, 0, 0}, 3 * GRADO + 1, 0, 0},
        {"turned 3 degrees the other way", {0, 0, 0}, 0u - 3 * GRADO - 1, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        soldado.PonPosicion({100.5f, 200.25f, 0.0f});
        soldado.SetAngulo(0);
        ComporAlemanScript& s = Soldado();
        s.QuedaEnPuesto();
        ASSERT_EQ(s.bloque.tipoEstado8, 1);
        const Vector3D p = soldado.GetPosicion();
        soldado.PonPosicion({p.x + c.desplazamiento.x, p.y + c.desplazamiento.y, p.z});
        soldado.SetAngulo(c.giro);
        s.CompruebaPuesto();
        EXPECT_EQ(s.bloque.tipoEstado8, c.tipo);
        EXPECT_EQ(s.args.bytePuesto, c.volviendo);
    }
}

TEST_F(ActividadesSoldadoTest, APredefinedPostAsksForItsPostureAndAnUnreachablePostEndsStandingStill)
{
    ComporAlemanScript& s = Soldado();
    PosicionNombrada puesto;
    puesto.estado = EL_AGACHADO;
    puesto.angulo = 0;
    s.posPredef = &puesto;
    s.QuedaEnPuesto();
    s.CompruebaPuesto();
    EXPECT_EQ(s.bloque.tipoEstado8, 0) << "standing where he should crouch";
    s.posPredef = nullptr;
    // Walking back to a post he cannot reach: he stands still rather than retrying.
    s.posInicial = Punto(2000, 2000);
    s.IniciaPuesto(false);
    ASSERT_EQ(s.args.bytePuesto, 1);
    for (int32_t i = 0; i < 5 && s.bloque.tipoEstado8 == 0; ++i) {
        s.GetGestorMovimiento()->Actualiza();
        s.ActualizaPuesto();
    }
    EXPECT_EQ(s.bloque.tipoEstado8, 3);
}

// ---- The recorded patrol ----------------------------------------------------------------------

TEST(PatrullaGrabadaLibera, AnUnreadPatrolHoldsNothingAndAReadOneIsReleasedOnce)
{
    PatrullaGrabada nueva;
    EXPECT_FALSE(nueva.IsConfigurado());
    EXPECT_EQ(nueva.GetBanco(), nullptr);
    nueva.Libera();
    EXPECT_FALSE(nueva.IsConfigurado());

    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("[ .RECPATRULLA [ .RUTA_POR_DEFECTO R .RUTAS ( [ .NOMBRE R .TIPO LOOP .ESCALAS ( ( "
                             "ESPERAR [ .TIEMPO 5 ] ) ) ] ) ] ]",
                             nullptr),
              0);
    PatrullaGrabada leida;
    ASSERT_EQ(leida.Lee(texto.GetRaiz()), 0);
    ASSERT_TRUE(leida.IsConfigurado());
    ASSERT_NE(leida.GetBanco(), nullptr);
    leida.Libera();
    EXPECT_FALSE(leida.IsConfigurado());
    EXPECT_EQ(leida.GetBanco(), nullptr);
    EXPECT_EQ(leida.GetCursor().ruta, nullptr);
    leida.Libera();
    EXPECT_FALSE(leida.IsConfigurado());
}

}  // namespace

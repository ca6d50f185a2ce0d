// The soldier's senses: the seeing delay by difficulty, blocked kinds, the queue's order and
// replacement rules, incident reservations, posted stimuli, the producers' tie-breaks and their
// save block.
#include "Juego/IA/Sentidos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"

namespace {

int32_t g_dificultad = 0;

// Every floor polygon of the test lies in scenario 0.
class MundoSentidosPrueba : public CaraMundoSentidos {
public:
    int32_t GetEscenarioDePoligono(const PoligonoMapa* p) override { return p == &otraEscena ? 1 : 0; }
    PoligonoMapa otraEscena;
};

class VistaPrueba : public VistaTriangular {
public:
    ListaVistos& Bichos() { return bichosVistos; }
    ListaVistos& Puntos() { return dummiesVistos; }
};

// Counts the events a bicho receives.
class ComporEventos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { ++eventos[codigo]; }
    std::map<int32_t, int32_t> eventos;
};

// The attention register: grants every participation on the next query unless told otherwise.
class RegistroPrueba : public RegistroIncidentes {
public:
    bool Registra(Bicho*, uint8_t, const Descripcion& d, int32_t maximo, int32_t& entrada, int32_t& hueco) override
    {
        registros.push_back(d);
        maximos.push_back(maximo);
        entrada = int32_t(registros.size()) - 1;
        hueco = 0;
        ++ocupados;
        return true;
    }
    int32_t Consulta(int32_t entrada, int32_t, Descripcion& d) override
    {
        d = registros[size_t(entrada)];
        return respuesta;
    }
    void Baja(int32_t, int32_t) override { --ocupados; }
    std::vector<Descripcion> registros;
    std::vector<int32_t> maximos;
    int32_t respuesta = 1;
    int32_t ocupados = 0;
};

class SentidosTest : public ::testing::Test {
protected:
    SentidosTest()
    {
        PonFuncionDificultad([] { return g_dificultad; });
        g_dificultad = 0;
        Parametros("( TICKS_ESPERA_VISTA_MODO_FACIL INT 50 )");
        g_ParGlobal = &parametros;
        PonCaraMundoSentidos(&mundo);
        PonRegistroIncidentes(&registro);
        soldado.SetBandoActual(BANDO_ALEMAN);
        soldado.PonPosicion({0, 0, 0});
        soldado.SetPoligono(&suelo);
        vista.flagsVista |= VISTA_ACTIVA;
        soldado.SetVista(&vista);
        s.Inicializa();
        s.SetDueno(&soldado);
    }
    ~SentidosTest() override
    {
        soldado.SetVista(nullptr);
        soldado.SetOido(nullptr);
        PonRegistroIncidentes(nullptr);
        PonCaraMundoSentidos(nullptr);
        g_ParGlobal = nullptr;
        PonFuncionDificultad(nullptr);
    }
    void Parametros(const std::string& datos)
    {
        ASSERT_EQ(texto.LeeTexto(("[ .DATOS_POR_NOMBRE ( " + datos + " ) ]").c_str(), nullptr), 0);
        parametros.LeeDe(*texto.GetRaiz());
    }
    // A bicho standing at (x, 0, 0) with the given state words.
    Bicho& Nuevo(float x, uint32_t estado, uint32_t estado2 = 0)
    {
        bichos.push_back(std::make_unique<Bicho>());
        Bicho& b = *bichos.back();
        b.PonPosicion({x, 0, 0});
        b.SetPoligono(&suelo);
        b.SetBandoActual(BANDO_ALIADO);
        b.PonEstado(PALABRA_CRIATURA, estado);
        b.PonEstado(PALABRA_CRIATURA_2, estado2);
        return b;
    }
    ComporEventos& Eventos(Bicho& b)
    {
        auto* c = new ComporEventos;
        b.PonCompor(c);
        return *c;
    }
    void Ve(Bicho& b, bool cerca = false)
    {
        EntradaVisto* e = vista.Bichos().Anade();
        e->bicho.Enlaza(&b);
        e->cerca = cerca ? 1 : 0;
        e->posicion = b.GetPosicion();
        e->poligono = b.GetPoligono();
    }
    void NoVeNada() { vista.Bichos().Vacia(); }
    int32_t Frente() const { return s.cola.GetFrente() != nullptr ? s.cola.GetFrente()->tipo : 0; }
    std::vector<int32_t> Cola()
    {
        std::vector<int32_t> tipos;
        IteradorCola it;
        for (it.Inicia(s.cola, false); !it.IsFin(); it.Siguiente()) tipos.push_back(it.Actual()->tipo);
        return tipos;
    }
    // A position posted through event 207 (needs the owner's sniper mark 0x10000, where the soldier
    // sets it).
    void PostaPosicion(float x)
    {
        soldado.PonEstado(PALABRA_ENTIDAD, 0x10000 | 0x1000000);
        PosicionObjetivo p{{x, 0, 0}, &suelo};
        s.RecibeEvento(207, &p);
    }

    FicheroDatosTexto texto;
    ParGlobal parametros;
    MundoSentidosPrueba mundo;
    RegistroPrueba registro;
    PoligonoMapa suelo;
    VistaPrueba vista;
    Bicho soldado;
    std::vector<std::unique_ptr<Bicho>> bichos;
    Sentidos s;
};

// ---- The seeing delay and the kinds' countdowns ------------------------------------------------

TEST_F(SentidosTest, SeeingDelayHoldsAnEnemyBackForTheDifficultysTicks)
{
    struct Caso {
        int32_t dificultad;
        uint32_t retraso;
    };
    for (const Caso c : {Caso{0, 50}, Caso{1, 25}, Caso{2, 12}}) {
        SCOPED_TRACE(c.dificultad);
        g_dificultad = c.dificultad;
        EXPECT_EQ(Sentidos::GetRetrasoVista(), c.retraso);
        s.Inicializa();
        s.SetDueno(&soldado);
        NoVeNada();
        Bicho& enemigo = Nuevo(300, 0x2);
        Ve(enemigo);
        int32_t retenidos = 0;
        for (int32_t tick = 0; tick < 100 && Frente() != ESTIMULO_ENEMIGO; ++tick) {
            s.Actualiza();
            if (Frente() == ESTIMULO_ENEMIGO_RETRASADO) ++retenidos;
        }
        // The first sighting and then the counted ticks are held back.
        EXPECT_EQ(retenidos, int32_t(c.retraso) + 1);
        EXPECT_EQ(Frente(), ESTIMULO_ENEMIGO);
        EXPECT_EQ(s.cola.GetNumElementos(), 1u) << "the held-back stimulus was replaced, not queued beside";
    }
}

TEST_F(SentidosTest, SeeingASecondEnemyContinuesTheCount)
{
    Bicho& a = Nuevo(300, 0x2);
    Bicho& b = Nuevo(400, 0x2);
    Ve(a);
    for (int32_t i = 0; i < 10; ++i) s.Actualiza();
    EXPECT_EQ(s.ticksRetraso, 9u);
    NoVeNada();
    Ve(b);
    s.Actualiza();
    EXPECT_EQ(s.ticksRetraso, 10u) << "not restarted";
    EXPECT_EQ(s.objetivoRetrasado.GetBicho(), &b);
}

TEST_F(SentidosTest, AnAlertedSoldierSeesAtOnce)
{
    s.PonFlagsAlerta(ALERTA_ACTIVIDAD);
    Ve(Nuevo(300, 0x2));
    for (int32_t i = 0; i < 5; ++i) {
        s.Actualiza();
        EXPECT_EQ(s.estimulo.tipo, ESTIMULO_ENEMIGO);
        EXPECT_EQ(Frente(), ESTIMULO_ENEMIGO);
    }
}

TEST_F(SentidosTest, AnEnemyCaughtInAnActionAlertsOnceTheDelayCountsForHim)
{
    // The first sighting starts the delay; from the second pass on the delay counts for him, and
    // an enemy carrying out an action then alerts the soldier (no delay), unless the cone blinks.
    struct Caso {
        const char* caso;
        uint8_t enAccion;
        uint8_t parpadeo;
        int32_t segundo;  // the candidate of the second pass
        uint8_t alerta;
    } casos[] = {
        {"in an action", 1, 0, ESTIMULO_ENEMIGO, 1},
        {"standing still", 0, 0, ESTIMULO_ENEMIGO_RETRASADO, 0},
        {"in an action, the cone blinking", 1, 1, ESTIMULO_ENEMIGO_RETRASADO, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        s.Inicializa();
        s.SetDueno(&soldado);
        NoVeNada();
        Bicho& enemigo = Nuevo(300, 0x2);
        enemigo.SetEstadoByte1(c.enAccion);
        s.parpadeo = c.parpadeo;
        Ve(enemigo);
        s.Actualiza();
        EXPECT_EQ(s.estimulo.tipo, ESTIMULO_ENEMIGO_RETRASADO);
        EXPECT_FALSE(s.alerta);
        s.Actualiza();
        EXPECT_EQ(s.estimulo.tipo, c.segundo);
        EXPECT_EQ(s.alerta, c.alerta);
    }
}

TEST_F(SentidosTest, ABlockedKindIsAcceptedAgainAfterItsTicksWhetherActiveOrNot)
{
    for (uint8_t activo : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(activo));
        s.Inicializa();
        s.SetDueno(&soldado);
        s.FijaBloqueo(12, 500);
        for (int32_t i = 0; i < 100; ++i) s.Actualiza();
        ASSERT_EQ(s.memoria[12].ticksBloqueo, 400);
        s.FijaBloqueo(12, 3000);
        EXPECT_EQ(s.ticksBloqueoTotal, 3000u) << "raised by 3000 less the 400 left";
        s.activo = activo;
        for (int32_t i = 0; i < 2999; ++i) s.Actualiza();
        EXPECT_FALSE(s.PasaFiltro(12));
        s.Actualiza();
        EXPECT_TRUE(s.PasaFiltro(12));
        EXPECT_EQ(s.ticksBloqueoTotal, 0u);
    }
}

// ---- Queueing ---------------------------------------------------------------------------------

TEST_F(SentidosTest, QueueingRules)
{
    // The same kind as the front replaces it at equal priority.
    PostaPosicion(10);
    s.Actualiza();
    PostaPosicion(20);
    s.Actualiza();
    ASSERT_EQ(Cola(), std::vector<int32_t>{12});
    EXPECT_EQ(s.cola.GetFrente()->posicion.posicion.x, 20.0f);

    // Equal priorities of different kinds keep their arrival order.
    PosicionObjetivo p{{30, 0, 0}, &suelo};
    s.RecibeEvento(208, &p);
    s.Actualiza();
    EXPECT_EQ(Cola(), (std::vector<int32_t>{12, 13}));

    // A higher kind goes to the front and says so.
    s.frenteNuevo = s.frenteCambiado = 0;
    s.RecibeObjetivo([&] {
        ReferenciaObjetivo r;
        r.SetBicho(&Nuevo(50, 0x2));
        return r;
    }());
    s.PonFlagsAlerta(ALERTA_SOLDADO);
    s.Actualiza();
    EXPECT_EQ(Cola(), (std::vector<int32_t>{4, 12, 13}));
    EXPECT_TRUE(s.frenteNuevo);
    EXPECT_TRUE(s.frenteCambiado);
}

TEST_F(SentidosTest, AWeakerKindOfTheSameStimulusAsTheFrontIsDropped)
{
    s.PonFlagsAlerta(ALERTA_SOLDADO);
    Bicho& enemigo = Nuevo(300, 0x2);
    Ve(enemigo);
    s.Actualiza();
    ASSERT_EQ(Cola(), std::vector<int32_t>{4});
    NoVeNada();
    // Event 38 about a seen ally: kind 7, of kind 4's group and lower priority.
    s.RecibeEvento(38, &enemigo);
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, ESTIMULO_AVISO);
    EXPECT_EQ(Cola(), std::vector<int32_t>{4});
}

TEST_F(SentidosTest, ACandidateLostToAnAttachedIteratorLeavesTheChangeFlagsAlone)
{
    IteradorCola it;
    it.Inicia(s.cola, false);
    PostaPosicion(10);
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, 12);
    EXPECT_TRUE(s.cola.IsVacia());
    EXPECT_FALSE(s.frenteNuevo);
    EXPECT_FALSE(s.frenteCambiado);
    it.Termina();
}

TEST_F(SentidosTest, ADeadOwnerGathersNothingAndPostedStimuliWait)
{
    soldado.PonEstado(PALABRA_ENTIDAD, 0x1);
    Ve(Nuevo(300, 0x2));
    PostaPosicion(10);
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, 0);
    EXPECT_TRUE(s.cola.IsVacia());
    EXPECT_NE(s.recibidos.GetPrimero(), nullptr);
}

// ---- Incidents --------------------------------------------------------------------------------

TEST_F(SentidosTest, AHeardShotIsReservedThenGrantedOnce)
{
    Oido oido;
    soldado.SetOido(&oido);
    Bicho& tirador = Nuevo(200, 0);
    tirador.SetBandoDefinido(BANDO_ALIADO);
    Ruido ruido;
    ruido.tipo = 1;
    ruido.codigo = 0x44495350;
    ruido.posicion = {200, 0, 0};
    ruido.poligono = &suelo;
    ruido.bicho = &tirador;
    oido.GetOidos().Anade(&ruido);
    s.Actualiza();
    ASSERT_EQ(registro.registros.size(), 1u);
    EXPECT_EQ(registro.registros[0].tipo, 1);
    EXPECT_EQ(registro.maximos[0], 3);
    EXPECT_EQ(s.pendientes.GetNumElementos(), 1u);
    EXPECT_TRUE(s.cola.IsVacia());
    EXPECT_EQ(s.estimulo.tipo, 0);

    oido.GetOidos().Vacia();
    s.Actualiza();
    EXPECT_EQ(Cola(), std::vector<int32_t>{ESTIMULO_INCIDENTE_RUIDO});
    EXPECT_EQ(s.cola.GetFrente()->reservado, 1);
    EXPECT_EQ(registro.registros.size(), 1u) << "not reserved again";
    EXPECT_EQ(registro.ocupados, 0);
}

TEST_F(SentidosTest, AParticipationThatCannotBeKeptGivesItsSlotBack)
{
    Oido oido;
    soldado.SetOido(&oido);
    Bicho& tirador = Nuevo(200, 0);
    Ruido ruido;
    ruido.tipo = 14;
    ruido.posicion = {200, 0, 0};
    ruido.poligono = &suelo;
    ruido.bicho = &tirador;
    oido.GetOidos().Anade(&ruido);
    s.pendientes.AnadeIterador();
    s.Actualiza();
    s.pendientes.QuitaIterador();
    ASSERT_EQ(registro.registros.size(), 1u);
    EXPECT_EQ(registro.maximos[0], 1);
    EXPECT_EQ(s.pendientes.GetNumElementos(), 0u);
    EXPECT_EQ(registro.ocupados, 0);
    oido.GetOidos().Vacia();
}

// ---- Posted events ----------------------------------------------------------------------------

TEST_F(SentidosTest, PostedEvents)
{
    Bicho& aliado = Nuevo(100, 0x2);
    Bicho& enemigo = Nuevo(100, 0x2);
    enemigo.SetBandoActual(BANDO_ALEMAN);
    struct Caso {
        int32_t evento;
        Bicho* dato;
        uint32_t flagsDueno;
        int32_t tipo;  // 0: nothing posted
    };
    const Caso casos[] = {
        {38, &aliado, 0, 7},           {38, &enemigo, 0, 0}, {207, nullptr, 0x10000, 12}, {207, nullptr, 0, 0},
        {208, nullptr, 0x1000000, 13}, {209, nullptr, 0, 0}, {239, &aliado, 0, 42},       {248, &aliado, 0, 49},
        {249, &aliado, 0, 50},         {250, &aliado, 0, 2}, {253, nullptr, 0, 51},       {99, &aliado, 0, 0},
    };
    PosicionObjetivo pos{{5, 0, 0}, &suelo};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.evento);
        s.recibidos.GetLista().Vacia();
        // The sniper's and grenadier's marks, where the soldier sets them when it is bound.
        soldado.QuitaEstado(PALABRA_ENTIDAD, 0xFFFFFFFF);
        soldado.PonEstado(PALABRA_ENTIDAD, c.flagsDueno);
        s.RecibeEvento(c.evento, c.dato != nullptr ? static_cast<void*>(c.dato) : static_cast<void*>(&pos));
        const Estimulo* e = s.recibidos.GetPrimero();
        EXPECT_EQ(e != nullptr ? e->tipo : 0, c.tipo);
        if (e != nullptr) EXPECT_EQ(e->clase, GetTipoEstimulo(c.tipo).clase);
    }
}

// ---- Producers --------------------------------------------------------------------------------

TEST_F(SentidosTest, FirstMatchingRowDecides)
{
    s.PonFlagsAlerta(ALERTA_SOLDADO);
    Ve(Nuevo(100, 0x20 | 0x2));
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, 1);
}

TEST_F(SentidosTest, OfTwoEqualEnemiesTheNearerWins)
{
    s.PonFlagsAlerta(ALERTA_SOLDADO);
    Bicho& lejos = Nuevo(500, 0x2);
    Bicho& cerca = Nuevo(100, 0x2);
    for (bool cercaPrimero : {false, true}) {
        NoVeNada();
        Ve(cercaPrimero ? cerca : lejos);
        Ve(cercaPrimero ? lejos : cerca);
        s.Actualiza();
        EXPECT_EQ(s.estimulo.objetivo.GetBicho(), &cerca) << cercaPrimero;
    }
}

TEST_F(SentidosTest, ASeenComradesOwnMarksAreNotWhatHeIsSeenAs)
{
    // A soldier's own marks sit on his general flags: a comrade carrying them is no stimulus. The
    // same bits on the creature state are what a seen bicho is.
    s.PonFlagsAlerta(ALERTA_SOLDADO);
    struct Caso {
        const char* marca;
        uint32_t bit;
        int32_t comoEstado;  // the kind the bit makes on the creature state
    };
    const Caso casos[] = {
        {"sniper", 0x10000, 0},       {"no usable weapon", 0x40000, 0}, {"searchlight", 0x200000, 31},
        {"grenadier", 0x1000000, 47}, {"being freed", 0x8000000, 32},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.marca);
        for (bool enEstado : {false, true}) {
            s.Inicializa();
            s.SetDueno(&soldado);
            s.PonFlagsAlerta(ALERTA_SOLDADO);
            NoVeNada();
            Bicho& companero = Nuevo(100, 0);
            companero.SetBandoActual(BANDO_ALEMAN);
            companero.PonEstado(enEstado ? PALABRA_CRIATURA : PALABRA_ENTIDAD, c.bit);
            Ve(companero);
            s.Actualiza();
            EXPECT_EQ(s.estimulo.tipo, enEstado ? c.comoEstado : 0) << enEstado;
        }
    }
}

TEST_F(SentidosTest, ALoneEnemySeenByAGrenadierIsAnEnemy)
{
    s.PonFlagsAlerta(ALERTA_SOLDADO);
    soldado.PonEstado(PALABRA_ENTIDAD, 0x1000000);
    Ve(Nuevo(600, 0x2));
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, ESTIMULO_ENEMIGO);
}

TEST_F(SentidosTest, TheAlertFlagFollowsTheGateNotTheWin)
{
    // Kind 8 disabled: no alert.
    s.memoria[8].habilitado = 0;
    Ve(Nuevo(100, 0x800));
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, 0);
    EXPECT_FALSE(s.alerta);
    // Enabled but losing to kind 1: the alert is raised all the same.
    s.memoria[8].habilitado = 1;
    Ve(Nuevo(50, 0x20));
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, 1);
    EXPECT_TRUE(s.alerta);
}

TEST_F(SentidosTest, ABodyIsNewThenSeenAgainThenDealtWith)
{
    struct Caso {
        uint32_t estado;
        int32_t primero, despues;
    };
    for (const Caso c : {Caso{0x200000, 31, 36}, Caso{0x100000, 30, 35}}) {
        NoVeNada();
        Bicho& cuerpo = Nuevo(100, c.estado);
        Ve(cuerpo);
        s.Actualiza();
        EXPECT_EQ(s.estimulo.tipo, c.primero);
        s.Actualiza();
        EXPECT_EQ(s.estimulo.tipo, c.despues);
        s.MarcaCuerpoAtendido(&cuerpo);
        s.Actualiza();
        EXPECT_EQ(s.estimulo.tipo, 0);
    }
}

// What makes a seen bicho someone to chat with: one marked 0x8000 is walked up to (kind 45), an
// undressed comrade (0x20000, set when his uniform is taken) is answered (kind 44); a plain
// comrade is nothing, and a bicho whose flags word has 0x200 is never a partner.
TEST_F(SentidosTest, ChatPartnersAreTheBichosMarkedForIt)
{
    struct Caso {
        uint32_t estado;
        uint32_t flags;
        int32_t tipo;
    };
    for (const Caso c : {Caso{0x8000, 0, 45}, Caso{0x20000, 0, 44}, Caso{0x10, 0, 0}, Caso{0x20000, 0x200, 0}}) {
        SCOPED_TRACE(c.estado);
        NoVeNada();
        s.estimulo.tipo = 0;
        Bicho& b = Nuevo(100, c.estado);
        b.SetBandoActual(BANDO_ALEMAN);
        if (c.flags != 0) b.PonEstado(PALABRA_ENTIDAD, c.flags);
        Ve(b);
        s.Actualiza();
        EXPECT_EQ(s.estimulo.tipo, c.tipo);
        if (c.tipo != 0) EXPECT_EQ(s.estimulo.objetivo.GetBicho(), &b);
    }
}

TEST_F(SentidosTest, EqualPriorityTieBreaksOfKinds37_9And33)
{
    struct Caso {
        uint32_t estado2;
        bool segundoGana;
    };
    for (const Caso c : {Caso{0x200, true}, Caso{0x100, false}, Caso{0x20, false}}) {
        SCOPED_TRACE(c.estado2);
        NoVeNada();
        Bicho& a = Nuevo(100, 0, c.estado2);
        Bicho& b = Nuevo(50, 0, c.estado2);
        Ve(a);
        Ve(b);
        s.Actualiza();
        EXPECT_EQ(s.estimulo.objetivo.GetBicho(), c.segundoGana ? &b : &a);
    }
}

TEST_F(SentidosTest, ReplacingKind38LetsItsObjectGoOnce)
{
    Bicho& objeto = Nuevo(100, 0);
    ComporEventos& eventos = Eventos(objeto);
    struct Aviso {
        Bicho* objeto;
        ReferenciaObjetivo* objetivo;
    } aviso{&objeto, nullptr};
    s.RecibeEvento(117, &aviso);
    PostaPosicion(10);
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, 12);
    EXPECT_EQ(eventos.eventos[115], 1);
}

TEST_F(SentidosTest, AnExplosionIsHeardUnderItsOwnKindsGate)
{
    Oido oido;
    soldado.SetOido(&oido);
    Ruido ruido;
    ruido.tipo = 8;
    ruido.posicion = {100, 0, 0};
    ruido.poligono = &suelo;
    oido.GetOidos().Anade(&ruido);
    s.FijaBloqueo(26, 5);
    s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, 0);
    for (int32_t i = 0; i < 5; ++i) s.Actualiza();
    EXPECT_EQ(s.estimulo.tipo, 26);
    EXPECT_EQ(s.estimulo.clase, CLASE_RUIDO);
    oido.GetOidos().Vacia();
}

TEST(TiposEstimulo, GrenadeAndGrenadeWarningAtOnePlaceAreOneStimulus)
{
    PoligonoMapa p, q;
    Estimulo a, b;
    a.tipo = 5;
    b.tipo = 13;
    a.posicion = b.posicion = {{1, 2, 3}, &p};
    EXPECT_TRUE(MismoEstimulo(a, b));
    EXPECT_TRUE(MismoEstimulo(b, a));
    b.posicion.posicion.x = 2;
    EXPECT_FALSE(MismoEstimulo(a, b));
    b.posicion = {{1, 2, 3}, &q};
    EXPECT_FALSE(MismoEstimulo(a, b));
    // Groups: 49 and 50 share group 5; 12 and 13 have none.
    a.tipo = 49, b.tipo = 50;
    EXPECT_TRUE(MismoEstimulo(a, b));
    a.tipo = 12, b.tipo = 13;
    EXPECT_FALSE(MismoEstimulo(a, b));
}

// ---- The save block ---------------------------------------------------------------------------

std::vector<uint8_t> Graba(Sentidos& s)
{
    FlujoEscrituraMemoria flujo(1024, 1024);
    EXPECT_EQ(s.GrabaCarga(GRABA, &flujo), 0);
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

int32_t Carga(Sentidos& s, const std::vector<uint8_t>& bytes)
{
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(bytes.data(), uint32_t(bytes.size()));
    return s.GrabaCarga(CARGA, &flujo);
}

TEST_F(SentidosTest, SavedSensesComeBackAsTheyWere)
{
    Sentidos nunca;
    EXPECT_EQ(Graba(nunca), std::vector<uint8_t>{0});

    s.PonFlagsAlerta(ALERTA_SOLDADO);
    PostaPosicion(10);
    s.Actualiza();
    PosicionObjetivo p{{30, 0, 0}, &suelo};
    s.RecibeEvento(208, &p);
    s.Actualiza();
    s.RecibeEvento(209, &p);
    s.Actualiza();
    s.RecibeEvento(250, &soldado);
    s.FijaBloqueo(40, 77);
    s.memoria[3].habilitado = 0;
    ASSERT_EQ(Cola(), (std::vector<int32_t>{12, 13, 14}));
    const std::vector<uint8_t> bloque = Graba(s);

    Sentidos leidos;
    ASSERT_EQ(Carga(leidos, bloque), 0);
    EXPECT_TRUE(leidos.inicializado);
    std::vector<int32_t> tipos;
    IteradorCola it;
    for (it.Inicia(leidos.cola, false); !it.IsFin(); it.Siguiente()) tipos.push_back(it.Actual()->tipo);
    it.Termina();
    EXPECT_EQ(tipos, (std::vector<int32_t>{12, 13, 14}));
    EXPECT_EQ(leidos.memoria[40].ticksBloqueo, 77);
    EXPECT_EQ(leidos.memoria[3].habilitado, 0);
    EXPECT_EQ(leidos.ticksBloqueoTotal, 77u);
    EXPECT_EQ(leidos.flagsAlerta, ALERTA_SOLDADO);
    // The class-7 stimulus waiting in the posted array comes back without its subject.
    const Estimulo* posted = leidos.recibidos.GetPrimero();
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->tipo, 2);
    EXPECT_EQ(posted->GetOtro(), nullptr);
    // Saved again, only that subject's presence byte differs.
    const std::vector<uint8_t> otraVez = Graba(leidos);
    ASSERT_EQ(otraVez.size(), bloque.size());
    size_t distintos = 0;
    for (size_t i = 0; i < bloque.size(); ++i) distintos += bloque[i] != otraVez[i] ? 1 : 0;
    EXPECT_EQ(distintos, 1u);
}

TEST_F(SentidosTest, AStimulusWhoseObjectWasDestroyedComesBackWithout)
{
    auto objeto = std::make_unique<Bicho>();
    s.RecibeEvento(239, objeto.get());
    ASSERT_EQ(s.recibidos.GetPrimero()->GetObjeto(), objeto.get());
    objeto.reset();
    EXPECT_EQ(s.recibidos.GetPrimero()->GetObjeto(), nullptr);
    Sentidos leidos;
    ASSERT_EQ(Carga(leidos, Graba(s)), 0);
    ASSERT_NE(leidos.recibidos.GetPrimero(), nullptr);
    EXPECT_EQ(leidos.recibidos.GetPrimero()->tipo, 42);
    EXPECT_EQ(leidos.recibidos.GetPrimero()->GetObjeto(), nullptr);
}

TEST_F(SentidosTest, ListsComeBackWithTheirRoom)
{
    for (int32_t i = 0; i < 7; ++i) s.MarcaCuerpoAtendido(&Nuevo(float(i), 0));
    ASSERT_EQ(s.cuerposVistos.GetNumElementos(), 7);
    ASSERT_EQ(s.cuerposVistos.GetCapacidadElementos(), 10);
    Sentidos leidos;
    ASSERT_EQ(Carga(leidos, Graba(s)), 0);
    EXPECT_EQ(leidos.cuerposVistos.GetNumElementos(), 7);
    EXPECT_EQ(leidos.cuerposVistos.GetNumNodos(), 9);
    EXPECT_EQ(leidos.cuerposVistos.GetCapacidad(), 12);
    EXPECT_EQ(leidos.cuerposVistos.GetCrecimiento(), 4);
}

// Replaces the first run of `viejo` in the block by `nuevo`.
std::vector<uint8_t> Cambia(std::vector<uint8_t> bloque, const std::vector<uint8_t>& viejo,
                            const std::vector<uint8_t>& nuevo)
{
    auto it = std::search(bloque.begin(), bloque.end(), viejo.begin(), viejo.end());
    EXPECT_NE(it, bloque.end());
    if (it != bloque.end()) std::copy(nuevo.begin(), nuevo.end(), it);
    return bloque;
}

TEST_F(SentidosTest, BadBlocksAreRefusedBeforeAnythingIsMade)
{
    const std::vector<uint8_t> bloque = Graba(s);
    // The first list header: count 0, capacity 6, growth 4.
    const std::vector<uint8_t> cabecera = {0, 0, 0, 0, 6, 0, 0, 0, 4, 0, 0, 0};
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> bytes;
    };
    std::vector<Caso> casos;
    casos.push_back({"cut short", std::vector<uint8_t>(bloque.begin(), bloque.begin() + long(bloque.size() / 2))});
    casos.push_back({"initialised byte 2", bloque});
    casos.back().bytes[0] = 2;
    casos.push_back({"end tag", bloque});
    casos.back().bytes.back() = 'X';
    casos.push_back({"more elements than room", Cambia(bloque, cabecera, {5, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0})});
    casos.push_back({"huge room", Cambia(bloque, cabecera, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 4, 0, 0, 0})});
    casos.push_back({"more elements than bytes", Cambia(bloque, cabecera, {0, 0, 1, 0, 0, 0, 1, 0, 4, 0, 0, 0})});
    casos.push_back({"negative growth", Cambia(bloque, cabecera, {0, 0, 0, 0, 6, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sentidos leidos;
        EXPECT_EQ(Carga(leidos, c.bytes), 1);
        EXPECT_FALSE(leidos.inicializado);
        EXPECT_TRUE(leidos.cola.IsVacia());
        EXPECT_FALSE(leidos.cuerposVistos.IsCreada());
    }
}

}  // namespace

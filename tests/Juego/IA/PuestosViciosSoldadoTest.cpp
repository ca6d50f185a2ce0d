// The soldier's posts and vices: the mounted weapon, the sleeper, the bottle, the suspect and the
// lookout, tobacco, the poisoned drink, the chat and a comrade's warning. The emplacement, the
// berth, the bottles and the tobacco are plain bichos whose behaviour records the events they
// hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/IA/CaraArmaEstatica.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/TiposEstimulo.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "MundoSoldadoPrueba.h"
#include "data/Dificultad.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "Juego/Geometria/AccesosBicho.h"

namespace {

struct EventoOido {
    int32_t codigo;
    const void* parametro;
    PosicionObjetivo pos;  // event 24
    uint32_t angulo;  // event 25
};

// Records what it hears; publishes a kind and keeps a tobacco claim in its third word.
class ComporAnotado : public Compor {
public:
    int32_t SetDueno(Bicho* b) override
    {
        if (int32_t e = Compor::SetDueno(b)) return e;
        if (b != nullptr && tipo != 0) b->SetTipoCompor(tipo, &datos);
        return 0;
    }
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        EventoOido e{codigo, parametro, {}, 0};
        if (codigo == 24 && parametro != nullptr) e.pos = *static_cast<PosicionObjetivo*>(parametro);
        if (codigo == 25 && parametro != nullptr) e.angulo = *static_cast<uint32_t*>(parametro);
        if (codigo == 167) datos[2] = 1;
        if (codigo == 168) datos[2] = 0;
        oidos.push_back(e);
    }
    size_t Veces(int32_t codigo) const
    {
        return size_t(
            std::count_if(oidos.begin(), oidos.end(), [&](const EventoOido& e) { return e.codigo == codigo; }));
    }
    int32_t tipo = 0;
    int32_t datos[4] = {};
    std::vector<EventoOido> oidos;
};

// The vision: switched on and off, and the bichos it sees.
class VigiladorAnotado : public ServiciosVigilador {
public:
    void ActivaVista(Vista*) override { activa = true; }
    void ApagaVista(Vista*) override { activa = false; }
    int32_t GetNumVistos(Vista*) override { return int32_t(vistos.size()); }
    Bicho* GetVisto(Vista*, int32_t i) override { return vistos[size_t(i)]; }
    bool activa = true;
    std::vector<Bicho*> vistos;
};

int32_t s_dificultad = 1;
int32_t Dificultad() { return s_dificultad; }

constexpr const char* SOLDADO = ".ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";
constexpr const char* QUIETO = ".QUEDARSE_EN_EL_SITIO 1 .ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";
constexpr uint32_t GRADO = 11930465u;

class PuestosViciosTest : public prueba_ia::MundoSoldado {
protected:
    PuestosViciosTest()
    {
        EXPECT_EQ(textoParametros.LeeTexto(
                      "[ .DATOS_POR_NOMBRE ( ( TICKS_ESPERA_VISTA_MODO_FACIL INT 40 ) "
                      "( TICKS_DURACION_PRIMERA_DOSIS_VENENO INT 30 ) ( TIEMPO_TABACO INT 20 ) "
                      "( TICKS_HASTA_BEBER_DE_LA_BOTELLA INT 70 ) ( TICKS_HASTA_FUMARSE_PITILLO INT 60 ) "
                      "( TIEMPO_FUMANDO_PITILLO INT 5 ) ( TIEMPO_PARA_LA_CALMA INT 900 ) ) ]",
                      nullptr),
                  0);
        parametros.LeeDe(*textoParametros.GetRaiz());
        PonServiciosVigilador(&vigilador);
        soldado.SetVista(&vista);
        PonFuncionDificultad(Dificultad);
    }
    ~PuestosViciosTest() override
    {
        for (auto& [bicho, compor] : soldados) compor->QuitaDueno();
        soldado.SetVista(nullptr);
        PonServiciosVigilador(nullptr);
        PonFuncionDificultad(nullptr);
        s_dificultad = 1;
        mundo.Listas().GetBichos().GetElementos().Vacia();
        GetRelacionesBichos().Vacia();
    }
    // A bicho at (x, y) hearing its events, in the world's list.
    Bicho& Cosa(float x, float y, int32_t tipo = 0)
    {
        cosas.push_back(std::make_unique<Bicho>());
        Bicho& b = *cosas.back();
        b.SetNombre(("Cosa" + std::to_string(cosas.size())).c_str());
        b.SetEscenario(0);
        b.PonPosicion({x, y, 0.0f});
        b.SetPoligono(escenas.Suelo(0));
        auto* c = new ComporAnotado;
        c->tipo = tipo;
        b.PonCompor(c);
        c->SetDueno(&b);
        mundo.Listas().GetBichos().GetElementos().Anade(&b);
        return b;
    }
    static ComporAnotado& De(Bicho& b) { return *static_cast<ComporAnotado*>(b.GetCompor()); }
    // A second soldier at (x, y).
    ComporAlemanScript& OtroSoldado(float x, float y, const std::string& claves = SOLDADO)
    {
        auto bicho = std::make_unique<Bicho>();
        bicho->SetNombre(("Guardia" + std::to_string(soldados.size() + 2)).c_str());
        bicho->SetEscenario(0);
        bicho->PonPosicion({x, y, 0.0f});
        bicho->SetPoligono(escenas.Suelo(0));
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0);
        auto c = std::make_unique<ComporAlemanScript>();
        EXPECT_EQ(c->Inicializa(fichero->GetRaiz()), 0);
        ficheros.push_back(std::move(fichero));
        EXPECT_EQ(c->SetDueno(bicho.get()), 0);
        c->Actualiza();
        soldados.emplace_back(std::move(bicho), std::move(c));
        return *soldados.back().second;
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
    static ReferenciaObjetivo Ref(Bicho& b)
    {
        ReferenciaObjetivo r;
        r.SetBichoEnPosicion(&b, {b.GetPosicion(), b.GetPoligono()});
        return r;
    }
    static RefBichoPos RefPos(Bicho& b)
    {
        RefBichoPos r;
        r.enlace.Enlaza(&b);
        r.pos = {b.GetPosicion(), b.GetPoligono()};
        return r;
    }
    void Postura(int32_t postura)
    {
        logico.SetBicho(&soldado);
        logico.Inicializa();
        logico.SetEstado(postura, nullptr);
        soldado.SetEstadoLogico(&logico);
    }
    static int32_t Bloqueo(ComporAlemanScript& s, int32_t tipo) { return s.GetSentidos()->memoria[tipo].ticksBloqueo; }

    FicheroDatosTexto textoParametros;
    VigiladorAnotado vigilador;
    Vista vista;
    EstadoLogico logico;
    std::vector<std::unique_ptr<Bicho>> cosas;
    std::vector<std::pair<std::unique_ptr<Bicho>, std::unique_ptr<ComporAlemanScript>>> soldados;
};

// ---- The mounted weapon ---------------------------------------------------------------------------

// A gunner aboard his emplacement, facing +x, idle at the weapon.
class EmplazamientoTest : public PuestosViciosTest {
protected:
    ComporAlemanScript& Artillero()
    {
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        arma = &Cosa(100.5f, 200.25f);
        s.armaEstatica = arma;
        s.args.act30Valor = int32_t(90 * GRADO);
        soldado.PonVehiculo(arma);
        soldado.SetAngulo(0);
        s.IniciaDispararArma({});
        EXPECT_EQ(s.bloque.actividad, 30);
        EXPECT_EQ(s.bloque.faseActividad, 101);
        s.ActualizaDispararArma();
        EXPECT_EQ(s.bloque.faseActividad, 96);
        return s;
    }
    Bicho* arma = nullptr;
};

TEST_F(EmplazamientoTest, ATargetAt150IsFiredAtFromTheGunAndOneAt149MakesHimDismount)
{
    struct Caso {
        float distancia;
        bool desdeElArma;
    } const casos[] = {{150.0f, true}, {149.0f, false}, {400.0f, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.distancia);
        ComporAlemanScript& s = Artillero();
        ASSERT_EQ(De(*arma).Veces(25), 1u) << "the weapon turned to its rest angle";
        EXPECT_EQ(De(*arma).oidos.back().angulo, 90 * GRADO);
        Bicho& enemigo = Cosa(100.5f + c.distancia, 200.25f);
        Estimula(s, 4, &enemigo);
        s.ActualizaDispararArma();
        if (c.desdeElArma) {
            // Aimed at once (straight ahead): from 97 it fires in the same tick.
            EXPECT_EQ(s.bloque.actividad, 30);
            EXPECT_EQ(s.args.act30Byte, 1);
            EXPECT_EQ(s.bloque.faseActividad, 98);
            ASSERT_EQ(De(*arma).Veces(24), 1u);
            EXPECT_FLOAT_EQ(De(*arma).oidos.back().pos.posicion.x, 100.5f + c.distancia);
            EXPECT_EQ(De(*arma).Veces(26), 0u);
        } else {
            EXPECT_NE(s.bloque.actividad, 30);
            EXPECT_EQ(De(*arma).Veces(26), 1u);
            EXPECT_EQ(De(*arma).Veces(24), 0u);
            EXPECT_TRUE(soldado.IsEstado(PALABRA_CRIATURA, 0x4000));
            soldado.QuitaEstado(PALABRA_CRIATURA, 0x4000);
        }
        soldado.PonVehiculo(nullptr);
    }
}

// A weapon whose firing sector holds only the points ahead of it (x above its own).
class SectorDelante : public CaraArmaEstatica {
public:
    SectorArma SectorContiene(const Bicho* arma, const Vector3D& punto) override
    {
        return punto.x > arma->GetPosicion().x ? SECTOR_DENTRO : SECTOR_FUERA;
    }
};

TEST_F(EmplazamientoTest, ATargetOutsideTheFiringSectorMakesHimDismount)
{
    SectorDelante sector;
    PonCaraArmaEstatica(&sector);
    struct Caso {
        float x;
        int32_t respuesta;
    } const casos[] = {{100.5f + 300.0f, 1}, {100.5f - 300.0f, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        ComporAlemanScript& s = Artillero();
        Bicho& enemigo = Cosa(c.x, 200.25f);
        EXPECT_EQ(s.EvaluaObjetivoArma(&enemigo), c.respuesta);
        EXPECT_EQ(s.EvaluaObjetivoArma(nullptr), 0);
        Estimula(s, 4, &enemigo);
        s.ActualizaDispararArma();
        EXPECT_EQ(s.bloque.actividad == 30, c.respuesta == 1);
        EXPECT_EQ(De(*arma).Veces(26), c.respuesta == 1 ? 0u : 1u);
        soldado.QuitaEstado(PALABRA_CRIATURA, 0x4000);
        soldado.PonVehiculo(nullptr);
    }
    PonCaraArmaEstatica(nullptr);
}

TEST_F(EmplazamientoTest, TheGunFiresOnlyOnceAimedAndTurnsAgainOnEveryFreshStimulus)
{
    ComporAlemanScript& s = Artillero();
    // A target 30 degrees off the gunner's facing.
    Bicho& enemigo = Cosa(100.5f + 300.0f, 200.25f + 173.2f);
    Estimula(s, 4, &enemigo);
    s.ActualizaDispararArma();
    EXPECT_EQ(s.args.act30Byte, 0);
    EXPECT_EQ(De(*arma).Veces(25), 2u) << "turned to the target";
    const uint32_t hacia = De(*arma).oidos.back().angulo;
    EXPECT_NEAR(double(hacia), double(30 * GRADO), double(GRADO));
    EXPECT_EQ(s.bloque.faseActividad, 100) << "not aimed: no shot, he sweeps";
    EXPECT_EQ(De(*arma).Veces(24), 0u);
    // A fresh stimulus in the sweep aims again; the gun has come round meanwhile.
    soldado.SetAngulo(hacia);
    Estimula(s, 4, &enemigo);
    s.ActualizaDispararArma();
    EXPECT_EQ(s.args.act30Byte, 1);
    EXPECT_EQ(s.bloque.faseActividad, 98);
    EXPECT_EQ(De(*arma).Veces(24), 1u);
    // The 40-tick pause, then the target still in sight is aimed at and fired at again.
    int32_t ticks = 0;
    while (De(*arma).Veces(24) < 2 && ticks < 100) {
        s.ActualizaDispararArma();
        ++ticks;
        if (De(*arma).Veces(24) < 2) EXPECT_NE(s.bloque.faseActividad, 98);
    }
    EXPECT_EQ(ticks, 42);
    soldado.PonVehiculo(nullptr);
}

// ---- The sleeper --------------------------------------------------------------------------------

class DormilonTest : public PuestosViciosTest {
protected:
    ComporAlemanScript& Dormilon(bool conservaVista)
    {
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        cama = &Cosa(100.5f, 200.25f);
        s.cama = cama;
        s.args.act32Byte = conservaVista ? 1 : 0;
        soldado.PonVehiculo(cama);
        s.IniciaDormir();
        return s;
    }
    ~DormilonTest() override { soldado.PonVehiculo(nullptr); }
    Bicho* cama = nullptr;
};

TEST_F(DormilonTest, OnlyAHitNoisesAKnockOrADecoyWakeHim)
{
    struct Caso {
        int32_t tipo;
        bool despierta;
    } const casos[] = {{4, true},   {25, true},  {26, true},  {27, true},  {28, true},  {29, true},
                       {34, true},  {43, true},  {1, false},  {8, false},  {10, false}, {24, false},
                       {30, false}, {33, false}, {44, false}, {46, false}, {47, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ComporAlemanScript& s = Dormilon(false);
        ASSERT_EQ(s.bloque.faseActividad, 106);
        Bicho& fuente = Cosa(300.0f, 200.0f);
        Estimula(s, c.tipo, &fuente, Punto(300.0f, 200.0f));
        s.ActualizaDormir();
        EXPECT_EQ(s.bloque.actividad, 32);
        EXPECT_EQ(s.bloque.faseActividad, c.despierta ? 107 : 106);
        if (c.despierta) EXPECT_FLOAT_EQ(s.args.act32Pos.posicion.x, 300.0f);
    }
}

TEST_F(DormilonTest, WithTheKeepSightFlagHeStillSeesAndShowsNoSleepIcon)
{
    for (bool conserva : {false, true}) {
        SCOPED_TRACE(conserva);
        vigilador.activa = true;
        ComporAlemanScript& s = Dormilon(conserva);
        ASSERT_EQ(s.bloque.faseActividad, 106);
        EXPECT_EQ(vigilador.activa, conserva);
        EXPECT_EQ(s.iconoVisible != 0, !conserva);
        // Woken and out of the berth: the sight comes back.
        Estimula(s, 4, &Cosa(300.0f, 200.0f));
        s.ActualizaDormir();
        EXPECT_EQ(s.iconoVisible, 1) << "the wake-up icon";
        soldado.PonVehiculo(nullptr);
        s.ActualizaDormir();
        EXPECT_NE(s.bloque.faseActividad, 107);
        EXPECT_TRUE(vigilador.activa);
    }
}

TEST_F(DormilonTest, EndingTheSleeperFromAStateOfNoneOfHisEndsItOnce)
{
    ComporAlemanScript& s = Dormilon(false);
    // A state none of the sleeper's: winding it down returns to the routine, whose end of the
    // activity comes back here and must not return to the routine again.
    s.bloque.faseActividad = 0;
    s.CambiaEstadoDormir(109, true);
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
}

// ---- The bottle -----------------------------------------------------------------------------------

TEST_F(PuestosViciosTest, OfTwoSoldiersWhoSeeOneBottleTheSecondGoesBackToHisRoutine)
{
    ComporAlemanScript& a = CreaSoldado(SOLDADO);
    ComporAlemanScript& b = OtroSoldado(150.0f, 200.0f);
    Bicho& botella = Cosa(400.0f, 200.0f, 17);
    a.IniciaBeberBotella(Ref(botella));
    EXPECT_EQ(a.bloque.faseActividad, 123);
    EXPECT_TRUE(botella.IsEstado(PALABRA_CRIATURA_2, 0x800));
    b.IniciaBeberBotella(Ref(botella));
    EXPECT_EQ(b.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(a.bloque.faseActividad, 123);
}

TEST_F(PuestosViciosTest, ABottleOutOfReachIsIgnoredFor1000Ticks)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Bicho& botella = Cosa(400.0f, 200.0f, 17);
    botella.SetPoligono(nullptr);  // no way there
    s.IniciaBeberBotella(Ref(botella));
    ASSERT_EQ(s.bloque.actividad, 36);
    for (int32_t i = 0; i < 5 && s.bloque.estado == SOLDADO_ACTIVIDAD; ++i) s.ActualizaBeberBotella();
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(Bloqueo(s, 46), 1000);
    EXPECT_FALSE(botella.IsEstado(PALABRA_CRIATURA_2, 0x800));
}

TEST_F(PuestosViciosTest, ABottleTakenWhileHeWaitsBesideItEndsTheActivity)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Bicho& botella = Cosa(101.0f, 200.0f, 17);
    s.IniciaBeberBotella(Ref(botella));
    s.PonEstadoBeber(124, true);
    Bicho& otro = Cosa(120.0f, 200.0f);
    botella.PonPortador(&otro);
    int32_t ticks = 0;
    while (s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 100) {
        s.ActualizaBeberBotella();
        ++ticks;
    }
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO) << "never picked up";
    botella.PonPortador(nullptr);
}

TEST_F(PuestosViciosTest, ACarriedBottleIsDrunkAtOnceAndLeavesHimDrunkOrStunned)
{
    struct Caso {
        int32_t tipo;
        int32_t estado;
        bool dormido;
    } const casos[] = {{17, SOLDADO_ESPERA_18, false}, {112, SOLDADO_ATONTADO, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        auto* botella = new Bicho;
        botella->SetNombre(("Botella" + std::to_string(c.tipo)).c_str());
        botella->SetPoligono(escenas.Suelo(0));
        auto* compor = new ComporAnotado;
        compor->tipo = c.tipo;
        botella->PonCompor(compor);
        compor->SetDueno(botella);
        ASSERT_TRUE(mundo.AnadeBicho(botella));
        botella->PonPortador(&soldado);
        ReferenciaObjetivo ref;
        ref.SetBicho(botella);
        s.IniciaBeberBotella(ref);
        EXPECT_EQ(s.bloque.faseActividad, 126) << "no walk, no pick-up";
        for (int32_t i = 0; i < 10 && s.bloque.estado == SOLDADO_ACTIVIDAD; ++i) s.ActualizaBeberBotella();
        EXPECT_EQ(s.bloque.estado, c.estado);
        EXPECT_EQ((s.flags & SOLDADO_DORMIDO) != 0, c.dormido);
        s.flags &= ~SOLDADO_DORMIDO;
    }
}

// ---- The suspect and the lookout ------------------------------------------------------------------

TEST_F(PuestosViciosTest, ASuspectIsRecognisedAfterTheFullHalfOrQuarterDelay)
{
    struct Caso {
        int32_t dificultad;
        int32_t ticks;
    } const casos[] = {{0, 40}, {1, 20}, {2, 10}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dificultad);
        s_dificultad = c.dificultad;
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        Bicho& sospechoso = Cosa(600.0f, 200.0f);
        s.IniciaVigilarSospechoso(Ref(sospechoso));
        EXPECT_EQ(s.bloque.faseActividad, 110);
        int32_t ticks = 0;
        while (!s.alertado && ticks < 100) {
            Estimula(s, 10, &sospechoso);
            s.ActualizaVigilarSospechoso();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(s.bloque.actividad, 33) << "the watching goes on";
        EXPECT_TRUE(soldado.IsEstado(PALABRA_ZONA, 0x4));
    }
}

TEST_F(PuestosViciosTest, ASuspectWithin200IsRecognisedAtOnceAndFiveQuietTicksEndTheWatch)
{
    struct Caso {
        float x;  // the soldier stands at 100.5
        bool enseguida;
    } const casos[] = {{250.0f, true}, {300.0f, true}, {301.0f, false}, {500.0f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        Bicho& sospechoso = Cosa(c.x, 200.25f);
        s.IniciaVigilarSospechoso(Ref(sospechoso));
        Estimula(s, 11, &sospechoso);
        s.ActualizaVigilarSospechoso();
        EXPECT_EQ(s.alertado != 0, c.enseguida);
        // No new stimulus: five ticks later the doubt is over.
        int32_t ticks = 0;
        while (s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 20) {
            s.ActualizaVigilarSospechoso();
            ++ticks;
        }
        EXPECT_EQ(ticks, 5);
        EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
        s.alertado = 0;
    }
}

TEST_F(PuestosViciosTest, ALookoutKeepsADistantEnemyInViewAndAttacksWithin400)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    s.rol = ROL_VIGIA;
    Bicho& artillero = Cosa(0.0f, 0.0f);
    s.artillero = &artillero;
    s.indiceZonaDisparoCanon = -1;  // no fire zone: never reported
    Bicho& enemigo = Cosa(700.0f, 200.0f);
    // The firearm attack on a distant enemy turns into the lookout's watch.
    s.IniciaActividadSobreObjetivo(24, Ref(enemigo));
    ASSERT_EQ(s.bloque.actividad, 24);
    EXPECT_EQ(s.bloque.faseActividad, 84);
    vigilador.vistos = {&enemigo};
    for (int32_t i = 0; i < 350 && s.bloque.actividad == 24; ++i) {
        s.ActualizaAvisarArtillero();
        if (s.bloque.faseActividad == 84) s.GetConoVision()->Detiene();
    }
    EXPECT_EQ(s.bloque.actividad, 24);
    EXPECT_EQ(s.bloque.faseActividad, 86);
    EXPECT_TRUE(s.alertado);
    EXPECT_EQ(De(artillero).Veces(24), 0u) << "outside the fire zone";
    // Within 400: he attacks.
    enemigo.PonPosicion({450.0f, 200.0f, 0.0f});
    for (int32_t i = 0; i < 101 && s.bloque.actividad == 24; ++i) s.ActualizaAvisarArtillero();
    EXPECT_NE(s.bloque.actividad, 24);
    // Lost from sight: after 30 ticks the mission is told and he goes back to his routine.
    s.IniciaAvisarArtillero(Ref(enemigo));
    vigilador.vistos.clear();
    s.GetConoVision()->Detiene();
    s.ActualizaAvisarArtillero();
    EXPECT_EQ(s.bloque.faseActividad, 85);
    int32_t ticks = 0;
    while (s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 100) {
        s.ActualizaAvisarArtillero();
        ++ticks;
    }
    EXPECT_EQ(ticks, 31);
}

// ---- Tobacco --------------------------------------------------------------------------------------

TEST_F(PuestosViciosTest, HisOwnCigaretteIsSmokedInTheAnimationsOfHisPosture)
{
    struct Caso {
        int32_t postura;
        const char* principio;
        const char* mitad;
    } const casos[] = {
        {EL_NORMAL, "FUMAR_PRINCIPIO", "FUMAR_MITAD"},
        {EL_ARRODILLADO, "FUMAR_PRINCIPIO_ARROD", "FUMAR_MITAD_ARROD"},
        {EL_AGACHADO, "FUMAR_PRINCIPIO_TUMB", "FUMAR_MITAD_TUMB"},
        {EL_TUMBADO, "FUMAR_PRINCIPIO_TUMB", "FUMAR_MITAD_TUMB"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.principio);
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        Postura(c.postura);
        soldado.SetEstadoFisico(1);
        Bicho& tabaco = Cosa(100.5f, 200.25f, 19);
        tabaco.PonPortador(&soldado);
        s.IniciaFumar(&tabaco);
        ASSERT_EQ(s.bloque.actividad, 27);
        EXPECT_EQ(s.bloque.faseActividad, 91);
        EXPECT_EQ(s.args.act27Byte, 1);
        EXPECT_EQ(s.animacionEspecial, GetIndiceAnimacion(c.principio));
        EXPECT_EQ(De(tabaco).Veces(167), 0u) << "no claim on his own";
        // The first stage lasts the standing animation's frames (one without a figure).
        s.ActualizaFumar();
        EXPECT_EQ(s.animacionEspecial, GetIndiceAnimacion(c.mitad));
        int32_t ticks = 0;
        while (s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 50) {
            s.ActualizaFumar();
            ++ticks;
        }
        EXPECT_EQ(ticks, 6) << "the middle 5 ticks, the end stage 1";
        EXPECT_EQ(De(tabaco).Veces(168), 0u);
        tabaco.PonPortador(nullptr);
        soldado.SetEstadoLogico(nullptr);
    }
}

TEST_F(PuestosViciosTest, ClaimedTobaccoIsLeftToTheClaimantWhoReleasesItOnce)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Bicho& tabaco = Cosa(300.0f, 200.0f, 19);
    s.IniciaFumar(&tabaco);
    ASSERT_EQ(s.bloque.faseActividad, 88);
    EXPECT_EQ(De(tabaco).Veces(167), 1u);
    EXPECT_EQ(De(tabaco).datos[2], 1);
    // A second soldier finds it claimed.
    ComporAlemanScript& otro = OtroSoldado(150.0f, 200.0f);
    otro.IniciaFumar(&tabaco);
    EXPECT_EQ(otro.bloque.estado, SOLDADO_PUESTO);
    // Interrupted on the way.
    Estimula(s, 27, nullptr, Punto(300.0f, 200.0f));
    s.ActualizaFumar();
    EXPECT_EQ(s.bloque.actividad, 17);
    s.VuelveARutina();
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(De(tabaco).Veces(168), 1u) << "released once";
    EXPECT_EQ(De(tabaco).datos[2], 0);
}

TEST_F(PuestosViciosTest, ASoldierWhoMayNotLeaveHisPlaceShrugsAtTobaccoLyingElsewhere)
{
    ComporAlemanScript& s = CreaSoldado(QUIETO);
    Bicho& tabaco = Cosa(300.0f, 200.0f, 19);
    s.IniciaFumar(&tabaco);
    EXPECT_EQ(s.bloque.actividad, 42);
    EXPECT_EQ(s.ticksPareja, 25);
    EXPECT_EQ(Bloqueo(s, 43), 3000);
    EXPECT_EQ(Bloqueo(s, 47), 0);
    EXPECT_EQ(De(tabaco).Veces(167), 0u);
}

// ---- The poisoned drink ---------------------------------------------------------------------------

TEST_F(PuestosViciosTest, TheFirstDoseWhileKneelingStaggersThenHeWatchesAndRecovers)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Postura(EL_ARRODILLADO);
    s.IniciaVeneno();
    ASSERT_EQ(s.bloque.faseActividad, 112);
    EXPECT_EQ(s.animacionEspecial, GetIndiceAnimacion("TAMBALEO_BORRACHO_ARROD"));
    EXPECT_EQ(s.GetSentidos()->activo, 0);
    EXPECT_EQ(s.dosisVeneno, 1);
    int32_t ticks = 0;
    while (s.bloque.faseActividad == 112 && ticks < 100) {
        s.ActualizaVeneno();
        ++ticks;
    }
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(s.bloque.faseActividad, 115);
    EXPECT_EQ(s.animacionEspecial, -1);
    EXPECT_EQ(s.iconoVisible, 1);
    EXPECT_EQ(s.ticksIcono, 50);
    EXPECT_EQ(s.GetSentidos()->activo, 1);
    ticks = 0;
    while (s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 300) {
        s.ActualizaVeneno();
        ++ticks;
    }
    EXPECT_EQ(ticks, 150);
    soldado.SetEstadoLogico(nullptr);
}

TEST_F(PuestosViciosTest, AReactionWhileRecoveringEndsTheDoseWithTheSensesOn)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    s.IniciaVeneno();
    s.FaseVeneno(115, true);
    s.GetSentidos()->activo = 0;
    vigilador.activa = false;
    Estimula(s, 27, nullptr, Punto(300.0f, 200.0f));
    s.ActualizaVeneno();
    EXPECT_EQ(s.bloque.actividad, 17);
    EXPECT_EQ(s.GetSentidos()->activo, 1);
    EXPECT_TRUE(vigilador.activa);
    EXPECT_EQ(s.iconoVisible, 0);
}

TEST_F(PuestosViciosTest, TheSecondDoseStunsFor500TicksAndTheThirdAndFourthKill)
{
    struct Caso {
        int32_t dosis;
        int32_t estado;
        int32_t dosisDespues;
    } const casos[] = {{1, SOLDADO_ATONTADO, 2}, {2, SOLDADO_CAIDO, 3}, {3, SOLDADO_CAIDO, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dosis);
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        s.dosisVeneno = c.dosis;
        s.IniciaVeneno();
        EXPECT_EQ(s.bloque.faseActividad, 112 + std::min(c.dosis, 2));
        EXPECT_EQ(s.dosisVeneno, c.dosisDespues);
        s.ActualizaVeneno();
        EXPECT_EQ(s.bloque.estado, c.estado);
        if (c.estado == SOLDADO_ATONTADO) EXPECT_EQ(s.args.duracionAtontado, 500);
    }
}

// ---- The chat and a comrade's warning -------------------------------------------------------------

TEST_F(PuestosViciosTest, ASoldierWhoMayNotLeaveTurnsToAPartnerAt200AndWalksToOneAt400)
{
    struct Caso {
        float distancia;
        bool anda;
    } const casos[] = {{200.0f, false}, {400.0f, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.distancia);
        ComporAlemanScript& s = CreaSoldado(QUIETO);
        soldado.SetAngulo(180 * GRADO);
        Bicho& pareja = Cosa(100.5f + c.distancia, 200.25f);
        s.IniciaCharlaRespondida(RefPos(pareja));
        EXPECT_EQ(s.bloque.actividad, 21);
        EXPECT_EQ(s.bloque.faseActividad, 76);
        EXPECT_EQ(s.args.act21Byte2 != 0, c.anda);
        EXPECT_EQ(De(pareja).Veces(116), 1u);
        EXPECT_EQ(De(pareja).oidos.back().parametro, &soldado);
    }
}

TEST_F(PuestosViciosTest, AChatCutShortWhileWalkingTellsThePartnerOnce)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Bicho& pareja = Cosa(400.0f, 200.0f);
    s.IniciaCharlaIniciada(RefPos(pareja));
    ASSERT_EQ(s.bloque.faseActividad, 74);
    EXPECT_EQ(De(pareja).Veces(113), 1u);
    Estimula(s, 27, nullptr, Punto(300.0f, 200.0f));
    s.ActualizaCharlaIniciada();
    EXPECT_EQ(s.bloque.actividad, 17);
    s.VuelveARutina();
    EXPECT_EQ(De(pareja).Veces(115), 1u);
    EXPECT_EQ(De(pareja).Veces(114), 0u);
}

TEST_F(PuestosViciosTest, AWarningFromAComradeHeAlreadyFacesIsActedOn15TicksLater)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    soldado.SetAngulo(0);
    Bicho& companero = Cosa(300.0f, 200.25f);
    Bicho& objetivo = Cosa(100.5f, 600.0f);
    s.IniciaAvisoDeCompanero(&companero, RefPos(objetivo));
    ASSERT_EQ(s.bloque.actividad, 19);
    EXPECT_EQ(s.bloque.faseActividad, 73) << "no turn";
    int32_t ticks = 0;
    while (s.bloque.actividad == 19 && s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 50) {
        s.ActualizaAvisoDeCompanero();
        ++ticks;
    }
    EXPECT_EQ(ticks, 16) << "15 ticks of wait, then the act";
    EXPECT_EQ(De(companero).Veces(115), 1u);
    EXPECT_EQ(s.args.act1.GetBicho(), &objetivo) << "the attack on the target pointed out";
    // Not faced: he turns first.
    soldado.SetAngulo(180 * GRADO);
    s.IniciaAvisoDeCompanero(&companero, RefPos(objetivo));
    EXPECT_EQ(s.bloque.faseActividad, 72);
}

// ---- The save ---------------------------------------------------------------------------------------

TEST_F(PuestosViciosTest, TobaccoThatNoLongerExistsLoadsUnclaimed)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    soldado.SetEstadoFisico(1);
    Bicho& tabaco = Cosa(100.5f, 200.25f, 19);
    tabaco.PonPortador(&soldado);
    s.IniciaFumar(&tabaco);
    ASSERT_EQ(s.args.act27Byte, 1);
    FlujoEscrituraMemoria escritura(1024, 1024);
    ASSERT_EQ(s.Serializa(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bloque(datos, datos + n);
    // With BRDL_SEMILLAS_ALES=<dir> the block is written there as a seed of the fuzz target.
    if (const char* dir = std::getenv("BRDL_SEMILLAS_ALES")) {
        std::ofstream salida(std::string(dir) + "/fumando", std::ios::binary);
        salida.write(reinterpret_cast<const char*>(bloque.data()), std::streamsize(bloque.size()));
    }
    // Without a world that resolves bichos by name the tobacco is gone on load.
    ComporAlemanScript copia;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
    ASSERT_EQ(copia.Serializa(0, &lectura), 0);
    EXPECT_EQ(copia.bloque.actividad, 27);
    EXPECT_EQ(BichoDeEnlace(copia.args.act27), nullptr);
    EXPECT_EQ(copia.args.act27Byte, 0) << "no longer his own";
    tabaco.PonPortador(nullptr);
}

}  // namespace

// The patrol's stimulus queue: which kind each perception and event gives, the threshold and the
// ignore bytes, the sort by urgency, the handled-stimuli memory, ignored characters, this tick's
// targets, the remembered object and the save block with its damaged forms.
#include "Juego/IA/Patrullas/ColaEstimulosPatrulla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"
#include "comun/SemillaFuzz.h"

namespace {

constexpr int32_t NINGUNO = ESTIMULO_PATRULLA_NINGUNO;

class VistaPrueba : public VistaTriangular {
public:
    ListaVistos& Bichos() { return bichosVistos; }
    ListaVistos& Puntos() { return dummiesVistos; }
};

// Counts the events a character receives, and answers the target query (event 81).
class ComporEventos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        ++eventos[codigo];
        if (codigo == 81 && parametro != nullptr) *static_cast<RespuestaPregunta*>(parametro) = respuesta;
    }
    std::map<int32_t, int32_t> eventos;
    RespuestaPregunta respuesta;
};

// The same for a patrol soldier, so that a member can be asked too.
class PatrulleroEventos : public ComporPatrullero {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        ++eventos[codigo];
        if (codigo == 81 && parametro != nullptr) *static_cast<RespuestaPregunta*>(parametro) = respuesta;
    }
    std::map<int32_t, int32_t> eventos;
    RespuestaPregunta respuesta;
};

class MundoSentidosPrueba : public CaraMundoSentidos {
public:
    bool IsInvisibles() override { return invisibles; }
    bool invisibles = false;
};

class ColaEstimulosPatrullaTest : public ::testing::Test {
protected:
    ColaEstimulosPatrullaTest()
    {
        PonCaraMundoSentidos(&mundo);
        sargento.SetNombre("SARGENTO");
        sargento.SetEscenario(0);
        sargento.SetPoligono(&suelo);
        sargento.SetVista(&vista);
        // The queue's patrol: the sergeant alone, a patrol soldier whose look-out and last
        // impact each test sets.
        sargento.PonCompor(patrullero);
        sargento.SetTipoCompor(TIPO_COMPOR_PATRULLERO, nullptr);
        patrulla.AnadeMiembro(&sargento, true);
        cola.Inicializa();
        cola.SetPatrulla(&patrulla);
    }
    ~ColaEstimulosPatrullaTest() override
    {
        sargento.SetVista(nullptr);
        PonCaraMundoSentidos(nullptr);
        g_ParGlobal = nullptr;
    }

    // A character at (x, 0, 0) in the patrol's scene with the given flags of its category set.
    Bicho& Nuevo(float x, std::initializer_list<int32_t> flags, int32_t bando = BANDO_ALIADO)
    {
        bichos.push_back(std::make_unique<Bicho>());
        Bicho& b = *bichos.back();
        b.SetNombre(("B" + std::to_string(bichos.size())).c_str());
        b.SetEscenario(0);
        b.PonPosicion({x, 0, 0});
        b.SetPoligono(&suelo);
        b.SetBandoActual(bando);
        for (int32_t f : flags) b.PonEstado(f < 32 ? PALABRA_CRIATURA : PALABRA_CRIATURA_2, 1u << (f % 32));
        return b;
    }
    ComporEventos& Eventos(Bicho& b)
    {
        auto* c = new ComporEventos;
        b.PonCompor(c);
        return *c;
    }
    Dummy& NuevoDummy(Bicho& dueno, std::initializer_list<int32_t> flags)
    {
        dummies.push_back(std::make_unique<Dummy>());
        Dummy& d = *dummies.back();
        d.dueno = &dueno;
        d.inicializado = 1;
        d.sector = &suelo;
        d.posicion = dueno.GetPosicion();
        for (int32_t f : flags) d.categorias[f / 32] |= int32_t(1u << (f % 32));
        return d;
    }
    // The seen lists of one soldier handed to the queue, then the tick's housekeeping.
    void Percibe(std::vector<Bicho*> vistos, std::vector<Dummy*> puntos = {}, std::vector<Ruido*> ruidos = {},
                 uint8_t cerca = 0)
    {
        VistaPrueba lista;
        for (Bicho* b : vistos) {
            EntradaVisto* e = lista.Bichos().Anade();
            e->bicho.Enlaza(b);
            e->cerca = cerca;
        }
        for (Dummy* d : puntos) lista.Puntos().Anade()->dummy.Enlaza(d);
        CLista<Ruido*> oidos;
        for (Ruido* r : ruidos) oidos.Anade(r);
        cola.ProcesaPercepcion(&lista.GetBichosVistos(), &lista.GetDummiesVistos(), &oidos);
    }
    // The kinds queued, sentinel included, most urgent first after the housekeeping.
    std::vector<int32_t> Tipos()
    {
        std::vector<int32_t> tipos;
        for (const EstimuloPatrulla& e : cola.GetCola()) tipos.push_back(e.tipo);
        return tipos;
    }
    // What one character seen alone gives (NINGUNO when nothing), the queue closed afterwards.
    int32_t TipoDe(Bicho& b)
    {
        cola.CierraTick();
        Percibe({&b});
        cola.Actualiza();
        const EstimuloPatrulla e = cola.Extrae();
        cola.CierraTick();
        return e.tipo == ESTIMULO_PATRULLA_FIN ? NINGUNO : e.tipo;
    }

    MundoSentidosPrueba mundo;
    PoligonoMapa suelo;
    VistaPrueba vista;
    Bicho sargento;
    ComporPatrullero* patrullero = new ComporPatrullero;
    EntePatrulla patrulla;
    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<std::unique_ptr<Dummy>> dummies;
    ColaEstimulosPatrulla cola;
};

// ---- Records, the queue and its thresholds ----------------------------------------------------

TEST_F(ColaEstimulosPatrullaTest, ANewRecordAndAnEmptyQueue)
{
    const EstimuloPatrulla nuevo;
    EXPECT_EQ(nuevo.tipo, NINGUNO);
    EXPECT_EQ(nuevo.valor, 0u);
    EXPECT_EQ(nuevo.vida, 1500);
    EXPECT_EQ(nuevo.valido, 0);
    EXPECT_EQ(nuevo.GetFuente(), nullptr);

    // After the start only the sentinel is queued; popping past it gives an invalid record.
    EXPECT_EQ(Tipos(), std::vector<int32_t>{ESTIMULO_PATRULLA_FIN});
    const EstimuloPatrulla fin = cola.Extrae();
    EXPECT_EQ(fin.tipo, ESTIMULO_PATRULLA_FIN);
    EXPECT_EQ(fin.valido, 1);
    EXPECT_EQ(fin.vida, 1500);
    const EstimuloPatrulla vacio = cola.Extrae();
    EXPECT_EQ(vacio.valido, 0);
    EXPECT_EQ(vacio.tipo, NINGUNO);
    EXPECT_TRUE(cola.IsConfigurado());
}

TEST_F(ColaEstimulosPatrullaTest, ThresholdIsStoredCappedAt29AndBlocksByPriority)
{
    struct Caso {
        uint32_t pedido;
        uint32_t guardado;
        int32_t ultimoLibre;  // the highest kind not blocked
    };
    for (const Caso c : {Caso{0, 0, 52}, Caso{22, 22, 30}, Caso{28, 28, 24}, Caso{29, 29, 23}, Caso{46, 29, 23},
                         Caso{0xFFFFFFFFu, 29, 23}}) {
        SCOPED_TRACE(c.pedido);
        cola.SetUmbral(c.pedido);
        EXPECT_EQ(cola.GetUmbral(), c.guardado);
        EXPECT_FALSE(cola.IsBloqueado(c.ultimoLibre));
        if (c.ultimoLibre < 52) EXPECT_TRUE(cola.IsBloqueado(c.ultimoLibre + 1));
    }
    cola.SetUmbral(0);
    cola.SetIgnorado(14, true);
    EXPECT_TRUE(cola.IsBloqueado(14));
    cola.SetIgnorado(14, false);
    EXPECT_FALSE(cola.IsBloqueado(14));
}

TEST_F(ColaEstimulosPatrullaTest, WithTheThresholdAt29OnlyKindsUpTo23AreClassified)
{
    struct Caso {
        std::initializer_list<int32_t> flags;
        int32_t bando;
        int32_t libre;  // the kind with the threshold at 0
        int32_t a29;  // the kind with the threshold at 29
    };
    const Caso casos[] = {
        {{11}, BANDO_ALIADO, 14, 14},
        {{19}, BANDO_ALIADO, 29, NINGUNO},
        {{27}, BANDO_ALIADO, 30, NINGUNO},
        {{37}, BANDO_ALIADO, 31, NINGUNO},
        {{17}, BANDO_ALIADO, 36, NINGUNO},
        {{40}, BANDO_ALIADO, 40, NINGUNO},
        {{2}, BANDO_ALEMAN, 21, 21},
        {{2}, BANDO_ALIADO, 22, 22},
        {{41}, BANDO_ALIADO, 39, NINGUNO},
        // A blocked rule lets a later one give its kind.
        {{11, 19}, BANDO_ALIADO, 14, 14},
        {{19, 27}, BANDO_ALIADO, 29, NINGUNO},
    };
    for (uint32_t umbral : {0u, 29u}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(::testing::Message() << "threshold " << umbral << " first flag " << *c.flags.begin());
            cola.SetUmbral(umbral);
            Bicho& b = Nuevo(1000, c.flags, c.bando);
            EXPECT_EQ(TipoDe(b), umbral == 0 ? c.libre : c.a29);
        }
    }
}

TEST_F(ColaEstimulosPatrullaTest, ABodyIsReportedOnceThenSeenAsABody)
{
    struct Caso {
        int32_t bando;
        int32_t primero;
        int32_t despues;
    };
    for (const Caso c : {Caso{BANDO_ALEMAN, 21, 37}, Caso{BANDO_ALIADO, 22, 38}}) {
        SCOPED_TRACE(c.bando);
        Bicho& b = Nuevo(1000, {2}, c.bando);
        EXPECT_FALSE(cola.IsCuerpoAvisado(&b));
        EXPECT_EQ(TipoDe(b), c.primero);
        EXPECT_TRUE(cola.IsCuerpoAvisado(&b));
        EXPECT_EQ(TipoDe(b), c.despues);
        EXPECT_EQ(TipoDe(b), c.despues);
    }
    // While kind 21 is ignored the body is not recorded as reported, so it is reported once the
    // kind is allowed again.
    Bicho& b = Nuevo(1000, {2}, BANDO_ALEMAN);
    cola.SetIgnorado(21, true);
    EXPECT_EQ(TipoDe(b), 37);
    EXPECT_FALSE(cola.IsCuerpoAvisado(&b));
    cola.SetIgnorado(21, false);
    EXPECT_EQ(TipoDe(b), 21);
}

TEST_F(ColaEstimulosPatrullaTest, SeenWhileAlertSeenWhileCalmAndNearAMember)
{
    struct Caso {
        const char* nombre;
        int32_t flag;
        bool alerta;
        float x;  // 150 is within 200 units of the sergeant
        int32_t fisico;
        bool sinSuelo;
        int32_t tipo;
    };
    const Caso casos[] = {
        {"alert enemy", 1, true, 1000, 0, false, 6},
        {"calm far enemy", 1, false, 1000, 0, false, 46},
        {"calm near enemy", 1, false, 150, 0, false, 6},
        {"alert, flag 14", 14, true, 1000, 0, false, 7},
        {"calm, flag 14", 14, false, 1000, 0, false, 47},
        {"physical state 33", 1, true, 1000, 33, false, NINGUNO},
        {"physical state 34, calm", 1, false, 1000, 34, false, NINGUNO},
        {"physical state 34, near", 1, false, 150, 34, false, 6},
        {"off the floor", 1, true, 1000, 0, true, NINGUNO},
        {"199.9 units", 1, false, 199.9f, 0, false, 6},
        {"200 units", 1, false, 200, 0, false, 46},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        patrulla.alerta = c.alerta;
        Bicho& b = Nuevo(c.x, {c.flag}, BANDO_ALIADO);
        b.SetEstadoFisico(c.fisico);
        if (c.sinSuelo) b.SetPoligono(nullptr);
        EXPECT_EQ(TipoDe(b), c.tipo);
    }
    // A character in another scene is not near; the vehicle it rides may be.
    patrulla.alerta = false;
    Bicho& lejos = Nuevo(150, {1});
    lejos.SetEscenario(1);
    EXPECT_EQ(TipoDe(lejos), 46);
    Bicho& vehiculo = Nuevo(100, {});
    lejos.PonVehiculo(&vehiculo);
    EXPECT_EQ(TipoDe(lejos), 6);
}

TEST_F(ColaEstimulosPatrullaTest, HiddenCharactersCountOnlyWhileTheOptionIsOn)
{
    FicheroDatosTexto texto;
    ParGlobal parametros;
    ASSERT_EQ(texto.LeeTexto("[ .DATOS_POR_NOMBRE ( ( TEATRILLO INT 1 ) ) ]", nullptr), 0);
    parametros.LeeDe(*texto.GetRaiz());
    patrulla.alerta = true;
    Bicho& oculto = Nuevo(1000, {1, 11});
    oculto.PonEstado(PALABRA_ENTIDAD, 0x10);
    Bicho& marcado = Nuevo(1000, {11});
    marcado.PonEstado(PALABRA_ENTIDAD, 0x10);
    EXPECT_EQ(TipoDe(oculto), 6);
    EXPECT_EQ(TipoDe(marcado), 14);
    g_ParGlobal = &parametros;
    EXPECT_EQ(TipoDe(oculto), NINGUNO);
    EXPECT_EQ(TipoDe(marcado), NINGUNO);
}

TEST_F(ColaEstimulosPatrullaTest, LookOutsAndHeldCharacters)
{
    Bicho& b = Nuevo(1000, {8});
    Bicho& c = Nuevo(1000, {9});
    struct Caso {
        EntePatrulla::ModoVigia modo;
        uint8_t marca;
        bool esperado;
    };
    for (const Caso k : {Caso{EntePatrulla::VIGIA_NO, 1, false}, Caso{EntePatrulla::VIGIA_TODOS, 0, true},
                         Caso{EntePatrulla::VIGIA_MARCADOS, 0, false}, Caso{EntePatrulla::VIGIA_MARCADOS, 1, true}}) {
        SCOPED_TRACE(int(k.modo) * 10 + k.marca);
        patrullero->modoVigia = k.modo;
        vista.Bichos().Vacia();
        for (Bicho* x : {&b, &c}) {
            EntradaVisto* e = vista.Bichos().Anade();
            e->bicho.Enlaza(x);
            e->cerca = k.marca;
        }
        EXPECT_EQ(TipoDe(b), k.esperado ? 8 : NINGUNO);
        EXPECT_EQ(TipoDe(c), k.esperado ? 9 : NINGUNO);
    }
    // Held: flags 28 and 29, not out of action, the last impact of one of the soldiers.
    Bicho& retenido = Nuevo(1000, {28, 29});
    EXPECT_EQ(TipoDe(retenido), NINGUNO);
    patrullero->fuenteImpacto = &retenido;
    EXPECT_EQ(TipoDe(retenido), 17);
    retenido.PonEstado(PALABRA_ENTIDAD, 0x20);
    EXPECT_EQ(TipoDe(retenido), NINGUNO);
}

TEST_F(ColaEstimulosPatrullaTest, RulesThatQueueOtherCharactersOrTellTheCharacter)
{
    // Flag 6: the characters riding inside are seen; the carrier itself gives nothing.
    Bicho& carro = Nuevo(1000, {6});
    Bicho& dentro = Nuevo(1000, {11});
    auto* ocupantes = new OcupantesRemolque;
    ocupantes->Inicializa(&carro);
    ocupantes->Anade(&dentro);
    carro.SetOcupantes(ocupantes);
    cola.CierraTick();
    Percibe({&carro});
    cola.Actualiza();
    ASSERT_EQ(Tipos(), (std::vector<int32_t>{14, ESTIMULO_PATRULLA_FIN}));
    EXPECT_EQ(cola.GetCola().front().GetFuente(), &dentro);

    // Flag 10: an aiming character that is no member is asked for its target; its answer is
    // classified in its place.
    Bicho& tirador = Nuevo(1000, {10});
    Bicho& blanco = Nuevo(500, {11});
    auto* eventosTirador = new PatrulleroEventos;
    tirador.PonCompor(eventosTirador);
    PatrulleroEventos& eventos = *eventosTirador;
    eventos.respuesta.codigo = 3;
    eventos.respuesta.entidad = &blanco;
    cola.CierraTick();
    Percibe({&tirador});
    cola.Actualiza();
    EXPECT_EQ(eventos.eventos[81], 1);
    ASSERT_EQ(Tipos(), (std::vector<int32_t>{14, ESTIMULO_PATRULLA_FIN}));
    EXPECT_EQ(cola.GetCola().front().GetFuente(), &blanco);
    // A member (a soldier of the patrol) is not asked.
    EntePatrulla conTirador;
    conTirador.AnadeMiembro(&sargento, true);
    conTirador.AnadeMiembro(&tirador, true);
    tirador.SetTipoCompor(TIPO_COMPOR_PATRULLERO, nullptr);
    cola.SetPatrulla(&conTirador);
    Percibe({&tirador});
    EXPECT_EQ(eventos.eventos[81], 1);
    cola.SetPatrulla(&patrulla);
    tirador.SetTipoCompor(0, nullptr);

    // Flag 41 is told event 184.
    Bicho& dudoso = Nuevo(1000, {41});
    ComporEventos& dudosoEventos = Eventos(dudoso);
    EXPECT_EQ(TipoDe(dudoso), 39);
    EXPECT_EQ(dudosoEventos.eventos[184], 1);

    // Items the sergeant could take.
    Bicho& tabaco = Nuevo(1000, {24});
    Bicho& botella = Nuevo(1000, {38});
    EXPECT_EQ(TipoDe(tabaco), NINGUNO);
    // With room in the sergeant's backpack.
    sargento.SetMochila(sargento.CreaMochila(6, 6, 0));
    EXPECT_EQ(TipoDe(tabaco), 42);
    EXPECT_EQ(TipoDe(botella), 43);
}

TEST_F(ColaEstimulosPatrullaTest, SeenDummiesUseTheirOwnFlagsAndTheirOwnersPlace)
{
    struct Caso {
        int32_t flag;
        bool alerta;
        int32_t tipo;
    };
    for (const Caso c : {Caso{1, true, 10}, Caso{14, true, 11}, Caso{1, false, 48}, Caso{14, false, 49},
                         Caso{8, true, 12}, Caso{9, true, 13}}) {
        SCOPED_TRACE(c.flag * 10 + c.alerta);
        patrulla.alerta = c.alerta;
        patrullero->modoVigia = EntePatrulla::VIGIA_TODOS;
        Bicho& dueno = Nuevo(1000, {});
        vista.Bichos().Vacia();
        vista.Bichos().Anade()->bicho.Enlaza(&dueno);
        Dummy& d = NuevoDummy(dueno, {c.flag});
        cola.CierraTick();
        Percibe({}, {&d});
        cola.Actualiza();
        ASSERT_EQ(Tipos(), (std::vector<int32_t>{c.tipo, ESTIMULO_PATRULLA_FIN}));
        EXPECT_EQ(cola.GetCola().front().GetFuente2(), &d);
        EXPECT_EQ(cola.GetCola().front().GetFuente(), &dueno);
    }
}

TEST_F(ColaEstimulosPatrullaTest, HeardNoisesByKindAndSide)
{
    suelo.SetAlturaPlana(12.0f);
    struct Caso {
        int32_t ruido;
        int32_t bando;
        int32_t tipo;
    };
    const Caso casos[] = {
        {1, BANDO_ALIADO, 25},  {1, BANDO_ALEMAN, NINGUNO}, {-1, BANDO_ALEMAN, 23},     {8, BANDO_ALEMAN, 26},
        {12, BANDO_ALEMAN, 27}, {4, BANDO_ALIADO, 28},      {4, BANDO_NEUTRAL, 28},     {4, BANDO_ALEMAN, NINGUNO},
        {14, BANDO_ALEMAN, 32}, {5, BANDO_ALEMAN, 33},      {11, BANDO_ALEMAN, 34},     {7, BANDO_ALEMAN, 35},
        {6, BANDO_ALEMAN, 44},  {16, BANDO_ALEMAN, 50},     {2, BANDO_ALIADO, NINGUNO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruido * 10 + c.bando);
        Bicho& fuente = Nuevo(1000, {}, c.bando);
        Ruido r;
        r.tipo = c.ruido;
        r.bicho = &fuente;
        r.posicion = {40, 50, 99};
        r.poligono = &suelo;
        cola.CierraTick();
        Percibe({}, {}, {&r});
        cola.Actualiza();
        const EstimuloPatrulla e = cola.Extrae();
        if (c.tipo == NINGUNO) {
            EXPECT_EQ(e.tipo, ESTIMULO_PATRULLA_FIN);
            continue;
        }
        EXPECT_EQ(e.tipo, c.tipo);
        EXPECT_EQ(e.GetFuente(), &fuente);
        // The height is the floor's under the noise.
        EXPECT_EQ(e.posicion, (PosMundo{40, 50, 12, &suelo}));
    }
}

TEST_F(ColaEstimulosPatrullaTest, EventsGiveTheirKindsWhateverTheThreshold)
{
    Bicho& distraido = Nuevo(300, {});
    uint32_t cdes = CodigoCuatro("CDES"), salc = CodigoCuatro("SALC"), otro = CodigoCuatro("ABCD");
    struct Caso {
        int32_t codigo;
        void* parametro;
        int32_t tipo;
        int32_t dato;
    };
    const Caso casos[] = {
        {3, reinterpret_cast<void*>(intptr_t{77}), 3, 77},
        {5, reinterpret_cast<void*>(intptr_t{-2}), 5, -2},
        {50, &cdes, 0, int32_t(cdes)},
        {50, &salc, 1, int32_t(salc)},
        {50, &otro, 4, int32_t(otro)},
        {186, reinterpret_cast<void*>(intptr_t{9}), 45, 9},
        {85, &distraido, 51, 0},
        {99, nullptr, NINGUNO, 0},
    };
    cola.SetUmbral(29);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        cola.CierraTick();
        cola.AnadeEvento(c.codigo, c.parametro);
        cola.Actualiza();
        const EstimuloPatrulla e = cola.Extrae();
        if (c.tipo == NINGUNO) {
            EXPECT_EQ(e.tipo, ESTIMULO_PATRULLA_FIN);
            continue;
        }
        EXPECT_EQ(e.tipo, c.tipo);
        EXPECT_EQ(e.dato, c.dato);
        EXPECT_EQ(e.valido, 1);
        if (c.codigo == 85) {
            EXPECT_EQ(e.GetFuente(), &distraido);
            EXPECT_EQ(e.posicion, (PosMundo{300, 0, 0, &suelo}));
        }
    }
}

TEST_F(ColaEstimulosPatrullaTest, Event38IsClassifiedUnlessTheApplicationSuspendsIt)
{
    Bicho& visto = Nuevo(1000, {11});
    cola.AnadeEvento(38, &visto);
    cola.Actualiza();
    EXPECT_EQ(Tipos(), (std::vector<int32_t>{14, ESTIMULO_PATRULLA_FIN}));
    cola.CierraTick();
    mundo.invisibles = true;
    cola.AnadeEvento(38, &visto);
    EXPECT_EQ(Tipos(), std::vector<int32_t>{ESTIMULO_PATRULLA_FIN});
}

// ---- The queue's housekeeping -----------------------------------------------------------------

TEST_F(ColaEstimulosPatrullaTest, SortPutsLowerKindsFirstAndKeepsTheOrderOfEqualOnes)
{
    std::vector<Bicho*> fuentes;
    const int32_t tipos[] = {40, 6, 21, 6, 45, 3, 6};
    cola.CierraTick();
    for (int32_t t : tipos) {
        EstimuloPatrulla e;
        e.tipo = t;
        e.valido = 1;
        fuentes.push_back(&Nuevo(float(fuentes.size()), {}));
        e.SetFuente(fuentes.back());
        cola.Anade(e);
    }
    cola.Actualiza();
    EXPECT_EQ(Tipos(), (std::vector<int32_t>{3, 6, 6, 6, 21, 40, 45, ESTIMULO_PATRULLA_FIN}));
    std::vector<Bicho*> seises;
    for (const EstimuloPatrulla& e : cola.GetCola())
        if (e.tipo == 6) seises.push_back(e.GetFuente());
    EXPECT_EQ(seises, (std::vector<Bicho*>{fuentes[1], fuentes[3], fuentes[6]}));
}

TEST_F(ColaEstimulosPatrullaTest, AnEqualStimulusIsQueuedOnce)
{
    Bicho& b = Nuevo(1000, {11});
    Percibe({&b, &b});
    Percibe({&b});
    EXPECT_EQ(cola.GetNumEstimulos(), 2);
    // Another place makes another stimulus.
    b.PonPosicion({1100, 0, 0});
    Percibe({&b});
    EXPECT_EQ(cola.GetNumEstimulos(), 3);
    EstimuloPatrulla buscado;
    buscado.tipo = 14;
    buscado.SetFuente(&b);
    buscado.posicion = {1100, 0, 0, &suelo};
    const EstimuloPatrulla* hallado = cola.Busca(buscado);
    ASSERT_NE(hallado, nullptr);
    EXPECT_EQ(hallado->posicion.x, 1100.0f);
    buscado.tipo = 6;
    EXPECT_EQ(cola.Busca(buscado), nullptr);
}

TEST_F(ColaEstimulosPatrullaTest, AHandledStimulusIsDroppedFor1500Updates)
{
    Bicho& b = Nuevo(1000, {11});
    Bicho& otro = Nuevo(1000, {11});
    Percibe({&b});
    cola.Actualiza();
    const EstimuloPatrulla tratado = cola.Extrae();
    ASSERT_EQ(tratado.tipo, 14);
    cola.Ignora(tratado);
    ASSERT_EQ(cola.GetMemoria().size(), 1u);
    // The same stimulus every tick: dropped while remembered, back once forgotten. Another
    // character's is never dropped.
    int32_t primeroVisto = -1;
    for (int32_t tick = 1; tick <= 1502 && primeroVisto < 0; ++tick) {
        cola.CierraTick();
        Percibe({&b, &otro});
        cola.Actualiza();
        std::vector<Bicho*> fuentes;
        for (const EstimuloPatrulla& e : cola.GetCola()) fuentes.push_back(e.GetFuente());
        ASSERT_NE(std::find(fuentes.begin(), fuentes.end(), &otro), fuentes.end()) << tick;
        if (std::find(fuentes.begin(), fuentes.end(), &b) != fuentes.end()) primeroVisto = tick;
        if (tick == 1499) EXPECT_EQ(primeroVisto, -1) << "handled 1,499 ticks earlier";
    }
    EXPECT_EQ(primeroVisto, 1501);
    EXPECT_TRUE(cola.GetMemoria().empty());
}

TEST_F(ColaEstimulosPatrullaTest, IgnoredCharactersNeverGiveStimuli)
{
    Bicho& ignorado = Nuevo(1000, {11});
    Bicho& dueno = Nuevo(1000, {});
    Dummy& punto = NuevoDummy(dueno, {1});
    patrulla.alerta = true;
    cola.IgnoraBicho(&ignorado);
    cola.IgnoraBicho(&dueno);
    ASSERT_TRUE(cola.IsBichoIgnorado(&ignorado));
    ReferenciaObjetivo referencia;
    referencia.SetBicho(&ignorado);
    ReferenciaObjetivo alPunto;
    alPunto.SetPunto(&punto);
    struct Via {
        const char* nombre;
        std::function<void()> entrega;
    };
    const Via vias[] = {
        {"seen", [&] { Percibe({&ignorado}); }},
        {"seen dummy", [&] { Percibe({}, {&punto}); }},
        {"event 38", [&] { cola.AnadeEvento(38, &ignorado); }},
        {"impact", [&] { cola.AnadeObjetivo(referencia); }},
        {"impact on the dummy", [&] { cola.AnadeObjetivo(alPunto); }},
    };
    for (const Via& v : vias) {
        SCOPED_TRACE(v.nombre);
        cola.CierraTick();
        v.entrega();
        cola.Actualiza();
        EXPECT_EQ(Tipos(), std::vector<int32_t>{ESTIMULO_PATRULLA_FIN});
    }
    // A destroyed ignored character leaves no stale entry that a new one could match.
    bichos.erase(bichos.begin());
    EXPECT_FALSE(cola.IsBichoIgnorado(nullptr));
}

TEST_F(ColaEstimulosPatrullaTest, TargetReferencesOfTheTick)
{
    patrulla.alerta = true;
    Bicho& aleman = Nuevo(1000, {1}, BANDO_ALEMAN);
    Bicho& aliado = Nuevo(1100, {1}, BANDO_ALIADO);
    Bicho& marcado = Nuevo(1200, {11}, BANDO_ALIADO);
    Bicho& excluido = Nuevo(1300, {1, 5}, BANDO_ALEMAN);
    Bicho& duenoPunto = Nuevo(1400, {}, BANDO_ALEMAN);
    Dummy& punto = NuevoDummy(duenoPunto, {1});
    Percibe({&aleman, &aliado, &marcado, &excluido, &aleman}, {&punto});
    cola.Actualiza();
    // The ally seen with flag 1 only is not a target; the marked ally (kind 14) is; flag 5 keeps
    // a character out; the dummy's target is its point.
    std::vector<Bicho*> bichosObjetivo;
    int32_t puntos = 0;
    for (const ReferenciaObjetivo& r : cola.GetObjetivos()) {
        if (r.GetDummy() != nullptr) {
            EXPECT_EQ(r.GetDummy(), &punto);
            ++puntos;
        } else {
            bichosObjetivo.push_back(r.GetBicho());
        }
    }
    std::sort(bichosObjetivo.begin(), bichosObjetivo.end());
    std::vector<Bicho*> esperados{&aleman, &marcado};
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(bichosObjetivo, esperados);
    EXPECT_EQ(puntos, 1);
    cola.CierraTick();
    EXPECT_TRUE(cola.GetObjetivos().empty());
}

TEST_F(ColaEstimulosPatrullaTest, ARememberedObjectBecomesKind41WithItsAngle)
{
    Bicho& objeto = Nuevo(700, {7});
    int32_t datos[4] = {5, 90, 0, 1};  // tag, heading in degrees, value, counter
    objeto.SetDatosTipo(&datos);
    Percibe({&objeto});
    EXPECT_EQ(Tipos(), std::vector<int32_t>{ESTIMULO_PATRULLA_FIN}) << "the object gives no kind of its own";
    cola.Actualiza();
    const EstimuloPatrulla e = cola.Extrae();
    EXPECT_EQ(e.tipo, 41);
    EXPECT_EQ(e.GetFuente(), &objeto);
    EXPECT_EQ(e.valor, 0x40000000u);
    EXPECT_EQ(e.posicion, (PosMundo{700, 0, 0, &suelo}));
    // The same state again is not news.
    cola.CierraTick();
    Percibe({&objeto});
    cola.Actualiza();
    EXPECT_EQ(Tipos(), std::vector<int32_t>{ESTIMULO_PATRULLA_FIN});
    // With kind 41 blocked the object is not even remembered.
    datos[3] = 2;
    cola.SetIgnorado(41, true);
    Percibe({&objeto});
    cola.Actualiza();
    EXPECT_FALSE(cola.GetRecuerdo().IsCambiado());
    objeto.SetDatosTipo(static_cast<void*>(nullptr));
}

// The save block's seeds for the fuzz target are written by these tests when
// BRDL_SEMILLAS_COLA_PATRULLA names a folder (fuzz/corpus/ColaPatrullaGuardada).

// ---- The save block ----------------------------------------------------------------------------

// The test's characters by name, and its one floor polygon as polygon 0 of scene 0.
class GanchoPrueba : public MundoGrabaCargaBichos {
public:
    GanchoPrueba(std::vector<Bicho*> b, PoligonoMapa* p) : MundoGrabaCargaBichos(std::move(b), nullptr), suelo(p) {}
    bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& indiceEscena) override
    {
        poligono = p == suelo ? 0 : -1;
        indiceEscena = poligono;
        return true;
    }
    PoligonoMapa* BuscaPoligono(int32_t indiceEscena, int32_t poligono) override
    {
        return indiceEscena == 0 && poligono == 0 ? suelo : nullptr;
    }

private:
    PoligonoMapa* suelo;
};

class ColaEstimulosPatrullaGrabaTest : public ColaEstimulosPatrullaTest {
protected:
    std::vector<uint8_t> Graba(ColaEstimulosPatrulla& c)
    {
        FlujoEscrituraMemoria flujo(256, 256);
        EXPECT_EQ(c.GrabaCarga(GRABA, &flujo), 0);
        uint32_t n = 0;
        const uint8_t* d = flujo.GetDatos(n);
        return std::vector<uint8_t>(d, d + n);
    }
    int32_t Carga(ColaEstimulosPatrulla& c, const std::vector<uint8_t>& bytes)
    {
        FlujoLecturaMemoria flujo;
        flujo.SetDatos(bytes.data(), uint32_t(bytes.size()));
        return c.GrabaCarga(CARGA, &flujo);
    }
    // A queue with something in every part.
    void Llena()
    {
        patrulla.alerta = true;
        Bicho& a = Nuevo(1000, {1}, BANDO_ALEMAN);
        Bicho& cuerpo = Nuevo(1100, {2}, BANDO_ALEMAN);
        Bicho& ignorado = Nuevo(1200, {11});
        Percibe({&a, &cuerpo});
        cola.AnadeEvento(50, &codigo);
        cola.Actualiza();
        cola.Ignora(cola.GetCola().front());
        cola.IgnoraBicho(&ignorado);
        cola.SetUmbral(12);
        cola.SetIgnorado(30, true);
        cola.SetIgnorado(52, true);
    }
    uint32_t codigo = CodigoCuatro("ABCD");
};

TEST_F(ColaEstimulosPatrullaGrabaTest, AnEmptyQueueSavesCountsOfZero)
{
    const std::vector<uint8_t> bytes = Graba(cola);
    EscribeSemillaFuzz("BRDL_SEMILLAS_COLA_PATRULLA", "cola_vacia", 0, bytes);
    // Configured byte; queue count 1 (the sentinel) with its record; zero counts for the
    // memory, targets, ignored and reported characters.
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 1);
    ColaEstimulosPatrulla sinConfigurar;
    EXPECT_EQ(Graba(sinConfigurar), std::vector<uint8_t>{0});
    ColaEstimulosPatrulla otra;
    ASSERT_EQ(Carga(otra, bytes), 0);
    EXPECT_EQ(Graba(otra), bytes);
}

TEST_F(ColaEstimulosPatrullaGrabaTest, AFullQueueLoadsToTheSameBytes)
{
    std::vector<Bicho*> todos{&sargento};
    Llena();
    for (auto& b : bichos) todos.push_back(b.get());
    GanchoPrueba hook(todos, &suelo);
    const std::vector<uint8_t> bytes = Graba(cola);
    EscribeSemillaFuzz("BRDL_SEMILLAS_COLA_PATRULLA", "cola_llena", 0, bytes);
    ColaEstimulosPatrulla otra;
    ASSERT_EQ(Carga(otra, bytes), 0);
    const std::vector<uint8_t> otraVez = Graba(otra);
    ASSERT_EQ(otraVez.size(), bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(otraVez[i], bytes[i]) << "byte " << i;
    EXPECT_EQ(otra.GetUmbral(), 12u);
    EXPECT_TRUE(otra.IsBloqueado(30));
    EXPECT_TRUE(otra.IsIgnorado(52));
    EXPECT_EQ(otra.GetNumEstimulos(), cola.GetNumEstimulos());
    EXPECT_EQ(otra.GetMemoria().size(), 1u);
    EXPECT_EQ(otra.GetObjetivos().size(), cola.GetObjetivos().size());
    EXPECT_TRUE(otra.IsBichoIgnorado(bichos[2].get()));
    EXPECT_TRUE(otra.IsCuerpoAvisado(bichos[1].get()));
    EXPECT_EQ(otra.GetCola().front().GetFuente(), cola.GetCola().front().GetFuente());
}

TEST_F(ColaEstimulosPatrullaGrabaTest, ATargetWhoseCharacterIsGoneLoadsEmpty)
{
    std::vector<Bicho*> todos{&sargento};
    Llena();
    for (auto& b : bichos) todos.push_back(b.get());
    ASSERT_FALSE(cola.GetObjetivos().empty());
    const Bicho* blanco = cola.GetObjetivos().front().GetBicho();
    ASSERT_NE(blanco, nullptr);
    std::vector<uint8_t> bytes;
    {
        GanchoPrueba hook(todos, &suelo);
        bytes = Graba(cola);
    }
    // The world the game loads into has no such character any more.
    std::vector<Bicho*> quedan;
    for (Bicho* b : todos)
        if (b != blanco) quedan.push_back(b);
    GanchoPrueba hook(quedan, &suelo);
    ColaEstimulosPatrulla otra;
    ASSERT_EQ(Carga(otra, bytes), 0);
    ASSERT_EQ(otra.GetObjetivos().size(), cola.GetObjetivos().size());
    EXPECT_EQ(otra.GetObjetivos().front().GetBicho(), nullptr);
    EXPECT_TRUE(otra.GetObjetivos().front().IsVacia());
}

TEST_F(ColaEstimulosPatrullaGrabaTest, DamagedBlocksFailAndLeaveTheQueueUnconfigured)
{
    std::vector<Bicho*> todos{&sargento};
    Llena();
    for (auto& b : bichos) todos.push_back(b.get());
    GanchoPrueba hook(todos, &suelo);
    const std::vector<uint8_t> bytes = Graba(cola);
    // Every shortened block fails.
    for (size_t n = 1; n < bytes.size(); ++n) {
        ColaEstimulosPatrulla otra;
        otra.Inicializa();
        ASSERT_EQ(Carga(otra, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
        EXPECT_FALSE(otra.IsConfigurado()) << n;
        EXPECT_EQ(otra.GetNumEstimulos(), 0) << n;
    }
    struct Caso {
        const char* nombre;
        size_t posicion;
        uint8_t valor;
    };
    // The queue's count (after the configured byte), the first record's valid byte, the
    // configured byte itself.
    const Caso casos[] = {
        {"configured byte 2", 0, 2},
        {"queue count beyond the bytes", 4, 0x7F},
        {"record valid byte 2", 5, 2},
        {"closing configured byte 0", bytes.size() - 1, 0},
        {"threshold 30", bytes.size() - 1 - NUM_IGNORADOS_PATRULLA - 4, 30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<uint8_t> danado = bytes;
        danado[c.posicion] = c.valor;
        ColaEstimulosPatrulla otra;
        EXPECT_EQ(Carga(otra, danado), 1);
        EXPECT_FALSE(otra.IsConfigurado());
    }
}

}  // namespace

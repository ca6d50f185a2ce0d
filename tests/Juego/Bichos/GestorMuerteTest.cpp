// The health part of a character: its initial life by side and difficulty, the damage of each
// impact mode, the death kinds, the four states and their notices, revival, and the save record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/SonidoFisicoCallado.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "comun/MovilidadTransitable.h"

namespace {

int32_t g_dificultad = 1;
int32_t Dificultad() { return g_dificultad; }

// A hit of impact code 0 and class 2, with no source: it kills whoever it reaches.
void GolpeMortal(GestorMuerte& g)
{
    DescImpacto d;
    d.Inicializa(0);
    d.clase = 2;
    ImpactoBicho i;
    i.descriptor = &d;
    g.RecibeImpacto(i);
}

// Records what the part asks of the rest of the game.
struct ServiciosAnotados : ServiciosMuerte {
    std::vector<std::string> sonidos;
    std::vector<int32_t> voces;
    int32_t estadoGestor = 3;
    int32_t irAPosicion = 0;
    int32_t voz = 0;
    bool admiteHerido = false;
    bool MotorAdmiteAnimacionHerido(Bicho*) override { return admiteHerido; }
    void LanzaRespuestaVoz(Bicho*, int32_t v) override { voces.push_back(v); }
    int32_t GetEstadoGestor(GestorMovimiento*) override { return estadoGestor; }
    Vector3D destino;
    PoligonoMapa* poligonoDestino = nullptr;
    void IrAPosicion(GestorMovimiento*, const Vector3D& punto, PoligonoMapa* poligono, float, int32_t, int32_t, int32_t,
                     int32_t) override
    {
        ++irAPosicion;
        destino = punto;
        poligonoDestino = poligono;
    }
    int32_t GetAnimacionHerido(Bicho*) override { return GetIndiceAnimacion("HERIDO"); }
    int32_t GetAnimacionMorir(Bicho*) override { return GetIndiceAnimacion("MUERTO"); }
    int32_t GetAnimacionQuieta(Bicho*, int32_t) override { return GetIndiceAnimacion("MUERTO_QUIETO"); }
    int32_t GetVoz(Bicho*) override { return voz; }
};

// The world's physical sound manager as the health reaches it: each sound played at a place,
// written as its code, into the sounds of the services installed with `Instala`, and the codes
// preloaded.
class SonidosAnotados : public SonidoFisicoCallado {
public:
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t c, const Vector3D&, int32_t, float v, int32_t,
                                 const char*) override
    {
        EXPECT_FLOAT_EQ(v, 0.75f);
        if (destino != nullptr) destino->push_back(Texto(c));
        return 1;
    }
    int32_t PrecargaSonido(GestorSndFis*, uint32_t c) override
    {
        precargados.push_back(Texto(c));
        return 0;
    }
    std::vector<std::string>* destino = nullptr;
    std::vector<std::string> precargados;
};

// Global parameters with the six multipliers (ally 1, 2, 3; German 4, 5, 6) and corpses wanted.
class GestorMuerteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anterior = g_ParGlobal;
        PonParametros("( QUIERO_CADAVERES BOOL 1 ) ( MULTIPLO_VIDA_ALIADOS_FACIL INT 1 ) "
                      "( MULTIPLO_VIDA_ALIADOS_NORMAL INT 2 ) ( MULTIPLO_VIDA_ALIADOS_DIFICIL INT 3 ) "
                      "( MULTIPLO_VIDA_ALEMANES_FACIL INT 4 ) ( MULTIPLO_VIDA_ALEMANES_NORMAL INT 5 ) "
                      "( MULTIPLO_VIDA_ALEMANES_DIFICIL INT 6 )");
        PonFuncionDificultad(Dificultad);
        g_dificultad = 1;
        PonPropio(mundo.Gestores().GetGestorSndFis(), reinterpret_cast<GestorSndFis*>(&marcaSonido),
                  [](GestorSndFis*) {});
        PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
        mundo.Gestores().GetGestorRuidos()->Inicializa();
        mundoAntes = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        PonCaraSonidoFisico(&sonidos);
        Instala(servicios);
    }
    void Instala(ServiciosAnotados& s)
    {
        PonServiciosMuerte(&s);
        sonidos.destino = &s.sonidos;
    }
    void TearDown() override
    {
        PonCaraSonidoFisico(nullptr);
        mundo.Gestores().GetGestorRuidos().reset();
        InstalacionJuego::PublicaMundo(mundoAntes);
        PonServiciosMuerte(nullptr);
        PonFuncionDificultad(nullptr);
        g_ParGlobal = anterior;
        ReiniciaParametrosMuerte();
        VaciaPlantilla();
    }
    void PonParametros(const char* datos)
    {
        const std::string texto = std::string("[ .DATOS_POR_NOMBRE ( ") + datos + " ) ]";
        ASSERT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0);
        parametros.Libera();
        parametros.LeeDe(*fichero.GetRaiz());
        g_ParGlobal = &parametros;
        ReiniciaParametrosMuerte();
    }
    // A character of that side and "VIDA", bound to a fresh part.
    void Prepara(int32_t bando, int32_t vidaDefinida)
    {
        bicho.SetBandoActual(bando);
        bicho.SetBandoDefinido(bando);
        bicho.SetVidaMaxima(vidaDefinida);
        ASSERT_EQ(gestor.Inicializa(nullptr, 1), 0);
        ASSERT_EQ(gestor.SetDueno(&bicho), 0);
    }
    void Impacto(int32_t codigo, int32_t clase, int32_t dano, int32_t retardo = 0)
    {
        DescImpacto d;
        d.Inicializa(codigo);
        d.clase = clase;
        d.dano = dano;
        ImpactoBicho i;
        i.descriptor = &d;
        i.retardo = retardo;
        i.fuente = &atacante;
        gestor.RecibeImpacto(i);
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) gestor.Actualiza();
    }

    ParGlobal* anterior = nullptr;
    FicheroDatosTexto fichero;
    ParGlobal parametros;
    ServiciosAnotados servicios;
    int marcaSonido = 0;
    Mundo mundo;
    Mundo* mundoAntes = nullptr;
    SonidosAnotados sonidos;
    Bicho bicho;
    Bicho atacante;
    GestorMuerte gestor;
};

TEST_F(GestorMuerteTest, InitialLifeBySideAndDifficulty)
{
    struct Caso {
        int32_t bando;
        int32_t vida;
        int32_t dificultad;
        int32_t esperada;
    };
    const Caso casos[] = {
        {BANDO_ALEMAN, 0, 0, 400}, {BANDO_ALEMAN, 0, 1, 500},  {BANDO_ALEMAN, 0, 2, 600},  {BANDO_ALEMAN, 30, 2, 180},
        {BANDO_ALIADO, 50, 0, 50}, {BANDO_ALIADO, 50, 2, 150}, {BANDO_NEUTRAL, 0, 2, 100}, {BANDO_NEUTRAL, 70, 0, 70},
    };
    for (const Caso& c : casos) {
        g_dificultad = c.dificultad;
        GestorMuerte g;
        Bicho b;
        b.SetBandoDefinido(c.bando);
        b.SetVidaMaxima(c.vida);
        ASSERT_EQ(g.Inicializa(nullptr, 1), 0);
        EXPECT_EQ(g.SetDueno(&b), 0);
        EXPECT_EQ(b.GetVidaMaxima(), c.esperada) << c.bando << " " << c.vida << " " << c.dificultad;
        EXPECT_EQ(b.GetVida(), c.esperada);
        EXPECT_EQ(g.vidaPendiente, c.esperada);
    }
}

TEST_F(GestorMuerteTest, MissingParameterFailsNamingIt)
{
    PonParametros("( QUIERO_CADAVERES BOOL 0 ) ( MULTIPLO_VIDA_ALEMANES_NORMAL INT 5 )");
    Bicho b;
    b.SetBandoDefinido(BANDO_ALIADO);
    b.SetVidaMaxima(10);
    GestorMuerte g;
    EXPECT_EQ(g.Inicializa(nullptr, 1), 0);
    EXPECT_EQ(g.quiereCadaveres, 0);
    EXPECT_EQ(g.SetDueno(&b), 1);
    EXPECT_STREQ(GetErrorMuerte(), "falta el parametro global MULTIPLO_VIDA_ALIADOS_NORMAL");
    EXPECT_EQ(b.GetVida(), 10);  // multiplier 1, the character stays usable

    PonParametros("( OTRO INT 1 )");
    EXPECT_EQ(g.Inicializa(nullptr, 1), 1);
    EXPECT_STREQ(GetErrorMuerte(), "falta el parametro global QUIERO_CADAVERES");
    EXPECT_EQ(g.quiereCadaveres, 1);
}

// The new life by impact mode and difficulty (the German multiplier makes the maximum 5x or 6x).
TEST_F(GestorMuerteTest, DamageByModeAndDifficulty)
{
    struct Caso {
        int32_t dificultad;
        int32_t clase;
        int32_t dano;
        int32_t vidaFinal;
    };
    const Caso casos[] = {
        {1, 0, 30, 20},  // 50 - 30
        {2, 0, 30, 30},  // 60 - 30
        {1, 0, 80, 0},  // clamped at 0
        {1, 1, 0, 25},  // half the maximum
        {2, 2, 0, 0},   {1, 3, 5, 0}, {1, 7, 30, 50},  // an unknown mode leaves it
    };
    for (const Caso& c : casos) {
        g_dificultad = c.dificultad;
        GestorMuerte g;
        Bicho b;
        b.SetBandoActual(BANDO_ALEMAN);
        b.SetBandoDefinido(BANDO_ALEMAN);
        b.SetVidaMaxima(10);
        ASSERT_EQ(g.Inicializa(nullptr, 1), 0);
        ASSERT_EQ(g.SetDueno(&b), 0);
        DescImpacto d;
        d.Inicializa(0);
        d.clase = c.clase;
        d.dano = c.dano;
        ImpactoBicho i;
        i.descriptor = &d;
        int32_t vida = -5;
        int32_t tipo = -5;
        g.CalculaDano(i, vida, tipo);
        EXPECT_EQ(vida, c.vidaFinal) << c.clase << " " << c.dificultad;
        EXPECT_EQ(tipo, 0);
    }
}

TEST_F(GestorMuerteTest, HalfOfMaximumTwiceKillsOnlyAnEvenMaximum)
{
    g_dificultad = 0;
    PonParametros("( QUIERO_CADAVERES BOOL 1 ) ( MULTIPLO_VIDA_ALEMANES_FACIL INT 1 )");
    Prepara(BANDO_ALEMAN, 101);
    Impacto(0, 1, 0);
    Ticks(1);
    Impacto(0, 1, 0);
    Ticks(1);
    EXPECT_EQ(bicho.GetVida(), 1);
    EXPECT_EQ(gestor.estado, SALUD_HERIDO);
}

TEST(TipoMuerte, FromImpactCodeThenPhysicalStateThenRestraint)
{
    struct Caso {
        int32_t codigo;
        int32_t fisico;
        uint32_t p6;
        uint32_t p7;
        int32_t terreno;
        int32_t tipo;
    };
    const Caso casos[] = {
        {3, 5, 0, 0, 0, 1},          {8, 1, 0, 0, 0, 12},  {9, 1, 0, 0, 0, 12},       {13, 5, 0, 0, 0, 13},
        {14, 1, 0, 0, 0, 17},        {22, 1, 0, 0, 0, 22}, {24, 1, 0, 0, 0, 23},      {11, 5, 0, 0, 4, 10},
        {11, 1, 0, 0, 4, 23},        {11, 1, 0, 0, 0, 20}, {0, 30, 0, 0, 0, 2},       {1, 36, 0, 0, 0, 2},
        {2, 37, 0, 0, 0, 2},         {0, 20, 0, 0, 0, 3},  {0, 2, 0, 0, 0, 4},        {0, 41, 0, 0, 0, 4},
        {0, 3, 0, 0, 0, 5},          {0, 22, 0, 0, 0, 6},  {0, 8, 0, 0, 0, 7},        {0, 9, 0, 0, 0, 8},
        {0, 7, 0, 0, 0, 9},          {0, 33, 0, 0, 0, 9},  {0, 39, 0, 0, 0, 9},       {0, 5, 0, 0, 0, 10},
        {0, 6, 0, 0, 0, 11},         {0, 42, 0, 0, 0, 21}, {0, 1, 0x80000, 0, 0, 18}, {0, 1, 0, 0x2, 0, 18},
        {0, 1, 0x8000000, 0, 0, 19}, {0, 1, 0, 0, 0, 0},   {0, 5, 0x80000, 0, 0, 10},  // the physical state goes before the restraint
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CalculaTipoMuerte(c.codigo, c.fisico, c.p6, c.p7, c.terreno), c.tipo) << c.codigo << " " << c.fisico;
    }
}

TEST_F(GestorMuerteTest, CableAlwaysKills)
{
    Prepara(BANDO_ALEMAN, 100);
    bicho.SetEstadoFisico(3);
    Impacto(0, 0, 1);
    EXPECT_EQ(gestor.tipoMuerte, 5);
    Ticks(1);
    EXPECT_EQ(bicho.GetVida(), 0);
    EXPECT_EQ(gestor.estado, SALUD_MURIENDO);
}

// A wound: the life waits for the delay, the state machine runs normal -> wounded -> normal and
// the notice reads busy until it reports the end once.
TEST_F(GestorMuerteTest, WoundWaitsForDelayThenRecovers)
{
    Prepara(BANDO_ALEMAN, 20);  // 100 at normal
    Impacto(0, 0, 30, 3);
    EXPECT_EQ(gestor.PonHerido(), AVISO_OCUPADO);
    Ticks(3);
    EXPECT_EQ(bicho.GetVida(), 100);
    Ticks(1);
    EXPECT_EQ(bicho.GetVida(), 70);
    EXPECT_EQ(gestor.estado, SALUD_HERIDO);
    EXPECT_EQ(gestor.GetEstadoSalud(), 1);
    EXPECT_EQ(gestor.animacion, GetIndiceAnimacion("HERIDO"));
    EXPECT_EQ(gestor.ticksAnimacion, 0);  // one frame without an animator, counted down this tick
    EXPECT_EQ(gestor.PonHerido(), AVISO_OCUPADO);
    // A second wound re-enters the wounded state.
    Impacto(0, 0, 10, 0);
    Ticks(1);
    EXPECT_EQ(bicho.GetVida(), 60);
    EXPECT_EQ(gestor.estado, SALUD_HERIDO);
    Ticks(2);
    EXPECT_EQ(gestor.estado, SALUD_NORMAL);
    EXPECT_EQ(gestor.PonHerido(), AVISO_TERMINADO);
    EXPECT_EQ(gestor.PonHerido(), AVISO_NADA);
}

// The wound animation becomes the rest animation of the character and of its dummy while it is
// wounded, when its motor lets it; it goes when the character recovers, and when it starts dying.
TEST_F(GestorMuerteTest, AWoundSetsTheRestAnimationOfTheCharacterAndItsDummyUntilItEnds)
{
    Motor motor;
    Dummy dummy;
    bicho.SetDummy(&dummy);
    const int32_t herido = GetIndiceAnimacion("HERIDO");
    struct Caso {
        const char* que;
        bool conMotor, admite;
        int32_t durante;
    } casos[] = {
        {"a motor that lets the wound rest", true, true, herido},
        {"a motor that does not", true, false, -1},
        {"no motor", false, true, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        bicho.SetMotor(c.conMotor ? &motor : nullptr);
        servicios.admiteHerido = c.admite;
        Prepara(BANDO_ALEMAN, 20);
        Impacto(0, 0, 30);
        Ticks(1);
        ASSERT_EQ(gestor.estado, SALUD_HERIDO);
        EXPECT_EQ(bicho.GetAnimacionReposo(), c.durante);
        EXPECT_EQ(dummy.GetAnimacionReposo(), c.durante);
        Ticks(3);
        ASSERT_EQ(gestor.estado, SALUD_NORMAL);
        EXPECT_EQ(bicho.GetAnimacionReposo(), -1);
        EXPECT_EQ(dummy.GetAnimacionReposo(), -1);
        gestor.QuitaDueno();
    }
    // A wound and then a deadly one: dying clears it.
    bicho.SetMotor(&motor);
    servicios.admiteHerido = true;
    Prepara(BANDO_ALEMAN, 20);
    Impacto(0, 0, 30);
    Ticks(1);
    EXPECT_EQ(bicho.GetAnimacionReposo(), herido);
    Impacto(0, 2, 0);
    Ticks(1);
    EXPECT_EQ(gestor.estado, SALUD_MURIENDO);
    EXPECT_EQ(bicho.GetAnimacionReposo(), -1);
    EXPECT_EQ(dummy.GetAnimacionReposo(), -1);
    gestor.QuitaDueno();
    bicho.SetMotor(nullptr);
    bicho.SetDummy(nullptr);
}

// A plain death: dying with its animation and voice, then dead, reported, and a corpse after 50
// ticks.
TEST_F(GestorMuerteTest, DeathPlaysAnimationAndVoiceAndLeavesCorpse)
{
    Prepara(BANDO_ALEMAN, 20);
    EXPECT_EQ(sonidos.precargados, (std::vector<std::string>{"HERI", "MUE1", "AL11", "AL14", "JP11", "JP14"}));
    bicho.PonTipoCompor(8);
    servicios.voz = 1;
    Impacto(0, 2, 0);
    EXPECT_TRUE(bicho.IsEstado(PALABRA_ENTIDAD, 0x20));
    EXPECT_EQ(bicho.GetMemoria1(), &atacante);
    Ticks(1);
    EXPECT_EQ(gestor.estado, SALUD_MURIENDO);
    EXPECT_EQ(gestor.animacion, GetIndiceAnimacion("MUERTO"));
    EXPECT_EQ(bicho.GetEstado(PALABRA_COMPOR_1), 16u);
    EXPECT_EQ(bicho.GetEstado(PALABRA_INTERFAZ), 0x1u) << "the body may be carried off";
    EXPECT_EQ(bicho.GetEstado(PALABRA_CRIATURA), 0x100004u);
    // The fall's noise waits in the world's noise manager, with the body as its datum.
    ASSERT_EQ(mundo.Gestores().GetGestorRuidos()->pendientes.GetCuenta(), 1);
    const Ruido* caida = CLista<Ruido*>::Valor(mundo.Gestores().GetGestorRuidos()->pendientes.GetPrimero());
    EXPECT_EQ(SonidosAnotados::Texto(caida->codigo), "CACU");
    EXPECT_EQ(caida->bicho, &bicho);
    EXPECT_EQ(servicios.sonidos, std::vector<std::string>{"AL11"});
    EXPECT_EQ(gestor.GetEstadoSalud(), 2);
    Ticks(2);
    EXPECT_EQ(gestor.estado, SALUD_MUERTO);
    EXPECT_EQ(gestor.PonHerido(), AVISO_TERMINADO);
    EXPECT_TRUE(bicho.IsEstado(PALABRA_ENTIDAD, 0x1));
    EXPECT_FALSE(bicho.IsEstado(PALABRA_ENTIDAD, 0x20));
    EXPECT_EQ(bicho.GetTipoTraza(), 1);
    EXPECT_EQ(gestor.animacion, GetIndiceAnimacion("MUERTO_QUIETO"));
    EXPECT_EQ(gestor.ticksCadaver, 49);  // the first dead tick ran
    Ticks(50);
    EXPECT_EQ(gestor.ticksCadaver, -1);
    EXPECT_EQ(bicho.GetEstado(PALABRA_CRIATURA), 0x200004u);
    // A further impact on the fallen body does nothing.
    Impacto(0, 0, 10);
    // The German voice group is shared: the next death says the other code.
    Bicho otro;
    GestorMuerte g;
    otro.SetBandoActual(BANDO_ALEMAN);
    otro.SetBandoDefinido(BANDO_ALEMAN);
    otro.PonTipoCompor(30);
    g.Inicializa(nullptr, 1);
    g.SetDueno(&otro);
    GolpeMortal(g);
    g.Actualiza();
    EXPECT_EQ(servicios.sonidos.back(), "AL14");
    // A new mission starts the groups afresh.
    ReiniciaParametrosMuerte();
    EXPECT_STREQ(GetSonidoGrupo(3), "AL11");
    EXPECT_STREQ(GetSonidoGrupo(3), "AL14");
    EXPECT_STREQ(GetSonidoGrupo(3), "AL11");
    EXPECT_EQ(GetSonidoGrupo(5), nullptr);
}

// Each death kind plays its own dying and dead animations; drowning is silent, the knife takes
// the death cry, and the carried uniform keeps the share of its pieces the killing impact leaves; a
// suit that does not wear out (-1) stays so.
TEST_F(GestorMuerteTest, DeathAnimationsVoicesAndUniformByKind)
{
    struct Caso {
        int32_t codigo;
        int32_t fisico;
        const char* muriendo;
        const char* muerto;
        size_t sonidos;
        int32_t piezasAntes;
        int32_t piezas;
    };
    const Caso casos[] = {
        {3, 1, "MORIR_CUCHILLO_CUELLO", "MORIR_CUCHILLO_CUELLO_QUIETO", 0, 100, 100},
        {0, 5, "MORIR_NADANDO", "MORIR_NADANDO_QUIETO", 0, 100, 90},
        {11, 1, "MORIR_CONGELADO", "MORIR_CONGELADO_QUIETO", 1, 100, 100},
        {0, 1, "MUERTO", "MUERTO_QUIETO", 1, 100, 90},
        {0, 1, "MUERTO", "MUERTO_QUIETO", 1, -1, -1},
    };
    for (const Caso& c : casos) {
        servicios.sonidos.clear();
        Bicho b;
        b.SetBandoActual(BANDO_ALEMAN);
        b.SetBandoDefinido(BANDO_ALEMAN);
        b.PonTipoCompor(8);
        b.SetEstadoFisico(c.fisico);
        ObjetosPortados portados;
        ASSERT_EQ(portados.Inicializa(&b), 0);
        b.SetObjetosPortados(&portados);
        DatosTraje traje;
        traje.desgaste = c.piezasAntes;
        Bicho uniforme;
        uniforme.SetTipoCompor(OBJ_TRAJE, &traje);
        ASSERT_EQ(portados.Anade(&uniforme), 0);
        GestorMuerte g;
        g.Inicializa(nullptr, 1);
        g.SetDueno(&b);
        DescImpacto d;
        d.Inicializa(c.codigo);
        d.clase = 2;
        ImpactoBicho i;
        i.descriptor = &d;
        g.RecibeImpacto(i);
        g.Actualiza();
        EXPECT_EQ(g.estado, SALUD_MURIENDO) << c.muriendo;
        EXPECT_EQ(g.animacion, GetIndiceAnimacion(c.muriendo)) << c.muriendo;
        EXPECT_EQ(servicios.sonidos.size(), c.sonidos) << c.muriendo;
        EXPECT_EQ(traje.desgaste, c.piezas) << c.muriendo << " " << c.piezasAntes;
        for (int t = 0; t < 3; ++t) g.Actualiza();
        EXPECT_EQ(g.estado, SALUD_MUERTO) << c.muriendo;
        EXPECT_EQ(g.animacion, GetIndiceAnimacion(c.muerto)) << c.muerto;
        portados.Libera();
        b.SueltaObjetosPortados();
        uniforme.SetTipoCompor(0, nullptr);
    }
}

// Revival: an ally fallen on easy is not reported and comes back with event 112; on normal it is
// reported and the event does nothing, unless it is the dog.
TEST_F(GestorMuerteTest, RevivalOnEasyOrForTheDog)
{
    struct Caso {
        int32_t dificultad;
        bool perro;
        bool revive;
    };
    for (const Caso c : {Caso{0, false, true}, Caso{1, false, false}, Caso{2, true, true}}) {
        g_dificultad = c.dificultad;
        static Bicho* s_perro = nullptr;
        Bicho b;
        s_perro = c.perro ? &b : nullptr;
        RellenaPlantilla([](const char* n, int32_t) { return std::strcmp(n, "BRUNDO") == 0 ? s_perro : nullptr; });
        ServiciosAnotados s;
        Instala(s);
        GestorMuerte g;
        b.SetBandoActual(BANDO_ALIADO);
        b.SetBandoDefinido(BANDO_ALIADO);
        b.SetVidaMaxima(10);
        b.SetEstado(PALABRA_CRIATURA, 0x40);
        b.SetEstado(PALABRA_CRIATURA_2, 0x8);
        g.Inicializa(nullptr, 1);
        g.SetDueno(&b);
        GolpeMortal(g);
        for (int t = 0; t < 5; ++t) g.Actualiza();
        ASSERT_EQ(g.estado, SALUD_MUERTO);
        EXPECT_EQ(b.IsEstado(PALABRA_ENTIDAD, 0x800000), c.revive);
        EXPECT_TRUE(b.IsEstado(PALABRA_INTERFAZ, 0x1)) << "a dead ally's body may be carried";
        g.RecibeEvento(EVENTO_REVIVE, nullptr);
        if (c.revive) {
            EXPECT_EQ(g.estado, SALUD_NORMAL);
            EXPECT_EQ(g.PonHerido(), AVISO_TERMINADO);
            EXPECT_FALSE(b.IsEstado(PALABRA_ENTIDAD, 0x1 | 0x20 | 0x800000));
            EXPECT_FALSE(b.IsEstado(PALABRA_INTERFAZ, 0x1)) << "revived, no longer a body to carry";
            EXPECT_EQ(b.GetEstado(PALABRA_CRIATURA), 0x40u);
            EXPECT_EQ(b.GetEstado(PALABRA_CRIATURA_2), 0x8u);
            EXPECT_EQ(b.GetTipoTraza(), c.perro ? 4 : 5);
        } else {
            EXPECT_EQ(g.estado, SALUD_MUERTO);
        }
        Instala(servicios);
        VaciaPlantilla();
    }
}

// The trace kind a revival gives comes from the roster: a member is an ally even when its behaviour
// is the crowd's, and a bicho outside the roster is the crowd whatever its kind.
TEST_F(GestorMuerteTest, RevivalTracesRosterMembersAsAllies)
{
    g_dificultad = 0;
    const struct {
        bool enPlantilla;
        int32_t tipoCompor;
        int32_t traza;
    } casos[] = {{true, TIPO_COMPOR_ALIADO_GUIONIZADO, 4}, {true, 1, 4}, {false, 1, 5}};
    for (const auto& c : casos) {
        static Bicho* s_comando = nullptr;
        Bicho b;
        s_comando = c.enPlantilla ? &b : nullptr;
        RellenaPlantilla([](const char* n, int32_t) { return std::strcmp(n, "COMANDO") == 0 ? s_comando : nullptr; });
        b.SetBandoActual(BANDO_ALIADO);
        b.SetBandoDefinido(BANDO_ALIADO);
        b.PonTipoCompor(c.tipoCompor);
        b.SetVidaMaxima(10);
        GestorMuerte g;
        g.Inicializa(nullptr, 1);
        g.SetDueno(&b);
        GolpeMortal(g);
        for (int t = 0; t < 5; ++t) g.Actualiza();
        ASSERT_EQ(g.estado, SALUD_MUERTO);
        g.RecibeEvento(EVENTO_REVIVE, nullptr);
        EXPECT_EQ(b.GetTipoTraza(), c.traza) << c.enPlantilla << " " << c.tipoCompor;
        VaciaPlantilla();
    }
}

// Each spin tick turns the body and marks it moved as a change of position does: a placement
// still pending is dropped and the placed bit is set.
TEST_F(GestorMuerteTest, TheDeathSpinMarksTheBodyMoved)
{
    Prepara(BANDO_ALEMAN, 20);
    gestor.ticksGiro = 2;
    gestor.pasoGiro = 1000;
    bicho.SetAngulo(0);
    bicho.SetColocacionPendiente(1);
    bicho.QuitaEstado(PALABRA_ENTIDAD, 0x4000);
    Ticks(1);
    EXPECT_EQ(bicho.GetAngulo(), 1000u);
    EXPECT_EQ(bicho.GetColocacionPendiente(), 0);
    EXPECT_TRUE(bicho.IsEstado(PALABRA_ENTIDAD, 0x4000));
    Ticks(2);
    EXPECT_EQ(bicho.GetAngulo(), 2000u);
    EXPECT_EQ(gestor.ticksGiro, -1);
}

// On a floor of terrain kind 4 a wound is silent, and a death calls out without the noise of a
// fall.
TEST_F(GestorMuerteTest, OnTerrainFourOnlyTheDyingCallSounds)
{
    PoligonoMapa suelo;
    suelo.tipoTerreno = 4;
    Prepara(BANDO_ALEMAN, 20);
    bicho.SetPoligono(&suelo);
    bicho.PonTipoCompor(8);
    Impacto(0, 0, 10);
    Ticks(1);
    EXPECT_EQ(gestor.estado, SALUD_HERIDO);
    EXPECT_TRUE(servicios.sonidos.empty());
    Ticks(2);
    ASSERT_EQ(gestor.estado, SALUD_NORMAL);
    Impacto(0, 2, 0);
    Ticks(1);
    EXPECT_EQ(gestor.estado, SALUD_MURIENDO);
    EXPECT_EQ(servicios.sonidos, std::vector<std::string>{"MUE1"});
    EXPECT_EQ(mundo.Gestores().GetGestorRuidos()->pendientes.GetCuenta(), 0);
    bicho.SetPoligono(nullptr);
}

// Fire: a free character runs to the flee point and its life waits for the flight's end; a tied
// one takes it at the next update; a fire-immune one ignores it.
TEST_F(GestorMuerteTest, FireWaitsForTheFlightUnlessRestrained)
{
    Prepara(BANDO_ALEMAN, 20);
    Impacto(13, 0, 30);
    EXPECT_EQ(gestor.sujecion, 0);
    EXPECT_EQ(servicios.sonidos, std::vector<std::string>{"MPL1"});
    Ticks(3);
    EXPECT_EQ(bicho.GetVida(), 100);  // no manager: the flight never reports its end

    GestorMuerte atado;
    Bicho b;
    b.SetBandoActual(BANDO_ALEMAN);
    b.SetBandoDefinido(BANDO_ALEMAN);
    b.SetEstado(PALABRA_CRIATURA, 0x8000000);
    atado.Inicializa(nullptr, 1);
    atado.SetDueno(&b);
    DescImpacto d;
    d.Inicializa(13);
    d.clase = 0;
    d.dano = 30;
    ImpactoBicho i;
    i.descriptor = &d;
    atado.RecibeImpacto(i);
    EXPECT_EQ(atado.sujecion, 1);
    atado.Actualiza();
    EXPECT_EQ(b.GetVida(), 470);  // 100 times 5, less 30

    GestorMuerte inmune;
    Bicho c;
    c.SetBandoDefinido(BANDO_ALEMAN);
    inmune.Inicializa(nullptr, 1);
    inmune.SetDueno(&c);
    inmune.inmuneFuego = 1;
    inmune.RecibeImpacto(i);
    EXPECT_EQ(inmune.aviso, AVISO_NADA);
}

// A burning character runs 150 units away from where the fire hit it, over the real floor: straight
// back when that way is free, else the first free turn; without a floor it stays where it is.
TEST_F(GestorMuerteTest, FireFleesAwayFromTheImpactOverTheFloor)
{
    const prueba::MovilidadTransitable movilidad;
    struct Caso {
        const char* nombre;
        float sueloX0;  // the floor is a box from (sueloX0, 0) to (400, 400); below 0, no floor at all
        Vector3D posicion;
        Vector3D esperado;
    };
    const Caso casos[] = {
        {"straight back", 0.0f, {200, 200, 0}, {50, 200, 0}},
        {"back blocked, turned 90 degrees", 100.0f, {150, 200, 0}, {150, 350, 0}},
        {"no floor", -1.0f, {150, 200, 0}, {150, 200, 0}},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<ListaGeometriasEscenario> lista;
        PoligonoMapa* suelo = nullptr;
        if (c.sueloX0 >= 0.0f) {
            demo::MallaSector malla;
            prueba::Caja(malla, c.sueloX0, 0, 400, 400, 0);
            lista = prueba::CargaEscena(malla.Termina("SUELO", {"Z"}));
            ASSERT_NE(lista, nullptr) << c.nombre;
            suelo = &prueba::Poligono(*lista->GetGeometria(0), 0);
        }
        ServiciosAnotados s;
        Instala(s);
        Bicho b;
        b.SetBandoActual(BANDO_ALEMAN);
        b.SetBandoDefinido(BANDO_ALEMAN);
        b.PonPosicion(c.posicion);
        b.SetPoligono(suelo);
        GestorMuerte g;
        g.Inicializa(nullptr, 1);
        g.SetDueno(&b);
        DescImpacto d;
        d.Inicializa(13);
        d.clase = 0;
        d.dano = 1000;
        ImpactoBicho i;
        i.descriptor = &d;
        i.fuente = &atacante;
        i.x = c.posicion.x + 100.0f;
        i.y = c.posicion.y;
        i.z = c.posicion.z;
        i.poligono = suelo;
        g.RecibeImpacto(i);
        ASSERT_EQ(s.irAPosicion, 1) << c.nombre;
        EXPECT_NEAR(s.destino.x, c.esperado.x, 0.01f) << c.nombre;
        EXPECT_NEAR(s.destino.y, c.esperado.y, 0.01f) << c.nombre;
        EXPECT_EQ(s.poligonoDestino, suelo) << c.nombre;
    }
    Instala(servicios);
}

// A dead body slides by its animation's displacement only onto a floor valid for it: on a walkable
// floor it is placed again, on a floor it may not stand on it stays as it was.
TEST_F(GestorMuerteTest, TheDeadBodySlidesOnlyOntoAValidFloor)
{
    const ServiciosMovilidad movilidadAntes = g_ServiciosMovilidad;
    g_ServiciosMovilidad.limitesClase = [](int32_t, float& subida, float& bajada) {
        subida = bajada = 10.0f;
        return true;
    };
    g_ServiciosMovilidad.aptoMovilidad = [](int32_t, const PoligonoMapa*, const FlagsMovimiento*) { return true; };
    struct Caso {
        uint32_t flags;
        bool colocado;
    };
    const Caso casos[] = {{POLIGONO_TRANSITABLE, true}, {0, false}};
    for (const Caso& c : casos) {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 100, 0, c.flags);
        std::unique_ptr<ListaGeometriasEscenario> lista = prueba::CargaEscena(malla.Termina("SUELO", {"Z"}));
        ASSERT_NE(lista, nullptr);
        Bicho b;
        b.SetBandoActual(BANDO_ALEMAN);
        b.SetBandoDefinido(BANDO_ALEMAN);
        b.PonPosicion({50, 50, 0});
        b.SetPoligono(&prueba::Poligono(*lista->GetGeometria(0), 0));
        GestorMuerte g;
        g.Inicializa(nullptr, 1);
        g.SetDueno(&b);
        GolpeMortal(g);
        for (int t = 0; t < 4; ++t) g.Actualiza();
        ASSERT_EQ(g.estado, SALUD_MUERTO) << c.flags;
        b.QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
        g.desplazaCuerpo = 1;
        g.Actualiza();
        EXPECT_EQ(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO), c.colocado) << c.flags;
        EXPECT_EQ(g.desplazaCuerpo, 0) << c.flags;
    }
    g_ServiciosMovilidad = movilidadAntes;
}

// A free character set on fire has its main animation request cancelled before it runs; a tied
// one burns where it is and keeps it.
TEST_F(GestorMuerteTest, FireCancelsTheMainAnimationOfAFreeCharacterOnly)
{
    struct AnimadorAnotado : Animador {
        int32_t cancelaciones = 0;
        int32_t QuitaAnimacion() override
        {
            ++cancelaciones;
            return 0;
        }
    };
    struct Caso {
        uint32_t palabra6;
        int32_t sujecion;
        int32_t cancelaciones;
    };
    const Caso casos[] = {{0, 0, 1}, {0x8000000, 1, 0}, {0x80000, 2, 0}};
    for (const Caso& c : casos) {
        auto* animador = new AnimadorAnotado;
        Bicho b;
        b.SetBandoActual(BANDO_ALEMAN);
        b.SetBandoDefinido(BANDO_ALEMAN);
        b.SetEstado(PALABRA_CRIATURA, c.palabra6);
        b.SetAnimador(animador);
        GestorMuerte g;
        g.Inicializa(nullptr, 1);
        g.SetDueno(&b);
        DescImpacto d;
        d.Inicializa(13);
        d.dano = 30;
        ImpactoBicho i;
        i.descriptor = &d;
        g.RecibeImpacto(i);
        EXPECT_EQ(g.sujecion, c.sujecion) << c.palabra6;
        EXPECT_EQ(animador->cancelaciones, c.cancelaciones) << c.palabra6;
    }
}

TEST_F(GestorMuerteTest, SaveRecordRoundTripsAndRefusesShortData)
{
    Prepara(BANDO_ALEMAN, 20);
    Impacto(0, 0, 30, 5);
    gestor.flagsGuardados[0] = 0x11223344;
    gestor.camaraACuerpo = 1;
    FlujoEscrituraMemoria w(16, 16);
    ASSERT_EQ(gestor.GrabaCarga(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    ASSERT_NE(p, nullptr);
    const std::vector<uint8_t> bytes(p, p + n);

    GestorMuerte cargado;
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(cargado.GrabaCarga(CARGA, &r), 0);
    EXPECT_EQ(cargado.retardoVida, 5);
    EXPECT_EQ(cargado.vidaPendiente, 70);
    EXPECT_EQ(cargado.aviso, AVISO_OCUPADO);
    EXPECT_EQ(cargado.flagsGuardados[0], 0x11223344u);
    EXPECT_EQ(cargado.camaraACuerpo, 1);
    EXPECT_EQ(cargado.desplazaCuerpo, 1);
    EXPECT_EQ(cargado.inicializado, 1);

    for (size_t corto = 1; corto < bytes.size(); corto += 7) {
        GestorMuerte g;
        FlujoLecturaMemoria rc;
        rc.SetDatos(bytes.data(), uint32_t(corto));
        EXPECT_NE(g.GrabaCarga(CARGA, &rc), 0) << corto;
    }
}

}  // namespace

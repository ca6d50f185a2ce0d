// The enemy soldier's behaviour: its definition keys, its calm time, its ghost and alert timers, its
// idle gesture, and its "ALES" save block.
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/ConsultasSoldado.h"
#include "Juego/IA/Sentidos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Percepcion/Luces.h"
#include "Juego/Percepcion/LucesJuego.h"
#include "BloqueSoldadoPrueba.h"
#include "MundoSoldadoPrueba.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

int32_t g_dificultad = 0;

// Records the events its bicho hands it, with the tick they came on.
class SoldadoEspia : public ComporAlemanScript {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override { eventos.push_back({codigo, parametro, tick}); }
    struct Evento {
        int32_t codigo;
        void* parametro;
        int32_t tick;
    };
    std::vector<Evento> eventos;
    int32_t tick = 0;
};

using prueba_ia::Bloque;
using prueba_ia::Carga;
using prueba_ia::Semilla;

// Where a run of bytes first appears in the block, and how often.
size_t Veces(const std::vector<uint8_t>& bloque, const std::vector<uint8_t>& trozo)
{
    size_t n = 0;
    for (auto it = bloque.begin(); (it = std::search(it, bloque.end(), trozo.begin(), trozo.end())) != bloque.end();
         ++it)
        ++n;
    return n;
}

class ComporAlemanScriptTest : public prueba_ia::MundoSoldado {
protected:
    ComporAlemanScriptTest()
    {
        PonFuncionDificultad([] { return g_dificultad; });
        g_dificultad = 0;
    }
    ~ComporAlemanScriptTest() override { PonFuncionDificultad(nullptr); }

    // The global parameters from a list of (NAME INT value) entries.
    void Parametros(const std::string& datos)
    {
        ASSERT_EQ(textoParametros.LeeTexto(("[ .DATOS_POR_NOMBRE ( " + datos + " ) ]").c_str(), nullptr), 0);
        parametros.LeeDe(*textoParametros.GetRaiz());
    }
    // A soldier behaviour read from the keys of its node.
    template <typename T = ComporAlemanScript>
    std::unique_ptr<T> Lee(const std::string& claves)
    {
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0) << claves;
        auto c = std::make_unique<T>();
        EXPECT_EQ(c->Inicializa(fichero->GetRaiz()), 0);
        ficheros.push_back(std::move(fichero));
        return c;
    }
    // A soldier behaviour read and bound to the fixture's soldier, which owns it.
    template <typename T = ComporAlemanScript>
    T& Soldado(const std::string& claves)
    {
        T* c = Lee<T>(claves).release();
        soldado.PonCompor(c);
        EXPECT_EQ(c->SetDueno(&soldado), 0);
        return *c;
    }

    FicheroDatosTexto textoParametros;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
};

TEST_F(ComporAlemanScriptTest, DefinitionKeysAndTheirDefaults)
{
    struct Caso {
        const char* claves;
        int32_t rol;
        uint32_t flags;
        uint8_t escucha;
    } casos[] = {
        {"", ROL_NINGUNO, SOLDADO_PUEDE_IRSE | SOLDADO_VUELVE_A_RUTA, 1},
        // Two role keys true: the first of the role table wins, not the first written.
        {".SOY_VIGIA 1 .SOY_FRANCOTIRADOR 1", ROL_FRANCOTIRADOR, SOLDADO_PUEDE_IRSE | SOLDADO_VUELVE_A_RUTA, 1},
        {".SOY_UN_DORMILON 1 .SOY_ARTILLERO 1 .SOY_TORTURADOR 1", ROL_ARTILLERO,
         SOLDADO_PUEDE_IRSE | SOLDADO_VUELVE_A_RUTA, 1},
        {".SOY_VIGIA 0 .SOY_TORTURADOR 1", ROL_TORTURADOR, SOLDADO_PUEDE_IRSE | SOLDADO_VUELVE_A_RUTA, 1},
        {".QUEDARSE_EN_EL_SITIO 1 .PUEDE_VOLVER_A_RUTA 0 .NO_ESCANEAR 1 .NO_ESCUCHA_SONIDOS 1", ROL_NINGUNO,
         SOLDADO_NO_ESCANEA, 0},
        {".EMPIEZA_FANTASMA 1", ROL_NINGUNO, SOLDADO_PUEDE_IRSE | SOLDADO_VUELVE_A_RUTA | SOLDADO_FANTASMA, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.claves);
        auto s = Lee(c.claves);
        EXPECT_TRUE(s->IsInicializado());
        EXPECT_EQ(s->rol, c.rol);
        EXPECT_EQ(s->flags, c.flags);
        EXPECT_EQ(s->escuchaSonidos, c.escucha);
        EXPECT_EQ(s->bloque.estado, SOLDADO_RECIEN_ATADO);
        EXPECT_EQ(s->ticksGesto, TICKS_GESTO_MINIMO);
        EXPECT_EQ(s->ticksDesvanecerRestantes, -1);
        EXPECT_EQ(s->indiceZonaDisparoCanon, -1);
    }
    // Names read only for their role.
    auto vigia = Lee(".SOY_VIGIA 1 .ARTILLERO Cano1 .ZONA_DISPARO_CANON Z1 .TORTURADO Preso");
    EXPECT_STREQ(vigia->nombreArtillero, "Cano1");
    EXPECT_STREQ(vigia->zonaDisparoCanon, "Z1");
    EXPECT_STREQ(vigia->nombreTorturado, "");
    EXPECT_TRUE(vigia->conVistaEspecial);
    EXPECT_EQ(vigia->vistaEspecial.amplitudNormal, 0x0AAAAAAAu);  // 15 degrees
    EXPECT_FLOAT_EQ(vigia->vistaEspecial.alcanceLargo, 1000.0f);
    // An animation set name longer than its field is refused, not cut into another name.
    auto largo = Lee(".ANIMACION AleGraAleGraAleGraAleGraAleGra.ani .TOOLTIP CABO");
    EXPECT_STREQ(largo->animacion, "");
    EXPECT_STREQ(largo->tooltip, "CABO");
}

TEST_F(ComporAlemanScriptTest, RouteEventsAreFourCharacterCodes)
{
    auto s = Lee(".EVENTOS_RUTA ( ABCD AB \"\" ABCDEFGHIJKL )");
    ASSERT_EQ(s->numEventosRuta, 4);
    EXPECT_EQ(s->eventosRuta[0], 0x41424344u);  // the first letter the most significant
    EXPECT_EQ(s->eventosRuta[1], 0x41420000u);
    EXPECT_EQ(s->eventosRuta[2], 0u);
    EXPECT_EQ(s->eventosRuta[3], 0x41424344u);
    EXPECT_EQ(CodigoEventoRuta(nullptr), 0u);
    EXPECT_EQ(Lee("")->numEventosRuta, 0);
}

TEST_F(ComporAlemanScriptTest, CalmTimeFollowsTheDifficulty)
{
    Parametros("( TIEMPO_PARA_LA_CALMA INT 300 )");
    const int32_t esperados[] = {300, 600, -1};
    for (int32_t d = 0; d < 3; ++d) {
        g_dificultad = d;
        EXPECT_EQ(Lee("")->tiempoParaLaCalma, esperados[d]) << "difficulty " << d;
    }
}

TEST_F(ComporAlemanScriptTest, BindingPublishesTheBlockAndTheFirstTickHoldsThePost)
{
    ComporAlemanScript& s = Soldado(".ANIMACION AleGra.ani .DISPARADOR [ ] .VIGILADOR [ ] .MUERTE [ ]");
    EXPECT_EQ(soldado.GetTipoCompor(), TIPO_COMPOR_SOLDADO);
    EXPECT_EQ(soldado.GetDatosTipo(), &s.bloque);
    EXPECT_GE(s.ticksGesto, 1300);
    EXPECT_LE(s.ticksGesto, 1700);
    EXPECT_EQ(s.posInicial.posicion.x, 100.5f);
    ASSERT_NE(s.GetConoVision(), nullptr);
    ASSERT_NE(s.GetDisparador(), nullptr);
    ASSERT_NE(s.GetGestorMuerte(), nullptr);
    EXPECT_EQ(s.GetConoVision()->dueno, &soldado);
    EXPECT_EQ(s.GetGestorMuerte()->dueno, &soldado);
    s.Actualiza();
    // No activity, script or post behaviour runs yet: the soldier stays on its post.
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    for (int32_t i = 0; i < 50; ++i) s.Actualiza();
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_TRUE(s.IsEjecutandoScript());
    EXPECT_FALSE(s.IsOcupado());
    // A vanished soldier made from the invasion key, with no invasion map in the world.
    Bicho otro;
    otro.SetNombre("Invasor");
    auto invasor = Lee(".INVASION [ .NODO_INICIAL N1 ]");
    invasor->SetDueno(&otro);
    invasor->Actualiza();
    EXPECT_EQ(invasor->bloque.estado, SOLDADO_DESVANECIDO);
    EXPECT_TRUE(invasor->flags & SOLDADO_FANTASMA);
    invasor->QuitaDueno();
}

TEST_F(ComporAlemanScriptTest, TheSniperAndTheTorturerStartAsSoldiersOfNoRole)
{
    struct Caso {
        const char* claves;
        int32_t estado;
    };
    const Caso casos[] = {
        {"", SOLDADO_PUESTO},
        {".INVASION [ .NODO_INICIAL N1 ]", SOLDADO_DESVANECIDO},
        {".SOY_FRANCOTIRADOR 1", SOLDADO_PUESTO},
        {".SOY_FRANCOTIRADOR 1 .INVASION [ .NODO_INICIAL N1 ]", SOLDADO_DESVANECIDO},
        {".SOY_TORTURADOR 1 .TORTURADO Preso", SOLDADO_PUESTO},
        {".SOY_TORTURADOR 1 .INVASION [ .NODO_INICIAL N1 ]", SOLDADO_DESVANECIDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.claves);
        Bicho otro;
        otro.SetNombre("Invasor");
        otro.SetVisible(1);
        // In the world and in two of its lists.
        otro.SetMarcasMundo(MARCA_EN_MUNDO);
        otro.SetBitsListas(LISTA_VISI | LISTA_EJEC);
        auto s = Lee(c.claves);
        s->SetDueno(&otro);
        s->Actualiza();
        EXPECT_EQ(s->bloque.estado, c.estado);
        // With no invasion map in the world, the invader is gone: out of sight and out of the
        // world's lists.
        const bool ido = c.estado == SOLDADO_DESVANECIDO;
        EXPECT_EQ(otro.GetVisible() == 0, ido);
        EXPECT_EQ(otro.GetBitsListas(), ido ? 0 : LISTA_VISI | LISTA_EJEC);
        s->QuitaDueno();
        otro.SetMarcasMundo(0);
    }
}

TEST_F(ComporAlemanScriptTest, EachTickCopiesTheMotorsStatusBit)
{
    class MotorMarcado : public Motor {
    public:
        void Marca(uint32_t f) { flags = f; }
    };
    MotorMarcado motor;
    soldado.SetMotor(&motor);
    ComporAlemanScript& s = Soldado("");
    s.Actualiza();
    EXPECT_FALSE(soldado.IsEstado(PALABRA_COMPOR_9, 0x2));
    motor.Marca(0x2);
    s.Actualiza();
    EXPECT_TRUE(soldado.IsEstado(PALABRA_COMPOR_9, 0x2));
    motor.Marca(0);
    s.Actualiza();
    EXPECT_FALSE(soldado.IsEstado(PALABRA_COMPOR_9, 0x2));
    soldado.SetMotor(nullptr);
}

TEST_F(ComporAlemanScriptTest, AGhostRunsOnlyItsPreTickAndPairing)
{
    ComporAlemanScript& s = Soldado(".EMPIEZA_FANTASMA 1");
    s.ticksPareja = 3;
    s.ticksAlerta = 10;
    for (int32_t i = 0; i < 5; ++i) s.Actualiza();
    EXPECT_EQ(s.bloque.estado, SOLDADO_RECIEN_ATADO) << "the first tick never ran";
    EXPECT_EQ(s.ticksPareja, -1) << "the pairing ran out and was released";
    EXPECT_EQ(s.ticksAlerta, 5) << "the pre-tick ran";
}

TEST_F(ComporAlemanScriptTest, TheAlertRunsDownOnlyWhenTheSoldierIsFree)
{
    struct Caso {
        const char* que;
        int32_t estado;
        int32_t actividad;
        int32_t quedan;
    } casos[] = {
        {"holding its post", SOLDADO_PUESTO, 0, 0},
        {"following the invasion route", SOLDADO_INVASION, 0, 5},
        {"attacking from where he stands (a busy activity)", SOLDADO_ACTIVIDAD, 12, 5},
        {"chatting (not busy)", SOLDADO_ACTIVIDAD, 19, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        auto s = Lee("");
        s->SetDueno(&soldado);
        s->bloque.estado = c.estado;
        s->bloque.actividad = c.actividad;
        s->alertado = 1;
        s->ticksAlerta = 5;
        soldado.PonEstado(PALABRA_ZONA, 0x4);
        for (int32_t i = 0; i < 8; ++i) s->Actualiza();
        EXPECT_EQ(s->ticksAlerta, c.quedan);
        EXPECT_EQ(s->alertado, c.quedan == 0 ? 0 : 1);
        EXPECT_EQ(soldado.IsEstado(PALABRA_ZONA, 0x4), c.quedan != 0);
        EXPECT_EQ(s->IsOcupado(), c.quedan != 0);
        s->QuitaDueno();
    }
    // Never calm again.
    auto s = Lee("");
    s->SetDueno(&soldado);
    s->IniciaPuesto();
    s->ticksAlerta = -1;
    for (int32_t i = 0; i < 8; ++i) s->Actualiza();
    EXPECT_EQ(s->ticksAlerta, -1);
    s->QuitaDueno();
}

TEST_F(ComporAlemanScriptTest, TheIdleGestureComesEvery1300To1700Ticks)
{
    ObjetoPrueba cigarrillo(19);
    soldado.CogeObjeto(cigarrillo.Ptr(), 0, -1, -1);
    SoldadoEspia& s = Soldado<SoldadoEspia>("");
    for (s.tick = 0; s.tick < 20000; ++s.tick) s.Actualiza();
    std::vector<int32_t> ticks;
    for (const auto& e : s.eventos)
        if (e.codigo == EVENTO_GESTO) {
            EXPECT_EQ(e.parametro, cigarrillo.Ptr());
            ticks.push_back(e.tick);
        }
    ASSERT_GE(ticks.size(), 11u);
    EXPECT_GE(ticks[0], 1300 - 1);
    EXPECT_LE(ticks[0], 1700);
    for (size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_GE(ticks[i] - ticks[i - 1], 1300);
        EXPECT_LE(ticks[i] - ticks[i - 1], 1700);
    }
    // A drink taken from a bottle case is drunk at the next gesture instead; without any drink
    // nothing is sent.
    s.eventos.clear();
    s.flags |= SOLDADO_BEBIDA;
    s.ticksGesto = 1;
    s.Actualiza();
    EXPECT_TRUE(s.eventos.empty());
    EXPECT_FALSE(s.flags & SOLDADO_BEBIDA);
    ObjetoPrueba bebida(17);
    soldado.CogeObjeto(bebida.Ptr(), 0, -1, -1);
    s.flags |= SOLDADO_BEBIDA;
    s.ticksGesto = 1;
    s.Actualiza();
    ASSERT_EQ(s.eventos.size(), 1u);
    EXPECT_EQ(s.eventos[0].codigo, EVENTO_GESTO_BEBER);
    EXPECT_EQ(s.eventos[0].parametro, bebida.Ptr());
    // Not while the soldier climbs, swims or lies (a posture outside the list).
    EstadoLogico logico;
    logico.SetBicho(&soldado);
    logico.SetEstado(2, nullptr);
    ASSERT_EQ(logico.GetEstado(), 2);
    soldado.SetEstadoLogico(&logico);
    s.ticksGesto = 5;
    for (int32_t i = 0; i < 10; ++i) s.Actualiza();
    EXPECT_EQ(s.ticksGesto, 5);
    soldado.SetEstadoLogico(nullptr);
    soldado.QuitaObjeto(bebida.Ptr());
    soldado.QuitaObjeto(cigarrillo.Ptr());
}

TEST_F(ComporAlemanScriptTest, TheTorchFollowsTheSoldierUntilHeIsBusy)
{
    struct Luces {
        CaraLucesJuego cara;
        Luces() { PonCaraLuces(&cara); }
        ~Luces() { PonCaraLuces(nullptr); }
    } luces;
    ComporAlemanScript& s = Soldado(".TENGO_LINTERNA 1");
    s.Actualiza();
    Luz* luz = mundo.BuscaLuz("Guardia1");
    ASSERT_NE(luz, nullptr) << "made under the soldier's name";
    EXPECT_EQ(s.GetLuzLinterna(), luz);
    EXPECT_FLOAT_EQ(s.faseLinterna, 0.1f);
    s.Actualiza();
    EXPECT_EQ(mundo.BuscaLuz("Guardia1"), luz) << "made once";
    // A busy soldier puts it out and it goes from the world.
    s.flags |= SOLDADO_OCUPADO;
    s.Actualiza();
    EXPECT_EQ(s.GetLuzLinterna(), nullptr);
    EXPECT_EQ(mundo.BuscaLuz("Guardia1"), nullptr);
}

// ---- The "ALES" block ----

TEST_F(ComporAlemanScriptTest, AnUnconfiguredSoldierSavesOneZeroByte)
{
    ComporAlemanScript s;
    const std::vector<uint8_t> bloque = Bloque(s);
    EXPECT_EQ(bloque, std::vector<uint8_t>{0});
    Semilla("sin_configurar", bloque);
    ComporAlemanScript otro;
    EXPECT_EQ(Carga(otro, bloque), 0);
    EXPECT_FALSE(otro.IsInicializado());
}

TEST_F(ComporAlemanScriptTest, ASoldierWithoutPartsSavesAbsentPartsAndLoadsWithoutThem)
{
    auto s = Lee(".EVENTOS_RUTA ( ABCD EFGH IJKL )");
    s->args.act18.palabras[0] = 0x5AA5C33C;
    s->args.act18.palabras[4] = 0x01020304;
    const std::vector<uint8_t> bloque = Bloque(*s);
    Semilla("sin_partes", bloque);
    // The three route events, 12 bytes after their count and presence byte.
    const std::vector<uint8_t> eventos = {3, 0, 0, 0, 1, 'D', 'C', 'B', 'A', 'H', 'G', 'F', 'E', 'L', 'K', 'J', 'I'};
    EXPECT_EQ(Veces(bloque, eventos), 1u);
    // The record of activity 18 travels twice.
    EXPECT_EQ(Veces(bloque, {0x3C, 0xC3, 0xA5, 0x5A}), 2u);
    EXPECT_EQ(Veces(bloque, {'A', 'L', 'E', 'S'}), 2u);
    ComporAlemanScript otro;
    ASSERT_EQ(Carga(otro, bloque), 0);
    EXPECT_TRUE(otro.IsInicializado());
    EXPECT_EQ(otro.GetGestorMovimiento(), nullptr);
    EXPECT_EQ(otro.GetConoVision(), nullptr);
    EXPECT_EQ(otro.GetDisparador(), nullptr);
    EXPECT_EQ(otro.GetGestorMuerte(), nullptr);
    ASSERT_NE(otro.GetSentidos(), nullptr) << "every soldier has its senses";
    EXPECT_TRUE(otro.GetSentidos()->inicializado);
    ASSERT_EQ(otro.numEventosRuta, 3);
    EXPECT_EQ(otro.eventosRuta[2], 0x494A4B4Cu);
    EXPECT_EQ(otro.args.act18.palabras[4], 0x01020304);
    EXPECT_EQ(Bloque(otro), bloque);
}

TEST_F(ComporAlemanScriptTest, TheSensesTravelInTheSoldiersBlock)
{
    // The senses travel inside: a queued stimulus and a posted one about another subject,
    // which comes back without that subject.
    ComporAlemanScript& t = Soldado(".ANIMACION AleFus.ani .VIGILADOR [ ]");
    ASSERT_NE(t.GetSentidos(), nullptr);
    t.GetSentidos()->RecibeEvento(253, nullptr);
    t.GetSentidos()->Actualiza();
    t.GetSentidos()->RecibeEvento(250, &soldado);
    const std::vector<uint8_t> conEstimulos = Bloque(t);
    Semilla("con_estimulos", conEstimulos);
    ComporAlemanScript copia;
    ASSERT_EQ(Carga(copia, conEstimulos), 0);
    ASSERT_NE(copia.GetSentidos(), nullptr);
    EXPECT_EQ(copia.GetSentidos()->cola.GetNumElementos(), 1u);
    ASSERT_NE(copia.GetSentidos()->recibidos.GetPrimero(), nullptr);
    EXPECT_EQ(copia.GetSentidos()->recibidos.GetPrimero()->GetOtro(), nullptr);
    // Saved again, only the other subject's presence byte differs; from then on it is stable.
    const std::vector<uint8_t> otraVez = Bloque(copia);
    ASSERT_EQ(otraVez.size(), conEstimulos.size());
    size_t distintos = 0;
    for (size_t i = 0; i < otraVez.size(); ++i) distintos += otraVez[i] != conEstimulos[i] ? 1 : 0;
    EXPECT_EQ(distintos, 1u);
    ComporAlemanScript tercera;
    ASSERT_EQ(Carga(tercera, otraVez), 0);
    EXPECT_EQ(Bloque(tercera), otraVez);
}

TEST_F(ComporAlemanScriptTest, ABoundSoldierRoundTripsAndDamageIsRefused)
{
    ComporAlemanScript& s =
        Soldado(".ANIMACION AleGra.ani .DISPARADOR [ ] .VIGILADOR [ ] .MUERTE [ ] .GESTOR_MOVIMIENTO [ ] "
                ".EVENTOS_RUTA ( PUER ) .SOY_FRANCOTIRADOR 1 .TOOLTIP CABO");
    for (int32_t i = 0; i < 3; ++i) s.Actualiza();
    s.numPuntos = 2;
    s.puntos[1].posicion = {1, 2, 3};
    const std::vector<uint8_t> bloque = Bloque(s);
    Semilla("atado", bloque);
    Semilla("cortado", std::vector<uint8_t>(bloque.begin(), bloque.begin() + long(bloque.size() / 2)));
    {
        ComporAlemanScript copia;
        ASSERT_EQ(Carga(copia, bloque), 0);
        EXPECT_EQ(copia.bloque.estado, SOLDADO_PUESTO);
        EXPECT_EQ(copia.rol, ROL_FRANCOTIRADOR);
        EXPECT_STREQ(copia.animacion, "AleGra.ani");
        EXPECT_EQ(copia.ticksGesto, s.ticksGesto);
        ASSERT_NE(copia.GetGestorMovimiento(), nullptr);
        EXPECT_EQ(copia.GetGestorMovimiento()->GetDisparador(), copia.GetDisparador()) << "linked again";
        EXPECT_EQ(copia.GetConoVision()->gestorMovimiento, copia.GetGestorMovimiento());
        EXPECT_EQ(copia.numPuntos, 2);
        EXPECT_EQ(copia.puntos[1].posicion.z, 3.0f);
        EXPECT_EQ(Bloque(copia), bloque);
    }
    // Where the route events' count lies: after the last "PUER" bytes, back by the count and the
    // presence byte.
    const std::vector<uint8_t> puer = {'R', 'E', 'U', 'P'};
    const size_t evento = size_t(std::search(bloque.begin(), bloque.end(), puer.begin(), puer.end()) - bloque.begin());
    ASSERT_LT(evento, bloque.size());
    const size_t cuenta = evento - 5;
    const std::vector<uint8_t> ales = {'A', 'L', 'E', 'S'};
    const size_t etiqueta =
        size_t(std::search(bloque.begin(), bloque.end(), ales.begin(), ales.end()) - bloque.begin());
    struct Caso {
        const char* que;
        size_t donde;
        std::vector<uint8_t> bytes;
    } casos[] = {
        {"opening tag", etiqueta, {'X'}},
        {"closing tag", bloque.size() - 1, {'X'}},
        {"route events past the end", cuenta, {0xFF, 0xFF, 0, 0}},
        {"negative route event count", cuenta, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"route events without their presence byte", evento - 1, {0}},
        {"a presence byte of 2", evento - 1, {2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> danado = bloque;
        ASSERT_LE(c.donde + c.bytes.size(), danado.size());
        std::copy(c.bytes.begin(), c.bytes.end(), danado.begin() + long(c.donde));
        ComporAlemanScript otro;
        EXPECT_NE(Carga(otro, danado), 0);
        EXPECT_FALSE(otro.IsInicializado());
        EXPECT_EQ(otro.GetGestorMovimiento(), nullptr);
    }
    for (size_t corte : {size_t(1), size_t(10), bloque.size() / 2, bloque.size() - 1}) {
        ComporAlemanScript otro;
        EXPECT_NE(Carga(otro, std::vector<uint8_t>(bloque.begin(), bloque.begin() + long(corte))), 0) << corte;
        EXPECT_FALSE(otro.IsInicializado());
    }
}

}  // namespace

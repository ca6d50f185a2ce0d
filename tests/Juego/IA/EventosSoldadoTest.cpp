// The events a soldier answers and the reactions they put him into: the impact filter, the gag,
// the syringe doses, distractions, route events, and the stun, knock-down, tie, drug, flight and
// fade as a table of scenarios run tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Mundo/SonidoFisicoCallado.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "MundoSoldadoPrueba.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"

namespace {

int32_t s_dificultad = 1;

// Records the events its bicho is handed.
class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

constexpr const char* SOLDADO =
    ".ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ] .MUERTE [ ]";
constexpr const char* PARAMETROS =
    "( QUIERO_CADAVERES BOOL 1 ) ( MULTIPLO_VIDA_ALEMANES_FACIL INT 1 ) ( MULTIPLO_VIDA_ALEMANES_NORMAL INT 1 ) "
    "( MULTIPLO_VIDA_ALEMANES_DIFICIL INT 1 ) ( TIEMPO_ATONTADO INT 300 ) ( TIEMPO_ATONTADO_FACIL INT 40 ) "
    "( TIEMPO_EMPUJADO INT 30 ) ( TICKS_DURACION_PRIMERA_DOSIS_VENENO INT 500 ) "
    "( TICKS_DURACION_SEGUNDA_DOSIS_VENENO INT 250 )";

class EventosSoldadoTest : public prueba_ia::MundoSoldado {
protected:
    EventosSoldadoTest()
    {
        s_dificultad = 1;
        PonFuncionDificultad([] { return s_dificultad; });
        EXPECT_EQ(
            textoParametros.LeeTexto((std::string("[ .DATOS_POR_NOMBRE ( ") + PARAMETROS + " ) ]").c_str(), nullptr),
            0);
        parametros.LeeDe(*textoParametros.GetRaiz());
        ReiniciaParametrosMuerte();
        PonPropio(mundo.Gestores().GetGestorSndFis(), reinterpret_cast<GestorSndFis*>(&marcaSonido),
                  [](GestorSndFis*) {});
        PonCaraSonidoFisico(&sonidos);
        espia.SetNombre("Espia");
        espia.SetEscenario(0);
        espia.PonPosicion({400.0f, 200.0f, 0.0f});
        espia.SetPoligono(escenas.Suelo(0));
        espia.PonCompor(oyente);
        oyente->SetDueno(&espia);
    }
    ~EventosSoldadoTest() override
    {
        GetRelacionesBichos().Vacia();
        PonCaraSonidoFisico(nullptr);
        mundo.Gestores().GetGestorSndFis().reset();
        PonFuncionDificultad(nullptr);
    }
    ComporAlemanScript& Soldado(const std::string& claves = SOLDADO) { return CreaSoldado(claves); }
    static void Ticks(ComporAlemanScript& s, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) s.Actualiza();
    }
    // An impact of that class from that source.
    static void Impacto(ComporAlemanScript& s, int32_t clase, Bicho* fuente)
    {
        DescImpacto desc;
        desc.Inicializa(1);
        desc.clase = clase;
        ImpactoBicho impacto;
        impacto.fuente = fuente;
        impacto.descriptor = &desc;
        s.RecibeEvento(EVENTO_IMPACTO, &impacto);
    }
    size_t Voces(const char* codigo) const
    {
        return size_t(std::count(sonidos.sonados.begin(), sonidos.sonados.end(), codigo));
    }
    static void Evento(ComporAlemanScript& s, int32_t codigo, int32_t numero) { s.RecibeEvento(codigo, &numero); }

    int marcaSonido = 0;
    prueba_ia::SonidosContados sonidos;
    FicheroDatosTexto textoParametros;
    ComporOyente* oyente = new ComporOyente;
    Bicho espia;
    Bicho otro;
};

// ---- Events ------------------------------------------------------------------------------------

TEST_F(EventosSoldadoTest, ASecondShortImpactWithinTenTicksIsNotHandled)
{
    struct Caso {
        int32_t clase;
        int32_t ticksEntre;
        bool atendido;
    };
    const Caso casos[] = {{1, 3, false}, {1, 9, false}, {1, 10, true}, {0, 3, true}};
    for (const Caso& c : casos) {
        // Two short hits may have put the last one down.
        soldado.QuitaEstado(PALABRA_ENTIDAD, 0x21);
        ComporAlemanScript& s = Soldado();
        Impacto(s, 1, &espia);
        ASSERT_EQ(BichoDeEnlace(s.args.agresor.enlace), &espia);
        Ticks(s, c.ticksEntre);
        // The first hit's reaction is over; a second one shows by its new aggressor.
        s.flags &= ~0x400u;
        Impacto(s, c.clase, &otro);
        EXPECT_EQ(BichoDeEnlace(s.args.agresor.enlace) == &otro, c.atendido) << c.clase << " after " << c.ticksEntre;
    }
}

TEST_F(EventosSoldadoTest, AGagTiesOnlyAStunnedOrKnockedDownSoldier)
{
    ComporAlemanScript& s = Soldado();
    const int32_t antes = s.bloque.estado;
    s.RecibeEvento(147, &espia);
    EXPECT_EQ(s.bloque.estado, antes);
    EXPECT_FALSE(s.flags & SOLDADO_ATADO);

    Evento(s, 146, 50);
    ASSERT_EQ(s.bloque.estado, SOLDADO_ATONTADO);
    s.RecibeEvento(147, &espia);
    EXPECT_EQ(s.bloque.estado, SOLDADO_AMORDAZADO);
    EXPECT_TRUE(s.flags & SOLDADO_ATADO);
    EXPECT_TRUE(s.flags & SOLDADO_OCUPADO);
    EXPECT_FALSE(s.GetSentidos()->activo);
}

TEST_F(EventosSoldadoTest, TheFirstTwoSyringeDosesLengthenTheStunAndTheThirdKills)
{
    ComporAlemanScript& s = Soldado();
    Evento(s, 146, 50);
    Ticks(s, 3);
    ASSERT_EQ(s.bloque.estado, SOLDADO_ATONTADO);
    const int32_t ticks = s.args.ticksAtontado;
    s.RecibeEvento(215, &espia);
    EXPECT_EQ(s.args.ticksAtontado, ticks + 500);
    s.RecibeEvento(215, &espia);
    EXPECT_EQ(s.args.ticksAtontado, ticks + 750);
    EXPECT_GT(soldado.GetVida(), 0);
    s.RecibeEvento(215, &espia);
    Ticks(s, 1);
    EXPECT_LE(soldado.GetVida(), 0);
    EXPECT_EQ(s.GetGestorMuerte()->GetEstadoSalud(), 2);
}

TEST_F(EventosSoldadoTest, ASyringeOnAnAwakeSoldierStartsItsActivityInstead)
{
    ComporAlemanScript& s = Soldado();
    s.RecibeEvento(215, &espia);
    // The first dose: he staggers.
    EXPECT_EQ(s.bloque.estado, SOLDADO_ACTIVIDAD);
    EXPECT_EQ(s.bloque.actividad, 34);
    EXPECT_EQ(s.bloque.faseActividad, 112);
    EXPECT_EQ(s.dosisVeneno, 1);
}

TEST_F(EventosSoldadoTest, ADistractionIsRefusedWhileBusyOrNotDistractible)
{
    ComporAlemanScript& s = Soldado();
    s.bloque.estado = SOLDADO_ACTIVIDAD;
    s.bloque.actividad = 2;
    s.RecibeEvento(85, &espia);
    ASSERT_EQ(oyente->eventos.size(), 1u);
    EXPECT_EQ(oyente->eventos[0], EVENTO_DISTRACCION_RECHAZADA);
    EXPECT_EQ(s.bloque.actividad, 2);

    // Holding the post without the distractible mask bit: refused too, but the distraction counts.
    ComporAlemanScript& t = Soldado();
    oyente->eventos.clear();
    soldado.QuitaEstado(PALABRA_COMPOR_1, 0x8);
    t.RecibeEvento(85, &espia);
    EXPECT_EQ(oyente->eventos, std::vector<int32_t>{EVENTO_DISTRACCION_RECHAZADA});
    EXPECT_EQ(t.args.distraccionActiva, 1);

    // With the bit the distraction activity starts and the source is not refused.
    oyente->eventos.clear();
    soldado.PonEstado(PALABRA_COMPOR_1, 0x8);
    t.RecibeEvento(85, &espia);
    EXPECT_TRUE(oyente->eventos.empty());
    EXPECT_EQ(t.bloque.actividad, 3);
}

TEST_F(EventosSoldadoTest, AQueryAnswersWhatTheSoldierAttacks)
{
    ComporAlemanScript& s = Soldado();
    RespuestaPregunta r;
    r.codigo = 9;
    s.RecibeEvento(81, &r);
    EXPECT_EQ(r.codigo, 0);
    s.bloque.estado = SOLDADO_ACTIVIDAD;
    s.bloque.actividad = 12;
    s.args.act12.SetBicho(&espia);
    s.RecibeEvento(81, &r);
    EXPECT_EQ(r.codigo, 3);
    EXPECT_EQ(r.entidad, &espia);
    s.RecibeEvento(83, &r);
    EXPECT_EQ(r.codigo, 2);
    RespuestaObjetivoAtaque a;
    s.RecibeEvento(84, &a);
    EXPECT_EQ(a.bicho, &espia);
    EXPECT_FLOAT_EQ(a.posicion.posicion.x, 400.0f);
    // No record: nothing is written anywhere.
    s.RecibeEvento(81, nullptr);
    s.RecibeEvento(84, nullptr);
}

TEST_F(EventosSoldadoTest, TheUndressedSoldierTellsWhereHeSawTheIntruderToEachAskerOnce)
{
    ComporAlemanScript& s = Soldado();
    PreguntaRecuerdo p;
    p.quien = &espia;
    s.RecibeEvento(233, &p);
    EXPECT_EQ(p.estado, 0);  // dressed: no answer
    s.RecibeEvento(149, nullptr);
    ASSERT_EQ(s.args.desnudo, 1);
    s.RecibeEvento(233, &p);
    EXPECT_EQ(p.estado, 3);
    EXPECT_EQ(p.veces, 1);
    EXPECT_FLOAT_EQ(p.posicion.posicion.x, soldado.GetPosicion().x);
    PreguntaRecuerdo q;
    q.quien = &espia;
    s.RecibeEvento(233, &q);
    EXPECT_EQ(q.estado, 2);  // the same asker again
}

TEST_F(EventosSoldadoTest, ATelephoneMessageIsKeptOnlyDuringACall)
{
    ComporAlemanScript& s = Soldado();
    MensajeTelefono m;
    m.numero = 7;
    m.posicion.posicion = {12.0f, 34.0f, 0.0f};
    s.RecibeEvento(241, &m);
    EXPECT_EQ(s.args.telefonoPos.posicion.x, 0.0f);
    s.flags |= 0x100000;
    s.RecibeEvento(241, &m);
    EXPECT_EQ(s.args.telefonoPos.posicion.x, 12.0f) << "the place the call sends him to";
    EXPECT_EQ(s.args.telefonoPalabra, 0) << "the soldier's own telephone counter is left alone";
    EXPECT_TRUE(s.flags & 0x200000);
    s.RecibeEvento(240, nullptr);
    EXPECT_EQ(s.args.telefonoPos.posicion.x, 0.0f);
    EXPECT_FALSE(s.flags & 0x300000);
}

// ---- Reactions ---------------------------------------------------------------------------------

TEST_F(EventosSoldadoTest, TheReactionsTickByTick)
{
    struct Caso {
        const char* nombre;
        int32_t dificultad;
        std::function<void(ComporAlemanScript&)> empieza;
        std::function<void(ComporAlemanScript&)> comprueba;
    };
    const Caso casos[] = {
        {"a stun of 0 ticks on easy lies for the easy time and at most 25 more", 0,
         [](ComporAlemanScript& s) { Evento(s, 146, 0); },
         [&](ComporAlemanScript& s) {
             for (int32_t i = 0; i < 200 && s.args.faseAtontado < 4; ++i) Ticks(s, 1);
             ASSERT_EQ(s.args.faseAtontado, 4);
             const int32_t estar = s.GetReproductor()->GetNumFrames(GetAnimacionSoldado(ANIM_SOLDADO_ESTAR_ATONTADO));
             EXPECT_GE(s.args.ticksAtontado, std::max(estar, 0) + 40);
             EXPECT_LE(s.args.ticksAtontado, std::max(estar, 0) + 65);
             // The stun icon, for as long as he lies.
             EXPECT_TRUE(s.iconoVisible);
             EXPECT_FALSE(s.iconoPermanente);
             Ticks(s, std::max(estar, 0) + 66);
             EXPECT_GE(s.args.faseAtontado, 5);
             EXPECT_EQ(Voces("AL03"), 1u);
         }},
        {"freed while lying he wakes at the next tick", 1, [](ComporAlemanScript& s) { Evento(s, 146, 0); },
         [&](ComporAlemanScript& s) {
             for (int32_t i = 0; i < 200 && s.args.faseAtontado < 4; ++i) Ticks(s, 1);
             ASSERT_EQ(s.args.faseAtontado, 4);
             ASSERT_GT(s.args.ticksAtontado, 200);
             s.RecibeEvento(148, &espia);
             EXPECT_EQ(soldado.GetEstadoByte1(), 2);
             Ticks(s, 1);
             EXPECT_EQ(s.args.faseAtontado, 5);
             EXPECT_FALSE(s.flags & SOLDADO_NO_REACCIONA);
         }},
        {"drugged he sleeps with icon 25 and never wakes by himself", 1,
         [](ComporAlemanScript& s) { s.RecibeEvento(244, nullptr); },
         [&](ComporAlemanScript& s) {
             Ticks(s, 2000);
             EXPECT_EQ(s.bloque.estado, SOLDADO_ATONTADO);
             EXPECT_EQ(s.args.faseAtontado, 4);
             // The sleep icon stays for good.
             EXPECT_TRUE(s.iconoVisible);
             EXPECT_TRUE(s.iconoPermanente);
             s.RecibeEvento(148, &espia);
             Ticks(s, 2);
             EXPECT_EQ(s.args.faseAtontado, 5);
         }},
        {"undressed he flees after waking", 1,
         [](ComporAlemanScript& s) {
             s.RecibeEvento(149, nullptr);
             Evento(s, 146, 5);
         },
         [&](ComporAlemanScript& s) {
             for (int32_t i = 0; i < 400 && s.bloque.estado == SOLDADO_ATONTADO; ++i) Ticks(s, 1);
             EXPECT_EQ(s.bloque.estado, SOLDADO_HUYENDO);
             EXPECT_EQ(soldado.GetEstadoByte1(), 3);
             EXPECT_TRUE(soldado.IsEstado(PALABRA_CRIATURA, 0x800000));
             soldado.SetMarcasMundo(MARCA_EN_MUNDO);
             soldado.SetBitsListas(LISTA_VISI | LISTA_EJEC);
             // With no exit point he walks to where he stands and is gone on arrival: out of
             // sight and out of every list of the world.
             Ticks(s, 5);
             EXPECT_EQ(s.bloque.estado, SOLDADO_DESVANECIDO);
             EXPECT_EQ(soldado.GetEstadoByte1(), 0);
             EXPECT_FALSE(soldado.GetVisible());
             EXPECT_EQ(soldado.GetBitsListas(), 0);
             EXPECT_EQ(s.listasAntesDeFantasma, LISTA_VISI | LISTA_EJEC);
             soldado.SetMarcasMundo(0);
         }},
        {"knocked down he gets up after 200 ticks with nobody freeing him", 1,
         [](ComporAlemanScript& s) { s.RecibeEvento(186, nullptr); },
         [&](ComporAlemanScript& s) {
             Ticks(s, 2);
             ASSERT_EQ(s.args.faseDerribado, 3);
             EXPECT_EQ(soldado.GetEstadoByte1(), 4);
             Ticks(s, 198);
             EXPECT_EQ(s.args.faseDerribado, 3);
             Ticks(s, 2);
             EXPECT_GE(s.args.faseDerribado, 4);
             EXPECT_EQ(soldado.GetEstadoByte1(), 2);
             EXPECT_FALSE(s.flags & SOLDADO_NO_REACCIONA);
         }},
        {"tied he stays tied until freed", 1,
         [](ComporAlemanScript& s) {
             Evento(s, 146, 10);
             s.RecibeEvento(147, nullptr);
         },
         [&](ComporAlemanScript& s) {
             Ticks(s, 3000);
             EXPECT_EQ(s.bloque.estado, SOLDADO_AMORDAZADO);
             EXPECT_EQ(s.args.faseAtado, 2);
             EXPECT_EQ(Voces("AL09"), 1u);
             s.RecibeEvento(148, &espia);
             Ticks(s, 3);
             EXPECT_FALSE(s.flags & SOLDADO_ATADO);
             EXPECT_EQ(soldado.GetEstadoByte1(), 2);
         }},
        {"dazzled for 30 ticks he returns to normal", 1, [](ComporAlemanScript& s) { Evento(s, 250, 30); },
         [&](ComporAlemanScript& s) {
             EXPECT_EQ(s.bloque.estado, SOLDADO_ESPERA_17);
             Ticks(s, 29);
             EXPECT_EQ(s.bloque.estado, SOLDADO_ESPERA_17);
             Ticks(s, 1);
             EXPECT_NE(s.bloque.estado, SOLDADO_ESPERA_17);
         }},
        {"a fade of 0 ticks is over at once", 1, [](ComporAlemanScript& s) { s.Cae(); },
         [&](ComporAlemanScript& s) {
             Evento(s, 271, 0);
             Ticks(s, 1);
             EXPECT_FALSE(soldado.GetVisible());
             EXPECT_EQ(s.ticksDesvanecerRestantes, -1);
         }},
        {"a fade of 50 ticks lasts 50", 1, [](ComporAlemanScript& s) { s.Cae(); },
         [&](ComporAlemanScript& s) {
             Evento(s, 271, 50);
             Ticks(s, 50);
             EXPECT_TRUE(soldado.GetVisible());
             Ticks(s, 1);
             EXPECT_FALSE(soldado.GetVisible());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s_dificultad = c.dificultad;
        sonidos.sonados.clear();
        soldado.SetVisible(1);
        ComporAlemanScript& s = Soldado();
        c.empieza(s);
        c.comprueba(s);
    }
}

}  // namespace

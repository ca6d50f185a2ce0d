// Mission events: special events and their repetition, delivery in its fixed order to the
// subscribers and the mission's parts, subscriptions made during a delivery, runaway chains, the
// saved form; and the bonus pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Intendencia/EventosMision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using namespace prueba_intendencia;

TEST(EventosMision, SpecialEventsAsATable)
{
    IntendenciaLeida l("[ .EVENTOS [ .ESPECIALES ( [ .EVENTO UNAV .REPETIR 0 ] [ .EVENTO CIEN .TIEMPO_NO_REPETIR 100 ] "
                       "[ .EVENTO CERO ] ) ] ]");
    ASSERT_EQ(l.resultado, 0);
    EventosMision& e = *l.intendencia.GetEventos();
    const struct {
        const char* caso;
        const char* evento;
        std::vector<int32_t> ticks;  // the raises, by tick
        std::vector<bool> disparos;
    } casos[] = {
        {"not special: every time", "OTRO", {0, 0, 1}, {true, true, true}},
        {"not repeatable: once", "UNAV", {0, 5, 500}, {true, false, false}},
        {"no-repeat 100: each raise restarts the wait", "CIEN", {0, 50, 120, 220}, {true, false, false, true}},
        {"no-repeat 0: every time", "CERO", {0, 0, 1}, {true, true, true}},
    };
    for (const auto& c : casos) {
        int32_t tick = 0;
        for (size_t k = 0; k < c.ticks.size(); ++k) {
            for (; tick < c.ticks[k]; ++tick) e.Actualiza();
            EXPECT_EQ(e.LanzaEvento(Codigo(c.evento)), c.disparos[k]) << c.caso << " at " << c.ticks[k];
        }
    }
}

TEST(EventosMision, ALastSpecialEntryWithoutAnEventFailsTheOthersNeverFire)
{
    IntendenciaLeida mala("[ .EVENTOS [ .ESPECIALES ( [ .EVENTO A ] [ .REPETIR 1 ] ) ] ]");
    EXPECT_NE(mala.resultado, 0);
    IntendenciaLeida buena("[ .EVENTOS [ .ESPECIALES ( [ .REPETIR 1 ] [ .EVENTO A ] ) ] ]");
    ASSERT_EQ(buena.resultado, 0);
    const EventoEspecial* cero = buena.intendencia.GetEventos()->GetEspecial(0);
    EXPECT_EQ(cero->codigo, 0u);
    EXPECT_EQ(cero->repetible, 0);
}

// A behaviour that counts the mission events its bicho hears, and subscribes again when told.
class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo != EVENTO_MISION) return;
        oidos.push_back(*static_cast<uint32_t*>(parametro));
        if (resuscribe && intendencia) {
            EXPECT_EQ(intendencia->EncolaEventoBicho(oidos.back(), dueno), 0);
        }
    }
    std::vector<uint32_t> oidos;
    bool resuscribe = false;
    Intendencia* intendencia = nullptr;
    Bicho* dueno = nullptr;
};

class EventosMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
    }
    void TearDown() override
    {
        for (Bicho* b : hechos) b->SueltaCompor();
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
    Bicho* Nuevo(const char* nombre, ComporOyente& compor)
    {
        auto* b = new Bicho;
        EXPECT_EQ(b->Crea(nombre, "ALIADO", "", nullptr), 0);
        b->PonCompor(&compor);
        compor.dueno = b;
        EXPECT_TRUE(mundo.AnadeBicho(b));
        mundo.AplicaOperacionesListas();
        hechos.push_back(b);
        return b;
    }
    Mundo mundo;
    Mundo* anterior = nullptr;
    std::vector<Bicho*> hechos;
};

TEST_F(EventosMundo, DeliveryReachesSubscribersThenTheMissionsPartsInOrder)
{
    prueba_regla::RegistrosPrueba registros;
    PartesPrueba partes;
    IntendenciaLeida l(
        "[ .INFOJUG [ .OBJETIVOS ( [ .NOMBRE O .EVCON PUEN ] ) ] "
        ".REGLAS ( [ .CONDICIONES ( ( CondPrueba [ .EVENTOS 1 ] ) ) .OPERACIONES ( ( OperPrueba [ ] ) ) ] ) ]");
    ASSERT_EQ(l.resultado, 0);
    Intendencia& i = l.intendencia;
    ComporOyente oyente;
    Bicho* b = Nuevo("Oyente", oyente);
    // One character subscribed twice hears the event twice; a group once.
    ASSERT_EQ(i.EncolaEventoBicho(Codigo("PUEN"), b), 0);
    ASSERT_EQ(i.EncolaEventoBicho(Codigo("PUEN"), b), 0);
    ASSERT_EQ(i.SuscribeGrupo(Codigo("PUEN"), reinterpret_cast<GrupoScript*>(uintptr_t(3))), 0);
    EXPECT_TRUE(i.IsGrupoSuscrito(Codigo("PUEN"), reinterpret_cast<GrupoScript*>(uintptr_t(3))));
    EXPECT_FALSE(i.IsGrupoSuscrito(Codigo("VADO"), reinterpret_cast<GrupoScript*>(uintptr_t(3))));
    EXPECT_EQ(i.GetEventos()->GetSuscripcion(2).nombre, std::string("G3"));
    partes.registro.clear();
    ASSERT_TRUE(i.LanzaEvento(Codigo("PUEN")));
    EXPECT_EQ(oyente.oidos, (std::vector<uint32_t>{Codigo("PUEN"), Codigo("PUEN")}));
    const std::string codigo = std::to_string(Codigo("PUEN"));
    EXPECT_EQ(partes.registro, (Registro{"grupo 3 " + codigo, "variables " + codigo}));
    // The rule's condition and the player information heard it too (the rules before).
    ASSERT_EQ(prueba_regla::g_condiciones.size(), 1u);
    EXPECT_EQ(prueba_regla::g_condiciones[0]->recibidos, std::vector<int32_t>{int32_t(Codigo("PUEN"))});
    EXPECT_EQ(i.GetInfo()->GetItem(0)->conseguido, 1);
    // Subscriptions are not removed by delivery.
    EXPECT_EQ(i.GetEventos()->GetNumSuscripciones(), 3);
}

TEST_F(EventosMundo, ASubscriptionMadeDuringADeliveryJoinsAfterIt)
{
    IntendenciaLeida l("[ ]");
    Intendencia& i = l.intendencia;
    ComporOyente oyente;
    oyente.resuscribe = true;
    oyente.intendencia = &i;
    Bicho* b = Nuevo("Oyente", oyente);
    ASSERT_EQ(i.EncolaEventoBicho(Codigo("UNO"), b), 0);
    ASSERT_TRUE(i.LanzaEvento(Codigo("UNO")));
    // Heard once: the subscription made while hearing it waits for the delivery to end...
    EXPECT_EQ(oyente.oidos.size(), 1u);
    EXPECT_EQ(i.GetEventos()->GetNumSuscripciones(), 2);
    // ...and then is kept: the next raise reaches both subscriptions.
    oyente.resuscribe = false;
    ASSERT_TRUE(i.LanzaEvento(Codigo("UNO")));
    EXPECT_EQ(oyente.oidos.size(), 3u);
}

TEST_F(EventosMundo, ARunawayChainOfEventsIsCutAndOrdinaryChainsAreNot)
{
    IntendenciaLeida l("[ ]");
    Intendencia& i = l.intendencia;
    // A character that raises the event it hears: a chain without end.
    struct Eco : ComporOyente {
        void RecibeEvento(int32_t codigo, void* parametro) override
        {
            ComporOyente::RecibeEvento(codigo, parametro);
            if (int32_t(oidos.size()) < limite) resultados.push_back(intendencia->LanzaEvento(Codigo("ECOS")));
        }
        int32_t limite = 0;
        std::vector<bool> resultados;
    } eco;
    eco.intendencia = &i;
    Bicho* b = Nuevo("Eco", eco);
    i.EncolaEventoBicho(Codigo("ECOS"), b);
    // A chain of ten is delivered whole.
    eco.limite = 10;
    EXPECT_TRUE(i.LanzaEvento(Codigo("ECOS")));
    EXPECT_EQ(eco.oidos.size(), 10u);
    EXPECT_EQ(std::count(eco.resultados.begin(), eco.resultados.end(), false), 0);
    // A runaway one stops at the depth limit, with the raise that would go deeper refused.
    eco.oidos.clear();
    eco.resultados.clear();
    eco.limite = 1000;
    EXPECT_TRUE(i.LanzaEvento(Codigo("ECOS")));
    EXPECT_EQ(eco.oidos.size(), size_t(EventosMision::PROFUNDIDAD_MAXIMA));
    // The deepest raise answers first.
    ASSERT_FALSE(eco.resultados.empty());
    EXPECT_FALSE(eco.resultados.front());
    EXPECT_EQ(std::count(eco.resultados.begin(), eco.resultados.end(), false), 1);
    EXPECT_EQ(i.GetEventos()->GetProfundidad(), 0);
    // The mission logic goes on as before.
    eco.limite = 0;
    EXPECT_TRUE(i.LanzaEvento(Codigo("ECOS")));
}

TEST_F(EventosMundo, SubscriptionsFindTheirSubscribersAgainAfterALoad)
{
    PartesPrueba partes;
    IntendenciaLeida l(
        "[ .EVENTOS [ .ESPECIALES ( [ .EVENTO CIEN .TIEMPO_NO_REPETIR 100 ] [ .EVENTO UNA .REPETIR 0 ] ) ] ]");
    Intendencia& i = l.intendencia;
    ComporOyente oyente;
    Bicho* b = Nuevo("Oyente", oyente);
    i.EncolaEventoBicho(Codigo("CIEN"), b);
    i.SuscribeGrupo(Codigo("CIEN"), reinterpret_cast<GrupoScript*>(uintptr_t(4)));
    i.LanzaEvento(Codigo("CIEN"));
    i.LanzaEvento(Codigo("UNA"));
    EventosMision& e = *i.GetEventos();
    const std::vector<uint8_t> bytes = Graba(e);
    // 9 bytes of counts, two subscriptions of 40, two presence words, two special events of 14.
    EXPECT_EQ(bytes.size(), 9u + 2 * 40 + 8 + 2 * 14);
    EventosMision copia(i);
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(Graba(copia), bytes);
    EXPECT_EQ(copia.GetSuscripcion(0).bicho.Get(), nullptr);
    copia.Termina();
    EXPECT_EQ(copia.GetSuscripcion(0).bicho.Get(), b);
    EXPECT_EQ(copia.GetSuscripcion(1).grupo, reinterpret_cast<GrupoScript*>(uintptr_t(4)));
    EXPECT_FALSE(copia.LanzaEvento(Codigo("CIEN")));
    EXPECT_FALSE(copia.LanzaEvento(Codigo("UNA")));
    for (size_t n = 0; n < bytes.size(); ++n) {
        EventosMision corta(i);
        EXPECT_EQ(Carga(corta, bytes, n), 1) << n;
    }
    std::vector<uint8_t> tipo = bytes;
    tipo[9 + 4] = 3;  // a subscriber of no kind
    EventosMision mala(i);
    EXPECT_EQ(Carga(mala, tipo, tipo.size()), 1);
}

// ---- Bonus pieces ----------------------------------------------------------------------------------

TEST_F(EventosMundo, BonusPiecesMustBeNumberedFromZeroInOrder)
{
    IntendenciaLeida l("[ .FLAGS ( TODAS ) .GESTOR_CHICHINABOS [ .FLAG_TODOS_CONSEGUIDOS TODAS ] ]");
    GestorChichinabos& g = *l.intendencia.GetPiezas();
    EXPECT_EQ(g.indiceFlag, 0);
    // Without a mission object the pieces are not counted.
    ComporOyente sin;
    static int32_t numeros[] = {3, 0, 1};
    for (int32_t k = 0; k < 3; ++k)
        Nuevo(("Pieza" + std::to_string(k)).c_str(), sin)->SetTipoCompor(TIPO_CHICHINABO, &numeros[k]);
    g.Inicia();
    EXPECT_EQ(g.habilitado, 0);
    EXPECT_FALSE(g.HayPiezas());
    EXPECT_EQ(g.GetNumPiezas(), 0);
    // Saved so, with the pieces counted and no record of them, it loads back whole.
    ASSERT_EQ(g.numPiezas, 3);
    const std::vector<uint8_t> bytes = Graba(g);
    GestorChichinabos cargado(l.intendencia);
    ASSERT_EQ(Carga(cargado, bytes, bytes.size()), 0);
    EXPECT_EQ(cargado.numPiezas, 3);
    EXPECT_EQ(cargado.habilitado, 0);
    EXPECT_EQ(Graba(cargado), bytes);
}

}  // namespace

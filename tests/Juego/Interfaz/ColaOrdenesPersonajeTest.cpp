// A squad character's order queue: binding by roster name, which repeated orders replace the last
// one, sending one order at a time only while running and only when the character is free (alive,
// no current action such as a walk), a dead character keeping its queue, the queue never sending
// while it is not ticked (the console mode does not tick it), and the save: whole round trips and
// damaged saves that fail leaving an empty unbound queue.
#include "Juego/Interfaz/ColaOrdenesPersonaje.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Personajes/PersonajePrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

// Records what the queue sends.
struct EnvioGrabado : EnvioOrdenesPaneles {
    std::vector<std::pair<Bicho*, Orden>> enviadas;
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden) override
    {
        enviadas.emplace_back(bicho, orden);
        return 0;
    }
};

Orden Punto(float x, float y)
{
    Orden o;
    o.SetTipo(V_VETE_A_PUNTO);
    o.Get<ParametrosPunto>()->pos.x = x;
    o.Get<ParametrosPunto>()->pos.y = y;
    return o;
}

Orden DeTipo(int32_t tipo)
{
    Orden o;
    o.SetTipo(tipo);
    return o;
}

bool Igual(const Orden& a, const Orden& b)
{
    return a.tipo == b.tipo && a.correr == b.correr && a.parametros == b.parametros;
}

std::vector<int32_t> Tipos(const ColaOrdenesPersonaje& cola)
{
    std::vector<int32_t> t;
    for (const Orden& o : cola.GetOrdenes()) t.push_back(o.tipo);
    return t;
}

class ColaOrdenesPersonajeTest : public prueba::PersonajePrueba {
protected:
    void SetUp() override
    {
        Prepara("ESPIA");
        PonEnvioOrdenesPaneles(&envio);
    }
    void TearDown() override
    {
        PonEnvioOrdenesPaneles(nullptr);
        PersonajePrueba::TearDown();
    }
    std::vector<uint8_t> Graba(ColaOrdenesPersonaje& cola)
    {
        FlujoEscrituraMemoria flujo(64, 64);
        EXPECT_EQ(cola.Serializa(1, &flujo), 0);
        uint32_t n = 0;
        const uint8_t* datos = flujo.GetDatos(n);
        return std::vector<uint8_t>(datos, datos + n);
    }
    int32_t Carga(ColaOrdenesPersonaje& cola, const std::vector<uint8_t>& bytes)
    {
        FlujoLecturaMemoria flujo;
        flujo.SetDatos(bytes.data(), uint32_t(bytes.size()));
        return cola.Serializa(0, &flujo);
    }

    EnvioGrabado envio;
};

TEST_F(ColaOrdenesPersonajeTest, BindsToTheRosterCharacterOfItsName)
{
    ColaOrdenesPersonaje cola;
    EXPECT_FALSE(cola.IsVinculada());
    EXPECT_EQ(cola.Vincula("ESPIA"), 0);
    EXPECT_TRUE(cola.IsVinculada());
    EXPECT_EQ(cola.GetIdentidad(), ALIADO_ESPIA);
    EXPECT_EQ(cola.GetBicho(), &bicho);

    // A name of no roster character: bound, identity 0, no character; it never sends.
    ColaOrdenesPersonaje nadie;
    nadie.Encola(Punto(1, 1));
    EXPECT_EQ(nadie.Vincula("FONTANERO"), 0);
    EXPECT_TRUE(nadie.IsVinculada());
    EXPECT_EQ(nadie.GetIdentidad(), 0);
    EXPECT_EQ(nadie.GetBicho(), nullptr);
    EXPECT_TRUE(nadie.GetOrdenes().empty()) << "binding frees what was queued";
    nadie.Encola(Punto(1, 1));
    nadie.Activa();
    nadie.Actualiza();
    EXPECT_TRUE(envio.enviadas.empty());

    // A name longer than 32 characters keeps its first 32.
    ColaOrdenesPersonaje larga;
    larga.Vincula("ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEF");
    EXPECT_EQ(std::strlen(larga.GetNombre()), 32u);
}

TEST_F(ColaOrdenesPersonajeTest, ARepeatedOrderReplacesTheLastOne)
{
    struct Caso {
        const char* que;
        Orden primera, segunda;
        size_t quedan;
    } casos[] = {
        {"an outfit taken off twice", DeTipo(V_QUITAR_TRAJE), DeTipo(V_QUITAR_TRAJE), 1},
        {"two different points", Punto(10, 20), Punto(30, 20), 2},
        {"a replaceable-always kind twice", DeTipo(V_PONTE_TRAJENIEVE), DeTipo(V_PONTE_TRAJENIEVE), 1},
        {"a point without a floor is never the same place", Punto(10, 20), Punto(10, 20), 2},
        {"different types", DeTipo(V_PONTE_TRAJENIEVE), Punto(1, 1), 2},
    };
    for (const Caso& c : casos) {
        ColaOrdenesPersonaje cola;
        cola.Vincula("ESPIA");
        cola.Encola(c.primera);
        cola.Encola(c.segunda);
        ASSERT_EQ(cola.GetOrdenes().size(), c.quedan) << c.que;
        EXPECT_TRUE(Igual(cola.GetOrdenes().back(), c.segunda)) << c.que;
    }
    // Only the last one is looked at.
    ColaOrdenesPersonaje cola;
    cola.Vincula("ESPIA");
    cola.Encola(Punto(1, 1));
    cola.Encola(DeTipo(V_AGACHATE));
    cola.Encola(Punto(1, 1));
    EXPECT_EQ(Tipos(cola), (std::vector<int32_t>{V_VETE_A_PUNTO, V_AGACHATE, V_VETE_A_PUNTO}));
}

TEST_F(ColaOrdenesPersonajeTest, SendsOneOrderWhenTheCharacterIsFree)
{
    ColaOrdenesPersonaje cola;
    cola.Vincula("ESPIA");
    cola.Encola(Punto(1, 1));
    cola.Encola(Punto(2, 2));

    cola.Actualiza();
    EXPECT_TRUE(envio.enviadas.empty()) << "not running";

    cola.Activa();
    prueba::AccionAnotada* andar = Accion(901, true);
    cola.Actualiza();
    cola.Actualiza();
    EXPECT_TRUE(envio.enviadas.empty()) << "the character is still walking";

    compor->accionActual = nullptr;
    andar->activa = false;
    cola.Actualiza();
    ASSERT_EQ(envio.enviadas.size(), 1u);
    EXPECT_EQ(envio.enviadas[0].first, &bicho);
    EXPECT_TRUE(Igual(envio.enviadas[0].second, Punto(1, 1)));
    EXPECT_EQ(cola.GetOrdenes().size(), 1u);

    // The order starts a walk: the next one waits for it.
    compor->accionActual = andar;
    cola.Actualiza();
    EXPECT_EQ(envio.enviadas.size(), 1u);
    compor->accionActual = nullptr;
    cola.Actualiza();
    ASSERT_EQ(envio.enviadas.size(), 2u);
    EXPECT_TRUE(Igual(envio.enviadas[1].second, Punto(2, 2)));
    EXPECT_TRUE(cola.IsEnCurso()) << "running clears on the tick that finds the queue empty";

    // Empty: running stays while the last order's action runs, and clears once it is done.
    compor->accionActual = andar;
    cola.Actualiza();
    EXPECT_TRUE(cola.IsEnCurso());
    compor->accionActual = nullptr;
    cola.Actualiza();
    EXPECT_FALSE(cola.IsEnCurso());
}

TEST_F(ColaOrdenesPersonajeTest, ADeadOrDownedCharacterKeepsItsQueue)
{
    for (uint32_t estado : {0x1u, 0x20u}) {
        ColaOrdenesPersonaje cola;
        cola.Vincula("ESPIA");
        cola.Encola(Punto(1, 1));
        cola.Encola(Punto(2, 2));
        cola.Activa();
        bicho.SetEstado(PALABRA_ENTIDAD, estado);
        for (int32_t i = 0; i < 5; ++i) cola.Actualiza();
        EXPECT_TRUE(envio.enviadas.empty()) << estado;
        EXPECT_EQ(cola.GetOrdenes().size(), 2u) << estado;
        EXPECT_TRUE(cola.IsEnCurso()) << estado;
        bicho.SetEstado(PALABRA_ENTIDAD, 0);
    }
}

TEST_F(ColaOrdenesPersonajeTest, StoppedQueueSendsNothing)
{
    // The console mode ticks no queue; a queue stopped by the player sends nothing either.
    ColaOrdenesPersonaje cola;
    cola.Vincula("ESPIA");
    cola.Encola(Punto(1, 1));
    cola.Activa();
    cola.Desactiva();
    for (int32_t i = 0; i < 5; ++i) cola.Actualiza();
    EXPECT_TRUE(envio.enviadas.empty());
    EXPECT_EQ(cola.GetOrdenes().size(), 1u);
}

TEST_F(ColaOrdenesPersonajeTest, SaveAndLoadGiveTheSameQueue)
{
    MundoGrabaCargaBichos mundo({&bicho}, nullptr);
    ColaOrdenesPersonaje vacia;
    EXPECT_EQ(Graba(vacia), std::vector<uint8_t>{0});

    ColaOrdenesPersonaje cola;
    cola.Vincula("ESPIA");
    cola.Encola(Punto(1, 2));
    cola.Encola(DeTipo(V_AGACHATE));
    Orden corre = Punto(5, 6);
    corre.correr = 1;
    cola.Encola(corre);
    cola.Activa();
    const std::vector<uint8_t> bytes = Graba(cola);

    ColaOrdenesPersonaje otra;
    ASSERT_EQ(Carga(otra, bytes), 0);
    EXPECT_TRUE(otra.IsVinculada());
    EXPECT_STREQ(otra.GetNombre(), "ESPIA");
    EXPECT_EQ(otra.GetIdentidad(), ALIADO_ESPIA);
    EXPECT_TRUE(otra.IsEnCurso());
    ASSERT_EQ(otra.GetOrdenes().size(), 3u);
    EXPECT_TRUE(Igual(otra.GetOrdenes()[0], Punto(1, 2)));
    EXPECT_TRUE(Igual(otra.GetOrdenes()[2], corre));
    EXPECT_EQ(Graba(otra), bytes);
}

TEST_F(ColaOrdenesPersonajeTest, DamagedSavesFailLeavingAnEmptyUnboundQueue)
{
    MundoGrabaCargaBichos mundo({&bicho}, nullptr);
    ColaOrdenesPersonaje cola;
    cola.Vincula("ESPIA");
    cola.Encola(Punto(1, 2));
    cola.Encola(DeTipo(V_AGACHATE));
    const std::vector<uint8_t> buena = Graba(cola);
    // bound, name, identity, character name (length + "ESPIA" + zero), running, count, orders
    const size_t posIdentidad = 1 + 32;
    const size_t posCuenta = posIdentidad + 4 + 4 + 6 + 1;
    const size_t posTipo = posCuenta + 4;

    std::vector<std::vector<uint8_t>> malas;
    for (size_t n = 0; n < buena.size(); ++n) malas.emplace_back(buena.begin(), buena.begin() + n);
    auto conEntero = [&](size_t pos, int32_t valor) {
        std::vector<uint8_t> b = buena;
        std::memcpy(&b[pos], &valor, 4);
        malas.push_back(b);
    };
    conEntero(posIdentidad, 12);
    conEntero(posIdentidad, -1);
    conEntero(posCuenta, 3);
    conEntero(posCuenta, 0x7FFFFFFF);
    conEntero(posTipo, 348);
    conEntero(posTipo, -1);
    for (const std::vector<uint8_t>& m : malas) {
        ColaOrdenesPersonaje otra;
        otra.Vincula("ESPIA");
        otra.Encola(Punto(9, 9));
        EXPECT_NE(Carga(otra, m), 0) << m.size() << " bytes";
        EXPECT_FALSE(otra.IsVinculada());
        EXPECT_TRUE(otra.GetOrdenes().empty());
        EXPECT_EQ(otra.GetBicho(), nullptr);
    }
}

}  // namespace

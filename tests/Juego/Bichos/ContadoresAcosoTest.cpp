// The harassment counters of a bicho: counted up and down in their three slots, the mark and the
// flag word, and their saved block, which keeps the counts across a load so that the soldiers that
// still hold the bicho never drive a count below zero.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

class Nombres : public MundoGrabaCargaVacio {
public:
    explicit Nombres(Bicho* b) : dueno(b) {}
    const char* NombreBicho(const Bicho* b) override { return b == dueno ? "Dueno" : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::strcmp(n, "Dueno") == 0 ? dueno : nullptr; }
    Bicho* dueno;
};

class ContadoresAcosoTest : public ::testing::Test {
protected:
    void SetUp() override { PonMundoGrabaCarga(&nombres); }
    void TearDown() override { PonMundoGrabaCarga(nullptr); }
    Bicho bicho;
    Nombres nombres{&bicho};
};

TEST_F(ContadoresAcosoTest, EachSlotCountsItsOwnHarassers)
{
    ContadoresAcoso c;
    ASSERT_EQ(c.Inicializa(), 0);
    EXPECT_TRUE(c.IsInicializado());
    struct Caso {
        int32_t contador;
        bool a, b, c;
    } const casos[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.contador);
        c.Cambia(k.contador, true);
        c.Cambia(k.contador, true);
        EXPECT_EQ(c.GetContador(k.contador), 2);
        EXPECT_EQ(c.IsContadorA(), k.a);
        EXPECT_EQ(c.IsContadorB(), k.b);
        EXPECT_EQ(c.IsContadorC(), k.c);
        c.Cambia(k.contador, false);
        c.Cambia(k.contador, false);
        EXPECT_FALSE(c.IsContadorA() || c.IsContadorB() || c.IsContadorC());
    }
    // A slot out of range changes nothing.
    c.Cambia(3, true);
    c.Cambia(-1, true);
    EXPECT_FALSE(c.IsContadorA() || c.IsContadorB() || c.IsContadorC());
}

TEST_F(ContadoresAcosoTest, TheMarkIsBitZeroOfTheFlagWord)
{
    ContadoresAcoso c;
    c.Inicializa();
    c.PonFlags(0x10000019u);
    EXPECT_TRUE(c.IsMarcado());
    c.QuitaMarca();
    EXPECT_FALSE(c.IsMarcado());
    EXPECT_EQ(c.GetFlags(), 0x10000018u) << "the other bits stay";
    c.PonMarca();
    c.SumaC();
    c.Reinicia();
    EXPECT_EQ(c.GetFlags(), 0u);
    EXPECT_FALSE(c.IsContadorC());
}

TEST_F(ContadoresAcosoTest, TheBichosHelpersReachItsCounters)
{
    ContadoresAcoso* c = CreaContadoresAcoso(&bicho);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsInicializado());
    EXPECT_EQ(c->GetDueno(), &bicho);
    bicho.SetContadoresAcoso(c);
    PonFlagsAcoso(&bicho, 0x19u);
    EXPECT_TRUE(c->IsMarcado());
    QuitaMarcaAcoso(&bicho);
    EXPECT_FALSE(c->IsMarcado());
    // A bicho without counters, or none at all, is left alone.
    Bicho sin;
    QuitaMarcaAcoso(&sin);
    PonFlagsAcoso(nullptr, 1);
    // Counted through the bicho as the enemy behaviours count; the bicho deletes its counters.
    bicho.AnadeAcosador3(1);
    EXPECT_TRUE(c->IsContadorC());
    bicho.QuitaAcosador3(1);
    EXPECT_FALSE(c->IsContadorC());
    bicho.AnadeAcosador1(1);
    EXPECT_TRUE(c->IsContadorA());
    sin.AnadeAcosador1(1);
    bicho.SetContadoresAcoso(nullptr);
    delete c;
}

TEST_F(ContadoresAcosoTest, ALoadedBlockKeepsTheCountsSoTheyNeverGoBelowZero)
{
    ContadoresAcoso c;
    c.Inicializa();
    c.SetDueno(&bicho);
    c.PonMarca();
    c.SumaA();
    c.SumaC();
    c.SumaC();
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.GrabaCarga(d, f); });
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), "ENCU", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - 4, "ENCU", 4), 0);

    ContadoresAcoso leidos;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leidos.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(leidos.GetDueno(), &bicho);
    EXPECT_TRUE(leidos.IsMarcado());
    EXPECT_EQ(leidos.GetContador(0), 1);
    EXPECT_EQ(leidos.GetContador(2), 2);
    // The soldiers that held the bicho before the save take themselves off after the load.
    leidos.RestaA();
    leidos.RestaC();
    leidos.RestaC();
    for (int32_t i = 0; i < ContadoresAcoso::NUM_CONTADORES; ++i) EXPECT_EQ(leidos.GetContador(i), 0) << i;
}

TEST_F(ContadoresAcosoTest, ABadBlockIsRefusedAndChangesNothing)
{
    ContadoresAcoso c;
    c.Inicializa();
    c.SetDueno(&bicho);
    c.SumaB();
    const std::vector<uint8_t> bueno =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.GrabaCarga(d, f); });
    // The counters are the last twelve bytes before the closing marker.
    const size_t contadores = bueno.size() - 4 - 12;
    struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
    } casos[] = {
        {"cut short", std::vector<uint8_t>(bueno.begin(), bueno.end() - 5)},
        {"opening marker wrong", bueno},
        {"closing marker wrong", bueno},
        {"a negative counter", bueno},
    };
    casos[1].bytes[0] = 'X';
    casos[2].bytes[bueno.size() - 1] = 'X';
    casos[3].bytes[contadores + 3] = 0xFF;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        ContadoresAcoso leidos;
        leidos.Inicializa();
        leidos.SumaA();
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leidos.GrabaCarga(d, f); }, k.bytes), 1);
        EXPECT_EQ(leidos.GetContador(0), 1);
        EXPECT_EQ(leidos.GetContador(1), 0);
    }
}

TEST_F(ContadoresAcosoTest, TheBichoSaveCarriesTheCountersAsAPart)
{
    auto guarda = [](Bicho& b) {
        FlujoEscrituraMemoria flujo(256, 256);
        EXPECT_EQ(b.Graba(GRABA, &flujo), 0);
        uint32_t n = 0;
        const uint8_t* datos = flujo.GetDatos(n);
        return std::vector<uint8_t>(datos, datos + n);
    };
    auto carga = [](Bicho& b, const std::vector<uint8_t>& bytes) {
        FlujoLecturaMemoria flujo;
        flujo.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return b.Graba(CARGA, &flujo);
    };
    Bicho con;
    ASSERT_EQ(con.Crea("Acosado", "NEUTRAL", nullptr, nullptr), 0);
    ContadoresAcoso* c = CreaContadoresAcoso(&bicho);
    ASSERT_NE(c, nullptr);
    c->SumaA();
    c->SumaC();
    con.SetContadoresAcoso(c);
    const std::vector<uint8_t> bytes = guarda(con);
    Bicho leido;
    ASSERT_EQ(carga(leido, bytes), 0);
    ASSERT_NE(leido.GetContadoresAcoso(), nullptr);
    EXPECT_NE(leido.GetContadoresAcoso(), c);
    EXPECT_EQ(leido.GetContadoresAcoso()->GetDueno(), &bicho);
    EXPECT_EQ(leido.GetContadoresAcoso()->GetContador(0), 1);
    EXPECT_EQ(leido.GetContadoresAcoso()->GetContador(2), 1);
    EXPECT_EQ(guarda(leido), bytes);
    // A bicho without counters loads without them.
    Bicho sin;
    ASSERT_EQ(sin.Crea("Libre", "NEUTRAL", nullptr, nullptr), 0);
    Bicho leidoSin;
    ASSERT_EQ(carga(leidoSin, guarda(sin)), 0);
    EXPECT_EQ(leidoSin.GetContadoresAcoso(), nullptr);
}

}  // namespace

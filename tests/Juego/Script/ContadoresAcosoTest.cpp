// The harassment counters of a bicho: counted up and down in their three slots, the mark and the
// flag word, and their saved block, which keeps the counts across a load so that the soldiers that
// still hold the bicho never drive a count below zero.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Script/CarasAcoso.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"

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
    ServiciosAcosoScript servicios;
    ContadoresAcoso* c = servicios.CreaContadoresAcoso(&bicho);
    ASSERT_NE(c, nullptr);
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
    // Counted through the placement face as the enemy behaviours count.
    ServiciosColocacionScript colocacion;
    colocacion.CambiaAcoso(c, 2, 1, true);
    EXPECT_TRUE(c->IsContadorC());
    EXPECT_TRUE(colocacion.IsParteLlena("scripting"));
    bicho.SetContadoresAcoso(nullptr);
    servicios.DestruyeContadoresAcoso(c);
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
    ServiciosGrabaBichoScript graba;
    EXPECT_TRUE(graba.IsParteLlena("scripting"));
    ContadoresAcoso c;
    c.Inicializa();
    c.SetDueno(&bicho);
    c.SumaA();
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return graba.Graba(PARTE_ACOSO, d, f, &c, &bicho); });
    auto* leidos = static_cast<ContadoresAcoso*>(graba.Crea(PARTE_ACOSO, &bicho));
    ASSERT_NE(leidos, nullptr);
    EXPECT_EQ(CargaDeMemoria(
                  [&](int32_t d, FlujoGrabaCarga* f) { return graba.Graba(PARTE_ACOSO, d, f, leidos, &bicho); }, bytes),
              0);
    EXPECT_TRUE(leidos->IsContadorA());
    delete leidos;
    EXPECT_EQ(graba.Graba(PARTE_ACOSO, GRABA, nullptr, nullptr, &bicho), 1) << "no part to save";
}

}  // namespace

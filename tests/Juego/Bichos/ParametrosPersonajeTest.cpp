// The player character's status record: its reset values, the action set that the interface
// reads by action code, the capability numbering over the named words, and its save.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"

namespace {

// Two bichos known by name.
class MundoDosBichos : public MundoGrabaCargaVacio {
public:
    Bicho a, b;
    MundoDosBichos()
    {
        a.SetNombre("ESPIA");
        b.SetNombre("RATERO");
    }
    const char* NombreBicho(const Bicho* x) override { return x != nullptr ? x->GetNombre() : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        if (std::strcmp(n, a.GetNombre()) == 0) return &a;
        if (std::strcmp(n, b.GetNombre()) == 0) return &b;
        return nullptr;
    }
};

class ParametrosPersonajeGuardado : public ::testing::Test {
protected:
    MundoDosBichos mundo;
    void SetUp() override { PonMundoGrabaCarga(&mundo); }
    void TearDown() override { PonMundoGrabaCarga(nullptr); }
};

}  // namespace

TEST(ParametrosPersonaje, ResetGivesTheNonZeroDefaultsAndClearsTheRest)
{
    ParametrosPersonaje p;
    Bicho b;
    p.banderasEstado = 0xffffffffu;
    p.accionesPosibles5 = 7;
    p.fachada = 3;
    p.bichoAccion = &b;
    p.resultado = 5;
    ASSERT_TRUE(p.conocidos.Anade(&b));
    p.Inicializa();
    EXPECT_EQ(p.banderasModo, 0x500000u);
    EXPECT_EQ(p.modoMovimiento, 6);
    EXPECT_EQ(p.cuenta, 8);
    EXPECT_EQ(p.valorReal, -1.0f);
    EXPECT_EQ(p.fachada, -1);
    EXPECT_EQ(p.banderasEstado, 0u);
    EXPECT_EQ(p.accionesPosibles5, 0u);
    EXPECT_EQ(p.bichoAccion, nullptr);
    EXPECT_EQ(p.resultado, 0);
    EXPECT_EQ(p.conocidos.GetCuenta(), 0);
}

TEST(ParametrosPersonaje, ActionFlagsReadTheirBitOfTheFirstTwoWords)
{
    struct Caso {
        int32_t codigo;
        uint32_t palabra1, palabra2;
        bool enTabla, esperado;
    };
    const Caso casos[] = {
        {2, 1u << 7, 0, true, true},  // two codes share bit 7
        {3, 1u << 7, 0, true, true},     {3, ~(1u << 7), ~0u, true, false},
        {50, 1u << 1, 0, true, true},    {60, 0, 1u << 1, true, true},  // bit 33: second word
        {108, 0, 1u << 29, true, true},  // bit 61
        {114, 0, 1u << 29, true, false},  // bit 62 clear
        {1, ~0u, ~0u, false, false},  // no bit: the out value is left alone
        {-1, ~0u, ~0u, false, false},
    };
    for (const Caso& c : casos) {
        ParametrosPersonaje p;
        p.accionesPosibles1 = c.palabra1;
        p.accionesPosibles2 = c.palabra2;
        bool valor = !c.esperado;
        const bool centinela = valor;
        EXPECT_EQ(p.GetFlagAccion(c.codigo, valor), c.enTabla) << c.codigo;
        EXPECT_EQ(valor, c.enTabla ? c.esperado : centinela) << c.codigo;
    }
}

TEST(ParametrosPersonaje, CapabilityNumbersLandOnTheNamedWords)
{
    struct Caso {
        int32_t capacidad;
        uint32_t ParametrosPersonaje::*palabra;
        uint32_t bit;
    };
    // The weapon and use bits the interface reads whole, against their capability numbers.
    const Caso casos[] = {
        {6, &ParametrosPersonaje::accionesPosibles1, 0x40},  // pistol
        {24, &ParametrosPersonaje::accionesPosibles1, 0x1000000},  // bazooka
        {30, &ParametrosPersonaje::accionesPosibles1, 0x40000000},  // lock picking
        {41, &ParametrosPersonaje::accionesPosibles2, 0x200},  // sub-machine gun
        {66, &ParametrosPersonaje::accionesPosibles3, 0x4},  // doors
        {82, &ParametrosPersonaje::accionesPosibles3, 0x40000},  // facades
        {96, &ParametrosPersonaje::mascaraCoger, 0x1},
        {128, &ParametrosPersonaje::accionesPosibles4, 0x1},
        {256 + 18, &ParametrosPersonaje::capacidades8, 0x40000},
        {288 + 7, &ParametrosPersonaje::banderasEstado, 0x80},  // a movement command runs
        {320 + 6, &ParametrosPersonaje::salidasVentana, 0x40},  // hit
        {352 + 2, &ParametrosPersonaje::accionesPosibles5, 0x4},  // swims
    };
    for (const Caso& c : casos) {
        ParametrosPersonaje p;
        EXPECT_FALSE(p.IsCapacidad(c.capacidad));
        EXPECT_TRUE(p.PonCapacidad(c.capacidad));
        EXPECT_EQ(p.*c.palabra, c.bit) << c.capacidad;
        EXPECT_TRUE(p.IsCapacidad(c.capacidad));
    }
    ParametrosPersonaje p;
    EXPECT_FALSE(p.PonCapacidad(384));
    EXPECT_FALSE(p.PonCapacidad(-1));
    EXPECT_FALSE(p.IsCapacidad(384));
    EXPECT_EQ(p.GetPalabraCapacidad(12), nullptr);
}

TEST_F(ParametrosPersonajeGuardado, SavedRecordLoadsBackWithItsReferencesAndKnownBichos)
{
    ParametrosPersonaje p;
    p.bichoAccion = &mundo.a;
    p.amo = &mundo.b;
    p.banderasEstado = 0x20000080u;
    p.salidasVentana = 0x40;
    p.accionesPosibles5 = 0x200004u;
    p.fachada = 4;
    p.porcentajeAire = 37.5f;
    p.numCuchillos = 2;
    p.lanzallamasDisparando = 1;
    p.puntoTrampaCable = Vector3D{1.0f, 2.0f, 3.0f};
    p.posEnemigoDistraido.x = 9.0f;
    ASSERT_TRUE(p.conocidos.Anade(&mundo.b));
    ASSERT_TRUE(p.conocidos.Anade(&mundo.a));
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.GrabaCarga(d, f); });

    ParametrosPersonaje q;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return q.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(q.bichoAccion, &mundo.a);
    EXPECT_EQ(q.amo, &mundo.b);
    EXPECT_EQ(q.ventanaMira, nullptr);
    EXPECT_EQ(q.banderasEstado, 0x20000080u);
    EXPECT_EQ(q.salidasVentana, 0x40u);
    EXPECT_EQ(q.accionesPosibles5, 0x200004u);
    EXPECT_EQ(q.fachada, 4);
    EXPECT_EQ(q.porcentajeAire, 37.5f);
    EXPECT_EQ(q.numCuchillos, 2);
    EXPECT_EQ(q.lanzallamasDisparando, 1);
    EXPECT_EQ(q.puntoTrampaCable.y, 2.0f);
    EXPECT_EQ(q.posEnemigoDistraido.x, 9.0f);
    ASSERT_EQ(q.conocidos.GetCuenta(), 2);
    EXPECT_EQ(CLista<Bicho*>::Valor(q.conocidos.GetPrimero()), &mundo.b);
    EXPECT_EQ(q.banderasModo, 0x500000u);
}

TEST_F(ParametrosPersonajeGuardado, DamagedSavesFailAndLeaveTheRecordReset)
{
    ParametrosPersonaje p;
    p.banderasEstado = 0x80;
    ASSERT_TRUE(p.conocidos.Anade(&mundo.a));
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.GrabaCarga(d, f); });

    // Every cut short of the whole record fails.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        ParametrosPersonaje q;
        q.resultado = 5;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return q.GrabaCarga(d, f); }, corto), 1) << n;
        EXPECT_EQ(q.resultado, 0) << n;
        EXPECT_EQ(q.banderasEstado, 0u) << n;
    }

    // A count of known bichos that the bytes left cannot hold, or a negative one, fails before
    // anything is read: the count is the word just before the one saved name.
    const size_t posCuenta = bytes.size() - (4 + std::strlen(mundo.a.GetNombre()) + 1) - 4;
    for (uint32_t cuenta : {3u, 0x7fffffffu, 0xffffffffu}) {
        std::vector<uint8_t> roto = bytes;
        for (int i = 0; i < 4; ++i) roto[posCuenta + static_cast<size_t>(i)] = static_cast<uint8_t>(cuenta >> (8 * i));
        ParametrosPersonaje q;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return q.GrabaCarga(d, f); }, roto), 1) << cuenta;
        EXPECT_EQ(q.conocidos.GetCuenta(), 0);
    }
}

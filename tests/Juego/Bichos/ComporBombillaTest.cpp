// The fixed lamp in a small world with the game's lights: what it reads, its light placed at its
// owner and aimed at its spot, the spot circling, blinking through a switch off and on, breaking;
// and the alarm beacon's pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EscenasPrueba.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Percepcion/Luces.h"
#include "Juego/Percepcion/LucesJuego.h"
#include "data/FicheroDatos.h"

namespace {

class Lampara : public prueba_escenas::Escenas {
protected:
    Lampara() { PonCaraLuces(&cara); }
    ~Lampara() override
    {
        bicho.PonCompor(nullptr);
        PonCaraLuces(nullptr);
    }
    // A lamp of that node at (100, 0, 50) in the first scene; its result.
    int32_t Crea(const std::string& texto)
    {
        Pon(bicho, 0, {100.0f, 0.0f, 50.0f});
        bicho.SetNombre("Lampara");
        compor = new ComporBombilla;
        bicho.PonCompor(compor);
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto(texto.c_str(), nullptr) != 0) return -1;
        if (compor->Inicializa(fichero.GetRaiz()) != 0) return 1;
        return compor->SetDueno(&bicho);
    }
    bool Encendida() const { return compor->luz != nullptr && compor->luz->IsEncendida(); }
    CaraLucesJuego cara;
    Bicho bicho;
    ComporBombilla* compor = nullptr;
};

TEST_F(Lampara, WithoutATargetSpotItIsRefused)
{
    EXPECT_EQ(Crea("[ .RADIO_LUZ 10 .DESTROZO_ASOCIADO CRISTAL ]"), 1);
    EXPECT_FALSE(compor->IsInicializado());
    EXPECT_STREQ(compor->destrozoAsociado, "CRISTAL");
}

TEST_F(Lampara, ItsLightStandsAtTheOwnerAimedAtTheSpotAndLit)
{
    ASSERT_EQ(Crea("[ .POS_TARGET_LUZ ( 100 40 0 ) .RADIO_LUZ 30 ]"), 0);
    ASSERT_NE(compor->luz, nullptr);
    EXPECT_TRUE(Encendida());
    EXPECT_FLOAT_EQ(compor->luz->GetRadio(), 30.0f);
    EXPECT_FLOAT_EQ(compor->luz->GetPuntoMira().y, 40.0f);
    EXPECT_FLOAT_EQ(compor->luz->GetPosicion().z, 50.0f);
    EXPECT_NE(bicho.GetEstado(PALABRA_COMPOR_1) & 0x2u, 0u);
    EXPECT_EQ(compor->girando, 0);
    compor->Libera();
    EXPECT_EQ(compor->luz, nullptr);
}

TEST_F(Lampara, TurningAtTwoDegreesATickCirclesTheSpotOnceIn180Ticks)
{
    ASSERT_EQ(Crea("[ .POS_TARGET_LUZ ( 100 40 20 ) .VEL_GIRO 2 ]"), 0);
    const float radio = std::sqrt(40.0f * 40.0f + 30.0f * 30.0f);
    EXPECT_FLOAT_EQ(compor->radioGiro, radio);
    for (int32_t t = 1; t <= 180; ++t) {
        compor->Actualiza();
        const Vector3D& m = compor->luz->GetPuntoMira();
        const double a = 2.0 * double(t) * 3.14159265358979323846 / 180.0;
        ASSERT_NEAR(m.x, 100.0 + std::cos(a) * radio, 0.01) << t;
        ASSERT_NEAR(m.y, 40.0 + std::sin(a) * radio, 0.01) << t;
        ASSERT_FLOAT_EQ(m.z, 20.0f) << t;
    }
    EXPECT_NEAR(compor->luz->GetPuntoMira().x, 100.0f + radio, 0.01f) << "back where the circle began";
}

// Each tick of a blinking lamp: lit or dark. Switched off part-way it stays dark and its table stands;
// switched on again it goes on from there.
TEST_F(Lampara, ABlinkerSwitchedOffStaysDarkAndResumesWhereItsTableStood)
{
    ASSERT_EQ(Crea("[ .POS_TARGET_LUZ ( 100 40 0 ) .PARPADEANTE 1 ]"), 0);
    EXPECT_EQ(compor->cuentaParpadeo, 20);
    EXPECT_EQ(compor->indiceParpadeo, 1);
    for (int32_t t = 0; t < 19; ++t) compor->Actualiza();
    EXPECT_TRUE(Encendida());
    compor->Actualiza();
    EXPECT_FALSE(Encendida()) << "20 ticks lit, then dark";
    compor->Actualiza();
    EXPECT_FALSE(Encendida());
    uint8_t aceptado = 0;
    bicho.RecibeEvento(ComporBombilla::EVENTO_APAGA, &aceptado);
    EXPECT_EQ(aceptado, 1);
    for (int32_t t = 0; t < 60; ++t) {
        compor->Actualiza();
        ASSERT_FALSE(Encendida()) << t;
    }
    EXPECT_EQ(compor->cuentaParpadeo, 1);
    EXPECT_EQ(compor->indiceParpadeo, 2);
    aceptado = 0;
    bicho.RecibeEvento(ComporBombilla::EVENTO_ENCIENDE, &aceptado);
    EXPECT_EQ(aceptado, 1);
    EXPECT_TRUE(Encendida());
    compor->Actualiza();
    EXPECT_FALSE(Encendida()) << "the entry that was running ends";
    EXPECT_EQ(compor->cuentaParpadeo, 30);
    aceptado = 0;
    bicho.RecibeEvento(ComporBombilla::EVENTO_ENCIENDE, &aceptado);
    EXPECT_EQ(aceptado, 0) << "a lamp already on does not act";
}

TEST_F(Lampara, ABreakableLampBreaksForGood)
{
    struct Caso {
        const char* nombre;
        const char* texto;
        int32_t evento;
        bool rota;
    };
    const Caso casos[] = {
        {"an impact breaks it", "[ .POS_TARGET_LUZ ( 1 2 3 ) .ROMPIBLE 1 ]", ComporBombilla::EVENTO_IMPACTO, true},
        {"a breaking hit", "[ .POS_TARGET_LUZ ( 1 2 3 ) .ROMPIBLE 1 ]", ComporBombilla::EVENTO_ROMPE, true},
        {"not breakable", "[ .POS_TARGET_LUZ ( 1 2 3 ) ]", ComporBombilla::EVENTO_IMPACTO, false},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(Crea(c.texto), 0) << c.nombre;
        bicho.RecibeEvento(c.evento, nullptr);
        EXPECT_EQ(compor->rota != 0, c.rota) << c.nombre;
        EXPECT_EQ(Encendida(), !c.rota) << c.nombre;
        uint8_t aceptado = 0;
        bicho.RecibeEvento(ComporBombilla::EVENTO_APAGA, &aceptado);
        bicho.RecibeEvento(ComporBombilla::EVENTO_ENCIENDE, &aceptado);
        EXPECT_EQ(aceptado != 0, !c.rota) << c.nombre << ": a broken lamp answers no switch";
        EXPECT_EQ(Encendida(), !c.rota) << c.nombre;
    }
}

TEST(ComporLuzAlarma, TurnedOnItShowsLevelTenThenZeroAfterTenTicksAndTenAgainAfterTwenty)
{
    ComporLuzAlarma baliza;
    baliza.InicializaDefecto();
    baliza.Actualiza();
    EXPECT_EQ(baliza.estado, 0);
    EXPECT_EQ(baliza.nivel, 0) << "off, it does not pulse";
    uint8_t aceptado = 0;
    baliza.RecibeEvento(ComporLuzAlarma::EVENTO_ENCIENDE, &aceptado);
    EXPECT_EQ(aceptado, 0) << "a beacon never tells a switch it acted";
    EXPECT_EQ(baliza.estado, 1);
    std::string niveles;
    for (int32_t t = 0; t <= 21; ++t) {
        baliza.Actualiza();
        niveles += std::to_string(baliza.nivel) + " ";
    }
    EXPECT_EQ(niveles, "10 9 8 7 6 5 4 3 2 1 0 1 2 3 4 5 6 7 8 9 10 10 ");
    baliza.RecibeEvento(ComporLuzAlarma::EVENTO_APAGA, &aceptado);
    EXPECT_EQ(aceptado, 0);
    EXPECT_EQ(baliza.estado, 0);
}

}  // namespace

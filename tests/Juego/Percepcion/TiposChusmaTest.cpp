// The crowd, vision and weapon types: loading from the crowd file's root, the look-ups, the
// shooting kinds and the saved block.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Percepcion/TiposChusma.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

constexpr const char* kCompleto =
    "[ .TIPOS_VISTA ( [ .NOMBRE VistaMilicia .RANGO_LARGO 900 .AMPLITUD_CORTA 70 ] [ .NOMBRE VistaCivil ] ) "
    ".TIPOS_ARMA ( [ .NOMBRE Naranjero .SHOOT metralleta .MUNICION_FINITA no .BALAS_INICIALES 40 ] "
    "[ .NOMBRE Escopeta .SHOOT CARABINA .MUNICION_FINITA nO_ ] [ .NOMBRE Bazuca .SHOOT Bazooka ] ) "
    ".TIPOS_CHUSMA ( [ .NOMBRE Miliciano .ANIM MILICIANO .VISTA vistamilicia .ARMA NARANJERO ] "
    "[ .NOMBRE Campesino .VISTA VistaQueNoHay .ARMA Escopeta ] ) ]";

class TiposChusmaPrueba : public ::testing::Test {
protected:
    void SetUp() override { TiposChusma::Libera(); }
    void TearDown() override { TiposChusma::Libera(); }
    int32_t Carga(const char* texto)
    {
        fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(texto, nullptr), 0);
        return TiposChusma::Inicializa(fichero->GetRaiz());
    }
    std::unique_ptr<FicheroDatosTexto> fichero;
};

TEST_F(TiposChusmaPrueba, AFullFileLoadsTheThreeTablesWithTheirDefaultsAndLinks)
{
    ASSERT_EQ(Carga(kCompleto), 0);
    EXPECT_TRUE(TiposChusma::IsListo());
    EXPECT_EQ(TiposChusma::GetNumVistas(), 2);
    EXPECT_EQ(TiposChusma::GetNumArmas(), 3);
    EXPECT_EQ(TiposChusma::GetNumChusma(), 2);

    const TipoVistaChusma* civil = TiposChusma::BuscaVista("VISTACIVIL");
    ASSERT_NE(civil, nullptr);
    EXPECT_EQ(civil->rangoCorto, 300.0f);
    EXPECT_EQ(civil->rangoNormal, 800.0f);
    EXPECT_EQ(civil->rangoLargo, 1200.0f);
    EXPECT_EQ(civil->amplitudCorta, 80.0f);
    EXPECT_EQ(civil->amplitudNormal, 60.0f);
    EXPECT_EQ(civil->amplitudLarga, 30.0f);
    EXPECT_EQ(TiposChusma::BuscaVista("vistamilicia")->rangoLargo, 900.0f);

    // "metralleta" in any case is 56; an unknown kind is 0; "NO" in any case is unlimited
    // ammunition and any other text finite.
    const TipoArmaChusma* naranjero = TiposChusma::BuscaArma("naranjero");
    ASSERT_NE(naranjero, nullptr);
    EXPECT_EQ(naranjero->tipoDisparo, 56);
    EXPECT_FALSE(naranjero->municionFinita);
    EXPECT_EQ(naranjero->balasIniciales, 40);
    EXPECT_EQ(naranjero->alcanceMax, 600.0f);
    EXPECT_EQ(naranjero->cadencia, 30);
    EXPECT_EQ(naranjero->balasPorDisparo, 1);
    EXPECT_EQ(TiposChusma::BuscaArma("Escopeta")->tipoDisparo, 0);
    EXPECT_TRUE(TiposChusma::BuscaArma("Escopeta")->municionFinita);
    EXPECT_TRUE(TiposChusma::BuscaArma("Bazuca")->municionFinita);
    EXPECT_EQ(TiposChusma::BuscaArma("Bazuca")->tipoDisparo, 36);

    // Links resolved by name without regard to case; a missing vision row leaves a null link.
    const TipoChusma* miliciano = TiposChusma::BuscaChusma("MILICIANO");
    ASSERT_NE(miliciano, nullptr);
    EXPECT_EQ(miliciano->tipoVista, TiposChusma::BuscaVista("VistaMilicia"));
    EXPECT_EQ(miliciano->tipoArma, naranjero);
    const TipoChusma* campesino = TiposChusma::GetChusma(1);
    ASSERT_NE(campesino, nullptr);
    EXPECT_STREQ(campesino->anim, "ANIM_NULO");
    EXPECT_EQ(campesino->tipoVista, nullptr);
    EXPECT_EQ(campesino->tipoArma, TiposChusma::BuscaArma("ESCOPETA"));
    EXPECT_EQ(TiposChusma::GetChusma(2), nullptr);
    EXPECT_EQ(TiposChusma::GetChusma(-1), nullptr);
}

TEST_F(TiposChusmaPrueba, ASecondLoadIsRefusedAndAReleaseAllowsIt)
{
    ASSERT_EQ(Carga(kCompleto), 0);
    const TipoChusma* antes = TiposChusma::BuscaChusma("Miliciano");
    EXPECT_EQ(Carga("[ .TIPOS_VISTA ( [ .NOMBRE Otra ] ) ]"), 1);
    EXPECT_EQ(TiposChusma::BuscaChusma("Miliciano"), antes);
    EXPECT_EQ(TiposChusma::BuscaVista("Otra"), nullptr);
    TiposChusma::Libera();
    EXPECT_FALSE(TiposChusma::IsIntentoCarga());
    EXPECT_EQ(TiposChusma::BuscaVista("VistaCivil"), nullptr);
    EXPECT_EQ(Carga(kCompleto), 0);
}

TEST_F(TiposChusmaPrueba, WithoutWeaponTypesTheCrowdIsNotReadyButVisionsAreFoundByName)
{
    ASSERT_EQ(Carga("[ .TIPOS_VISTA ( [ .NOMBRE V ] ) .TIPOS_ARMA ( ) .TIPOS_CHUSMA ( [ .NOMBRE C .VISTA V ] ) ]"), 1);
    EXPECT_FALSE(TiposChusma::IsListo());
    EXPECT_EQ(TiposChusma::BuscaChusma("C"), nullptr);
    EXPECT_EQ(TiposChusma::GetNumChusma(), 0);
    EXPECT_EQ(TiposChusma::GetChusma(0), nullptr);
    EXPECT_NE(TiposChusma::BuscaVista("V"), nullptr);
    EXPECT_EQ(TiposChusma::GetVista(0), nullptr);
    EXPECT_EQ(TiposChusma::BuscaArma("X"), nullptr);
    TiposChusma::Libera();
    EXPECT_EQ(TiposChusma::Inicializa(nullptr), 1);  // no file at all
}

TEST_F(TiposChusmaPrueba, ShootingKinds)
{
    const std::vector<std::pair<const char*, int32_t>> casos = {
        {"PISTOLA", 11}, {"fusil", 12},   {"Metralleta", 56},        {"RIFLE_FRANCO", 13},
        {"arpon", 61},   {"BAZOOKA", 36}, {"granada_granadero", 92}, {"TIPO_SHOOT_NULO", 0},
        {"", 0},         {nullptr, 0},
    };
    for (const auto& [nombre, tipo] : casos) EXPECT_EQ(TiposChusma::GetTipoDisparo(nombre), tipo) << nombre;
}

std::vector<uint8_t> Graba()
{
    FlujoEscrituraMemoria escritura(256, 256);
    EXPECT_EQ(TiposChusma::GrabaCarga(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return datos ? std::vector<uint8_t>(datos, datos + n) : std::vector<uint8_t>();
}

TEST_F(TiposChusmaPrueba, TheBlockSavesAndLoadsTheTablesAndResolvesTheLinksAgain)
{
    ASSERT_EQ(Carga(kCompleto), 0);
    const std::vector<uint8_t> bloque = Graba();
    TiposChusma::Libera();
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
    ASSERT_EQ(TiposChusma::GrabaCarga(CARGA, &lectura), 0);
    EXPECT_EQ(lectura.GetRestantes(), 0u);
    EXPECT_TRUE(TiposChusma::IsListo());
    const TipoChusma* miliciano = TiposChusma::BuscaChusma("Miliciano");
    ASSERT_NE(miliciano, nullptr);
    EXPECT_EQ(miliciano->tipoArma, TiposChusma::BuscaArma("Naranjero"));
    EXPECT_EQ(miliciano->tipoVista->rangoLargo, 900.0f);
    EXPECT_EQ(TiposChusma::BuscaArma("Naranjero")->tipoDisparo, 56);
    EXPECT_FALSE(TiposChusma::BuscaArma("Naranjero")->municionFinita);
    EXPECT_EQ(Graba(), bloque);

    // An empty state saves as two unset flags and three empty tables.
    TiposChusma::Libera();
    const std::vector<uint8_t> vacio = Graba();
    EXPECT_EQ(vacio.size(), 4u + 2u + 3u * 5u + 4u);
}

TEST_F(TiposChusmaPrueba, ABadBlockFailsAndLeavesNothingLoaded)
{
    ASSERT_EQ(Carga(kCompleto), 0);
    const std::vector<uint8_t> bloque = Graba();
    // Every cut, and a weapon count larger than the bytes present.
    for (size_t corto = 0; corto < bloque.size(); ++corto) {
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bloque.data(), uint32_t(corto));
        EXPECT_EQ(TiposChusma::GrabaCarga(CARGA, &lectura), 1) << corto;
        EXPECT_FALSE(TiposChusma::IsIntentoCarga()) << corto;
    }
    std::vector<uint8_t> grande = bloque;
    grande[6] = 0xFF;
    grande[7] = 0xFF;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(grande.data(), uint32_t(grande.size()));
    EXPECT_EQ(TiposChusma::GrabaCarga(CARGA, &lectura), 1);
    // A table marked absent that claims rows.
    std::vector<uint8_t> ausente = bloque;
    ausente[10] = 0;
    lectura.SetDatos(ausente.data(), uint32_t(ausente.size()));
    EXPECT_EQ(TiposChusma::GrabaCarga(CARGA, &lectura), 1);
    EXPECT_EQ(TiposChusma::BuscaVista("VistaCivil"), nullptr);
}

}  // namespace

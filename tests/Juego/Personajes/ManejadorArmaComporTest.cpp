// The player behaviour and its weapon handler: made by the weapons part when the behaviour is
// configured, stepped every tick, and absent (no weapon) while nothing makes one.
#include <gtest/gtest.h>

#include "../../comun/ManejadorArmaFalso.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "PersonajePrueba.h"

namespace {

using prueba::PersonajePrueba;

class FabricaArmas : public ServiciosPersonajes {
public:
    std::unique_ptr<ManejadorArma> CreaManejadorArma() override
    {
        auto manejador = std::make_unique<ManejadorArmaFalso>();
        hecho = manejador.get();
        return manejador;
    }
    ManejadorArmaFalso* hecho = nullptr;
};

class ManejadorArmaCompor : public PersonajePrueba {};

TEST_F(ManejadorArmaCompor, SinFabricaNoHayManejador)
{
    Prepara("Tiburon");
    EXPECT_EQ(compor->GetManejadorArma(), nullptr);
    Ticks(2);
}

TEST_F(ManejadorArmaCompor, LaFabricaLoHaceAlConfigurarYElTickLoAvanza)
{
    FabricaArmas fabrica;
    PonServiciosPersonajes(&fabrica);
    Prepara("Tiburon");
    ASSERT_EQ(compor->Configura(nullptr), 0);
    ASSERT_EQ(compor->SetBicho(&bicho), 0);
    ASSERT_NE(fabrica.hecho, nullptr);
    EXPECT_EQ(compor->GetManejadorArma(), fabrica.hecho);
    EXPECT_EQ(fabrica.hecho->llamadas.front(), "Inicializa");
    // Bound to the character with its behaviour; nothing carried, so no starting weapon.
    EXPECT_EQ(fabrica.hecho->dueno, &bicho);
    EXPECT_EQ(fabrica.hecho->compor, compor);
    EXPECT_EQ(fabrica.hecho->armaEnMano, CODIGO_ARMA_NINGUNA);

    fabrica.hecho->armaEnMano = CODIGO_ARMA_PISTOLA;
    fabrica.hecho->Desenfunda();
    Ticks(2);
    EXPECT_EQ(fabrica.hecho->GetFase(), FASE_ARMA_EN_CURSO);
    Ticks(1);
    EXPECT_EQ(fabrica.hecho->GetFase(), FASE_ARMA_TERMINADA);
    EXPECT_TRUE(fabrica.hecho->IsDesenfundada());
}

class ManejadorQueFalla : public ManejadorArmaFalso {
public:
    int32_t Inicializa(const NodoDatos*) override { return 1; }
};

TEST_F(ManejadorArmaCompor, UnManejadorQueNoSeConfiguraSeSuelta)
{
    Prepara("Tiburon");
    EXPECT_EQ(compor->PonManejadorArma(std::make_unique<ManejadorQueFalla>(), nullptr), 1);
    EXPECT_EQ(compor->GetManejadorArma(), nullptr);
    auto falso = std::make_unique<ManejadorArmaFalso>();
    ManejadorArmaFalso* visto = falso.get();
    EXPECT_EQ(compor->PonManejadorArma(std::move(falso), nullptr), 0);
    EXPECT_EQ(visto->dueno, &bicho);
}

}  // namespace

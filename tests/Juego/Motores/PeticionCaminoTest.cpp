// The facade path requests' pool of 10 and a request's life: set up, bound, stopped, freed.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/PeticionCamino.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PeticionCamino, APoolOfTenRefusesTheEleventh)
{
    EXPECT_EQ(CreaPoolPeticionesCamino(0), 1);
    PeticionCamino* p = nullptr;
    EXPECT_EQ(CreaPeticionCamino(p), 1);  // no pool
    ASSERT_EQ(CreaPoolPeticionesCamino(10), 0);
    std::vector<PeticionCamino*> peticiones(10, nullptr);
    for (int32_t i = 0; i < 10; ++i) ASSERT_EQ(CreaPeticionCamino(peticiones[size_t(i)]), 0);
    PeticionCamino* undecima = nullptr;
    EXPECT_EQ(CreaPeticionCamino(undecima), 1);
    EXPECT_EQ(undecima, nullptr);
    EXPECT_EQ(GetPeticionCamino(10), nullptr);

    PeticionCamino* ultima = peticiones[9];
    LiberaPeticionCamino(peticiones[0]);
    EXPECT_EQ(peticiones[0], nullptr);
    EXPECT_EQ(GetPeticionCamino(0), ultima);
    EXPECT_EQ(ultima->indicePool, 0);
    ASSERT_EQ(CreaPeticionCamino(undecima), 0);
    EXPECT_EQ(undecima->indicePool, 9);
    PonPeticionEnPool(3, undecima);  // already held: ignored
    EXPECT_EQ(GetPeticionCamino(9), undecima);
    LiberaPoolPeticionesCamino();
    EXPECT_EQ(GetNumPeticionesCamino(), 0);
}

TEST(PeticionCamino, SetUpBindingAndStop)
{
    PeticionCamino p;
    Bicho b;
    EXPECT_EQ(p.SetBicho(&b), 1);  // not set up
    ASSERT_EQ(p.Inicializa(), 0);
    EXPECT_EQ(p.SetBicho(nullptr), 1);
    ASSERT_EQ(p.SetBicho(&b), 0);
    EXPECT_EQ(p.GetBicho(), &b);
    p.accionFinal = PeticionCamino::ACCION_VALLA;
    p.GetRuta()->pasos.resize(2);
    p.Detiene();
    EXPECT_EQ(p.accionFinal, PeticionCamino::SIN_ACCION);
    EXPECT_EQ(p.GetRuta()->GetNumPasos(), 0);
    EXPECT_TRUE(p.QuitaBicho());
    EXPECT_FALSE(p.QuitaBicho());
    p.Libera();
    EXPECT_EQ(p.GetRuta(), nullptr);
}

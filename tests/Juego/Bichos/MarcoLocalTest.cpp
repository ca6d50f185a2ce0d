// Points between a local frame and the world, and the point-in-vehicle test over the solids of a
// floor polygon.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/MarcoLocal.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

constexpr uint32_t kCuarto = 1u << 30;

// A sloping floor: z = 0.5 x + 2.
void HazRampa(PoligonoMapa& p)
{
    p.a = 0.5f;
    p.c = 2.0f;
}

TEST(MarcoLocal, DeLocalAMundoGiraYTraslada)
{
    PoligonoMapa rampa;
    HazRampa(rampa);
    const Vector3D base{10.0f, 20.0f, 7.0f};
    struct Caso {
        uint32_t angulo;
        Vector3D local, mundo;
    };
    // Angle 0 only moves; a quarter turn takes local (1, 0) to base + (0, 1). The height is the
    // floor's at the world point plus the offset.
    for (const Caso c : {Caso{0, {3.0f, -2.0f, 1.0f}, {13.0f, 18.0f, 0.5f * 13.0f + 2.0f + 1.0f}},
                         Caso{kCuarto, {1.0f, 0.0f, 0.0f}, {10.0f, 21.0f, 7.0f}},
                         Caso{2 * kCuarto, {1.0f, 2.0f, 0.0f}, {9.0f, 18.0f, 6.5f}}}) {
        Vector3D mundo{};
        uint32_t anguloMundo = 0;
        const uint32_t anguloLocal = 0x10000000u;
        TransformaLocalAMundo(&c.local, &anguloLocal, &base, &rampa, &c.angulo, &mundo, &anguloMundo);
        EXPECT_NEAR(mundo.x, c.mundo.x, 1e-4f) << c.angulo;
        EXPECT_NEAR(mundo.y, c.mundo.y, 1e-4f) << c.angulo;
        EXPECT_NEAR(mundo.z, c.mundo.z, 1e-4f) << c.angulo;
        EXPECT_EQ(anguloMundo, anguloLocal + c.angulo);
    }
    // The heading wraps.
    const Vector3D origen{};
    Vector3D mundo{};
    const uint32_t tres = 3 * kCuarto, dos = 2 * kCuarto;
    uint32_t angulo = 0;
    TransformaLocalAMundo(&origen, &tres, &base, &rampa, &dos, &mundo, &angulo);
    EXPECT_EQ(angulo, kCuarto);
}

TEST(MarcoLocal, IdaYVueltaDevuelveElPuntoLocal)
{
    PoligonoMapa rampa;
    HazRampa(rampa);
    const Vector3D base{-40.0f, 15.0f, 3.0f};
    for (const uint32_t angulo : {0u, kCuarto, 0x2AAAAAAAu, 0xF0000000u}) {
        const Vector3D local{12.5f, -4.0f, 6.0f};
        const uint32_t anguloLocal = 0x01234567u;
        Vector3D mundo{}, vuelta{};
        uint32_t anguloMundo = 0, anguloVuelta = 0;
        TransformaLocalAMundo(&local, &anguloLocal, &base, &rampa, &angulo, &mundo, &anguloMundo);
        TransformaMundoALocal(&mundo, &anguloMundo, &base, &rampa, &angulo, &vuelta, &anguloVuelta);
        EXPECT_NEAR(vuelta.x, local.x, 1e-3f) << angulo;
        EXPECT_NEAR(vuelta.y, local.y, 1e-3f) << angulo;
        // The height comes back as the world z minus the base z, not as the offset.
        EXPECT_NEAR(vuelta.z, mundo.z - base.z, 1e-4f) << angulo;
        EXPECT_EQ(anguloVuelta, anguloLocal);
    }
}

TEST(MarcoLocal, SinArgumentosObligatoriosOConUnSoloAnguloNoHaceNada)
{
    PoligonoMapa rampa;
    HazRampa(rampa);
    const Vector3D base{1.0f, 2.0f, 3.0f}, punto{4.0f, 5.0f, 6.0f};
    const uint32_t angulo = kCuarto;
    const Vector3D intacto{99.0f, 99.0f, 99.0f};
    struct Caso {
        const char* nombre;
        const Vector3D* punto;
        const PoligonoMapa* poligono;
        const uint32_t* angulo;
        bool anguloEntrada, anguloSalida;
    };
    for (const Caso c : {Caso{"no point", nullptr, &rampa, &angulo, false, false},
                         Caso{"no polygon", &punto, nullptr, &angulo, false, false},
                         Caso{"no base angle", &punto, &rampa, nullptr, false, false},
                         Caso{"only the input angle", &punto, &rampa, &angulo, true, false},
                         Caso{"only the output angle", &punto, &rampa, &angulo, false, true}}) {
        const uint32_t entrada = 5;
        uint32_t salida = 77;
        Vector3D a = intacto, b = intacto;
        TransformaLocalAMundo(c.punto, c.anguloEntrada ? &entrada : nullptr, &base, c.poligono, c.angulo, &a,
                              c.anguloSalida ? &salida : nullptr);
        TransformaMundoALocal(c.punto, c.anguloEntrada ? &entrada : nullptr, &base, c.poligono, c.angulo, &b,
                              c.anguloSalida ? &salida : nullptr);
        EXPECT_EQ(a, intacto) << c.nombre;
        EXPECT_EQ(b, intacto) << c.nombre;
        EXPECT_EQ(salida, 77u) << c.nombre;
    }
    // The bicho forms: nothing for no bicho, nor (to local) for a bicho on no polygon.
    Bicho suelto;
    Vector3D a = intacto;
    TransformaLocalAMundoBicho(&punto, nullptr, nullptr, &a, nullptr);
    TransformaMundoALocalBicho(&punto, nullptr, &suelto, &a, nullptr);
    EXPECT_EQ(a, intacto);
}

TEST(MarcoLocal, LasFormasDeBichoUsanSuPosicionSueloYAngulo)
{
    PoligonoMapa rampa;
    HazRampa(rampa);
    Bicho bicho;
    bicho.PonPosicion({10.0f, 20.0f, 7.0f});
    bicho.SetPoligono(&rampa);
    bicho.SetAngulo(kCuarto);
    const Vector3D local{1.0f, 0.0f, 0.0f};
    Vector3D mundo{}, vuelta{};
    TransformaLocalAMundoBicho(&local, nullptr, &bicho, &mundo, nullptr);
    EXPECT_NEAR(mundo.x, 10.0f, 1e-4f);
    EXPECT_NEAR(mundo.y, 21.0f, 1e-4f);
    TransformaMundoALocalBicho(&mundo, nullptr, &bicho, &vuelta, nullptr);
    EXPECT_NEAR(vuelta.x, 1.0f, 1e-4f);
    EXPECT_NEAR(vuelta.y, 0.0f, 1e-4f);
}

// Bichos standing on a polygon as its solids.
class PuntoEnVehiculoTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (auto& b : bichos) b->SueltaVolumenColision();
        poligono.ocupantes.Libera();
    }
    // A bicho of the kind at (x, y, 0) turned by the angle, with the volume (or none) as a solid
    // of the polygon.
    Bicho& Pon(int32_t tipo, float x, float y, uint32_t angulo, VolumenColision* volumen)
    {
        bichos.push_back(std::make_unique<Bicho>());
        Bicho& b = *bichos.back();
        b.PonTipoCompor(tipo);
        b.PonPosicion({x, y, 0.0f});
        b.SetAngulo(angulo);
        if (volumen) b.SetVolumenColision(volumen);
        const int32_t k = poligono.ocupantes.Anade(1);
        poligono.ocupantes[k] = std::make_unique<ReferenciaSolido>();
        poligono.ocupantes[k]->SetBicho(&b);
        return b;
    }

    PoligonoMapa poligono;
    std::vector<std::unique_ptr<Bicho>> bichos;
};

TEST_F(PuntoEnVehiculoTest, SoloCuentanVehiculosConVolumen)
{
    VolumenColision cilindro;
    ASSERT_EQ(cilindro.SetCilindro(10.0f, 5.0f), 0);
    const Vector3D punto{1.0f, 1.0f, 0.0f};
    // Not a bicho (an empty solid), a bicho of another kind, a vehicle without a volume.
    const int32_t k = poligono.ocupantes.Anade(1);
    poligono.ocupantes[k] = std::make_unique<ReferenciaSolido>();
    Pon(TIPO_COMPOR_VEHICULO + 1, 0.0f, 0.0f, 0, &cilindro);
    Pon(TIPO_COMPOR_VEHICULO, 0.0f, 0.0f, 0, nullptr);
    EXPECT_FALSE(IsPuntoEnVehiculo(&punto, &poligono));
    bichos.back()->SetVolumenColision(&cilindro);
    EXPECT_TRUE(IsPuntoEnVehiculo(&punto, &poligono));
    EXPECT_FALSE(IsPuntoEnVehiculo(nullptr, &poligono));
    EXPECT_FALSE(IsPuntoEnVehiculo(&punto, nullptr));
}

TEST_F(PuntoEnVehiculoTest, CadaFormaDeVolumenSePruebaASuManera)
{
    VolumenColision cilindro, contorno, punto;
    ASSERT_EQ(cilindro.SetCilindro(10.0f, 5.0f), 0);
    // A 20 x 4 box along the vehicle's own x axis.
    const Punto2D caja[4] = {{-10.0f, -2.0f}, {10.0f, -2.0f}, {10.0f, 2.0f}, {-10.0f, 2.0f}};
    ASSERT_EQ(contorno.SetPoligono(10.0f, 4, caja), 0);
    ASSERT_EQ(punto.SetPunto(10.0f), 0);
    Pon(TIPO_COMPOR_VEHICULO, 0.0f, 0.0f, 0, &cilindro);
    Pon(TIPO_COMPOR_VEHICULO, 100.0f, 0.0f, kCuarto, &contorno);
    Pon(TIPO_COMPOR_VEHICULO, 200.0f, 50.0f, 0, &punto);
    struct Caso {
        Vector3D p;
        bool dentro;
    };
    for (const Caso c :
         {// The cylinder counts as a sphere: 5 away in height is on it, 6 is out.
          Caso{{3.0f, 4.0f, 0.0f}, true}, Caso{{0.0f, 0.0f, 5.0f}, true}, Caso{{0.0f, 0.0f, 6.0f}, false},
          // The box turned a quarter: it lies along y now.
          Caso{{100.0f, 9.0f, 0.0f}, true}, Caso{{109.0f, 0.0f, 0.0f}, false}, Caso{{101.0f, -8.0f, 50.0f}, true},
          // A point volume: exactly its x and y, any height.
          Caso{{200.0f, 50.0f, 30.0f}, true}, Caso{{200.0f, 50.5f, 0.0f}, false}}) {
        EXPECT_EQ(IsPuntoEnVehiculo(&c.p, &poligono), c.dentro) << c.p.x << " " << c.p.y << " " << c.p.z;
    }
    EXPECT_FALSE(IsPuntoEnEsfera(nullptr, {0.0f, 0.0f, 0.0f}, *bichos[0]));
}

}  // namespace

// Visual positions (riding, carriers, dummies, heights) and sight lines (occluding characters and
// their exceptions, special volumes, scenes, windows and object points).
#include <gtest/gtest.h>

#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Percepcion/VistaPrueba.h"

namespace {

VolumenColision* Cilindro(float altura, float radio)
{
    auto* v = new VolumenColision;
    v->SetCilindro(altura, radio);
    return v;
}

class LineasVistaTest : public prueba_vista::EscenaVista {
protected:
    void SetUp() override
    {
        EscenaVista::SetUp();
        a = NuevoBicho("A", 0.0f, 0.0f);
        b = NuevoBicho("B", 200.0f, 0.0f);
        a->SetVolumenColision(Cilindro(60.0f, 10.0f));
        b->SetVolumenColision(Cilindro(60.0f, 10.0f));
        medio = NuevoBicho("medio", 100.0f, 0.0f);
        medio->SetVolumenColision(Cilindro(80.0f, 20.0f));
    }
    bool Libre(const Bicho* ex1 = nullptr, const Bicho* ex2 = nullptr)
    {
        return IsLineaLibre({0.0f, 0.0f, 30.0f}, &suelo, {200.0f, 0.0f, 30.0f}, ex1, ex2);
    }

    Bicho* a = nullptr;
    Bicho* b = nullptr;
    Bicho* medio = nullptr;
};

TEST_F(LineasVistaTest, VisualPositionsOfRidersCarriersAndDummies)
{
    Bicho* coche = NuevoBicho("coche", 500.0f, 50.0f);
    coche->SetVolumenColision(Cilindro(150.0f, 40.0f));
    Bicho* jinete = NuevoBicho("jinete", 0.0f, 0.0f);
    jinete->SetVolumenColision(Cilindro(60.0f, 10.0f));
    Dummy dummy;
    dummy.posicion = {480.0f, 60.0f, 5.0f};
    dummy.sector = &otroSuelo;
    dummy.volumenColision = Cilindro(40.0f, 10.0f);
    struct Caso {
        const char* nombre;
        bool montado;
        int32_t estado;
        int32_t flagsDummy;
        float altura;
        Vector3D esperada;
        PoligonoMapa* poligono;
    };
    const Caso casos[] = {
        {"on foot", false, FST_ANDANDO, 0, 0.0f, {0, 0, 60}, &suelo},
        {"on foot, given height", false, FST_ANDANDO, 0, 15.0f, {0, 0, 15}, &suelo},
        {"riding", true, FST_ANDANDO, 0, 0.0f, {500, 50, 150}, &suelo},
        {"riding with an active dummy", true, FST_ANDANDO, FL_DUMMY_ACTIVO, 0.0f, {480, 60, 45}, &otroSuelo},
        {"riding with an inactive dummy", true, FST_ANDANDO, FL_DUMMY_VISIBLE, 0.0f, {500, 50, 150}, &suelo},
        {"outside its cabin", true, FST_EN_EXTERIOR_HABITACULO, FL_DUMMY_ACTIVO, 0.0f, {0, 0, 60}, &suelo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        jinete->PonVehiculo(c.montado ? coche : nullptr);
        jinete->SetEstadoFisico(c.estado);
        dummy.flags = c.flagsDummy;
        jinete->SetDummy(&dummy);
        PoligonoMapa* p = nullptr;
        const Vector3D v = GetPosVisualBichoYPoligono(p, jinete, c.altura);
        EXPECT_FLOAT_EQ(v.x, c.esperada.x);
        EXPECT_FLOAT_EQ(v.y, c.esperada.y);
        EXPECT_FLOAT_EQ(v.z, c.esperada.z);
        EXPECT_EQ(p, c.poligono);
    }
    jinete->SetDummy(nullptr);
    jinete->PonVehiculo(nullptr);
    delete dummy.volumenColision;
    dummy.volumenColision = nullptr;
    Bicho* sinVolumen = NuevoBicho("sin volumen", 7.0f, 8.0f);
    const Vector3D v = GetPosVisualBicho(sinVolumen, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 0.0f) << "no volume, no height: the bare position";
}

TEST_F(LineasVistaTest, OccludingCharactersAndTheirExceptions)
{
    Bicho* coche = NuevoBicho("coche", 100.0f, 0.0f);
    coche->SetVolumenColision(Cilindro(80.0f, 20.0f));
    entorno.ocluyentes = {medio};
    EXPECT_FALSE(Libre());
    EXPECT_TRUE(Libre(medio)) << "an excluded character never blocks";
    EXPECT_TRUE(Libre(nullptr, medio));
    medio->SetPoligono(&otroSuelo);
    EXPECT_TRUE(Libre()) << "a character of another scene does not block";
    medio->SetPoligono(&suelo);
    medio->PonPosicion({100.0f, 100.0f, 0.0f});
    EXPECT_TRUE(Libre()) << "off the segment";
    medio->PonPosicion({100.0f, 0.0f, 0.0f});
    medio->SetVolumenColision(nullptr);
    EXPECT_TRUE(Libre()) << "no volume, no block";

    // The carrier of an excluded character is excepted with it.
    entorno.ocluyentes = {coche};
    a->PonVehiculo(coche);
    EXPECT_FALSE(Libre());
    EXPECT_TRUE(Libre(a));
    entorno.geometriaLibre = false;
    EXPECT_FALSE(Libre(a)) << "the scene geometry comes first";
}

TEST_F(LineasVistaTest, BetweenTwoCharactersTheTargetsCarrierBlocks)
{
    Bicho* coche = NuevoBicho("coche", 100.0f, 0.0f);
    coche->SetVolumenColision(Cilindro(80.0f, 20.0f));
    entorno.ocluyentes = {a, b};
    EXPECT_TRUE(IsLineaLibreBichos(a, b)) << "A and B themselves never block";
    entorno.ocluyentes = {a, b, coche};
    EXPECT_FALSE(IsLineaLibreBichos(a, b)) << "a vehicle between them does";
    a->PonVehiculo(coche);
    a->SetEstadoFisico(FST_EN_EXTERIOR_HABITACULO);
    EXPECT_TRUE(IsLineaLibreBichos(a, b)) << "nor A's carrier";
    a->PonVehiculo(nullptr);
    b->PonVehiculo(coche);
    b->SetEstadoFisico(FST_EN_EXTERIOR_HABITACULO);
    EXPECT_FALSE(IsLineaLibreBichos(a, b)) << "B's carrier does";
}

TEST_F(LineasVistaTest, OnlySpecialVolumesThatBlockSightAndStandInTheSceneBlock)
{
    VolumenColision* pared = Cilindro(100.0f, 30.0f);
    struct Caso {
        const char* nombre;
        uint32_t flags;
        PoligonoMapa* poligonos[2];
        bool libre;
    };
    const Caso casos[] = {
        {"blocks sight, first polygon", VOLUMEN_ESPECIAL_BLOQUEA_VISTA, {&suelo, nullptr}, false},
        {"blocks sight, second polygon", VOLUMEN_ESPECIAL_BLOQUEA_VISTA | 0x1, {&otroSuelo, &suelo}, false},
        {"without the flag", 0x1 | 0x4, {&suelo, &suelo}, true},
        {"another scene", VOLUMEN_ESPECIAL_BLOQUEA_VISTA, {&otroSuelo, nullptr}, true},
        {"no polygon", VOLUMEN_ESPECIAL_BLOQUEA_VISTA, {nullptr, nullptr}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VolumenEspecialVista v;
        v.flags = c.flags;
        v.poligonos[0] = c.poligonos[0];
        v.poligonos[1] = c.poligonos[1];
        v.volumen = pared;
        v.posicion = {100.0f, 0.0f, 0.0f};
        entorno.volumenes = {v};
        EXPECT_EQ(Libre(), c.libre);
        EXPECT_EQ(IsLineaLibreBichos(a, b), c.libre);
    }
    delete pared;
}

TEST_F(LineasVistaTest, ToATargetReference)
{
    ReferenciaObjetivo aB;
    aB.SetBicho(b);
    EXPECT_TRUE(IsLineaLibreEntreBichos(a, aB));
    entorno.ocluyentes = {medio};
    EXPECT_FALSE(IsLineaLibreEntreBichos(a, aB));
    // The line runs from the top of the shooter's volume to the top of the target's: both stand in
    // the list of characters that block sight, and neither blocks it.
    entorno.ocluyentes = {a, b};
    EXPECT_TRUE(IsLineaLibreEntreBichos(a, aB)) << "the shooter and his target never block";
    entorno.ocluyentes.clear();

    // Another scene is never connected.
    b->SetPoligono(&otroSuelo);
    ReferenciaObjetivo otra;
    otra.SetBicho(b);
    EXPECT_FALSE(IsLineaLibreEntreBichos(a, otra));
    b->SetPoligono(&suelo);

    // An object point whose owner is not at a window has no point to look at.
    Dummy dummy;
    dummy.dueno = b;
    dummy.posicion = {200.0f, 0.0f, 0.0f};
    dummy.sector = &suelo;
    ReferenciaObjetivo punto;
    punto.SetPunto(&dummy);
    EXPECT_FALSE(IsLineaLibreEntreBichos(a, punto));

    // No polygon cached for the target: false.
    ReferenciaObjetivo vacia;
    EXPECT_FALSE(IsLineaLibreEntreBichos(a, vacia));
}

}  // namespace

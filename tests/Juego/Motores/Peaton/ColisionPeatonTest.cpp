// The pedestrian step tests: the floor rules on the destination polygon, restricted floors, and
// the creatures standing on it by collision class and height band.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/FicheroDatos.h"

namespace {

class ColisionPeatonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
        suelo.flags = POLIGONO_TRANSITABLE;
        suelo.geometria = &escena;
        Coloca(yo, {0, 0, 0}, COLISION_PEATON);
        yo.SetEstadoFisico(FST_ANDANDO);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
        // Standing on foot: the floor rule applies.
        motor.IniciaCambioPostura(FST_ANDANDO);
        ASSERT_EQ(motor.GetActividad(), ACT_LIBRE);
    }
    void TearDown() override { suelo.ocupantes.Libera(); }

    void Coloca(Bicho& b, Vector3D posicion, int32_t clase, float radio = 10.0f, float altura = 50.0f)
    {
        auto* v = new VolumenColision;
        v->SetCilindro(altura, radio);
        b.SetVolumenColision(v);
        b.PonPosicion(posicion);
        b.SetPoligono(&suelo);
        b.SetTipoColision(clase);
        b.SetCargado(1);
    }
    void Ocupa(Bicho& b)
    {
        suelo.flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
        if (!suelo.ocupantes.IsInicializado()) suelo.ocupantes.Inicializa(4, 4);
        const int32_t i = suelo.ocupantes.Anade(1);
        suelo.ocupantes[i] = std::make_unique<ReferenciaSolido>();
        suelo.ocupantes[i]->SetBicho(&b);
    }
    Desplazamiento Paso(Vector3D punto, PoligonoMapa* p)
    {
        Desplazamiento paso;
        paso.destino = punto;
        paso.poligono = p;
        return paso;
    }
    // The destination polygon test with `p` as the motor's destination.
    bool Acepta(PoligonoMapa* p)
    {
        motor.GetDesplazamiento()->poligono = p;
        return motor.IsPoligonoDestinoValido();
    }

    FicheroDatosTexto fichero;
    GeometriaEscenario escena;
    PoligonoMapa suelo;
    Bicho yo;
    MotorPeaton motor;
};

TEST_F(ColisionPeatonTest, FloorRulesOnTheDestinationPolygon)
{
    struct Caso {
        uint32_t flags;
        uint8_t terreno;
        bool acepta[NUM_REGLAS_SUELO];  // rules 0 to 5
    };
    const uint32_t T = POLIGONO_TRANSITABLE;
    const Caso casos[] = {
        {T, TERRENO_TIERRA, {true, false, true, true, false, true}},
        {T, TERRENO_NIEVE, {true, false, true, true, false, true}},
        // Shallow water is floor and water at once; deep water is only water.
        {T, TERRENO_ORILLA, {true, true, true, true, true, true}},
        {T, TERRENO_AGUA, {false, true, false, false, true, false}},
        {T, TERRENO_SUBMARINO, {false, true, false, false, true, false}},
        // Crouch-only floor: not upright.
        {T | POLIGONO_SOLOAGACHADO, TERRENO_TIERRA, {false, false, true, true, false, false}},
        // Wire fences: only the rules of a character that crosses them.
        {T | POLIGONO_ALAMBRADA, TERRENO_TIERRA, {false, false, false, true, false, true}},
        {T | POLIGONO_ALAMBRADA | POLIGONO_SOLOAGACHADO, TERRENO_TIERRA, {false, false, false, true, false, false}},
        {T | POLIGONO_ALAMBRADA, TERRENO_AGUA, {false, true, false, false, true, false}},
        // Nothing that is not walkable.
        {0, TERRENO_TIERRA, {false, false, false, false, false, false}},
        {0, TERRENO_AGUA, {false, false, false, false, false, false}},
    };
    PoligonoMapa p;
    p.geometria = &escena;
    for (const Caso& c : casos) {
        p.flags = c.flags;
        p.tipoTerreno = c.terreno;
        for (int32_t regla = 0; regla < NUM_REGLAS_SUELO; ++regla) {
            motor.SetReglaSuelo(regla);
            EXPECT_EQ(Acepta(&p), c.acepta[regla])
                << "flags " << c.flags << " terrain " << int(c.terreno) << " rule " << regla;
        }
    }
    // A value outside the rules keeps the test in force.
    motor.SetReglaSuelo(REGLA_NADANDO);
    motor.SetReglaSuelo(9);
    p.flags = T;
    p.tipoTerreno = TERRENO_TIERRA;
    EXPECT_FALSE(Acepta(&p));
    p.tipoTerreno = TERRENO_AGUA;
    EXPECT_TRUE(Acepta(&p));
    EXPECT_FALSE(Acepta(nullptr));
    Desplazamiento sinSuelo = Paso({0, 0, 0}, nullptr);
    EXPECT_FALSE(motor.IsDestinoValido(&sinSuelo));
    // A step is judged on its own polygon, whatever the motor's destination holds.
    PoligonoMapa seco;
    seco.flags = T;
    Desplazamiento alSeco = Paso({0, 0, 0}, &seco);
    EXPECT_TRUE(Acepta(&p));
    EXPECT_FALSE(motor.IsDestinoValido(&alSeco));
    motor.SetReglaSuelo(REGLA_DE_PIE);
    EXPECT_TRUE(motor.IsDestinoValido(&alSeco));
    EXPECT_FALSE(motor.IsLugarLibre({0, 0, 0}, &p));
    EXPECT_TRUE(motor.IsLugarLibre({0, 0, 0}, &seco));
}

TEST_F(ColisionPeatonTest, RestrictedFloorNeedsThePermissionWhateverTheRule)
{
    PoligonoMapa p;
    p.flags = POLIGONO_TRANSITABLE | POLIGONO_SOLO_CANIJOS;
    motor.SetReglaSuelo(REGLA_DE_PIE);
    EXPECT_FALSE(motor.IsSueloPermitido(&p));
    EXPECT_FALSE(Acepta(&p));
    yo.PonEstado(PALABRA_ENTIDAD, ENTIDAD_ENTRA_RESTRINGIDO);
    EXPECT_TRUE(motor.IsSueloPermitido(&p));
    EXPECT_TRUE(Acepta(&p));
    // The permission does not open a floor the rule refuses.
    p.tipoTerreno = TERRENO_AGUA;
    EXPECT_FALSE(Acepta(&p));
}

TEST_F(ColisionPeatonTest, TheActivityDecidesWhetherTheRuleApplies)
{
    PoligonoMapa agua;
    agua.flags = POLIGONO_TRANSITABLE;
    agua.tipoTerreno = TERRENO_AGUA;
    PoligonoMapa muro;  // not walkable
    motor.SetReglaSuelo(REGLA_DE_PIE);
    // On foot the rule holds; changing posture nothing is tested but the restricted bit.
    EXPECT_FALSE(Acepta(&agua));
    EXPECT_FALSE(Acepta(&muro));
    ASSERT_TRUE(motor.SetEstado(EP_CAMBIANDO_POSTURA));
    ASSERT_EQ(motor.GetActividad(), ACT_CAMBIO_POSTURA);
    EXPECT_TRUE(Acepta(&agua));
    EXPECT_TRUE(Acepta(&muro));
}

TEST_F(ColisionPeatonTest, CreaturesBlockByClassAndHeightBand)
{
    struct Caso {
        int32_t clase;
        Vector3D posicion;
        bool bloquea;
    };
    const Caso casos[] = {
        {COLISION_VEHICULO, {5, 0, 0}, true},
        {COLISION_CONSTRUCCION, {5, 0, 0}, true},
        {COLISION_VEHICULO_PESADO, {5, 0, 0}, true},
        // Walkers do not stop walkers, nor does anything of a higher class.
        {COLISION_PEATON, {5, 0, 0}, false},
        {COLISION_ATRAVESABLE, {5, 0, 0}, false},
        // Out of reach sideways.
        {COLISION_VEHICULO, {40, 0, 0}, false},
        // Height bands: the other's top at the step's foot still meets it; a floor above does not.
        {COLISION_VEHICULO, {5, 0, -50}, true},
        {COLISION_VEHICULO, {5, 0, -50.5f}, false},
        {COLISION_VEHICULO, {5, 0, 50}, true},
        {COLISION_VEHICULO, {5, 0, 60}, false},
    };
    for (const Caso& c : casos) {
        Bicho otro;
        Coloca(otro, c.posicion, c.clase);
        Desplazamiento paso = Paso({0, 0, 0}, &suelo);
        EXPECT_EQ(motor.ColisionaConBicho(&paso, &otro), c.bloquea) << c.clase << " z " << c.posicion.z;
        Ocupa(otro);
        EXPECT_EQ(motor.HayObstaculoEnDestino(&paso), c.bloquea) << c.clase << " z " << c.posicion.z;
        EXPECT_EQ(motor.GetBichoBloqueador(), c.bloquea ? &otro : nullptr);
        suelo.ocupantes.Libera();
    }
}

TEST_F(ColisionPeatonTest, TheDestinationTestSkipsWhatCannotBlock)
{
    Bicho vehiculo;
    Coloca(vehiculo, {5, 0, 0}, COLISION_VEHICULO);
    Desplazamiento paso = Paso({0, 0, 0}, &suelo);
    // Registered, but the polygon does not keep occupants.
    Ocupa(vehiculo);
    suelo.flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    EXPECT_FALSE(motor.HayObstaculoEnDestino(&paso));
    suelo.flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    EXPECT_TRUE(motor.HayObstaculoEnDestino(&paso));
    EXPECT_TRUE(motor.ColisionaConBichos(&paso));
    // The carrier the character rides does not block it.
    yo.SetPortador(&vehiculo);
    EXPECT_FALSE(motor.HayObstaculoEnDestino(&paso));
    EXPECT_EQ(motor.GetBichoBloqueador(), nullptr);
    yo.SetPortador(nullptr);
    // On another scene.
    GeometriaEscenario otra;
    PoligonoMapa lejos;
    lejos.geometria = &otra;
    vehiculo.SetPoligono(&lejos);
    Desplazamiento cruzado = Paso({0, 0, 0}, &suelo);
    EXPECT_FALSE(motor.ColisionaConBicho(&cruzado, &vehiculo));
    vehiculo.SetPoligono(&suelo);
    // Riding outside a carrier nothing is tested.
    ASSERT_TRUE(motor.SetEstado(EP_MONTADO_GIRANDO_A_PUNTO));
    ASSERT_EQ(motor.GetActividad(), ACT_MONTADO);
    EXPECT_FALSE(motor.HayObstaculoEnDestino(&paso));
}

}  // namespace

// The seeing rules: day ranges by posture and marks, the night bands and lit characters, points
// (dummies and the witness marker) by day and by night, the window rule and the window's range
// factor, the view area and the sight line, and the direct questions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Percepcion/ReglasVision.h"

namespace {

constexpr float RANGO = 700.0f;

// A vision with a plain view area (mode 0: the half plane ahead along x; 2 all round; 3 blind),
// a settable seen list and lighting, and a sight line that is free unless told otherwise.
class VisionPrueba : public ReglasVision {
public:
    Bicho* dueno = nullptr;
    int32_t modo = 2;
    std::set<const Bicho*> vistos;
    bool lineaLibre = true;
    bool puntoIluminado = false;
    bool categoria = true;

    void Dia() { nocturna = false, bandas = CalculaBandasVision(RANGO * RANGO, 0, false); }
    // Every field back to a fresh vision's, the owner kept.
    void Reinicia()
    {
        factorAlcance = 1.0f;
        ampliaVistos = true;
        ignoraPostura = recortaVentana = false;
        giroCabeza = flagsVista = 0;
        modo = 2;
        vistos.clear();
        lineaLibre = categoria = true;
        puntoIluminado = false;
    }
    void Noche() { nocturna = true, bandas = CalculaBandasVision(RANGO * RANGO, 0, true); }

protected:
    Bicho* GetDuenoVista() const override { return dueno; }
    bool IsEnArea(const Vector3D& p, const PosOjos& ojo) const override
    {
        return modo == 2 || (modo == 0 && p.x >= ojo.posicion.x);
    }
    bool IsEnBichosVistos(const Bicho* b) const override { return vistos.count(b) != 0; }
    bool IsCategoriaBuscada(const Bicho*) const override { return categoria; }
    bool IsDummyCandidato(const Dummy*, const PosOjos&) const override { return true; }
    Vector3D GetPosVisual(const Bicho* b) const override { return b->GetPosicion(); }
    bool IsLineaLibre(const PosOjos&, const Vector3D&, Bicho*, Bicho*) const override { return lineaLibre; }
    bool IsPuntoIluminado(const Vector3D&, const PoligonoMapa*) const override { return puntoIluminado; }
};

class MotorMoviendose : public Motor {
public:
    bool IsMoviendose() override { return true; }
};

class ReglasVisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vision.dueno = &dueno;
        dueno.SetPoligono(&suelo);
        ojo.poligono = &suelo;
        ojo.dueno = &dueno;
        vision.Dia();
    }
    // A fresh standing enemy-side target at (x, 0, 0) on the plain floor.
    Bicho& Objetivo(float x, std::function<void(Bicho&)> ajusta = {})
    {
        objetivo = std::make_unique<Bicho>();
        objetivo->PonPosicion({x, 0, 0});
        objetivo->SetPoligono(&suelo);
        objetivo->SetBandoActual(BANDO_ALEMAN);
        objetivo->SetEstadoFisico(FST_ANDANDO);
        if (ajusta) ajusta(*objetivo);
        return *objetivo;
    }

    Bicho dueno;
    PoligonoMapa suelo, sombra, otraEscena;
    VisionPrueba vision;
    PosOjos ojo;
    std::unique_ptr<Bicho> objetivo;
};

struct CasoBicho {
    const char* que;
    float distancia;
    std::function<void(Bicho&)> ajusta;
    std::function<void(VisionPrueba&)> vision;
    bool visto;
    bool cerca;
};

void Agachado(Bicho& b) { b.SetEstadoFisico(FST_AGACHADO); }

TEST(ReglasVisionBandas, ARangeOf700GivesTheDayAndNightBands)
{
    const BandasVision dia = CalculaBandasVision(RANGO * RANGO, 0, false);
    const BandasVision noche = CalculaBandasVision(RANGO * RANGO, 0, true);
    EXPECT_FLOAT_EQ(std::sqrt(dia.largoCuad), 700.0f);
    EXPECT_FLOAT_EQ(std::sqrt(dia.cortoCuad), 350.0f);
    EXPECT_EQ(dia.medioCuad, 0.0f);
    EXPECT_NEAR(std::sqrt(noche.cortoCuad), 93.33f, 0.01f);
    EXPECT_NEAR(std::sqrt(noche.medioCuad), 233.33f, 0.01f);
    EXPECT_FLOAT_EQ(std::sqrt(noche.largoCuad), 700.0f);
    const BandasVision inclinada = CalculaBandasVision(RANGO * RANGO, 0x15555555, false);  // 30 degrees down
    EXPECT_NEAR(std::sqrt(inclinada.largoCuad), 700.0f * std::cos(3.14159265f / 6.0f), 0.01f);
    EXPECT_EQ(CalculaBandasVision(RANGO * RANGO, 0x40000000, false).largoCuad, 0.0f) << "looking straight down";
}

TEST_F(ReglasVisionTest, ByDayPostureAndMarksChooseTheRange)
{
    MotorMoviendose motor;
    const CasoBicho casos[] = {
        {"standing at 400", 400, {}, {}, true, false},
        {"crouching at 400", 400, Agachado, {}, false, false},
        {"crouching at 300, within the short range", 300, Agachado, {}, true, true},
        {"standing exactly at the range", 700, {}, {}, true, false},
        {"standing just beyond the range", 701, {}, {}, false, false},
        {"standing at the short range is close", 350, {}, {}, true, true},
        {"pressed to a wall at 400", 400, [](Bicho& b) { b.SetEstadoFisico(FST_PEGADO_PARED); }, {}, false, false},
        {"lying at 400", 400, [](Bicho& b) { b.SetEstadoFisico(FST_TUMBADO); }, {}, false, false},
        {"on a facade at 400", 400, [](Bicho& b) { b.SetEstadoFisico(FST_ENFACHADA); }, {}, false, false},
        {"swimming with its motor's word at 0",
         400,
         [&](Bicho& b) {
             b.SetEstadoFisico(FST_NADANDO);
             b.SetMotor(&motor);
         },
         {},
         false,
         false},
        {"swimming without a motor", 400, [](Bicho& b) { b.SetEstadoFisico(FST_NADANDO); }, {}, true, false},
        {"the hard-to-see mark",
         400,
         [](Bicho& b) { b.PonEstado(PALABRA_ENTIDAD, ENTIDAD_DIFICIL_DE_VER); },
         {},
         false,
         false},
        {"the hidden mark without the special watch",
         400,
         [](Bicho& b) { b.PonEstado(PALABRA_ENTIDAD, ENTIDAD_OCULTO_SIN_VIGILANCIA); },
         {},
         false,
         false},
        {"the hidden mark under the special watch", 400,
         [](Bicho& b) { b.PonEstado(PALABRA_ENTIDAD, ENTIDAD_OCULTO_SIN_VIGILANCIA); },
         [](VisionPrueba& v) { v.flagsVista = VISTA_VIGILANCIA_ESPECIAL; }, true, false},
        {"a squad character on a shadowed floor",
         400,
         [&](Bicho& b) {
             b.SetBandoActual(BANDO_ALIADO);
             b.SetPoligono(&sombra);
         },
         {},
         false,
         false},
        {"an enemy on a shadowed floor", 400, [&](Bicho& b) { b.SetPoligono(&sombra); }, {}, true, false},
        {"listed, crouching, 525 away with the widening", 525, Agachado,
         [&](VisionPrueba& v) { v.vistos.insert(objetivo.get()); }, true, true},
        {"listed, crouching, 530 away with the widening", 530, Agachado,
         [&](VisionPrueba& v) { v.vistos.insert(objetivo.get()); }, false, false},
        {"listed, crouching, 400 away without the widening", 400, Agachado,
         [&](VisionPrueba& v) {
             v.vistos.insert(objetivo.get());
             v.ampliaVistos = false;
         },
         false, false},
        {"posture ignored: crouching at 400 is seen and close", 400, Agachado,
         [](VisionPrueba& v) { v.ignoraPostura = true; }, true, true},
        {"posture ignored: standing at 650 is close",
         650,
         {},
         [](VisionPrueba& v) { v.ignoraPostura = true; },
         true,
         true},
        {"window factor 1.5: standing at 1000", 1000, {}, [](VisionPrueba& v) { v.factorAlcance = 1.5f; }, true, false},
        {"window factor 1.5: standing at 1060",
         1060,
         {},
         [](VisionPrueba& v) { v.factorAlcance = 1.5f; },
         false,
         false},
        {"window factor 1.5: crouching at 500, not close", 500, Agachado,
         [](VisionPrueba& v) { v.factorAlcance = 1.5f; }, true, false},
        {"mode 3 sees nothing", 10, {}, [](VisionPrueba& v) { v.modo = 3; }, false, false},
        {"mode 2 sees all round", -300, {}, [](VisionPrueba& v) { v.modo = 2; }, true, true},
        {"mode 0 does not see behind", -300, {}, [](VisionPrueba& v) { v.modo = 0; }, false, false},
        {"a blocked sight line", 100, {}, [](VisionPrueba& v) { v.lineaLibre = false; }, false, false},
    };
    sombra.flags = POLIGONO_SOMBRA;
    for (const CasoBicho& c : casos) {
        vision.Reinicia();
        vision.Dia();
        Bicho& b = Objetivo(c.distancia, c.ajusta);
        if (c.vision) c.vision(vision);
        bool cerca = !c.cerca;
        EXPECT_EQ(vision.IsBichoVisto(&b, ojo, &cerca), c.visto) << c.que;
        if (c.visto) {
            EXPECT_EQ(cerca, c.cerca) << c.que;
            // The scan of the cells passes over no one it could see.
            EXPECT_FALSE(ReglasVision::IsMasLejos(&b, ojo, vision.GetAlcanceMaximoCuad())) << c.que;
        }
    }
}

TEST_F(ReglasVisionTest, ByNightTheBandsPostureAndLightDecide)
{
    MotorMoviendose moviendose;
    Motor quieto;
    auto iluminado = [](Bicho& b) { b.PonEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO); };
    auto aliadoEnSombra = [&](Bicho& b) {
        b.SetBandoActual(BANDO_ALIADO);
        b.SetPoligono(&sombra);
    };
    const CasoBicho casos[] = {
        {"standing at 200", 200, {}, {}, true, false},
        {"crouching at 200", 200, Agachado, {}, false, false},
        {"crouching at 90", 90, Agachado, {}, true, true},
        {"standing at 240, beyond the medium band", 240, {}, {}, false, false},
        {"lit, standing at 690", 690, iluminado, {}, true, false},
        {"lit, standing at 701", 701, iluminado, {}, false, false},
        {"lit, crouching at 690",
         690,
         [&](Bicho& b) {
             iluminado(b);
             Agachado(b);
         },
         {},
         false,
         false},
        {"lit, lying at 230",
         230,
         [&](Bicho& b) {
             iluminado(b);
             b.SetEstadoFisico(FST_TUMBADO);
         },
         {},
         true,
         false},
        {"lit, pressed to a wall at 240",
         240,
         [&](Bicho& b) {
             iluminado(b);
             b.SetEstadoFisico(FST_PEGADO_PARED);
         },
         {},
         false,
         false},
        {"squad character in shadow, standing at 90", 90, aliadoEnSombra, {}, true, true},
        {"squad character in shadow, standing at 100", 100, aliadoEnSombra, {}, false, false},
        {"squad character in shadow, crouching still at 90",
         90,
         [&](Bicho& b) {
             aliadoEnSombra(b);
             Agachado(b);
             b.SetMotor(&quieto);
         },
         {},
         false,
         false},
        {"squad character in shadow, crouching on the move at 90",
         90,
         [&](Bicho& b) {
             aliadoEnSombra(b);
             Agachado(b);
             b.SetMotor(&moviendose);
         },
         {},
         true,
         true},
        {"posture ignored plays no part at night", 200, Agachado, [](VisionPrueba& v) { v.ignoraPostura = true; },
         false, false},
        {"the window factor plays no part at night",
         300,
         {},
         [](VisionPrueba& v) { v.factorAlcance = 1.5f; },
         false,
         false},
        {"mode 3 sees nothing", 10, {}, [](VisionPrueba& v) { v.modo = 3; }, false, false},
    };
    sombra.flags = POLIGONO_SOMBRA;
    for (const CasoBicho& c : casos) {
        vision.Reinicia();
        vision.Noche();
        Bicho& b = Objetivo(c.distancia, c.ajusta);
        if (c.vision) c.vision(vision);
        bool cerca = !c.cerca;
        EXPECT_EQ(vision.IsBichoVisto(&b, ojo, &cerca), c.visto) << c.que;
        if (c.visto) {
            EXPECT_EQ(cerca, c.cerca) << c.que;
            // The scan of the cells passes over no one it could see.
            EXPECT_FALSE(ReglasVision::IsMasLejos(&b, ojo, vision.GetAlcanceMaximoCuad())) << c.que;
        }
    }
}

// The farthest a character can be seen from, for any character: by day the long band widened as
// for a listed one and through the window's factor, by night the widest band; ranges that are not
// numbers, or a window factor that makes none, put no limit.
TEST_F(ReglasVisionTest, TheFarthestRangeOfAnyCharacter)
{
    const float dia = RANGO * RANGO;
    const struct {
        const char* que;
        bool noche;
        std::function<void(VisionPrueba&)> ajusta;
        float esperado;
    } casos[] = {
        {"by day, widened", false, {}, dia * 2.25f},
        {"by day, not widened", false, [](VisionPrueba& v) { v.ampliaVistos = false; }, dia},
        {"by day, through a window", false, [](VisionPrueba& v) { v.factorAlcance = 1.5f; }, dia * 2.25f * 2.25f},
        {"by night", true, [](VisionPrueba& v) { v.factorAlcance = 1.5f; }, dia},
        {"looking straight down", false, [](VisionPrueba& v) { v.bandas = {}; }, 0.0f},
        {"a band that is not a number", false, [](VisionPrueba& v) { v.bandas.cortoCuad = NAN; }, INFINITY},
        {"a window factor that is not a number", false, [](VisionPrueba& v) { v.factorAlcance = NAN; }, INFINITY},
        {"negative bands", false,
         [](VisionPrueba& v) {
             v.bandas = {-1.0f, -1.0f, -1.0f};
         },
         0.0f},
    };
    for (const auto& c : casos) {
        vision.Reinicia();
        c.noche ? vision.Noche() : vision.Dia();
        if (c.ajusta) c.ajusta(vision);
        EXPECT_FLOAT_EQ(vision.GetAlcanceMaximoCuad(), c.esperado) << c.que;
    }
}

TEST_F(ReglasVisionTest, PointsAreSeenWithinTheirBandAndAtNightBeyondItOnlyWhenLit)
{
    const struct Caso {
        const char* que;
        bool noche;
        float distancia;
        bool corto;
        bool iluminado;
        bool visto;
        bool cerca;
    } casos[] = {
        {"day: a dummy inside the short band", false, 349, true, false, true, true},
        {"day: a dummy exactly at the short band", false, 350, true, false, false, false},
        {"day: the marker at 600", false, 600, false, false, true, false},
        {"day: the marker at the range", false, 700, false, false, false, false},
        {"night: a dummy at 90", true, 90, true, false, true, true},
        {"night: a dummy at 200, unlit", true, 200, true, false, false, false},
        {"night: a dummy at 200, lit", true, 200, true, true, true, false},
        {"night: a dummy at 701, lit", true, 701, true, true, false, false},
        {"night: the marker at 200, unlit", true, 200, false, false, true, false},
        {"night: the marker at 400, unlit", true, 400, false, false, false, false},
        {"night: the marker at 400, lit", true, 400, false, true, true, false},
    };
    for (const Caso& c : casos) {
        c.noche ? vision.Noche() : vision.Dia();
        vision.puntoIluminado = c.iluminado;
        bool cerca = !c.cerca;
        EXPECT_EQ(vision.IsPuntoVisto({c.distancia, 0, 0}, &suelo, ojo, &cerca, c.corto), c.visto) << c.que;
        if (c.visto) {
            EXPECT_EQ(cerca, c.cerca) << c.que;
        }
    }
    EXPECT_FALSE(vision.IsPuntoVisto({10, 0, 0}, nullptr, ojo, nullptr, false)) << "no polygon";
    otraEscena.geometria = reinterpret_cast<GeometriaEscenario*>(&otraEscena);
    EXPECT_FALSE(vision.IsPuntoVisto({10, 0, 0}, &otraEscena, ojo, nullptr, false)) << "another scene";
}

TEST_F(ReglasVisionTest, FromAHighWindowTheRuleHidesWhatIsSteeplyBelow)
{
    Bicho ventana;
    DatosVentana datos;
    ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &datos);
    dueno.SetVentanaEnUso(&ventana, false);
    ASSERT_EQ(dueno.GetVentanaEnUso(), &ventana);
    ojo.posicion = {0, 0, 400};
    ojo.dueno = nullptr;  // looking out of a window
    const struct Caso {
        const char* que;
        int32_t piso;
        bool recorta;
        bool noche;
        float distancia;
        bool visto;
    } casos[] = {
        {"level 2, 150 ahead and 400 below", 2, true, false, 150, false},
        {"level 2, 200 ahead: exactly half", 2, true, false, 200, false},
        {"level 2, 250 ahead", 2, true, false, 250, true},
        {"level 2 by night, 150 ahead", 2, true, true, 150, false},
        {"level 0: the rule does not apply", 0, true, false, 150, true},
        {"without cutting at windows", 2, false, false, 150, true},
    };
    for (const Caso& c : casos) {
        datos.piso = c.piso;
        c.noche ? vision.Noche() : vision.Dia();
        vision.recortaVentana = c.recorta;
        EXPECT_EQ(vision.IsBichoVisto(&Objetivo(c.distancia), ojo, nullptr), c.visto) << c.que;
    }
}

TEST_F(ReglasVisionTest, DirectQuestions)
{
    Bicho& b = Objetivo(100);
    EXPECT_TRUE(vision.VeBicho(&b, ojo));
    EXPECT_FALSE(vision.VeBicho(&dueno, ojo)) << "not the owner";
    vision.categoria = false;
    EXPECT_FALSE(vision.VeBicho(&b, ojo)) << "a category the vision does not look for";
    vision.categoria = true;
    otraEscena.geometria = reinterpret_cast<GeometriaEscenario*>(&otraEscena);
    b.SetPoligono(&otraEscena);
    EXPECT_FALSE(vision.VeBicho(&b, ojo)) << "in another scene";
    b.SetPoligono(nullptr);
    EXPECT_FALSE(vision.VeBicho(&b, ojo)) << "off the map";

    const PosMundo cerca{300, 0, 0, &suelo}, lejos{400, 0, 0, &suelo}, detras{-300, 0, 0, &suelo};
    vision.modo = 0;
    EXPECT_TRUE(vision.VePunto(cerca, ojo));
    EXPECT_TRUE(vision.VePuntoEnArea(cerca, ojo));
    EXPECT_FALSE(vision.VePunto(lejos, ojo)) << "beyond the short band";
    EXPECT_TRUE(vision.VePunto(detras, ojo)) << "no view area";
    EXPECT_FALSE(vision.VePuntoEnArea(detras, ojo));
    vision.Noche();
    EXPECT_TRUE(vision.VePunto({90, 0, 0, &suelo}, ojo)) << "no night rule beyond the short band";
    EXPECT_FALSE(vision.VePunto({100, 0, 0, &suelo}, ojo));

    Dummy d;
    d.posicion = {300, 0, 0};
    d.sector = &suelo;
    vision.Dia();
    EXPECT_TRUE(vision.VeDummy(&d, ojo));
    d.posicion = {360, 0, 0};
    EXPECT_FALSE(vision.VeDummy(&d, ojo)) << "a dummy only within the short band";

    // Before the bands are first computed nothing beyond the eye is seen.
    vision.bandas = {};
    EXPECT_FALSE(vision.VeBicho(&Objetivo(1), ojo));
    EXPECT_FALSE(vision.VePunto({1, 0, 0, &suelo}, ojo));
}

}  // namespace

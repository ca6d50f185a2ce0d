#include "Juego/Bichos/Acciones.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/ServiciosAcciones.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

// ---- Tables ----

struct CasoAlcance {
    int32_t tipo;
    int32_t clase;
    float facil, normal, dificil;
};

class AlcancePorDificultad : public ::testing::TestWithParam<CasoAlcance> {};

TEST_P(AlcancePorDificultad, EasyNormalHard)
{
    const CasoAlcance& c = GetParam();
    EXPECT_FLOAT_EQ(GetAlcanceTabla(c.tipo, c.clase, 0), c.facil);
    EXPECT_FLOAT_EQ(GetAlcanceTabla(c.tipo, c.clase, 1), c.normal);
    EXPECT_FLOAT_EQ(GetAlcanceTabla(c.tipo, c.clase, 2), c.dificil);
}

INSTANTIATE_TEST_SUITE_P(Tabla, AlcancePorDificultad,
                         ::testing::Values(CasoAlcance{0, 0, 250, 250, 250}, CasoAlcance{1, 0, 200, 200, 200},
                                           CasoAlcance{1, 2, 125, 125, 125}, CasoAlcance{1, 5, 250, 250, 250},
                                           CasoAlcance{15, 2, 125, 125, 125}, CasoAlcance{3, 4, 800, 800, 800},
                                           CasoAlcance{4, 7, 1035, 1035, 1035}, CasoAlcance{5, 0, 413, 331.2f, 276},
                                           CasoAlcance{5, 2, 285.5f, 207, 172.5f}, CasoAlcance{5, 1, 517, 414, 345},
                                           CasoAlcance{5, 7, 517, 414, 345}, CasoAlcance{6, 3, 510, 331.5f, 255},
                                           CasoAlcance{16, 0, 510, 331.5f, 255}, CasoAlcance{7, 2, 400, 300, 200},
                                           CasoAlcance{8, 0, 600, 600, 600}, CasoAlcance{10, 6, 600, 600, 600},
                                           CasoAlcance{9, 1, 1200, 1200, 1200}, CasoAlcance{11, 4, 1200, 1200, 1200},
                                           CasoAlcance{12, 0, 400, 400, 400}, CasoAlcance{14, 2, 400, 400, 400},
                                           // Class 8 reaches nothing in every row; out-of-range rows read 0.
                                           CasoAlcance{5, 8, 0, 0, 0}, CasoAlcance{9, 8, 0, 0, 0},
                                           CasoAlcance{17, 0, 0, 0, 0}, CasoAlcance{0, 9, 0, 0, 0}));

TEST(ParamAccionAliado, IdentityToClass)
{
    const std::pair<int32_t, int32_t> casos[] = {
        {ALIADO_COMANDO, 0},
        {ALIADO_FRANCOTIRADOR, 4},
        {ALIADO_CONDUCTOR, 3},
        {ALIADO_ARTIFICIERO, 1},
        {ALIADO_ESPIA, 7},
        {ALIADO_LANCHERO, 6},
        {ALIADO_MIRELDA, 5},
        {ALIADO_RATERO, 2},
        {ALIADO_CHUSMA, 8},
        {ALIADO_NINGUNO, 0},
        {ALIADO_BRUNDO, 0},
        {ALIADO_TARBEK, 0},
        {99, 0},
    };
    for (const auto& [identidad, clase] : casos) {
        EXPECT_EQ(GetParamAccionAliado(identidad), clase) << identidad;
    }
}

TEST(TablaDescriptores, RowsKeepTheirNumbersAndFixedFields)
{
    for (int32_t i = 0; i < NUM_ACCIONES; ++i) {
        const DescriptorAccion& d = GetDescriptorAccion(i);
        EXPECT_EQ(d.numero, i);
        EXPECT_EQ(d.sustituyeDano, 0);
        EXPECT_EQ(d.valorDano, -1);
        EXPECT_EQ(d.parametroSonido, 1);
        EXPECT_FLOAT_EQ(d.factorAltura, d.distanciaConAltura ? -0.7f : 0.0f) << i;
        // A row that tests no line has line kind 0, and the other way round.
        if (!(d.explosion || d.efectosExplosion)) {
            EXPECT_EQ(d.tipoExplosion, 3) << i;
            EXPECT_EQ(d.tamanoEfecto, 2) << i;
        }
        EXPECT_EQ(d.actor, nullptr);
        EXPECT_EQ(d.objetivo, nullptr);
    }
}

TEST(TablaDescriptores, SampledRows)
{
    const DescriptorAccion& d35 = GetDescriptorAccion(35);
    EXPECT_EQ(d35.tipoAlcance, 12);
    EXPECT_FLOAT_EQ(d35.alturaObjetivo, 15.0f);
    EXPECT_FLOAT_EQ(d35.distanciaMinima, 25.0f);
    EXPECT_FLOAT_EQ(d35.desplazamiento, 59.9f);
    EXPECT_TRUE(d35.conDesplazamiento && d35.pruebaSectorDisparo && d35.elevaObjetivo);
    EXPECT_STREQ(d35.ruidoActor, "METE");
    const DescriptorAccion& d57 = GetDescriptorAccion(57);
    EXPECT_EQ(d57.tipoLinea, 2);
    EXPECT_FLOAT_EQ(d57.distanciaMinima, 120.0f);
    EXPECT_EQ(d57.tipoExplosion, 4);
    EXPECT_EQ(d57.tamanoEfecto, 3);
    EXPECT_STREQ(d57.sonidoObjetivo, "EXGR");
    const DescriptorAccion& d25 = GetDescriptorAccion(25);
    EXPECT_TRUE(d25.pruebaVentanaObjetivo && d25.distanciaConAltura && d25.desdeVentana && d25.puntoDeObjeto);
    EXPECT_FLOAT_EQ(d25.aperturaVentana, 110.0f);
    EXPECT_TRUE(GetDescriptorAccion(40).ocupanteComoObjetivo);
    EXPECT_TRUE(GetDescriptorAccion(33).fallo);
    EXPECT_TRUE(GetDescriptorAccion(59).siemprePosible);
    // The pistol shot at an object point by a window: every cell of its row.
    const DescriptorAccion& d19 = GetDescriptorAccion(19);
    EXPECT_EQ(d19.tipoAlcance, 1);
    EXPECT_EQ(d19.plantillaImpacto, 1);
    EXPECT_TRUE(d19.distanciaAlProbar && d19.distanciaAlEjecutar && d19.pruebaLinea && d19.pruebaVentanaObjetivo);
    EXPECT_FALSE(d19.elevaObjetivo || d19.distanciaConAltura);
    EXPECT_EQ(d19.tipoLinea, 1);
    EXPECT_FLOAT_EQ(d19.aperturaVentana, 110.0f);
    EXPECT_FLOAT_EQ(d19.distanciaMinima, 0.0f);
    EXPECT_STREQ(d19.sonidoActor, "PIST");
    EXPECT_STREQ(d19.ruidoActor, "DISP");
    EXPECT_EQ(d19.sonidoObjetivo, nullptr);
    EXPECT_STREQ(d19.ruidoObjetivo, "PING");
    EXPECT_TRUE(d19.suenaActor && d19.ruidoEnActor && d19.ruidoEnObjetivo && d19.marcaBala && d19.puntoDeObjeto &&
                d19.opcionMarca);
    EXPECT_FALSE(d19.suenaObjetivo || d19.fallo || d19.desdeVentana || d19.explosion || d19.efectosExplosion);
}

// ---- The generated entry points ----

TEST(EntradasAcciones, GeneratedFromOneListAndBoundToTheirFamily)
{
    int32_t n = 0;
    const EntradaAccion* e = GetEntradasAcciones(&n);
    ASSERT_GT(n, 0);
    std::set<std::string> nombres;
    int32_t pruebas = 0;
    int32_t ejecuciones = 0;
    for (int32_t i = 0; i < n; ++i) {
        EXPECT_TRUE(nombres.insert(e[i].nombre).second) << e[i].nombre;
        ASSERT_GE(e[i].accion, 0);
        ASSERT_LT(e[i].accion, NUM_ACCIONES);
        (e[i].ejecucion ? ejecuciones : pruebas)++;
        const std::string nombre = e[i].nombre;
        if (nombre.find("Especial") != std::string::npos || nombre.find("Suelo") != std::string::npos ||
            e[i].accion == 64 || e[i].accion == 65) {
            continue;
        }
        // A family that acts from the window uses only actions that act from a window.
        const bool familiaVentana = e[i].familia == FAMILIA_B || e[i].familia == FAMILIA_D || e[i].familia == FAMILIA_F;
        EXPECT_EQ(GetDescriptorAccion(e[i].accion).desdeVentana != 0, familiaVentana) << nombre;
        // The fixed-class entries are exactly those of actions 70 to 81.
        EXPECT_EQ(e[i].claseFija, e[i].accion >= 70 && e[i].accion <= 81) << nombre;
        // Object-point families use object-point actions.
        const bool familiaPunto = e[i].familia == FAMILIA_C || e[i].familia == FAMILIA_D;
        EXPECT_EQ(GetDescriptorAccion(e[i].accion).puntoDeObjeto != 0, familiaPunto) << nombre;
    }
    EXPECT_EQ(pruebas, 10 + 9 + 8 + 7 + 20 + 13 + 4);
    EXPECT_EQ(ejecuciones, 11 + 9 + 9 + 7 + 28 + 15 + 1);
    EXPECT_TRUE(nombres.count("PuedeAccion32SobrePunto"));
    EXPECT_TRUE(nombres.count("AplicaAccion6SobreBichoB"));
    EXPECT_TRUE(nombres.count("AplicaAccion82Especial"));
}

// ---- The families against a small world ----

// Records what the actions do to the world.
class MundoAcciones : public ServiciosAcciones, public ServiciosVigilador {
public:
    MundoAcciones()
    {
        PonServiciosAcciones(this);
        PonServiciosVigilador(this);
    }
    ~MundoAcciones() override
    {
        PonServiciosAcciones(nullptr);
        PonServiciosVigilador(nullptr);
    }

    int32_t GetIndiceEscenario(PoligonoMapa* p) override
    {
        auto it = escenas.find(p);
        return it != escenas.end() ? it->second : -1;
    }
    PoligonoMapa* GetPoligonoBajoPunto(int32_t escena, const Vector3D&) override
    {
        for (const auto& [p, e] : escenas) {
            if (e == escena) {
                return p;
            }
        }
        return nullptr;
    }
    Bicho* GetVentanaEnUso(Bicho* b) override
    {
        auto it = ventanaDe.find(b);
        return it != ventanaDe.end() ? it->second : nullptr;
    }
    const DatosVentana* GetDatosVentana(Bicho* v) override
    {
        auto it = datosVentana.find(v);
        return it != datosVentana.end() ? &it->second : nullptr;
    }
    void CreaExplosion(const Vector3D& p, PoligonoMapa*, int32_t tipo, Bicho*) override
    {
        registro.push_back("explosion " + std::to_string(tipo));
        puntoExplosion = p;
    }
    void CreaEfectoExplosion(const Vector3D&, PoligonoMapa*, int32_t tam, bool) override
    {
        registro.push_back("efecto " + std::to_string(tam));
    }
    int32_t CreaImpactoBala(const char* clase, Bicho*, const Vector3D&, PoligonoMapa*, int32_t plantilla, int32_t,
                            int32_t arranque) override
    {
        registro.push_back(std::string("marca ") + clase + " " + std::to_string(plantilla) + " " +
                           std::to_string(arranque));
        return 0;
    }
    void ReproduceSonido(const char* c, const Vector3D&, int32_t escena, int32_t, float) override
    {
        registro.push_back(std::string("sonido ") + c + " " + std::to_string(escena));
    }
    void EmiteRuido(const char* c, const Vector3D&, PoligonoMapa*, Bicho*) override
    {
        registro.push_back(std::string("ruido ") + c);
    }
    int32_t PrecargaSonido(const char* c) override
    {
        precargados.push_back(c);
        return falla == c ? 1 : 0;
    }
    int32_t GetDificultadActual() override { return dificultad; }
    bool IsLineaLibre(const Vector3D&, PoligonoMapa*, const Vector3D&, Bicho*, Bicho*) override { return lineaLibre; }

    std::map<PoligonoMapa*, int32_t> escenas;
    std::map<Bicho*, Bicho*> ventanaDe;
    std::map<Bicho*, DatosVentana> datosVentana;
    std::vector<std::string> registro;
    std::vector<std::string> precargados;
    std::string falla;
    Vector3D puntoExplosion;
    int32_t dificultad = 1;
    bool lineaLibre = true;
};

// Keeps the impact events a bicho receives.
class ComporImpactos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_IMPACTO) {
            const auto* i = static_cast<const ImpactoBicho*>(parametro);
            fuentes.push_back(i->fuente);
            plantillas.push_back(i->descriptor->codigo);
        }
    }
    std::vector<Bicho*> fuentes;
    std::vector<int32_t> plantillas;
};

class Acciones : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.escenas[&suelo[0]] = 0;
        mundo.escenas[&suelo[1]] = 1;
        Coloca(actor, 0, 0, 0, &suelo[0]);
        Coloca(objetivo, 100, 0, 0, &suelo[0]);
        actor.SetBandoActual(BANDO_ALIADO);
        objetivo.PonCompor(&impactos);
    }
    void TearDown() override { objetivo.SueltaCompor(); }

    static void Coloca(Bicho& b, float x, float y, float z, PoligonoMapa* p)
    {
        b.PonPosicion({x, y, z});
        b.SetPoligono(p);
    }
    // Puts the actor at a window at the origin facing the binary angle given.
    void AlaVentana(uint32_t rumbo)
    {
        mundo.ventanaDe[&actor] = &ventana;
        DatosVentana d;
        d.salida = {0, 0, 0, &suelo[0]};
        d.angulo = rumbo;
        mundo.datosVentana[&ventana] = d;
    }
    bool Contiene(const std::string& s) const
    {
        for (const auto& r : mundo.registro) {
            if (r == s) {
                return true;
            }
        }
        return false;
    }

    MundoAcciones mundo;
    PoligonoMapa suelo[2];
    Bicho actor;
    Bicho objetivo;
    Bicho ventana;
    ComporImpactos impactos;
};

TEST_F(Acciones, PlainDistanceBoundsAreInclusive)
{
    // Action 32, a pistol at a position: reach 200 for class 0, no minimum.
    struct Caso {
        float x;
        int32_t clase;
        float escala;
        bool puede;
    };
    const Caso casos[] = {{200, 0, 1, true},  {200.5f, 0, 1, false}, {125, 2, 1, true},
                          {126, 2, 1, false}, {250, 0, 1.25f, true}, {251, 0, 1.25f, false}};
    for (const Caso& c : casos) {
        const Vector3D p{c.x, 0, 0};
        EXPECT_EQ(PuedeAccion32SobrePunto(&actor, &p, c.clase, 0, c.escala), c.puede) << c.x;
    }
    // Action 57 (grenade) has minimum 120: exactly 120 passes, less fails.
    mundo.registro.clear();
    const DescriptorAccion base = GetDescriptorAccion(57);
    for (const auto& [x, puede] : {std::pair{120.0f, true}, std::pair{119.9f, false}}) {
        DescriptorAccion d = base;
        d.ResuelveGeometriaPosicion(&actor, {x, 0, 0}, 0);
        EXPECT_EQ(d.CompruebaDistancia(0, 1.0f), puede) << x;
    }
}

// Action 40 takes the occupant of a bare position as its target: a bicho standing on the floor
// polygon under the point (in its list of occupants) whose volume holds the point; outside the
// volume there is none.
TEST_F(Acciones, TheBichoWhoseVolumeHoldsThePositionBecomesTheTarget)
{
    VolumenColision cilindro;
    ASSERT_EQ(cilindro.SetCilindro(30, 10), 0);
    objetivo.SetVolumenColision(&cilindro);
    objetivo.SetEscenario(GetEscenarioDePoligono(&suelo[0]));
    suelo[0].flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    ASSERT_GE(suelo[0].ocupantes.Anade(1), 0);
    suelo[0].ocupantes[0] = std::make_unique<ReferenciaSolido>();
    suelo[0].ocupantes[0]->SetBicho(&objetivo);
    ASSERT_TRUE(GetDescriptorAccion(40).ocupanteComoObjetivo);
    for (const auto& [x, esperado] : {std::pair<float, Bicho*>{105.0f, &objetivo}, {150.0f, nullptr}}) {
        DescriptorAccion d = GetDescriptorAccion(40);
        d.ResuelveGeometriaPosicion(&actor, {x, 0, 0}, 0);
        EXPECT_EQ(d.objetivo, esperado) << x;
    }
    suelo[0].ocupantes[0].reset();
    objetivo.SueltaVolumenColision();
}

TEST_F(Acciones, DifferentScenesFailTheDistanceTests)
{
    Coloca(objetivo, 1, 0, 0, &suelo[1]);
    EXPECT_FALSE(PuedeAccion2SobreBicho(&actor, &objetivo, 0, 0, 1.0f));
    EXPECT_FALSE(PuedeAccion7SobreBicho(&actor, &objetivo, 0, 0, 1.0f));
    // Skipping the distance test lets the line decide.
    EXPECT_TRUE(PuedeAccion2SobreBicho(&actor, &objetivo, 0, OPCION_SIN_DISTANCIA, 1.0f));
}

TEST_F(Acciones, HeightAdjustedReachShrinksWithHeight)
{
    // Action 7 (sniper, kind 4: 1035) with factor -0.7: reach = 1035 - 0.7 dz.
    DescriptorAccion d = GetDescriptorAccion(7);
    d.ResuelveGeometria(&actor, &objetivo);
    d.puntoObjetivo = {0, 0, 1035.0f / 0.7f};  // reach exactly 0
    EXPECT_FALSE(d.CompruebaDistanciaAlt(0));
    d.puntoObjetivo = {1000, 0, 0};
    EXPECT_TRUE(d.CompruebaDistanciaAlt(0));
    d.puntoObjetivo = {1000, 0, 100};  // reach 965, 3D distance about 1005
    EXPECT_FALSE(d.CompruebaDistanciaAlt(0));
}

TEST_F(Acciones, WindowFacedAtExactlyNinetyDegreesPasses)
{
    const uint32_t rumbo = AnguloBinarioDe(objetivo.GetPosicion().x, objetivo.GetPosicion().y);
    const uint32_t noventa = 1u << 30;
    AlaVentana(rumbo - noventa);
    EXPECT_TRUE(PuedeAccion11SobreBichoB(&actor, &objetivo, 0, 0, 1.0f));
    AlaVentana(rumbo + noventa);
    EXPECT_TRUE(PuedeAccion11SobreBichoB(&actor, &objetivo, 0, 0, 1.0f));
    AlaVentana(rumbo - noventa - 1);
    EXPECT_FALSE(PuedeAccion11SobreBichoB(&actor, &objetivo, 0, 0, 1.0f));
    // Without a window the window families refuse.
    mundo.ventanaDe.clear();
    EXPECT_FALSE(PuedeAccion11SobreBichoB(&actor, &objetivo, 0, 0, 1.0f));
}

TEST_F(Acciones, AngleDifferenceWrapsInThirtyTwoBits)
{
    EXPECT_EQ(DiferenciaAngulo(10, 0xFFFFFFF6u), 20u);
    EXPECT_EQ(DiferenciaAngulo(0x80000000u, 0), 0x7FFFFFFFu);
    EXPECT_EQ(DiferenciaAngulo(0, 0x40000000u), 0x40000000u);
}

TEST_F(Acciones, ExplosionAgainstImpact)
{
    // A pistol shot sends the impact event with its template, the actor as its source.
    AplicaAccion2SobreBicho(&actor, &objetivo, 0, 0, 1.0f);
    ASSERT_EQ(impactos.fuentes.size(), 1u);
    EXPECT_EQ(impactos.fuentes[0], &actor);
    EXPECT_EQ(impactos.plantillas[0], GetPlantillaImpacto(1).codigo);
    EXPECT_TRUE(Contiene("sonido PIST 0"));
    EXPECT_TRUE(Contiene("ruido DISP"));
    EXPECT_TRUE(Contiene("ruido PING"));
    // A bazooka at the same bicho explodes: no impact event, the explosion does the damage.
    mundo.registro.clear();
    AplicaAccion5SobreBicho(&actor, &objetivo, 0, 0, 1.0f);
    EXPECT_EQ(impactos.fuentes.size(), 1u);
    EXPECT_TRUE(Contiene("explosion 7"));
    EXPECT_TRUE(Contiene("efecto 4"));
    EXPECT_TRUE(Contiene("sonido EXB2 0"));
    EXPECT_TRUE(Contiene("ruido EXPL"));
    EXPECT_FALSE(Contiene("ruido PING"));
}

TEST_F(Acciones, ValidatedExecutionStopsOnAFailedCheck)
{
    Coloca(objetivo, 5000, 0, 0, &suelo[0]);
    AplicaAccion2SobreBicho(&actor, &objetivo, 0, OPCION_VALIDA_ANTES, 1.0f);
    EXPECT_TRUE(impactos.fuentes.empty());
    EXPECT_TRUE(mundo.registro.empty());
    AplicaAccion2SobreBicho(&actor, &objetivo, 0, 0, 1.0f);
    EXPECT_EQ(impactos.fuentes.size(), 1u);
}

TEST_F(Acciones, GrenadeWithoutActor)
{
    const Vector3D p{10, 10, 0};
    AplicaAccion82Especial(&p, &suelo[0], 0, 0, 1.0f);
    EXPECT_TRUE(Contiene("explosion 4"));
    EXPECT_TRUE(Contiene("efecto 3"));
    EXPECT_TRUE(Contiene("sonido EXGR 0"));
    EXPECT_TRUE(Contiene("ruido EXPL"));
    for (const auto& r : mundo.registro) {
        EXPECT_NE(r, "ruido DISP");
    }
}

TEST_F(Acciones, SniperShotAtAPointLeavesTheSidesMark)
{
    const Vector3D p{300, 0, 0};
    AplicaAccion47SobrePunto(&actor, &p, 0, 0, 1.0f);
    EXPECT_TRUE(Contiene("marca ImpactoBala1 4 1"));
    EXPECT_TRUE(Contiene("sonido DRFS 0"));
    for (const auto& r : mundo.registro) {
        EXPECT_EQ(r.rfind("ruido", 0), std::string::npos) << r;
    }
    mundo.registro.clear();
    actor.SetBandoActual(BANDO_ALEMAN);
    AplicaAccion47SobrePunto(&actor, &p, 0, 0, 1.0f);
    EXPECT_TRUE(Contiene("marca ImpactoBala2 4 1"));
}

TEST_F(Acciones, FixedClassEntriesTestNothing)
{
    Coloca(objetivo, 90000, 0, 0, &suelo[1]);
    mundo.lineaLibre = false;
    EXPECT_TRUE(PuedeAccion70SobreBicho(&actor, &objetivo, 0, 1.0f));
    EXPECT_TRUE(PuedeAccion64SobreBichoB(&actor, &objetivo, 0, 0, 1.0f));
    EXPECT_FALSE(PuedeAccion64SobreBichoB(&actor, nullptr, 0, 0, 1.0f));
    EXPECT_FALSE(PuedeAccion2SobreBicho(&actor, &objetivo, 0, 0, 1.0f));
}

TEST_F(Acciones, SoundPreloadStopsAtTheFirstFailureAndCachesTheDifficulty)
{
    mundo.falla = "EXB2";
    EXPECT_EQ(PrecargaSonidosAcciones(), 1);
    EXPECT_EQ(mundo.precargados.size(), 9u);
    EXPECT_FALSE(TomaMarcaSonidosAcciones());
    mundo.falla.clear();
    mundo.precargados.clear();
    mundo.dificultad = 0;
    EXPECT_EQ(PrecargaSonidosAcciones(), 0);
    EXPECT_EQ(mundo.precargados.size(), 29u);
    EXPECT_EQ(mundo.precargados.front(), "PIST");
    EXPECT_EQ(mundo.precargados.back(), "PING");
    EXPECT_TRUE(TomaMarcaSonidosAcciones());
    EXPECT_FALSE(TomaMarcaSonidosAcciones());
    EXPECT_FLOAT_EQ(GetAlcanceTipo9(0), 1200.0f);
    mundo.dificultad = 1;
    EXPECT_EQ(PrecargaSonidosAcciones(), 0);
}

}  // namespace

// Ledges, railings, jumps off an edge and falls through the real motor, on a scene of a high
// floor B (z 45, y 100 to 200) above three low floors: A1 (x 0 to 100, y 90 to 100, only 10
// deep), A2 (x 100 to 190, y 0 to 100) and A3 (x 190 to 200, a 10-unit edge). B's lower border
// is split at x 100 and 190, so each low floor shares one edge with it. Facing across B's edges
// is facing -y; facing across the low floors' edges into B is facing +y.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/Peaton/SaltoPeaton.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "PeatonEnSala.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr uint32_t GRADO = 11930464;
const uint32_t NORTE = static_cast<uint32_t>(AnguloDeVector(0.0f, 1.0f));
const uint32_t SUR = static_cast<uint32_t>(AnguloDeVector(0.0f, -1.0f));
const std::vector<std::string> kAnimaciones = {
    "ENCARAMARSE",      "ENCARAMARSE_EN_TIERRA", "SALTITO",          "SALTITO_EN_TIERRA",        "SALTO_BARANDA_T1",
    "SALTO_BARANDA_T2", "SALTO_BARANDA_T3",      "SALTO_BARANDA_T4", "SALTAR_PRECIPICIO_TIERRA", "CAIDA_GRANDE",
};

class SaltoPeatonTest : public prueba::PeatonEnSala {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        demo::MallaSector malla;
        demo::PoligonoSector& b =
            malla.Anade({{0, 100}, {100, 100}, {190, 100}, {200, 100}, {200, 200}, {0, 200}}, false);
        demo::PonPlano(b, 45.0f);
        b.flags |= POLIGONO_TRANSITABLE;
        prueba::Caja(malla, 0, 90, 100, 100, 0);
        prueba::Caja(malla, 100, 0, 190, 100, 0);
        prueba::Caja(malla, 190, 0, 200, 100, 0);
        lista = prueba::CargaEscena(malla.Termina("SALTOS", {}));
        ASSERT_TRUE(lista);
        GeometriaEscenario& g = *lista->GetGeometria(0);
        alto = &prueba::Poligono(g, 0);
        a1 = &prueba::Poligono(g, 1);
        a2 = &prueba::Poligono(g, 2);
        bordeA1 = &prueba::Tramo(*alto, 0, 100, 100, 100);
        bordeA2 = &prueba::Tramo(*alto, 100, 100, 190, 100);
        bordeA3 = &prueba::Tramo(*alto, 190, 100, 200, 100);
        pieA2 = &prueba::Tramo(*a2, 190, 100, 100, 100);
        ASSERT_EQ(pieA2->gemelo, bordeA2);
        sala = a2;
    }
    void TearDown() override
    {
        yo.SetMotor(nullptr);
        prueba::PeatonEnSala::TearDown();
    }
    // The soldier at (x, y) on the floor there, facing `rumbo`.
    void En(float x, float y, PoligonoMapa* suelo, uint32_t rumbo)
    {
        Prepara(kAnimaciones, 100.0f);
        yo.SetMotor(&motor);
        yo.SetPoligono(suelo);
        yo.PonPosicion({x, y, suelo->GetAlturaEn(x, y)});
        yo.SetAngulo(rumbo);
    }
    // Ticks while the motor moves; the states seen, in order.
    std::vector<int32_t> Anda(int32_t maximo = 400)
    {
        std::vector<int32_t> estados{motor.GetEstadoPeaton()};
        for (int32_t i = 0; i < maximo && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
            motor.InicioTick();
            if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
        }
        return estados;
    }
    int32_t Frames(int32_t animacion) { return yo.GetFramesAnimacion(animacion); }
    // A railing from (x0, y) to (x1, y) of the height, jumpable from the sides given.
    void Baranda(float x0, float x1, float y, float altura, bool positivo, bool negativo)
    {
        datos = DatosValla{};
        datos.posIni = {x0, y, 0.0f};
        datos.posFin = {x1, y, 0.0f};
        datos.altura = altura;
        datos.haciaDerecha = positivo ? 1 : 0;
        datos.haciaIzquierda = negativo ? 1 : 0;
        valla.PonTipoCompor(TIPO_VALLA);
        valla.SetDatosTipo(&datos);
    }

    PoligonoMapa* alto = nullptr;
    PoligonoMapa* a1 = nullptr;
    PoligonoMapa* a2 = nullptr;
    TramoPoligono* bordeA1 = nullptr;
    TramoPoligono* bordeA2 = nullptr;
    TramoPoligono* bordeA3 = nullptr;
    TramoPoligono* pieA2 = nullptr;
    DatosValla datos;
    Bicho valla;
};

// ---- Ledges ------------------------------------------------------------------------------------------

TEST_F(SaltoPeatonTest, ALedgeClimbIsRefusedWithoutEitherPointOrWithoutATwin)
{
    const Vector3D punto{150, 95, 0};
    const Vector3D referencia{150, 110, 45};
    struct Caso {
        const char* nombre;
        TramoPoligono* tramo;
        const Vector3D* punto;
        const Vector3D* referencia;
        bool sinGemelo;
    };
    for (const Caso& c :
         {Caso{"no point", pieA2, nullptr, &referencia, false}, Caso{"no reference", pieA2, &punto, nullptr, false},
          Caso{"no twin", pieA2, &punto, &referencia, true}, Caso{"no edge", nullptr, &punto, &referencia, false}}) {
        SCOPED_TRACE(c.nombre);
        En(150, 90, a2, NORTE);
        if (c.sinGemelo) pieA2->gemelo = nullptr;
        motor.Encaramarse(c.tramo, c.punto, c.referencia);
        pieA2->gemelo = bordeA2;
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 90.0f);  // left where it stood
    }
}

TEST_F(SaltoPeatonTest, AClimbRisesFortyFiveInPlaceAndAHopGoesAcrossTheEdgeAtTheSameHeight)
{
    En(150, 90, a2, NORTE);
    const Vector3D abajo{150, 95, 0};
    const Vector3D arriba{150, 110, 45};
    motor.Encaramarse(pieA2, &abajo, &arriba);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_ENCARAMANDOSE);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    const Vector3D& subida = motor.GetDesplazamiento()->destino;
    EXPECT_FLOAT_EQ(subida.x, 150.0f);
    EXPECT_FLOAT_EQ(subida.y, 95.0f);
    EXPECT_FLOAT_EQ(subida.z, 45.0f);
    EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), ANIM_ENCARAMARSE);
    Anda();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), alto);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 110.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 45.0f);

    En(150, 110, alto, SUR);
    const Vector3D borde{150, 105, 45};
    const Vector3D pie{150, 70, 0};
    motor.Encaramarse(bordeA2, &borde, &pie);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_ENCARAMANDOSE);
    const Desplazamiento& salto = *motor.GetDesplazamiento();
    EXPECT_NEAR(salto.destino.y, 105.0f - 24.7757f, 1e-3);
    EXPECT_NEAR(salto.destino.x, 150.0f, 1e-3);
    EXPECT_FLOAT_EQ(salto.destino.z, 45.0f);
    EXPECT_EQ(salto.poligono, a2);
    EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), ANIM_SALTITO);
    Anda();
    EXPECT_EQ(yo.GetPoligono(), a2);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 70.0f);
}

TEST_F(SaltoPeatonTest, ACrouchedClimberPlaysTheCrouchedAnimationsAndEndsCrouched)
{
    struct Caso {
        bool sube;
        int32_t animacion;
    };
    for (const Caso& c : {Caso{true, ANIM_ENCARAMARSE_EN_TIERRA}, Caso{false, ANIM_SALTITO_EN_TIERRA}}) {
        SCOPED_TRACE(c.sube);
        const Vector3D desde = c.sube ? Vector3D{150, 95, 0} : Vector3D{150, 105, 45};
        const Vector3D hasta = c.sube ? Vector3D{150, 110, 45} : Vector3D{150, 70, 0};
        En(150, c.sube ? 90 : 110, c.sube ? a2 : alto, c.sube ? NORTE : SUR);
        yo.SetEstadoFisico(FST_AGACHADO);
        motor.Encaramarse(c.sube ? pieA2 : bordeA2, &desde, &hasta);
        EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), c.animacion);
        Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
        EXPECT_EQ(motor.GetModoSuelo(), SUELO_AGACHADO);
    }
}

TEST_F(SaltoPeatonTest, OneDegreeOffStartsAtOnceAndOneUnitMoreTurnsFirst)
{
    const Vector3D abajo{150, 95, 0};
    const Vector3D arriba{150, 110, 45};
    for (const auto& [desvio, estado] : {std::pair{GRADO, EP_ENCARAMANDOSE}, {GRADO + 1, EP_ENCARAMARSE_GIRANDO}}) {
        SCOPED_TRACE(desvio);
        En(150, 90, a2, NORTE + desvio);
        motor.Encaramarse(pieA2, &abajo, &arriba);
        EXPECT_EQ(motor.GetEstadoPeaton(), estado);
        Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(yo.GetPoligono(), alto);
    }
}

// The model is shown at the climb's start while it climbs and at the reference point from the
// animation's "CAMBIO_POS_DESTINO" frame on; an animation without that mark moves it one frame
// before its end. The forced display goes when the climb ends.
TEST_F(SaltoPeatonTest, TheDisplayMovesToTheReferenceAtTheMarkOrOneFrameBeforeTheEnd)
{
    const Vector3D abajo{150, 95, 0};
    const Vector3D arriba{150, 110, 45};
    struct Caso {
        const char* que;
        std::string encaramarse;
        int32_t marca;  // -1: no mark
    };
    for (const Caso& c : {Caso{"no mark", "ENCARAMARSE", -1},
                          Caso{"marked", "ENCARAMARSE .MARCAS_TIEMPO ( [ .NOMBRE CAMBIO_POS_DESTINO .POS 2 ] )", 2}}) {
        SCOPED_TRACE(c.que);
        std::vector<std::string> animaciones = kAnimaciones;
        animaciones[0] = c.encaramarse;
        Prepara(animaciones, 100.0f);
        yo.SetMotor(&motor);
        yo.SetPoligono(a2);
        yo.PonPosicion({150, 90, 0});
        yo.SetAngulo(NORTE);
        const Animador* animador = yo.GetAnimador();
        const int32_t frames = Frames(ANIM_ENCARAMARSE);
        ASSERT_GT(frames, 3);
        motor.Encaramarse(pieA2, &abajo, &arriba);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_ENCARAMANDOSE);
        std::vector<Vector3D> mostrado;  // per tick, where the model is shown
        for (int32_t tick = 0; tick < frames && motor.GetEstadoMotor() == MOV_EN_CURSO; ++tick) {
            motor.InicioTick();
            const Vector3D* p = animador->GetPosicionForzada();
            mostrado.push_back(p != nullptr ? *p : Vector3D{-1, -1, -1});
        }
        ASSERT_EQ(static_cast<int32_t>(mostrado.size()), frames);
        const int32_t cambio = c.marca < 0 ? frames - 1 : c.marca;  // the tick (from 1) it moves on
        for (int32_t tick = 1; tick < frames; ++tick) {
            SCOPED_TRACE(tick);
            EXPECT_EQ(mostrado[size_t(tick - 1)], tick < cambio ? abajo : arriba);
        }
        EXPECT_EQ(mostrado.back(), (Vector3D{-1, -1, -1}));  // ended: nothing forced
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(yo.GetPosicion(), arriba);
    }
}

// ---- Railings ----------------------------------------------------------------------------------------

TEST_F(SaltoPeatonTest, ARailingJumpStartsOnTheSideAndLandsBeyondIt)
{
    // Railing along y = 50 in A2 from x 110 to 180; its normal points to +y (the positive side).
    struct Caso {
        const char* nombre;
        float x, y;
        float xCerca;  // the railing point the jump goes over
        float lado;  // +1 on the positive side
    };
    for (const Caso& c : {Caso{"positive side", 140, 80, 140, 1}, Caso{"negative side", 140, 20, 140, -1},
                          Caso{"beyond the end", 186, 80, 180, 1}}) {
        SCOPED_TRACE(c.nombre);
        Baranda(110, 180, 50, 10, true, true);
        En(c.x, c.y, a2, c.lado > 0 ? SUR : NORTE);
        ASSERT_TRUE(motor.SaltaValla(&valla));
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_SALTANDO_BARANDA);
        EXPECT_NEAR(yo.GetPosicion().x, c.xCerca, 1e-3);
        EXPECT_NEAR(yo.GetPosicion().y, 50.0f + c.lado * 22.14f, 1e-3);
        const int32_t n = Frames(ANIM_SALTO_BARANDA_T1) + Frames(ANIM_SALTO_BARANDA_T2);
        EXPECT_NEAR(motor.GetPasoSalto().y * n, -c.lado * 42.7f, 1e-3);  // lands 20.56 beyond
        Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_NEAR(yo.GetPosicion().y, 50.0f - c.lado * 20.56f, 1e-3);
    }
    Baranda(110, 180, 50, 10, false, true);
    En(140, 80, a2, SUR);
    EXPECT_FALSE(motor.SaltaValla(&valla));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 80.0f);
}

TEST_F(SaltoPeatonTest, ARailingWhoseTopIsNotAboveTheStartIsRefused)
{
    for (float altura : {0.0f, -5.0f}) {
        SCOPED_TRACE(altura);
        Baranda(110, 180, 50, altura, true, true);
        En(140, 80, a2, SUR);
        EXPECT_FALSE(motor.SaltaValla(&valla));
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 80.0f);
        const Vector3D desde{140, 72, 0};
        const Vector3D hasta{140, 30, 0};
        motor.SaltaVallaEnRuta(&valla, &desde, &hasta);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 80.0f);
    }
}

TEST_F(SaltoPeatonTest, ARailingOfTenPeaksTenAboveNearAThirdAndEndsFarBelow)
{
    Baranda(110, 180, 50, 10, true, true);
    En(140, 80, a2, SUR);
    ASSERT_TRUE(motor.SaltaValla(&valla));
    const int32_t n = 1000;
    float maximo = -1e9f;
    int32_t kMaximo = -1;
    for (int32_t k = 0; k < n; ++k) {
        SaltoPeaton::PasoParabolaTick(motor, n, k);
        const float z = motor.GetDesplazamiento()->destino.z;
        if (z > maximo) {
            maximo = z;
            kMaximo = k;
        }
    }
    EXPECT_NEAR(maximo, 10.0f, 1e-3);
    EXPECT_NEAR((kMaximo + 1) / float(n), 0.31f, 0.01f);
    EXPECT_NEAR(motor.GetDesplazamiento()->destino.z, -38.3671f, 1e-3);
    EXPECT_NEAR(motor.GetVelocidadVertical(), -38.3671f, 1e-3);
}

// ---- Jumps off an edge -------------------------------------------------------------------------------

TEST_F(SaltoPeatonTest, TheJumpAimsAtTheOwnPlaceOrNearTheEdgesEndAndStopsInsideAShortFarFloor)
{
    struct Caso {
        const char* nombre;
        TramoPoligono* tramo;
        float x;  // where the soldier stands in B
        float xApuntado;
        float alcance;  // from the jump's start to its landing
    };
    // The jump starts 12 back from the edge (then 0.2 toward B's centre) and covers 30.2, or
    // stops just inside a far floor that ends sooner (A1 ends 22 from the start).
    for (const Caso& c :
         {Caso{"within the edge", bordeA2, 150, 150, 30.2f},
          Caso{"beyond a long edge", bordeA2, 50, 100 + 0.9f * 90, 30.2f},
          Caso{"beyond a short edge", bordeA3, 50, 195, 30.2f}, Caso{"a far floor 10 deep", bordeA1, 50, 50, 22.0f}}) {
        SCOPED_TRACE(c.nombre);
        En(c.x, 150, alto, SUR);
        ASSERT_TRUE(motor.AtraviesaPaso(c.tramo));
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_ENCARANDO_TRAMO);
        motor.InicioTick();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_SALTANDO_PRECIPICIO);
        EXPECT_NEAR(yo.GetPosicion().x, c.xApuntado, 0.21f);
        EXPECT_NEAR(yo.GetPosicion().y, 112.0f, 0.21f);
        EXPECT_NEAR(-motor.GetPasoSalto().y * (motor.GetCuentaSalto() + 1), c.alcance, 0.21f);
    }
}

TEST_F(SaltoPeatonTest, TheArcStepRunsFromOneNthToOneAndFallStepsGainThreeAndKeepTheirPlaceOverNoFloor)
{
    En(150, 150, alto, SUR);
    ASSERT_TRUE(motor.AtraviesaPaso(bordeA2));
    motor.InicioTick();
    const int32_t n = motor.GetCuentaSalto();
    // The arc's first and last progress.
    motor.SetVelocidadVertical(0);
    SaltoPeaton::PasoParabolaTick(motor, n, 0);
    const float primero = motor.GetVelocidadVertical();
    SaltoPeaton::PasoParabola(motor, n);  // the count stands at n - 2 after the first tick
    SaltoPeaton::PasoParabolaTick(motor, n, n - 1);
    const float ultimo = motor.GetVelocidadVertical();
    EXPECT_GT(primero, ultimo);

    // Free fall over no floor at all: straight down, 3 more each tick.
    En(150, 150, alto, SUR);
    yo.PonPosicion({150, 150, 80});
    motor.SetVectorVelocidad({0.0f, 30.0f});  // toward y 174, still B: kept
    motor.SetVelocidadVertical(-1.0f);
    SaltoPeaton::PasoCaida(motor);
    EXPECT_NEAR(motor.GetDesplazamiento()->destino.y, 150.0f + 24.0f, 1e-3);
    EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), -4.0f);
    motor.SetVectorVelocidad({0.0f, 100.0f});  // out of the scene: no floor there
    SaltoPeaton::PasoCaida(motor);
    EXPECT_FLOAT_EQ(motor.GetDesplazamiento()->destino.y, 150.0f);
    EXPECT_FLOAT_EQ(motor.GetDesplazamiento()->destino.z, 80.0f - 4.0f);
    EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), -7.0f);
}

// The arc step's progress runs from 1/N with the whole count left to 1 with one tick left: a
// vault's first step rises by the arc's value at 1/N, and a jump off an edge hands over to the fall
// at the very end of its arc, 23.5 below its start.
TEST_F(SaltoPeatonTest, TheArcStepTakesOneNthAtTheFullCountAndTheWholeArcAtOne)
{
    Baranda(110, 180, 50, 10, true, true);
    En(140, 80, a2, SUR);
    ASSERT_TRUE(motor.SaltaValla(&valla));
    const int32_t n = Frames(ANIM_SALTO_BARANDA_T1) + Frames(ANIM_SALTO_BARANDA_T2);
    ASSERT_EQ(motor.GetCuentaAnimacion(), n);
    const Vector3D inicio = yo.GetPosicion();
    SaltoPeaton::PasoParabola(motor, n);
    const float u = 1.0f / static_cast<float>(n);
    const Desplazamiento& d = *motor.GetDesplazamiento();
    EXPECT_NEAR(d.destino.z, inicio.z + u * (u * motor.GetCoefSaltoA() + motor.GetCoefSaltoB()), 1e-4);
    EXPECT_NEAR(d.destino.y, inicio.y + motor.GetPasoSalto().y, 1e-4);
    EXPECT_EQ(d.poligono, a2);

    En(150, 150, alto, SUR);
    ASSERT_TRUE(motor.AtraviesaPaso(bordeA2));
    for (int32_t i = 0; i < 200 && motor.GetEstadoPeaton() != EP_CAYENDO; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_NEAR(yo.GetPosicion().z, 45.0f - 23.5f, 1e-3);
}

// A fall step keeps the character's x and y, only lowering it, over a floor that is not walkable
// or that is not the landing floor set; over the landing floor it moves on.
TEST_F(SaltoPeatonTest, AFallStepMovesOnlyOverAWalkableFloorItMayLandOn)
{
    struct Caso {
        const char* que;
        bool transitable;
        char aterrizaje;  // the landing floor set: '-' none, 'A' A2, 'B' B
        bool avanza;
    };
    for (const Caso& c :
         {Caso{"walkable, no landing floor", true, '-', true}, Caso{"not walkable", false, '-', false},
          Caso{"another landing floor", true, 'A', false}, Caso{"its landing floor", true, 'B', true}}) {
        SCOPED_TRACE(c.que);
        En(150, 150, alto, SUR);
        yo.PonPosicion({150, 150, 80});
        motor.SetAterrizajeSalto({}, c.aterrizaje == 'A' ? a2 : c.aterrizaje == 'B' ? alto : nullptr);
        motor.SetVectorVelocidad({0.0f, 30.0f});
        motor.SetVelocidadVertical(-1.0f);
        if (!c.transitable) alto->flags &= ~POLIGONO_TRANSITABLE;
        SaltoPeaton::PasoCaida(motor);
        alto->flags |= POLIGONO_TRANSITABLE;
        const Desplazamiento& d = *motor.GetDesplazamiento();
        EXPECT_FLOAT_EQ(d.destino.x, 150.0f);
        EXPECT_NEAR(d.destino.y, c.avanza ? 150.0f + 0.8f * 30.0f : 150.0f, 1e-4);
        EXPECT_FLOAT_EQ(d.destino.z, 79.0f);
        EXPECT_EQ(d.poligono, alto);
        EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), -4.0f);
    }
}

TEST_F(SaltoPeatonTest, AJumpOffTheEdgeHandsOverToAFallAtThirteenAndLands)
{
    En(150, 150, alto, SUR);
    ASSERT_TRUE(motor.AtraviesaPaso(bordeA2));
    for (int32_t i = 0; i < 200 && motor.GetEstadoPeaton() != EP_CAYENDO; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), -13.0f);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_CAYENDO);
    float antes = motor.GetVelocidadVertical();
    while (motor.GetEstadoPeaton() == EP_CAYENDO) {
        motor.InicioTick();
        if (motor.GetEstadoPeaton() == EP_CAYENDO) {
            EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), antes - 3.0f);
            antes = motor.GetVelocidadVertical();
        }
    }
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ATERRIZANDO);
    EXPECT_EQ(yo.GetPoligono(), a2);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    Anda();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
}

// ---- Vaults and falls --------------------------------------------------------------------------------

TEST_F(SaltoPeatonTest, AVaultOverTheLedgeEdgeBecomesAFallFromItsEnd)
{
    // A railing on B's border: jumping it from B lands 20.56 beyond, 45 lower in A2.
    Baranda(110, 180, 100.5f, 10, true, true);
    En(140, 130, alto, SUR);
    ASSERT_TRUE(motor.SaltaValla(&valla));
    for (int32_t i = 0; i < 200 && motor.GetEstadoPeaton() == EP_SALTANDO_BARANDA; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_NEAR(motor.GetVelocidadVertical(), -14.3671f, 1e-3);
    EXPECT_NEAR(motor.GetVectorVelocidad()->y, -2.0333f, 1e-3);
    EXPECT_NEAR(motor.GetVectorVelocidad()->x, 0.0f, 1e-3);
    Anda();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), a2);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
}

TEST_F(SaltoPeatonTest, AFallStoppedByTheFloorRuleEndsWhereItIs)
{
    En(150, 150, alto, SUR);
    yo.PonPosicion({150, 150, 80});
    motor.EmpiezaCaida();
    motor.SetVelocidadVertical(-2.0f);
    alto->flags &= ~POLIGONO_TRANSITABLE;  // the step is refused
    motor.InicioTick();
    alto->flags |= POLIGONO_TRANSITABLE;
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
}

// A vault ends its arc 38.3671 below its start: a floor more than 3 below that turns the end into
// a fall, a floor within 3 of it is landed on. A railing of 10 on a floor at 0 (y below 50), with
// the floor beyond it at -41 or at -42.
TEST_F(SaltoPeatonTest, AVaultEndingMoreThanThreeAboveTheFloorBecomesAFall)
{
    struct Caso {
        float suelo;
        int32_t estado;
    };
    for (const Caso& c : {Caso{-41.0f, EP_ATERRIZANDO}, Caso{-42.0f, EP_CAYENDO}}) {
        SCOPED_TRACE(c.suelo);
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 50, 0);
        prueba::Caja(malla, 0, 50, 200, 100, c.suelo);
        lista = prueba::CargaEscena(malla.Termina("ESCALON", {}));
        ASSERT_TRUE(lista);
        PoligonoMapa* arriba = &prueba::Poligono(*lista->GetGeometria(0), 0);
        PoligonoMapa* abajo = &prueba::Poligono(*lista->GetGeometria(0), 1);
        sala = arriba;
        Baranda(20, 180, 45, 10, true, true);
        En(100, 30, arriba, NORTE);
        ASSERT_TRUE(motor.SaltaValla(&valla));
        for (int32_t i = 0; i < 200 && motor.GetEstadoPeaton() == EP_SALTANDO_BARANDA; ++i) motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        if (c.estado == EP_CAYENDO) {
            EXPECT_NEAR(motor.GetVelocidadVertical(), -14.3671f, 1e-3);
            EXPECT_NEAR(motor.GetVectorVelocidad()->y, 2.0333f, 1e-3);
        } else {
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, c.suelo);
        }
        Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(yo.GetPoligono(), abajo);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, c.suelo);
    }
}

// ---- The save --------------------------------------------------------------------------------------

TEST_F(SaltoPeatonTest, AJumpSavedInTheAirGoesOnAfterLoading)
{
    En(150, 150, alto, SUR);
    ASSERT_TRUE(motor.AtraviesaPaso(bordeA2));
    for (int32_t i = 0; i < 4; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_SALTANDO_PRECIPICIO);
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    auto graba = [](MotorPeaton& m) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
    };
    const std::vector<uint8_t> bytes = graba(motor);
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream semilla(std::string(dir) + "/peaton_saltando_precipicio", std::ios::binary);
        semilla.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    MotorPeaton otro;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(graba(otro), bytes);
    // Both go on to the same place.
    yo.SetMotor(&otro);
    for (int32_t i = 0; i < 200 && otro.GetEstadoMotor() == MOV_EN_CURSO; ++i) otro.InicioTick();
    EXPECT_EQ(otro.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), a2);
}

}  // namespace

namespace {

// A character placed in the air no longer hangs there: it falls and lands on the floor below.
TEST_F(SaltoPeatonTest, ACharacterPlacedInTheAirFallsAndLands)
{
    En(150, 50, a2, SUR);
    const Vector3D arriba{150.0f, 50.0f, 60.0f};
    ASSERT_TRUE(motor.IrAPosicionEscenario(a2, &arriba, SUR, true, 0));
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO);
    std::vector<int32_t> estados{motor.GetEstadoPeaton()};
    for (int32_t i = 0; i < 200 && (estados.back() == EP_CAYENDO || estados.back() == EP_ATERRIZANDO); ++i) {
        motor.InicioTick();
        if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
    }
    ASSERT_EQ(estados.size(), 3u);
    EXPECT_EQ(estados[1], EP_ATERRIZANDO);
    EXPECT_TRUE(estados[2] == EP_FINALIZANDO || estados[2] == EP_NORMAL) << estados[2];
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
}

// A fall that will not hurt starts its landing animation on the tick before it meets the floor;
// one that hurts (an allied character with no safe height) does not start it in the air.
TEST_F(SaltoPeatonTest, AHarmlessFallStartsItsLandingOneTickEarly)
{
    struct Caso {
        int32_t bando;
        bool anticipa;
    };
    for (const Caso& c : {Caso{BANDO_ALEMAN, true}, Caso{BANDO_ALIADO, false}}) {
        SCOPED_TRACE(c.bando);
        En(150, 50, a2, SUR);
        yo.SetBandoActual(c.bando);
        const Vector3D arriba{150.0f, 50.0f, 60.0f};
        ASSERT_TRUE(motor.IrAPosicionEscenario(a2, &arriba, SUR, true, 0));
        int32_t enElAire = -1, tick = 0;
        for (; tick < 200 && motor.GetEstadoPeaton() == EP_CAYENDO; ++tick) {
            motor.InicioTick();
            if (enElAire < 0 && motor.GetEstadoPeaton() == EP_CAYENDO &&
                motor.GetPeticion().GetUltimaUnaVez() == ANIM_SALTO_BARANDA_T4) {
                enElAire = tick;
            }
        }
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_ATERRIZANDO);
        EXPECT_EQ(enElAire, c.anticipa ? tick - 2 : -1);
        if (c.anticipa) {
            // Landed, the animation already running is counted from its full length.
            EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), ANIM_SALTO_BARANDA_T4);
            EXPECT_EQ(motor.GetCuentaAnimacion(), Frames(ANIM_SALTO_BARANDA_T4));
        }
        Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    }
}

}  // namespace

namespace {

// A body falling on a creature is put down beside it, on the floor, and its move ends.
TEST_F(SaltoPeatonTest, ABodyFallingOnACreatureIsPutBesideIt)
{
    En(150, 50, a2, SUR);
    Bicho otro;
    auto* v = new VolumenColision;
    v->SetCilindro(44.0f, 12.0f);
    otro.SetVolumenColision(v);
    otro.SetNombre("Debajo");
    otro.SetPoligono(a2);
    otro.PonPosicion({150.0f, 50.0f, 0.0f});
    otro.SetCargado(1);
    otro.SetTipoColision(1);  // a lower class stops the falling body
    yo.SetTipoColision(2);
    a2->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    a2->ocupantes.Inicializa(4, 4);
    const int32_t i = a2->ocupantes.Anade(1);
    a2->ocupantes[i] = std::make_unique<ReferenciaSolido>();
    a2->ocupantes[i]->SetBicho(&otro);
    const Vector3D arriba{150.0f, 50.0f, 80.0f};
    ASSERT_TRUE(motor.IrAPosicionEscenario(a2, &arriba, SUR, true, 0));
    for (int32_t t = 0; t < 100 && motor.GetEstadoPeaton() == EP_CAYENDO; ++t) motor.InicioTick();
    a2->ocupantes.Libera();
    a2->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    EXPECT_NE(motor.GetEstadoPeaton(), EP_ATERRIZANDO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    const float dx = yo.GetPosicion().x - 150.0f;
    const float dy = yo.GetPosicion().y - 50.0f;
    EXPECT_GE(std::sqrt(dx * dx + dy * dy), 24.0f);
}

}  // namespace

namespace {

// Records the impacts the bicho receives, with their templates.
class ComporImpactos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo != EVENTO_IMPACTO || parametro == nullptr) return;
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        plantillas.push_back(impacto->descriptor != nullptr ? impacto->descriptor->codigo : -1);
    }
    std::vector<int32_t> plantillas;
};

// A body falling on a creature that fills the whole floor has no place beside it: it is hit (the
// impact of a body fallen on a creature), and put nowhere else.
TEST_F(SaltoPeatonTest, ABodyFallingOnACreatureWithNoRoomBesideItIsHit)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 20, 20, 0);
    lista = prueba::CargaEscena(malla.Termina("CELDA", {}));
    ASSERT_TRUE(lista);
    PoligonoMapa* celda = &prueba::Poligono(*lista->GetGeometria(0), 0);
    sala = celda;
    En(10, 10, celda, SUR);
    auto* oido = new ComporImpactos;
    yo.SetCompor(oido);
    Bicho otro;
    auto* v = new VolumenColision;
    v->SetCilindro(44.0f, 12.0f);
    otro.SetVolumenColision(v);
    otro.SetNombre("Debajo");
    otro.SetPoligono(celda);
    otro.PonPosicion({10.0f, 10.0f, 0.0f});
    otro.SetCargado(1);
    otro.SetTipoColision(1);
    yo.SetTipoColision(2);
    celda->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    celda->ocupantes.Inicializa(4, 4);
    const int32_t i = celda->ocupantes.Anade(1);
    celda->ocupantes[i] = std::make_unique<ReferenciaSolido>();
    celda->ocupantes[i]->SetBicho(&otro);
    const Vector3D arriba{10.0f, 10.0f, 80.0f};
    ASSERT_TRUE(motor.IrAPosicionEscenario(celda, &arriba, SUR, true, 0));
    for (int32_t t = 0; t < 100 && motor.GetEstadoPeaton() == EP_CAYENDO && oido->plantillas.empty(); ++t)
        motor.InicioTick();
    celda->ocupantes.Libera();
    celda->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    EXPECT_EQ(oido->plantillas, (std::vector<int32_t>{10}));
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 10.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 10.0f);
    EXPECT_GT(yo.GetPosicion().z, 0.0f);  // still above the creature it fell on
    yo.SetCompor(nullptr);
}

}  // namespace

// The requests of the back against a wall (pressing against it, sliding along it, leaving it), of
// the head-first jump and the dives into water, and of posting at a corner, through the real motor
// in a room 200 by 100 whose bottom wall runs from (0, 0) to (200, 0).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Motores/Peaton/ParedPeaton.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "PeatonEnSala.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr uint32_t GRADO = 11930464;
constexpr uint32_t PARED = 0x1000000u;
constexpr uint32_t PARED_CONTINUA = 0x100000u;

TEST(ParametroEnRecta, ProjectsAndAnswersZeroWhenItCannot)
{
    struct Caso {
        const char* que;
        Punto2D punto, origen, d;
        float t;
    } const casos[] = {
        {"half way", {5, 3}, {0, 0}, {10, 0}, 0.5f},
        {"behind the origin", {-5, 3}, {0, 0}, {10, 0}, -0.5f},
        {"beyond the end", {30, 0}, {10, 0}, {10, 0}, 2.0f},
        {"square across the line", {0, 7}, {0, 0}, {10, 0}, 0.0f},
        {"a zero direction", {5, 3}, {0, 0}, {0, 0}, 0.0f},
        {"a vanishing direction", {1e30f, 0}, {0, 0}, {1e-30f, 0}, 0.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_FLOAT_EQ(ParametroEnRecta(c.punto, c.origen, c.d), c.t);
    }
}

class ParedPeticiones : public prueba::PeatonEnSala {
protected:
    // The soldier at (100, 50) facing `rumbo`; the bottom wall a wall that goes on round the right.
    void Arranca(uint32_t rumbo)
    {
        Prepara({});
        yo.SetAngulo(rumbo);
        abajo = &prueba::Tramo(*sala, 0, 0, 200, 0);
        derecha = &prueba::Tramo(*sala, 200, 0, 200, 100);
        abajo->flags |= PARED | PARED_CONTINUA;
        derecha->flags |= PARED | PARED_CONTINUA;
    }
    int32_t Anda(int32_t maximo = 400)
    {
        const int32_t estado = motor.GetEstadoPeaton();
        int32_t ticks = 0;
        while (ticks < maximo && motor.GetEstadoPeaton() == estado) {
            motor.InicioTick();
            ++ticks;
        }
        return ticks;
    }
    TramoPoligono* abajo = nullptr;
    TramoPoligono* derecha = nullptr;
};

// Pressed against the wall at the nearest point, 0.1 out: facing away from it already, the
// character is against it at once; otherwise it turns first and then rests against it.
TEST_F(ParedPeticiones, PressingAgainstAWallTurnsAwayFromItFirst)
{
    struct Caso {
        const char* que;
        uint32_t rumbo;
        int32_t estadoMotor;
        int32_t estadoPeaton;
    } const casos[] = {
        {"facing away", 90 * GRADO, MOV_TERMINADO, EP_PEGADO_PARED},
        {"facing along it", 0, MOV_EN_CURSO, EP_PARED_GIRANDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Arranca(c.rumbo);
        motor.PegarseAPared(abajo);
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estadoPeaton);
        EXPECT_NEAR(yo.GetPosicion().x, 100.0f, 1e-4f);
        EXPECT_NEAR(yo.GetPosicion().y, 0.1f, 1e-4f);
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_PEGADO_PARED);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetActividad(), ACT_PARED);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_PEGADO_PARED);
        EXPECT_NEAR(static_cast<double>(yo.GetAngulo()), 90.0 * GRADO, GRADO);
    }
}

TEST_F(ParedPeticiones, PressingAgainstWhatIsNoWallIsRefused)
{
    Arranca(90 * GRADO);
    abajo->flags &= ~PARED;
    motor.PegarseAPared(abajo);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_NEAR(yo.GetPosicion().y, 50.0f, 1e-4f);
    motor.PegarseAPared(nullptr);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    // Sliding asks for a wall to be against.
    motor.IrPegadoAPared(&yo.GetPosicion());
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
}

// The side of the slide and its layer-3 code: toward the edge's end 10, otherwise 11; a target
// exactly beside the character is not toward the end.
TEST_F(ParedPeticiones, TheSlideGoesTowardTheTargetsSide)
{
    struct Caso {
        const char* que;
        float x;
        bool lado;
        int32_t capa;
    } const casos[] = {
        {"ahead", 150, true, 10},
        {"behind", 50, false, 11},
        {"beside", 100, false, 11},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Arranca(90 * GRADO);
        motor.PegarseAPared(abajo);
        const Vector3D objetivo{c.x, 0.0f, 0.0f};
        motor.IrPegadoAPared(&objetivo);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_PARED_MOVIENDO);
        EXPECT_EQ(motor.IsLadoPared(), c.lado);
        EXPECT_EQ(motor.GetPeticion().GetCapa2(), c.capa);
        EXPECT_EQ(motor.GetPeticion().GetBase(), 0);
    }
}

// Sliding past the end of a wall that goes on: round the corner, up the right wall, facing away
// from it; then leaving the wall.
TEST_F(ParedPeticiones, TheSlideFollowsTheCornerAndTheWallIsLeft)
{
    Arranca(90 * GRADO);
    motor.PegarseAPared(abajo);
    const Vector3D objetivo{200.0f, 60.0f, 0.0f};
    motor.IrPegadoAPared(&objetivo);
    Anda();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PEGADO_PARED);
    EXPECT_EQ(motor.GetTramoPared(), derecha);
    EXPECT_NEAR(yo.GetPosicion().x, 199.9f, 1e-3f);
    EXPECT_NEAR(static_cast<double>(yo.GetAngulo()), 2147483648.0, 2.0);

    EXPECT_EQ(motor.DespegarseDePared(), 1);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    // Not against a wall any more: nothing to leave.
    const Vector3D antes = yo.GetPosicion();
    EXPECT_EQ(motor.DespegarseDePared(), 0);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(yo.GetPosicion(), antes);
}

// A character pressed against a wall saved with the slide under way goes on alike after loading.
TEST_F(ParedPeticiones, ASlideSavedHalfWayGoesOnAlike)
{
    class Tramos : public MundoGrabaCargaBichos {
    public:
        using MundoGrabaCargaBichos::MundoGrabaCargaBichos;
        PoligonoMapa* DuenoTramo(const TramoPoligono* t, int32_t& indice) override
        {
            indice = static_cast<int32_t>(t - t->poligono->tramos);
            return t->poligono;
        }
        TramoPoligono* GetTramo(PoligonoMapa* p, int32_t i) override
        {
            return p != nullptr && i >= 0 && i < p->numTramos ? &p->tramos[i] : nullptr;
        }
    } mundo({&yo}, lista->GetGeometria(0));
    Arranca(0);
    motor.PegarseAPared(abajo);
    Anda();
    const Vector3D objetivo{150.0f, 0.0f, 0.0f};
    motor.IrPegadoAPared(&objetivo);
    for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor.Serializa(d, f); });
    const Vector3D posicion = yo.GetPosicion();
    const uint32_t rumbo = yo.GetAngulo();
    const int32_t ticks = Anda();
    const Vector3D fin = yo.GetPosicion();
    yo.PonPosicion(posicion);
    yo.SetAngulo(rumbo);
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }), bytes);
    int32_t ticksCargado = 0;
    while (ticksCargado < 400 && cargado.GetEstadoPeaton() == EP_PARED_MOVIENDO) {
        cargado.InicioTick();
        ++ticksCargado;
    }
    EXPECT_EQ(ticksCargado, ticks);
    EXPECT_EQ(yo.GetPosicion(), fin);
}

// In a strip thinner than the wall offset the character stands at 0.95 of the room there is.
class ParedEstrecha : public ParedPeticiones {
protected:
    void SetUp() override
    {
        ParedPeticiones::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 0.05f, 0);
        lista = prueba::CargaEscena(malla.Termina("ESTRECHA", {}));
        ASSERT_TRUE(lista);
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
    }
};

TEST_F(ParedEstrecha, TheCharacterStandsAtNinetyFivePercentOfTheDepth)
{
    Prepara({});
    yo.PonPosicion({100.0f, 0.02f, 0.0f});
    yo.SetAngulo(90 * GRADO);
    TramoPoligono* pared = &prueba::Tramo(*sala, 0, 0, 200, 0);
    pared->flags |= PARED | PARED_CONTINUA;
    motor.PegarseAPared(pared);
    ASSERT_EQ(motor.GetActividad(), ACT_PARED);
    const Vector3D objetivo{150.0f, 0.0f, 0.0f};
    motor.IrPegadoAPared(&objetivo);
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().x, 101.0f, 1e-3f);
    EXPECT_NEAR(yo.GetPosicion().y, 0.05f * 0.95f, 1e-5f);
}

// ---- The head-first jump and the dives -------------------------------------------------------------

// The jump's arc peaks 40 above its start and ends the landing's height change from it; the
// flight covers the landing's reach over the take-off's frames along the heading.
TEST_F(ParedPeticiones, TheHeadFirstJumpSetsItsArc)
{
    struct Caso {
        const char* que;
        float dz;
        float b;
    } const casos[] = {
        {"landing 40 up", 40.0f, 80.0f},
        {"landing level", 0.0f, (std::sqrt(1.0f) + 1.0f) * 80.0f},
        {"landing 50 down", -50.0f, (std::sqrt(90.0f * 0.025f) + 1.0f) * 80.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string t2 = "TIRAR_CABEZA_T2 .POSRELGEN ( 0 30 " + std::to_string(c.dz) + " )";
        Prepara({"TIRAR_CABEZA_T1", t2});
        const Vector3D punto{50.0f, 40.0f, 0.0f};
        motor.TirarseDeCabeza(&punto, sala, static_cast<int32_t>(90 * GRADO));
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO_122);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_SALTANDO);
        EXPECT_EQ(yo.GetPosicion(), punto);
        EXPECT_EQ(yo.GetAngulo(), 90 * GRADO);
        EXPECT_FLOAT_EQ(motor.GetCoefSaltoB(), c.b);
        EXPECT_FLOAT_EQ(motor.GetCoefSaltoA(), c.dz - c.b);
        const float n = static_cast<float>(yo.GetFramesAnimacion(ANIM_TIRAR_CABEZA_T1));
        EXPECT_NEAR(motor.GetPasoSalto().x, 0.0f, 1e-4f);
        EXPECT_NEAR(motor.GetPasoSalto().y, 30.0f / n, 1e-4f);
    }
}

// The dives: facing the water the dive starts at once, otherwise the character turns to it first;
// the dive toward a point goes head first or not as asked. Refused outside free movement.
TEST_F(ParedPeticiones, TheDivesStartAtOnceOrTurnFirst)
{
    const Vector3D punto{60.0f, 50.0f, 0.0f};
    const Vector3D objetivo{60.0f, 90.0f, 0.0f};
    struct Caso {
        const char* que;
        int32_t tipo;  // 0 Zambulle, 1 toward a point head first, 2 toward a point plain
        uint32_t rumbo;
        int32_t estado;
    } const casos[] = {
        {"facing", 0, 90 * GRADO, EP_AGUA_ZAMBULLIDA},
        {"turning", 0, 0, EP_AGUA_ZAMBULLIDA_APROXIMA},
        {"one degree off", 0, 91 * GRADO, EP_AGUA_ZAMBULLIDA},
        {"two degrees off", 0, 92 * GRADO, EP_AGUA_ZAMBULLIDA_APROXIMA},
        {"head first toward a point", 1, 90 * GRADO, EP_AGUA_ZAMBULLIDA_2},
        {"plain toward a point", 2, 90 * GRADO, EP_AGUA_ZAMBULLIDA_3},
        {"turning toward a point", 1, 0, EP_AGUA_ZAMBULLIDA_APROXIMA_2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        yo.SetAngulo(c.rumbo);
        const bool empezada = c.tipo == 0 ? motor.Zambulle(&punto, sala, 90 * GRADO)
                                          : motor.SaltaAlAguaDeCabezaEnRuta(&punto, sala, 90 * GRADO, &objetivo, sala,
                                                                            c.tipo == 1 ? 1 : 0);
        EXPECT_TRUE(empezada);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 60.0f);
        EXPECT_FLOAT_EQ(motor.GetPosReferencia().y, c.tipo == 0 ? 100.0f : 90.0f);
    }
    Prepara({});
    EXPECT_FALSE(motor.SaltaAlAguaDeCabezaEnRuta(&punto, sala, 0, &objetivo, nullptr, 1));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

// ---- Posting at a corner ------------------------------------------------------------------------

// The room with a yard below it (y from -50 to 0): the room's bottom edge is a corner edge with a
// twin.
class Apostado : public ParedPeticiones {
protected:
    void SetUp() override
    {
        ParedPeticiones::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 100, 0);
        prueba::Caja(malla, 0, -50, 200, 0, 0);
        lista = prueba::CargaEscena(malla.Termina("PATIO", {}));
        ASSERT_TRUE(lista);
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
    }
};

// Posted at the corner edge facing away from it, leaning out (half a turn over the animation, the
// side deciding the sense) and back to the exact post, and the posting ended.
TEST_F(Apostado, PostingLeaningOutAndBack)
{
    for (const uint8_t lado : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(lado);
        Prepara({"VOLVER_ESQUINA .POSRELGEN ( 0 8 0 )"});
        yo.SetAngulo(90 * GRADO);
        TramoPoligono* esquina = &prueba::Tramo(*sala, 0, 0, 200, 0);
        ASSERT_NE(esquina->gemelo, nullptr);
        motor.AproximaAObjeto(esquina, lado, ANIM_QUIETO, ANIM_QUIETO, ANIM_VOLVER_ESQUINA, ANIM_QUIETO);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_APOSTADO);
        EXPECT_EQ(motor.GetActividad(), ACT_APOSTADO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_APOSTADO_ESQUINA);
        const Vector3D puesto = yo.GetPosicion();
        EXPECT_NEAR(puesto.y, 0.1f, 1e-4f);
        // Coming back before leaning out does nothing.
        EXPECT_FALSE(motor.SaleDeObjeto());
        ASSERT_TRUE(motor.EntraEnObjeto());
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_APOSTADO_SALIENDO);
        const int32_t n = motor.GetCuentaAnimacion();
        ASSERT_GT(n, 1);
        const uint32_t giro = 0x80000000u / static_cast<uint32_t>(n);
        EXPECT_NEAR(motor.GetPasoSalto().y, 8.0f / static_cast<float>(n), 1e-4f);
        motor.InicioTick();
        EXPECT_EQ(yo.GetAngulo(), 90 * GRADO + (lado ? giro : 0u - giro));
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_APOSTADO_FUERA);
        ASSERT_TRUE(motor.SaleDeObjeto());
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_APOSTADO);
        EXPECT_EQ(yo.GetPosicion(), puesto);
        EXPECT_TRUE(motor.TerminaUsoObjeto());
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    }
    // Ending a posting that is not there is refused.
    EXPECT_FALSE(motor.TerminaUsoObjeto());
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

TEST_F(Apostado, PostingNeedsAnEdgeWithATwinAndFreeMovement)
{
    Prepara({});
    // The room's top edge is a border: no twin.
    TramoPoligono* borde = &prueba::Tramo(*sala, 200, 100, 0, 100);
    ASSERT_EQ(borde->gemelo, nullptr);
    motor.AproximaAObjeto(borde, 1, ANIM_QUIETO, ANIM_QUIETO, ANIM_QUIETO, ANIM_QUIETO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    // Against a wall is not free movement.
    TramoPoligono* esquina = &prueba::Tramo(*sala, 0, 0, 200, 0);
    esquina->flags |= PARED;
    yo.SetAngulo(90 * GRADO);
    motor.PegarseAPared(esquina);
    ASSERT_EQ(motor.GetActividad(), ACT_PARED);
    motor.AproximaAObjeto(esquina, 1, ANIM_QUIETO, ANIM_QUIETO, ANIM_QUIETO, ANIM_QUIETO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(motor.GetActividad(), ACT_PARED);
}

}  // namespace

// The fence, wall, climbing-wall and ledge actions on the demo world's commando, driven by the
// tests' own behaviour (AndantePrueba.h), at the foot of the plateau's south side (the climbable
// wall from the ground at 0 to the rock at 80, along y = 300).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AndantePrueba.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUEncaramarse.h"
#include "Juego/Personajes/AUEscalar.h"
#include "Juego/Personajes/AUIrPegaoAPared.h"
#include "Juego/Personajes/AUSaltarValla.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"

namespace {

using prueba::Andante;

constexpr float X = 2310.0f;
constexpr uint32_t NORTE_NEGATIVO = 0xC0000000u;  // facing -y, toward the plateau

// A motor that only records the ledge climb it is asked for and answers a fixed state word.
class MotorEspia : public Motor {
public:
    void Encaramarse(TramoPoligono* t, const Vector3D* a, const Vector3D* b) override
    {
        tramo = t;
        inicio = a != nullptr ? *a : Vector3D{-1, -1, -1};
        referencia = b != nullptr ? *b : Vector3D{-1, -1, -1};
        ++llamadas;
    }
    TramoPoligono* tramo = nullptr;
    Vector3D inicio, referencia;
    int32_t llamadas = 0;
};

class AccionesPared : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        GeometriaEscenario* geometria = comando->GetPoligono()->geometria;
        suelo = geometria->GetPoligonoEnPunto(X, 330.0f);
        meseta = geometria->GetPoligonoEnPunto(X, 280.0f);
        ASSERT_NE(suelo, nullptr);
        ASSERT_NE(meseta, nullptr);
        tramo = suelo->BuscaTramoVecino(meseta);
        ASSERT_NE(tramo, nullptr);
        // A walkable polygon that shares no edge with the ground below the plateau.
        for (int32_t i = 0; lejano == nullptr; ++i) {
            PoligonoMapa* p = geometria->GetPoligonoPorIndice(i);
            if (p == nullptr) break;
            if (p != suelo && p->IsTransitable() && !suelo->IsVecino(p)) lejano = p;
        }
        ASSERT_NE(lejano, nullptr);
        yPie = tramo->origen->y;
        comando->SetPosicion({X, yPie + 60.0f, 0.0f}, suelo, NORTE_NEGATIVO);
    }
    void TearDown() override { andante.reset(); }

    template <class A>
    A* Instala()
    {
        auto* accion = new A;
        EXPECT_EQ(accion->Configura(nullptr), 0);
        EXPECT_EQ(accion->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(accion);
        return accion;
    }
    PosMundo Abajo(float separacion = 20.0f) const { return {X, yPie + separacion, 0.0f, suelo}; }
    PosMundo Arriba() const { return {X, yPie - 20.0f, 80.0f, meseta}; }
    Orden DosPuntos(int32_t tipo, const PosMundo& a, const PosMundo& b)
    {
        Orden orden;
        orden.SetTipo(tipo);
        orden.Get<ParametrosDosPuntos>()->posA = a;
        orden.Get<ParametrosDosPuntos>()->posB = b;
        return orden;
    }
    template <class A>
    bool TickHasta(A* accion, int32_t estado, int32_t maximo = 600)
    {
        for (int32_t i = 0; i < maximo && accion->GetEstado() != estado; ++i) andante->Tick();
        return accion->GetEstado() == estado;
    }
    // The "SAHI" noises pending in the world.
    int32_t Aterrizajes()
    {
        int32_t n = 0;
        CIteradorLista<Ruido*> it;
        for (it.Inicia(&escena.GetMundo().Gestores().GetGestorRuidos()->pendientes, true); !it.IsFinal(); it.Avanza())
            if (it.Actual()->codigo == CodigoCuatroLetras("SAHI")) ++n;
        it.Termina();
        return n;
    }
    MotorPeaton* Motor() { return static_cast<MotorPeaton*>(comando->GetMotor()); }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<Andante> andante;
    PoligonoMapa* suelo = nullptr;
    PoligonoMapa* meseta = nullptr;
    PoligonoMapa* lejano = nullptr;
    TramoPoligono* tramo = nullptr;
    float yPie = 0.0f;
};

// ---- The fence -------------------------------------------------------------------------------------

class AccionValla : public AccionesPared {
protected:
    Orden OrdenValla(const PosMundo& a, const PosMundo& b)
    {
        Orden orden;
        orden.SetTipo(V_SALTA_VALLA);
        ParametrosValla* p = orden.Get<ParametrosValla>();
        p->valla = &valla;
        p->posA = a;
        p->posB = b;
        return orden;
    }
    // A railing 10 high across the ground, 15 beyond the side the commando walks to, jumpable
    // both ways.
    void SetUp() override
    {
        AccionesPared::SetUp();
        datos.posIni = {X - 60.0f, yPie + 45.0f, 0.0f};
        datos.posFin = {X + 60.0f, yPie + 45.0f, 0.0f};
        datos.altura = 10.0f;
        datos.haciaDerecha = datos.haciaIzquierda = 1;
        valla.PonTipoCompor(TIPO_VALLA);
        valla.SetDatosTipo(&datos);
    }
    DatosValla datos;
    Bicho valla;
};

// With one side on the floor the commando walks to it; landing the vault is heard, a blocked vault
// is not.
class VallaSaltada : public AccionValla, public ::testing::WithParamInterface<bool> {};

TEST_P(VallaSaltada, TheVaultIsHeardUnlessItIsBlocked)
{
    const bool bloqueado = GetParam();
    AUSaltarValla* accion = Instala<AUSaltarValla>();
    andante->Ordena(OrdenValla(PosMundo{}, Abajo(30.0f)));
    ASSERT_EQ(accion->GetEstado(), AUSaltarValla::VALLA_ANDANDO);
    EXPECT_EQ(accion->GetValla(), &valla);
    ASSERT_TRUE(TickHasta(accion, AUSaltarValla::VALLA_SALTANDO));
    // At the railing, on the side walked to.
    EXPECT_LT(comando->GetPosicion().y, yPie + 45.0f);
    EXPECT_GT(comando->GetPosicion().y, yPie + 15.0f);
    EXPECT_FALSE(accion->IsCancelable());
    if (bloqueado) Motor()->FinalizaMovimiento();
    int32_t oidos = 0;
    for (int32_t i = 0; i < 300 && accion->IsActiva(); ++i) {
        andante->Tick();
        oidos += Aterrizajes();
    }
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_EQ(oidos, bloqueado ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(LandedOrBlocked, VallaSaltada, ::testing::Values(false, true));

TEST_F(AccionValla, NoSideOnTheFloorIsNoWalk)
{
    AUSaltarValla* accion = Instala<AUSaltarValla>();
    andante->Ordena(OrdenValla(PosMundo{}, PosMundo{}));
    EXPECT_FALSE(accion->IsActiva());
    ParametrosPersonaje registro;
    accion->EntregaResultado(&registro);
    EXPECT_EQ(registro.accionesPosibles3 & 0x100u, 0x100u);
}

// ---- The wall action -------------------------------------------------------------------------------

// Ordered to a wall, the commando walks there and presses against it; "V_DESPEGATE_DE_PARED"
// without a polygon only steps away from the wall and ends.
TEST_F(AccionesPared, TheCommandoPressesAgainstTheWallAndStepsAway)
{
    AUIrPegaoAPared* accion = Instala<AUIrPegaoAPared>();
    tramo->flags |= 0x1000000u;
    Orden orden;
    orden.SetTipo(V_PEGATE_A_PARED);
    orden.Get<ParametrosPared>()->tramo = tramo;
    orden.Get<ParametrosPared>()->pos = Abajo(1.0f);
    andante->Ordena(orden);
    ASSERT_EQ(accion->GetEstado(), AUIrPegaoAPared::PARED_ANDANDO);
    EXPECT_TRUE(accion->IsCancelable());
    andante->TickHastaFin(600);
    EXPECT_EQ(Motor()->GetActividad(), ACT_PARED);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_PEGADO_PARED);
    ParametrosPersonaje registro;
    accion->EntregaResultado(&registro);
    EXPECT_EQ(registro.tramoPared, tramo);

    Orden suelta;
    suelta.SetTipo(V_DESPEGATE_DE_PARED);
    andante->Ordena(suelta);
    EXPECT_FALSE(accion->IsCancelable());
    andante->TickHastaFin(100);
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_EQ(Motor()->GetActividad(), ACT_LIBRE);
    EXPECT_EQ(accion->GetTramo(), nullptr);
}

// ---- Climbing walls and ledges -----------------------------------------------------------------------

// A climb point whose two polygons share no edge is refused, with result 5.
TEST_F(AccionesPared, AClimbPointWithoutASharedEdgeIsRefused)
{
    AUEscalar* escalar = Instala<AUEscalar>();
    PosMundo otro{lejano->centro.x, lejano->centro.y, lejano->centro.z, lejano};
    andante->Ordena(DosPuntos(V_ESCALA_MURO, Abajo(), otro));
    EXPECT_FALSE(escalar->IsActiva());
    ParametrosPersonaje registro;
    EXPECT_EQ(escalar->EntregaResultado(&registro), RESULTADO_RECHAZADA);

    AUEncaramarse* encaramarse = Instala<AUEncaramarse>();
    andante->Ordena(DosPuntos(V_ENCARAMATE, Abajo(), otro));
    EXPECT_FALSE(encaramarse->IsActiva());
}

// On the wall the action waits; the grip running out makes the commando let go, and the action
// ends once the motor has stopped.
TEST_F(AccionesPared, TheGripRunningOutLetsGo)
{
    AUEscalar* accion = Instala<AUEscalar>();
    andante->Ordena(DosPuntos(V_ESCALA_MURO, Abajo(), Arriba()));
    ASSERT_EQ(accion->GetEstado(), AUEscalar::ESCALAR_ANDANDO);
    EXPECT_EQ(accion->GetTramo(), tramo);
    ASSERT_TRUE(TickHasta(accion, AUEscalar::ESCALAR_EN_MURO));
    EXPECT_FALSE(accion->IsCancelable());
    for (int32_t i = 0; i < 5; ++i) andante->Tick();
    EXPECT_EQ(Motor()->GetActividad(), ACT_ESCALA);
    ParametrosPersonaje registro;
    accion->EntregaResultado(&registro);
    EXPECT_EQ(registro.escalandoMuro, 1);
    EXPECT_TRUE(accion->ProcesaMensaje(AUEscalar::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_EQ(accion->GetEstado(), AUEscalar::ESCALAR_SOLTANDOSE);
    andante->TickHastaFin(300);
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_NE(Motor()->GetActividad(), ACT_ESCALA);
}

// A wall climb replaced by an order (reasons 1, 2 and 3) drops the commando off the wall; ended by
// itself (reason 4) it does not.
class EscalarReemplazado : public AccionesPared, public ::testing::WithParamInterface<int32_t> {};

TEST_P(EscalarReemplazado, AReplacedWallClimbDropsOffIt)
{
    const int32_t motivo = GetParam();
    AUEscalar* accion = Instala<AUEscalar>();
    andante->Ordena(DosPuntos(V_ESCALA_MURO, Abajo(), Arriba()));
    ASSERT_TRUE(TickHasta(accion, AUEscalar::ESCALAR_EN_MURO));
    for (int32_t i = 0; i < 5; ++i) andante->Tick();
    ASSERT_EQ(Motor()->GetActividad(), ACT_ESCALA);
    accion->Finaliza(motivo);
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_EQ(Motor()->GetActividad() == ACT_ESCALA, motivo == FIN_PROPIO);
}

INSTANTIATE_TEST_SUITE_P(Motivos, EscalarReemplazado,
                         ::testing::Values(FIN_ORDEN, FIN_TELETRANSPORTE, FIN_ORDEN_CORRIENDO, FIN_PROPIO));

// The ledge climb is given both points of the order: from the one walked to toward the one beyond
// the wall edge, over that edge.
TEST_F(AccionesPared, TheLedgeClimbIsGivenBothPoints)
{
    AUEncaramarse* accion = Instala<AUEncaramarse>();
    ParametrosPersonaje registro;
    accion->EntregaResultado(&registro);
    EXPECT_EQ(registro.accionesPosibles3 & AUEncaramarse::USO_ENCARAMARSE, AUEncaramarse::USO_ENCARAMARSE);
    andante->Ordena(DosPuntos(V_ENCARAMATE, Abajo(), Arriba()));
    ASSERT_EQ(accion->GetEstado(), AUEncaramarse::ENCARAMARSE_ANDANDO);
    ASSERT_EQ(accion->GetInicio().poligono, suelo);
    ASSERT_EQ(accion->GetReferencia().poligono, meseta);
    // Each tick as the helper runs it, with the spy standing in for the motor once the walk is done.
    MotorEspia espia;
    for (int32_t i = 0; i < 600 && accion->GetEstado() == AUEncaramarse::ENCARAMARSE_ANDANDO; ++i) {
        escena.Tick();
        andante->compor.gestorMovimiento->Actualiza();
        ::Motor* motor = comando->GetMotor();
        const bool llegado = andante->compor.GetEstadoMovimiento() == GM_CONSEGUIDO;
        if (llegado) comando->SetMotor(&espia);
        accion->Paso();
        comando->SetMotor(motor);
    }
    ASSERT_EQ(espia.llamadas, 1);
    EXPECT_EQ(accion->GetEstado(), AUEncaramarse::ENCARAMARSE_SUBIENDO);
    EXPECT_EQ(espia.tramo, tramo);
    EXPECT_FLOAT_EQ(espia.inicio.y, yPie + 20.0f);
    EXPECT_FLOAT_EQ(espia.referencia.y, yPie - 20.0f);
    EXPECT_FLOAT_EQ(espia.referencia.z, 80.0f);
    // While it climbs, further orders are swallowed and it cannot be cancelled.
    EXPECT_FALSE(accion->IsCancelable());
    Orden otra = DosPuntos(V_ENCARAMATE, Arriba(), Abajo());
    EXPECT_TRUE(accion->ProcesaOrden(&otra));
    EXPECT_EQ(accion->GetInicio().poligono, suelo);
    Orden ir = prueba::OrdenIrA(comando, X, yPie + 80.0f);
    EXPECT_TRUE(accion->ProcesaOrden(&ir));
    EXPECT_EQ(accion->GetEstado(), AUEncaramarse::ENCARAMARSE_SUBIENDO);
}

}  // namespace

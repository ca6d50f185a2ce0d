// The hook action on the demo world's commando, driven by a behaviour of the test's own (see
// AndantePrueba.h). The commando carries a test hook; hung, its rope falls down the plateau's
// south side (the wall from the ground at 0 to the rock at 80), and the test answers for the
// hook's behaviour, which is not in the game yet: the rope's record for the motor and for the
// action, and its occupant counts. The commando starts on the ground south of the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUUsarGarfio.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "comun/EscenaDemo.h"

namespace {

using prueba::Andante;
using prueba::OrdenDe;

constexpr float X = 2310.0f;
constexpr uint32_t NORTE_NEGATIVO = 0xC0000000u;

class AUUsarGarfioDemo : public ::testing::Test, public ServiciosSoportePeaton, public ServiciosPersonajes {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        accion = new AUUsarGarfio;
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(accion);

        GeometriaEscenario* geometria = comando->GetPoligono()->geometria;
        suelo = geometria->GetPoligonoEnPunto(X, 330.0f);
        meseta = geometria->GetPoligonoEnPunto(X, 280.0f);
        ASSERT_NE(suelo, nullptr);
        ASSERT_NE(meseta, nullptr);
        for (uint16_t i = 0; i < suelo->numTramos && pie == nullptr; ++i) {
            TramoPoligono& t = suelo->tramos[i];
            const float x0 = std::min(t.origen->x, t.destino->x), x1 = std::max(t.origen->x, t.destino->x);
            if (t.gemelo != nullptr && t.gemelo->poligono == meseta && x0 <= X && X <= x1) pie = &t;
        }
        ASSERT_NE(pie, nullptr);
        yPie = pie->origen->y;
        cuerda.longitud = 80.0f;
        cuerda.puntoArriba = {X, yPie, 80.0f};
        cuerda.puntoAbajo = {X, yPie + 12.0f, 0.0f};
        cuerda.poligonoArriba = meseta;
        cuerda.poligonoAbajo = suelo;
        cuerda.tramo = pie->gemelo;
        cuerda.tramoGemelo = pie;
        cuerda.fijado = 1;
        accionGancho.desplegado = 1;
        accionGancho.extremo1 = {X, yPie - 20.0f, 80.0f, meseta};
        accionGancho.extremo2 = {X, yPie + 20.0f, 0.0f, suelo};
        accionGancho.umbral = 200.0f;
        gancho.SetNombre("GanchoPrueba");
        gancho.PonTipoCompor(AUUsarGarfio::TIPO_GANCHO);
        gancho.SetDimCuadricula(new DimCuadricula{1, 1});
        ASSERT_EQ(comando->CogeObjeto(&gancho, 1, -1, 0), 0);
        ASSERT_EQ(comando->BuscaObjetoDeTipo(AUUsarGarfio::TIPO_GANCHO), &gancho);

        comando->SetPosicion({X, yPie + 60.0f, 0.0f}, suelo, NORTE_NEGATIVO);
        anterioresPersonajes = &GetServiciosPersonajes();
        SetServiciosSoportePeaton(this);
        PonServiciosPersonajes(this);
    }
    void TearDown() override
    {
        PonServiciosPersonajes(anterioresPersonajes);
        SetServiciosSoportePeaton(nullptr);
        if (comando != nullptr && comando->BuscaObjetoDeTipo(AUUsarGarfio::TIPO_GANCHO) == &gancho)
            comando->QuitaObjeto(&gancho);
        andante.reset();
    }

    // ---- What the hook's behaviour would answer -----------------------------------------------
    void AnadeOcupante(Bicho* s, bool, int32_t cuenta) override
    {
        if (s == &gancho) ++cuentas[cuenta];
    }
    void QuitaOcupante(Bicho* s, bool, int32_t cuenta) override
    {
        if (s == &gancho && cuentas[cuenta] > 0) --cuentas[cuenta];
    }
    const DatosGanchoMotor* GetDatosGancho(const Bicho* g) override { return g == &gancho ? &cuerda : nullptr; }
    bool GetDatosGanchoAccion(const Bicho* g, DatosGanchoAccion& d) override
    {
        if (g != &gancho) return false;
        d = accionGancho;
        return true;
    }

    Orden OrdenPunto(int32_t tipo, float x, float y)
    {
        Orden orden;
        orden.SetTipo(tipo);
        orden.Get<ParametrosPunto>()->pos = {x, y, 0.0f, suelo};
        return orden;
    }
    Orden OrdenGancho()
    {
        Orden orden;
        orden.SetTipo(V_USA_GARFIO);
        orden.Get<ParametrosBicho>()->bicho = &gancho;
        return orden;
    }
    bool TickHasta(int32_t estado, int32_t maximo = 600)
    {
        for (int32_t i = 0; i < maximo; ++i) {
            if (accion->GetEstado() == estado) return true;
            andante->Tick();
        }
        return accion->GetEstado() == estado;
    }
    MotorPeaton* Motor() { return static_cast<MotorPeaton*>(comando->GetMotor()); }
    bool Llevado() { return comando->BuscaObjetoDeTipo(AUUsarGarfio::TIPO_GANCHO) == &gancho; }
    bool CuentasACero() const
    {
        return std::all_of(cuentas.begin(), cuentas.end(), [](const auto& c) { return c.second == 0; });
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<Andante> andante;
    AUUsarGarfio* accion = nullptr;
    PoligonoMapa* suelo = nullptr;
    PoligonoMapa* meseta = nullptr;
    TramoPoligono* pie = nullptr;
    float yPie = 0.0f;
    DatosGanchoMotor cuerda;
    DatosGanchoAccion accionGancho;
    Bicho gancho;
    std::map<int32_t, int32_t> cuentas;
    ServiciosPersonajes* anterioresPersonajes = nullptr;
};

TEST_F(AUUsarGarfioDemo, LettingGoOfTheRopeIsNotThisActionsOrder)
{
    const Orden orden = OrdenDe(V_DESCUELGATE_DE_GARFIO);
    EXPECT_FALSE(accion->ProcesaOrden(&orden));
    EXPECT_FALSE(accion->IsActiva());
}

// The second point given before the first was reached: back to the first, and the rope is laid
// on arrival. Running out of grip while it lies drops the hook at the character's feet.
TEST_F(AUUsarGarfioDemo, TheSecondPointFirstSendsTheCharacterBackAndRunningOutOfGripDropsTheHook)
{
    andante->Ordena(OrdenPunto(V_GUARDA_PRIMERA_POSICION_CABLE_GARFIO, X + 60.0f, yPie + 60.0f));
    ASSERT_EQ(accion->GetEstado(), AUUsarGarfio::GARFIO_A_PUNTO_INICIAL);
    andante->Tick();
    andante->Ordena(OrdenPunto(V_PON_GARFIO, X + 60.0f, yPie + 150.0f));
    EXPECT_EQ(accion->GetEstado(), AUUsarGarfio::GARFIO_VUELTA_A_INICIAL);
    EXPECT_FALSE(accion->IsCableCreado());
    ASSERT_TRUE(TickHasta(AUUsarGarfio::GARFIO_TENDIDO));
    EXPECT_TRUE(accion->IsCableCreado());
    EXPECT_NEAR(comando->GetPosicion().x, X + 60.0f, 2.0f);
    ASSERT_TRUE(Llevado());

    EXPECT_TRUE(accion->ProcesaMensaje(AUUsarGarfio::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_FALSE(Llevado());
    EXPECT_FLOAT_EQ(gancho.GetPosicion().x, comando->GetPosicion().x);
    EXPECT_FLOAT_EQ(gancho.GetPosicion().y, comando->GetPosicion().y);
    EXPECT_EQ(gancho.GetEnUso(), 0);
}

// Ended in the middle of the throw, before the moment of placing, the hook is placed all the same.
// The wall is the plateau's west side (its south one is too deep for a hook: no floor lies where a
// rope over it would come down), named as the pointer names it, by the edge of the ground at its
// foot.
TEST_F(AUUsarGarfioDemo, AnInterruptedThrowStillPlacesTheHook)
{
    PoligonoMapa* oeste = comando->GetPoligono()->geometria->GetPoligonoEnPunto(2250.0f, 200.0f);
    ASSERT_NE(oeste, nullptr);
    TramoPoligono* pieOeste = oeste->BuscaTramoVecino(meseta);
    ASSERT_NE(pieOeste, nullptr);
    comando->SetPosicion({2230.0f, 200.0f, 0.0f}, oeste, 0);
    Orden orden;
    orden.SetTipo(V_CUELGA_GARFIO_DE_PARED);
    *orden.Get<ParametrosPared>() = {pieOeste, {2255.0f, 200.0f, 0.0f, oeste}};
    andante->Ordena(orden);
    ASSERT_EQ(accion->GetEstado(), AUUsarGarfio::GARFIO_A_COLOCAR);
    EXPECT_TRUE(accion->IsLanzar()) << "thrown from below";
    const PosMundo lugar = accion->GetPuntoGarfio();
    EXPECT_EQ(lugar.poligono, oeste);
    ASSERT_TRUE(TickHasta(AUUsarGarfio::GARFIO_COLOCANDO));
    EXPECT_FALSE(accion->IsGarfioColocado());
    accion->Finaliza(FIN_ORDEN);
    EXPECT_FALSE(Llevado());
    EXPECT_FLOAT_EQ(gancho.GetPosicion().x, lugar.x);
    EXPECT_FLOAT_EQ(gancho.GetPosicion().y, lugar.y);
    EXPECT_EQ(gancho.GetEnUso(), 0);
}

// On the rope, the first pause stops the climber, the second lets go.
TEST_F(AUUsarGarfioDemo, TwoPausesStopThenLetGo)
{
    comando->QuitaObjeto(&gancho);
    andante->Ordena(OrdenGancho());
    ASSERT_EQ(accion->GetEstado(), AUUsarGarfio::GARFIO_A_CUERDA);
    ASSERT_TRUE(TickHasta(AUUsarGarfio::GARFIO_EN_CUERDA));
    for (int32_t i = 0; i < 5; ++i) andante->Tick();
    ASSERT_EQ(Motor()->GetEstadoPeaton(), EP_GARFIO_MOVIENDO);
    andante->Ordena(OrdenDe(V_PAUSA_ESCALADA_GARFIO));
    EXPECT_EQ(accion->GetEstado(), AUUsarGarfio::GARFIO_PARADO);
    EXPECT_EQ(Motor()->GetEstadoPeaton(), EP_GARFIO_QUIETO);
    EXPECT_EQ(cuentas[OCUPANTES_QUIETOS], 1);
    andante->Ordena(OrdenDe(V_PAUSA_ESCALADA_GARFIO));
    EXPECT_EQ(accion->GetEstado(), AUUsarGarfio::GARFIO_SOLTANDOSE);
    EXPECT_EQ(Motor()->GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_TRUE(CuentasACero());
}

// A rope whose top stands more than its threshold above its foot is approached only at the foot:
// from the top floor, where the foot is out of reach, the order is refused; a gentler rope is
// grabbed at its top.
TEST_F(AUUsarGarfioDemo, ARopeTooSteepIsApproachedOnlyFromBelow)
{
    comando->QuitaObjeto(&gancho);
    for (const bool empinada : {false, true}) {
        SCOPED_TRACE(empinada);
        accionGancho.umbral = empinada ? 50.0f : 200.0f;
        comando->SetPosicion({X, yPie - 40.0f, 80.0f}, meseta, 0x40000000u);
        andante->Ordena(OrdenGancho());
        EXPECT_EQ(accion->IsActiva(), !empinada);
        if (empinada) continue;
        ASSERT_TRUE(TickHasta(AUUsarGarfio::GARFIO_EN_CUERDA));
        EXPECT_EQ(Motor()->GetGarfioEnUso(), &gancho);
        EXPECT_FALSE(Motor()->IsSubiendo()) << "on from the top";
        accion->Finaliza(FIN_ORDEN);
        Motor()->ParaEnCuerda();
        for (int32_t i = 0; i < 300 && Motor()->GetEstadoMovimiento() == MOV_EN_CURSO; ++i) andante->Tick();
    }
}

// The camera follows a climber over the rope's top onto the floor above, facing away from the wall.
TEST_F(AUUsarGarfioDemo, ThePassageExitOfARopeIsItsTop)
{
    SalidaPaso salida;
    ASSERT_TRUE(GetSalidaPaso(&gancho, salida));
    EXPECT_EQ(salida.posicion.poligono, meseta);
    EXPECT_FLOAT_EQ(salida.posicion.y, yPie);
    EXPECT_FLOAT_EQ(salida.posicion.z, 80.0f);
    EXPECT_LT(DiferenciaAngulos(salida.angulo, NORTE_NEGATIVO), 11930464u);
    cuerda.poligonoArriba = nullptr;
    EXPECT_FALSE(GetSalidaPaso(&gancho, salida));
}

}  // namespace

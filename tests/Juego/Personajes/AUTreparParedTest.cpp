// The facade-climbing action on the demo world's commando, driven by the tests' own behaviour
// (AndantePrueba.h). Where the test needs the motor's answers under its control, a spy motor
// stands in for the pedestrian motor: it records the facade operations it is asked for and
// answers the state word the test sets.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/FachadasMundo.h"
#include "Juego/Motores/PeticionCamino.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Personajes/AUTreparPared.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

using prueba::Andante;

// Records the facade operations in order, as "name" or "name(args)".
class MotorFachadaEspia : public Motor {
public:
    int32_t SaltaDesdeFachada() override
    {
        llamadas.push_back("suelta");
        if (sueltaEmpieza) estado = MOV_EN_CURSO;
        return sueltaEmpieza ? 0 : 1;
    }
    void FachadaAvanza() override
    {
        llamadas.push_back("sale-arriba");
        estado = MOV_EN_CURSO;
    }
    void FachadaSalta() override
    {
        llamadas.push_back("sale-abajo");
        estado = MOV_EN_CURSO;
    }
    void FachadaSalDePie(int32_t vertical, int32_t positivo) override
    {
        llamadas.push_back("pad(" + std::to_string(vertical) + "," + std::to_string(positivo) + ")");
    }
    bool ColarseEnVentanaDesdeFachada(Bicho*) override
    {
        llamadas.push_back("ventana");
        return false;
    }
    void PegarseAFachada(DescripcionFachada*) override { Pega("pega-suelo"); }
    void PegarseAFachada2(DescripcionFachada*) override { Pega("pega-agua"); }
    bool PegarseAFachadaPorArriba(DescripcionFachada*) override
    {
        Pega("pega-arriba");
        return false;
    }
    int32_t PegarseAFachadaPorValla(Bicho*) override
    {
        Pega("pega-valla");
        return 0;
    }
    void Para() override { llamadas.push_back("para"); }
    void Pega(const char* nombre)
    {
        llamadas.push_back(nombre);
        estado = MOV_EN_CURSO;
    }
    void PonEstado(int32_t e) { estado = e; }

    bool sueltaEmpieza = true;
    std::vector<std::string> llamadas;
};

class AUTreparParedDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        const std::vector<DescripcionFachada*> fachadas = GetDescripcionesFachadaMundo(escena.GetMundo());
        ASSERT_FALSE(fachadas.empty());
        fachada = fachadas[0];
        trepar = Instala(nullptr);
        ASSERT_NE(trepar, nullptr);
        motorPropio = comando->GetMotor();
    }
    void TearDown() override
    {
        comando->SetMotor(motorPropio);
        andante.reset();
    }

    AUTreparPared* Instala(const char* datos)
    {
        FicheroDatosTexto fichero;
        if (datos != nullptr && fichero.LeeTexto(datos, nullptr) != 0) return nullptr;
        auto* accion = new AUTreparPared;
        EXPECT_EQ(accion->Configura(datos != nullptr ? fichero.GetRaiz() : nullptr), 0);
        EXPECT_EQ(accion->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(accion);
        return accion;
    }
    void ConEspia() { comando->SetMotor(&espia); }
    // The behaviour's tick as Andante's, the action stepped only while it is active.
    void Tick(int32_t n = 1)
    {
        for (int32_t i = 0; i < n; ++i) andante->Tick();
    }
    Orden OrdenTipo(int32_t tipo)
    {
        Orden orden;
        orden.SetTipo(tipo);
        return orden;
    }
    Orden Pad(double grados)
    {
        Orden orden = OrdenTipo(V_TREPA_SEGUN_PAD);
        orden.Get<ParametrosDireccion>()->valor = int32_t(int64_t(grados * 4294967296.0 / 360.0));
        return orden;
    }
    // The result the action hands to a fresh status record.
    int32_t Resultado(AUTreparPared* accion)
    {
        ParametrosPersonaje registro;
        accion->EntregaResultado(&registro);
        return registro.resultado;
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<Andante> andante;
    AUTreparPared* trepar = nullptr;
    DescripcionFachada* fachada = nullptr;
    Motor* motorPropio = nullptr;
    MotorFachadaEspia espia;
};

// ---- The pad -------------------------------------------------------------------------------------

TEST_F(AUTreparParedDemo, AClimberIsGivenTheFacadesUseAbilityThatTheClimbingRulesAskFor)
{
    // What the action hands the record every tick is the facades' use ability: word 2, bit
    // 0x40000, the bit the facade rules of the cursor and of the pad read; nothing in word 1.
    ParametrosPersonaje registro;
    trepar->EntregaResultado(&registro);
    EXPECT_TRUE(registro.IsCapacidad(82));
    EXPECT_NE(registro.accionesPosibles3 & 0x40000u, 0u);
    EXPECT_EQ(registro.accionesPosibles2 & 0x40000u, 0u);
}

TEST_F(AUTreparParedDemo, PadAnglesPickTheStepBySector)
{
    struct Caso {
        double grados;
        const char* paso;
    } casos[] = {
        {45.0, "pad(1,1)"},  {90.0, "pad(1,1)"},  {135.0, "pad(1,1)"}, {135.5, "pad(0,0)"},
        {180.0, "pad(0,0)"}, {225.0, "pad(1,0)"}, {270.0, "pad(1,0)"}, {314.5, "pad(1,0)"},
        {315.0, "pad(0,1)"}, {0.0, "pad(0,1)"},   {44.5, "pad(0,1)"},
    };
    ConEspia();
    for (const Caso& c : casos) {
        espia.llamadas.clear();
        andante->Ordena(Pad(c.grados));
        ASSERT_EQ(espia.llamadas.size(), 1u) << c.grados;
        EXPECT_EQ(espia.llamadas[0], c.paso) << c.grados;
        EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_PASO_PAD);
    }
}

TEST_F(AUTreparParedDemo, PadStepsKeepTheActionOnlyWhileTheyComeEveryTick)
{
    ConEspia();
    andante->Ordena(Pad(90.0));
    Tick();
    EXPECT_TRUE(trepar->IsActiva()) << "the tick that followed the step";
    andante->Ordena(Pad(90.0));
    Tick();
    EXPECT_TRUE(trepar->IsActiva());
    Tick();
    EXPECT_FALSE(trepar->IsActiva()) << "one tick without a step ends it";
}

// ---- Orders refused or not handled ---------------------------------------------------------------

TEST_F(AUTreparParedDemo, WithoutAFacadeSpeedMovesWindowsAndExitsFail)
{
    // In this movement mode the commando's speed row marks facades as out of reach (-1).
    ASSERT_GT(GetVelocidadAliadoExtra(comando), 0.0f);
    ParametrosPersonaje* registro = comando->GetParametrosPersonaje();
    ASSERT_NE(registro, nullptr);
    const int32_t modo = registro->modoMovimiento;
    registro->modoMovimiento = 1;
    ASSERT_EQ(GetVelocidadAliadoExtra(comando), -1.0f);
    Bicho ventana;
    struct Caso {
        int32_t tipo;
        bool rechazoHablado;
    } casos[] = {
        {V_MUEVETE_POR_PARED, true},
        {V_SAL_DE_FACHADA, false},
        {V_ASOMATE_A_TRANSFER_EN_PARED, false},
        {V_CUELATE_POR_TRANSFER_EN_PARED, false},
    };
    for (const Caso& c : casos) {
        Orden orden = OrdenTipo(c.tipo);
        if (auto* p = orden.Get<ParametrosMoverFachada>()) {
            p->fachada = fachada;
            p->pos = {fachada->centro[0], fachada->centro[1], fachada->centro[2], nullptr};
        }
        if (auto* p = orden.Get<ParametrosBicho>()) p->bicho = &ventana;
        EXPECT_TRUE(trepar->ProcesaOrden(&orden)) << c.tipo;
        EXPECT_FALSE(trepar->IsActiva()) << c.tipo;
        EXPECT_EQ(Resultado(trepar), c.rechazoHablado ? RESULTADO_RECHAZADA : 0) << c.tipo;
        EXPECT_NE(trepar->GetPeticion()->estado, 1) << c.tipo << ": no route runs";
    }
    registro->modoMovimiento = modo;
}

TEST_F(AUTreparParedDemo, CentringTheViewOnAWindowIsNotThisActionsOrder)
{
    Orden centra = OrdenTipo(V_CENTRA_VENTANA_DRAMATICA_EN_PARED);
    EXPECT_FALSE(trepar->ProcesaOrden(&centra)) << "idle";
    ConEspia();
    andante->Ordena(Pad(90.0));
    ASSERT_TRUE(trepar->IsActiva());
    EXPECT_FALSE(trepar->ProcesaOrden(&centra)) << "running";
    EXPECT_TRUE(trepar->IsActiva());
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_PASO_PAD);
}

// ---- Letting go ----------------------------------------------------------------------------------

TEST_F(AUTreparParedDemo, LettingGoWhileIdleDropsTheCharacter)
{
    struct Caso {
        const char* nombre;
        bool sueltaEmpieza;
        int32_t fisicoAlCaer;
        int32_t ticksHastaFin;  // after the motor stops moving; -1: the action never started
    } casos[] = {
        {"onto the floor", true, FST_ANDANDO, 0},
        {"into deep water: the camera waits ten ticks", true, FST_BUCEANDO, 11},
        {"no drop possible", false, FST_ANDANDO, -1},
    };
    ConEspia();
    for (const Caso& c : casos) {
        espia.llamadas.clear();
        espia.sueltaEmpieza = c.sueltaEmpieza;
        espia.PonEstado(MOV_PARADO);
        andante->Ordena(OrdenTipo(V_DEJA_DE_TREPAR));
        ASSERT_EQ(espia.llamadas, std::vector<std::string>{"suelta"}) << c.nombre;
        if (c.ticksHastaFin < 0) {
            EXPECT_FALSE(trepar->IsActiva()) << c.nombre;
            continue;
        }
        EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_SOLTANDOSE) << c.nombre;
        Tick(3);
        EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_SOLTANDOSE) << c.nombre << ": still falling";
        espia.PonEstado(MOV_TERMINADO);
        comando->SetEstadoFisico(c.fisicoAlCaer);
        int32_t ticks = 0;
        while (trepar->IsActiva() && ticks < 30) Tick(), ++ticks;
        EXPECT_EQ(ticks - 1, c.ticksHastaFin) << c.nombre;
        comando->SetEstadoFisico(FST_ANDANDO);
    }
}

TEST_F(AUTreparParedDemo, RunningOutOfGripDropsTheCharacterAndIsTakenWhileDropping)
{
    ConEspia();
    andante->Ordena(Pad(90.0));
    EXPECT_TRUE(trepar->ProcesaMensaje(AUTreparPared::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_SOLTANDOSE);
    espia.llamadas.clear();
    EXPECT_TRUE(trepar->ProcesaMensaje(AUTreparPared::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_TRUE(espia.llamadas.empty()) << "already dropping";
    EXPECT_FALSE(trepar->IsCancelable());
}

// ---- Getting on from the top edge or a fence ----------------------------------------------------

TEST_F(AUTreparParedDemo, AttachedFromAboveTheActionClimbsDownOrStaysOrSaysNo)
{
    struct Caso {
        const char* nombre;
        int32_t tipo;
        const char* datos;
        int32_t motor;  // the motor's answer to the attach
        std::vector<std::string> llamadas;
        int32_t estadoTras;
        int32_t resultado;
    } casos[] = {
        {"top edge, no crampons: down and off",
         V_TREPA_PARED,
         "[ ]",
         MOV_TERMINADO,
         {"pega-arriba", "sale-abajo"},
         AUTreparPared::TREPAR_SUBIENDO_FUERA,
         0},
        {"top edge, crampons: stays on the facade",
         V_TREPA_PARED,
         "[ .CRAMPEA 1 ]",
         MOV_TERMINADO,
         {"pega-arriba"},
         AUTreparPared::TREPAR_INACTIVA,
         0},
        {"top edge, refused by the motor",
         V_TREPA_PARED,
         "[ ]",
         MOV_BLOQUEADO,
         {"pega-arriba"},
         AUTreparPared::TREPAR_INACTIVA,
         RESULTADO_RECHAZADA},
        {"fence, no crampons: down and off",
         V_TREPA_PARED_CON_VALLA,
         "[ ]",
         MOV_TERMINADO,
         {"pega-valla", "sale-abajo"},
         AUTreparPared::TREPAR_SUBIENDO_FUERA,
         RESULTADO_ACEPTADA},
        {"fence, refused by the motor",
         V_TREPA_PARED_CON_VALLA,
         "[ ]",
         MOV_BLOQUEADO,
         {"pega-valla"},
         AUTreparPared::TREPAR_INACTIVA,
         RESULTADO_RECHAZADA},
    };
    Bicho valla;
    const Vector3D inicio = comando->GetPosicion();
    PoligonoMapa* suelo = comando->GetPoligono();
    ASSERT_NE(suelo, nullptr);
    for (const Caso& c : casos) {
        comando->SetMotor(motorPropio);
        comando->SetPosicion(inicio, suelo, 0);
        AUTreparPared* accion = Instala(c.datos);
        ASSERT_NE(accion, nullptr) << c.nombre;
        // The point to walk to, 20 ahead on the floor.
        PoligonoMapa* destino = suelo->geometria->GetPoligonoEnPunto(inicio.x + 20.0f, inicio.y);
        ASSERT_NE(destino, nullptr);
        const PosMundo arriba{inicio.x + 20.0f, inicio.y, destino->GetAlturaEn(inicio.x + 20.0f, inicio.y), destino};
        Orden orden = OrdenTipo(c.tipo);
        if (auto* p = orden.Get<ParametrosFachada>()) *p = {fachada, arriba, PosMundo{}};
        if (auto* p = orden.Get<ParametrosFachadaValla>()) *p = {arriba, PosMundo{}, fachada, &valla};
        accion->Comienza(&orden);
        ASSERT_TRUE(accion->IsActiva()) << c.nombre;
        // The walk with the game's motor, the action stepped after the behaviour's movement.
        int32_t t = 0;
        for (; t < 600 && andante->compor.GetEstadoMovimiento() != GM_CONSEGUIDO; ++t) {
            escena.Tick();
            andante->compor.gestorMovimiento->Actualiza();
            if (andante->compor.GetEstadoMovimiento() != GM_CONSEGUIDO) accion->Paso();
        }
        ASSERT_LT(t, 600) << c.nombre << ": the walk never ended";
        ConEspia();
        espia.llamadas.clear();
        accion->Paso();
        ASSERT_EQ(espia.llamadas.size(), 1u) << c.nombre;
        espia.PonEstado(c.motor);
        accion->Paso();
        EXPECT_EQ(espia.llamadas, c.llamadas) << c.nombre;
        EXPECT_EQ(accion->GetEstado(), c.estadoTras) << c.nombre;
        EXPECT_EQ(Resultado(accion), c.resultado) << c.nombre;
        if (c.estadoTras == AUTreparPared::TREPAR_SUBIENDO_FUERA) {
            espia.PonEstado(MOV_TERMINADO);
            accion->Paso();
            EXPECT_FALSE(accion->IsActiva()) << c.nombre << ": off the facade, done";
        }
        accion->Finaliza(FIN_PROPIO);
    }
}

// ---- Saving --------------------------------------------------------------------------------------

TEST_F(AUTreparParedDemo, TheStateSurvivesASaveAndABadStateIsRefused)
{
    ConEspia();
    andante->Ordena(Pad(90.0));
    ASSERT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_PASO_PAD);
    const auto graba = [&](int32_t d, FlujoGrabaCarga* f) { return trepar->Serializa(d, f); };
    const std::vector<uint8_t> bloque = GrabaEnMemoria(graba);
    AUTreparPared copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, bloque, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetEstado(), AUTreparPared::TREPAR_PASO_PAD);
    EXPECT_NE(copia.GetPeticion(), nullptr) << "a request of its own from the pool";
    EXPECT_NE(copia.GetPeticion(), trepar->GetPeticion());

    // Every cut of the block fails cleanly: nothing running, no request held.
    for (size_t n = 0; n < bloque.size(); ++n) {
        const std::vector<uint8_t> corto(bloque.begin(), bloque.begin() + std::ptrdiff_t(n));
        AUTreparPared cortada;
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cortada.Serializa(d, f); }, corto), 0)
            << n;
        EXPECT_FALSE(cortada.IsActiva()) << n;
        EXPECT_EQ(cortada.GetPeticion(), nullptr) << n;
    }
}

}  // namespace

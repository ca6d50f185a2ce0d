// The ladder action on the demo world's commando, driven by a behaviour of the test's own (see
// AndantePrueba.h). The ladder is a test bicho standing against the plateau's south side (the
// climbable wall from the ground at 0 to the rock at 80); the test answers for its behaviour,
// which is not in the game yet: the motor's record, its occupant counts and the action's record
// (only its lower access is used: the ladder is reached from below). The commando starts on the
// ground south of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUUsarEscala.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "comun/EscenaDemo.h"

namespace {

using prueba::Andante;
using prueba::OrdenDe;

constexpr float X = 2310.0f;  // where the ladder stands on the plateau's south side (y = 300)
constexpr uint32_t NORTE_NEGATIVO = 0xC0000000u;  // facing -y, toward the plateau from the south

class AUUsarEscalaDemo : public ::testing::Test, public ServiciosSoportePeaton, public ServiciosPersonajes {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        accion = new AUUsarEscala;
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(accion);

        // The plateau's south side, seen from the ground below it.
        GeometriaEscenario* geometria = comando->GetPoligono()->geometria;
        suelo = geometria->GetPoligonoEnPunto(X, 330.0f);
        meseta = geometria->GetPoligonoEnPunto(X, 280.0f);
        ASSERT_NE(suelo, nullptr);
        ASSERT_NE(meseta, nullptr);
        for (uint16_t i = 0; i < suelo->numTramos && tramo == nullptr; ++i) {
            TramoPoligono& t = suelo->tramos[i];
            const float x0 = std::min(t.origen->x, t.destino->x), x1 = std::max(t.origen->x, t.destino->x);
            if (t.gemelo != nullptr && t.gemelo->poligono == meseta && x0 <= X && X <= x1) tramo = &t;
        }
        ASSERT_NE(tramo, nullptr);
        const float yPie = tramo->origen->y;
        motorEscala.altura = 80.0f;
        motorEscala.puntoAbajo = {X, yPie + 12.0f, 0.0f};
        motorEscala.poligonoAbajo = suelo;
        motorEscala.puntoArriba = {X, yPie - 12.0f, 80.0f};
        motorEscala.poligonoArriba = meseta;
        motorEscala.tramo = tramo;
        motorEscala.tramoArriba = tramo->gemelo;
        motorEscala.salidaArriba = {{X, yPie - 40.0f, 80.0f}, meseta, NORTE_NEGATIVO};
        accionEscala.accesoAbajo = {X, yPie + 20.0f, 0.0f, suelo};
        accionEscala.accesoArriba = {X, yPie - 20.0f, 80.0f, meseta};
        accionEscala.soloAbajo = 1;
        escala.SetNombre("EscalaPrueba");
        escala.PonTipoCompor(3);
        escala.SetDatosTipo(&motorEscala);
        escala.SetAngulo(0x40000000u);
        escala.SetPoligono(meseta);
        escala.PonPosicion({X, yPie, 0.0f});

        comando->SetPosicion({X, yPie + 60.0f, 0.0f}, suelo, NORTE_NEGATIVO);
        anterioresPersonajes = &GetServiciosPersonajes();
        SetServiciosSoportePeaton(this);
        PonServiciosPersonajes(this);
    }
    void TearDown() override
    {
        PonServiciosPersonajes(anterioresPersonajes);
        SetServiciosSoportePeaton(nullptr);
        andante.reset();
    }

    // ---- What the ladder's behaviour would answer ---------------------------------------------
    void AnadeOcupante(Bicho* s, bool, int32_t cuenta) override
    {
        if (s == &escala) ++cuentas[cuenta];
    }
    void QuitaOcupante(Bicho* s, bool, int32_t cuenta) override
    {
        if (s == &escala) --cuentas[cuenta];
    }
    const DatosEscalaMotor* GetDatosEscala(const Bicho* e) override { return e == &escala ? &motorEscala : nullptr; }
    bool GetDatosEscalaAccion(const Bicho* e, DatosEscalaAccion& d) override
    {
        if (e != &escala) return false;
        d = accionEscala;
        return true;
    }
    int32_t PideVistaObjeto(Bicho* b, int32_t tipo, Bicho* objeto) override
    {
        peticiones.push_back({b == comando, tipo, objeto == &escala});
        return 7;
    }
    void QuitaPeticionVista(int32_t id) override { quitadas.push_back(id); }
    bool IsEscenarioConPeticiones(int32_t) override { return conPeticiones; }

    Orden OrdenEscala(int32_t tipo = V_USA_ESCALA)
    {
        Orden orden;
        orden.SetTipo(tipo);
        orden.Get<ParametrosBicho>()->bicho = &escala;
        return orden;
    }
    // Ticks until the action's state is `estado` (true) or `maximo` ticks pass (false).
    bool TickHasta(int32_t estado, int32_t maximo = 600)
    {
        for (int32_t i = 0; i < maximo; ++i) {
            if (accion->GetEstado() == estado) return true;
            andante->Tick();
        }
        return accion->GetEstado() == estado;
    }
    MotorPeaton* Motor() { return static_cast<MotorPeaton*>(comando->GetMotor()); }
    bool CuentasACero() const
    {
        for (const auto& [cuenta, valor] : cuentas)
            if (valor != 0) return false;
        return true;
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<Andante> andante;
    AUUsarEscala* accion = nullptr;
    PoligonoMapa* suelo = nullptr;
    PoligonoMapa* meseta = nullptr;
    TramoPoligono* tramo = nullptr;
    DatosEscalaMotor motorEscala;
    DatosEscalaAccion accionEscala;
    Bicho escala;
    std::map<int32_t, int32_t> cuentas;
    struct Peticion {
        bool delComando;
        int32_t tipo;
        bool conEscala;
        bool operator==(const Peticion&) const = default;
    };
    std::vector<Peticion> peticiones;
    std::vector<int32_t> quitadas;
    bool conPeticiones = false;
    ServiciosPersonajes* anterioresPersonajes = nullptr;
};

// Ordered to the ladder, the commando walks to its foot, gets on and climbs to the rock above,
// where the action ends; the counts are back to nothing.
TEST_F(AUUsarEscalaDemo, TheCommandoClimbsToTheTopAndTheActionEnds)
{
    andante->Ordena(OrdenEscala());
    ASSERT_EQ(accion->GetEstado(), AUUsarEscala::ESCALA_ANDANDO);
    ParametrosPersonaje registro;
    EXPECT_EQ(accion->EntregaResultado(&registro), RESULTADO_ACEPTADA);
    EXPECT_EQ(registro.accionesPosibles3 & 0x200040u, 0x200040u);
    ASSERT_TRUE(TickHasta(AUUsarEscala::ESCALA_EN_ELLA));
    EXPECT_FALSE(accion->IsCancelable());
    EXPECT_EQ(Motor()->GetActividad(), ACT_ESCALA);
    andante->TickHastaFin(600);
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_EQ(comando->GetPoligono(), meseta);
    EXPECT_FLOAT_EQ(comando->GetPosicion().z, 80.0f);
    EXPECT_TRUE(CuentasACero());
}

// The camera follows through the ladder to the exit its behaviour publishes.
TEST_F(AUUsarEscalaDemo, ThePassageExitOfALadderIsItsTopExit)
{
    SalidaPaso salida;
    ASSERT_TRUE(GetSalidaPaso(&escala, salida));
    EXPECT_EQ(salida.posicion.poligono, meseta);
    EXPECT_FLOAT_EQ(salida.posicion.y, motorEscala.salidaArriba.posicion.y);
    EXPECT_EQ(salida.angulo, NORTE_NEGATIVO);
    motorEscala.salidaArriba.poligono = nullptr;
    EXPECT_FALSE(GetSalidaPaso(&escala, salida));
}

TEST_F(AUUsarEscalaDemo, ACrouchedCharacterFirstStandsUp)
{
    andante->Ordena(OrdenDe(V_AGACHATE));
    andante->TickHastaFin(200);
    ASSERT_EQ(comando->GetEstadoFisico(), FST_AGACHADO);
    andante->Ordena(OrdenEscala());
    ASSERT_TRUE(TickHasta(AUUsarEscala::ESCALA_LEVANTANDOSE));
    EXPECT_NE(Motor()->GetActividad(), ACT_ESCALA) << "not on the ladder yet";
    ASSERT_TRUE(TickHasta(AUUsarEscala::ESCALA_EN_ELLA));
    EXPECT_EQ(comando->GetEstadoLogico()->GetEstado(), EL_NORMAL);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ESCALANDO);
}

// The first pause stops the climber on the ladder, the second lets go.
TEST_F(AUUsarEscalaDemo, TwoPausesStopThenLetGo)
{
    andante->Ordena(OrdenEscala());
    ASSERT_TRUE(TickHasta(AUUsarEscala::ESCALA_EN_ELLA));
    for (int32_t i = 0; i < 5; ++i) andante->Tick();
    ASSERT_EQ(Motor()->GetEstadoPeaton(), EP_ESCALA_MOVIENDO);
    andante->Ordena(OrdenDe(V_PAUSA_ESCALADA));
    EXPECT_EQ(accion->GetEstado(), AUUsarEscala::ESCALA_PARADO);
    EXPECT_EQ(Motor()->GetEstadoPeaton(), EP_ESCALA_QUIETO);
    EXPECT_EQ(cuentas[OCUPANTES_QUIETOS], 1);
    andante->Ordena(OrdenDe(V_PAUSA_ESCALADA));
    EXPECT_EQ(accion->GetEstado(), AUUsarEscala::ESCALA_SOLTANDOSE);
    EXPECT_EQ(Motor()->GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_TRUE(CuentasACero());
}

TEST_F(AUUsarEscalaDemo, RunningOutOfGripLetsGo)
{
    andante->Ordena(OrdenEscala());
    ASSERT_TRUE(TickHasta(AUUsarEscala::ESCALA_EN_ELLA));
    for (int32_t i = 0; i < 5; ++i) andante->Tick();
    EXPECT_TRUE(accion->ProcesaMensaje(AUUsarEscala::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_EQ(accion->GetEstado(), AUUsarEscala::ESCALA_SOLTANDOSE);
    EXPECT_EQ(Motor()->GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_TRUE(CuentasACero());
    // Taken without effect while walking to the ladder.
    EXPECT_TRUE(accion->ProcesaMensaje(AUUsarEscala::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_EQ(accion->GetEstado(), AUUsarEscala::ESCALA_SOLTANDOSE);
}

// Looking over the top: with a scene seen through view requests, one is posted with the ladder
// and withdrawn when the look ends; otherwise none is.
TEST_F(AUUsarEscalaDemo, LookingOverTheTopWithAndWithoutAViewRequest)
{
    for (const bool con : {true, false}) {
        SCOPED_TRACE(con);
        conPeticiones = con;
        peticiones.clear();
        quitadas.clear();
        andante->Ordena(OrdenEscala(V_ASOMATE_A_ESCALA));
        ASSERT_EQ(accion->GetEstado(), AUUsarEscala::ESCALA_ANDANDO);
        EXPECT_TRUE(accion->IsAsomarse());
        ASSERT_TRUE(TickHasta(AUUsarEscala::ESCALA_MIRANDO));
        EXPECT_EQ(Motor()->GetEstadoPeaton(), EP_ESCALA_QUIETO);
        EXPECT_NEAR(comando->GetPosicion().z, Motor()->GetAlturaSalidaArriba(), 2.0f);
        ParametrosPersonaje registro;
        accion->EntregaResultado(&registro);
        EXPECT_EQ(registro.bichoAccion, &escala);
        if (con) {
            EXPECT_EQ(peticiones, (std::vector<Peticion>{{true, 2, true}}));
            EXPECT_TRUE(accion->IsPeticionActiva());
        } else {
            EXPECT_TRUE(peticiones.empty());
        }
        andante->Ordena(OrdenDe(V_DEJA_DE_ASOMARTE));
        EXPECT_EQ(accion->GetEstado(), AUUsarEscala::ESCALA_PARADO);
        EXPECT_EQ(quitadas, con ? std::vector<int32_t>{7} : std::vector<int32_t>{});
        // Down again for the next round: climb down to the foot.
        andante->Ordena(OrdenDe(V_BAJA_ESCALA));
        andante->TickHastaFin(600);
        ASSERT_FALSE(accion->IsActiva());
        EXPECT_TRUE(CuentasACero());
        comando->SetPosicion({X, tramo->origen->y + 60.0f, 0.0f}, suelo, NORTE_NEGATIVO);
    }
}

TEST_F(AUUsarEscalaDemo, AnOrderWhileClimbingIsIgnoredAndALadderWithoutDataRefused)
{
    andante->Ordena(OrdenEscala());
    ASSERT_TRUE(TickHasta(AUUsarEscala::ESCALA_EN_ELLA));
    const Orden deNuevo = OrdenEscala();
    EXPECT_TRUE(accion->ProcesaOrden(&deNuevo));
    EXPECT_EQ(accion->GetEstado(), AUUsarEscala::ESCALA_EN_ELLA);

    AUUsarEscala otra;
    ASSERT_EQ(otra.Configura(nullptr), 0);
    ASSERT_EQ(otra.Engancha(comando, &andante->compor), 0);
    Orden orden = OrdenEscala();
    Bicho nada;
    orden.Get<ParametrosBicho>()->bicho = &nada;
    EXPECT_TRUE(otra.ProcesaOrden(&orden));
    EXPECT_EQ(otra.GetEstado(), AUUsarEscala::ESCALA_INACTIVA);
    ParametrosPersonaje registro;
    EXPECT_EQ(otra.EntregaResultado(&registro), RESULTADO_RECHAZADA);
}

}  // namespace

// End to end on the demo building's facades, with the game's own motor: the commando, standing in
// the street in front of the north facade, climbs onto it, climbs along and up it, goes on
// sideways by direction input until he has turned the corner onto the east facade, climbs to the
// opening in the east facade and slips in through the window set in it onto the floor inside.
// The window's record reaches the motor through the placement face, as the window behaviour
// publishes it. Per tick: position, physical state, motor state and the facade climbed; the run
// equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include <map>

#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUTreparPared.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

class ColocacionVentanas : public ServiciosColocacionJuego {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override
    {
        auto it = ventanas.find(b);
        return it != ventanas.end() ? &it->second : ServiciosColocacionJuego::GetDatosVentana(b);
    }
    std::map<const Bicho*, DatosVentana> ventanas;
};

TEST(FachadaDemo, TheCommandoClimbsTheBuildingAlongAndUpAndRoundTheCorner)
{
    // Declared first, so that they outlive the commando who leans on the window.
    Bicho ventana;
    ColocacionVentanas colocacion;
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(motor, nullptr);
    DescripcionFachada* norte = GetServiciosFachada().BuscaDescripcionFachada(1);
    DescripcionFachada* este = GetServiciosFachada().BuscaDescripcionFachada(2);
    ASSERT_NE(norte, nullptr);
    ASSERT_NE(este, nullptr);
    PoligonoMapa* calle = comando->GetPoligono()->geometria->GetPoligonoEnPunto(1835.0f, 1620.0f);
    ASSERT_NE(calle, nullptr);
    comando->SetPosicion({1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f)}, calle, comando->GetAngulo());
    std::ostringstream recorrido;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        const DescripcionFachada* f = motor->GetFachada();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d state %d facade %d\n", t, p.x, p.y, p.z,
                      comando->GetEstadoFisico(), motor->GetEstadoPeaton(), f != nullptr ? f->id : -1);
        recorrido << linea;
    };
    int32_t t = 0;
    motor->PegarseAFachada(norte);
    for (; t < 200 && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    ASSERT_EQ(motor->GetFachada(), norte) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA);
    // Along and up, to 20 short of the corner.
    const Vector3D arriba{1900.0f, 1638.0f, 120.0f};
    motor->FachadaIrA(&arriba);
    for (const int32_t fin = t + 400; t < fin && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    EXPECT_NEAR(comando->GetPosicion().x, 1900.0f, 2.0f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().z, 120.0f, 2.0f) << recorrido.str();
    // Sideways by direction input, every tick, until round the corner.
    for (const int32_t fin = t + 400; t < fin && motor->GetFachada() != este; ++t) {
        motor->FachadaSalDePie(0, 1);
        tick(t);
    }
    for (const int32_t fin = t + 100; t < fin && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    EXPECT_EQ(motor->GetFachada(), este) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();

    // The window in the east facade's opening (y 1690 to 1730, from 150 up), facing into the
    // building; one goes in from under it, on the facade, and lands inside at (1900, 1710).
    GeometriaEscenario* g = comando->GetPoligono()->geometria;
    PoligonoMapa* dentro = g->GetPoligonoEnPunto(1900.0f, 1710.0f);
    ASSERT_NE(dentro, nullptr);
    ventana.SetNombre("VentanaEste");
    ventana.PonTipoCompor(TIPO_COMPOR_VENTANA);
    ventana.SetPoligono(dentro);
    ventana.PonPosicion({1920.0f, 1710.0f, 150.0f});
    ventana.SetAngulo(0x80000000u);
    DatosVentana& d = colocacion.ventanas[&ventana];
    d.accesoFachada = 1;
    d.entradaFachada = {1932.0f, 1710.0f, 120.0f};
    d.salida = {1900.0f, 1710.0f, dentro->GetAlturaEn(1900.0f, 1710.0f), dentro};
    d.angulo = 0x80000000u;
    ServiciosColocacion* previa = &GetServiciosColocacion();
    PonServiciosColocacion(&colocacion);
    struct Restaura {
        ServiciosColocacion* previa;
        ~Restaura() { PonServiciosColocacion(previa); }
    } restaura{previa};
    const Vector3D bajoVentana{1932.0f, 1710.0f, 120.0f};
    motor->FachadaIrA(&bajoVentana);
    for (const int32_t fin = t + 200; t < fin && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    motor->ColarseEnVentanaDesdeFachada(&ventana);
    for (const int32_t fin = t + 200; t < fin && motor->GetEstadoMotor() == MOV_EN_CURSO; ++t) tick(t);
    EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO) << recorrido.str();
    EXPECT_EQ(comando->GetPoligono(), dentro) << recorrido.str();
    EXPECT_FLOAT_EQ(comando->GetPosicion().x, 1900.0f) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "fachada_edificio.txt"));
}

// As the player orders it, through the mission's dispatcher to the commando's facade-climbing
// action (with crampons): walk to the north facade's base in the street, stand and take hold, stay
// on it, then let go and drop back onto the street. Per tick: position, physical state, motor
// state, the facade climbed and the action's state.
TEST(FachadaDemo, TheCommandoClimbsOnAndLetsGoByOrdersToTheClimbingAction)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(compor, nullptr);
    auto* trepar = dynamic_cast<AUTreparPared*>(compor->BuscaAccion(AUTreparPared::ID));
    ASSERT_NE(trepar, nullptr);
    EXPECT_TRUE(trepar->IsCrampea());
    DespachadorOrdenes* despachador = escena.GetMision().GetDespachador();
    ASSERT_NE(despachador, nullptr);
    DescripcionFachada* norte = GetServiciosFachada().BuscaDescripcionFachada(1);
    ASSERT_NE(norte, nullptr);
    PoligonoMapa* calle = comando->GetPoligono()->geometria->GetPoligonoEnPunto(1835.0f, 1620.0f);
    ASSERT_NE(calle, nullptr);
    comando->SetPosicion({1800.0f, 1560.0f, calle->GetAlturaEn(1800.0f, 1560.0f)},
                         comando->GetPoligono()->geometria->GetPoligonoEnPunto(1800.0f, 1560.0f), comando->GetAngulo());
    std::ostringstream recorrido;
    int32_t t = 0;
    const auto tick = [&] {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        const DescripcionFachada* f = motor->GetFachada();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d state %d facade %d climb %d\n", t, p.x, p.y, p.z,
                      comando->GetEstadoFisico(), motor->GetEstadoPeaton(), f != nullptr ? f->id : -1,
                      trepar->GetEstado());
        recorrido << linea;
        ++t;
    };
    const auto mientrasActiva = [&](int32_t maximo) {
        for (const int32_t fin = t + maximo; t < fin && trepar->IsActiva();) tick();
    };

    // Climb: walk to the wall's base in the street, stand, take hold; with crampons he stays on.
    Orden trepa;
    trepa.SetTipo(V_TREPA_PARED);
    ParametrosFachada* pf = trepa.Get<ParametrosFachada>();
    ASSERT_NE(pf, nullptr);
    pf->fachada = norte;
    pf->posB = {1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f), calle};
    despachador->EnviaOrden(comando, trepa);
    EXPECT_EQ(compor->GetAccionActual(), trepar);
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_ANDANDO_A_BASE);
    mientrasActiva(400);
    EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
    EXPECT_EQ(motor->GetFachada(), norte) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();

    // Let go: he drops off the facade onto the street and the action ends once he has landed.
    Orden suelta;
    suelta.SetTipo(V_DEJA_DE_TREPAR);
    despachador->EnviaOrden(comando, suelta);
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_SOLTANDOSE) << recorrido.str();
    mientrasActiva(200);
    EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
    EXPECT_EQ(motor->GetFachada(), nullptr) << recorrido.str();
    EXPECT_NE(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "fachada_edificio_ordenes.txt"));
}

// Order 203 moves a climber along the facade he is on, and only then: from the street it is
// refused and the commando stays where he is.
TEST(FachadaDemo, MovingAlongTheFacadeByOrderNeedsTheCommandoOnIt)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(compor, nullptr);
    auto* trepar = dynamic_cast<AUTreparPared*>(compor->BuscaAccion(AUTreparPared::ID));
    ASSERT_NE(trepar, nullptr);
    DespachadorOrdenes* despachador = escena.GetMision().GetDespachador();
    ASSERT_NE(despachador, nullptr);
    DescripcionFachada* norte = GetServiciosFachada().BuscaDescripcionFachada(1);
    ASSERT_NE(norte, nullptr);
    GeometriaEscenario* g = comando->GetPoligono()->geometria;
    PoligonoMapa* calle = g->GetPoligonoEnPunto(1835.0f, 1620.0f);
    ASSERT_NE(calle, nullptr);
    comando->SetPosicion({1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f)}, calle, comando->GetAngulo());
    const auto ticks = [&](int32_t n) {
        for (int32_t i = 0; i < n && trepar->IsActiva(); ++i) escena.Tick();
    };
    Orden mueve;
    mueve.SetTipo(V_MUEVETE_POR_PARED);
    ParametrosMoverFachada* pm = mueve.Get<ParametrosMoverFachada>();
    ASSERT_NE(pm, nullptr);
    pm->fachada = norte;
    pm->pos = {1870.0f, 1638.0f, 120.0f, calle};

    // In the street: refused, nobody moves.
    despachador->EnviaOrden(comando, mueve);
    EXPECT_NE(trepar->GetEstado(), AUTreparPared::TREPAR_MOVIENDOSE);
    ticks(20);
    EXPECT_FLOAT_EQ(comando->GetPosicion().x, 1835.0f);
    EXPECT_EQ(motor->GetFachada(), nullptr);

    // On the facade: he climbs along and up to the point.
    Orden trepa;
    trepa.SetTipo(V_TREPA_PARED);
    ParametrosFachada* pf = trepa.Get<ParametrosFachada>();
    ASSERT_NE(pf, nullptr);
    pf->fachada = norte;
    pf->posB = {1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f), calle};
    despachador->EnviaOrden(comando, trepa);
    ticks(400);
    ASSERT_EQ(motor->GetFachada(), norte);
    ASSERT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA);
    despachador->EnviaOrden(comando, mueve);
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_MOVIENDOSE);
    ticks(400);
    const Vector3D& llegada = comando->GetPosicion();
    EXPECT_FALSE(trepar->IsActiva()) << llegada.x << " " << llegada.y << " " << llegada.z << " state "
                                     << motor->GetEstadoPeaton() << " climb " << trepar->GetEstado() << " motor "
                                     << motor->GetEstadoMotor() << " mov " << motor->GetEstadoMovimiento();
    EXPECT_EQ(motor->GetFachada(), norte);
    EXPECT_NEAR(comando->GetPosicion().x, 1870.0f, 2.0f);
    EXPECT_NEAR(comando->GetPosicion().z, 120.0f, 2.0f);
}

}  // namespace

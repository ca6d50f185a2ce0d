// Facades through the real motor, on a scene of two floors: the street A from y = 0 to 100 at
// height 0 and the roof B from y = 100 to 200 at height 100, in two polygons split at y = 130.
// The facade stands on the line
// y = 100, its base from (0, 100) to (200, 100) at height 0 and its top edge at height 100 (the
// roof's edge); its climbers hang 12 in front of it, at y = 88, facing +y. With
// BRDL_SEMILLAS_MOTOR_PEATON=<dir> a climb saved half-way is written there as a seed of the
// saved-motor fuzz target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/BuscaCaminoGrafo.h"
#include "Juego/Motores/EnderezaRutaFachada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PeticionCamino.h"
#include "Juego/Motores/Peaton/FachadaPeaton.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "PeatonEnSala.h"
#include "comun/GrabaEnMemoria.h"

namespace {

const uint32_t FRENTE = static_cast<uint32_t>(AnguloDeVector(0.0f, 1.0f));  // facing the facade
const std::vector<std::string> kAnimaciones = {
    "FACHADA_PEGARSE",
    "FACHADA_SALTAR_T1",
    "FACHADA_SALTAR_T2",
    "FACHADA_SALTAR_T3",
    "CAIDA_GRANDE",
    "FACHADA_CAERSE_HERIDO_T1",
    "FACHADA_CAERSE_HERIDO_T2",
    "FACHADA_CAERSE_HERIDO_T3",
    "FACHADA_CAMBIO_FACHADA_DRH",
    "FACHADA_CAMBIO_FACHADA_IZQ",
    "FACHADA_PEGAR_POR_VALLA",
};
const std::string kLados = ".LADOIZQ [ .ALTURAREAL 100 ] .LADODER [ .ALTURAREAL 100 ] ";

// Windows publish their records through the placement face.
class ColocacionVentanas : public ServiciosColocacionJuego {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override
    {
        auto it = ventanas.find(b);
        return it != ventanas.end() ? &it->second : nullptr;
    }
    std::map<const Bicho*, DatosVentana> ventanas;
};

class FachadaMotor : public prueba::PeatonEnSala, public ServiciosFachada {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 100, 0);
        prueba::Caja(malla, 0, 100, 200, 130, 100);
        prueba::Caja(malla, 0, 130, 200, 200, 100);
        lista = prueba::CargaEscena(malla.Termina("SALA", {}));
        ASSERT_TRUE(lista);
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        tejado = &prueba::Poligono(*lista->GetGeometria(0), 1);
        fondo = &prueba::Poligono(*lista->GetGeometria(0), 2);
        SetServiciosFachada(this);
        valla.SetNombre("VALLA1");
        valla.PonTipoCompor(TIPO_VALLA);
        valla.SetDatosTipo(&datosValla);
        PonServiciosColocacion(&colocacion);
    }
    void TearDown() override
    {
        PonServiciosColocacion(nullptr);
        SetServiciosFachada(nullptr);
        yo.SetMotor(nullptr);
        prueba::PeatonEnSala::TearDown();
    }

    // ---- The world's facade services ---------------------------------------------------------
    int32_t GetNumEscenario(const char* n) override { return std::string(n) == "SALA" ? 0 : -1; }
    Bicho* BuscaBicho(const char* n, bool) override { return std::string(n) == "VALLA1" ? &valla : nullptr; }
    DescripcionFachada* GetFachadaBicho(const Bicho* b) override
    {
        for (DescripcionFachada* d : {&fachada, &vecina})
            if (b->GetObjetoNavegacion() == d) return d;
        return nullptr;
    }
    Cable* BuscaCable(const char* n) override { return std::string(n) == "CANALON1" ? cableBuscado : nullptr; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t id) override
    {
        return fachada.IsValida() && fachada.id == id ? &fachada : nullptr;
    }
    DescripcionFachada* GetFachadaDeValla(const Bicho* v) override
    {
        return fachada.BuscaElementoPorObjeto(v) != nullptr ? &fachada : nullptr;
    }

    // The facade read from its entry: base from (0, 100, z) to (200, 100, z), 100 high.
    void LeeFachada(const std::string& extra = "", float base = 0.0f, const std::string& lados = kLados)
    {
        const std::string z = std::to_string(base);
        ASSERT_EQ(fachada.Lee(prueba_mapa::Datos("[ .ESC SALA .BASE [ .BASEIZQ ( 0 100 " + z +
                                                 " ) .BASEDER ( 200 100 " + z + " ) ] " + lados + extra + " ]")
                                  .Raiz()),
                  0);
    }
    // The soldier with the facade animations on the street at (x, y), facing `rumbo`.
    void EnCalle(float x, float y, uint32_t rumbo, std::vector<std::string> extra = {})
    {
        std::vector<std::string> animaciones = kAnimaciones;
        animaciones.insert(animaciones.end(), extra.begin(), extra.end());
        Prepara(animaciones, x);
        yo.SetMotor(&motor);
        yo.SetPoligono(sala);
        yo.PonPosicion({x, y, 0.0f});
        yo.SetAngulo(rumbo);
    }
    // On the facade at (x, z), still, got on without its animation from the street below.
    void EnFachada(float x, float z, std::vector<std::string> extra = {})
    {
        EnCalle(x, 50.0f, FRENTE, std::move(extra));
        motor.PegarseAFachada2(&fachada);
        Anda(20);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_QUIETO);
        yo.PonPosicion({x, 88.0f, z});
    }
    std::vector<int32_t> Anda(int32_t maximo = 600)
    {
        std::vector<int32_t> estados{motor.GetEstadoPeaton()};
        for (int32_t i = 0; i < maximo && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
            motor.InicioTick();
            if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
        }
        return estados;
    }
    int32_t Frames(const char* nombre) { return yo.GetFramesAnimacion(GetIndiceAnimacion(nombre)); }
    bool Listado(const DescripcionFachada& d) const
    {
        return std::find(d.escaladores.begin(), d.escaladores.end(), &yo) != d.escaladores.end();
    }

    PoligonoMapa* tejado = nullptr;
    PoligonoMapa* fondo = nullptr;  // the roof beyond y = 130
    // The display position the animator would draw the soldier at now.
    Vector3D Mostrada()
    {
        Animador* a = yo.GetAnimador();
        const Vector3D& p = yo.GetPosicion();
        a->Coloca(yo.GetAngulo(), p.x, p.y, p.z, nullptr, 0);
        const float* r = a->GetObjetoPrincipal()->posicionReferencia;
        return {r[0], r[1], r[2]};
    }
    DescripcionFachada fachada;
    DescripcionFachada vecina;
    Bicho valla;
    DatosValla datosValla;
    ColocacionVentanas colocacion;
    Cable* cableBuscado = nullptr;
    // A window in the facade at (100, 100), between the street and the roof, facing into the
    // building (+y), on the roof's floor; its outer part publishes the facade outside.
    Bicho ventana;
    Bicho exterior;
    void PonVentana()
    {
        for (Bicho* b : {&ventana, &exterior}) {
            b->PonTipoCompor(TIPO_COMPOR_VENTANA);
            b->SetPoligono(tejado);
            b->PonPosicion({100.0f, 101.0f, 100.0f});
            b->SetAngulo(FRENTE);
        }
        ventana.SetNombre("Ventana");
        exterior.SetNombre("Exterior");
        DatosVentana& d = colocacion.ventanas[&ventana];
        d.salida = {100.0f, 110.0f, 100.0f, tejado};
        d.angulo = FRENTE;
        d.accesoFachada = 1;
        d.entradaFachada = {100.0f, 88.0f, 60.0f};
        d.parteExterior = &exterior;
        DatosVentana& e = colocacion.ventanas[&exterior];
        e.idFachada = fachada.id;
        e.puntoExterior = {100.0f, 88.0f, 40.0f};
    }
};

}  // namespace

// ---- Getting on ------------------------------------------------------------------------------------

TEST_F(FachadaMotor, GettingOnFromTheStreetEndsAboveTheBaseOnlyWithTheAnimation)
{
    struct Caso {
        const char* nombre;
        bool animada;
        float altura;
    };
    for (const Caso& k : {Caso{"with FACHADA_PEGARSE", true, 21.32f}, Caso{"without", false, 0.0f}}) {
        SCOPED_TRACE(k.nombre);
        LeeFachada();
        EnCalle(60.0f, 50.0f, 0);
        if (k.animada) {
            motor.PegarseAFachada(&fachada);
        } else {
            motor.PegarseAFachada2(&fachada);
        }
        // Put at once on the foot point 12 in front of the base, then turned to face the facade.
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
        EXPECT_EQ(motor.GetEstadoPeaton(), k.animada ? EP_FACHADA_GIRANDO : EP_FACHADA_GIRANDO_2);
        const std::vector<int32_t> estados = Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(estados.back(), EP_FACHADA_QUIETO);
        EXPECT_EQ(motor.GetActividad(), ACT_FACHADA);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_ENFACHADA);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 60.0f);
        EXPECT_NEAR(yo.GetPosicion().z, k.altura, 1e-4f);
        EXPECT_LT(DiferenciaAngulos(yo.GetAngulo(), FRENTE), fachada_peaton::GRADO);
        // Listed on the facade, which the world's services answer as the one it climbs.
        EXPECT_TRUE(Listado(fachada));
        EXPECT_EQ(GetFachadaBicho(&yo), &fachada);
        fachada.Libera();
    }
}

TEST_F(FachadaMotor, FacingTheFacadeAlreadyStillTakesOneTurningTick)
{
    LeeFachada();
    EnCalle(60.0f, 50.0f, FRENTE + fachada_peaton::GRADO / 2);
    motor.PegarseAFachada(&fachada);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_GIRANDO);
    EXPECT_FALSE(Listado(fachada));
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_PEGANDOSE);
    EXPECT_TRUE(Listado(fachada));
}

TEST_F(FachadaMotor, GettingOnFromTheTopEndsAtTheSmallFacadesEventAndNeverBelowTheFloor)
{
    // From the roof at (100, 150): the top edge point above is (100, 100, top), the hanging point
    // 54 below it and 12 out.
    const std::string marca = "FACHADA_PEGARSE_POR_ARRIBA .MARCAS_TIEMPO ( [ .NOMBRE ACABA_FCHD_TXIKI .POS 3 ] )";
    struct Caso {
        const char* nombre;
        const char* extra;
        std::string lados;
        float altura;  // where it ends
        bool corta;  // ends at the event, not at the animation's end
    };
    const Caso casos[] = {
        {"a normal facade", "", kLados, 46.0f, false},
        {"a small facade", ".FACHADAPEQUENIA 1", kLados, 46.0f, true},
        // A top 40 high: the point 54 below lies under the street and is raised onto it.
        {"a low facade", "", ".LADOIZQ [ .ALTURAREAL 40 ] .LADODER [ .ALTURAREAL 40 ] ", 0.0f, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        LeeFachada(k.extra, 0.0f, k.lados);
        ASSERT_EQ(fachada.pequenia != 0, k.corta);
        EnCalle(100.0f, 150.0f, 0, {marca});
        yo.SetPoligono(tejado);
        yo.PonPosicion({100.0f, 150.0f, 100.0f});
        EXPECT_FALSE(motor.PegarseAFachadaPorArriba(&fachada));
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_GIRANDO_ARRIBA);
        int32_t ticks = 0;
        for (; ticks < 200 && motor.GetEstadoPeaton() != EP_FACHADA_PEGANDOSE_ARRIBA; ++ticks) motor.InicioTick();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_PEGANDOSE_ARRIBA);
        const int32_t frames = Frames("FACHADA_PEGARSE_POR_ARRIBA");
        ASSERT_GT(frames, 3);
        int32_t enAnimacion = 0;
        for (; enAnimacion < 200 && motor.GetEstadoPeaton() == EP_FACHADA_PEGANDOSE_ARRIBA; ++enAnimacion)
            motor.InicioTick();
        EXPECT_EQ(enAnimacion, k.corta ? 3 : frames);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_QUIETO);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_NEAR(yo.GetPosicion().z, k.altura, 1e-3f);
        EXPECT_NEAR(yo.GetPosicion().y, 88.0f, 1e-3f);
        EXPECT_EQ(yo.GetPoligono(), sala);
        fachada.Libera();
    }
}

TEST_F(FachadaMotor, TheFenceJumpLandsOnTheFacadeOrIsRefusedWithNobodyOnIt)
{
    // The fence stands on the top edge; the facade's base lies 100 under the street so that a
    // fence standing low leaves the hanging point under the street's floor.
    struct Caso {
        const char* nombre;
        float alturaValla;
        bool llega;
    };
    for (const Caso& k : {Caso{"over the street", 90.0f, true}, Caso{"no floor under the point", 5.0f, false}}) {
        SCOPED_TRACE(k.nombre);
        LeeFachada(".ELEMENTOS_SOBRE_FACHADA ( [ .ELEMENTO VALLA1 .TIPO VALLA .ARISTA 2 ] )", -100.0f,
                   ".LADOIZQ [ .ALTURAREAL 200 ] .LADODER [ .ALTURAREAL 200 ] ");
        valla.PonPosicion({100.0f, 100.0f, k.alturaValla});
        EnCalle(100.0f, 95.0f, FRENTE);
        motor.PegarseAFachadaPorValla(&valla);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_GIRANDO_VALLA);
        // During the jump the soldier stays where it started and is shown there; it is put on
        // the facade, and shown where it is, only when the jump ends.
        const Vector3D salida = yo.GetPosicion();
        for (int32_t i = 0;
             i < 600 && motor.GetEstadoMotor() == MOV_EN_CURSO && motor.GetEstadoPeaton() != EP_FACHADA_PEGANDOSE_VALLA;
             ++i)
            motor.InicioTick();
        for (int32_t i = 0; i < 600 && motor.GetEstadoMotor() == MOV_EN_CURSO &&
                            motor.GetEstadoPeaton() == EP_FACHADA_PEGANDOSE_VALLA && motor.GetCuentaAnimacion() > 1;
             ++i) {
            EXPECT_EQ(yo.GetPosicion(), salida);
            EXPECT_EQ(Mostrada(), salida);
            motor.InicioTick();
        }
        const std::vector<int32_t> estados = Anda();
        EXPECT_NE(std::find(estados.begin(), estados.end(), EP_FACHADA_PEGANDOSE_VALLA), estados.end());
        if (k.llega) {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_QUIETO);
            EXPECT_NEAR(yo.GetPosicion().z, k.alturaValla - 24.42f, 1e-3f);
            EXPECT_NEAR(yo.GetPosicion().y, 88.0f, 1e-3f);
            EXPECT_EQ(Mostrada(), yo.GetPosicion());
            EXPECT_TRUE(Listado(fachada));
        } else {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
            EXPECT_NE(motor.GetEstadoPeaton(), EP_FACHADA_QUIETO);
            EXPECT_FALSE(Listado(fachada));
            EXPECT_EQ(GetFachadaBicho(&yo), nullptr);
            EXPECT_FLOAT_EQ(yo.GetPosicion().y, 95.0f);
        }
        fachada.Libera();
    }
}

// ---- Moving ------------------------------------------------------------------------------------------

TEST(FachadaDireccion, TheDirectionCodeSplitsAtFortyFiveAndOneHundredThirtyFiveDegrees)
{
    const float r46 = 46.0f * 3.14159265f / 180.0f;
    struct Caso {
        float du, dv;
        int32_t codigo;
    } casos[] = {
        {1, 0, 51},
        {-1, 0, 52},
        {0, 1, 49},
        {0, -1, 50},
        {1, 1, 51},  // 45 degrees: sideways
        {std::cos(r46), std::sin(r46), 49},  // 46: up
        {-1, 1, 52},  // 135: sideways again
        {-std::cos(r46), -std::sin(r46), 50},  // -134: down
        {-1, -1, 52},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.du) + "," + std::to_string(k.dv));
        EXPECT_EQ(MotorPeaton::CodigoDireccionFachada(k.du, k.dv), k.codigo);
    }
}

TEST_F(FachadaMotor, AMoveWithinTwoUnitsEndsAtOnceStillOnTheFacade)
{
    LeeFachada();
    EnFachada(100.0f, 40.0f);
    const Vector3D cerca{101.5f, 88.0f, 40.5f};
    motor.FachadaIrA(&cerca);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetActividad(), ACT_FACHADA);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
    // Farther away it climbs there, step by step, and stops still on the facade.
    const Vector3D lejos{130.0f, 88.0f, 60.0f};
    motor.FachadaIrA(&lejos);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_HACIA_PUNTO);
    const std::vector<int32_t> estados = Anda();
    EXPECT_EQ(estados, (std::vector<int32_t>{EP_FACHADA_HACIA_PUNTO, EP_FACHADA_PARANDO}));
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_QUIETO);
    EXPECT_NEAR(yo.GetPosicion().x, 130.0f, 2.0f);
    EXPECT_NEAR(yo.GetPosicion().z, 60.0f, 2.0f);
}

TEST_F(FachadaMotor, AStepEndingWithinTheSquareRootOfTwoLandsOnItsTarget)
{
    LeeFachada();
    EnFachada(100.0f, 40.0f);
    motor.SetVelocidad(0.81f);
    // Straight up: 0.81 short of the target is left after the step.
    struct Caso {
        float distancia;
        float alturaTras;
    };
    for (const Caso& k : {Caso{2.2f, 42.2f}, Caso{2.3f, 40.81f}, Caso{0.5f, 40.5f}}) {
        SCOPED_TRACE(k.distancia);
        yo.PonPosicion({100.0f, 88.0f, 40.0f});
        FachadaPeaton::PasoHaciaPunto(motor, {100.0f, 88.0f, 40.0f + k.distancia});
        EXPECT_NEAR(motor.GetDesplazamiento()->destino.z, k.alturaTras, 1e-4f);
        EXPECT_FLOAT_EQ(motor.GetDesplazamiento()->destino.x, 100.0f);
    }
}

TEST_F(FachadaMotor, DirectionInputMustComeEveryTickAndReversingItLooksForTheOtherExit)
{
    LeeFachada();
    EnFachada(100.0f, 40.0f);
    motor.FachadaSalDePie(1, 1);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_MANUAL);
    const Vector3D arriba = motor.GetPosReferencia();
    EXPECT_GT(arriba.z, 40.0f);
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().z, 40.81f, 1e-4f);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_MANUAL);
    // The same direction again keeps its target; a tick without input stops on the facade.
    motor.SetPosReferencia({1.0f, 2.0f, 3.0f});
    motor.FachadaSalDePie(1, 1);
    EXPECT_FLOAT_EQ(motor.GetPosReferencia().z, 3.0f);
    motor.InicioTick();
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_QUIETO);
    EXPECT_NEAR(yo.GetPosicion().z, 41.62f, 1e-4f);
    // Reversing looks the exit below up, and sideways input steps along the base.
    motor.FachadaSalDePie(1, 0);
    EXPECT_LT(motor.GetPosReferencia().z, 41.62f);
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().z, 40.81f, 1e-4f);
    motor.FachadaSalDePie(0, 1);
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().x, 100.81f, 1e-4f);
    motor.FachadaSalDePie(0, 0);
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().x, 100.0f, 1e-4f);
}

TEST_F(FachadaMotor, ChangesOfFacadeSweepWithTheirSideAndAreCancelledOnlyWhileRunning)
{
    // The neighbour at the right: its base from (200, 100) to (200, 200), round the corner.
    LeeFachada();
    ASSERT_EQ(vecina.Lee(prueba_mapa::Datos("[ .ESC SALA .BASE [ .BASEIZQ ( 200 100 0 ) .BASEDER ( 200 200 0 ) ] " +
                                            kLados + " ]")
                             .Raiz()),
              0);
    struct Caso {
        const char* nombre;
        bool derecha;
    };
    for (const Caso& k : {Caso{"right", true}, Caso{"left", false}}) {
        SCOPED_TRACE(k.nombre);
        fachada.derechas.clear();
        fachada.izquierdas.clear();
        ConexionFachada c;
        c.vecina = &vecina;
        (k.derecha ? fachada.derechas : fachada.izquierdas).push_back(c);
        EnFachada(190.0f, 40.0f);
        // Outside a change the two operations leave the character alone.
        motor.FachadaAceleraAnimacion();
        motor.FachadaRestauraAnimacion();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_QUIETO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 190.0f);
        const Vector3D aqui = yo.GetPosicion();
        const Vector3D nuevo{212.0f, 110.0f, 40.0f};
        motor.FachadaCambiaDeFachada(&aqui, &vecina, &nuevo, 1);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_CAMBIANDO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_CAMBIANDO_DE_FACHADA);
        if (k.derecha) {
            EXPECT_GT(motor.GetPasoBarridoCambio(), 0);
        } else {
            EXPECT_LT(motor.GetPasoBarridoCambio(), 0);
        }
        motor.InicioTick();
        // Cancelled while running: back where it started, on the old facade.
        motor.FachadaAceleraAnimacion();
        EXPECT_EQ(yo.GetPosicion().x, aqui.x);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_ENFACHADA);
        EXPECT_TRUE(Listado(fachada));
        EXPECT_FALSE(Listado(vecina));
        fachada.escaladores.clear();
        vecina.escaladores.clear();
        yo.SetObjetoNavegacion(nullptr);
    }
}

// ---- Exits, jumps and falls ------------------------------------------------------------------------

TEST_F(FachadaMotor, OverTheTopWithoutTheAnimationRisesAtOnceThenStepsOntoTheRoof)
{
    LeeFachada();
    EnFachada(100.0f, 55.71f);
    EXPECT_FALSE(motor.FachadaSalPorArriba());
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_SALE_ARRIBA);
    EXPECT_NEAR(yo.GetPosicion().z, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().y, 88.0f + 25.18f, 1e-3f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
    EXPECT_EQ(yo.GetPoligono(), tejado);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_FALSE(Listado(fachada));
    EXPECT_EQ(motor.GetFachada(), nullptr);
    EXPECT_EQ(GetFachadaBicho(&yo), nullptr);
}

TEST_F(FachadaMotor, ClimbingOutOfAWindowNeedsAnOuterPartLinkedToAFacade)
{
    struct Caso {
        const char* nombre;
        bool conExterior;
        int32_t enlace;  // 0: the facade's own id
        bool llega;
    };
    for (const Caso& k : {Caso{"linked", true, 0, true}, Caso{"outer link -1", true, -1, false},
                          Caso{"no outer part", false, 0, false}, Caso{"unknown facade", true, 77, false}}) {
        SCOPED_TRACE(k.nombre);
        LeeFachada(".ID 5 ");
        PonVentana();
        DatosVentana& d = colocacion.ventanas[&ventana];
        if (!k.conExterior) d.parteExterior = nullptr;
        colocacion.ventanas[&exterior].idFachada = k.enlace == 0 ? fachada.id : k.enlace;
        EnCalle(100.0f, 120.0f, FRENTE, {"PASAR_VENTANA_A_FACHADA_T1", "PASAR_VENTANA_A_FACHADA_T2"});
        yo.SetPoligono(tejado);
        yo.PonPosicion({100.0f, 120.0f, 100.0f});
        motor.PasaDeVentanaAFachada(&ventana);
        const std::vector<int32_t> estados = Anda();
        if (k.llega) {
            EXPECT_EQ(estados,
                      (std::vector<int32_t>{EP_VENTANA_A_FACHADA_T1, EP_VENTANA_A_FACHADA_T2, EP_FACHADA_QUIETO}));
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
            EXPECT_EQ(yo.GetPosicion(), (Vector3D{100.0f, 88.0f, 40.0f}));
            EXPECT_EQ(yo.GetPoligono(), sala);
            EXPECT_LE(DiferenciaAngulos(yo.GetAngulo(), FRENTE), 1u);
            EXPECT_EQ(yo.GetEstadoFisico(), FST_ENFACHADA);
            EXPECT_EQ(motor.GetFachada(), &fachada);
            EXPECT_TRUE(Listado(fachada));
            EXPECT_EQ(GetFachadaBicho(&yo), &fachada);
        } else {
            // Refused at once, or, when the facade cannot be found, at the end of the first
            // animation; the soldier is never put on any facade.
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
            EXPECT_EQ(motor.GetFachada(), nullptr);
            EXPECT_FALSE(Listado(fachada));
            EXPECT_EQ(yo.GetPosicion().y, k.enlace == 77 ? 101.0f : 120.0f);
        }
        yo.SetObjetoNavegacion(nullptr);
        fachada.Libera();
    }
}

TEST_F(FachadaMotor, InThroughAWindowLandsStandingWithinThreeUnitsOfTheFloorElseFalls)
{
    struct Caso {
        const char* nombre;
        uint8_t acceso;
        float sobreSuelo;  // the pass point above the roof
        int32_t estado;
        int32_t estadoMotor;
    };
    for (const Caso& k : {Caso{"on the floor", 1, 0.0f, EP_FINALIZANDO, MOV_TERMINADO},
                          Caso{"three above", 1, 3.0f, EP_FINALIZANDO, MOV_TERMINADO},
                          Caso{"more than three above", 1, 3.5f, EP_CAYENDO, MOV_EN_CURSO},
                          Caso{"no access from the facade", 0, 0.0f, -1, MOV_BLOQUEADO}}) {
        SCOPED_TRACE(k.nombre);
        LeeFachada(".ID 5 ");
        PonVentana();
        DatosVentana& d = colocacion.ventanas[&ventana];
        d.accesoFachada = k.acceso;
        d.salida.z = 100.0f + k.sobreSuelo;
        EnFachada(100.0f, 40.0f, {"COLARSE_VENTANA_DESDE_FCHD_T1", "COLARSE_VENTANA_T2", "SALTO_BARANDA_T3"});
        motor.ColarseEnVentanaDesdeFachada(&ventana);
        if (k.estado == -1) {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
            EXPECT_EQ(yo.GetPosicion().y, 88.0f);
        } else {
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_A_VENTANA_T1);
            EXPECT_EQ(yo.GetPosicion(), d.entradaFachada);
            EXPECT_EQ(yo.GetPoligono(), sala);
            std::vector<int32_t> estados{motor.GetEstadoPeaton()};
            for (int32_t i = 0; i < 200 && estados.back() != k.estado; ++i) {
                motor.InicioTick();
                if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
            }
            EXPECT_EQ(estados, (std::vector<int32_t>{EP_FACHADA_A_VENTANA_T1, EP_FACHADA_A_VENTANA_T2, k.estado}));
            EXPECT_EQ(motor.GetEstadoMotor(), k.estadoMotor);
            EXPECT_EQ(yo.GetPoligono(), tejado);
            EXPECT_FLOAT_EQ(yo.GetPosicion().y, 110.0f);
            if (k.estado == EP_FINALIZANDO) {
                EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
                EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
            }
            // Going in through a window keeps the climber listed on the facade.
            EXPECT_TRUE(Listado(fachada));
        }
        yo.SetObjetoNavegacion(nullptr);
        fachada.Libera();
    }
}

// Every creature may hang from a cable.
class CablesLibres : public ServiciosCable {
public:
    bool PuedeColgarse(Bicho*) override { return true; }
};

TEST_F(FachadaMotor, TheGutterOnTheTopEdgeIsTakenByOrderOrAtTheTopOfAClimbAndLeftByLettingGo)
{
    // The gutter runs along the top edge, 12 in front of the facade, at the edge's height.
    CablesLibres cables;
    PonServiciosCable(&cables);
    struct Caso {
        const char* nombre;
        bool subiendo;  // reached by climbing up, else ordered
        bool conCable;
    };
    for (const Caso& k : {Caso{"ordered", false, true}, Caso{"at the top of a climb", true, true},
                          Caso{"ordered without a cable", false, false}}) {
        SCOPED_TRACE(k.nombre);
        Cable canalon;
        canalon.nodos.resize(2);
        canalon.nodos[0].x = 0.0f, canalon.nodos[0].y = 88.0f, canalon.nodos[0].z = 100.0f;
        canalon.nodos[1].x = 200.0f, canalon.nodos[1].y = 88.0f, canalon.nodos[1].z = 100.0f;
        canalon.nodos[0].longitud = 200.0f;
        canalon.nodos[1].distancia = 40000.0f;
        canalon.numNodos = 2;
        canalon.configurado = 1;
        cableBuscado = &canalon;
        LeeFachada(".ELEMENTOS_SOBRE_FACHADA ( [ .ELEMENTO CANALON1 .TIPO CANALON .ARISTA 2 ] )");
        EnFachada(60.0f, k.subiendo ? 30.0f : 55.0f, {"SAL_PALO_POR_ARRIBA"});
        if (k.subiendo)
            motor.FachadaAvanza();
        else
            motor.FachadaPasaAPalo(k.conCable ? &canalon : nullptr);
        const std::vector<int32_t> estados = Anda(2000);
        if (!k.conCable) {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
            EXPECT_TRUE(canalon.GetBichos().empty());
        } else {
            ASSERT_FALSE(estados.empty());
            EXPECT_EQ(estados.back(), EP_CANALON_QUIETO);
            EXPECT_NE(std::find(estados.begin(), estados.end(), EP_FACHADA_A_CABLE), estados.end());
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
            EXPECT_EQ(yo.GetEstadoFisico(), FST_PASANDO_CANALON);
            EXPECT_EQ(canalon.GetBichos(), std::vector<Bicho*>{&yo});
            EXPECT_FLOAT_EQ(yo.GetPosicion().x, 60.0f);
            EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
            // Letting go takes the character off the cable it took from the facade.
            motor.SaltaBaranda();
            EXPECT_TRUE(canalon.GetBichos().empty());
        }
        yo.SetMotor(nullptr);
        yo.SetObjetoNavegacion(nullptr);
        fachada.Libera();
        cableBuscado = nullptr;
    }
    PonServiciosCable(nullptr);
}

TEST_F(FachadaMotor, OverTheTopOfASmallFacadeShowsTheClimberLowerAndPlaysItsOwnAnimation)
{
    struct Caso {
        const char* nombre;
        const char* extra;
        const char* animacion;
        bool pequenia;
    };
    for (const Caso& k : {Caso{"normal", "", "FACHADA_SALIR_POR_ARRIBA", false},
                          Caso{"small", ".FACHADAPEQUENIA 1 ", "FACHADA_SAL_POR_ARRIBA_PEQUE", true}}) {
        SCOPED_TRACE(k.nombre);
        LeeFachada(k.extra);
        // The rise ends at the animations' first event.
        EnFachada(100.0f, 40.0f,
                  {"FACHADA_SALIR_POR_ARRIBA .MARCAS_TIEMPO ( [ .NOMBRE SUBE .POS 3 ] )",
                   "FACHADA_SAL_POR_ARRIBA_PEQUE .MARCAS_TIEMPO ( [ .NOMBRE SUBE .POS 3 ] )"});
        // Climbed up to some 40 under the top edge, so that the motor's step starts from there.
        const Vector3D alli{100.0f, 88.0f, 60.0f};
        motor.FachadaIrA(&alli);
        Anda();
        const float z = yo.GetPosicion().z;
        ASSERT_NEAR(z, 60.0f, 2.0f);
        ASSERT_FALSE(motor.FachadaSalPorArriba());
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_SALE_ARRIBA);
        EXPECT_EQ(motor.GetAnimacionActual(), GetIndiceAnimacion(k.animacion));
        // A small facade's climber is shown lower by what the top edge falls short of the rise.
        const Vector3D mostrada = Mostrada();
        EXPECT_FLOAT_EQ(mostrada.x, 100.0f);
        EXPECT_FLOAT_EQ(mostrada.y, 88.0f);
        EXPECT_NEAR(mostrada.z, k.pequenia ? z - (44.29f - (100.0f - z)) : z, 1e-3f);
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
        EXPECT_NEAR(yo.GetPosicion().y, 88.0f + 25.18f, 1e-3f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
        EXPECT_FALSE(Listado(fachada));
        fachada.Libera();
    }
}

// A route ending up by a top edge with an exit, as a move or leave order asks for it: the motor
// climbs to where the exit is taken, the request then runs the exit, and both report arrival with
// the climber on the roof, with or without the exit's animation. A plain move towards a point the
// facade cannot lead nearer to (on its very surface) ends failed instead of stepping for ever.
TEST_F(FachadaMotor, ARouteToTheTopExitEndsOnTheRoofAndAnUnreachablePointEndsFailed)
{
    ASSERT_EQ(BuscaCaminoGrafo::Inicializa(16), 0);
    struct Caso {
        const char* nombre;
        std::vector<std::string> extra;
    };
    for (const Caso& k :
         {Caso{"without the animation", {}},
          Caso{"with the animation", {"FACHADA_SALIR_POR_ARRIBA .MARCAS_TIEMPO ( [ .NOMBRE SUBE .POS 3 ] )"}}}) {
        SCOPED_TRACE(k.nombre);
        LeeFachada(".ELEMENTOS_SOBRE_FACHADA ( [ .TIPO SALIDA .ARISTA 2 ] ) ");
        EnFachada(60.0f, 30.0f, k.extra);
        PeticionCamino peticion;
        ASSERT_EQ(peticion.Inicializa(), 0);
        ASSERT_EQ(peticion.SetBicho(&yo), 0);
        const float cima[3] = {140.0f, 88.0f, 100.0f};
        ASSERT_EQ(peticion.CalculaEnFachada(cima, &fachada, 1.0f), 0);
        EXPECT_EQ(peticion.accionFinal, PeticionCamino::ACCION_SALIDA);
        int32_t ticks = 0;
        for (; ticks < 600 && (peticion.estado == SeguidorFachada::MOVIENDO || peticion.accionEnCurso); ++ticks) {
            motor.InicioTick();
            peticion.Actualiza();
        }
        EXPECT_LT(ticks, 600);
        EXPECT_EQ(peticion.estado, SeguidorFachada::LLEGADO);
        EXPECT_EQ(peticion.accionEnCurso, 0);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_NEAR(yo.GetPosicion().x, 140.0f, 2.0f);
        EXPECT_NEAR(yo.GetPosicion().y, 88.0f + 25.18f, 1e-3f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
        EXPECT_EQ(yo.GetPoligono(), tejado);
        EXPECT_EQ(motor.GetFachada(), nullptr);
        EXPECT_FALSE(Listado(fachada));
        peticion.Libera();
        fachada.Libera();
    }

    LeeFachada();
    EnFachada(100.0f, 40.0f);
    const Vector3D enLaPared{100.0f, 100.0f, 60.0f};  // on the wall itself, not where climbers hang
    motor.FachadaIrA(&enLaPared);
    Anda(200);
    // Stopped at the last step short of where the facade leads, still on it.
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_NEAR(yo.GetPosicion().z, 60.0f, 3.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
    BuscaCaminoGrafo::Libera();
    LiberaBufferFachadas();
}

TEST_F(FachadaMotor, TheStepOntoTheRoofCrossesUnwalkableFloorForwardOrStaysPut)
{
    struct Caso {
        const char* nombre;
        bool fondoTransitable;
        float y;
    };
    // 25.18 ahead of the climber lies the roof's first strip, unwalkable here.
    for (const Caso& k : {Caso{"walkable beyond", true, 130.2f}, Caso{"nothing walkable ahead", false, 88.0f}}) {
        SCOPED_TRACE(k.nombre);
        tejado->flags &= ~POLIGONO_TRANSITABLE;
        if (!k.fondoTransitable) fondo->flags &= ~POLIGONO_TRANSITABLE;
        LeeFachada();
        EnFachada(100.0f, 55.71f);
        motor.FachadaSalPorArriba();
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
        EXPECT_NEAR(yo.GetPosicion().y, k.y, 1e-3f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
        if (k.fondoTransitable) {
            EXPECT_EQ(yo.GetPoligono(), fondo);
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
        } else {
            // Left at the top of the rise, over the facade's edge.
            EXPECT_NEAR(yo.GetPosicion().z, 100.0f, 1e-3f);
        }
        tejado->flags |= POLIGONO_TRANSITABLE;
        fondo->flags |= POLIGONO_TRANSITABLE;
        fachada.Libera();
    }
}

TEST(FachadaCaida, TheTicksOfAFallCountUntilTheFloorIsReached)
{
    struct Caso {
        float altura, suelo;
        int32_t ticks;
    } casos[] = {
        {100.0f, 80.0f, 4},  // 99, 95, 88, 78
        {100.0f, 88.0f, 3},
        {100.0f, 99.0f, 1},
        {100.0f, 120.0f, 1},  // a floor above is reached on the first tick
    };
    for (const Caso& k : casos) EXPECT_EQ(MotorPeaton::TicksCaidaFachada(k.altura, -1.0f, k.suelo), k.ticks);
}

TEST_F(FachadaMotor, LettingGoDropsIntoWaterOrFindsNoFloorToJumpTo)
{
    LeeFachada();
    // Over water the character drops 40 at once and falls into it, still listed on the facade.
    EnFachada(100.0f, 60.0f);
    sala->tipoTerreno = TERRENO_AGUA;
    EXPECT_EQ(motor.SaltaDesdeFachada(), 0);
    EXPECT_NEAR(yo.GetPosicion().z, 20.0f, 1e-4f);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_TRUE(Listado(fachada));
    sala->tipoTerreno = TERRENO_TIERRA;
    fachada.escaladores.clear();
    yo.SetObjetoNavegacion(nullptr);
    // Over a wire-fenced floor, with no other floor within 80: no fall starts.
    EnFachada(100.0f, 60.0f);
    sala->flags |= POLIGONO_ALAMBRADA;
    EXPECT_EQ(motor.SaltaDesdeFachada(), 1);
    EXPECT_NE(motor.GetActividad(), ACT_AIRE);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 60.0f);
    EXPECT_TRUE(Listado(fachada));
    sala->flags &= ~POLIGONO_ALAMBRADA;
}

TEST_F(FachadaMotor, AJumpDownLandsWithTheBigFallAnimationOnlyWhenTheFallIsBig)
{
    struct Caso {
        int32_t bando;
        const char* aterrizaje;
        int32_t menos;  // frames short of its length
    };
    for (const Caso& k : {Caso{BANDO_ALIADO, "CAIDA_GRANDE", 1}, Caso{BANDO_ALEMAN, "FACHADA_SALTAR_T3", 0}}) {
        SCOPED_TRACE(k.aterrizaje);
        LeeFachada();
        EnFachada(100.0f, 60.0f);
        yo.SetBandoActual(k.bando);
        ASSERT_EQ(motor.SaltaDesdeFachada(), 0);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO_DE_FACHADA);
        EXPECT_FALSE(Listado(fachada));
        int32_t ticks = 0;
        for (; ticks < 400 && motor.GetFaseSalto() != 3; ++ticks) motor.InicioTick();
        ASSERT_EQ(motor.GetFaseSalto(), 3);
        EXPECT_EQ(motor.GetAnimacionActual(), GetIndiceAnimacion(k.aterrizaje));
        EXPECT_EQ(motor.GetCuentaAnimacion(), Frames(k.aterrizaje) - k.menos);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
        Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
        fachada.Libera();
    }
}

TEST_F(FachadaMotor, TheWoundedFallKeepsFallingStraightDownWhenItsStepIsRefused)
{
    for (const uint32_t flags : {0u, POLIGONO_SOLO_CANIJOS}) {
        SCOPED_TRACE(flags);
        LeeFachada();
        EnFachada(100.0f, 60.0f);
        sala->flags |= flags;
        motor.CaeIndefenso();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAE_HERIDO_FACHADA);
        EXPECT_TRUE(motor.IsInmovilizado());
        for (int32_t i = 0; i < 400 && motor.GetEstadoPeaton() == EP_CAE_HERIDO_FACHADA; ++i) motor.InicioTick();
        EXPECT_NE(motor.GetEstadoPeaton(), EP_CAE_HERIDO_FACHADA);
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
        sala->flags &= ~flags;
        fachada.Libera();
    }
}

// ---- Saving ----------------------------------------------------------------------------------------

namespace {

// The save world of the scene's bichos, which also knows the facade by its key 0.
class MundoConFachada : public MundoGrabaCargaBichos {
public:
    MundoConFachada(std::vector<Bicho*> bichos, GeometriaEscenario* g, DescripcionFachada* d)
        : MundoGrabaCargaBichos(std::move(bichos), g), fachada(d)
    {}
    int32_t ClaveDescripcionFachada(const DescripcionFachada* d) override { return d == fachada ? 0 : -1; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t clave) override { return clave == 0 ? fachada : nullptr; }
    DescripcionFachada* fachada;
};

}  // namespace

TEST_F(FachadaMotor, AClimbSavedHalfWayEndsAlike)
{
    LeeFachada();
    EnFachada(100.0f, 20.0f);
    MundoConFachada mundo({&yo}, lista->GetGeometria(0), &fachada);
    const Vector3D objetivo{140.0f, 88.0f, 60.0f};
    motor.FachadaIrA(&objetivo);
    for (int32_t i = 0; i < 20; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_FACHADA_HACIA_PUNTO);
    const std::vector<uint8_t> antes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor.Serializa(d, f); });
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream semilla(std::string(dir) + "/peaton_fachada", std::ios::binary);
        semilla.write(reinterpret_cast<const char*>(antes.data()), static_cast<std::streamsize>(antes.size()));
    }
    // Loaded as a new game: the climber is listed on the facade again, once, and climbs on.
    fachada.escaladores.clear();
    yo.SetObjetoNavegacion(nullptr);
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, antes), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }), antes);
    EXPECT_EQ(cargado.GetFachada(), &fachada);
    EXPECT_EQ(GetFachadaBicho(&yo), &fachada);
    EXPECT_EQ(std::count(fachada.escaladores.begin(), fachada.escaladores.end(), &yo), 1);
    yo.SetMotor(&cargado);
    for (int32_t i = 0; i < 400 && cargado.GetEstadoMotor() == MOV_EN_CURSO; ++i) cargado.InicioTick();
    EXPECT_EQ(cargado.GetEstadoPeaton(), EP_FACHADA_PARANDO);
    EXPECT_NEAR(yo.GetPosicion().x, 140.0f, 2.0f);
    EXPECT_NEAR(yo.GetPosicion().z, 60.0f, 2.0f);
    yo.SetMotor(&motor);
}

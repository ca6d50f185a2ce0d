// The pole-and-cable action on the demo world's commando, driven by the tests' own behaviour
// (AndantePrueba.h). A spy motor stands in for the pedestrian motor: it records the pole and
// cable operations it is asked for and answers the state word and the cable the test sets.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Personajes/AUTreparCable.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

using prueba::Andante;

std::string Xy(const Vector3D* p)
{
    return p != nullptr ? std::to_string(int(p->x)) + "," + std::to_string(int(p->y)) : "-";
}

class MotorCableEspia : public Motor {
public:
    Bicho* AgarraPoste(Bicho*, int32_t usaCable) override
    {
        return Empieza("agarra(" + std::to_string(usaCable) + ")"), nullptr;
    }
    bool SalDePaloPorArriba(int32_t usaCable) override
    {
        Empieza("sube(" + std::to_string(usaCable) + ")");
        return true;
    }
    void BajaPalo() override { Empieza("baja"); }
    void AbandonaSoporte() override { Empieza("suelta-agarre"); }
    Cable* GetCableActual() override { return cable; }
    bool IsEnCableSobreTransitable() override { return sobreSuelo; }
    void SueltaCable(uint32_t flags) override { Empieza("suelta-cable(" + std::to_string(flags) + ")"); }
    bool CableIrA(const Vector3D* p) override
    {
        Empieza("extremo(" + Xy(p) + ")");
        return true;
    }
    bool CableIrA2(const Vector3D* p) override
    {
        Empieza("a-punto");
        (void)p;
        return true;
    }
    void PasaDeBarraAPoste(Bicho*) override { Empieza("a-poste"); }
    void PasaACable(Bicho*) override { Empieza("entra-ventana"); }
    void MueveEnDireccion(uint32_t angulo, float, bool correr) override
    {
        Empieza("pad(" + std::to_string(angulo) + "," + std::to_string(correr) + ")");
    }
    void Para() override { llamadas.push_back("para"); }
    void Empieza(const std::string& nombre)
    {
        llamadas.push_back(nombre);
        estado = MOV_EN_CURSO;
    }
    void PonEstado(int32_t e) { estado = e; }

    Cable* cable = nullptr;
    bool sobreSuelo = true;
    std::vector<std::string> llamadas;
};

using Llamadas = std::vector<std::string>;

// The window's door part, as the window behaviour publishes it.
class VentanaPublicada : public ServiciosInteraccion {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
    const Bicho* ventana = nullptr;
    DatosVentana datos;
};

class AUTreparCableDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ventana = escena.GetMundo().BuscaBicho("VentanaMirador");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(ventana, nullptr);
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        accion = Instala(nullptr);
        ASSERT_NE(accion, nullptr);
        motorPropio = comando->GetMotor();
        comando->SetMotor(&espia);
        caraPrevia = &GetServiciosInteraccion();
        tipoVentana = ventana->GetTipoCompor();
        datosVentana = ventana->GetDatosTipo();
        ventana->SetTipoCompor(TIPO_COMPOR_VENTANA, &publicada.datos);
        publicada.ventana = ventana;
        PonServiciosInteraccion(&publicada);
        // A cable from (1500, 1740) to the window's side of the building, ending at the window.
        cable.nodos.resize(2);
        cable.nodos[0].x = 1500.0f, cable.nodos[0].y = 1740.0f, cable.nodos[0].altura = 150.0f;
        cable.nodos[1].x = 1900.0f, cable.nodos[1].y = 1740.0f, cable.nodos[1].altura = 150.0f;
        cable.numNodos = 2;
        cable.escenario = comando->GetEscenario();
        cable.ventanaFinal = ventana;
    }
    void TearDown() override
    {
        PonServiciosInteraccion(caraPrevia);
        if (ventana != nullptr) ventana->SetTipoCompor(tipoVentana, datosVentana);
        comando->SetMotor(motorPropio);
        andante.reset();
    }

    AUTreparCable* Instala(const char* datos)
    {
        FicheroDatosTexto fichero;
        if (datos != nullptr && fichero.LeeTexto(datos, nullptr) != 0) return nullptr;
        auto* a = new AUTreparCable;
        EXPECT_EQ(a->Configura(datos != nullptr ? fichero.GetRaiz() : nullptr), 0);
        EXPECT_EQ(a->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(a);
        return a;
    }
    Orden OrdenTipo(int32_t tipo, Bicho* objeto = nullptr)
    {
        Orden orden;
        orden.SetTipo(tipo);
        if (auto* p = orden.Get<ParametrosBicho>()) p->bicho = objeto;
        return orden;
    }
    void Colgado()
    {
        comando->SetEstadoFisico(FST_PASANDO_CABLE);
        espia.cable = &cable;
    }
    bool EnVisi() const { return (comando->GetBitsListas() & LISTA_VISI) != 0; }
    // The world's tick (which applies its queued list changes), then the action's.
    void Tick(int32_t n = 1)
    {
        for (int32_t i = 0; i < n; ++i) {
            escena.Tick();
            if (accion->IsActiva()) accion->Paso();
        }
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    Bicho* ventana = nullptr;
    std::unique_ptr<Andante> andante;
    AUTreparCable* accion = nullptr;
    Motor* motorPropio = nullptr;
    MotorCableEspia espia;
    Cable cable;
    VentanaPublicada publicada;
    ServiciosInteraccion* caraPrevia = nullptr;
    int32_t tipoVentana = 0;
    void* datosVentana = nullptr;
};

// ---- Orders while hanging on the cable ----------------------------------------------------------

TEST_F(AUTreparCableDemo, OrdersOnTheCableStartTheMotorsMoves)
{
    Bicho lejos;  // a pole far from the cable
    lejos.PonPosicion({100.0f, 100.0f, 0.0f});
    Cable otro;  // a cable that reaches neither the window nor a pole
    otro.nodos = cable.nodos;
    otro.numNodos = 2;
    struct Caso {
        const char* nombre;
        int32_t tipo;
        Bicho* objeto;
        Cable* colgadoDe;
        bool sobreSuelo;
        Llamadas llamadas;
        int32_t estado;
    } casos[] = {
        {"to the first node",
         V_GOTO_INICIO_CABLE,
         nullptr,
         &cable,
         true,
         {"extremo(1500,1740)"},
         AUTreparCable::CABLE_MOVIENDOSE},
        {"to the last node",
         V_GOTO_FIN_CABLE,
         nullptr,
         &cable,
         true,
         {"extremo(1900,1740)"},
         AUTreparCable::CABLE_MOVIENDOSE},
        // The bound commando's control word has no bit 5 and nothing from bit 13 up: nothing re-packed.
        {"drop over walkable floor",
         V_DEJA_CABLE,
         nullptr,
         &cable,
         true,
         {"suelta-cable(0)"},
         AUTreparCable::CABLE_SOLTANDOSE},
        {"drop over a gap does nothing", V_DEJA_CABLE, nullptr, &cable, false, {}, AUTreparCable::CABLE_INACTIVA},
        {"peek: to the window's end",
         V_ASOMATE_A_TRANSFER_EN_CABLE,
         ventana,
         &cable,
         true,
         {"a-punto"},
         AUTreparCable::CABLE_A_VENTANA_PARA_MIRAR},
        {"pass: to the window's end",
         V_CUELATE_POR_TRANSFER_DESDE_CABLE,
         ventana,
         &cable,
         true,
         {"a-punto"},
         AUTreparCable::CABLE_A_VENTANA_PARA_PASAR},
        {"a window the cable does not reach stops it",
         V_ASOMATE_A_TRANSFER_EN_CABLE,
         ventana,
         &otro,
         true,
         {"para"},
         AUTreparCable::CABLE_QUIETO},
        {"a pole the cable does not reach stops it",
         V_USA_POSTE_CON_CABLE,
         &lejos,
         &cable,
         true,
         {"para"},
         AUTreparCable::CABLE_QUIETO},
    };
    for (const Caso& c : casos) {
        Colgado();
        espia.cable = c.colgadoDe;
        espia.sobreSuelo = c.sobreSuelo;
        espia.llamadas.clear();
        Orden orden = OrdenTipo(c.tipo, c.objeto);
        EXPECT_TRUE(accion->ProcesaOrden(&orden)) << c.nombre;
        EXPECT_EQ(espia.llamadas, c.llamadas) << c.nombre;
        EXPECT_EQ(accion->GetEstado(), c.estado) << c.nombre;
        accion->Finaliza(FIN_PROPIO);
    }
}

TEST_F(AUTreparCableDemo, StoppingOnTheCableAndOrdersThatAreNotThisActions)
{
    Colgado();
    // Order 108 while moving stops on the cable, and a second one drops from there.
    Orden fin = OrdenTipo(V_GOTO_FIN_CABLE);
    accion->ProcesaOrden(&fin);
    espia.llamadas.clear();
    Orden deja = OrdenTipo(V_DEJA_CABLE);
    accion->ProcesaOrden(&deja);
    EXPECT_EQ(espia.llamadas, Llamadas{"para"});
    EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_QUIETO);
    EXPECT_FALSE(accion->IsCancelable()) << "resting on the cable";
    accion->ProcesaOrden(&deja);
    EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_SOLTANDOSE);
    // 113 and an unrelated order are answered false; the ends need a cable.
    for (int32_t tipo : {int32_t(V_USA_POSTE), int32_t(V_TREPA_PARED)}) {
        Orden o = OrdenTipo(tipo);
        EXPECT_FALSE(accion->ProcesaOrden(&o)) << tipo;
    }
    accion->Finaliza(FIN_PROPIO);
    comando->SetEstadoFisico(FST_ANDANDO);
    espia.llamadas.clear();
    Orden inicio = OrdenTipo(V_GOTO_INICIO_CABLE);
    EXPECT_TRUE(accion->ProcesaOrden(&inicio));
    EXPECT_TRUE(espia.llamadas.empty()) << "not on a cable";
    EXPECT_FALSE(accion->IsActiva());
}

// ---- Moves along the cable, windows, drops -------------------------------------------------------

TEST_F(AUTreparCableDemo, TheTickFollowsTheMotorToTheWindowAndOffTheCable)
{
    struct Caso {
        const char* nombre;
        int32_t tipo;
        int32_t motor;  // the motor's answer after the start
        int32_t fisicoTras;
        Llamadas tras;  // the calls of the tick that sees the answer
        int32_t estado;
    } casos[] = {
        {"the end reached, still hanging",
         V_GOTO_FIN_CABLE,
         MOV_TERMINADO,
         FST_PASANDO_CABLE,
         {"para"},
         AUTreparCable::CABLE_QUIETO},
        {"the end reached, off the cable",
         V_GOTO_FIN_CABLE,
         MOV_TERMINADO,
         FST_ANDANDO,
         {"para"},
         AUTreparCable::CABLE_INACTIVA},
        {"refused along the cable",
         V_GOTO_FIN_CABLE,
         MOV_BLOQUEADO,
         FST_PASANDO_CABLE,
         {"para"},
         AUTreparCable::CABLE_QUIETO},
        {"at the window: peeking",
         V_ASOMATE_A_TRANSFER_EN_CABLE,
         MOV_TERMINADO,
         FST_PASANDO_CABLE,
         {},
         AUTreparCable::CABLE_MIRANDO},
        {"at the window: slipping through",
         V_CUELATE_POR_TRANSFER_DESDE_CABLE,
         MOV_TERMINADO,
         FST_PASANDO_CABLE,
         {"entra-ventana"},
         AUTreparCable::CABLE_PASANDO_VENTANA},
        {"landed on the floor", V_DEJA_CABLE, MOV_TERMINADO, FST_ANDANDO, {"para"}, AUTreparCable::CABLE_INACTIVA},
        {"dived into deep water", V_DEJA_CABLE, MOV_TERMINADO, FST_BUCEANDO, {}, AUTreparCable::CABLE_TRAS_ZAMBULLIDA},
    };
    for (const Caso& c : casos) {
        Colgado();
        Orden orden = OrdenTipo(c.tipo, ventana);
        ASSERT_TRUE(accion->ProcesaOrden(&orden)) << c.nombre;
        espia.llamadas.clear();
        accion->Paso();
        EXPECT_TRUE(espia.llamadas.empty()) << c.nombre << ": nothing while the motor moves";
        espia.PonEstado(c.motor);
        comando->SetEstadoFisico(c.fisicoTras);
        accion->Paso();
        EXPECT_EQ(espia.llamadas, c.tras) << c.nombre;
        EXPECT_EQ(accion->GetEstado(), c.estado) << c.nombre;
        if (c.estado == AUTreparCable::CABLE_MIRANDO) {
            EXPECT_TRUE(accion->IsVentanaAbierta()) << c.nombre;
            EXPECT_EQ(comando->GetVentanaEnUso(), ventana) << c.nombre;
        }
        if (c.estado == AUTreparCable::CABLE_TRAS_ZAMBULLIDA) {
            int32_t ticks = 0;
            while (accion->IsActiva() && ticks < 30) accion->Paso(), ++ticks;
            EXPECT_EQ(ticks, 11) << c.nombre << ": the camera waits ten ticks";
        }
        accion->Finaliza(FIN_PROPIO);
        EXPECT_FALSE(accion->IsVentanaAbierta()) << c.nombre;
        EXPECT_EQ(comando->GetVentanaEnUso(), nullptr) << c.nombre;
        espia.PonEstado(MOV_PARADO);
    }
}

TEST_F(AUTreparCableDemo, RunningOutOfGripLetsGoOnceAndAHitLandsAfterTheReaction)
{
    Colgado();
    Orden fin = OrdenTipo(V_GOTO_FIN_CABLE);
    accion->ProcesaOrden(&fin);
    espia.llamadas.clear();
    EXPECT_TRUE(accion->ProcesaMensaje(AUTreparCable::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_EQ(espia.llamadas, Llamadas{"suelta-cable(0)"});
    EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_SOLTANDOSE);
    espia.llamadas.clear();
    EXPECT_TRUE(accion->ProcesaMensaje(AUTreparCable::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_TRUE(espia.llamadas.empty()) << "already dropping";
    accion->Finaliza(FIN_PROPIO);

    // On a pole (not on a cable) the grip running out lets go of the pole.
    comando->SetEstadoFisico(FST_TREPANDO);
    Orden sube = OrdenTipo(V_SUBE_POSTE);
    accion->ProcesaOrden(&sube);
    espia.llamadas.clear();
    accion->ProcesaMensaje(AUTreparCable::EVENTO_SIN_AGARRE, nullptr);
    EXPECT_EQ(espia.llamadas, Llamadas{"suelta-agarre"});
    EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_SOLTANDO_POSTE);
    espia.PonEstado(MOV_PARADO);
    accion->Paso();
    EXPECT_FALSE(accion->IsActiva());

    // A hit: the action waits for the hit reaction to be over, then lands.
    Colgado();
    accion->ProcesaOrden(&fin);
    accion->ProcesaMensaje(AUTreparCable::EVENTO_IMPACTO, nullptr);
    EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_GOLPEADO);
    andante->compor.estadoImpacto = IMPACTO_GOLPEADO;
    accion->Paso();
    EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_GOLPEADO);
    andante->compor.estadoImpacto = IMPACTO_TERMINADO;
    comando->SetEstadoFisico(FST_ANDANDO);
    accion->Paso();
    EXPECT_FALSE(accion->IsActiva());
    andante->compor.estadoImpacto = IMPACTO_NINGUNO;
}

// ---- Peeking through the window, the pad, stopping the walk ---------------------------------------

// Orders 111 and 112 act only while peeking (state 11): 111 closes the peek and stays; 112 slips
// through a window whose door part the peek holds open, or first opens a door part someone shut.
// Order 22 hands the pad's direction and run flag to the motor.
TEST_F(AUTreparCableDemo, PeekingOrdersAndThePadActOnlyWhereTheyShould)
{
    struct Caso {
        const char* nombre;
        bool mirando;  // peeking first (state 11, door part open)
        bool puertaCerrada;  // the door part shut by someone else during the peek
        int32_t tipo;
        int32_t direccion, correr;
        Llamadas llamadas;
        int32_t estado;
        bool vistaAbierta, puertaAbierta;
    } const casos[] = {
        {"111 while peeking closes the peek",
         true,
         false,
         V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_CABLE,
         0,
         0,
         {},
         AUTreparCable::CABLE_MIRANDO,
         false,
         false},
        {"111 while resting does nothing",
         false,
         false,
         V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_CABLE,
         0,
         0,
         {},
         AUTreparCable::CABLE_INACTIVA,
         false,
         false},
        {"112 while peeking slips through",
         true,
         false,
         V_CUELATE_POR_TRANSFER_ASOMADO_EN_CABLE,
         0,
         0,
         {"entra-ventana"},
         AUTreparCable::CABLE_PASANDO_VENTANA,
         false,
         true},
        {"112 with the door part shut opens it only",
         true,
         true,
         V_CUELATE_POR_TRANSFER_ASOMADO_EN_CABLE,
         0,
         0,
         {},
         AUTreparCable::CABLE_MIRANDO,
         true,
         true},
        {"112 while resting does nothing",
         false,
         false,
         V_CUELATE_POR_TRANSFER_ASOMADO_EN_CABLE,
         0,
         0,
         {},
         AUTreparCable::CABLE_INACTIVA,
         false,
         false},
        {"22 walking",
         false,
         false,
         V_AVANZA_SEGUN_PAD,
         0x40000000,
         0,
         {"pad(1073741824,0)"},
         AUTreparCable::CABLE_MOVIENDOSE,
         false,
         false},
        {"22 running",
         false,
         false,
         V_AVANZA_SEGUN_PAD,
         0x20000000,
         1,
         {"pad(536870912,1)"},
         AUTreparCable::CABLE_MOVIENDOSE,
         false,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Colgado();
        if (c.mirando) {
            Orden mira = OrdenTipo(V_ASOMATE_A_TRANSFER_EN_CABLE, ventana);
            ASSERT_TRUE(accion->ProcesaOrden(&mira));
            accion->Paso();
            espia.PonEstado(MOV_TERMINADO);
            accion->Paso();
            ASSERT_EQ(accion->GetEstado(), AUTreparCable::CABLE_MIRANDO);
            ASSERT_TRUE(publicada.datos.IsAbierta()) << "the peek opens the door part";
            if (c.puertaCerrada) publicada.datos.abierta = 0;
        }
        espia.llamadas.clear();
        Orden orden = OrdenTipo(c.tipo, ventana);
        if (auto* d = orden.Get<ParametrosDireccion>()) d->valor = c.direccion;
        orden.correr = c.correr;
        EXPECT_TRUE(accion->ProcesaOrden(&orden));
        EXPECT_EQ(espia.llamadas, c.llamadas);
        EXPECT_EQ(accion->GetEstado(), c.estado);
        EXPECT_EQ(accion->IsVentanaAbierta(), c.vistaAbierta);
        EXPECT_EQ(comando->GetVentanaEnUso() == ventana, c.vistaAbierta);
        EXPECT_EQ(publicada.datos.IsAbierta(), c.puertaAbierta);
        accion->Finaliza(FIN_PROPIO);
        publicada.datos.abierta = 0;
        espia.PonEstado(MOV_PARADO);
    }
}

// Order 21 stops the walk to the pole (state 1 only): the walk brakes and the action ends when it
// has; a character not standing normally ends at once; elsewhere the order does nothing.
TEST_F(AUTreparCableDemo, StoppingTheWalkToThePole)
{
    comando->SetMotor(motorPropio);
    const Vector3D inicio = comando->GetPosicion();
    Bicho poste;
    poste.SetPoligono(comando->GetPoligono());
    poste.PonPosicion({inicio.x + 38.0f, inicio.y, inicio.z});
    poste.SetAngulo(0);
    ASSERT_EQ(poste.SetCompor(new ComporPoste), 0);
    struct Caso {
        const char* nombre;
        int32_t postura;
        bool andando;
        int32_t estadoTras;
        bool activa;
    } const casos[] = {
        {"walking: brakes", EL_NORMAL, true, AUTreparCable::CABLE_FRENANDO, true},
        {"crouched: ends", EL_AGACHADO, true, AUTreparCable::CABLE_INACTIVA, false},
        {"not walking: nothing", EL_NORMAL, false, AUTreparCable::CABLE_INACTIVA, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.andando) {
            Orden orden = OrdenTipo(V_USA_POSTE_CON_CABLE, &poste);
            accion->Comienza(&orden);
            ASSERT_EQ(accion->GetEstado(), AUTreparCable::CABLE_ANDANDO_A_POSTE);
            for (int32_t i = 0; i < 2; ++i) {
                escena.Tick();
                andante->compor.gestorMovimiento->Actualiza();
            }
        }
        EstadoLogico* logico = comando->GetEstadoLogico();
        ASSERT_NE(logico, nullptr);
        logico->SetEstado(c.postura, nullptr);
        Orden para = OrdenTipo(V_DEJA_DE_IR);
        EXPECT_TRUE(accion->ProcesaOrden(&para));
        logico->SetEstado(EL_NORMAL, nullptr);
        EXPECT_EQ(accion->GetEstado(), c.estadoTras);
        EXPECT_EQ(accion->IsActiva(), c.activa);
        if (c.estadoTras == AUTreparCable::CABLE_FRENANDO) {
            int32_t t = 0;
            for (; t < 100 && accion->IsActiva(); ++t) {
                escena.Tick();
                andante->compor.gestorMovimiento->Actualiza();
                accion->Paso();
            }
            EXPECT_LT(t, 100) << "the braking never ended";
        }
        accion->Finaliza(FIN_PROPIO);
    }
}

// ---- The pole and the visible list -----------------------------------------------------------------

TEST_F(AUTreparCableDemo, AnUnseenClimberLeavesTheVisibleListUntilItEnds)
{
    struct Caso {
        const char* nombre;
        bool visto;
        bool fueraDeVisi;
    } casos[] = {
        {"unseen: out of the list", false, true},
        {"seen while climbing: stays in it", true, false},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(EnVisi()) << c.nombre;
        comando->SetEstadoFisico(FST_TREPANDO);
        Orden sube = OrdenTipo(V_SUBE_POSTE);
        accion->ProcesaOrden(&sube);
        EXPECT_EQ(espia.llamadas.back(), "sube(1)") << c.nombre << ": a bound character may go on to a cable";
        // The world's tick works the seen bits out; a sighting is set after it.
        escena.Tick();
        if (c.visto) comando->PonEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES);
        accion->Paso();
        Tick();
        EXPECT_EQ(EnVisi(), !c.fueraDeVisi) << c.nombre;
        EXPECT_EQ(accion->IsVisto(), c.visto) << c.nombre;
        espia.PonEstado(MOV_TERMINADO);
        Tick();
        EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_EN_CIMA) << c.nombre;
        EXPECT_TRUE(accion->IsCancelable()) << c.nombre;
        // Climbing down, then off: back in the list.
        Orden baja = OrdenTipo(V_BAJA_POSTE);
        accion->ProcesaOrden(&baja);
        EXPECT_EQ(espia.llamadas.back(), "baja") << c.nombre;
        EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_BAJANDO) << c.nombre;
        espia.PonEstado(MOV_TERMINADO);
        Tick(2);
        EXPECT_FALSE(accion->IsActiva()) << c.nombre;
        EXPECT_TRUE(EnVisi()) << c.nombre;
        comando->SetEstadoFisico(FST_ANDANDO);
        espia.PonEstado(MOV_PARADO);
    }
}

// Whether the climb goes on over the top onto the cable is the character's own: its control word
// (written when a player behaviour binds it) and the action's "USO_CABLES". The behaviour's costume
// flags have nothing to do with it. Letting go of a cable hands the motor that same word re-packed.
TEST_F(AUTreparCableDemo, ABoundCharacterGoesOnToTheCableUnlessTheDataSaysNo)
{
    const uint32_t ligado = comando->GetEstado(PALABRA_CONTROL);
    ASSERT_TRUE(comando->IsEstado(PALABRA_CONTROL, CONTROL_ENGANCHADO)) << "the mission binds the commando";
    struct Caso {
        const char* nombre;
        const char* datos;
        uint32_t control;
        uint32_t trajes;
        const char* sube;
    } casos[] = {
        {"bound, cables by default", "[ ]", ligado, 0, "sube(1)"},
        {"bound, the data says no", "[ .USO_CABLES 0 ]", ligado, 0, "sube(0)"},
        {"only the bound bit", "[ ]", CONTROL_ENGANCHADO, 0, "sube(1)"},
        {"not bound, costume flags set", "[ ]", 0, 0xFF, "sube(0)"},
        {"high bits only", "[ ]", 0xFF00u, 0, "sube(0)"},
    };
    for (const Caso& c : casos) {
        comando->SetEstado(PALABRA_CONTROL, c.control);
        andante->compor.flags = c.trajes;
        AUTreparCable* a = Instala(c.datos);
        Orden sube = OrdenTipo(V_SUBE_POSTE);
        a->ProcesaOrden(&sube);
        EXPECT_EQ(espia.llamadas.back(), c.sube) << c.nombre;
        a->Finaliza(FIN_PROPIO);
    }
    struct Suelta {
        uint32_t control;
        const char* llamada;
    } sueltas[] = {
        {CONTROL_ENGANCHADO | CONTROL_SELECCIONABLE, "suelta-cable(0)"},
        {0x20u, "suelta-cable(32)"},
        {0x2000u | CONTROL_ENGANCHADO, "suelta-cable(256)"},
        {0xE0A0u, "suelta-cable(1824)"},
    };
    andante->compor.flags = 0xFFFFFFFFu;
    Colgado();
    for (const Suelta& c : sueltas) {
        comando->SetEstado(PALABRA_CONTROL, c.control);
        Orden deja = OrdenTipo(V_DEJA_CABLE);
        accion->ProcesaOrden(&deja);
        EXPECT_EQ(espia.llamadas.back(), c.llamada) << c.control;
        accion->Finaliza(FIN_PROPIO);
    }
    andante->compor.flags = 0;
    comando->SetEstado(PALABRA_CONTROL, ligado);
}

// ---- Saving --------------------------------------------------------------------------------------

TEST_F(AUTreparCableDemo, TheStateSurvivesASaveAndShortOrBadBlocksAreRefused)
{
    Colgado();
    Orden mira = OrdenTipo(V_ASOMATE_A_TRANSFER_EN_CABLE, ventana);
    accion->ProcesaOrden(&mira);
    ASSERT_EQ(accion->GetEstado(), AUTreparCable::CABLE_A_VENTANA_PARA_MIRAR);
    const auto graba = [&](int32_t d, FlujoGrabaCarga* f) { return accion->Serializa(d, f); };
    std::vector<uint8_t> bloque = GrabaEnMemoria(graba);
    AUTreparCable copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, bloque, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetEstado(), AUTreparCable::CABLE_A_VENTANA_PARA_MIRAR);
    EXPECT_TRUE(copia.IsUsoCables());
    for (size_t n = 0; n < bloque.size(); ++n) {
        const std::vector<uint8_t> corto(bloque.begin(), bloque.begin() + std::ptrdiff_t(n));
        AUTreparCable cortada;
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cortada.Serializa(d, f); }, corto), 0)
            << n;
        EXPECT_FALSE(cortada.IsActiva()) << n;
        EXPECT_EQ(cortada.GetVentana(), nullptr) << n;
    }
    // A state past the last one is refused: the state word is the first byte that differs from
    // an idle action's block.
    AUTreparCable reposo;
    reposo.Configura(nullptr);
    reposo.Engancha(comando, &andante->compor);
    const std::vector<uint8_t> quieto =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return reposo.Serializa(d, f); });
    ASSERT_EQ(quieto.size(), bloque.size());
    size_t inicio = 0;
    while (inicio < bloque.size() && bloque[inicio] == quieto[inicio]) ++inicio;
    ASSERT_EQ(bloque[inicio], AUTreparCable::CABLE_A_VENTANA_PARA_MIRAR);
    bloque[inicio] = 20;
    AUTreparCable mala;
    EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return mala.Serializa(d, f); }, bloque), 0);
    EXPECT_FALSE(mala.IsActiva());
    EXPECT_EQ(mala.GetVentana(), nullptr);
}

// ---- Walking to the pole -------------------------------------------------------------------------

TEST_F(AUTreparCableDemo, OnFootTheCharacterWalksToThePolesStandingPointAndGrabsIt)
{
    // A pole 38 ahead of the commando, facing away from it: one stands 18 short of it.
    comando->SetMotor(motorPropio);
    const Vector3D inicio = comando->GetPosicion();
    Bicho poste;
    poste.SetPoligono(comando->GetPoligono());
    poste.PonPosicion({inicio.x + 38.0f, inicio.y, inicio.z});
    poste.SetAngulo(0);
    ASSERT_EQ(poste.SetCompor(new ComporPoste), 0);
    PosMundo pie;
    ASSERT_TRUE(GetComporPoste(&poste)->GetPosicionBicho(&poste, pie));
    Orden orden = OrdenTipo(V_USA_POSTE_CON_CABLE, &poste);
    accion->Comienza(&orden);
    ASSERT_EQ(accion->GetEstado(), AUTreparCable::CABLE_ANDANDO_A_POSTE);
    EXPECT_TRUE(accion->IsCancelable());
    int32_t t = 0;
    for (; t < 600 && andante->compor.GetEstadoMovimiento() != GM_CONSEGUIDO; ++t) {
        escena.Tick();
        andante->compor.gestorMovimiento->Actualiza();
        if (andante->compor.GetEstadoMovimiento() != GM_CONSEGUIDO) accion->Paso();
    }
    ASSERT_LT(t, 600) << "the walk never ended";
    EXPECT_NEAR(comando->GetPosicion().x, pie.x, 2.0f);
    EXPECT_NEAR(comando->GetPosicion().y, pie.y, 2.0f);
    comando->SetMotor(&espia);
    espia.llamadas.clear();
    accion->Paso();
    EXPECT_EQ(espia.llamadas, Llamadas{"agarra(0)"}) << "a pole without a cable";
    EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_AGARRANDO);
    // Grabbed, the climb goes on up by itself.
    espia.PonEstado(MOV_TERMINADO);
    accion->Paso();
    EXPECT_EQ(espia.llamadas.back(), "sube(1)");
    EXPECT_EQ(accion->GetEstado(), AUTreparCable::CABLE_SUBIENDO);
    accion->Finaliza(FIN_PROPIO);

    // A pole that has no standing point (its owner on no floor) ends the order at once.
    Bicho suelto;
    ASSERT_EQ(suelto.SetCompor(new ComporPoste), 0);
    Orden otra = OrdenTipo(V_USA_POSTE_CON_CABLE, &suelto);
    accion->Comienza(&otra);
    EXPECT_FALSE(accion->IsActiva());
}

}  // namespace

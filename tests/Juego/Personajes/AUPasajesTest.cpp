// Slipping through a window, riding a lift and the parachute jump, on the demo commando with a
// motor of the test's own (AguaPrueba.h). The window publishes its record through the interaction
// face; the lift's cabin and the parachute item through faces that answer as the test says and
// record what they are asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Personajes/AUColarsePorTransfer.h"
#include "Juego/Personajes/AUSaltarParacaidas.h"
#include "Juego/Personajes/AUUsarAscensor.h"
#include "Juego/Personajes/ServiciosPersonajes.h"

namespace {

// Records the events its entity receives.
class ComporAnotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

// The lift's cabin: boarding and getting off answered as the test says.
class CabinaPrueba : public ServiciosPasajeros {
public:
    bool SubeA(PasajeroBicho*, Bicho* v, int32_t) override
    {
        subidoA = v;
        return admite;
    }
    bool CambiaAsiento(PasajeroBicho*, int32_t plaza, int32_t) override
    {
        plazas.push_back(plaza);
        return true;
    }
    bool admite = true;
    Bicho* subidoA = nullptr;
    std::vector<int32_t> plazas;
};

// The interface's marks, the window's door part and the parachute item.
class InterfazPrueba : public ServiciosPersonajes {
public:
    void MarcaPersonaje(Bicho*) override { llamadas.push_back("marca"); }
    void DesmarcaPersonaje(Bicho*) override { llamadas.push_back("desmarca"); }
    void QuitaMarcaParacaidas() override { llamadas.push_back("quita marca paracaidas"); }
    bool CreaParacaidas(Bicho*) override
    {
        llamadas.push_back("crea paracaidas");
        return hayParacaidas;
    }
    void QuitaParacaidas(Bicho*) override { llamadas.push_back("quita paracaidas"); }
    bool Hizo(const std::string& l) const
    {
        for (const std::string& x : llamadas)
            if (x == l) return true;
        return false;
    }
    bool hayParacaidas = true;
    std::vector<std::string> llamadas;
};

class AUPasajesDemo : public prueba::AguaDemo, public ServiciosInteraccion {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        PonServiciosInteraccion(this);
        personajesAntes = &GetServiciosPersonajes();
        pasajerosAntes = &GetServiciosPasajeros();
        PonServiciosPersonajes(&interfaz);
        PonServiciosPasajeros(&cabina);
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        const Vector3D& c = comando->GetPosicion();
        for (Bicho* b : {&ventana, &ascensor}) {
            b->SetEscenario(comando->GetEscenario());
            b->SetPosicion({c.x + 5.0f, c.y, c.z}, comando->GetPoligono(), 0);
        }
        ventana.PonTipoCompor(TIPO_COMPOR_VENTANA);
        ventana.PonCompor(comporVentana = new ComporAnotado);
        ventana.SetDatosTipo(&datosVentana);
        datosVentana.banderas = BANDERA_VENTANA_PASA;
        datosVentana.colarse = 1;
        ascensor.PonTipoCompor(TPB_ASCENSOR_INTERESCENARIOS);
        ascensor.PonCompor(comporAscensor = new ComporAnotado);
        comando->SetPasajero(reinterpret_cast<PasajeroBicho*>(&cabina));
        // The commando's own actions, from his "ACCIONES".
        colarse = dynamic_cast<AUColarsePorTransfer*>(compor->BuscaAccion(AUColarsePorTransfer::ID));
        usarAscensor = dynamic_cast<AUUsarAscensor*>(compor->BuscaAccion(AUUsarAscensor::ID));
        paracaidas = dynamic_cast<AUSaltarParacaidas*>(compor->BuscaAccion(AUSaltarParacaidas::ID));
        ASSERT_NE(colarse, nullptr);
        ASSERT_NE(usarAscensor, nullptr);
        ASSERT_NE(paracaidas, nullptr);
    }
    void TearDown() override
    {
        if (comando != nullptr) {
            compor->accionActual = nullptr;
            comando->SetPasajero(nullptr);
        }
        PonServiciosPasajeros(pasajerosAntes);
        PonServiciosPersonajes(personajesAntes);
        PonServiciosInteraccion(nullptr);
        prueba::AguaDemo::TearDown();
    }
    bool GetDatosPersonaje(const Bicho* b, DatosPersonajeInteraccion& d) override
    {
        if (b != comando) return false;
        d.habilidadesPaso = 0x100;  // may slip through windows
        return true;
    }
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == &ventana ? &datosVentana : nullptr; }

    // The slipping action walked, stood up and turned to the window.
    void GiraHaciaVentana()
    {
        Ordena(OrdenBicho(V_CUELATE_POR_TRANSFER, &ventana));
        ASSERT_EQ(colarse->GetEstado(), AUColarsePorTransfer::COLARSE_ANDANDO);
        TerminaMarcha(true);
        colarse->Paso();
        ASSERT_EQ(colarse->GetEstado(), AUColarsePorTransfer::COLARSE_LEVANTANDOSE);
        TerminaMarcha(true);
        colarse->Paso();
        ASSERT_EQ(colarse->GetEstado(), AUColarsePorTransfer::COLARSE_GIRANDO);
        TerminaMarcha(true);
    }
    // The lift action walked to the lift and boarded it.
    void Aborda()
    {
        Ordena(OrdenBicho(V_USA_ASCENSOR, &ascensor));
        ASSERT_EQ(usarAscensor->GetEstado(), AUUsarAscensor::ASCENSOR_ANDANDO);
        TerminaMarcha(true);
        usarAscensor->Paso();
        if (usarAscensor->GetEstado() == AUUsarAscensor::ASCENSOR_GIRANDO) {
            TerminaMarcha(true);
            usarAscensor->Paso();
        }
        ASSERT_EQ(usarAscensor->GetEstado(), AUUsarAscensor::ASCENSOR_A_BORDO);
    }

    AUColarsePorTransfer* colarse = nullptr;
    AUUsarAscensor* usarAscensor = nullptr;
    AUSaltarParacaidas* paracaidas = nullptr;
    Bicho ventana, ascensor;
    ComporAnotado* comporVentana = nullptr;  // owned by the window
    ComporAnotado* comporAscensor = nullptr;  // owned by the lift
    DatosVentana datosVentana;
    InterfazPrueba interfaz;
    CabinaPrueba cabina;
    ServiciosPersonajes* personajesAntes = nullptr;
    ServiciosPasajeros* pasajerosAntes = nullptr;
};

// Someone else in the window while the commando turns to it: he waits, and goes through once it
// is free again, opening its door part and telling the window.
TEST_F(AUPasajesDemo, APassageThatStopsBeingUsableKeepsTheActionWaiting)
{
    GiraHaciaVentana();
    datosVentana.colarse = 0;
    for (int32_t i = 0; i < 5; ++i) {
        colarse->Paso();
        EXPECT_EQ(colarse->GetEstado(), AUColarsePorTransfer::COLARSE_GIRANDO);
    }
    EXPECT_EQ(datosVentana.abierta, 0);
    EXPECT_TRUE(comporVentana->eventos.empty());
    datosVentana.colarse = 1;
    colarse->Paso();
    EXPECT_EQ(colarse->GetEstado(), AUColarsePorTransfer::COLARSE_PASANDO);
    EXPECT_TRUE(colarse->IsPuertaAbierta());
    EXPECT_EQ(datosVentana.abierta, 1);
    EXPECT_EQ(comporVentana->eventos, std::vector<int32_t>{76});
}

// While passing, every order is answered false and changes nothing; the behaviour cannot replace
// the action. When the motor is done the action ends and the door part closes.
TEST_F(AUPasajesDemo, OrdersWhilePassingAWindowAreAnsweredFalse)
{
    GiraHaciaVentana();
    colarse->Paso();
    ASSERT_EQ(colarse->GetEstado(), AUColarsePorTransfer::COLARSE_PASANDO);
    const Orden ordenes[] = {OrdenDe(V_DEJA_DE_IR), OrdenBicho(V_CUELATE_POR_TRANSFER, &ventana),
                             OrdenBicho(V_USA_ASCENSOR, &ascensor),
                             OrdenPunto(V_VETE_A_PUNTO, exterior, 1400.0f, 900.0f)};
    for (const Orden& o : ordenes) {
        SCOPED_TRACE(o.tipo);
        EXPECT_FALSE(colarse->ProcesaOrden(&o));
        EXPECT_EQ(colarse->GetEstado(), AUColarsePorTransfer::COLARSE_PASANDO);
        Ordena(o);
        EXPECT_EQ(compor->GetAccionActual(), colarse);
        EXPECT_EQ(colarse->GetEstado(), AUColarsePorTransfer::COLARSE_PASANDO);
    }
    EXPECT_EQ(usarAscensor->GetEstado(), AUUsarAscensor::ASCENSOR_QUIETO);
    EXPECT_EQ(datosVentana.abierta, 1);
    motor.estadoMotor = MOV_TERMINADO;
    colarse->Paso();
    EXPECT_FALSE(colarse->IsActiva());
    EXPECT_EQ(datosVentana.abierta, 0);
}

// Up and down before boarding are taken and do nothing; aboard they go to the lift.
TEST_F(AUPasajesDemo, UpAndDownBeforeBoardingAreConsumed)
{
    Ordena(OrdenBicho(V_USA_ASCENSOR, &ascensor));
    ASSERT_EQ(usarAscensor->GetEstado(), AUUsarAscensor::ASCENSOR_ANDANDO);
    for (const int32_t tipo : {V_SUBE_ASCENSOR, V_BAJA_ASCENSOR}) {
        const Orden o = OrdenDe(tipo);
        EXPECT_TRUE(usarAscensor->ProcesaOrden(&o));
        EXPECT_EQ(usarAscensor->GetEstado(), AUUsarAscensor::ASCENSOR_ANDANDO);
    }
    EXPECT_TRUE(comporAscensor->eventos.empty());
    TerminaMarcha(true);
    usarAscensor->Paso();
    if (usarAscensor->GetEstado() == AUUsarAscensor::ASCENSOR_GIRANDO) {
        TerminaMarcha(true);
        usarAscensor->Paso();
    }
    ASSERT_EQ(usarAscensor->GetEstado(), AUUsarAscensor::ASCENSOR_A_BORDO);
    EXPECT_EQ(cabina.subidoA, &ascensor);
    EXPECT_TRUE(interfaz.Hizo("marca"));
    const Orden baja = OrdenDe(V_BAJA_ASCENSOR);
    EXPECT_TRUE(usarAscensor->ProcesaOrden(&baja));
    EXPECT_EQ(comporAscensor->eventos, std::vector<int32_t>{28});
    EXPECT_EQ(usarAscensor->GetEstado(), AUUsarAscensor::ASCENSOR_VIAJANDO);
}

// Ending the action aboard takes the mark off but not the character off the lift; only order 30
// does that.
TEST_F(AUPasajesDemo, EndingTheLiftActionLeavesTheCharacterAboard)
{
    Aborda();
    usarAscensor->Finaliza(FIN_ORDEN);
    EXPECT_FALSE(usarAscensor->IsActiva());
    EXPECT_TRUE(cabina.plazas.empty());
    EXPECT_TRUE(interfaz.Hizo("desmarca"));

    Aborda();
    const Orden sal = OrdenDe(V_SAL_DE_VEHICULO);
    EXPECT_TRUE(usarAscensor->ProcesaOrden(&sal));
    EXPECT_EQ(cabina.plazas, std::vector<int32_t>{1});
    EXPECT_FALSE(usarAscensor->IsActiva());
}

// Without a cabin to board (the lift's cabin refuses) the walk ends the action.
TEST_F(AUPasajesDemo, ALiftThatRefusesTheRiderEndsTheAction)
{
    cabina.admite = false;
    Ordena(OrdenBicho(V_USA_ASCENSOR, &ascensor));
    TerminaMarcha(true);
    usarAscensor->Paso();
    if (usarAscensor->GetEstado() == AUUsarAscensor::ASCENSOR_GIRANDO) {
        TerminaMarcha(true);
        usarAscensor->Paso();
    }
    EXPECT_FALSE(usarAscensor->IsActiva());
    EXPECT_FALSE(interfaz.Hizo("marca"));
}

// A parachute that cannot be made ends the jump at once; one that can is put away when the
// descent ends.
TEST_F(AUPasajesDemo, AParachuteThatCannotBeMadeEndsAtOnce)
{
    for (const bool hay : {false, true}) {
        SCOPED_TRACE(hay ? "made" : "not made");
        interfaz.hayParacaidas = hay;
        interfaz.llamadas.clear();
        motor.estadoMotor = MOV_EN_CURSO;
        Ordena(OrdenPunto(V_VE_A_PUNTO_EN_PARACAIDAS, exterior, 1400.0f, 900.0f));
        EXPECT_TRUE(interfaz.Hizo("quita marca paracaidas"));
        EXPECT_EQ(paracaidas->IsActiva(), hay);
        EXPECT_EQ(compor->IsParacaidasAbierto(), hay);
        if (!hay) continue;
        paracaidas->Paso();
        EXPECT_TRUE(paracaidas->IsActiva());
        motor.estadoMotor = MOV_TERMINADO;
        paracaidas->Paso();
        EXPECT_FALSE(paracaidas->IsActiva());
        EXPECT_TRUE(interfaz.Hizo("quita paracaidas"));
        EXPECT_FALSE(compor->IsParacaidasAbierto());
    }
}

}  // namespace

// The riding actions on the demo commando, with the vehicle side played by test doubles: a
// vehicle, seat, interior or hatch entity whose behaviour records the events it gets and answers
// requests as the test says; the passenger part and the cabin answered by a passengers face; the
// interface's keyboard driving and panel by faces that record what they are asked.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUUsarAsientos.h"
#include "Juego/Personajes/AUUsarVehiculo.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "comun/GrabaEnMemoria.h"

namespace {

// Records every event with a copy of the records the riding actions send, and answers requests.
class ComporVehiculoPrueba : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* datos) override
    {
        eventos.push_back(codigo);
        if (codigo == EV_VEHICULO_CONDUCE_A_PUNTO && datos != nullptr) destino = *static_cast<DestinoVehiculo*>(datos);
        if (codigo == EV_VEHICULO_TECLAS && datos != nullptr)
            teclas.assign(static_cast<uint8_t*>(datos), static_cast<uint8_t*>(datos) + 7);
        if ((codigo == EV_PIDE_ASIENTO || codigo == EV_PIDE_INTERIOR || codigo == EV_PIDE_ESCOTILLA) &&
            datos != nullptr) {
            auto* peticion = static_cast<PeticionAsiento*>(datos);
            pedidoPor = peticion->personaje;
            peticion->respuesta = respuesta;
        }
    }
    std::vector<int32_t> eventos;
    DestinoVehiculo destino;
    std::vector<uint8_t> teclas;
    Bicho* pedidoPor = nullptr;
    int32_t respuesta = 0;
};

// The passenger part of the commando and the cabin of the vehicle.
class PasajerosPrueba : public ServiciosPasajeros {
public:
    bool IsConductor(const PasajeroBicho*) override { return conductor; }
    bool IsCambiandoAsiento(const PasajeroBicho*) override { return cambiando; }
    bool SubeA(PasajeroBicho*, Bicho* v, int32_t) override
    {
        subidoA = v;
        return admite;
    }
    bool CambiaAsiento(PasajeroBicho*, int32_t plaza, int32_t flag) override
    {
        cambios.push_back({plaza, flag});
        return admiteCambio;
    }
    int32_t GetTipoHabitaculo(const Habitaculo*) override { return tipo; }
    bool IsConducible(const Habitaculo*) override { return conducible; }

    bool conductor = true;
    bool cambiando = false;
    bool admite = true;
    bool admiteCambio = true;
    int32_t tipo = 6;  // a jeep
    bool conducible = true;
    Bicho* subidoA = nullptr;
    std::vector<std::pair<int32_t, int32_t>> cambios;
};

// Keyboard driving and the portrait controls' byte.
class InterfazPrueba : public ServiciosPersonajes {
public:
    void EmpiezaControlTeclado(Bicho*) override { llamadas.push_back("empieza"); }
    void TerminaControlTeclado(Bicho*) override { llamadas.push_back("termina"); }
    void ActualizaControlTeclado() override { llamadas.push_back("actualiza"); }
    void SetTecladoControl(ControlPersonaje*, bool si) override { llamadas.push_back(si ? "byte on" : "byte off"); }
    int32_t GetEstadoGlobo(const Bicho*) override { return globo; }
    std::vector<std::string> llamadas;
    int32_t globo = -1;
};

// The multiple-selection panel and the commando's portrait control, current or not.
class PanelPrueba : public ServiciosConsultasBicho {
public:
    SubInterfazMultiple* GetPanelMultiple() override
    {
        return panel ? reinterpret_cast<SubInterfazMultiple*>(this) : nullptr;
    }
    ControlPersonaje* GetControlActual() override
    {
        return actual ? reinterpret_cast<ControlPersonaje*>(this) : nullptr;
    }
    Bicho* GetBichoDeControl(const ControlPersonaje*) override { return personaje; }
    ControlPersonaje* GetControlDeLista(const Bicho*) override { return reinterpret_cast<ControlPersonaje*>(this); }
    bool panel = false;
    bool actual = false;
    Bicho* personaje = nullptr;
};

class AUUsarVehiculoDemo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        usar = dynamic_cast<AUUsarVehiculo*>(compor->BuscaAccion(AUUsarVehiculo::ID));
        conductor = dynamic_cast<AUUsarAsientoConductor*>(compor->BuscaAccion(AUUsarAsientoConductor::ID));
        artillero = dynamic_cast<AUUsarAsientoArtillero*>(compor->BuscaAccion(AUUsarAsientoArtillero::ID));
        interior = dynamic_cast<AUUsarInteriorVehiculo*>(compor->BuscaAccion(AUUsarInteriorVehiculo::ID));
        escotilla = dynamic_cast<AUUsarEscotilla*>(compor->BuscaAccion(AUUsarEscotilla::ID));
        ASSERT_NE(usar, nullptr) << "the commando's data give him the riding actions";
        ASSERT_NE(conductor, nullptr);
        ASSERT_NE(artillero, nullptr);
        ASSERT_NE(interior, nullptr);
        ASSERT_NE(escotilla, nullptr);
        pasajerosAntes = &GetServiciosPasajeros();
        personajesAntes = &GetServiciosPersonajes();
        consultasAntes = &GetServiciosConsultasBicho();
        PonServiciosPasajeros(&pasajeros);
        PonServiciosPersonajes(&interfaz);
        PonServiciosConsultasBicho(&panel);
        panel.personaje = comando;
        comando->SetPasajero(reinterpret_cast<PasajeroBicho*>(&pasajeros));
        comporVehiculo = new ComporVehiculoPrueba;
        vehiculo.PonCompor(comporVehiculo);
        vehiculo.SetHabitaculo(reinterpret_cast<Habitaculo*>(&pasajeros));
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        const Vector3D& c = comando->GetPosicion();
        vehiculo.SetEscenario(comando->GetEscenario());
        // Close by: the walk is planned at once.
        vehiculo.SetPosicion({c.x + 5.0f, c.y, c.z}, comando->GetPoligono(), 0);
    }
    void TearDown() override
    {
        if (comando != nullptr) {
            compor->accionActual = nullptr;
            comando->SetPasajero(nullptr);
            comando->PonVehiculo(nullptr);
        }
        vehiculo.SetHabitaculo(nullptr);
        PonServiciosConsultasBicho(consultasAntes);
        PonServiciosPersonajes(personajesAntes);
        PonServiciosPasajeros(pasajerosAntes);
        prueba::AguaDemo::TearDown();
    }
    // The commando walks to the vehicle on a boarding order the behaviour dispatches.
    void Monta()
    {
        Ordena(OrdenBicho(V_MONTA_VEHICULO, &vehiculo));
        ASSERT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_ANDANDO);
    }
    // Boarded: the walk arrived and the vehicle took him.
    void Aborda()
    {
        Monta();
        TerminaMarcha(true);
        usar->Paso();
        ASSERT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_A_BORDO);
        comando->PonVehiculo(&vehiculo);
        comporVehiculo->eventos.clear();
        interfaz.llamadas.clear();
    }
    // The driver's seat taken: walked up, admitted and told it is seated.
    void Sienta(AUUsarAsiento* accion, int32_t orden)
    {
        Ordena(OrdenBicho(orden, &vehiculo));
        ASSERT_EQ(accion->GetEstado(), AUUsarAsiento::ASIENTO_ANDANDO);
        TerminaMarcha(true);
        accion->Paso();
        ASSERT_EQ(accion->GetEstado(), AUUsarAsiento::ASIENTO_ESPERANDO);
        compor->RecibeEvento(EV_EN_ASIENTO, nullptr);
        ASSERT_EQ(accion->GetEstado(), AUUsarAsiento::ASIENTO_SENTADO);
    }
    std::vector<int32_t>& Eventos() { return comporVehiculo->eventos; }

    AUUsarVehiculo* usar = nullptr;
    AUUsarAsientoConductor* conductor = nullptr;
    AUUsarAsientoArtillero* artillero = nullptr;
    AUUsarInteriorVehiculo* interior = nullptr;
    AUUsarEscotilla* escotilla = nullptr;
    PasajerosPrueba pasajeros;
    InterfazPrueba interfaz;
    PanelPrueba panel;
    ServiciosPasajeros* pasajerosAntes = nullptr;
    ServiciosPersonajes* personajesAntes = nullptr;
    ServiciosConsultasBicho* consultasAntes = nullptr;
    Bicho vehiculo;
    ComporVehiculoPrueba* comporVehiculo = nullptr;  // owned by the vehicle
};

// The walk's end decides: arrived boards; failed boards only when the last collision named the
// vehicle; otherwise the action ends without boarding.
TEST_F(AUUsarVehiculoDemo, AFailedWalkAfterTouchingTheVehicleStillBoards)
{
    Bicho otro;
    struct Caso {
        const char* nombre;
        bool conseguida;
        Bicho* choque;  // the entity of the last collision event, none when null
        bool aborda;
    } casos[] = {
        {"arrived", true, nullptr, true},
        {"failed after touching the vehicle", false, &vehiculo, true},
        {"failed after touching something else", false, &otro, false},
        {"failed without contact", false, nullptr, false},
    };
    for (const Caso& c : casos) {
        pasajeros.subidoA = nullptr;
        Monta();
        if (c.choque != nullptr) compor->RecibeEvento(AUUsarVehiculo::EVENTO_CHOQUE, c.choque);
        TerminaMarcha(c.conseguida);
        usar->Paso();
        EXPECT_EQ(pasajeros.subidoA, c.aborda ? &vehiculo : nullptr) << c.nombre;
        EXPECT_EQ(usar->GetEstado(), c.aborda ? AUUsarVehiculo::VEHICULO_A_BORDO : AUUsarVehiculo::VEHICULO_INACTIVA)
            << c.nombre;
        usar->Finaliza(FIN_PROPIO);
        EXPECT_FALSE(usar->IsContactoVehiculo()) << c.nombre;
    }
}

// A crouched commando stands up first and boards once the movement is no longer in progress.
TEST_F(AUUsarVehiculoDemo, ACrouchedCharacterFirstStandsUp)
{
    Monta();
    comando->SetEstadoFisico(FST_AGACHADO);
    TerminaMarcha(true);
    usar->Paso();
    ASSERT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_LEVANTANDOSE);
    EXPECT_EQ(pasajeros.subidoA, nullptr);
    PasosMovimiento::Estado(*compor->GetGestorMovimiento()) = GM_BIT_EJECUTANDO;
    usar->Paso();
    EXPECT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_LEVANTANDOSE) << "still standing up";
    comando->SetEstadoFisico(FST_ANDANDO);
    TerminaMarcha(true);
    usar->Paso();
    EXPECT_EQ(pasajeros.subidoA, &vehiculo);
    EXPECT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_A_BORDO);
}

// Getting on: a refusal ends the action silently; a driver of a drivable cabin gets keyboard
// driving unless the panel is current (the panel keeps its own switch); a tank hears event 15.
TEST_F(AUUsarVehiculoDemo, GettingOnSwitchesKeyboardDrivingForTheDriver)
{
    struct Caso {
        const char* nombre;
        bool admite;
        bool conductor;
        bool panelActual;
        int32_t tipo;
        std::vector<int32_t> eventos;
        bool teclado;
    } casos[] = {
        {"refused", false, true, false, 6, {}, false},
        {"driver", true, true, false, 6, {EV_VEHICULO_TECLADO_SI}, true},
        {"driver, panel current", true, true, true, 6, {}, false},
        {"passenger", true, false, false, 6, {}, false},
        {"tank driver", true, true, false, 4, {EV_VEHICULO_TECLADO_SI, EV_VEHICULO_TANQUE_MONTADO}, true},
        {"tank passenger", true, false, false, 4, {EV_VEHICULO_TANQUE_MONTADO}, false},
    };
    for (const Caso& c : casos) {
        pasajeros.admite = c.admite;
        pasajeros.conductor = c.conductor;
        pasajeros.tipo = c.tipo;
        Monta();
        Eventos().clear();
        voces.voces.clear();
        panel.panel = c.panelActual;
        TerminaMarcha(true);
        usar->Paso();
        panel.panel = false;
        EXPECT_EQ(Eventos(), c.eventos) << c.nombre;
        EXPECT_EQ(usar->IsControlTeclado(), c.teclado) << c.nombre;
        EXPECT_EQ(usar->IsActiva(), c.admite) << c.nombre;
        EXPECT_TRUE(voces.voces.empty()) << c.nombre << ": no reply";
        usar->Finaliza(FIN_PROPIO);
    }
}

// Getting off over water takes seat slot 2 and marks the exit into water; on land slot 1, or 0
// while crouched. The exit is over once the seat change is no longer under way.
TEST_F(AUUsarVehiculoDemo, GettingOffOnWaterUsesSlotTwo)
{
    struct Caso {
        const char* nombre;
        bool agua;
        bool agachado;
        int32_t plaza;
    } casos[] = {
        {"on land", false, false, 1},
        {"on land, crouched", false, true, 0},
        {"over water", true, false, 2},
        {"over water, crouched", true, true, 2},
    };
    for (const Caso& c : casos) {
        Aborda();
        if (HasFatalFailure()) return;
        PoligonoMapa* suelo = vehiculo.GetPoligono();
        const uint8_t terreno = suelo->tipoTerreno;
        if (c.agua) suelo->tipoTerreno = TERRENO_AGUA;
        if (c.agachado) comando->PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        pasajeros.cambios.clear();
        pasajeros.cambiando = true;
        const Orden baja = OrdenDe(V_SAL_DE_VEHICULO);
        EXPECT_TRUE(usar->ProcesaOrden(&baja));
        suelo->tipoTerreno = terreno;
        comando->QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        ASSERT_EQ(pasajeros.cambios.size(), 1u) << c.nombre;
        EXPECT_EQ(pasajeros.cambios[0], std::make_pair(c.plaza, 1)) << c.nombre;
        EXPECT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_BAJANDO) << c.nombre;
        EXPECT_EQ(usar->IsBajadaAlAgua(), c.agua) << c.nombre;
        EXPECT_FALSE(usar->IsCancelable()) << c.nombre << ": getting off is not cut short";
        // The driver stops the vehicle, then keyboard driving goes off.
        EXPECT_EQ(Eventos(), (std::vector<int32_t>{EV_VEHICULO_PARA, EV_VEHICULO_TECLADO_NO})) << c.nombre;
        usar->Paso();
        EXPECT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_BAJANDO) << c.nombre;
        pasajeros.cambiando = false;
        usar->Paso();
        EXPECT_FALSE(usar->IsActiva()) << c.nombre;
        EXPECT_FALSE(usar->IsBajadaAlAgua()) << c.nombre;
    }
    // A refused seat change leaves him aboard as he was.
    Aborda();
    pasajeros.admiteCambio = false;
    const Orden baja = OrdenDe(V_SAL_DE_VEHICULO);
    EXPECT_TRUE(usar->ProcesaOrden(&baja));
    EXPECT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_A_BORDO);
    EXPECT_TRUE(usar->IsControlTeclado());
}

// With the multiple-selection panel current, walking, posture, pistol and boarding orders to the
// seated commando are swallowed; with another panel they end the action and leave him seated.
TEST_F(AUUsarVehiculoDemo, TheMultipleSelectionPanelSwallowsOrdersAboard)
{
    const int32_t ordenes[] = {V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, V_VETE_A_PUNTO,   V_DEJA_DE_IR,
                               V_AGACHATE,           V_LEVANTATE,    V_AGACHA_LEVANTA, V_MONTA_VEHICULO};
    Aborda();
    panel.panel = true;
    for (int32_t tipo : ordenes) {
        Orden orden = tipo == V_MONTA_VEHICULO ? OrdenBicho(tipo, &vehiculo)
                      : tipo == V_VETE_A_PUNTO ? OrdenPunto(tipo, exterior, 1500, 900)
                                               : OrdenDe(tipo);
        EXPECT_TRUE(usar->ProcesaOrden(&orden)) << tipo;
        EXPECT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_A_BORDO) << tipo;
    }
    panel.panel = false;
    pasajeros.cambios.clear();
    Ordena(OrdenPunto(V_VETE_A_PUNTO, exterior, 1500, 900));
    EXPECT_FALSE(usar->IsActiva()) << "another panel: the order ends the action";
    EXPECT_TRUE(pasajeros.cambios.empty()) << "and he stays seated";
    EXPECT_EQ(Eventos(), std::vector<int32_t>{EV_VEHICULO_TECLADO_NO});
    // A second boarding order while aboard is refused and ends the action.
    Aborda();
    voces.voces.clear();
    const Orden otra = OrdenBicho(V_MONTA_VEHICULO, &vehiculo);
    EXPECT_TRUE(usar->ProcesaOrden(&otra));
    EXPECT_FALSE(usar->IsActiva());
    EXPECT_EQ(usar->GetResultado(), RESULTADO_RECHAZADA);
}

// A teleport ends the riding action only while he walks to the vehicle; the driver's seat action
// survives it except while walking, waiting or driving.
TEST_F(AUUsarVehiculoDemo, ATeleportEndsOnlyTheWalk)
{
    const Orden salto = OrdenPunto(V_TELETRANSPORTATE_A_PUNTO, exterior, 1480.0f, 920.0f);
    Monta();
    compor->Teletransporta(const_cast<Orden*>(&salto));
    EXPECT_FALSE(usar->IsActiva()) << "walking";
    Aborda();
    Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
    compor->Teletransporta(const_cast<Orden*>(&salto));
    EXPECT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_A_BORDO) << "aboard";
    usar->Finaliza(FIN_PROPIO);
    compor->accionActual = nullptr;

    Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
    Ordena(OrdenBicho(V_SIENTATE_EN_CONDUCTOR, &vehiculo));
    ASSERT_EQ(conductor->GetEstado(), AUUsarAsiento::ASIENTO_ANDANDO);
    comando->SetEstadoFisico(FST_AGACHADO);
    TerminaMarcha(true);
    conductor->Paso();
    ASSERT_EQ(conductor->GetEstado(), AUAccesoVehiculo::ESTADO_LEVANTANDOSE);
    compor->Teletransporta(const_cast<Orden*>(&salto));
    EXPECT_EQ(conductor->GetEstado(), AUAccesoVehiculo::ESTADO_LEVANTANDOSE) << "standing up";
}

// Aboard, the driver's orders become vehicle events: the destination with its run word, and the
// keys in the vehicle's byte order, keyboard driving switched on first.
TEST_F(AUUsarVehiculoDemo, DrivingOrdersBecomeVehicleEvents)
{
    Aborda();
    Orden va = OrdenPunto(V_CONDUCE_A_PUNTO, exterior, 1600.0f, 950.0f, 1);
    EXPECT_TRUE(usar->ProcesaOrden(&va));
    EXPECT_EQ(Eventos(), std::vector<int32_t>{EV_VEHICULO_CONDUCE_A_PUNTO});
    EXPECT_EQ(comporVehiculo->destino.x, 1600.0f);
    EXPECT_EQ(comporVehiculo->destino.y, 950.0f);
    EXPECT_EQ(comporVehiculo->destino.correr, 1);
    Eventos().clear();
    const Orden termina = OrdenDe(V_TERMINA_CONTROL_POR_TECLADO);
    EXPECT_TRUE(usar->ProcesaOrden(&termina));
    Orden teclas = OrdenDe(V_CONDUCE_SEGUN_TECLADO);
    const uint8_t p[8] = {10, 11, 12, 13, 14, 15, 16, 17};
    for (int32_t i = 0; i < 8; ++i) teclas.Get<ParametrosTeclas>()->teclas[i] = p[i];
    EXPECT_TRUE(usar->ProcesaOrden(&teclas));
    EXPECT_EQ(Eventos(), (std::vector<int32_t>{EV_VEHICULO_TECLADO_NO, EV_VEHICULO_TECLADO_SI, EV_VEHICULO_TECLAS}));
    EXPECT_EQ(comporVehiculo->teclas, (std::vector<uint8_t>{11, 10, 12, 13, 0, 14, 17}));
    // A passenger's driving orders are taken and do nothing.
    pasajeros.conductor = false;
    Eventos().clear();
    EXPECT_TRUE(usar->ProcesaOrden(&va));
    EXPECT_TRUE(usar->ProcesaOrden(&teclas));
    EXPECT_TRUE(Eventos().empty());
    // Order 36 reaches the action and is not taken.
    const Orden salta = OrdenDe(V_SALTA_ZODIAK);
    EXPECT_FALSE(usar->ProcesaOrden(&salta));
}

// A vehicle destroyed or disabled ends the action at the next tick; he stays seated.
TEST_F(AUUsarVehiculoDemo, ADisabledVehicleEndsTheAction)
{
    for (uint32_t bit : {0x1u, 0x20u}) {
        Aborda();
        vehiculo.PonEstado(PALABRA_ENTIDAD, bit);
        pasajeros.cambios.clear();
        usar->Paso();
        vehiculo.QuitaEstado(PALABRA_ENTIDAD, bit);
        EXPECT_FALSE(usar->IsActiva()) << bit;
        EXPECT_TRUE(pasajeros.cambios.empty()) << bit;
        EXPECT_EQ(Eventos(), std::vector<int32_t>{EV_VEHICULO_TECLADO_NO}) << bit;
    }
}

// Starting the mission aboard (event 243): seated at once, driving by keyboard when he drives.
TEST_F(AUUsarVehiculoDemo, StartingAboardSeatsHimAtOnce)
{
    comando->PonVehiculo(&vehiculo);
    usar->ProcesaMensaje(AUUsarVehiculo::EVENTO_EMPIEZA_A_BORDO, nullptr);
    EXPECT_EQ(usar->GetEstado(), AUUsarVehiculo::VEHICULO_A_BORDO);
    EXPECT_EQ(usar->GetVehiculo(), &vehiculo);
    EXPECT_EQ(Eventos(), std::vector<int32_t>{EV_VEHICULO_TECLADO_SI});
    ParametrosPersonaje registro;
    usar->EntregaResultado(&registro);
    EXPECT_NE(registro.banderasEstado & AUUsarVehiculo::BANDERA_CONDUCE_TECLADO, 0u);
    usar->Finaliza(FIN_PROPIO);
    comando->PonVehiculo(nullptr);
    usar->ProcesaMensaje(AUUsarVehiculo::EVENTO_EMPIEZA_A_BORDO, nullptr);
    EXPECT_FALSE(usar->IsActiva()) << "no carrier: nothing changes";
}

TEST_F(AUUsarVehiculoDemo, TheRidingStateSurvivesASave)
{
    Aborda();
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado puesto(gancho);
    vehiculo.SetNombre(comando->GetNombre());  // a name the world knows
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return usar->Serializa(d, f); });
    AUUsarVehiculo cargada;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(cargada.GetEstado(), AUUsarVehiculo::VEHICULO_A_BORDO);
    EXPECT_TRUE(cargada.IsControlTeclado());
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);
    // A short block, or a state no action has, is refused and leaves the action unconfigured.
    std::vector<uint8_t> malo = bytes;
    malo.pop_back();
    AUUsarVehiculo corta;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, malo), 1);
    EXPECT_FALSE(corta.IsConfigurada());
    EXPECT_EQ(corta.GetVehiculo(), nullptr);
    const size_t base =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return usar->AccionUsuario::Serializa(d, f); }).size();
    for (int32_t estado : {3, 7, -1}) {
        malo = bytes;
        std::memcpy(&malo[base], &estado, sizeof estado);
        AUUsarVehiculo rara;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rara.Serializa(d, f); }, malo), 1)
            << estado;
        EXPECT_EQ(rara.GetEstado(), AUUsarVehiculo::VEHICULO_INACTIVA) << estado;
    }
}

// ---- The seats, the interior and the hatch ----

// Driving orders given while he only walks to the seat are taken and ignored.
TEST_F(AUUsarVehiculoDemo, DrivingOrdersWhileWalkingToTheSeatAreIgnored)
{
    Ordena(OrdenBicho(V_SIENTATE_EN_CONDUCTOR, &vehiculo));
    ASSERT_EQ(conductor->GetEstado(), AUUsarAsiento::ASIENTO_ANDANDO);
    Orden teclas = OrdenDe(V_CONDUCE_SEGUN_TECLADO);
    const Orden ordenes[] = {OrdenPunto(V_CONDUCE_A_PUNTO, exterior, 1600.0f, 950.0f), OrdenDe(V_DEJA_DE_CONDUCIR),
                             OrdenDe(V_EMPIEZA_CONTROL_POR_TECLADO), OrdenDe(V_TERMINA_CONTROL_POR_TECLADO), teclas};
    for (const Orden& orden : ordenes) {
        EXPECT_TRUE(conductor->ProcesaOrden(&orden)) << orden.tipo;
        EXPECT_EQ(conductor->GetEstado(), AUUsarAsiento::ASIENTO_ANDANDO) << orden.tipo;
    }
    EXPECT_TRUE(Eventos().empty());
    EXPECT_TRUE(interfaz.llamadas.empty());
}

// Seated and driving by keyboard with his control the current one, ending the action makes the
// seat hear 106 (leave the seat) and then 18 (keyboard off); with another control current only 106.
TEST_F(AUUsarVehiculoDemo, EndingTheDriverSendsLeaveThenKeyboardOff)
{
    struct Caso {
        const char* nombre;
        bool actual;
        std::vector<int32_t> alSentarse;
        std::vector<int32_t> alTerminar;
    } casos[] = {
        {"his control current",
         true,
         {EV_PIDE_ASIENTO, EV_VEHICULO_TECLADO_SI},
         {EV_DEJA_ASIENTO_VEHICULO, EV_VEHICULO_TECLADO_NO}},
        {"another control current", false, {EV_PIDE_ASIENTO}, {EV_DEJA_ASIENTO_VEHICULO}},
    };
    for (const Caso& c : casos) {
        Eventos().clear();
        panel.actual = c.actual;
        Sienta(conductor, V_SIENTATE_EN_CONDUCTOR);
        if (HasFatalFailure()) return;
        EXPECT_EQ(comporVehiculo->pedidoPor, comando) << c.nombre;
        EXPECT_TRUE(conductor->IsConduciendo()) << c.nombre;
        EXPECT_EQ(Eventos(), c.alSentarse) << c.nombre;
        Eventos().clear();
        Ordena(OrdenPunto(V_VETE_A_PUNTO, exterior, 1500.0f, 900.0f));
        EXPECT_FALSE(conductor->IsActiva()) << c.nombre;
        EXPECT_EQ(Eventos(), c.alTerminar) << c.nombre;
        compor->accionActual = nullptr;
        compor->DetieneMovimiento();
    }
}

// A refused request ends the action; a seat in another scene is not walked to; a seat destroyed
// while he stands up ends the action instead of leaving it waiting.
TEST_F(AUUsarVehiculoDemo, ASeatRequestEndsWhenItCannotBeAnswered)
{
    comporVehiculo->respuesta = 1;
    Ordena(OrdenBicho(V_SIENTATE_EN_ARTILLERO, &vehiculo));
    TerminaMarcha(true);
    artillero->Paso();
    EXPECT_FALSE(artillero->IsActiva()) << "refused";
    comporVehiculo->respuesta = 0;

    vehiculo.SetEscenario(fondo);
    const Orden lejos = OrdenBicho(V_SIENTATE_EN_CONDUCTOR, &vehiculo);
    EXPECT_TRUE(conductor->ProcesaOrden(&lejos));
    EXPECT_FALSE(conductor->IsActiva()) << "another scene";
    vehiculo.SetEscenario(exterior);

    for (AUAccesoVehiculo* accion : std::vector<AUAccesoVehiculo*>{conductor, escotilla}) {
        compor->accionActual = nullptr;
        Ordena(OrdenBicho(accion == conductor ? V_SIENTATE_EN_CONDUCTOR : V_SAL_POR_ESCOTILLA, &vehiculo));
        comando->SetEstadoFisico(FST_AGACHADO);
        TerminaMarcha(true);
        accion->Paso();
        ASSERT_EQ(accion->GetEstado(), AUAccesoVehiculo::ESTADO_LEVANTANDOSE);
        PasosMovimiento::Estado(*compor->GetGestorMovimiento()) = GM_BIT_EJECUTANDO;
        vehiculo.PonEstado(PALABRA_ENTIDAD, 0x1);
        Eventos().clear();
        accion->Paso();
        vehiculo.QuitaEstado(PALABRA_ENTIDAD, 0x1);
        comando->SetEstadoFisico(FST_ANDANDO);
        EXPECT_FALSE(accion->IsActiva()) << accion->GetIdAccion();
        EXPECT_TRUE(Eventos().empty()) << "nothing asked of a destroyed target";
    }
}

// The gunner fires through the seat only once seated; the interior ends on its completion message.
TEST_F(AUUsarVehiculoDemo, TheGunnerFiresOnlySeatedAndTheInteriorEndsInside)
{
    Ordena(OrdenBicho(V_SIENTATE_EN_ARTILLERO, &vehiculo));
    const Orden dispara = OrdenBicho(V_VEHICULO_DISPARA_BICHO, comando);
    EXPECT_TRUE(artillero->ProcesaOrden(&dispara));
    EXPECT_TRUE(Eventos().empty()) << "walking";
    compor->accionActual = nullptr;
    artillero->Finaliza(FIN_PROPIO);
    Sienta(artillero, V_SIENTATE_EN_ARTILLERO);
    Eventos().clear();
    EXPECT_TRUE(artillero->ProcesaOrden(&dispara));
    const Orden sal = OrdenDe(V_SAL_DE_ASIENTO_ARTILLERO);
    EXPECT_TRUE(artillero->ProcesaOrden(&sal));
    EXPECT_EQ(Eventos(), (std::vector<int32_t>{EV_VEHICULO_DISPARA_BICHO, EV_DEJA_ASIENTO_VEHICULO}));
    EXPECT_FALSE(artillero->IsActiva());
    compor->accionActual = nullptr;

    Ordena(OrdenBicho(V_MONTA_INTERIOR_VEHICULO, &vehiculo));
    ASSERT_EQ(interior->GetEstado(), AUUsarInteriorVehiculo::INTERIOR_ANDANDO);
    TerminaMarcha(true);
    interior->Paso();
    ASSERT_EQ(interior->GetEstado(), AUUsarInteriorVehiculo::INTERIOR_DENTRO);
    EXPECT_FALSE(interior->IsCancelable());
    ParametrosPersonaje registro;
    interior->EntregaResultado(&registro);
    EXPECT_NE(registro.banderasEstado & AUUsarInteriorVehiculo::BANDERA_DENTRO, 0u);
    compor->RecibeEvento(EV_EN_INTERIOR, nullptr);
    EXPECT_FALSE(interior->IsActiva());
}

TEST_F(AUUsarVehiculoDemo, TheSeatStateSurvivesASave)
{
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado puesto(gancho);
    vehiculo.SetNombre(comando->GetNombre());  // a name the world knows
    panel.actual = true;
    Sienta(conductor, V_SIENTATE_EN_CONDUCTOR);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return conductor->Serializa(d, f); });
    AUUsarAsientoConductor cargada;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(cargada.GetEstado(), AUUsarAsiento::ASIENTO_SENTADO);
    EXPECT_TRUE(cargada.IsConduciendo());
    EXPECT_TRUE(cargada.IsControlTeclado());
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);
    std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 1);
    AUUsarAsientoConductor corta;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, corto), 1);
    EXPECT_EQ(corta.GetEstado(), 0);
    // The seats have no state 4, and none past driving.
    const size_t base =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return conductor->AccionUsuario::Serializa(d, f); }).size();
    for (int32_t estado : {4, 6, -1}) {
        std::vector<uint8_t> malo = bytes;
        std::memcpy(&malo[base], &estado, sizeof estado);
        AUUsarAsientoConductor rara;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rara.Serializa(d, f); }, malo), 1)
            << estado;
        EXPECT_EQ(rara.GetEstado(), 0) << estado;
    }
}

// The seat change the health part asks for goes to the character's passenger part, when he has one.
TEST_F(AUUsarVehiculoDemo, TheHealthPartsSeatChangeReachesThePassengerPart)
{
    ServiciosMuertePersonajes muerte;
    muerte.CambiaAsiento(comando, 4, 0);
    comando->SetPasajero(nullptr);
    muerte.CambiaAsiento(comando, 1, 1);
    EXPECT_EQ(pasajeros.cambios, (std::vector<std::pair<int32_t, int32_t>>{{4, 0}}));
}

}  // namespace

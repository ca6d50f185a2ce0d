// The soldier's script orders that move him: going to a position (kind 1) and to a handling point
// (kind 13), boarding a vehicle (kind 19) and riding in it (kind 18). A test cabin stands in for the
// vehicles' own: it seats a passenger at once, lists its passengers and lets them off.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/TiposEstimulo.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "ScriptSoldadoPrueba.h"
#include "data/FicheroDatos.h"

namespace {

constexpr const char* ARMADO =
    ".ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ] .MUERTE [ ]";

const char* const kGrupo = R"([ .LISTA_GRUPOS ( [ .NOMBRE PRUEBA .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ]
  .SCRIPTS (
    [ .NOMBRE Lejos .ORDENES ( ! IRAPOS ( 4000 4000 0 EXTERIOR ) ! ESPERAR_INFINITO ) ]
  ) ] ) ])";

constexpr int32_t ORDEN_VIAJAR = 18;
constexpr int32_t ORDEN_ENTRAR = 19;
constexpr uint32_t SOLDADO_BEBIDA_DROGADA = 0x20000;
constexpr uint32_t SOLDADO_BEBIDA_GRUPO = 0x40000;

// Records the events its bicho is handed.
class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

// The cabin of one test vehicle: a passenger part is a bicho's address; boarding seats it at once
// (when `admite`), seat changes to the standing place let it off (flag 1) and are recorded.
class CabinaPrueba : public ServiciosPasajeros {
public:
    static PasajeroBicho* Parte(Bicho* b) { return reinterpret_cast<PasajeroBicho*>(b); }
    static Bicho* DeParte(PasajeroBicho* p) { return reinterpret_cast<Bicho*>(p); }
    bool SubeA(PasajeroBicho* p, Bicho* v, int32_t) override
    {
        subidas.push_back(v);
        if (!admite || v != vehiculo) return false;
        DeParte(p)->PonVehiculo(v);
        pasajeros.push_back(DeParte(p));
        return true;
    }
    bool CambiaAsiento(PasajeroBicho* p, int32_t plaza, int32_t) override { return Cambia(p, plaza, false, 0); }
    bool CambiaAsientoConAngulo(PasajeroBicho* p, int32_t plaza, uint32_t angulo, int32_t) override
    {
        return Cambia(p, plaza, true, angulo);
    }
    void Baja(PasajeroBicho* p) override { Quita(DeParte(p)); }
    OcupacionPlaza* GetOcupacionPasajero(Habitaculo* h, int32_t i) override
    {
        if (h != cabina || i < 0 || size_t(i) >= pasajeros.size()) return nullptr;
        return reinterpret_cast<OcupacionPlaza*>(pasajeros[size_t(i)]);
    }
    Bicho* GetPasajero(const OcupacionPlaza* o) override
    {
        return reinterpret_cast<Bicho*>(const_cast<OcupacionPlaza*>(o));
    }
    bool Cambia(PasajeroBicho* p, int32_t plaza, bool conAngulo, uint32_t angulo)
    {
        cambios.push_back({plaza, conAngulo, angulo});
        if (plaza == 1 && bajaAlCambiar) Quita(DeParte(p));
        return true;
    }
    void Quita(Bicho* b)
    {
        b->PonVehiculo(nullptr);
        std::erase(pasajeros, b);
    }
    struct Cambio {
        int32_t plaza;
        bool conAngulo;
        uint32_t angulo;
    };
    Bicho* vehiculo = nullptr;
    Habitaculo* cabina = nullptr;
    bool admite = true;
    bool bajaAlCambiar = true;
    std::vector<Bicho*> pasajeros;
    std::vector<Bicho*> subidas;
    std::vector<Cambio> cambios;
};

class OrdenesVehiculoTest : public prueba_ia::MundoSoldadoScript {
protected:
    void SetUp() override
    {
        CargaGrupo(kGrupo);
        for (Bicho* b : {&jeep, &companero, &enemigo}) {
            b->SetEscenario(0);
            b->SetPoligono(escenas.Suelo(0));
        }
        jeep.SetNombre("Jeep");
        jeep.PonPosicion({220.0f, 200.0f, 0.0f});
        // Any non-null address names the jeep's cabin for the test double.
        jeep.SetHabitaculo(reinterpret_cast<Habitaculo*>(&cabina));
        companero.SetNombre("Companero");
        companero.PonCompor(oyente);
        oyente->SetDueno(&companero);
        enemigo.SetNombre("Enemigo");
        enemigo.PonPosicion({400.0f, 260.0f, 0.0f});
        cabina.vehiculo = &jeep;
        cabina.cabina = jeep.GetHabitaculo();
        PonServiciosPasajeros(&cabina);
    }
    void TearDown() override
    {
        soldado.PonVehiculo(nullptr);
        companero.PonVehiculo(nullptr);
        soldado.SetPasajero(nullptr);
        jeep.SetHabitaculo(nullptr);
        PonServiciosPasajeros(nullptr);
        MundoSoldadoScript::TearDown();
    }
    ComporAlemanScript& Soldado()
    {
        ComporAlemanScript& s = CreaSoldado(ARMADO);
        soldado.SetPasajero(CabinaPrueba::Parte(&soldado));
        return s;
    }
    // Seats the soldier already: the orders start in the cabin.
    void Sentado() { ASSERT_TRUE(cabina.SubeA(CabinaPrueba::Parte(&soldado), &jeep, 0)); }
    static void Estimula(ComporAlemanScript& s, int32_t tipo, Bicho* objetivo, const Vector3D& donde, PoligonoMapa* p)
    {
        Estimulo e;
        e.tipo = tipo;
        e.clase = GetTipoEstimulo(tipo).clase;
        if (objetivo != nullptr) e.objetivo.SetBicho(objetivo);
        e.posicion = {donde, p};
        s.GetSentidos()->cola.Vacia();
        ASSERT_TRUE(s.GetSentidos()->cola.AnadeAlFinal(e));
        s.GetSentidos()->frenteNuevo = 1;
    }
    static bool EnOrden(const ComporAlemanScript& s, int32_t tipo)
    {
        return s.GetBloque().estado == SOLDADO_COMANDO && s.GetBloque().tipoComando == tipo;
    }

    CabinaPrueba cabina;
    Bicho jeep, companero, enemigo;
    ComporOyente* oyente = new ComporOyente;
};

// Going to a position he cannot walk to at all (this world has no paths): he stands where he is
// and looks around (kind 21) instead of waiting for a walk that never starts.
TEST_F(OrdenesVehiculoTest, GoingToAnUnreachablePositionLooksAround)
{
    ComporAlemanScript& s = Soldado();
    Lanza(s, "Lejos");
    EXPECT_EQ(s.GetBloque().estado, SOLDADO_COMANDO);
    EXPECT_EQ(s.GetBloque().tipoComando, 21);
    EXPECT_FLOAT_EQ(s.args.posComando1.posicion.x, 4000.0f);
}

// Hooking onto a handling point crosses it where he stands: no walk is asked for, and the script
// goes on once the movement manager is done with it.
TEST_F(OrdenesVehiculoTest, HookingOntoAHandlingPointCrossesItWithoutApproaching)
{
    ComporAlemanScript& s = Soldado();
    EXPECT_TRUE(s.IniciaIrAPuntoManejo(nullptr, 0, 5.5f, false));
    EXPECT_EQ(s.GetBloque().tipoComando, 13);
    EXPECT_EQ(s.args.comando13Anda, 0);
    s.Actualiza();
    EXPECT_FALSE(EnOrden(s, 13)) << "without a point the order is over at once";
}

// Boarding: from inside a vehicle the script goes on at once, seated by the script; from outside he
// walks up to it, and a walk that fails (this world has no paths) sends him back to his routine
// without boarding.
TEST_F(OrdenesVehiculoTest, BoardingAVehicle)
{
    for (bool dentro : {true, false}) {
        SCOPED_TRACE(dentro);
        cabina.subidas.clear();
        soldado.PonVehiculo(nullptr);
        ComporAlemanScript& s = Soldado();
        s.flags &= ~SOLDADO_SENTADO_POR_SCRIPT;
        if (dentro) Sentado();
        cabina.subidas.clear();
        s.IniciaOrdenEntrarHabitaculo(&jeep);
        if (!dentro) {
            ASSERT_TRUE(EnOrden(s, ORDEN_ENTRAR));
            EXPECT_EQ(s.GetBloque().faseComando, 22);
            for (int32_t i = 0; i < 300 && EnOrden(s, ORDEN_ENTRAR); ++i) s.Actualiza();
        }
        EXPECT_FALSE(EnOrden(s, ORDEN_ENTRAR)) << "back to his routine";
        EXPECT_TRUE(cabina.subidas.empty());
        EXPECT_EQ(soldado.GetVehiculo() == &jeep, dentro);
        EXPECT_EQ((s.flags & SOLDADO_SENTADO_POR_SCRIPT) != 0, false) << "no script runs here";
    }
}

// Riding with -1 ticks rides until something makes him get off: a hundred ticks later he is still
// seated; a kind 4 sighting makes him take his standing place facing it, get off, run at 5.5 to
// where the enemy was and watch there for 100 ticks before his routine.
TEST_F(OrdenesVehiculoTest, ARiderRidesForEverUntilHeSeesAnEnemy)
{
    ComporAlemanScript& s = Soldado();
    Sentado();
    ASSERT_TRUE(s.IniciaOrdenViajar(&jeep, -1));
    EXPECT_EQ(s.GetBloque().faseComando, 17);
    for (int32_t i = 0; i < 100; ++i) s.Actualiza();
    ASSERT_TRUE(EnOrden(s, ORDEN_VIAJAR));
    EXPECT_EQ(s.GetBloque().faseComando, 17);
    EXPECT_EQ(soldado.GetVehiculo(), &jeep);

    cabina.bajaAlCambiar = true;
    Estimula(s, 4, &enemigo, {}, nullptr);
    s.Actualiza();
    EXPECT_EQ(s.GetBloque().faseComando, 19);
    EXPECT_FLOAT_EQ(s.args.comando18Asiento.posicion.x, 400.0f) << "he remembers where the enemy was";
    ASSERT_EQ(cabina.cambios.size(), 1u);
    EXPECT_EQ(cabina.cambios[0].plaza, 1);
    EXPECT_TRUE(cabina.cambios[0].conAngulo) << "facing what he saw";
    EXPECT_EQ(soldado.GetVehiculo(), nullptr);
    s.Actualiza();
    // Off the vehicle he runs there; this world has no paths, so the walk fails at once and he
    // goes back to his routine.
    EXPECT_FALSE(EnOrden(s, ORDEN_VIAJAR));
}

// A ride of N ticks: at its end the script goes on and he gets off; the ride over, he goes back to
// his routine without running anywhere.
TEST_F(OrdenesVehiculoTest, ARideOfSomeTicksEndsAndTheScriptGoesOn)
{
    ComporAlemanScript& s = Soldado();
    Sentado();
    ASSERT_TRUE(s.IniciaOrdenViajar(&jeep, 3));
    int32_t ticks = 0;
    while (EnOrden(s, ORDEN_VIAJAR) && s.GetBloque().faseComando == 17 && ticks < 10) {
        s.Actualiza();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(s.GetBloque().faseComando, 19);
    ASSERT_EQ(cabina.cambios.size(), 1u);
    EXPECT_FALSE(cabina.cambios[0].conAngulo) << "nothing to face";
    s.Actualiza();
    EXPECT_FALSE(EnOrden(s, ORDEN_VIAJAR));
    EXPECT_EQ(s.flags & 0x4000u, 0u) << "the ride-over mark is spent";
}

// A drugged rider falls stunned in his seat and stays so; when he drank from the group's case the
// other passengers are told (event 244), and a rider alone tells nobody.
TEST_F(OrdenesVehiculoTest, ADruggedRiderFallsStunnedAndTellsTheOtherPassengers)
{
    for (bool conCompanero : {false, true}) {
        SCOPED_TRACE(conCompanero);
        oyente->eventos.clear();
        cabina.pasajeros.clear();
        companero.PonVehiculo(nullptr);
        ComporAlemanScript& s = Soldado();
        Sentado();
        if (conCompanero) ASSERT_TRUE(cabina.SubeA(CabinaPrueba::Parte(&companero), &jeep, 0));
        s.flags |= SOLDADO_BEBIDA_DROGADA | SOLDADO_BEBIDA_GRUPO;
        ASSERT_TRUE(s.IniciaOrdenViajar(&jeep, -1));
        EXPECT_EQ(s.GetBloque().faseComando, 18);
        EXPECT_EQ(s.flags & (SOLDADO_BEBIDA_DROGADA | SOLDADO_BEBIDA_GRUPO), 0u);
        EXPECT_EQ(oyente->eventos, conCompanero ? std::vector<int32_t>{244} : std::vector<int32_t>{});
        EXPECT_EQ(s.GetSentidos()->activo, 0);
        for (int32_t i = 0; i < 50; ++i) s.Actualiza();
        EXPECT_TRUE(EnOrden(s, ORDEN_VIAJAR));
        EXPECT_EQ(s.GetBloque().faseComando, 18) << "he stays stunned";
        EXPECT_EQ(soldado.GetVehiculo(), &jeep);
    }
}

}  // namespace

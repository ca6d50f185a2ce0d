// Approaches on the running demo world, driven through the movement manager as a soldier's
// behaviour would drive them. A guard of the exterior is sent to the crate, then to the barrel,
// then to the handling point at the north end of the bridge; the sentry of the interior approaches
// the lift at its lower stop, the lift goes up to the upper floor, and the sentry is sent to the
// lift again, now at its upper stop. Then the guard approaches the upper-floor window
// "VentanaMirador" for its other side, the clone the window made on the street below (the linked
// window's own place), and the building's ladder at its foot. Positions per tick equal a stored
// reference, and a second run in a fresh world gives the same lines.
//
// The soldiers' behaviours are taken out of what they do (the door guard's round, the sentry's
// post) and their own managers stand idle: the test owns a manager for each soldier, configured
// and bound as any behaviour does (`Inicializa`, `SetBicho`), and updates it once per tick before
// the world's tick moves the motors. What the reference keeps besides the arrivals: the crate is
// a simple solid, reached at a point off its outline on the guard's side; the guard walks through
// the polygons the crates occupy to the handling
// point, and the order then sets it on the point at the point's heading (the pedestrian motor
// places it there at once), so the order completes facing the point's heading; nothing
// carries a character with the lift (that takes the lift's cabin and its behaviour), so the
// sentry reaches the upper stop on foot, by the stairs. The squad is hidden from the other soldiers:
// the second guard's hand grenade at the commando would kill the guard waiting by the bridge.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference (tests/Juego/Motores/referencias).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/MotorPuntos.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
#include "comun/ImagenReferencia.h"
#include "comun/SoldadoApartado.h"
#include "data/FicheroDatos.h"

namespace {

constexpr int32_t TICKS_POR_ORDEN = 600;
constexpr float VELOCIDAD = 3.0f;
constexpr uint32_t FLAGS_RUTA = FL_USA_TRANSFERS;

// One soldier of the world with the manager the test owns for it.
struct Soldado {
    const char* nombre = nullptr;
    Bicho* bicho = nullptr;
    GestorMovimiento gestor;
};

// Puts the soldier on its feet and binds its manager; an empty text, or what failed.
std::string Prepara(Mundo& mundo, Soldado& s)
{
    s.bicho = mundo.BuscaBicho(s.nombre);
    auto* motor = s.bicho != nullptr ? dynamic_cast<MotorPeaton*>(s.bicho->GetMotor()) : nullptr;
    if (motor == nullptr) return std::string("no ") + s.nombre + " with a pedestrian motor";
    if (!ApartaSoldado(s.bicho)) return std::string(s.nombre) + " has no soldier's behaviour";
    motor->IniciaCambioPostura(FST_ANDANDO);
    if (motor->GetActividad() != ACT_LIBRE) return std::string(s.nombre) + " does not stand";
    // Every walking command asks for a logical posture ("GEL"): a soldier defined without one gets
    // the default one, upright, as an empty "GEL" would give it.
    if (s.bicho->GetEstadoLogico() == nullptr) {
        FicheroDatosTexto vacio;
        if (vacio.LeeTexto("[ ]", nullptr) != 0) return "an empty node does not read";
        s.bicho->SetEstadoLogico(GetServiciosNavegacionBicho().CreaEstadoLogico(vacio.GetRaiz(), s.bicho));
        if (s.bicho->GetEstadoLogico() == nullptr) return std::string(s.nombre) + " gets no logical posture";
    }
    if (s.gestor.Inicializa(nullptr) != 0) return "the manager cannot be configured";
    if (s.gestor.SetBicho(s.bicho) != 0) return "the manager cannot be bound";
    return "";
}

// Runs the soldier's current command to its end, one line per tick (who, the tick, x, y, z, the
// heading, the manager's status, the planner's state, the lift's height), then how it ended.
void Sigue(escena_demo::EscenaDemo& escena, Soldado& s, Bicho* ascensor, const char* orden, bool fallidaAlEmpezar,
           int32_t& tick, std::ostringstream& salida)
{
    char linea[160];
    int32_t ticks = 0;
    if (!fallidaAlEmpezar) {
        for (; ticks < TICKS_POR_ORDEN && s.gestor.GetEstado() == GM_EN_CURSO; ++ticks, ++tick) {
            s.gestor.Actualiza();
            escena.Tick();
            const Vector3D& p = s.bicho->GetPosicion();
            std::snprintf(linea, sizeof linea, "%s %d %.3f %.3f %.3f %u %d %d %.3f\n", s.nombre, tick, p.x, p.y, p.z,
                          s.bicho->GetAngulo(), s.gestor.GetEstado(), s.gestor.GetAproximador().GetEstado(),
                          ascensor->GetPosicion().z);
            salida << linea;
        }
    }
    const Vector3D& p = s.bicho->GetPosicion();
    std::snprintf(linea, sizeof linea, "%s: %s: %s, status %d after %d ticks at %.1f %.1f %.1f facing %u\n", s.nombre,
                  orden, fallidaAlEmpezar ? "failed at once" : "ran", s.gestor.GetEstado(), ticks, p.x, p.y, p.z,
                  s.bicho->GetAngulo());
    salida << linea;
}

std::string Recorrido()
{
    escena_demo::EscenaDemo escena;
    const std::string error = escena.Carga(BRDL_DIR_DEMO, 1);
    if (!error.empty()) return "error: " + error;
    InicializaRegistrosClases();
    Mundo& mundo = escena.GetMundo();
    Bicho* caja = mundo.BuscaBicho("Caja");
    Bicho* barril = mundo.BuscaBicho("Barril");
    Bicho* ascensor = mundo.BuscaBicho("Ascensor");
    Bicho* ventana = mundo.BuscaBicho("VentanaMirador");
    Bicho* escala = mundo.BuscaBicho("EscalaEdificio");
    auto* motorAscensor = ascensor != nullptr ? dynamic_cast<MotorPuntos*>(ascensor->GetMotor()) : nullptr;
    auto* puente =
        dynamic_cast<PosicionNombrada*>(mundo.Gestores().GetBancoPosiciones()->BuscaPosicion("PUENTE_NORTE"));
    if (caja == nullptr || barril == nullptr || motorAscensor == nullptr || puente == nullptr || ventana == nullptr ||
        escala == nullptr)
        return "error: the demo world is incomplete";
    prueba::EscuadraOculta ocultos;
    ocultos.Oculta(mundo, {"COMANDO", "ESPIA", "RATERO", "BRUNDO"});
    Soldado guardia;
    guardia.nombre = "Guardia1";
    Soldado centinela;
    centinela.nombre = "Centinela";
    for (Soldado* s : {&guardia, &centinela})
        if (const std::string e = Prepara(mundo, *s); !e.empty()) return "error: " + e;

    std::ostringstream salida;
    int32_t tick = 0;
    bool fallida =
        guardia.gestor.AproximaABicho(caja, VELOCIDAD, 0, EL_NORMAL, MODO_APROX_NORMAL, TMOV_ALEMAN, FLAGS_RUTA);
    Sigue(escena, guardia, ascensor, "approach the crate", fallida, tick, salida);
    fallida =
        guardia.gestor.AproximaABicho(barril, VELOCIDAD, 0, EL_NORMAL, MODO_APROX_NORMAL, TMOV_ALEMAN, FLAGS_RUTA);
    Sigue(escena, guardia, ascensor, "approach the barrel", fallida, tick, salida);
    fallida = guardia.gestor.IrAPuntoManejo(puente, VELOCIDAD, 0, EL_NORMAL, TMOV_ALEMAN, FLAGS_RUTA);
    Sigue(escena, guardia, ascensor, "go to the handling point by the bridge", fallida, tick, salida);

    fallida =
        centinela.gestor.AproximaABicho(ascensor, VELOCIDAD, 0, EL_NORMAL, MODO_APROX_NORMAL, TMOV_ALEMAN, FLAGS_RUTA);
    Sigue(escena, centinela, ascensor, "approach the lift at its lower stop", fallida, tick, salida);
    // The lift goes up as a rider's order would send it.
    motorAscensor->IrAPuntoDeRuta(1);
    char linea[96];
    int32_t viaje = 0;
    for (; viaje < TICKS_POR_ORDEN && motorAscensor->GetSubestado() == PUNTOS_VIAJANDO; ++viaje, ++tick) {
        escena.Tick();
        std::snprintf(linea, sizeof linea, "Ascensor %d %.3f\n", tick, ascensor->GetPosicion().z);
        salida << linea;
    }
    std::snprintf(linea, sizeof linea, "Ascensor: at point %.1f after %d ticks\n", motorAscensor->GetPosicionRuta(),
                  viaje);
    salida << linea;
    fallida =
        centinela.gestor.AproximaABicho(ascensor, VELOCIDAD, 0, EL_NORMAL, MODO_APROX_NORMAL, TMOV_ALEMAN, FLAGS_RUTA);
    Sigue(escena, centinela, ascensor, "approach the lift at its upper stop", fallida, tick, salida);

    fallida = guardia.gestor.AproximaABicho(ventana, VELOCIDAD, 0, EL_NORMAL, MODO_APROX_VENTANA_VINCULADO, TMOV_ALEMAN,
                                            FLAGS_RUTA);
    Sigue(escena, guardia, ascensor, "approach the window's street side", fallida, tick, salida);
    // The building's ladder is defined without an approach definition; it is named one as a
    // ladder's behaviour names it, so that the crossing approach comes to the foot it keeps.
    escala->SetPuntoManejo("ESCALA_AUTOMATICA");
    if (escala->GetDatosAproximacion() == nullptr) return "error: the ladder takes no approach definition";
    // The ladder stands in the building's west room, which no route from the street enters on
    // this map (the door leads to the interior scenario): the guard is put in that room first.
    const ComporEscala* comporEscala = GetComporEscala(escala);
    if (comporEscala == nullptr || comporEscala->escalada.poligonoAbajo == nullptr)
        return "error: the building's ladder keeps no foot";
    guardia.bicho->SetPosicion({1800.0f, 1700.0f, 0.0f}, comporEscala->escalada.poligonoAbajo, 0);
    fallida = guardia.gestor.AproximaABicho(escala, VELOCIDAD, 0, EL_NORMAL, MODO_APROX_CRUCE, TMOV_ALEMAN, FLAGS_RUTA);
    Sigue(escena, guardia, ascensor, "approach the building's ladder", fallida, tick, salida);
    return salida.str();
}

TEST(AproximacionDemo, SoldiersApproachTheCrateTheBridgeTheLiftAWindowAndTheLadder)
{
    const std::string recorrido = Recorrido();
    ASSERT_EQ(recorrido.rfind("error", 0), std::string::npos) << recorrido;
    // How the orders that can be carried out today end (the others are in the reference).
    for (const char* fin :
         {"Guardia1: approach the crate: ran, status 2", "Guardia1: approach the barrel: ran, status 2",
          "Guardia1: go to the handling point by the bridge: ran, status 2", "at 1530.0 850.0 0.0",
          "Centinela: approach the lift at its lower stop: ran, status 2", "at 140.0 40.0 0.0",
          "Ascensor: at point 1.0", "Centinela: approach the lift at its upper stop: ran, status 2",
          "at 140.0 40.0 100.0", "Guardia1: approach the window's street side: ran, status 2", "at 1935.0 1740.0 0.0",
          "Guardia1: approach the building's ladder: ran, status 2", "at 1837.8 1700.1 0.0"})
        EXPECT_NE(recorrido.find(fin), std::string::npos) << fin;
    EXPECT_EQ(Recorrido(), recorrido) << "a second run in a fresh world moves the same way";
    EXPECT_TRUE(referencia::ComparaTexto(recorrido, "Juego/Motores", "aproximacion_demo.txt"));
}

}  // namespace

namespace {

// An item without an approach definition is approached at its own place, for use (the pick-up
// approach) as for its preset points (the safe's approach). The walk ends there whatever body the
// item has: none (the demo's first-aid kit), a point or a small cylinder (items read from a
// definition, set down on the kit's spot).
TEST(AproximacionDemo, AnItemWithoutApproachDefinitionIsReachedWithOrWithoutAVolume)
{
    struct Caso {
        const char* nombre;
        const char* definicion;  // empty: the demo's first-aid kit itself
        int32_t modo;
    };
    const Caso casos[] = {
        {"no volume", "", MODO_APROX_USO},
        {"no volume, preset points", "", MODO_APROX_PRECONFIGURADO},
        {"a point", "[ .TOKEN Punto1 .POS [ .ESC EXTERIOR .XYZ ( 860 400 0 ) ] .VOLCOLISION ( Punto [ .ALTURA 4 ] ) ]",
         MODO_APROX_USO},
        {"a cylinder",
         "[ .TOKEN Cilindro1 .POS [ .ESC EXTERIOR .XYZ ( 860 400 0 ) ] "
         ".VOLCOLISION ( Cilindro [ .RADIO 6 .ALTURA 4 ] ) ]",
         MODO_APROX_USO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escena_demo::EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        InicializaRegistrosClases();
        Mundo& mundo = escena.GetMundo();
        Bicho* kit = mundo.BuscaBicho("Botiquin");
        ASSERT_NE(kit, nullptr);
        ASSERT_EQ(kit->GetDatosAproximacion(), nullptr);
        Bicho leido;
        Bicho* objeto = kit;
        if (*c.definicion != '\0') {
            FicheroDatosTexto texto;
            ASSERT_EQ(texto.LeeTexto(c.definicion, nullptr), 0);
            ASSERT_EQ(leido.Lee(texto.GetRaiz()), 0);
            leido.SetEscenario(kit->GetEscenario());
            leido.SetPosicion(kit->GetPosicion(), kit->GetPoligono(), 0);
            objeto = &leido;
        } else {
            ASSERT_EQ(kit->GetVolumenColision(), nullptr);
        }
        Soldado s;
        s.nombre = "Guardia1";
        ASSERT_EQ(Prepara(mundo, s), "");
        ASSERT_FALSE(s.gestor.AproximaABicho(objeto, VELOCIDAD, 0, EL_NORMAL, c.modo, TMOV_ALEMAN, FLAGS_RUTA));
        int32_t ticks = 0;
        for (; ticks < TICKS_POR_ORDEN && s.gestor.GetEstado() == GM_EN_CURSO; ++ticks) {
            s.gestor.Actualiza();
            escena.Tick();
        }
        EXPECT_EQ(s.gestor.GetEstado(), GM_CONSEGUIDO) << "after " << ticks << " ticks";
        EXPECT_EQ(s.gestor.GetAproximador().GetEstado(), APROXIMADOR_LLEGADO);
        const Vector3D& g = s.bicho->GetPosicion();
        const Vector3D& o = objeto->GetPosicion();
        EXPECT_LT(std::hypot(g.x - o.x, g.y - o.y), 30.0f) << "the guard stops next to the item";
    }
}

}  // namespace

// A window is looked through from where it stands: the crossing approach comes to the window's
// own place and polygon, so every window one leans out of from the building's upper floor must
// stand on that floor, at its height. A guard on the upper floor is sent to each of them in turn.
TEST(AproximacionDemo, TheUpperFloorWindowsAreReachedFromTheUpperFloor)
{
    escena_demo::EscenaDemo escena;
    const std::string error = escena.Carga(BRDL_DIR_DEMO, 1);
    ASSERT_TRUE(error.empty()) << error;
    InicializaRegistrosClases();
    Mundo& mundo = escena.GetMundo();
    Bicho* referencia = mundo.BuscaBicho("VentanaCanalon");
    ASSERT_NE(referencia, nullptr);
    PoligonoMapa* plantaAlta = referencia->GetPoligono();
    ASSERT_NE(plantaAlta, nullptr);
    Soldado guardia;
    guardia.nombre = "Guardia1";
    ASSERT_EQ(Prepara(mundo, guardia), "");
    for (const char* nombre : {"VentanaCable", "VentanaCanalon", "VentanaMirador"}) {
        SCOPED_TRACE(nombre);
        Bicho* ventana = mundo.BuscaBicho(nombre);
        ASSERT_NE(ventana, nullptr);
        EXPECT_FLOAT_EQ(ventana->GetPosicion().z, 100.0f) << "the window stands on the upper floor";
        guardia.bicho->SetPosicion({1880.0f, 1710.0f, 100.0f}, plantaAlta, 0);
        const bool fallida =
            guardia.gestor.AproximaABicho(ventana, VELOCIDAD, 0, EL_NORMAL, MODO_APROX_CRUCE, TMOV_ALEMAN, FLAGS_RUTA);
        ASSERT_FALSE(fallida) << "the approach is refused at once";
        for (int32_t t = 0; t < TICKS_POR_ORDEN && guardia.gestor.GetEstado() == GM_EN_CURSO; ++t) {
            guardia.gestor.Actualiza();
            escena.Tick();
        }
        EXPECT_EQ(guardia.gestor.GetEstado(), GM_CONSEGUIDO);
        const Vector3D& p = guardia.bicho->GetPosicion();
        const Vector3D& v = ventana->GetPosicion();
        EXPECT_LT(std::hypot(p.x - v.x, p.y - v.y), 1.0f) << "at " << p.x << " " << p.y;
        EXPECT_FLOAT_EQ(p.z, 100.0f);
    }
}

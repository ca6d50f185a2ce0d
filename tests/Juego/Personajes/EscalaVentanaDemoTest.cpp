// End to end over the demo building's ladder, with the game's own motor, the ladder's own
// behaviour and the orders through the mission's dispatcher. The ladder stands in the west room
// against the partition under the open west edge of the upper floor; the commando, put in that
// room, is ordered to it, walks to its foot, climbs and steps off on the upper floor; there, with
// the east wall's windows as their own behaviour publishes them, he is refused a look out of one
// and climbs out of the other onto the gutter in front of it and lets go. Per tick: position, physical state and the ladder's three occupant counts;
// the run equals a stored reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Personajes/AUMirarPorTransfer.h"
#include "Juego/Personajes/AUSaltarPorTransfer.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUUsarEscala.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "data/FicheroDatos.h"

namespace {

constexpr float PLANTA_ALTA = 100.0f;
constexpr float ALTURA_CANALON = 170.0f;

class EscalaEdificioDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        escala = escena.GetMundo().BuscaBicho("EscalaEdificio");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(escala, nullptr);
        compor = GetComporEscala(escala);
        ASSERT_NE(compor, nullptr);
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    Bicho* escala = nullptr;
    ComporEscala* compor = nullptr;
};

// The ladder stands where the line from its foot point to its top point crosses the partition's
// west side (x 1850), 0.2 back toward the room's centre; it stands 12 in front of that side on the ground
// floor and 10 beyond the upper floor's open edge, 100 high, and its lower destination lies on the
// ground floor. The motor, the interaction tests and the ladder action read that record.
TEST_F(EscalaEdificioDemo, TheLadderStandsAgainstThePartitionBetweenTheTwoFloors)
{
    const RegistroEscalada& e = compor->escalada;
    EXPECT_EQ(escala->GetTipoCompor(), 3);
    EXPECT_TRUE(compor->activada);
    ASSERT_NE(e.poligonoAbajo, nullptr);
    ASSERT_NE(e.poligonoArriba, nullptr);
    ASSERT_NE(e.tramoAbajo, nullptr);
    ASSERT_NE(e.tramoArriba, nullptr);
    // Moved 0.2 toward the room's centre, which lies south-west of the crossing.
    const Vector3D pie = escala->GetPosicion();
    EXPECT_NEAR(std::hypot(pie.x - 1850.0f, pie.y - 1700.0f), 0.2f, 1e-3f);
    EXPECT_LT(pie.x, 1850.0f);
    EXPECT_NEAR(e.puntoAbajo.x, pie.x - 12.0f, 1e-3f);
    EXPECT_NEAR(e.puntoArriba.x, pie.x + 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(e.puntoAbajo.y, pie.y);
    EXPECT_FLOAT_EQ(e.puntoArriba.y, pie.y);
    EXPECT_FLOAT_EQ(e.puntoAbajo.z, 0.0f);
    EXPECT_FLOAT_EQ(e.puntoArriba.z, PLANTA_ALTA);
    EXPECT_FLOAT_EQ(e.altura, PLANTA_ALTA);
    EXPECT_NE(e.destinoBajada.poligono, nullptr);
    EXPECT_EQ(e.destinoSubida.poligono, nullptr);

    const DatosEscalaMotor* motor = GetServiciosSoportePeaton().GetDatosEscala(escala);
    ASSERT_NE(motor, nullptr) << "the game's installer answers the motor";
    EXPECT_EQ(motor->tramo, e.tramoAbajo);
    EXPECT_EQ(motor->salidaAbajo.poligono, e.destinoBajada.poligono);
    EXPECT_FALSE(motor->IsConSalidaArriba());
    const DatosEscalaInteraccion* interaccion = GetServiciosInteraccion().GetDatosEscala(escala);
    ASSERT_NE(interaccion, nullptr);
    EXPECT_EQ(interaccion->poligono, e.poligonoAbajo);
    DatosEscalaAccion accion;
    ASSERT_TRUE(GetServiciosPersonajes().GetDatosEscalaAccion(escala, accion));
    EXPECT_EQ(accion.accesoAbajo.poligono, e.poligonoAbajo);
    EXPECT_EQ(accion.accesoArriba.poligono, e.poligonoArriba);
    // No upper destination: the camera finds no passage exit at the ladder's top.
    SalidaPaso salida;
    EXPECT_FALSE(GetSalidaPaso(escala, salida));
}

// Ordered to the ladder through the dispatcher, the commando walks to its foot, climbs and steps
// off onto the upper floor; the occupant counts rise while he is on it and are back at nothing.
// Then, ordered through the dispatcher too, he is refused a look out of one window, walks to the
// other, jumps onto its gutter and hangs there, and lets go: 40 lower at once, off the gutter,
// then falling to the street.
TEST_F(EscalaEdificioDemo, TheCommandoClimbsTheLadderToTheUpperFloor)
{
    PoligonoMapa* sala = compor->escalada.poligonoAbajo;
    comando->SetPosicion({1800.0f, 1700.0f, 0.0f}, sala, 0);
    std::ostringstream recorrido;
    int32_t maximo = 0;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        const int32_t* u = compor->escalada.usos;
        maximo = std::max(maximo, u[0] + u[1] + u[2]);
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d counts %d %d %d\n", t, p.x, p.y, p.z,
                      comando->GetEstadoFisico(), u[0], u[1], u[2]);
        recorrido << linea;
    };
    Orden orden;
    orden.SetTipo(V_USA_ESCALA);
    orden.Get<ParametrosBicho>()->bicho = escala;
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    int32_t t = 0;
    for (; t < 200; ++t) tick(t);
    EXPECT_GT(maximo, 0) << "he was counted on the ladder\n" << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().z, PLANTA_ALTA, 0.5f) << recorrido.str();
    EXPECT_EQ(comando->GetPoligono(), compor->escalada.poligonoArriba);
    EXPECT_FALSE(compor->IsOcupada());

    // Upstairs he tries to look out of one window, then climbs out of the other onto the gutter in
    // front of it and lets go, down to the street.
    struct {
        Bicho* mirador;
        Bicho* conCanalon;
        Cable* canalon;
    } ventanas{escena.GetMundo().BuscaBicho("VentanaMirador"), escena.GetMundo().BuscaBicho("VentanaCanalon"),
               escena.GetMundo().BuscaCable("CanalonEdificio")};
    ASSERT_NE(ventanas.mirador, nullptr);
    ASSERT_NE(ventanas.conCanalon, nullptr);
    ASSERT_NE(ventanas.canalon, nullptr);
    auto* usuario = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(usuario, nullptr);
    auto* mirar = dynamic_cast<AUMirarPorTransfer*>(usuario->BuscaAccion(AUMirarPorTransfer::ID));
    auto* saltar = dynamic_cast<AUSaltarPorTransfer*>(usuario->BuscaAccion(AUSaltarPorTransfer::ID));
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(mirar, nullptr);
    ASSERT_NE(saltar, nullptr);
    ASSERT_NE(motor, nullptr);
    const auto ordena = [&](int32_t tipo, Bicho* ventana) {
        Orden o;
        o.SetTipo(tipo);
        if (ParametrosBicho* p = o.Get<ParametrosBicho>()) p->bicho = ventana;
        escena.GetMision().GetDespachador()->EnviaOrden(comando, o);
    };
    const auto hasta = [&](const auto& cumplido, int32_t maximo) {
        for (int32_t i = 0; i < maximo && !cumplido(); ++i) tick(t++);
        return cumplido();
    };

    // The window on the east facade is looked through only from outside: from the upper floor,
    // neither on the facade nor on a ladder or pole, the order is refused and he stays where he is.
    const Vector3D arriba = comando->GetPosicion();
    ordena(V_ASOMATE_A_TRANSFER, ventanas.mirador);
    EXPECT_EQ(mirar->GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_FALSE(mirar->IsActiva());
    tick(t++);
    EXPECT_EQ(comando->GetVentanaEnUso(), nullptr);
    EXPECT_FLOAT_EQ(comando->GetPosicion().x, arriba.x);
    EXPECT_FLOAT_EQ(comando->GetPosicion().y, arriba.y);

    ordena(V_SALTA_POR_VENTANA_A_CANALON, ventanas.conCanalon);
    ASSERT_TRUE(hasta([&] { return saltar->GetEstado() == AUSaltarPorTransfer::SALTO_EN_CANALON; }, 400))
        << recorrido.str();
    const float colgado = ALTURA_CANALON - motor->GetAlturaNormal();
    EXPECT_EQ(motor->GetActividad(), ACT_CANALON);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_PASANDO_CANALON);
    EXPECT_EQ(ventanas.canalon->GetBichos(), std::vector<Bicho*>{comando});
    EXPECT_NEAR(comando->GetPosicion().x, 1926.0f, 0.01f);
    EXPECT_NEAR(comando->GetPosicion().y, 1690.0f, 0.01f);
    EXPECT_NEAR(comando->GetPosicion().z, colgado, 0.01f);

    // Letting go drops him 40 at once, off the gutter; he falls the rest of the way.
    ordena(V_DEJA_CANALON, nullptr);
    EXPECT_NEAR(comando->GetPosicion().z, colgado - 40.0f, 0.01f);
    EXPECT_TRUE(ventanas.canalon->GetBichos().empty());
    ASSERT_TRUE(hasta([&] { return !saltar->IsActiva(); }, 200)) << recorrido.str();
    for (int32_t i = 0; i < 10; ++i) tick(t++);
    EXPECT_FLOAT_EQ(comando->GetPosicion().z, 0.0f) << recorrido.str();
    EXPECT_EQ(motor->GetActividad(), ACT_LIBRE);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO);
    EXPECT_FALSE(compor->IsOcupada());
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "escala_edificio.txt"));
}

// A ladder of the test's own in the demo exterior, read from its data: with a floor under both of
// its points it stands and is active; without one under either it is not active and has no
// geometry; a destination naming no scene of the mission has no polygon and leaves the ladder
// as it is.
TEST_F(EscalaEdificioDemo, ALadderStandsOnlyWithAFloorUnderBothPoints)
{
    struct Caso {
        const char* datos;
        bool activa;
        bool conDestinoSubida;
    };
    const Caso casos[] = {
        {"[ .PUNTOBAJO ( 1835 1700 0 ) .PUNTOALTO ( 1870 1700 100 ) "
         ".DESTINO_SUBIDA [ .XYZ ( 1880 1700 100 ) .ESC EXTERIOR .ANGULO_SUBIDA 90 ] ]",
         true, true},
        {"[ .PUNTOBAJO ( 1835 1700 0 ) .PUNTOALTO ( -5000 -5000 100 ) ]", false, false},
        {"[ .PUNTOBAJO ( -5000 -5000 0 ) .PUNTOALTO ( 1870 1700 100 ) ]", false, false},
        {"[ .PUNTOBAJO ( 1835 1700 0 ) .PUNTOALTO ( 1870 1700 100 ) "
         ".DESTINO_SUBIDA [ .XYZ ( 1880 1700 100 ) .ESC NINGUNA .ANGULO_SUBIDA 90 ] ]",
         true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.datos);
        FicheroDatosTexto fichero;
        ASSERT_EQ(fichero.LeeTexto(caso.datos, nullptr), 0);
        ComporEscala c;
        Bicho dueno;
        dueno.SetPosicionEnEscena(escala->GetEscenario(), escala->GetPosicion(), escala->GetPoligono());
        ASSERT_EQ(c.Inicializa(fichero.GetRaiz()), 0);
        ASSERT_EQ(c.SetDueno(&dueno), 0);
        c.PostActualiza();
        EXPECT_EQ(c.activada != 0, caso.activa);
        EXPECT_EQ(c.escalada.tramoAbajo != nullptr, caso.activa);
        EXPECT_EQ(c.escalada.altura, caso.activa ? PLANTA_ALTA : 0.0f);
        EXPECT_EQ(c.escalada.destinoSubida.poligono != nullptr, caso.conDestinoSubida);
        if (caso.conDestinoSubida) {
            EXPECT_EQ(c.escalada.destinoSubida.angulo, 0x40000000u);
            EXPECT_FLOAT_EQ(c.escalada.puntoSalidaSubida.z, PLANTA_ALTA - 50.0f);
        }
        EXPECT_EQ(dueno.GetTipoCompor(), 3);
        c.QuitaDueno();
        EXPECT_EQ(dueno.GetTipoCompor(), 0);
    }
}

// An access point at the ladder's lower destination leads to the ladder from its upper end: the
// motor is told which ladder and which end, the interaction tests count it usable, and the
// camera's passage exit through it is the ladder's lower destination. One that names no ladder
// leads nowhere.
TEST_F(EscalaEdificioDemo, AnAccessPointLeadsToItsLadderAndItsFarExit)
{
    ComporAccesoEscala* c = new ComporAccesoEscala;
    ASSERT_EQ(c->InicializaDefecto(), 0);
    Bicho acceso;
    acceso.SetPosicionEnEscena(escala->GetEscenario(), compor->escalada.destinoBajada.posicion,
                               compor->escalada.destinoBajada.poligono);
    ASSERT_EQ(acceso.SetCompor(c), 0);
    EXPECT_EQ(acceso.GetTipoCompor(), 54);
    bool arriba = true;
    EXPECT_EQ(GetServiciosSoportePeaton().GetEscalaDeAcceso(&acceso, arriba), nullptr);
    EXPECT_FALSE(arriba);
    EXPECT_EQ(GetServiciosInteraccion().GetUnidadesAccesoEscala(&acceso), 0);
    c->superior = 1;
    c->escala = escala;
    EXPECT_EQ(GetServiciosSoportePeaton().GetEscalaDeAcceso(&acceso, arriba), escala);
    EXPECT_TRUE(arriba);
    EXPECT_EQ(GetServiciosInteraccion().GetUnidadesAccesoEscala(&acceso), 1);
    SalidaPaso salida;
    ASSERT_TRUE(GetSalidaPaso(&acceso, salida));
    EXPECT_EQ(salida.posicion.poligono, compor->escalada.destinoBajada.poligono);
    EXPECT_FLOAT_EQ(salida.posicion.x, 1825.0f);
    EXPECT_EQ(salida.angulo, 0x80000000u);
}

}  // namespace

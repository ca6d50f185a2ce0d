// Rail patrols: the routes read from "RECPATRULLA_RAIL", advancing over invalid steps, the
// follower's steps and waits with a route support and a turret of the tests, pausing, and the
// bank's save block, and the whole follower's, with the bad input they must refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/InterfacesRail.h"
#include "Juego/Motores/SeguidorManiobras.h"
#include "Juego/Motores/SoporteRutaVehiculo.h"
#include "Juego/Motores/RutasRail.h"
#include "Juego/Motores/SeguidorRail.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/SemillaFuzz.h"
#include "data/FicheroDatos.h"

namespace {

const char* const kVia =
    "( [ .ESCENARIO EXTERIOR .NODOS ( [ .ID 1 .POS ( 1500 1900 0 ) ] [ .ID 2 .POS ( 1800 1900 0 ) ] )"
    "    .ARISTAS ( [ .TIPO NORMAL .ID 7 .NODO0 1 .NODO1 2 .R1 ( 300 0 ) .R4 ( 300 0 ) ] ) ] )";

// A vehicle that keeps the events it is sent (code and, for the gear, its value).
class VehiculoPrueba : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo == EVENTO_RAIL_MARCHA) marchas.push_back(*static_cast<int32_t*>(parametro));
    }
    std::vector<int32_t> eventos;
    std::vector<int32_t> marchas;
};

class SoportePrueba : public SoporteRutaVehiculo {
public:
    SoportePrueba() { estado = 1; }
    int32_t PideRutaAArista(AristaManiobras* a, float l, float v, uint32_t f) override
    {
        arista = a;
        lambda = l;
        velocidad = v;
        flags = f;
        ++pedidas;
        return respuesta;
    }
    void Detiene() override { ++paradas; }
    int32_t respuesta = 0;
    AristaManiobras* arista = nullptr;
    float lambda = 0, velocidad = 0;
    uint32_t flags = 0;
    int32_t pedidas = 0, paradas = 0;
};

class TorretaPrueba : public TorretaRail {
public:
    void ApuntaAnguloLocal(uint32_t a, bool) override { Orden(1, a); }
    void ApuntaAnguloMundo(uint32_t a, bool) override { Orden(2, a); }
    void AnguloHaciaPunto(const Vector3D& p, bool) override
    {
        Orden(3, 0);
        punto = p;
    }
    void Cancela() override
    {
        ++canceladas;
        resultado = TORRETA_HECHO;
    }
    int32_t GetResultado() const override { return resultado; }
    bool IsDisparando() const override { return disparando; }
    void Orden(int32_t m, uint32_t a)
    {
        modo = m;
        angulo = a;
        resultado = TORRETA_GIRANDO;
    }
    int32_t modo = 0, resultado = 0, canceladas = 0;
    uint32_t angulo = 0;
    Vector3D punto;
    bool disparando = false;
};

class SeguidorRailTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        auto* banco = new BancoGrafosManiobra;
        banco->Inicializa();
        PonPropio(s_escena->GetMundo().Gestores().GetGrafosManiobra(), banco);
        ASSERT_EQ(via.LeeTexto(kVia, nullptr), 0);
        ASSERT_EQ(LeeGrafosManiobra(via.GetRaiz(), *banco), 0);
        arista = banco->GetGrafoPorIndice(0)->BuscaArista(7);
    }
    void TearDown() override { s_escena->GetMundo().Gestores().GetGrafosManiobra().reset(); }
    // The driver's data with these routes.
    int32_t Configura(const std::string& rutas, const std::string& extra = "")
    {
        datos = std::make_unique<FicheroDatosTexto>();
        const std::string texto = "[ .RECPATRULLA_RAIL [ " + extra + " .RUTAS ( " + rutas + " ) ] ]";
        EXPECT_EQ(datos->LeeTexto(texto.c_str(), nullptr), 0) << texto;
        seguidor = std::make_unique<SeguidorRail>();
        const int32_t r = seguidor->Configura(datos->GetRaiz());
        seguidor->SetVehiculo(&vehiculo);
        seguidor->SetSoporteRuta(&soporte);
        return r;
    }
    static std::string Ruta(const std::string& escalas, const std::string& extra = "")
    {
        return "[ .NOMBRE R .ESCENARIO EXTERIOR " + extra + " .ESCALAS ( " + escalas + " ) ]";
    }

    FicheroDatosTexto via;
    AristaManiobras* arista = nullptr;
    std::unique_ptr<FicheroDatosTexto> datos;
    std::unique_ptr<SeguidorRail> seguidor;
    VehiculoPrueba vehiculo;
    SoportePrueba soporte;
    TorretaPrueba torreta;
};

TEST_F(SeguidorRailTest, RoutesAndTheirStepsAreReadWithTheirDefaults)
{
    ASSERT_EQ(
        Configura("[ .NOMBRE Ida .VEL_NORMAL 4 .TIPO_VEL_DEFECTO vel_turbo .LOOP 1 .ESCENARIO EXTERIOR"
                  "  .ESCALAS ( ( sigue_arista [ .ID_ARISTA 7 .LAMBDA 0.25 ] )"
                  "             ( SIGUE_ARISTA [ .ID_ARISTA 7 .VEL VEL_RAPIDA .ENCARA_TORRETA [ .ANG_MUNDO 90 ] ] )"
                  "             ( SIGUE_ARISTA [ .ID_ARISTA 8 ] ) ( ESPERA [ .TIEMPO 5 ] ) ( ESPERA )"
                  "             ( ENCARA_TORRETA [ .POS_MUNDO ( 1 2 3 ) ] ) ( ENCARA_TORRETA [ ] ) ( ENCARA_TORRETA )"
                  "             ( DISPARA [ .POS_MUNDO ( 4 5 6 ) ] ) ( DISPARA [ ] )"
                  "             ( LANZA_EVENTO [ .FLI_EVENTO ABCDEF ] ) ( ESPERA_EVENTO [ .FLI_EVENTO X ] )"
                  "             ( VUELA [ ] ) ) ]"
                  "[ .NOMBRE Vuelta .VEL_RAPIDA 7 .TIPO_VEL_DEFECTO OTRA ]"
                  "[ .NOMBRE Un_nombre_de_ruta_de_mas_de_31_letras ]",
                  ".RUTA_DEFECTO VUELTA .NO_MARCHA_ATRAS 1"),
        0);
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_CONFIGURADO);
    EXPECT_TRUE(seguidor->IsPausado());
    BancoRutasRail& b = seguidor->GetBanco();
    ASSERT_EQ(b.GetNumRutas(), 3);
    EXPECT_TRUE(b.IsSinMarchaAtras());
    EXPECT_EQ(b.GetRutaDefecto(), b.GetRuta(1));
    EXPECT_EQ(b.GetRutaActual(), b.GetRuta(1));
    EXPECT_EQ(b.GetIndicePaso(), -1);
    const RutaRail& ida = *b.GetRuta(0);
    EXPECT_TRUE(ida.IsLoop());
    EXPECT_EQ(ida.velocidades[0], 4.0f);
    EXPECT_EQ(ida.velocidades[1], 5.0f);
    EXPECT_EQ(ida.velocidades[2], 6.0f);
    EXPECT_EQ(ida.tipoVelocidadDefecto, 3);
    const RutaRail& vuelta = *b.GetRuta(1);
    EXPECT_EQ(vuelta.velocidades[0], 1.0f);
    EXPECT_EQ(vuelta.velocidades[2], 8.0f);
    EXPECT_EQ(vuelta.tipoVelocidadDefecto, 1);
    EXPECT_FALSE(vuelta.IsLoop());
    // Too long a name is refused: the route stays, unusable.
    EXPECT_EQ(b.GetRuta(2)->valida, 0);
    EXPECT_EQ(b.BuscaRuta("Un_nombre_de_ruta_de_mas_de_31_l"), nullptr);

    struct Caso {
        int32_t tipo;
        int32_t modo;
    };
    const Caso esperados[] = {
        {PASO_RAIL_SIGUE_ARISTA, 0},
        {PASO_RAIL_SIGUE_ARISTA, ANGULO_RAIL_MUNDO},
        {PASO_RAIL_INVALIDO, 0},
        {PASO_RAIL_ESPERA, 0},
        {PASO_RAIL_INVALIDO, 0},
        {PASO_RAIL_ENCARA_TORRETA, ANGULO_RAIL_HACIA_POSICION},
        {PASO_RAIL_ENCARA_TORRETA, ANGULO_RAIL_LOCAL},
        {PASO_RAIL_INVALIDO, 0},
        {PASO_RAIL_DISPARA, 0},
        {PASO_RAIL_INVALIDO, 0},
        {PASO_RAIL_LANZA_EVENTO, 0},
        {PASO_RAIL_ESPERA_EVENTO, 0},
        {PASO_RAIL_INVALIDO, 0},
    };
    ASSERT_EQ(ida.GetNumPasos(), 13);
    for (int32_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ida.pasos[size_t(i)].tipo, esperados[i].tipo);
        if (esperados[i].modo != 0) EXPECT_EQ(ida.pasos[size_t(i)].modoAngulo, esperados[i].modo);
        EXPECT_EQ(ida.pasos[size_t(i)].nuevo, 1);
    }
    EXPECT_EQ(ida.pasos[0].arista, arista);
    EXPECT_EQ(ida.pasos[0].lambda, 0.25f);
    // No "VEL": the route's default type.
    EXPECT_EQ(ida.pasos[0].tipoVelocidad, 3);
    EXPECT_EQ(ida.pasos[1].tipoVelocidad, 2);
    EXPECT_EQ(ida.pasos[1].giraTorreta, 1);
    EXPECT_EQ(ida.pasos[1].angulo, 0x40000000u);
    EXPECT_EQ(ida.pasos[3].tiempo, 5);
    EXPECT_EQ(ida.pasos[8].posicion[1], 5.0f);
    EXPECT_EQ(ida.pasos[10].evento, 0x41424344u);
    EXPECT_EQ(ida.pasos[11].evento, uint32_t('X') << 24);

    EXPECT_EQ(Configura(""), 1);
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_FALLO);
}

TEST_F(SeguidorRailTest, AdvancingSkipsInvalidStepsAndEndsALoopWithNone)
{
    struct Caso {
        const char* nombre;
        std::string escalas;
        bool loop;
        std::vector<int32_t> indices;  // after each advance
    };
    const std::string e = "( ESPERA [ ] )";
    const std::string x = "( VUELA [ ] )";
    for (const Caso& c : {Caso{"plain", e + x + e, false, {0, 2, 3, 3}}, Caso{"loop", x + e + x, true, {1, 1, 1}},
                          Caso{"only invalid", x + x, false, {2, 2}},
                          Caso{"only invalid, loop", x + x + x, true, {3, 3}}, Caso{"empty loop", "", true, {0, 0}}}) {
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(Configura(Ruta(c.escalas, c.loop ? ".LOOP 1" : "")), 0);
        BancoRutasRail& b = seguidor->GetBanco();
        for (int32_t esperado : c.indices) {
            b.Avanza();
            EXPECT_EQ(b.GetIndicePaso(), esperado);
        }
        EXPECT_EQ(b.IsTerminada(), c.indices.back() >= b.GetRutaActual()->GetNumPasos());
    }
}

TEST_F(SeguidorRailTest, ARouteOfOnlyInvalidStepsEndsAtOnceEvenWhenItLoops)
{
    for (const char* loop : {"", ".LOOP 1"}) {
        SCOPED_TRACE(loop);
        ASSERT_EQ(Configura(Ruta("( VUELA [ ] ) ( DISPARA [ ] )", loop)), 0);
        vehiculo.marchas.clear();
        seguidor->Arranca();
        EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_TERMINADO);
        EXPECT_EQ(seguidor->GetPalabraFin(), 3);
        EXPECT_EQ(vehiculo.marchas, std::vector<int32_t>{3});
    }
}

// A looping route whose steps never wait (events only) makes one pass and ends, in place of
// going round for ever within one tick.
TEST_F(SeguidorRailTest, ALoopThatNeverWaitsEndsAfterOnePass)
{
    ASSERT_EQ(Configura(Ruta("( LANZA_EVENTO [ .FLI_EVENTO ABRE ] ) ( LANZA_EVENTO [ .FLI_EVENTO CIER ] )", ".LOOP 1")),
              0);
    seguidor->Arranca();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_TERMINADO);
    EXPECT_EQ(seguidor->GetPalabraFin(), 3);
}

TEST_F(SeguidorRailTest, WaitsEndOnTheirTickOrOnTheirOwnEvent)
{
    ASSERT_EQ(Configura(Ruta("( ESPERA [ .TIEMPO 0 ] ) ( ESPERA [ .TIEMPO 2 ] )"
                             "( ESPERA_EVENTO [ .FLI_EVENTO UNO ] ) ( ESPERA_EVENTO [ .FLI_EVENTO DOS ] )")),
              0);
    seguidor->Arranca();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_ESPERANDO);
    EXPECT_EQ(vehiculo.marchas, std::vector<int32_t>{3});
    // "ESPERA" 0 ends on the next tick; the count goes down in the tick a wait starts, so 2 ends
    // two ticks later.
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetBanco().GetIndicePaso(), 1);
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetBanco().GetIndicePaso(), 1);
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_ESPERANDO_EVENTO);
    const uint32_t uno = CodigoEventoRail("UNO");
    const uint32_t dos = CodigoEventoRail("DOS");
    EXPECT_EQ(seguidor->GetEventoEsperado(), uno);
    struct Caso {
        int32_t codigo;
        uint32_t parametro;
        int32_t indice;
    };
    // Only event 50 with exactly the awaited code; the next wait waits for its own.
    for (const Caso& c : {Caso{49, uno, 2}, Caso{50, dos, 2}, Caso{50, uno + 1, 2}, Caso{50, uno, 3}, Caso{50, uno, 3},
                          Caso{50, dos, 4}}) {
        seguidor->RecibeEvento(c.codigo, c.parametro);
        seguidor->Actualiza();
        EXPECT_EQ(seguidor->GetBanco().GetIndicePaso(), c.indice) << c.codigo << " " << c.parametro;
    }
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_TERMINADO);
}

TEST_F(SeguidorRailTest, AWaitOfNegativeTimeIsNoWait)
{
    ASSERT_EQ(Configura(Ruta("( ESPERA [ .TIEMPO -2147483648 ] ) ( ESPERA [ .TIEMPO -5 ] )")), 0);
    const RutaRail* ruta = seguidor->GetBanco().GetRuta(0);
    ASSERT_NE(ruta, nullptr);
    ASSERT_EQ(ruta->GetNumPasos(), 2);
    EXPECT_EQ(ruta->pasos[0].tiempo, 0);
    EXPECT_EQ(ruta->pasos[1].tiempo, 0);
    seguidor->Arranca();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_ESPERANDO);
    for (int32_t i = 0; i < 3; ++i) seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_TERMINADO);
}

TEST_F(SeguidorRailTest, DrivingWaitsForArrivalAndTheTurret)
{
    ASSERT_EQ(Configura(Ruta("( SIGUE_ARISTA [ .ID_ARISTA 7 .LAMBDA 0.5 .ENCARA_TORRETA [ .ANG_LOCAL 45 ] ] )"
                             "( SIGUE_ARISTA [ .ID_ARISTA 7 .LAMBDA 0.9 .VEL VEL_TURBO ] )",
                             ".VEL_NORMAL 3 .TIPO_VEL_DEFECTO VEL_RAPIDA")),
              0);
    seguidor->SetGeometria(&torreta);
    seguidor->Arranca();
    EXPECT_EQ(vehiculo.eventos.front(), EVENTO_RAIL_MARCHA);
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_CONDUCIENDO);
    EXPECT_EQ(soporte.arista, arista);
    EXPECT_EQ(soporte.lambda, 0.5f);
    EXPECT_EQ(soporte.velocidad, 4.0f);  // the default type, fast
    EXPECT_EQ(soporte.flags, 1u);
    EXPECT_EQ(vehiculo.marchas, std::vector<int32_t>{1});
    EXPECT_EQ(torreta.modo, 1);
    EXPECT_EQ(seguidor->GetEsperas(), ESPERA_RAIL_LLEGADA | ESPERA_RAIL_TORRETA);
    soporte.estado = SeguidorManiobras::LLEGADO;
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetEsperas(), ESPERA_RAIL_TORRETA);
    torreta.resultado = TORRETA_HECHO;
    soporte.estado = 1;
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetBanco().GetIndicePaso(), 1);
    EXPECT_EQ(soporte.velocidad, 5.0f);
    EXPECT_EQ(vehiculo.marchas.back(), 2);

    // Paused while driving: the drive is stopped, and resuming asks for it again.
    seguidor->Pausa();
    EXPECT_EQ(soporte.paradas, 1);
    EXPECT_EQ(seguidor->GetPalabraFin(), 4);
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetBanco().GetIndicePaso(), 1);
    seguidor->ContinuaPaso();
    EXPECT_EQ(soporte.pedidas, 3);
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_CONDUCIENDO);

    // A drive that cannot start is skipped without a gear change.
    ASSERT_EQ(Configura(Ruta("( SIGUE_ARISTA [ .ID_ARISTA 7 ] ) ( ESPERA [ .TIEMPO 4 ] )")), 0);
    soporte.respuesta = 1;
    vehiculo.marchas.clear();
    seguidor->Arranca();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_ESPERANDO);
    EXPECT_EQ(vehiculo.marchas, std::vector<int32_t>{3});
}

TEST_F(SeguidorRailTest, FiringWaitsForTheTurretAndWithoutOneTurretStepsAreSkipped)
{
    const std::string escalas = "( ENCARA_TORRETA [ .ANG_MUNDO 180 ] ) ( DISPARA [ .POS_MUNDO ( 10 20 0 ) ] )";
    ASSERT_EQ(Configura(Ruta(escalas)), 0);
    seguidor->SetGeometria(&torreta);
    seguidor->Arranca();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_GIRANDO_TORRETA);
    EXPECT_EQ(torreta.modo, 2);
    EXPECT_EQ(torreta.angulo, 0x80000000u);
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_GIRANDO_TORRETA);
    torreta.resultado = TORRETA_HECHO;
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_DISPARANDO);
    EXPECT_EQ(torreta.punto.y, 20.0f);
    vehiculo.eventos.clear();
    // No shot while the turret turns.
    seguidor->Actualiza();
    EXPECT_TRUE(vehiculo.eventos.empty());
    torreta.resultado = TORRETA_HECHO;
    torreta.disparando = true;
    seguidor->Actualiza();
    EXPECT_EQ(vehiculo.eventos, std::vector<int32_t>{EVENTO_RAIL_DISPARA});
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_DISPARANDO);
    torreta.disparando = false;
    seguidor->Actualiza();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_TERMINADO);

    ASSERT_EQ(Configura(Ruta(escalas)), 0);
    seguidor->Arranca();
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_TERMINADO);
}

TEST_F(SeguidorRailTest, TheBankSavesItsRoutesByName)
{
    ASSERT_EQ(Configura("[ .NOMBRE Ida ] [ .NOMBRE Vuelta ]", ".RUTA_DEFECTO Ida"), 0);
    BancoRutasRail& b = seguidor->GetBanco();
    ASSERT_EQ(b.SetRuta("VUELTA"), 0);
    EXPECT_EQ(b.SetRuta("Otra"), 1);
    EXPECT_EQ(b.GetRutaActual(), b.GetRuta(1));
    auto rutina = [&b](int32_t d, FlujoGrabaCarga* f) { return b.GrabaCarga(d, f); };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina);
    // Presence, length 7, "Vuelta" and its zero; then the default route.
    ASSERT_EQ(bytes.size(), size_t(4 + 4 + 7 + 4 + 4 + 4));
    b.Reinicia();
    EXPECT_EQ(b.GetRutaActual(), b.GetRuta(0));
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(b.GetRutaActual(), b.GetRuta(1));
    EXPECT_EQ(b.GetRutaDefecto(), b.GetRuta(0));

    auto conLargo = [&bytes](int32_t largo) {
        std::vector<uint8_t> v = bytes;
        std::memcpy(&v[4], &largo, 4);
        return v;
    };
    std::vector<uint8_t> sinCero = bytes;
    sinCero[4 + 4 + 6] = 'x';
    std::vector<uint8_t> otroNombre = bytes;
    otroNombre[8] = 'W';
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
        int32_t resultado;
    };
    for (const Caso& c :
         {Caso{"length 0", conLargo(0), 1}, Caso{"length 33", conLargo(33), 1},
          Caso{"beyond the bytes", conLargo(30), 1}, Caso{"negative", conLargo(-5), 1},
          Caso{"no terminator", sinCero, 1}, Caso{"cut", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), 1},
          Caso{"unknown name", otroNombre, 0}}) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(CargaDeMemoria(rutina, c.datos), c.resultado);
        EXPECT_EQ(b.GetRutaActual(), nullptr);
    }
}

}  // namespace

namespace {

// Routes with short names and no steps take far fewer bytes than a full name would: a bank of
// them, saved last in its stream, loads from its own bytes.
TEST_F(SeguidorRailTest, ABankOfShortRoutesLoadsFromItsOwnBytes)
{
    ASSERT_EQ(Configura("[ .NOMBRE A ] [ .NOMBRE B ] [ .NOMBRE C ]", ".RUTA_DEFECTO A"), 0);
    auto rutina = [](BancoRutasRail& b) { return [&b](int32_t d, FlujoGrabaCarga* f) { return b.Graba(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(seguidor->GetBanco()));
    BancoRutasRail cargado;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(cargado), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargado.GetNumRutas(), 3);
    EXPECT_EQ(GrabaEnMemoria(rutina(cargado)), bytes);
}

TEST_F(SeguidorRailTest, AFollowerSavedMidWaitLoadsWithItsRoutesAndGoesOn)
{
    ASSERT_EQ(Configura(Ruta("( SIGUE_ARISTA [ .ID_ARISTA 7 .LAMBDA 0.5 ] ) ( ESPERA [ .TIEMPO 3 ] )"
                             " ( ESPERA_EVENTO [ .FLI_EVENTO ABRE ] )",
                             ".VEL_NORMAL 4 .LOOP 1")),
              0);
    seguidor->Arranca();
    soporte.estado = SeguidorManiobras::LLEGADO;
    seguidor->Actualiza();
    seguidor->Actualiza();
    ASSERT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_ESPERANDO);
    ASSERT_EQ(seguidor->GetContador(), 2);
    auto rutina = [](SeguidorRail& s) { return [&s](int32_t d, FlujoGrabaCarga* f) { return s.Graba(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(*seguidor));
    // The saved route bundles' fuzz seed (first byte 2: a rail follower).
    EscribeSemillaFuzz("BRDL_SEMILLAS_RUTAS_VEHICULO", "seguidor_rail_esperando", 2, bytes);
    {
        // One without edges, which loads whole where no world is mounted.
        FicheroDatosTexto sinVia;
        ASSERT_EQ(
            sinVia.LeeTexto("[ .RECPATRULLA_RAIL [ .RUTAS ( [ .NOMBRE S .ESCALAS ( ( ESPERA [ .TIEMPO 3 ] )"
                            " ( DISPARA [ .POS_MUNDO ( 1 2 3 ) ] ) ( ESPERA_EVENTO [ .FLI_EVENTO ABRE ] ) ) ] ) ] ]",
                            nullptr),
            0);
        SeguidorRail s;
        ASSERT_EQ(s.Configura(sinVia.GetRaiz()), 0);
        s.Arranca();
        EscribeSemillaFuzz("BRDL_SEMILLAS_RUTAS_VEHICULO", "seguidor_rail_sin_aristas", 2, GrabaEnMemoria(rutina(s)));
    }

    SeguidorRail cargado;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(cargado), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(GrabaEnMemoria(rutina(cargado)), bytes);
    BancoRutasRail& b = cargado.GetBanco();
    ASSERT_EQ(b.GetNumRutas(), 1);
    EXPECT_EQ(b.GetRutaActual(), b.GetRuta(0));
    EXPECT_EQ(b.GetRuta(0)->pasos[0].arista, arista);
    EXPECT_EQ(b.GetRuta(0)->velocidades[0], 4.0f);
    EXPECT_TRUE(b.GetRuta(0)->IsLoop());
    EXPECT_EQ(b.GetIndicePaso(), 1);
    // The wait runs out where it was left, then the event wait of its code.
    VehiculoPrueba otro;
    cargado.VinculaTrasCargar(&otro, nullptr);
    cargado.SetSoporteRuta(&soporte);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cargado.GetEstado(), SEGUIDOR_RAIL_ESPERANDO) << i;
        cargado.Actualiza();
    }
    EXPECT_EQ(cargado.GetEstado(), SEGUIDOR_RAIL_ESPERANDO_EVENTO);
    EXPECT_EQ(cargado.GetEventoEsperado(), CodigoEventoRail("ABRE"));

    // Offsets: the follower's 14 bytes of flags, state (at 6) and end word; the bank's flags, its route
    // count (16) and presence; the route from 24 (its name "R" as a length and two bytes, its step
    // count at 35, its first step at 63: the kind, the edge's presence word and its identifier at
    // 71). After the bank's step index come 26 bytes of the follower's own.
    auto con = [&bytes](size_t donde, uint8_t valor) {
        std::vector<uint8_t> v = bytes;
        v[donde] = valor;
        return v;
    };
    // The wait counter is the first word of the follower's own 26 bytes.
    auto con32 = [&bytes](size_t donde, int32_t valor) {
        std::vector<uint8_t> v = bytes;
        std::memcpy(&v[donde], &valor, sizeof valor);
        return v;
    };
    const size_t contador = bytes.size() - 26;
    ASSERT_EQ(bytes[71], 7);
    ASSERT_EQ(bytes[bytes.size() - 26 - 4], 1);
    ASSERT_EQ(bytes[contador], 2);
    // A counter that could not run down one more tick without leaving its range; the saved route
    // bundles' fuzz seed.
    const std::vector<uint8_t> contadorMinimo = con32(contador, INT32_MIN);
    EscribeSemillaFuzz("BRDL_SEMILLAS_RUTAS_VEHICULO", "seguidor_rail_contador_minimo", 2, contadorMinimo);
    // From a step's time down to -1, one past the end of a wait: those load.
    for (const int32_t valor : {-1, 0, INT32_MAX}) {
        SCOPED_TRACE(valor);
        SeguidorRail x;
        EXPECT_EQ(CargaDeMemoria(rutina(x), con32(contador, valor)), 0);
        x.Actualiza();
    }
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
    };
    for (const Caso& c :
         {Caso{"a state out of range", con(6, 12)}, Caso{"routes beyond the bytes", con(19, 0x40)},
          Caso{"steps beyond the bytes", con(38, 0x40)}, Caso{"a step kind out of range", con(63, 9)},
          Caso{"an unknown edge", con(71, 99)}, Caso{"a step index past the route", con(bytes.size() - 26 - 4, 9)},
          Caso{"a wait counter below its range", contadorMinimo}, Caso{"a wait counter of -2", con32(contador, -2)},
          Caso{"cut", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)}}) {
        SCOPED_TRACE(c.nombre);
        SeguidorRail x;
        EXPECT_NE(CargaDeMemoria(rutina(x), c.datos), 0);
        EXPECT_EQ(x.GetEstado(), SEGUIDOR_RAIL_FALLO);
        EXPECT_EQ(x.GetBanco().GetNumRutas(), 0);
        x.Actualiza();
    }
}

}  // namespace

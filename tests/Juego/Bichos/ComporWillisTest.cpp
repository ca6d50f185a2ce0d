// The jeep's behaviour over a bicho without a world or motor and a sound manager that plays
// nothing: its configuration, the engine states its events and ticks ask for, the quiet mark, the
// wreck and the save block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporWillis.h"
#include "Juego/Bichos/Habitaculo.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Registros/Registros.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"

namespace {

// Every code exists, every sound ends at once.
class SonidosMudos : public SonidosEstadosVehiculo {
public:
    Ruido* EmiteRuido(uint32_t, const Vector3D&, PoligonoMapa*, Bicho*) override { return nullptr; }
    void TerminaRuido(Ruido*) override {}
    void MueveRuido(Ruido*, const Vector3D&, PoligonoMapa*) override {}
    int32_t ReproduceSostenido(uint32_t, const Vector3D&, int32_t, float) override { return 1; }
    int32_t ReproduceUnaVez(uint32_t, const Vector3D&, int32_t, const char*, float) override { return 1; }
    void ParaSostenido(int32_t) override {}
    void ParaUnaVez(int32_t) override {}
    bool IsSostenidoActivo(int32_t) override { return false; }
    bool IsUnaVezActivo(int32_t) override { return false; }
    void SetFrecuencia(int32_t, float) override {}
    void Mueve(int32_t, const Vector3D&, int32_t, float) override {}
    int32_t Precarga(uint32_t) override { return 0; }
    bool ExisteCodigo(uint32_t) override { return true; }
};

constexpr const char* ESTADOS =
    ".GESTOR_ESTADOS [ .TIPO WILLIS .FLI_LOGICO LOGI .FLI_ST_ARRANCAR ARRA "
    ".FLI_ST_RALENTI RALE .FLI_ST_MOVIENDOSE MOVI .FLI_ST_MOVIENDOSERAPIDO MRAP "
    ".FLI_ST_MOVIENDOSESRAPIDO MSRA .FLI_ST_APAGANDO APAG .FLI_ST_DERRAPE DERR .VEL_MOV_A_APAGANDO 1 ] ";
constexpr const char* VEL = ".VEL [ .NORMAL 4 .RAPIDA 8 .SUPER_RAPIDA 12 .GIRO 90 ] ";
constexpr const char* RECEPTOR = ".TIPO_RECEPCION_IMPACTO ENERGIA ";

class MundoJeep : public MundoGrabaCargaVacio {
public:
    Bicho* jeep = nullptr;
    MundoJeep() { PonMundoGrabaCarga(this); }
    ~MundoJeep() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override { return std::string(n) == "Jeep" ? jeep : nullptr; }
};

class ComporWillisTest : public ::testing::Test {
protected:
    void SetUp() override { jeep.SetNombre("Jeep"); }
    int32_t Configura(ComporWillis& c, const std::string& claves)
    {
        c.GetEstados().SetSonidos(&sonidos);
        if (fichero.LeeTexto(("[ " + claves + " ]").c_str(), nullptr) != 0) return -1;
        return c.Inicializa(fichero.GetRaiz());
    }
    // Configured, bound and idling.
    void EnRalenti(const std::string& extra = "")
    {
        ASSERT_EQ(Configura(willis, std::string(".TIPO_EXACTO KUBEL ") + VEL + RECEPTOR + ESTADOS + extra), 0);
        ASSERT_EQ(willis.SetDueno(&jeep), 0);
        willis.GetEstados().CambiaEstado(ST_ARRANCANDO);
        willis.Actualiza();
        ASSERT_EQ(willis.GetEstados().GetEstado(), ST_RALENTI);
    }
    void Teclas(uint8_t izquierda, uint8_t derecha, uint8_t adelante, uint8_t atras, uint8_t rapida, uint8_t super)
    {
        uint8_t teclas[7] = {izquierda, derecha, adelante, atras, 0, rapida, super};
        willis.RecibeEvento(ComporWillis::EVENTO_TECLAS, teclas);
    }

    SonidosMudos sonidos;
    Bicho jeep;
    ComporWillis willis;
    FicheroDatosTexto fichero;
};

// The keys it reads and what it refuses: a model out of the three, no speeds, no receiver, engine
// states that do not configure, and the managers it does not hold.
TEST_F(ComporWillisTest, Configuration)
{
    const std::string bien = std::string(VEL) + RECEPTOR + ESTADOS;
    struct Caso {
        const char* nombre;
        std::string claves;
        int32_t resultado;
        int32_t modelo;
    };
    const Caso casos[] = {
        {"a Willis", ".TIPO_EXACTO WILLIS " + bien, 0, 0},
        {"a Kubel", ".TIPO_EXACTO KUBEL " + bien, 0, 1},
        {"a Scout", ".TIPO_EXACTO SCOUT " + bien, 0, 2},
        {"letter case counts", ".TIPO_EXACTO scout " + bien, 1, -1},
        {"no model", bien, 1, -1},
        {"no speeds", std::string(".TIPO_EXACTO WILLIS ") + RECEPTOR + ESTADOS, 1, -1},
        {"no receiver", std::string(".TIPO_EXACTO WILLIS ") + VEL + ESTADOS, 1, -1},
        {"an unknown receiver", std::string(".TIPO_EXACTO WILLIS .TIPO_RECEPCION_IMPACTO BLANDO ") + VEL + ESTADOS, 1,
         -1},
        {"no engine states", std::string(".TIPO_EXACTO WILLIS ") + VEL + RECEPTOR, 1, -1},
        {"an animation manager", ".TIPO_EXACTO WILLIS .GESTOR_ANIMACIONES [ .X 1 ] " + bien, 1, -1},
        {"a passenger manager", ".TIPO_EXACTO WILLIS .GESTOR_PASAJEROS [ .X 1 ] " + bien, 1, -1},
    };
    for (const Caso& c : casos) {
        ComporWillis w;
        ASSERT_EQ(Configura(w, c.claves), c.resultado) << c.nombre;
        EXPECT_EQ(w.IsInicializado(), c.resultado == 0) << c.nombre;
        EXPECT_EQ(w.IsVivo(), c.resultado == 0) << c.nombre;
        EXPECT_EQ(w.GetReceptor() != nullptr, c.resultado == 0) << c.nombre;
        if (c.resultado == 0) EXPECT_EQ(w.GetRegistro().codigo, c.modelo) << c.nombre;
    }
    ComporWillis w;
    ASSERT_EQ(Configura(w, ".TIPO_EXACTO WILLIS .TICKS_PETICION_LARGA_A_CORTA 3 .ESTROPEADO 1 " + bien), 0);
    EXPECT_FLOAT_EQ(w.GetVelocidad(0), 4.0f);
    EXPECT_FLOAT_EQ(w.GetVelocidad(2), 12.0f);
    EXPECT_EQ(w.GetGiro(), 0x40000000u);
    EXPECT_TRUE(w.IsEstropeado());
    EXPECT_EQ(w.SetDueno(&jeep), 0);
    EXPECT_EQ(jeep.GetTipoCompor(), TIPO_COMPOR_VEHICULO);
    EXPECT_EQ(w.GetRegistro().dueno, &jeep);
    w.QuitaDueno();
    EXPECT_EQ(jeep.GetTipoCompor(), 0);
    Compor* porNombre = RegistroCompor::CreaPorNombre("ComporWillis");
    ASSERT_NE(porNombre, nullptr);
    EXPECT_NE(dynamic_cast<ComporWillis*>(porNombre), nullptr);
    delete porNombre;
}

// "COMIENZAARRANCADO" starts the engine when the car is made ready, only from off.
TEST_F(ComporWillisTest, StartsRunning)
{
    for (bool arrancado : {false, true}) {
        ComporWillis w;
        const std::string claves =
            std::string(".TIPO_EXACTO WILLIS ") + VEL + RECEPTOR + ESTADOS + (arrancado ? ".COMIENZAARRANCADO 1 " : "");
        ASSERT_EQ(Configura(w, claves), 0);
        ASSERT_EQ(w.SetDueno(&jeep), 0);
        w.PostActualiza();
        EXPECT_EQ(w.GetEstados().GetEstado(), arrancado ? ST_ARRANCANDO : ST_INACTIVO) << arrancado;
        w.Actualiza();
        EXPECT_EQ(w.GetEstados().GetEstado(), arrancado ? ST_RALENTI : ST_INACTIVO) << arrancado;
        w.PostActualiza();
        EXPECT_EQ(w.GetEstados().GetEstado(), arrancado ? ST_RALENTI : ST_INACTIVO) << arrancado;
    }
}

// Key driving: a speed change asked for at once; releasing a speed modifier waits for the
// countdown, then drops one step; a broken car and an engine shutting down ignore the keys.
TEST_F(ComporWillisTest, KeyDriving)
{
    EnRalenti(".TICKS_PETICION_LARGA_A_CORTA 2 ");
    Teclas(0, 0, 0, 0, 1, 0);  // no direction key: nothing
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_RALENTI);
    Teclas(0, 0, 1, 0, 1, 0);
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_MOVIENDOSE_RAPIDO);
    EXPECT_EQ(willis.GetEleccionVelocidad(), 1);
    EXPECT_TRUE(willis.IsMarchaAtras());  // pressed forward while the motor stood: the flag the check compares
    Teclas(0, 0, 1, 0, 0, 0);  // the fast modifier released
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_MOVIENDOSE_RAPIDO);
    EXPECT_TRUE(willis.IsBajadaPendiente());
    Teclas(0, 0, 1, 0, 0, 0);  // pending: nothing more
    EXPECT_TRUE(willis.IsBajadaPendiente());
    // No motor: the engine falls back to idle only with a driver aboard, so the countdown runs.
    willis.Actualiza();
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_MOVIENDOSE_RAPIDO);
    willis.Actualiza();
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_MOVIENDOSE);
    EXPECT_FALSE(willis.IsBajadaPendiente());
    Teclas(0, 0, 0, 1, 0, 1);
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_MOVIENDOSE_SUPER_RAPIDO);
    Teclas(0, 0, 0, 1, 0, 0);  // the super-fast modifier released: the drop gives fast
    willis.Actualiza();
    willis.Actualiza();
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_MOVIENDOSE_RAPIDO);
    Teclas(0, 0, 1, 1, 0, 0);  // both directions: no engine change
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_MOVIENDOSE_RAPIDO);

    ComporWillis roto;
    ASSERT_EQ(Configura(roto, std::string(".TIPO_EXACTO WILLIS .ESTROPEADO 1 ") + VEL + RECEPTOR + ESTADOS), 0);
    ASSERT_EQ(roto.SetDueno(&jeep), 0);
    roto.GetEstados().CambiaEstado(ST_ARRANCANDO);
    roto.Actualiza();
    uint8_t adelante[7] = {0, 0, 1, 0, 0, 0, 0};
    roto.RecibeEvento(ComporWillis::EVENTO_TECLAS, adelante);
    EXPECT_EQ(roto.GetEstados().GetEstado(), ST_RALENTI);
    roto.RecibeEvento(ComporWillis::EVENTO_REPARA, nullptr);
    roto.RecibeEvento(ComporWillis::EVENTO_TECLAS, adelante);
    EXPECT_EQ(roto.GetEstados().GetEstado(), ST_MOVIENDOSE);
}

// Leaving a seat shuts the engine down only for the driver's seat; the engine commands.
TEST_F(ComporWillisTest, SeatsAndEngineCommands)
{
    EnRalenti();
    PlazaHabitaculo trasera;
    OcupacionPlaza pasajero;
    pasajero.asiento = &trasera;
    willis.RecibeEvento(ComporWillis::EVENTO_PLAZA_DEJADA, &pasajero);
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_RALENTI);
    struct Caso {
        int32_t orden;
        int32_t estado;
    };
    for (const Caso& c :
         {Caso{1, ST_MOVIENDOSE_RAPIDO}, Caso{2, ST_MOVIENDOSE_RAPIDO}, Caso{4, ST_RALENTI},
          Caso{5, ST_MOVIENDOSE_RAPIDO}, Caso{3, ST_RALENTI}, Caso{0, ST_MOVIENDOSE}, Caso{7, ST_MOVIENDOSE}}) {
        willis.RecibeEvento(ComporWillis::EVENTO_ORDEN_MOTOR, const_cast<int32_t*>(&c.orden));
        EXPECT_EQ(willis.GetEstados().GetEstado(), c.estado) << c.orden;
    }
    willis.RecibeEvento(ComporWillis::EVENTO_PARA, nullptr);  // no driver: the engine keeps its state
    EXPECT_EQ(willis.GetEleccionVelocidad(), 0);
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_MOVIENDOSE);
    PlazaHabitaculo volante;
    volante.conductor = 1;
    OcupacionPlaza conductor;
    conductor.asiento = &volante;
    willis.RecibeEvento(ComporWillis::EVENTO_PLAZA_DEJADA, &conductor);
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_APAGANDO);
    // A driver who sits down needs a cabin that admits it: this car has none.
    for (int32_t i = 0; i < 50 && willis.GetEstados().GetEstado() != ST_INACTIVO; ++i) willis.Actualiza();
    ASSERT_EQ(willis.GetEstados().GetEstado(), ST_INACTIVO);
    willis.RecibeEvento(ComporWillis::EVENTO_SENTADO, &jeep);
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_INACTIVO);
}

// Standing still with the engine at rest marks the car never highlighted on the eighth quiet tick
// in a row; a move clears the mark on the tick it happens.
TEST_F(ComporWillisTest, QuietMark)
{
    EnRalenti();
    jeep.SetPosicion(Vector3D{10.0f, 20.0f, 0.0f}, nullptr, 0);
    std::vector<int32_t> marcas;
    for (int32_t i = 0; i < 9; ++i) {
        willis.Actualiza();
        marcas.push_back(willis.IsUltimoQuieto() ? 1 : 0);
    }
    // The first tick sees the move to (10, 20).
    EXPECT_EQ(marcas, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 1}));
    jeep.SetPosicion(Vector3D{11.0f, 20.0f, 0.0f}, nullptr, 0);
    willis.Actualiza();
    EXPECT_FALSE(willis.IsUltimoQuieto());
}

// A lethal impact leaves a neutral wreck with the engine off, deaf to orders.
TEST_F(ComporWillisTest, Wreck)
{
    EnRalenti();
    jeep.SetVida(10);
    jeep.SetBando(BANDO_ALEMAN);
    DescImpacto golpe;
    golpe.dano = 4;
    ImpactoBicho impacto;
    impacto.descriptor = &golpe;
    willis.RecibeEvento(ComporWillis::EVENTO_IMPACTO, &impacto);
    EXPECT_TRUE(willis.IsVivo());
    EXPECT_EQ(jeep.GetVida(), 6);
    golpe.dano = 50;
    willis.RecibeEvento(ComporWillis::EVENTO_IMPACTO, &impacto);
    EXPECT_FALSE(willis.IsVivo());
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_INACTIVO);
    EXPECT_EQ(jeep.GetBandoActual(), BANDO_NEUTRAL);
    int32_t marcha = 0;
    willis.RecibeEvento(ComporWillis::EVENTO_ORDEN_MOTOR, &marcha);
    EXPECT_EQ(willis.GetEstados().GetEstado(), ST_INACTIVO);
}

// The save block: the ghost byte after the tag, the engine states, the receiver re-created from
// its kind; a short block, a model or a speed choice out of range, and a manager the car does not
// hold are refused and leave nothing configured.
TEST_F(ComporWillisTest, SaveBlock)
{
    MundoJeep mundo;
    mundo.jeep = &jeep;
    EnRalenti(".EMPIEZA_FANTASMA 1 .TICKS_PETICION_LARGA_A_CORTA 5 ");
    Teclas(0, 0, 1, 0, 1, 0);
    Teclas(0, 0, 1, 0, 0, 0);
    ASSERT_TRUE(willis.IsBajadaPendiente());
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return willis.Serializa(d, f); });
    ComporWillis copia;
    copia.GetEstados().SetSonidos(&sonidos);
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(copia.IsFantasma());
    EXPECT_TRUE(copia.IsVivo());
    EXPECT_TRUE(copia.IsBajadaPendiente());
    EXPECT_EQ(copia.GetRegistro().codigo, 1);
    EXPECT_EQ(copia.GetRegistro().dueno, &jeep);
    EXPECT_EQ(copia.GetEstados().GetEstado(), ST_MOVIENDOSE_RAPIDO);
    ASSERT_NE(copia.GetReceptor(), nullptr);
    EXPECT_EQ(copia.GetReceptor()->tipo, RECEPTOR_ENERGIA);
    EXPECT_EQ(jeep.GetTipoCompor(), TIPO_COMPOR_VEHICULO);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }), bytes);
    for (size_t n = 1; n < bytes.size(); n += 5) {
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        ComporWillis roto;
        roto.GetEstados().SetSonidos(&sonidos);
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Serializa(d, f); }, corto), 1) << n;
        EXPECT_FALSE(roto.IsInicializado());
        EXPECT_EQ(roto.GetReceptor(), nullptr);
    }
    // After "WILL": the ghost byte, the three speeds, the turn rate, manual control, the speed
    // choice, the receiver kind, reversing, then the animation manager's presence.
    size_t tras = 0;
    for (size_t i = 0; i + 4 <= bytes.size(); ++i)
        if (std::string(bytes.begin() + std::ptrdiff_t(i), bytes.begin() + std::ptrdiff_t(i + 4)) == "WILL") {
            tras = i + 4;
            break;
        }
    ASSERT_GT(tras, 0u);
    struct Caso {
        const char* nombre;
        size_t desplazamiento;
        uint8_t valor;
    };
    for (const Caso& c : {Caso{"a speed choice of 7", tras + 18, 7}, Caso{"an animation manager", tras + 27, 1}}) {
        std::vector<uint8_t> malo = bytes;
        malo[c.desplazamiento] = c.valor;
        ComporWillis roto;
        roto.GetEstados().SetSonidos(&sonidos);
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Serializa(d, f); }, malo), 1)
            << c.nombre;
        EXPECT_FALSE(roto.IsInicializado()) << c.nombre;
    }
}

}  // namespace

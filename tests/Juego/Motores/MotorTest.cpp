// The motor base through a motor made for the tests: configuration, manual control, the start of a
// tick, contacts, the collision response against the world's collision list, the save block and
// the interface's list of operations.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Motores/AvisoAtropello.h"
#include "Juego/Motores/MotorPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Registros/RegistroMotor.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Mapa/VolumenColision.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// A bicho that counts the impacts it receives.
class BichoPrueba : public Bicho {
public:
    BichoPrueba(const char* n, float x, float y, int32_t tipoColision = 3)
    {
        SetNombre(n);
        SetCargado(1);
        PonPosicion({x, y, 0.0f});
        SetTipoColision(tipoColision);
    }
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo != 5 || parametro == nullptr) return;
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        impactos.push_back(impacto->descriptor->codigo);
        fuentes.push_back(impacto->fuente);
    }
    std::vector<int32_t> impactos;
    std::vector<const Bicho*> fuentes;  // who hit, one per impact
};

struct Datos {
    FicheroDatosTexto fichero;
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

const char* const kZonas = ".ZONA_AVISO_ATROPELLO_DELANTE ( ( 0 -10 ) ( 40 -10 ) ( 40 10 ) ( 0 10 ) ) "
                           ".ZONA_AVISO_ATROPELLO_DETRAS ( ( 0 -10 ) ( -30 -10 ) ( -30 10 ) ( 0 10 ) ) "
                           ".ARISTAS_ESCAPE_DELANTE ( ( 0 1 ) ( 2 3 ) ) .ARISTAS_ESCAPE_DETRAS ( ( 0 1 ) ( 3 2 ) )";

int32_t Guarda(Motor& m, std::vector<uint8_t>& bytes)
{
    bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
    return 0;
}

TEST(MotorConfiguracion, ZonesAndCollisionKeysFromTheDefinition)
{
    const struct {
        const char* claves;
        int32_t resultado;
        bool zonas;
        bool destruye;
        bool destruible;
    } kCasos[] = {
        {"", 0, false, false, false},
        {kZonas, 0, true, false, false},
        {".DESTRUYE_POR_COLISION 1 .DESTRUIBLE_POR_COLISION 2", 0, false, true, false},
        {".DESTRUIBLE_POR_COLISION 1", 0, false, false, true},
        // A zone with three corners: no zones, and not an error.
        {".ZONA_AVISO_ATROPELLO_DELANTE ( ( 0 0 ) ( 1 0 ) ( 1 1 ) ) .ZONA_AVISO_ATROPELLO_DETRAS ( ( 0 0 ) ( 1 0 ) "
         "( 1 1 ) ( 0 1 ) ) .ARISTAS_ESCAPE_DELANTE ( ( 0 1 ) ( 2 3 ) ) .ARISTAS_ESCAPE_DETRAS ( ( 0 1 ) ( 2 3 ) )",
         0, false, false, false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.claves);
        BichoPrueba dueno("Jeep", 5.0f, 6.0f);
        Datos datos(std::string("[ ") + c.claves + " ]");
        MotorPrueba m;
        EXPECT_EQ(m.Configura(datos.Raiz(), &dueno), c.resultado);
        EXPECT_TRUE(m.IsConfigurado());
        EXPECT_EQ((m.GetFlags() & MOTOR_AVISO_ATROPELLO) != 0, c.zonas);
        EXPECT_EQ(m.GetAvisoAtropello() != nullptr, c.zonas);
        EXPECT_EQ(m.IsDestruye(), c.destruye);
        EXPECT_EQ(m.IsDestruible(), c.destruible);
        EXPECT_EQ(m.GetPosActual(), dueno.GetPosicion());
        EXPECT_EQ(m.GetPosAnterior(), dueno.GetPosicion());
        EXPECT_EQ(m.GetMarcaEmpuje(), MARCA_EMPUJE_INICIAL);
    }
}

TEST(MotorConfiguracion, WithoutAnOwnerTheMotorStaysUnconfiguredButReadsItsCollisionKeys)
{
    Datos datos(std::string("[ .DESTRUYE_POR_COLISION 1 ") + kZonas + " ]");
    MotorPrueba m;
    EXPECT_EQ(m.Configura(datos.Raiz(), nullptr), 1);
    EXPECT_FALSE(m.IsConfigurado());
    EXPECT_EQ(m.GetAvisoAtropello(), nullptr);
    EXPECT_TRUE(m.IsDestruye());
    EXPECT_EQ(m.Libera(), 0);
}

TEST(MotorConfiguracion, ReleaseFreesTheZonesAndRebindingStartsClean)
{
    BichoPrueba a("A", 1, 1), b("B", 2, 2);
    Datos datos(std::string("[ ") + kZonas + " ]");
    MotorPrueba m;
    ASSERT_EQ(m.Configura(datos.Raiz(), &a), 0);
    m.AnadeContactoActivo(&b);
    ASSERT_EQ(m.GetContactosActivos().GetCuenta(), 1);
    EXPECT_EQ(m.SetBicho(&b), 0);
    EXPECT_EQ(m.GetBicho(), &b);
    EXPECT_EQ(m.GetAvisoAtropello(), nullptr);
    EXPECT_EQ(m.GetContactosActivos().GetCuenta(), 0);
    EXPECT_EQ(m.GetPosActual(), b.GetPosicion());
    m.Libera();
    EXPECT_FALSE(m.IsConfigurado());
}

// ---- Manual control ---------------------------------------------------------------------------

TEST(MotorControlManual, KeysCallTheirOperationsAndOppositeKeysCancel)
{
    const struct {
        uint32_t bits;
        std::vector<std::string> llamadas;
    } kCasos[] = {
        {0x01, {"Adelante"}},
        {0x02, {"Atras"}},
        {0x03, {}},
        {0x04, {"GiraIzquierda"}},
        {0x08, {"GiraDerecha"}},
        {0x0C, {}},
        {0x10, {"LateralIzquierda"}},
        {0x20, {"LateralDerecha"}},
        {0x30, {}},
        {0x40, {"Accion"}},
        {0x80, {"Accion2"}},
        {0xC5, {"Accion", "Accion2", "Adelante", "GiraIzquierda"}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.bits);
        BichoPrueba dueno("A", 0, 0);
        MotorPrueba m;
        ASSERT_EQ(m.SetBicho(&dueno), 0);
        EXPECT_TRUE(m.EmpiezaControlManual());
        EXPECT_FALSE(m.EmpiezaControlManual());
        EXPECT_EQ(m.ControlManual(c.bits), c.bits);
        EXPECT_EQ(m.llamadas, c.llamadas);
        EXPECT_EQ(m.GetControl(), c.bits);
    }
}

TEST(MotorControlManual, QuickTurnAfterBackLastsTwoTicksAndEndsWithTheTurnKey)
{
    BichoPrueba dueno("A", 0, 0);
    MotorPrueba m;
    ASSERT_EQ(m.SetBicho(&dueno), 0);
    m.EmpiezaControlManual();
    m.ControlManual(CONTROL_ATRAS);
    EXPECT_FALSE(m.IsGiroRapido());
    m.ControlManual(CONTROL_GIRA_IZQUIERDA);
    EXPECT_TRUE(m.IsGiroRapido());
    EXPECT_EQ(m.GetTicksGiro(), 2);
    m.InicioTick();
    EXPECT_TRUE(m.IsGiroRapido());
    m.InicioTick();
    EXPECT_FALSE(m.IsGiroRapido());

    // Held again: the quick turn lasts while the turn key is held, and goes with it at once.
    m.ControlManual(CONTROL_ATRAS);
    m.ControlManual(CONTROL_GIRA_DERECHA);
    ASSERT_TRUE(m.IsGiroRapido());
    m.ControlManual(0);
    EXPECT_FALSE(m.IsGiroRapido());
    // Both turn keys: no turn, and no quick turn.
    m.ControlManual(CONTROL_ATRAS);
    m.ControlManual(CONTROL_GIRA_DERECHA | CONTROL_GIRA_IZQUIERDA);
    EXPECT_FALSE(m.IsGiroRapido());
    // A turn without back before it: none.
    m.ControlManual(CONTROL_ADELANTE);
    m.ControlManual(CONTROL_GIRA_DERECHA);
    EXPECT_FALSE(m.IsGiroRapido());
    EXPECT_TRUE(m.TerminaControlManual());
    EXPECT_FALSE(m.TerminaControlManual());
}

// ---- Start of a tick and contacts ---------------------------------------------------------------

TEST(MotorTick, TheTickMovesThePositionsCountsDownAndEmptiesTheContacts)
{
    BichoPrueba dueno("A", 1, 2), otro("B", 3, 4, 4);
    MotorPrueba m;
    ASSERT_EQ(m.SetBicho(&dueno), 0);
    m.SetTicksEspera(1);
    m.AnadeContactoActivo(&otro);
    m.AnadeContactoPasivo(&otro);
    ContactoMotor c;
    c.palabra1 = 7;
    EXPECT_TRUE(m.AnadeContacto(&c));
    EXPECT_TRUE(m.AnadeContactoB(&c));
    dueno.PonPosicion({9, 9, 9});
    m.InicioTick();
    EXPECT_EQ(m.GetPosAnterior(), (Vector3D{1, 2, 0}));
    EXPECT_EQ(m.GetPosActual(), (Vector3D{9, 9, 9}));
    EXPECT_EQ(m.GetTicksEspera(), 0);
    m.InicioTick();
    EXPECT_EQ(m.GetTicksEspera(), 0);
    EXPECT_EQ(m.GetContactos().GetCuenta(), 0);
    EXPECT_EQ(m.GetContactosActivos().GetCuenta(), 0);
    EXPECT_EQ(m.GetContactosPasivos().GetCuenta(), 0);
}

TEST(MotorTick, ContactsKeepTheirKindAndGrowPastTheFirstBlock)
{
    BichoPrueba dueno("A", 0, 0);
    MotorPrueba m;
    ASSERT_EQ(m.SetBicho(&dueno), 0);
    for (int32_t i = 0; i < 13; ++i) {
        ContactoMotor c;
        c.palabra1 = i;
        c.tipo = 9;
        ASSERT_TRUE(i % 2 ? m.AnadeContactoB(&c) : m.AnadeContacto(&c));
    }
    ASSERT_EQ(m.GetContactos().GetCuenta(), 13);
    EXPECT_EQ(m.GetContactos().GetCapacidad(), 16);
    for (int32_t i = 0; i < 13; ++i) {
        EXPECT_EQ(m.GetContactos()[i].palabra1, i);
        EXPECT_EQ(m.GetContactos()[i].tipo, i % 2);
    }
    EXPECT_FALSE(m.AnadeContacto(nullptr));
}

TEST(MotorTick, AContactIsKeptOnlyWhenTheOwnerDoesNotRankBelowTheOther)
{
    // Collision classes: 2 heavy vehicle, 3 vehicle, 4 pedestrian.
    const struct {
        int32_t dueno, otro;
        bool guardado;
    } kCasos[] = {{3, 4, false}, {3, 3, true}, {4, 3, true}, {2, 4, false}};
    for (const auto& c : kCasos) {
        BichoPrueba dueno("A", 0, 0, c.dueno), otro("B", 0, 0, c.otro);
        MotorPrueba m;
        ASSERT_EQ(m.SetBicho(&dueno), 0);
        m.AnadeContactoActivo(&otro);
        m.AnadeContactoPasivo(&otro);
        EXPECT_EQ(m.GetContactosActivos().GetCuenta(), c.guardado ? 1 : 0) << c.dueno << " " << c.otro;
        EXPECT_EQ(m.GetContactosPasivos().GetCuenta(), c.guardado ? 1 : 0);
    }
}

// ---- Collision response ----------------------------------------------------------------------------

// A published world whose collision list holds the given bichos, each with a cylinder and a floor.
class ColisionMundo : public ::testing::Test {
protected:
    void SetUp() override { InstalacionJuego::PublicaMundo(&mundo); }
    void TearDown() override
    {
        for (Bicho* b : enLista)
            if (NodoAnillo* n = mundo.Listas().GetListaChoc().GetElementos().BuscaValor(b))
                mundo.Listas().GetListaChoc().GetElementos().QuitaNodo(n);
        InstalacionJuego::RetiraMundo(&mundo);
    }
    void Prepara(BichoPrueba& b)
    {
        b.SetVolumenColision(RegistroVolumenesColision::CreaPorNombre("Cilindro"));
        b.SetPoligono(&suelo);
        ASSERT_TRUE(mundo.Listas().GetListaChoc().GetElementos().Anade(&b));
        enLista.push_back(&b);
    }
    Mundo mundo;
    PoligonoMapa suelo;
    std::vector<Bicho*> enLista;
};

TEST_F(ColisionMundo, DestructionNeedsSpeedAndAHitFromTheFront)
{
    const struct {
        const char* caso;
        float velocidad;
        Punto2D direccion;  // of this motor's velocity; the other stands ahead along +x
        bool destruye;
    } kCasos[] = {
        {"ahead", 1.0f, {1, 0}, true},           {"at 80 degrees", 1.0f, {0.17f, 0.98f}, true},
        {"from behind", 1.0f, {-1, 0}, false},   {"at 100 degrees", 1.0f, {-0.17f, 0.98f}, false},
        {"standing still", 0.0f, {1, 0}, false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        BichoPrueba tanque("Tanque", 0, 0), jeep("Jeep", 10, 0);
        Prepara(tanque);
        Prepara(jeep);
        MotorPrueba mt, mj;
        ASSERT_EQ(mt.SetBicho(&tanque), 0);
        ASSERT_EQ(mj.SetBicho(&jeep), 0);
        tanque.SetMotor(&mt);
        jeep.SetMotor(&mj);
        mt.SetColisionActiva(MOTOR_TIPO_ORUGAS);
        mj.SetColisionActiva(MOTOR_TIPO_RUEDAS);
        mt.SetDestruccion(true, false);
        mj.SetDestruccion(false, true);
        mt.choca = true;
        mt.velocidad = c.velocidad;
        mt.vectorVelocidad = c.direccion;
        Desplazamiento paso;
        paso.destino = {1, 0, 0};
        paso.dx = 1.0f;
        Motor::AvanzaPasadaColision();
        EXPECT_FALSE(mt.RespondeAColision(&paso));
        EXPECT_EQ(jeep.impactos, c.destruye ? std::vector<int32_t>{10} : std::vector<int32_t>{});
        EXPECT_EQ(jeep.fuentes, c.destruye ? std::vector<const Bicho*>{&tanque} : std::vector<const Bicho*>{});
        EXPECT_TRUE(tanque.impactos.empty());
        tanque.SetMotor(nullptr);
        jeep.SetMotor(nullptr);
        TearDown();
        enLista.clear();
        SetUp();
    }
}

TEST_F(ColisionMundo, AMotorPushesOneBodyPerPassAndABlockedPushBlocks)
{
    BichoPrueba tanque("Tanque", 0, 0, 2), a("A", 10, 0), b("B", 0, 10);
    Prepara(tanque);
    Prepara(a);
    Prepara(b);
    MotorPrueba mt, ma, mb;
    ASSERT_EQ(mt.SetBicho(&tanque), 0);
    ASSERT_EQ(ma.SetBicho(&a), 0);
    ASSERT_EQ(mb.SetBicho(&b), 0);
    tanque.SetMotor(&mt);
    a.SetMotor(&ma);
    b.SetMotor(&mb);
    ma.SetColisionActiva(MOTOR_TIPO_RUEDAS);
    mb.SetColisionActiva(MOTOR_TIPO_RUEDAS);
    mt.choca = true;
    Desplazamiento paso;
    paso.destino = {1, 0, 0};
    paso.dx = 2.0f;
    Motor::AvanzaPasadaColision();
    // A is pushed along the step (1.1 times it) and moves; B, met in the same pass, blocks.
    EXPECT_TRUE(mt.RespondeAColision(&paso));
    EXPECT_EQ(ma.empujes, 1);
    EXPECT_FLOAT_EQ(ma.desplazamiento.dx, 2.2f);
    EXPECT_EQ(ma.desplazamientosAplicados, 1);
    EXPECT_EQ(mb.empujes, 0);
    EXPECT_EQ(mt.GetMarcaEmpuje(), Motor::GetPasadaColision());

    // The next pass: a refused push blocks, a push that still collides blocks.
    ma.aceptaEmpuje = false;
    Motor::AvanzaPasadaColision();
    EXPECT_TRUE(mt.RespondeAColision(&paso));
    EXPECT_EQ(ma.desplazamientosAplicados, 1);
    ma.aceptaEmpuje = true;
    mt.colisionTrasEmpuje = true;
    Motor::AvanzaPasadaColision();
    EXPECT_TRUE(mt.RespondeAColision(&paso));
    EXPECT_EQ(ma.desplazamientosAplicados, 1);
    // A step that does not move pushes nobody.
    mt.colisionTrasEmpuje = false;
    paso.dx = 0.0f;
    Motor::AvanzaPasadaColision();
    EXPECT_TRUE(mt.RespondeAColision(&paso));
    EXPECT_EQ(ma.empujes, 3);
    // Nobody colliding: free.
    mt.choca = false;
    EXPECT_FALSE(mt.RespondeAColision(&paso));
    for (Bicho* x : std::initializer_list<Bicho*>{&tanque, &a, &b}) x->SetMotor(nullptr);
}

TEST_F(ColisionMundo, OnlyMotorsOfAKindTakePartAndAPlaceIsFreeOnlyWhenNobodyCollides)
{
    BichoPrueba tanque("Tanque", 0, 0), peaton("P", 10, 0), sinMotor("S", 5, 0);
    Prepara(tanque);
    Prepara(peaton);
    Prepara(sinMotor);
    MotorPrueba mt, mp;
    ASSERT_EQ(mt.SetBicho(&tanque), 0);
    ASSERT_EQ(mp.SetBicho(&peaton), 0);
    tanque.SetMotor(&mt);
    peaton.SetMotor(&mp);
    mt.choca = true;
    Desplazamiento paso;
    paso.dx = 1.0f;
    EXPECT_FALSE(mt.RespondeAColision(&paso));  // the pedestrian's kind code is 0
    EXPECT_TRUE(mt.ColisionaConBichos(&paso));
    EXPECT_FALSE(mt.IsLugarLibre({1, 1, 0}, &suelo));
    mt.choca = false;
    EXPECT_TRUE(mt.IsLugarLibre({1, 1, 0}, &suelo));
    EXPECT_FALSE(mt.IsLugarLibreConRumbo({1, 1, 0}, nullptr, 0));
    tanque.SetMotor(nullptr);
    peaton.SetMotor(nullptr);
}

// ---- Save block ----------------------------------------------------------------------------------

TEST(MotorGuardado, AnUnconfiguredMotorSavesTheByteZero)
{
    MotorPrueba m;
    std::vector<uint8_t> bytes;
    Guarda(m, bytes);
    EXPECT_EQ(bytes, std::vector<uint8_t>{0});
    MotorPrueba cargado;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes), 0);
    EXPECT_FALSE(cargado.IsConfigurado());
}

class GuardadoMotor : public ::testing::Test {
protected:
    GuardadoMotor() : mundoGuardado({&dueno, &otro, &tercero}, nullptr) {}
    // A motor with contacts of each list, zones, manual control and a field of its own.
    void Prepara(MotorPrueba& m)
    {
        Datos datos(std::string("[ .DESTRUYE_POR_COLISION 1 ") + kZonas + " ]");
        ASSERT_EQ(m.Configura(datos.Raiz(), &dueno), 0);
        m.AnadeContactoActivo(&otro);
        m.AnadeContactoPasivo(&tercero);
        m.AnadeContactoPasivo(&otro);
        for (int32_t i = 0; i < 3; ++i) {
            ContactoMotor c;
            c.palabra1 = i;
            c.palabra2 = -i;
            c.punto = {float(i), 2, 3};
            c.palabra3 = 99;  // not saved
            i == 1 ? m.AnadeContactoB(&c) : m.AnadeContacto(&c);
        }
        const Punto2D p{3, 4};
        m.GetAvisoAtropello()->SituaZonaDelante(&p, 0x40000000);
        m.GetAvisoAtropello()->SituaZonaDetras(&p, 0x40000000);
        m.EmpiezaControlManual();
        m.ControlManual(CONTROL_ATRAS);
        m.ControlManual(CONTROL_GIRA_IZQUIERDA | CONTROL_ACCION);
        m.SetColisionActiva(MOTOR_TIPO_RUEDAS);
        m.SetTicksEspera(4);
        m.propio = 1234;
        Motor::AvanzaPasadaColision();
    }
    int32_t Carga(MotorPrueba& m, const std::vector<uint8_t>& bytes)
    {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }, bytes);
    }
    BichoPrueba dueno{"Jeep", 1, 2}, otro{"Otro", 3, 4}, tercero{"Tercero", 5, 6};
    MundoGrabaCargaBichos mundoGuardado;
};

TEST_F(GuardadoMotor, AMotorWithContactsAndZonesSavesLoadsAndSavesTheSameBytes)
{
    MotorPrueba m;
    Prepara(m);
    std::vector<uint8_t> antes, despues;
    Guarda(m, antes);
    MotorPrueba cargado;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, antes, &todo), 0);
    EXPECT_TRUE(todo);
    Guarda(cargado, despues);
    EXPECT_EQ(antes, despues);
    EXPECT_TRUE(cargado.IsConfigurado());
    EXPECT_EQ(cargado.GetBicho(), &dueno);
    EXPECT_EQ(cargado.GetContactosActivos().GetCuenta(), 1);
    EXPECT_EQ(cargado.GetContactosPasivos().GetCuenta(), 2);
    ASSERT_EQ(cargado.GetContactos().GetCuenta(), 3);
    EXPECT_EQ(cargado.GetContactos()[1].tipo, 1);
    EXPECT_EQ(cargado.GetContactos()[2].palabra2, -2);
    EXPECT_EQ(cargado.GetContactos()[2].palabra3, 0);
    ASSERT_NE(cargado.GetAvisoAtropello(), nullptr);
    EXPECT_EQ(cargado.GetAvisoAtropello()->GetZonaDelanteMundo().cuenta, 4u);
    EXPECT_TRUE(cargado.IsGiroRapido());
    EXPECT_TRUE(cargado.IsAccion());
    EXPECT_TRUE(cargado.IsAtrasAnterior());
    EXPECT_EQ(cargado.GetTicksEspera(), 4);
    EXPECT_EQ(cargado.propio, 1234);
    EXPECT_TRUE(cargado.IsDestruye());
    EXPECT_EQ(cargado.GetColisionActiva(), MOTOR_TIPO_RUEDAS);
    // Whatever pass it last pushed in, a loaded motor starts from the initial mark.
    EXPECT_EQ(cargado.GetMarcaEmpuje(), MARCA_EMPUJE_INICIAL);
}

TEST_F(GuardadoMotor, EveryTruncatedBlockIsRefusedAndLeavesTheMotorUnconfigured)
{
    MotorPrueba m;
    Prepara(m);
    std::vector<uint8_t> bytes;
    Guarda(m, bytes);
    for (size_t n = 1; n < bytes.size(); ++n) {
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        MotorPrueba cargado;
        ASSERT_EQ(Carga(cargado, corto), 1) << n;
        EXPECT_FALSE(cargado.IsConfigurado()) << n;
        EXPECT_EQ(cargado.GetAvisoAtropello(), nullptr) << n;
        EXPECT_EQ(cargado.GetMarcaEmpuje(), MARCA_EMPUJE_INICIAL);
        EXPECT_EQ(cargado.propio, 0);
    }
}

// The offsets of the first bicho list's count and of the contact count: after the configured
// byte, the owner, the 20 bytes of state, both bicho lists and the special volumes' count.
struct Offsets {
    size_t activos = 0;
    size_t especiales = 0;
    size_t contactos = 0;
};
Offsets BuscaOffsets(const std::vector<uint8_t>& bytes)
{
    Offsets o;
    size_t i = 1;
    auto texto = [&] {
        uint32_t n = 0;
        std::memcpy(&n, &bytes[i], 4);
        i += 4 + n;
    };
    texto();
    i += 20;
    o.activos = i;
    for (int lista = 0; lista < 2; ++lista) {
        int32_t n = 0;
        std::memcpy(&n, &bytes[i], 4);
        i += 4;
        for (int32_t k = 0; k < n; ++k) texto();
    }
    o.especiales = i;
    o.contactos = i + 4;
    return o;
}

TEST_F(GuardadoMotor, CountsBeyondTheBytesPresentAndSpecialVolumesAreRefused)
{
    MotorPrueba m;
    Prepara(m);
    std::vector<uint8_t> bytes;
    Guarda(m, bytes);
    const Offsets o = BuscaOffsets(bytes);
    ASSERT_EQ(bytes[o.contactos], 3);
    const struct {
        size_t offset;
        int32_t valor;
    } kCasos[] = {
        {o.contactos, 1000000}, {o.contactos, -1}, {o.especiales, 1}, {o.activos, 0x7FFFFFFF}, {o.activos, -5},
    };
    for (const auto& c : kCasos) {
        std::vector<uint8_t> roto = bytes;
        std::memcpy(&roto[c.offset], &c.valor, 4);
        MotorPrueba cargado;
        EXPECT_NE(Carga(cargado, roto), 0) << c.offset << " " << c.valor;
        EXPECT_FALSE(cargado.IsConfigurado());
    }
}

// ---- The interface -------------------------------------------------------------------------------------

TEST(MotorInterfaz, TheListHasEachOfTheOperationsOnceInSlotOrder)
{
    std::set<std::string> nombres(std::begin(NOMBRES_OPERACIONES_MOTOR), std::end(NOMBRES_OPERACIONES_MOTOR));
    EXPECT_EQ(NUM_OPERACIONES_MOTOR, 228u);
    EXPECT_EQ(nombres.size(), 228u);
    const struct {
        uint32_t slot;
        const char* nombre;
    } kSlots[] = {{0, "~Motor"},
                  {1, "Configura"},
                  {5, "GetEstadoMovimiento"},
                  {77, "Reservado77"},
                  {144, "Reservado144"},
                  {171, "Reservado171"},
                  {175, "Reservado175"},
                  {197, "GetAnguloExtra"},
                  {200, "Reservado200"},
                  {205, "Serializa"},
                  {227, "CompruebaVolumenEnDestino"}};
    for (const auto& s : kSlots) EXPECT_STREQ(NOMBRES_OPERACIONES_MOTOR[s.slot], s.nombre);
    // Other names for the same operations are not second entries.
    for (const char* alias : {"GetGiroAsiento", "AndarAPunto", "AndarAPuntoPorPaso", "AndarAPuntoEsquivando"})
        EXPECT_EQ(nombres.count(alias), 0u) << alias;
}

TEST(MotorInterfaz, UnsupportedOperationsAnswerTheBaseAndLeaveTheStateWord)
{
    BichoPrueba dueno("A", 0, 0);
    MotorPrueba m;
    ASSERT_EQ(m.SetBicho(&dueno), 0);
    EXPECT_FALSE(m.IrAPosicion(nullptr, 1.0f, 0));
    m.Para();
    m.SetVelocidad(3.0f);
    EXPECT_EQ(m.GetEstadoMovimiento(), MOV_PARADO);
    EXPECT_EQ(m.SaltaDesdeFachada(), 1);
    EXPECT_TRUE(m.IsNoEnElAire());
    EXPECT_EQ(m.GetAnimacionActual(), -1);
    uint32_t angulo = 77;
    EXPECT_EQ(m.GetAnguloExtra(&angulo), &angulo);
    EXPECT_EQ(angulo, 0u);
    Punto2D v{5, 5};
    EXPECT_EQ(*m.GetVelocidadVector(&v), (Punto2D{}));
    EXPECT_EQ(m.GetDesplazamiento(), &m.desplazamiento);
    // A motor that answers nothing of its own.
    class MotorVacio : public Motor {};
    MotorVacio vacio;
    EXPECT_FALSE(vacio.Conduce(0, 1, 2, 3, 4));
    EXPECT_EQ(vacio.GetDesplazamiento(), nullptr);
    EXPECT_EQ(*vacio.GetVectorVelocidad(), (Punto2D{}));
    EXPECT_FALSE(vacio.PruebaDesplazamiento(nullptr));
}

TEST(MotorInterfaz, TheBaseShortcutsPassOnDegreesAsBinaryAnglesAndTheSimpleDrive)
{
    const struct {
        float grados;
        uint32_t angulo;
    } kCasos[] = {{1.0f, 11930464u}, {10.0f, 119304647u}, {90.0f, 0x40000000u}, {-1.0f, 0u - 11930464u}, {0.0f, 0u}};
    MotorPrueba m;
    for (const auto& c : kCasos) {
        m.SetVelocidadAngularGrados(c.grados);
        EXPECT_EQ(m.velocidadAngular, c.angulo) << c.grados;
    }
    m.ConduceSimple(3.0f, 5.0f, 7);
    EXPECT_EQ(m.conduce, (std::vector<float>{7.0f, 3.0f, 5.0f, 0.0f, 0.0f}));
    Motor& base = m;
    EXPECT_TRUE(base.Conduce(1, 2, 3, 4, 5));
}

TEST(MotorInterfaz, TheSpecialFloorIsAShadowOrOffMapPolygon)
{
    const struct {
        uint32_t flags;
        bool especial;
    } kCasos[] = {{0, false}, {0x8000, true}, {0x20000, true}, {0x10000, false}};
    for (const auto& c : kCasos) {
        PoligonoMapa p;
        p.flags = c.flags;
        BichoPrueba dueno("A", 0, 0);
        dueno.SetPoligono(&p);
        MotorPrueba m;
        ASSERT_EQ(m.SetBicho(&dueno), 0);
        EXPECT_EQ(m.IsSobrePoligonoEspecial(), c.especial) << c.flags;
    }
    MotorPrueba sinDueno;
    EXPECT_FALSE(sinDueno.IsSobrePoligonoEspecial());
}

TEST(RegistroMotor, NamesAreExactAndEveryRowMakesItsMotor)
{
    EXPECT_NE(RegistroMotor::BuscaEntrada("MotorRuedas"), nullptr);
    for (const char* nombre : {"motorruedas", "MOTORRUEDAS", "MotorRuedas ", "Motor"})
        EXPECT_EQ(RegistroMotor::BuscaEntrada(nombre), nullptr) << nombre;
    EXPECT_STREQ(RegistroMotor::GetNombrePorIndice(13), "MotorGlobo");
    EXPECT_EQ(RegistroMotor::GetNombrePorIndice(14), nullptr);
    EXPECT_EQ(RegistroMotor::GetNumClases(), 14u);
    for (uint32_t i = 0; i < RegistroMotor::GetNumClases(); ++i) {
        std::unique_ptr<Motor> hecho(RegistroMotor::CreaPorNombre(RegistroMotor::GetNombrePorIndice(i)));
        EXPECT_NE(hecho, nullptr) << RegistroMotor::GetNombrePorIndice(i);
    }
    // A motor made outside the registry has no name.
    MotorPrueba m;
    EXPECT_EQ(RegistroMotor::GetNombreDeObjeto(&m), nullptr);
}

}  // namespace

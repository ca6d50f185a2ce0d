// The approach planner over small grid scenes with the real route search and path tool: the points
// of each mode and target kind, the access point's candidate order, seat approaches without usable
// cabins, re-planning when the target moves and failure when it is destroyed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/MotorPuntos.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "comun/GrabaEnMemoria.h"
#include "Juego/Navegacion/EscenaBusqueda.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "comun/MovilidadTransitable.h"

namespace {

constexpr uint32_t CAPACIDADES = 0x77F;
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr uint32_t CUARTO = 0x40000000u;
constexpr float RADIO_SOLDADO = 2.0f;

// A motor that takes every go-to order and stays moving.
class MotorGuion : public Motor {
public:
    void PonEstado(int32_t valor) { estado = valor; }
    bool IrAPosicion(const PosMundo*, float, uint32_t) override { return estado = MOV_EN_CURSO, true; }
    void SigueCamino(const PosMundo*, TramoPoligono*, float, const Vector3D*, uint32_t) override
    {
        estado = MOV_EN_CURSO;
    }
    void IrAPosicion3D(const PosMundo*, float, uint32_t) override { estado = MOV_EN_CURSO; }
    void SigueCamino3D(const PosMundo*, TramoPoligono*, float, uint32_t) override { estado = MOV_EN_CURSO; }
    void Para() override {}
    void SetOpcionRuta(int32_t) override {}
    int32_t Serializa(int32_t, FlujoGrabaCarga*) override { return 0; }
};

class Reloj : public GERelojMision {
public:
    uint32_t GetTicks() const override { return tick; }
    uint32_t tick = 1;
};

VolumenColision* Cilindro(float radio)
{
    auto* v = new VolumenColision;
    v->SetCilindro(20.0f, radio);
    return v;
}

// A square crate of the given half side around its position.
VolumenColision* Caja(float medio)
{
    auto* v = new VolumenColision;
    const Punto2D esquinas[] = {{medio, medio}, {medio, -medio}, {-medio, -medio}, {-medio, medio}};
    v->SetPoligono(20.0f, 4, esquinas);
    return v;
}

class AproximadorTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_EQ(buscador.Inicializa(256), 0);
        entorno.bicho.tipo = 1;
        PonBuscadorPathTools(&buscador);
        PonRelojMision(&reloj);
        ASSERT_EQ(CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS), 0);
        Escena({});
    }
    void TearDown() override
    {
        aprox.Reinicia();
        LiberaPathTool(&tool);
        soldado.SetMotor(nullptr);
        LiberaPoolPathTools();
        PonRelojMision(nullptr);
        PonBuscadorPathTools(nullptr);
        PonCaraHabitaculoAproximacion(nullptr);
    }
    // A 6 x 6 grid of 10-unit cells; the listed cells (c + 10 r) are not walkable.
    void Escena(std::initializer_list<int32_t> muros)
    {
        aprox.Reinicia();
        LiberaPathTool(&tool);
        std::set<int32_t> m(muros);
        lista = prueba::EscenaRejilla(6, 6, [&](int32_t c, int32_t r, demo::PoligonoSector& p) {
            if (m.count(c + 10 * r)) p.flags &= ~POLIGONO_TRANSITABLE;
        });
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
        ASSERT_EQ(motor.SetBicho(&soldado), 0);
        soldado.SetMotor(&motor);
        soldado.SetNombre("SOLDADO");
        soldado.SetVolumenColision(Cilindro(RADIO_SOLDADO));
        ASSERT_EQ(CreaPathTool(&tool), 0);
        ASSERT_EQ(tool->Inicializa(), 0);
        ASSERT_EQ(tool->SetBicho(&soldado), 0);
        aprox.SetPathTool(tool);
        ASSERT_EQ(aprox.Inicializa(&soldado), 0);
    }
    PoligonoMapa* En(float x, float y) { return g->GetPoligonoEnPunto(x, y); }
    void Coloca(Bicho& b, Vector3D p, uint32_t angulo = 0)
    {
        b.PonPosicion(p);
        b.SetPoligono(En(p.x, p.y));
        b.SetAngulo(angulo);
    }
    // A target of the approach type (text of its definition; empty: none).
    std::unique_ptr<Bicho> Objetivo(const std::string& definicion, VolumenColision* volumen, Vector3D p,
                                    uint32_t angulo = 0)
    {
        auto b = std::make_unique<Bicho>();
        b->SetNombre("OBJETIVO");
        b->SetVolumenColision(volumen);
        Coloca(*b, p, angulo);
        if (!definicion.empty()) {
            EXPECT_EQ(fichero.LeeTexto(definicion.c_str(), nullptr), 0);
            datos = std::make_unique<DatosAproximacion>();
            EXPECT_EQ(datos->Lee(fichero.GetRaiz()), 0) << definicion;
            b->SetDatosAproximacion(datos.get());
        }
        return b;
    }
    void TearDownObjetivo(Bicho& b) { b.SetDatosAproximacion(nullptr); }
    InicioAproximacion Inicio(Bicho* objetivo, int32_t modo)
    {
        InicioAproximacion i;
        i.objetivo = objetivo;
        i.modo = modo;
        i.velocidad = 3.0f;
        i.clase = TMOV_ALIADO;
        i.flagsRuta = CAPACIDADES;
        return i;
    }
    struct Punto {
        Vector3D p;
        PoligonoMapa* pol = nullptr;
        uint32_t angulo = 0;
        int32_t r = 1;
    };
    Punto Calcula(Bicho& objetivo, int32_t modo)
    {
        Punto s;
        s.r = aprox.EmpiezaAproximacion(&objetivo, modo, TMOV_ALIADO, &s.p, &s.pol, &s.angulo);
        return s;
    }

    prueba::EntornoBusquedaPrueba entorno;
    Buscador buscador{&entorno};
    Reloj reloj;
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    Bicho soldado;
    MotorGuion motor;
    PathTool* tool = nullptr;
    Aproximador aprox;
    FicheroDatosTexto fichero;
    std::unique_ptr<DatosAproximacion> datos;
    prueba::MovilidadTransitable movilidad;  // the moves of a mobility class
};

TEST_F(AproximadorTest, CrateIsApproachedOneRadiusOffTheFirstEdgeCrossed)
{
    struct Caso {
        const char* nombre;
        VolumenColision* volumen;
        uint32_t angulo;
        Vector3D soldado;
        float x, y;
    };
    // The crate stands at (30, 30); its sides are 10 long.
    const float k = RADIO_SOLDADO / std::sqrt(20.0f * 20.0f + 5.0f * 5.0f);
    const Caso casos[] = {
        {"from the west", Caja(5), 0, {10, 30, 0}, 25 - RADIO_SOLDADO, 30},
        {"from the south", Caja(5), 0, {30, 10, 0}, 30, 25 - RADIO_SOLDADO},
        {"from the east", Caja(5), 0, {50, 30, 0}, 35 + RADIO_SOLDADO, 30},
        {"from the north", Caja(5), 0, {30, 55, 0}, 30, 35 + RADIO_SOLDADO},
        {"slanting onto the west side", Caja(5), 0, {10, 25, 0}, 25 - 20 * k, 28.75f - 5 * k},
        {"a turned crate", Caja(5), CUARTO, {10, 30, 0}, 25 - RADIO_SOLDADO, 30},
        {"a round crate", Cilindro(5), 0, {30, 10, 0}, 30, 30 - 5 - RADIO_SOLDADO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto caja = Objetivo("[ .TIPO SOLIDO_SIMPLE ]", c.volumen, {30, 30, 0}, c.angulo);
        Coloca(soldado, c.soldado);
        const Punto s = Calcula(*caja, MODO_APROX_NORMAL);
        ASSERT_EQ(s.r, 0);
        EXPECT_NEAR(s.p.x, c.x, 1e-3);
        EXPECT_NEAR(s.p.y, c.y, 1e-3);
        EXPECT_EQ(s.pol, En(c.x, c.y));
        caja->SetDatosAproximacion(nullptr);
    }
}

TEST_F(AproximadorTest, AccessPointTriesTheOwnDirectionThenThePositiveSideFirst)
{
    struct Caso {
        const char* nombre;
        std::initializer_list<int32_t> muros;
        float objetivoX;
        const char* tipo;
        int32_t r;
        float x;  // the expected x of the point, just under y = 15
    };
    // The target (a 10-unit cylinder) stands at (x, 25) and the soldier straight south of it; the
    // candidate in its direction lies just south of the line x = target x, 1 degree either side is
    // 0.17 east or west of it.
    const float lado = 10.01f * std::sin(float(M_PI) / 180.0f);
    const Caso casos[] = {
        {"own direction free", {}, 19.95f, "APROXIMACION_A_PELO", 0, 19.95f},
        {"own direction walled: the positive side", {11}, 19.95f, "APROXIMACION_A_PELO", 0, 19.95f + lado},
        {"positive side walled too: the negative side", {12}, 20.05f, "APROXIMACION_A_PELO", 0, 20.05f - lado},
        {"with the move check", {}, 19.95f, "APROXIMACION", 0, 19.95f},
        {"no candidate of 361",
         {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 30, 31, 32, 33, 34},
         19.95f,
         "APROXIMACION_A_PELO",
         1,
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena(c.muros);
        auto objetivo = Objetivo(std::string("[ .TIPO ") + c.tipo + " ]", Cilindro(10), {c.objetivoX, 25, 0});
        Coloca(soldado, {c.objetivoX, 5, 0});
        const Punto s = Calcula(*objetivo, MODO_APROX_NORMAL);
        ASSERT_EQ(s.r, c.r);
        objetivo->SetDatosAproximacion(nullptr);
        if (c.r != 0) continue;
        EXPECT_NEAR(s.p.x, c.x, 2e-3);
        EXPECT_NEAR(s.p.y, 25 - 10.01f, 2e-3);
        // Facing back towards the target's centre.
        const int32_t giro = c.x > c.objetivoX + 0.01f ? 1 : c.x < c.objetivoX - 0.01f ? -1 : 0;
        EXPECT_NEAR(double(int32_t(s.angulo - CUARTO)), giro * double(GRADO_BINARIO), 64.0);
    }
}

TEST_F(AproximadorTest, AccessPointOfATargetOutsideItsOwnVolume)
{
    struct Caso {
        const char* nombre;
        std::initializer_list<int32_t> muros;
        Vector3D soldado;
        int32_t r;
    };
    // The volume's square lies 20 east of the target's position.
    const Caso casos[] = {
        {"standing on the target", {}, {25, 25, 0}, 0},
        {"the target's own point", {}, {5, 5, 0}, 0},
        {"the target's own point is walled", {22}, {5, 5, 0}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena(c.muros);
        auto* v = new VolumenColision;
        const Punto2D esquinas[] = {{25, 5}, {25, -5}, {15, -5}, {15, 5}};
        v->SetPoligono(20.0f, 4, esquinas);
        auto objetivo = Objetivo("[ .TIPO APROXIMACION ]", v, {25, 25, 0});
        Coloca(soldado, c.soldado);
        const Punto s = Calcula(*objetivo, MODO_APROX_NORMAL);
        EXPECT_EQ(s.r, c.r);
        if (c.r == 0) EXPECT_EQ(s.p, (Vector3D{25, 25, 0}));
        objetivo->SetDatosAproximacion(nullptr);
    }
}

TEST_F(AproximadorTest, ModesAndTypesThatGiveAPointOrFail)
{
    struct Caso {
        const char* nombre;
        const char* definicion;
        int32_t modo;
        int32_t r;
        bool propio;  // the point is the target's own position
    };
    const Caso casos[] = {
        {"no data, mode 0", "", MODO_APROX_NORMAL, 0, true},
        {"no data, mode 4", "", MODO_APROX_PRECONFIGURADO, 0, true},
        {"arrival ensured", "[ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA ]", MODO_APROX_NORMAL, 0, true},
        {"crossing a solid", "[ .TIPO SOLIDO_SIMPLE ]", MODO_APROX_CRUCE, 0, true},
        {"using a solid", "[ .TIPO SOLIDO_SIMPLE ]", MODO_APROX_USO, 0, true},
        {"mode 1 needs a cabin type", "[ .TIPO SOLIDO_SIMPLE ]", MODO_APROX_ASIENTO, 1, false},
        {"mode 4 needs preset points", "[ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA ]", MODO_APROX_PRECONFIGURADO, 1, false},
        {"mode 6 always fails", "[ .TIPO SOLIDO_SIMPLE ]", MODO_APROX_NINGUNO, 1, false},
        {"a door mode on a crate", "[ .TIPO SOLIDO_SIMPLE ]", MODO_APROX_PUERTA, 1, false},
        {"the far side of a crate", "[ .TIPO SOLIDO_SIMPLE ]", MODO_APROX_PUERTA_OTRO_LADO, 1, false},
        {"a window mode on a crate", "[ .TIPO SOLIDO_SIMPLE ]", MODO_APROX_VENTANA_USO, 1, false},
        {"a hiding place in mode 7", "[ .TIPO ESCONDITE ]", MODO_APROX_USO, 1, false},
        {"a ladder definition on what is no ladder", "[ .TIPO ESCALA_DESENROLLABLE ]", MODO_APROX_USO, 1, false},
        {"a hook definition on what is no hook", "[ .TIPO GANCHO ]", MODO_APROX_USO, 1, false},
        {"a lift without its motor", "[ .TIPO ASCENSOR .POS_ABAJO ( 0 0 0 ) .POS_ARRIBA ( 0 0 30 ) ]",
         MODO_APROX_NORMAL, 1, false},
        {"a passenger mode on a hiding place", "[ .TIPO ESCONDITE ]", MODO_APROX_PASAJERO, 1, false},
        {"mode 15 does not exist", "[ .TIPO SOLIDO_SIMPLE ]", NUM_MODOS_APROXIMACION, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto objetivo = Objetivo(c.definicion, Caja(5), {30, 30, 0});
        Coloca(soldado, {10, 30, 0});
        const Punto s = Calcula(*objetivo, c.modo);
        EXPECT_EQ(s.r, c.r);
        if (c.propio) {
            EXPECT_EQ(s.p, (Vector3D{30, 30, 0}));
            EXPECT_EQ(s.pol, En(30, 30));
        }
        objetivo->SetDatosAproximacion(nullptr);
    }
}

// A window (behaviour kind 1, approach type VENTANA) at (30, 30) facing west into the room gives
// the use points of the record it publishes: its own place facing out (8), the jump start point
// (9, 10: the soldier's jump reaches no further), its owner's place (11), its linked window's
// place (12). A window without a record, without a jump start point, or of another approach type
// gives none; a window keeps no use point of its own for mode 13.
TEST_F(AproximadorTest, AWindowGivesTheUsePointsOfItsRecord)
{
    auto ventana = Objetivo("[ .TIPO VENTANA ]", Cilindro(1), {30, 30, 0}, MEDIA_VUELTA);
    DatosVentana datos;
    ventana->SetTipoCompor(TIPO_COMPOR_VENTANA, &datos);
    Bicho dueno, clon;
    Coloca(dueno, {20, 40, 0}, CUARTO);
    Coloca(clon, {40, 30, 0}, 0);
    datos.inicioSaltoDado = 1;
    datos.inicioSalto = {25.0f, 20.0f, 0.0f, En(25, 20)};
    datos.dueno = &dueno;
    datos.enlazada = &clon;
    struct Caso {
        const char* nombre;
        int32_t modo;
        Vector3D punto;
        uint32_t angulo;
    };
    const Caso casos[] = {
        {"its own place", MODO_APROX_VENTANA_USO, {30, 30, 0}, 0},
        {"in front of the jump start", MODO_APROX_VENTANA_DELANTE, {25, 20, 0}, 0},
        {"the jump start", MODO_APROX_VENTANA_FIJA, {25, 20, 0}, 0},
        {"its owner", MODO_APROX_VENTANA_DUENO, {20, 40, 0}, CUARTO + MEDIA_VUELTA},
        {"its linked window", MODO_APROX_VENTANA_VINCULADO, {40, 30, 0}, MEDIA_VUELTA},
    };
    Coloca(soldado, {10, 10, 0});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Punto s = Calcula(*ventana, c.modo);
        ASSERT_EQ(s.r, 0);
        EXPECT_EQ(s.p, c.punto);
        EXPECT_EQ(s.pol, En(c.punto.x, c.punto.y));
        EXPECT_EQ(s.angulo, c.angulo);
    }
    EXPECT_EQ(Calcula(*ventana, MODO_APROX_VENTANA_GUARDADO).r, 1);
    datos.inicioSaltoDado = 0;
    EXPECT_EQ(Calcula(*ventana, MODO_APROX_VENTANA_FIJA).r, 1) << "no jump start point";
    EXPECT_EQ(Calcula(*ventana, MODO_APROX_VENTANA_USO).r, 0);
    datos.enlazada = nullptr;
    EXPECT_EQ(Calcula(*ventana, MODO_APROX_VENTANA_VINCULADO).r, 1) << "no window on the other side";
    ventana->SetTipoCompor(TIPO_COMPOR_VENTANA, nullptr);
    EXPECT_EQ(Calcula(*ventana, MODO_APROX_VENTANA_USO).r, 1) << "no record";
    ventana->SetDatosAproximacion(nullptr);
    auto solido = Objetivo("[ .TIPO SOLIDO_SIMPLE ]", Cilindro(1), {30, 30, 0}, MEDIA_VUELTA);
    solido->SetTipoCompor(TIPO_COMPOR_VENTANA, &datos);
    EXPECT_EQ(Calcula(*solido, MODO_APROX_VENTANA_USO).r, 1) << "not handled as a window";
    solido->SetDatosAproximacion(nullptr);
}

// A wall between a window and its jump start point: the window's fixed and front points stop at
// the last free place on the way from the window, on the floor there, at its height.
TEST_F(AproximadorTest, AWallKeepsTheJumpStartOnTheWindowsSide)
{
    Escena({32});  // the cell west of the window's
    auto ventana = Objetivo("[ .TIPO VENTANA ]", Cilindro(1), {35, 35, 0}, 0);
    DatosVentana datos;
    datos.dueno = ventana.get();
    datos.inicioSaltoDado = 1;
    datos.inicioSalto = {15.0f, 35.0f, 0.0f, En(15, 35)};
    ventana->SetTipoCompor(TIPO_COMPOR_VENTANA, &datos);
    Coloca(soldado, {55, 55, 0});
    for (const int32_t modo : {MODO_APROX_VENTANA_FIJA, MODO_APROX_VENTANA_DELANTE}) {
        SCOPED_TRACE(modo);
        const Punto s = Calcula(*ventana, modo);
        ASSERT_EQ(s.r, 0);
        EXPECT_EQ(s.pol, En(35, 35));
        EXPECT_NEAR(s.p.x, 30.0f, 0.5f);
        EXPECT_FLOAT_EQ(s.p.y, 35.0f);
        EXPECT_EQ(s.angulo, MEDIA_VUELTA);
    }
    ventana->SetTipoCompor(0, nullptr);
    ventana->SetDatosAproximacion(nullptr);
}

// The world's access points of a let-down ladder and of a hung hook, as the world would give them.
bool AccesoEscalaPrueba(Bicho* b, Vector3D* p, PoligonoMapa** pol, uint32_t* angulo)
{
    *p = {b->GetPosicion().x, b->GetPosicion().y - 15.0f, 0.0f};
    *pol = b->GetPoligono();
    *angulo = CUARTO;
    return true;
}
bool SinAccesoMundo(Bicho*, Vector3D*, PoligonoMapa**, uint32_t*) { return false; }

// A ladder behaviour configured from its data, installed in the bicho without binding it.
ComporEscala* EscalaConfigurada(Bicho& b, const char* datos)
{
    FicheroDatosTexto f;
    EXPECT_EQ(f.LeeTexto(datos, nullptr), 0);
    auto* c = new ComporEscala;
    EXPECT_EQ(c->Inicializa(f.GetRaiz()), 0);
    b.PonCompor(c);
    return c;
}

// Mode 7 on ladders and hooks, read from their own behaviours: a rolled-up ladder or a hook whose
// rope does not hang is approached round its volume (on the soldier's side, off the crate); a
// let-down ladder or a hook hung on a wall at the world's point; a ladder or hook hung from a
// window at the window's own place, facing it. Anything else fails.
TEST_F(AproximadorTest, LaddersAndHooksInMode7FollowTheirBehaviours)
{
    enum Donde { FALLA, VOLUMEN, MUNDO, VENTANA };
    struct Caso {
        const char* nombre;
        const char* definicion;
        int32_t tipo;
        int32_t compor;  // 0 none, 1 a configured ladder, 2 a ladder never configured, 3 a hook
        uint8_t colocado;  // let down, or the rope hangs
        bool deVentana;  // hangs from the window
        bool mundoResponde;
        Donde donde;
    };
    const Caso casos[] = {
        {"rolled-up ladder", "[ .TIPO ESCALA_DESENROLLABLE ]", TIPO_ESCALA_PORTATIL, 1, 0, false, true, VOLUMEN},
        {"let-down ladder", "[ .TIPO ESCALA_DESENROLLABLE ]", TIPO_ESCALA_SABANA, 1, 1, false, true, MUNDO},
        {"let-down ladder the world cannot reach", "[ .TIPO ESCALA_DESENROLLABLE ]", TIPO_ESCALA_PORTATIL, 1, 1, false,
         false, FALLA},
        {"ladder hung from a window", "[ .TIPO ESCALA_DESENROLLABLE ]", TIPO_ESCALA_SABANA, 1, 1, true, false, VENTANA},
        {"ladder never configured", "[ .TIPO ESCALA_DESENROLLABLE ]", TIPO_ESCALA_PORTATIL, 2, 0, false, true, FALLA},
        {"ladder kind without a ladder", "[ .TIPO ESCALA_DESENROLLABLE ]", TIPO_ESCALA_PORTATIL, 0, 0, false, true,
         FALLA},
        {"a fixed ladder is not let down", "[ .TIPO ESCALA_DESENROLLABLE ]", TIPO_ESCALA_FIJA, 1, 1, false, true,
         FALLA},
        {"hook whose rope does not hang", "[ .TIPO GANCHO ]", TIPO_GANCHO, 3, 0, false, true, VOLUMEN},
        {"hook hung on a wall", "[ .TIPO GANCHO ]", TIPO_GANCHO, 3, 1, false, true, MUNDO},
        {"hook hung on a wall the world cannot reach", "[ .TIPO GANCHO ]", TIPO_GANCHO, 3, 1, false, false, FALLA},
        {"hook hung from a window", "[ .TIPO GANCHO ]", TIPO_GANCHO, 3, 1, true, false, VENTANA},
        {"hook kind without a hook", "[ .TIPO GANCHO ]", TIPO_GANCHO, 1, 0, false, true, FALLA},
        {"a hook that is no hook object", "[ .TIPO GANCHO ]", TIPO_ESCALA_PORTATIL, 3, 0, false, true, FALLA},
    };
    Bicho ventana;
    Coloca(ventana, {50, 50, 0}, CUARTO);
    DatosVentana registroVentana;
    registroVentana.dueno = &ventana;
    ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &registroVentana);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PonAccesosMundoAproximador(c.mundoResponde ? AccesoEscalaPrueba : SinAccesoMundo,
                                   c.mundoResponde ? AccesoEscalaPrueba : SinAccesoMundo);
        auto objetivo = Objetivo(c.definicion, Caja(5), {30, 30, 0});
        if (c.compor == 1 || c.compor == 2) {
            ComporEscala* e = EscalaConfigurada(*objetivo, "[ .PORTATIL 1 ]");
            if (c.compor == 2) e->DestruyeBase();
            e->escalada.desplegada = c.colocado;
            e->escalada.sujeta = c.deVentana ? 1 : 0;
            e->escalada.portador = c.deVentana ? &ventana : nullptr;
        } else if (c.compor == 3) {
            auto* g = new ComporGancho;
            g->colgado.desplegado = c.colocado;
            g->colgado.sujeto = c.deVentana ? 1 : 0;
            g->colgado.portador = c.deVentana ? &ventana : nullptr;
            objetivo->PonCompor(g);
        }
        objetivo->PonTipoCompor(c.tipo);
        Coloca(soldado, {10, 30, 0});
        const Punto s = Calcula(*objetivo, MODO_APROX_USO);
        EXPECT_EQ(s.r, c.donde == FALLA ? 1 : 0);
        if (c.donde == MUNDO) {
            EXPECT_EQ(s.p, (Vector3D{30, 15, 0}));
            EXPECT_EQ(s.angulo, CUARTO);
        } else if (c.donde == VOLUMEN) {
            EXPECT_LT(s.p.x, 30.0f - 5.0f) << "on the side of the soldier, off the volume";
            EXPECT_EQ(s.p.y, 30.0f);
        } else if (c.donde == VENTANA) {
            EXPECT_EQ(s.p, (Vector3D{50, 50, 0}));
            EXPECT_EQ(s.pol, En(50, 50));
            EXPECT_EQ(s.angulo, CUARTO + MEDIA_VUELTA);
        }
        objetivo->SetDatosAproximacion(nullptr);
    }
    PonAccesosMundoAproximador(nullptr, nullptr);
    ventana.SetTipoCompor(0, nullptr);
}

// Mode 2 on an automatic ladder: the foot point its behaviour keeps, on the foot's floor, facing
// as the ladder faces; a ladder without that behaviour, never configured, or whose foot has no
// floor gives none.
TEST_F(AproximadorTest, AnAutomaticLadderIsCrossedFromItsFoot)
{
    struct Caso {
        const char* nombre;
        int32_t compor;  // 0 none, 1 configured, 2 never configured
        bool conSuelo;
        int32_t r;
    };
    const Caso casos[] = {
        {"the foot point", 1, true, 0},
        {"a foot without floor", 1, false, 1},
        {"never configured", 2, true, 1},
        {"no ladder behaviour", 0, true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto escala = Objetivo("[ .TIPO ESCALA_AUTOMATICA ]", Cilindro(3), {30, 30, 0}, CUARTO);
        if (c.compor != 0) {
            ComporEscala* e = EscalaConfigurada(*escala, "[ .AUTOMATICA 1 ]");
            if (c.compor == 2) e->DestruyeBase();
            e->escalada.puntoAbajo = {30, 18, 0};
            e->escalada.poligonoAbajo = c.conSuelo ? En(30, 18) : nullptr;
        }
        Coloca(soldado, {50, 50, 0});
        const Punto s = Calcula(*escala, MODO_APROX_CRUCE);
        EXPECT_EQ(s.r, c.r);
        if (c.r == 0) {
            EXPECT_EQ(s.p, (Vector3D{30, 18, 0}));
            EXPECT_EQ(s.pol, En(30, 18));
            EXPECT_EQ(s.angulo, CUARTO);
        }
        escala->SetDatosAproximacion(nullptr);
    }
}

TEST_F(AproximadorTest, WantedAnglesOfTheTypesAndModesThatTurn)
{
    auto llegada =
        Objetivo("[ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO .ANGULO 90 ]", Caja(5), {30, 30, 0}, MEDIA_VUELTA);
    Coloca(soldado, {10, 30, 0});
    ASSERT_EQ(Calcula(*llegada, MODO_APROX_NORMAL).r, 0);
    EXPECT_EQ(aprox.GetAnguloDeseado(), MEDIA_VUELTA + 1073741824u);
    llegada->SetDatosAproximacion(nullptr);

    // A door in mode 3: its approach point, facing the door.
    auto puerta = Objetivo("", Caja(5), {30, 30, 0}, CUARTO);
    DatosPuerta d;
    d.accesoDelante = {{30, 15, 0}, En(30, 15)};
    puerta->PonTipoCompor(TIPO_COMPOR_PUERTA);
    puerta->SetDatosTipo(&d);
    ASSERT_EQ(aprox.IniciaAproximacion(Inicio(puerta.get(), MODO_APROX_PUERTA)), 0);
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_EN_CURSO);
    EXPECT_EQ(aprox.GetAnguloDeseado(), CUARTO + MEDIA_VUELTA);
    EXPECT_EQ(tool->GetPuntoDestino(), (Vector3D{30, 15, 0}));
    // Its far side (mode 14): the back access point, facing the door, while that point stands on
    // walkable floor within reach of the door's height.
    const struct {
        const char* nombre;
        PosicionObjetivo detras;
        int32_t r;
    } lados[] = {
        {"on the floor behind", {{30, 45, 0}, En(30, 45)}, 0},
        {"without a floor", {{30, 45, 0}, nullptr}, 1},
        {"out of reach above", {{30, 45, 314}, En(30, 45)}, 1},
        {"just within reach below", {{30, 45, -313}, En(30, 45)}, 0},
    };
    for (const auto& l : lados) {
        SCOPED_TRACE(l.nombre);
        aprox.Cancela();
        d.accesoDetras = l.detras;
        ASSERT_EQ(aprox.IniciaAproximacion(Inicio(puerta.get(), MODO_APROX_PUERTA_OTRO_LADO)), l.r);
        if (l.r != 0) continue;
        EXPECT_EQ(aprox.GetAnguloDeseado(), CUARTO + MEDIA_VUELTA);
        // On the floor there.
        EXPECT_EQ(tool->GetPuntoDestino(), (Vector3D{30, 45, 0}));
    }
    aprox.Cancela();
    // A door without an approach point cannot be approached.
    d.accesoDelante.poligono = nullptr;
    EXPECT_EQ(aprox.IniciaAproximacion(Inicio(puerta.get(), MODO_APROX_PUERTA)), 1);
    puerta->SetDatosTipo(nullptr);
}

TEST_F(AproximadorTest, LiftStopGivesItsBoardingPoint)
{
    auto ascensor = Objetivo("[ .TIPO ASCENSOR .POS_ABAJO ( 0 0 0 ) .POS_ARRIBA ( 0 0 30 ) ]", Caja(5), {30, 30, 0});
    MotorPuntos m;
    ASSERT_GT(m.AnadePunto({30, 30, 0}, 0, 0, {30, 20, 0}, CUARTO, false, false, true, "", 0, 1.0f), 0);
    ASSERT_GT(m.AnadePunto({30, 30, 20}, 0, 0, {}, 0, true, false, true, "", 0, 1.0f), 0);
    ascensor->SetMotor(&m);
    Coloca(soldado, {10, 10, 0});
    Punto s = Calcula(*ascensor, MODO_APROX_NORMAL);
    ASSERT_EQ(s.r, 0);
    EXPECT_EQ(s.p, (Vector3D{30, 20, 0}));
    EXPECT_EQ(s.angulo, CUARTO);
    EXPECT_EQ(s.pol, En(30, 20));
    ascensor->SetMotor(nullptr);
    ascensor->SetDatosAproximacion(nullptr);
}

TEST_F(AproximadorTest, SeatApproachesFailAtOnceWithoutAFreeSeat)
{
    // No cabin answers: every boat and cabin approach fails at its start.
    const char* definiciones[] = {
        "[ .TIPO ZODIAC .PUNTOS ( [ .POS ( 0 -8 0 ) .ASIENTO 1 ] [ .POS ( 0 8 0 ) .ASIENTO 2 ] ) ]",
        "[ .TIPO PRECONFIGURADO_HABITACULO .PUNTOS ( [ .POS ( 0 -8 0 ) .ASIENTO 1 ] ) ]",
    };
    // A cabin whose seats are all taken.
    class Llena : public CaraHabitaculoAproximacion {
    public:
        bool IsUsable(Bicho*) override { return true; }
        bool IsPlazaOcupada(Bicho*, int32_t) override { return true; }
    } llena;
    for (CaraHabitaculoAproximacion* cara :
         {static_cast<CaraHabitaculoAproximacion*>(nullptr), static_cast<CaraHabitaculoAproximacion*>(&llena)}) {
        PonCaraHabitaculoAproximacion(cara);
        for (const char* definicion : definiciones) {
            SCOPED_TRACE(definicion);
            auto bote = Objetivo(definicion, Caja(5), {30, 30, 0});
            Coloca(soldado, {10, 10, 0});
            EXPECT_EQ(aprox.IniciaAproximacion(Inicio(bote.get(), MODO_APROX_NORMAL)), 1);
            EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_FALLIDO);
            EXPECT_EQ(tool->GetEstado(), PATHTOOL_NINGUNO) << "no route was asked for";
            bote->SetDatosAproximacion(nullptr);
        }
    }
}

TEST_F(AproximadorTest, BoardingSeatPositionNeedsAUsableCabin)
{
    class Usable : public CaraHabitaculoAproximacion {
    public:
        bool IsUsable(Bicho*) override { return true; }
    } usable;
    auto bote = Objetivo("[ .TIPO ZODIAC .PUNTOS ( [ .POS ( 0 -8 0 ) .ASIENTO 1 ] [ .POS ( 8 0 0 ) .ASIENTO 2 ] ) ]",
                         Caja(5), {30, 30, 0}, CUARTO);
    Coloca(soldado, {10, 10, 0});
    Punto s = Calcula(*bote, MODO_APROX_NINGUNO);
    ASSERT_EQ(s.r, 1) << "mode 6 computes nothing, but the carrier is linked";
    struct Caso {
        const char* nombre;
        CaraHabitaculoAproximacion* cara;
        int32_t asiento;
        bool colocado;
        Vector3D punto;
    };
    // Seat 2's point (8, 0) pushed out of the crate to 5.3, turned a quarter: north of the boat.
    const Caso casos[] = {
        {"no usable cabin", nullptr, 2, false, {}},
        {"a seat without a point", &usable, 3, false, {}},
        {"seat 2", &usable, 2, true, {30, 35.3f, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PonCaraHabitaculoAproximacion(c.cara);
        Vector3D p{-1, -1, -1};
        PoligonoMapa* pol = nullptr;
        uint32_t angulo = 7;
        EXPECT_EQ(aprox.CalculaPosicionAsiento(c.asiento, 1, &p, &pol, &angulo), 1);
        if (!c.colocado) {
            EXPECT_EQ(angulo, 7u) << "left alone";
            continue;
        }
        EXPECT_NEAR(p.x, c.punto.x, 1e-3);
        EXPECT_NEAR(p.y, c.punto.y, 1e-3);
        EXPECT_EQ(p.z, 0.0f) << "put on the floor";
        EXPECT_EQ(pol, En(30, 35.3f));
    }
    bote->SetDatosAproximacion(nullptr);
}

TEST_F(AproximadorTest, MovingTargetReplansAndDestroyedTargetFailsNextTick)
{
    auto caja = Objetivo("[ .TIPO SOLIDO_SIMPLE ]", Caja(5), {30, 30, 0});
    Coloca(soldado, {10, 30, 0});
    ASSERT_EQ(aprox.IniciaAproximacion(Inicio(caja.get(), MODO_APROX_NORMAL)), 0);
    ASSERT_EQ(aprox.GetEstado(), APROXIMADOR_EN_CURSO);
    EXPECT_NEAR(tool->GetPuntoDestino().x, 23, 1e-3);

    // Still: the route stays.
    aprox.Actualiza();
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_EN_CURSO);
    EXPECT_NEAR(tool->GetPuntoDestino().x, 23, 1e-3);

    // The crate is pushed 10 east: a new point and route.
    Coloca(*caja, {40, 30, 0});
    aprox.Actualiza();
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_EN_CURSO);
    EXPECT_NEAR(tool->GetPuntoDestino().x, 33, 1e-3);
    EXPECT_NEAR(tool->GetPuntoDestino().y, 30, 1e-3);

    // Destroyed: the next tick fails the approach and stops the route.
    caja->SetDatosAproximacion(nullptr);
    caja.reset();
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_EN_CURSO);
    aprox.Actualiza();
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_FALLIDO);
    EXPECT_EQ(aprox.GetObjetivo(), nullptr);
}

TEST_F(AproximadorTest, StartFailuresAndStops)
{
    auto caja = Objetivo("[ .TIPO SOLIDO_SIMPLE ]", Caja(5), {30, 30, 0});
    Coloca(soldado, {10, 30, 0});
    EXPECT_EQ(aprox.IniciaAproximacion(Inicio(nullptr, MODO_APROX_NORMAL)), 1) << "no target";
    aprox.SetPathTool(nullptr);
    EXPECT_EQ(aprox.IniciaAproximacion(Inicio(caja.get(), MODO_APROX_NORMAL)), 1) << "no path tool";
    aprox.SetPathTool(tool);
    Aproximador sinDueno;
    EXPECT_EQ(sinDueno.Inicializa(nullptr), 1);
    EXPECT_EQ(sinDueno.GetEstado(), APROXIMADOR_FALLIDO);

    ASSERT_EQ(aprox.IniciaAproximacion(Inicio(caja.get(), MODO_APROX_NORMAL)), 0);
    // Only computing is refused while an approach runs.
    Punto s = Calcula(*caja, MODO_APROX_NORMAL);
    EXPECT_EQ(s.r, 1);
    aprox.Detiene();
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_EN_CURSO);
    EXPECT_TRUE(aprox.IsFrenando());
    aprox.Cancela();
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_LLEGADO);
    EXPECT_FALSE(aprox.IsFrenando());
    // An arrived approach stays arrived even when its target goes.
    caja->SetDatosAproximacion(nullptr);
    caja.reset();
    aprox.Actualiza();
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_LLEGADO);
}

// A target that stands on no floor of the world (never placed, or taken out of it while the
// approach runs) gives no point: the approach is refused at its start, and one under way ends
// failed on its next tick instead of waiting for an arrival that cannot come.
TEST_F(AproximadorTest, ATargetOffTheWorldsFloorsFailsTheApproach)
{
    auto caja = Objetivo("[ .TIPO SOLIDO_SIMPLE ]", Caja(5), {30, 30, 0});
    Coloca(soldado, {10, 30, 0});
    PoligonoMapa* suelo = caja->GetPoligono();
    ASSERT_NE(suelo, nullptr);
    caja->SetPoligono(nullptr);
    EXPECT_EQ(aprox.IniciaAproximacion(Inicio(caja.get(), MODO_APROX_NORMAL)), 1);
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_FALLIDO);

    caja->SetPoligono(suelo);
    ASSERT_EQ(aprox.IniciaAproximacion(Inicio(caja.get(), MODO_APROX_NORMAL)), 0);
    ASSERT_EQ(aprox.GetEstado(), APROXIMADOR_EN_CURSO);
    caja->SetPoligono(nullptr);
    aprox.Actualiza();
    EXPECT_EQ(aprox.GetEstado(), APROXIMADOR_FALLIDO);
}

TEST_F(AproximadorTest, SaveRecordRoundTripsAndRefusesWhatItCannotHold)
{
    auto caja = Objetivo("[ .TIPO SOLIDO_SIMPLE ]", Caja(5), {30, 30, 0});
    Coloca(soldado, {10, 30, 0});
    ASSERT_EQ(aprox.IniciaAproximacion(Inicio(caja.get(), MODO_APROX_CRUCE)), 0);
    aprox.Detiene();
    FlujoEscrituraMemoria w(256, 256);
    ASSERT_EQ(aprox.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    const std::vector<uint8_t> bytes(p, p + n);

    struct Caso {
        const char* nombre;
        size_t largo;
        int32_t r;
    };
    const Caso casos[] = {
        {"whole", bytes.size(), 0},
        {"cut in its last byte", bytes.size() - 1, 1},
        {"only the configured byte", 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Aproximador cargado;
        FlujoLecturaMemoria r;
        r.SetDatos(bytes.data(), uint32_t(c.largo));
        EXPECT_EQ(cargado.Serializa(CARGA, &r), c.r);
        EXPECT_EQ(cargado.IsConfigurado(), c.r == 0);
        if (c.r != 0) continue;
        EXPECT_EQ(cargado.GetEstado(), APROXIMADOR_EN_CURSO);
        EXPECT_TRUE(cargado.IsFrenando());
        FlujoEscrituraMemoria otra(256, 256);
        ASSERT_EQ(cargado.Serializa(GRABA, &otra), 0);
        uint32_t m = 0;
        const uint8_t* q = otra.GetDatos(m);
        EXPECT_EQ(std::vector<uint8_t>(q, q + m), bytes) << "saved again the same";
    }
    // A save that fails part way (a full disk) leaves the planner as it was: saved again whole
    // it gives the same bytes.
    {
        FlujoQueFalla lleno(uint32_t(bytes.size() / 2));
        EXPECT_NE(aprox.Serializa(GRABA, &lleno), 0);
        EXPECT_TRUE(aprox.IsConfigurado());
        FlujoEscrituraMemoria otra(256, 256);
        ASSERT_EQ(aprox.Serializa(GRABA, &otra), 0);
        uint32_t m = 0;
        const uint8_t* q = otra.GetDatos(m);
        EXPECT_EQ(std::vector<uint8_t>(q, q + m), bytes);
    }
    // An unconfigured planner writes its configured byte alone.
    Aproximador vacio;
    FlujoEscrituraMemoria v(16, 16);
    ASSERT_EQ(vacio.Serializa(GRABA, &v), 0);
    uint32_t m = 0;
    v.GetDatos(m);
    EXPECT_EQ(m, 1u);
    caja->SetDatosAproximacion(nullptr);
}

}  // namespace

// Windows through the real motor, on a scene of two floors side by side: a room from x = 0 to 100
// at height 60 and the ground outside it from x = 100 to 400 at height 0, both 100 deep. The window
// stands in the room's wall at (100, 50, 60) facing into the room (-x), so that leaving it faces
// +x; its clone stands on the outside of the wall at the same place, over the ground. The soldier stands in the room at (90, 50, 60).
// Windows publish their records through the placement face; the gutter and the cable are cables
// the cable face hands out. With BRDL_SEMILLAS_MOTOR_PEATON=<dir> a flight saved mid-air is
// written there as a seed of the saved-motor fuzz target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "PeatonEnSala.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;

class ColocacionVentanas : public ServiciosColocacionJuego {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override
    {
        auto it = ventanas.find(b);
        return it != ventanas.end() ? &it->second : nullptr;
    }
    std::map<const Bicho*, DatosVentana> ventanas;
};

// The window's ladder: its record and its three occupant counts.
class EscalaVentana : public ServiciosSoportePeaton {
public:
    void AnadeOcupante(Bicho* b, bool, int32_t cuenta) override
    {
        if (b == escala) ++cuentas[cuenta];
    }
    void QuitaOcupante(Bicho* b, bool, int32_t cuenta) override
    {
        if (b == escala && cuentas[cuenta] > 0) --cuentas[cuenta];
    }
    bool IsVarianteEscala(Bicho*) override { return variante; }
    const DatosEscalaMotor* GetDatosEscala(const Bicho* b) override
    {
        return b == escala && conDatos ? &datos : nullptr;
    }
    const Bicho* escala = nullptr;
    DatosEscalaMotor datos;
    int32_t cuentas[3] = {};
    bool variante = false;
    bool conDatos = true;
};

class VentanaPeaton : public prueba::PeatonEnSala, public ServiciosCable, public ServiciosInteraccion {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 100, 60);
        prueba::Caja(malla, 100, 0, 400, 100, 0);
        lista = prueba::CargaEscena(malla.Termina("VENTANA", {}));
        ASSERT_TRUE(lista);
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        fuera = &prueba::Poligono(*lista->GetGeometria(0), 1);
        PonServiciosColocacion(&colocacion);
        PonServiciosCable(this);
        PonServiciosInteraccion(this);
        SetServiciosSoportePeaton(&soporte);
        Soldado();

        Coloca(ventana, "Ventana", sala, {100.0f, 50.0f, 60.0f}, MEDIA_VUELTA);
        Coloca(clon, "Clon", fuera, {100.0f, 50.0f, 60.0f}, 0);
        Coloca(escala, "Escala", fuera, {104.0f, 50.0f, 0.0f}, MEDIA_VUELTA);
        escala.PonTipoCompor(3);
        soporte.escala = &escala;
        soporte.datos.altura = 60.0f;
        soporte.datos.puntoAbajo = {104.0f, 50.0f, 0.0f};
        soporte.datos.poligonoAbajo = fuera;
        soporte.datos.puntoArriba = {104.0f, 50.0f, 60.0f};
        soporte.datos.poligonoArriba = fuera;
        soporte.datos.colgadaDeVentana = 1;
        soporte.datos.ventana = &ventana;
        DatosVentana& d = colocacion.ventanas[&ventana];
        d.banderas = BANDERA_VENTANA_IMPULSO;
        d.salida = {110.0f, 50.0f, 0.0f, fuera};
        d.angulo = 0;
        d.colarse = 1;
        d.inicioSaltoDado = 1;
        d.inicioSalto = {95.0f, 50.0f, 60.0f, sala};
        d.puntoSalto = {150.0f, 50.0f, 0.0f, fuera};
        d.puntoCanalon = {105.0f, 50.0f, 40.0f, fuera};
        d.puntoSuelo = {160.0f, 50.0f, 0.0f, fuera};
        d.canalon = &canalon;
        d.cable = &cable;
        d.enlazada = &clon;
        d.escala = &escala;
        d.entradaEscala = {104.0f, 50.0f, 30.0f, fuera};
        d.anguloEscala = MEDIA_VUELTA;
        DatosVentana& c = colocacion.ventanas[&clon];
        c.esVentana = 0;
        c.enlazada = &ventana;
        c.salida = {90.0f, 50.0f, 60.0f, sala};
        c.angulo = MEDIA_VUELTA;
        c.colarse = 1;

        Tiende(canalon, {{102.0f, 10.0f, 80.0f}, {102.0f, 90.0f, 80.0f}});
        Tiende(cable, {{120.0f, 50.0f, 70.0f}, {300.0f, 50.0f, 70.0f}});
    }
    void TearDown() override
    {
        SetServiciosSoportePeaton(nullptr);
        PonServiciosInteraccion(nullptr);
        PonServiciosCable(nullptr);
        PonServiciosColocacion(nullptr);
        yo.SetMotor(nullptr);
        prueba::PeatonEnSala::TearDown();
    }
    // The soldier afresh in the room at (90, 50, 60), facing out of the window.
    void Soldado()
    {
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        Prepara({"SALTO_VENTANA_T1", "SALTO_VENTANA_T2", "COLARSE_VENTANA_T1", "COLARSE_VENTANA_T2",
                 "SALTA_VENTANA_IMPULSO", "SALTO_BARANDA_T3", "SALTO_BARANDA_T4", "EXPLOSION_0"},
                90.0f);
        yo.PonPosicion({90.0f, 50.0f, 60.0f});
        yo.SetMotor(&motor);
    }
    static void Coloca(Bicho& b, const char* nombre, PoligonoMapa* p, const Vector3D& posicion, uint32_t angulo)
    {
        b.SetNombre(nombre);
        b.PonTipoCompor(TIPO_COMPOR_VENTANA);
        b.SetPoligono(p);
        b.PonPosicion(posicion);
        b.SetAngulo(angulo);
    }
    // A straight cable between its nodes, no height above them.
    static void Tiende(Cable& c, const std::vector<Vector3D>& puntos)
    {
        c.nodos.clear();
        for (const Vector3D& p : puntos) {
            NodoCable n;
            n.x = p.x;
            n.y = p.y;
            n.z = p.z;
            const NodoCable& a = c.nodos.empty() ? n : c.nodos.front();
            n.distancia = (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y);
            c.nodos.push_back(n);
        }
        for (size_t i = 0; i + 1 < c.nodos.size(); ++i)
            c.nodos[i].longitud = std::hypot(c.nodos[i + 1].x - c.nodos[i].x, c.nodos[i + 1].y - c.nodos[i].y);
        c.numNodos = static_cast<int32_t>(c.nodos.size());
        c.configurado = 1;
    }

    // ServiciosCable: every creature may hang.
    bool PuedeColgarse(Bicho*) override { return true; }
    // ServiciosInteraccion: whether a window is open.
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == &ventana ? &interaccion : nullptr; }

    // Ticks while the motor is moving, at most `maximo`; the states seen, in order.
    std::vector<int32_t> Anda(int32_t maximo = 200)
    {
        std::vector<int32_t> estados{motor.GetEstadoPeaton()};
        for (int32_t i = 0; i < maximo && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
            motor.InicioTick();
            if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
        }
        return estados;
    }
    // Ticks until the state changes (at most `maximo`).
    void HastaSalirDe(int32_t estado, int32_t maximo = 200)
    {
        for (int32_t i = 0; i < maximo && motor.GetEstadoPeaton() == estado; ++i) motor.InicioTick();
    }
    DatosVentana& Datos() { return colocacion.ventanas[&ventana]; }
    std::vector<uint8_t> Graba(MotorPeaton& m)
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
    }

    PoligonoMapa* fuera = nullptr;
    ColocacionVentanas colocacion;
    DatosVentana interaccion;
    Bicho ventana, clon, escala;
    Cable canalon, cable;
    EscalaVentana soporte;
};

// A jump through the window lands on the landing point when it lies at most 3 units above the
// floor there, the move done; any higher, the character falls from it with "SALTO_BARANDA_T3".
TEST_F(VentanaPeaton, ALandingUpTo3UnitsAboveTheFloorCountsAsFloor)
{
    struct Caso {
        float altura;
        int32_t estado;
        int32_t estadoMotor;
    } const casos[] = {
        {0.0f, EP_FINALIZANDO, MOV_TERMINADO},
        {3.0f, EP_FINALIZANDO, MOV_TERMINADO},
        {3.5f, EP_CAYENDO, MOV_EN_CURSO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.altura);
        Soldado();
        Datos().puntoSalto.z = c.altura;
        ASSERT_TRUE(motor.SaltaPorVentana(&ventana));
        EXPECT_EQ(motor.GetActividad(), ACT_AIRE);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_SALTANDO_TRANSFER);
        EXPECT_EQ(yo.GetAngulo(), 0u) << "placed at the window facing out";
        HastaSalirDe(EP_VENTANA_SALTO_T1);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_SALTO_T2);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
        EXPECT_EQ(yo.GetPoligono(), fuera);
        HastaSalirDe(EP_VENTANA_SALTO_T2);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        if (c.estado == EP_FINALIZANDO) {
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f) << "on the floor";
            EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
            EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
        } else {
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, c.altura);
            EXPECT_EQ(motor.GetAnimacionActual(), ANIM_SALTO_BARANDA_T3);
            EXPECT_TRUE(motor.IsBloqueado()) << "a fall that may go under water";
        }
    }
}

// Squeezing through into a window ends at the height of the floor at the pass point; into a clone
// at the pass point's own height.
TEST_F(VentanaPeaton, ACloneWindowKeepsThePassPointsHeight)
{
    struct Caso {
        const char* que;
        uint8_t esVentana;
        float alturaPaso;
    } const casos[] = {
        {"window", 1, 0.0f},
        {"clone", 0, 2.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Soldado();
        Datos().esVentana = c.esVentana;
        Datos().salida.z = 2.0f;
        ASSERT_TRUE(motor.ColarsePorVentana(&ventana));
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_COLANDOSE_T1);
        EXPECT_EQ(motor.GetAnimacionActual(), ANIM_COLARSE_VENTANA_T1);
        HastaSalirDe(EP_VENTANA_COLANDOSE_T1);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_COLANDOSE_T2);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 110.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, c.alturaPaso);
        HastaSalirDe(EP_VENTANA_COLANDOSE_T2);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    }
}

// Onto the gutter: hanging at the point of the gutter nearest the character at its hanging height,
// registered on it; letting go (here because the character dies) drops it 40 units at once, off
// the gutter, falling.
TEST_F(VentanaPeaton, LettingGoOfTheGutterDrops40UnitsAtOnce)
{
    ASSERT_TRUE(motor.SaltaPorVentana2(&ventana));
    EXPECT_EQ(motor.GetAnimacionActual(), ANIM_SALTO_VENTANA_T1);
    // The take-off starts beyond the jump start point by its own reach, facing out.
    Vector3D alcance;
    yo.GetDesplazamientoAnimacion(ANIM_SALTO_VENTANA_T1, alcance);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 95.0f + alcance.y);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 50.0f);
    EXPECT_EQ(yo.GetAngulo(), 0u);
    EXPECT_EQ(Anda(), (std::vector<int32_t>{EP_VENTANA_SALTO_T1, EP_VENTANA_SALTO_T2_B, EP_CANALON_QUIETO}));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetActividad(), ACT_CANALON);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_PASANDO_CANALON);
    EXPECT_FALSE(motor.IsMovimientoLibre());
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 102.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 50.0f);
    const float colgado = 80.0f - motor.GetAlturaNormal();
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, colgado);
    EXPECT_EQ(canalon.GetBichos(), std::vector<Bicho*>{&yo});
    EXPECT_TRUE(motor.IsEnBarandaSobreTransitable());

    // A death while hanging lets go through the motor's face.
    ServiciosMuerteJuego muerte;
    muerte.CaeDeCanalon(&yo);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, colgado - 40.0f);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    EXPECT_EQ(motor.GetAnimacionActual(), ANIM_SALTO_BARANDA_T3);
    EXPECT_TRUE(canalon.GetBichos().empty());
    EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), -1.0f);
}

// Letting go is refused above a floor that is not walkable or a wire fence; from the gutter the
// character climbs back in only while the window is not in use, and is then off the gutter.
TEST_F(VentanaPeaton, TheGutterIsLeftOnlyOverAFloorThatAllowsIt)
{
    struct Caso {
        const char* que;
        uint32_t quita;
        uint32_t pon;
        bool suelta;
    } const casos[] = {
        {"walkable", 0, 0, true},
        {"not walkable", POLIGONO_TRANSITABLE, 0, false},
        {"wire fence", 0, POLIGONO_ALAMBRADA, false},
    };
    const uint32_t flags = fuera->flags;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Soldado();
        ASSERT_TRUE(motor.SaltaPorVentana2(&ventana));
        Anda();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_CANALON_QUIETO);
        fuera->flags = (flags & ~c.quita) | c.pon;
        const float z = yo.GetPosicion().z;
        motor.SaltaBaranda();
        EXPECT_EQ(motor.GetEstadoPeaton() == EP_CAYENDO, c.suelta);
        if (!c.suelta) {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, z);
        }
        fuera->flags = flags;
        canalon.QuitaBicho(&yo);
    }
    for (const uint8_t abierta : {1, 0}) {
        SCOPED_TRACE(abierta ? "window in use" : "window free");
        Soldado();
        ASSERT_TRUE(motor.SaltaPorVentana2(&ventana));
        Anda();
        interaccion.abierta = abierta;
        EXPECT_EQ(motor.SaltaDesdeBaranda(&ventana), abierta == 0);
        if (abierta) {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        } else {
            EXPECT_EQ(Anda(), (std::vector<int32_t>{EP_CANALON_A_VENTANA, EP_FINALIZANDO}));
            EXPECT_FLOAT_EQ(yo.GetPosicion().x, 110.0f) << "on the window's pass point";
            EXPECT_TRUE(canalon.GetBichos().empty()) << "no longer hanging from the gutter";
            EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        }
        canalon.QuitaBicho(&yo);
        interaccion.abierta = 0;
    }
}

// A character made helpless while hanging from the gutter, or on its way to it, starts the
// falling part of the wounded fall from a cable; on the way it reaches the gutter at once and
// does not take hold.
TEST_F(VentanaPeaton, HelplessOnTheGutterFallsWounded)
{
    ASSERT_TRUE(motor.SaltaPorVentana2(&ventana));
    Anda();
    ASSERT_EQ(motor.GetActividad(), ACT_CANALON);
    motor.CaeIndefenso();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAE_HERIDO_CABLE_T2);
    canalon.QuitaBicho(&yo);

    Soldado();
    ASSERT_TRUE(motor.SaltaPorVentana2(&ventana));
    HastaSalirDe(EP_VENTANA_SALTO_T1);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_SALTO_T2_B);
    ASSERT_GT(motor.GetCuentaAnimacion(), 1);
    motor.SetInmovilizado(true);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAE_HERIDO_CABLE_T2);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 102.0f) << "on the gutter's line";
    EXPECT_TRUE(canalon.GetBichos().empty());
}

// Climbing out onto the cable puts the character at the cable's end nearer to it, facing along
// the cable, stopped on it, whichever way round the cable runs.
TEST_F(VentanaPeaton, ClimbingOutOntoTheCableStopsAtItsNearerEnd)
{
    struct Caso {
        const char* que;
        std::vector<Vector3D> nodos;
    } const casos[] = {
        {"first node nearer", {{120.0f, 50.0f, 70.0f}, {300.0f, 50.0f, 70.0f}}},
        {"last node nearer", {{300.0f, 50.0f, 70.0f}, {120.0f, 50.0f, 70.0f}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Soldado();
        Tiende(cable, c.nodos);
        motor.SalPorVentana(&ventana);
        ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 95.0f) << "at the jump start point";
        EXPECT_EQ(Anda(), (std::vector<int32_t>{EP_VENTANA_CRUZANDO_T1, EP_VENTANA_CRUZANDO_T2, EP_BARRA_QUIETO}));
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 120.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 70.0f - motor.GetAlturaNormal());
        EXPECT_EQ(yo.GetAngulo(), 0u) << "facing along the cable, away from its end";
        EXPECT_EQ(motor.GetActividad(), ACT_BARRA);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_PASANDO_CABLE);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetAnimacionActual(), ANIM_PARAR_EN_BARRA);
        EXPECT_EQ(cable.GetBichos(), std::vector<Bicho*>{&yo});
        cable.QuitaBicho(&yo);
    }
}

// From the cable back in through a window nobody uses: placed at the window's pass point on the
// next tick, on foot; a window in use (open) refuses and the character keeps hanging.
TEST_F(VentanaPeaton, FromTheCableInThroughAWindowNobodyUses)
{
    for (const uint8_t abierta : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(abierta ? "in use" : "free");
        Soldado();
        cable.QuitaBicho(&yo);
        motor.SalPorVentana(&ventana);
        Anda();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO);
        interaccion.abierta = abierta;
        motor.PasaACable(&ventana);
        if (abierta) {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
            EXPECT_EQ(motor.GetActividad(), ACT_BARRA);
            continue;
        }
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_CRUZADO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_SALTANDO_TRANSFER);
        motor.InicioTick();
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 110.0f) << "at the window's pass point";
        EXPECT_EQ(yo.GetPoligono(), fuera);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    }
    interaccion.abierta = 0;
    cable.QuitaBicho(&yo);
}

// Climbing out onto the window's ladder: placed at the window, then at the ladder's entry facing
// it, then still on the ladder with layer-4 code 12 on a ladder whose variant byte is set (11
// otherwise), counted once among those on it. A ladder that publishes no record refuses.
TEST_F(VentanaPeaton, ClimbingOutOntoTheLaddersEntryEndsStillOnIt)
{
    for (const bool variante : {false, true}) {
        SCOPED_TRACE(variante ? "variant ladder" : "plain ladder");
        Soldado();
        soporte.variante = variante;
        soporte.cuentas[OCUPANTES_QUIETOS] = 0;
        ASSERT_TRUE(motor.SalDeVentanaAEscala(&ventana));
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_A_ESCALA_T1);
        EXPECT_EQ(motor.GetAnimacionActual(), ANIM_SALIR_VENTANA_A_ESCALA_T1);
        EXPECT_FALSE(motor.IsMovimientoLibre());
        HastaSalirDe(EP_VENTANA_A_ESCALA_T1);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_A_ESCALA_T2);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 104.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 30.0f);
        EXPECT_EQ(yo.GetAngulo(), MEDIA_VUELTA);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_ESCALANDO);
        EXPECT_EQ(motor.GetPeticion().GetUltimaBase(), variante ? 12 : 11);
        HastaSalirDe(EP_VENTANA_A_ESCALA_T2);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_QUIETO);
        EXPECT_EQ(motor.GetActividad(), ACT_ESCALA);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetEscalaActual(), &escala);
        EXPECT_EQ(soporte.cuentas[OCUPANTES_QUIETOS], 1);
    }
    Soldado();
    soporte.conDatos = false;
    EXPECT_FALSE(motor.SalDeVentanaAEscala(&ventana));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    soporte.conDatos = true;
}

// Each move refuses (state word 3, the character where it stood) without the window's record, the
// element it leaves by, the jump start point or the squeeze byte, and out of free movement.
TEST_F(VentanaPeaton, AMoveWithoutWhatItNeedsIsRefused)
{
    enum Movimiento { SALTO, CANALON, CABLE, COLARSE, IMPULSO };
    struct Caso {
        const char* que;
        Movimiento movimiento;
        void (*quita)(DatosVentana&);
    } const casos[] = {
        {"gutter without gutter", CANALON, [](DatosVentana& d) { d.canalon = nullptr; }},
        {"gutter without start point", CANALON, [](DatosVentana& d) { d.inicioSaltoDado = 0; }},
        {"cable without cable", CABLE, [](DatosVentana& d) { d.cable = nullptr; }},
        {"cable without start point", CABLE, [](DatosVentana& d) { d.inicioSaltoDado = 0; }},
        {"squeeze without the byte", COLARSE, [](DatosVentana& d) { d.colarse = 0; }},
        {"run-up without the flag", IMPULSO, [](DatosVentana& d) { d.banderas = 0; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Soldado();
        DatosVentana guardado = Datos();
        c.quita(Datos());
        switch (c.movimiento) {
        case SALTO: motor.SaltaPorVentana(&ventana); break;
        case CANALON: motor.SaltaPorVentana2(&ventana); break;
        case CABLE: motor.SalPorVentana(&ventana); break;
        case COLARSE: motor.ColarsePorVentana(&ventana); break;
        case IMPULSO: motor.SaltaPorVentanaConImpulso(&ventana); break;
        }
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 90.0f);
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
        Datos() = guardado;
    }
    Bicho nada;
    Soldado();
    EXPECT_FALSE(motor.SaltaPorVentana(&nada));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    Soldado();
    ASSERT_TRUE(motor.SetEstado(EP_PEGADO_PARED));
    EXPECT_FALSE(motor.SaltaPorVentana(&ventana));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    // The run-up jump ignores a busy character rather than refusing it.
    Soldado();
    ASSERT_TRUE(motor.SetEstado(EP_PEGADO_PARED));
    motor.SaltaPorVentanaConImpulso(&ventana);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PEGADO_PARED);
}

// A body thrown out of a window flies for 8 frames of progress when the ground lies 55 or more
// below the pass point, 5 from 35, else 1; out of a clone it falls at once; a window that neither
// allows a run-up nor is a clone refuses it.
TEST_F(VentanaPeaton, AThrownBodyFlies8_5Or1FramesByDropHeight)
{
    struct Caso {
        float caida;
        int32_t frames;
    } const casos[] = {{60.0f, 8}, {55.0f, 8}, {54.5f, 5}, {35.0f, 5}, {34.5f, 1}, {0.0f, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caida);
        Soldado();
        Datos().salida.z = c.caida;
        motor.SaltaAObjeto(&ventana);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_CUERPO_LANZADO_VENTANA);
        EXPECT_EQ(motor.GetCuentaAnimacion(), c.frames);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_CAYENDO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f) << "out where the clone stands";
        // The first tick of the flight advances along the clone's heading (+x) by the flight's step.
        motor.InicioTick();
        EXPECT_NEAR(yo.GetPosicion().x - 100.0f, (50.0f - 38.5f) / (c.frames + 2.7), 1e-4);
    }
    Soldado();
    motor.SaltaAObjeto(&clon);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CUERPO_CAYENDO_VENTANA);
    EXPECT_EQ(motor.GetCuentaAnimacion(), 5);
    Soldado();
    Datos().banderas = 0;
    motor.SaltaAObjeto(&ventana);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
}

// A flight whose step exceeds 0.2 units starts slowly: progress 0.1 a tick up to 0.3, then 0.7;
// a shorter one goes 0.7 a tick from the start. It ends on the ground point.
TEST_F(VentanaPeaton, FlightProgressGoes0_1Then0_7)
{
    struct Caso {
        float xSuelo;
        std::vector<float> progreso;
    } const casos[] = {
        {160.0f, {0.1f, 0.2f, 0.3f, 1.0f, 1.7f}},
        {140.0f, {0.7f, 1.4f, 2.1f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.xSuelo);
        Soldado();
        Datos().puntoSuelo.x = c.xSuelo;
        Datos().salida.z = 60.0f;
        motor.SaltaAObjeto(&ventana);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_CUERPO_LANZADO_VENTANA);
        for (const float p : c.progreso) {
            motor.InicioTick();
            EXPECT_NEAR(motor.GetProgresoVuelo(), p, 1e-5);
        }
        HastaSalirDe(EP_CUERPO_LANZADO_VENTANA);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, c.xSuelo);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    }
}

// The run-up jump takes off from the window, flies from the pass point 20 lower toward the ground
// point and lands there with "SALTO_BARANDA_T4"; a ground point above the floor makes it fall.
TEST_F(VentanaPeaton, TheRunUpJumpLandsOnTheGroundPointOrFalls)
{
    struct Caso {
        float alturaSuelo;
        int32_t estado;
        int32_t animacion;
    } const casos[] = {
        {0.0f, EP_FINALIZANDO, ANIM_SALTO_BARANDA_T4},
        {10.0f, EP_CAYENDO, ANIM_SALTO_BARANDA_T3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alturaSuelo);
        Soldado();
        Datos().salida.z = 60.0f;
        Datos().puntoSuelo.z = c.alturaSuelo;
        motor.SaltaPorVentanaConImpulso(&ventana);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_SALTO_LARGO_T1);
        EXPECT_EQ(motor.GetAnimacionActual(), ANIM_SALTO_VENTANA_T1);
        HastaSalirDe(EP_VENTANA_SALTO_LARGO_T1);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_VENTANA_SALTO_IMPULSO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 110.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 40.0f);
        EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), -2.0f);
        HastaSalirDe(EP_VENTANA_SALTO_IMPULSO);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        EXPECT_EQ(motor.GetAnimacionActual(), c.animacion);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 160.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, c.alturaSuelo);
    }
}

// A flight saved mid-air loads into a fresh motor and saves the same bytes, and goes on from there.
TEST_F(VentanaPeaton, AFlightSavedMidAirLoadsAndGoesOn)
{
    MundoGrabaCargaBichos mundo({&yo, &ventana, &clon}, lista->GetGeometria(0));
    Datos().salida.z = 60.0f;
    motor.SaltaAObjeto(&ventana);
    motor.InicioTick();
    motor.InicioTick();
    const std::vector<uint8_t> antes = Graba(motor);
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream salida(std::string(dir) + "/peaton_volando_de_ventana", std::ios::binary);
        salida.write(reinterpret_cast<const char*>(antes.data()), static_cast<std::streamsize>(antes.size()));
    }
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, antes), 0);
    EXPECT_EQ(Graba(cargado), antes);
    EXPECT_FLOAT_EQ(cargado.GetProgresoVuelo(), motor.GetProgresoVuelo());
    motor.InicioTick();
    cargado.InicioTick();
    EXPECT_FLOAT_EQ(cargado.GetProgresoVuelo(), motor.GetProgresoVuelo());
}

}  // namespace

// The cursor actions of looking at the world: watching a zone, the ambush post, watching from a
// window, the binoculars and examining, on the order test world.
#include <gtest/gtest.h>

#include <vector>

#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/AccionCursorVigilancia.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using prueba_acciones::Personaje;

constexpr int32_t ARMA_PISTOLA = 1;
constexpr int32_t CAPACIDAD_PISTOLA = 6;

// A motor whose current ladder and hook rope the test sets.
class MotorColgado : public Motor {
public:
    Bicho* GetEscalaActual() override { return escala; }
    Bicho* GetCuerdaActual() override { return cuerda; }
    Bicho* escala = nullptr;
    Bicho* cuerda = nullptr;
};

bool s_red = false;
bool EnRed() { return s_red; }

class AccionesCursorVigilancia : public prueba_acciones::AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        s_red = false;
        PonDuenosPersonajes(&EnRed);
        yo.bicho.SetPosicion({5.0f, 5.0f, 0.0f}, GetPoligono(0, 0), 0);
        volumen.SetCilindro(90.0f, 12.0f);
        yo.bicho.SetVolumenColision(&volumen);
    }
    void TearDown() override
    {
        yo.bicho.SueltaVolumenColision();
        yo.bicho.SetMotor(nullptr);
        PonDuenosPersonajes(nullptr);
        AccionesCursor::TearDown();
    }
    // A bicho of a behaviour kind standing on a polygon of a scene.
    void Pon(Bicho& b, int32_t tipo, float x, int32_t escena, int32_t poligono)
    {
        b.SetTipoCompor(tipo, &datos);
        b.SetEscenario(escena);
        b.SetPosicion({x, 5.0f, 0.0f}, GetPoligono(escena, poligono), 0);
    }
    void Arma(int32_t municion)
    {
        yo.Palabra(PALABRA_HABILIDADES) |= HABILIDAD_ARMADO;
        yo.parametros.tipoArma = ARMA_PISTOLA;
        yo.parametros.PonCapacidad(CAPACIDAD_PISTOLA);
        yo.parametros.municionPistola = municion;
    }

    Personaje yo;
    VolumenColision volumen;
    int32_t datos[16] = {};
};

// ---- Watching a zone and the ambush post -------------------------------------------------------

// Watching a zone: a click or a double click on the floor watches the point (never running), a right
// click watches as the character stands, whatever it does. At a post only the right click acts:
// with Ctrl alone it watches a point of the post's scene when the weapon has ammunition, and
// otherwise sends nothing; any other right click leaves the post.
TEST_F(AccionesCursorVigilancia, ZoneWatchAndAmbushPostClicks)
{
    AccionCursorVigilaZona zona;
    ASSERT_EQ(zona.InicializaFila(nullptr), 0);
    AccionCursorApostado apostado;
    ASSERT_EQ(apostado.InicializaFila(nullptr), 0);
    const PuntoCursor aqui = Punto(15.0f, 5.0f, 0, 1);
    const PuntoCursor otraEscena = Punto(115.0f, 5.0f, 1, 1);
    const PuntoCursor sinSuelo = Punto(15.0f, 5.0f, 0, -1);
    struct Caso {
        const char* que;
        AccionCursor* accion;
        int32_t evento;
        PuntoCursor punto;
        int32_t teclas;
        int32_t municion;
        int32_t orden;
        int32_t correr;
    } const casos[] = {
        {"zone: click", &zona, RATON_CLIC, aqui, 0, 0, V_VIGILA_ZONA, 0},
        {"zone: double click does not run", &zona, RATON_DOBLE_CLIC, aqui, 0, 0, V_VIGILA_ZONA, 0},
        {"zone: click off the floor", &zona, RATON_CLIC, sinSuelo, 0, 0, V_NULO, 0},
        {"zone: right click", &zona, RATON_SUELTA_DERECHO, sinSuelo, 2, 0, V_VIGILA_COMO_ESTES, 0},
        {"post: click does nothing", &apostado, RATON_CLIC, aqui, 0, 5, V_NULO, 0},
        {"post: Ctrl right click, loaded", &apostado, RATON_SUELTA_DERECHO, aqui, 2, 5, V_VIGILA_ZONA, 0},
        {"post: Ctrl right click, no ammunition", &apostado, RATON_SUELTA_DERECHO, aqui, 2, 0, V_NULO, 0},
        {"post: Ctrl right click, another scene", &apostado, RATON_SUELTA_DERECHO, otraEscena, 2, 5, V_NULO, 0},
        {"post: Ctrl right click off the floor", &apostado, RATON_SUELTA_DERECHO, sinSuelo, 2, 5, V_DESAPOSTATE, 0},
        {"post: plain right click", &apostado, RATON_SUELTA_DERECHO, aqui, 0, 5, V_DESAPOSTATE, 0},
        {"post: Ctrl and Shift right click", &apostado, RATON_SUELTA_DERECHO, aqui, 3, 5, V_DESAPOSTATE, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Arma(c.municion);
        c.accion->ProcesaRaton(Evento(c.evento, c.punto, c.teclas), &yo.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.orden);
        EXPECT_EQ(o.correr, c.correr);
        if (c.orden == V_VIGILA_ZONA) {
            EXPECT_FLOAT_EQ(o.Get<ParametrosPunto>()->pos.x, 15.0f);
        }
    }
    EXPECT_EQ(zona.GetCursor(aqui, &yo.bicho), AccionCursorVigilaZona::CURSOR);
    EXPECT_EQ(apostado.GetCursor(aqui, &yo.bicho), AccionCursorApostado::CURSOR);
}

// ---- Watching from a window --------------------------------------------------------------------

// The row's four words make the cursors and the orders; every right click sends the stop order, also
// while the character walks; a click off any window walks to the floor (running on a double
// click). The four words are saved after the base byte.
TEST_F(AccionesCursorVigilancia, WindowWatchStopsOnEveryRightClickAndSavesItsWords)
{
    AccionCursorVigilaEnVentana ventana;
    ASSERT_EQ(ventana.InicializaFila(FilasAccionesCursor[AccionCursorVigilaEnVentana::INDICE].parametros), 0);
    EXPECT_EQ(ventana.GetOrdenBicho(), V_VIGILA_EN_VENTANA);
    EXPECT_EQ(ventana.GetOrdenClicDerecho(), V_DEJA_DE_VIGILAR_EN_VENTANA);
    const PuntoCursor suelo = Punto(15.0f, 5.0f, 0, 1);
    EXPECT_EQ(ventana.GetCursor(suelo, &yo.bicho), 73);
    for (uint32_t estado : {0u, ESTADO_YENDO_A_PUNTO}) {
        yo.Palabra(PALABRA_ESTADO) = estado;
        ventana.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, suelo), &yo.bicho);
        EXPECT_EQ(Enviada().tipo, V_DEJA_DE_VIGILAR_EN_VENTANA);
    }
    ventana.ProcesaRaton(Evento(RATON_DOBLE_CLIC, suelo), &yo.bicho);
    const Orden o = Enviada();
    EXPECT_EQ(o.tipo, V_VETE_A_PUNTO);
    EXPECT_EQ(o.correr, 1);

    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return ventana.Serializa(d, f); });
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 73, 0, 0, 0, 72, 0, 0, 0, 149, 0, 0, 0, 150, 0, 0, 0}));
    AccionCursorVigilaEnVentana leida;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(leida.GetOrdenClicDerecho(), V_DEJA_DE_VIGILAR_EN_VENTANA);
}

// ---- The binoculars ----------------------------------------------------------------------------

// Only a soldier or a window in sight is a target; a pick on a soldier's window dummy targets the
// soldier. A click watches it, a double click does nothing, and the binoculars go away when the right
// button is pressed, not when it is released.
TEST_F(AccionesCursorVigilancia, BinocularsTargetSoldiersAndPutAwayOnPress)
{
    AccionCursorMiraConPrismaticos prismaticos;
    ASSERT_EQ(prismaticos.InicializaFila(nullptr), 0);
    Bicho soldado, patrullero, puerta, otro;
    Pon(soldado, 30, 25.0f, 0, 2);
    Pon(patrullero, 8, 15.0f, 0, 1);
    Pon(puerta, 2, 15.0f, 0, 1);
    Pon(otro, 0, 15.0f, 0, 1);
    struct Caso {
        const char* que;
        Bicho* bicho;
        bool valido;
    } const casos[] = {
        {"a soldier", &soldado, true}, {"a patrolling soldier", &patrullero, true},
        {"a door", &puerta, false},    {"another character", &otro, false},
        {"a point", nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const PuntoCursor p = Punto(15.0f, 5.0f, 0, 1, c.bicho);
        EXPECT_EQ(prismaticos.GetCursor(p, &yo.bicho), c.valido ? 90 : 91);
        prismaticos.ProcesaRaton(Evento(RATON_CLIC, p), &yo.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.valido ? V_MIRA_CON_PRISMATICOS : V_NULO);
        if (c.valido) {
            EXPECT_EQ(o.Get<ParametrosBicho>()->bicho, c.bicho);
        }
    }

    Dummy dummy;
    dummy.dueno = &soldado;
    PuntoCursor enDummy = Punto(25.0f, 5.0f, 0, 2);
    enDummy.DummyCursor = &dummy;
    prismaticos.ProcesaRaton(Evento(RATON_CLIC, enDummy), &yo.bicho);
    const Orden o = Enviada();
    EXPECT_EQ(o.tipo, V_MIRA_CON_PRISMATICOS);
    EXPECT_EQ(o.Get<ParametrosBicho>()->bicho, &soldado);
    prismaticos.ProcesaRaton(Evento(RATON_DOBLE_CLIC, enDummy), &yo.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO);
    prismaticos.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, enDummy), &yo.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO);
    prismaticos.ProcesaRaton(Evento(AccionCursorMiraConPrismaticos::RATON_PULSA_DERECHO, enDummy), &yo.bicho);
    EXPECT_EQ(Enviada().tipo, V_GUARDA_PRISMATICOS);
    EXPECT_TRUE(prismaticos.IsCancelablePorClicDerecho(&yo.bicho));
}

// ---- Examining ---------------------------------------------------------------------------------

// One's own character is refused, another player character is examined (cursor 39 on current side
// 0); an examinable bicho's cursor follows its kind; a carried body cannot be examined in a network
// game; without the inventory screen's consent there is no order for a plain bicho.
TEST_F(AccionesCursorVigilancia, ExaminingTargetsAndCursors)
{
    AccionCursorExaminaBicho examina;
    ASSERT_EQ(examina.InicializaFila(nullptr), 0);
    EXPECT_TRUE(examina.IsValidoSobreAliados());
    Personaje compa;
    compa.bicho.SetBandoActual(0);
    compa.bicho.SetPosicion({15.0f, 5.0f, 0.0f}, GetPoligono(0, 1), 0);
    yo.bicho.SetMochila(new Mochila);
    ASSERT_EQ(yo.bicho.GetMochila()->Inicializa(&yo.bicho, 4, 4, 0), 0);
    compa.bicho.SetMochila(new Mochila);
    ASSERT_EQ(compa.bicho.GetMochila()->Inicializa(&compa.bicho, 4, 4, 0), 0);
    compa.bicho.SetEstado(PALABRA_COMPOR_1, AccionCursorExaminaBicho::CLASE_INVENTARIO);
    yo.bicho.SetEstado(PALABRA_COMPOR_1, AccionCursorExaminaBicho::CLASE_INVENTARIO);

    EXPECT_FALSE(examina.IsValidoSobreBicho(&yo.bicho, &yo.bicho));
    EXPECT_EQ(examina.GetCursor(Punto(15.0f, 5.0f, 0, 1, &compa.bicho), &yo.bicho), 39);
    examina.ProcesaRaton(Evento(RATON_CLIC, Punto(15.0f, 5.0f, 0, 1, &compa.bicho)), &yo.bicho);
    EXPECT_EQ(Enviada().tipo, V_EXAMINA_BICHO);

    // Carried: examined alone, refused in a network game.
    compa.bicho.SetPortador(&yo.bicho);
    EXPECT_TRUE(examina.IsValidoSobreBicho(&compa.bicho, &yo.bicho));
    s_red = true;
    EXPECT_FALSE(examina.IsValidoSobreBicho(&compa.bicho, &yo.bicho));
    s_red = false;
    compa.bicho.SetPortador(nullptr);
    // Items closed, or the inventory may not open.
    compa.bicho.SetEstado(PALABRA_ENTIDAD, AccionCursorExaminaBicho::VIDA_SIN_INVENTARIO);
    EXPECT_FALSE(examina.IsValidoSobreBicho(&compa.bicho, &yo.bicho));
    compa.bicho.SetEstado(PALABRA_ENTIDAD, 0);
    servicios.abreInventario = false;
    EXPECT_FALSE(examina.IsValidoSobreBicho(&compa.bicho, &yo.bicho));
    servicios.abreInventario = true;

    struct Caso {
        int32_t tipo;
        int32_t bando;
        int32_t cursor;
        int32_t orden;
    } const casos[] = {
        {20, 1, 38, V_EXAMINA_BICHO}, {43, 1, 38, V_EXAMINA_BICHO}, {63, 1, 38, V_EXAMINA_BICHO},
        {79, 1, 38, V_EXAMINA_BICHO}, {95, 1, 38, V_EXAMINA_BICHO}, {30, 1, 39, V_EXAMINA_BICHO},
        {8, 1, 39, V_EXAMINA_BICHO},  {52, 1, 40, V_EXAMINA_BICHO}, {68, 1, 36, V_EXAMINA_INTERRUPTOR},
        {77, 1, 36, V_EXAMINA_BICHO}, {77, 0, 39, V_EXAMINA_BICHO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Bicho b;
        Pon(b, c.tipo, 15.0f, 0, 1);
        b.SetBandoActual(c.bando);
        b.SetEstado(PALABRA_COMPOR_1, AccionCursorExaminaBicho::CLASE_EXAMINABLE);
        const PuntoCursor p = Punto(15.0f, 5.0f, 0, 1, &b);
        EXPECT_EQ(examina.GetCursor(p, &yo.bicho), c.cursor);
        examina.ProcesaRaton(Evento(RATON_CLIC, p), &yo.bicho);
        EXPECT_EQ(Enviada().tipo, c.orden);
        servicios.palabras.erase(&b);
    }
    yo.bicho.SetMochila(nullptr);
    compa.bicho.SetMochila(nullptr);
}

// A window is looked through in the way the character's mode asks: from a ladder or a hook rope only
// with the motor's ladder or rope (else nothing is sent), from a cable, from a facade or standing.
// The right click stops: a facade look always with 205; otherwise 21 while walking or on a ladder
// or a rope, else 97. A click off any target walks only standing or crouched.
TEST_F(AccionesCursorVigilancia, ExaminingWindowsByModeAndRightClicks)
{
    AccionCursorExaminaBicho examina;
    ASSERT_EQ(examina.InicializaFila(nullptr), 0);
    MotorColgado motor;
    yo.bicho.SetMotor(&motor);
    Bicho ventana, escala, cuerda;
    Pon(ventana, 1, 15.0f, 0, 1);
    ventana.SetEstado(PALABRA_COMPOR_1, AccionCursorExaminaBicho::CLASE_EXAMINABLE);
    const PuntoCursor p = Punto(15.0f, 5.0f, 0, 1, &ventana);
    struct Caso {
        int32_t modo;
        Bicho* escalaMotor;
        Bicho* cuerdaMotor;
        int32_t orden;
        int32_t derecho;
    } const casos[] = {
        {2, &escala, nullptr, V_MIRAR_POR_VENTANA_DESDE_ESCALA, V_DEJA_DE_IR},
        {2, nullptr, nullptr, V_NULO, V_DEJA_DE_EXAMINAR},
        {41, nullptr, &cuerda, V_MIRAR_POR_VENTANA_DESDE_GARFIO, V_DEJA_DE_IR},
        {41, nullptr, nullptr, V_NULO, V_DEJA_DE_EXAMINAR},
        {3, nullptr, nullptr, V_ASOMATE_A_TRANSFER_EN_CABLE, V_DEJA_DE_EXAMINAR},
        {36, nullptr, nullptr, V_ASOMATE_A_TRANSFER_EN_PARED, V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED},
        {37, &escala, nullptr, V_ASOMATE_A_TRANSFER_EN_PARED, V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED},
        {1, nullptr, nullptr, V_ASOMATE_A_TRANSFER, V_DEJA_DE_EXAMINAR},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        yo.bicho.SetEstadoFisico(c.modo);
        motor.escala = c.escalaMotor;
        motor.cuerda = c.cuerdaMotor;
        examina.ProcesaRaton(Evento(RATON_CLIC, p), &yo.bicho);
        EXPECT_EQ(Enviada().tipo, c.orden);
        examina.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, p), &yo.bicho);
        EXPECT_EQ(Enviada().tipo, c.derecho);
    }
    motor.escala = motor.cuerda = nullptr;
    yo.bicho.SetEstadoFisico(1);
    yo.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    examina.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, p), &yo.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_IR);
    yo.Palabra(PALABRA_ESTADO) = 0;

    const PuntoCursor suelo = Punto(25.0f, 5.0f, 0, 2);
    for (int32_t modo : {1, 11, 3}) {
        yo.bicho.SetEstadoFisico(modo);
        examina.ProcesaRaton(Evento(RATON_CLIC, suelo), &yo.bicho);
        EXPECT_EQ(Enviada().tipo, modo == 3 ? V_NULO : V_VETE_A_PUNTO) << modo;
    }
    Area fachada;
    fachada.numTipo = TIPO_AREA_FACHADA;
    yo.bicho.SetEstadoFisico(37);
    EXPECT_TRUE(examina.IsValidoSobreObjeto(&fachada, &yo.bicho));
    yo.bicho.SetEstadoFisico(36);
    EXPECT_FALSE(examina.IsValidoSobreObjeto(&fachada, &yo.bicho));
    yo.bicho.SetEstadoFisico(1);
    yo.bicho.SetMotor(nullptr);
}

}  // namespace

// The cursor actions of a character on a wall: climbing (up or down by the pointer's height on the
// screen), moving on a facade, and standing pressed against a wall.
#include <cmath>
#include <string>

#include "AccionesCursorPrueba.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Ordenes/AccionCursorPared.h"

namespace {

using namespace prueba_acciones;

class CursoresPared : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        p.bicho.PonPosicion(Vector3D{15.0f, 5.0f, 0.0f});
        float pantalla[2] = {};
        const float centro[3] = {15.0f, 5.0f, 0.0f};
        transformacion.Proyecta(pantalla, centro);
        alturaPersonaje = pantalla[1];
    }
    // A pick at the character's own world point, moved on the screen to the height `y`.
    PuntoCursor EnPantalla(float y, int32_t poligono = 1)
    {
        PuntoCursor punto = Punto(15.0f, 5.0f, 0, poligono);
        punto.PuntoPlano[1] = y;
        return punto;
    }
    Personaje p;
    float alturaPersonaje = 0.0f;
};

TEST_F(CursoresPared, ClimbingGoesUpOrDownByThePointersHeightAndNotLevelWithTheCharacter)
{
    AccionCursorSubePorPared accion;
    ASSERT_EQ(accion.InicializaFila(nullptr), 0);
    const struct {
        float desplazamiento;  // on the screen, from the character's projected height
        int32_t orden;
        int32_t cursor;
    } casos[] = {
        {-10.0f, V_SUBE_POR_PARED, 110},
        {10.0f, V_BAJA_POR_PARED, 111},
        {0.0f, V_NULO, 110},
    };
    for (const auto& c : casos) {
        const PuntoCursor punto = EnPantalla(alturaPersonaje + c.desplazamiento);
        EXPECT_EQ(accion.GetCursor(punto, &p.bicho), c.cursor) << c.desplazamiento;
        accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
        Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.orden) << c.desplazamiento;
        EXPECT_EQ(o.correr, 0);
        accion.ProcesaRaton(Evento(RATON_DOBLE_CLIC, punto), &p.bicho);
        o = Enviada();
        EXPECT_EQ(o.tipo, c.orden) << c.desplazamiento << ", double click";
        EXPECT_EQ(o.correr, c.orden != V_NULO ? 1 : 0) << c.desplazamiento;
    }
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, EnPantalla(alturaPersonaje)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_TREPAR);
    PuntoCursor sinVista = EnPantalla(alturaPersonaje - 10.0f);
    sinVista.Transformacion = nullptr;
    EXPECT_EQ(accion.GetCursor(sinVista, &p.bicho), 110);
    accion.ProcesaRaton(Evento(RATON_CLIC, sinVista), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "no view transform, no order";

    EXPECT_TRUE(accion.IsCancelablePorClicDerecho(&p.bicho));
    p.parametros.banderasEstado |= ESTADO_YENDO_A_PUNTO;
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(&p.bicho)) << "while walking";
    p.parametros.banderasEstado &= ~ESTADO_YENDO_A_PUNTO;
    Bicho sinRegistro;
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(&sinRegistro)) << "without a status record";
}

TEST_F(CursoresPared, PressedAgainstAWallARightClickAlwaysLeavesItWithANullPosition)
{
    AccionCursorVesSobrePared accion;
    ASSERT_EQ(accion.InicializaFila(nullptr), 0);
    PoligonoMapa suelo;
    TramoPoligono marcado, liso;
    marcado.flags = AccionCursorVesSobrePared::TRAMO_RECORRIBLE;
    const struct {
        const char* nombre;
        TramoPoligono* tramo;
        int32_t poligono;  // -1: no floor under the pointer
        int32_t orden;
    } casos[] = {
        {"a marked wall edge", &marcado, 1, V_VES_SOBRE_PARED},
        {"a marked edge without floor", &marcado, -1, V_VES_SOBRE_PARED},
        {"an unmarked edge on the floor", &liso, 1, V_DESPEGATE_DE_PARED},
        {"floor only", nullptr, 1, V_DESPEGATE_DE_PARED},
        {"nothing under the pointer", &liso, -1, V_NULO},
    };
    for (const auto& c : casos) {
        PuntoCursor punto = Punto(20.0f, 7.0f, 0, c.poligono);
        punto.Elemento = c.tramo;
        EXPECT_EQ(accion.GetCursor(punto, &p.bicho), 1) << c.nombre;
        accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.orden) << c.nombre;
        if (const ParametrosPared* w = o.Get<ParametrosPared>()) {
            EXPECT_EQ(w->tramo, c.tramo) << c.nombre;
            EXPECT_EQ(w->pos.x, 20.0f) << c.nombre;
        }
        if (const ParametrosPunto* w = o.Get<ParametrosPunto>()) EXPECT_EQ(w->pos.x, 20.0f) << c.nombre;
        accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, punto), &p.bicho);
        const Orden derecho = Enviada();
        EXPECT_EQ(derecho.tipo, V_DESPEGATE_DE_PARED) << c.nombre;
        const ParametrosPunto* nulo = derecho.Get<ParametrosPunto>();
        ASSERT_NE(nulo, nullptr);
        EXPECT_EQ(nulo->pos, PosMundo{}) << c.nombre;
    }
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(&p.bicho));
}

TEST_F(CursoresPared, OnAFacadeAWindowThatCannotBeEnteredGivesNoOrderAndNoExitIsFound)
{
    AccionCursorMuevetePorPared accion;
    ASSERT_EQ(accion.InicializaFila(nullptr), 0);
    p.parametros.fachada = 7;  // on a facade the world does not serve: no description, no exit
    Bicho ventana;
    const PuntoCursor punto = Punto(20.0f, 7.0f, 0, 1, &ventana);
    EXPECT_FALSE(accion.IsValidoSobreBicho(&ventana, &p.bicho));
    EXPECT_EQ(accion.GetCursor(punto, &p.bicho), 0);
    accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO);
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, punto), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_TREPAR);
    EXPECT_TRUE(accion.IsCancelablePorClicDerecho(&p.bicho));
    Bicho sinRegistro;
    EXPECT_TRUE(accion.IsCancelablePorClicDerecho(&sinRegistro)) << "without a status record";
}

// The character climbs a facade along y = 0 from x = 0 to 100, 200 high, whose top edge turns at
// x = 50: the half from x = 100 to 50 carries an open exit, the other half nothing. The view looks
// at its front from low down, so that the pointer ray crosses the facade's plane.
class SalidaFachada : public CursoresPared, public ServiciosFachada {
protected:
    void SetUp() override
    {
        CursoresPared::SetUp();
        SetServiciosFachada(this);
        ASSERT_EQ(fachada.Lee(prueba_mapa::Datos("[ .ID 1 .ESC CALLE .BASE [ .BASEIZQ ( 0 0 0 ) .BASEDER ( 100 0 0 ) ] "
                                                 ".LADOIZQ [ .ALTURAREAL 200 ] .LADODER [ .ALTURAREAL 200 ] "
                                                 ".PUNTOS_INTERMEDIOS ( ( 50 0 200 ) ) "
                                                 ".ELEMENTOS_SOBRE_FACHADA ( [ .TIPO SALIDA .ARISTA 2 ] ) ]")
                                  .Raiz()),
                  0);
        const float origen[3] = {0, 0, 0};
        vista.Inicializa(0, 0x15555555, origen);
        p.parametros.fachada = 1;
    }
    void TearDown() override
    {
        SetServiciosFachada(nullptr);
        CursoresPared::TearDown();
    }
    int32_t GetNumEscenario(const char* n) override { return std::string(n) == "CALLE" ? 0 : -1; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t id) override { return id == fachada.id ? &fachada : nullptr; }
    DescripcionFachada* GetFachadaBicho(const Bicho* b) override
    {
        return b == &p.bicho && p.parametros.fachada != -1 ? &fachada : nullptr;
    }
    Cable* BuscaCable(const char* n) override { return std::string(n) == "CANALON1" ? &canalon : nullptr; }
    // The pointer over the world point (x, 0, z) of the facade's plane, with a floor under it.
    PuntoCursor Sobre(float x, float z)
    {
        PuntoCursor punto = Punto(x, 0.0f, 0, 1);
        punto.Transformacion = &vista;
        const float mundo[3] = {x, 0.0f, z};
        vista.Proyecta(punto.PuntoPlano, mundo);
        punto.PuntoPlano[0] = std::round(punto.PuntoPlano[0]);
        punto.PuntoPlano[1] = std::round(punto.PuntoPlano[1]);
        return punto;
    }
    DescripcionFachada fachada;
    GETransformacion vista;
    Cable canalon;
};

TEST_F(SalidaFachada, TheExitIsOfferedOnlyOverATopEdgeThatCarriesOne)
{
    AccionCursorMuevetePorPared accion;
    ASSERT_EQ(accion.InicializaFila(nullptr), 0);
    struct Caso {
        const char* nombre;
        float x, z;
        bool salida;
    };
    for (const Caso& k : {Caso{"just over the exit", 75.0f, 250.0f, true},
                          Caso{"just over the top without an exit", 25.0f, 250.0f, false},
                          Caso{"on the facade under the exit", 75.0f, 150.0f, false}}) {
        SCOPED_TRACE(k.nombre);
        const PuntoCursor punto = Sobre(k.x, k.z);
        EXPECT_EQ(accion.GetCursor(punto, &p.bicho), k.salida ? 155 : 0);
        accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
        Orden o = Enviada();
        if (k.salida) {
            ASSERT_EQ(o.tipo, V_SAL_DE_FACHADA);
            const ParametrosMoverFachada* m = o.Get<ParametrosMoverFachada>();
            EXPECT_EQ(m->fachada, &fachada);
            EXPECT_NEAR(m->pos.x, k.x, 1.0f);
            EXPECT_NEAR(m->pos.z, k.z, 1.0f);
        } else {
            EXPECT_EQ(o.tipo, V_NULO);
        }
    }
}

// Not yet on a facade, a click on a climbable facade wall climbs it: over the gutter of its top
// edge with the cable, and plainly when its top edge carries nothing. The wall stands on y = 20,
// its foot 12 in front over the floor of the scene x 0 to 30, y 0 to 10.
TEST_F(SalidaFachada, OffAFacadeAClickOnItsWallClimbsItWithTheGutterOrPlainly)
{
    p.parametros.fachada = -1;
    p.parametros.accionesPosibles3 |= 0x40000u;  // may climb facades
    p.parametros.habilidadesPaso |= 0x1000u;  // climbable ones
    AccionCursorMuevetePorPared accion;
    ASSERT_EQ(accion.InicializaFila(nullptr), 0);
    struct Caso {
        const char* nombre;
        const char* elementos;
        int32_t tipo;
    };
    for (const Caso& k :
         {Caso{"with a gutter", ".ELEMENTOS_SOBRE_FACHADA ( [ .ELEMENTO CANALON1 .TIPO CANALON .ARISTA 2 ] )",
               V_TREPA_PARED_CON_CABLE},
          Caso{"plain wall", "", V_TREPA_PARED}}) {
        SCOPED_TRACE(k.nombre);
        DescripcionFachada muro;
        ASSERT_EQ(muro.Lee(prueba_mapa::Datos(std::string("[ .ID 2 .ESC CALLE .BASE [ .BASEIZQ ( 0 20 0 ) .BASEDER "
                                                          "( 30 20 0 ) ] .LADOIZQ [ .ALTURAREAL 200 ] .LADODER "
                                                          "[ .ALTURAREAL 200 ] .FLAGS ( ESCALABLE ) ") +
                                              k.elementos + " ]")
                               .Raiz()),
                  0);
        Fachada pared;
        ASSERT_EQ(pared.Configura(&muro), 0);
        PuntoCursor punto = Punto(20.0f, 5.0f, 0, 1);
        punto.Transformacion = &vista;
        punto.AreaCursor = &pared;
        const float mundo[3] = {20.0f, 20.0f, 100.0f};
        vista.Proyecta(punto.PuntoPlano, mundo);
        ASSERT_TRUE(accion.IsValidoSobreObjeto(&pared, &p.bicho));
        accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
        Orden o = Enviada();
        ASSERT_EQ(o.tipo, k.tipo);
        // The ground point is the wall's foot, 12 in front, on the floor.
        PosMundo suelo;
        if (k.tipo == V_TREPA_PARED_CON_CABLE) {
            EXPECT_EQ(o.Get<ParametrosFachadaCable>()->fachada, &muro);
            EXPECT_EQ(o.Get<ParametrosFachadaCable>()->cable, &canalon);
            suelo = o.Get<ParametrosFachadaCable>()->posB;
        } else {
            EXPECT_EQ(o.Get<ParametrosFachada>()->fachada, &muro);
            suelo = o.Get<ParametrosFachada>()->posB;
        }
        EXPECT_NEAR(suelo.y, 8.0f, 1e-3f);
        EXPECT_NE(suelo.poligono, nullptr);
    }
}

}  // namespace

// The cursor actions of a character leaning out of a window, looking out of a passage and hanging
// from a cable: the window's cable only for whom can climb onto it, a rope ladder before the cable
// behind it, nothing from a cable toward another scene, and the way along the cable chosen by the
// side of the pointer on the screen (by the ends' heights when the pointer is straight above).
#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Ordenes/AccionCursorVentanaCable.h"

namespace {

using namespace prueba_acciones;

constexpr int32_t K_VENTANA = 1;
constexpr int32_t K_POSTE = 53;
constexpr int32_t K_ESCALA_CUERDA = 70;
constexpr int32_t K_GARFIO = 105;
constexpr int32_t PALABRA_MODOS_VENTANA = 10;

// The window's data and the cable the character hangs from.
class Ventanas : public ServiciosInteraccion, public ServiciosCable {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
    Cable* GetCableDe(Bicho* b) override { return b == colgado ? cable : nullptr; }
    Bicho* ventana = nullptr;
    DatosVentana datos;
    Bicho* colgado = nullptr;
    Cable* cable = nullptr;
};

class VentanaCable : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        PonServiciosInteraccion(&ventanas);
        PonServiciosCable(&ventanas);
        ASSERT_EQ(sal.InicializaFila(nullptr), 0);
        ASSERT_EQ(asoma.InicializaFila(nullptr), 0);
        ASSERT_EQ(enCable.InicializaFila(nullptr), 0);
        ventana.PonTipoCompor(K_VENTANA);
        escala.PonTipoCompor(K_ESCALA_CUERDA);
        gancho.PonTipoCompor(K_GARFIO);
        poste.PonTipoCompor(K_POSTE);
        otroPoste.PonTipoCompor(K_POSTE);
        // A cable along world x from (10, 5) to (90, 5), 30 up: on the screen looking straight
        // down it runs left to right at screen y -5.
        cable.configurado = 1;
        cable.nodos.resize(2);
        cable.nodos[0].x = 10;
        cable.nodos[1].x = 90;
        cable.nodos[0].y = cable.nodos[1].y = 5;
        cable.nodos[0].altura = cable.nodos[1].altura = 30;
        cable.posteInicio = &poste;
        ventanas.ventana = &ventana;
        ventanas.datos.cable = &cable;
        // Leaning out of the window.
        p.Palabra(PALABRA_ESTADO) = 0x100 | 0x2;
        p.parametros.ventanaAsomado = &ventana;
        p.parametros.cableOPoste = &cable;
    }
    void TearDown() override
    {
        PonServiciosCable(nullptr);
        PonServiciosInteraccion(nullptr);
        AccionesCursor::TearDown();
    }
    Orden Clic(AccionCursor& accion, int32_t evento, const PuntoCursor& punto)
    {
        accion.ProcesaRaton(Evento(evento, punto), &p.bicho);
        return Enviada();
    }
    Bicho* BichoDe(const Orden& o)
    {
        const ParametrosBicho* b = o.Get<ParametrosBicho>();
        return b != nullptr ? b->bicho : nullptr;
    }

    Ventanas ventanas;
    AccionCursorSalDeVentana sal;
    AccionCursorAsomateATransfer asoma;
    AccionCursorEnCable enCable;
    Cable cable;
    Bicho ventana, escala, gancho, poste, otroPoste;
    Personaje p;
};

// Leaning out: the pointer on the window's cable offers it only to a character with the cable
// manoeuvre; a rope ladder in front of the cable wins; with neither, the later rules answer.
TEST_F(VentanaCable, SalirDeLaVentana)
{
    const struct {
        const char* caso;
        bool maniobraCable;
        Bicho* apuntado;
        int32_t modo, cursor, orden;
    } casos[] = {
        {"the cable, with the manoeuvre", true, nullptr, 1, 50, V_SAL_DE_VENTANA_A_CABLE},
        {"the cable, without it: nothing", false, nullptr, 1, 0, V_NULO},
        {"without it, from a cable: back in by it", false, nullptr, 3, 0, V_CUELATE_POR_TRANSFER_ASOMADO_EN_CABLE},
        {"a rope ladder before the cable", true, &escala, 1, 71, V_SAL_DE_VENTANA_A_ESCALA},
        {"a hook before the cable", true, &gancho, 1, 71, V_SAL_DE_VENTANA_A_GANCHO},
        {"a pole is no way out", true, &poste, 1, 50, V_SAL_DE_VENTANA_A_CABLE},
    };
    for (const auto& c : casos) {
        p.Palabra(PALABRA_MODOS_VENTANA) = c.maniobraCable ? 0x2 : 0;
        p.bicho.SetEstadoFisico(c.modo);
        const PuntoCursor punto = Punto(50, 5, 0, 0, c.apuntado);
        EXPECT_EQ(sal.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        const Orden o = Clic(sal, RATON_DOBLE_CLIC, punto);
        EXPECT_EQ(o.tipo, c.orden) << c.caso;
        if (o.tipo != V_NULO) {
            EXPECT_EQ(BichoDe(o), &ventana) << c.caso << ": the window leaned out of";
            EXPECT_EQ(o.correr, 0) << c.caso;
        }
    }
    // Away from the cable, a character that may climb down reaches the ground of its dummy's
    // scene only; no dummy, no scene.
    p.Palabra(PALABRA_MODOS_VENTANA) = 0x2 | 0x20;
    p.bicho.SetEstadoFisico(1);
    EXPECT_EQ(Clic(sal, RATON_CLIC, Punto(50, 60, 0, 0)).tipo, V_NULO);
    // Not leaning out: no ladder is valid.
    p.Palabra(PALABRA_ESTADO) = 0x100 | 0x2 | 0x1;
    EXPECT_EQ(sal.GetCursor(Punto(50, 60, 0, 0, &escala), &p.bicho), 0);
    const struct {
        int32_t modo, orden;
    } derechos[] = {{37, V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED},
                    {3, V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_CABLE},
                    {1, V_DEJA_DE_ASOMARTE}};
    for (const auto& d : derechos) {
        p.bicho.SetEstadoFisico(d.modo);
        EXPECT_EQ(Clic(sal, RATON_SUELTA_DERECHO, Punto(50, 60, 0, 0)).tipo, d.orden) << d.modo;
    }
}

// On the cable: a click in another scene sends nothing, nor does a right click there; in the
// character's scene a right click lets go, its poles and the way along it are offered.
TEST_F(VentanaCable, EnElCable)
{
    p.bicho.SetEstadoFisico(3);
    p.bicho.PonPosicion(Vector3D{50, 5, 0});
    EXPECT_EQ(Clic(enCable, RATON_CLIC, Punto(80, 5, 0, 0)).tipo, V_NULO) << "hanging from no cable";
    ventanas.colgado = &p.bicho;
    ventanas.cable = &cable;
    EXPECT_EQ(Clic(enCable, RATON_CLIC, Punto(105, 5, 1, 0)).tipo, V_NULO) << "another scene";
    EXPECT_EQ(Clic(enCable, RATON_SUELTA_DERECHO, Punto(105, 5, 1, 0)).tipo, V_NULO) << "right, another scene";
    EXPECT_EQ(Clic(enCable, RATON_SUELTA_DERECHO, Punto(5, 5, 0, 0)).tipo, V_DEJA_CABLE);
    EXPECT_FALSE(enCable.IsCancelablePorClicDerecho(&p.bicho));
    const struct {
        const char* caso;
        float x, y;
        Bicho* apuntado;
        int32_t cursor, orden;
    } casos[] = {
        {"right of the character: toward the last node", 80, 5, nullptr, 50, V_GOTO_FIN_CABLE},
        {"left of it: toward the first", 20, 5, nullptr, 50, V_GOTO_INICIO_CABLE},
        {"one of its poles", 20, 5, &poste, 51, V_USA_POSTE_CON_CABLE},
        {"another pole is only the way", 20, 5, &otroPoste, 50, V_GOTO_INICIO_CABLE},
    };
    for (const auto& c : casos) {
        const PuntoCursor punto = Punto(c.x, c.y, 0, 0, c.apuntado);
        EXPECT_EQ(enCable.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        const Orden o = Clic(enCable, RATON_DOBLE_CLIC, punto);
        EXPECT_EQ(o.tipo, c.orden) << c.caso;
        EXPECT_EQ(o.correr, 1) << c.caso;
    }
}

// Straight above or below the character on the screen, the ends' projected heights decide.
TEST_F(VentanaCable, RectoEncimaDecidenLasAlturas)
{
    // A cable running along world y: on the screen looking straight down its first node lies
    // lower on the screen (greater y) than its last.
    Cable vertical;
    vertical.configurado = 1;
    vertical.nodos.resize(2);
    vertical.nodos[0].x = vertical.nodos[1].x = 30;
    vertical.nodos[0].y = 0;
    vertical.nodos[1].y = 100;
    const Vector3D yo{30, 50, 0};
    const struct {
        const char* caso;
        float y;
        int32_t orden;
    } casos[] = {
        {"the pointer lower on the screen: the first node's side", 20, V_GOTO_INICIO_CABLE},
        {"higher: the last node's side", 80, V_GOTO_FIN_CABLE},
        {"level with the character: the higher end", 50, V_GOTO_FIN_CABLE},
    };
    for (const auto& c : casos) {
        PuntoCursor punto = Punto(30, c.y, 0, 0);
        EXPECT_EQ(AccionCursorEnCable::GetOrdenDireccion(punto, vertical, yo), c.orden) << c.caso;
    }
}

// Looking out of a passage: on a cable only a window at the cable's end; a right click leaves a
// facade or stops walking; a click on the floor walks there unless on a facade.
TEST_F(VentanaCable, AsomarseAUnPaso)
{
    EXPECT_EQ(asoma.GetCursor(Punto(50, 5, 0, 0), &p.bicho), 57);
    p.bicho.SetEstadoFisico(3);
    cable.ventanaFinal = &ventana;
    EXPECT_FALSE(asoma.IsValidoSobreBicho(&ventana, &p.bicho)) << "without character data";
    const struct {
        int32_t modo, evento, poligono, orden;
    } casos[] = {
        {36, RATON_SUELTA_DERECHO, 0, V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED},
        {37, RATON_SUELTA_DERECHO, 0, V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED},
        {1, RATON_SUELTA_DERECHO, 0, V_DEJA_DE_IR},
        {1, RATON_DOBLE_CLIC, 0, V_VETE_A_PUNTO},
        {37, RATON_CLIC, 0, V_NULO},
        {1, RATON_CLIC, -1, V_NULO},
    };
    for (const auto& c : casos) {
        p.bicho.SetEstadoFisico(c.modo);
        const Orden o = Clic(asoma, c.evento, Punto(50, 5, 0, c.poligono));
        EXPECT_EQ(o.tipo, c.orden) << c.modo << " " << c.evento;
    }
    EXPECT_TRUE(asoma.IsCancelablePorClicDerecho(&p.bicho));
}

}  // namespace

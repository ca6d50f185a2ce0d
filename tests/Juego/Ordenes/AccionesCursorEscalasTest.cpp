// The climbing-gear and parachute cursor actions on the order test world: which windows and wall
// edges take a ladder, the hook's cable steps, taking a ladder back from the right place, and the
// parachute's landing point, sent to the command panel rather than the current one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mundo/AccesosMundo.h"
#include "Juego/Ordenes/AccionCursorEscalas.h"

namespace {

using prueba_acciones::Personaje;

// The interface's global action and its named panels, recorded.
class ServiciosInterfaz : public prueba_acciones::ServiciosPrueba {
public:
    void TerminaAccionGlobal(int32_t usada) override { globales.push_back(usada); }
    bool EnviaOrdenAPanel(const char* nombre, Orden& orden, int32_t) override
    {
        if (std::string(nombre) != "COMANDO") return false;
        alComando.push_back(orden);
        return true;
    }
    std::vector<int32_t> globales;
    std::vector<Orden> alComando;
};

bool s_volumenes = true;
bool Volumen(const Bicho*) { return s_volumenes; }

class AccionesCursorEscalas : public prueba_acciones::AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        PonServiciosAccionesCursor(&interfaz);
        antes = g_ServiciosPuertaAcceso;
        g_ServiciosPuertaAcceso.volumenActivo = Volumen;
        s_volumenes = true;
        ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &datosVentana);
        otra.SetTipoCompor(TIPO_COMPOR_VENTANA, &datosOtra);
        muro.flags = TRAMO_SOLIDA;
    }
    void TearDown() override
    {
        g_ServiciosPuertaAcceso = antes;
        AccionesCursor::TearDown();
    }
    EventoRatonMundo Clic(const PuntoCursor& p) { return Evento(RATON_CLIC, p); }

    ServiciosInterfaz interfaz;
    ServiciosPuertaAcceso antes;
    Bicho ventana, otra;
    DatosVentana datosVentana, datosOtra;
    TramoPoligono muro;  // a solid wall's foot, where no ladder goes down and no hook hangs
};

// A rope ladder goes out of a window that lets one unroll; a sheet ladder out of any window. The
// sheet ladder's cursor takes any wall edge, but a click there sends nothing when the edge cannot
// be crossed.
TEST_F(AccionesCursorEscalas, EachLadderTakesItsWindowsAndTheSheetLadderAnyEdgeForTheCursorOnly)
{
    AccionCursorDejaEscala cuerda;
    AccionCursorDejaEscalaSabana sabana;
    ASSERT_EQ(cuerda.InicializaFila(nullptr), 0);
    ASSERT_EQ(sabana.InicializaFila(nullptr), 0);
    Personaje c;
    struct Caso {
        uint8_t desenrollar;
        bool volumen;
        int32_t cursorCuerda, ordenCuerda;
    } const casos[] = {{1, true, 145, V_SACA_ESCALA_POR_VENTANA}, {0, true, 146, V_NULO}, {1, false, 146, V_NULO}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.desenrollar) + (k.volumen ? " with volume" : " without"));
        datosVentana.puedeDesenrollarEscala = k.desenrollar;
        s_volumenes = k.volumen;
        const PuntoCursor p = Punto(5.0f, 5.0f, 0, 0, &ventana);
        EXPECT_EQ(cuerda.GetCursor(p, &c.bicho), k.cursorCuerda);
        cuerda.ProcesaRaton(Clic(p), &c.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, k.ordenCuerda);
        if (o.tipo != V_NULO) EXPECT_EQ(o.Get<ParametrosBicho>()->bicho, &ventana);
        EXPECT_EQ(sabana.GetCursor(p, &c.bicho), 199);
        sabana.ProcesaRaton(Clic(p), &c.bicho);
        EXPECT_EQ(Enviada().tipo, V_SACA_ESCALA_SABANA_POR_VENTANA);
    }
    PuntoCursor borde = Punto(5.0f, 5.0f, 0, 0);
    borde.Elemento = &muro;
    EXPECT_EQ(sabana.GetCursor(borde, &c.bicho), 199);
    EXPECT_EQ(cuerda.GetCursor(borde, &c.bicho), 146);
    for (AccionCursorDejaEscala* a :
         {static_cast<AccionCursorDejaEscala*>(&cuerda), static_cast<AccionCursorDejaEscala*>(&sabana)}) {
        a->ProcesaRaton(Clic(borde), &c.bicho);
        EXPECT_EQ(Enviada().tipo, V_NULO);
    }
    EXPECT_EQ(cuerda.GetCursor(PuntoCursor{}, &c.bicho), 146) << "no pick";
    // A right click stops only a character walking to a point.
    cuerda.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, borde), &c.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO);
    c.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    sabana.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, borde), &c.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_IR);
}

// The cable's second point is taken up to exactly 300 units from the first one, kept from the
// click that fixed it.
TEST_F(AccionesCursorEscalas, TheHooksSecondPointIsTakenUpToExactlyThreeHundredUnits)
{
    AccionCursorPonGarfio garfio;
    ASSERT_EQ(garfio.InicializaFila(nullptr), 0);
    Personaje c;
    PuntoCursor primero = Punto(1.0f, 1.0f, 0, 0);
    primero.Elemento = &muro;
    EXPECT_EQ(garfio.GetCursor(primero, &c.bicho), 187);
    garfio.ProcesaRaton(Clic(primero), &c.bicho);
    EXPECT_EQ(Enviada().tipo, V_GUARDA_PRIMERA_POSICION_CABLE_GARFIO);
    EXPECT_EQ(garfio.GetPrimerPunto()[0], 1.0f);
    c.Palabra(10) = 0x800 | 0x4000;  // the cable started, its first point fixed
    struct Caso {
        float distancia;
        bool toma;
    } const casos[] = {{299.9f, true}, {300.0f, true}, {300.1f, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.distancia);
        const PuntoCursor p = Punto(1.0f + k.distancia, 1.0f, 0, 1);
        EXPECT_EQ(garfio.GetCursor(p, &c.bicho), k.toma ? 190 : 188);
        garfio.ProcesaRaton(Clic(p), &c.bicho);
        EXPECT_EQ(Enviada().tipo, k.toma ? V_PON_GARFIO : V_NULO);
    }
    // Without the first point fixed the second is not offered; no status record, no hook.
    c.Palabra(10) = 0x800;
    EXPECT_EQ(garfio.GetCursor(Punto(2.0f, 1.0f, 0, 1), &c.bicho), 188);
    Bicho sinRegistro;
    EXPECT_EQ(garfio.GetCursor(primero, &sinRegistro), 188);
    garfio.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, primero), &c.bicho);
    EXPECT_EQ(Enviada().tipo, V_ANULA_TENDER_CABLE_GARFIO);
}

// A ladder hanging from a window is taken back only from that window, one lying free only from no
// window, and never while someone is on it; a hook from the window linked to its own.
TEST_F(AccionesCursorEscalas, ALadderIsTakenBackOnlyFromWhereItHangs)
{
    AccionCursorCogeEscala coge;
    ASSERT_EQ(coge.InicializaFila(nullptr), 0);
    Personaje c;
    Bicho escala, gancho;
    DatosTramosAcceso datosEscala, datosGancho;
    escala.SetTipoCompor(TIPO_ESCALA_PORTATIL, &datosEscala);
    gancho.SetTipoCompor(TIPO_GANCHO, &datosGancho);
    struct Caso {
        const char* que;
        Bicho* colgadaDe;  // the window the ladder hangs from
        Bicho* enUso;  // the window the character uses
        bool usada;
        int32_t cursor, orden;
    } const casos[] = {
        {"hanging, from its window", &ventana, &ventana, false, 16, V_COGE_BICHO},
        {"hanging, from another window", &ventana, &otra, false, 1, V_NULO},
        {"hanging, from no window", &ventana, nullptr, false, 1, V_NULO},
        {"free, from no window", nullptr, nullptr, false, 16, V_COGE_BICHO},
        {"free, from a window", nullptr, &ventana, false, 1, V_NULO},
        {"free, someone on it", nullptr, nullptr, true, 16, V_NULO},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        interfaz.palabras[&escala].ventanaEscala = k.colgadaDe;
        c.bicho.QuitaVentanaEnUso();
        if (k.enUso != nullptr) c.bicho.SetVentanaEnUso(k.enUso, false);
        datosEscala.usuarios[1] = k.usada ? &c.bicho : nullptr;
        const PuntoCursor p = Punto(5.0f, 5.0f, 0, 0, &escala);
        EXPECT_EQ(coge.GetCursor(p, &c.bicho), k.cursor);
        coge.ProcesaRaton(Clic(p), &c.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, k.orden);
        if (o.tipo == V_COGE_BICHO) EXPECT_EQ(o.Get<ParametrosBicho>()->bicho, &escala);
    }
    // The hook: the window in use must be linked to the window the hook hangs from.
    auto* colgado = new ComporGancho;
    gancho.PonCompor(colgado);
    colgado->colgado.sujeto = 1;
    colgado->colgado.portador = &otra;
    datosVentana.enlazada = &otra;
    c.bicho.QuitaVentanaEnUso();
    EXPECT_FALSE(coge.IsValidoSobreBicho(&gancho, &c.bicho));
    c.bicho.SetVentanaEnUso(&ventana, false);
    EXPECT_TRUE(coge.IsValidoSobreBicho(&gancho, &c.bicho));
    colgado->colgado.portador = &ventana;
    EXPECT_FALSE(coge.IsValidoSobreBicho(&gancho, &c.bicho));
    colgado->colgado.portador = &otra;
    colgado->colgado.sujeto = 0;
    EXPECT_FALSE(coge.IsValidoSobreBicho(&gancho, &c.bicho)) << "hanging from no window";
    c.bicho.QuitaVentanaEnUso();
    coge.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(5.0f, 5.0f, 0, 0)), &c.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_IR);
}

// The landing point must be walkable dry floor of the first scenario; the order goes to the
// command panel and the global action ends with its button used. A right click ends it with the
// button still available.
TEST_F(AccionesCursorEscalas, AParachutePointOnWaterIsRefused)
{
    AccionCursorVeAPuntoEnParacaidas paracaidas;
    ASSERT_EQ(paracaidas.InicializaFila(nullptr), 0);
    struct Caso {
        const char* que;
        int32_t escena, poligono;
        uint8_t terreno;
        bool transitable, toma;
    } const casos[] = {
        {"dry floor", 0, 1, TERRENO_TIERRA, true, true},           {"water", 0, 1, TERRENO_AGUA, true, false},
        {"underwater floor", 0, 1, TERRENO_SUBMARINO, true, true}, {"not walkable", 0, 1, TERRENO_TIERRA, false, false},
        {"second scenario", 1, 1, TERRENO_TIERRA, true, false},    {"no floor", 0, -1, TERRENO_TIERRA, true, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        PoligonoMapa* suelo = k.poligono >= 0 ? GetPoligono(k.escena, k.poligono) : nullptr;
        const uint8_t terrenoAntes = suelo != nullptr ? suelo->tipoTerreno : 0;
        if (suelo != nullptr) {
            suelo->tipoTerreno = k.terreno;
            if (!k.transitable) suelo->flags &= ~POLIGONO_TRANSITABLE;
        }
        interfaz.globales.clear();
        interfaz.alComando.clear();
        const PuntoCursor p = Punto(15.0f, 5.0f, k.escena, k.poligono);
        EXPECT_EQ(paracaidas.GetCursor(p, nullptr), k.toma ? 201 : 1);
        paracaidas.ProcesaRaton(Clic(p), nullptr);
        EXPECT_EQ(Enviada().tipo, V_NULO) << "never to the current panel";
        ASSERT_EQ(interfaz.alComando.size(), k.toma ? 1u : 0u);
        EXPECT_EQ(interfaz.globales, k.toma ? std::vector<int32_t>{1} : std::vector<int32_t>{});
        if (k.toma) {
            EXPECT_EQ(interfaz.alComando[0].tipo, V_VE_A_PUNTO_EN_PARACAIDAS);
            EXPECT_EQ(interfaz.alComando[0].Get<ParametrosPunto>()->pos.poligono, suelo);
        }
        if (suelo != nullptr) {
            suelo->tipoTerreno = terrenoAntes;
            suelo->flags |= POLIGONO_TRANSITABLE;
        }
    }
    interfaz.globales.clear();
    paracaidas.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(15.0f, 5.0f, 0, 1)), nullptr);
    EXPECT_EQ(interfaz.globales, std::vector<int32_t>{0});
    EXPECT_TRUE(interfaz.alComando.empty());
}

}  // namespace

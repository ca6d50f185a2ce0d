// The viewer's mouse over the demo scene: picking the floor, the nearest bicho and a dummy, the
// pick cache, the right-button box selection, the messages passed to the in-game interface, the
// tooltip after its still frames, and the manager's side (the stored pick, the viewer under the
// mouse).
#include <gtest/gtest.h>

#include "data/TablaTextos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Vistas/GestorVisores.h"
#include "comun/EscenaDemo.h"
#include "utils/EventoInput.h"
#include "utils/GestorVentanas.h"
#include "utils/ServiciosVentanas.h"

namespace {

using escena_demo::EscenaDemo;

// The in-game interface and the mission as the viewer's mouse sees them, recording what they get.
class InterfazFalsa : public CaraInterfazRaton {
public:
    bool IsPicadoPermitido() override { return picado; }
    bool IsPicadoBloqueado() override { return bloqueado; }
    void AvisaPuntoRaton(const PuntoCursor& p) override { avisos.push_back(p); }
    bool IsInterfazActiva() override { return activa; }
    int32_t GetModoPuntero() override { return modo; }
    bool HayManejadorCursor() override { return manejador; }
    bool AccionAceptaBicho(Bicho* b) override
    {
        return std::find(rechazados.begin(), rechazados.end(), b) == rechazados.end();
    }
    void MueveRaton(const EventoRatonMundo& e) override { movimientos.push_back(e.tipo); }
    void ClickRaton(const EventoRatonMundo& e) override { clicks.push_back(e.tipo); }
    void SeleccionaBichos(const std::vector<Bicho*>& b) override { selecciones.push_back(b); }
    void SetUltimoPunto(const PuntoCursor& p) override
    {
        ultimo = p;
        ++ultimos;
    }
    void SalidaRatonMundo() override { ++salidas; }
    void RuedaTrazas(int32_t m) override { muescas.push_back(m); }
    int32_t GetFlagsSeleccion(const Bicho* b) override
    {
        const auto it = flags.find(b);
        return it == flags.end() ? 0 : it->second;
    }

    bool picado = true, bloqueado = false, activa = true, manejador = true;
    int32_t modo = 4;
    std::vector<Bicho*> rechazados;
    std::vector<PuntoCursor> avisos;
    std::vector<int32_t> movimientos, clicks, muescas;
    std::vector<std::vector<Bicho*>> selecciones;
    std::map<const Bicho*, int32_t> flags;
    PuntoCursor ultimo;
    int32_t ultimos = 0, salidas = 0;
};

// The application's mouse, placed by the test.
class RatonFalso : public ServiciosVentanas {
public:
    bool GetPosicionRaton(int32_t& px, int32_t& py) override
    {
        px = x;
        py = y;
        return dentro;
    }
    void CapturaRaton() override { ++capturas; }
    void LiberaCapturaRaton() override { ++liberaciones; }
    void SetCursorVisible(bool) override {}
    bool IsReproduciendo() override { return false; }
    int32_t GetTipoPantalla() override { return -1; }
    const FuenteVentana* GetFuenteAyuda() override { return nullptr; }
    const FuenteVentana* GetFuentePregunta() override { return nullptr; }
    int32_t x = 0, y = 0;
    bool dentro = true;
    int32_t capturas = 0, liberaciones = 0;
};

// The viewer manager's face for a viewer of its own: default settings, nothing to arrange; it
// activates nothing and stores the pick.
class GestorRaton : public CaraGestorVisores {
public:
    int32_t GetDisposicion() const override { return 0; }
    int32_t GetDetalleFondo() const override { return 0; }
    int32_t GetModoMalla() const override { return 0; }
    bool IsForzarRepintado() const override { return false; }
    bool IsBotonesDerecha() const override { return false; }
    bool IsPixelEntero() const override { return true; }
    void HazActivo(V_Visor&) override {}
    void CierraDramatico() override {}
    void MuestraEnActivo(int32_t, const float[3], int32_t, float, float) override {}
    void ActualizaOyente() override {}
    bool ClickEnVisor(V_Visor*, const EventoInput&) override { return !tragar; }
    void SetPuntoRaton(const PuntoCursor& p, int32_t e) override
    {
        punto = p;
        escenario = e;
        ++guardados;
    }
    void GetPuntoRaton(PuntoCursor& p, int32_t& e) const override
    {
        p = punto;
        e = escenario;
    }
    void SalidaRaton() override { ++salidas; }
    bool tragar = false;
    PuntoCursor punto;
    int32_t escenario = -1, guardados = 0, salidas = 0;
};

// The demo's outdoor scenario at zoom 1 around the four selectable bichos near (900, 480).
constexpr int32_t kAncho = 320, kAlto = 240;
const escena_demo::Encuadre kEncuadre{0, 1, -100.0f, 600.0f, 1.0f};

class VisorRatonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        ASSERT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
        escena.Tick();
        anteriorInterfaz = g_InterfazRaton;
        g_InterfazRaton = &interfaz;
        anteriorServicios = g_ServiciosVentanas;
        g_ServiciosVentanas = &raton;
        a = BichoEn(900, 480);
        b = BichoEn(940, 520);
        c = BichoEn(860, 400);
        d = BichoEn(850, 420);
        ASSERT_TRUE(a && b && c && d);
    }
    void TearDown() override
    {
        g_InterfazRaton = anteriorInterfaz;
        g_ServiciosVentanas = anteriorServicios;
    }
    V_Visor& Visor() { return escena.GetVisor(); }
    Mundo& M() { return escena.GetMundo(); }
    Bicho* BichoEn(float x, float y)
    {
        Bicho* hallado = nullptr;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&M().Listas().GetListaSele().GetElementos(), true); !it.IsFinal(); it.Avanza())
            if (it.Actual()->GetPosicion().x == x && it.Actual()->GetPosicion().y == y) hallado = it.Actual();
        it.Termina();
        return hallado;
    }
    // The pixel of the drawing area where a projection-plane point is shown.
    void APixel(float px, float py, int32_t& x, int32_t& y)
    {
        float e[4];
        Visor().GetEscalaPantalla(e);
        x = int32_t((px - e[0]) * e[2]);
        y = int32_t((py - e[1]) * e[2]);
    }
    // The pixel of a zone's centre plus an offset in pixels.
    void Centro(FormaVolumen* forma, int32_t dx, int32_t dy, int32_t& x, int32_t& y)
    {
        const PuntoPantalla c = forma->GetPuntoPantallaCentro(Visor().GetTransformacion());
        APixel(float(c.x), float(c.y), x, y);
        x += dx;
        y += dy;
    }
    // Moves a bicho of the SELE list to its end.
    void AlFinal(Bicho* bicho)
    {
        M().Listas().GetListaSele().EncolaQuita(bicho);
        M().Listas().GetListaSele().Aplica();
        M().Listas().GetListaSele().EncolaAnade(bicho);
        M().Listas().GetListaSele().Aplica();
    }
    static EventoInput Raton(int32_t tipo, int32_t x, int32_t y, int32_t mods = 0, int32_t valor = 0)
    {
        EventoInput e;
        e.tipo = tipo;
        e.param1 = x;
        e.param2 = y;
        e.param3 = valor;
        e.modificadores = mods;
        return e;
    }

    EscenaDemo escena;
    InterfazFalsa interfaz;
    RatonFalso raton;
    CaraInterfazRaton* anteriorInterfaz = nullptr;
    ServiciosVentanas* anteriorServicios = nullptr;
    Bicho *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(VisorRatonTest, ElPicadoNombraElBichoMasCercanoYElPrimeroEnLaLista)
{
    // b stands just behind a (its depth is larger) and goes first in the list: where their
    // silhouettes overlap the pick names the nearer a, the plain lookup the first in list order.
    b->PonPosicion({910.0f, 490.0f, 0.0f});
    b->GetZonaSeleccion()->SetPosicion(910.0f, 490.0f, 0.0f, b->GetZonaSeleccion()->alturaDueno);
    AlFinal(a);
    const float pa[3] = {a->GetPosicion().x, a->GetPosicion().y, a->GetPosicion().z};
    const float pb[3] = {b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z};
    ASSERT_LT(Visor().GetTransformacion().Profundidad(pa), Visor().GetTransformacion().Profundidad(pb));
    // Cases on the projection plane: a's silhouette spans x 22..41, b's 32..51 (standing soldiers'
    // selection cylinders).
    struct Caso {
        const char* nombre;
        float x, y;
        Bicho* picado;
        Bicho* primero;
    };
    const Caso casos[] = {
        {"both, a nearer", 40.0f, 700.0f, a, b},
        {"a's centre, inside b too", 32.0f, 697.0f, a, b},
        {"only b", 48.0f, 690.0f, b, b},
        {"only a", 22.0f, 700.0f, a, a},
        {"between c and d", -13.0f, 780.0f, nullptr, nullptr},
        {"c", -8.0f, 787.0f, c, c},
        {"empty ground", 200.0f, 830.0f, nullptr, nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        int32_t x, y;
        APixel(k.x, k.y, x, y);
        PuntoCursor p;
        Visor().BuscaPuntoCursor(p, x, y);
        EXPECT_TRUE(p.IsValido());
        EXPECT_EQ(p.BichoCursor, k.picado);
        EXPECT_EQ(p.NumEscenario, 0);
        Bicho* bicho = nullptr;
        Area* area = nullptr;
        Visor().BuscaEnPunto(x, y, bicho, area);
        EXPECT_EQ(bicho, k.primero);
        EXPECT_EQ(area, nullptr);
    }
    // A bicho the cursor action refuses is passed over for the next nearest.
    interfaz.rechazados = {a};
    int32_t x, y;
    APixel(41.0f, 700.0f, x, y);
    PuntoCursor p;
    Visor().BuscaPuntoCursor(p, x, y);
    EXPECT_EQ(p.BichoCursor, b);
}

TEST_F(VisorRatonTest, ElPicadoDaElPuntoDelSueloBajoElCursor)
{
    // Points of the ground seen at whole pixels: the floor found under those pixels projects back
    // onto them (the top of the wall block in front for the last two), and open ground is found
    // where it is.
    const float suelo[][3] = {{1000.0f, 600.0f, 0.0f}, {820.0f, 640.0f, 0.0f}, {1060.0f, 580.0f, 0.0f}};
    for (const auto& punto : suelo) {
        SCOPED_TRACE(punto[0]);
        float plano[2];
        Visor().GetTransformacion().Proyecta(plano, punto);
        int32_t x, y;
        APixel(plano[0], plano[1], x, y);
        PuntoCursor p;
        Visor().BuscaPuntoCursor(p, x, y);
        ASSERT_TRUE(p.IsEncontrado());
        EXPECT_NE(p.PoligonoSuelo, nullptr);
        EXPECT_FLOAT_EQ(p.PuntoPlano[0], kEncuadre.x + float(x));
        EXPECT_FLOAT_EQ(p.PuntoPlano[1], kEncuadre.y + float(y));
        float vuelta[2];
        Visor().GetTransformacion().Proyecta(vuelta, p.PuntoMundo);
        EXPECT_NEAR(vuelta[0], p.PuntoPlano[0], 1.0f);
        EXPECT_NEAR(vuelta[1], p.PuntoPlano[1], 1.0f);
        if (punto[0] == 1000.0f) {
            EXPECT_NEAR(p.PuntoMundo[0], punto[0], 2.0f);
            EXPECT_NEAR(p.PuntoMundo[1], punto[1], 2.0f);
            EXPECT_NEAR(p.PuntoMundo[2], 0.0f, 0.01f);
        } else {
            EXPECT_FLOAT_EQ(p.PuntoMundo[2], 300.0f);
        }
    }
    // While the mission forbids picking the record is invalid and empty.
    interfaz.picado = false;
    PuntoCursor p;
    Visor().BuscaPuntoCursor(p, 20, 20);
    EXPECT_FALSE(p.IsValido());
    EXPECT_FALSE(p.IsEncontrado());
}

TEST_F(VisorRatonTest, ElPicadoEncuentraUnDummyDelEscenarioMostrado)
{
    GeometriaEscenario* g = M().Gestores().GetEscenarios()->GetGeometrias()->GetGeometria(0);
    auto* dummy = new Dummy;
    dummy->dueno = c;
    dummy->posicion = {1200.0f, 700.0f, 0.0f};
    dummy->sector = g->GetPoligonoBajoPunto(1200.0f, 700.0f, 10000.0f);
    ASSERT_NE(dummy->sector, nullptr);
    dummy->zona = new FormaVolumen;
    dummy->zona->inicializada = 1;
    dummy->zona->radio = 20;
    dummy->zona->SetPosicion(1200.0f, 700.0f, 0.0f, 40.0f);
    M().Listas().GetDummies().EncolaAnade(dummy);
    M().Listas().GetDummies().Aplica();
    int32_t x, y;
    Centro(dummy->zona, 0, 0, x, y);
    PuntoCursor p;
    Visor().BuscaPuntoCursor(p, x, y);
    EXPECT_EQ(p.DummyCursor, dummy);
    Visor().BuscaPuntoCursor(p, x + 25, y);
    EXPECT_EQ(p.DummyCursor, nullptr);
    // The cursor action refusing its bicho refuses the dummy too.
    interfaz.rechazados = {c};
    Visor().BuscaPuntoCursor(p, x, y);
    EXPECT_EQ(p.DummyCursor, nullptr);
    M().Listas().GetDummies().EncolaQuita(dummy);
    M().Listas().GetDummies().Aplica();
    delete dummy;
}

TEST_F(VisorRatonTest, ElPicadoRepetidoEnElMismoPuntoSaleDeLaCache)
{
    int32_t x, y;
    Centro(a->GetZonaSeleccion(), 0, 0, x, y);
    PuntoCursor p;
    Visor().BuscaPuntoCursor(p, x, y);
    ASSERT_EQ(p.BichoCursor, a);
    // a leaves the lists: the same point answers the cached record until the cache is invalidated.
    M().Listas().GetListaSele().EncolaQuita(a);
    M().Listas().GetListaSele().Aplica();
    Visor().BuscaPuntoCursor(p, x, y);
    EXPECT_EQ(p.BichoCursor, a);
    Visor().InvalidaPuntoCursor();
    EXPECT_FALSE(Visor().GetPuntoCursorCache().IsValido());
    Visor().BuscaPuntoCursor(p, x, y);
    EXPECT_EQ(p.BichoCursor, nullptr);
    // Another point is picked afresh.
    M().Listas().GetListaSele().EncolaAnade(a);
    M().Listas().GetListaSele().Aplica();
    Visor().BuscaPuntoCursor(p, x, y);
    EXPECT_EQ(p.BichoCursor, nullptr);
    Visor().BuscaPuntoCursor(p, x + 1, y);
    EXPECT_EQ(p.BichoCursor, a);
}

TEST_F(VisorRatonTest, LaCajaDelBotonDerechoSeleccionaLosBichosDentro)
{
    // The scene's manager lets every message through.
    V_Visor& v = Visor();
    for (Bicho* bicho : {a, b, c, d}) interfaz.flags[bicho] = 0x1;
    int32_t xa, ya, xc, yc;
    Centro(a->GetZonaSeleccion(), 0, 0, xa, ya);
    Centro(c->GetZonaSeleccion(), 0, 0, xc, yc);
    struct Caso {
        const char* nombre;
        int32_t x0, y0, x1, y1;
        std::vector<Bicho*> esperados;
        bool click;
    };
    const Caso casos[] = {
        {"around a only", xa - 10, ya - 10, xa + 10, ya + 10, {a}, false},
        {"around c and d", xc - 30, yc - 30, xc + 10, yc + 10, {c, d}, false},
        {"dragged backwards", xc + 10, yc + 10, xc - 30, yc - 30, {c, d}, false},
        {"3 x 3 is a click", xa - 1, ya - 1, xa + 2, ya + 2, {}, true},
        {"4 x 1 is a box", xa - 2, ya, xa + 2, ya + 1, {a}, false},
        {"empty box", 280, 200, 300, 220, {}, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        interfaz.selecciones.clear();
        interfaz.clicks.clear();
        v.ProcesaRaton(0, Raton(EVT_DERECHO_PULSADO, k.x0, k.y0));
        EXPECT_EQ(v.SeleccionRect, 1);
        v.ProcesaRaton(0, Raton(EVT_RATON_MOVIDO, k.x1, k.y1));
        v.ProcesaRaton(0, Raton(EVT_DERECHO_SOLTADO, k.x1, k.y1));
        EXPECT_EQ(v.SeleccionRect, 0);
        if (k.esperados.empty()) {
            EXPECT_TRUE(interfaz.selecciones.empty());
        } else {
            ASSERT_EQ(interfaz.selecciones.size(), 1u);
            std::vector<Bicho*> s = interfaz.selecciones[0];
            std::vector<Bicho*> e = k.esperados;
            std::sort(s.begin(), s.end());
            std::sort(e.begin(), e.end());
            EXPECT_EQ(s, e);
        }
        // The press always goes to the interface; the release only when it was no box.
        const std::vector<int32_t> clicks = k.click ? std::vector<int32_t>{EVT_DERECHO_PULSADO, EVT_DERECHO_SOLTADO}
                                                    : std::vector<int32_t>{EVT_DERECHO_PULSADO};
        EXPECT_EQ(interfaz.clicks, clicks);
    }
    // Only selectable bichos are taken: flag 0x40 needs a squad member near, none is.
    interfaz.flags[c] = 0x40;
    interfaz.flags[d] = 0;
    interfaz.selecciones.clear();
    const std::vector<Bicho*> recogidos = v.SeleccionaEnRect(RectanguloSeleccion{-1000, -1000, 4000, 4000});
    EXPECT_EQ(std::count(recogidos.begin(), recogidos.end(), c), 0);
    EXPECT_EQ(std::count(recogidos.begin(), recogidos.end(), d), 0);
    EXPECT_EQ(std::count(recogidos.begin(), recogidos.end(), a), 1);
}

TEST_F(VisorRatonTest, LosMensajesDelRatonVanALaInterfaz)
{
    GestorRaton gestor;
    V_Visor v;
    ASSERT_EQ(v.Crea(&gestor, 7, "OTRO", nullptr, false), 0);
    v.SetRectVisor(GERect{0, 0, kAncho, kAlto});
    // A press the manager swallows (it activated the viewer) starts no box and reaches no one.
    gestor.tragar = true;
    v.ProcesaRaton(0, Raton(EVT_DERECHO_PULSADO, 50, 50));
    EXPECT_EQ(v.SeleccionRect, 0);
    EXPECT_TRUE(interfaz.clicks.empty());
    gestor.tragar = false;
    // A message already handled is ignored.
    v.ProcesaRaton(1, Raton(EVT_IZQUIERDO_PULSADO, 50, 50));
    EXPECT_TRUE(interfaz.clicks.empty());
    // Wheel notches go to the trace overlays, not to the interface.
    for (const auto& [valor, muescas] : {std::pair{240, 2}, std::pair{-120, -1}, std::pair{60, 0}}) {
        interfaz.muescas.clear();
        v.ProcesaRaton(0, Raton(EVT_RUEDA, 10, 10, 0, valor));
        EXPECT_EQ(interfaz.muescas, std::vector<int32_t>{muescas}) << valor;
    }
    EXPECT_TRUE(interfaz.clicks.empty());
    // The other buttons are clicks; types outside the mouse's are ignored.
    v.ProcesaRaton(0, Raton(EVT_IZQUIERDO_PULSADO, 50, 50));
    v.ProcesaRaton(0, Raton(EVT_CENTRAL_DOBLE, 50, 50));
    v.ProcesaRaton(0, Raton(EVT_TECLA_PULSADA, 50, 50));
    EXPECT_EQ(interfaz.clicks, (std::vector<int32_t>{EVT_IZQUIERDO_PULSADO, EVT_CENTRAL_DOBLE}));
    EXPECT_EQ(v.RatonX, 50);
    // A move with Alt held ends a follow and marks the scroll as the player's.
    v.SeguimientoActivo = 1;
    v.ProcesaRaton(0, Raton(EVT_RATON_MOVIDO, 60, 60, MOD_ALT));
    EXPECT_EQ(v.SeguimientoActivo, 0);
    EXPECT_EQ(v.DesplazamientoManual, 1);
    EXPECT_EQ(interfaz.movimientos, std::vector<int32_t>{EVT_RATON_MOVIDO});
    // A box with a modifier pressed mid-way is cancelled; Shift+Alt starts the other kind.
    v.ProcesaRaton(0, Raton(EVT_DERECHO_PULSADO, 50, 50));
    v.ProcesaRaton(0, Raton(EVT_RATON_MOVIDO, 90, 90, MOD_CONTROL));
    EXPECT_EQ(v.SeleccionRect, 0);
    v.ProcesaRaton(0, Raton(EVT_DERECHO_PULSADO, 50, 50, MOD_SHIFT | MOD_ALT));
    EXPECT_EQ(v.SeleccionRectAlt, 1);
    v.CambiaModificadores(MOD_SHIFT | MOD_ALT);
    EXPECT_EQ(v.SeleccionRectAlt, 1);
    v.CambiaModificadores(MOD_SHIFT | MOD_ALT | MOD_CONTROL);
    EXPECT_EQ(v.SeleccionRectAlt, 0);
    // With buttons (a secondary viewer) a right press starts no box.
    v.ConBotones = 1;
    v.ProcesaRaton(0, Raton(EVT_DERECHO_PULSADO, 50, 50));
    EXPECT_EQ(v.SeleccionRect, 0);
    v.ConBotones = 0;
    // The mission's pick-lock starts no box either; without the interface nothing goes anywhere.
    interfaz.bloqueado = true;
    v.ProcesaRaton(0, Raton(EVT_DERECHO_PULSADO, 50, 50));
    EXPECT_EQ(v.SeleccionRect, 0);
    interfaz.bloqueado = false;
    interfaz.manejador = false;
    interfaz.clicks.clear();
    v.ProcesaRaton(0, Raton(EVT_DERECHO_PULSADO, 50, 50));
    EXPECT_EQ(v.SeleccionRect, 0);
    EXPECT_TRUE(interfaz.clicks.empty());
    v.Libera();
}

TEST_F(VisorRatonTest, ElRatonQuietoPicaCadaFotogramaYElGestorGuardaElPunto)
{
    GestorRaton gestor;
    V_Visor v;
    ASSERT_EQ(v.Crea(&gestor, 7, "OTRO", nullptr, false), 0);
    v.SetRectVisor(GERect{0, 0, kAncho, kAlto});
    // Outside the viewer nothing is picked.
    v.ActualizaRaton();
    EXPECT_EQ(gestor.guardados, 0);
    int32_t x, y;
    Centro(a->GetZonaSeleccion(), 0, 0, x, y);
    raton.x = x;
    raton.y = y;
    v.EntraRaton();
    EXPECT_EQ(v.RatonDentro, 1);
    v.ActualizaRaton();
    EXPECT_EQ(gestor.guardados, 1);
    EXPECT_EQ(gestor.escenario, v.GetNumEscenario());
    EXPECT_EQ(interfaz.ultimos, 1);
    v.SaleRaton();
    EXPECT_EQ(v.RatonDentro, 0);
    EXPECT_EQ(gestor.salidas, 1);
    v.Libera();
}

TEST_F(VisorRatonTest, LaAyudaApareceTrasLosFotogramasQuietos)
{
    // A window manager whose root holds the scene's viewer; the mouse rests on bicho a.
    GestorVentanas ventanas;
    ventanas.Crea();
    V_Ventana* raiz = new V_Ventana;
    const GERect todo{0, 0, kAncho, kAlto};
    raiz->Crea(0, "RAIZ", &todo);
    V_Visor* v = new V_Visor;
    GestorRaton gestor;
    ASSERT_EQ(v->Crea(&gestor, 3, "VISOR", nullptr, false), 0);
    raiz->AnadeHijo(v);
    v->SetRectVisor(todo);
    // The scene's own view, not the scenario's default one, so that the bicho lies where the
    // scene's viewer draws it.
    const float origen[3] = {0.0f, 0.0f, 0.0f};
    v->SetEscenario(kEncuadre.escenario, origen, kEncuadre.vistaCamara, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    v->GetCamara()->SetPosicion({kEncuadre.x, kEncuadre.y, kEncuadre.zoom});
    ventanas.SetVentanaRaiz(raiz);
    // The bicho's help text comes from the text table.
    TablaTextos textos;
    const char tabla[] = "SOLD Soldado\n";
    textos.CargaDeMemoria(tabla, sizeof tabla - 1);
    TablaTextos* anteriores = g_TablaTextos;
    g_TablaTextos = &textos;
    a->SetTextoAyuda(EmpaquetaCodigo("SOLD"));
    int32_t x, y;
    Centro(a->GetZonaSeleccion(), 0, 0, x, y);
    raton.x = x;
    raton.y = y;
    ASSERT_NE(v->GetTextoAyuda(x, y), nullptr);
    EXPECT_STREQ(v->GetTextoAyuda(x, y), "Soldado");
    // Nothing under the point, nothing to say.
    EXPECT_EQ(v->GetTextoAyuda(300, 230), nullptr);
    // Only in the interface's pointing mode 4.
    interfaz.modo = 3;
    EXPECT_EQ(v->GetTextoAyuda(x, y), nullptr);
    interfaz.modo = 4;
    for (int32_t i = 1; i < GestorVentanas::FOTOGRAMAS_AYUDA; ++i) {
        ventanas.Actualiza();
        EXPECT_EQ(ventanas.GetPropietarioAyuda(), nullptr) << i;
    }
    ventanas.Actualiza();
    EXPECT_EQ(ventanas.GetPropietarioAyuda(), v);
    EXPECT_STREQ(ventanas.GetTextoAyuda(), "Soldado");
    ventanas.Libera();
    g_TablaTextos = anteriores;
}

TEST_F(VisorRatonTest, ElGestorGuardaElPuntoYDiceQueVisorEstaBajoElRaton)
{
    GestorVisores gestor;
    PuntoCursor p;
    p.PuntoMundo[0] = 900.0f;
    p.PuntoMundo[1] = 480.0f;
    gestor.SetPuntoRaton(p, 2);
    PuntoCursor leido;
    int32_t escenario = -1;
    gestor.GetPuntoRaton(leido, escenario);
    EXPECT_EQ(escenario, 2);
    EXPECT_EQ(leido.PuntoMundo[0], 900.0f);
    ASSERT_EQ(interfaz.avisos.size(), 1u);
    gestor.SalidaRaton();
    EXPECT_EQ(interfaz.salidas, 1);
    // Without viewers none is under the mouse.
    EXPECT_EQ(gestor.GetVisorBajoRaton(), nullptr);
    EXPECT_EQ(gestor.GetVisorEnRaton(), nullptr);
}

TEST_F(VisorRatonTest, ElGestorPasaAlVisorActivoModificadoresBichoYPosicionDelRaton)
{
    GestorVisores gestor;
    // Without an active viewer: no bicho, no text, no change.
    EXPECT_EQ(gestor.BuscaBichoEnCursor(), nullptr);
    EXPECT_EQ(gestor.GetTextoPosicionRaton(), "");
    gestor.CambiaModificadores(MOD_SHIFT);
    gestor.CopiaPosicionRaton();
    gestor.SetVisorActivo(&Visor());
    // The bicho under the viewer's stored mouse position.
    int32_t x, y;
    APixel(22.0f, 700.0f, x, y);
    Visor().RatonX = x;
    Visor().RatonY = y;
    EXPECT_EQ(gestor.BuscaBichoEnCursor(), a);
    APixel(200.0f, 830.0f, x, y);
    Visor().RatonX = x;
    Visor().RatonY = y;
    EXPECT_EQ(gestor.BuscaBichoEnCursor(), nullptr);
    // The floor point under it, in whole units, with the scenario's name.
    PuntoCursor p;
    Visor().PicaEnPantalla(p, x, y);
    ASSERT_NE(p.PoligonoSuelo, nullptr);
    char esperado[320];
    std::snprintf(esperado, sizeof esperado, "( %d %d %d %s )", int32_t(p.PuntoMundo[0]), int32_t(p.PuntoMundo[1]),
                  int32_t(p.PuntoMundo[2]),
                  M().Gestores().GetEscenarios()->GetEscenario(p.NumEscenario)->nombre.c_str());
    EXPECT_EQ(gestor.GetTextoPosicionRaton(), esperado);
    // Modifier changes cancel the boxes as the viewer does.
    struct Caso {
        int32_t teclas;
        uint8_t rect, rectAlt;  // what is left of both set
    };
    const Caso casos[] = {
        {0, 1, 0},
        {MOD_SHIFT, 0, 0},
        {MOD_SHIFT | MOD_ALT, 0, 1},
        {MOD_SHIFT | MOD_ALT | MOD_CONTROL, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        Visor().SeleccionRect = 1;
        Visor().SeleccionRectAlt = 1;
        gestor.CambiaModificadores(c.teclas);
        EXPECT_EQ(Visor().SeleccionRect, c.rect);
        EXPECT_EQ(Visor().SeleccionRectAlt, c.rectAlt);
    }
    Visor().SeleccionRect = Visor().SeleccionRectAlt = 0;
    gestor.SetVisorActivo(nullptr);
}

// The network inventory screen comes while the game goes on beneath: a viewer's box drag ends and
// the mouse capture goes back, but only when a viewer is the one that holds it.
TEST_F(VisorRatonTest, SoltarElRatonTerminaLaCajaYDevuelveLaCapturaDelVisor)
{
    GestorVisores* visores = escena.GetMision().GetVisores();
    GestorVentanas* ventanas = Visor().GetGestor();
    ASSERT_NE(visores, nullptr);
    ASSERT_NE(ventanas, nullptr);
    V_Ventana otra;
    struct Caso {
        const char* nombre;
        int32_t teclas;  // of the right press in the viewer
        bool otraCaptura;  // another window takes the capture after the press
        uint8_t rect, rectAlt;
        int32_t liberaciones;
    };
    const Caso casos[] = {
        {"a box under way", 0, false, 1, 0, 1},
        {"a Shift+Alt box under way", MOD_SHIFT | MOD_ALT, false, 0, 1, 1},
        {"a press with Control starts no box", MOD_CONTROL, false, 0, 0, 0},
        {"another window holds the capture", 0, true, 1, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        raton.liberaciones = 0;
        Visor().ProcesaRaton(0, Raton(EVT_DERECHO_PULSADO, 50, 50, c.teclas));
        EXPECT_EQ(Visor().SeleccionRect, c.rect);
        EXPECT_EQ(Visor().SeleccionRectAlt, c.rectAlt);
        if (c.otraCaptura) ventanas->CapturaRaton(&otra);
        const int32_t antes = raton.liberaciones;
        visores->SueltaRaton();
        EXPECT_EQ(Visor().SeleccionRect, 0);
        EXPECT_EQ(Visor().SeleccionRectAlt, 0);
        if (c.otraCaptura) {
            // Taking the capture away ended the box already; the other window keeps it.
            EXPECT_EQ(ventanas->GetCaptura(), &otra);
            EXPECT_EQ(raton.liberaciones, antes);
            ventanas->LiberaRaton(&otra);
        } else {
            EXPECT_EQ(ventanas->GetCaptura(), nullptr);
            EXPECT_EQ(raton.liberaciones, c.liberaciones);
        }
        // A second call finds nothing to end.
        const int32_t despues = raton.liberaciones;
        visores->SueltaRaton();
        EXPECT_EQ(raton.liberaciones, despues);
    }
}

}  // namespace

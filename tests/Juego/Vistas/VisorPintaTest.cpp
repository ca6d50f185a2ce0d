// A viewer's drawn frame: the border by layout, the scene, the drag box, the cables and the buttons
// (a frame of the demo camera view compared with a stored picture); the renderer's flag word; the
// buttons' places and clicks; the developer traces.
#include <cmath>
#include <utility>

#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Vistas/VisorPrueba.h"
#include "comun/ImagenReferencia.h"
#include "data/Configuracion.h"
#include "utils/GestorVentanas.h"

namespace {

using namespace prueba_visor;

constexpr int32_t kAncho = 320, kAlto = 240;
const float kCentro[3] = {1835.0f, 1710.0f, 0.0f};
constexpr uint16_t kRojo = 0xF800, kAzul = 0x001F, kVerde = 0x07E0, kBlanco = 0xFFFF;

// The world point drawn at a pixel of the drawing area, at height 0.
void Mundo(const V_Visor& v, float x, float y, float salida[3])
{
    const float pantalla[2] = {x, y};
    v.GetRender3D()->PantallaAMundo(pantalla, 0.0f, salida);
}

CableVisor Cable(int32_t escenario, bool dinamico, std::vector<NodoCableVisor> nodos)
{
    CableVisor c;
    c.escenario = escenario;
    c.pintadoDinamico = dinamico;
    c.nodos = std::move(nodos);
    return c;
}

// A root window holding a viewer of the flat scenario, created with its two extra buttons and
// looking at a fixed corner of camera view 1.
struct Pantalla {
    V_Ventana raiz;
    V_Visor* visor = new V_Visor;
    explicit Pantalla(CaraGestorVisores& gestor, const GERect& r = {8, 8, 304, 224})
    {
        const GERect todo{0, 0, kAncho, kAlto};
        raiz.Crea(0, "RAIZ", &todo);
        RegistroCreacionVisor registro;
        registro.escenario = kPlano;
        EXPECT_EQ(visor->Crea(&gestor, 1, "VISOR", &registro, true), 0);
        visor->Borde = 2;
        raiz.AnadeHijo(visor);
        visor->SetRectVisor(r);
        visor->GetCamara()->SetPosicion({470.0f, 110.0f, 1.0f});
    }
};

TEST_F(VisorTest, FotogramaConBordeBotonesRecuadroYCables)
{
    Pantalla p(gestor);
    V_Visor& visor = *p.visor;
    visor.Activo = 1;
    // A drag box from (20, 30) to (120, 80) of the drawing area.
    visor.SeleccionRect = 1;
    visor.InicioArrastre[0] = 470.0f + 120.7f;
    visor.InicioArrastre[1] = 110.0f + 30.2f;
    visor.FinArrastre[0] = 470.0f + 20.0f;
    visor.FinArrastre[1] = 110.0f + 80.9f;
    // A fence of four posts and a span with a hooked bicho.
    float a[3], b[3], c[3], d[3];
    Mundo(visor, 40, 150, a);
    Mundo(visor, 90, 170, b);
    Mundo(visor, 140, 150, c);
    Mundo(visor, 190, 170, d);
    entorno.cables.push_back(
        Cable(kPlano, true,
              {{a[0], a[1], a[2], 10}, {b[0], b[1], b[2], 10}, {c[0], c[1], c[2], 10}, {d[0], d[1], d[2], 10}}));
    Mundo(visor, 200, 60, a);
    Mundo(visor, 290, 60, b);
    CableVisor vano = Cable(kPlano, true, {{a[0], a[1], a[2], 40}, {b[0], b[1], b[2], 40}});
    vano.colgados.push_back({(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 0.0f, true, 6.0f, 20.0f});
    entorno.cables.push_back(vano);

    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    p.raiz.Pinta(lienzo.lienzo);
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Vistas", "visor_fotograma.bmp"));
    // The active viewer's border is red; the drag box's corner blue; the buttons sit at the
    // bottom-left corner.
    EXPECT_EQ(lienzo.Pixel(8, 8), kRojo);
    EXPECT_EQ(lienzo.Pixel(311, 231), kRojo);
    EXPECT_EQ(lienzo.Pixel(10 + 20, 10 + 30), kAzul);
    EXPECT_EQ(lienzo.Pixel(10 + 119, 10 + 79), kAzul);
    ASSERT_NE(visor.GetBotonCerrar(), nullptr);
    EXPECT_EQ(visor.GetBotonCerrar()->GetPadre(), &p.raiz);
    EXPECT_EQ(visor.GetBotonCerrar()->GetRect().x, 8);
    EXPECT_EQ(visor.GetBotonCerrar()->GetRect().y, 8 + 224 - BotonVisor::ALTO);
    EXPECT_EQ(visor.GetBotonIr()->GetRect().x, 8 + visor.GetBotonCerrar()->GetRect().ancho);
    EXPECT_EQ(visor.PendienteRepintar, 0);
    EXPECT_EQ(visor.VistaCambiada, 0);
}

TEST_F(VisorTest, BordeYFondoSegunLaDisposicion)
{
    struct Caso {
        int32_t disposicion;
        uint8_t activo;
        uint16_t borde;
        bool negroFuera;
    };
    const Caso casos[] = {{0, 1, kRojo, false}, {0, 0, 0, false}, {5, 1, 0, false}, {10, 1, kRojo, true}};
    for (const Caso& c : casos) {
        gestor.disposicion = c.disposicion;
        Pantalla p(gestor, {20, 10, 200, 150});
        p.visor->Activo = c.activo;
        p.visor->PintaEscenario = 0;
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        lienzo.Llena(kVerde);
        p.visor->Pinta(lienzo.lienzo);
        EXPECT_EQ(lienzo.Pixel(20, 10), c.borde) << c.disposicion;
        EXPECT_EQ(lienzo.Pixel(219, 159), c.borde) << c.disposicion;
        EXPECT_EQ(lienzo.Pixel(21, 100), c.borde) << c.disposicion;
        // Without the scenario the drawing area is black.
        EXPECT_EQ(lienzo.Pixel(100, 100), 0) << c.disposicion;
        EXPECT_EQ(lienzo.Pixel(5, 5), c.negroFuera ? 0 : kVerde) << c.disposicion;
        EXPECT_EQ(lienzo.Pixel(300, 200), c.negroFuera ? 0 : kVerde) << c.disposicion;
    }
}

TEST_F(VisorTest, PalabraDeFlagsDelRender)
{
    Pantalla p(gestor);
    V_Visor& v = *p.visor;
    auto flags = [&] {
        v.CalculaFlagsRender();
        return v.GetRender3D()->flags;
    };
    EXPECT_EQ(flags(), 0x100u) << "a frame after a binding";
    v.PendienteRepintar = 0;
    EXPECT_EQ(flags(), 0u);
    // Settings above 3 go as 3; a change redraws once.
    gestor.detalle = 7;
    gestor.malla = 2;
    EXPECT_EQ(flags(), 0x3u | 0x8u | 0x100u);
    EXPECT_EQ(flags(), 0x3u | 0x8u);
    gestor.forzar = true;
    EXPECT_EQ(flags(), 0x3u | 0x8u | 0x100u);
    gestor.forzar = false;
    // While the angle changes the settings go as 0.
    v.Moviendose = 1;
    EXPECT_EQ(flags(), 0x2000u | 0x100u);
    v.Moviendose = 0;
    EXPECT_EQ(flags(), 0x3u | 0x8u | 0x100u);
    EXPECT_TRUE(v.ConmutaMarcaFondo());
    EXPECT_EQ(flags(), 0x3u | 0x8u | 0x10u | 0x100u);
    v.PendienteRepintar = 0;
    v.SetMarcaMalla1(true);
    v.PendienteRepintar = 0;
    v.SetMarcaMalla2(true);
    v.PendienteRepintar = 0;
    EXPECT_EQ(flags(), 0x3u | 0x8u | 0x10u | 0x20u | 0x40u);
    EXPECT_FALSE(v.ConmutaMarcaMalla1());
    v.PendienteRepintar = 0;
    v.CuentaFundido = 2;
    EXPECT_EQ(flags(), 0x3u | 0x8u | 0x10u | 0x40u | 0x1000u);
    // The frame start: the blending counts down, the angle change lasts only when held.
    v.Moviendose = 1;
    v.InicioFrame();
    EXPECT_EQ(v.CuentaFundido, 1);
    EXPECT_EQ(v.Moviendose, 0);
    EXPECT_EQ(v.Actualizado, 1);
    v.Moviendose = v.MoviendoseSostenido = 1;
    v.InicioFrame();
    EXPECT_EQ(v.Moviendose, 1);
    EXPECT_EQ(v.MoviendoseSostenido, 0);
    EXPECT_EQ(v.CuentaFundido, 0);
    // Out of the window tree the renderer idles.
    p.raiz.QuitaHijo(&v);
    EXPECT_NE(v.GetRender3D()->flags & GERender3D::FLAG_INACTIVO, 0u);
    v.Moviendose = 0;
    EXPECT_EQ(flags(), 0x3u | 0x8u | 0x10u | 0x40u | 0x10000u);
    p.raiz.AnadeHijo(&v);
    EXPECT_EQ(v.GetRender3D()->flags & GERender3D::FLAG_INACTIVO, 0u);
}

TEST_F(VisorTest, TramosDeLosCables)
{
    struct Caso {
        const char* nombre;
        std::vector<NodoCableVisor> nodos;
        std::vector<ColgadoCableVisor> colgados;
        std::vector<std::vector<float>> tramos;  // x0 y0 z0 x1 y1 z1
    };
    const Caso casos[] = {
        {"cuatro nodos",
         {{0, 0, 0, 10}, {10, 0, 5, 10}, {20, 5, 0, 12}, {30, 5, 0, 0}},
         {},
         {{0, 0, 10, 10, 0, 15}, {10, 0, 15, 20, 5, 12}, {20, 5, 12, 30, 5, 0}}},
        {"vano libre", {{0, 0, 0, 10}, {100, 0, 0, 10}}, {}, {{0, 0, 10, 100, 0, 10}}},
        {"colgado en medio de un vano llano",
         {{0, 0, 0, 10}, {100, 0, 0, 10}},
         {{50, 0, 0, true, 5, 30}},
         {{0, 0, 10, 45, 0, 30}, {45, 0, 30, 55, 0, 30}, {55, 0, 30, 100, 0, 10}}},
        {"volumen que no es cilindro",
         {{0, 0, 0, 10}, {100, 0, 0, 10}},
         {{50, 0, 0, false, 5, 30}},
         {{0, 0, 10, 40, 0, 30}, {40, 0, 30, 60, 0, 30}, {60, 0, 30, 100, 0, 10}}},
        {"dos colgados, el mas lejano del final primero",
         {{0, 0, 0, 10}, {100, 0, 0, 10}},
         {{70, 0, 0, true, 5, 30}, {30, 0, 0, true, 5, 30}},
         {{0, 0, 10, 25, 0, 30},
          {25, 0, 30, 35, 0, 30},
          {35, 0, 30, 65, 0, 30},
          {65, 0, 30, 75, 0, 30},
          {75, 0, 30, 100, 0, 10}}},
        {"junto al final",
         {{0, 0, 0, 10}, {100, 0, 0, 10}},
         {{98, 0, 0, true, 5, 30}},
         {{0, 0, 10, 93, 0, 30}, {93, 0, 30, 98, 0, 30}, {98, 0, 30, 100, 0, 10}}},
        {"en cuesta",
         {{0, 0, 0, 0}, {100, 0, 0, 20}},
         {{50, 0, 0, true, 5, 30}},
         {{0, 0, 0, 45, 0, 29}, {45, 0, 29, 55, 0, 31}, {55, 0, 31, 100, 0, 20}}},
        {"postes en un mismo punto", {{5, 5, 0, 0}, {5, 5, 0, 10}}, {{5, 5, 0, true, 5, 30}}, {{5, 5, 0, 5, 5, 10}}},
        {"un solo nodo", {{5, 5, 0, 0}}, {}, {}},
    };
    for (const Caso& c : casos) {
        CableVisor cable = Cable(0, true, c.nodos);
        cable.colgados = c.colgados;
        std::vector<TramoCableVisor> tramos;
        V_Visor::TramosCable(cable, tramos);
        ASSERT_EQ(tramos.size(), c.tramos.size()) << c.nombre;
        for (size_t i = 0; i < tramos.size(); ++i)
            for (int32_t k = 0; k < 3; ++k) {
                EXPECT_NEAR(tramos[i].a[k], c.tramos[i][size_t(k)], 1e-4) << c.nombre << " " << i;
                EXPECT_NEAR(tramos[i].b[k], c.tramos[i][size_t(k) + 3], 1e-4) << c.nombre << " " << i;
            }
    }
}

TEST_F(VisorTest, SoloSePintanLosCablesDinamicosDelEscenario)
{
    Pantalla p(gestor);
    V_Visor& v = *p.visor;
    float a[3], b[3];
    Mundo(v, 40.5f, 100.5f, a);
    Mundo(v, 200.5f, 100.5f, b);
    const std::vector<NodoCableVisor> nodos = {{a[0], a[1], a[2], 0}, {b[0], b[1], b[2], 0}};
    struct Caso {
        int32_t escenario;
        bool dinamico;
        bool pintado;
    };
    for (const Caso& c : {Caso{kPlano, true, true}, Caso{kPlano, false, false}, Caso{kInterior, true, false}}) {
        entorno.cables = {Cable(c.escenario, c.dinamico, nodos)};
        v.PintaEscenario = 0;
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        p.raiz.Pinta(lienzo.lienzo);
        int32_t blancos = 0;
        for (int32_t x = 0; x < kAncho; ++x) blancos += lienzo.Pixel(x, 10 + 100) == kBlanco ? 1 : 0;
        EXPECT_EQ(blancos, c.pintado ? 160 : 0) << c.escenario << c.dinamico;
    }
}

TEST_F(VisorTest, BotonesSusSitiosYSusPulsaciones)
{
    Configuracion configuracion;
    Configuracion* anterior = g_Configuracion;
    g_Configuracion = &configuracion;
    configuracion.camaraVisor = true;
    {
        Pantalla p(gestor);
        V_Visor& v = *p.visor;
        BotonVisor* camara = v.GetBotonCamara();
        ASSERT_NE(camara, nullptr);
        EXPECT_EQ(camara->GetTexto(), "CamaraV");
        EXPECT_EQ(v.GetBotonCerrar()->GetTexto(), "CloseV");
        EXPECT_EQ(v.GetBotonIr()->GetTexto(), "GoV");
        EXPECT_EQ(camara->GetId(), 2);
        EXPECT_EQ(camara->GetPadre(), nullptr);
        EXPECT_EQ(camara->GetRect().x, 8);
        EXPECT_FALSE(camara->IsDerecha());
        gestor.derecha = true;
        v.ColocaBotonCamara(v.GetRect());
        EXPECT_EQ(camara->GetRect().x, 8 + 304 - camara->GetRect().ancho);
        EXPECT_EQ(camara->GetRect().y, 8 + 224 - BotonVisor::ALTO);
        EXPECT_TRUE(camara->IsDerecha());

        // Following shows the camera button; it goes when the follow ends.
        v.MuestraBotonCamara();
        EXPECT_EQ(camara->GetPadre(), &p.raiz);
        v.OcultaBotonCamara();
        EXPECT_EQ(camara->GetPadre(), nullptr);
        configuracion.camaraVisor = false;
        v.MuestraBotonCamara();
        EXPECT_EQ(camara->GetPadre(), nullptr);
        // The camera button ends the follow and makes the viewer active.
        camara->Ejecuta();
        EXPECT_EQ(v.Siguiendo, 0);
        EXPECT_EQ(gestor.activado, &v);
        // A click on "CloseV" closes the dramatic viewer; "GoV" shows its view in the active one
        // first; other ids do nothing.
        EventoInput clic;
        clic.tipo = EVT_IZQUIERDO_PULSADO;
        v.GetBotonCerrar()->ProcesaRaton(0, clic);
        EXPECT_EQ(gestor.cierres, 1);
        v.GetBotonIr()->Ejecuta();
        EXPECT_EQ(gestor.cierres, 2);
        ASSERT_EQ(gestor.muestras.size(), 1u);
        EXPECT_EQ(gestor.muestras[0][0], float(kPlano));
        EXPECT_EQ(gestor.muestras[0][4], float(v.Vista));
        v.PulsaBoton(3);
        EXPECT_EQ(gestor.cierres, 2);

        // Out of the window tree the buttons leave with the viewer; back in, they return.
        p.raiz.QuitaHijo(&v);
        EXPECT_EQ(v.GetBotonCerrar()->GetPadre(), nullptr);
        p.raiz.AnadeHijo(&v);
        EXPECT_EQ(v.GetBotonCerrar()->GetPadre(), &p.raiz);
        // A button the tree deletes is forgotten by its viewer.
        BotonVisor* ir = v.GetBotonIr();
        p.raiz.QuitaHijo(ir);
        delete ir;
        EXPECT_EQ(v.GetBotonIr(), nullptr);
        v.ArreglaBotones();
    }
    g_Configuracion = anterior;
}

TEST_F(VisorTest, UnCambioDeVistaQuitaLaAyudaDelVisor)
{
    GestorVentanas ventanas;
    ventanas.Crea();
    Pantalla p(gestor);
    p.raiz.SetGestor(&ventanas);
    V_Ventana otra;
    ventanas.SetTextoAyuda("ajena", &otra);
    p.visor->SetCambiado(true);
    EXPECT_NE(ventanas.GetTextoAyuda(), nullptr) << "another window's tooltip stays";
    ventanas.SetTextoAyuda("propia", p.visor);
    p.visor->SetCambiado(false);
    EXPECT_NE(ventanas.GetTextoAyuda(), nullptr);
    EXPECT_EQ(p.visor->Cambiado, 0);
    p.visor->SetEscenario(kInterior, kCentro, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    EXPECT_EQ(ventanas.GetTextoAyuda(), nullptr);
    EXPECT_EQ(p.visor->Cambiado, 1);
    p.raiz.SetGestor(nullptr);
}

TEST_F(VisorTest, MarcadoresDeDepuracion)
{
    entorno.conTrazas = true;
    TrazasFalsas& t = entorno.trazas;
    {
        Pantalla p(gestor);
        V_Visor& v = *p.visor;
        v.AnadeMarcador(3, 7);
        v.AnadeMarcador(5, 0);
        v.AnadeMarcador(3, 1);
        EXPECT_EQ(t.registrados, 3);
        v.ConmutaMarcador(3);
        EXPECT_FALSE(v.TieneMarcador(3));
        EXPECT_EQ(t.registrados, 1);
        v.ConmutaMarcador(8);
        EXPECT_TRUE(v.TieneMarcador(8));
        v.ConmutaBitMarcador(2);
        ASSERT_EQ(t.bits.size(), 1u);
        EXPECT_EQ(t.bits[0], std::make_pair(5, 2));
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        p.raiz.Pinta(lienzo.lienzo);
        EXPECT_EQ(t.pintadas, (std::vector<int32_t>{5, 8}));
        EXPECT_EQ(v.GetMarcadores().size(), 2u);
        EXPECT_EQ(t.opciones, std::vector<int32_t>{5});
        EXPECT_EQ(t.comunes, 1);
        t.disponible = false;
        v.ConmutaBitMarcador(1);
        EXPECT_EQ(t.bits.size(), 1u);
    }
    EXPECT_EQ(t.registrados, 0);
}

TEST_F(VisorTest, ElVisorActivoGuardaLaPosicionDeLaMision)
{
    Configuracion configuracion;
    Configuracion* anterior = g_Configuracion;
    g_Configuracion = &configuracion;
    entorno.mision = "DEMO";
    {
        Pantalla p(gestor);
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        p.visor->Activo = 1;
        p.raiz.Pinta(lienzo.lienzo);
        EXPECT_FALSE(configuracion.HayMision("DEMO")) << "not before the mission's position was applied";
        p.visor->PrimerFrame = 0;
        p.raiz.Pinta(lienzo.lienzo);
        ASSERT_TRUE(configuracion.HayMision("DEMO"));
        EXPECT_STREQ(configuracion.GetMisionEscenario("DEMO"), "PLANO");
        EXPECT_EQ(configuracion.GetMisionCamara("DEMO"), 1);
    }
    g_Configuracion = anterior;
}

}  // namespace

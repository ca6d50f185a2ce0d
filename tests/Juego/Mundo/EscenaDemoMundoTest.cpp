// The demo mission run end to end with the game's own parts installed: its world reads every
// step whose part exists, its creatures get their representations and their animators, driven by
// their motors; the commando walks a route his path tool plans, his animations firing their
// footsteps, and the frame a viewer window draws after a fixed number of ticks is compared with a
// stored picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Mundo/ControlAtropello.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Sonido/Lluvia.h"
#include "sound/GestorSndFis.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Script/ListaEmisoresParticulas.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/GrabaCarga.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/MundoDemoGuardado.h"

namespace {

using escena_demo::EscenaDemo;

bool Omitido(const Mundo& m, const char* paso)
{
    const auto& o = m.GetPasosOmitidos();
    return std::any_of(o.begin(), o.end(), [paso](const char* p) { return std::strcmp(p, paso) == 0; });
}

// The frame of the end-to-end run: the scene's own (the commando's way from the grass to the
// bridge's deck), while he walks the route of the scene's default destination. The window
// program's defaults are the same, so that its last frame is this test's reference picture.
constexpr int32_t kAncho = 320, kAlto = 240, kTicks = 75;
constexpr escena_demo::Encuadre kEncuadre = escena_demo::kEncuadreRecorrido;

TEST(EscenaDemoMundo, ElMundoDeLaDemoSeLeeConLasPartesDelJuego)
{
    for (int32_t dificultad : {0, 1, 2}) {
        SCOPED_TRACE(dificultad);
        EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, dificultad), "");
        Mundo& m = escena.GetMundo();
        EXPECT_EQ(m.IsCargado(), 1);
        // The steps whose parts are installed ran; the world holds what they made.
        for (const char* paso : {"MODIF_DAT_POST_INIT", "CREADOR_TRAMOS_PARED", "GENERADOR_TOKENS", "FACHADAS"})
            EXPECT_FALSE(Omitido(m, paso)) << paso;
        EXPECT_TRUE(m.Gestores().GetCreadorTramosPared());
        EXPECT_TRUE(m.Gestores().GetGeneradorTokens());
        ASSERT_TRUE(m.Gestores().GetModificacionesDatos());
        EXPECT_TRUE(m.Gestores().GetModificacionesDatos()->IsLeida());
        EXPECT_EQ(m.ObjetosEscena().GetDescripcionesFachada().GetCuenta(), 4);
        // The sound and noise steps ran too: the noise manager, the physical sound manager the
        // sound face plays through, the ambient sources, the grenade queue; the scenarios get
        // the rain as their weather.
        for (const char* paso : {"GESTOR_RUIDOS", "GESTOR_SND_FIS", "SONIDOSAMBIENTE", "AVISOS_ZONA"})
            EXPECT_FALSE(Omitido(m, paso)) << paso;
        ASSERT_TRUE(m.Gestores().GetGestorRuidos());
        EXPECT_TRUE(m.Gestores().GetGestorRuidos()->inicializado);
        ASSERT_TRUE(m.Gestores().GetGestorSndFis());
        EXPECT_TRUE(m.Gestores().GetGestorSndFis()->IsInicializado());
        EXPECT_TRUE(m.Gestores().GetFuentesSonido());
        EXPECT_TRUE(m.Gestores().GetAvisosZona());
        EXPECT_NE(GetCaraSonidoFisico(), nullptr);
        EXPECT_EQ(m.Gestores().GetEscenarios()->GetServicios().creaClima, &CreaLluvia);
        // The contact pass is made and configured by its step.
        EXPECT_FALSE(Omitido(m, "CONTROL_ATROPELLO"));
        ASSERT_TRUE(m.Gestores().GetControlAtropello());
        EXPECT_TRUE(m.Gestores().GetControlAtropello()->IsConfigurado());
        // Every scenario has its real view; the creatures their representations, configured in
        // the drawing layers of their scenario's view; the items their placed objects.
        for (int32_t i = 0; i < m.Gestores().GetEscenarios()->GetNumEscenarios(); ++i)
            EXPECT_NE(dynamic_cast<VistaEscenarioGrafica*>(m.Gestores().GetEscenarios()->GetEscenario(i)->vista.get()),
                      nullptr)
                << i;
        const struct {
            const char* bicho;
            const char* representacion;
        } figuras[] = {{"Comando", "SOLDADO.ANI"}, {"Guardia1", "ALEMET.ANI"}, {"Centinela", "SOLDADO.ANI"}};
        for (const auto& f : figuras) {
            const Bicho* b = m.BuscaBicho(f.bicho);
            ASSERT_NE(b, nullptr) << f.bicho;
            ASSERT_NE(b->GetAnimador(), nullptr) << f.bicho;
            EXPECT_TRUE(b->GetAnimador()->IsConfigurado()) << f.bicho;
            EXPECT_STREQ(b->GetAnimador()->GetNombreRepresentacion(), f.representacion) << f.bicho;
            EXPECT_NE(b->GetAnimador()->GetObjetoPrincipal(), nullptr) << f.bicho;
            EXPECT_EQ(b->GetAnimador()->GetDueno(), b) << f.bicho;
        }
        for (const char* objeto : {"Caja", "Barril", "Pistola"}) {
            const Bicho* b = m.BuscaBicho(objeto);
            ASSERT_NE(b, nullptr) << objeto;
            EXPECT_EQ(b->GetAnimador(), nullptr) << objeto;
            EXPECT_NE(b->GetObjetoMundo(), nullptr) << objeto;
        }
        EXPECT_EQ(m.BuscaBicho("Perro") != nullptr, dificultad == 2);
    }
}

// The commando, sent along a route by his path tool, walks it with his motor over the polygons'
// edges and arrives, and his animator plays what the motor asks (the walk, then the idle), firing
// the walk's footsteps as it goes.
TEST(EscenaDemoMundo, ElComandoRecorreUnaRutaConSuMotorYMarcaSusPasos)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Bicho* b = escena.GetMundo().BuscaBicho("Comando");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(dynamic_cast<AnimadorHumano*>(b->GetAnimador()), nullptr);
    ASSERT_NE(dynamic_cast<MotorPeaton*>(b->GetMotor()), nullptr);
    const escena_demo::Destino destino;
    const Vector3D inicio = b->GetPosicion();
    const PoligonoMapa* sueloInicial = b->GetPoligono();
    Animador* comando = b->GetAnimador();
    std::vector<int32_t> animaciones{comando->GetAnimacionActual()};
    ASSERT_TRUE(escena.Recorre("Comando", destino));
    ASSERT_EQ(escena.GetMovimiento()->GetEstado(), 1) << "the walk order is under way";
    ASSERT_GE(escena.GetMovimiento()->GetPathTool()->GetCamino()->GetNumEtapas(), 2) << "a route over polygon edges";
    Vector3D previa = inicio;
    float mayorPaso = 0.0f;
    int32_t tick = 0;
    for (; tick < 400 && escena.GetMovimiento()->GetEstado() == 1; ++tick) {
        escena.Tick();
        const Vector3D p = b->GetPosicion();
        mayorPaso = std::max(mayorPaso, std::hypot(p.x - previa.x, p.y - previa.y));
        previa = p;
        if (animaciones.empty() || animaciones.back() != comando->GetAnimacionActual())
            animaciones.push_back(comando->GetAnimacionActual());
    }
    ASSERT_EQ(escena.GetMovimiento()->GetEstado(), 2) << "accomplished, after " << tick << " ticks";
    // He went the whole way over the polygons' edges onto the bridge's deck, a step of at most his
    // speed a tick (and the last one onto the point from within the arrival radius), and stopped
    // on the point.
    // (He walks at his own walking speed, that of his row in the allies' table.)
    const float velocidad = b->GetVelocidadAndar();
    const float recorrido = std::hypot(destino.x - inicio.x, destino.y - inicio.y);
    EXPECT_GE(float(tick) * velocidad, recorrido);
    EXPECT_LE(mayorPaso, velocidad + 2.0f);
    EXPECT_LE(std::hypot(b->GetPosicion().x - destino.x, b->GetPosicion().y - destino.y), 2.0f);
    EXPECT_NE(b->GetPoligono(), sueloInicial);
    // From standing he walked, and never ran; once the river patrol is near, stealthily.
    ASSERT_EQ(animaciones, (std::vector<int32_t>{ANIM_QUIETO_DE_PIE, ANIM_ANDAR, ANIM_ANDAR_SIGILO}));
    const Vector3D llegada = b->GetPosicion();
    for (int32_t i = 0; i < 10; ++i) escena.Tick();
    // Arrived, his motor withdrew the walk and asks for the idle (which the animator takes up when
    // it is next placed to be drawn), and he stays where he stopped.
    auto* humano = static_cast<AnimadorHumano*>(comando);
    EXPECT_EQ(humano->GetTipoAvance(), 0);
    EXPECT_NE(humano->GetTipoQuietoPedido(), 0);
    EXPECT_EQ(b->GetPosicion(), llegada);
    // Walking marks its steps; the step sound is only played (a walk makes no noise: the steps'
    // noises, of running, are the movement manager's).
    const escena_demo::OidoMarcas& oido = escena.GetOido();
    EXPECT_GT(oido.pasos, 0);
    EXPECT_EQ(oido.pasosCorriendo, 0);
    EXPECT_EQ(oido.ruidos, 0);
    EXPECT_GT(oido.sonidos, 0);
    // The step sound has no noise of its own; a logical sound the noise table knows, fired by
    // the commando's animator as a mark fires it, is a noise event of the world's manager (with
    // its copy in the interior, which the exterior resonates into), and so is the blast a
    // grenade's effects announce.
    Mundo& m = escena.GetMundo();
    ASSERT_TRUE(m.Gestores().GetGestorRuidos());
    const int32_t antes = m.Gestores().GetGestorRuidos()->pendientes.GetCuenta();
    GetServiciosAnimador().EmiteRuido(CodigoCuatroLetras("ALAR"), b->GetPosicion(), b->GetPoligono(), b, 1.0f);
    EXPECT_EQ(m.Gestores().GetGestorRuidos()->pendientes.GetCuenta(), antes + 2);
    GetServiciosEfectosMundo().EmiteRuido("EXPL", b->GetPosicion(), b->GetPoligono(), nullptr);
    EXPECT_EQ(m.Gestores().GetGestorRuidos()->pendientes.GetCuenta(), antes + 3);
}

// A creature that nothing sends anywhere stands at rest where its data put it, playing its idle: its
// motor waits for a request.
TEST(EscenaDemoMundo, QuienNadaMueveEstaEnReposo)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
    // The door guard and the third guard walk their recorded rounds: they move.
    const struct {
        const char* bicho;
        bool motor;
        bool patrulla = false;
    } casos[] = {
        {"Comando", true}, {"Guardia1", true, true}, {"Guardia3", true, true}, {"Centinela", true},
        {"Morsa", true},   {"Cocodrilo", true},      {"Perro", true},
    };
    std::vector<Vector3D> inicio;
    for (const auto& c : casos) {
        const Bicho* b = escena.GetMundo().BuscaBicho(c.bicho);
        ASSERT_NE(b, nullptr) << c.bicho;
        ASSERT_NE(b->GetAnimador(), nullptr) << c.bicho;
        EXPECT_EQ(b->GetMotor() != nullptr, c.motor) << c.bicho;
        inicio.push_back(b->GetPosicion());
    }
    for (int32_t tick = 0; tick < 40; ++tick) escena.Tick();
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Bicho* b = escena.GetMundo().BuscaBicho(casos[i].bicho);
        if (casos[i].patrulla) {
            EXPECT_NE(b->GetPosicion(), inicio[i]) << casos[i].bicho;
            continue;
        }
        EXPECT_EQ(b->GetPosicion(), inicio[i]) << casos[i].bicho;
        EXPECT_EQ(b->GetAnimador()->GetAnimacionActual(), ANIM_QUIETO_DE_PIE) << casos[i].bicho;
    }
}

TEST(EscenaDemoMundo, ElFotogramaTrasUnNumeroFijoDeTicksEsElGuardado)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    ASSERT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
    EXPECT_EQ(escena.GetVisor().NumEscenario, kEncuadre.escenario);
    ASSERT_TRUE(escena.Recorre("Comando", escena_demo::Destino{}));
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    for (int32_t tick = 0; tick < kTicks; ++tick) {
        escena.Tick();
        lienzo.Llena(0);
        escena.Pinta(lienzo.lienzo);
    }
    // The soldiers on screen were placed and drawn in this frame.
    const Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    EXPECT_EQ(comando->GetAnimador()->GetObjetoPrincipal()->posicionDibujo[0], comando->GetPosicion().x);
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Mundo", "escena_demo_recorrido.bmp"));
}

}  // namespace

namespace {

// The pixels of the picture, in order.
std::vector<uint16_t> Pixeles(prueba::LienzoPrueba& lienzo, int32_t ancho, int32_t alto)
{
    std::vector<uint16_t> v;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) v.push_back(lienzo.Pixel(x, y));
    return v;
}

int32_t Distintos(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    int32_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

// A frame of the shown scenario centred on a world point, at zoom 2.
class FotogramasEn {
public:
    FotogramasEn(EscenaDemo& escena, const Vector3D& punto) : escena(escena)
    {
        ok = escena.Muestra(kEncuadre, kAncho, kAlto);
        if (!ok) return;
        const float mundo[3] = {punto.x, punto.y, punto.z};
        float plano[2];
        escena.GetVisor().GetTransformacion().Proyecta(plano, mundo);
        // The camera's place is the picture's top left corner on the projection plane.
        constexpr float kZoom = 2.0f;
        ok = escena.Muestra({0, 1, plano[0] - kAncho / 2 / kZoom, plano[1] - kAlto / 2 / kZoom, kZoom}, kAncho, kAlto);
    }
    // Two ticks, each drawn; the second frame's pixels.
    std::vector<uint16_t> Dos()
    {
        Uno();
        return Uno();
    }
    bool ok = false;

private:
    std::vector<uint16_t> Uno()
    {
        escena.Tick();
        lienzo.Llena(0);
        escena.Pinta(lienzo.lienzo);
        return Pixeles(lienzo, kAncho, kAlto);
    }
    EscenaDemo& escena;
    prueba::LienzoPrueba lienzo{kAncho, kAlto};
};

// The demo's placed objects show their graphic sets where they stand: a frame centred on the crate
// changes where the crate is drawn when it is hidden.
TEST(EscenaDemoMundo, LosObjetosColocadosSeDibujanDondeEstan)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Bicho* caja = escena.GetMundo().BuscaBicho("Caja");
    ASSERT_NE(caja, nullptr);
    ASSERT_NE(caja->GetObjetoMundo(), nullptr);
    ASSERT_NE(caja->GetObjetoMundo()->GetGrafico(), nullptr);
    FotogramasEn fotogramas(escena, caja->GetPosicion());
    ASSERT_TRUE(fotogramas.ok);
    const std::vector<uint16_t> con = fotogramas.Dos();
    EXPECT_EQ(caja->GetObjetoMundo()->GetGrafico()->posicionDibujo[0], caja->GetPosicion().x);
    caja->SetVisible(0);
    EXPECT_GT(Distintos(con, fotogramas.Dos()), 200) << "the crate's sprite, twice its size at zoom 2";
}

// The barrel's scenery dummy (a soldier figure its scenery behaviour puts where it is needed) is
// registered with the world when the barrel is read; shown and placed beside the barrel, it is
// drawn there.
TEST(EscenaDemoMundo, ElDummyDeUnObjetoSeDibujaDondeSeColoca)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* barril = m.BuscaBicho("Barril");
    ASSERT_NE(barril, nullptr);
    Dummy* dummy = barril->GetDummy();
    ASSERT_NE(dummy, nullptr);
    FotogramasEn fotogramas(escena, barril->GetPosicion());
    ASSERT_TRUE(fotogramas.ok);
    const std::vector<uint16_t> sin = fotogramas.Dos();
    ASSERT_TRUE(m.MuestraGraficoBicho(dummy));
    dummy->SetPosicion(
        {barril->GetPosicion().x + 30.0f, barril->GetPosicion().y, barril->GetPosicion().z, barril->GetPoligono()}, 0);
    dummy->Activa();
    const std::vector<uint16_t> con = fotogramas.Dos();
    EXPECT_GT(Distintos(con, sin), 200) << "the soldier figure beside the barrel";
    EXPECT_TRUE(m.OcultaGraficoBicho(dummy));
}

// A noise of a resonant kind made outdoors is heard anywhere in the scenario the exterior resonates
// into (the interior): the world's noise manager holds a copy there, at the centre of its first
// floor polygon, with the radius that reaches the whole scenario.
TEST(EscenaDemoMundo, UnRuidoDelExteriorResuenaEnElInterior)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    ASSERT_TRUE(m.Gestores().GetGestorRuidos());
    const int32_t interior = m.GetNumEscenario("INTERIOR");
    ASSERT_GE(interior, 0);
    const FilaRuido* fila = nullptr;
    for (const FilaRuido& f : TablaRuidos)
        if (f.tipo == 1 || f.tipo == 2 || f.tipo == 3 || f.tipo == 5) {
            fila = &f;
            break;
        }
    ASSERT_NE(fila, nullptr);
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(GetIndiceEscenarioPoligono(comando->GetPoligono()), interior);
    const int32_t antes = m.Gestores().GetGestorRuidos()->pendientes.GetCuenta();
    const int32_t copias = m.Gestores().GetGestorRuidos()->copiasResonancia;
    ASSERT_TRUE(
        m.Gestores().GetGestorRuidos()->Emite(fila->codigo, comando->GetPosicion(), comando->GetPoligono(), comando));
    ASSERT_EQ(m.Gestores().GetGestorRuidos()->pendientes.GetCuenta(), antes + 2);
    EXPECT_EQ(m.Gestores().GetGestorRuidos()->copiasResonancia, copias + 1) << "the copy is counted";
    int32_t enInterior = 0;
    for (NodoAnillo* n = m.Gestores().GetGestorRuidos()->pendientes.GetPrimero();
         n != m.Gestores().GetGestorRuidos()->pendientes.GetCabeza(); n = n->siguiente) {
        const Ruido* r = CLista<Ruido*>::Valor(n);
        if (r->GetEscenario() != interior) continue;
        ++enInterior;
        EXPECT_EQ(r->codigo, fila->codigo);
        EXPECT_EQ(r->radioCuadrado, RADIO_CUADRADO_TOTAL);
        EXPECT_EQ(r->bicho, comando);
    }
    EXPECT_EQ(enInterior, 1);
}

// The demo's clothes line behind the crate is read with the world and ticked with it: the sag an
// elastic cable takes from the bichos hanging on it is worked out again every tick (none hangs on
// it here, so it straightens); the viewers see it among the world's cables.
TEST(EscenaDemoMundo, ElTendederoSeActualizaConElMundo)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Cable* tendedero = nullptr;
    for (NodoAnillo* n = m.ObjetosEscena().GetCables().GetPrimero(); n != m.ObjetosEscena().GetCables().GetCabeza();
         n = n->siguiente)
        if (std::strcmp(CLista<Cable*>::Valor(n)->GetToken(), "Tendedero") == 0) tendedero = CLista<Cable*>::Valor(n);
    ASSERT_NE(tendedero, nullptr);
    EXPECT_EQ(tendedero->escenario, 0);
    ASSERT_NE(g_EntornoVisor, nullptr);
    EXPECT_EQ(g_EntornoVisor->GetNumCables(), m.ObjetosEscena().GetCables().GetCuenta());
    tendedero->flecha = 40.0f;
    escena.Tick();
    EXPECT_EQ(tendedero->flecha, 0.0f);
}

// One stored frame of the exterior by the crate after the world has run: the crate and the barrel's
// scenery dummy placed beside it (a soldier figure, with its shadow) are drawn in it.
TEST(EscenaDemoMundo, ElFotogramaDeLaCajaConElDummyEsElGuardado)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* caja = m.BuscaBicho("Caja");
    Bicho* barril = m.BuscaBicho("Barril");
    ASSERT_NE(caja, nullptr);
    ASSERT_NE(barril, nullptr);
    ASSERT_NE(barril->GetDummy(), nullptr);
    FotogramasEn fotogramas(escena, caja->GetPosicion());
    ASSERT_TRUE(fotogramas.ok);
    ASSERT_TRUE(m.MuestraGraficoBicho(barril->GetDummy()));
    barril->GetDummy()->SetPosicion(
        {caja->GetPosicion().x + 40.0f, caja->GetPosicion().y + 10.0f, caja->GetPosicion().z, caja->GetPoligono()}, 0);
    barril->GetDummy()->Activa();
    std::vector<uint16_t> pixeles;
    for (int32_t tick = 0; tick < 10; ++tick) pixeles = fotogramas.Dos();
    EXPECT_TRUE(referencia::Compara(pixeles.data(), kAncho, kAlto, "Juego/Mundo", "escena_demo_caja.bmp"));
}

// The application leaves frames undrawn when drawing cannot keep up with the ticks, and which ones
// depends on how busy the machine is. While what is on screen stays on screen, what a tick shows
// must not depend on how many frames were drawn before it: the world, the camera and the
// creatures' animations move by ticks, not by drawings.
TEST(EscenaDemoMundo, LoQueMuestraUnTickNoDependeDeLosFotogramasPintadosAntes)
{
    // The picture of each drawn tick, in a run that draws the ticks `pinta` picks and the last,
    // and the checksum of the world saved after the last tick. Every run draws the first tick:
    // until a mission's first drawing every graphic counts as drawn in the current frame (both
    // counts start at 0), so objects off screen advance in the ticks before it.
    struct Recorrido {
        std::map<int32_t, std::vector<uint16_t>> fotos;
        uint32_t suma = 0;
        uint32_t particulasVivas = 0;
    };
    auto recorre = [](const std::function<bool(int32_t)>& pinta) {
        Recorrido r;
        EscenaDemo escena;
        EXPECT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        EXPECT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
        EXPECT_TRUE(escena.Recorre("Comando", escena_demo::Destino{}));
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        for (int32_t tick = 1; tick <= kTicks; ++tick) {
            escena.Tick();
            if (!pinta(tick) && tick != kTicks) continue;
            lienzo.Llena(0);
            escena.Pinta(lienzo.lienzo);
            r.fotos[tick] = Pixeles(lienzo, kAncho, kAlto);
        }
        if (const ListaEmisoresParticulas* hoses = escena.GetMundo().Gestores().GetParticulas().get())
            for (int32_t i = 0; i < hoses->GetNumEmisores(); ++i)
                for (int32_t j = 0; j < hoses->GetEmisor(i)->GetNumEmisores(); ++j)
                    if (const EmisorEfecto* e = hoses->GetEmisor(i)->GetEmisor(j); e && e->parte)
                        r.particulasVivas += e->parte->CuentaVivas();
        r.suma = SumaMundo(escena.GetMundo());
        return r;
    };
    const Recorrido todas = recorre([](int32_t) { return true; });
    ASSERT_EQ(todas.fotos.size(), size_t(kTicks));
    ASSERT_GT(Distintos(todas.fotos.at(kTicks - 1), todas.fotos.at(kTicks)), 0)
        << "nothing moves from one tick to the next";
    EXPECT_GT(todas.particulasVivas, 0u) << "the river's hoses spray";
    const struct {
        const char* caso;
        std::function<bool(int32_t)> pinta;
    } casos[] = {
        {"all of them again", [](int32_t) { return true; }},
        {"one in three", [](int32_t t) { return t % 3 == 1; }},
        {"four in five", [](int32_t t) { return t % 5 != 2; }},
        {"the first and the last", [](int32_t t) { return t == 1; }},
    };
    for (const auto& c : casos) {
        const Recorrido r = recorre(c.pinta);
        for (const auto& [tick, foto] : r.fotos)
            EXPECT_EQ(Distintos(foto, todas.fotos.at(tick)), 0) << c.caso << ", tick " << tick;
        EXPECT_EQ(r.suma, todas.suma) << c.caso;
        EXPECT_EQ(r.particulasVivas, todas.particulasVivas) << c.caso;
    }
}

}  // namespace

// The demo mission's scene in a window: the demo world read with the game's parts, one scenario
// drawn through its scene renderer and shown in the program's window (SDL, or the headless
// platform), the world ticked once per frame for a fixed number of ticks, while the commando walks
// a route to a point, planned and followed by his path tool. The last frame can be written as a
// BMP (the form of the tests' reference pictures) and as a PNG.
//
//   escena_demo [-datos FOLDER/] [-ancho W] [-alto H] [-ticks N] [-escenario I] [-vista V]
//               [-x X] [-y Y] [-zoom Z] [-dificultad D] [-destino X,Y] [-corre 0|1]
//               [-bmp FILE] [-png FILE] [-ventana] [-grabacion FILE]
//
// -destino is the point of the commando's scenario he walks to (-corre 1: runs to).
// -grabacion plays an input recording (the game's recording format) in place of the live mouse and
// keys, and gives the commando no route of its own: the recorded clicks select and order him.
// Live, the window's mouse reaches the mission as in the game: through the input manager to the
// viewers' mouse handling, the selection and its cursor action.
// -ventana asks for a real window: when the platform runs headless (no display, or no such SDL
// video driver) the program says so and ends with 77. Exit codes: 0 done, 1 failed, 2 bad
// arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/EscribeBMP.h"
#include "EscribePNG.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "Main/Input/ColaEventos.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/ReproductorInput.h"
#include "comun/EscenaDemo.h"
#include "base/CPoolMemoria.h"
#include "platform/Plataforma.h"
#include "utils/ServiciosVentanas.h"

namespace {

struct Opciones {
    std::string datos = BRDL_DIR_DEMO;
    int32_t ancho = 320, alto = 240, ticks = 75, dificultad = 1;
    escena_demo::Encuadre encuadre = escena_demo::kEncuadreRecorrido;
    escena_demo::Destino destino;
    std::string bmp, png, grabacion;
    bool ventana = false;
};

// The program as the input manager and the window toolkit see it: the events of a frame go to the
// mission's message handling (from there to the viewers' mouse; the mouse's as the scene hands
// them over, with the right button's command), and the pointer is where the last mouse event put
// it (nowhere before the first).
class EntradaEscena : public ServiciosEntrada, public ServiciosVentanas {
public:
    explicit EntradaEscena(escena_demo::EscenaDemo& e, int32_t ancho, int32_t alto)
        : escena(e), ancho(ancho), alto(alto)
    {}

    bool IsEntradaActiva() override { return true; }
    uint8_t ProcesaEvento(const EventoInput& evento) override
    {
        if (!(evento.tipo & EVT_GRUPO_RATON)) return escena.GetMision().ProcesaMensaje(evento) ? 1 : 0;
        MueveCursor(evento.param1, evento.param2);
        escena.ProcesaRaton(evento);
        return 0;
    }
    void PierdeCaptura() override {}
    void SaleRaton() override {}
    void IniciaFotogramaEntrada() override {}
    void MueveCursor(int32_t px, int32_t py) override
    {
        x = px;
        y = py;
        hayPosicion = true;
    }
    bool IsModoEspecial() override { return false; }
    bool IsInterfazConsolas() override { return false; }
    int32_t GetTimerRollingDemo() override { return 0; }
    void FinReproduccion(bool) override {}
    bool GetOpcionesPantalla(OpcionesPantalla& ajustes) override
    {
        ajustes.ancho = ancho;
        ajustes.alto = alto;
        return true;
    }
    void SetOpcionesPantalla(const OpcionesPantalla&) override {}
    bool GetVueltaMision(uint32_t&) override { return false; }
    void ReproduceSonido(const char*) override {}
    bool IsInfoVueltaEnRolling() override { return false; }

    // No position until a mouse event gave one.
    bool GetPosicionRaton(int32_t& px, int32_t& py) override
    {
        px = x;
        py = y;
        return hayPosicion;
    }
    void CapturaRaton() override {}
    void LiberaCapturaRaton() override {}
    void SetCursorVisible(bool) override {}
    bool IsReproduciendo() override { return reproduciendo; }
    int32_t GetTipoPantalla() override { return -1; }
    const FuenteVentana* GetFuenteAyuda() override { return nullptr; }
    const FuenteVentana* GetFuentePregunta() override { return nullptr; }

    bool reproduciendo = false;

private:
    escena_demo::EscenaDemo& escena;
    int32_t ancho, alto;
    int32_t x = 0, y = 0;
    bool hayPosicion = false;
};

// The live mouse of the window handed to the input manager, as the game's main window does.
void PasaEvento(GestorRaton& gestor, const plataforma::EventoPlataforma& e)
{
    using plataforma::TipoEvento;
    if (e.boton < 0 || e.boton > 2) return;
    using Llamada = void (ReceptorEntrada::*)(int32_t, int32_t);
    static constexpr Llamada kPulsa[3] = {&ReceptorEntrada::PulsaIzquierdo, &ReceptorEntrada::PulsaDerecho,
                                          &ReceptorEntrada::PulsaCentral};
    static constexpr Llamada kSuelta[3] = {&ReceptorEntrada::SueltaIzquierdo, &ReceptorEntrada::SueltaDerecho,
                                           &ReceptorEntrada::SueltaCentral};
    static constexpr Llamada kDoble[3] = {&ReceptorEntrada::DobleIzquierdo, &ReceptorEntrada::DobleDerecho,
                                          &ReceptorEntrada::DobleCentral};
    const Llamada* tabla = nullptr;
    if (e.tipo == TipoEvento::BotonPulsado) tabla = kPulsa;
    if (e.tipo == TipoEvento::BotonSoltado) tabla = kSuelta;
    if (e.tipo == TipoEvento::DobleClic) tabla = kDoble;
    if (tabla) (gestor.*tabla[e.boton])(e.x, e.y);
}

bool LeeOpciones(int argc, char** argv, Opciones& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-ventana") {
            o.ventana = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "-datos")
            o.datos = v;
        else if (a == "-ancho")
            o.ancho = std::atoi(v);
        else if (a == "-alto")
            o.alto = std::atoi(v);
        else if (a == "-ticks")
            o.ticks = std::atoi(v);
        else if (a == "-escenario")
            o.encuadre.escenario = std::atoi(v);
        else if (a == "-vista")
            o.encuadre.vistaCamara = std::atoi(v);
        else if (a == "-x")
            o.encuadre.x = float(std::atof(v));
        else if (a == "-y")
            o.encuadre.y = float(std::atof(v));
        else if (a == "-zoom")
            o.encuadre.zoom = float(std::atof(v));
        else if (a == "-dificultad")
            o.dificultad = std::atoi(v);
        else if (a == "-destino") {
            if (std::sscanf(v, "%f,%f", &o.destino.x, &o.destino.y) != 2) return false;
        } else if (a == "-corre")
            o.destino.corre = std::atoi(v) != 0;
        else if (a == "-bmp")
            o.bmp = v;
        else if (a == "-png")
            o.png = v;
        else if (a == "-grabacion")
            o.grabacion = v;
        else
            return false;
    }
    return o.ancho > 0 && o.ancho <= 4096 && o.alto > 0 && o.alto <= 4096 && o.ticks >= 0 &&
           o.encuadre.zoom >= 0.001f && o.encuadre.zoom <= 4.0f;
}

bool EscribeBMP(const std::string& ruta, escena_demo::Lienzo& lienzo, int32_t ancho, int32_t alto)
{
    std::vector<uint8_t> bytes;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) {
            const uint16_t p = lienzo.Fila(y)[x];
            bytes.push_back(uint8_t(p & 0xFF));
            bytes.push_back(uint8_t(p >> 8));
        }
    std::vector<uint8_t> bmp;
    if (!ConstruyeBMP(bmp, bytes.data(), nullptr, ancho, alto, 16, 0)) return false;
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    return f.good();
}

}  // namespace

int main(int argc, char** argv)
{
    Opciones o;
    if (!LeeOpciones(argc, argv, o)) {
        std::fprintf(stderr, "escena_demo: bad arguments\n");
        return 2;
    }
    if (InicializaPools() != 0) {
        std::fprintf(stderr, "escena_demo: the memory pools cannot be made\n");
        return 1;
    }
    if (plataforma::Inicia({}) != 0) {
        std::fprintf(stderr, "escena_demo: the platform does not start\n");
        LiberaPools();
        return 1;
    }
    if (o.ventana && plataforma::IsHeadless()) {
        std::printf("SKIP: no window can be opened (the platform runs headless)\n");
        plataforma::Termina();
        LiberaPools();
        return 77;
    }
    int resultado = 0;
    // The cursor actions' tables, as the game's start-up makes them.
    if (CreaAccionesCursor() != 0 || CreaAccionesAuxiliares() != 0) {
        std::fprintf(stderr, "escena_demo: the cursor actions cannot be made\n");
        resultado = 1;
    }
    if (resultado == 0 && plataforma::CreaVentana("Brandolar 2: demo", o.ancho, o.alto, false) != 0) {
        std::fprintf(stderr, "escena_demo: the window cannot be opened\n");
        resultado = 1;
    }
    {
        escena_demo::EscenaDemo escena;
        const std::string error = resultado == 0 ? escena.Carga(o.datos, o.dificultad) : "";
        if (!error.empty()) {
            std::fprintf(stderr, "escena_demo: %s\n", error.c_str());
            resultado = 1;
        } else if (resultado == 0 && !escena.Muestra(o.encuadre, o.ancho, o.alto)) {
            std::fprintf(stderr, "escena_demo: the scenario cannot be shown\n");
            resultado = 1;
        } else if (resultado == 0 && o.grabacion.empty() && !escena.Recorre("Comando", o.destino)) {
            std::fprintf(stderr, "escena_demo: the commando has no route to (%g, %g)\n", double(o.destino.x),
                         double(o.destino.y));
            resultado = 1;
        }
        // The input manager, its queue and the recording's player, over the program.
        EntradaEscena entrada(escena, o.ancho, o.alto);
        GestorRaton gestor;
        ColaEventos cola;
        ReproductorInput reproductor;
        ServiciosEntrada* entradaAnterior = g_ServiciosEntrada;
        ServiciosVentanas* ventanasAnteriores = g_ServiciosVentanas;
        ColaEventos* colaAnterior = g_ColaEventos;
        if (resultado == 0) {
            g_ServiciosEntrada = &entrada;
            g_ServiciosVentanas = &entrada;
            g_ColaEventos = &cola;
            gestor.Inicializa();
            if (!o.grabacion.empty()) {
                entrada.reproduciendo = true;
                if (reproductor.Inicia(o.grabacion.c_str(), "", false, true) != 0) {
                    std::fprintf(stderr, "escena_demo: the recording %s cannot be played\n", o.grabacion.c_str());
                    resultado = 1;
                }
            }
        }
        if (resultado == 0) {
            escena_demo::Lienzo lienzo(o.ancho, o.alto);
            // The pointer where it starts is no move: it reaches the mission once it moves.
            int32_t ratonX = -1, ratonY = -1;
            if (!plataforma::PosicionCursor(ratonX, ratonY)) ratonX = ratonY = -1;
            for (int32_t tick = 0; tick < o.ticks && !plataforma::SalidaSolicitadaPorSenal(); ++tick) {
                plataforma::EventoPlataforma evento;
                while (plataforma::SacaEvento(evento))
                    if (!entrada.reproduciendo) PasaEvento(gestor, evento);
                if (entrada.reproduciendo) {
                    reproductor.Actualiza();
                } else {
                    int32_t x = 0, y = 0;
                    if (plataforma::PosicionCursor(x, y) && (x != ratonX || y != ratonY)) {
                        ratonX = x;
                        ratonY = y;
                        gestor.MueveRaton(x, y);
                    }
                    gestor.Actualiza();
                }
                escena.Tick();
                lienzo.Llena(0);
                escena.Pinta(lienzo.lienzo);
                plataforma::Presenta(lienzo.Fila(0), o.ancho, o.alto, int(lienzo.vista->pitch));
            }
            if (!o.bmp.empty() && !EscribeBMP(o.bmp, lienzo, o.ancho, o.alto)) resultado = 1;
            if (!o.png.empty() && !EscribePNG(o.png, lienzo.Fila(0), o.ancho, o.alto, int32_t(lienzo.vista->pitch)))
                resultado = 1;
            const escena_demo::OidoMarcas& oido = escena.GetOido();
            const Vector3D p = escena.GetMundo().BuscaBicho("Comando")->GetPosicion();
            std::printf("%d ticks in a %s; %d footsteps, %d noises, %d sounds; the commando at (%.1f, %.1f)\n", o.ticks,
                        plataforma::IsHeadless() ? "headless run" : "window", oido.pasos, oido.ruidos, oido.sonidos,
                        double(p.x), double(p.y));
        }
        reproductor.Detiene();
        gestor.Libera();
        g_ColaEventos = colaAnterior;
        g_ServiciosVentanas = ventanasAnteriores;
        g_ServiciosEntrada = entradaAnterior;
    }
    LiberaAccionesAuxiliares();
    LiberaAccionesCursor();
    plataforma::DestruyeVentana();
    plataforma::Termina();
    LiberaPools();
    return resultado;
}

// The demo mission's scene run end to end, as the game runs it: the demo data set mounted, the
// game's parts installed (`InstalacionJuego`), the mission's world read from its files, one of
// its scenarios shown through a scene renderer of the scenario's view, and the world ticked; each
// drawn frame places the creatures' graphics, assigns the view slots and draws the scenario.
// Used by the end-to-end test and by the program that shows the scene in a window.
//
// The scenario is shown in a viewer window (`V_Visor`) filling a root window of the picture's size.
// Until the viewer manager and the mission exist, `GestorEscena` and `EntornoEscena` stand in for
// what the viewer asks of them (one viewer, default settings, the drawn frame as the mission's
// tick), and `VisorEscena` is the viewer side the world asks for: the one scenario shown.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/CamaraVisor.h"
#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/ServiciosMundo.h"
#include "Juego/Vistas/V_Visor.h"
#include "utils/V_Ventana.h"
#include "data/Dificultad.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace escena_demo {

// The animators' face of the game, counting the marks the animations fire and passing them on
// to the game's own answers.
class OidoMarcas : public ServiciosAnimadorMundo {
public:
    void EmiteRuido(uint32_t codigo, const Vector3D& p, PoligonoMapa* poligono, Bicho* b, float volumen) override
    {
        ++ruidos;
        ServiciosAnimadorMundo::EmiteRuido(codigo, p, poligono, b, volumen);
    }
    void TocaSonido(uint32_t codigo, const Vector3D& p, int32_t escenario, float volumen) override
    {
        ++sonidos;
        ServiciosAnimadorMundo::TocaSonido(codigo, p, escenario, volumen);
    }
    void TocaPaso(bool corriendo, const Vector3D& p, PoligonoMapa* poligono, float volumen) override
    {
        ++pasos;
        pasosCorriendo += corriendo ? 1 : 0;
        ServiciosAnimadorMundo::TocaPaso(corriendo, p, poligono, volumen);
    }
    int32_t ruidos = 0, sonidos = 0, pasos = 0, pasosCorriendo = 0;
};

// The viewer side of the world: one scenario shown from one camera view.
class VisorEscena : public ServiciosMundo {
public:
    bool HayVisores() override { return false; }
    Bicho* GetBichoPuntoRaton() override { return nullptr; }
    void QuitaBichoPuntoRaton() override {}
    void ReiniciaCamaraBajoRaton() override {}
    void ReiniciaVistaCompartida() override {}
    void GetVisoresEscenario(std::vector<VisorEscenario>& visores) override
    {
        visores.push_back({escenario, vistaCamara, 0});
    }
    int32_t GetTickPintado() override { return tickPintado; }

    int32_t escenario = 0;
    int32_t vistaCamara = 1;
    int32_t tickPintado = 0;
};

// The viewer manager as the one viewer sees it: default settings, nothing to arrange.
class GestorEscena : public CaraGestorVisores {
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
};

// The mission around the viewer: its tick is the count of drawn frames.
class EntornoEscena : public CaraEntornoVisor {
public:
    int32_t GetTickMision() override { return tick; }
    bool IsReproduciendo() override { return false; }
    int32_t tick = 0;
};

struct Encuadre {
    int32_t escenario = 0;
    int32_t vistaCamara = 1;  // of a 2D scenario
    float x = 0.0f, y = 0.0f;  // the camera's position on the projection plane
    float zoom = 1.0f;
};

// A 16-bit RGB565 picture in memory to draw the frames into.
struct Lienzo {
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    GEVistaSuperficie* vista = nullptr;
    Lienzo(int32_t ancho, int32_t alto)
    {
        superficie.CreaOffscreen(ancho, alto, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
    }
    ~Lienzo() { superficie.Desbloquea(vista); }
    Lienzo(const Lienzo&) = delete;
    Lienzo& operator=(const Lienzo&) = delete;
    uint16_t* Fila(int32_t y) { return reinterpret_cast<uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch); }
    void Llena(uint16_t c)
    {
        for (int32_t y = 0; y < superficie.GetAlto(); ++y)
            for (int32_t x = 0; x < superficie.GetAncho(); ++x) Fila(y)[x] = c;
    }
};

inline int32_t g_dificultadEscena = 1;

class EscenaDemo {
public:
    EscenaDemo() = default;
    ~EscenaDemo() { Libera(); }
    EscenaDemo(const EscenaDemo&) = delete;
    EscenaDemo& operator=(const EscenaDemo&) = delete;

    // Mounts the demo data of `carpeta` (ending in a separator), installs the game's parts and
    // reads the demo mission's world at the difficulty. An empty text, or what failed. Without
    // `cadenaSinMotor` the creatures get their registered animators (which a save can name)
    // instead of the chained stand-in that plays animations with no motor.
    std::string Carga(const std::string& carpeta, int32_t dificultad, bool cadenaSinMotor = true)
    {
        if (sistema.Inicializa(carpeta.c_str()) != 0) return "the demo folder cannot be used";
        if (sistema.Monta((carpeta + "DATA2.PCK").c_str(), false) != 0) return "DATA2.PCK cannot be mounted";
        sistemaAnterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        gestorAnterior = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        g_dificultadEscena = dificultad;
        PonFuncionDificultad([] { return g_dificultadEscena; });
        montado = true;
        InstalacionJuego& instalacion = InstalacionJuego::Instancia();
        instalacion.SetServiciosAnimador(&oido);
        if (instalacion.Instala() != 0) return "the game's parts cannot be installed";
        instalado = true;
        // No motor moves the creatures yet, so nothing would ask their animators to walk.
        instalacion.GetServiciosBicho().SetCadenaSinMotor(cadenaSinMotor);
        mundo = std::make_unique<Mundo>();
        if (instalacion.PreparaMundo(*mundo) != 0) return "the mission's drawing buffers cannot be made";
        mundo->SetServicios(&visorMundo);
        g_Mundo = mundo.get();
        if (CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS") != 0)
            return "the demo mission's world does not load";
        return "";
    }

    // Shows a scenario of the world in a viewer window filling a picture of that size, seen from a
    // camera view, with the camera at a place and zoom. False when the viewer cannot be made.
    bool Muestra(const Encuadre& e, int32_t ancho, int32_t alto)
    {
        QuitaVisor();
        Escenario* escenario = mundo && mundo->escenarios ? mundo->escenarios->GetEscenario(e.escenario) : nullptr;
        if (!escenario || !escenario->vista || !escenario->vista->GetGrafico()) return false;
        escenario3D = escenario->vista->GetGrafico();
        g_EntornoVisor = &entorno;
        raiz = std::make_unique<V_Ventana>();
        const GERect todo{0, 0, ancho, alto};
        raiz->Crea(0, "RAIZ", &todo);
        RegistroCreacionVisor registro;
        registro.escenario = e.escenario;
        registro.vista = e.vistaCamara;
        auto* nuevo = new V_Visor;
        if (nuevo->Crea(&gestorVisores, 1, "VISOR", &registro, false) != 0) {
            delete nuevo;
            QuitaVisor();
            return false;
        }
        raiz->AnadeHijo(nuevo);
        visor = nuevo;
        visor->SetRectVisor(todo);
        visor->GetCamara()->SetPosicion({e.x, e.y, e.zoom});
        visorMundo.escenario = e.escenario;
        visorMundo.vistaCamara = e.vistaCamara;
        return visor->GetRender3D() != nullptr;
    }

    // One tick of the world.
    void Tick() { mundo->Actualiza(); }

    // One drawn frame: the creatures of the shown scenario placed, the view slots assigned and
    // the window tree (the viewer) drawn into the canvas.
    void Pinta(GELienzo& lienzo)
    {
        oido.AvanzaFrameMision();
        ++visorMundo.tickPintado;
        entorno.tick = visorMundo.tickPintado;
        mundo->PreparaPintado();
        const void* vistas[GEEscenario3D::MAX_RANURAS];
        int32_t cuenta = 0;
        escenario3D->AsignaVistas(vistas, cuenta);
        raiz->Pinta(lienzo);
        mundo->TerminaPintado();
    }

    void Libera()
    {
        QuitaVisor();
        if (mundo) {
            mundo->Libera();
            mundo.reset();
        }
        if (g_Mundo && !mundo) g_Mundo = nullptr;
        if (instalado) {
            InstalacionJuego::Instancia().TerminaMision();
            InstalacionJuego::Instancia().GetServiciosBicho().SetCadenaSinMotor(false);
            InstalacionJuego::Instancia().Retira();
            instalado = false;
        }
        InstalacionJuego::Instancia().SetServiciosAnimador(nullptr);
        if (montado) {
            PonFuncionDificultad(nullptr);
            g_GestorFicherosDatos = gestorAnterior;
            g_SistemaFicheros = sistemaAnterior;
            montado = false;
        }
    }

    Mundo& GetMundo() { return *mundo; }
    GERender3D& GetRender() { return *visor->GetRender3D(); }
    V_Visor& GetVisor() { return *visor; }
    OidoMarcas& GetOido() { return oido; }

private:
    // The viewer goes with its root window (it gives its renderer back to the scenario).
    void QuitaVisor()
    {
        if (raiz) raiz->Destruye();
        raiz.reset();
        visor = nullptr;
        escenario3D = nullptr;
        if (g_EntornoVisor == &entorno) g_EntornoVisor = nullptr;
    }

    SistemaFicheros sistema;
    SistemaFicheros* sistemaAnterior = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* gestorAnterior = nullptr;
    bool montado = false;
    bool instalado = false;
    OidoMarcas oido;
    VisorEscena visorMundo;
    GestorEscena gestorVisores;
    EntornoEscena entorno;
    std::unique_ptr<Mundo> mundo;
    GEEscenario3D* escenario3D = nullptr;
    std::unique_ptr<V_Ventana> raiz;
    V_Visor* visor = nullptr;
};

}  // namespace escena_demo

// The demo mission's scene run end to end, as the game runs it: the demo data set mounted, the
// game's parts installed (`InstalacionJuego`), the mission's world read from its files, one of
// its scenarios shown through a scene renderer of the scenario's view, and the world ticked; each
// drawn frame places the creatures' graphics, assigns the view slots and draws the scenario.
// Used by the end-to-end test and by the program that shows the scene in a window.
//
// Until the viewer window takes its place, `VisorEscena` is the viewer side the world asks for:
// one scenario shown, seen from one camera view, with a fixed framing.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/RenderEscenario3D.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/ServiciosMundo.h"
#include "data/Dificultad.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace escena_demo {

// The animators' face of the game, counting the marks the animations fire.
class OidoMarcas : public ServiciosAnimadorMundo {
public:
    void EmiteRuido(uint32_t, const Vector3D&, PoligonoMapa*, Bicho*, float) override { ++ruidos; }
    void TocaSonido(uint32_t, const Vector3D&, int32_t, float) override { ++sonidos; }
    void TocaPaso(bool corriendo, const Vector3D&, PoligonoMapa*, float) override
    {
        ++pasos;
        pasosCorriendo += corriendo ? 1 : 0;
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

struct Encuadre {
    int32_t escenario = 0;
    int32_t vistaCamara = 1;  // of a 2D scenario
    float x = 0.0f, y = 0.0f;  // the view's point at the top left corner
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
    // reads the demo mission's world at the difficulty. An empty text, or what failed.
    std::string Carga(const std::string& carpeta, int32_t dificultad)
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
        mundo = std::make_unique<Mundo>();
        if (instalacion.PreparaMundo(*mundo) != 0) return "the mission's drawing buffers cannot be made";
        mundo->SetServicios(&visor);
        g_Mundo = mundo.get();
        if (CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "MISION.DAT") != 0)
            return "the demo mission's world does not load";
        return "";
    }

    // Binds the renderer to a scenario of the world, seen from a camera view with a framing, in a
    // picture of that size. False when the scenario has no view or no renderer can be made.
    bool Muestra(const Encuadre& e, int32_t ancho, int32_t alto)
    {
        QuitaRender();
        Escenario* escenario = mundo && mundo->escenarios ? mundo->escenarios->GetEscenario(e.escenario) : nullptr;
        auto* vista = escenario ? dynamic_cast<VistaEscenarioGrafica*>(escenario->vista.get()) : nullptr;
        if (!vista) return false;
        escenario3D = &vista->GetEscenario3D();
        render = dynamic_cast<RenderEscenario3D*>(escenario3D->CreaRender());
        if (!render) return false;
        GERender3D& r = render->GetRender();
        r.SetTamano(ancho, alto);
        r.SetVistaCamara(escenario3D->GetVista(e.vistaCamara));
        r.SetEncuadre(e.x, e.y, e.zoom, 1.0f / e.zoom, float(ancho) / e.zoom, float(alto) / e.zoom);
        visor.escenario = e.escenario;
        visor.vistaCamara = e.vistaCamara;
        return true;
    }

    // One tick of the world.
    void Tick() { mundo->Actualiza(); }

    // One drawn frame: the creatures of the shown scenario placed, the view slots assigned and
    // the scenario drawn into the canvas.
    void Pinta(GELienzo& lienzo)
    {
        oido.AvanzaFrameMision();
        ++visor.tickPintado;
        mundo->PreparaPintado();
        const void* vistas[GEEscenario3D::MAX_RANURAS];
        int32_t cuenta = 0;
        escenario3D->AsignaVistas(vistas, cuenta);
        render->GetRender().Pinta(lienzo, visor.tickPintado, 0);
        mundo->TerminaPintado();
    }

    void Libera()
    {
        QuitaRender();
        if (mundo) {
            mundo->Libera();
            mundo.reset();
        }
        if (g_Mundo && !mundo) g_Mundo = nullptr;
        if (instalado) {
            InstalacionJuego::Instancia().TerminaMision();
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
    GERender3D& GetRender() { return render->GetRender(); }
    OidoMarcas& GetOido() { return oido; }

private:
    void QuitaRender()
    {
        if (render && escenario3D) escenario3D->BorraRender(render);
        render = nullptr;
        escenario3D = nullptr;
    }

    SistemaFicheros sistema;
    SistemaFicheros* sistemaAnterior = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* gestorAnterior = nullptr;
    bool montado = false;
    bool instalado = false;
    OidoMarcas oido;
    VisorEscena visor;
    std::unique_ptr<Mundo> mundo;
    GEEscenario3D* escenario3D = nullptr;
    RenderEscenario3D* render = nullptr;
};

}  // namespace escena_demo

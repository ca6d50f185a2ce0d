// The demo mission run end to end, as the game runs it: the demo data set mounted, the game's
// parts installed (`InstalacionJuego`), the demo mission loaded by the game's mission object
// (`Mision`: its world, its viewer manager with the six viewers hanging from its root window), its
// main viewer showing one scenario over the whole picture, and the mission stepped and drawn as
// the mission screen does. Every creature plays the animator its data name, driven by its motor. A
// run may order a player character to a point, as the player does: the order goes through the
// mission's dispatcher and the character's behaviour walks it there. Used by the end-to-end tests
// and by the program that shows the scene in a window.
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
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUGoTo.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "comun/TablaAccionesCursorPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "utils/EventoInput.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Ventana.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "data/Dificultad.h"
#include "data/ParGlobal.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace escena_demo {

// The animators' face of the game, counting the marks the animations fire and passing them on
// to the game's own answers.
// The item limits of the demo's global parameters, as the game reads them when it starts: the
// scene's items are cut to them when the mission enters the world.
class LimitesObjetosDemo : public ParametrosObjetos {
public:
    int32_t Lee() { return parametros.Inicializa(); }
    int32_t GetParametro(const char* clave) override { return parametros.GetDatoInt(parametros.BuscaDato(clave), 0); }

private:
    ParGlobal parametros;
};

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

// The application as the mission sees it: the picture's size as the screen, and of the key
// mapping the right button's command, which the in-game interface selects a squad character with:
// the command event `EVENTO_BOTON_DERECHO` carries it, and it is held while `derechoPulsado`.
class AplicacionEscena : public AplicacionMision {
public:
    static constexpr int32_t COMANDO_BOTON_DERECHO = 25;
    static constexpr int32_t EVENTO_BOTON_DERECHO = 1;

    void GetResolucion(int32_t& a, int32_t& h) override
    {
        a = ancho;
        h = alto;
    }
    int32_t BuscaComando(const char* nombre) override
    {
        return nombre != nullptr && std::strcmp(nombre, "DESACTIVAR_CURSOR_ACTIVO") == 0 ? COMANDO_BOTON_DERECHO : 255;
    }
    std::vector<int32_t> GetComandosEvento(int32_t indice) override
    {
        if (indice == EVENTO_BOTON_DERECHO) return {COMANDO_BOTON_DERECHO};
        return {};
    }
    bool IsComandoActivo(int32_t comando) override { return comando == COMANDO_BOTON_DERECHO && derechoPulsado; }

    int32_t ancho = 640, alto = 480;
    bool derechoPulsado = false;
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

// The demo scene's frame: camera view 1 of the outdoor scenario at zoom 1, over the commando's
// way from the grass by the bridge onto the bridge's deck.
inline constexpr Encuadre kEncuadreRecorrido{0, 1, 490.0f, 175.0f, 1.0f};

// Where a run sends a character: the point of its scenario and whether it runs (`velocidad` is
// kept for the callers; the character walks at its own speeds). The demo scene's commando walks from the grass by the bridge onto
// the road, and along it over the bridge's deck.
struct Destino {
    float x = 1530.0f, y = 1200.0f;
    float velocidad = 3.0f;
    bool corre = false;
};

inline int32_t g_dificultadEscena = 1;

class EscenaDemo {
public:
    EscenaDemo() = default;
    ~EscenaDemo() { Libera(); }
    EscenaDemo(const EscenaDemo&) = delete;
    EscenaDemo& operator=(const EscenaDemo&) = delete;

    // Mounts the demo data of `carpeta` (ending in a separator), installs the game's parts and
    // loads the demo mission at the difficulty. An empty text, or what failed.
    std::string Carga(const std::string& carpeta, int32_t dificultad)
    {
        error = CargaEn(carpeta, dificultad);
        return error;
    }
    // Whether the last `Carga` loaded the mission; what failed otherwise.
    bool IsCargada() const { return mision != nullptr && error.empty(); }
    const std::string& GetError() const { return error; }

private:
    std::string CargaEn(const std::string& carpeta, int32_t dificultad)
    {
        if (sistema.Inicializa(carpeta.c_str()) != 0) return "the demo folder cannot be used";
        if (sistema.Monta((carpeta + "DATA2.PCK").c_str(), false) != 0) return "DATA2.PCK cannot be mounted";
        if (sistema.Monta((carpeta + "DATA.PCK").c_str(), false) != 0) return "DATA.PCK cannot be mounted";
        sistemaAnterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        gestorAnterior = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        g_dificultadEscena = dificultad;
        PonFuncionDificultad([] { return g_dificultadEscena; });
        montado = true;
        if (limites.Lee() != 0) return "the demo's global parameters cannot be read";
        PonParametrosObjetos(&limites);
        InstalacionJuego& instalacion = InstalacionJuego::Instancia();
        instalacion.SetServiciosAnimador(&oido);
        if (instalacion.Instala() != 0) return "the game's parts cannot be installed";
        instalado = true;
        mision = std::make_unique<Mision>();
        mision->SetAplicacion(&app);
        misionAnterior = g_Mision;
        InstalacionJuego::PublicaMision(mision.get());
        if (mision->Carga("DEMO", "DEMO") != 0) return "the demo mission does not load";
        // The runs play the squad from the mission's first tick: the spy is taken out of his
        // script group, so that the scripted entrance it launches at the start does not hold him
        // (the whole-program runs play it).
        if (const ListaGruposScript* grupos = g_Mundo ? g_Mundo->Gestores().GetGruposScript().get() : nullptr)
            if (GrupoScript* espias = grupos->BuscaGrupo("ESPIAS", nullptr))
                if (Bicho* espia = g_Mundo->BuscaBicho("ESPIA")) espias->QuitaMiembro(espia);
        // The scene's pictures and clicks are the world's alone: the in-game interface's main
        // terminal is switched off, its elements taken off the screen (the interface's own frames
        // are the end-to-end run's).
        if (SupraInterfaz* interfaz = mision->GetInterfaz(); interfaz != nullptr && interfaz->GetLayout() != nullptr)
            interfaz->GetLayout()->SetTerminalActivo(0, false);
        return "";
    }

public:
    // Shows a scenario of the world in the main viewer over a picture of that size, seen from a
    // camera view, with the camera at a place and zoom. False when the viewer cannot show it.
    bool Muestra(const Encuadre& e, int32_t ancho, int32_t alto)
    {
        GestorVisores* visores = mision ? mision->GetVisores() : nullptr;
        if (!visores || !visores->GetVisor(0)) return false;
        app.ancho = ancho;
        app.alto = alto;
        mision->CambiaModoVideo(ancho, alto);
        const GERect todo{0, 0, ancho, alto};
        visores->SetDisposicionRect(todo);
        visor = visores->GetVisor(0);
        visores->SetVisorActivo(visor);
        const float origen[3] = {0.0f, 0.0f, 0.0f};
        visor->SetEscenario(e.escenario, origen, e.vistaCamara, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
        if (visor->GetNumEscenario() != e.escenario) return false;
        visor->GetCamara()->SetPosicion({e.x, e.y, e.zoom});
        return visor->GetRender3D() != nullptr;
    }

    // Orders the character of that name to go to the point of its scenario, walking or running, as
    // the player orders it: a go-to order posted through the mission's order dispatcher, which the
    // character's behaviour turns into its walk (a new order replaces the last). The character's
    // own speeds apply; `velocidad` is not used. False when the character, its floor or the
    // point's floor is missing, or the order starts no walk.
    bool Recorre(const char* bicho, const Destino& d)
    {
        const float x = d.x, y = d.y;
        recorriendo = nullptr;
        Bicho* b = mision ? GetMundo().BuscaBicho(bicho) : nullptr;
        PoligonoMapa* suelo = b && b->GetPoligono() ? b->GetPoligono()->geometria->GetPoligonoEnPunto(x, y) : nullptr;
        auto* compor = b ? dynamic_cast<ComporUsuario*>(b->GetCompor()) : nullptr;
        if (!suelo || !compor || !mision->GetDespachador()) return false;
        Orden orden;
        orden.SetTipo(V_VETE_A_PUNTO);
        orden.correr = d.corre ? 1 : 0;
        orden.Get<ParametrosPunto>()->pos = {x, y, suelo->GetAlturaEn(x, y), suelo};
        mision->GetDespachador()->EnviaOrden(b, orden);
        AccionUsuario* accion = compor->GetAccionActual();
        if (!accion || accion->GetIdAccion() != AUGoTo::ID) return false;
        recorriendo = b;
        return true;
    }
    // The movement manager of the character the last order walks; null before one.
    GestorMovimiento* GetMovimiento()
    {
        auto* compor = recorriendo ? dynamic_cast<ComporUsuario*>(recorriendo->GetCompor()) : nullptr;
        return compor ? compor->GetGestorMovimiento() : nullptr;
    }

    // A mouse message as the application hands it over: a right press sends the right button's
    // command event first, and the button's command stays held until its release is handled.
    void ProcesaRaton(const EventoInput& evento)
    {
        if (evento.tipo == EVT_DERECHO_PULSADO) {
            app.derechoPulsado = true;
            EventoInput comando;
            comando.tipo = EVT_COMANDO;
            comando.param1 = AplicacionEscena::EVENTO_BOTON_DERECHO;
            mision->ProcesaTecla(comando);
        }
        mision->ProcesaMensaje(evento);
        if (evento.tipo == EVT_DERECHO_SOLTADO) app.derechoPulsado = false;
    }
    // The in-game interface selects the characters (one, or several in the multiple panel) as a
    // view's band does; false when it has no panels to select them with.
    bool Selecciona(const std::vector<Bicho*>& bichos)
    {
        SupraInterfaz* interfaz = mision ? mision->GetInterfaz() : nullptr;
        if (interfaz == nullptr || interfaz->GetNumSubInterfaces() == 0) return false;
        interfaz->SeleccionaLista(bichos);
        return interfaz->GetSubInterfazActual() != nullptr;
    }

    // One tick of the mission: the world advances, the characters carrying out their orders.
    void Tick() { mision->Actualiza(true); }

    // One drawn frame of the mission: the creatures of the shown scenario placed, the view slots
    // assigned and the window tree (the viewers) drawn into the canvas.
    void Pinta(GELienzo& lienzo) { mision->Pinta(lienzo); }

    void Libera()
    {
        visor = nullptr;
        recorriendo = nullptr;
        if (mision) {
            mision->Descarga();
            mision.reset();
            InstalacionJuego::PublicaMision(misionAnterior);
        }
        if (instalado) {
            InstalacionJuego::Instancia().Retira();
            instalado = false;
        }
        InstalacionJuego::Instancia().SetServiciosAnimador(nullptr);
        if (montado) {
            PonParametrosObjetos(nullptr);
            PonFuncionDificultad(nullptr);
            g_GestorFicherosDatos = gestorAnterior;
            g_SistemaFicheros = sistemaAnterior;
            montado = false;
        }
    }

    Mundo& GetMundo() { return *mision->GetMundo(); }
    Mision& GetMision() { return *mision; }
    GERender3D& GetRender() { return *visor->GetRender3D(); }
    V_Visor& GetVisor() { return *visor; }
    OidoMarcas& GetOido() { return oido; }

private:
    std::string error = "not loaded";
    SistemaFicheros sistema;
    SistemaFicheros* sistemaAnterior = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* gestorAnterior = nullptr;
    bool montado = false;
    LimitesObjetosDemo limites;
    bool instalado = false;
    OidoMarcas oido;
    AplicacionEscena app;
    TablaAccionesCursorPrueba accionesCursor;
    std::unique_ptr<Mision> mision;
    Mision* misionAnterior = nullptr;
    V_Visor* visor = nullptr;
    Bicho* recorriendo = nullptr;
};

}  // namespace escena_demo

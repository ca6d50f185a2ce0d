// The running mission: it reads the mission file ("DATA\MISIONES\<folder>\<name>.MIS"), makes the
// world with its mission logic, the viewer manager and its six viewers, the window manager, the
// graphic libraries of the interface, the music list and the per-mission data, and owns them until
// it is released. Every frame the mission screens call its update, its drawing and its input
// routing; it writes and reads saved games; it keeps the notifications of the developer traces, a
// countdown that raises a mission event, and the three ways of ending a mission.
//
// One mission at a time: the application makes it and keeps it in `g_Mision` while it runs. The
// mission makes the world (`g_Mundo`) and the mission's string table (`g_TablaTextosMision`) and
// deletes both when it is released.
//
// The mission makes its in-game interface (`SupraInterfaz`) with its other objects, has it read the
// file's "INTERFAZ" section, ticks it, passes it the key commands and the pointer's pick, and keeps
// its "SUPR" block in the saved game.
//
// The parts of the game the mission owns that are not built yet (the collection book, the
// navigation pools, the trace overlays) are reached through the faces of
// PartesMision.h. While a part has no face, its step is skipped and named in `GetPartesOmitidas`;
// its saved block is written as not configured.
//
// The mission owns its order dispatcher, made with each mission or saved game, through which
// every order for a character passes (`EnviaOrden`), and runs the global key commands of the
// command events it is given (`ProcesaAtajosTeclado`). The in-game interface's current panel sends
// the cursor actions' orders; with the viewer manager the mission makes the main view the camera
// follows (`g_VistaPrincipal`) while it has its viewers.
#pragma once

#include <cfloat>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Juego/Animadores/LibreriasGraficas.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "Juego/Mision/PartesMision.h"
#include "Juego/Mapa/ServiciosMundo.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "utils/EventoInput.h"

class AplicacionMision;
class AtajosEscenarios;
class VentanasJuego;
class Coleccionario;
class EntornoInterfazMision;
class EntornoPeticionesMision;
class SupraInterfaz;
class Bicho;
class DespachadorOrdenes;
class VistaPrincipalJuego;
struct AtajoTeclado;
struct Orden;
class DatosMision;
class FlujoGrabaCarga;
class GEConjuntoLibrerias;
class GEImagen;
class GELienzo;
class GEOndas;
class GestorVentanas;
class GestorVisores;
class ListaMusicas;
class Mundo;
class NodoDatos;
class RegistroBriefing;
class Secuencias3d;
class TablaMacros;
class TablaTextos;
class V_Ventana;
class V_PeticionInventario;
class V_PeticionInventarioEspera;
struct PuntoCursor;
struct RegistroCreacionVisor;

constexpr int32_t TAM_TEXTO_MISION = 260;

// A camera record of the mission file ("VISORES", "VISOR_POR_DEFECTO"); also its saved form (28
// bytes). The largest finite float in the inclination or the angle means "not given".
struct RegistroCamara {
    int32_t escenario = -1;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int32_t camara = -1;
    float inclinacion = FLT_MAX;
    float angulo = FLT_MAX;

    // What the viewers are created from.
    RegistroCreacionVisor ComoRegistroVisor() const;
};

// A notification drawn by the developer trace overlays: its kind and an owned parameter.
class ParametroNotificacion {
public:
    virtual ~ParametroNotificacion() = default;
};
struct NotificacionMision {
    int32_t tipo = 0;
    std::unique_ptr<ParametroNotificacion> parametro;
};

struct CuentaAtrasMision {
    uint8_t activa = 0;
    int32_t minutos = 0, segundos = 0, decimas = 0;
    int32_t fase = 0;  // 0..2: one step every third world tick
    uint32_t evento = 0;  // raised at zero (0: none)
};

// The one-byte object set when the libraries are ready.
struct EstadoCargadoMision {
    uint8_t valor = 0;
};

class Mision : public GERelojMision, public ConsultasMision, public MisionIntendencia {
public:
    Mision();
    ~Mision() override;
    Mision(const Mision&) = delete;
    Mision& operator=(const Mision&) = delete;

    // The application's answers (kept, not owned); null drops every request.
    void SetAplicacion(AplicacionMision* a);
    AplicacionMision& App() const;

    // ---- Life cycle ----
    // Reads the mission of that folder and name: 0, or 1 with everything released.
    int32_t Carga(const char* carpeta, const char* nombre);
    // Releases a loaded mission.
    void Descarga();
    void Libera();
    // Every field to its start value.
    void Reinicia();
    bool IsCargada() const { return Cargada != 0; }

    // ---- Saved games (MisionGraba.cpp) ----
    int32_t GrabaPartida(const char* fichero);
    int32_t CargaPartida(const char* fichero);
    // The whole mission header (the same layout `GrabaPartida` writes).
    int32_t GrabaCargaCabecera(int32_t direccion, FlujoGrabaCarga* flujo);
    // Difficulty, the briefing timeline's byte and the briefing record.
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaLibreta(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaListaLibrerias(int32_t direccion, FlujoGrabaCarga* flujo);
    // Every block after the header, in order: the loaded byte of the libraries, the world, the
    // interface, the viewers, the music and the 3D sequences.
    int32_t GrabaCargaBloques(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- Per frame (MisionActualiza.cpp) ----
    void Actualiza(bool avanzar);
    void Pinta(GELienzo& lienzo);
    bool ProcesaMensaje(const EventoInput& mensaje);
    bool ProcesaTecla(const EventoInput& mensaje);
    // The global key commands of a command event (its list of commands from the key mapping);
    // true when at least one handler ran.
    bool ProcesaAtajosTeclado(const EventoInput& mensaje);
    // One key command's handler; false when it did not run because its part of the game is not
    // built yet.
    bool EjecutaAtajo(const AtajoTeclado& atajo);

    // ---- Orders (MisionOrdenes.cpp) ----
    // Posts an order for a character through the dispatcher; its answer, 0 without one.
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden);
    DespachadorOrdenes* GetDespachador() const { return Despachador.get(); }
    // The cursor the in-game interface shows for the viewers' last pick (0 while it has no panels).
    int32_t GetCursorAccion() const;
    // The countdown's step, after each world tick.
    void ActualizaCuentaAtras();
    // The viewers take the start camera again and the music list stops its track.
    void ReiniciaVisores();
    // The viewers' start placement (after a mission start).
    void PreparaVisores();
    // The cursor the mission's windows choose (0 without a window manager).
    int32_t GetCursor() const;

    // ---- Endings ----
    void TerminaConAviso(const char* texto) override;
    void TerminaFracasada(const char* texto) override;
    void TerminaConPuntuacion(const char* texto, const int32_t valores[9]) override;
    // What the end of the mission and its score ask (MisionFinIntendencia.cpp).
    bool IsFinRedListo() override;
    void PidePausaRed() override;
    const char* GetTextoMision(uint32_t identificador) override;
    int32_t GetIdJugadorRed() const override;
    void ReproduceMusica(const char* nombre) override;
    EntradaPuntuacionMision GetEntradaPuntuacion() override;
    int32_t GetCuentaPerfil(int32_t dificultad) override;
    int32_t GetPuntosPerfil() override;
    const char* GetFicheroMision() const override { return Nombre; }
    int32_t GetDificultad() const override;
    int32_t GetIndiceDificultad(const char* nombre) const override;

    // ---- Developer switches ----
    bool IsInvulnerable() const override;
    bool IsInvulnerableProtas() const;
    bool IsSinChequeoDistancia() const override;
    bool IsACubierto() const;

    // ---- Notifications ----
    void AnadeNotificacion(int32_t tipo, std::unique_ptr<ParametroNotificacion> parametro);
    bool HayNotificacion(int32_t tipo) const;
    void QuitaNotificacion(int32_t tipo);
    void AlternaNotificacion(int32_t tipo);
    void AlternaOpcionNotificacion(int32_t bit);
    void PintaNotificaciones(GELienzo& lienzo);
    const std::vector<NotificacionMision>& GetNotificaciones() const { return Notificaciones; }

    // ---- Countdown ----
    void SetCuentaAtras(int32_t minutos, int32_t segundos, int32_t decimas, uint32_t evento);
    // False when no countdown runs.
    bool GetCuentaAtras(int32_t& minutos, int32_t& segundos, int32_t& decimas) const;
    const CuentaAtrasMision& GetEstadoCuentaAtras() const { return CuentaAtras; }
    // The clock stops (the interface hides its element).
    void ParaCuentaAtras() { CuentaAtras.activa = 0; }

    // ---- Pointer capture ----
    void ActivaCapturaPuntero();
    void DesactivaCapturaPuntero() { CapturaPuntero = 0; }
    void ConfinaPunteroEn(const int32_t rect[4]);
    void GetPosPuntero(int32_t& x, int32_t& y) const;
    void SetPosPuntero(int32_t x, int32_t y);
    void GetCentroPuntero(int32_t& x, int32_t& y) const;
    void SetCentroPuntero(int32_t x, int32_t y);
    bool IsCapturaPuntero() const { return CapturaPuntero != 0; }
    bool IsConfinaPuntero() const { return ConfinaPuntero != 0; }
    const int32_t* GetRectPuntero() const { return RectPuntero; }

    // ---- Pass-through ----
    V_Ventana* GetVentanaActiva() const;
    void CambiaModoVideo(int32_t ancho, int32_t alto);
    void AvisaPuntoRaton(const PuntoCursor& punto);
    void SetVolumenMusica(float valor);
    void SetVolumenAmbiente(float valor);
    void SetTerminalVisible(bool visible);
    bool IsTerminalVisible() const;
    void SetTerminalModo(int32_t modo);
    uint8_t GetFlagVisores() const;
    void SetFlagVisores(uint8_t valor);
    void SetFlags(uint32_t bits) { PeticionesMision |= bits; }
    void QuitaFlags(uint32_t bits) { PeticionesMision &= ~bits; }
    RegistroBriefing* GetBriefing() const { return Briefing.get(); }
    const char* GetTextoBriefing() const;
    bool HayBriefingInicial() const { return GetTextoBriefing() != nullptr; }
    // The network game's inventory request pop-ups over the interface: the one the asking player
    // waits in (the first) and the one the owner answers (the second); at most one of each, made
    // again on every opening, and deleted on closing.
    void AbrePeticionInventario(Bicho* personaje, Bicho* otro);
    void AbrePeticionInventario2(Bicho* personaje, Bicho* otro);
    void CierraPeticionInventario();
    void CierraPeticionInventario2();
    V_PeticionInventarioEspera* GetPeticionInventario() const { return peticionEspera.get(); }
    V_PeticionInventario* GetPeticionInventario2() const { return peticionRespuesta.get(); }
    const char* GetTutorial() const { return Tutorial ? Tutorial->c_str() : nullptr; }

    // ---- Reading ----
    const char* GetNombre() const override { return Nombre; }
    const char* GetCarpeta() const { return Carpeta; }
    const char* GetFicheroTextos() const { return FicheroTextos; }
    const char* GetManualLibreta() const { return ManualLibreta; }
    const char* GetBmpLibreta() const { return BmpLibreta; }
    int32_t GetTicksMision() const { return TicksMision; }
    int32_t GetTicksPorSegundo() const { return TicksPorSegundo; }
    int32_t GetPintadas() const override { return Pintadas; }
    uint32_t GetPeticionesMision() const override { return PeticionesMision; }
    const RegistroCamara& GetCamaraInicial() const { return CamaraInicial; }
    const RegistroCamara& GetCamaraPorDefecto() const { return CamaraPorDefecto; }
    const int32_t* GetLibretaP0() const { return LibretaP0; }
    const int32_t* GetLibretaP1() const { return LibretaP1; }
    int32_t GetMundoX() const { return MundoX; }
    int32_t GetOffsetXMapa() const { return OffsetXMapa; }
    int32_t GetOffsetYMapa() const { return OffsetYMapa; }
    uint8_t GetVistaLibre() const { return VistaLibre; }
    void SetVistaLibre(uint8_t v) { VistaLibre = v; }
    uint8_t GetBriefingEnPantalla() const { return BriefingEnPantalla; }
    void SetBriefingEnPantalla(uint8_t v) { BriefingEnPantalla = v; }
    // A briefing was cut short with the developer skip.
    uint8_t GetBriefingSaltado() const { return briefingSaltado; }
    void SetBriefingSaltado(uint8_t v) { briefingSaltado = v; }
    void SetPintaActiva(uint8_t v) { PintaActiva = v; }
    uint8_t GetPunteroPendiente() const { return PunteroPendiente; }
    void SetPunteroPendiente(uint8_t v) { PunteroPendiente = v; }
    int32_t GetEscenarioPedido() const override { return EscenarioPedido; }
    TablaMacros* GetMacros() const override { return Macros.get(); }
    void SetEscenarioPedido(int32_t e) { EscenarioPedido = e; }
    // The mission's world (the one `g_Mundo` names while the mission runs); null when not loaded.
    Mundo* GetMundo() const { return MundoPropio.get(); }
    GestorVisores* GetVisores() const { return Visores.get(); }
    const ConsultasVisor* GetVisorPrincipal() const override;
    int32_t GetEscenarioActivo() const override;
    GestorVentanas* GetVentanas() const { return Ventanas.get(); }
    ListaMusicas* GetMusica() const { return Musica.get(); }
    DatosMision* GetDatos() const { return Datos.get(); }
    Secuencias3d* GetSecuencias() const { return Secuencias.get(); }
    GEConjuntoLibrerias* GetLibreriasInterfaz() const { return LibreriasInterfaz.get(); }
    GEConjuntoLibrerias* GetLibreriasCaras() const { return LibreriasCaras.get(); }
    ListaLibreriasGraficas& GetLibreriasDinamicas() { return LibreriasDinamicas; }
    SupraInterfaz* GetInterfaz() const { return Interfaz.get(); }
    // The scenario shortcut window: its data read from the mission's file when none is ready (the
    // mission then has no such window when the file cannot be read), then the window shown or
    // hidden; and its data made anew from the scenarios' renders, its file written.
    void AlternaAtajos();
    void GeneraAtajos();
    AtajosEscenarios* GetAtajos() const { return atajos.get(); }
    Coleccionario* GetColeccionario() const { return libroColeccion.get(); }
    // The information book (also `g_VentanasJuego`); null when it could not be made.
    VentanasJuego* GetLibro() const { return libro.get(); }
    // What the mission logic asks of the mission (MisionIntendencia.h).
    void ConsultaPantalla(uint32_t codigo) override;
    void AvisaEventoMision(uint32_t codigo) override;
    std::optional<int32_t> GetPiezasColeccionario() const override;
    void MuestraInterludio(const EventoInterludio& interludio) override;
    void ReiniciaCamaraEscenario(int32_t escenario) override;
    void DetieneVisoresSobre(const Bicho* bicho) override;
    GEImagen* GetImagenContornoLupa() const { return ImagenContornoLupa; }
    GEImagen* GetImagenParapeto() const { return ImagenParapeto; }
    // The parts skipped by the last load or saved-game load because they are not built.
    const std::vector<const char*>& GetPartesOmitidas() const { return PartesOmitidas; }

    // The mission's tick, for the pictures the graphics engine caches.
    uint32_t GetTicks() const override { return uint32_t(TicksMision); }

    // The reader of a camera node: 0, or 1 when it has no "ESC" (the name "Desconocido" is
    // looked up then).
    int32_t LeeVisorInicial(const NodoDatos* nodo) { return LeeCamara(nodo, CamaraInicial); }
    int32_t LeeVisorPorDefecto(const NodoDatos* nodo) { return LeeCamara(nodo, CamaraPorDefecto); }
    void LeeLibreta(const NodoDatos* nodo);
    // Sizes the navigation's work buffers for the loaded world: 0 or the first failure.
    int32_t DimensionaBuffers();
    // The sound-wave display, when it does not exist yet.
    void CreaAyudanteRed();

private:
    class ServiciosMundoMision;
    friend class ServiciosMundoMision;

    int32_t LeeCamara(const NodoDatos* nodo, RegistroCamara& camara);
    // Steps of the load (MisionCarga.cpp), some shared with the saved-game load.
    int32_t CreaPartes();
    int32_t CargaDatos(const NodoDatos* raiz, const NodoDatos* base, const char* rutaCarpeta);
    // The mission file of `Carpeta` and `Nombre` (null when a name is refused or the file is
    // missing or unreadable); `rutaCarpeta` receives the mission's folder path.
    class FicheroDatos* LeeFicheroMision(char (&rutaCarpeta)[TAM_TEXTO_MISION]);
    void AnadeLibreriasInterfaz();
    void AnadeLibreriaLibreta();
    int32_t CreaColeccionario(const NodoDatos* raiz);
    // The information book of a loaded mission, with the mission's own pages (LibroMision.cpp);
    // a book that does not initialise is deleted and the mission runs without it.
    void CreaLibro();
    class EntornoLibroMision;
    // The string table of `FicheroTextos`, then the window manager and its root window: 0 or 1.
    int32_t CargaTextosYVentanas(const char* rutaCarpeta);
    void AplicaMarcasPerfil();
    void CargaPartidaLeida(class FlujoLecturaMemoria& flujo);
    void Omite(const char* parte);
    void CreaOndasSiPedidas();
    // A new dispatcher, initialised; the old one released.
    void CreaDespachador();
    void LiberaDespachador();
    // The main view over the viewers; undone by `DesconectaVistaPrincipal` (before the viewers go).
    void ConectaVistaPrincipal();
    void DesconectaVistaPrincipal();
    void AjustaVolumenEfectos();
    // The world's sound manager asks this mission whether its viewers are set up: without the
    // answer no one-shot sound (a footstep, a shot) is placed at a world position. A mission
    // loaded and a saved game loaded both make a new world, and each connects it.
    void ConectaSonidosMundo();
    void PideFin(int32_t resultado, const char* texto);
    int32_t GrabaCargaMusica(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaSecuencias(int32_t direccion, FlujoGrabaCarga* flujo);

    AplicacionMision* Aplicacion = nullptr;
    std::unique_ptr<ServiciosMundoMision> ServiciosMundo;
    std::unique_ptr<Mundo> MundoPropio;
    std::unique_ptr<TablaTextos> TextosMision;
    std::vector<const char*> PartesOmitidas;

    std::unique_ptr<Secuencias3d> Secuencias;
    std::vector<NotificacionMision> Notificaciones;
    std::unique_ptr<EntornoInterfazMision> entornoInterfaz;
    std::unique_ptr<EntornoPeticionesMision> entornoPeticiones;
    std::unique_ptr<SupraInterfaz> Interfaz;
    std::unique_ptr<AtajosEscenarios> atajos;
    std::unique_ptr<V_PeticionInventarioEspera> peticionEspera;
    std::unique_ptr<V_PeticionInventario> peticionRespuesta;
    std::unique_ptr<GestorVisores> Visores;
    std::unique_ptr<GEConjuntoLibrerias> LibreriasInterfaz;
    std::unique_ptr<GEConjuntoLibrerias> LibreriasCaras;
    ListaLibreriasGraficas LibreriasDinamicas;
    std::unique_ptr<DatosMision> Datos;
    char FicheroTextos[TAM_TEXTO_MISION] = {};
    uint8_t Cargada = 0;
    char ManualLibreta[TAM_TEXTO_MISION] = {};
    char Nombre[TAM_TEXTO_MISION] = {};
    char Carpeta[TAM_TEXTO_MISION] = {};
    uint8_t VistaLibre = 1;
    char BmpLibreta[TAM_TEXTO_MISION] = {};
    int32_t MundoX = 0;
    int32_t OffsetXMapa = 0, OffsetYMapa = 0;
    int32_t LibretaP0[2] = {};
    int32_t LibretaP1[2] = {};
    std::unique_ptr<RegistroBriefing> Briefing;
    std::optional<std::string> Tutorial;
    uint8_t BriefingEnPantalla = 0;
    uint8_t briefingSaltado = 0;
    std::unique_ptr<GestorVentanas> Ventanas;
    std::unique_ptr<EstadoCargadoMision> EstadoCargado;
    int32_t TicksMision = 0;
    int32_t ContadorDobleClic1 = 0, ContadorDobleClic2 = 0;
    int32_t TicksPorSegundo = 25;
    uint8_t TrazaTipo3 = 0;
    RegistroCamara CamaraInicial;
    RegistroCamara CamaraPorDefecto;
    std::unique_ptr<GEOndas> Ondas;
    uint8_t CapturaPuntero = 0;
    uint8_t ConfinaPuntero = 0;
    int32_t RectPuntero[4] = {};
    int32_t PosPuntero[2] = {};
    int32_t CentroPuntero[2] = {};
    std::unique_ptr<DespachadorOrdenes> Despachador;
    std::unique_ptr<VistaPrincipalJuego> VistaPrincipal;
    std::unique_ptr<ListaMusicas> Musica;
    GEImagen* ImagenContornoLupa = nullptr;
    GEImagen* ImagenParapeto = nullptr;
    uint8_t PunteroPendiente = 1;  // the viewers pick under the mouse while set (a briefing clears it)
    uint32_t PeticionesMision = 0;
    int32_t Pintadas = 0;
    uint8_t PintaActiva = 1;
    int32_t EscenarioPedido = -1;
    std::unique_ptr<TablaMacros> Macros;
    std::unique_ptr<Coleccionario> libroColeccion;
    std::unique_ptr<EntornoLibroMision> entornoLibro;
    std::unique_ptr<VentanasJuego> libro;
    CuentaAtrasMision CuentaAtras;
    bool PoolsNavegacion = false;
    // Set by a saved-game load: the world does not advance before the loaded game was drawn once,
    // so that what was on screen when it was saved is seen as drawn by its first tick.
    uint8_t EsperaPintado = 0;
    // The mission file's sections at hand while a saved game is read.
    const NodoDatos* NodoMundo = nullptr;
    const NodoDatos* NodoMusica = nullptr;
};

// The running mission; null between missions.
extern Mision* g_Mision;
// The running mission's own string table; null between missions.
extern TablaTextos* g_TablaTextosMision;

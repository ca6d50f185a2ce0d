// The parts of the game built so far, put behind the faces through which the world, the bichos
// and the animators reach them: one place that the game's start-up and the tests that run a whole
// mission both use, so that what runs in the tests is what runs in the game.
//
// `Instala` hands over, once for the program: the animators' face (the running world's scenarios,
// their views' drawing layers, the mission's representation, graphic and sequence libraries, the
// global parameters), the section readers of the facades, the name generator,
// the door and fence list and the wall-section builder, the builder's step of the world's tick,
// and the named positions of the position bank. `PreparaMundo` gives a freshly constructed world
// what it asks for itself (the scenario views and the entities' drawing pass) and starts a new
// mission's representation library. `Retira` takes everything back.
//
// `Instala` also hands over the world's sound and noise: the steps that make and tick the noise
// manager, the lights, the physical sound manager and the ambient sources, the explosions' steps,
// the reader of the manoeuvre graphs, the physical sound face over the world's manager and the
// explosions' sound and noise; a fresh world's scenarios get the rain as their weather.
//
// `Instala` also hands over the motors' answers to the faces through which the bichos reach their
// motors (`CarasMotor.h`): making, ticking, saving and placing a motor, and the motor parts of the
// wounded, watching, shooting and riding bichos, and a bicho's motor build to the route
// requirements.
//
// `Instala` makes the animation definitions' registry, and hands over the scene geometry's face
// to the polygon walks and the viewers' environment (the installation's own, or the program's).
// The installer is the one place where the game's globals and hooks are set: the objects of a
// running mission publish themselves through its `Publica...` operations and take themselves back
// through its `Retira...` ones.
//
// What is still absent stays absent. Every creature plays the animator its data name, driven by its
// motor; one whose motor is not built yet stands at rest. The footsteps fired by animations play
// the mission's footstep sounds.
#pragma once

#include <cstdint>
#include <memory>

#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/LibreriasGraficas.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/EntidadesMundo.h"

class CaraEntornoVisor;
class CaraVistaPrincipal;
class GEOndas;
class GERelojMision;
class ListaMisiones;
class Mision;
class Mundo;
class PanelOrdenes;
class PanelMultipleOrdenes;
class ServiciosConsultasBicho;
class TablaTextos;

// The animators' face over the running world (`g_Mundo`).
class ServiciosAnimadorMundo : public ServiciosAnimador {
public:
    Escenario* GetEscenario(int32_t i) override;
    int32_t GetEscenarioPoligono(const PoligonoMapa* poligono) override;
    bool IsZonaSombraAlternativa(const PoligonoMapa* poligono) override;
    BibliotecaRepresentaciones* GetBiblioteca() override { return &biblioteca; }
    // The mission's sequence libraries, over its cache of graphic libraries; none between missions.
    LibreriaSecuencias* BuscaLibreria(const char* nombre) override;
    ListaLibreriasGraficas& GetLibreriasGraficas() { return libreriasGraficas; }
    GELibreriaGrafica* GetLibreriaGrafica(const char* nombre) override;
    int32_t GetFrameMision() override { return frameMision; }
    // The running mission's tick (0 outside a mission), with which placed objects are stamped.
    int32_t GetTickMision() override;
    bool GetParametro(const char* nombre) override;
    // The world's byte of scenario i: whether a viewer on screen can show it this tick.
    bool IsEfectosEscenario(int32_t i) override;
    // A logical sound: the noise event and, when it was made, its sound at its place
    // (`EmiteRuidoYSonido`).
    void EmiteRuido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho,
                    float volumen) override;
    // The sound by code at the point of the scenario, group 0, without instance name.
    void TocaSonido(uint32_t codigo, const Vector3D& posicion, int32_t escenario, float volumen) override;
    // The mission's footstep sound of the polygon's ground (`ReproducePaso`).
    void TocaPaso(bool corriendo, const Vector3D& posicion, PoligonoMapa* poligono, float volumen) override;
    // The running mission's icon strip (`DatosMision`); null without a mission or before its rows
    // are set up.
    DatosMisionAnimador* GetDatosMision() override;

    // The mission's frame counter: one more for every drawn frame.
    void AvanzaFrameMision() { ++frameMision; }
    // A new mission: an empty, initialised library over a directory of models of its own, empty
    // graphic and sequence libraries, and the frame counter at 0. The library keeps its own directory so that its representations, which
    // outlive the world's teardown of its bichos, never point into the world's directory after
    // the world has freed it.
    void EmpiezaMision();
    // The representations of the mission and the animation definitions they read freed, then
    // their models' directory (after the world).
    void TerminaMision();

private:
    GEDirectorioAnims directorio;
    BibliotecaRepresentaciones biblioteca;
    ListaLibreriasGraficas libreriasGraficas;
    ConjuntoLibreriasSecuencias secuencias{&libreriasGraficas};
    int32_t frameMision = 0;
};

// The world's entities with the drawing pass: before a frame, the graphics of a bicho (its
// animator, or else its placed world object) or of a scenery dummy of a shown scenario are placed
// where it stands.
class EntidadesJuego : public EntidadesMundo {
public:
    void PreparaPintado(Bicho* b) override;
    void PreparaPintadoDummy(Dummy* d) override;
};

class InstalacionJuego {
public:
    InstalacionJuego();
    ~InstalacionJuego();
    InstalacionJuego(const InstalacionJuego&) = delete;
    InstalacionJuego& operator=(const InstalacionJuego&) = delete;

    // The one the game uses.
    static InstalacionJuego& Instancia();

    // Hands every face over: 0, or 1 (nothing handed over) when the animation definitions'
    // registry cannot be started.
    int32_t Instala();
    // Takes every face back; nothing when not installed.
    void Retira();
    bool IsInstalada() const { return instalada; }
    // The cables' per-tick steps run since it was installed, one per cable and tick (for the
    // developer runs' reports).
    int64_t GetActualizacionesCables() const;

    // What a fresh world needs before its mission is read (after the previous mission's world
    // was freed): the scenario views and the entities. Starts the mission's representation
    // library and the shared buffers the models are drawn into; 0, or 1 when memory runs out.
    // The navigation pools are the mission's own (`PartesMision::CreaPoolsNavegacion`).
    int32_t PreparaMundo(Mundo& mundo);
    // After the mission's world was freed: its representations and the model buffers go.
    void TerminaMision();

    ServiciosAnimadorMundo& GetServiciosAnimador() { return *animadores; }
    // Replaces the animators' face (a test that listens to the sounds fired); null puts the
    // installation's own back.
    void SetServiciosAnimador(ServiciosAnimadorMundo* s);
    // Whether the command line holds an option: the application hands its own test over, for the
    // scenario views of the worlds prepared from then on.
    void SetOpcionLinea(bool (*hayOpcion)(const char*)) { opcionLinea = hayOpcion; }
    bool HayOpcionLinea(const char* nombre) const { return opcionLinea != nullptr && opcionLinea(nombre); }
    // The viewers' environment (`g_EntornoVisor`) while installed: the installation's own over the
    // running world, or the one the program hands over (its cursor, its screens); null puts the
    // installation's own back.
    void SetEntornoVisor(CaraEntornoVisor* entorno);

    // The running mission's objects that the whole game reaches through their globals: the owner
    // of each publishes it once made and takes it back before it goes. Taking back an object that
    // is not the one published leaves the published one alone.
    static void PublicaMision(Mision* mision);  // g_Mision
    static void RetiraMision(const Mision* mision);
    static void PublicaMundo(Mundo* mundo);  // g_Mundo
    static void RetiraMundo(const Mundo* mundo);
    static void PublicaTextosMision(TablaTextos* textos);  // g_TablaTextosMision
    static void RetiraTextosMision(const TablaTextos* textos);
    static void PublicaVistaPrincipal(CaraVistaPrincipal* vista);  // g_VistaPrincipal
    static void RetiraVistaPrincipal(const CaraVistaPrincipal* vista);
    // The running mission's selection: the orders panel and the bicho queries it answers; taking
    // its queries back puts `anteriores` in again.
    static void PublicaPanelOrdenes(PanelOrdenes* panel);
    static void RetiraPanelOrdenes(const PanelOrdenes* panel);
    // The same for the multiple-selection panel the group cursor actions send through.
    static void PublicaPanelMultipleOrdenes(PanelMultipleOrdenes* panel);
    static void RetiraPanelMultipleOrdenes(const PanelMultipleOrdenes* panel);
    static void PublicaConsultasBicho(ServiciosConsultasBicho* consultas);
    static void RetiraConsultasBicho(const ServiciosConsultasBicho* consultas, ServiciosConsultasBicho* anteriores);
    // The application's campaign mission list.
    static void PublicaListaMisiones(ListaMisiones* lista);
    static void RetiraListaMisiones(const ListaMisiones* lista);
    // Where the scenario views report their loading progress: the load screen that is current.
    static void PublicaReceptorProgresoCarga(void (*receptor)(int32_t porcentaje));
    static void RetiraReceptorProgresoCarga(void (*receptor)(int32_t porcentaje));
    // The mission's water ripples, which the flat effect parts draw.
    static void PublicaOndasMision(GEOndas* ondas);
    static void RetiraOndasMision(const GEOndas* ondas);
    // The cursor's test of whether the world marker is hidden (the application's cursor answers it).
    static void PublicaCursorOculta(bool (*oculta)());
    static void RetiraCursorOculta(bool (*oculta)());
    // The mission's tick counter as the graphics engine's clock.
    static void PublicaRelojMision(const GERelojMision* reloj);
    static void RetiraRelojMision(const GERelojMision* reloj);

private:
    struct Lectores;
    struct Sonidos;
    struct Caras;
    struct ListasSentidos;
    static void LiberaRegistroDefAnimacion();
    bool instalada = false;
    bool (*opcionLinea)(const char*) = nullptr;
    std::unique_ptr<ServiciosAnimadorMundo> animadores;
    ServiciosAnimadorMundo* animadoresEnUso = nullptr;
    std::unique_ptr<EntidadesJuego> entidades;
    std::unique_ptr<Lectores> lectores;
    std::unique_ptr<Sonidos> sonidos;
    std::unique_ptr<Caras> caras;
    // The hearing, the smell and the world-level lists.
    std::unique_ptr<ListasSentidos> listasSentidos;
    CaraEntornoVisor* entornoVisorDado = nullptr;
};

// The parts of the game built so far, put behind the faces through which the world, the bichos
// and the animators reach them: one place that the game's start-up and the tests that run a whole
// mission both use, so that what runs in the tests is what runs in the game.
//
// `Instala` hands over, once for the program: the bichos' face (animators made, configured,
// ticked and placed; placed world objects made and ticked), the animators' face (the running
// world's scenarios, their views' drawing layers, the representation library, the global
// parameters), the scenery dummies' face, the section readers of the facades, the name generator,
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
// What is still absent stays absent: an animator class whose class is not built yet is played by
// `AnimadorEncadenado` (the base animator driven by a fixed chain). The footsteps fired by
// animations play the mission's footstep sounds.
#pragma once

#include <cstdint>
#include <memory>

#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/ServiciosBichoMundo.h"

class Mundo;

// The animators' face over the running world (`g_Mundo`).
class ServiciosAnimadorMundo : public ServiciosAnimador {
public:
    Escenario* GetEscenario(int32_t i) override;
    int32_t GetEscenarioPoligono(const PoligonoMapa* poligono) override;
    bool IsZonaSombraAlternativa(const PoligonoMapa* poligono) override;
    BibliotecaRepresentaciones* GetBiblioteca() override { return &biblioteca; }
    int32_t GetFrameMision() override { return frameMision; }
    // The running mission's tick (0 outside a mission), with which placed objects are stamped.
    int32_t GetTickMision() override;
    bool GetParametro(const char* nombre) override;
    // A logical sound: the noise event and, when it was made, its sound at its place
    // (`EmiteRuidoYSonido`).
    void EmiteRuido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho,
                    float volumen) override;
    // The sound by code at the point of the scenario, group 0, without instance name.
    void TocaSonido(uint32_t codigo, const Vector3D& posicion, int32_t escenario, float volumen) override;
    // The mission's footstep sound of the polygon's ground (`ReproducePaso`).
    void TocaPaso(bool corriendo, const Vector3D& posicion, PoligonoMapa* poligono, float volumen) override;

    // The mission's frame counter: one more for every drawn frame.
    void AvanzaFrameMision() { ++frameMision; }
    // A new mission: an empty, initialised library over a directory of models of its own, and the
    // frame counter at 0. The library keeps its own directory so that its representations, which
    // outlive the world's teardown of its bichos, never point into the world's directory after
    // the world has freed it.
    void EmpiezaMision();
    // The representations of the mission freed, then their models' directory (after the world).
    void TerminaMision();

private:
    GEDirectorioAnims directorio;
    BibliotecaRepresentaciones biblioteca;
    int32_t frameMision = 0;
};

// The bichos' face with the parts built so far: animators and placed world objects.
class ServiciosBichoJuego : public ServiciosBichoMundo {
public:
    // The class of that name through the animator registry; null for a name the registry does
    // not know. With the chain on, every class the registry knows is played by
    // `AnimadorEncadenado` instead.
    Animador* CreaAnimador(const char* clase) override;
    // Nothing asks a creature's animator to stand, walk or turn until the motors exist: a run
    // without them (the demo scene) turns the chain on so that its creatures move anyway.
    void SetCadenaSinMotor(bool activa) { cadenaSinMotor = activa; }
    int32_t ConfiguraAnimador(Animador* animador, const char* nombre, const NodoDatos* nodo,
                              int32_t escenario) override;
    void SetDuenoAnimador(Animador* animador, Bicho* dueno) override;
    void IniciaAnimador(Animador* animador, PoligonoMapa* poligono) override;
    void ActualizaAnimador(Animador* animador, bool sueloMarcado, PoligonoMapa* poligono, uint32_t angulo,
                           const Vector3D& posicion) override;
    void TrasCargaAnimador(Animador* animador) override;
    void OcultaParteModelo(Animador* animador, const char* nombre) override;
    void DestruyeAnimador(Animador* animador) override;

    // A placed world object read from the node in the scene. The object is made even when its
    // graphic cannot be (no graphic set of that name): it then shows nothing, and the bicho that
    // holds it still reads.
    ObjetoMundo* CreaObjetoMundo(int32_t escenario, const NodoDatos* nodo) override;
    ObjetoMundo* CreaObjetoMundoVacio() override;
    void ActualizaObjetoMundo(ObjetoMundo* objeto, Bicho* bicho) override;
    void DestruyeObjetoMundo(ObjetoMundo* objeto) override;

private:
    bool cadenaSinMotor = false;
};

// The world's entities with the drawing pass: before a frame, the graphics of a bicho of a shown
// scenario are placed where the bicho stands.
class EntidadesJuego : public EntidadesMundo {
public:
    void PreparaPintado(Bicho* b) override;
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

    // What a fresh world needs before its mission is read (after the previous mission's world
    // was freed): the scenario views and the entities. Starts the mission's representation
    // library and the shared buffers the models are drawn into; 0, or 1 when memory runs out.
    int32_t PreparaMundo(Mundo& mundo);
    // After the mission's world was freed: its representations and the model buffers go.
    void TerminaMision();

    ServiciosAnimadorMundo& GetServiciosAnimador() { return *animadores; }
    ServiciosBichoJuego& GetServiciosBicho() { return *bichos; }
    // Replaces the animators' face (a test that listens to the sounds fired); null puts the
    // installation's own back.
    void SetServiciosAnimador(ServiciosAnimadorMundo* s);

private:
    struct Lectores;
    struct Sonidos;
    bool instalada = false;
    std::unique_ptr<ServiciosAnimadorMundo> animadores;
    ServiciosAnimadorMundo* animadoresEnUso = nullptr;
    std::unique_ptr<ServiciosBichoJuego> bichos;
    std::unique_ptr<EntidadesJuego> entidades;
    std::unique_ptr<Lectores> lectores;
    std::unique_ptr<Sonidos> sonidos;
};

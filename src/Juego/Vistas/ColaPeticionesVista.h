// The view request queue of the viewer manager. Behaviours and player actions post requests to
// show something away from the main view (a character climbing through a window, a door being
// forced, a position); every frame the first valid request is shown in the dramatic inset, with
// the binoculars info window of the character beside it for the character views. A request lives
// until its poster removes it by its identifier.
//
// The interface (sub-interfaces, the info window, the camera offsets), the mission's focus, the
// passage objects' data and the free-direction searches come through `CaraEntornoPeticiones`;
// every answer has an empty default, and the info window's creation fails without one.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class GestorVisores;
class PoligonoMapa;
class SubInterfaz;

// One request. Types 1 to 7 are about a character (`EsBicho` 1), type 8 about a position.
struct PeticionVista {
    int32_t Tipo = 0;
    int32_t Id = -1;
    uint8_t EsBicho = 0;
    // Character requests: tracked references, so that a character deleted while its request waits
    // reads null and the request goes.
    Enlace<Bicho> bicho;
    SubInterfaz* subInterfaz = nullptr;
    Enlace<Bicho> Dato;
    // Position requests.
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    int32_t escenario = -1;
    uint32_t giro = 0;
    uint32_t inclinacion = 0;
    float zoom = 1.0f;
};

// A place to show: the point, its floor polygon and the camera's rotation and tilt (binary angles).
struct ObjetivoVista {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint32_t giro = 0;
    uint32_t inclinacion = 0;
};

// A position to post with `AnadePosicion` (angles binary).
struct PosicionVista {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    int32_t escenario = -1;
    uint32_t giro = 0;
    uint32_t inclinacion = 0;
    float zoom = 1.0f;
};

class CaraEntornoPeticiones {
public:
    virtual ~CaraEntornoPeticiones() = default;
    // Whether the local player commands the character: always outside a game with character
    // ownership; within one, when the character is of the owner's side.
    virtual bool IsComandoLocal(const Bicho* bicho);
    // The scenario of the world a floor polygon belongs to (-1 none), and the scenario it is
    // shown through (its alias).
    virtual int32_t GetEscenarioPoligono(const PoligonoMapa* poligono);
    virtual int32_t GetEscenarioAlias(int32_t escenario);

    // ---- The in-game interface ----
    virtual SubInterfaz* BuscaSubInterfaz(const Bicho*) { return nullptr; }
    virtual SubInterfaz* BuscaSubInterfazPorNombre(const char*) { return nullptr; }
    virtual const char* GetNombreSubInterfaz(const SubInterfaz*) { return ""; }
    virtual Bicho* GetBichoSubInterfaz(const SubInterfaz*) { return nullptr; }
    virtual SubInterfaz* GetSubInterfazActual() { return nullptr; }
    // A sub-interface's two camera offsets, and the interface's shared element used instead
    // while the application is in its interface mode.
    virtual void GetDesplazamientosCamara(const SubInterfaz*, uint32_t& giro, uint32_t& inclinacion)
    {
        giro = inclinacion = 0;
    }
    virtual bool IsModoInterfaz() { return false; }
    virtual void GetDesplazamientoCompartido(uint32_t& giro, uint32_t& inclinacion) { giro = inclinacion = 0; }

    // ---- The binoculars info window ("VENTANA INFO PRISMATICOS", identifier 100) ----
    virtual bool CreaVentanaInfo(int32_t id)
    {
        (void)id;
        return false;
    }
    virtual void DestruyeVentanaInfo() {}
    virtual void SituaVentanaInfo(int32_t x, int32_t y) { (void)x, (void)y; }
    virtual void EnlazaVentanaInfo(Bicho*) {}
    // The interface's window list.
    virtual void AnadeVentanaInfo() {}
    virtual void QuitaVentanaInfo() {}

    // ---- Passage objects (by their behaviour data) ----
    // The exit position, its polygon and the passage's angle of a window, door, ladder or of the
    // fifth passage kind: by default what the passage publishes (a window's or a door's record,
    // the others through the main view's face); false for a passage without a record.
    virtual bool GetSalidaPaso(const Bicho* paso, Vector3D& posicion, PoligonoMapa*& poligono, uint32_t& angulo);
    // The object a passage is linked to; whether the fifth passage kind is active.
    virtual Bicho* GetObjetoEnlazado(const Bicho*) { return nullptr; }
    virtual bool IsPasoActivo(const Bicho*) { return false; }
    // The position of the character's dummy: where it stands; false without one placed.
    virtual bool GetPosicionDummy(const Bicho* bicho, Vector3D& posicion);

    // ---- Free directions around a point (the main view's follow) ----
    virtual bool PermiteSubjetiva(int32_t escenario)
    {
        (void)escenario;
        return true;
    }
    // By default the main view's own searches over the scene (the follow's sight tests).
    virtual void BuscaDireccionLibreEnEscena(const Vector3D& punto, PoligonoMapa* poligono, uint32_t& giro,
                                             uint32_t& inclinacion);
    virtual void BuscaAnguloLibre(const Vector3D& punto, PoligonoMapa* poligono, uint32_t& giro, uint32_t inclinacion);

    // ---- The application and the mission's focus ----
    virtual int32_t GetTipoPantalla() { return -1; }
    virtual void SetMarcaFoco(bool) {}
    virtual bool IsEnFocoPeticion() { return false; }
    virtual void EntraFocoPeticion() {}
    virtual void SaleFocoPeticion() {}
    virtual void SetRectFoco(const GERect&) {}
    virtual void SetPuntoFoco(int32_t, int32_t) {}
    // The scenario shortcut window of the viewer manager and the cursor.
    virtual void SetAtajoEscenarios(int32_t) {}
    virtual void MuestraCursor(bool) {}
};

class ColaPeticionesVista {
public:
    static constexpr int32_t ID_VENTANA_INFO = 100;
    // Angle constants (binary).
    static constexpr uint32_t GRADOS_0 = 0, GRADOS_5 = 0x038E38E3u, GRADOS_10 = 0x071C71C7u, GRADOS_45 = 0x20000000u,
                              GRADOS_90 = 0x40000000u, GRADOS_180 = 0x80000000u;
    // The character's drawing flag that marks it shown in the info window.
    static constexpr uint32_t FLAG_PINTADO_INFO = 2;

    explicit ColaPeticionesVista(GestorVisores* gestor = nullptr);
    ~ColaPeticionesVista();
    ColaPeticionesVista(const ColaPeticionesVista&) = delete;
    ColaPeticionesVista& operator=(const ColaPeticionesVista&) = delete;

    // Frees what the queue holds, resets every field and creates the info window: 0 with the
    // window, 1 without it (the queue then works without the window).
    int32_t Inicializa();
    void Libera();

    // Posts a character request: its identifier, or -1 for a character of another player. While
    // the queue is being walked (`Recorre`) a request that would go to the back is refused (-1).
    int32_t Anade(Bicho* bicho, int32_t tipo, Bicho* dato);
    // Posts a position request (type 8 only): its identifier, or -1.
    int32_t AnadePosicion(Bicho* bicho, const PosicionVista& posicion, int32_t tipo);
    void QuitaPeticion(int32_t id);
    void QuitaIguales(const PeticionVista& peticion);
    void AdelantaPeticion(const SubInterfaz* subInterfaz, int32_t tipo);
    // The kind of the character's waiting passage requests that a selection withdraws: the first
    // of kinds 1, 2, 4 and 3, in that order, of which a request about the character is queued;
    // 0 when none is.
    int32_t GetTipoPasoPendiente(const Bicho* bicho) const;
    // Removes the queued requests of that kind about the character; the current one among them
    // ends as `QuitaPeticion` ends it.
    void QuitaPeticionesBicho(const Bicho* bicho, int32_t tipo);

    // Once per frame.
    void Actualiza();

    // Saves (1) or loads (0) the queue's part of the viewer manager's block; 0 on success.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    void RestauraTrasCarga();

    // Walks the queued requests front to back, as they were when the walk began (the step may
    // post or remove requests); the queue cannot grow at the back meanwhile.
    template <class F>
    void Recorre(F&& f)
    {
        const std::vector<PeticionVista> copia(Peticiones.begin(), Peticiones.end());
        ++Iterando;
        for (const PeticionVista& p : copia) f(p);
        --Iterando;
    }

    // Where a passage request looks: false when its object or kind shows nothing.
    static bool CalculaObjetivoPaso(const PeticionVista& peticion, ObjetivoVista& objetivo);

    static CaraEntornoPeticiones* Entorno;
    // The environment in use: the one handed over, or the empty one.
    static CaraEntornoPeticiones& Env();

    uint8_t Inicializado = 0;
    PeticionVista Actual;
    PeticionVista Anterior;
    std::list<PeticionVista> Peticiones;
    int32_t Iterando = 0;
    uint8_t Activo = 0;
    uint8_t VentanaMostrada = 0;
    int32_t SiguienteId = 0;
    uint32_t GiroGuardado = 0;
    uint32_t InclinacionGuardada = 0;

    // The character a request shows: for types 6 and 7 the watched one given as its data, when
    // it names one; else its own character.
    static Bicho* Mostrado(const PeticionVista& peticion);

private:
    static bool Iguales(const PeticionVista& a, const PeticionVista& b);
    // Takes the info window out of the interface and clears the character's mark.
    void OcultaVentana(Bicho* bicho);
    // Ends the queue's show (the inset closes) and takes the window of the character out.
    void TerminaMuestra(Bicho* bicho);
    // The current request leaves: its show ends, it becomes the previous one.
    void TerminaActual();
    void MuestraObjetivo(const ObjetivoVista& objetivo, float zoom, int32_t mira);
    void ColocaObjetivo(const ObjetivoVista& objetivo, float zoom);
    void MuestraPaso();
    void MuestraSeguimiento();
    void MuestraInfo();
    void MuestraPosicion();
    void ActualizaFoco();
    int32_t GrabaCargaPeticion(int32_t direccion, PeticionVista& p, FlujoGrabaCarga* flujo);

    GestorVisores* Gestor;
};

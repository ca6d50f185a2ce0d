// The main view going with the character the player controls: when a scene position is seen from
// a camera direction without walls hiding it (the sight test), and the searches for such a
// direction: over the scenario's pre-rendered views, over its predefined camera points, and by
// turning away from a wanted rotation in steps of 20 degrees on alternating sides.
//
// Angles are binary (2^32 a turn). A scene position is a world point with its floor polygon; its
// scenario is the one whose scene geometry owns the polygon, followed to the scenario it is shown
// through when it has one.
#pragma once

#include <cstdint>

#include "Juego/Bichos/CamaraBicho.h"
#include "Juego/Comun/PosMundo.h"

class Escenario;
class GeometriaEscenario;

constexpr uint32_t kAnguloCamara20Grados = 0x0E38E38Eu;
constexpr uint32_t kAnguloCamara180Grados = 0x80000000u;
// The turns `BuscaAnguloLibre` tries at most.
constexpr int32_t kIntentosAnguloLibre = 18 * 18;

// The scene geometry that owns the position's polygon; null without one.
GeometriaEscenario* GetGeometriaPosicion(const PosMundo& posicion);
// The position's scenario number (through the scenario it is shown in); -1 without a polygon.
int32_t GetEscenarioPosicion(const PosMundo& posicion);
Escenario* GetDatosEscenarioPosicion(const PosMundo& posicion);
// Whether the position's scenario lets the camera look with the character (a free 3D scenario).
bool IsCamaraSubjetivaPosicion(const PosMundo& posicion);

// The sight test: whether nothing blocks the position seen from a camera looking along the
// rotation and tilt. False without a scene geometry.
bool IsPosicionVisibleDesde(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion);

// Over the pre-rendered views of the position's scenario, from the last down to the second: the
// first seen from replaces the angles. The first view is tested but never taken.
void BuscaDireccionLibreEnEscena(const PosMundo& posicion, uint32_t& giro, uint32_t& inclinacion);
// Over the scenario's predefined camera points in order: the first seen from gives the angles;
// when none is, the first point's; with no points nothing changes.
void BuscaPuntoCamaraLibre(const PosMundo& posicion, uint32_t& giro, uint32_t& inclinacion);
// Tries giro + 0, giro - 0, giro + 20, giro - 20, giro + 40, ... degrees at the given tilt; the
// first seen from is written to the outputs (nothing is written when none is). Answers the
// number of turns tried.
int32_t BuscaAnguloLibre(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion, uint32_t& giroLibre,
                         uint32_t& inclinacionLibre);
// The rotation of try `intento` of `BuscaAnguloLibre`.
uint32_t GiroIntentoAnguloLibre(uint32_t giro, int32_t intento);

class Bicho;

// A passage's exit: where one stands after it and the camera angle that looks at it.
struct SalidaPaso {
    PosMundo posicion;
    uint32_t angulo = 0;
};

// The main view (the mission's active viewer) and what the follows ask of the viewer manager, the
// in-game interface and the passages. Every answer has an empty default: no main view, nothing
// followed, no passage exits.
class CaraVistaPrincipal {
public:
    virtual ~CaraVistaPrincipal() = default;
    // ---- The main view ----
    virtual bool HayVista() { return false; }
    virtual int32_t GetEscenario() { return -1; }
    virtual uint32_t GetGiro() { return 0; }
    virtual uint32_t GetInclinacion() { return 0; }
    virtual float GetZoom() { return 1.0f; }
    // Whether a world point lies inside the main view; whether its projection falls under the
    // dramatic inset.
    virtual bool IsPuntoDentro(const float punto[3])
    {
        (void)punto;
        return false;
    }
    virtual bool IsBajoDrama(const float punto[3])
    {
        (void)punto;
        return false;
    }
    // ---- The manager's show operations ----
    // Shows the scenario keeping `objetivo` at its screen place, with these angles and zoom.
    virtual void MuestraConservandoPunto(int32_t escenario, const float objetivo[3], uint32_t giro,
                                         uint32_t inclinacion, float zoom)
    {
        (void)escenario, (void)objetivo, (void)giro, (void)inclinacion, (void)zoom;
    }
    // Starts an animated turn of the main view to the rotation.
    virtual void GiraAnimado(uint32_t giro) { (void)giro; }
    // Puts the main view on the scenario at the position, on the pre-rendered view nearest to the
    // rotation, with the tilt and its current zoom.
    virtual void PonEnVista(int32_t escenario, const PosMundo& posicion, uint32_t giro, uint32_t inclinacion)
    {
        (void)escenario, (void)posicion, (void)giro, (void)inclinacion;
    }
    // Scrolls the main view toward the point.
    virtual void DesplazaHacia(const float punto[3]) { (void)punto; }
    // The mission is told the main view changes scenario.
    virtual void AvisaCambioEscenario(int32_t escenario) { (void)escenario; }
    // ---- The in-game interface ----
    // The character of the current sub-interface when it is not the multiple-selection panel.
    virtual bool IsPanelMultiple() { return false; }
    virtual Bicho* GetBichoSubInterfaz() { return nullptr; }
    // The panel: whether it holds the character, its active character, making one active.
    virtual bool IsEnPanel(const Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    virtual Bicho* GetActivoPanel() { return nullptr; }
    virtual void SetActivoPanel(Bicho* bicho, int32_t escenario) { (void)bicho, (void)escenario; }
    // The camera angles the character's sub-interface prefers, in degrees; false without.
    virtual bool GetAngulosPreferidos(const Bicho* bicho, float& giro, float& inclinacion)
    {
        (void)bicho, (void)giro, (void)inclinacion;
        return false;
    }
    // The angles of the transfer the character uses: false when it uses none.
    virtual bool GetAngulosTransfer(const Bicho* bicho, uint32_t& primero, uint32_t& segundo)
    {
        (void)bicho, (void)primero, (void)segundo;
        return false;
    }
    // ---- Passages ----
    // The exit of a ladder (kind 3), a ladder access point (kind 54) or a hook's rope (kind 105):
    // the top the support services publish. False without one.
    virtual bool GetSalidaPaso(const Bicho* paso, SalidaPaso& salida)
    {
        (void)paso, (void)salida;
        return false;
    }
};

extern CaraVistaPrincipal* g_VistaPrincipal;

constexpr uint32_t kAnguloCamara90Grados = 0x40000000u;
// Behaviour kinds of the passages that have an exit.
constexpr int32_t TIPO_PASO_VENTANA = 1;
constexpr int32_t TIPO_PASO_PUERTA = 2;
constexpr int32_t TIPO_PASO_ESCALA = 3;
constexpr int32_t TIPO_PASO_ACCESO_ESCALA = 54;
constexpr int32_t TIPO_PASO_ELEVADOR = 105;

// The exit of a passage object by its behaviour kind: a window's or a door's exit position, looked
// at along its best angle when that is forced, else along its exit angle + 90 degrees; a ladder's,
// a ladder access point's and a lift-like passage's through the main view's face. False for any
// other kind, or a passage that publishes no record.
bool GetSalidaPaso(const Bicho* paso, SalidaPaso& salida);

// Whether the character is the one the main view follows (the interface's controlled one).
bool IsBichoSeguido(Bicho* bicho);
// When the sight test passes, the position's scenario is shown keeping `objetivo` in place with
// these angles and zoom 1; whether it was.
bool MuestraPosicionSiVisible(const float objetivo[3], const PosMundo& posicion, uint32_t giro, uint32_t inclinacion);
// With `suave` tries the above first. Otherwise, when the sight test passes or `forzar`, the view
// is put on the position on the view nearest to `giro`; answers whether the sight test passed.
bool MuestraPosicionOSalta(const float objetivo[3], const PosMundo& posicion, uint32_t giro, uint32_t inclinacion,
                           bool suave, bool forzar);
// The main view shows the position and sees it: scrolled away from under the dramatic inset.
bool DesplazaSiBajoVisorDrama(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion);
// The central move of the main view to keep `objetivo` (the character at `posicion`) in sight.
void MueveCamaraVisor(const float objetivo[3], const PosMundo& posicion, uint32_t giro, uint32_t angulo,
                      const Bicho* paso, bool suave, bool comprobarArco, bool girarAnimado, uint32_t anguloAnimado);
void MueveCamaraVisorAPos(const float objetivo[3], const PosMundo& posicion, uint32_t angulo);
void MueveCamaraVisorAPosAlt(const float objetivo[3], const PosMundo& posicion, uint32_t angulo);
void CamaraSigueBicho(Bicho* bicho, const float objetivo[3], uint32_t angulo);
void CamaraVaABichoAlt(Bicho* bicho, const float objetivo[3]);
// The scene position the camera looks at for a character (a passage's exit, a carrier, itself).
PosMundo GetPosicionCamaraBicho(const Bicho* bicho);
// Centres the main view on the character (`escenario` -1 for any).
void CentraVisorEnBicho(Bicho* bicho, int32_t escenario);
void CentraVisorSiSeleccionado(Bicho* bicho);
// The character comes out of the passage it uses (window, door, ladder, fifth passage, ladder
// access point): the main view turns by the exit's angle less half a turn and the object's facing,
// and moves to the exit keeping the object in view.
void CamaraSigueBichoPorVentana(Bicho* bicho, const Bicho* objeto);
void CamaraSigueBichoPorPuerta(Bicho* bicho, const Bicho* objeto);
void CamaraSigueBichoPorEscala(Bicho* bicho, const Bicho* objeto);
void CamaraSigueBichoPorPaso5(Bicho* bicho, const Bicho* objeto);
void CamaraSigueBichoPorAccesoEscala(Bicho* bicho, const Bicho* objeto);
// The character passes `paso`: the view keeps the passage object in sight, turned by the angle
// between the two sides of the passage; with `usarPropia` on a scenario where the camera cannot
// look with the character, it keeps the character itself in sight without turning.
void CamaraSigueBichoPorPaso(Bicho* bicho, Bicho* paso, bool usarPropia);
// The character is inside the passage it uses (window, door, ladder, fifth passage, ladder access
// point): on the main view's scenario the view keeps it in sight; on another, the view goes to the
// passage's exit, turned by the passage's facing less half a turn and the exit's angle.
void CamaraSigueBichoEnPaso(Bicho* bicho, const Bicho* objeto);
void CamaraSigueBichoEnPuerta(Bicho* bicho, const Bicho* objeto);
void CamaraSigueBichoEnEscala(Bicho* bicho, const Bicho* objeto);
void CamaraSigueBichoEnPaso5(Bicho* bicho, const Bicho* objeto);
void CamaraSigueBichoEnAccesoEscala(Bicho* bicho, const Bicho* objeto);

// A character named in data, found in the world when asked.
struct ReferenciaBicho {
    static constexpr int32_t kLongitudNombre = 31;
    Bicho* bicho = nullptr;
    char nombre[kLongitudNombre + 1] = {};
    // With an empty name: 0 and nothing changes. Else the world's character of that name is
    // stored (null when there is none): 1 when it was not found, 0 when it was.
    int32_t Resuelve(int32_t opcion);
};

class NodoDatos;
// Reads a scene position from a node of four children: x, y, z and the scenario's name (at most
// 255 characters). The polygon is the floor under the point in that scenario's geometry. 0 when
// the scenario exists; 1 when it does not or the node is not of that shape (the polygon is then
// none).
int32_t LeePosicionEscena(const NodoDatos* nodo, PosMundo& posicion);

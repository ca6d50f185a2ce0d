// The vision-cone display: while the player looks at a character's vision cone, the floor area the
// character's vision covers is drawn on the map as flat polygons in three colours, one per range
// band. The world owns one display and tells it every tick which character to show; the display
// keeps a visible-area object on that character's vision and, every tick the character's scene
// is on show, turns the area's pieces into graphic objects of the scene's per-step list, which
// the scene's view deletes at its next step.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Percepcion/AreaVisible.h"
#include "base/EnlaceLista.h"

class FlujoGrabaCarga;
class GEEscenario3D;
class Mundo;

// The colours of the drawn cones (RGB565) whatever the mission sets: a neutral character's and an
// alerted character's, near band first.
inline constexpr uint32_t COLORES_CONO_NEUTRAL[3] = {0x4231, 0x18ED, 0x084B};
inline constexpr uint32_t COLORES_CONO_ALERTA[3] = {0x8A28, 0x68E3, 0x5841};
// The alert flag of a character: this bit of its second flag word, set and cleared by its patrol.
constexpr uint32_t FLAG_BICHO_ALERTA = 0x4;

class DibujoConoVista {
public:
    explicit DibujoConoVista(Mundo& mundo) : mundo(mundo) {}
    ~DibujoConoVista() { Destruye(); }
    DibujoConoVista(const DibujoConoVista&) = delete;
    DibujoConoVista& operator=(const DibujoConoVista&) = delete;

    // The world's set-up: not created.
    void Reinicia() { creado = 0; }
    // A new area object (any previous one deleted) and no watched character: 0, or 1 when memory
    // for the area object runs out (the display then has none, is not created and draws nothing).
    int32_t Crea();
    // With the world's contents: the area object goes (when created) and the watched character
    // is forgotten, as the world deletes its characters too.
    void Libera();
    // Before a load: no area object, no watched character.
    void Vacia();
    void Destruye();

    // The character whose cone is shown from now on; null for none. A character without an
    // active vision is not watched. The character watched until now has its vision's area
    // recomputed afresh the next time it is watched.
    void SetBichoObservado(Bicho* bicho);
    // The tick: draws the watched character's visible area while its scene is on show; ends the
    // watch when the character lost its active vision or the area is not active.
    void Actualiza();
    // The scene index of the watched character (at a window, the scene of the window's exit);
    // -1 without one or when that scene is outside the world's scene list.
    int32_t GetEscenarioObservado() const;

    // The display's part of the world's save: the created flag and the watched character by name
    // (empty for none). On load the display is emptied first, and a new area object is started
    // on the watched character's vision. 0, or 1 on a failed field (no area object, not created).
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // The three band colours of a character's cone in a scene: near, middle, far. A neutral
    // character's are fixed. A vision whose cone colour is not its usual one (a soldier's seeing
    // delay, a suspicious patrol's blink) is drawn in that colour, the near band full and the
    // middle and far bands at three quarters and half of it; otherwise an alerted character's
    // are fixed, and the rest are the mission's for the character's side.
    static void GetColores(const Mundo& mundo, const Bicho& bicho, int32_t escena, uint32_t colores[3]);
    // A cone colour (red, green, blue bytes) as the three band colours (RGB565).
    static void GetColoresDeColorCono(const uint8_t color[3], uint32_t colores[3]);

    Bicho* GetBichoObservado() const { return observado.Get(); }
    AreaVisible* GetArea() const { return area.get(); }
    bool IsCreado() const { return creado != 0; }

private:
    // The pieces of the area become graphic objects of the view of the eye's scene.
    void Construye(const Bicho& bicho);
    // The 3D view of a scene index (its scenario record's), or of none.
    GEEscenario3D* GetVistaEscena(int32_t escena) const;
    // Ends the watch: the vision recomputes afresh next time, the area stops.
    void TerminaObservacion();
    // A new area object in place of any previous one; whether it could be made.
    bool NuevaArea();

    Mundo& mundo;
    uint8_t creado = 0;
    std::unique_ptr<AreaVisible> area;
    Enlace<Bicho> observado;  // reads null once the character is deleted
};

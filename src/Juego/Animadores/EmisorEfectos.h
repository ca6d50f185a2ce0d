// A set of small particle effects (splashes, sparks, blowtorch flames, bubbles, smoke) that share
// one graphic object in a scenario view and switch on and off by windows of frames. Each emitter
// has a kind, a position, a direction and a window [primerFrame, ultimoFrame] in which it emits.
// The set either counts its own frames (one per Actualiza) or follows the current frame of its
// owner animator's model.
//
// The particle systems work in world coordinates, so an emitter's position is a world point; the
// set's own position and angle place its object (its sorting reference) in the view.
//
// Continuous kinds (2 to 13) emit while the frame is inside the window and fade out after it;
// bursts (kinds 0 and 1, and any unknown kind) fire once when the window opens and are made
// afresh when the frame comes back to the four frames before the window (a looping animation).
#pragma once

#include "base/Vectores.h"

#include <cstdint>
#include <memory>

class Animador;
class GEObjetoGrafico;
class GEReferenciaOrden;
class GESistemaParticulas;

// The effect kinds, as the data names them.
enum TipoEfecto : int32_t {
    EFECTO_CHAPOTEO_NORMAL = 0,
    EFECTO_CHAPOTEO_SUAVE = 1,
    EFECTO_CHAPOTEO_ESTELA = 2,
    EFECTO_CHAPOTEO_ESTELA_EMBARCACION = 3,
    EFECTO_CHAPOTEO_DUCHA = 4,
    EFECTO_CHISPA_NORMAL = 5,
    EFECTO_CHISPA_SMALL = 6,
    EFECTO_LLAMA_SOPLETE = 7,
    EFECTO_BUBBLES_SUPERFICIE = 8,
    EFECTO_BUBBLES_UNDERWATER = 9,
    EFECTO_BUBBLES_ARPON = 10,
    EFECTO_HUMILLO = 11,
    EFECTO_HUMO_TREN = 12,
    EFECTO_CHAPOTEO_ESTELA_EMBARCACION_GORDA = 13,
    NUM_TIPOS_EFECTO_EMISOR = 14,
};

// The kind of a name, letter case ignored; a name not in the table (or none) gives
// EFECTO_CHAPOTEO_ESTELA.
int32_t GetTipoEfecto(const char* nombre);
// The name of a kind; null outside the table.
const char* GetNombreTipoEfecto(int32_t tipo);
// A new particle system of a kind at a point with a direction, started; the bubble kinds take the
// six colour bytes when given. Null for a kind outside the table or when the system cannot be made.
std::unique_ptr<GESistemaParticulas> CreaParteEfecto(int32_t tipo, const Vector3D& posicion, const Vector3D& direccion,
                                                     const uint8_t* coloresBurbujas);

struct EmisorEfecto {
    uint8_t definido = 0;
    uint8_t acabado = 0;  // its part has finished or was removed
    uint8_t pausado = 0;
    uint8_t desaparece = 0;  // once past its window and finished, the emitter is removed
    int32_t tipo = 0;
    int32_t primerFrame = 0;
    int32_t ultimoFrame = -1;  // -1: no end
    Vector3D posicion;
    Vector3D direccion;
    // The effect; its holder part sits in the object's slot of the emitter's index.
    std::unique_ptr<GESistemaParticulas> parte;
};

class EmisorEfectos {
public:
    EmisorEfectos() = default;
    ~EmisorEfectos() { Libera(); }
    EmisorEfectos(const EmisorEfectos&) = delete;
    EmisorEfectos& operator=(const EmisorEfectos&) = delete;

    // Releases a previous set, then makes one of n emitters (all undefined) with its object in
    // layer 2 (or 0) of the scenario's view; a cylinder sorting reference when radio > 0 and
    // altura >= 0. 0 made, 1 not made (no view, n not positive, no memory): every other operation
    // then does nothing.
    int32_t Crea(int32_t escenario, const Vector3D& posicion, uint32_t angulo, int32_t n, float radio, float altura,
                 bool enCapa2);
    // Deletes every part, the emitters and the object.
    void Libera();
    // The set follows this animator's frame (null: its own clock).
    void SetAnimador(Animador* a) { animador = a; }

    void SetEmisor(int32_t i, int32_t tipo, const Vector3D& posicion, const Vector3D& direccion, int32_t primerFrame,
                   int32_t ultimoFrame);
    void SetPosEmisor(int32_t i, const Vector3D& posicion);
    void SetDirEmisor(int32_t i, const Vector3D& direccion);
    void SetFlagEmisor(int32_t i, bool desaparece);
    void EnciendeEmisor(int32_t i);
    void ApagaEmisor(int32_t i);
    void ActivaTodos();
    void DesactivaTodos();

    // One tick; the owner writes `posicion` and `angulo` first and reads IsTerminado after.
    void Actualiza();
    // The set's own clock, for a set rebuilt from a save that goes on where it was.
    void SetFrame(int32_t f) { frame = f; }
    // Moves the object to the same layer of another scenario's view; nothing when either has none.
    void CambiaEscenario(int32_t nuevo);

    GEReferenciaOrden* GetReferenciaOrden() const;
    // The object was drawn in the running mission's current frame.
    bool IsVisibleEsteFrame() const;
    const EmisorEfecto* GetEmisor(int32_t i) const;
    bool IsCreado() const { return creado != 0; }
    bool IsTerminado() const { return terminado != 0; }
    int32_t GetFrame() const { return frame; }
    int32_t GetEscenario() const { return escenario; }
    int32_t GetNumEmisores() const { return numEmisores; }
    GEObjetoGrafico* GetObjeto() const { return objeto; }

    Vector3D posicion;
    uint32_t angulo = 0;

private:
    EmisorEfecto* Definido(int32_t i) const;
    void MuestraParte(int32_t i, bool mostrar);
    void QuitaParte(int32_t i);
    void HazParte(int32_t i);
    void PasoParte(EmisorEfecto& e);
    void Retira(int32_t i);
    void PasoContinuo(int32_t i);
    void PasoRafaga(int32_t i);

    uint8_t creado = 0;
    uint8_t terminado = 1;
    uint8_t enCapa2 = 0;
    int32_t frame = 0;
    int32_t escenario = 0;
    int32_t numEmisores = 0;
    std::unique_ptr<EmisorEfecto[]> emisores;
    GEObjetoGrafico* objeto = nullptr;
    Animador* animador = nullptr;
};

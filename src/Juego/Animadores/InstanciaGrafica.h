// One 3D model placed in a scenario with no creature behind it (a door leaf, a lamp, a moving
// piece of scenery): a graphic object in one draw layer of the scenario's view with the model's
// mesh part, a player that loops one animation of the model, optionally a separate shadow
// object, a sorting reference (cylinder or polygon) and, on demand, a highlight player for the
// flashing outline. Its owner places, turns and shows it and calls `Actualiza` once per tick.
//
// Shadow modes: 0 the model casts its own shadow; 1 a separate shadow object that the owner
// places on its own (`SetPosicionSombra`); any other value, no shadow at all.
//
// Saved form: the owner writes the 188-byte block of the fields (`GrabaCargaCampos`) and then
// calls `Serializa`, which writes the polygon's points and the highlight player; on reading,
// `Serializa` makes the graphics again from the block.
#pragma once

#include "base/Vectores.h"

#include <cstdint>
#include <memory>
#include <vector>

class FlujoGrabaCarga;
class GEAnimacion3d;
class GEObjetoGrafico;
class GEParteMalla;
class ReproductorGrafico;
struct GEParametrosMalla;

class InstanciaGrafica {
public:
    static constexpr uint32_t kBytesCampos = 188;
    static constexpr uint32_t kTamNombre = 63;  // at most 62 characters and the terminator
    static constexpr uint32_t kTamAnimacion = 60;  // at most 59 characters
    static constexpr int32_t kNumCapas = 5;
    // More points than any sorting polygon has; a saved count above it is refused.
    static constexpr int32_t kMaxPuntos = 1024;
    // Part slots of the main object.
    static constexpr int32_t kRanuraModelo = 0, kRanuraResalte = 1;
    static constexpr float kRadioSombra = 30.0f;

    InstanciaGrafica();
    virtual ~InstanciaGrafica();
    InstanciaGrafica(const InstanciaGrafica&) = delete;
    InstanciaGrafica& operator=(const InstanciaGrafica&) = delete;

    // Releases what was made, resets every field and makes the graphics of model file `nombre`
    // in layer `capa` of scenario `escenario`'s view, playing `animacion` (null or empty: the
    // model's first animation). 0 when made; 1 when the scenario has no view, the layer is not
    // 0-4, a name does not fit its field, or the model cannot be had.
    virtual int32_t Crea(int32_t escenario, const char* nombre, const char* animacion, int32_t modoSombra,
                         int32_t capa);
    // One tick: a run that went past the animation's end starts again at time 0; the frame is
    // noted, the parts take the pose, and the player moves one frame on.
    virtual void Actualiza();
    // Releases the graphics when made.
    void Libera();

    void SetPosicion(const Vector3D& p);
    // Only with a separate shadow.
    void SetPosicionSombra(const Vector3D& p);
    void SetAngulo(uint32_t a);
    uint32_t GetAngulo() const;
    // A non-empty name is kept and started by name (an unknown name plays the first animation);
    // empty or null starts animation 0. Both from the natural start, forwards. A name longer
    // than the field is ignored.
    void SetAnimacion(const char* nombre);
    void SetTiempoAnimacion(float t);
    // The player stands on its last frame (forwards) or on frame 0 (backwards), or has no
    // animation.
    bool IsAnimacionAcabada() const;
    // All eight per-view flags of the main object become (v != 0).
    void SetVisibleEnVistas(uint8_t v);
    // Moves the objects to another layer (0-4) of the same view; the current layer changes
    // nothing.
    void SetCapa(int32_t c);
    // The main object's sorting reference becomes a cylinder; 1 when refused (or not made).
    int32_t SetCilindroOrden(float radioNuevo, float alturaNueva);
    // The reference becomes the polygon of n points at height `alturaNueva`; 1 when refused.
    int32_t SetPoligonoOrden(int32_t n, const Punto2D* puntosNuevos, float alturaNueva);
    // The piece's frame polygons, four corners each in its own frame, of height `alturaNueva`. A
    // piece has one: it becomes the sorting reference (as `SetPoligonoOrden`, so it is saved with
    // the block). 1 when refused (another count, no corners, or not made).
    int32_t SetFrames(int32_t numFrames, const Punto2D* esquinas, float alturaNueva);
    // The frame quad slot: the four corners (world points) of the opening a swinging piece stands
    // in, and whether it is enabled (while the piece swings out of its opening). Not saved: the
    // owner gives it again after a load.
    void SetMarco(const Vector3D esquinas[4]);
    void ActivaMarco(uint8_t activo) { marcoActivo = activo != 0 ? 1 : 0; }
    bool IsMarcoActivo() const { return marcoActivo != 0; }
    const Vector3D* GetMarco() const { return marco; }

    // The highlight player, made on the main object (model slot 0, outline slot 1) when missing.
    void CreaReproductor();
    // Makes it when missing, steps it; whether it still runs.
    bool ActualizaReproductor();
    void ParaReproductor();
    void ReproduceResaltado(int32_t modo, uint8_t valor);
    void SetColorResaltado(uint8_t r, uint8_t g, uint8_t b);

    // The 188-byte block of the fields, as the owner saves it. Reading releases the graphics
    // first and refuses (1) a block whose layer, names or point count cannot be right.
    int32_t GrabaCargaCampos(int32_t direccion, FlujoGrabaCarga* flujo);
    // After the block: the polygon's points, the highlight presence word and the player's record.
    // Reading makes the graphics again (when the block says they existed), restores the play
    // position, the sorting reference, the placement and the highlight. 0, or 1 on failure (the
    // graphics are then released).
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // The block and then `Serializa`, for owners that save the instance whole.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsCreado() const { return creado != 0; }
    int32_t GetCapa() const { return capa; }
    int32_t GetModoSombra() const { return modoSombra; }
    uint8_t GetVisibleEnVistas() const { return visibleEnVistas; }
    const char* GetNombre() const { return nombre; }
    const char* GetNombreAnimacion() const { return animacion; }
    const Vector3D& GetPosicion() const { return posicion; }
    const Vector3D& GetPosicionSombra() const { return posSombra; }
    int32_t GetEscenario() const { return escenario; }
    bool TieneCilindro() const { return tieneCilindro != 0; }
    bool TienePoligono() const { return tienePoligono != 0; }
    float GetAltura() const { return altura; }
    float GetRadio() const { return radio; }
    // The frame the player stood on at the last tick.
    float GetFrame() const { return frame; }
    int32_t GetNumPuntos() const { return numPuntos; }
    const std::vector<Punto2D>& GetPuntos() const { return puntos; }
    GEObjetoGrafico* GetObjeto() const { return objeto; }
    GEObjetoGrafico* GetObjetoSombra() const { return objetoSombra; }
    GEParteMalla* GetParte() const { return parte; }
    GEParteMalla* GetParteSombra() const { return parteSombra; }
    GEAnimacion3d* GetAnimacion3d() const { return animacion3d.get(); }
    ReproductorGrafico* GetReproductor() const { return reproductor.get(); }

private:
    // Every field to its initial value (the graphics must be released first).
    void Reinicia();
    // Makes the objects, the parts and the player from the fields; 1 (nothing kept) on failure.
    int32_t CreaGraficos();
    void LiberaGraficos();
    // Starts `animacion` (by name when set, else animation 0) and hands the pose to the parts.
    void ArrancaAnimacion();
    // The main part takes the player's pose; the separate shadow takes its own copy.
    void EntregaPose();
    void ColocaObjeto();
    void ColocaSombra();
    int32_t AplicaPoligono();

    uint8_t creado = 0;
    int32_t capa = 0;
    int32_t modoSombra = 0;
    uint8_t visibleEnVistas = 0;
    char nombre[kTamNombre] = {};
    Vector3D posicion{0.0f, 0.0f, 0.0f};
    Vector3D posSombra{0.0f, 0.0f, 0.0f};
    uint32_t angulo = 0;
    char animacion[kTamAnimacion] = {};
    int32_t escenario = -1;
    uint8_t tieneCilindro = 0;
    uint8_t tienePoligono = 0;
    float altura = 0.0f;
    float radio = 0.0f;
    float frame = 0.0f;
    int32_t numPuntos = 0;
    // Not in the block.
    std::unique_ptr<GEParametrosMalla> poseModelo;  // the main part's pose, without a shadow when asked
    std::unique_ptr<GEParametrosMalla> poseSombra;  // the separate shadow's copy
    int32_t piezaSombraModelo = -1;  // the model's own shadow piece, for the separate shadow
    std::vector<Punto2D> puntos;
    Vector3D marco[4] = {};
    uint8_t marcoActivo = 0;
    GEObjetoGrafico* objeto = nullptr;  // owned by the scenario view
    GEObjetoGrafico* objetoSombra = nullptr;  // owned by the scenario view
    GEParteMalla* parte = nullptr;  // owned by its object
    GEParteMalla* parteSombra = nullptr;  // owned by its object
    std::unique_ptr<GEAnimacion3d> animacion3d;
    std::unique_ptr<ReproductorGrafico> reproductor;
};

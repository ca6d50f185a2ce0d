// A placed world object: a graphic taken from one of the mission's graphic sets (the sequence
// libraries the animation system finds by name) and put into one scenario's 3D view at a position
// and angle, with an animation it steps itself, a sorting volume (cylinder or polygon), an optional
// marker drawn over it and an optional animation player (the highlight player). A bicho whose
// animator is "Animador2d" gets one instead of an animator, and dummies, silhouettes and scenery
// behaviours use them the same way. The scenario views are reached through the animators' face to
// the world, as the animators reach them.
//
// Life: constructed empty -> `Lee`, `Crea` or `CreaConPosicion` (initialised, or not after a
// failure, which leaves nothing in any view) -> placed, animated and ticked -> `Destruye`, then
// freed by its owner. After loading a saved game the stored fields rebuild the graphic.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Vectores.h"

class CapasVista;
class FlujoGrabaCarga;
class GEFormaContorno;
class GEListaImagenes;
class GEObjetoGrafico;
class GEParteSprite;
class LibreriaSecuencias;
class NodoDatos;
class PoligonoMapa;
class ReproductorGrafico;

constexpr int32_t TAM_NOMBRE_CONJUNTO = 100;  // at most 99 characters
constexpr int32_t TAM_CLASE_VOLUMEN_OBJETO = 32;  // at most 31 characters
constexpr int32_t MAX_MARCADOR_INDICE = 20;
// The most points a saved polygon volume may hold.
constexpr int32_t MAX_PUNTOS_VOLUMEN_OBJETO = 4096;
// The graphic's part slots: the sprite that draws the frame, the player's highlight, the marker.
constexpr uint32_t RANURA_PARTE_OBJETO = 0, RANURA_REPRODUCTOR_OBJETO = 1, RANURA_MARCADOR_OBJETO = 2;

class ObjetoMundo {
public:
    ObjetoMundo();
    ~ObjetoMundo();
    ObjetoMundo(const ObjetoMundo&) = delete;
    ObjetoMundo& operator=(const ObjetoMundo&) = delete;

    // ---- Creation and release ---- (0 on success, 1 on failure)
    // "ANI" the set name, "VOL" the sorting volume (required); then animation 0 at frame 0.
    int32_t Lee(int32_t nuevoEscenario, const NodoDatos* nodo);
    // With a cylinder volume; a null set name keeps the current set.
    int32_t Crea(int32_t nuevoEscenario, float radio, float altura, const char* conjunto, int32_t nuevasOpciones);
    // With a polygon volume.
    int32_t CreaConPosicion(int32_t nuevoEscenario, int32_t numPuntos, const Punto2D* puntos, float altura,
                            const char* conjunto, int32_t nuevasOpciones);
    // With a polygon volume and no graphic set: the owner gives the images by viewing direction
    // through `SetFrameDirecto`.
    int32_t CreaSinConjunto(int32_t nuevoEscenario, int32_t numPuntos, const Punto2D* puntos, float altura,
                            int32_t nuevasOpciones);
    // When initialised: frees the volume points, removes the graphic from its view, deletes the
    // player.
    void Destruye();
    // When initialised, animation 0 at frame 0; otherwise the release of `Destruye`.
    void PonPrimeraAnimacion();

    // ---- Pieces of creation ----
    bool CargaConjunto(const char* nombre);
    bool InsertaEnVista(int32_t nuevoEscenario, int32_t nuevasOpciones, int32_t nuevaCapa);
    bool LeeVolumen(const NodoDatos* nodo);
    bool SetVolumenCilindro(float radio, float altura);
    // Copies the points.
    bool SetVolumenPoligono(int32_t numPuntos, const Punto2D* puntos, float altura);
    // Keeps the caller's array (made with new[]).
    bool SetVolumenPoligonoPropio(int32_t numPuntos, Punto2D* puntos, float altura);

    // ---- Animation ----
    // The animation whose name, from its third character, equals `nombre`: 1 when none, else 0
    // (also when the frame is past its end, which then keeps the current frame).
    int32_t SetAnimacion(const char* nombre, int32_t nuevoFrame);
    // Its index, or -1.
    int32_t BuscaAnimacion(const char* nombre) const;
    int32_t SetFrame(int32_t nuevoFrame);
    // 1 at the end of an animation that does not loop, else 0. A step of 0 is the set's own.
    int32_t AvanzaFrame(float paso);
    // Steps only when the graphic was drawn in the mission's current frame; refreshes the marker.
    void Actualiza(float paso);
    int32_t GetNumFrames() const;
    int32_t GetNumAnimaciones() const;
    int32_t IsAnimacionCiclica() const;
    const char* GetNombreAnimacion(int32_t indice) const;
    void SetFrameDirecto(const GEListaImagenes* item);

    // ---- Placement and drawing ----
    void SetPosicion(const Vector3D& nuevaPosicion, int32_t nuevoEscenario);
    void CambiaEscenario(int32_t nuevoEscenario);
    void SetAngulo(int32_t nuevoAngulo);
    // Nothing while frozen.
    void SetPosicionV(const Vector3D& nuevaPosicion, int32_t nuevoAngulo);
    void SetPosicionYValor(const Vector3D& nuevaPosicion, const PoligonoMapa* sector, int32_t nuevoAngulo);
    void SetVisible(bool nuevoVisible);
    void SetLuz(int32_t luz);
    void SetValorDibujo(int32_t valor);
    void SetColor(float nuevoTinte);
    void SetFlagDibujo(bool valor);
    // Asks the view to move the graphic to that layer: 0, or 1 when the view refuses, or when the
    // object has no graphic or its scenario is not one of the viewer list (nothing changes).
    int32_t SetCapa(int32_t nuevaCapa);

    // ---- Marker and player ----
    // For 1 to 20 the marker of that over-head icon; otherwise nothing and 1.
    int32_t SetMarcadorIndice(int32_t indice);
    // 0 detaches the marker part; the result is 1.
    int32_t SetMarcador(int32_t icono);
    void RefrescaMarcador();
    bool CreaReproductor();
    // Bound to a bicho's selection zone, whose outline the highlight follows (not owned).
    bool CreaReproductorCon(const GEFormaContorno* forma);
    bool IsReproductorActivo();
    int32_t ReproduceAnim(int32_t a, int32_t b);
    void SetParamsReproductor(int32_t a, int32_t b, int32_t c);

    // ---- Save ----
    // The whole record: the fixed fields, the polygon points, the set name, then `Serializa`.
    // On load the object is released first and then rebuilt from what was read. 0 on success.
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);
    // On load `Restaura` first; then the player's presence word and its own save.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // Rebuilds the graphic from the stored fields; false when the set or the view is gone.
    bool Restaura();
    void RestauraReproductor();

    bool IsInicializado() const { return inicializado != 0; }
    GEObjetoGrafico* GetGrafico() const { return grafico; }
    GEParteSprite* GetParte() const { return parte; }
    GEParteSprite* GetParteMarcador() const { return parteMarcador; }
    ReproductorGrafico* GetReproductor() const { return reproductor.get(); }
    const LibreriaSecuencias* GetConjunto() const { return conjuntoGrafico; }
    const Punto2D* GetPuntosVolumen() const { return puntosVolumen.get(); }

    // ---- Fields, in their order ----
    uint8_t inicializado = 0;
    uint8_t visible = 1;
    int32_t valorDibujo = -1;
    uint8_t congelado = 0;  // the position setters change nothing
    int32_t escenario = -1;
    int32_t opciones = 1;
    float tinte = 1.0f;
    int32_t reservado = 0;
    int32_t marcador = 0;
    int32_t capa = 0;
    int32_t animacion = 0;
    float frame = 0.0f;
    uint8_t volumenCilindro = 0;
    float alturaVolumen = 0.0f;
    float radioVolumen = 0.0f;
    int32_t numPuntosVolumen = 0;
    int32_t angulo = 0;
    Vector3D posicion;
    uint8_t reservado2 = 0;
    uint8_t flagDibujo = 0;
    char nombreConjunto[TAM_NOMBRE_CONJUNTO] = {};

private:
    // Releases graphic, player and points, and returns to the values of construction.
    void Reinicia();
    void LiberaGrafico();
    // The drawing layers of a scenario's view; null for an index without one.
    static CapasVista* GetCapas(int32_t indice);
    // The set's animation, null out of range.
    const GEListaImagenes* GetItem(int32_t anim, int32_t indiceFrame) const;
    bool IsAnimacionValida(int32_t anim) const;
    void PonVolumenEnGrafico();
    // Gives the marker part its image again; false without the mission's marker strip.
    void PonImagenMarcador();
    int32_t CreaComun(int32_t nuevoEscenario, const char* conjunto, int32_t nuevasOpciones);
    int32_t FallaCreacion();
    bool SeleccionaFrame(int32_t nuevoFrame);
    int32_t GrabaCargaFijos(int32_t direccion, FlujoGrabaCarga* flujo);

    LibreriaSecuencias* conjuntoGrafico = nullptr;
    GEObjetoGrafico* grafico = nullptr;
    GEParteSprite* parte = nullptr;  // in slot 0 of the graphic, which owns it
    GEParteSprite* parteMarcador = nullptr;  // in slot 2, or null
    std::unique_ptr<Punto2D[]> puntosVolumen;
    std::unique_ptr<ReproductorGrafico> reproductor;
};

// The frame a frame value shows (truncated): -1 when it is not within 0 to numFrames - 1.
int32_t IndiceFrame(float frame, int32_t numFrames);

// "( x y z name ) Nsec: n " of a position and its sector (x, y, z as %5.1f; "NULL" instead of
// the tail without a sector), cut to the buffer's length and always terminated.
void DescribePosicionSector(const Vector3D& posicion, const PoligonoMapa* sector, char* buffer, int32_t longitud);

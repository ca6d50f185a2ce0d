// The render target of the meshes: a scratch picture that a posed model is drawn into before it
// becomes a soft-edged run-length sprite. Every target shares two buffers of 512 x 800, a 16-bit
// colour buffer (0xF81E where nothing is drawn) and a buffer of 32-bit depth entries (all ones
// where nothing is drawn); a target of w x h uses their first w x h pixels with a pitch of w.
//
// A target is sized (GEMalla::AjustaDestino), drawn into (GEMalla::Pinta, possibly several
// pieces), converted (CopiaAImagen, which also clears what it used) and released (Reinicia).
// The buffers exist while a mission runs (CreaGlobales .. LiberaGlobales). Drawing is not
// re-entrant: one target at a time, on the main thread.
#pragma once

#include <cstdint>

class GEImagen;

class GEDestinoMalla {
public:
    static constexpr uint32_t kAnchoMaximo = 512, kAltoMaximo = 800;
    static constexpr uint16_t kColorVacio = 0xF81E;
    static constexpr uint16_t kColorSombra = 0x07FF;  // shadow pixels of a colour-only target
    static constexpr uint32_t kEntradaVacia = 0xFFFFFFFFu;

    // Frees and makes again both shared buffers, filled with the empty values: 0, or 1 when
    // memory runs out (the buffers are then absent).
    static int32_t CreaGlobales();
    static void LiberaGlobales();
    static bool HayGlobales();
    // The shared buffers (null while absent).
    static uint16_t* GetColores();
    static uint32_t* GetEntradas();
    // The hot spot of the shared colour buffer, set by the sizing of the last target.
    static void GetPuntoCaliente(int32_t& x, int32_t& y);
    static void SetPuntoCaliente(int32_t x, int32_t y);

    // Sizes the target: 1 (and inactive) beyond 512 x 800, else 0.
    int32_t Crea(uint32_t anchoDestino, uint32_t altoDestino, bool profundidad);
    void Reinicia() { activo = 0; }

    // Converts the target into the 16-bit run-length image and clears the part of the buffers it
    // used. Pixel classes: empty 0 (transparent); a colour-only shadow pixel, or a depth entry
    // whose second value is at most `umbral`, 1; any other the number of its 8 neighbours that
    // are drawn, 1 to 4 a soft edge, 5 to 8 opaque, 0 dropped. The image loses the target's
    // one-pixel border and takes its hot spot from the target's origin.
    // 1 when the image was made. 0 when nothing was done (inactive target, no image, no
    // buffers), when the target is under 3 x 3 (the image is then released), or when memory
    // ran out (the image and the buffers are left as they were).
    int32_t CopiaAImagen(GEImagen* imagen, int32_t umbral);

    uint8_t activo = 0;
    uint32_t ancho = 0, alto = 0;
    int32_t origenX = 0, origenY = 0;  // target pixel of screen point (0, 0)
    uint16_t colorSombra = 0;
    uint8_t conProfundidad = 0;

private:
    // Empties the first ancho x alto pixels and entries of the shared buffers.
    void Limpia() const;
};

// The mesh drawing state a scene renderer keeps.
struct EstadoDibujoMalla {
    // The filter level and the two switches the renderer takes from its flag word every frame.
    int32_t nivelFiltro = 3;
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    // Adaptive detail, moved by the time the renderer's frames take (GEMalla::AjustaNivelDetalle):
    // the level its mesh drawings are handed (0 to 3), its float copy and the counter of slow or
    // fast frames.
    int32_t nivelDetalle = 0;
    float nivelDetalleReal = 0.0f;
    int32_t contadorDetalle = 0;
};

// Clip-shape display switch of the scene renderer's debug options: shows the carving of clip
// shapes on screen and widens clip boxes. 0 at start-up.
extern uint8_t VerRecortes;

// The part through which a graphic object shows an animated 3D model. For each view it renders
// the posed model once, at the detail level the renderer asks for, into the shared mesh render
// target, converts it into a run-length picture kept in the part's animation cache under a key of
// everything that changes the picture, and draws that picture with the image blitters; a later
// frame whose key matches draws it again without rendering. A per-view cache forgets its picture
// whenever the view is prepared again; the part sets that picture aside, with the bytes it was
// rendered from (the posed and projected vertices, the poses, the box, the detail and lighting),
// and takes it back when the new render would be made from the same bytes.
//
// Models can be linked into a tree of at most 8 (a rider on a horse, a turret on a tank): a
// linked part never prepares or draws itself, its root renders it into the same picture. A pose
// may carry a clip box or sphere that carves away what lies outside it. An optional trail blends
// the previous frame's picture under the new one while the camera stands still.
//
// Who sets the model and its pose controller: the animators, directly (`modelo`, `controlador`).
#pragma once

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Objetos3D/GEAnimCache.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEControlModelo;
class GEObjetoGrafico;
struct GETransformacion;

class GEParteMalla : public GEParteGrafica {
public:
    static constexpr int32_t kTipo = 4;
    static constexpr uint32_t kMaxEnlaces = 8;
    // Meshes of one link tree: one set of shared pose and projection buffers each.
    static constexpr int32_t kMaxArbol = 8;
    static constexpr float kFocal = 170.0f;

    struct Enlace {
        GEParteMalla* parte = nullptr;
        GEObjetoGrafico* objeto = nullptr;
    };

    // The trail: per view the previous frame's capture, where it was, and the screen origin it
    // was drawn under.
    struct Estela {
        GEImagenBitmap imagenes[NUM_VISTAS_OBJETO];
        GERect rects[NUM_VISTAS_OBJETO];
        float origenes[NUM_VISTAS_OBJETO][2] = {};
    };

    GEParteMalla() = default;
    ~GEParteMalla() override;

    // Releases, resets the base and starts as a shown part with a per-view cache (kind 2,
    // capacity 8, shift 0) not yet made, no links, no model, trail off. 0.
    int32_t Crea();
    // Only when created: no links, no parent, the cache and the trail freed, flags 0. The
    // parent's links are not touched (callers unlink first).
    void Libera() override;
    // Forgets the view entries and destroys the cache (made again by the next Prepara).
    void Invalida() override;
    bool SetCachePorVista() override;
    bool SetCacheCompartida(int32_t capacidad, int32_t desplazamiento) override;
    bool SetCacheCompartidaB(int32_t capacidad, int32_t desplazamiento) override;
    void CreaImagenesVista() override;
    void LiberaImagenesVista() override;
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicionObjeto[3], int32_t anguloObjeto,
                      const EscalaVista& escala, int32_t frame) override;
    bool GetRectVista(GERect& rect, int32_t vista) const override;
    bool GetRectDibujo(GERect& rect, int32_t vista) const override;
    // `modo` carries the detail level in its low byte. True when nothing had to be rendered.
    bool Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                 uint32_t modo, bool cambioEscena) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;
    void SetModo(uint32_t modo) override { calidad = uint8_t(modo & 0xFFu); }

    // Links a part (held by `objeto`) under this one. False unless created, for a null part, a
    // ninth link, a part that already has a parent or is this part or one of its ancestors, or
    // a tree that would grow beyond 8 meshes.
    bool Enlaza(GEObjetoGrafico* objeto, GEParteMalla* parte);
    bool QuitaEnlace(GEParteMalla* parte);
    // Forgets the view entries and, when a parameter changes, destroys the cache.
    void SetCache(int32_t tipo, int32_t capacidad, int32_t desplazamiento);

    bool IsCreada() const { return creada != 0; }
    bool IsRetenida() const { return bytesTipo[0] != 0; }
    void SetRetenida(bool retenida) { bytesTipo[0] = retenida ? 1 : 0; }
    GEParteMalla* GetPadre() const { return padre; }
    uint32_t GetNumEnlaces() const { return numEnlaces; }
    const Enlace& GetEnlace(uint32_t i) const { return enlaces[i < kMaxEnlaces ? i : 0]; }
    int32_t GetTamArbol() const { return tamArbol; }
    GEAnimCache* GetCache() const { return cache.get(); }
    GEEntradaAnimCache* GetEntradaVista(int32_t vista) const
    {
        return IsVistaValida(vista) ? entradasVista[vista] : nullptr;
    }
    int32_t GetTipoCache() const { return tipoCache; }
    int32_t GetCapacidadCache() const { return capacidadCache; }
    int32_t GetDesplazamientoCache() const { return desplazamientoCache; }
    bool IsEstelaActiva() const { return estela != nullptr; }
    const Estela* GetEstela() const { return estela.get(); }
    // The live mesh parts; the shared buffer sets exist while there is one.
    static int32_t GetPartesVivas();

    // Set by the animators.
    GEModeloAnimado modelo;
    GEControlModelo* controlador = nullptr;
    uint8_t byteAnimador = 0;  // forces depth entries in the render target
    float escala = 1.0f;

    // Stored by CalculaVista.
    int32_t angulo = 0;
    float posicion[3] = {0.0f, 0.0f, 0.0f};

private:
    // The count of live mesh parts: the shared buffer sets are made for the first and freed
    // after the last (GEParteMallaRender.cpp).
    static void AltaParte();
    static void BajaParte();
    void CreaCache();
    void DestruyeCache();
    void OlvidaEntradas();
    bool CambiaCache(int32_t tipo, int32_t capacidad, int32_t desplazamiento);
    float GetZoom() const;
    float GetZoomInverso() const;
    // Renders the tree into the entry's picture of view `vista` (GEParteMallaRender.cpp). False
    // when a clip box faces away (nothing rendered, nothing drawn).
    bool Renderiza(const ContextoVista& contexto, int32_t vista, int32_t L, int32_t X, int32_t Y, float profundidad,
                   GEEntradaAnimCache& entrada, GEControlModelo* controlRaiz);
    // Sets aside the picture a per-view entry of view v is about to forget.
    void ApartaImagen(int32_t v, GEImagenRLE16& imagen);
    void PintaImagen(GELienzo& lienzo, const GEImagen* imagen, float x, float y, float escalaDibujo, int32_t L,
                     GEMascaraOclusion* mascara) const;

    uint8_t creada = 0;
    std::unique_ptr<GEAnimCache> cache;
    GEEntradaAnimCache* entradasVista[NUM_VISTAS_OBJETO] = {};
    std::unique_ptr<Estela> estela;
    GEParteMalla* padre = nullptr;
    uint32_t numEnlaces = 0;
    int32_t tamArbol = 1;
    Enlace enlaces[kMaxEnlaces];
    int32_t tipoCache = GEAnimCache::POR_VISTA;
    int32_t capacidadCache = 8;
    int32_t desplazamientoCache = 0;
    int32_t palabraCache = 0;  // 2 once the part has asked for its cache
    uint8_t calidad = 0;
    uint8_t imagenPequena = 0;  // the last picture (shared kind) was small and not kept
    // Per view, the picture set aside and the bytes it was rendered from (empty: none).
    struct Repeticion {
        GEImagenRLE16 imagenes[NUM_VISTAS_OBJETO];
        std::vector<uint8_t> huellas[NUM_VISTAS_OBJETO];
    };
    std::unique_ptr<Repeticion> repeticion;
};

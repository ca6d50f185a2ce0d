// The pictures a 3D mesh part has rendered, kept under a key of everything that changes them
// (animation and frame, object angle, the view's rotation and tilt, lighting and scene-changed
// flags, and for one kind the model), so that a later frame with the same key draws the same
// run-length picture without rasterising. Angles and frames enter the key quantised by a shift;
// entries not used for 71 ticks give their picture back.
//
// Three kinds: shared (0), shared second kind (1), both searched whole and growing up to a
// capacity before a victim is chosen; and one entry per view (2), where view v always uses entry
// v + 2. Entries are held by pointer, so an entry handed out stays where it is when the array
// grows.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Objetos3D/ContextoVista.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEControlModelo;
class GEMalla;
struct GEParametrosMalla;

// The arguments of one lookup.
struct GEConsultaAnimCache {
    bool iluminado = false;
    int32_t angulo = 0;  // binary angle of the object
    const float* posicion = nullptr;
    const ContextoVista* contexto = nullptr;
    const GEParametrosMalla* pose = nullptr;
    const GEMalla* modelo = nullptr;
    GEControlModelo* controlador = nullptr;
    const float* subpixel = nullptr;
    int32_t nivel = 0;  // detail level the picture is rendered at
    bool cambioEscena = false;
};

// Whole degrees of a binary angle (floor of angle x 360 / 2^32), shifted right by s.
int32_t GradosClave(int32_t angulo, int32_t s);
// The floor of an animation time, shifted right by s.
int32_t FrameClave(float tiempo, int32_t s);

class GEEntradaAnimCache {
public:
    // Kind ids of the entries.
    enum : int32_t { TIPO_VISTA = 1, TIPO_COMPARTIDA = 2, TIPO_COMPARTIDA_B = 3 };

    GEEntradaAnimCache() = default;
    virtual ~GEEntradaAnimCache() { GEEntradaAnimCache::Libera(); }
    GEEntradaAnimCache(const GEEntradaAnimCache&) = delete;
    GEEntradaAnimCache& operator=(const GEEntradaAnimCache&) = delete;

    // Releases the picture, clears the rendered byte and the hash, stores level, last use and
    // priority, and unless the level is -1 computes the key. Whether the level is not -1.
    virtual bool Configura(const GEConsultaAnimCache& c, int32_t desplazamiento, uint32_t tick,
                           int32_t prioridadEntrada);
    // A used entry gives its picture back and becomes free (level -1, hash 0, last use 0).
    virtual void Libera();
    virtual void CalculaClave(const GEConsultaAnimCache& c, int32_t desplazamiento) = 0;
    // Takes the level, hash and key of an entry of the same kind (false for another kind).
    virtual bool CopiaClave(const GEEntradaAnimCache& otra);
    // Whether the picture may be rendered with the model's pose controller.
    virtual bool UsaControl() const { return false; }
    // All key fields equal.
    virtual bool Iguales(const GEEntradaAnimCache& otra) const = 0;
    virtual int32_t GetTipo() const = 0;

    // A used entry is to be rendered again at level L.
    void SetNivel(int32_t L);
    bool IsLibre() const { return nivel == -1; }

    GEImagenRLE16 imagen;
    uint32_t hash = 0;  // 0: the pose cannot be cached
    int32_t nivel = -1;  // -1: free
    uint8_t pintada = 0;
    int32_t prioridad = 0;  // the lookup's index: the view for the shared kinds
    uint32_t ultimoUso = 0;

protected:
    virtual void CopiaCampos(const GEEntradaAnimCache& otra) = 0;
};

class GEAnimCache {
public:
    enum : int32_t { COMPARTIDA = 0, COMPARTIDA_B = 1, POR_VISTA = 2 };
    // Ticks an entry may go unused before its picture is given back.
    static constexpr uint32_t kTicksVida = 71;
    static constexpr const char* kNombre = "EngineGrafico\\GEAnimCache";

    GEAnimCache() = default;
    virtual ~GEAnimCache();
    GEAnimCache(const GEAnimCache&) = delete;
    GEAnimCache& operator=(const GEAnimCache&) = delete;

    // A cache of a kind with room reserved for `capacidad` entries. 1 when the kind is unknown
    // or the room cannot be had: the cache then stays not created and answers null.
    int32_t Crea(int32_t tipoCache, int32_t capacidadCache, int32_t desplazamientoCache);
    // The entry of the lookup's key: a rendered entry with the same key, else a fresh, free or
    // victim entry configured for the key (not rendered, no picture). `indice` is the view for
    // the shared kinds and -1 - view for a per-view cache. With `liberaCursor` the entry last
    // handed out gives its picture back first. Null when not created or nothing can be had.
    virtual GEEntradaAnimCache* Busca(const GEConsultaAnimCache& consulta, uint32_t tick, bool liberaCursor,
                                      int32_t indice);

    bool IsCreada() const { return creada != 0; }
    int32_t GetTipo() const { return tipo; }
    int32_t GetCapacidad() const { return capacidad; }
    int32_t GetDesplazamiento() const { return desplazamiento; }
    int32_t GetCursor() const { return cursor; }
    const char* GetNombre() const { return nombre; }
    int32_t GetNumEntradas() const { return int32_t(entradas.size()); }
    GEEntradaAnimCache* GetEntrada(int32_t i) const
    {
        return i >= 0 && size_t(i) < entradas.size() ? entradas[size_t(i)].get() : nullptr;
    }

private:
    std::unique_ptr<GEEntradaAnimCache> CreaEntrada() const;
    void Destruye();

    uint8_t creada = 0;
    int32_t tipo = POR_VISTA;
    std::vector<std::unique_ptr<GEEntradaAnimCache>> entradas;
    int32_t pasoCrecimiento = 1;
    const char* nombre = kNombre;
    int32_t desplazamiento = 0;
    int32_t capacidad = 0;
    int32_t cursor = 0;
    std::unique_ptr<GEEntradaAnimCache> temporal;  // the key of the lookup under way
};

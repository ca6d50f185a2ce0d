// A composite occlusion mask: the graphic masks of a scene that lie in front of the object about
// to be drawn, answering for all of them together. The elements are not owned; the storage of
// their pointers is, unless it is the program's one shared array of 200 entries, which lets the
// usual short-lived sub-mask of each drawn object be built without the heap.
//
// Use: Crea; Anade per element; IsActiva (a collection without elements is not active and the
// drawers treat it as no mask); Prepara with the rectangle about to be drawn; RellenaFila per row;
// VaciaElementos before the next object, or Libera at the end.
#pragma once

#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"

class GEMascara;

class GEColeccion : public GEMascaraOclusion {
public:
    static constexpr uint32_t TAM_COMPARTIDO = 200;

    GEColeccion() = default;
    ~GEColeccion() override;

    // 0, or 1 (not created) when the storage cannot be had. With `compartido` and the shared
    // array free, the collection takes it (capacity 200 whatever n is); otherwise n entries of
    // its own (none for n = 0).
    int32_t Crea(uint32_t capacidad, bool compartido);
    // 0, or 2 when the collection is full or the element is not marked active.
    int32_t Anade(GEMascara* elemento);

    void Libera() override;
    int32_t Prepara(const GERect& rect) override;
    int32_t RellenaFila(int32_t fila, int32_t x, int32_t n, uint8_t* bytes, int32_t nivel) override;
    // The scale is not used: the row at level 0.
    int32_t RellenaFilaEscalada(int32_t fila, int32_t x, int32_t n, uint8_t* bytes, float escala) override;
    bool IsActiva() const override { return creada && cuenta != 0; }
    int32_t GetTipo() const override { return 1; }
    // The elements that overlap the rectangle, in a collection of their own: the global one when
    // the shared array is free, else a new one (null when it cannot be had).
    GEMascaraOclusion* CreaSubMascara(const GERect& rect, int32_t base) override;
    // The global collection gives its storage back and stays; another mask is destroyed.
    void LiberaSubMascara(GEMascaraOclusion* mascara) override;
    // Forgets the elements, keeping the storage.
    virtual void VaciaElementos();

    uint32_t GetCapacidad() const { return capacidad; }
    uint32_t GetCuenta() const { return cuenta; }
    GEMascara* GetElemento(uint32_t i) const { return i < cuenta ? elementos[i] : nullptr; }
    bool IsCompartida() const;

private:
    void DevuelveAlmacen();

    uint32_t capacidad = 0;
    uint32_t cuenta = 0;
    GEMascara** elementos = nullptr;
};

// The program's global collection (it takes the shared array when it makes sub-masks).
extern GEColeccion g_ColeccionGlobal;

// Whether two rectangles overlap: on each axis the start of one lies inside the other's span, so
// that a rectangle of width or height 0 still touches an element whose span holds its start.
bool SeSolapanRects(const GERect& a, const GERect& b);

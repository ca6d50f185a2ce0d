// What a scenario view asks of the renderers that draw it, one per viewer bound to the scenario.
// The scene renderer fills this face and hands the scenario view a factory; until it does, the
// scenario view makes no renderer (`GEEscenario3D::CreaRender` answers null).
#pragma once

#include <cstdint>

class GEEscenario3D;
class GERender3D;

class RenderEscenario {
public:
    enum : uint32_t { FLAG_INACTIVO = 0x10000 };

    virtual ~RenderEscenario() = default;

    // Binds the renderer to the scenario view; 0, or an error (the renderer is then destroyed).
    virtual int32_t Inicializa(GEEscenario3D* escenario) = 0;
    // Releases what the renderer made for the scenario (its background layer, its collection).
    virtual void Libera() = 0;
    // The renderer's flags: FLAG_INACTIVO while nobody looks through it.
    virtual uint32_t GetFlags() const = 0;
    // The view record it is bound to: a camera view (`GEVistaFondo`) or a generated view
    // (`GEVistaModo2`); null when none.
    virtual const void* GetVistaActual() const = 0;
    // Before a frame, with the view slot shared by the renderers bound to the same view.
    virtual void PreparaFrame(int32_t ranura) = 0;
    // Once per tick, idle or not.
    virtual void ActualizaClima() = 0;
    // A background block changed.
    virtual void AvisaCambioBloque(int32_t a, int32_t b, int32_t columna, int32_t fila) = 0;
    // The background must be drawn anew.
    virtual void MarcaFondoSucio() = 0;
    // The scene renderer a viewer draws and places its camera through; null when this renderer
    // is not one.
    virtual GERender3D* GetRender3D() { return nullptr; }
};

// Makes a renderer (not yet bound); null when it cannot.
using FabricaRenderEscenario = RenderEscenario* (*)(void* datos);

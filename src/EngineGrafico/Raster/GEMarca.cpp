#include "EngineGrafico/Raster/GEMarca.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

#include <new>

int32_t GEMarca::Crea(const void* p, const float pos[3], uint32_t tipo, int32_t v)
{
    Libera();
    for (VistaMarca& vm : vistas) {
        vm.imagen = nullptr;
        vm.estado = 0;
    }
    for (int i = 0; i < 3; ++i) posicion[i] = pos[i];
    valorTipo = tipo;
    propietario = p;
    valor = v;
    return 0;
}

void GEMarca::Libera()
{
    if (propietario == nullptr) return;
    LiberaImagenes();
    propietario = nullptr;
}

void GEMarca::Copia(GEMarca& destino)
{
    if (&destino == this) return;
    destino.Libera();
    destino.valor = valor;
    // The images move: this mark keeps no pointer to them, so that nothing it does later can
    // delete what the target now owns.
    for (int32_t i = 0; i < NUM_VISTAS_OBJETO; ++i) {
        destino.vistas[i] = vistas[i];
        vistas[i].imagen = nullptr;
    }
    for (int i = 0; i < 3; ++i) destino.posicion[i] = posicion[i];
    destino.valorTipo = valorTipo;
    destino.propietario = propietario;
    propietario = nullptr;
}

void GEMarca::LiberaImagenVista(int32_t vista)
{
    if (!IsVistaValida(vista)) return;
    delete vistas[vista].imagen;
    vistas[vista].imagen = nullptr;
    vistas[vista].estado = 0;
}

bool GEMarca::GetRectVista(GERect& rect, int32_t vista) const
{
    if (!IsVistaValida(vista)) return false;
    rect = vistas[vista].rect;
    return true;
}

void GEMarca::LiberaImagenes()
{
    for (int32_t i = 0; i < NUM_VISTAS_OBJETO; ++i) LiberaImagenVista(i);
}

int32_t GEMarca::NivelSombra(int32_t v, int32_t niveles)
{
    if (niveles <= 0) return 0;
    if (v < 0) return niveles - 1;
    // A palette of more levels than strength units still gives one level per unit.
    const int32_t porNivel = VALOR_TOTAL / niveles > 0 ? VALOR_TOTAL / niveles : 1;
    const int32_t nivel = v / porNivel;
    return nivel < niveles - 1 ? nivel : niveles - 1;
}

void GEMarca::PintaVista(GELienzo& lienzo, int32_t vista, const OrigenVista& c) const
{
    if (!IsVistaValida(vista)) return;
    const VistaMarca& vm = vistas[vista];
    if (vm.imagen == nullptr || vm.imagen->paleta == nullptr) return;
    const int32_t nivel = NivelSombra(valor, vm.imagen->paleta->GetNumNiveles());
    lienzo.PintaImagenEscalada((float(vm.rect.x) - c.x) * c.zoom, (float(vm.rect.y) - c.y) * c.zoom, c.zoom, vm.imagen,
                               nivel, nullptr, 2, 32, nullptr);
}

void GEMarca::SetPaletaVista(int32_t vista, GEPaleta* paleta)
{
    if (!IsVistaValida(vista) || paleta == nullptr || vistas[vista].imagen == nullptr) return;
    vistas[vista].imagen->paleta = paleta;
}

int32_t CreaImagenMarca(VistaMarca& vista, GEPaleta* paleta)
{
    delete vista.imagen;
    vista.imagen = new (std::nothrow) GEImagenBitmap;
    if (vista.imagen == nullptr) return 1;
    if (vista.imagen->Crea(vista.rect.ancho, vista.rect.alto, 8) != 0) {
        delete vista.imagen;
        vista.imagen = nullptr;
        return 1;
    }
    vista.imagen->paleta = paleta;
    vista.imagen->hotX = 0;
    vista.imagen->hotY = 0;
    return 0;
}

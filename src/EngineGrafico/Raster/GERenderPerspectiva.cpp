#include "EngineGrafico/Raster/GERenderPerspectiva.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/VistaCargaDinamica.h"
#include "EngineGrafico/Raster/GEProveedorBloques.h"
#include "EngineGrafico/Raster/GERenderPerspectivaComun.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

using namespace fondo;

bool GERenderPerspectiva::Crea(GEProveedorBloques* gestor_, uint32_t ancho_, uint32_t alto_, int32_t factorCache_)
{
    Destruye();
    if (gestor_ == nullptr || !gestor_->IsIniciado() || ancho_ == 0 || alto_ == 0) return false;
    enStreaming = gestor_->IsDinamico() ? 1 : 0;
    ancho = ancho_;
    alto = alto_;
    gestor = gestor_;
    factorCache = factorCache_;
    creada = 1;
    posX = posY = 0.0f;
    imagen = nullptr;
    mapa.reset();
    bloquesVistaX = int32_t(std::min<uint64_t>(((uint64_t(ancho) + 63) >> 6) + 1, INT32_MAX));
    bloquesVistaY = int32_t(std::min<uint64_t>(((uint64_t(alto) + 63) >> 6) + 1, INT32_MAX));

    numHuecos = huecosX = huecosY = 0;
    if (enStreaming) {
        int64_t hx = 0, hy = 0;
        if (factorCache == 1) {
            hx = int64_t(bloquesVistaX) + 2;
            hy = int64_t(bloquesVistaY) + 2;
        } else if (factorCache > 0) {
            hx = int64_t(bloquesVistaX) * factorCache;
            hy = int64_t(bloquesVistaY) * factorCache;
        }
        hx = std::min<int64_t>(hx, MAX_HUECOS_X);
        // Slot indices live in 16-bit map entries (0xFFFF meaning none): a larger cache gets no
        // slots at all, like one whose memory could not be had.
        const int64_t total = hx * hy;
        if (total > 0 && total < SIN_HUECO) {
            huecos.reset(new (std::nothrow) BloqueFondo[size_t(total)]);
            estados.reset(new (std::nothrow) EstadoHueco[size_t(total)]);
            memoriaDatos.reset(new (std::nothrow) uint8_t[size_t(total) * BloqueFondo::TAMANO_DATOS]());
            if (huecos && estados && memoriaDatos) {
                numHuecos = uint32_t(total);
                huecosX = uint32_t(hx);
                huecosY = uint32_t(hy);
                for (uint32_t i = 0; i < numHuecos; ++i) {
                    huecos[i].datos = memoriaDatos.get() + size_t(i) * BloqueFondo::TAMANO_DATOS;
                    huecos[i].tieneCeldas = 1;
                }
                listaVisibles.reserve(numHuecos);
                listaMargen.reserve(numHuecos);
                listaResto.reserve(numHuecos);
                listaLibres.reserve(numHuecos);
            } else {
                LiberaHuecos();
            }
        }
    }
    bloqueVacio = BloqueFondo{};

    if (!SetVista(0, 0, 0.0f, true) || !Actualiza(0.0f, 0.0f, false)) {
        Destruye();
        return false;
    }
    vista = -1;
    return creada != 0;
}

void GERenderPerspectiva::Destruye()
{
    if (!creada) return;
    // The loader must drop (and finish) every read into our buffers before they are freed.
    if (gestor != nullptr) {
        gestor->CancelaConsumidor(this);
        gestor->OlvidaConsumidor(this);
    }
    LiberaHuecos();
    LiberaMapa();
    VaciaListas();
    imagen = nullptr;
    bloquesX = bloquesY = 0;
    anchoImagen = altoImagen = 0;
    vista = -1;
    creada = 0;
}

void GERenderPerspectiva::LiberaHuecos()
{
    huecos.reset();
    estados.reset();
    memoriaDatos.reset();
    numHuecos = huecosX = huecosY = 0;
}

void GERenderPerspectiva::LiberaMapa() { mapa.reset(); }

void GERenderPerspectiva::VaciaListas()
{
    listaVisibles.clear();
    listaMargen.clear();
    listaResto.clear();
}

bool GERenderPerspectiva::Ajusta(uint32_t ancho_, uint32_t alto_, int32_t factorCache_)
{
    if (!creada || ancho_ == 0 || alto_ == 0) return false;
    if (factorCache_ == 0) factorCache_ = factorCache;
    if (ancho_ == ancho && alto_ == alto && factorCache_ == factorCache) return true;
    return Crea(gestor, ancho_, alto_, factorCache_);
}

bool GERenderPerspectiva::SetVista(int32_t vista_, int32_t fila_, float escala, bool forzar)
{
    if (!creada) return false;
    escalaPedida = escala;
    const int32_t nivel_ = gestor->GetMejorNivel(vista_, fila_, escala);
    if (!forzar && vista_ == vista && fila_ == fila && nivel_ == nivel && imagen != nullptr) return true;

    gestor->CancelaConsumidor(this);
    ventanaX = huecosX;
    ventanaY = huecosY;
    pintada = 0;
    movX = movY = 0;
    LiberaMapa();
    VaciaListas();
    imagen = nullptr;
    visibleX0 = visibleY0 = 0;
    visibleX1 = visibleY1 = -1;

    VistaCargaDinamica* directorio = gestor->GetDirectorio(vista_);
    if (directorio == nullptr) return false;
    NivelVista* entrada = directorio->GetNivel(fila_, nivel_);
    if (entrada == nullptr) return false;
    if (!entrada->imagen) return true;
    ImagenCargaDinamica* nueva = entrada->imagen.get();
    if (!nueva->HayRejilla()) return false;

    anchoImagen = nueva->GetAncho();
    altoImagen = nueva->GetAlto();
    bloquesX = nueva->GetBloquesX();
    bloquesY = nueva->GetBloquesY();
    inicioBloques = entrada->inicioBloques;

    if (enStreaming) {
        for (uint32_t i = 0; i < numHuecos; ++i) estados[i].SetEstado(EstadoHueco::LIBRE);
        const uint64_t celdas = uint64_t(bloquesX) * bloquesY;
        mapa.reset(new (std::nothrow) uint16_t[celdas]);
        if (!mapa) return false;
        std::fill(mapa.get(), mapa.get() + celdas, SIN_HUECO);
    } else if (nueva->GetBloquesResidentes() == nullptr) {
        return false;
    }
    imagen = nueva;
    vista = vista_;
    fila = fila_;
    nivel = nivel_;
    return true;
}

uint16_t GERenderPerspectiva::GetHuecoEn(int32_t columna, int32_t filaBloque) const
{
    if (!mapa || columna < 0 || filaBloque < 0 || uint32_t(columna) >= bloquesX || uint32_t(filaBloque) >= bloquesY)
        return SIN_HUECO;
    return mapa[size_t(filaBloque) * bloquesX + size_t(columna)];
}

void GERenderPerspectiva::LiberaHuecoYMapa(uint32_t hueco)
{
    const ValorHueco h = estados[hueco].Get();
    estados[hueco].SetEstado(EstadoHueco::LIBRE);
    if (!mapa) return;
    if (h.columna < bloquesX && h.fila < bloquesY) {
        uint16_t& entrada = mapa[size_t(h.fila) * bloquesX + h.columna];
        if (entrada == hueco) entrada = SIN_HUECO;
        return;
    }
    const size_t celdas = size_t(bloquesX) * bloquesY;
    for (size_t i = 0; i < celdas; ++i)
        if (mapa[i] == hueco) mapa[i] = SIN_HUECO;
}

namespace {

// The window of the cache along one axis: as wide as `ventana`, around the needed range.
void VentanaCache(int32_t necesarioPrimero, int32_t necesarioUltimo, uint32_t ventana, uint32_t bloques,
                  int32_t& primero, int32_t& fin)
{
    // Unsigned halving: a window narrower than the needed range starts at 0.
    const uint32_t sobra = ventana - uint32_t(necesarioUltimo) + uint32_t(necesarioPrimero);
    primero = int32_t(uint32_t(necesarioPrimero) - (sobra >> 1));
    if (primero >= necesarioPrimero) primero = necesarioPrimero;
    if (primero < 0) primero = 0;
    int64_t final = int64_t(primero) + ventana;
    if (final <= necesarioUltimo) final = int64_t(necesarioUltimo) + 1;
    fin = int32_t(std::min<int64_t>(final, bloques));
}

int32_t Limita(int64_t v, int64_t ultimo) { return int32_t(std::clamp<int64_t>(v, 0, std::max<int64_t>(ultimo, 0))); }

}  // namespace

bool GERenderPerspectiva::Actualiza(float x, float y, bool seguirMovimiento)
{
    if (!creada) return false;
    const float e = gestor->GetEscalaNivel(vista, fila, nivel);
    escalaNivel = e;
    invEscalaNivel = e > 0.0f ? 1.0f / e : 0.0f;
    aumento = invEscalaNivel * escalaPedida;
    invAumento = aumento > 0.0f ? 1.0f / aumento : 0.0f;

    const float nuevaX = x * e, nuevaY = y * e;
    movX = Trunca(nuevaX - posX);
    movY = Trunca(nuevaY - posY);
    posX = nuevaX;
    posY = nuevaY;
    if (imagen == nullptr) {
        visibleX0 = visibleY0 = 0;
        visibleX1 = visibleY1 = -1;
        return true;
    }

    const int32_t x0 = Piso(posX), y0 = Piso(posY);
    const int32_t x1 = Techo(float(ancho) * invAumento + posX), y1 = Techo(float(alto) * invAumento + posY);
    visibleX0 = Limita(x0 >> 6, int64_t(bloquesX) - 1);
    visibleX1 = Limita(x1 >> 6, int64_t(bloquesX) - 1);
    visibleY0 = Limita(y0 >> 6, int64_t(bloquesY) - 1);
    visibleY1 = Limita(y1 >> 6, int64_t(bloquesY) - 1);
    if (!enStreaming || !mapa) return true;

    // Slots still listed were never handed to the loader (no serving pass since the last call):
    // they go back to free, like the wishes the loader could not queue.
    for (int32_t l = LISTA_VISIBLES; l <= LISTA_RESTO; ++l)
        for (uint32_t hueco : GetLista(l)) DevuelveHueco(hueco);
    VaciaListas();

    int32_t nx0 = visibleX0, nx1 = visibleX1, ny0 = visibleY0, ny1 = visibleY1;
    int64_t vx = bloquesVistaX, vy = bloquesVistaY;
    if (movX != 0) {
        ++vx;
        (movX > 0 ? nx1 : nx0) += movX > 0 ? 1 : -1;
    }
    if (movY != 0) {
        ++vy;
        (movY > 0 ? ny1 : ny0) += movY > 0 ? 1 : -1;
    }
    if (seguirMovimiento) {
        if (movX != 0) vx += (std::abs(int64_t(movX)) * (int64_t(huecosX) - vx)) >> 6;
        if (movY != 0) vy += (std::abs(int64_t(movY)) * (int64_t(huecosY) - vy)) >> 6;
    }
    ventanaX = uint32_t(std::clamp<int64_t>(vx, 0, huecosX));
    ventanaY = uint32_t(std::clamp<int64_t>(vy, 0, huecosY));

    int32_t wx0, wx1, wy0, wy1;
    VentanaCache(nx0, nx1, ventanaX, bloquesX, wx0, wx1);
    VentanaCache(ny0, ny1, ventanaY, bloquesY, wy0, wy1);

    // Slots that are free, stale, of another image or outside the window become free.
    listaLibres.clear();
    for (uint32_t i = 0; i < numHuecos; ++i) {
        const ValorHueco h = estados[i].Get();
        const bool actual = h.estado != EstadoHueco::OBSOLETO && h.clave == uint8_t(vista) &&
                            h.filaVista == uint8_t(fila) && h.nivel == uint8_t(nivel);
        if (h.estado == EstadoHueco::LIBRE) {
            listaLibres.push_back(i);
        } else if (actual) {
            const bool dentro = h.columna >= wx0 && h.columna < wx1 && h.fila >= wy0 && h.fila < wy1;
            // A slot no longer mapped at its own position (its position was handed to another
            // slot) would otherwise stay taken for as long as the window covers it.
            if (!dentro || GetHuecoEn(h.columna, h.fila) != i) {
                LiberaHuecoYMapa(i);
                listaLibres.push_back(i);
            }
        } else {
            LiberaHuecoYMapa(i);
            listaLibres.push_back(i);
        }
    }

    VaciaListas();
    size_t siguiente = 0;
    const int32_t pasoFila = movY < 0 ? -1 : 1;
    for (int32_t r = movY < 0 ? wy1 - 1 : wy0; r >= wy0 && r < wy1 && siguiente < listaLibres.size(); r += pasoFila) {
        for (int32_t c = wx0; c < wx1 && siguiente < listaLibres.size(); ++c) {
            if (imagen->GetBloque(c, r) == ImagenCargaDinamica::SIN_BLOQUE) continue;
            uint16_t& entrada = mapa[size_t(r) * bloquesX + size_t(c)];
            if (entrada != SIN_HUECO) continue;
            const uint32_t hueco = listaLibres[siguiente++];
            entrada = uint16_t(hueco);
            const bool visible = c >= visibleX0 && c <= visibleX1 && r >= visibleY0 && r <= visibleY1;
            const bool necesario = c >= nx0 && c <= nx1 && r >= ny0 && r <= ny1;
            ValorHueco h;
            h.columna = uint16_t(c);
            h.fila = uint16_t(r);
            h.clave = uint8_t(vista);
            h.filaVista = uint8_t(fila);
            h.nivel = uint8_t(nivel);
            std::vector<uint32_t>* lista = &listaResto;
            h.estado = EstadoHueco::PEDIDO_RESTO;
            if (pintada && visible) {
                h.estado = EstadoHueco::PEDIDO_VISIBLE;
                lista = &listaVisibles;
            } else if (pintada && necesario) {
                h.estado = EstadoHueco::PEDIDO_MARGEN;
                lista = &listaMargen;
            }
            estados[hueco].Set(h);
            lista->push_back(hueco);
        }
    }
    return true;
}

bool GERenderPerspectiva::IsCompleta() const
{
    if (!creada) return false;
    // With no picture nothing is visible, and an empty range is complete.
    if (imagen == nullptr) return true;
    for (int32_t r = visibleY0; r <= visibleY1; ++r)
        for (int32_t c = visibleX0; c <= visibleX1; ++c) {
            if (enStreaming) {
                const uint16_t hueco = GetHuecoEn(c, r);
                if (hueco != SIN_HUECO && estados[hueco].GetEstado() != EstadoHueco::CARGADO) return false;
            } else if (imagen->GetBloque(c, r) == ImagenCargaDinamica::SIN_BLOQUE) {
                return false;
            }
        }
    return true;
}

bool GERenderPerspectiva::TieneNivel(uint32_t nivel_) const
{
    if (!creada) return false;
    // The loader's own answer: a viewer skips the zoom steps whose level the file lacks.
    return gestor->TieneNivel(vista, fila, nivel_);
}

bool GERenderPerspectiva::GetTamanoImagen(uint32_t& anchoSalida, uint32_t& altoSalida, int32_t vista_, int32_t fila_,
                                          float escala) const
{
    if (!creada) return false;
    VistaCargaDinamica* directorio = gestor->GetDirectorio(vista_);
    if (directorio == nullptr) return false;
    const NivelVista* entrada = directorio->GetNivel(fila_, gestor->GetMejorNivel(vista_, fila_, escala));
    if (entrada == nullptr || !entrada->imagen || !entrada->imagen->HayRejilla()) return false;
    anchoSalida = entrada->imagen->GetAncho();
    altoSalida = entrada->imagen->GetAlto();
    return true;
}

BloqueFondo* GERenderPerspectiva::PreparaHueco(int32_t columna, int32_t filaBloque)
{
    const uint16_t hueco = GetHuecoEn(columna, filaBloque);
    if (hueco == SIN_HUECO || hueco >= numHuecos) return nullptr;
    BloqueFondo& b = huecos[hueco];
    b.pixeles.reset();
    b.tablaPixeles = nullptr;
    b.tieneCeldas = 1;
    return &b;
}

BloqueFondo* GERenderPerspectiva::GetBloque(int32_t columna, int32_t filaBloque)
{
    if (enStreaming) {
        const uint16_t hueco = GetHuecoEn(columna, filaBloque);
        if (hueco == SIN_HUECO || hueco >= numHuecos) return &bloqueVacio;
        return estados[hueco].GetEstado() == EstadoHueco::CARGADO ? &huecos[hueco] : nullptr;
    }
    if (imagen == nullptr) return nullptr;
    const uint16_t numero = imagen->GetBloque(columna, filaBloque);
    if (numero == ImagenCargaDinamica::SIN_BLOQUE || numero >= imagen->GetNumResidentes()) return nullptr;
    return &imagen->GetBloquesResidentes()[numero];
}

bool GERenderPerspectiva::GetFilaBloques(BloqueFondo** destino, int32_t filaBloque, int32_t primeraColumna,
                                         int32_t ultimaColumna)
{
    bool todos = true;
    for (int32_t c = primeraColumna; c <= ultimaColumna; ++c) {
        destino[c - primeraColumna] = GetBloque(c, filaBloque);
        todos = todos && destino[c - primeraColumna] != nullptr;
    }
    return todos;
}

bool GERenderPerspectiva::AjustaAPixel(const float punto[2], float ajustado[2]) const
{
    if (!creada) return false;
    for (int32_t i = 0; i < 2; ++i) ajustado[i] = std::floor(punto[i] * escalaNivel) * invEscalaNivel;
    return true;
}

bool GERenderPerspectiva::PintaEstadoBloques(GELienzo& lienzo, int32_t x, int32_t y)
{
    if (!creada || imagen == nullptr) return false;
    static constexpr uint32_t kColores[6] = {0xFFFF, 0xF800, 0x07E0, 0x001F, 0xFFE0, 0x07FF};
    for (uint32_t r = 0; r < bloquesY; ++r)
        for (uint32_t c = 0; c < bloquesX; ++c) {
            uint32_t color = 0x07E0;
            if (enStreaming) {
                const uint16_t hueco = GetHuecoEn(int32_t(c), int32_t(r));
                if (hueco == SIN_HUECO) {
                    color = 0xFA1F;
                } else {
                    const uint8_t estado = estados[hueco].GetEstado();
                    if (estado >= 6) continue;
                    color = kColores[estado];
                }
            }
            lienzo.PintaMarco(GERect{int32_t(x + 4 * int64_t(c) + 1), int32_t(y + 4 * int64_t(r) + 1), 3, 3}, color, 1);
        }
    return true;
}

void GERenderPerspectiva::RefrescaBloque(int32_t vista_, int32_t fila_, int32_t nivel_, int32_t columna,
                                         int32_t filaBloque)
{
    if (!creada || !enStreaming || vista_ != vista || fila_ != fila || nivel_ != nivel) return;
    const uint16_t hueco = GetHuecoEn(columna, filaBloque);
    if (hueco == SIN_HUECO || hueco >= numHuecos) return;
    mapa[size_t(filaBloque) * bloquesX + size_t(columna)] = SIN_HUECO;
    // A new identity, so that a read still in flight for the old block cannot mark it loaded.
    ValorHueco h = estados[hueco].Get();
    h.columna = h.fila = 0xFFFF;
    h.estado = EstadoHueco::LIBRE;
    estados[hueco].Set(h);
}

void GERenderPerspectiva::LiberaBloque(int32_t vista_, int32_t fila_, int32_t columna, int32_t filaBloque)
{
    if (!creada || !enStreaming || vista_ != vista || fila_ != fila) return;
    for (uint32_t i = 0; i < numHuecos; ++i) {
        ValorHueco h = estados[i].Get();
        if (h.estado == EstadoHueco::LIBRE || int32_t(h.columna) != columna || int32_t(h.fila) != filaBloque) continue;
        if (mapa && h.columna < bloquesX && h.fila < bloquesY) mapa[size_t(h.fila) * bloquesX + h.columna] = SIN_HUECO;
        // A new identity, so that a read still in flight for the old block cannot mark it loaded.
        h.columna = h.fila = 0xFFFF;
        h.estado = EstadoHueco::LIBRE;
        estados[i].Set(h);
    }
}

std::vector<uint32_t>& GERenderPerspectiva::GetLista(int32_t prioridad)
{
    if (prioridad == LISTA_VISIBLES) return listaVisibles;
    return prioridad == LISTA_MARGEN ? listaMargen : listaResto;
}

void GERenderPerspectiva::DevuelveHueco(uint32_t hueco)
{
    if (hueco >= numHuecos) return;
    const ValorHueco h = estados[hueco].Get();
    estados[hueco].SetEstado(EstadoHueco::LIBRE);
    if (mapa && h.columna < bloquesX && h.fila < bloquesY) mapa[size_t(h.fila) * bloquesX + h.columna] = SIN_HUECO;
}

bool GERenderPerspectiva::GetOffsetBloque(int32_t columna, int32_t filaBloque, uint32_t& offset) const
{
    if (imagen == nullptr) return false;
    const uint16_t numero = imagen->GetBloque(columna, filaBloque);
    if (numero == ImagenCargaDinamica::SIN_BLOQUE) return false;
    const uint64_t o = uint64_t(inicioBloques) + uint64_t(numero) * BloqueFondo::TAMANO_DATOS;
    if (o > UINT32_MAX) return false;
    offset = uint32_t(o);
    return true;
}

#include "EngineGrafico/Efectos/GEPartesPlanas.h"

#include "EngineGrafico/Efectos/GEOndas.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GERaster.h"

#include <bit>
#include <cmath>
#include <new>
#include <vector>

namespace {

GERect RectDividido(float x, float y, float w, float h, float inverso)
{
    const float i = inverso != 0.0f ? inverso : 1.0f;
    return GERect{static_cast<int32_t>(std::floor(x / i)), static_cast<int32_t>(std::floor(y / i)),
                  static_cast<int32_t>(std::ceil(w / i)), static_cast<int32_t>(std::ceil(h / i))};
}

bool MascaraActiva(const GEMascaraOclusion* m) { return m != nullptr && m->IsActiva(); }

}  // namespace

// --- Polygons ---

int32_t GEPartePoligono::Crea(const float (*puntosMundo)[3], uint32_t n, uint32_t colorPoligono, uint32_t modoPoligono)
{
    Libera();
    Reinicia();
    palabraTipo = TIPO;
    puntos.reset(new (std::nothrow) float[size_t(n) * 3]);
    proyectados.reset(new (std::nothrow) float[size_t(NUM_VISTAS_OBJETO) * n * 3]());
    if (!puntos || !proyectados || puntosMundo == nullptr) {
        Libera();
        return 1;
    }
    for (uint32_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) puntos[i * 3 + k] = puntosMundo[i][k];
    numPuntos = n;
    color = colorPoligono;
    modo = modoPoligono;
    return 0;
}

int32_t GEPartePoligonoB::Crea(const float (*puntosMundo)[3], uint32_t colorPoligono, uint32_t modoPoligono)
{
    return GEPartePoligono::Crea(puntosMundo, 4, colorPoligono, modoPoligono);
}

void GEPartePoligono::Libera()
{
    puntos.reset();
    proyectados.reset();
    numPuntos = 0;
    flags = 0;
}

void GEPartePoligono::CalculaVista(int32_t vista, const ContextoVista&, const float pos[3], int32_t,
                                   const EscalaVista& e, int32_t)
{
    if (!IsVistaValida(vista)) return;
    for (int k = 0; k < 3; ++k) posicion[k] = pos[k];
    posicion[2] += 5.0f;
    inverso = e.inverso;
    GuardaEscala(e);
    rectVista[vista].ancho = IsMostrada() && numPuntos > 0 ? -1 : 0;
}

void GEPartePoligono::PuntoMundo(uint32_t i, float salida[3]) const
{
    for (int k = 0; k < 3; ++k) salida[k] = puntos[i * 3 + k] + posicion[k];
}

void GEPartePoligonoB::PuntoMundo(uint32_t i, float salida[3]) const
{
    for (int k = 0; k < 3; ++k) salida[k] = puntos[i * 3 + k];
}

void GEPartePoligonoB::Ordena(int32_t vista)
{
    float* p = &proyectados[size_t(vista) * 4 * 3];
    if (p[0] > p[3]) return;
    for (int k = 0; k < 3; ++k) {
        std::swap(p[0 * 3 + k], p[3 * 3 + k]);
        std::swap(p[1 * 3 + k], p[2 * 3 + k]);
    }
}

bool GEPartePoligono::Prepara(GELienzo&, int32_t vista, const ContextoVista& contexto, const OrigenVista&, uint32_t,
                              bool)
{
    if (!IsVistaValida(vista) || rectVista[vista].ancho != -1 || contexto.transformacion == nullptr) return true;
    float* salida = &proyectados[size_t(vista) * numPuntos * 3];
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (uint32_t i = 0; i < numPuntos; ++i) {
        float p[3], s[2];
        PuntoMundo(i, p);
        contexto.transformacion->Proyecta(s, p);
        salida[i * 3] = s[0];
        salida[i * 3 + 1] = s[1];
        salida[i * 3 + 2] = contexto.transformacion->Profundidad(p);
    }
    Ordena(vista);
    for (uint32_t i = 0; i < numPuntos; ++i) {
        const float x = salida[i * 3], y = salida[i * 3 + 1];
        if (i == 0 || x < minX) minX = x;
        if (i == 0 || y < minY) minY = y;
        if (i == 0 || x > maxX) maxX = x;
        if (i == 0 || y > maxY) maxY = y;
    }
    const float x0 = std::floor(minX), y0 = std::floor(minY);
    rectVista[vista] = GERect{int32_t(x0), int32_t(y0), int32_t(std::ceil(maxX) - x0), int32_t(std::ceil(maxY) - y0)};
    rectDibujo[vista] = RectDividido(x0, y0, std::ceil(maxX) - x0, std::ceil(maxY) - y0, inverso);
    return true;
}

void GEPartePoligono::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& o,
                            GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || !IsMostrada() || rectVista[vista].ancho <= 0 || numPuntos == 0) return;
    const float* p = &proyectados[size_t(vista) * numPuntos * 3];
    std::vector<PuntoPantalla> lista;
    for (uint32_t i = 0; i < numPuntos; ++i) {
        const PuntoPantalla q{(p[i * 3] - o.x) * o.zoom, (p[i * 3 + 1] - o.y) * o.zoom};
        constexpr float kCasiIgual = 1.0f / 65536.0f;
        if (!lista.empty() && std::fabs(q.x - lista.back().x) <= kCasiIgual &&
            std::fabs(q.y - lista.back().y) <= kCasiIgual)
            continue;
        lista.push_back(q);
    }
    if (lista.size() <= 2 || lista.size() > size_t(GERaster::MAX_ESQUINAS)) return;
    const int32_t n = int32_t(lista.size());
    if (mascara != nullptr) {
        const PuntoPantalla origen{(float(rectVista[vista].x) - o.x) * o.zoom,
                                   (float(rectVista[vista].y) - o.y) * o.zoom};
        GERaster::PintaPoligonoGeneral(lienzo, n, lista.data(), origen, o.zoom, color, mascara, 0, modo);
    } else {
        GERaster::PintaPoligono(lienzo, n, lista.data(), color, modo, 32);
    }
}

// --- Ripples ---

int32_t GEParteEfecto::Crea(float radio)
{
    Libera();
    Reinicia();
    palabraTipo = TIPO;
    GEOndas* ondas = ondasMision;
    if (ondas == nullptr || !ondas->IsCreada() || ondas->GetAncho() == 0 || !(radio > 0.0f)) return 0;
    escala = radio / float(ondas->GetAncho());
    ancho = uint32_t(std::floor(2.0f * float(ondas->GetAncho()) * escala)) & ~1u;
    alto = uint32_t(std::floor(2.0f * float(ondas->GetAlto()) * escala)) & ~1u;
    if (ancho == 0 || alto == 0 || ancho > 4096 || alto > 4096) return 0;
    auto nueva = std::make_unique<GEImagenRLE16>();
    if (nueva->CreaRLE(int32_t(ancho), int32_t(alto), int32_t(2 * alto * (ancho + 32))) != 0) return 1;
    nueva->hotX = int32_t(ancho / 2);
    nueva->hotY = int32_t(alto / 2);
    imagen = std::move(nueva);
    return 0;
}

void GEParteEfecto::Libera()
{
    imagen.reset();
    flags = 0;
}

void GEParteEfecto::CalculaVista(int32_t vista, const ContextoVista& contexto, const float pos[3], int32_t,
                                 const EscalaVista& e, int32_t)
{
    if (!IsVistaValida(vista)) return;
    rectVista[vista].ancho = 0;
    rectDibujo[vista].ancho = 0;
    if (!IsMostrada() || contexto.transformacion == nullptr) return;
    GuardaEscala(e);
    for (int k = 0; k < 3; ++k) posicion[k] = pos[k];
    float s[2];
    contexto.transformacion->Proyecta(s, posicion);
    if (ondasMision == nullptr || !imagen) return;
    const float x = std::floor(s[0] - float(ancho / 2)), y = std::floor(s[1] - float(alto / 2));
    rectVista[vista] = GERect{int32_t(x), int32_t(y), int32_t(ancho), int32_t(alto)};
    rectDibujo[vista] = RectDividido(x, y, float(ancho), float(alto), e.inverso);
}

void GEParteEfecto::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& o,
                          GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || rectVista[vista].ancho == 0 || ondasMision == nullptr || !imagen) return;
    if (std::fabs(o.zoom - ultimoZoom) < 0.05f) {
        const GERect& r = rectVista[vista];
        const float x = (float(r.x + imagen->hotX) - o.x) * o.zoom, y = (float(r.y + imagen->hotY) - o.y) * o.zoom;
        ondasMision->Pinta(*imagen, lienzo, int32_t(x), int32_t(y), fase, o.zoom, escala);
        if (imagen->IsValidada())
            lienzo.PintaImagenEscalada(x, y, o.zoom, imagen.get(), 0, nullptr, 1, 32,
                                       MascaraActiva(mascara) ? mascara : nullptr);
    }
    ultimoZoom = o.zoom;
}

// --- The lens ---

int32_t GEParteSoldado::Crea(int32_t valorLente)
{
    Libera();
    Reinicia();
    palabraTipo = TIPO;
    valor = valorLente;
    return 0;
}

void GEParteSoldado::CalculaVista(int32_t vista, const ContextoVista& contexto, const float pos[3], int32_t,
                                  const EscalaVista& e, int32_t)
{
    if (!IsVistaValida(vista)) return;
    rectVista[vista].ancho = 0;
    rectDibujo[vista].ancho = 0;
    if (!IsMostrada() || contexto.transformacion == nullptr) return;
    GuardaEscala(e);
    for (int k = 0; k < 3; ++k) posicion[k] = pos[k];
    float s[2];
    contexto.transformacion->Proyecta(s, posicion);
    if (valor != 0 || lenteAplicacion == nullptr) return;
    const GEImagen* im = lenteAplicacion->GetImagen();
    if (im == nullptr) return;
    const GERect r{int32_t(std::floor(s[0] - float(im->hotX))), int32_t(std::floor(s[1] - float(im->hotY))),
                   im->GetAncho(), im->GetAlto()};
    rectVista[vista] = r;
    rectDibujo[vista] = r;
}

void GEParteSoldado::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& o,
                           GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || rectVista[vista].ancho == 0 || lenteAplicacion == nullptr) return;
    const GEImagen* im = lenteAplicacion->GetImagen();
    if (im == nullptr) return;
    const GERect& r = rectVista[vista];
    const float x = (float(r.x + im->hotX) - o.x) * o.zoom, y = (float(r.y + im->hotY) - o.y) * o.zoom;
    lenteAplicacion->PintaDoble(lienzo, int32_t(x), int32_t(y), 0);
    lienzo.PintaImagenEscalada(x, y, o.zoom, im, 0, nullptr, 1, 32, MascaraActiva(mascara) ? mascara : nullptr);
}

#include "EngineGrafico/Efectos/GEParticulasSprite.h"

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEPresetsParticulas.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <cmath>
#include <cstdio>

void GEParticulasSprite::Libera()
{
    GESistemaParticulas::Libera();
    imagenes.clear();
    descripciones.clear();
}

bool GEParticulasSprite::CopiaImagenes(GEImagen* const* lista, uint32_t cuenta)
{
    imagenes.clear();
    for (uint32_t i = 0; lista != nullptr && i < cuenta; ++i) imagenes.push_back(lista[i]);
    return !imagenes.empty();
}

uint32_t GEParticulasSprite::BuscaImagenesLlama(const GELibreriaGrafica& libreria, GEImagen* lista[5])
{
    uint32_t n = 0;
    for (int32_t i = 0; i < 5; ++i) {
        char nombre[40];
        std::snprintf(nombre, sizeof nombre, "%s%02d", "Lanzallamas", i);
        lista[i] = libreria.BuscaImagen(nombre);
        if (lista[i] != nullptr && n == uint32_t(i)) ++n;
    }
    return n;
}

int32_t GEParticulasSprite::NivelSegunEdad(uint32_t total, uint32_t queda, int32_t numNiveles)
{
    if (total == 0) return 0;
    const int32_t nivel =
        static_cast<int32_t>(16.0 * std::sin(double(int64_t(total) - int64_t(queda)) * 3.1416 / double(total)));
    const int32_t maximo = numNiveles > 0 ? numNiveles - 1 : 0;
    return nivel < 0 ? 0 : nivel > maximo ? maximo : nivel;
}

void GEParticulasSprite::Actualiza()
{
    GESistemaParticulas::Actualiza();
    if (imagenes.empty()) return;
    for (uint32_t e = 0; e < numEmisores; ++e) {
        GEEmisorParticulas& em = emisores[e];
        for (uint32_t i = 0; i < em.numParticulas; ++i) {
            GEParticula& p = em.particulas[i];
            if (p.IsViva() && (p.imagen < 0 || uint32_t(p.imagen) >= imagenes.size()))
                p.imagen = static_cast<int16_t>(uint32_t(AleatorioDecorado()) % imagenes.size());
        }
    }
}

int32_t GEParticulasSprite::GetRect(int32_t vista, const GETransformacion& transformacion, GERect& rect)
{
    if (!IsVistaValida(vista) || imagenes.empty()) {
        rect = GERect{65536, 65536, -131072, -131072};
        return rect.alto;
    }
    bool primero = true;
    int32_t x0 = 65536, y0 = 65536, x1 = -65536, y1 = -65536;
    for (uint32_t e = 0; e < numEmisores; ++e) {
        GEEmisorParticulas& em = emisores[e];
        for (uint32_t i = 0; i < em.numParticulas; ++i) {
            GEParticula& p = em.particulas[i];
            if (!p.IsViva()) continue;
            if (p.imagen < 0 || uint32_t(p.imagen) >= imagenes.size()) continue;
            float s[2];
            transformacion.Proyecta(s, p.posicion);
            p.pantalla[vista].x = s[0];
            p.pantalla[vista].y = s[1];
            const GEImagen* im = imagenes[p.imagen];
            const int32_t ancho = im != nullptr ? im->GetAncho() : 0, alto = im != nullptr ? im->GetAlto() : 0;
            const int32_t a0 = static_cast<int32_t>(std::floor(s[0])), b0 = static_cast<int32_t>(std::floor(s[1]));
            const int32_t a1 = static_cast<int32_t>(std::ceil(s[0])) + ancho;
            const int32_t b1 = static_cast<int32_t>(std::ceil(s[1])) + alto;
            if (primero || a0 < x0) x0 = a0;
            if (primero || b0 < y0) y0 = b0;
            if (primero || a1 > x1) x1 = a1;
            if (primero || b1 > y1) y1 = b1;
            primero = false;
        }
    }
    rect = GERect{x0, y0, x1 - x0, y1 - y0};
    return rect.alto;
}

void GEParticulasSprite::Pinta(GELienzo& lienzo, int32_t vista, const OrigenVista& contexto, const GERect&,
                               GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || imagenes.empty() || imagenes[0] == nullptr) return;
    GEPaleta* paleta = imagenes[0]->paleta;
    const int32_t niveles = paleta != nullptr ? paleta->GetNumNiveles() : 0;
    const bool conMascara = mascara != nullptr && mascara->IsActiva();
    for (uint32_t e = 0; e < numEmisores; ++e) {
        const GEEmisorParticulas& em = emisores[e];
        for (uint32_t i = 0; i < em.numParticulas; ++i) {
            const GEParticula& p = em.particulas[i];
            if (!p.IsViva() || p.imagen < 0 || uint32_t(p.imagen) >= imagenes.size()) continue;
            const GEImagen* im = imagenes[p.imagen];
            if (im == nullptr) continue;
            const float x = std::floor(p.pantalla[vista].x), y = std::floor(p.pantalla[vista].y);
            const uint32_t total = p.descripcion != nullptr ? p.descripcion->vida : 0;
            const int32_t nivel = NivelSegunEdad(total, p.vida, niveles);
            const float px = (x - contexto.x) * contexto.zoom, py = (y - contexto.y) * contexto.zoom;
            GEMascaraOclusion* sub = nullptr;
            if (conMascara) {
                const GERect r{static_cast<int32_t>(x) - im->hotX, static_cast<int32_t>(y) - im->hotY, im->GetAncho(),
                               im->GetAlto()};
                sub = mascara->CreaSubMascara(r, 0);
            }
            if (sub != nullptr && sub->IsActiva())
                lienzo.PintaImagenEscalada(px, py, contexto.zoom, im, nivel, paleta, 5, 0, sub);
            else
                lienzo.PintaImagenEscalada(px, py, contexto.zoom, im, nivel, paleta, 5, 32);
            if (sub != nullptr) mascara->LiberaSubMascara(sub);
        }
    }
}

int32_t GEParticulasLanzallamas::Crea(GEImagen* const* lista, uint32_t cuenta, const float velocidad[3], uint32_t n)
{
    Libera();
    if (GESistemaParticulas::Crea(n) != 0) return 1;
    CopiaImagenes(lista, cuenta);
    descripciones.resize(n);
    FilaPresetParticulas f;
    f.cuenta = 30;
    f.porEmision = 5;
    f.periodo = 1;
    f.radio = 1;
    f.dispersion[0] = f.dispersion[1] = 3.0f;
    f.dispersion[2] = 2.0f;
    f.colorFinal[2] = 16;
    f.vida = 5;
    f.aceleracionZ = 0.4f;
    f.flags = GEDescParticula::COLOR_LINEAL;
    const float origen[3] = {0.0f, 0.0f, 0.0f};
    for (uint32_t i = 0; i < n; ++i) {
        LlenaDescripcion(descripciones[i], f, origen, velocidad);
        SetDescripcion(i, &descripciones[i]);
    }
    return 0;
}

void GEParticulasLanzallamas::SetOrigenEmisor(uint32_t i, const float pos[3])
{
    if (i >= descripciones.size()) return;
    for (int k = 0; k < 3; ++k) descripciones[i].origen[k] = pos[k];
}

int32_t GEParticulasLlama::Crea(GEImagen* const* lista, uint32_t cuenta, const float posicion[3],
                                const float velocidad[3], int32_t radio, uint32_t a)
{
    Libera();
    if (GESistemaParticulas::Crea(2) != 0) return 1;
    CopiaImagenes(lista, cuenta);
    descripciones.resize(2);
    const float v[3] = {velocidad[0] * 200.0f, velocidad[1] * 200.0f, velocidad[2] * 200.0f};
    FilaPresetParticulas f;
    f.cuenta = a;
    f.periodo = 1;
    f.radio = radio;
    f.colorFinal[2] = 16;
    f.aceleracionZ = 0.05f;
    f.flags = GEDescParticula::COLOR_LINEAL;
    f.porEmision = a / 30 + 1;
    f.dispersion[0] = f.dispersion[1] = f.dispersion[2] = 0.8f;
    f.vida = 30;
    LlenaDescripcion(descripciones[0], f, posicion, v);
    f.porEmision = a / 20 + 1;
    f.dispersion[0] = f.dispersion[1] = f.dispersion[2] = 0.7f;
    f.vida = 20;
    f.amortiguacion[0] = f.amortiguacion[1] = f.amortiguacion[2] = 0.99f;
    LlenaDescripcion(descripciones[1], f, posicion, v);
    SetDescripcion(0, &descripciones[0]);
    SetDescripcion(1, &descripciones[1]);
    return 0;
}

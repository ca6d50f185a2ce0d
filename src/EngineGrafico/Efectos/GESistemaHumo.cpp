#include "EngineGrafico/Efectos/GESistemaHumo.h"

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEEfecto.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <cmath>

void GESistemaHumo::Libera()
{
    GESistemaParticulas::Libera();
    imagen = nullptr;
}

int32_t GESistemaHumo::Crea(uint32_t cuenta, int32_t periodo, GEImagen* nueva, uint16_t vida)
{
    Libera();
    if (nueva == nullptr) {
        GELibreriaGrafica* libreria = LibreriaEfectos();
        nueva = libreria != nullptr ? libreria->BuscaImagen("Smoke") : nullptr;
        if (nueva == nullptr) return 1;
    }
    if (GESistemaParticulas::Crea(1) != 0) return 1;
    descripcion = GEDescEmisor{};
    descripcion.velocidad[2] = 1.0f;
    descripcion.radio = 15;
    descripcion.numParticulas = cuenta;
    descripcion.porEmision = 1;
    descripcion.periodo = periodo;
    GEDescParticula& p = descripcion.particula;
    p.colorFinal[2] = 16;
    p.flags = GEDescParticula::COLOR_LINEAL;
    p.opacidadInicial = 0;
    p.opacidadFinal = 0;
    p.imagen = 0;
    p.vida = vida;
    SetDescripcion(0, &descripcion);
    imagen = nueva;
    return 0;
}

void GESistemaHumo::Actualiza()
{
    const int32_t r1 = GetAleatorio()();
    const int32_t r2 = GetAleatorio()();
    descripcion.velocidad[1] = static_cast<float>(r1 % 5 - 2) * 0.16666667f;
    descripcion.velocidad[0] = static_cast<float>(r2 % 5 - 2) * 0.16666667f;
    GESistemaParticulas::Actualiza();
}

int32_t GESistemaHumo::NivelHumo(uint32_t total, uint32_t queda)
{
    if (total == 0) return 0;
    const float edad = static_cast<float>(int64_t(total) - int64_t(queda));
    return static_cast<int32_t>(32.0f * std::sin(edad * (3.1415f / static_cast<float>(total))));
}

int32_t GESistemaHumo::GetRect(int32_t vista, const GETransformacion& transformacion, GERect& rect)
{
    if (!IsVistaValida(vista) || imagen == nullptr) return rect.alto;
    bool primero = true;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (uint32_t e = 0; e < numEmisores; ++e) {
        GEEmisorParticulas& em = emisores[e];
        for (uint32_t i = 0; i < em.numParticulas; ++i) {
            GEParticula& p = em.particulas[i];
            if (!p.IsViva()) continue;
            float s[2];
            transformacion.Proyecta(s, p.posicion);
            p.pantalla[vista].x = s[0];
            p.pantalla[vista].y = s[1];
            const int32_t a0 = static_cast<int32_t>(std::floor(s[0])) - imagen->hotX;
            const int32_t b0 = static_cast<int32_t>(std::floor(s[1])) - imagen->hotY;
            const int32_t a1 = static_cast<int32_t>(std::ceil(s[0])) - imagen->hotX + imagen->GetAncho();
            const int32_t b1 = static_cast<int32_t>(std::ceil(s[1])) - imagen->hotY + imagen->GetAlto();
            if (primero || a0 < x0) x0 = a0;
            if (primero || b0 < y0) y0 = b0;
            if (primero || a1 > x1) x1 = a1;
            if (primero || b1 > y1) y1 = b1;
            primero = false;
        }
    }
    if (!primero) rect = GERect{x0, y0, x1 - x0, y1 - y0};
    return rect.alto;
}

void GESistemaHumo::Pinta(GELienzo& lienzo, int32_t vista, const OrigenVista& contexto, const GERect&,
                          GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || imagen == nullptr) return;
    const uint32_t modo = (flags & OSCURO) != 0 ? 2 : 5;
    const bool conMascara = mascara != nullptr && mascara->IsActiva();
    for (uint32_t e = 0; e < numEmisores; ++e) {
        const GEEmisorParticulas& em = emisores[e];
        for (uint32_t i = 0; i < em.numParticulas; ++i) {
            const GEParticula& p = em.particulas[i];
            if (!p.IsViva()) continue;
            const float x = p.pantalla[vista].x, y = p.pantalla[vista].y;
            const float px = (x - contexto.x) * contexto.zoom, py = (y - contexto.y) * contexto.zoom;
            const uint32_t total = p.descripcion != nullptr ? p.descripcion->vida : 0;
            const int32_t nivel = NivelHumo(total, p.vida);
            if (conMascara) {
                const GERect r{static_cast<int32_t>(std::floor(x)) - imagen->hotX,
                               static_cast<int32_t>(std::floor(y)) - imagen->hotY, imagen->GetAncho(),
                               imagen->GetAlto()};
                GEMascaraOclusion* sub = mascara->CreaSubMascara(r, 0);
                lienzo.PintaImagenEscalada(px, py, contexto.zoom, imagen, nivel, nullptr, modo, 0, sub);
                if (sub != nullptr) mascara->LiberaSubMascara(sub);
            } else {
                lienzo.PintaImagenEscalada(px, py, contexto.zoom, imagen, nivel, nullptr, modo, 32);
            }
        }
    }
}

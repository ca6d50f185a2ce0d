#include "EngineGrafico/Efectos/GESistemaParticulas.h"

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <cmath>
#include <new>

void GEParticula::Inicia(const GEDescParticula* desc)
{
    plano.reset();
    estado = 0;
    velocidad[0] = velocidad[1] = velocidad[2] = 0.0f;
    descripcion = desc;
    escala = 1.0f;
    vida = desc->vida;
    imagen = desc->imagen;
}

void GEParticula::Libera()
{
    plano.reset();
    estado = 0;
    descripcion = nullptr;
    velocidad[0] = velocidad[1] = velocidad[2] = 0.0f;
}

void GEParticula::Avanza(float vientoX, float vientoY, float vientoZ)
{
    const GEDescParticula& d = *descripcion;
    const float viento[3] = {vientoX, vientoY, vientoZ};
    for (int k = 0; k < 3; ++k) {
        velocidad[k] += d.aceleracion[k];
        velocidad[k] += viento[k];
        velocidad[k] *= d.amortiguacion[k];
        posicion[k] += velocidad[k];
    }
    if (plano) {
        const GEPlanoParticulas& pl = *plano;
        const float dist = pl.a * posicion[0] + pl.b * posicion[1] + pl.c * posicion[2] + pl.d;
        if (dist <= 0.0f) {
            if (pl.flags & GEPlanoParticulas::MATA) estado &= static_cast<uint16_t>(~VIVA);
            if (pl.flags & GEPlanoParticulas::REBOTA) {
                const float n[3] = {pl.a, pl.b, pl.c};
                const float vn = n[0] * velocidad[0] + n[1] * velocidad[1] + n[2] * velocidad[2];
                for (int k = 0; k < 3; ++k) {
                    posicion[k] -= 2.0f * dist * n[k];
                    velocidad[k] -= (pl.restitucion + 1.0f) * vn * n[k];
                }
            }
            plano.reset();
        }
    }
    // A life of 0 would wrap below zero: such a particle dies on its first step.
    if (vida > 0) --vida;
    if (vida == 0) estado &= static_cast<uint16_t>(~VIVA);
}

void RectCreciente::Anade(float x, float y)
{
    const int32_t x0 = static_cast<int32_t>(std::floor(x)), y0 = static_cast<int32_t>(std::floor(y));
    const int32_t x1 = static_cast<int32_t>(std::ceil(x)), y1 = static_cast<int32_t>(std::ceil(y));
    if (x0 < minX) minX = x0;
    if (y0 < minY) minY = y0;
    if (x1 > maxX) maxX = x1;
    if (y1 > maxY) maxY = y1;
}

void GEEmisorParticulas::SetDescripcion(GEDescEmisor* desc)
{
    Libera();
    descripcion = desc;
    if (desc != nullptr && desc->numParticulas > 0) {
        particulas.reset(new (std::nothrow) GEParticula[desc->numParticulas]);
        if (particulas) numParticulas = desc->numParticulas;
    }
    cuentaAtras = 0;
    activo = 0;
}

void GEEmisorParticulas::Libera()
{
    particulas.reset();
    numParticulas = 0;
}

uint32_t GEEmisorParticulas::CuentaVivas() const
{
    uint32_t n = 0;
    for (uint32_t i = 0; i < numParticulas; ++i) n += particulas[i].IsViva() ? 1 : 0;
    return n;
}

void GEEmisorParticulas::Mata()
{
    for (uint32_t i = 0; i < numParticulas; ++i) particulas[i].estado &= static_cast<uint16_t>(~GEParticula::VIVA);
}

void GEEmisorParticulas::Emite(uint32_t n)
{
    if (descripcion == nullptr) return;
    const GEDescEmisor& d = *descripcion;
    if (cuentaAtras > 0) --cuentaAtras;
    uint32_t iniciadas = 0;
    for (uint32_t i = 0; i < numParticulas && iniciadas < n && cuentaAtras == 0; ++i) {
        GEParticula& p = particulas[i];
        if (p.IsViva()) continue;
        p.Inicia(&d.particula);
        p.estado |= GEParticula::VIVA;
        if (d.particula.conPlano != 0 && d.particula.plano != nullptr) p.plano = *d.particula.plano;
        float ox = 0.0f, oy = 0.0f;
        if (d.radio != 0) {
            const float angulo = float(aleatorio() % 100) * 0.01f * 6.2831855f;
            const int32_t distancia = aleatorio() % d.radio;
            ox = float(distancia) * std::cos(angulo);
            oy = float(distancia) * std::sin(angulo);
        }
        for (int k = 0; k < 3; ++k)
            p.velocidad[k] = float(aleatorio() % 101 - 50) * d.dispersion[k] * 0.01f + d.velocidad[k];
        p.posicion[0] = d.origen[0] + ox;
        p.posicion[1] = d.origen[1] + oy;
        p.posicion[2] = d.origen[2];
        ++iniciadas;
    }
    if (iniciadas == 0 && cuentaAtras == 0) cuentaAtras = d.periodo;
}

void GEEmisorParticulas::Actualiza()
{
    if (activo && descripcion != nullptr) Emite(descripcion->porEmision);
    for (uint32_t i = 0; i < numParticulas; ++i)
        if (particulas[i].IsViva()) particulas[i].Avanza(0.0f, 0.0f, 0.0f);
}

void GEEmisorParticulas::ColorSegunEdad(GEParticula& p) const
{
    const GEDescParticula& d = *p.descripcion;
    const int32_t total = d.vida;
    const int32_t queda = p.vida;
    // A life of 0 has no age: the particle shows its final values.
    auto interpola = [&](int32_t inicial, int32_t fin) {
        return total == 0 ? fin : fin - (fin - inicial) * queda / total;
    };
    if (d.flags & GEDescParticula::COLOR_LINEAL) {
        const int32_t r = interpola(d.colorInicial[0], d.colorFinal[0]);
        const int32_t g = interpola(d.colorInicial[1], d.colorFinal[1]);
        const int32_t b = interpola(d.colorInicial[2], d.colorFinal[2]);
        p.color = ((uint32_t(r) & 0xF8) << 8) | ((uint32_t(g) & 0xFC) << 3) | ((uint32_t(b) & 0xFF) >> 3);
    }
    if (d.flags & GEDescParticula::OPACIDAD)
        p.opacidad = static_cast<uint8_t>(interpola(d.opacidadInicial, d.opacidadFinal));
    p.escala =
        total == 0 ? d.escalaFinal : d.escalaFinal - (d.escalaFinal - d.escalaInicial) * float(queda) / float(total);
    if ((d.flags & GEDescParticula::COLOR_RAMPA) && descripcion->rampa != nullptr) {
        GEPaleta& rampa = *descripcion->rampa;
        const int32_t entradas = rampa.GetNumColores();
        int64_t paso = 0;
        if (d.periodoRampa != 0)
            paso = (total - queda) % int64_t(d.periodoRampa);
        else if (total != 0)
            paso = int64_t(entradas - 1) * (total - queda) / total;
        if (d.tablaRampa != nullptr) paso = d.tablaRampa[paso];
        const uint16_t* colores = rampa.ActualizaNivel(0);
        if (colores != nullptr && paso >= 0 && paso < entradas) p.color = colores[paso];
    }
}

void GEEmisorParticulas::CalculaVista(int32_t vista, const GETransformacion& transformacion, RectCreciente& rect)
{
    if (!IsVistaValida(vista)) return;
    for (uint32_t i = 0; i < numParticulas; ++i) {
        GEParticula& p = particulas[i];
        if (!p.IsViva()) continue;
        float s[2];
        transformacion.Proyecta(s, p.posicion);
        p.pantalla[vista].x = s[0];
        p.pantalla[vista].y = s[1];
        rect.Anade(s[0], s[1]);
        ColorSegunEdad(p);
    }
}

namespace {

bool IsOculta(GEMascaraOclusion* mascara, const GERect& rectParte, float x, float y)
{
    if (mascara == nullptr || !mascara->IsActiva()) return false;
    uint8_t cobertura = 0;
    mascara->RellenaFila(static_cast<int32_t>(y) - rectParte.y, static_cast<int32_t>(x) - rectParte.x, 1, &cobertura,
                         0);
    return cobertura == 2;
}

void RellenaCuadro(const DestinoParticulas& destino, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color,
                   uint8_t flags, uint32_t opacidad)
{
    const GERect& r = destino.recorte;
    if (x0 < r.x) x0 = r.x;
    if (y0 < r.y) y0 = r.y;
    if (x1 > r.x + r.ancho) x1 = r.x + r.ancho;
    if (y1 > r.y + r.alto) y1 = r.y + r.alto;
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    const GEVistaSuperficie& v = *destino.vista;
    for (int32_t y = y0; y < y1; ++y) {
        uint16_t* fila = reinterpret_cast<uint16_t*>(v.pixeles + int64_t(y) * v.pitch) + x0;
        const int32_t n = x1 - x0;
        if (flags & GEDescParticula::ADITIVO) {
            for (int32_t i = 0; i < n; ++i) fila[i] = static_cast<uint16_t>(SumaColor565(fila[i], color));
        } else if (flags & GEDescParticula::OPACIDAD) {
            for (int32_t i = 0; i < n; ++i)
                fila[i] = static_cast<uint16_t>(MezclaColor565Con(fila[i], color, opacidad));
        } else {
            for (int32_t i = 0; i < n; ++i) fila[i] = static_cast<uint16_t>(color);
        }
    }
}

}  // namespace

void GEEmisorParticulas::Pinta(int32_t vista, const OrigenVista& contexto, const DestinoParticulas& destino)
{
    if (!IsVistaValida(vista) || destino.vista == nullptr || destino.vista->bytesPixel != 2) return;
    const float zoom = contexto.zoom;
    for (uint32_t i = 0; i < numParticulas; ++i) {
        const GEParticula& p = particulas[i];
        if (!p.IsViva()) continue;
        const float px = p.pantalla[vista].x, py = p.pantalla[vista].y;
        const float medio = zoom * p.escala < 1.0f ? 0.5f : zoom * p.escala * 0.5f;
        if (IsOculta(destino.mascara, destino.rectParte, px, py)) continue;
        const float sx = (px - contexto.x) * zoom, sy = (py - contexto.y) * zoom;
        const int32_t x0 = destino.origenX + static_cast<int32_t>(sx - medio);
        const int32_t y0 = destino.origenY + static_cast<int32_t>(sy - medio);
        const int32_t x1 = destino.origenX + static_cast<int32_t>(sx + medio);
        const int32_t y1 = destino.origenY + static_cast<int32_t>(sy + medio);
        const uint8_t flags = p.descripcion != nullptr ? p.descripcion->flags : 0;
        RellenaCuadro(destino, x0, y0, x1, y1, p.color & 0xFFFF, flags, p.opacidad > 32 ? 32 : p.opacidad);
    }
}

void GESistemaParticulas::Libera()
{
    emisores.reset();
    numEmisores = 0;
}

int32_t GESistemaParticulas::Crea(uint32_t n)
{
    Libera();
    flags = TERMINADO;
    if (n == 0) return 0;
    emisores.reset(new (std::nothrow) GEEmisorParticulas[n]);
    if (!emisores) return 1;
    numEmisores = n;
    for (uint32_t i = 0; i < n; ++i) emisores[i].aleatorio = aleatorio;
    return 0;
}

void GESistemaParticulas::SetAleatorio(FuenteAleatoria fuente)
{
    aleatorio = fuente != nullptr ? fuente : &AleatorioDecorado;
    for (uint32_t i = 0; i < numEmisores; ++i) emisores[i].aleatorio = aleatorio;
}

void GESistemaParticulas::SetDescripcion(uint32_t i, GEDescEmisor* desc)
{
    if (i < numEmisores) emisores[i].SetDescripcion(desc);
}

void GESistemaParticulas::SetOrigen(const float pos[3])
{
    for (uint32_t i = 0; i < numEmisores; ++i)
        if (GEDescEmisor* d = emisores[i].descripcion)
            for (int k = 0; k < 3; ++k) d->origen[k] = pos[k];
}

void GESistemaParticulas::SetVelocidad(const float v[3])
{
    for (uint32_t i = 0; i < numEmisores; ++i)
        if (GEDescEmisor* d = emisores[i].descripcion)
            for (int k = 0; k < 3; ++k) d->velocidad[k] = v[k];
}

void GESistemaParticulas::SetPlano(bool conPlano, const GEPlanoParticulas* plano)
{
    for (uint32_t i = 0; i < numEmisores; ++i)
        if (GEDescEmisor* d = emisores[i].descripcion) {
            d->particula.conPlano = conPlano ? 1 : 0;
            d->particula.plano = plano;
        }
}

void GESistemaParticulas::Enciende()
{
    flags = (flags | ENCENDIDO) & ~TERMINADO;
    for (uint32_t i = 0; i < numEmisores; ++i) emisores[i].activo = 1;
}

void GESistemaParticulas::Apaga()
{
    flags &= ~ENCENDIDO;
    for (uint32_t i = 0; i < numEmisores; ++i) emisores[i].activo = 0;
}

void GESistemaParticulas::Detiene()
{
    flags = (flags & ~ENCENDIDO) | TERMINADO;
    for (uint32_t i = 0; i < numEmisores; ++i) {
        emisores[i].activo = 0;
        emisores[i].Mata();
    }
}

uint32_t GESistemaParticulas::CuentaVivas() const
{
    uint32_t n = 0;
    for (uint32_t i = 0; i < numEmisores; ++i) n += emisores[i].CuentaVivas();
    return n;
}

void GESistemaParticulas::Actualiza()
{
    for (uint32_t i = 0; i < numEmisores; ++i) emisores[i].Actualiza();
    if ((flags & ENCENDIDO) && !(flags & UN_DISPARO)) {
        flags &= ~TERMINADO;
        return;
    }
    if (CuentaVivas() != 0) {
        flags &= ~TERMINADO;
        return;
    }
    flags = (flags & ~ENCENDIDO) | TERMINADO;
    for (uint32_t i = 0; i < numEmisores; ++i) {
        emisores[i].activo = 0;
        emisores[i].Mata();
    }
}

int32_t GESistemaParticulas::GetRect(int32_t vista, const GETransformacion& transformacion, GERect& rect)
{
    RectCreciente r;
    for (uint32_t i = 0; i < numEmisores; ++i) emisores[i].CalculaVista(vista, transformacion, r);
    rect.x = r.minX;
    rect.y = r.minY;
    rect.ancho = r.maxX - r.minX;
    rect.alto = r.maxY - r.minY;
    return rect.alto;
}

void GESistemaParticulas::Pinta(GELienzo& lienzo, int32_t vista, const OrigenVista& contexto, const GERect& rect,
                                GEMascaraOclusion* mascara)
{
    if (lienzo.superficie == nullptr) return;
    const float zoom = contexto.zoom;
    GERect pantalla{static_cast<int32_t>((float(rect.x) - contexto.x) * zoom),
                    static_cast<int32_t>((float(rect.y) - contexto.y) * zoom),
                    static_cast<int32_t>(float(rect.ancho) * zoom), static_cast<int32_t>(float(rect.alto) * zoom)};
    DestinoParticulas destino;
    int32_t cortadoX = 0, cortadoY = 0;
    if (!lienzo.Recorta(destino.recorte, cortadoX, cortadoY, pantalla)) return;
    if (lienzo.superficie->Bloquea(destino.vista) != GESuperficie::OK) return;
    destino.rectParte = rect;
    destino.mascara = mascara;
    destino.origenX = lienzo.x;
    destino.origenY = lienzo.y;
    for (uint32_t i = 0; i < numEmisores; ++i) emisores[i].Pinta(vista, contexto, destino);
    lienzo.superficie->Desbloquea(destino.vista);
}

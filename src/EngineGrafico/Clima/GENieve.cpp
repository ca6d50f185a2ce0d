#include "EngineGrafico/Clima/GENieve.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "base/GeneradorAleatorio.h"

#include <cmath>
#include <new>

GENieve::GENieve() = default;
GENieve::~GENieve() { Libera(); }

int32_t GENieve::Crea(const GEDatosClima* clima, int32_t nuevaDensidad, int32_t, int32_t)
{
    Libera();
    vista.Reinicia();
    aleatorio = std::make_unique<GeneradorAleatorio>();
    aleatorio->Siembra("NIEVE");
    datosClima = clima;
    densidad = nuevaDensidad;
    for (int32_t i = 0; i < 256; ++i) {
        // Four periods of each wave over the table.
        const float angulo = static_cast<float>(i) * 0.09817477f;
        ondaA[i] = static_cast<int32_t>(12.17f * std::sin(angulo + 0.29f));
        ondaB[i] = static_cast<int32_t>(16.15f * std::sin(angulo + 1.95f));
    }
    // Not yet marked created, so no flakes: the first SetTamano with a real size makes them.
    Regenera();
    creado = true;
    return 0;
}

void GENieve::Libera()
{
    if (!creado) return;
    std::vector<Copo>().swap(copos);
    aleatorio.reset();
    creado = false;
}

void GENieve::Regenera()
{
    std::vector<Copo>().swap(copos);
    const uint32_t cuenta = clima::CuentaParticulas(creado, ancho, alto, densidad);
    if (cuenta == 0 || !aleatorio) return;
    try {
        copos.resize(cuenta);
    } catch (const std::bad_alloc&) {
        std::vector<Copo>().swap(copos);
        return;
    }
    for (Copo& c : copos) {
        c.x = static_cast<int16_t>(aleatorio->Siguiente() % (ancho + 1));
        c.y = static_cast<int16_t>(aleatorio->Siguiente() % (alto + 1));
        c.fase = static_cast<uint16_t>(aleatorio->Siguiente() & 0xff);
        c.pequeno = static_cast<uint8_t>(aleatorio->Siguiente() & 1);
    }
}

void GENieve::SetTamano(int32_t nuevoAncho, int32_t nuevoAlto)
{
    const bool cambia = nuevoAncho != ancho || nuevoAlto != alto;
    ancho = nuevoAncho;
    alto = nuevoAlto;
    if (creado && cambia) Regenera();
}

void GENieve::SetPosicionVista(float x, float y, float factor)
{
    if (creado) vista.SetPosicion(x, y, factor);
}

void GENieve::Avanza(uint32_t direccion)
{
    if (!creado) return;
    for (Copo& c : copos) {
        c.fase = static_cast<uint16_t>((c.fase + 1) & 0xff);
        c.x = static_cast<int16_t>(direccion < 2 ? c.x - 1 : c.x + 1);
        c.y = static_cast<int16_t>(c.y + 1 + (aleatorio->Siguiente() & 1));
    }
}

void GENieve::Pinta(GELienzo& lienzo, uint32_t)
{
    if (!creado || copos.empty() || ancho <= 0 || alto <= 0) return;
    const int32_t sx = clima::Trunca(vista.dx);
    const int32_t sy = clima::Trunca(vista.dy);
    for (Copo& c : copos) {
        c.x = static_cast<int16_t>(clima::Envuelve(static_cast<int16_t>(c.x - sx), ancho));
        c.y = static_cast<int16_t>(clima::Envuelve(static_cast<int16_t>(c.y - sy), alto));
        const int32_t k = (3 * c.fase) / 5;
        if (c.pequeno) {
            int32_t px = c.x + ondaA[c.fase];
            if (px < 0) {
                px += ancho;
            } else if (px >= ancho) {
                px -= ancho;
            }
            lienzo.PintaPunto(px, c.y, COLOR_PEQUENO, MODO_SUMA);
            continue;
        }
        int32_t px = c.x + ondaA[c.fase] + ondaB[k];
        int32_t py = c.y + 1;
        if (px < 0) {
            px += ancho;
        } else if (px >= ancho) {
            px -= ancho;
        }
        if (py < 0) {
            py += alto;
        } else if (py >= alto) {
            py -= alto;
        }
        lienzo.PintaPunto(px, py, COLOR_CENTRO, MODO_SUMA);
        lienzo.PintaPunto(px - 1, py, COLOR_BORDE, MODO_SUMA);
        lienzo.PintaPunto(px + 1, py, COLOR_BORDE, MODO_SUMA);
        lienzo.PintaPunto(px, py - 1, COLOR_BORDE, MODO_SUMA);
        lienzo.PintaPunto(px, py + 1, COLOR_BORDE, MODO_SUMA);
    }
}

#include "utils/GELente.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GELienzoBloqueo.h"

namespace {

constexpr float DOS_ENTRE_PI = 0.63661975f;
constexpr uint16_t ROJO_TINTE = 0xF800;

uint16_t* FilaBitmap(GEImagen& imagen, int32_t fila)
{
    return reinterpret_cast<uint16_t*>(imagen.GetDatos() + imagen.GetTablaFilas()[fila]);
}

const uint16_t* FilaBitmap(const GEImagen& imagen, int32_t fila)
{
    return reinterpret_cast<const uint16_t*>(imagen.GetDatos() + imagen.GetTablaFilas()[fila]);
}

}  // namespace

int32_t GELente::Crea(int32_t tamano)
{
    Destruye();
    tamano = std::clamp(tamano, 1, LADO_MAXIMO);
    lado = tamano | 1;
    if (tabla.Crea(lado, lado, 16) != 0 || trabajo.Crea(lado, lado, 16) != 0) {
        Destruye();
        return 1;
    }
    tabla.hotX = tabla.hotY = tamano / 2;
    trabajo.hotX = trabajo.hotY = tamano / 2;
    creada = true;
    return 0;
}

void GELente::Destruye()
{
    tabla.Libera();
    trabajo.Libera();
    sprite.reset();
    creada = false;
    tablaCalculada = false;
    lado = 0;
}

uint16_t GELente::GetEntrada(int32_t fila, int32_t columna) const
{
    if (!creada || fila < 0 || columna < 0 || fila >= lado || columna >= lado) return 0;
    return FilaBitmap(tabla, fila)[columna];
}

void GELente::PonEntrada(int32_t fila, int32_t columna, float ox, float oy)
{
    const int32_t medio = lado / 2;
    const int32_t ix = static_cast<int32_t>(ox), iy = static_cast<int32_t>(oy);
    const uint32_t l = static_cast<uint32_t>(lado);
    const uint32_t f = static_cast<uint32_t>(medio + iy) % l, c = static_cast<uint32_t>(medio + ix) % l;
    FilaBitmap(tabla, fila)[columna] = static_cast<uint16_t>(f * l + c);
}

void GELente::CalculaTabla(float fuerza, float perfil)
{
    if (!creada) return;
    const int32_t medio = lado / 2;
    for (int32_t r = 0; r < lado; ++r) {
        for (int32_t c = 0; c < lado; ++c) {
            const int32_t dx = c - medio, dy = r - medio;
            const float m = std::sqrt(static_cast<float>(dx * dx + dy * dy)) / static_cast<float>(medio);
            if (m > 1.0f) {
                FilaBitmap(tabla, r)[c] = 0;
                continue;
            }
            const float o = std::asin(perfil + (1.0f - perfil) * m) * DOS_ENTRE_PI / fuerza;
            const float d = (c & 1 ? 0.5f : 0.0f) + (r & 1 ? 0.25f : 0.0f);
            PonEntrada(r, c, d + static_cast<float>(dx) * o, d + static_cast<float>(dy) * o);
        }
    }
    tablaCalculada = true;
}

void GELente::CalculaTablaDoble(float estrechamiento, float fuerza, float perfil)
{
    if (!creada) return;
    const int32_t medio = lado / 2;
    for (int32_t r = 0; r < lado; ++r) {
        for (int32_t c = 0; c < lado; ++c) {
            const int32_t dx = c - medio, dy = r - medio;
            const int32_t hx = dx > 0 ? static_cast<int32_t>(static_cast<float>(dx) * estrechamiento) : dx;
            const float m = std::sqrt(static_cast<float>(hx * hx + dy * dy)) / static_cast<float>(medio);
            if (m > 1.0f) {
                FilaBitmap(tabla, r)[c] = 0;
                continue;
            }
            const float u = static_cast<float>(c) / static_cast<float>(2 * medio);
            const float o = std::asin(perfil + (1.0f - perfil) * m) * DOS_ENTRE_PI / fuerza;
            const float v = o * (1.0f - u) + u;
            const float d = (c & 1 ? 0.5f : 0.0f) + (r & 1 ? 0.25f : 0.0f);
            PonEntrada(r, c, d + static_cast<float>(dx) * v, d + static_cast<float>(dy) * v);
        }
    }
    tablaCalculada = true;
}

uint16_t GELente::Trabajo(uint32_t indice) const
{
    const uint32_t l = static_cast<uint32_t>(lado);
    if (indice >= l * l) return 0;
    return FilaBitmap(trabajo, static_cast<int32_t>(indice / l))[indice % l];
}

uint16_t GELente::Muestra(int32_t fila, int32_t columna, bool tintada) const
{
    const uint16_t t = GetEntrada(fila, columna);
    if (t == 0) return 0;
    const uint16_t muestras[4] = {Trabajo(GetEntrada(fila - 1, columna - 1)), Trabajo(GetEntrada(fila, columna - 1)),
                                  Trabajo(GetEntrada(fila - 1, columna)), Trabajo(t)};
    uint32_t r = 0, g = 0, b = 0;
    for (uint16_t p : muestras) {
        r += p >> 11;
        g += (p >> 5) & 0x3F;
        b += p & 0x1F;
    }
    r /= 4;
    g /= 4;
    b /= 4;
    if (tintada) {
        r = r / 2 + 7;
        g /= 2;
        b /= 2;
    }
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

bool GELente::Captura(GELienzo& lienzo, int32_t x, int32_t y, bool espejo, GERect& visible, int32_t& cortadoX,
                      int32_t& cortadoY)
{
    const GERect cuadro{x - lado / 2, y - lado / 2, lado, lado};
    if (!lienzo.Recorta(visible, cortadoX, cortadoY, cuadro)) return false;
    for (int32_t f = 0; f < lado; ++f) std::memset(FilaBitmap(trabajo, f), 0, static_cast<size_t>(lado) * 2);
    GERect donde = cuadro;
    lienzo.CapturaRect(&trabajo, donde);
    if (espejo)
        for (int32_t f = 0; f < lado; ++f) std::reverse(FilaBitmap(trabajo, f), FilaBitmap(trabajo, f) + lado);
    return true;
}

void GELente::PintaLente(GELienzo& lienzo, int32_t x, int32_t y, bool tintada, bool espejo)
{
    if (!creada || !tablaCalculada) return;
    GERect visible;
    int32_t cortadoX = 0, cortadoY = 0;
    if (!Captura(lienzo, x, y, espejo, visible, cortadoX, cortadoY)) return;
    BloqueoLienzo bloqueo(lienzo.superficie);
    if (!bloqueo) return;
    // Pixel 0 of the work image stands for the outside of the lens in the averages.
    FilaBitmap(trabajo, 0)[0] = tintada ? ROJO_TINTE : 0;
    for (int32_t i = 1; i < visible.alto; ++i) {
        const int32_t fila = cortadoY + i;
        for (int32_t j = 1; j < visible.ancho; ++j) {
            const int32_t columna = cortadoX + j;
            if (GetEntrada(fila, columna) == 0) continue;
            const int32_t destinoX = espejo ? visible.x + visible.ancho - 1 - j : visible.x + j;
            *bloqueo.Pixel(destinoX, visible.y + i) = Muestra(fila, columna, tintada);
        }
    }
}

void GELente::PintaDobleCentrado(GELienzo& lienzo, int32_t x, int32_t y)
{
    PintaLente(lienzo, x - lado / 2, y, false, false);
    PintaLente(lienzo, x + lado / 2, y, false, true);
}

GEImagen* GELente::GetImagen()
{
    if (!creada) return nullptr;
    if (!sprite) {
        auto nuevo = std::make_unique<GEImagenRLE16>();
        if (nuevo->CreaRLE(lado, lado, lado * lado * 2) != 0) return nullptr;
        nuevo->hotX = nuevo->hotY = lado / 2;
        sprite = std::move(nuevo);
    }
    return sprite.get();
}

void GELente::PintaDoble(GELienzo& lienzo, int32_t x, int32_t y, bool tintada)
{
    if (!creada || !tablaCalculada) return;
    GERect visible;
    int32_t cortadoX = 0, cortadoY = 0;
    if (!Captura(lienzo, x, y, false, visible, cortadoX, cortadoY)) return;
    FilaBitmap(trabajo, 0)[0] = tintada ? ROJO_TINTE : 0;
    if (!GetImagen()) return;

    // Rows are encoded apart first: black samples break opaque runs, so the data may need more
    // room than the sprite was made with.
    std::vector<uint32_t> desplazamientos(static_cast<size_t>(lado));
    std::vector<uint8_t> datos;
    std::vector<uint16_t> fila(static_cast<size_t>(lado));
    for (int32_t r = 0; r < lado; ++r) {
        for (int32_t c = 0; c < lado; ++c) fila[static_cast<size_t>(c)] = r > 0 && c > 0 ? Muestra(r, c, tintada) : 0;
        desplazamientos[static_cast<size_t>(r)] = static_cast<uint32_t>(datos.size());
        size_t i = 0;
        while (i < fila.size()) {
            uint8_t n = 0;
            while (i < fila.size() && fila[i] == 0 && n < 255) ++n, ++i;
            datos.push_back(n);  // transparent
            if (i == fila.size()) break;
            datos.push_back(0);  // translucent, empty
            const size_t inicio = i;
            n = 0;
            while (i < fila.size() && fila[i] != 0 && n < 255) ++n, ++i;
            datos.push_back(n);  // opaque
            for (size_t k = inicio; k < i; ++k) {
                datos.push_back(static_cast<uint8_t>(fila[k] & 0xFF));
                datos.push_back(static_cast<uint8_t>(fila[k] >> 8));
            }
            if (i == fila.size()) break;
            datos.push_back(0);  // translucent, empty
        }
    }
    const int32_t n = static_cast<int32_t>(datos.size());
    if (sprite->ReutilizaRLE(lado, lado, n) != 0 && sprite->CreaRLE(lado, lado, n) != 0) {
        sprite.reset();
        return;
    }
    sprite->hotX = sprite->hotY = lado / 2;
    std::memcpy(sprite->GetTablaFilas(), desplazamientos.data(), desplazamientos.size() * 4);
    std::memcpy(sprite->GetDatos(), datos.data(), datos.size());
    if (sprite->ValidaRLE() != 0) sprite.reset();
}

// The canvas's text: the built-in debug font and the bitmap fonts, with colour escapes.
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEFuenteDebug.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GELienzoBloqueo.h"

#include <cstdarg>
#include <cstdio>

namespace {
constexpr size_t kTamFormato = 2000;
}

void GELienzo::PintaCaracterDebug(int32_t px, int32_t py, uint8_t caracter, uint32_t color)
{
    GERect r;
    int32_t cx, cy;
    if (!Recorta(r, cx, cy, {px, py, 8, 16})) return;
    BloqueoLienzo b(superficie);
    if (!b) return;
    const uint8_t* glifo = g_FuenteDebug + 16 * size_t(caracter);
    for (int32_t f = 0; f < r.alto; ++f) {
        const uint8_t bits = glifo[cy + f];
        uint16_t* d = b.Pixel(r.x, r.y + f);
        for (int32_t c = 0; c < r.ancho; ++c)
            if ((bits >> (7 - (cx + c))) & 1) d[c] = static_cast<uint16_t>(color);
    }
}

void GELienzo::PintaTextoDebug(int32_t px, int32_t py, uint32_t color, uint32_t sombra, const char* texto)
{
    if (texto == nullptr) return;
    for (const auto* p = reinterpret_cast<const uint8_t*>(texto); *p != 0;) {
        const uint8_t c = *p++;
        if (c == 9) {
            if (p[0] == 0 || p[1] == 0 || p[2] == 0) return;
            color = GetColor((p[0] - '0') * 255 / 9, (p[1] - '0') * 255 / 9, (p[2] - '0') * 255 / 9);
            p += 3;
        } else if (c == 10) {
            px = 0;  // the canvas's left edge, not the starting x
            py += 16;
        } else {
            PintaCaracterDebug(px + 1, py + 1, c, sombra);
            PintaCaracterDebug(px, py, c, color);
            px += 8;
        }
    }
}

void GELienzo::PintaTextoDebugF(int32_t px, int32_t py, uint32_t color, uint32_t sombra, const char* formato, ...)
{
    char texto[kTamFormato];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    PintaTextoDebug(px, py, color, sombra, texto);
}

void GELienzo::PintaCaracter(GEFuente* fuente, int32_t px, int32_t py, uint32_t codigo, uint32_t color, uint32_t modo)
{
    if (fuente == nullptr || !fuente->IsCargada()) return;
    if (fuente->EsColor()) {
        fuente->PintaGlifoColor(*this, codigo, px, py, modo);
        return;
    }
    int32_t w, h, offset;
    if (!fuente->MedidasGlifo(codigo, w, h, offset)) return;
    if (!fuente->IsDobleByte() && !fuente->GetGlifo(fuente->IndiceGlifo(codigo))->presente) return;
    GERect r;
    int32_t cx, cy;
    if (!Recorta(r, cx, cy, {px, py - offset, w, h})) return;
    BloqueoLienzo b(superficie);
    if (!b) return;
    for (int32_t f = 0; f < r.alto; ++f)
        fuente->PintaFilaGlifo(codigo, cy + f, b.Pixel(r.x, r.y + f), r.ancho, cx, color, modo);
}

void GELienzo::PintaTexto(GEFuente* fuente, int32_t px, int32_t py, uint32_t color, const char* texto, uint32_t modo)
{
    if (fuente == nullptr || !fuente->IsCargada()) return;
    int64_t actual = px;
    fuente->Recorre(
        texto, [&](int32_t r, int32_t g, int32_t b) { color = GetColor(r, g, b); },
        [&] {
            py += static_cast<int32_t>(fuente->altoLinea);
            actual = px;
        },
        [&](uint32_t codigo) {
            codigo = fuente->Pliega(codigo);
            if (actual >= INT32_MIN && actual <= INT32_MAX)
                PintaCaracter(fuente, static_cast<int32_t>(actual), py, codigo, color, modo);
            int32_t w = 0, h, o;
            fuente->MedidasGlifo(codigo, w, h, o);
            actual += int64_t(w) + fuente->espaciado;
        });
}

void GELienzo::PintaTextoF(GEFuente* fuente, int32_t px, int32_t py, uint32_t color, uint32_t modo, const char* formato,
                           ...)
{
    char texto[kTamFormato];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    PintaTexto(fuente, px, py, color, texto, modo == 0 ? 1 : modo);
}

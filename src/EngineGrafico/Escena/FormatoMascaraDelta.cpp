#include "EngineGrafico/Escena/FormatoMascaraDelta.h"

#include <algorithm>
#include <cstring>

namespace formato_delta {

namespace {

bool LeeSpan(const uint8_t*& p, const uint8_t* fin, Span& s)
{
    if (p >= fin) return false;
    if (*p & 1) {
        if (fin - p < 4) return false;
        const uint32_t w = LeeU32(p);
        p += 4;
        s.bordeFin = (w & 4) != 0;
        s.bordeInicio = (w & 8) != 0;
        s.pendienteFin = int32_t((w >> 4) & 15) - 7;
        s.pendienteInicio = int32_t((w >> 8) & 15) - 7;
        s.fin = int32_t((w >> 12) & 1023);
        s.inicio = int32_t(w >> 22);
        return true;
    }
    const uint8_t b = *p++;
    s.bordeFin = (b & 4) != 0;
    s.bordeInicio = (b & 8) != 0;
    s.pendienteFin += int32_t((b >> 4) & 3) - 1;
    s.pendienteInicio += int32_t((b >> 6) & 3) - 1;
    return true;
}

}  // namespace

uint32_t SpanCompleto(const Span& s)
{
    return 1u | (s.bordeFin ? 4u : 0u) | (s.bordeInicio ? 8u : 0u) | (uint32_t(s.pendienteFin + 7) & 15) << 4 |
           (uint32_t(s.pendienteInicio + 7) & 15) << 8 | (uint32_t(s.fin) & 1023) << 12 |
           (uint32_t(s.inicio) & 1023) << 22;
}

uint8_t SpanCorto(bool bordeInicio, bool bordeFin, int32_t cambioInicio, int32_t cambioFin)
{
    return uint8_t((bordeFin ? 4 : 0) | (bordeInicio ? 8 : 0) | ((cambioFin + 1) & 3) << 4 |
                   ((cambioInicio + 1) & 3) << 6);
}

bool DecodificaSpans(const uint8_t* p, const uint8_t* fin, int32_t filas, GrupoSpans& grupo, int64_t* usados)
{
    const uint8_t* q = p;
    if (q >= fin) return false;
    const uint8_t banderas = *q++;
    FilaSpans estado;
    for (int32_t r = 0; r < filas && r < 8; ++r) {
        if (r > 0)
            for (int32_t k = 0; k < estado.cuenta; ++k) {
                estado.spans[k].inicio += estado.spans[k].pendienteInicio;
                estado.spans[k].fin += estado.spans[k].pendienteFin;
            }
        if ((banderas >> r) & 1) {
            if (q >= fin) return false;
            const uint8_t cabeza = *q++;
            if (cabeza & 1) {
                const int32_t n = cabeza >> 1;
                if (n > 7) return false;
                estado.cuenta = n;
                for (int32_t k = 0; k < n; ++k) {
                    estado.spans[k] = Span{};
                    if (!LeeSpan(q, fin, estado.spans[k])) return false;
                }
            } else {
                if (r == 0) return false;
                for (int32_t k = 0; k < 7; ++k) {
                    if (!(cabeza & (2 << k))) continue;
                    if (k >= estado.cuenta || !LeeSpan(q, fin, estado.spans[k])) return false;
                }
            }
        }
        grupo.filas[r] = estado;
    }
    if (usados != nullptr) *usados = q - p;
    return true;
}

int32_t BytesCabeceraBitmap(int32_t ancho) { return ((ancho / 8) + 1) / 4 + 1; }

bool TamBitmap(const uint8_t* p, int64_t disponibles, int32_t ancho, int64_t& tam)
{
    const int32_t cabecera = BytesCabeceraBitmap(ancho);
    if (disponibles < cabecera) return false;
    int64_t mixtas = 0;
    for (int32_t k = 0; k < (ancho + 7) / 8; ++k) mixtas += CodigoCelda(p, k) == 3;
    tam = cabecera + 16 * mixtas;
    return tam <= disponibles;
}

void PintaSpans(const FilaSpans& fila, int32_t columna, int32_t cuenta, uint8_t* d)
{
    const int32_t finRango = columna + cuenta;
    for (int32_t k = 0; k < fila.cuenta; ++k) {
        const Span& s = fila.spans[k];
        const int32_t a = std::max(s.inicio, columna), b = std::min(s.fin, finRango);
        if (a >= b) continue;
        // The edges take 1 only over an uncovered pixel: read them before the span covers them.
        const bool inicioDentro = s.bordeInicio && s.inicio >= columna && s.inicio < finRango;
        const bool finDentro = s.bordeFin && s.fin - 1 >= columna && s.fin - 1 < finRango;
        const uint8_t antesInicio = inicioDentro ? d[s.inicio - columna] : 0;
        const uint8_t antesFin = finDentro ? d[s.fin - 1 - columna] : 0;
        std::memset(d + (a - columna), 2, size_t(b - a));
        if (inicioDentro) d[s.inicio - columna] = antesInicio == 0 ? 1 : antesInicio;
        if (finDentro) d[s.fin - 1 - columna] = antesFin == 0 ? 1 : antesFin;
    }
}

void PintaBitmap(const uint8_t* grupo, int32_t ancho, int32_t fila, int32_t columna, int32_t cuenta, uint8_t* d,
                 bool combina)
{
    const uint8_t* bloques = grupo + BytesCabeceraBitmap(ancho);
    const int32_t primera = columna / 8;
    int32_t mixtas = 0;
    for (int32_t k = 0; k < primera; ++k) mixtas += CodigoCelda(grupo, k) == 3;
    const int32_t fin = columna + cuenta;
    for (int32_t k = primera, c = columna; c < fin; ++k) {
        const int32_t hasta = std::min(8 * k + 8, fin);
        const uint32_t codigo = CodigoCelda(grupo, k);
        if (codigo != 3) {
            if (!combina)
                std::memset(d + (c - columna), int(codigo), size_t(hasta - c));
            else
                for (int32_t x = c; x < hasta; ++x) d[x - columna] = std::max<uint8_t>(d[x - columna], uint8_t(codigo));
        } else {
            const uint8_t* b = bloques + 16 * mixtas++ + 2 * fila;
            const uint32_t bits = uint32_t(b[0]) | (uint32_t(b[1]) << 8);
            for (int32_t x = c; x < hasta; ++x) {
                const uint8_t v = uint8_t((bits >> (2 * (x - 8 * k))) & 3);
                d[x - columna] = combina ? std::max(d[x - columna], v) : v;
            }
        }
        c = hasta;
    }
}

}  // namespace formato_delta

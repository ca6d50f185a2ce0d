// The conversion of a plain mask into the delta form: every group of 8 rows is written in both
// forms and the shorter one kept (the span form on a tie).
#include "EngineGrafico/Escena/FormatoMascaraDelta.h"
#include "EngineGrafico/Escena/GEMascaraGrafica.h"
#include "EngineGrafico/Escena/GEMascaraGraficaDelta.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace formato_delta;

namespace {

// The spans of one row of codes: from the first non-zero pixel, a start edge (code 1), then a run
// of 2 with an optional end edge (1), or a single further 1. False beyond 6 spans.
bool SpansDeFila(const uint8_t* c, int32_t ancho, std::vector<Span>& spans)
{
    spans.clear();
    int32_t x = 0;
    while (x < ancho) {
        while (x < ancho && c[x] == 0) ++x;
        if (x >= ancho) break;
        if (spans.size() == 6) return false;
        Span s;
        s.inicio = x;
        if (c[x] == 1) {
            s.bordeInicio = true;
            ++x;
            if (x < ancho && c[x] == 1) {
                s.bordeFin = true;
                ++x;
                s.fin = x;
                spans.push_back(s);
                continue;
            }
        }
        while (x < ancho && c[x] == 2) ++x;
        if (x < ancho && c[x] == 1 && x > s.inicio + (s.bordeInicio ? 1 : 0)) {
            s.bordeFin = true;
            ++x;
        }
        s.fin = x;
        spans.push_back(s);
    }
    return true;
}

int32_t Pendiente(int32_t d) { return d >= -7 && d <= 7 ? d : 0; }

void AnadeU32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// The span form of a group, simulating the decoder's state row by row so that every row decodes
// to its own spans. False when a row has more than 6 spans.
bool CodificaSpans(const uint8_t* codigos, int32_t ancho, int32_t filas, std::vector<uint8_t>& salida)
{
    std::vector<Span> fila[8];
    for (int32_t r = 0; r < filas; ++r)
        if (!SpansDeFila(codigos + size_t(r) * ancho, ancho, fila[r])) return false;
    salida.assign(1, 0);
    uint8_t banderas = 0;
    FilaSpans estado;
    for (int32_t r = 0; r < filas; ++r) {
        const std::vector<Span>& actual = fila[r];
        const bool ultima = r == filas - 1;
        const bool sigueIgual = !ultima && fila[r + 1].size() == actual.size();
        for (int32_t k = 0; k < estado.cuenta && r > 0; ++k) {
            estado.spans[k].inicio += estado.spans[k].pendienteInicio;
            estado.spans[k].fin += estado.spans[k].pendienteFin;
        }
        // The slopes wanted for this row: toward the next row's spans when it has as many.
        auto deseada = [&](size_t k, int32_t& pi, int32_t& pf) {
            pi = sigueIgual ? Pendiente(fila[r + 1][k].inicio - actual[k].inicio) : 0;
            pf = sigueIgual ? Pendiente(fila[r + 1][k].fin - actual[k].fin) : 0;
        };
        if (r == 0 || estado.cuenta != int32_t(actual.size())) {
            banderas |= uint8_t(1u << r);
            salida.push_back(uint8_t((actual.size() << 1) | 1));
            estado.cuenta = int32_t(actual.size());
            for (size_t k = 0; k < actual.size(); ++k) {
                Span s = actual[k];
                deseada(k, s.pendienteInicio, s.pendienteFin);
                AnadeU32(salida, SpanCompleto(s));
                estado.spans[k] = s;
            }
            continue;
        }
        uint8_t cabeza = 0;
        std::vector<uint8_t> cuerpo;
        for (size_t k = 0; k < actual.size(); ++k) {
            Span& e = estado.spans[k];
            const Span& a = actual[k];
            int32_t pi = e.pendienteInicio, pf = e.pendienteFin;
            if (!ultima) deseada(k, pi, pf);  // the last row's slopes lead nowhere: kept
            const bool posicion = e.inicio != a.inicio || e.fin != a.fin;
            const bool cambia = e.pendienteInicio != pi || e.pendienteFin != pf || e.bordeInicio != a.bordeInicio ||
                                e.bordeFin != a.bordeFin;
            if (!posicion && !cambia) continue;
            cabeza |= uint8_t(2u << k);
            const int32_t di = pi - e.pendienteInicio, df = pf - e.pendienteFin;
            Span nuevo = a;
            nuevo.pendienteInicio = pi;
            nuevo.pendienteFin = pf;
            if (!posicion && std::abs(di) <= 1 && std::abs(df) <= 1 && std::abs(e.pendienteInicio) <= 7 &&
                std::abs(e.pendienteFin) <= 7)
                cuerpo.push_back(SpanCorto(a.bordeInicio, a.bordeFin, di, df));
            else
                AnadeU32(cuerpo, SpanCompleto(nuevo));
            e = nuevo;
        }
        if (cabeza == 0) continue;
        banderas |= uint8_t(1u << r);
        salida.push_back(cabeza);
        salida.insert(salida.end(), cuerpo.begin(), cuerpo.end());
    }
    salida[0] = banderas;
    return true;
}

void CodificaBitmap(const uint8_t* codigos, int32_t ancho, int32_t filas, std::vector<uint8_t>& salida)
{
    salida.assign(size_t(BytesCabeceraBitmap(ancho)), 0);
    std::vector<uint8_t> bloques;
    for (int32_t k = 0; k < (ancho + 7) / 8; ++k) {
        const int32_t fin = std::min(8 * k + 8, ancho);
        const uint8_t primero = codigos[8 * k];
        bool uniforme = true;
        for (int32_t r = 0; r < filas && uniforme; ++r)
            for (int32_t x = 8 * k; x < fin && uniforme; ++x) uniforme = codigos[size_t(r) * ancho + x] == primero;
        const uint32_t codigo = uniforme ? primero : 3;
        const int32_t slot = k + 1;
        salida[size_t(slot >> 2)] |= uint8_t(codigo << ((slot & 3) * 2));
        if (uniforme) continue;
        for (int32_t r = 0; r < 8; ++r) {
            uint32_t bits = 0;
            for (int32_t j = 0; j < 8; ++j) {
                const int32_t x = 8 * k + j;
                const uint32_t v = r < filas && x < ancho ? codigos[size_t(r) * ancho + x] & 3 : 0;
                bits |= v << (2 * j);
            }
            bloques.push_back(uint8_t(bits));
            bloques.push_back(uint8_t(bits >> 8));
        }
    }
    salida.insert(salida.end(), bloques.begin(), bloques.end());
}

}  // namespace

bool GEMascaraGraficaDelta::Convierte(const GEMascaraGrafica* plana)
{
    Libera();
    if (plana == nullptr || !plana->IsValida()) return false;
    const GERect r = plana->rect;
    const int32_t numGrupos = (r.alto + FILAS_GRUPO - 1) / FILAS_GRUPO;
    std::vector<std::vector<uint8_t>> formas(static_cast<size_t>(numGrupos));
    std::vector<uint8_t> codigos(size_t(FILAS_GRUPO) * size_t(r.ancho));
    std::vector<uint8_t> spans, bitmap;
    int64_t total = 0;
    for (int32_t g = 0; g < numGrupos; ++g) {
        const int32_t filas = std::min(FILAS_GRUPO, r.alto - FILAS_GRUPO * g);
        for (int32_t k = 0; k < filas; ++k)
            plana->CodigosFila(FILAS_GRUPO * g + k, 0, r.ancho, codigos.data() + size_t(k) * r.ancho, false);
        CodificaBitmap(codigos.data(), r.ancho, filas, bitmap);
        const bool conSpans = r.ancho <= ANCHO_MAXIMO_SPANS && CodificaSpans(codigos.data(), r.ancho, filas, spans);
        formas[size_t(g)] = conSpans && spans.size() <= bitmap.size() ? spans : bitmap;
        total += int64_t(formas[size_t(g)].size());
    }
    if (total > INT32_MAX || Crea(r, int32_t(total)) != 0) {
        Libera();
        return false;
    }
    uint8_t* t = propia.get();
    uint8_t* datos = t + tamTabla;
    uint32_t offset = 0;
    for (int32_t g = 0; g < int32_t(tamTabla / 4); ++g) {
        const uint32_t o = g < numGrupos ? offset : uint32_t(total);
        for (int i = 0; i < 4; ++i) t[4 * g + i] = uint8_t(o >> (8 * i));
        if (g < numGrupos) {
            std::memcpy(datos + offset, formas[size_t(g)].data(), formas[size_t(g)].size());
            offset += uint32_t(formas[size_t(g)].size());
        }
    }
    return true;
}

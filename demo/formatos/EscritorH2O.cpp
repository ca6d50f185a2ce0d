#include "EscritorH2O.h"

#include "EscritorBytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace demo {

namespace {

void AnadeF32(std::vector<uint8_t>& b, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    AnadeU32(b, v);
}

std::vector<uint8_t> Superficie(const SuperficieH2O& s)
{
    size_t items = 0;
    for (const auto& f : s.filas) items += f.size();
    std::vector<uint8_t> b;
    AnadeNombre(b, s.nombre, 8);
    AnadeU32(b, uint32_t(s.vertices.size()));
    AnadeU32(b, uint32_t(s.triangulos.size()));
    AnadeU32(b, uint32_t(items));
    AnadeU32(b, s.sinUso);
    AnadeU32(b, uint32_t(s.filas.size()));
    AnadeU32(b, s.primeraFila);
    AnadeU32(b, s.textura);
    if (s.vertices.empty() || s.triangulos.empty() || s.filas.empty() || items == 0) return b;
    for (const VerticeH2O& v : s.vertices) {
        for (float f : {v.columna, v.fila, v.u, v.v, v.pasoX, v.pasoY, v.faseX, v.faseY}) AnadeF32(b, f);
        AnadeU32(b, v.extra[0]);
        AnadeU32(b, v.extra[1]);
    }
    for (const TrianguloH2O& t : s.triangulos) {
        for (uint32_t v : t.vertices) AnadeU32(b, v * 40);
        for (int i = 0; i < 8; ++i) AnadeU32(b, 0);  // computed when drawn
        for (float f : {t.dx02, t.filas02, t.dx01, t.filas01}) AnadeF32(b, f);
        AnadeU32(b, 0);
        AnadeF32(b, t.filas21);
        AnadeU16(b, 0);
        AnadeU16(b, 0xFFFF);
        AnadeU8(b, t.segundaArista);
        for (int i = 0; i < 3; ++i) AnadeU8(b, 0);
    }
    for (const auto& f : s.filas) {
        AnadeU32(b, 0);
        AnadeU32(b, uint32_t(f.size()));
    }
    for (const auto& f : s.filas)
        for (const ItemH2O& it : f) {
            AnadeU16(b, it.triangulo);
            AnadeU16(b, uint16_t(it.primera));
            AnadeU16(b, uint16_t(it.ultima));
        }
    return b;
}

}  // namespace

std::vector<uint8_t> EscribeH2O(const FicheroH2O& f)
{
    std::vector<std::vector<uint8_t>> listas;
    for (const auto& vista : f.vistas) {
        std::vector<uint8_t> l;
        AnadeU32(l, uint32_t(vista.size()));
        for (const SuperficieH2O& s : vista) {
            const std::vector<uint8_t> b = Superficie(s);
            l.insert(l.end(), b.begin(), b.end());
        }
        listas.push_back(std::move(l));
    }
    std::vector<uint8_t> b;
    AnadeU32(b, uint32_t(f.vistas.size()));
    AnadeU32(b, uint32_t(f.texturas.size()));
    uint32_t offset = 8 + 4 * uint32_t(f.vistas.size()) + uint32_t(f.texturas.size()) * (65536 + 1024);
    for (const auto& l : listas) {
        AnadeU32(b, offset);
        offset += uint32_t(l.size());
    }
    for (const auto& t : f.texturas)
        for (size_t i = 0; i < 65536; ++i) AnadeU8(b, i < t.size() ? t[i] : 0);
    for (size_t k = 0; k < f.texturas.size(); ++k)
        for (size_t i = 0; i < 256; ++i) {
            AnadeU16(b, k < f.paletas.size() ? f.paletas[k][i] : 0);
            AnadeU16(b, 0);
        }
    for (const auto& l : listas) b.insert(b.end(), l.begin(), l.end());
    return b;
}

TrianguloH2O Triangulo(const std::vector<VerticeH2O>& v, uint32_t a, uint32_t b, uint32_t c)
{
    TrianguloH2O t;
    t.vertices[0] = a, t.vertices[1] = b, t.vertices[2] = c;
    t.dx02 = v[c].columna - v[a].columna;
    t.filas02 = v[c].fila - v[a].fila;
    t.dx01 = v[b].columna - v[a].columna;
    t.filas01 = v[b].fila - v[a].fila;
    t.filas21 = v[b].fila - v[c].fila;
    t.segundaArista = v[b].fila > v[c].fila ? 1 : 0;
    return t;
}

SuperficieH2O MallaAgua(const std::string& nombre, uint32_t textura, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                        int32_t celda, float escala, const std::function<bool(int32_t, int32_t, int32_t, int32_t)>& usa)
{
    SuperficieH2O s;
    s.nombre = nombre;
    s.textura = textura;
    std::map<std::pair<int32_t, int32_t>, uint32_t> indice;
    auto vertice = [&](int32_t x, int32_t y) {
        const auto clave = std::make_pair(x, y);
        const auto it = indice.find(clave);
        if (it != indice.end()) return it->second;
        VerticeH2O v;
        v.columna = float(x), v.fila = float(y);
        v.u = float(x) * escala, v.v = float(y) * escala;
        // Steps that differ from vertex to vertex, so that neighbours do not move together.
        v.pasoX = 20.0f + float((x * 7 + y * 13) % 17);
        v.pasoY = 15.0f + float((x * 11 + y * 5) % 19);
        const uint32_t n = uint32_t(s.vertices.size());
        s.vertices.push_back(v);
        indice[clave] = n;
        return n;
    };
    struct Celda {
        int32_t x, y, w, h;
        uint16_t a, b;
    };
    std::vector<Celda> celdas;
    int32_t primera = y1, ultima = y0;
    for (int32_t y = y0; y < y1; y += celda)
        for (int32_t x = x0; x < x1; x += celda) {
            const int32_t w = std::min(celda, x1 - x), h = std::min(celda, y1 - y);
            if (!usa(x, y, w, h)) continue;
            const uint32_t tl = vertice(x, y), tr = vertice(x + w, y), bl = vertice(x, y + h),
                           br = vertice(x + w, y + h);
            const uint16_t a = uint16_t(s.triangulos.size());
            s.triangulos.push_back(Triangulo(s.vertices, tl, tr, bl));
            s.triangulos.push_back(Triangulo(s.vertices, tr, br, bl));
            celdas.push_back({x, y, w, h, a, uint16_t(a + 1)});
            primera = std::min(primera, y);
            ultima = std::max(ultima, y + h);
        }
    if (celdas.empty()) return s;
    s.primeraFila = uint32_t(primera);
    s.filas.resize(size_t(ultima - primera));
    for (const Celda& c : celdas)
        for (int32_t r = c.y; r < c.y + c.h; ++r) {
            // The diagonal from the top right corner to the bottom left one splits the cell.
            const int32_t d = c.x + c.w - int32_t(std::floor((float(r - c.y) + 0.5f) * float(c.w) / float(c.h)));
            auto& fila = s.filas[size_t(r - primera)];
            if (d - 1 >= c.x) fila.push_back({c.a, int16_t(c.x), int16_t(d - 1)});
            if (c.x + c.w - 1 >= d) fila.push_back({c.b, int16_t(d), int16_t(c.x + c.w - 1)});
        }
    for (auto& fila : s.filas)
        std::sort(fila.begin(), fila.end(), [](const ItemH2O& a, const ItemH2O& b) { return a.primera < b.primera; });
    return s;
}

}  // namespace demo

#include "formatos/EscritorSectores.h"

#include <algorithm>
#include <cstring>

#include "Juego/Geometria/FlagsPoligono.h"
#include "formatos/EscritorBytes.h"

namespace demo {
namespace {

constexpr uint32_t kEtiquetaHash = 0x48415348;
constexpr uint32_t kEtiquetaHas2 = 0x48415332;

void AnadeF32(std::vector<uint8_t>& b, float v)
{
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    AnadeU32(b, u);
}

}  // namespace

std::vector<uint8_t> EscribeSector(const SectorDescrito& s)
{
    std::vector<uint8_t> b;
    AnadeU32(b, s.rejilla == RejillaSector::Ninguna ? 0 : 1);
    AnadeU32(b, 1);
    AnadeU32(b, uint32_t(s.zonas.size()));
    for (const std::string& zona : s.zonas) AnadeNombre(b, zona, 32);
    AnadeNombre(b, s.nombre, 32);

    uint32_t numTramos = 0;
    for (const PoligonoSector& p : s.poligonos) numTramos += uint32_t(p.vertices.size());
    AnadeU32(b, uint32_t(s.vertices.size()));
    AnadeU32(b, numTramos);
    AnadeU32(b, uint32_t(s.poligonos.size()));
    AnadeU32(b, uint32_t(s.numSuperiores));
    for (const auto& v : s.vertices) AnadeF32(b, v[0]), AnadeF32(b, v[1]);

    // One edge record per ring edge, in ring order.
    for (const PoligonoSector& p : s.poligonos)
        for (size_t j = 0; j < p.vertices.size(); ++j) {
            const int32_t vecino = j < p.vecinos.size() ? p.vecinos[j] : -1;
            AnadeU32(b, uint32_t(p.vertices[j]));
            AnadeU32(b, 0);
            AnadeU32(b, 0);
            AnadeU32(b, uint32_t(vecino == VECINO_AUTOMATICO ? -1 : vecino));
            AnadeU32(b, j < p.flagsTramos.size() ? p.flagsTramos[j] : 0);
        }

    uint32_t k = 0;
    for (const PoligonoSector& p : s.poligonos) {
        float minX = 1e8f, minY = 1e8f, maxX = -1e8f, maxY = -1e8f, cx = 0.0f, cy = 0.0f;
        float minZ = 1e8f, maxZ = -1e8f;
        for (int32_t i : p.vertices) {
            const float x = s.vertices[size_t(i)][0], y = s.vertices[size_t(i)][1];
            const float z = (p.flags & POLIGONO_PLANO) ? p.c : p.a * x + p.b * y + p.c;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
            cx += x, cy += y;
        }
        const float n = float(std::max<size_t>(p.vertices.size(), 1));
        if (p.vertices.empty()) minX = minY = maxX = maxY = minZ = maxZ = 0.0f;
        AnadeU32(b, uint32_t(p.vertices.size()));
        AnadeU32(b, uint32_t(p.terreno) | uint32_t(p.grafico) << 8);
        AnadeU32(b, p.flags);
        AnadeF32(b, p.a), AnadeF32(b, p.b), AnadeF32(b, p.c);
        AnadeF32(b, cx / n), AnadeF32(b, cy / n);
        for (uint32_t palabra : p.zonas) AnadeU32(b, palabra);
        AnadeF32(b, minX), AnadeF32(b, minY), AnadeF32(b, minZ);
        AnadeF32(b, maxX), AnadeF32(b, maxY), AnadeF32(b, maxZ);
        for (size_t j = 0; j < p.vertices.size(); ++j) AnadeU32(b, k++);
    }

    if (s.rejilla != RejillaSector::Ninguna) {
        AnadeU32(b, s.rejilla == RejillaSector::Has2 ? kEtiquetaHas2 : kEtiquetaHash);
        if (s.rejilla == RejillaSector::Has2) {
            uint32_t total = 0;
            for (const auto& celda : s.celdas) total += uint32_t(celda.size());
            AnadeU32(b, total);
        }
        AnadeU32(b, 0);
        AnadeU32(b, uint32_t(s.columnas));
        AnadeU32(b, uint32_t(s.filas));
        for (const auto& celda : s.celdas) {
            AnadeU32(b, uint32_t(celda.size()));
            for (int32_t i : celda) AnadeU32(b, uint32_t(i));
        }
    }
    return b;
}

int32_t MallaSector::Vertice(Punto p)
{
    const auto [it, nuevo] = indices.emplace(std::make_pair(p[0], p[1]), int32_t(vertices.size()));
    if (nuevo) vertices.push_back(p);
    return it->second;
}

PoligonoSector& MallaSector::Anade(const std::vector<Punto>& anillo, bool superior)
{
    std::vector<PoligonoSector>& destino = superior ? superiores : principales;
    destino.emplace_back();
    PoligonoSector& p = destino.back();
    for (const Punto& punto : anillo) p.vertices.push_back(Vertice(punto));
    p.vecinos.assign(anillo.size(), VECINO_AUTOMATICO);
    p.flagsTramos.assign(anillo.size(), 0);
    if (superior) p.flags |= POLIGONO_SUPERIOR;
    return p;
}

void MallaSector::AnadeVacio() { principales.emplace_back(); }

SectorDescrito MallaSector::Termina(const std::string& nombre, const std::vector<std::string>& zonas) const
{
    SectorDescrito s;
    s.nombre = nombre;
    s.zonas = zonas;
    s.vertices = vertices;
    s.poligonos = principales;
    s.poligonos.insert(s.poligonos.end(), superiores.begin(), superiores.end());
    s.numSuperiores = int32_t(superiores.size());

    // Directed edges of each array: (start, end) -> polygon.
    const int32_t numPrincipales = int32_t(principales.size());
    std::map<std::pair<int32_t, int32_t>, int32_t> aristas[2];
    for (int32_t i = 0; i < int32_t(s.poligonos.size()); ++i) {
        const std::vector<int32_t>& v = s.poligonos[size_t(i)].vertices;
        for (size_t j = 0; j < v.size(); ++j)
            aristas[i >= numPrincipales].emplace(std::make_pair(v[j], v[(j + 1) % v.size()]), i);
    }
    for (int32_t i = 0; i < int32_t(s.poligonos.size()); ++i) {
        PoligonoSector& p = s.poligonos[size_t(i)];
        const bool superior = i >= numPrincipales;
        for (size_t j = 0; j < p.vertices.size(); ++j) {
            if (p.vecinos[j] != VECINO_AUTOMATICO) continue;
            const auto inversa = std::make_pair(p.vertices[(j + 1) % p.vertices.size()], p.vertices[j]);
            p.vecinos[j] = -1;
            for (int capa : superior ? std::vector<int>{1, 0} : std::vector<int>{0}) {
                const auto it = aristas[capa].find(inversa);
                if (it != aristas[capa].end()) {
                    p.vecinos[j] = it->second;
                    break;
                }
            }
        }
    }
    return s;
}

void PonPlano(PoligonoSector& p, float altura)
{
    p.a = p.b = 0.0f;
    p.c = altura;
    p.flags |= POLIGONO_PLANO;
}

void PonPlanoPorPuntos(PoligonoSector& p, std::array<float, 3> p0, std::array<float, 3> p1, std::array<float, 3> p2)
{
    // Normal of the plane from the cross product of two sides; z = a x + b y + c.
    const double ux = p1[0] - p0[0], uy = p1[1] - p0[1], uz = p1[2] - p0[2];
    const double vx = p2[0] - p0[0], vy = p2[1] - p0[1], vz = p2[2] - p0[2];
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    p.a = float(-nx / nz);
    p.b = float(-ny / nz);
    p.c = float(p0[2] + (nx * p0[0] + ny * p0[1]) / nz);
    p.flags &= ~POLIGONO_PLANO;
}

}  // namespace demo

#include "EscritorFDES.h"

#include "EscritorBytes.h"

namespace demo {

namespace {

void AnadeLista(std::vector<uint8_t>& b, const std::vector<uint32_t>& ids)
{
    AnadeU32(b, uint32_t(ids.size()));
    for (uint32_t id : ids) AnadeU32(b, id);
}

}  // namespace

std::vector<uint8_t> EscribeFDES(const FicheroFDES& f)
{
    // Layout: header, library, blocks, block lists, entries, active list, default-off lists.
    std::vector<uint8_t> cuerpo;
    const uint32_t inicio = 40 + uint32_t(f.libreria.size());
    const uint32_t offsetBloques = inicio;
    for (const BloqueFDES& bl : f.bloques) {
        AnadeU32(cuerpo, bl.imagen);
        for (uint32_t v : bl.valores) AnadeU32(cuerpo, v);
        AnadeU32(cuerpo, uint32_t(bl.x));
        AnadeU32(cuerpo, uint32_t(bl.y));
        AnadeU32(cuerpo, 0);
        AnadeU32(cuerpo, 0);
    }
    const uint32_t offsetListas = inicio + uint32_t(cuerpo.size());
    for (uint32_t v = 0; v < f.numVistas; ++v)
        AnadeLista(cuerpo, v < f.listas.size() ? f.listas[v] : std::vector<uint32_t>{});
    const uint32_t offsetEntradas = inicio + uint32_t(cuerpo.size());
    for (const EntradaFDES& e : f.entradas) {
        AnadeNombre(cuerpo, e.nombre, 32);
        for (uint32_t v = 0; v < f.numVistas; ++v)
            for (int k = 0; k < 4; ++k)
                AnadeLista(cuerpo, v < e.vistas.size() ? e.vistas[v][size_t(k)] : std::vector<uint32_t>{});
    }
    const uint32_t offsetActivas = inicio + uint32_t(cuerpo.size());
    AnadeLista(cuerpo, f.activas);
    const uint32_t offsetApagadas = inicio + uint32_t(cuerpo.size());
    for (uint32_t v = 0; v < f.numVistas; ++v)
        AnadeLista(cuerpo, v < f.apagadas.size() ? f.apagadas[v] : std::vector<uint32_t>{});

    std::vector<uint8_t> b;
    AnadeNombre(b, "FDES", 4);
    AnadeNombre(b, f.version, 4);
    for (uint32_t v : {offsetBloques, offsetEntradas, offsetListas, offsetActivas, offsetApagadas, f.numVistas,
                       uint32_t(f.bloques.size()), uint32_t(f.entradas.size())})
        AnadeU32(b, v);
    b.insert(b.end(), f.libreria.begin(), f.libreria.end());
    b.insert(b.end(), cuerpo.begin(), cuerpo.end());
    return b;
}

}  // namespace demo

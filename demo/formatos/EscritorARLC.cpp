#include "formatos/EscritorARLC.h"

#include <bit>
#include <utility>

#include "formatos/EscritorBytes.h"

namespace demo {

namespace {

constexpr int32_t kMaximoRun = 255;
constexpr size_t kNombre = 32;

bool Falla(std::string* error, const std::string& texto)
{
    if (error != nullptr) *error = texto;
    return false;
}

bool Coherente(const Imagen16& imagen)
{
    const size_t n = size_t(imagen.ancho) * size_t(imagen.alto);
    return imagen.ancho > 0 && imagen.alto > 0 && imagen.pixeles.size() == n &&
           (imagen.opacos.empty() || imagen.opacos.size() == n);
}

// One row's runs: kinds in turn from transparent, runs longer than 255 split by an empty run of
// the other kind.
void CodificaFila(const Imagen16& imagen, int32_t y, std::vector<uint8_t>& runs)
{
    const size_t base = size_t(y) * size_t(imagen.ancho);
    auto opaco = [&](int32_t x) { return imagen.opacos.empty() || imagen.opacos[base + size_t(x)] != 0; };
    bool tipoOpaco = false;  // the kind the next count stands for
    int32_t x = 0;
    while (x < imagen.ancho) {
        int32_t fin = x;
        while (fin < imagen.ancho && opaco(fin) == tipoOpaco) ++fin;
        int32_t n = fin - x;
        do {
            const int32_t parte = n > kMaximoRun ? kMaximoRun : n;
            runs.push_back(static_cast<uint8_t>(parte));
            for (int32_t i = 0; tipoOpaco && i < parte; ++i) AnadeU16(runs, imagen.pixeles[base + size_t(x + i)]);
            x += parte;
            n -= parte;
            if (n > 0) runs.push_back(0);  // an empty run of the other kind, and on with this one
        } while (n > 0);
        tipoOpaco = !tipoOpaco;
    }
}

}  // namespace

bool CodificaRLC16(const Imagen16& imagen, std::vector<uint8_t>& chunk, std::string* error)
{
    chunk.clear();
    if (!Coherente(imagen)) return Falla(error, "the picture's size and pixels disagree");
    std::vector<uint8_t> runs;
    std::vector<uint32_t> filas;
    for (int32_t y = 0; y < imagen.alto; ++y) {
        filas.push_back(static_cast<uint32_t>(runs.size()));
        CodificaFila(imagen, y, runs);
    }
    AnadeNombre(chunk, "rlc ", 4);
    AnadeU32(chunk, static_cast<uint32_t>(imagen.ancho));
    AnadeU32(chunk, static_cast<uint32_t>(imagen.alto));
    AnadeU32(chunk, 0);
    AnadeU32(chunk, static_cast<uint32_t>(4 * filas.size() + runs.size()));
    for (uint32_t f : filas) AnadeU32(chunk, f);
    chunk.insert(chunk.end(), runs.begin(), runs.end());
    return true;
}

bool ConstruyeARLC(const Imagen16& fondo, const std::vector<ElementoARLC>& elementos, std::vector<uint8_t>& salida,
                   std::string* error)
{
    salida.clear();
    if (!Coherente(fondo)) return Falla(error, "the background's size and pixels disagree");
    std::vector<uint8_t> b;
    AnadeNombre(b, "rlcA", 4);
    AnadeU32(b, static_cast<uint32_t>(fondo.ancho));
    AnadeU32(b, static_cast<uint32_t>(fondo.alto));
    AnadeU32(b, static_cast<uint32_t>(elementos.size()));
    for (uint16_t p : fondo.pixeles) AnadeU16(b, p);
    for (const ElementoARLC& e : elementos) {
        if (e.nombre.size() > kNombre) return Falla(error, "the element name " + e.nombre + " is too long");
        AnadeNombre(b, "rlcS", 4);
        AnadeNombre(b, e.nombre, kNombre);
        AnadeU32(b, static_cast<uint32_t>(e.frames.size()));
        AnadeU32(b, std::bit_cast<uint32_t>(e.x));
        AnadeU32(b, std::bit_cast<uint32_t>(e.y));
        for (const Imagen16& frame : e.frames) {
            std::vector<uint8_t> chunk;
            if (!CodificaRLC16(frame, chunk, error)) return Falla(error, e.nombre + ": " + (error ? *error : ""));
            b.insert(b.end(), chunk.begin(), chunk.end());
        }
    }
    salida = std::move(b);
    return true;
}

}  // namespace demo

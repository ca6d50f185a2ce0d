#include "EscritorVistasCamara.h"

#include "EscritorBytes.h"

#include <algorithm>
#include <cstring>

namespace demo {

namespace {

void AnadeF32(std::vector<uint8_t>& b, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    AnadeU32(b, v);
}

void Anade(std::vector<uint8_t>& b, const std::vector<uint8_t>& otro) { b.insert(b.end(), otro.begin(), otro.end()); }

}  // namespace

std::vector<uint8_t> CodificaFilaFondo(const uint8_t* indices, const uint8_t* tipos, uint32_t ancho)
{
    std::vector<uint8_t> fila;
    for (uint32_t x = 0; x < ancho;) {
        uint32_t n = 1;
        while (x + n < ancho && tipos[x + n] == tipos[x] && n < 65535) ++n;
        AnadeU8(fila, tipos[x]);
        AnadeU16(fila, n);
        if (!(tipos[x] & 0x80)) fila.insert(fila.end(), indices + x, indices + x + n);
        x += n;
    }
    return fila;
}

std::vector<uint8_t> ImagenFondoV0(uint32_t ancho, const std::vector<uint8_t>& paletaRGB,
                                   const std::vector<std::vector<uint8_t>>& filas)
{
    uint32_t pixeles = 0;
    for (const auto& f : filas) pixeles += uint32_t(f.size());
    std::vector<uint8_t> b;
    AnadeU32(b, ancho);
    AnadeU32(b, uint32_t(filas.size()));
    AnadeU32(b, 0);
    AnadeU32(b, pixeles);
    for (size_t i = 0; i < 768; ++i) AnadeU8(b, i < paletaRGB.size() ? paletaRGB[i] : 0);
    uint32_t offset = 0;
    for (const auto& f : filas) {
        AnadeU32(b, offset);
        offset += uint32_t(f.size());
    }
    for (const auto& f : filas) Anade(b, f);
    return b;
}

std::vector<uint8_t> CodificaFilaAgua(const uint8_t* tipos, uint32_t ancho)
{
    std::vector<uint8_t> fila;
    for (uint32_t x = 0; x < ancho;) {
        uint32_t n = 1;
        while (x + n < ancho && tipos[x + n] == tipos[x] && n < 255) ++n;
        AnadeU8(fila, tipos[x]);
        AnadeU8(fila, n);
        x += n;
    }
    return fila;
}

std::vector<uint8_t> ImagenSuperpuesta(uint32_t ancho, const std::vector<std::vector<uint8_t>>& filas)
{
    std::vector<uint8_t> b;
    AnadeU32(b, ancho);
    AnadeU32(b, uint32_t(filas.size()));
    for (const auto& f : filas) AnadeU32(b, uint32_t(f.size()));
    for (const auto& f : filas) Anade(b, f);
    return b;
}

std::vector<uint8_t> MascaraPlana(const uint8_t* codigos, int32_t ancho, int32_t alto)
{
    static constexpr uint8_t kCiclo[4] = {0, 1, 2, 1};
    std::vector<uint8_t> runs, tabla;
    for (int32_t y = 0; y < alto; ++y) {
        AnadeU32(tabla, uint32_t(runs.size()));
        const uint8_t* c = codigos + size_t(y) * size_t(ancho);
        int32_t x = 0;
        for (uint32_t k = 0; x < ancho; ++k) {
            uint32_t n = 0;
            while (x < ancho && c[x] == kCiclo[k & 3] && n < 255) ++x, ++n;
            runs.push_back(uint8_t(n));
        }
    }
    Anade(tabla, runs);
    return tabla;
}

std::vector<uint8_t> EscribeVistasCamara(const FicheroVistasCamara& f)
{
    const uint32_t v = f.version;
    const size_t numVistas = f.vistas.size();
    const uint32_t cabecera = 4 + (v >= 1 ? 24 : 0) + (v >= 2 ? 1 : 0) + 4 + 28 + (v == 0 ? 4 : 0) + 12;
    const uint32_t registro = 28 + (v >= 1 ? 4 : 0) + (v == 0 ? 8 : 0) + 16 + (v == 3 ? 4 : 0);

    // Layout: header, records, mask entry tables, occluder table, mask data, pictures, overlays,
    // occluder shapes (to the end of the file).
    const uint32_t baseTablas = cabecera + registro * uint32_t(numVistas);
    std::vector<uint32_t> offsetEntradas(numVistas);
    uint32_t p = 0;
    for (size_t i = 0; i < numVistas; ++i) {
        offsetEntradas[i] = p;
        p += 32 * uint32_t(f.vistas[i].mascaras.size());
    }
    const uint32_t offsetOcluidores = baseTablas + p;
    const uint32_t baseDatos = offsetOcluidores + 28 * uint32_t(f.ocluidores.size());
    std::vector<uint32_t> offsetDatos(numVistas), tamDatos(numVistas);
    std::vector<std::vector<uint32_t>> offsetBloque(numVistas);
    p = 0;
    for (size_t i = 0; i < numVistas; ++i) {
        offsetDatos[i] = p;
        uint32_t q = 0;
        for (const MascaraCamara& m : f.vistas[i].mascaras) {
            offsetBloque[i].push_back(q);
            q += 16 + uint32_t(m.datos.size());
        }
        tamDatos[i] = q;
        p += q;
    }
    const uint32_t baseImagenes = baseDatos + p;
    std::vector<uint32_t> offsetImagen(numVistas);
    p = 0;
    for (size_t i = 0; i < numVistas; ++i) {
        offsetImagen[i] = p;
        p += uint32_t(f.vistas[i].imagen.size());
    }
    uint32_t absoluto = baseImagenes + p;
    std::vector<uint32_t> offsetSuperpuesta(numVistas), offsetAlternativa(numVistas);
    for (size_t i = 0; i < numVistas; ++i) {
        offsetSuperpuesta[i] = f.vistas[i].superpuesta.empty() ? 0 : absoluto;
        absoluto += uint32_t(f.vistas[i].superpuesta.size());
        offsetAlternativa[i] = f.vistas[i].alternativa.empty() ? 0 : absoluto;
        absoluto += uint32_t(f.vistas[i].alternativa.size());
    }
    const uint32_t offsetFormas = absoluto;

    std::vector<uint8_t> b;
    AnadeU32(b, v);
    if (v >= 1) AnadeNombre(b, f.nombre, 24);
    if (v >= 2) AnadeU8(b, f.ordenado);
    AnadeU32(b, uint32_t(numVistas));
    AnadeU32(b, uint32_t(f.ocluidores.size()));
    for (int i = 0; i < 4; ++i) AnadeU32(b, f.guardados[i]);
    AnadeU32(b, offsetOcluidores);
    AnadeU32(b, baseTablas);
    if (v == 0) AnadeU32(b, baseImagenes);
    AnadeU32(b, baseDatos);
    AnadeU32(b, f.guardados[4]);
    AnadeU32(b, offsetFormas);

    for (size_t r = 0; r < numVistas; ++r) {
        // Without an order byte the first record stored is the last view.
        const size_t i = v < 2 ? (r == 0 ? numVistas - 1 : r - 1) : r;
        const VistaCamaraFichero& vc = f.vistas[i];
        AnadeF32(b, vc.x);
        AnadeF32(b, vc.y);
        AnadeF32(b, vc.rotacion);
        AnadeF32(b, vc.inclinacion);
        AnadeU32(b, uint32_t(vc.mascaras.size()));
        AnadeU32(b, offsetEntradas[i]);
        AnadeU32(b, vc.guardado);
        if (v >= 1) AnadeU32(b, offsetSuperpuesta[i]);
        if (v == 0) {
            AnadeU32(b, vc.imagen.empty() ? 0 : offsetImagen[i]);
            AnadeU32(b, uint32_t(vc.imagen.size()));
        }
        AnadeU32(b, offsetDatos[i]);
        AnadeU32(b, tamDatos[i]);
        AnadeU32(b, vc.guardados[0]);
        AnadeU32(b, vc.guardados[1]);
        if (v == 3) AnadeU32(b, offsetAlternativa[i]);
    }
    for (size_t i = 0; i < numVistas; ++i)
        for (size_t k = 0; k < f.vistas[i].mascaras.size(); ++k) {
            const MascaraCamara& m = f.vistas[i].mascaras[k];
            AnadeU32(b, m.ocluidor);
            AnadeU32(b, m.guardado);
            AnadeU32(b, uint32_t(m.x));
            AnadeU32(b, uint32_t(m.y));
            AnadeU32(b, uint32_t(m.ancho));
            AnadeU32(b, uint32_t(m.alto));
            AnadeU32(b, offsetBloque[i][k]);
            AnadeU32(b, 16 + uint32_t(m.datos.size()));
        }
    std::vector<uint8_t> formas;
    for (const OcluidorCamara& o : f.ocluidores) {
        AnadeU32(b, o.guardado);
        AnadeU32(b, uint32_t(o.plano.size()));
        for (int32_t c : o.posicion) AnadeU32(b, uint32_t(c));
        AnadeU32(b, uint32_t(formas.size()));
        AnadeU32(b, o.guardadoFinal);
        if (o.plano.empty()) {
            AnadeF32(formas, o.punto[0]);
            AnadeF32(formas, o.punto[1]);
            continue;
        }
        AnadeU32(formas, o.guardadoForma);
        for (float e : o.ecuacion) AnadeF32(formas, e);
        for (const auto& pto : o.plano) {
            AnadeF32(formas, pto[0]);
            AnadeF32(formas, pto[1]);
        }
    }
    for (const VistaCamaraFichero& vc : f.vistas)
        for (const MascaraCamara& m : vc.mascaras) {
            b.insert(b.end(), m.cabeza.begin(), m.cabeza.end());
            Anade(b, m.datos);
        }
    for (const VistaCamaraFichero& vc : f.vistas) Anade(b, vc.imagen);
    for (const VistaCamaraFichero& vc : f.vistas) {
        Anade(b, vc.superpuesta);
        Anade(b, vc.alternativa);
    }
    Anade(b, formas);
    return b;
}

}  // namespace demo

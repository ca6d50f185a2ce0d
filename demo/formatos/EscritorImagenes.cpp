#include "EscritorImagenes.h"

#include "EscritorBytes.h"

#include <cstring>

namespace demo {

namespace {

bool Valida(const ImagenIndexada& im)
{
    return im.ancho > 0 && im.alto > 0 && im.ancho <= 65535 && im.alto <= 65535 &&
           im.indices.size() == size_t(im.ancho) * size_t(im.alto) && im.paleta.size() == 768;
}

const uint8_t* Fila(const ImagenIndexada& im, int32_t f) { return im.indices.data() + size_t(f) * im.ancho; }

// Runs of equal bytes of one row: calls par(n, v) for each, n at most `maximo`.
template <class F>
void Tramos(const uint8_t* p, int32_t n, int32_t maximo, F par)
{
    for (int32_t x = 0; x < n;) {
        int32_t k = 1;
        while (x + k < n && k < maximo && p[x + k] == p[x]) ++k;
        par(k, p[x]);
        x += k;
    }
}

}  // namespace

bool BytesBMP8(const ImagenIndexada& im, bool rle8, std::vector<uint8_t>& s)
{
    s.clear();
    if (!Valida(im)) return false;
    std::vector<uint8_t> pixeles;
    const int32_t fila = (im.ancho + 3) & ~3;
    for (int32_t f = im.alto - 1; f >= 0; --f) {
        if (rle8) {
            Tramos(Fila(im, f), im.ancho, 255, [&](int32_t n, uint8_t v) {
                AnadeU8(pixeles, uint32_t(n));
                AnadeU8(pixeles, v);
            });
            AnadeU16(pixeles, 0);  // end of row
        } else {
            pixeles.insert(pixeles.end(), Fila(im, f), Fila(im, f) + im.ancho);
            pixeles.resize(pixeles.size() + size_t(fila - im.ancho), 0);
        }
    }
    if (rle8) AnadeU16(pixeles, 0x100);  // end of picture
    const uint32_t offset = 14 + 40 + 1024;
    AnadeU8(s, 'B');
    AnadeU8(s, 'M');
    AnadeU32(s, offset + uint32_t(pixeles.size()));
    AnadeU32(s, 0);
    AnadeU32(s, offset);
    AnadeU32(s, 40);
    AnadeU32(s, uint32_t(im.ancho));
    AnadeU32(s, uint32_t(im.alto));
    AnadeU16(s, 1);
    AnadeU16(s, 8);
    AnadeU32(s, rle8 ? 1 : 0);
    AnadeU32(s, uint32_t(pixeles.size()));
    AnadeU32(s, 2835);
    AnadeU32(s, 2835);
    AnadeU32(s, 256);
    AnadeU32(s, 0);
    for (int i = 0; i < 256; ++i) {
        AnadeU8(s, im.paleta[3 * size_t(i) + 2]);
        AnadeU8(s, im.paleta[3 * size_t(i) + 1]);
        AnadeU8(s, im.paleta[3 * size_t(i)]);
        AnadeU8(s, 0);
    }
    s.insert(s.end(), pixeles.begin(), pixeles.end());
    return true;
}

bool BytesPCX8(const ImagenIndexada& im, std::vector<uint8_t>& s)
{
    s.clear();
    if (!Valida(im)) return false;
    const int32_t bytesLinea = (im.ancho + 1) & ~1;
    s.assign(128, 0);
    s[0] = 10;
    s[1] = 5;
    s[2] = 1;
    s[3] = 8;
    s[8] = static_cast<uint8_t>(im.ancho - 1);
    s[9] = static_cast<uint8_t>((im.ancho - 1) >> 8);
    s[10] = static_cast<uint8_t>(im.alto - 1);
    s[11] = static_cast<uint8_t>((im.alto - 1) >> 8);
    s[12] = s[14] = 72;
    s[65] = 1;
    s[66] = static_cast<uint8_t>(bytesLinea);
    s[67] = static_cast<uint8_t>(bytesLinea >> 8);
    s[68] = 1;
    std::vector<uint8_t> fila(size_t(bytesLinea), 0);
    for (int32_t f = 0; f < im.alto; ++f) {
        std::memcpy(fila.data(), Fila(im, f), size_t(im.ancho));
        Tramos(fila.data(), bytesLinea, 63, [&](int32_t n, uint8_t v) {
            if (n > 1 || (v & 0xC0) == 0xC0) AnadeU8(s, 0xC0u | uint32_t(n));
            AnadeU8(s, v);
        });
    }
    AnadeU8(s, 12);
    s.insert(s.end(), im.paleta.begin(), im.paleta.end());
    return true;
}

bool BytesIFF(const ImagenIndexada& im, bool comprimido, std::vector<uint8_t>& s)
{
    s.clear();
    if (!Valida(im)) return false;
    std::vector<uint8_t> cuerpo;
    const int32_t par = (im.ancho + 1) & ~1;
    std::vector<uint8_t> fila(size_t(par), 0);
    for (int32_t f = 0; f < im.alto; ++f) {
        std::memcpy(fila.data(), Fila(im, f), size_t(im.ancho));
        if (!comprimido) {
            cuerpo.insert(cuerpo.end(), fila.begin(), fila.end());
            continue;
        }
        // ByteRun1: repeats of 2 or more as runs, everything else as literal stretches.
        for (int32_t x = 0; x < par;) {
            int32_t k = 1;
            while (x + k < par && k < 128 && fila[size_t(x + k)] == fila[size_t(x)]) ++k;
            if (k >= 2) {
                AnadeU8(cuerpo, uint32_t(static_cast<uint8_t>(1 - k)));
                AnadeU8(cuerpo, fila[size_t(x)]);
                x += k;
                continue;
            }
            int32_t l = 1;
            while (x + l < par && l < 128 && !(x + l + 1 < par && fila[size_t(x + l)] == fila[size_t(x + l + 1)])) ++l;
            AnadeU8(cuerpo, uint32_t(l - 1));
            cuerpo.insert(cuerpo.end(), fila.begin() + x, fila.begin() + x + l);
            x += l;
        }
    }
    std::vector<uint8_t> trozos;
    auto trozo = [&](const char* nombre, const std::vector<uint8_t>& datos) {
        trozos.insert(trozos.end(), nombre, nombre + 4);
        AnadeU32BE(trozos, uint32_t(datos.size()));
        trozos.insert(trozos.end(), datos.begin(), datos.end());
        if (datos.size() & 1) trozos.push_back(0);
    };
    std::vector<uint8_t> bmhd;
    AnadeU16BE(bmhd, uint32_t(im.ancho));
    AnadeU16BE(bmhd, uint32_t(im.alto));
    AnadeU32BE(bmhd, 0);  // origin
    AnadeU8(bmhd, 8);  // planes
    AnadeU8(bmhd, 0);  // masking
    AnadeU8(bmhd, comprimido ? 1 : 0);
    AnadeU8(bmhd, 0);
    AnadeU16BE(bmhd, 0);  // transparent colour
    AnadeU8(bmhd, 1);
    AnadeU8(bmhd, 1);
    AnadeU16BE(bmhd, uint32_t(im.ancho));
    AnadeU16BE(bmhd, uint32_t(im.alto));
    trozo("BMHD", bmhd);
    trozo("CMAP", im.paleta);
    trozo("BODY", cuerpo);
    s.insert(s.end(), {'F', 'O', 'R', 'M'});
    AnadeU32BE(s, uint32_t(4 + trozos.size()));
    s.insert(s.end(), {'P', 'B', 'M', ' '});
    s.insert(s.end(), trozos.begin(), trozos.end());
    return true;
}

bool BytesTGA8(const ImagenIndexada& im, bool rle, std::vector<uint8_t>& s)
{
    s.clear();
    if (!Valida(im)) return false;
    AnadeU8(s, 0);  // no id
    AnadeU8(s, 1);  // colour map
    AnadeU8(s, rle ? 9 : 1);
    AnadeU16(s, 0);
    AnadeU16(s, 256);
    AnadeU8(s, 24);
    AnadeU16(s, 0);
    AnadeU16(s, 0);
    AnadeU16(s, uint32_t(im.ancho));
    AnadeU16(s, uint32_t(im.alto));
    AnadeU8(s, 8);
    AnadeU8(s, 0);  // bottom-up
    for (int i = 0; i < 256; ++i) {
        AnadeU8(s, im.paleta[3 * size_t(i) + 2]);
        AnadeU8(s, im.paleta[3 * size_t(i) + 1]);
        AnadeU8(s, im.paleta[3 * size_t(i)]);
    }
    for (int32_t f = im.alto - 1; f >= 0; --f) {
        if (!rle) {
            s.insert(s.end(), Fila(im, f), Fila(im, f) + im.ancho);
            continue;
        }
        Tramos(Fila(im, f), im.ancho, 128, [&](int32_t n, uint8_t v) {
            AnadeU8(s, 0x80u | uint32_t(n - 1));
            AnadeU8(s, v);
        });
    }
    AnadeU32(s, 0);  // no extension area
    AnadeU32(s, 0);  // no developer area
    const char firma[18] = "TRUEVISION-XFILE.";
    s.insert(s.end(), firma, firma + 18);
    return true;
}

}  // namespace demo

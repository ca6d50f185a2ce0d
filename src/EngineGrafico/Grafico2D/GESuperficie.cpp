#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include "EngineGrafico/Grafico2D/Bits.h"

#include <algorithm>
#include <cstring>

const GEFormatoPixel g_FormatoRGB565 = GEFormatoPixel::DesdeMascaras(0xF800, 0x07E0, 0x001F);

GEFormatoPixel GEFormatoPixel::DesdeMascaras(uint32_t r, uint32_t g, uint32_t b)
{
    GEFormatoPixel f;
    f.mascaraR = r;
    f.mascaraG = g;
    f.mascaraB = b;
    f.desplDerR = 8 - CuentaBits(r);
    f.desplDerG = 8 - CuentaBits(g);
    f.desplDerB = 8 - CuentaBits(b);
    f.desplIzqR = PrimerBit(r);
    f.desplIzqG = PrimerBit(g);
    f.desplIzqB = PrimerBit(b);
    return f;
}

namespace {

// Places an 8-bit component through a channel; shifts outside 0..31 give nothing (empty masks,
// or masks wider than 8 bits, which no RGB format of the program has).
uint32_t Coloca(uint32_t c, int32_t der, int32_t izq)
{
    if (der < 0 || der > 31 || izq < 0 || izq > 31) return 0;
    return (c >> der) << izq;
}

// The 8-bit component of a channel of a pixel (low bits zero).
uint32_t Extrae(uint32_t v, uint32_t mascara, int32_t der, int32_t izq)
{
    if (mascara == 0 || der < 0 || der > 31 || izq > 31) return 0;
    return (((v & mascara) >> izq) << der) & 0xFF;
}

uint32_t LeePixel(const uint8_t* p, int32_t bpp)
{
    switch (bpp) {
    case 1: return p[0];
    case 2: return p[0] | (p[1] << 8);
    case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
    case 4: return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
    default: return 0;
    }
}

void EscribePixel(uint8_t* p, int32_t bpp, uint32_t v)
{
    for (int32_t i = 0; i < bpp; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t ConviertePixel(uint32_t v, const GEFormatoPixel& de, const GEFormatoPixel& a)
{
    const uint32_t r = Extrae(v, de.mascaraR, de.desplDerR, de.desplIzqR);
    const uint32_t g = Extrae(v, de.mascaraG, de.desplDerG, de.desplIzqG);
    const uint32_t b = Extrae(v, de.mascaraB, de.desplDerB, de.desplIzqB);
    return a.Empaqueta(static_cast<int32_t>(r), static_cast<int32_t>(g), static_cast<int32_t>(b));
}

bool MismoFormato(const GEVistaSuperficie& a, const GEVistaSuperficie& b)
{
    return a.bytesPixel == b.bytesPixel && a.formato.mascaraR == b.formato.mascaraR &&
           a.formato.mascaraG == b.formato.mascaraG && a.formato.mascaraB == b.formato.mascaraB;
}

// Clips a span [d, d + n) against [0, limite), moving s along; false when nothing is left.
bool RecortaEje(int32_t& d, int32_t& s, int32_t& n, int32_t limite)
{
    int64_t dd = d, ss = s, nn = n;
    if (dd < 0) {
        ss -= dd;
        nn += dd;
        dd = 0;
    }
    if (nn > limite - dd) nn = limite - dd;
    if (nn <= 0 || ss < INT32_MIN || ss > INT32_MAX) return false;
    d = static_cast<int32_t>(dd);
    s = static_cast<int32_t>(ss);
    n = static_cast<int32_t>(nn);
    return true;
}

// Locks a copy's destination and then its source; on failure neither stays locked.
bool BloqueaPar(GESuperficie& destino, GEVistaSuperficie*& vd, GESuperficie& origen, GEVistaSuperficie*& vs)
{
    if (destino.Bloquea(vd) != GESuperficie::OK) return false;
    if (origen.Bloquea(vs) != GESuperficie::OK) {
        destino.Desbloquea(vd);
        return false;
    }
    return true;
}
}  // namespace

uint32_t GEFormatoPixel::Empaqueta(int32_t r, int32_t g, int32_t b) const
{
    return Coloca(uint32_t(r) & 0xFF, desplDerR, desplIzqR) + Coloca(uint32_t(g) & 0xFF, desplDerG, desplIzqG) +
           Coloca(uint32_t(b) & 0xFF, desplDerB, desplIzqB);
}

int32_t GESuperficie::Bloquea(GEVistaSuperficie*& salida)
{
    if (cuentaBloqueos == 0) {
        const int32_t codigo = BloqueaSuperficie();
        if (codigo != OK) return codigo;
    }
    ++cuentaBloqueos;
    salida = &vista;
    return OK;
}

void GESuperficie::Desbloquea(GEVistaSuperficie*& salida)
{
    if (cuentaBloqueos == 0) return;
    if (--cuentaBloqueos == 0) {
        DesbloqueaSuperficie();
        salida = nullptr;
    }
}

bool GESuperficie::IsMismoFormato(const GESuperficie& otra) const
{
    return creada && otra.creada && MismoFormato(vista, otra.vista);
}

void GESuperficie::MarcaCreada()
{
    Libera();
    cuentaBloqueos = 0;
    creada = true;
}

void GESuperficie::Borra(int32_t rojo, int32_t verde, int32_t azul)
{
    GEVistaSuperficie* v = nullptr;
    if (Bloquea(v) != OK) return;
    const uint32_t valor = v->formato.Empaqueta(rojo, verde, azul);
    const int32_t bpp = v->bytesPixel;
    for (int32_t y = 0; y < v->alto; ++y) {
        uint8_t* fila = v->pixeles + static_cast<intptr_t>(y) * v->pitch;
        switch (bpp) {
        case 1: std::memset(fila, static_cast<int>(valor & 0xFF), static_cast<size_t>(v->ancho)); break;
        case 2: {
            const uint16_t p = static_cast<uint16_t>(valor);
            for (int32_t x = 0; x < v->ancho; ++x) std::memcpy(fila + 2 * x, &p, 2);
            break;
        }
        case 3:
        case 4:
            for (int32_t x = 0; x < v->ancho; ++x) EscribePixel(fila + bpp * x, bpp, valor);
            break;
        default: break;
        }
    }
    Desbloquea(v);
}

int32_t GESuperficie::CopiaGDI(int32_t dx, int32_t dy, GESuperficie& origen, int32_t sx, int32_t sy, int32_t ancho,
                               int32_t alto, bool forzar)
{
    if (!creada || !origen.creada) return 1;
    if (!RecortaEje(dx, sx, ancho, vista.ancho) || !RecortaEje(dy, sy, alto, vista.alto)) return 1;
    if (!RecortaEje(sx, dx, ancho, origen.vista.ancho) || !RecortaEje(sy, dy, alto, origen.vista.alto)) return 1;

    GEVistaSuperficie* vd = nullptr;
    GEVistaSuperficie* vs = nullptr;
    if (!BloqueaPar(*this, vd, origen, vs)) return 1;
    const int32_t bppD = vd->bytesPixel, bppS = vs->bytesPixel;
    const bool directa = forzar ? bppD == bppS : MismoFormato(*vd, *vs);
    for (int32_t y = 0; y < alto; ++y) {
        uint8_t* d = vd->pixeles + static_cast<intptr_t>(dy + y) * vd->pitch + static_cast<intptr_t>(dx) * bppD;
        const uint8_t* s = vs->pixeles + static_cast<intptr_t>(sy + y) * vs->pitch + static_cast<intptr_t>(sx) * bppS;
        if (directa) {
            std::memmove(d, s, static_cast<size_t>(ancho) * bppD);
            continue;
        }
        for (int32_t x = 0; x < ancho; ++x)
            EscribePixel(d + x * bppD, bppD, ConviertePixel(LeePixel(s + x * bppS, bppS), vs->formato, vd->formato));
    }
    origen.Desbloquea(vs);
    Desbloquea(vd);
    return 0;
}

int32_t GESuperficie::CopiaEscalada(const GERect& destino, GESuperficie& origen, const GERect& rectOrigen)
{
    GEVistaSuperficie* vd = nullptr;
    GEVistaSuperficie* vs = nullptr;
    if (!BloqueaPar(*this, vd, origen, vs)) return 1;
    const int32_t bppD = vd->bytesPixel, bppS = vs->bytesPixel;
    const bool directa = MismoFormato(*vd, *vs);
    const int64_t y0 = std::max<int64_t>(destino.y, 0),
                  y1 = std::min<int64_t>(int64_t(destino.y) + destino.alto, vd->alto);
    const int64_t x0 = std::max<int64_t>(destino.x, 0),
                  x1 = std::min<int64_t>(int64_t(destino.x) + destino.ancho, vd->ancho);
    for (int64_t y = y0; y < y1; ++y) {
        // Nearest sample, as a stretch without filtering takes it.
        const int64_t syl = rectOrigen.y + ((y - destino.y) * rectOrigen.alto) / destino.alto;
        if (syl < 0 || syl >= vs->alto) continue;
        uint8_t* d = vd->pixeles + static_cast<intptr_t>(y) * vd->pitch;
        const uint8_t* s = vs->pixeles + static_cast<intptr_t>(syl) * vs->pitch;
        for (int64_t x = x0; x < x1; ++x) {
            const int64_t sxl = rectOrigen.x + ((x - destino.x) * rectOrigen.ancho) / destino.ancho;
            if (sxl < 0 || sxl >= vs->ancho) continue;
            const uint32_t v = LeePixel(s + sxl * bppS, bppS);
            EscribePixel(d + x * bppD, bppD, directa ? v : ConviertePixel(v, vs->formato, vd->formato));
        }
    }
    origen.Desbloquea(vs);
    Desbloquea(vd);
    return 0;
}

int32_t GESuperficie::CopiaRect(const GERect& destino, GESuperficie& origen, const GERect& rectOrigen)
{
    if (!creada || !origen.creada) return 1;
    auto dentro = [](const GERect& r, const GEVistaSuperficie& v) {
        return r.ancho > 0 && r.alto > 0 && r.x >= 0 && r.y >= 0 && r.ancho <= v.ancho - r.x && r.alto <= v.alto - r.y;
    };
    if (!dentro(destino, vista) || !dentro(rectOrigen, origen.vista)) return 1;
    return CopiaEscalada(destino, origen, rectOrigen);
}

int32_t GESuperficie::CopiaEscaladaGDI(const GERect& destino, GESuperficie& origen, const GERect& rectOrigen)
{
    if (!creada || !origen.creada) return 1;
    if (destino.ancho <= 0 || destino.alto <= 0 || rectOrigen.ancho <= 0 || rectOrigen.alto <= 0) return 1;
    return CopiaEscalada(destino, origen, rectOrigen);
}

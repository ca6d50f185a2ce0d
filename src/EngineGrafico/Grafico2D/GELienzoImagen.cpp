// Image drawing and captures of a canvas: one clip, one row-drawer selection and one lock per
// image; per row only the mask fill and one drawer call. Scaling uses 16.16 fixed point.
#include "EngineGrafico/Grafico2D/GELienzo.h"

#include "EngineGrafico/Raster/GEEstadoRelleno.h"
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Raster/GETablasRelleno.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Float to integer, truncated toward zero, saturated (NaN as 0).
int32_t Trunca(float f)
{
    if (!(f == f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(f);
}

int32_t Satura(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The palette row an image is drawn with; false when a palettised image has no palette (or the
// palette lacks the level). Palette rows keep room for any 8-bit index, even short ones.
bool FilaPaleta(const GEImagen& im, GEPaleta* dada, int32_t nivel, const uint16_t*& fila)
{
    GEPaleta* p = dada != nullptr ? dada : im.paleta;
    fila = p != nullptr ? p->ActualizaNivel(nivel) : nullptr;
    const bool paletizada = (im.GetFlags() & (GEImagen::FLAG_16BITS | GEImagen::FLAG_32BITS)) == 0;
    return !paletizada || fila != nullptr;
}

bool Activa(GEMascaraOclusion* m) { return m != nullptr && m->IsActiva(); }

int32_t Desplazamiento(int32_t nivel, const GEMascaraOclusion& m) { return Satura(int64_t(nivel) - m.nivelBase); }

// The locked surface of a canvas, unlocked when it goes out of scope.
class Bloqueo {
public:
    explicit Bloqueo(GESuperficie* s) : superficie(s)
    {
        if (s != nullptr && s->Bloquea(vista) != 0) vista = nullptr;
    }
    ~Bloqueo()
    {
        if (vista != nullptr) superficie->Desbloquea(vista);
    }
    bool Listo() const { return vista != nullptr && vista->pixeles != nullptr && vista->bytesPixel == 2; }
    uint16_t* Pixel(int32_t x, int32_t y) const
    {
        return reinterpret_cast<uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch) + x;
    }
    // The row pitch in pixels, or 0 when it is not a whole number of them.
    int32_t PitchPixeles() const { return vista->pitch % 2 == 0 ? vista->pitch / 2 : 0; }

private:
    GESuperficie* superficie;
    GEVistaSuperficie* vista = nullptr;
};

// The destination rectangle and source start of scaled drawing (16.16), before and after the clip.
struct Zoom {
    float inv = 0, paso = 0;
    int32_t du = 0;
    int64_t X0 = 0, Y0 = 0;
    GERect destino;
    GERect r;
    int32_t ox = 0, oy = 0;
    uint32_t U = 0, V = 0;
};

// The source start of a clipped scaled drawing: the offset in destination pixels times the step,
// plus the step's share of the first pixel's fraction (unsigned products kept to 32 bits).
uint32_t Inicio16(int32_t desplazamiento, float paso, int64_t origen16, int32_t du)
{
    const uint32_t fraccion = uint32_t(0xFFFF - (origen16 & 0xFFFF));
    return uint32_t(Trunca(float(desplazamiento) * paso)) + uint32_t((uint64_t(fraccion) * uint32_t(du)) >> 16);
}

bool PreparaZoom(const GELienzo& l, float x, float y, float s, int32_t ancho, int32_t alto, int32_t hotX, int32_t hotY,
                 Zoom& z)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(s) || !(s > 0.0f)) return false;
    z.inv = 1.0f / s;
    z.paso = 65536.0f / s;
    z.du = Trunca(z.paso);
    if (z.du <= 0 || z.du == INT32_MAX) return false;
    z.X0 = Trunca((x - float(hotX) * s) * 65536.0f);
    z.Y0 = Trunca((y - float(hotY) * s) * 65536.0f);
    const int64_t W = Trunca(float(ancho) * s * 65536.0f), H = Trunca(float(alto) * s * 65536.0f);
    z.destino = {Satura(z.X0 >> 16), Satura(z.Y0 >> 16), Satura(((z.X0 + W) >> 16) - (z.X0 >> 16)),
                 Satura(((z.Y0 + H) >> 16) - (z.Y0 >> 16))};
    if (!l.Recorta(z.r, z.ox, z.oy, z.destino)) return false;
    z.U = Inicio16(z.ox, z.paso, z.X0, z.du);
    z.V = Inicio16(z.oy, z.paso, z.Y0, z.du);
    return true;
}

// Source columns that the mask of a scaled row must cover.
int32_t ColumnasMascara(const Zoom& z) { return Satura(int64_t(std::ceil(double(float(z.r.ancho + 1) * z.inv))) + 1); }

// The ripple of a background row: 3 to 9 pixels from the phase.
int32_t Onda(float fase)
{
    const float v = 2.25f * std::sin(0.032f * fase) + 0.75f * std::cos(0.025f * fase);
    return std::max(static_cast<int32_t>(std::floor(v)) + 6, 0);
}

void Rellena(uint16_t* d, int32_t n, uint32_t color)
{
    for (int32_t i = 0; i < n; ++i) d[i] = static_cast<uint16_t>(color);
}

bool Bitmap16(const GEImagen& im)
{
    return im.GetTipo() == GEImagen::TIPO_BITMAP && (im.GetFlags() & GEImagen::FLAG_16BITS) &&
           !(im.GetFlags() & GEImagen::FLAG_32BITS) && im.GetAncho() > 0;
}

uint16_t* FilaImagen(GEImagen& im, int32_t fila)
{
    return reinterpret_cast<uint16_t*>(im.GetDatos() + im.GetTablaFilas()[fila]);
}

}  // namespace

void GELienzo::PintaImagen(int32_t px, int32_t py, const GEImagen* im, int32_t nivel, GEPaleta* paleta, uint32_t modo,
                           int32_t opacidad, GEMascaraOclusion* mascara, int32_t nivelMascara,
                           float escalaMascara) const
{
    if (im == nullptr || im->GetAncho() == 0 || superficie == nullptr) return;
    GERect r;
    int32_t ox, oy;
    const GERect rect{Satura(int64_t(px) - im->hotX), Satura(int64_t(py) - im->hotY), im->GetAncho(), im->GetAlto()};
    if (!Recorta(r, ox, oy, rect)) return;
    const uint16_t* filaPaleta;
    if (!FilaPaleta(*im, paleta, nivel, filaPaleta)) return;
    const bool enmascarado = Activa(mascara);
    // The mirror bit reaches only the 8-bit run-length sprites, whose mirrored routine draws
    // the far side of a clipped image; other images draw unmirrored from their own columns.
    const bool espejo = (modo & GEImagenRLE::MODO_ESPEJO) && dynamic_cast<const GEImagenRLE*>(im) != nullptr;
    const GEBlitter b =
        im->SeleccionaBlitter((modo & 15) | (espejo ? GEImagenRLE::MODO_ESPEJO : 0), false, enmascarado);
    if (b == nullptr) return;
    const int32_t columna = espejo ? std::max(im->GetAncho() - r.ancho - ox, 0) : ox;
    if (enmascarado && RunDemasiadoLargo(r.ancho, Desplazamiento(nivelMascara, *mascara))) return;
    Bloqueo bloqueo(superficie);
    if (!bloqueo.Listo()) return;
    // Unmasked, some drawers take all the rows in one call.
    if (!enmascarado && bloqueo.PitchPixeles() != 0 &&
        PintaFilasSeguidas(b, *im, oy, r.alto, bloqueo.Pixel(r.x, r.y), bloqueo.PitchPixeles(), r.ancho, columna,
                           AcotaOpacidad(opacidad)))
        return;
    for (int32_t i = 0; i < r.alto; ++i) {
        uint16_t* destino = bloqueo.Pixel(r.x, r.y + i);
        const int32_t fila = oy + i;
        if (!enmascarado) {
            b(*im, fila, destino, r.ancho, columna, 0, filaPaleta, nullptr, AcotaOpacidad(opacidad));
            continue;
        }
        const int32_t oculta = escalaMascara == 1.0f
                                   ? mascara->RellenaFila(fila, columna, r.ancho, FilaMascara, nivelMascara)
                                   : mascara->RellenaFilaEscalada(fila, columna, r.ancho, FilaMascara, escalaMascara);
        if (oculta == 0) b(*im, fila, destino, r.ancho, columna, 0, filaPaleta, FilaMascara, AcotaOpacidad(opacidad));
    }
}

void GELienzo::PintaImagenEscalada(float px, float py, float escala, const GEImagen* im, int32_t nivel,
                                   GEPaleta* paleta, uint32_t modo, int32_t opacidad, GEMascaraOclusion* mascara,
                                   int32_t nivelMascara, float escalaMascara) const
{
    if (escala != 1.0f) {
        PintaImagenZoom(px, py, escala, im, nivel, paleta, modo, opacidad, mascara, nivelMascara, escalaMascara);
        return;
    }
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    PintaImagen(Trunca(std::floor(px)), Trunca(std::floor(py)), im, nivel, paleta, modo, opacidad, mascara,
                nivelMascara, escalaMascara);
}

void GELienzo::GetRectImagen(float px, float py, float escala, const GEImagen* im, GERect& rect) const
{
    rect = {};
    if (im == nullptr || im->GetAncho() == 0) return;
    if (escala == 1.0f) {
        if (!std::isfinite(px) || !std::isfinite(py)) return;
        rect = {Satura(int64_t(Trunca(std::floor(px))) - im->hotX), Satura(int64_t(Trunca(std::floor(py))) - im->hotY),
                im->GetAncho(), im->GetAlto()};
        return;
    }
    Zoom z;
    // Only the destination rectangle is wanted: clip against an unbounded canvas.
    GELienzo todo;
    todo.ancho = todo.alto = INT32_MAX;
    if (PreparaZoom(todo, px, py, escala, im->GetAncho(), im->GetAlto(), im->hotX, im->hotY, z)) rect = z.destino;
}

void GELienzo::PintaImagenZoom(float px, float py, float escala, const GEImagen* im, int32_t nivel, GEPaleta* paleta,
                               uint32_t modo, int32_t opacidad, GEMascaraOclusion* mascara, int32_t nivelMascara,
                               float escalaMascara) const
{
    if (im == nullptr || im->GetAncho() == 0 || superficie == nullptr) return;
    Zoom z;
    if (!PreparaZoom(*this, px, py, escala, im->GetAncho(), im->GetAlto(), im->hotX, im->hotY, z)) return;
    const uint16_t* filaPaleta;
    if (!FilaPaleta(*im, paleta, nivel, filaPaleta)) return;
    const bool enmascarado = Activa(mascara);
    const GEBlitter b = im->SeleccionaBlitter(modo & 15, true, enmascarado);
    if (b == nullptr) return;
    const int32_t columnas = ColumnasMascara(z);
    if (enmascarado && RunDemasiadoLargo(columnas, Desplazamiento(nivelMascara, *mascara))) return;
    // The mask's own position when it is looked up at a scale.
    int32_t columnaMascara = 0;
    uint32_t mv = 0, mdu = 0;
    if (enmascarado && escalaMascara != 1.0f) {
        const float ms = escalaMascara;
        mdu = uint32_t(Trunca(z.paso * ms));
        const int64_t MX = Trunca((px - float(im->hotX) * escala) * ms * 65536.0f);
        const int64_t MY = Trunca((py - float(im->hotY) * escala) * ms * 65536.0f);
        columnaMascara = int32_t(Inicio16(z.ox, z.paso * ms, MX, int32_t(mdu))) >> 16;
        mv = Inicio16(z.oy, z.paso * ms, MY, int32_t(mdu));
    }
    Bloqueo bloqueo(superficie);
    if (!bloqueo.Listo()) return;
    uint32_t v = z.V;
    for (int32_t i = 0; i < z.r.alto; ++i, v += uint32_t(z.du)) {
        uint16_t* destino = bloqueo.Pixel(z.r.x, z.r.y + i);
        const int32_t fila = int32_t(v >> 16);
        if (!enmascarado) {
            b(*im, fila, destino, z.r.ancho, int32_t(z.U), z.du, filaPaleta, nullptr, AcotaOpacidad(opacidad));
            continue;
        }
        int32_t oculta;
        if (escalaMascara == 1.0f) {
            oculta = mascara->RellenaFila(fila, int32_t(z.U >> 16), columnas, FilaMascara, nivelMascara);
        } else {
            oculta =
                mascara->RellenaFilaEscalada(int32_t(mv) >> 16, columnaMascara, columnas, FilaMascara, escalaMascara);
            mv += mdu;
        }
        if (oculta == 0)
            b(*im, fila, destino, z.r.ancho, int32_t(z.U), z.du, filaPaleta, FilaMascara, AcotaOpacidad(opacidad));
    }
}

void GELienzo::PintaImagenFondo(float px, float py, float escala, float fase, uint32_t colorRelleno, const GEImagen* im,
                                int32_t nivel, GEPaleta* paleta, uint32_t modo, int32_t opacidad,
                                GEMascaraOclusion* mascara, int32_t nivelMascara, float) const
{
    if (im == nullptr || im->GetAncho() == 0 || superficie == nullptr) return;
    if (!std::isfinite(fase)) return;
    const bool enmascarado = Activa(mascara);
    const uint16_t* filaPaleta;
    if (escala == 1.0f) {
        if (!std::isfinite(px) || !std::isfinite(py)) return;
        GERect r;
        int32_t ox, oy;
        const GERect rect{Satura(int64_t(Trunca(std::floor(px))) - im->hotX),
                          Satura(int64_t(Trunca(std::floor(py))) - im->hotY), im->GetAncho(), im->GetAlto()};
        if (!Recorta(r, ox, oy, rect)) return;
        if (!FilaPaleta(*im, paleta, nivel, filaPaleta)) return;
        const GEBlitter b = im->SeleccionaBlitter(modo, false, enmascarado);
        if (b == nullptr) return;
        if (enmascarado && RunDemasiadoLargo(r.ancho, Desplazamiento(nivelMascara, *mascara))) return;
        Bloqueo bloqueo(superficie);
        if (!bloqueo.Listo()) return;
        float p = fase + 2.0f * float(oy);
        for (int32_t i = 0; i < r.alto; ++i, p += 2.0f) {
            uint16_t* destino = bloqueo.Pixel(r.x, r.y + i);
            const int32_t fila = oy + i;
            const int32_t d = Onda(p);
            const bool desplazada = ox - d >= 0;
            const int32_t columna = desplazada ? ox - d : ox;
            if (enmascarado && mascara->RellenaFila(fila, columna, r.ancho, FilaMascara, nivelMascara) != 0) continue;
            const uint8_t* m = enmascarado ? FilaMascara : nullptr;
            if (desplazada) {
                b(*im, fila, destino, r.ancho, columna, 0, filaPaleta, m, AcotaOpacidad(opacidad));
                continue;
            }
            Rellena(destino, std::min(d, r.ancho), colorRelleno);
            if (r.ancho > d)
                b(*im, fila, destino + d, r.ancho - d, ox, 0, filaPaleta, m != nullptr ? m + d : nullptr,
                  AcotaOpacidad(opacidad));
        }
        return;
    }
    Zoom z;
    if (!PreparaZoom(*this, px, py, escala, im->GetAncho(), im->GetAlto(), im->hotX, im->hotY, z)) return;
    if (!FilaPaleta(*im, paleta, nivel, filaPaleta)) return;
    const GEBlitter b = im->SeleccionaBlitter(modo, true, enmascarado);
    if (b == nullptr) return;
    const int32_t columnas = ColumnasMascara(z);
    if (enmascarado && RunDemasiadoLargo(columnas, Desplazamiento(nivelMascara, *mascara))) return;
    Bloqueo bloqueo(superficie);
    if (!bloqueo.Listo()) return;
    float p = fase + float(z.V >> 16) * float(z.du) / 32768.0f;
    const float pasoFase = float(z.du) / 32768.0f;
    uint32_t v = z.V;
    for (int32_t i = 0; i < z.r.alto; ++i, v += uint32_t(z.du), p += pasoFase) {
        uint16_t* destino = bloqueo.Pixel(z.r.x, z.r.y + i);
        const int32_t fila = int32_t(v >> 16);
        const int32_t d = Onda(p);
        const int64_t desplazado = int64_t(z.U) - int64_t(d) * 65536;
        const uint32_t inicio = desplazado >= 0 ? uint32_t(desplazado) : z.U;
        if (enmascarado && mascara->RellenaFila(fila, int32_t(inicio >> 16), columnas, FilaMascara, nivelMascara) != 0)
            continue;
        const uint8_t* m = enmascarado ? FilaMascara : nullptr;
        if (desplazado >= 0) {
            b(*im, fila, destino, z.r.ancho, int32_t(inicio), z.du, filaPaleta, m, AcotaOpacidad(opacidad));
            continue;
        }
        Rellena(destino, std::min(d, z.r.ancho), colorRelleno);
        if (z.r.ancho > d)
            b(*im, fila, destino + d, z.r.ancho - d, int32_t(z.U), z.du, filaPaleta, m, AcotaOpacidad(opacidad));
    }
}

void GELienzo::PintaMascara(float px, float py, float escala, int32_t anchoMascara, int32_t altoMascara, uint32_t color,
                            GEMascaraOclusion* mascara, uint32_t modo) const
{
    if (superficie == nullptr || !Activa(mascara)) return;
    const PintorRelleno pintor = RellenaSpanMascara(modo);
    if (pintor == nullptr) return;
    GEEstadoRelleno e;
    e.color = (color & 0xFFFF) | (color << 16);
    e.filaMascara = FilaMascara;
    const int32_t desplazamiento = Desplazamiento(0, *mascara);
    if (escala == 1.0f) {
        if (!std::isfinite(px) || !std::isfinite(py)) return;
        GERect r;
        int32_t ox, oy;
        if (!Recorta(r, ox, oy, {Trunca(std::floor(px)), Trunca(std::floor(py)), anchoMascara, altoMascara})) return;
        Bloqueo bloqueo(superficie);
        if (!bloqueo.Listo() || RunDemasiadoLargo(r.ancho, desplazamiento)) return;
        e.dz = 0x10000;
        for (int32_t i = 0; i < r.alto; ++i) {
            if (mascara->RellenaFila(oy + i, ox, r.ancho, FilaMascara, 0) != 0) continue;
            e.destino = bloqueo.Pixel(r.x, r.y + i);
            e.cuenta = r.ancho;
            e.z = 0;
            pintor(e);
        }
        return;
    }
    Zoom z;
    if (!PreparaZoom(*this, px, py, escala, anchoMascara, altoMascara, 0, 0, z)) return;
    const int32_t columnas = ColumnasMascara(z);
    Bloqueo bloqueo(superficie);
    if (!bloqueo.Listo() || RunDemasiadoLargo(columnas, desplazamiento)) return;
    e.dz = z.du;
    uint32_t v = z.V;
    for (int32_t i = 0; i < z.r.alto; ++i, v += uint32_t(z.du)) {
        if (mascara->RellenaFila(int32_t(v >> 16), int32_t(z.U >> 16), columnas, FilaMascara, 0) != 0) continue;
        e.destino = bloqueo.Pixel(z.r.x, z.r.y + i);
        e.cuenta = z.r.ancho;
        e.z = int32_t(z.U & 0xFFFF);
        pintor(e);
    }
}

void GELienzo::CapturaEnImagen(GEImagen& im) const
{
    if (superficie == nullptr || ancho <= 0 || alto <= 0) return;
    if (!Bitmap16(im) || im.GetAncho() != ancho || im.GetAlto() != alto) {
        if (im.Crea(ancho, alto, 16) != 0) return;
    }
    im.hotX = im.hotY = 0;
    Bloqueo bloqueo(superficie);
    if (!bloqueo.Listo()) {
        im.Libera();
        return;
    }
    for (int32_t i = 0; i < alto; ++i) std::memcpy(FilaImagen(im, i), bloqueo.Pixel(x, y + i), size_t(ancho) * 2);
}

void GELienzo::CapturaRect(GEImagen* im, GERect& rect) const
{
    if (im == nullptr || im->GetAncho() == 0 || superficie == nullptr) return;
    rect.ancho = im->GetAncho();
    rect.alto = im->GetAlto();
    if (!Bitmap16(*im)) return;
    GERect r;
    int32_t ox, oy;
    if (!Recorta(r, ox, oy, rect)) return;
    Bloqueo bloqueo(superficie);
    if (!bloqueo.Listo()) {
        im->Libera();
        return;
    }
    for (int32_t i = 0; i < r.alto; ++i)
        std::memcpy(FilaImagen(*im, oy + i) + ox, bloqueo.Pixel(r.x, r.y + i), size_t(r.ancho) * 2);
}

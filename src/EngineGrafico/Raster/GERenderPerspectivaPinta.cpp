// Drawing the background from decoded copies of the blocks, one to one or enlarged.
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GELienzoBloqueo.h"
#include "EngineGrafico/Objetos3D/TablasColorFondo.h"
#include "EngineGrafico/Objetos3D/VistaCargaDinamica.h"
#include "EngineGrafico/Raster/GEProveedorBloques.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "EngineGrafico/Raster/GERenderPerspectivaComun.h"
#include "data/Configuracion.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace fondo;

void fondo::MezclaFila(uint16_t* destino, const uint16_t* origen, int32_t n)
{
    int32_t i = 0;
    // Pairs as 32-bit words when both rows share their 4-byte alignment.
    if (((reinterpret_cast<uintptr_t>(destino) ^ reinterpret_cast<uintptr_t>(origen)) & 3) == 0) {
        if ((reinterpret_cast<uintptr_t>(destino) & 3) != 0 && n > 0) {
            destino[0] = uint16_t(PromedioColor565(destino[0], origen[0]));
            i = 1;
        }
        for (; i + 1 < n; i += 2) {
            uint32_t d, s;
            std::memcpy(&d, destino + i, 4);
            std::memcpy(&s, origen + i, 4);
            d = PromedioColor565Par(d, s);
            std::memcpy(destino + i, &d, 4);
        }
    }
    for (; i < n; ++i) destino[i] = uint16_t(PromedioColor565(destino[i], origen[i]));
}

void fondo::RellenaNegro(uint16_t* destino, int32_t paso, int32_t ancho, int32_t alto)
{
    for (int32_t r = 0; r < alto; ++r) std::memset(destino + int64_t(r) * paso, 0, size_t(ancho) * 2);
}

bool GERenderPerspectiva::IsYUVDescomprimido()
{
    return g_Configuracion == nullptr || g_Configuracion->yuvDescomprimido;
}

const uint16_t* GERenderPerspectiva::TablaColor(bool noche) const
{
    TablasColorFondo* tablas = gestor != nullptr ? gestor->GetTablaColor(vista) : nullptr;
    return tablas != nullptr ? tablas->GetTabla(noche) : nullptr;
}

void GERenderPerspectiva::LlenaFilaBloques(int32_t filaBloque, int32_t primeraColumna, int32_t ultimaColumna)
{
    const size_t n = size_t(std::max(ultimaColumna - primeraColumna + 1, 0));
    if (filaBloques.size() < n) filaBloques.resize(n);
    if (n > 0) GetFilaBloques(filaBloques.data(), filaBloque, primeraColumna, ultimaColumna);
}

void GERenderPerspectiva::DescomprimeBloque(const uint16_t* tabla, BloqueFondo& bloque)
{
    bloque.tieneCeldas = 0;
    if (bloque.datos != nullptr)
        for (int32_t i = 0; i < 8; ++i) bloque.tieneCeldas |= bloque.datos[i] != 0 ? 1 : 0;
    if (!bloque.tieneCeldas || tabla == nullptr) {
        bloque.pixeles.reset();
        bloque.tablaPixeles = nullptr;
        return;
    }
    if (!bloque.pixeles) bloque.pixeles.reset(new (std::nothrow) uint16_t[BloqueFondo::NUM_PIXELES]);
    if (!bloque.pixeles) return;
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t c = 0; c < 8; ++c) {
            uint16_t* destino = bloque.pixeles.get() + r * 8 * 64 + c * 8;
            if (bloque.datos[r] & (0x80 >> c))
                DecodificaCelda(tabla, destino, 128, bloque.datos + 8 + (r * 8 + c) * TablasColorFondo::TAMANO_CELDA);
            else
                RellenaNegro(destino, 64, 8, 8);
        }
    bloque.tablaPixeles = tabla;
}

void GERenderPerspectiva::PreparaPixeles(const uint16_t* tabla, BloqueFondo& bloque)
{
    // Decoded with another table (the night toggle), the block is decoded again.
    if (bloque.datos != nullptr && (!bloque.pixeles || bloque.tablaPixeles != tabla)) DescomprimeBloque(tabla, bloque);
}

bool GERenderPerspectiva::Pinta(GELienzo& lienzo, float x, float y, bool noche)
{
    if (!creada || lienzo.superficie == nullptr) return false;
    if (aumento > 1.0f) return PintaAumentado(lienzo, x, y, noche, false);
    if (aumento == 1.0f) return Pinta1a1(lienzo, x, y, noche, false);
    return true;
}

bool GERenderPerspectiva::PintaMezcla(GELienzo& lienzo, float x, float y, bool noche)
{
    if (!creada || lienzo.superficie == nullptr) return false;
    if (!IsYUVDescomprimido()) {
        if (aumento > 1.0f) return PintaMezclaComprimidoAumentado(lienzo, x, y, noche);
        if (aumento == 1.0f) return PintaMezclaComprimido1a1(lienzo, x, y, noche);
        return true;
    }
    if (aumento > 1.0f) return PintaAumentado(lienzo, x, y, noche, true);
    if (aumento == 1.0f) return Pinta1a1(lienzo, x, y, noche, true);
    return true;
}

GERect GERenderPerspectiva::RectAumentado(float x, float y, int64_t& X, int64_t& Y) const
{
    const int64_t W = Trunca(float(anchoImagen) * aumento * 65536.0f);
    const int64_t H = Trunca(float(altoImagen) * aumento * 65536.0f);
    X = Trunca(x * 65536.0f);
    Y = Trunca(y * 65536.0f);
    GERect rect;
    rect.x = int32_t(X >> 16);
    rect.y = int32_t(Y >> 16);
    rect.ancho = int32_t(std::clamp<int64_t>(((X + W) >> 16) - (X >> 16), 0, INT32_MAX));
    rect.alto = int32_t(std::clamp<int64_t>(((Y + H) >> 16) - (Y >> 16), 0, INT32_MAX));
    return rect;
}

int64_t fondo::InicioFuente(int32_t corte, float paso, uint32_t pasoEntero, int64_t X)
{
    // Bits 16 to 47 of an unsigned 64-bit product of two 32-bit values.
    const uint64_t producto = uint64_t(pasoEntero) * uint64_t(0xFFFF - (X & 0xFFFF));
    return int64_t(Trunca(float(corte) * paso)) + int64_t(uint32_t(producto >> 16));
}

bool GERenderPerspectiva::PintaAumentado(GELienzo& lienzo, float x, float y, bool noche, bool mezcla)
{
    if (!creada || lienzo.superficie == nullptr) return false;
    const float pasoPantalla = 65536.0f / escalaPedida;
    const uint32_t pasoEntero = uint32_t(std::max(Trunca(pasoPantalla), 0));
    int64_t X, Y;
    GERect r;
    int32_t dx, dy;
    if (!lienzo.Recorta(r, dx, dy, RectAumentado(x, y, X, Y))) return true;
    const int64_t sx = InicioFuente(dx, pasoPantalla, pasoEntero, X);
    const int64_t sy = InicioFuente(dy, pasoPantalla, pasoEntero, Y);
    BloqueoLienzo bloqueo(lienzo.superficie);
    if (!bloqueo) return false;
    pintada = 1;
    uint16_t* destino = bloqueo.Pixel(r.x, r.y);
    const int32_t paso = bloqueo.Pitch() / 2;
    const float fx = float(sx) / 65536.0f, fy = float(sy) / 65536.0f;
    if (!IsYUVDescomprimido()) return CopiaComprimidosAumentados(destino, paso, fx, fy, r.ancho, r.alto, noche);
    if (mezcla) return MezclaBloquesAumentados(destino, paso, fx, fy, r.ancho, r.alto, noche);
    return CopiaBloquesAumentados(destino, paso, fx, fy, r.ancho, r.alto, noche);
}

bool GERenderPerspectiva::Pinta1a1(GELienzo& lienzo, float x, float y, bool noche, bool mezcla)
{
    if (!creada || lienzo.superficie == nullptr) return false;
    GERect rect{Trunca(x), Trunca(y), Trunca(float(anchoImagen) * invEscalaNivel),
                Trunca(float(altoImagen) * invEscalaNivel)};
    GERect r;
    int32_t dx, dy;
    if (!lienzo.Recorta(r, dx, dy, rect)) return true;
    BloqueoLienzo bloqueo(lienzo.superficie);
    if (!bloqueo) return false;
    pintada = 1;
    uint16_t* destino = bloqueo.Pixel(r.x, r.y);
    const int32_t paso = bloqueo.Pitch() / 2;
    const float fx = float(dx) * invEscalaNivel, fy = float(dy) * invEscalaNivel;
    if (!IsYUVDescomprimido()) return CopiaComprimidos1a1(destino, paso, fx, fy, r.ancho, r.alto, noche);
    if (mezcla) return MezclaBloques1a1(destino, paso, fx, fy, r.ancho, r.alto, noche);
    return CopiaBloques1a1(destino, paso, fx, fy, r.ancho, r.alto, noche);
}

bool GERenderPerspectiva::CopiaBloques1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_,
                                          int32_t alto_, bool noche)
{
    return Bloques1a1(destino, paso, x, y, ancho_, alto_, noche, false);
}

bool GERenderPerspectiva::MezclaBloques1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_,
                                           int32_t alto_, bool noche)
{
    return Bloques1a1(destino, paso, x, y, ancho_, alto_, noche, true);
}

bool GERenderPerspectiva::CopiaBloquesAumentados(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_,
                                                 int32_t alto_, bool noche)
{
    return BloquesAumentados(destino, paso, x, y, ancho_, alto_, noche, false);
}

bool GERenderPerspectiva::MezclaBloquesAumentados(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_,
                                                  int32_t alto_, bool noche)
{
    return BloquesAumentados(destino, paso, x, y, ancho_, alto_, noche, true);
}

bool GERenderPerspectiva::Geometria1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_, int32_t alto_,
                                       Area1a1& area) const
{
    if (destino == nullptr || paso == 0 || imagen == nullptr) return false;
    int64_t sx = Piso(x * escalaNivel), sy = Piso(y * escalaNivel);
    int64_t w = ancho_, h = alto_;
    if ((sx >> 6) > visibleX1 || (sy >> 6) > visibleY1 || ((sx + w) >> 6) < visibleX0 || ((sy + h) >> 6) < visibleY0)
        return false;
    if (sx < 0) {
        destino += -sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        destino += -sy * paso;
        h += sy;
        sy = 0;
    }
    if (w <= 0 || h <= 0) return false;
    const int64_t x1 = std::min<int64_t>(sx + w, anchoImagen), y1 = std::min<int64_t>(sy + h, altoImagen);
    if (sx >= x1 || sy >= y1) return false;
    area = Area1a1{destino, paso, int32_t(sx), int32_t(sy), int32_t(x1), int32_t(y1)};
    return true;
}

bool GERenderPerspectiva::Bloques1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_, int32_t alto_,
                                     bool noche, bool mezcla)
{
    Area1a1 a;
    if (!Geometria1a1(destino, paso, x, y, ancho_, alto_, a)) return false;
    const uint16_t* tabla = TablaColor(noche);
    const int32_t c0 = a.sx >> 6, c1 = (a.x1 - 1) >> 6, r0 = a.sy >> 6, r1 = (a.y1 - 1) >> 6;
    uint16_t* filaDestino = a.destino;
    for (int32_t br = r0; br <= r1; ++br) {
        LlenaFilaBloques(br, c0, c1);
        const int32_t desdeFila = br == r0 ? (a.sy & 63) : 0;
        const int32_t hastaFila = br == r1 && (a.y1 & 63) != 0 ? (a.y1 & 63) : 64;
        const int32_t filas = hastaFila - desdeFila;
        uint16_t* d = filaDestino;
        for (int32_t bc = c0; bc <= c1; ++bc) {
            const int32_t desdeCol = bc == c0 ? (a.sx & 63) : 0;
            const int32_t hastaCol = bc == c1 && (a.x1 & 63) != 0 ? (a.x1 & 63) : 64;
            const int32_t columnas = hastaCol - desdeCol;
            BloqueFondo* b = filaBloques[size_t(bc - c0)];
            if (b == nullptr) {
                RellenaNegro(d, a.paso, columnas, filas);
            } else {
                PreparaPixeles(tabla, *b);
                if (b->tieneCeldas && b->pixeles) {
                    const uint16_t* s = b->pixeles.get() + desdeFila * 64 + desdeCol;
                    for (int32_t r = 0; r < filas; ++r) {
                        uint16_t* fila_ = d + int64_t(r) * a.paso;
                        if (mezcla)
                            MezclaFila(fila_, s + r * 64, columnas);
                        else
                            std::memcpy(fila_, s + r * 64, size_t(columnas) * 2);
                    }
                }
            }
            d += columnas;
        }
        filaDestino += int64_t(filas) * a.paso;
    }
    return true;
}

bool GERenderPerspectiva::GeometriaAumentada(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_,
                                             int32_t alto_, AreaAumentada& a) const
{
    if (destino == nullptr || paso == 0 || imagen == nullptr || invAumento <= 0.0f) return false;
    const float pasoF = invAumento * 65536.0f;
    a.paso16 = Trunca(pasoF);
    if (a.paso16 <= 0) return false;
    const int64_t spanX = Trunca(float(ancho_) * pasoF), spanY = Trunca(float(alto_) * pasoF);
    a.sx = Piso(x * escalaNivel * 65536.0f);
    a.sy = Piso(y * escalaNivel * 65536.0f);
    a.ex = a.sx + spanX;
    a.ey = a.sy + spanY;
    if ((a.sx >> 22) > visibleX1 || (a.sy >> 22) > visibleY1 || (a.ex >> 22) < visibleX0 || (a.ey >> 22) < visibleY0)
        return false;
    int64_t corteX = 0, corteY = 0;
    if (a.sx < 0) {
        corteX = -a.sx;
        a.sx = 0;
    }
    if (a.sy < 0) {
        corteY = -a.sy;
        a.sy = 0;
    }
    a.ex = std::min<int64_t>(a.ex, int64_t(anchoImagen) << 16);
    a.ey = std::min<int64_t>(a.ey, int64_t(altoImagen) << 16);
    if (a.sx > a.ex || a.sy > a.ey) return false;
    a.c0 = int32_t(a.sx >> 22);
    a.c1 = int32_t(std::min<int64_t>(a.ex >> 22, int64_t(bloquesX) - 1));
    const int64_t saltaX = int64_t(Trunca(float(corteX) * aumento)) >> 16;
    const int64_t saltaY = int64_t(Trunca(float(corteY) * aumento)) >> 16;
    a.ancho = int32_t(ancho_ - saltaX);
    a.alto = int32_t(alto_ - saltaY);
    if (a.ancho <= 0 || a.alto <= 0) return false;
    a.destino = destino + saltaX + saltaY * paso;
    a.paso = paso;
    a.finY = std::min<int64_t>(a.sy + int64_t(a.paso16) * a.alto, a.ey);
    return true;
}

bool GERenderPerspectiva::BloquesAumentados(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_,
                                            int32_t alto_, bool noche, bool mezcla)
{
    AreaAumentada a;
    if (!GeometriaAumentada(destino, paso, x, y, ancho_, alto_, a)) return false;
    const uint16_t* tabla = TablaColor(noche);

    // Column runs, one per source block column, never past the last block column.
    tramosX.clear();
    int64_t x16 = ((a.sx >> 16) & 63) << 16;
    int32_t bloque = a.c0;
    tramosX.push_back(Tramo{0, 0, x16, bloque});
    for (int32_t t = 0; t < a.ancho; ++t) {
        if (x16 >= 0x400000) {
            x16 &= 0xFFFF;
            if (++bloque > a.c1) break;
            tramosX.push_back(Tramo{t, 0, x16, bloque});
        }
        ++tramosX.back().cuenta;
        x16 += a.paso16;
    }
    // Row runs, one per source block row.
    tramosY.clear();
    int64_t y16 = a.sy;
    for (int32_t t = 0; t < a.alto && y16 < a.finY; ++t, y16 += a.paso16) {
        if (tramosY.empty() || tramosY.back().bloque != (y16 >> 22)) tramosY.push_back(Tramo{t, 0, y16, y16 >> 22});
        ++tramosY.back().cuenta;
    }

    for (const Tramo& ty : tramosY) {
        LlenaFilaBloques(int32_t(ty.bloque), a.c0, a.c1);
        for (const Tramo& tx : tramosX) {
            BloqueFondo* b = filaBloques[size_t(tx.bloque - a.c0)];
            if (b == nullptr) continue;
            PreparaPixeles(tabla, *b);
            if (!b->tieneCeldas || !b->pixeles) continue;
            for (int64_t k = 0; k < ty.cuenta; ++k) {
                const int64_t filaFuente = ((ty.origen + k * a.paso16) >> 16) & 63;
                const uint16_t* s = b->pixeles.get() + filaFuente * 64;
                uint16_t* d = a.destino + (ty.inicio + k) * a.paso + tx.inicio;
                int64_t xf = tx.origen;
                if (mezcla) {
                    for (int64_t j = 0; j < tx.cuenta; ++j, xf += a.paso16)
                        d[j] = uint16_t(PromedioColor565(d[j], s[xf >> 16]));
                } else {
                    for (int64_t j = 0; j < tx.cuenta; ++j, xf += a.paso16) d[j] = s[xf >> 16];
                }
            }
        }
    }
    return true;
}

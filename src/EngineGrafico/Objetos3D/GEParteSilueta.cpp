#include "EngineGrafico/Objetos3D/GEParteSilueta.h"

#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/ParGlobal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// The index of "SILUETAS_CON_ALIAS" in the global parameters, looked up once for each table.
uint8_t AntialiasGlobal()
{
    static const ParGlobal* tabla = nullptr;
    static int32_t indice = -1;
    if (g_ParGlobal == nullptr) return 0;
    if (tabla != g_ParGlobal) {
        tabla = g_ParGlobal;
        indice = g_ParGlobal->BuscaDato("SILUETAS_CON_ALIAS");
    }
    return uint8_t(g_ParGlobal->GetDatoInt(indice, 0));
}

// Darkens a colour by n steps: red and blue one unit a step, green two, each stopping at 0.
uint16_t Oscurece(uint16_t c, int32_t n)
{
    if (n <= 0) return c;
    const int32_t r = std::max(0, int32_t(c >> 11) - n), g = std::max(0, int32_t((c >> 5) & 63) - 2 * n),
                  b = std::max(0, int32_t(c & 31) - n);
    return uint16_t((r << 11) | (g << 5) | b);
}

uint16_t MitadColor(uint16_t f) { return uint16_t((f >> 1) & 0x7BEF); }

// Marks the pixels of a source row that lie in opaque runs, at solido[x + 2] for source column x.
// The runs are read within the image's run data only.
void FilaSolida(const GEImagen& s, int32_t fila, bool de16, uint8_t* solido)
{
    const uint8_t* datos = s.GetDatos();
    const int64_t n = s.GetTamDatos();
    int64_t p = s.GetTablaFilas()[fila];
    const int64_t bytesPixel = de16 ? 2 : 1;
    int32_t x = 0;
    uint32_t tipo = 0;
    while (x < s.GetAncho() && p < n) {
        const int32_t largo = datos[p++];
        if (tipo != 0) {
            if (largo * bytesPixel > n - p) return;
            if (tipo == 2) std::memset(solido + 2 + x, 1, size_t(std::min(largo, s.GetAncho() - x)));
            p += largo * bytesPixel;
        }
        x += largo;
        tipo = (tipo + 1) & 3;
    }
}

// The runs of one outline row, as cycles of transparent, soft, opaque and soft runs of at most
// 255 pixels. With antialiasing a transparent run gives its last pixel to a soft pixel before an
// outline stretch, and the pixel after a stretch becomes a soft pixel.
void CodificaFilaContorno(const uint8_t* contorno, int32_t n, uint16_t f, uint16_t g, bool antialias,
                          std::vector<uint8_t>& salida)
{
    auto pixel = [&salida](uint16_t c) {
        salida.push_back(uint8_t(c & 0xFF));
        salida.push_back(uint8_t(c >> 8));
    };
    int32_t pos = 0;
    while (pos < n) {
        int32_t t = 0;
        while (pos + t < n && t < 255 && !contorno[pos + t]) ++t;
        int32_t suaveAntes = 0;
        if (antialias && t > 0 && pos + t < n && contorno[pos + t]) {
            --t;
            suaveAntes = 1;
        }
        salida.push_back(uint8_t(t));
        pos += t;
        salida.push_back(uint8_t(suaveAntes));
        if (suaveAntes) pixel(g);
        pos += suaveAntes;
        int32_t o = 0;
        while (pos + o < n && o < 255 && contorno[pos + o]) ++o;
        salida.push_back(uint8_t(o));
        for (int32_t i = 0; i < o; ++i) pixel(f);
        pos += o;
        const int32_t suaveDespues = antialias && o > 0 && o < 255 && pos < n && !contorno[pos] ? 1 : 0;
        salida.push_back(uint8_t(suaveDespues));
        if (suaveDespues) pixel(g);
        pos += suaveDespues;
    }
}

// Writes runs of kind `tipo` (cycling transparent, soft, opaque, soft) of 8-bit pixels, through
// empty runs of the other kinds up to it and in pieces of at most 255.
struct EscritorRuns8 {
    std::vector<uint8_t>& salida;
    uint32_t actual = 0;

    void Run(uint32_t tipo, int32_t largo)
    {
        while (largo > 0) {
            while (actual != tipo) Cuenta(0);
            const int32_t trozo = std::min(largo, 255);
            Cuenta(trozo);
            largo -= trozo;
        }
    }
    void Cuenta(int32_t largo)
    {
        salida.push_back(uint8_t(largo));
        if (actual != 0) salida.insert(salida.end(), size_t(largo), uint8_t(0));
        actual = (actual + 1) & 3;
    }
};

// The outline points of the shape, shared by every hook and emptied after each mask.
std::vector<PuntoContorno>& PuntosForma()
{
    static std::vector<PuntoContorno> puntos;
    return puntos;
}

int32_t TruncaSatura(float f)
{
    if (!(f == f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return int32_t(f);
}

}  // namespace

GEParteSilueta::~GEParteSilueta() { GEParteSilueta::Libera(); }

int32_t GEParteSilueta::Crea(int32_t modoNuevo)
{
    Libera();
    Reinicia();
    conMascara = 0;
    modo = modoNuevo;
    modoDibujo = 5;
    inicio = 0;
    nivel = 0;
    alturaMaxima = -1;
    escalaFija = 0;
    antialias = AntialiasGlobal();
    palabraTipo = kTipo;
    for (auto& c : contornos) c.reset();
    for (uint8_t& r : reconstruir) r = 0;
    creada = 1;
    return 0;
}

void GEParteSilueta::Libera()
{
    if (IsMostrada())
        for (auto& c : contornos) c.reset();
    flags = 0;
}

void GEParteSilueta::SetColor(int32_t r, int32_t g, int32_t b)
{
    color = uint16_t(((r & 0xF8) << 8) + ((g & 0xFC) << 3) + ((b & 0xFF) >> 3));
}

float GEParteSilueta::GetZoom() const { return 1.0f / std::bit_cast<float>(palabrasEscala[1]); }
float GEParteSilueta::GetZoomInverso() const { return std::bit_cast<float>(palabrasEscala[1]); }

void GEParteSilueta::CalculaVista(int32_t vista, const ContextoVista&, const float posicionObjeto[3], int32_t,
                                  const EscalaVista& escala, int32_t)
{
    if (!IsVistaValida(vista)) return;
    for (int i = 0; i < 3; ++i) posicion[i] = posicionObjeto[i];
    GuardaEscala(escala);
    rectVista[vista].ancho = 0;
    reconstruir[vista] = 1;
}

uint16_t GEParteSilueta::ColorFila(int32_t y, int32_t alto) const
{
    const int32_t i = alto + 1 - y;
    switch (modo) {
    case MODO_NIVEL: return nivel > 31 ? 0 : Oscurece(color, 31 - nivel);
    case MODO_BARRIDO: return i > inicio ? 0 : Oscurece(color, inicio - i);
    default: return 0;
    }
}

int32_t GEParteSilueta::Construye(int32_t vista, const GEImagen* s, bool pixeles16, bool fija)
{
    escalaFija = fija ? 1 : 0;
    if (!IsVistaValida(vista) || s == nullptr || s->GetAncho() <= 0 || s->GetAlto() <= 0) return 0;
    // Only run-length data that passed its check is read.
    if (s->GetTipo() != GEImagen::TIPO_RLE || !s->IsValidada()) return 0;
    const int32_t w = s->GetAncho(), h = s->GetAlto();
    const int32_t anchoSalida = w + 4, altoSalida = h + 2;
    // Three rows of solid flags in output columns, with a zero column on each side.
    std::vector<uint8_t> filas[3];
    std::vector<uint8_t> contorno, runs;
    std::vector<uint32_t> tabla;
    try {
        for (auto& f : filas) f.assign(size_t(anchoSalida) + 2, 0);
        contorno.resize(size_t(anchoSalida));
        tabla.resize(size_t(altoSalida));
        runs.reserve(size_t(altoSalida) * 8);
        const auto leeFila = [&](std::vector<uint8_t>& destino, int32_t filaFuente) {
            std::fill(destino.begin(), destino.end(), uint8_t(0));
            if (filaFuente >= 0 && filaFuente < h) FilaSolida(*s, filaFuente, pixeles16, destino.data() + 1);
        };
        // filas[0] above, [1] current, [2] below: source rows y - 2, y - 1 and y of output row y.
        leeFila(filas[1], -2);
        leeFila(filas[2], -1);
        for (int32_t y = 0; y < altoSalida; ++y) {
            std::swap(filas[0], filas[1]);
            std::swap(filas[1], filas[2]);
            leeFila(filas[2], y);
            const uint8_t* arriba = filas[0].data() + 1;
            const uint8_t* actual = filas[1].data() + 1;
            const uint8_t* abajo = filas[2].data() + 1;
            for (int32_t x = 0; x < anchoSalida; ++x)
                contorno[size_t(x)] =
                    !actual[x] && ((x > 0 && actual[x - 1]) || actual[x + 1] || arriba[x] || abajo[x]) ? 1 : 0;
            const uint16_t f = ColorFila(y, h);
            tabla[size_t(y)] = uint32_t(runs.size());
            CodificaFilaContorno(contorno.data(), anchoSalida, f, MitadColor(f), antialias != 0, runs);
            if (runs.size() > size_t(INT32_MAX) / 2) throw std::bad_alloc();
        }
    } catch (const std::exception&) {
        // No partial outline is ever drawn.
        contornos[vista].reset();
        return 0;
    }
    const int32_t bytes = int32_t(runs.size());
    std::unique_ptr<GEImagenRLE16>& o = contornos[vista];
    if (o != nullptr) {
        if (o->ReutilizaRLE(anchoSalida, altoSalida, bytes) != 0) o->CreaRLE(anchoSalida, altoSalida, bytes);
    } else {
        o.reset(new (std::nothrow) GEImagenRLE16);
        if (o == nullptr) return 0;
        o->CreaRLE(anchoSalida, altoSalida, bytes);
    }
    if (o->GetAncho() == 0 || o->GetBloque() == nullptr) return 0;
    o->hotX = s->hotX + 2;
    o->hotY = s->hotY + 1;
    std::memcpy(o->GetTablaFilas(), tabla.data(), tabla.size() * 4);
    std::memcpy(o->GetDatos(), runs.data(), runs.size());
    o->ValidaRLE();
    alturaMaxima = std::max(alturaMaxima, altoSalida);
    reconstruir[vista] = 0;
    return 0;
}

bool GEParteSilueta::Prepara(GELienzo&, int32_t vista, const ContextoVista& contexto, const OrigenVista&,
                             uint32_t modoNivel, bool)
{
    if (!IsVistaValida(vista)) return true;
    if (gancho != nullptr && contexto.transformacion != nullptr)
        gancho->Actualiza(*contexto.transformacion, vista, nullptr, true);
    float s2[2] = {0.0f, 0.0f};
    if (contexto.transformacion != nullptr) contexto.transformacion->Proyecta(s2, posicion);
    const int32_t s = escalaFija ? 0 : std::clamp(int32_t(modoNivel & 0xFFu), 0, 15);
    escalaVista[vista] = s;
    if (reconstruir[vista]) contornos[vista].reset();
    const GEImagenRLE16* o = contornos[vista].get();
    if (o == nullptr || o->GetAncho() == 0) {
        rectVista[vista].ancho = 0;
        return true;
    }
    const float x = s2[0] - float(int64_t(o->hotX) << s), y = s2[1] - float(int64_t(o->hotY) << s);
    const float z = GetZoom();
    rectVista[vista] = {TruncaSatura(std::floor(x)), TruncaSatura(std::floor(y)), o->GetAncho() << s,
                        o->GetAlto() << s};
    rectDibujo[vista] = {TruncaSatura(std::floor(x * z)), TruncaSatura(std::floor(y * z)),
                         TruncaSatura(float(o->GetAncho()) * z) << s, TruncaSatura(float(o->GetAlto()) * z) << s};
    return true;
}

void GEParteSilueta::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& origen,
                           GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || rectVista[vista].ancho == 0 || contornos[vista] == nullptr) return;
    const GEImagenRLE16& o = *contornos[vista];
    const int32_t s = escalaVista[vista];
    const float x = (float(int64_t(o.hotX) << s) + float(rectVista[vista].x) - origen.x) * origen.zoom;
    const float y = (float(int64_t(o.hotY) << s) + float(rectVista[vista].y) - origen.y) * origen.zoom;
    const float escala = float(1 << s) * GetZoomInverso() * origen.zoom;
    if (mascara != nullptr && mascara->IsActiva() && conMascara)
        lienzo.PintaImagenEscalada(x, y, escala, &o, 0, nullptr, uint32_t(modoDibujo), 32, mascara, 0, GetZoom());
    else
        lienzo.PintaImagenEscalada(x, y, escala, &o, 0, nullptr, uint32_t(modoDibujo), 0, nullptr);
}

int32_t GEGanchoSilueta::Actualiza(const GETransformacion& transformacion, int32_t vista, const GEImagen* imagen,
                                   bool fija)
{
    if (silueta == nullptr) return 0;
    if (modo == MODO_IMAGEN) {
        if (imagen != nullptr && imagen->GetTipo() == GEImagen::TIPO_RLE)
            silueta->Construye(vista, imagen, (imagen->GetFlags() & GEImagen::FLAG_16BITS) != 0, fija);
    } else if (modo == MODO_FORMA) {
        GEImagenRLE mascara;
        if (CreaMascaraForma(forma, transformacion, mascara) == 0) silueta->Construye(vista, &mascara, false, true);
    }
    return 0;
}

int32_t GEGanchoSilueta::CreaMascaraForma(const GEFormaContorno* forma, const GETransformacion& transformacion,
                                          GEImagen& imagen)
{
    if (forma == nullptr) return 1;
    std::vector<PuntoContorno>& puntos = PuntosForma();
    struct Vacia {
        std::vector<PuntoContorno>& p;
        ~Vacia() { std::vector<PuntoContorno>().swap(p); }
    } vacia{puntos};
    try {
        forma->ListaContorno(transformacion, puntos);
    } catch (const std::exception&) {
        return 1;
    }
    if (puntos.size() < 3) return 1;
    float minX = puntos[0].x, maxX = puntos[0].x, minY = puntos[0].y, maxY = puntos[0].y;
    for (const PuntoContorno& p : puntos) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return 1;
    float posicion[3];
    forma->GetPosicion(posicion);
    float p[2];
    transformacion.Proyecta(p, posicion);
    const int32_t w = TruncaSatura(maxX - minX + 1.0f), h = TruncaSatura(maxY - minY + 1.0f);
    // A mask wider or taller than any image may be is not made.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return 1;

    std::vector<int32_t> minimo, maximo;
    std::vector<uint8_t> runs;
    std::vector<uint32_t> tabla;
    try {
        minimo.assign(size_t(h), 10000);
        maximo.assign(size_t(h), -10000);
        tabla.resize(size_t(h));
        runs.reserve(size_t(h) * 8);
        const size_t n = puntos.size();
        for (size_t k = 0; k < n; ++k) {
            const PuntoContorno& a = puntos[k == 0 ? n - 1 : k - 1];
            const PuntoContorno& b = puntos[k == 0 ? 0 : k];
            int32_t xa = TruncaSatura(a.x - minX), ya = TruncaSatura(a.y - minY);
            int32_t xb = TruncaSatura(b.x - minX), yb = TruncaSatura(b.y - minY);
            if (ya == yb) continue;
            if (yb < ya) {
                std::swap(xa, xb);
                std::swap(ya, yb);
            }
            int64_t x = int64_t(xa) << 16;
            const int64_t paso = (int64_t(xb - xa) << 16) / (yb - ya);
            for (int32_t y = ya; y <= yb; ++y, x += paso) {
                if (y < 0 || y >= h) continue;
                const int32_t X = x < 0 ? 0 : int32_t(std::min<int64_t>(x >> 16, w - 1));
                minimo[size_t(y)] = std::min(minimo[size_t(y)], X);
                maximo[size_t(y)] = std::max(maximo[size_t(y)], X);
            }
        }
        for (int32_t y = 0; y < h; ++y) {
            tabla[size_t(y)] = uint32_t(runs.size());
            EscritorRuns8 e{runs};
            if (minimo[size_t(y)] > maximo[size_t(y)]) {
                e.Run(0, w);
                continue;
            }
            e.Run(0, minimo[size_t(y)]);
            e.Run(2, maximo[size_t(y)] - minimo[size_t(y)]);
            e.Run(0, w - maximo[size_t(y)]);
        }
        if (runs.size() > size_t(INT32_MAX) / 2) return 1;
    } catch (const std::exception&) {
        return 1;
    }
    if (imagen.CreaRLEDirectorio(w, h, int32_t(runs.size())) != 0) return 1;
    std::memcpy(imagen.GetTablaFilas(), tabla.data(), tabla.size() * 4);
    std::memcpy(imagen.GetDatos(), runs.data(), runs.size());
    imagen.hotX = TruncaSatura(p[0] - minX);
    imagen.hotY = TruncaSatura(p[1] - minY);
    return imagen.ValidaRLE();
}

#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"

#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/SistemaFicheros.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace {
constexpr int32_t kTamCabeceraElemento = 48;
constexpr int32_t kTamCabeceraFrame = 20;
}  // namespace

void GEImagenRLC::Libera()
{
    frames.clear();
    cargado = false;
}

int32_t GEImagenRLC::Lee(Fichero* f)
{
    Libera();
    if (f == nullptr) return 1;
    uint8_t c[kTamCabeceraElemento];
    if (!LeeTodo(*f, c, sizeof c) || std::memcmp(c, "rlcS", 4) != 0) return 1;
    const uint32_t n = LeeU32(c + 36);
    const float px = std::bit_cast<float>(LeeU32(c + 40)), py = std::bit_cast<float>(LeeU32(c + 44));
    // A position that is not a number could never be drawn; a count the stream cannot hold is refused.
    if (!std::isfinite(px) || !std::isfinite(py) || !Quedan(*f, uint64_t(n) * kTamCabeceraFrame)) return 1;
    std::memcpy(nombre, c + 4, 32);
    nombre[32] = 0;
    x = px;
    y = py;
    posicion = 1.0f;
    modo = REPITE_EXTREMOS;
    frames.resize(n);
    for (auto& frame : frames) {
        frame = std::make_unique<GEImagenRLC16>();
        if (frame->Carga(f) != 0) {
            Libera();
            return 1;
        }
        frame->hotX = frame->hotY = 0;
    }
    cargado = true;
    return 0;
}

bool GEImagenRLC::GetPosicion(float& p, int32_t& m) const
{
    if (cargado) p = posicion, m = modo;
    return true;
}

bool GEImagenRLC::SetPosicion(float p, int32_t m)
{
    if (cargado) posicion = p, modo = m;
    return true;
}

int32_t GEImagenRLC::GetIndiceFrame() const
{
    if (!cargado) return -1;
    const float limite = 2147483520.0f;  // positions beyond the 32-bit range count as its ends
    const int64_t p = std::isnan(posicion) ? 0 : static_cast<int64_t>(std::fmax(-limite, std::fmin(posicion, limite)));
    const int64_t n = static_cast<int64_t>(frames.size());
    if (p >= 0 && p < n) return static_cast<int32_t>(p);
    if (n == 0) return static_cast<int32_t>(p);
    switch (modo) {
    case REPITE_EXTREMOS: return p < 0 ? 0 : static_cast<int32_t>(n - 1);
    case REPITE_VAIVEN: {
        if (p >= 0) {
            const int64_t q = p % (2 * n);
            return static_cast<int32_t>(q < n ? q : 2 * n - q - 1);
        }
        const int64_t g = (-p) % (2 * n);
        return static_cast<int32_t>(n - (g < n ? g : 2 * n - g - 1) - 1);
    }
    case REPITE_CICLO: return static_cast<int32_t>(p >= 0 ? p % n : n - ((-p) % n) - 1);
    default: return static_cast<int32_t>(p);
    }
}

const GEImagenRLC16* GEImagenRLC::GetFrameActual() const
{
    const int32_t i = GetIndiceFrame();
    return i >= 0 && i < GetNumFrames() ? frames[size_t(i)].get() : nullptr;
}

void GEImagenesRLC::Libera()
{
    elementos.clear();
    fondo.Libera();
    cargado = false;
}

int32_t GEImagenesRLC::Lee(Fichero* f)
{
    Libera();
    if (f == nullptr) return 1;
    uint8_t c[16];
    if (!LeeTodo(*f, c, sizeof c) || std::memcmp(c, "rlcA", 4) != 0) return 1;
    const int32_t w = LeeI32(c + 4), h = LeeI32(c + 8);
    const uint32_t e = LeeU32(c + 12);
    if (w <= 0 || h <= 0 || !Quedan(*f, 2 * uint64_t(w) * uint64_t(h) + uint64_t(e) * kTamCabeceraElemento) ||
        fondo.Crea(w, h, 16) != 0)
        return 1;
    cargado = true;
    for (int32_t fila = 0; fila < h; ++fila)
        if (!LeeTodo(*f, fondo.GetDatos() + fondo.GetTablaFilas()[fila], 2 * size_t(w))) {
            Libera();
            return 1;
        }
    elementos.resize(e);
    for (auto& elemento : elementos) {
        elemento = std::make_unique<GEImagenRLC>();
        if (elemento->Lee(f) != 0) {
            Libera();
            return 1;
        }
    }
    return 0;
}

int32_t GEImagenesRLC::Carga(const char* nombre, const char* carpetaDisco)
{
    Libera();
    if (g_SistemaFicheros == nullptr || nombre == nullptr) return 1;
    Fichero* f = g_SistemaFicheros->Abre(nombre, MODO_LECTURA);
    if (f == nullptr && carpetaDisco != nullptr)
        f = g_SistemaFicheros->AbreDirecto((std::string(carpetaDisco) + nombre).c_str(), MODO_LECTURA);
    if (f == nullptr) return 1;
    const int32_t resultado = Lee(f);
    g_SistemaFicheros->CierraFichero(f);
    return resultado;
}

bool GEImagenesRLC::Pinta(GELienzo& lienzo, float x, float y) const
{
    if (!cargado) return true;
    lienzo.PintaImagenEscalada(x, y, 1.0f, &fondo, 0, nullptr, 1, 32);
    bool faltan = false;
    for (const auto& e : elementos) {
        if (!e->IsCargado()) {
            faltan = true;
            continue;
        }
        if (const GEImagenRLC16* frame = e->GetFrameActual())
            lienzo.PintaImagenEscalada(e->x + x, e->y + y, 1.0f, frame, 0, nullptr, 1, 32);
    }
    return faltan;
}

int32_t GEImagenesRLC::BuscaElemento(const char* nombre) const
{
    if (!cargado) return -1;
    for (size_t i = 0; i < elementos.size(); ++i)
        if (NombresIguales32(elementos[i]->GetNombre(), nombre)) return static_cast<int32_t>(i);
    return -1;
}

ReceptorProgresoCarga g_ReceptorProgresoCarga = nullptr;

void MuestraProgresoCarga(int32_t porcentaje)
{
    if (g_ReceptorProgresoCarga != nullptr) g_ReceptorProgresoCarga(porcentaje);
}

GERect RectDesdeEsquinas(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    return {x0, y0, static_cast<int32_t>(uint32_t(x1) - uint32_t(x0) + 1u),
            static_cast<int32_t>(uint32_t(y1) - uint32_t(y0) + 1u)};
}

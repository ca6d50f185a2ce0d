#include "EngineGrafico/Escena/GEMarcas.h"

#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {

GEPaleta* g_Paleta = nullptr;
int32_t g_UsosPaleta = 0;
// The shared palette's colours through each colour filter asked for, made on demand and freed
// with the shared palette (mark images point at them, so none goes before).
struct PaletaFiltro {
    const GEFiltroColor* filtro;
    GEPaleta* paleta;
};
std::vector<PaletaFiltro> g_Filtradas;

// The marks' 17 colours in 16 levels (9 set per level), each colour passed through the filter
// when one is given.
void LlenaPaletaMarcas(GEPaleta& p, const GEFiltroColor* filtro)
{
    for (int32_t i = 0; i < 16; ++i) {
        const int32_t o = 98 * (i + 1), a = 146 * (i + 1);
        int32_t rgb[9][3] = {{0, 0, 0},
                             {o / 16, o / 16, o / 16},
                             {a / 16, a / 16, a / 16},
                             {o / 32, o / 32, o / 32},
                             {a / 32, a / 32, a / 32},
                             {o / 16, o / 16, o / 32},
                             {a / 16, a / 16, a / 32},
                             {o / 32, o / 32, o / 64},
                             {a / 32, a / 32, a / 64}};
        for (int32_t c = 0; c < 9; ++c) {
            if (filtro != nullptr) {
                filtro->Aplica(rgb[c][0], rgb[c][1], rgb[c][2], 1.0f);
                for (int32_t& v : rgb[c]) v = std::clamp(v, 0, 255);
            }
            p.SetColorNivel(i, c, uint16_t(g_FormatoRGB565.Empaqueta(rgb[c][0], rgb[c][1], rgb[c][2])));
        }
    }
}

// A new palette of the marks' colours (through the filter when one is given); null when it cannot
// be had.
GEPaleta* CreaPaletaMarcas(const GEFiltroColor* filtro)
{
    auto* p = new (std::nothrow) GEPaleta;
    if (p == nullptr || p->Crea(17, 16) != 0) {
        delete p;
        return nullptr;
    }
    // The levels are made here, not by the screen's converter.
    p->conversor = nullptr;
    LlenaPaletaMarcas(*p, filtro);
    return p;
}

ImagenHuella g_Huellas[16];
bool g_HuellasHechas = false;

// Rows 2 to 5 of the three drawn footprints; the others are empty.
constexpr uint8_t kBases[3][4][8] = {
    {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 2, 2, 1, 0, 0}, {0, 0, 1, 2, 2, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 1, 2, 2, 1, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 0, 1, 2, 1, 0, 0}, {0, 0, 1, 2, 1, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 0}},
};

// The source pixel (row, column) of pixel (r, c) of footprint picture p (3 to 15).
std::pair<int32_t, int32_t> Origen(int32_t p, int32_t r, int32_t c)
{
    switch (p) {
    case 3: return {7 - c, 7 - r};
    case 4:
    case 6:
    case 13: return {7 - c, r};
    case 5:
    case 12:
    case 14: return {c, 7 - r};
    case 7: return {r, 7 - c};
    case 8:
    case 9:
    case 10: return {7 - r, 7 - c};
    case 11: return {c, r};
    default: return {7 - r, c};
    }
}

// Cuts a picture to the smallest box holding its non-zero pixels.
void Recorta(ImagenHuella& h)
{
    int32_t x0 = 8, y0 = 8, x1 = -1, y1 = -1;
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            if (h.pixeles[y * 8 + x] != 0)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return;
    uint8_t recortada[64] = {};
    const int32_t w = x1 - x0 + 1, alto = y1 - y0 + 1;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < w; ++x) recortada[y * w + x] = h.pixeles[(y + y0) * 8 + x + x0];
    std::memcpy(h.pixeles, recortada, 64);
    h.ancho = w;
    h.alto = alto;
    h.hotX -= x0;
    h.hotY -= y0;
}

void HazHuellas()
{
    if (g_HuellasHechas) return;
    for (int32_t p = 0; p < 3; ++p) {
        ImagenHuella& h = g_Huellas[p];
        for (int32_t y = 0; y < 4; ++y) std::memcpy(h.pixeles + (y + 2) * 8, kBases[p][y], 8);
    }
    for (int32_t p = 3; p < 16; ++p) {
        const ImagenHuella& fuente = g_Huellas[p % 2 == 1 ? 1 : p % 4 == 0 ? 0 : 2];
        ImagenHuella& h = g_Huellas[p];
        for (int32_t r = 0; r < 8; ++r)
            for (int32_t c = 0; c < 8; ++c) {
                const auto [fr, fc] = Origen(p, r, c);
                h.pixeles[r * 8 + c] = fuente.pixeles[fr * 8 + fc];
                if (fr == fuente.hotY && fc == fuente.hotX) h.hotX = c, h.hotY = r;
            }
    }
    for (ImagenHuella& h : g_Huellas) Recorta(h);
    g_HuellasHechas = true;
}

int32_t Redondea(float v)
{
    if (!std::isfinite(v)) return 0;
    const double r = std::round(double(v));
    return r <= -2147483648.0 ? INT32_MIN : r >= 2147483647.0 ? INT32_MAX : int32_t(r);
}

// The screen point of a world position in a view; false without a transform.
bool Proyecta(const ContextoVista& c, const float p[3], int32_t& x, int32_t& y)
{
    if (c.transformacion == nullptr) return false;
    float s[2];
    c.transformacion->Proyecta(s, p);
    x = Redondea(s[0]);
    y = Redondea(s[1]);
    return true;
}

// Clears the pixels an occlusion mask covers (code 2) and softens those it half covers (1).
void Corta(VistaMarca& vm, GEMascaraOclusion* mascara)
{
    if (mascara == nullptr || !mascara->IsActiva() || vm.imagen == nullptr) return;
    mascara->Prepara(vm.rect);
    const int32_t w = vm.imagen->GetAncho();
    std::vector<uint8_t> codigos(static_cast<size_t>(w));
    for (int32_t r = 0; r < vm.imagen->GetAlto(); ++r) {
        uint8_t* fila = vm.imagen->GetDatos() + vm.imagen->GetTablaFilas()[r];
        if (mascara->RellenaFila(r, 0, w, codigos.data(), 0) != 0) {
            std::memset(fila, 0, size_t(w));
            continue;
        }
        for (int32_t x = 0; x < w; ++x) {
            if (fila[x] == 0) continue;
            if (codigos[size_t(x)] == 2)
                fila[x] = 0;
            else if (codigos[size_t(x)] == 1)
                fila[x] = 1;
        }
    }
}

}  // namespace

int32_t GEMarcaHuella::ColocaVista(int32_t vista, const ContextoVista& contexto)
{
    int32_t x, y;
    if (!IsVistaValida(vista) || !Proyecta(contexto, posicion, x, y)) return 1;
    sector[vista] = GEMarcas::SectorHuella(rumbo, contexto.rotacion);
    const ImagenHuella& h = GEMarcas::GetImagenHuella(sector[vista]);
    GetVista(vista).rect = {x - h.hotX, y - h.hotY, h.ancho, h.alto};
    return 0;
}

int32_t GEMarcaHuella::PreparaVista(int32_t vista, GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista)) return 1;
    VistaMarca& vm = GetVista(vista);
    const ImagenHuella& h = GEMarcas::GetImagenHuella(sector[vista]);
    vm.rect.ancho = h.ancho;
    vm.rect.alto = h.alto;
    if (CreaImagenMarca(vm, GEMarcas::GetPaleta()) != 0) return 1;
    for (int32_t r = 0; r < h.alto; ++r) {
        uint8_t* fila = vm.imagen->GetDatos() + vm.imagen->GetTablaFilas()[r];
        for (int32_t x = 0; x < h.ancho; ++x) {
            const uint8_t v = h.pixeles[r * h.ancho + x];
            fila[x] = v != 0 ? uint8_t(v + sombra) : 0;
        }
    }
    Corta(vm, mascara);
    vm.estado = 1;
    return 0;
}

int32_t GEMarcaImagen::ColocaVista(int32_t vista, const ContextoVista& contexto)
{
    int32_t x, y;
    if (imagen == nullptr || imagen->GetAncho() == 0 || !IsVistaValida(vista) || !Proyecta(contexto, posicion, x, y))
        return 1;
    GetVista(vista).rect = {x - imagen->hotX, y - imagen->hotY, imagen->GetAncho(), imagen->GetAlto()};
    return 0;
}

int32_t GEMarcaImagen::PreparaVista(int32_t vista, GEMascaraOclusion* mascara)
{
    if (imagen == nullptr || imagen->GetAncho() == 0 || !IsVistaValida(vista)) return 1;
    VistaMarca& vm = GetVista(vista);
    vm.rect.ancho = imagen->GetAncho();
    vm.rect.alto = imagen->GetAlto();
    if (CreaImagenMarca(vm, GEMarcas::GetPaleta()) != 0) return 1;
    const bool indices = imagen->GetTipo() == GEImagen::TIPO_BITMAP && imagen->BytesPixel() == 1;
    for (int32_t r = 0; r < vm.rect.alto; ++r) {
        uint8_t* fila = vm.imagen->GetDatos() + vm.imagen->GetTablaFilas()[r];
        if (indices)
            std::memcpy(fila, imagen->GetDatos() + imagen->GetTablaFilas()[r], size_t(vm.rect.ancho));
        else
            imagen->LeeFila(fila, r, 0, vm.rect.ancho);
    }
    Corta(vm, mascara);
    vm.estado = 1;
    return 0;
}

GEPaleta* GEMarcas::GetPaleta() { return g_Paleta; }

GEPaleta* GEMarcas::GetPaletaFiltrada(const GEFiltroColor* filtro)
{
    if (g_Paleta == nullptr || filtro == nullptr || !filtro->IsCreado()) return g_Paleta;
    for (const PaletaFiltro& f : g_Filtradas)
        if (f.filtro == filtro) return f.paleta;
    GEPaleta* nueva = CreaPaletaMarcas(filtro);
    if (nueva == nullptr) return g_Paleta;
    try {
        g_Filtradas.push_back({filtro, nueva});
    } catch (const std::bad_alloc&) {
        delete nueva;
        return g_Paleta;
    }
    return nueva;
}

void GEMarcas::ActualizaFiltro(const GEFiltroColor* filtro)
{
    for (PaletaFiltro& f : g_Filtradas)
        if (f.filtro == filtro && filtro->IsCreado()) LlenaPaletaMarcas(*f.paleta, filtro);
}

const ImagenHuella& GEMarcas::GetImagenHuella(int32_t sector)
{
    HazHuellas();
    return g_Huellas[std::clamp(sector, 0, 15)];
}

int32_t GEMarcas::SectorHuella(int32_t rumbo, int32_t rotacionVista)
{
    const uint32_t delta = uint32_t(rumbo) - uint32_t(rotacionVista);
    const double grados = double(delta) * 360.0 / 4294967296.0;
    const int32_t a = int32_t(180.0 - grados);
    int32_t s = 11 - a;
    if (s < 0) s += 360;
    return std::clamp(s * 2 / 45, 0, 15);
}

int32_t GEMarcas::Inicia()
{
    Libera();
    if (g_Paleta == nullptr) {
        g_Paleta = CreaPaletaMarcas(nullptr);
        if (g_Paleta == nullptr) return 1;
    }
    ++g_UsosPaleta;
    conPaleta = true;
    iniciado = true;
    return 0;
}

void GEMarcas::Libera()
{
    for (Lista* l : {&huellas, &imagenes}) {
        l->marcas.clear();
        l->cuenta = 0;
    }
    if (conPaleta && --g_UsosPaleta == 0) {
        delete g_Paleta;
        g_Paleta = nullptr;
        for (PaletaFiltro& f : g_Filtradas) delete f.paleta;
        g_Filtradas.clear();
    }
    conPaleta = false;
    iniciado = false;
}

int32_t GEMarcas::Hueco(Lista& l, int32_t maximo)
{
    if (l.cuenta < maximo) {
        if (int32_t(l.marcas.size()) <= l.cuenta) {
            if (l.marcas.size() == l.marcas.capacity()) l.marcas.reserve(l.marcas.size() + PASO);
            l.marcas.emplace_back();
        }
        return l.cuenta++;
    }
    // Replaced: the mark with the least life left among those that age, else the oldest of the
    // ageless ones (the most negative life); the first one found on a tie.
    int32_t elegida = -1;
    for (int32_t i = 0; i < l.cuenta; ++i) {
        const int32_t v = l.marcas[size_t(i)]->valor;
        if (v < 0) continue;
        if (elegida < 0 || v < l.marcas[size_t(elegida)]->valor) elegida = i;
    }
    if (elegida < 0)
        for (int32_t i = 0; i < l.cuenta; ++i)
            if (elegida < 0 || l.marcas[size_t(i)]->valor < l.marcas[size_t(elegida)]->valor) elegida = i;
    l.marcas[size_t(elegida)]->Libera();
    return elegida;
}

int32_t GEMarcas::AnadeMarca(const float posicion[3], int32_t rumbo, int32_t sombra, int32_t vida)
{
    if (!iniciado) return 1;
    HazHuellas();
    const int32_t i = Hueco(huellas, MAX_HUELLAS);
    std::unique_ptr<GEMarca>& m = huellas.marcas[size_t(i)];
    if (!m) m.reset(new (std::nothrow) GEMarcaHuella);
    if (!m) {
        std::swap(huellas.marcas[size_t(i)], huellas.marcas[size_t(huellas.cuenta - 1)]);
        --huellas.cuenta;
        return 1;
    }
    auto* h = static_cast<GEMarcaHuella*>(m.get());
    h->Crea(this, posicion, uint32_t(rumbo), vida);
    h->rumbo = rumbo;
    h->sombra = sombra;
    return 0;
}

int32_t GEMarcas::AnadeMarcaImagen(const float posicion[3], const GEImagen* imagen, int32_t vida)
{
    if (!iniciado) return 1;
    const int32_t i = Hueco(imagenes, MAX_IMAGENES);
    std::unique_ptr<GEMarca>& m = imagenes.marcas[size_t(i)];
    if (!m) m.reset(new (std::nothrow) GEMarcaImagen);
    if (!m) {
        std::swap(imagenes.marcas[size_t(i)], imagenes.marcas[size_t(imagenes.cuenta - 1)]);
        --imagenes.cuenta;
        return 1;
    }
    auto* mi = static_cast<GEMarcaImagen*>(m.get());
    mi->Crea(this, posicion, 0, vida);
    mi->imagen = imagen;
    return 0;
}

void GEMarcas::Envejece(Lista& l, int32_t ticks)
{
    for (int32_t i = 0; i < l.cuenta;) {
        GEMarca& m = *l.marcas[size_t(i)];
        const int32_t antes = m.valor;
        m.valor = int32_t(std::clamp<int64_t>(int64_t(antes) - ticks, INT32_MIN, INT32_MAX));
        if (antes >= 0 && m.valor <= 0) {
            m.Libera();
            std::swap(l.marcas[size_t(i)], l.marcas[size_t(l.cuenta - 1)]);
            --l.cuenta;
        } else {
            ++i;
        }
    }
}

void GEMarcas::Envejece(int32_t ticks)
{
    Envejece(huellas, ticks);
    Envejece(imagenes, ticks);
}

void GEMarcas::PintaVista(GELienzo& lienzo, const GERect& rect, int32_t vista, const OrigenVista& origen) const
{
    if (rect.ancho <= 0 || rect.alto <= 0 || !IsVistaValida(vista)) return;
    for (const Lista* l : {&huellas, &imagenes})
        for (int32_t i = 0; i < l->cuenta; ++i) {
            GEMarca& m = *l->marcas[size_t(i)];
            GERect r;
            if (m.GetVista(vista).imagen != nullptr && m.GetRectVista(r, vista) && IsRectsSolapados(r, rect))
                m.PintaVista(lienzo, vista, origen);
        }
}

void GEMarcas::LiberaVistas()
{
    for (Lista* l : {&huellas, &imagenes})
        for (int32_t i = 0; i < l->cuenta; ++i) l->marcas[size_t(i)]->LiberaImagenes();
}

GEMarcaHuella* GEMarcas::GetHuella(int32_t i) const
{
    return i >= 0 && i < huellas.cuenta ? static_cast<GEMarcaHuella*>(huellas.marcas[size_t(i)].get()) : nullptr;
}

GEMarcaImagen* GEMarcas::GetMarcaImagen(int32_t i) const
{
    return i >= 0 && i < imagenes.cuenta ? static_cast<GEMarcaImagen*>(imagenes.marcas[size_t(i)].get()) : nullptr;
}

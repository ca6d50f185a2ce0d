#include "EngineGrafico/Escena/GEAguaEscenario.h"

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEImagenAgua.h"
#include "data/Fichero.h"
#include "data/SistemaFicheros.h"

#include <cctype>
#include <new>

namespace {

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool LeeExacto(Fichero& f, void* destino, int64_t n)
{
    return n >= 0 && n <= INT32_MAX && f.Lee(destino, int32_t(n)) == int32_t(n);
}

// Names of surfaces: equal in their first 8 characters, ignoring case.
bool Nombres8Iguales(const char* a, const char* b)
{
    for (int i = 0; i < 8; ++i) {
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
    return true;
}

}  // namespace

GEAguaEscenario::GEAguaEscenario() { aleatorio.Siembra("AGUA"); }

int32_t GEAguaEscenario::FaseAleatoria() { return aleatorio.Siguiente() % 360; }

void GEAguaEscenario::Libera()
{
    vistas.clear();
    texturas.clear();
    paletas.reset();
    numTexturas = 0;
    flujo.reset();
}

int32_t GEAguaEscenario::Carga(const char* nombre)
{
    Libera();
    if (!IsRutaDatosSegura(nombre) || g_SistemaFicheros == nullptr) return 1;
    return CargaDeFlujo(std::unique_ptr<Fichero>(g_SistemaFicheros->Abre(nombre, MODO_LECTURA)));
}

int32_t GEAguaEscenario::CargaDeFlujo(std::unique_ptr<Fichero> f)
{
    Libera();
    reloj = RELOJ_INICIAL;
    if (!f) return 1;
    const int64_t tamano = f->Tamano();
    uint8_t cabeza[8];
    if (f->Busca(0, BUSCA_INICIO) != 0 || !LeeExacto(*f, cabeza, 8)) return 1;
    const uint32_t v = U32(cabeza), t = U32(cabeza + 4);
    // Offsets, textures and palettes must all be in the file before anything is allocated.
    if (int64_t(v) * 4 + int64_t(t) * (TAM_TEXTURA + TAM_PALETA) > tamano - 8) return 1;
    std::vector<uint8_t> offsets(size_t(v) * 4);
    if (!LeeExacto(*f, offsets.data(), int64_t(offsets.size()))) return 1;
    std::vector<uint8_t> paletasFichero(size_t(t) * TAM_PALETA);
    texturas.resize(size_t(t) * TAM_TEXTURA);
    paletas.reset(new (std::nothrow) GEPaleta[t]);
    if (t > 0 && !paletas) return 1;
    if (!LeeExacto(*f, texturas.data(), int64_t(texturas.size())) ||
        !LeeExacto(*f, paletasFichero.data(), int64_t(paletasFichero.size()))) {
        Libera();
        return 1;
    }
    for (uint32_t i = 0; i < t; ++i) {
        GEPaleta& p = paletas[i];
        if (p.Crea(256, 2) != 0) {
            Libera();
            return 1;
        }
        // The levels are made here, not by the screen's converter.
        p.conversor = nullptr;
        uint8_t* rgb = p.GetRGB();
        for (int32_t c = 0; c < 256; ++c) {
            const uint8_t* e = paletasFichero.data() + size_t(i) * TAM_PALETA + 4 * size_t(c);
            const uint32_t color = uint32_t(e[0]) | (uint32_t(e[1]) << 8);
            rgb[3 * c] = uint8_t((color >> 11) << 3);
            rgb[3 * c + 1] = uint8_t(((color >> 5) & 63) << 2);
            rgb[3 * c + 2] = uint8_t((color & 31) << 3);
        }
        for (int32_t nivel = 0; nivel < 2; ++nivel) p.CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, nivel, 0, -1);
    }
    numTexturas = int32_t(t);
    vistas.resize(v);
    for (uint32_t i = 0; i < v; ++i) vistas[i].offset = U32(offsets.data() + 4 * size_t(i));
    flujo = std::move(f);
    return 0;
}

int32_t GEAguaEscenario::CargaVista(int32_t vista, GEImagenFondo* fondo, GEImagenAgua* superpuesta)
{
    LiberaVista(vista);
    if (!flujo || vista < 0 || vista >= GetNumVistas()) return 1;
    Vista& v = vistas[size_t(vista)];
    const int64_t tamano = flujo->Tamano();
    uint8_t cuenta[4];
    if (v.offset > tamano - 4 || flujo->Busca(int32_t(v.offset), BUSCA_INICIO) != 0 || !LeeExacto(*flujo, cuenta, 4))
        return 1;
    const uint32_t n = U32(cuenta);
    if (n == 0) return 0;
    if (int64_t(n) * GESuperficieAgua::TAM_CABECERA > tamano - v.offset - 4) return 1;
    v.superficies.resize(n);
    v.punteros.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        v.superficies[i].reset(new (std::nothrow) GESuperficieAgua);
        if (!v.superficies[i]) {
            LiberaVista(vista);
            return 1;
        }
        v.punteros[i] = v.superficies[i].get();
    }
    int32_t error = 0;
    if (fondo != nullptr) error = fondo->SetAgua(n, v.punteros.data());
    if (superpuesta != nullptr && error == 0) error = superpuesta->SetSuperficies(n, v.punteros.data());
    for (uint32_t i = 0; i < n && error == 0; ++i) error = v.superficies[i]->Lee(this, *flujo);
    if (error != 0) {
        if (fondo != nullptr) fondo->SetAgua(0, nullptr);
        if (superpuesta != nullptr) superpuesta->SetSuperficies(0, nullptr);
        LiberaVista(vista);
        return 1;
    }
    return 0;
}

void GEAguaEscenario::LiberaVista(int32_t vista)
{
    if (vista < 0 || vista >= GetNumVistas()) return;
    vistas[size_t(vista)].punteros.clear();
    vistas[size_t(vista)].superficies.clear();
}

void GEAguaEscenario::SetFiltro(const GEFiltroColor* filtro)
{
    if (filtro == nullptr || !filtro->IsCreado()) return;
    for (int32_t i = 0; i < numTexturas; ++i) paletas[i].CalculaNivelFiltro(g_FormatoRGB565, *filtro, 1.0f, 1, 0, -1);
}

void GEAguaEscenario::SetDeriva(int32_t vista, const char* nombre, float x, float y)
{
    if (nombre == nullptr || vista < 0 || vista >= GetNumVistas()) return;
    for (auto& s : vistas[size_t(vista)].superficies)
        if (Nombres8Iguales(s->GetNombre(), nombre)) {
            s->factorDeriva[0] = x;
            s->factorDeriva[1] = y;
        }
}

const uint8_t* GEAguaEscenario::GetTextura(uint32_t i) const
{
    return i < uint32_t(numTexturas) ? texturas.data() + size_t(i) * TAM_TEXTURA : nullptr;
}

const uint16_t* GEAguaEscenario::GetNivelPaleta(uint32_t i, int32_t nivel) const
{
    return i < uint32_t(numTexturas) ? paletas[i].GetNivel(nivel) : nullptr;
}

int32_t GEAguaEscenario::GetNumSuperficies(int32_t vista) const
{
    return vista >= 0 && vista < GetNumVistas() ? int32_t(vistas[size_t(vista)].superficies.size()) : 0;
}

GESuperficieAgua* GEAguaEscenario::GetSuperficie(int32_t vista, int32_t i) const
{
    if (i < 0 || i >= GetNumSuperficies(vista)) return nullptr;
    return vistas[size_t(vista)].superficies[size_t(i)].get();
}

GESuperficieAgua* const* GEAguaEscenario::GetSuperficies(int32_t vista) const
{
    return GetNumSuperficies(vista) > 0 ? vistas[size_t(vista)].punteros.data() : nullptr;
}

#include "EngineGrafico/Grafico2D/GEFuente.h"

#include "EngineGrafico/Grafico2D/GEFuenteBFT.h"
#include "EngineGrafico/Grafico2D/GEFuenteFNC.h"
#include "EngineGrafico/Grafico2D/GEFuenteFNM.h"
#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "data/SistemaFicheros.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kMedidaMaxima = 4096;  // glyph sides, offsets, spacing and line height

std::string Extension(const char* nombre)
{
    const char* punto = std::strrchr(nombre, '.');
    std::string e = punto != nullptr ? punto + 1 : "";
    for (char& c : e)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return e;
}

}  // namespace

std::unique_ptr<GEFuente> GEFuente::Crea(const char* nombre, int32_t* resultado)
{
    if (resultado != nullptr) *resultado = CARGA_SIN_FICHERO;
    if (nombre == nullptr) return nullptr;
    const std::string e = Extension(nombre);
    std::unique_ptr<GEFuente> fuente;
    bool doble = false;
    if (e == "FNM")
        fuente = std::make_unique<GEFuenteFNM>();
    else if (e == "FNC")
        fuente = std::make_unique<GEFuenteFNC>();
    else if (e == "BFT")
        fuente = std::make_unique<GEFuenteBFT>(), doble = true;
    else
        return nullptr;
    const int32_t carga = fuente->Carga(nombre, doble);
    if (resultado != nullptr) *resultado = carga;
    return fuente;
}

void GEFuente::VaciaMapa() { std::memset(mapa, SIN_GLIFO, sizeof mapa); }

void GEFuente::Libera()
{
    if (!cargada) return;
    LiberaGlifos();
    glifos.clear();
    juego.clear();
    VaciaMapa();
    cargada = false;
}

int32_t GEFuente::Carga(const char* nombre, bool doble)
{
    Fichero* fichero =
        g_SistemaFicheros != nullptr && nombre != nullptr ? g_SistemaFicheros->Abre(nombre, MODO_LECTURA) : nullptr;
    const int32_t resultado = CargaDeStream(fichero, doble);
    if (fichero == nullptr) return CARGA_SIN_FICHERO;
    g_SistemaFicheros->CierraFichero(fichero);
    return resultado;
}

int32_t GEFuente::CargaDeStream(Fichero* fichero, bool doble)
{
    Libera();
    espaciado = 2;
    altoLinea = 32;
    distingueMayusculas = false;
    offsetVerticalComun = 32;
    glifos.clear();
    juego.clear();
    VaciaMapa();
    dobleByte = doble;
    const int32_t resultado = LeeDatos(fichero);
    if (resultado != 0) {
        // A file that is missing or malformed leaves a loaded font without glyphs, with the
        // default measures.
        LiberaGlifos();
        espaciado = 2;
        altoLinea = 32;
        offsetVerticalComun = 32;
        glifos.clear();
        juego.clear();
        VaciaMapa();
        distingueMayusculas = false;
    }
    cargada = true;
    AlCargar();
    return resultado;
}

int32_t GEFuente::LeeDatos(Fichero* fichero)
{
    if (fichero == nullptr) return 1;
    uint32_t tamDatos = 0;
    int32_t resultado = CargaSimple(*fichero, tamDatos);
    if (resultado == 0) resultado = CargaGlifos(*fichero, tamDatos);
    if (resultado == 0) CompletaMedidas();
    return resultado;
}

int32_t GEFuente::CargaSimple(Fichero& fichero, uint32_t& tamDatos)
{
    uint8_t cabecera[272];
    if (!LeeTodo(fichero, cabecera, sizeof cabecera)) return 1;
    tamDatos = LeeU32(cabecera);
    const char* texto = reinterpret_cast<const char*>(cabecera + 4);
    const size_t n = strnlen(texto, 260);
    // The map stores glyph indices in a byte with 255 for none, so at most 255 glyphs fit.
    if (n == 0 || n >= 256 || tamDatos > TAM_DATOS_MAXIMO) return 1;
    espaciado = LeeI32(cabecera + 264);
    altoLinea = LeeU32(cabecera + 268);
    if (espaciado < -kMedidaMaxima || espaciado > kMedidaMaxima || altoLinea > uint32_t(kMedidaMaxima)) return 1;
    juego.assign(texto, n);
    for (size_t i = 0; i < n; ++i) mapa[static_cast<uint8_t>(juego[i])] = static_cast<uint8_t>(i);
    glifos.resize(n);
    for (GlifoFuente& g : glifos) {
        uint8_t r[16];
        if (!LeeTodo(fichero, r, sizeof r)) return 1;
        g.ancho = LeeI32(r);
        g.alto = LeeI32(r + 4);
        g.offsetVertical = LeeI32(r + 8);
        g.presente = r[12];
        if (g.ancho < 0 || g.ancho > kMedidaMaxima || g.alto < 0 || g.alto > kMedidaMaxima ||
            g.offsetVertical < -kMedidaMaxima || g.offsetVertical > kMedidaMaxima)
            return 1;
    }
    for (int c = 'a'; c <= 'z'; ++c)
        if (mapa[c] != SIN_GLIFO) distingueMayusculas = true;
    return 0;
}

void GEFuente::CompletaMedidas()
{
    if (dobleByte || glifos.empty()) return;
    if (altoLinea == 0) {
        GERect r;
        GetRectTexto(0, 0, juego.c_str(), r);
        altoLinea = static_cast<uint32_t>(r.alto + r.alto / 4);
    }
    offsetVerticalComun = glifos[0].offsetVertical;
    for (const GlifoFuente& g : glifos)
        if (g.offsetVertical != glifos[0].offsetVertical) offsetVerticalComun = OFFSET_VARIABLE;
}

bool GEFuente::EsPrimerByteDoble(uint8_t) const { return false; }

uint32_t GEFuente::Pliega(uint32_t codigo) const
{
    if (!distingueMayusculas && codigo >= 'a' && codigo <= 'z') return codigo - 'a' + 'A';
    return codigo;
}

uint8_t GEFuente::IndiceGlifo(uint32_t codigo) const
{
    codigo = Pliega(codigo);
    if (codigo > 255) return SIN_GLIFO;
    const uint8_t i = mapa[codigo];
    return i < glifos.size() ? i : SIN_GLIFO;
}

bool GEFuente::MedidasGlifo(uint32_t codigo, int32_t& ancho, int32_t& alto, int32_t& offsetVertical) const
{
    if (dobleByte) {
        const uint8_t* g = BuscaGlifoDoble(Pliega(codigo));
        if (g == nullptr) return false;
        const bool mitad = altoLinea < 32;
        ancho = mitad ? g[0] / 2 : g[0];
        alto = mitad ? g[1] / 2 : g[1];
        offsetVertical = offsetVerticalComun;
        return true;
    }
    const uint8_t i = IndiceGlifo(codigo);
    if (i == SIN_GLIFO) return false;
    ancho = glifos[i].ancho;
    alto = glifos[i].alto;
    offsetVertical = glifos[i].offsetVertical;
    return true;
}

int32_t GEFuente::GetAnchoTexto(const char* texto) const
{
    if (!cargada) return 0;
    int64_t linea = 0, maximo = 0;
    Recorre(
        texto, [](int32_t, int32_t, int32_t) {},
        [&] {
            maximo = std::max(maximo, linea);
            linea = 0;
        },
        [&](uint32_t codigo) {
            int32_t w = 0, h, o;
            MedidasGlifo(codigo, w, h, o);
            linea += int64_t(w) + espaciado;
        });
    return static_cast<int32_t>(std::clamp<int64_t>(std::max(maximo, linea), INT32_MIN, INT32_MAX));
}

int32_t GEFuente::GetAltoTexto(const char* texto) const
{
    int32_t maximo = 0;
    Recorre(
        texto, [](int32_t, int32_t, int32_t) {}, [] {},
        [&](uint32_t codigo) {
            int32_t w, h, o;
            if (MedidasGlifo(codigo, w, h, o)) maximo = std::max(maximo, h);
        });
    return maximo;
}

void GEFuente::GetRectTexto(int32_t x, int32_t y, const char* texto, GERect& rect) const
{
    int64_t lineaY = y, arriba = y, abajo = y;
    Recorre(
        texto, [](int32_t, int32_t, int32_t) {}, [&] { lineaY += altoLinea; },
        [&](uint32_t codigo) {
            int32_t w = 0, h = 0, o = 0;
            MedidasGlifo(codigo, w, h, o);
            const int64_t tope = lineaY - o;
            arriba = std::min(arriba, tope);
            abajo = std::max(abajo, tope + h);
        });
    rect.x = x;
    rect.ancho = GetAnchoTexto(texto);
    rect.y = static_cast<int32_t>(std::clamp<int64_t>(arriba, INT32_MIN, INT32_MAX));
    rect.alto = static_cast<int32_t>(std::clamp<int64_t>(abajo - arriba, 0, INT32_MAX));
}

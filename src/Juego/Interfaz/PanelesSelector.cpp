#include "Juego/Interfaz/PanelesSelector.h"

#include <algorithm>
#include <new>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Animadores/ServiciosAnimador.h"

namespace {

// Cells are drawn solid and fully opaque.
constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpacidadPlena = 32;

// The top-left corner of a span of `largo` around `centro`, kept inside a screen of `pantalla`:
// moved to 0 when it would start before it, moved back by the overflow when it would pass the far
// edge. Both corrections start from the unclamped corner, so a span wider than the screen starts
// before it.
int32_t Encaja(int32_t centro, int32_t largo, int32_t pantalla)
{
    const int32_t inicio = centro - (largo + 1) / 2;
    return std::max(inicio, 0) + std::min(0, pantalla - 1 - inicio - largo);
}

}  // namespace

// ---- V_RejillaPanel ----

V_RejillaPanel::~V_RejillaPanel() { V_RejillaPanel::Destruye(); }

int32_t V_RejillaPanel::Crea(int32_t id, const char* nombre, int32_t capacidad, const GEImagen* const* marcos,
                             int32_t numMarcos)
{
    V_Ventana::Crea(id, nombre, nullptr);
    imagenes.assign(static_cast<size_t>(std::max(capacidad, 0)), nullptr);
    cursores.clear();
    for (int32_t i = 0; marcos != nullptr && i < numMarcos; ++i) cursores.push_back(marcos[i]);
    columnas = filas = 0;
    celdaCursor = -1;
    centroPrimera = {};
    return 0;
}

void V_RejillaPanel::Destruye()
{
    imagenes.clear();
    imagenes.shrink_to_fit();
    cursores.clear();
    cursores.shrink_to_fit();
    columnas = filas = 0;
    celdaCursor = -1;
    V_Ventana::Destruye();
}

void V_RejillaPanel::Muestra(int32_t x, int32_t y, int32_t columnaCursor, int32_t filaCursor, int32_t nuevasColumnas,
                             int32_t nuevasFilas, const GEImagen* const* nuevas, int32_t anchoPantalla,
                             int32_t altoPantalla, int32_t centro[2])
{
    const int32_t capacidad = GetCapacidad();
    columnas = std::max(nuevasColumnas, 0);
    filas = std::max(nuevasFilas, 0);
    // More cells than the grid holds are cut to whole rows that fit.
    if (columnas > 0 && int64_t(columnas) * filas > capacidad) {
        if (columnas > capacidad) columnas = capacidad;
        filas = columnas > 0 ? std::min(filas, capacidad / columnas) : 0;
    }
    celdaCursor = columnaCursor < 0 || filaCursor < 0 ? -1 : columnaCursor + filaCursor * columnas;
    const int32_t cuenta = columnas * filas;
    for (int32_t i = 0; i < capacidad; ++i)
        imagenes[static_cast<size_t>(i)] = nuevas != nullptr && i < cuenta ? nuevas[i] : nullptr;

    if (anchoPantalla <= 0 || altoPantalla <= 0) {
        anchoPantalla = ANCHO_PANTALLA_BASE;
        altoPantalla = ALTO_PANTALLA_BASE;
    }
    const int32_t ancho = anchoCelda * columnas, alto = altoCelda * filas;
    const int32_t px = Encaja(x, ancho, anchoPantalla), py = Encaja(y, alto, altoPantalla);
    SetRect(GERect{px, py, ancho, alto});
    centroPrimera = {px + anchoCelda / 2, py + altoCelda / 2};
    if (centro != nullptr) GetCentroPrimera(centro);
}

const GEImagen* V_RejillaPanel::GetCursorEnTick(int32_t tick) const
{
    if (cursores.empty()) return nullptr;
    const int32_t n = static_cast<int32_t>(cursores.size());
    return cursores[static_cast<size_t>((std::max(tick, 0) / TICKS_FOTOGRAMA_CURSOR) % n)];
}

const GEImagen* V_RejillaPanel::GetImagenCelda(int32_t i) const
{
    return i >= 0 && i < columnas * filas && i < GetCapacidad() ? imagenes[static_cast<size_t>(i)] : nullptr;
}

void V_RejillaPanel::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    if (columnas <= 0 || filas <= 0) return;
    // The cells are drawn on the window's own canvas, clipped to it; the centres are in the
    // parent's coordinates.
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    if (propio.ancho <= 0 || propio.alto <= 0) return;
    const int32_t ox = origen[0] - GetRect().x, oy = origen[1] - GetRect().y;
    const GEImagen* marco = GetCursorEnTick(GetServiciosAnimador().GetTickMision());
    for (int32_t f = 0; f < filas; ++f) {
        for (int32_t c = 0; c < columnas; ++c) {
            const int32_t i = c + f * columnas;
            const int32_t cx = centroPrimera[0] + c * anchoCelda + ox, cy = centroPrimera[1] + f * altoCelda + oy;
            if (const GEImagen* imagen = GetImagenCelda(i))
                propio.PintaImagen(cx, cy, imagen, 0, imagen->paleta, kModoSolido, kOpacidadPlena);
            if (i == celdaCursor && marco != nullptr)
                propio.PintaImagen(cx, cy, marco, 0, marco->paleta, kModoSolido, kOpacidadPlena);
        }
    }
}

// ---- PanelSelector ----

PanelSelector::~PanelSelector() { PanelSelector::Libera(); }

void PanelSelector::Libera()
{
    for (V_RejillaPanel** ventana : {&rejilla, &fondo}) {
        V_RejillaPanel* v = *ventana;
        *ventana = nullptr;
        if (v == nullptr) continue;
        if (v->GetPadre() != nullptr) v->GetPadre()->QuitaHijo(v);
        delete v;
    }
    imagenFondo = nullptr;
    ancho = alto = capacidad = 0;
}

const GEImagen* PanelSelector::BuscaImagen(const char* nombre) const
{
    GEConjuntoLibrerias* librerias = dueno != nullptr ? dueno->GetLibreriasInterfaz() : nullptr;
    return librerias != nullptr ? librerias->BuscaImagen(nombre) : nullptr;
}

int32_t PanelSelector::InicializaBase(const char* nombreFondo, int32_t anchoPorDefecto, int32_t altoPorDefecto,
                                      int32_t nuevaCapacidad)
{
    Libera();
    imagenFondo = BuscaImagen(nombreFondo);
    ancho = imagenFondo != nullptr ? imagenFondo->GetAncho() : anchoPorDefecto;
    alto = imagenFondo != nullptr ? imagenFondo->GetAlto() : altoPorDefecto;
    capacidad = nuevaCapacidad;

    V_Ventana* raiz = dueno != nullptr ? dueno->GetRaiz() : nullptr;
    rejilla = new (std::nothrow) V_RejillaPanel;
    fondo = new (std::nothrow) V_RejillaPanel;
    if (raiz == nullptr || rejilla == nullptr || fondo == nullptr) {
        Libera();
        return 1;
    }
    const GEImagen* marcos[2] = {BuscaImagen("CURSORCARAS1"), BuscaImagen("CURSORCARAS2")};
    rejilla->Crea(V_RejillaPanel::ID_ENTRADAS, "REJILLA", capacidad, marcos, 2);
    fondo->Crea(V_RejillaPanel::ID_FONDO, "FONDO", capacidad, nullptr, 0);
    rejilla->SetTamanoCelda(ancho, alto);
    fondo->SetTamanoCelda(ancho, alto);
    raiz->AnadeHijo(fondo);
    raiz->AnadeHijo(rejilla);
    return 0;
}

void PanelSelector::MuestraFila(const std::vector<const GEImagen*>& entradas, const GEImagen* fondoCelda,
                                int32_t cursor, int32_t x, int32_t y, int32_t anchoPantalla, int32_t altoPantalla)
{
    if (rejilla == nullptr || fondo == nullptr) return;
    const int32_t cuenta = static_cast<int32_t>(entradas.size());
    const std::vector<const GEImagen*> fondos(entradas.size(), fondoCelda);
    const int32_t filas = cuenta > 0 ? 1 : 0;
    const int32_t columnaCursor = cursor >= 0 && cursor < cuenta ? cursor : -1;
    fondo->Muestra(x, y, -1, -1, cuenta, filas, fondos.data(), anchoPantalla, altoPantalla, nullptr);
    rejilla->Muestra(x, y, columnaCursor, columnaCursor >= 0 ? 0 : -1, cuenta, filas, entradas.data(), anchoPantalla,
                     altoPantalla, nullptr);
}

// ---- PanelCaras ----

int32_t PanelCaras::Inicializa()
{
    pares.clear();
    return InicializaBase("FONDOCARA", ANCHO_CELDA, ALTO_CELDA, CAPACIDAD);
}

bool PanelCaras::Anade(int32_t clave, const GEImagen* imagen)
{
    if (static_cast<int32_t>(pares.size()) >= CAPACIDAD) return false;
    pares.push_back({clave, imagen});
    return true;
}

const GEImagen* PanelCaras::GetImagen(int32_t clave) const
{
    for (auto it = pares.rbegin(); it != pares.rend(); ++it)
        if (it->clave == clave) return it->imagen;
    return nullptr;
}

void PanelCaras::Muestra(const int32_t* claves, int32_t cuenta, int32_t cursor, int32_t x, int32_t y,
                         int32_t anchoPantalla, int32_t altoPantalla)
{
    std::vector<const GEImagen*> entradas;
    for (int32_t i = 0; claves != nullptr && i < std::min(cuenta, CAPACIDAD); ++i)
        entradas.push_back(GetImagen(claves[i]));
    MuestraFila(entradas, imagenFondo, cursor, x, y, anchoPantalla, altoPantalla);
}

// ---- PanelAcciones ----

int32_t PanelAcciones::Inicializa(bool conFondoCelda)
{
    fondoCelda = conFondoCelda;
    return InicializaBase("FONDOITEMS", LADO_CELDA, LADO_CELDA, CAPACIDAD);
}

void PanelAcciones::Muestra(const int32_t* cursores, int32_t cuenta, int32_t cursor, int32_t x, int32_t y,
                            int32_t anchoPantalla, int32_t altoPantalla)
{
    std::vector<const GEImagen*> entradas;
    for (int32_t i = 0; cursores != nullptr && i < std::min(cuenta, CAPACIDAD); ++i)
        entradas.push_back(dueno != nullptr ? dueno->GetImagenCursor(cursores[i]) : nullptr);
    MuestraFila(entradas, fondoCelda ? imagenFondo : nullptr, cursor, x, y, anchoPantalla, altoPantalla);
}

// ---- PanelObjetos ----

int32_t PanelObjetos::Inicializa()
{
    imagenes.fill(nullptr);
    return InicializaBase("FONDOITEMS", LADO_CELDA, LADO_CELDA, CAPACIDAD);
}

void PanelObjetos::SetImagen(int32_t id, const GEImagen* imagen)
{
    if (id >= 0 && id < CAPACIDAD) imagenes[static_cast<size_t>(id)] = imagen;
}

const GEImagen* PanelObjetos::GetImagen(int32_t id) const
{
    return id >= 0 && id < CAPACIDAD ? imagenes[static_cast<size_t>(id)] : nullptr;
}

void PanelObjetos::Muestra(const int32_t* ids, int32_t cuenta, int32_t cursor, int32_t x, int32_t y,
                           int32_t anchoPantalla, int32_t altoPantalla)
{
    std::vector<const GEImagen*> entradas;
    for (int32_t i = 0; ids != nullptr && i < std::min(cuenta, CAPACIDAD); ++i) entradas.push_back(GetImagen(ids[i]));
    MuestraFila(entradas, imagenFondo, cursor, x, y, anchoPantalla, altoPantalla);
}

int32_t CreaPanelesSelector(std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA>& paneles, DuenoLayout* dueno)
{
    auto caras = std::unique_ptr<PanelCaras>(new (std::nothrow) PanelCaras(dueno));
    auto acciones1 = std::unique_ptr<PanelAcciones>(new (std::nothrow) PanelAcciones(dueno));
    auto objetos1 = std::unique_ptr<PanelObjetos>(new (std::nothrow) PanelObjetos(dueno));
    auto acciones2 = std::unique_ptr<PanelAcciones>(new (std::nothrow) PanelAcciones(dueno));
    auto objetos2 = std::unique_ptr<PanelObjetos>(new (std::nothrow) PanelObjetos(dueno));
    if (!caras || caras->Inicializa() != 0) return 1;
    paneles[PANEL_CONSOLA_CARAS] = std::move(caras);
    if (!acciones1 || acciones1->Inicializa(true) != 0) return 1;
    paneles[PANEL_CONSOLA_ACCIONES_1] = std::move(acciones1);
    if (!objetos1 || objetos1->Inicializa() != 0) return 1;
    paneles[PANEL_CONSOLA_ITEMS_1] = std::move(objetos1);
    if (!acciones2 || acciones2->Inicializa(false) != 0) return 1;
    paneles[PANEL_CONSOLA_ACCIONES_2] = std::move(acciones2);
    if (!objetos2 || objetos2->Inicializa() != 0) return 1;
    paneles[PANEL_CONSOLA_ITEMS_2] = std::move(objetos2);
    return 0;
}

// ---- The layout's operations ----

namespace {
void TamanoPantalla(const LayoutInterfaz& layout, int32_t& ancho, int32_t& alto)
{
    layout.GetTamanoAplicado(ancho, alto);
    if (ancho <= 0 || alto <= 0) {
        ancho = V_RejillaPanel::ANCHO_PANTALLA_BASE;
        alto = V_RejillaPanel::ALTO_PANTALLA_BASE;
    }
}
}  // namespace

void LayoutInterfaz::MuestraPanelCaras(const int32_t* claves, int32_t cuenta, int32_t cursor)
{
    PanelConsola* panel = GetPanelConsola(PANEL_CONSOLA_CARAS);
    if (panel == nullptr) return;
    int32_t ancho = 0, alto = 0;
    TamanoPantalla(*this, ancho, alto);
    panel->Muestra(claves, cuenta, cursor, ancho / 2, 0, ancho, alto);
}

void LayoutInterfaz::MuestraPanelAcciones(const int32_t* cursores, int32_t cuenta, int32_t cursor, int32_t x, int32_t y)
{
    PanelConsola* panel = GetPanelConsola(PANEL_CONSOLA_ACCIONES_1);
    if (panel == nullptr) return;
    int32_t ancho = 0, alto = 0;
    TamanoPantalla(*this, ancho, alto);
    panel->Muestra(cursores, cuenta, cursor, x, y, ancho, alto);
}

void LayoutInterfaz::MuestraPanelObjetos(const int32_t* ids, int32_t cuenta, int32_t cursor, int32_t x, int32_t y)
{
    PanelConsola* panel = GetPanelConsola(PANEL_CONSOLA_ITEMS_1);
    if (panel == nullptr) return;
    int32_t ancho = 0, alto = 0;
    TamanoPantalla(*this, ancho, alto);
    panel->Muestra(ids, cuenta, cursor, x, y, ancho, alto);
}

void LayoutInterfaz::MuestraAccion(int32_t cursor, int32_t x, int32_t y)
{
    PanelConsola* panel = GetPanelConsola(PANEL_CONSOLA_ACCIONES_2);
    if (panel == nullptr) return;
    int32_t ancho = 0, alto = 0;
    TamanoPantalla(*this, ancho, alto);
    panel->Muestra(&cursor, 1, -1, x, y, ancho, alto);
}

void LayoutInterfaz::OcultaAccion()
{
    if (PanelConsola* panel = GetPanelConsola(PANEL_CONSOLA_ACCIONES_2)) panel->Muestra(nullptr, 0, -1, 0, 0, 0, 0);
}

void LayoutInterfaz::MuestraObjeto(int32_t id)
{
    PanelConsola* panel = GetPanelConsola(PANEL_CONSOLA_ITEMS_2);
    if (panel == nullptr) return;
    int32_t ancho = 0, alto = 0;
    TamanoPantalla(*this, ancho, alto);
    // Far beyond the top right corner: the clamping brings it into the corner.
    panel->Muestra(&id, 1, -1, 10000, -10000, ancho, alto);
}

void LayoutInterfaz::OcultaObjeto()
{
    if (PanelConsola* panel = GetPanelConsola(PANEL_CONSOLA_ITEMS_2)) panel->Muestra(nullptr, 0, -1, 0, 0, 0, 0);
}

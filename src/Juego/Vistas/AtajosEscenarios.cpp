#include "Juego/Vistas/AtajosEscenarios.h"

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CompararTextos.h"
#include "base/RegistroCaras.h"
#include "data/Configuracion.h"
#include "data/Fichero.h"
#include "data/SistemaFicheros.h"

#include "platform/Plataforma.h"

#include <algorithm>
#include <cstring>

namespace {

CaraEntornoAtajos* s_entornoInstalado = nullptr;

// What the shortcut window's defaults cannot answer: the keys held and the interface's window it
// hangs from.
const AltaGrupoCara ALTA_ATAJOS{"CaraEntornoAtajos",
                                "keys held and the interface window the shortcut window hangs from", "interface",
                                [] { return s_entornoInstalado != nullptr; }};

constexpr uint32_t kColorMarco = 0x9CD3;
constexpr uint32_t kColorTeclas = 0x07E0;

// A mission name names one folder: no separators, no drive, nothing that climbs.
bool IsNombreMisionSeguro(const char* mision)
{
    return mision != nullptr && mision[0] != '\0' && std::strpbrk(mision, "\\/:") == nullptr &&
           std::strcmp(mision, ".") != 0 && std::strcmp(mision, "..") != 0 && std::strlen(mision) < 128;
}

// The whole of a file by its full path; false when it cannot be opened or read.
bool LeeEntero(const std::string& relativa, std::vector<uint8_t>& bytes)
{
    if (g_SistemaFicheros == nullptr) return false;
    char ruta[SistemaFicheros::LONGITUD_RUTA + 1];
    g_SistemaFicheros->GetRutaCompleta(relativa.c_str(), ruta, sizeof ruta);
    Fichero* f = g_SistemaFicheros->AbreDirecto(ruta, MODO_LECTURA);
    if (f == nullptr) return false;
    const int32_t tamano = f->Tamano();
    bool bien = tamano >= 0;
    if (bien) {
        bytes.resize(size_t(tamano));
        bien = tamano == 0 || f->Lee(bytes.data(), tamano) == tamano;
    }
    g_SistemaFicheros->CierraFichero(f);
    return bien;
}

// The folders of a relative file path, made one level at a time.
void CreaCarpetasDe(const std::string& relativa)
{
    for (size_t p = relativa.find('\\'); p != std::string::npos; p = relativa.find('\\', p + 1)) {
        char ruta[SistemaFicheros::LONGITUD_RUTA + 1];
        g_SistemaFicheros->GetRutaCompleta(relativa.substr(0, p).c_str(), ruta, sizeof ruta);
        plataforma::CreaCarpeta(ruta);
    }
}

// The canvas's pixel of an RGB565 colour.
uint32_t Color565(const GELienzo& lienzo, uint32_t c)
{
    return lienzo.GetColor(int32_t((c >> 11) & 31) << 3, int32_t((c >> 5) & 63) << 2, int32_t(c & 31) << 3);
}

}  // namespace

// ---- The program around the window ---------------------------------------------------------

void CaraEntornoAtajos::GetTamanoPantalla(int32_t& ancho, int32_t& alto)
{
    ancho = g_Configuracion != nullptr ? g_Configuracion->GetAnchoPantalla() : 640;
    alto = g_Configuracion != nullptr ? g_Configuracion->GetAltoPantalla() : 480;
}

int32_t CaraEntornoAtajos::GetReduccion()
{
    return g_Configuracion != nullptr ? g_Configuracion->zoomOutAtajoEscenarios : 2;
}

void CaraEntornoAtajos::SetReduccion(int32_t valor)
{
    if (g_Configuracion != nullptr) g_Configuracion->SetZoomAtajoEscenarios(valor);
}

int32_t CaraEntornoAtajos::GetFila(const char* mision)
{
    return g_Configuracion != nullptr ? g_Configuracion->GetMisionLinea(mision) : 0;
}

void CaraEntornoAtajos::SetFila(const char* mision, int32_t fila)
{
    if (g_Configuracion != nullptr) g_Configuracion->SetMisionLinea(mision, fila);
}

void CaraEntornoAtajos::MuestraEscenario(int32_t) {}

int32_t CaraEntornoAtajos::GetNumEscenarios() { return g_Mundo != nullptr ? g_Mundo->GetNumEscenarios() : 0; }

std::string CaraEntornoAtajos::GetNombreEscenario(int32_t indice)
{
    const char* nombre = g_Mundo != nullptr ? g_Mundo->GetNombreEscenario(indice) : nullptr;
    return nombre != nullptr ? nombre : "";
}

std::string CaraEntornoAtajos::GetFicheroVistas(int32_t indice)
{
    const ListaEscenarios* lista = g_Mundo != nullptr ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    const Escenario* e = lista != nullptr ? lista->GetEscenario(indice) : nullptr;
    return e != nullptr ? e->ficheroImagen : "";
}

// ---- The data --------------------------------------------------------------------------------

AtajosEscenarios::AtajosEscenarios(CaraEntornoAtajos* entorno)
    : entorno(entorno != nullptr              ? entorno
              : s_entornoInstalado != nullptr ? s_entornoInstalado
                                              : &entornoDefecto)
{}

void AtajosEscenarios::PonEntorno(CaraEntornoAtajos* entorno) { s_entornoInstalado = entorno; }

CaraEntornoAtajos* AtajosEscenarios::GetEntornoInstalado() { return s_entornoInstalado; }

AtajosEscenarios::~AtajosEscenarios() { Libera(); }

std::string AtajosEscenarios::RutaFichero(const char* mision)
{
    if (!IsNombreMisionSeguro(mision)) return {};
    const std::string ruta = std::string("DATA\\MISIONES\\") + mision + "\\" + mision + ".ATE";
    return IsRutaDatosSegura(ruta.c_str()) ? ruta : std::string();
}

std::string AtajosEscenarios::RutaSalida(const char* mision)
{
    const std::string ruta = RutaFichero(mision);
    return ruta.empty() ? ruta : "OUTPUT\\" + ruta;
}

void AtajosEscenarios::Libera()
{
    if (ventana) {
        ventana->Destruye();
        ventana.reset();
    }
    miniaturas.clear();
    mision.clear();
    preparado = 0;
    seleccion = -1;
}

int32_t AtajosEscenarios::CreaVentana()
{
    int32_t ancho = 0, alto = 0;
    entorno->GetTamanoPantalla(ancho, alto);
    ventana = std::make_unique<V_VentanaAtajos>(this);
    const GERect rect{0, 0, ancho, alto};
    if (ventana->Crea(ID_VENTANA, NOMBRE_VENTANA, &rect) != 0) {
        ventana.reset();
        return 1;
    }
    RecalculaRejilla();
    preparado = 1;
    return 0;
}

int32_t AtajosEscenarios::Carga(const char* nombreMision)
{
    Libera();
    const std::string ruta = RutaFichero(nombreMision);
    std::vector<uint8_t> bytes;
    if (ruta.empty() || !LeeEntero(ruta, bytes)) return 1;
    std::vector<std::string> escenarios;
    for (int32_t i = 0; i < entorno->GetNumEscenarios(); ++i) escenarios.push_back(entorno->GetNombreEscenario(i));
    const int32_t error = LeeFicheroAtajos(bytes.data(), bytes.size(), escenarios, miniaturas);
    if (error != ATAJOS_BIEN) {
        plataforma::SalidaDepuracion((ruta + ": fichero de atajos mal formado\n").c_str());
        miniaturas.clear();
        return 1;
    }
    mision = nombreMision;
    if (CreaVentana() != 0) return 1;
    primeraFila = entorno->GetFila(mision.c_str());
    if (int64_t(primeraFila) * columnas >= int64_t(miniaturas.size()) || primeraFila < 0) {
        primeraFila = 0;
        GuardaFila();
    }
    return 0;
}

int32_t AtajosEscenarios::Genera(const char* nombreMision)
{
    Libera();
    const std::string salida = RutaSalida(nombreMision);
    if (salida.empty()) return 1;
    mision = nombreMision;
    const int32_t n = entorno->GetNumEscenarios();
    miniaturas.assign(size_t(std::max(n, 0)), MiniaturaEscenario{});
    const std::string raiz = entorno->GetCarpetaRenders();
    for (int32_t i = 0; i < n; ++i) {
        MiniaturaEscenario& m = miniaturas[size_t(i)];
        m.nombreEscenario = entorno->GetNombreEscenario(i);
        const bool exterior = IgualesSinMayusculas(m.nombreEscenario.c_str(), "EXTERIOR");
        if (exterior) {
            m.nombre = "EXTERIOR";
        } else {
            m.nombre = entorno->GetFicheroVistas(i);
            m.nombre = m.nombre.substr(0, m.nombre.find('.'));
        }
        const std::string render = raiz + mision + "\\" + m.nombre + "\\Vista_1\\" +
                                   (exterior ? "Render" + mision + "_000.bmp" : std::string("Vista_1.bmp"));
        std::vector<uint8_t> bmp;
        if (!IsRutaDatosSegura(render.c_str()) || !LeeEntero(render, bmp) || !MiniaturaDeBMP(bmp.data(), bmp.size(), m))
            MiniaturaBlanca(m);
    }
    if (CreaVentana() != 0) return 1;
    primeraFila = 0;
    std::vector<uint8_t> bytes;
    ConstruyeFicheroAtajos(miniaturas, bytes);
    if (g_SistemaFicheros == nullptr) return 1;
    char ruta[SistemaFicheros::LONGITUD_RUTA + 1];
    g_SistemaFicheros->GetRutaCompleta(salida.c_str(), ruta, sizeof ruta);
    CreaCarpetasDe(salida);
    Fichero* f = g_SistemaFicheros->AbreDirecto(ruta, MODO_ESCRITURA);
    if (f == nullptr) return 1;
    const bool escrito = f->Escribe(bytes.data(), int32_t(bytes.size())) == int32_t(bytes.size());
    g_SistemaFicheros->CierraFichero(f);
    return escrito ? 0 : 1;
}

void AtajosEscenarios::RecalculaRejilla()
{
    reduccion = uint32_t(std::clamp(entorno->GetReduccion(), 1, 8));
    anchoCelda = int32_t(ANCHO_MINIATURA / reduccion) + 24;
    altoCelda = int32_t(ALTO_MINIATURA / reduccion) + 16;
    const GERect r = ventana ? ventana->GetRect() : GERect{};
    // A window narrower than one cell still shows one column.
    columnas = std::max(1, r.ancho / anchoCelda);
    filasTotales = int32_t((miniaturas.size() + size_t(columnas) - 1) / size_t(columnas));
    filasVisibles = r.alto / altoCelda;
}

void AtajosEscenarios::GuardaFila() { entorno->SetFila(mision.c_str(), primeraFila); }

void AtajosEscenarios::SubeFila()
{
    primeraFila = std::max(primeraFila - 1, 0);
    GuardaFila();
}

void AtajosEscenarios::BajaFila()
{
    if (primeraFila + filasVisibles < filasTotales) ++primeraFila;
    GuardaFila();
}

void AtajosEscenarios::SubePagina()
{
    primeraFila = std::max(primeraFila - filasVisibles, 0);
    GuardaFila();
}

void AtajosEscenarios::BajaPagina()
{
    primeraFila += filasVisibles;
    if (primeraFila > filasTotales - filasVisibles) primeraFila = std::max(filasTotales - filasVisibles, 0);
    GuardaFila();
}

void AtajosEscenarios::Zoom(int32_t pasos)
{
    int64_t r = reduccion;
    if (pasos > 0) r >>= std::min(pasos, 31);
    if (pasos < 0) r <<= std::min(-pasos, 31);
    entorno->SetReduccion(int32_t(std::clamp<int64_t>(r, 1, 8)));
    const int32_t columnasAntes = columnas;
    RecalculaRejilla();
    primeraFila = primeraFila * columnasAntes / columnas;
    GuardaFila();
}

int32_t AtajosEscenarios::IndiceEn(int32_t x, int32_t y) const
{
    if (anchoCelda <= 0 || altoCelda <= 0 || x < 0 || y < 0) return -1;
    const int64_t i = int64_t(x / anchoCelda) + (int64_t(primeraFila) + y / altoCelda) * columnas;
    return x / anchoCelda < columnas && i < int64_t(miniaturas.size()) ? int32_t(i) : -1;
}

void AtajosEscenarios::Alterna()
{
    if (!ventana) return;
    if (ventana->GetPadre() != nullptr) {
        ventana->GetPadre()->QuitaHijo(ventana.get());
        return;
    }
    V_Ventana* contenedor = entorno->GetContenedor();
    if (contenedor != nullptr) contenedor->AnadeHijo(ventana.get());
    int32_t ancho = 0, alto = 0;
    entorno->GetTamanoPantalla(ancho, alto);
    if (ancho != ventana->GetRect().ancho) {
        ventana->SetRect(GERect{0, 0, ancho, alto});
        RecalculaRejilla();
        primeraFila = 0;
        GuardaFila();
    }
    esperaPrevia = 5;
}

void AtajosEscenarios::Actualiza() { Alterna(); }

void AtajosEscenarios::AjustaTamano()
{
    if (!ventana) return;
    int32_t ancho = 0, alto = 0;
    entorno->GetTamanoPantalla(ancho, alto);
    if (ancho != ventana->GetRect().ancho) {
        ventana->SetRect(GERect{0, 0, ancho, alto});
        RecalculaRejilla();
        primeraFila = 0;
        GuardaFila();
    }
    if (seleccion >= 0) {
        entorno->MuestraEscenario(seleccion);
        seleccion = -1;
        Alterna();
    }
}

void AtajosEscenarios::PintaMiniatura(GELienzo& lienzo, const MiniaturaEscenario& m, int32_t x, int32_t y,
                                      uint32_t paso)
{
    // An empty thumbnail has no picture and no name to write.
    if (m.IsVacia() || m.pixeles.size() < size_t(m.ancho) * size_t(m.alto)) return;
    uint32_t colores[256];
    for (int32_t i = 0; i < 256; ++i) colores[i] = Color565(lienzo, m.paleta[i]);
    for (int32_t fila = 0, py = y; fila < m.alto; fila += int32_t(paso), ++py)
        for (int32_t col = 0, px = x; col < m.ancho; col += int32_t(paso), ++px)
            lienzo.PintaPunto(px, py, colores[m.pixeles[size_t(fila) * size_t(m.ancho) + size_t(col)]], 1);
}

// ---- The window --------------------------------------------------------------------------------

V_VentanaAtajos::~V_VentanaAtajos()
{
    if (padre != nullptr) padre->QuitaHijo(this);
    // Deleted by a parent window that went first: the data no longer has a window.
    if (atajos->ventana.get() == this) {
        (void)atajos->ventana.release();
        atajos->preparado = 0;
    }
}

void V_VentanaAtajos::Destruye()
{
    if (padre != nullptr) padre->QuitaHijo(this);
    V_Ventana::Destruye();
}

void V_VentanaAtajos::Pinta(GELienzo& lienzo)
{
    AtajosEscenarios& a = *atajos;
    const int32_t x0 = rect.x, y0 = rect.y;
    const uint32_t r = a.reduccion;
    const uint32_t blanco = lienzo.GetColor(255, 255, 255);
    const uint32_t marco = Color565(lienzo, kColorMarco);
    const size_t caracteres = size_t(std::max<uint32_t>(256 / (r * 8), 5));
    size_t i = size_t(a.primeraFila) * size_t(a.columnas);
    for (int32_t fila = 0; fila < a.filasVisibles && i < a.miniaturas.size(); ++fila)
        for (int32_t col = 0; col < a.columnas && i < a.miniaturas.size(); ++col, ++i) {
            const MiniaturaEscenario& m = a.miniaturas[i];
            if (m.IsVacia()) continue;
            const int32_t x = x0 + col * a.anchoCelda, y = y0 + fila * a.altoCelda;
            a.PintaMiniatura(lienzo, m, x, y, r);
            lienzo.PintaMarco(GERect{x - 1, y - 1, int32_t(ANCHO_MINIATURA / r) + 2, int32_t(ALTO_MINIATURA / r) + 2},
                              marco, 1);
            lienzo.PintaTextoDebug(x, y + int32_t(ALTO_MINIATURA / r), blanco, 0,
                                   m.nombre.substr(0, caracteres).c_str());
        }
    const uint32_t rojo = lienzo.GetColor(255, 0, 0);
    if (a.primeraFila > 0) lienzo.PintaTextoDebug(x0 + rect.ancho - 48, y0, rojo, 0, "mas...");
    if (a.primeraFila + a.filasVisibles < a.filasTotales)
        lienzo.PintaTextoDebug(x0 + rect.ancho - 48, y0 + rect.alto - 20, rojo, 0, "mas...");
    lienzo.PintaTextoDebug(x0, y0 + rect.alto - 20, Color565(lienzo, kColorTeclas), 0,
                           "Teclas: LEFTCLICK, RUEDARATON, ALT, CTRL+RUEDA");
    if (a.esperaPrevia > 0) --a.esperaPrevia;
    if (a.entorno->IsTeclaPulsada(AtajosEscenarios::TECLA_ALT) && a.reduccion != 1 && a.esperaPrevia == 0) {
        const int32_t indice = a.IndiceEn(a.pulsacion[0], a.pulsacion[1]);
        if (indice >= 0)
            a.PintaMiniatura(lienzo, a.miniaturas[size_t(indice)], x0 + rect.ancho / 2 - 128,
                             y0 + rect.alto - ALTO_MINIATURA, 1);
    }
}

bool V_VentanaAtajos::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA) return false;
    AtajosEscenarios& a = *atajos;
    switch (evento.param1) {
    case 27: a.Alterna(); return true;
    case 33: a.SubePagina(); return true;
    case 34: a.BajaPagina(); return true;
    case 38: a.SubeFila(); return true;
    case 40: a.BajaFila(); return true;
    default: return false;
    }
}

void V_VentanaAtajos::ProcesaRaton(int32_t, const EventoInput& evento)
{
    AtajosEscenarios& a = *atajos;
    const int32_t x = evento.param1 - rect.x, y = evento.param2 - rect.y;
    switch (evento.tipo) {
    case EVT_IZQUIERDO_PULSADO:
        a.pulsacion[0] = x;
        a.pulsacion[1] = y;
        break;
    case EVT_IZQUIERDO_SOLTADO: a.seleccion = a.IndiceEn(x, y); break;
    case EVT_RUEDA: {
        const int32_t n = evento.param3 / 120;
        if (a.entorno->IsTeclaPulsada(AtajosEscenarios::TECLA_CONTROL)) {
            a.Zoom(n);
        } else {
            for (int32_t k = 0; k < n; ++k) a.SubeFila();
            for (int32_t k = 0; k < -n; ++k) a.BajaFila();
        }
        break;
    }
    default: break;
    }
}

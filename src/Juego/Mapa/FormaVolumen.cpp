#include "Juego/Mapa/FormaVolumen.h"

#include <cmath>
#include <cstdlib>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/MallaMapa.h"
#include "base/AngulosBinarios.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t PUNTOS_CONTORNO_ESFERA = 20;
constexpr int32_t GRADOS_PASO_CONTORNO = 18;
// Sample points the hidden test keeps on the stack; a shape with more takes them from the heap.
constexpr int32_t PUNTOS_MUESTRA_EN_PILA = 64;
constexpr int32_t TAM_NOMBRE_ESCENARIO = 32;

}  // namespace

float SenoInclinacion(const GETransformacion& vista) { return -vista.m5; }

float CosenoInclinacion(const GETransformacion& vista) { return -vista.m8; }

float RadianesDeGrados(int32_t grados)
{
    const double unidades = std::trunc(static_cast<double>(grados) * 4294967296.0 / 360.0);
    const auto binario = static_cast<uint32_t>(static_cast<int64_t>(unidades));
    return UnidadesARadianes(static_cast<int32_t>(binario));
}

int32_t EnteroPantalla(double valor)
{
    if (!(valor > -2147483648.0)) return valor != valor ? 0 : INT32_MIN;
    if (!(valor < 2147483647.0)) return INT32_MAX;
    return static_cast<int32_t>(valor);
}

// ---- Life and reading ---------------------------------------------------------------------------

uint8_t FormaVolumen::Libera()
{
    const uint8_t antes = inicializada;
    inicializada = 0;
    return antes;
}

void FormaVolumen::ReiniciaComunes()
{
    radio = 0;
    escenario = 0;
    fija = 0;
    posicion[0] = posicion[1] = posicion[2] = 0.0f;
    alturaDueno = 0.0f;
}

int32_t FormaVolumen::Lee(const NodoDatos* nodo)
{
    Libera();
    ReiniciaComunes();
    radio = nodo != nullptr ? nodo->GetInt("RADIO", RADIO_ESFERA_DEFECTO) : RADIO_ESFERA_DEFECTO;
    inicializada = 1;
    return 0;
}

int32_t FormaVolumen::LeePosicionFija(const NodoDatos* nodo)
{
    const NodoDatos* fijo = nodo != nullptr ? nodo->GetHijo("POSFIJA") : nullptr;
    if (fijo == nullptr) return 0;
    fijo->GetVector3("XYZ", posicion, 0.0f, 0.0f, 0.0f);
    char nombre[TAM_NOMBRE_ESCENARIO] = {};
    fijo->GetCadena("ESC", nombre, TAM_NOMBRE_ESCENARIO, "");
    escenario = GetNumEscenarioMundo(nombre);
    fija = 1;
    return 0;
}

void FormaVolumen::SetPosicion(float x, float y, float z, float nuevaAlturaDueno)
{
    if (!fija) {
        posicion[0] = x;
        posicion[1] = y;
        posicion[2] = z;
    }
    alturaDueno = nuevaAlturaDueno;
}

// ---- Tests and outlines ---------------------------------------------------------------------------

bool FormaVolumen::IsEnRectanguloRecortado(const GETransformacion&, const RectanguloSeleccion&, PuntoPantalla,
                                           const ArrayPuntosPequeno&)
{
    return true;
}

bool FormaVolumen::IsEnRectangulo(const GETransformacion&, const RectanguloSeleccion&, PuntoPantalla) { return true; }

bool FormaVolumen::ContienePunto(const GETransformacion&, PuntoPantalla, PuntoPantalla) { return true; }

PuntoPantalla FormaVolumen::GetPuntoPantallaCentro(const GETransformacion& vista)
{
    const float centro[3] = {posicion[0], posicion[1], posicion[2] + GetAlturaCentro()};
    int32_t pantalla[2];
    vista.ProyectaEntero(pantalla, centro);
    return {pantalla[0], pantalla[1]};
}

PuntoPantalla FormaVolumen::GetPuntoPantallaBase(const GETransformacion& vista)
{
    int32_t pantalla[2];
    vista.ProyectaEntero(pantalla, posicion);
    return {pantalla[0], pantalla[1]};
}

void FormaVolumen::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    if (contorno.Redimensiona(PUNTOS_CONTORNO_ESFERA) != 0) return;
    const PuntoPantalla c = GetPuntoPantallaCentro(vista);
    for (int32_t i = 0; i < PUNTOS_CONTORNO_ESFERA; ++i) {
        const float a = RadianesDeGrados(i * GRADOS_PASO_CONTORNO);
        contorno.puntos[i] = {static_cast<float>(c.x) + static_cast<float>(radio) * std::cos(a),
                              static_cast<float>(c.y) + static_cast<float>(radio) * std::sin(a)};
    }
}

void FormaVolumen::GetContornoDetallado(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    GetContorno(vista, contorno);
}

void FormaVolumen::GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista)
{
    const PuntoPantalla c = GetPuntoPantallaCentro(vista);
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y), r = static_cast<float>(radio);
    const float h = posicion[2] + GetAlturaCentro();
    puntos[0] = {x, y - r, h};
    puntos[1] = {x, y + r, h};
    puntos[2] = {x - r, y, h};
    puntos[3] = {x + r, y, h};
}

// ---- Sample points and the hidden test ------------------------------------------------------------

void FormaVolumen::GetCentroYRadio(const GETransformacion& vista, int32_t& radioSalida, PuntoPantalla& centro)
{
    radioSalida = radio;
    centro = GetPuntoPantallaCentro(vista);
}

std::unique_ptr<PuntoMuestra[]> FormaVolumen::CreaPuntosMuestra(int32_t& cuenta, const GETransformacion& vista)
{
    cuenta = 0;
    const int32_t n = GetNumPuntosMuestra();
    if (n <= 0) return nullptr;
    std::unique_ptr<PuntoMuestra[]> puntos(new (std::nothrow) PuntoMuestra[n]);
    if (!puntos) return nullptr;
    GetPuntosMuestra(puntos.get(), vista);
    cuenta = n;
    return puntos;
}

PuntoMuestra* FormaVolumen::LlenaPuntosMuestra(PuntoMuestra* buffer, int32_t capacidad,
                                               std::unique_ptr<PuntoMuestra[]>& propio, int32_t& cuenta,
                                               const GETransformacion& vista)
{
    cuenta = 0;
    const int32_t n = GetNumPuntosMuestra();
    if (n <= 0) return nullptr;
    PuntoMuestra* destino = buffer;
    if (buffer == nullptr || n > capacidad) {
        propio.reset(new (std::nothrow) PuntoMuestra[n]);
        destino = propio.get();
        if (destino == nullptr) return nullptr;
    }
    GetPuntosMuestra(destino, vista);
    cuenta = n;
    return destino;
}

bool FormaVolumen::IsOculto(const PuntoMuestra& punto, const GETransformacion& vista)
{
    MallaMapa& malla = GetMallaMapa();
    // A scenario index that names no scene (a zone not placed yet, a stale save) hides nothing.
    GeometriaEscenario* geometria = escenario >= 0 ? malla.GetGeometriaEscenario(escenario) : nullptr;
    if (geometria == nullptr) return false;
    PosicionPantalla encontrada;
    if (!malla.BuscaPosicionValida(geometria, punto.x, punto.y, vista, encontrada)) return false;
    if (encontrada.poligono == nullptr) return false;
    const float comparada =
        encontrada.tramo != nullptr ? encontrada.alturaTramo - GetMargenOcultacion() : encontrada.punto.z;
    return comparada > punto.altura;
}

bool FormaVolumen::IsApoyada(const GETransformacion& vista)
{
    PuntoMuestra pila[PUNTOS_MUESTRA_EN_PILA];
    std::unique_ptr<PuntoMuestra[]> propio;
    int32_t n = 0;
    const PuntoMuestra* puntos = LlenaPuntosMuestra(pila, PUNTOS_MUESTRA_EN_PILA, propio, n, vista);
    if (puntos == nullptr || n == 0) return false;
    for (int32_t i = 0; i < n; ++i)
        if (!IsOculto(puntos[i], vista)) return false;
    return true;
}

bool FormaVolumen::IsPuntoMuestraOculto(uint32_t indice, const GETransformacion& vista)
{
    const int32_t n = GetNumPuntosMuestra();
    if (n <= 0) return false;
    if (indice >= static_cast<uint32_t>(n)) return true;
    PuntoMuestra pila[PUNTOS_MUESTRA_EN_PILA];
    std::unique_ptr<PuntoMuestra[]> propio;
    int32_t cuenta = 0;
    const PuntoMuestra* puntos = LlenaPuntosMuestra(pila, PUNTOS_MUESTRA_EN_PILA, propio, cuenta, vista);
    return puntos != nullptr && IsOculto(puntos[indice], vista);
}

// ---- Save block -----------------------------------------------------------------------------------

int32_t FormaVolumen::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    bool hayForma = inicializada != 0;
    if (GrabaCargaValor(guardando, &hayForma, flujo)) return 1;
    if (!guardando) {
        Libera();
        ReiniciaComunes();
    }
    if (!hayForma) return 0;
    if (GrabaCargaValor(guardando, &radio, flujo) || GrabaCargaValor(guardando, &escenario, flujo) ||
        GrabaCargaValor(guardando, &fija, flujo) || GrabaCargaValor(guardando, &posicion[0], flujo) ||
        GrabaCargaValor(guardando, &posicion[1], flujo) || GrabaCargaValor(guardando, &posicion[2], flujo) ||
        GrabaCargaValor(guardando, &alturaDueno, flujo) || GrabaCargaPropia(guardando, flujo)) {
        if (!guardando) {
            Libera();
            ReiniciaComunes();
        }
        return 1;
    }
    if (!guardando) inicializada = 1;
    return 0;
}

// ---- The test protocol ----------------------------------------------------------------------------

bool CompruebaZonaEnPunto(FormaVolumen& forma, const GETransformacion& vista, PuntoPantalla punto)
{
    const PuntoPantalla c = forma.GetPuntoPantallaCentro(vista);
    // A centre far off screen is 2^32 pixels away at most: a side longer than the radius already
    // fails, so that the squares below stay within 64 bits.
    const uint64_t dx = uint64_t(std::abs(int64_t{punto.x} - c.x)), dy = uint64_t(std::abs(int64_t{punto.y} - c.y));
    const uint64_t r = uint64_t(std::abs(int64_t{forma.radio}));
    if (dx > r || dy > r || r * r < dx * dx + dy * dy) return false;
    if (!forma.ContienePunto(vista, punto, c)) return false;
    return !forma.IsApoyada(vista);
}

bool CompruebaZonaEnRectangulo(FormaVolumen& forma, const GETransformacion& vista,
                               const RectanguloSeleccion& rectangulo, const ArrayPuntosPequeno* ventana)
{
    const PuntoPantalla c = forma.GetPuntoPantallaCentro(vista);
    if (!rectangulo.Contiene(c.x, c.y)) return false;
    const bool dentro = ventana != nullptr ? forma.IsEnRectanguloRecortado(vista, rectangulo, c, *ventana)
                                           : forma.IsEnRectangulo(vista, rectangulo, c);
    return dentro && !forma.IsApoyada(vista);
}

void FormaVolumen::ListaContorno(const GETransformacion& vista, std::vector<PuntoContorno>& puntos) const
{
    ArrayPuntosPequeno contorno;
    // The outline is computed by the kind without changing the shape.
    const_cast<FormaVolumen*>(this)->GetContorno(vista, contorno);
    puntos.clear();
    for (uint32_t i = 0; i < contorno.cuenta; ++i) puntos.push_back({contorno.puntos[i].x, contorno.puntos[i].y});
}

void FormaVolumen::GetPosicion(float salida[3]) const
{
    for (int32_t i = 0; i < 3; ++i) salida[i] = posicion[i];
}

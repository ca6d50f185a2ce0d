#include "Juego/Mapa/FormaCilindro.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mapa/Poly3d.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t PUNTOS_CIRCULO_DETALLADO = 10;
constexpr int32_t GRADOS_PASO_DETALLADO = 36;

}  // namespace

int32_t FormaCilindro::Lee(const NodoDatos* nodo)
{
    const float r = nodo != nullptr ? nodo->GetFloat("RADIO", RADIO_CILINDRO_DEFECTO) : RADIO_CILINDRO_DEFECTO;
    const float h = nodo != nullptr ? nodo->GetFloat("ALTURA", ALTURA_CILINDRO_DEFECTO) : ALTURA_CILINDRO_DEFECTO;
    SetCilindro(r, h);
    LeePosicionFija(nodo);
    return 0;
}

int32_t FormaCilindro::SetCilindro(float nuevoRadio, float nuevaAltura)
{
    Libera();
    ReiniciaComunes();
    angulo = 0;
    radioCilindro = nuevoRadio;
    SetAltura(nuevaAltura);
    inicializada = 1;
    return 0;
}

float FormaCilindro::GetRadioEnvolvente() const
{
    return std::sqrt(radioCilindro * radioCilindro + (alturaCilindro / 2.0f) * (alturaCilindro / 2.0f));
}

void FormaCilindro::SetAltura(float nuevaAltura)
{
    alturaCilindro = nuevaAltura;
    radio = EnteroPantalla(GetRadioEnvolvente());
}

CajaPantalla FormaCilindro::GetRectanguloPantalla(const GETransformacion& vista)
{
    return CajaPantallaCilindro(vista, GetPuntoPantallaBase(vista), radioCilindro, alturaCilindro);
}

CajaPantalla CajaPantallaCilindro(const GETransformacion& vista, PuntoPantalla b, double r, double h)
{
    const double seno = SenoInclinacion(vista), coseno = CosenoInclinacion(vista);
    CajaPantalla caja;
    caja.izquierda = EnteroPantalla(std::floor(b.x - r));
    caja.derecha = EnteroPantalla(std::ceil(b.x + r));
    caja.arriba = EnteroPantalla(std::floor(b.y - r * seno - h * coseno));
    caja.abajo = EnteroPantalla(std::ceil(b.y + r * seno));
    return caja;
}

void FormaCilindro::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    if (contorno.Redimensiona(4) != 0) return;
    const PuntoPantalla b = GetPuntoPantallaBase(vista);
    const float seno = SenoInclinacion(vista), coseno = CosenoInclinacion(vista);
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y);
    const float r = radioCilindro, h = alturaCilindro;
    contorno.puntos[0] = {x - r, y - r * seno - h * coseno};
    contorno.puntos[1] = {x + r, y - r * seno - h * coseno};
    contorno.puntos[2] = {x + r, y + r * seno};
    contorno.puntos[3] = {x - r, y + r * seno};
}

bool FormaCilindro::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    const CajaPantalla c = GetRectanguloPantalla(vista);
    return c.izquierda <= punto.x && punto.x < c.derecha && c.arriba <= punto.y && punto.y < c.abajo;
}

bool FormaCilindro::IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& r, PuntoPantalla)
{
    const CajaPantalla c = GetRectanguloPantalla(vista);
    return c.izquierda < int64_t{r.x} + r.ancho && r.x < c.derecha && c.arriba < int64_t{r.y} + r.alto && r.y < c.abajo;
}

bool FormaCilindro::IsEnRectanguloRecortado(const GETransformacion& vista, const RectanguloSeleccion& r,
                                            PuntoPantalla centro, const ArrayPuntosPequeno& ventana)
{
    if (!IsEnRectangulo(vista, r, centro)) return false;
    const CajaPantalla c = GetRectanguloPantalla(vista);
    const int64_t esquinas[4][2] = {
        {c.izquierda, c.arriba}, {c.derecha, c.arriba}, {c.izquierda, c.abajo}, {c.derecha, c.abajo}};
    for (const auto& e : esquinas) {
        const Punto2D p{static_cast<float>(e[0]), static_cast<float>(e[1])};
        if (IsPuntoEnPoligonoArray(ventana, p) && r.Contiene(e[0], e[1])) return true;
    }
    return false;
}

void FormaCilindro::GetContornoDetallado(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    ArrayPuntosPequeno base, techo;
    if (base.Redimensiona(PUNTOS_CIRCULO_DETALLADO) != 0 || techo.Redimensiona(PUNTOS_CIRCULO_DETALLADO) != 0) return;
    for (int32_t k = 0; k < PUNTOS_CIRCULO_DETALLADO; ++k) {
        const float a = RadianesDeGrados(k * GRADOS_PASO_DETALLADO);
        const float x = posicion[0] + radioCilindro * std::cos(a), y = posicion[1] + radioCilindro * std::sin(a);
        const float abajo[3] = {x, y, posicion[2]};
        const float arriba[3] = {x, y, posicion[2] + alturaCilindro};
        float p[2];
        vista.Proyecta(p, abajo);
        base.puntos[k] = {p[0], p[1]};
        vista.Proyecta(p, arriba);
        techo.puntos[k] = {p[0], p[1]};
    }
    UneSilueta(base, techo, contorno);
}

void FormaCilindro::GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista)
{
    float p[2];
    vista.Proyecta(p, posicion);
    const float seno = SenoInclinacion(vista), coseno = CosenoInclinacion(vista);
    const float r = radioCilindro, h = alturaCilindro, z = posicion[2];
    // r tan b, or r sin b for a view that looks straight down.
    const float rt = coseno != 0.0f ? r * (seno / coseno) : r * seno;
    const float arriba = p[1] - h * coseno - r * seno;
    puntos[0] = {p[0] - r, arriba, z + h + rt};
    puntos[1] = {p[0] + r, arriba, z + h + rt};
    puntos[2] = {p[0] - r, p[1] + r * seno, z - rt};
    puntos[3] = {p[0] + r, p[1] + r * seno, z - rt};
    puntos[4] = {p[0], p[1], z};
    puntos[5] = {p[0], p[1] - h * coseno, z + h};
}

int32_t FormaCilindro::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(guardando, &angulo, flujo) || GrabaCargaValor(guardando, &radioCilindro, flujo) ||
                   GrabaCargaValor(guardando, &alturaCilindro, flujo)
               ? 1
               : 0;
}

#include "Juego/Mapa/Escala.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/CuadrilateroPantalla.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "base/AngulosBinarios.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr double CUARTO = 3.14159265358979323846 / 2.0;
constexpr float FACTOR_ELEVADA = 1.45f;
constexpr float ALTO_ELEVADA = 55.0f;
constexpr float FONDO_TRASERA = 10.0f;
constexpr float MARGEN_CIMA = 25.0f;

Punto2D Pantalla(PuntoPantalla p) { return Punto2D{static_cast<float>(p.x), static_cast<float>(p.y)}; }

}  // namespace

uint8_t Escala::Libera()
{
    bicho = nullptr;
    return FormaVolumen::Libera();
}

void Escala::CalculaRadio()
{
    radio = EnteroPantalla(std::sqrt((longitud / 2.0f) * (longitud / 2.0f) + semiAnchura * semiAnchura));
}

int32_t Escala::Lee(const NodoDatos* nodo)
{
    Libera();
    ReiniciaComunes();
    semiAnchura = longitud = 0.0f;
    igualInvertida = 0;
    angulo = 0;
    alturaCaja = ALTURA_CAJA_ESCALA;
    radioCaja = RADIO_CAJA_ESCALA;
    if (nodo == nullptr) return 1;
    int32_t falta = 1;
    semiAnchura = nodo->GetFloatFlag("SEMI_ANCHURA", &falta, 0.0f);
    if (falta) return 1;
    igualInvertida = nodo->GetBool("IGUAL_CUANDO_INVERTIDA", false) ? 1 : 0;
    CalculaRadio();
    inicializada = 1;
    return 0;
}

const DatosEscala* Escala::GetDatos() const { return GetDatosEscala(bicho, IsGancho()); }

int32_t Escala::Enlaza(Bicho* nuevo)
{
    const DatosEscala* d = GetDatosEscala(nuevo, IsGancho());
    if (d == nullptr) return 1;
    bicho = nuevo;
    alturaCaja = ALTURA_CAJA_ESCALA;
    radioCaja = RADIO_CAJA_ESCALA;
    if (d->IsRecogida(IsGancho())) {
        angulo = static_cast<int32_t>(GetAnguloBicho(nuevo));
        return 0;
    }
    int32_t resultado = 1;
    if (d->anguloPropio || d->alturaInferior > d->alturaSuperior) {
        longitud = d->longitud;
        resultado = 0;
    }
    angulo = d->anguloPropio ? static_cast<int32_t>(GetAnguloBicho(nuevo))
                             : RadianesAUnidades(std::atan2(d->direccion[1], -d->direccion[0]));
    CalculaRadio();
    return resultado;
}

bool Escala::IsDeFrente(const GETransformacion& vista) const
{
    const DatosEscala* d = GetDatos();
    if (d == nullptr) return false;
    float e1 = d->direccion[1], e2 = -d->direccion[0];
    if (d->anguloPropio) {
        const double a = UnidadesARadianes(static_cast<int32_t>(GetAnguloBicho(bicho)));
        e1 = static_cast<float>(-std::sin(a));
        e2 = static_cast<float>(-std::cos(a));
    }
    return e1 * vista.m0 - e2 * vista.m1 > 0.0f;
}

bool Escala::IsCaja() const
{
    const DatosEscala* d = GetDatos();
    return d != nullptr && (d->IsRecogida(IsGancho()) || d->IsTumbada(IsGancho()));
}

void Escala::GetBanda(const GETransformacion& vista, float ancho, float z0, float z1, ArrayPuntosPequeno& salida) const
{
    const double a = UnidadesARadianes(angulo);
    const float x = posicion[0], y = posicion[1];
    const float v1[2] = {x + ancho * static_cast<float>(std::cos(a - CUARTO)),
                         y + ancho * static_cast<float>(std::sin(a - CUARTO))};
    const float v2[2] = {x + ancho * static_cast<float>(std::cos(a + CUARTO)),
                         y + ancho * static_cast<float>(std::sin(a + CUARTO))};
    const float q[4][3] = {{v1[0], v1[1], z0}, {v1[0], v1[1], z1}, {v2[0], v2[1], z1}, {v2[0], v2[1], z0}};
    ProyectaCuadrilatero(vista, q, salida);
}

void Escala::GetCuadrilateroFrontal(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    GetBanda(vista, semiAnchura, posicion[2], posicion[2] + longitud, salida);
}

void Escala::GetCuadrilateroElevado(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    const float z = posicion[2] + longitud;
    GetBanda(vista, FACTOR_ELEVADA * semiAnchura, z, z + ALTO_ELEVADA, salida);
}

void Escala::GetCuadrilateroTrasero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    const double a = UnidadesARadianes(angulo);
    const float f[2] = {FONDO_TRASERA * static_cast<float>(std::cos(a)),
                        FONDO_TRASERA * static_cast<float>(std::sin(a))};
    const float s[2] = {semiAnchura * static_cast<float>(std::cos(a - CUARTO)),
                        semiAnchura * static_cast<float>(std::sin(a - CUARTO))};
    const float x = posicion[0], y = posicion[1], z = posicion[2] + longitud;
    const float q[4][3] = {{x - f[0] + s[0], y - f[1] + s[1], z},
                           {x + f[0] + s[0], y + f[1] + s[1], z},
                           {x + f[0] - s[0], y + f[1] - s[1], z},
                           {x - f[0] - s[0], y - f[1] - s[1], z}};
    ProyectaCuadrilatero(vista, q, salida);
}

void Escala::GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    const DatosEscala* d = GetDatos();
    if (!IsDeFrente(vista) && !igualInvertida)
        GetCuadrilateroTrasero(vista, salida);
    else if (d != nullptr && d->IsLevantada(IsGancho()))
        GetCuadrilateroElevado(vista, salida);
    else
        GetCuadrilateroFrontal(vista, salida);
}

void Escala::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    const DatosEscala* d = GetDatos();
    if (d == nullptr) return;
    if (!d->IsRecogida(IsGancho())) {
        GetCuadrilatero(vista, contorno);
        return;
    }
    const CajaPantalla c = CajaPantallaCilindro(vista, GetPuntoPantallaBase(vista), radioCaja, alturaCaja);
    if (contorno.Redimensiona(4) != 0) return;
    const float iz = static_cast<float>(c.izquierda), de = static_cast<float>(c.derecha);
    const float ar = static_cast<float>(c.arriba), ab = static_cast<float>(c.abajo);
    contorno.puntos[0] = {iz, ar};
    contorno.puntos[1] = {de, ar};
    contorno.puntos[2] = {de, ab};
    contorno.puntos[3] = {iz, ab};
}

bool Escala::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    if (GetDatos() == nullptr) return false;
    if (IsCaja()) {
        const CajaPantalla c = CajaPantallaCilindro(vista, GetPuntoPantallaBase(vista), radioCaja, alturaCaja);
        return c.izquierda <= punto.x && punto.x < c.derecha && c.arriba <= punto.y && punto.y < c.abajo;
    }
    ArrayPuntosPequeno q;
    GetCuadrilatero(vista, q);
    return IsPuntoEnPoligonoArray(q, Pantalla(punto));
}

bool Escala::IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& r, PuntoPantalla)
{
    if (GetDatos() == nullptr) return false;
    if (IsCaja()) {
        const CajaPantalla c = CajaPantallaCilindro(vista, GetPuntoPantallaBase(vista), radioCaja, alturaCaja);
        return c.izquierda < int64_t{r.x} + r.ancho && r.x < c.derecha && c.arriba < int64_t{r.y} + r.alto &&
               r.y < c.abajo;
    }
    ArrayPuntosPequeno q;
    GetCuadrilatero(vista, q);
    return IsRectanguloSolapaPoligono(r.x, r.y, r.ancho, r.alto, q);
}

bool Escala::IsPuntoEnCimaEscala(const GETransformacion& vista, PuntoPantalla punto)
{
    return IsPuntoEnCima(vista, punto);
}

bool Escala::IsPuntoEnCima(const GETransformacion& vista, PuntoPantalla punto)
{
    const DatosEscala* d = GetDatos();
    if (d == nullptr || d->IsRecogida(IsGancho())) return false;
    ArrayPuntosPequeno q;
    GetCuadrilatero(vista, q);
    if (q.cuenta == 0 || !IsPuntoEnPoligonoArray(q, Pantalla(punto))) return false;
    if (!d->IsTumbada(IsGancho()) && !IsDeFrente(vista) && !igualInvertida) return false;
    float ymin = q.puntos[0].y, ymax = q.puntos[0].y;
    for (uint32_t i = 1; i < q.cuenta; ++i) {
        ymin = std::min(ymin, q.puntos[i].y);
        ymax = std::max(ymax, q.puntos[i].y);
    }
    const float limite = ymax - ymin > MARGEN_CIMA ? ymin + MARGEN_CIMA : (ymin + ymax) / 2.0f;
    return static_cast<float>(punto.y) <= limite;
}

void Escala::GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista)
{
    const DatosEscala* d = GetDatos();
    const float z = posicion[2];
    if (d != nullptr && d->IsRecogida(IsGancho())) {
        const CajaPantalla c = CajaPantallaCilindro(vista, GetPuntoPantallaBase(vista), radioCaja, alturaCaja);
        const float iz = static_cast<float>(c.izquierda), de = static_cast<float>(c.derecha);
        const float ar = static_cast<float>(c.arriba), ab = static_cast<float>(c.abajo);
        puntos[0] = {iz, ar, z + ALTURA_CAJA_ESCALA};
        puntos[1] = {de, ar, z + ALTURA_CAJA_ESCALA};
        puntos[2] = {iz, ab, z};
        puntos[3] = {de, ab, z};
        return;
    }
    ArrayPuntosPequeno q;
    const bool frente = IsDeFrente(vista) || igualInvertida;
    if (frente)
        GetCuadrilateroFrontal(vista, q);
    else
        GetCuadrilateroTrasero(vista, q);
    if (q.cuenta != 4) return;
    const float l = longitud;
    const float alturas[4] = {frente ? z : z + l, z + l, z + l, frente ? z : z + l};
    for (int i = 0; i < 4; ++i) puntos[i] = {q.puntos[i].x, q.puntos[i].y, alturas[i]};
}

int32_t Escala::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        semiAnchura = longitud = 0.0f;
        igualInvertida = 0;
        angulo = 0;
        bicho = nullptr;
        alturaCaja = radioCaja = 0.0f;
    }
    if (GrabaCargaValor(guardando, &semiAnchura, flujo) || GrabaCargaValor(guardando, &longitud, flujo) ||
        GrabaCargaBytePadding(guardando, &igualInvertida, flujo) || GrabaCargaValor(guardando, &angulo, flujo) ||
        GrabaCargaBicho(guardando, &bicho, flujo))
        return 1;
    return GrabaCargaValor(guardando, &alturaCaja, flujo) || GrabaCargaValor(guardando, &radioCaja, flujo) ? 1 : 0;
}

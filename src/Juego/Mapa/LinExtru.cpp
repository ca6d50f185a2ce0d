#include "Juego/Mapa/LinExtru.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mapa/CuadrilateroPantalla.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "base/AngulosBinarios.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr double CUARTO_VUELTA = 3.14159265358979323846 / 2.0;

}  // namespace

int32_t LinExtru::Lee(const NodoDatos* nodo)
{
    Libera();
    ReiniciaComunes();
    if (nodo == nullptr) return 1;
    int32_t falta = 1;
    const float h = nodo->GetFloatFlag("ALTURA", &falta, 0.0f);
    if (falta) return 1;
    float derecha = nodo->GetFloat("ANCHDER", 0.0f), izquierda = nodo->GetFloat("ANCHIZQ", 0.0f);
    const float anchura = nodo->GetFloat("ANCHURA", 0.0f);
    if (derecha == 0.0f && izquierda == 0.0f) {
        if (anchura == 0.0f) return 1;
        derecha = izquierda = anchura;
    }
    altura = h;
    anchoDerecho = derecha;
    anchoIzquierdo = izquierda;
    desplazamientoZ = nodo->GetFloat("DESP_Z", 0.0f);
    desplazamientoAtras = nodo->GetFloat("DESP_ATRAS", 0.0f);
    ocultarInvertido = nodo->GetBool("OCULTAR_INVERTIDO", false) ? 1 : 0;
    angulo = 0;
    CalculaRadio();
    inicializada = 1;
    return 0;
}

void LinExtru::CalculaRadio()
{
    const float m = std::max(anchoDerecho, anchoIzquierdo);
    radio = EnteroPantalla(std::sqrt(altura * altura + desplazamientoAtras * desplazamientoAtras + m * m));
}

int32_t LinExtru::SetLinExtru(float nuevaAltura, float derecha, float izquierda, float despZ, float despAtras,
                              int32_t nuevoAngulo, bool ocultar)
{
    Libera();
    ReiniciaComunes();
    altura = nuevaAltura;
    anchoDerecho = derecha;
    anchoIzquierdo = izquierda;
    desplazamientoZ = despZ;
    desplazamientoAtras = despAtras;
    angulo = nuevoAngulo;
    ocultarInvertido = ocultar ? 1 : 0;
    CalculaRadio();
    inicializada = 1;
    return 0;
}

int32_t LinExtru::SetLinExtruSimetrica(float nuevaAltura, float anchuraTotal, float despZ, float despAtras,
                                       int32_t nuevoAngulo, bool ocultar)
{
    return SetLinExtru(nuevaAltura, anchuraTotal / 2.0f, anchuraTotal / 2.0f, despZ, despAtras, nuevoAngulo, ocultar);
}

void LinExtru::CalculaEsquinas(float esquinas[4][3]) const
{
    const double a = UnidadesARadianes(angulo);
    const double cx = posicion[0] - desplazamientoAtras * std::cos(a);
    const double cy = posicion[1] - desplazamientoAtras * std::sin(a);
    const float z0 = posicion[2] + desplazamientoZ, z1 = z0 + altura;
    const float rx = static_cast<float>(cx + anchoDerecho * std::cos(a - CUARTO_VUELTA));
    const float ry = static_cast<float>(cy + anchoDerecho * std::sin(a - CUARTO_VUELTA));
    const float lx = static_cast<float>(cx + anchoIzquierdo * std::cos(a + CUARTO_VUELTA));
    const float ly = static_cast<float>(cy + anchoIzquierdo * std::sin(a + CUARTO_VUELTA));
    const float valores[4][3] = {{rx, ry, z0}, {rx, ry, z1}, {lx, ly, z1}, {lx, ly, z0}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) esquinas[i][j] = valores[i][j];
    }
}

void LinExtru::GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    float esquinas[4][3];
    CalculaEsquinas(esquinas);
    ProyectaCuadrilatero(vista, esquinas, salida);
}

void LinExtru::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    GetCuadrilatero(vista, contorno);
}

bool LinExtru::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    ArrayPuntosPequeno q;
    GetCuadrilatero(vista, q);
    if (q.cuenta != 4) return false;
    if (ocultarInvertido && q.puntos[0].x > q.puntos[2].x) return false;
    return IsPuntoEnPoligonoArray(q, Punto2D{static_cast<float>(punto.x), static_cast<float>(punto.y)});
}

bool LinExtru::IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& r, PuntoPantalla)
{
    ArrayPuntosPequeno q;
    GetCuadrilatero(vista, q);
    return q.cuenta == 4 && IsRectanguloSolapaPoligono(r.x, r.y, r.ancho, r.alto, q);
}

void LinExtru::GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista)
{
    float esquinas[4][3];
    CalculaEsquinas(esquinas);
    for (int i = 0; i < 4; ++i) {
        float p[2];
        vista.Proyecta(p, esquinas[i]);
        puntos[i] = {p[0], p[1], esquinas[i][2]};
    }
}

int32_t LinExtru::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        ocultarInvertido = 0;
        anchoDerecho = anchoIzquierdo = altura = desplazamientoZ = desplazamientoAtras = 0.0f;
        angulo = 0;
    }
    if (GrabaCargaBytePadding(guardando, &ocultarInvertido, flujo)) return 1;
    for (float* v : {&anchoDerecho, &anchoIzquierdo, &altura, &desplazamientoZ, &desplazamientoAtras}) {
        if (GrabaCargaValor(guardando, v, flujo)) return 1;
    }
    return GrabaCargaValor(guardando, &angulo, flujo);
}

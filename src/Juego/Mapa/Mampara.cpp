#include "Juego/Mapa/Mampara.h"

#include <cmath>
#include <initializer_list>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mapa/CuadrilateroPantalla.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"

int32_t Mampara::SetMampara(const float a[3], const float b[3], float altura, bool nuevoDosCaras)
{
    Libera();
    for (int i = 0; i < 3; ++i) {
        puntoA[i] = a[i];
        puntoB[i] = b[i];
    }
    alturaPanel = altura;
    dosCaras = nuevoDosCaras ? 1 : 0;
    const float c[3] = {(a[0] + b[0]) / 2.0f, (a[1] + b[1]) / 2.0f, (a[2] + b[2] + altura) / 2.0f};
    ReiniciaComunes();
    const float dx = c[0] - a[0], dy = c[1] - a[1], dz = c[2] - a[2];
    radio = EnteroPantalla(std::sqrt(dx * dx + dy * dy + dz * dz));
    inicializada = 1;
    SetPosicion(c[0], c[1], c[2], 0.0f);
    return 0;
}

void Mampara::GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    const float h = alturaPanel;
    const float esquinas[4][3] = {{puntoA[0], puntoA[1], puntoA[2]},
                                  {puntoB[0], puntoB[1], puntoB[2]},
                                  {puntoB[0], puntoB[1], puntoB[2] + h},
                                  {puntoA[0], puntoA[1], puntoA[2] + h}};
    ProyectaCuadrilatero(vista, esquinas, salida);
}

void Mampara::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    if (!dosCaras) {
        float pa[2], pb[2];
        vista.Proyecta(pa, puntoA);
        vista.Proyecta(pb, puntoB);
        if (pa[0] >= pb[0]) return;  // seen from behind: the outline is left as it was
    }
    GetCuadrilatero(vista, contorno);
}

bool Mampara::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    ArrayPuntosPequeno q;
    GetCuadrilatero(vista, q);
    if (q.cuenta != 4) return false;
    if (!dosCaras && q.puntos[0].x > q.puntos[1].x) return false;
    return IsPuntoEnPoligonoArray(q, Punto2D{static_cast<float>(punto.x), static_cast<float>(punto.y)});
}

bool Mampara::IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& r, PuntoPantalla)
{
    ArrayPuntosPequeno q;
    GetCuadrilatero(vista, q);
    return q.cuenta == 4 && IsRectanguloSolapaPoligono(r.x, r.y, r.ancho, r.alto, q);
}

void Mampara::GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista)
{
    ArrayPuntosPequeno q;
    GetCuadrilatero(vista, q);
    if (q.cuenta != 4) return;
    const float alturas[4] = {puntoA[2], puntoB[2], puntoB[2] + alturaPanel, puntoA[2] + alturaPanel};
    for (int i = 0; i < 4; ++i) puntos[i] = {q.puntos[i].x, q.puntos[i].y, alturas[i]};
}

int32_t Mampara::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        for (int i = 0; i < 3; ++i) puntoA[i] = puntoB[i] = 0.0f;
        alturaPanel = 0.0f;
        dosCaras = 0;
    }
    for (float* v : {&puntoA[0], &puntoA[1], &puntoA[2], &puntoB[0], &puntoB[1], &puntoB[2], &alturaPanel}) {
        if (GrabaCargaValor(guardando, v, flujo)) return 1;
    }
    return GrabaCargaValor(guardando, &dosCaras, flujo);
}

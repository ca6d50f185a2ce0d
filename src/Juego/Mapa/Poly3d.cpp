#include "Juego/Mapa/Poly3d.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

void UneSilueta(const ArrayPuntosPequeno& base, const ArrayPuntosPequeno& techo, ArrayPuntosPequeno& salida)
{
    const uint32_t n = base.cuenta;
    if (n == 0 || techo.cuenta != n) {
        salida.Redimensiona(0);
        return;
    }
    uint32_t derecha = 0, izquierda = 0;
    for (uint32_t k = 1; k < n; ++k) {
        const Punto2D p = base.puntos[k];
        const Punto2D d = base.puntos[derecha], i = base.puntos[izquierda];
        if (p.x > d.x || (p.x == d.x && p.y > d.y)) derecha = k;
        if (p.x < i.x || (p.x == i.x && p.y > i.y)) izquierda = k;
    }
    const uint32_t tramoBase = (derecha + n - izquierda) % n + 1;
    const uint32_t tramoTecho = (izquierda + n - derecha) % n + 1;
    if (salida.Redimensiona(tramoBase + tramoTecho) != 0) return;
    uint32_t o = 0;
    for (uint32_t k = 0; k < tramoBase; ++k) salida.puntos[o++] = base.puntos[(izquierda + k) % n];
    for (uint32_t k = 0; k < tramoTecho; ++k) salida.puntos[o++] = techo.puntos[(derecha + k) % n];
}

uint8_t Poly3d::Libera()
{
    contornoLocal.Redimensiona(0);
    return FormaVolumen::Libera();
}

int32_t Poly3d::Lee(const NodoDatos* nodo)
{
    Libera();
    ReiniciaComunes();
    angulo = 0;
    if (nodo == nullptr) return 1;
    altura = nodo->GetFloat("ALTURA", ALTURA_POLY3D_DEFECTO);
    if (const NodoDatos* rect = nodo->GetHijo("RECT")) {
        float medioAncho = rect->GetFloat("ANCHURA", 0.0f) / 2.0f;
        float medioLargo = rect->GetFloat("LONGITUD", 0.0f) / 2.0f;
        if (!(medioAncho > 0.0f) || !(medioLargo > 0.0f)) medioAncho = medioLargo = 1.0f;
        if (contornoLocal.Redimensiona(4) != 0) return 1;
        contornoLocal.puntos[0] = {-medioLargo, -medioAncho};
        contornoLocal.puntos[1] = {medioLargo, -medioAncho};
        contornoLocal.puntos[2] = {medioLargo, medioAncho};
        contornoLocal.puntos[3] = {-medioLargo, medioAncho};
    } else {
        if (nodo->GetHijo("VERTICES") == nullptr) return 1;
        nodo->GetPoligono(contornoLocal);
        if (!contornoLocal.OrientaAntihorario()) {
            contornoLocal.Redimensiona(0);
            return 1;
        }
    }
    float maximo = 0.0f;
    for (uint32_t i = 0; i < contornoLocal.cuenta; ++i) {
        const Punto2D p = contornoLocal.puntos[i];
        const float d = p.x * p.x + p.y * p.y + altura * altura;
        if (d > maximo) maximo = d;
    }
    radio = EnteroPantalla(std::sqrt(maximo));
    LeePosicionFija(nodo);
    inicializada = 1;
    return 0;
}

void Poly3d::ProyectaContorno(const GETransformacion& vista, float dz, ArrayPuntosPequeno& salida) const
{
    if (salida.Redimensiona(contornoLocal.cuenta) != 0) return;
    const float t = UnidadesARadianes(angulo);
    const float c = std::cos(t), s = std::sin(t);
    for (uint32_t i = 0; i < contornoLocal.cuenta; ++i) {
        const Punto2D p = contornoLocal.puntos[i];
        const float mundo[3] = {p.x * c - p.y * s + posicion[0], p.x * s + p.y * c + posicion[1], posicion[2] + dz};
        float pantalla[2];
        vista.Proyecta(pantalla, mundo);
        salida.puntos[i] = {pantalla[0], pantalla[1]};
    }
}

void Poly3d::GetSilueta(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    ArrayPuntosPequeno base, techo;
    ProyectaContorno(vista, 0.0f, base);
    ProyectaContorno(vista, altura, techo);
    UneSilueta(base, techo, salida);
}

void Poly3d::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) { GetSilueta(vista, contorno); }

bool Poly3d::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    ArrayPuntosPequeno silueta;
    GetSilueta(vista, silueta);
    return IsPuntoEnPoligonoArray(silueta, {static_cast<float>(punto.x), static_cast<float>(punto.y)});
}

bool Poly3d::IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo, PuntoPantalla)
{
    ArrayPuntosPequeno silueta;
    GetSilueta(vista, silueta);
    return IsRectanguloSolapaPoligono(rectangulo.x, rectangulo.y, rectangulo.ancho, rectangulo.alto, silueta);
}

void Poly3d::GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista)
{
    const uint32_t n = contornoLocal.cuenta;
    ArrayPuntosPequeno base, techo;
    ProyectaContorno(vista, 0.0f, base);
    ProyectaContorno(vista, altura, techo);
    for (uint32_t k = 0; k < n && k < base.cuenta && k < techo.cuenta; ++k) {
        puntos[k] = {base.puntos[k].x, base.puntos[k].y, posicion[2]};
        puntos[n + k] = {techo.puntos[k].x, techo.puntos[k].y, posicion[2] + altura};
    }
    const float cima[3] = {posicion[0], posicion[1], posicion[2] + altura};
    float pantalla[2];
    vista.Proyecta(pantalla, cima);
    puntos[2 * n] = {pantalla[0], pantalla[1], posicion[2] + altura};
}

int32_t Poly3d::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(guardando, &angulo, flujo) || GrabaCargaValor(guardando, &altura, flujo) ||
                   GrabaCargaContorno(guardando, &contornoLocal, flujo)
               ? 1
               : 0;
}

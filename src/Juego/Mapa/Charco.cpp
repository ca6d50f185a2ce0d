#include "Juego/Mapa/Charco.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t PUNTOS_CONTORNO_CHARCO = 20;
constexpr int32_t GRADOS_PASO_CHARCO = 18;

float Distancia(float ax, float ay, float bx, float by)
{
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

}  // namespace

int32_t Charco::Reinicia(int32_t nuevoRadio)
{
    Libera();
    ReiniciaComunes();
    radioDisco = nuevoRadio;
    radio = nuevoRadio;
    inicializada = 1;
    return 0;
}

int32_t Charco::Lee(const NodoDatos* nodo)
{
    Reinicia(nodo != nullptr ? nodo->GetInt("RADIO", 0) : 0);
    LeePosicionFija(nodo);
    return 0;
}

bool Charco::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    float c[2];
    vista.Proyecta(c, posicion);
    const float a = static_cast<float>(radioDisco);
    const float e = a * SenoInclinacion(vista);
    const float cuadrado = a * a - e * e;
    const float f = std::sqrt(cuadrado > 0.0f ? cuadrado : 0.0f);
    const float px = static_cast<float>(punto.x), py = static_cast<float>(punto.y);
    return Distancia(px, py, c[0] - f, c[1]) + Distancia(px, py, c[0] + f, c[1]) <= 2.0f * a;
}

bool Charco::IsEnRectangulo(const GETransformacion&, const RectanguloSeleccion& rectangulo, PuntoPantalla centro)
{
    return rectangulo.Contiene(centro.x, centro.y);
}

void Charco::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    if (contorno.Redimensiona(PUNTOS_CONTORNO_CHARCO) != 0) return;
    const float r = static_cast<float>(radioDisco);
    for (int32_t k = 0; k < PUNTOS_CONTORNO_CHARCO; ++k) {
        const float a = RadianesDeGrados(k * GRADOS_PASO_CHARCO);
        const float mundo[3] = {posicion[0] + r * std::cos(a), posicion[1] + r * std::sin(a), posicion[2]};
        float p[2];
        vista.Proyecta(p, mundo);
        contorno.puntos[k] = {p[0], p[1]};
    }
}

void Charco::GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista)
{
    const float r = static_cast<float>(radioDisco);
    for (int32_t k = 0; k < 4; ++k) {
        const float a = RadianesDeGrados(k * 90);
        const float mundo[3] = {posicion[0] + r * std::cos(a), posicion[1] + r * std::sin(a), posicion[2]};
        float p[2];
        vista.Proyecta(p, mundo);
        puntos[k] = {p[0], p[1], posicion[2]};
    }
    const float cima[3] = {posicion[0], posicion[1], posicion[2] + alturaDueno};
    float p[2];
    vista.Proyecta(p, cima);
    puntos[4] = {p[0], p[1], posicion[2] + alturaDueno};
}

int32_t Charco::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(guardando, &radioDisco, flujo);
}

#include "Juego/Mapa/Puertas.h"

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

constexpr float LIMITE_CAJA = 9999.0f;

bool PuntoEnHoja(const ArrayPuntosPequeno& hoja, const void* dato)
{
    const PuntoPantalla& p = *static_cast<const PuntoPantalla*>(dato);
    return IsPuntoEnPoligonoArray(hoja, Punto2D{static_cast<float>(p.x), static_cast<float>(p.y)});
}

bool RectanguloEnHoja(const ArrayPuntosPequeno& hoja, const void* dato)
{
    const RectanguloSeleccion& r = *static_cast<const RectanguloSeleccion*>(dato);
    return IsRectanguloSolapaPoligono(r.x, r.y, r.ancho, r.alto, hoja);
}

}  // namespace

int32_t Puertas::Lee(const NodoDatos* nodo)
{
    Libera();
    ReiniciaComunes();
    if (nodo == nullptr) return 1;
    int32_t faltaAltura = 1;
    altura = nodo->GetFloatFlag("ALTURA", &faltaAltura, 0.0f);
    const bool faltaP1 = nodo->GetHijo("P1") == nullptr, faltaP2 = nodo->GetHijo("P2") == nullptr;
    nodo->GetVector3("P1", bisagra1, 0.0f, 0.0f, 0.0f);
    nodo->GetVector3("P2", bisagra2, 0.0f, 0.0f, 0.0f);
    ocultarInvertido = nodo->GetBool("OCULTAR_INVERTIDO", false) ? 1 : 0;
    doble = nodo->GetBool("DOBLE", false) ? 1 : 0;
    const float dx = bisagra2[0] - bisagra1[0], dy = bisagra2[1] - bisagra1[1], dz = bisagra2[2] - bisagra1[2];
    anchura = std::sqrt(dx * dx + dy * dy + dz * dz);
    anguloHoja1 = anguloHoja2 = 0;
    if (faltaAltura || faltaP1 || faltaP2 || anchura == 0.0f) return 1;
    CalculaCentro();
    ReiniciaComunes();
    const float cx = centroCaja[0] - bisagra1[0], cy = centroCaja[1] - bisagra1[1], cz = centroCaja[2] - bisagra1[2];
    radio = EnteroPantalla(std::sqrt(cx * cx + cy * cy + cz * cz));
    inicializada = 1;
    return 0;
}

void Puertas::CalculaCentro()
{
    if (anchura == 0.0f) return;
    const float n[3] = {-(bisagra2[1] - bisagra1[1]) / anchura, (bisagra2[0] - bisagra1[0]) / anchura,
                        (bisagra2[2] - bisagra1[2]) / anchura};
    float puntos[6][3];
    for (int j = 0; j < 3; ++j) {
        puntos[0][j] = bisagra1[j];
        puntos[1][j] = bisagra2[j];
        puntos[2][j] = bisagra1[j] + anchura * n[j];
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) puntos[i + 3][j] = puntos[i][j];
        puntos[i + 3][2] += altura;
    }
    for (int j = 0; j < 3; ++j) {
        float minimo = LIMITE_CAJA, maximo = -LIMITE_CAJA;
        for (const auto& p : puntos) {
            minimo = std::min(minimo, p[j]);
            maximo = std::max(maximo, p[j]);
        }
        centroCaja[j] = (minimo + maximo) / 2.0f;
    }
}

void Puertas::GetCuadrilateroHoja(const GETransformacion& vista, const float bisagra[3], int32_t anguloHoja,
                                  ArrayPuntosPequeno& salida) const
{
    const double t = UnidadesARadianes(anguloHoja);
    const float fx = static_cast<float>(bisagra[0] + anchura * std::cos(t));
    const float fy = static_cast<float>(bisagra[1] + anchura * std::sin(t));
    const float z = bisagra[2];
    const float esquinas[4][3] = {
        {bisagra[0], bisagra[1], z}, {fx, fy, z}, {fx, fy, z + altura}, {bisagra[0], bisagra[1], z + altura}};
    ProyectaCuadrilatero(vista, esquinas, salida);
}

bool Puertas::EnAlgunaHoja(const GETransformacion& vista, bool (*prueba)(const ArrayPuntosPequeno&, const void*),
                           const void* dato) const
{
    ArrayPuntosPequeno hoja;
    GetCuadrilateroHoja(vista, bisagra1, anguloHoja1, hoja);
    if (hoja.cuenta == 4 && prueba(hoja, dato)) return true;
    if (!doble) return false;
    ArrayPuntosPequeno segunda;
    GetCuadrilateroHoja(vista, bisagra2, anguloHoja2, segunda);
    return segunda.cuenta == 4 && prueba(segunda, dato);
}

bool Puertas::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    return EnAlgunaHoja(vista, PuntoEnHoja, &punto);
}

bool Puertas::IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& r, PuntoPantalla)
{
    return EnAlgunaHoja(vista, RectanguloEnHoja, &r);
}

void Puertas::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    GetCuadrilateroHoja(vista, bisagra1, anguloHoja1, contorno);
}

PuntoPantalla Puertas::GetPuntoPantallaCentro(const GETransformacion& vista)
{
    float p[2];
    vista.Proyecta(p, centroCaja);
    return {EnteroPantalla(std::trunc(p[0])), EnteroPantalla(std::trunc(p[1]))};
}

int32_t Puertas::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        doble = ocultarInvertido = 0;
        for (int j = 0; j < 3; ++j) bisagra1[j] = bisagra2[j] = centroCaja[j] = 0.0f;
        anguloHoja1 = anguloHoja2 = 0;
        anchura = altura = 0.0f;
    }
    if (GrabaCargaBytePadding(guardando, &doble, flujo)) return 1;
    for (float* v : {&bisagra1[0], &bisagra1[1], &bisagra1[2], &bisagra2[0], &bisagra2[1], &bisagra2[2], &centroCaja[0],
                     &centroCaja[1], &centroCaja[2]}) {
        if (GrabaCargaValor(guardando, v, flujo)) return 1;
    }
    if (GrabaCargaValor(guardando, &anguloHoja1, flujo) || GrabaCargaValor(guardando, &anguloHoja2, flujo) ||
        GrabaCargaBytePadding(guardando, &ocultarInvertido, flujo)) {
        return 1;
    }
    return GrabaCargaValor(guardando, &anchura, flujo) || GrabaCargaValor(guardando, &altura, flujo) ? 1 : 0;
}

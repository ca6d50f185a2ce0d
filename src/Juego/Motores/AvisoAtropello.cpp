#include "Juego/Motores/AvisoAtropello.h"

#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The height limits of the walk from the threatened bicho to its escape point.
constexpr float LIMITE_ALTURA_ESCAPE = 10.0f;
// The escape point keeps off the first and last tenth of an edge.
constexpr float T_MINIMO = 0.1f;
constexpr float T_MAXIMO = 0.9f;

// A zone key: exactly four corners. The local zone and room for its placed copy.
bool LeeZona(const NodoDatos* definicion, const char* clave, ArrayPuntos& zona, ArrayPuntos& mundo)
{
    const NodoDatos* nodo = definicion->GetHijo(clave);
    if (nodo == nullptr || nodo->GetNumHijos() != static_cast<int32_t>(AvisoAtropello::NUM_ESQUINAS)) return false;
    if (zona.Redimensiona(AvisoAtropello::NUM_ESQUINAS) != 0 || mundo.Redimensiona(AvisoAtropello::NUM_ESQUINAS) != 0)
        return false;
    for (uint32_t i = 0; i < AvisoAtropello::NUM_ESQUINAS; ++i) {
        float punto[2] = {0.0f, 0.0f};
        if (const NodoDatos* hijo = nodo->GetHijoIndice(static_cast<int32_t>(i))) hijo->ComoPunto(punto);
        zona.puntos[i] = {punto[0], punto[1]};
    }
    return true;
}

bool IsIndiceEsquina(int32_t i) { return i >= 0 && i < static_cast<int32_t>(AvisoAtropello::NUM_ESQUINAS); }

// An edge key: exactly two pairs of corner indices, each 0 to 3.
bool LeeAristas(const NodoDatos* definicion, const char* clave, AristaEscape* aristas)
{
    const NodoDatos* nodo = definicion->GetHijo(clave);
    if (nodo == nullptr || nodo->GetNumHijos() != static_cast<int32_t>(AvisoAtropello::NUM_ARISTAS)) return false;
    for (uint32_t i = 0; i < AvisoAtropello::NUM_ARISTAS; ++i) {
        int32_t par[2] = {0, 0};
        if (const NodoDatos* hijo = nodo->GetHijoIndice(static_cast<int32_t>(i))) hijo->ComoParEnteros(par);
        if (!IsIndiceEsquina(par[0]) || !IsIndiceEsquina(par[1])) return false;
        aristas[i] = {par[0], par[1]};
    }
    return true;
}

int32_t Situa(const ArrayPuntos& zona, ArrayPuntos& mundo, const Punto2D* posicion, uint32_t rumbo)
{
    if (posicion == nullptr || zona.cuenta == 0 || mundo.cuenta < zona.cuenta) return 0;
    return static_cast<int32_t>(zona.Transforma(mundo, *posicion, UnidadesARadianes(static_cast<int32_t>(rumbo))));
}

int32_t GrabaCargaAristas(int32_t guardando, AristaEscape* aristas, FlujoGrabaCarga* flujo)
{
    for (uint32_t i = 0; i < AvisoAtropello::NUM_ARISTAS; ++i) {
        if (GrabaCargaValor(guardando, &aristas[i].a, flujo) || GrabaCargaValor(guardando, &aristas[i].b, flujo))
            return 1;
        if (!IsIndiceEsquina(aristas[i].a) || !IsIndiceEsquina(aristas[i].b)) return 1;
    }
    return 0;
}

// A zone of exactly four corners.
int32_t GrabaCargaZona(int32_t guardando, ArrayPuntos& zona, FlujoGrabaCarga* flujo)
{
    if (guardando && zona.cuenta != AvisoAtropello::NUM_ESQUINAS) return 1;
    if (GrabaCargaParesEnteros(guardando, &zona, flujo)) return 1;
    return zona.cuenta == AvisoAtropello::NUM_ESQUINAS ? 0 : 1;
}

}  // namespace

AvisoAtropello::~AvisoAtropello()
{
    if (configurado) Libera();
}

void AvisoAtropello::Libera()
{
    zonaDelante.Redimensiona(0);
    zonaDetras.Redimensiona(0);
    zonaDelanteMundo.Redimensiona(0);
    zonaDetrasMundo.Redimensiona(0);
    configurado = 0;
}

int32_t AvisoAtropello::Lee(const NodoDatos* definicion)
{
    if (configurado) Libera();
    const bool leido = definicion != nullptr &&
                       LeeZona(definicion, "ZONA_AVISO_ATROPELLO_DELANTE", zonaDelante, zonaDelanteMundo) &&
                       LeeZona(definicion, "ZONA_AVISO_ATROPELLO_DETRAS", zonaDetras, zonaDetrasMundo) &&
                       LeeAristas(definicion, "ARISTAS_ESCAPE_DELANTE", aristasEscapeDelante) &&
                       LeeAristas(definicion, "ARISTAS_ESCAPE_DETRAS", aristasEscapeDetras);
    configurado = 1;
    if (leido) return 0;
    Libera();
    return 1;
}

int32_t AvisoAtropello::SituaZonaDelante(const Punto2D* posicion, uint32_t rumbo)
{
    return Situa(zonaDelante, zonaDelanteMundo, posicion, rumbo);
}

int32_t AvisoAtropello::SituaZonaDetras(const Punto2D* posicion, uint32_t rumbo)
{
    return Situa(zonaDetras, zonaDetrasMundo, posicion, rumbo);
}

void AvisoAtropello::PuntoEscapeDelante(const Bicho* amenazado, Vector3D* salida) const
{
    CalculaPuntoEscape(zonaDelanteMundo, aristasEscapeDelante, amenazado, salida);
}

void AvisoAtropello::PuntoEscapeDetras(const Bicho* amenazado, Vector3D* salida) const
{
    CalculaPuntoEscape(zonaDetrasMundo, aristasEscapeDetras, amenazado, salida);
}

void CalculaPuntoEscape(const ArrayPuntos& zona, const AristaEscape* aristas, const Bicho* amenazado, Vector3D* salida)
{
    if (amenazado == nullptr || salida == nullptr || aristas == nullptr) return;
    const Vector3D& b = amenazado->GetPosicion();
    float mejor = -1.0f;
    for (uint32_t i = 0; i < AvisoAtropello::NUM_ARISTAS; ++i) {
        const AristaEscape& arista = aristas[i];
        if (!IsIndiceEsquina(arista.a) || !IsIndiceEsquina(arista.b) || zona.cuenta < AvisoAtropello::NUM_ESQUINAS)
            continue;
        const Punto2D p = zona.puntos[arista.a];
        const Punto2D q = zona.puntos[arista.b];
        const Punto2D d = q - p;
        const Punto2D w = Punto2D{b.x, b.y} - p;
        const float producto = d.x * w.x + d.y * w.y;
        const float largo2 = d.x * d.x + d.y * d.y;
        float t = T_MINIMO;
        if (producto != 0.0f && largo2 != 0.0f && std::isfinite(producto / largo2)) t = producto / largo2;
        t = t < T_MINIMO ? T_MINIMO : (t > T_MAXIMO ? T_MAXIMO : t);
        const float cruz = std::fabs(Cruz(d, w));
        const float largo = std::sqrt(largo2);
        float m = 0.0f;
        if (cruz != 0.0f && largo != 0.0f && std::isfinite(cruz / largo)) m = cruz / largo;
        if (mejor != -1.0f && !(m < mejor)) continue;
        mejor = m;
        *salida = {p.x + t * d.x, p.y + t * d.y, 0.0f};
        PoligonoMapa* poligono = amenazado->GetPoligono();
        PoligonoMapa* alcanzado = nullptr;
        if (poligono != nullptr && poligono->geometria != nullptr &&
            poligono->geometria->IsCaminoLibre(b, *salida, poligono, LIMITE_ALTURA_ESCAPE, LIMITE_ALTURA_ESCAPE,
                                               &alcanzado, nullptr, nullptr) &&
            alcanzado != nullptr)
            salida->z = alcanzado->GetAlturaEn(salida->x, salida->y);
    }
}

int32_t AvisoAtropello::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) Libera();
    if (GrabaCargaValor(guardando, &configurado, flujo)) return 1;
    if (!configurado) return 0;
    uint8_t otraVez = configurado;
    int32_t fallo =
        GrabaCargaAristas(guardando, aristasEscapeDelante, flujo) ||
        GrabaCargaAristas(guardando, aristasEscapeDetras, flujo) || GrabaCargaValor(guardando, &otraVez, flujo) ||
        GrabaCargaZona(guardando, zonaDelante, flujo) || GrabaCargaZona(guardando, zonaDetras, flujo) ||
        GrabaCargaZona(guardando, zonaDelanteMundo, flujo) || GrabaCargaZona(guardando, zonaDetrasMundo, flujo);
    if (!fallo) return 0;
    Libera();
    return 1;
}

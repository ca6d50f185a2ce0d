// Hanging a grappling hook: where a character stands to hang it on a wall, and the hook told
// where it goes (the window, or the wall's top edge with the character's foot on it) and by whom. What the hook does with those events is its own behaviour's.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"

namespace {

constexpr int32_t TIPO_VENTANA = 1;
constexpr int32_t EVENTO_A_PARED = 68;
constexpr int32_t EVENTO_A_VENTANA = 69;
constexpr int32_t EVENTO_LANZADO = 71;
constexpr int32_t EVENTO_DESCOLGADO = 72;
constexpr float FRENTE_PARED = 12.0f;  // the standing place in front of the wall's line

// The place in front of the edge at the point's foot on it, on the edge's own floor.
int32_t PuntoFrente(const TramoPoligono* tramo, const PosMundo& punto, PosMundo& fuera)
{
    if (tramo == nullptr || tramo->poligono == nullptr) return 1;
    const Punto2D pie = ProyectaPuntoEnTramo({punto.x, punto.y}, *tramo);
    const Punto2D q = GetPuntoFrenteTramo(*tramo, pie, FRENTE_PARED);
    fuera = {q.x, q.y, tramo->poligono->GetAlturaEn(q.x, q.y), tramo->poligono};
    return 0;
}

bool IsGancho(const Bicho* gancho) { return gancho != nullptr && gancho->GetTipoCompor() == TIPO_GANCHO; }

int32_t Avisa(Bicho* gancho, int32_t donde, void* destino, int32_t quien, Bicho* personaje)
{
    gancho->RecibeEvento(donde, destino);
    gancho->RecibeEvento(quien, personaje);
    return 0;
}

}  // namespace

int32_t Mundo::GetPuntosGarfioEnPared(TramoPoligono* tramo, const PosMundo& punto, PosMundo& abajo)
{
    // The wall is seen from below through its twin: the edge of the floor at its foot.
    return PuntoFrente(tramo != nullptr ? tramo->gemelo : nullptr, punto, abajo);
}

int32_t Mundo::GetPuntoGarfioSobrePared(TramoPoligono* tramo, const PosMundo& punto, PosMundo& arriba)
{
    return PuntoFrente(tramo, punto, arriba);
}

int32_t Mundo::CuelgaGarfioDeVentana(Bicho* personaje, Bicho* ventana, Bicho* gancho)
{
    if (!IsGancho(gancho) || ventana == nullptr || ventana->GetTipoCompor() != TIPO_VENTANA) return 1;
    return Avisa(gancho, EVENTO_A_VENTANA, ventana, EVENTO_LANZADO, personaje);
}

int32_t Mundo::CuelgaGarfioDesdeVentana(Bicho* personaje, Bicho* ventana, Bicho* gancho)
{
    if (!IsGancho(gancho) || ventana == nullptr) return 1;
    return Avisa(gancho, EVENTO_A_VENTANA, ventana, EVENTO_DESCOLGADO, personaje);
}

namespace {

// The wall's place the hook goes to: the character's foot on the top edge, at the edge's height
// there.
PuntoTramoAcceso PuntoEnPared(TramoPoligono* tramo, const Bicho* personaje)
{
    const Vector3D& p = personaje->GetPosicion();
    Punto2D pie;
    const float t = ProyectaPuntoEnSegmento({p.x, p.y}, *tramo->origen, *tramo->destino, pie);
    return {tramo, pie.x, pie.y, tramo->zOrigen + (tramo->zDestino - tramo->zOrigen) * t};
}

}  // namespace

int32_t Mundo::LanzaGarfioAPared(TramoPoligono* tramo, Bicho* personaje, Bicho* gancho)
{
    if (!IsGancho(gancho) || tramo == nullptr || personaje == nullptr) return 1;
    PuntoTramoAcceso punto = PuntoEnPared(tramo, personaje);
    return Avisa(gancho, EVENTO_A_PARED, &punto, EVENTO_LANZADO, personaje);
}

int32_t Mundo::CuelgaGarfioDePared(TramoPoligono* tramo, Bicho* personaje, Bicho* gancho)
{
    if (!IsGancho(gancho) || tramo == nullptr || personaje == nullptr) return 1;
    PuntoTramoAcceso punto = PuntoEnPared(tramo, personaje);
    return Avisa(gancho, EVENTO_A_PARED, &punto, EVENTO_DESCOLGADO, personaje);
}

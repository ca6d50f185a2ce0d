// Hanging a grappling hook: where a character stands to hang it on a wall, and the hook told
// where it goes (the window, or the wall's top edge with the character's foot on it) and by whom.
// What the hook does with those events is its own behaviour's.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Mundo/Mundo.h"

namespace {

constexpr int32_t TIPO_VENTANA = 1;
constexpr int32_t EVENTO_A_VENTANA = 69;
constexpr int32_t EVENTO_LANZADO = 71;
constexpr int32_t EVENTO_DESCOLGADO = 72;

bool IsGancho(const Bicho* gancho) { return gancho != nullptr && gancho->GetTipoCompor() == TIPO_GANCHO; }

int32_t Avisa(Bicho* gancho, int32_t donde, void* destino, int32_t quien, Bicho* personaje)
{
    gancho->RecibeEvento(donde, destino);
    gancho->RecibeEvento(quien, personaje);
    return 0;
}

}  // namespace

// The order names the wall by the edge of the floor at its foot, as the pointer finds it: the
// place below is before that edge, the one above beyond it, and the hook is told the wall's top
// edge, that edge's twin.
int32_t Mundo::GetPuntosGarfioEnPared(TramoPoligono* tramo, const PosMundo& punto, PosMundo& abajo)
{
    Vector3D lugar;
    PoligonoMapa* poligono = nullptr;
    if (!GetPuntoAnteTramo(tramo, {punto.x, punto.y, punto.z}, &lugar, &poligono)) return 1;
    abajo = {lugar.x, lugar.y, lugar.z, poligono};
    return 0;
}

int32_t Mundo::GetPuntoGarfioSobrePared(TramoPoligono* tramo, const PosMundo& punto, PosMundo& arriba)
{
    Vector3D lugar;
    PoligonoMapa* poligono = nullptr;
    if (!GetPuntoTrasTramoTransitable(tramo, {punto.x, punto.y, punto.z}, &lugar, &poligono)) return 1;
    arriba = {lugar.x, lugar.y, lugar.z, poligono};
    return 0;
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

int32_t Mundo::LanzaGarfioAPared(TramoPoligono* tramo, Bicho* personaje, Bicho* gancho)
{
    return AvisaGanchoTramo(tramo, personaje, gancho) ? 0 : 1;
}

int32_t Mundo::CuelgaGarfioDePared(TramoPoligono* tramo, Bicho* personaje, Bicho* gancho)
{
    return AvisaGanchoTramoB(tramo, personaje, gancho) ? 0 : 1;
}

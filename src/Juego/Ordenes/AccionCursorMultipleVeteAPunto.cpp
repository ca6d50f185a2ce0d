#include "Juego/Ordenes/AccionCursorMultipleVeteAPunto.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/FormacionGrupo.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t MODO_NADANDO = 5;
constexpr uint32_t VIDA_EN_POSTA = 0x80000;

// The order of entry 1 for each character of the formation: the dog goes only with its owner.
int32_t TipoOrdenVeteAPunto(const Bicho* bicho, const PosMundo& destino, int32_t, const SeleccionBichos& seleccion)
{
    if (GetIdentidadBicho(bicho) == ALIADO_BRUNDO && !IsDestinatarioGrupo(bicho, seleccion)) return V_NULO;
    if (bicho->GetEstadoFisico() != MODO_NADANDO) return V_VETE_A_PUNTO;
    const uint8_t terreno = destino.poligono ? destino.poligono->tipoTerreno : uint8_t(TERRENO_TIERRA);
    return IsTerrenoAgua(terreno) ? V_NADA_A_PUNTO : V_SAL_DEL_AGUA_EN_PUNTO;
}

// The cursor of a group walk over the pick.
int32_t CursorAndar(const PuntoCursor& punto)
{
    const PoligonoMapa* p = punto.PoligonoSuelo;
    if (!p) return 0;
    if (p->flags & POLIGONO_AUTOTRANSFER_PEATONES) return 64;
    if (IsTerrenoAgua(p->tipoTerreno)) return 27;
    return 0;
}

}  // namespace
// ---- Entry 1 ----

int32_t AccionCursorMultipleVeteAPunto::InicializaFila(const int32_t*)
{
    Inicializa();
    return inicializada ? 0 : 1;
}

int32_t AccionCursorMultipleVeteAPunto::GetCursor(const PuntoCursor& punto, const SeleccionBichos&)
{
    return CursorAndar(punto);
}

void AccionCursorMultipleVeteAPunto::ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        for (Bicho* b : seleccion) {
            if (!IsDestinatarioGrupo(b, seleccion)) continue;
            const bool enPosta = (GetEstadoVida(b) & VIDA_EN_POSTA) != 0;
            Orden orden;
            orden.SetTipo(enPosta ? V_DESAPOSTATE : V_DEJA_DE_IR);
            EnviaABicho(orden, b);
        }
        return;
    }
    if (evento.tipo != RATON_CLIC && evento.tipo != RATON_DOBLE_CLIC) return;
    if (!evento.punto.PoligonoSuelo) return;
    EnviaGrupoAPunto(evento, seleccion, V_VETE_A_PUNTO, &TipoOrdenVeteAPunto);
}

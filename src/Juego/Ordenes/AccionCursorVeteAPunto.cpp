#include "Juego/Ordenes/AccionCursorVeteAPunto.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t MODO_ANDANDO = 1;
constexpr int32_t MODO_PEGADO_PARED = 13;
constexpr int32_t MODO_CANALON = 22;
constexpr int32_t MODO_LLEVANDO_ALGO = 27;
constexpr int32_t IDENTIDAD_SIN_PARED = 10;
constexpr uint32_t TRAMO_PEGABLE = 0x1000000u;

bool IsModoValido(int32_t modo)
{
    return modo == 1 || modo == 11 || modo == 13 || (modo >= 16 && modo <= 19) || modo == 22 ||
           (modo >= 25 && modo <= 27) || modo == 38 || modo == 43;
}

// Leaving the hiding place: toward the pointed point when the pick shows the hiding place's scene.
void PonSalidaEscondite(Orden& orden, const PuntoCursor& punto, const Bicho* escondite)
{
    float x = 0.0f, y = 0.0f;
    if (escondite != nullptr && punto.NumEscenario == escondite->GetEscenario() &&
        GetPuntoRayoAAltura(punto, escondite->GetPosicion().z, x, y)) {
        orden.SetTipo(V_SAL_DEL_ESCONDITE_CON_ANGULO);
        orden.Get<ParametrosDireccion>()->valor = GetAnguloDesdeEscondite(escondite, x, y);
    } else {
        orden.SetTipo(V_SAL_DEL_ESCONDITE);
    }
}

TramoPoligono* GetParedPegada(const Bicho* bicho)
{
    const ParametrosPersonaje* p = bicho->GetParametrosPersonaje();
    return p != nullptr ? p->tramoPared : nullptr;
}

// The wall order of a click on a wall edge, or false when the edge does not qualify.
bool PonOrdenPared(Orden& orden, const PuntoCursor& punto, const Bicho* seleccionado, int32_t modo)
{
    TramoPoligono* tramo = punto.Elemento;
    if (GetIdentidadBicho(seleccionado) == IDENTIDAD_SIN_PARED || punto.PoligonoSuelo == nullptr || tramo == nullptr ||
        (tramo->flags & TRAMO_PEGABLE) == 0 ||
        (tramo->poligono != nullptr && (tramo->poligono->flags & POLIGONO_AUTOTRANSFER_PEATONES)) ||
        (modo != MODO_ANDANDO && modo != MODO_PEGADO_PARED)) {
        return false;
    }
    int32_t tipo = V_PEGATE_A_PARED;
    if (modo == MODO_PEGADO_PARED) {
        const TramoPoligono* pegada = GetParedPegada(seleccionado);
        tipo = pegada != nullptr && pegada->cadena == tramo->cadena ? V_VES_SOBRE_PARED : V_CAMBIA_DE_PARED;
    }
    orden.SetTipo(tipo);
    ParametrosPared* p = orden.Get<ParametrosPared>();
    p->tramo = tramo;
    p->pos = GetPosMundo(punto);
    return true;
}
}  // namespace

int32_t AccionCursorVeteAPunto::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorVeteAPunto::IsCancelablePorClicDerecho(Bicho*) { return false; }

int32_t AccionCursorVeteAPunto::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return 0;
    if (IsEscondido(seleccionado)) return 115;
    const PoligonoMapa* poligono = punto.PoligonoSuelo;
    if (poligono != nullptr && (poligono->flags & POLIGONO_AUTOTRANSFER_PEATONES)) return 64;
    if (poligono != nullptr && IsEnZonaEscape(poligono)) return 175;
    if (IsAgua(punto, true) && PuedeNadar(seleccionado) && seleccionado->GetEstadoFisico() != MODO_LLEVANDO_ALGO) {
        return 27;
    }
    return 0;
}

void AccionCursorVeteAPunto::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const int32_t modo = seleccionado->GetEstadoFisico();
    if (!IsModoValido(modo) || seleccionado->GetObjetoEnUso() != nullptr) return;
    const uint32_t estado = GetEstadoPersonaje(seleccionado);
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (estado & ESTADO_APUNTANDO_POR_TRANSFER) {
            orden.SetTipo(V_DEJA_DE_APUNTAR_POR_TRANSFER);
        } else if (estado & ESTADO_ASOMADO) {
            orden.SetTipo(V_DEJA_DE_ASOMARTE);
        } else if (modo == MODO_CANALON) {
            orden.SetTipo(V_DEJA_CANALON);
        } else if (estado & ESTADO_ESCONDIDO) {
            PonSalidaEscondite(orden, punto, GetEsconditePersonaje(seleccionado));
        } else if (estado & ESTADO_EN_HOYO) {
            orden.SetTipo(V_SAL_DEL_HOYO);
        } else if (modo == MODO_PEGADO_PARED && (estado & ESTADO_YENDO_A_PUNTO)) {
            orden.SetTipo(V_DESPEGATE_DE_PARED);
        } else {
            orden.SetTipo(V_DEJA_DE_IR);
        }
    } else if (IsClic(evento, orden)) {
        if (estado & ESTADO_ESCONDIDO) {
            PonSalidaEscondite(orden, punto, GetEsconditePersonaje(seleccionado));
        } else if (PonOrdenPared(orden, punto, seleccionado, modo)) {
        } else if (IsAgua(punto, true) && PuedeNadar(seleccionado) && modo != MODO_LLEVANDO_ALGO) {
            PonOrdenPunto(orden, V_NADA_A_PUNTO, punto);
        } else if (punto.PoligonoSuelo != nullptr) {
            PonOrdenPunto(orden, modo == MODO_PEGADO_PARED ? V_DESPEGATE_DE_PARED : V_VETE_A_PUNTO, punto);
        }
    }
    EnviaOrden(orden, 0);
}

#include "Juego/Ordenes/AccionCursorMultipleDispara.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Ordenes/AccionCursorDisparaPistola.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t TIPO_OBJETO_PISTOLA = 11;
constexpr uint32_t ESTADO_SIN_APUNTAR = 0x40000000;
constexpr uint32_t CLASE_DISPARABLE = 0x2;

Vector3D PuntoDe(const PuntoCursor& punto) { return {punto.PuntoMundo[0], punto.PuntoMundo[1], punto.PuntoMundo[2]}; }

// Whether the character can hit the pick's bicho, or else its point, with the weapon kind.
bool PuedeAcertar(Bicho* b, const PuntoCursor& punto, int32_t tipo)
{
    if (punto.BichoCursor && PuedeInteractuarConBicho(punto.BichoCursor, b, tipo, true)) return true;
    return punto.PoligonoSuelo && PuedeInteractuarConPuntoXYZ(PuntoDe(punto), punto.PoligonoSuelo, b, tipo, true);
}
}  // namespace

bool AccionCursorMultipleDispara::IsTiradorValido(Bicho* b)
{
    if (!b || b->GetTipoCompor() == TIPO_COMPOR_ALIADO_GUIONIZADO || b->GetVehiculo()) return false;
    if (Bicho* ventana = b->GetVentanaEnUso(); ventana && !PuedeUsarVentana(ventana, b, false)) return false;
    const int32_t modo = b->GetEstadoFisico();
    return (modo == 1 || modo == 11) && b->TieneObjetoDeTipo(TIPO_OBJETO_PISTOLA);
}

int32_t AccionCursorMultipleDispara::InicializaFila(const int32_t*)
{
    Inicializa();
    return inicializada ? 0 : 1;
}

bool AccionCursorMultipleDispara::IsValidoSobreBicho(Bicho* bicho, const SeleccionBichos&)
{
    return bicho && (GetClasesObjetivo(bicho) & CLASE_DISPARABLE) != 0;
}

bool AccionCursorMultipleDispara::IsValidoSobreObjeto(Area*, const SeleccionBichos&)
{
    // The solids' flag word is not published yet: no solid is a target.
    return false;
}

int32_t AccionCursorMultipleDispara::GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion)
{
    for (Bicho* b : seleccion)
        if (IsTiradorValido(b) && PuedeAcertar(b, punto, INTERACCION_PISTOLA)) return 164;
    return 165;
}

void AccionCursorMultipleDispara::MueveRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    if (!evento.punto.PoligonoSuelo) return;
    for (Bicho* b : seleccion) {
        if (!IsTiradorValido(b) || (GetEstadoPersonaje(b) & ESTADO_SIN_APUNTAR)) continue;
        Orden orden;
        PonOrdenPunto(orden, V_APUNTA_A_DIRECCION, evento.punto);
        EnviaABicho(orden, b);
    }
}

void AccionCursorMultipleDispara::ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    const PuntoCursor& punto = evento.punto;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (punto.PoligonoSuelo) EnviaVigilaZona(punto, seleccion);
        return;
    }
    if (evento.tipo != RATON_CLIC && evento.tipo != RATON_DOBLE_CLIC) return;
    for (Bicho* b : seleccion) {
        const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
        if (!p) continue;
        Orden orden;
        if (punto.BichoCursor && PuedeInteractuarConBicho(punto.BichoCursor, b, p->tipoArma, true))
            PonOrdenBicho(orden, V_DISPARA_A_BICHO_RAW, punto.BichoCursor);
        else if (punto.PoligonoSuelo &&
                 PuedeInteractuarConPuntoXYZ(PuntoDe(punto), punto.PoligonoSuelo, b, p->tipoArma, true))
            PonOrdenPunto(orden, V_DISPARA_A_POSICION_RAW, punto);
        else
            continue;
        EnviaABicho(orden, b);
    }
}

void EnviaVigilaZona(const PuntoCursor& punto, const SeleccionBichos& seleccion)
{
    if (!punto.PoligonoSuelo) return;
    const int32_t escena = GetEscenaPoligonoCursor(punto.PoligonoSuelo);
    for (Bicho* b : seleccion) {
        if (!b) continue;
        if (b->GetTipoCompor() != TIPO_COMPOR_ALIADO_GUIONIZADO && !AccionCursorDisparaPistola::TieneArmaCargada(b))
            continue;
        int32_t suya = b->GetEscenario();
        if (b->GetVentanaEnUso() && b->GetDummy()) {
            Vector3D donde;
            PoligonoMapa* poligono = nullptr;
            b->GetDummy()->GetPosicion(donde, poligono);
            suya = GetEscenaPoligonoCursor(poligono);
        }
        if (suya != escena) continue;
        Orden orden;
        PonOrdenPunto(orden, V_VIGILA_ZONA, punto);
        AccionCursorMultiple::EnviaABicho(orden, b);
    }
}

int32_t AccionCursorMultipleVigila::InicializaFila(const int32_t*)
{
    Inicializa();
    return inicializada ? 0 : 1;
}

int32_t AccionCursorMultipleVigila::GetCursor(const PuntoCursor&, const SeleccionBichos&) { return 75; }

void AccionCursorMultipleVigila::ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    if (evento.tipo == RATON_SUELTA_DERECHO) EnviaVigilaZona(evento.punto, seleccion);
}

#include "Juego/Ordenes/AccionCursorHerramientas.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasObjetivoCursor.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t TIPO_VENTANA = 1;
constexpr int32_t TIPO_CAJA_FUERTE = 20;
constexpr int32_t TIPO_ALAMBRADA = 31;
constexpr int32_t TIPO_SOPLETE = 34;
constexpr int32_t TIPO_CAJA = 43;
constexpr int32_t TIPO_ALAMBRADA_ELECTRICA = 91;
constexpr int32_t TIPO_TIMON = 129;

constexpr uint32_t CLASE_ALAMBRADA = 0x4000;
constexpr uint32_t HABILIDAD_SIN_GOLPE = 0x10000;
constexpr int32_t IDENTIDAD_ESPIA = 5;
// The physical state of a character standing against a wall.
constexpr int32_t MODO_PEGADO_A_PARED = 13;

ServiciosAccionesCursor& Sv() { return GetServiciosAccionesCursor(); }

// Whether a cabin kind is a true vehicle (its kind's property bit 0x1): trucks, boats, tanks, the
// jeep, the plane, the lift, the balloon and the mounts; not the gun nest, the static cannon, the
// seats, the table, the bed or the bamboo cage.
bool IsHabitaculoVehiculo(int32_t tipo)
{
    switch (tipo) {
    case 0:  // "CAMION"
    case 1:  // "ZODIAC"
    case 2:  // "PATRULLERA"
    case 3:  // "BARCAZA"
    case 4:  // "TANQUE"
    case 5:  // "TANQUE_ANFIBIO"
    case 6:  // "WILLIS"
    case 9:  // "LANCHA_MOTORA"
    case 10:  // "AVIONETA"
    case 11:  // "ASCENSOR"
    case 17:  // "GLOBO"
    case 18:  // "ELEFANTE"
    case 19: return true;  // "CABALLO"
    default: return false;
    }
}

bool IsGolpeable(const TramoPoligono* tramo) { return tramo != nullptr && (tramo->flags & TRAMO_GOLPEABLE) != 0; }
}  // namespace

// ---- Stunning and knocking -------------------------------------------------------------------

bool AccionCursorGolpea::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (!IsVivoCursor(bicho) || seleccionado == nullptr) return false;
    if (GetIdentidadBicho(seleccionado) == IDENTIDAD_ESPIA) return false;
    const uint32_t habilidades = GetPalabraPersonaje(seleccionado, PALABRA_HABILIDADES);
    if (!(habilidades & HABILIDAD_ARMADO) || (habilidades & HABILIDAD_SIN_GOLPE)) return false;
    return IsSoldadoOAliadoEnemigo(bicho);
}

int32_t AccionCursorGolpea::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (punto.BichoCursor != nullptr && IsValidoSobreBicho(punto.BichoCursor, seleccionado)) return cursorValido;
    return IsGolpeable(punto.Elemento) ? cursorValido : cursorInvalido;
}

void AccionCursorGolpea::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        const bool fuerte = evento.tipo == RATON_DOBLE_CLIC;
        const PuntoCursor& punto = evento.punto;
        Bicho* bicho = punto.BichoCursor;
        if (bicho != nullptr && IsValidoSobreBicho(bicho, seleccionado)) {
            PonOrdenBicho(orden, V_ATONTA, bicho);
        } else if (IsGolpeable(punto.Elemento)) {
            // From the wall the character stands against: the same wall chain.
            const ParametrosPersonaje* p = seleccionado->GetParametrosPersonaje();
            const TramoPoligono* pared = p != nullptr ? p->tramoPared : nullptr;
            const bool desdePared = seleccionado->GetEstadoFisico() == MODO_PEGADO_A_PARED && pared != nullptr &&
                                    pared->cadena == punto.Elemento->cadena;
            const int32_t tipo = desdePared ? (fuerte ? V_GOLPEA_FUERTE_PARED_DESDE_PARED : V_GOLPEA_PARED_DESDE_PARED)
                                            : (fuerte ? V_GOLPEA_FUERTE_PARED : V_GOLPEA_PARED);
            orden.SetTipo(tipo);
            if (ParametrosPared* pp = orden.Get<ParametrosPared>()) {
                pp->tramo = punto.Elemento;
                pp->pos = GetPosMundo(punto);
            }
        } else if (punto.PoligonoSuelo != nullptr) {
            PonOrdenPunto(orden, V_VETE_A_PUNTO, punto);
        }
    }
    EnviaOrden(orden, 0);
}

// ---- Syringe and neck ------------------------------------------------------------------------

bool AccionCursorUsaJeringuilla::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return IsVivoCursor(bicho) && IsSoldadoCursor(bicho);
}

bool AccionCursorRompeCuello::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return IsVivoCursor(bicho) && IsSoldadoCursor(bicho);
}

// ---- Locks -------------------------------------------------------------------------------------

AccionCursorFuerzaCerradura::AccionCursorFuerzaCerradura(int32_t modo)
    : AccionCursorObjetivoEstandar(modo == MODO_CANDADO ? 103 : 101, modo == MODO_CANDADO ? 105 : 102,
                                   modo == MODO_CANDADO ? V_ABRE_CON_LLAVE : V_FUERZA_CERRADURA, false),
      modoCerradura(modo)
{}

bool AccionCursorFuerzaCerradura::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    if (bicho == nullptr) return false;
    const bool forzar = modoCerradura == MODO_FORZAR;
    switch (bicho->GetTipoCompor()) {
    case TIPO_COMPOR_PUERTA: {
        const DatosPuerta* puerta = GetDatosPuertaDe(bicho);
        if (puerta == nullptr) return false;
        return forzar ? puerta->cerradaConLlave != 0 && puerta->forzable != 0 : puerta->candada != 0;
    }
    case TIPO_COMPOR_PUERTA_SECTOR: {
        const DatosPuertaSector* sector = GetDatosPuertaSectorDe(bicho);
        return forzar && sector != nullptr && (sector->bloqueada != 0 || sector->cerradaPorEvento != 0);
    }
    case TIPO_CAJA_FUERTE: return forzar && Sv().IsCajaFuerteCerrada(bicho);
    case TIPO_CAJA: return forzar && Sv().IsCajaConCerradura(bicho);
    default: return false;
    }
}

int32_t AccionCursorFuerzaCerradura::GetOrdenObjetivo(Bicho* bicho)
{
    switch (bicho->GetTipoCompor()) {
    case TIPO_CAJA_FUERTE: return V_ABRE_CAJA_FUERTE;
    case TIPO_CAJA: return V_FUERZA_CAJA;
    default: return modoCerradura == MODO_CANDADO ? V_ABRE_CON_LLAVE : V_FUERZA_CERRADURA;
    }
}

int32_t AccionCursorFuerzaCerradura::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // The mode is the table row's: a load reads the saved one over it.
    return SerializaAccion(direccion, flujo, inicializada, modoCerradura);
}

// ---- Blowtorch ---------------------------------------------------------------------------------

int32_t AccionCursorAbreConSoplete::InicializaFila(const int32_t* parametros)
{
    sopleteaBicho = 0;
    return AccionCursorObjetivoEstandar::InicializaFila(parametros);
}

bool AccionCursorAbreConSoplete::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr) return false;
    switch (bicho->GetTipoCompor()) {
    case TIPO_VENTANA: {
        sopleteaBicho = 0;
        const DatosVentana* ventana = DatosDeVentana(bicho);
        return ventana != nullptr && ventana->segundaFlag != 0;
    }
    case TIPO_COMPOR_PUERTA: {
        sopleteaBicho = 0;
        const DatosPuerta* puerta = GetDatosPuertaDe(bicho);
        return puerta != nullptr && puerta->abribleConSoplete != 0;
    }
    default: break;
    }
    if (!IsSoldadoCursor(bicho) || !IsVivoCursor(bicho) || seleccionado == nullptr) return false;
    const Bicho* soplete = seleccionado->BuscaObjetoDeTipo(TIPO_SOPLETE);
    if (soplete == nullptr) return false;
    sopleteaBicho = 1;
    const int32_t usos = GetPalabraObjeto(soplete, 0);
    return usos > 1 || (usos == 1 && (GetPalabraObjeto(soplete, 1) & 0xFF) != 0);
}

int32_t AccionCursorAbreConSoplete::GetOrdenObjetivo(Bicho*)
{
    return sopleteaBicho ? V_SOPLETEA_BICHO : V_ABRE_CON_SOPLETE;
}

int32_t AccionCursorAbreConSoplete::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) sopleteaBicho = 0;
    return SerializaAccion(direccion, flujo, inicializada, sopleteaBicho);
}

// ---- Wire cutters ------------------------------------------------------------------------------

bool AccionCursorCortaAlambrada::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    if (bicho == nullptr || !(GetClasesObjetivo(bicho) & CLASE_ALAMBRADA)) return false;
    switch (bicho->GetTipoCompor()) {
    case TIPO_ALAMBRADA:
    case TIPO_ALAMBRADA_ELECTRICA: return Sv().IsAlambradaIntacta(bicho);
    case TIPO_TIMON: return true;
    default: return false;
    }
}

// ---- Repairing -----------------------------------------------------------------------------------

int32_t AccionCursorReparaVehiculo::Inicializa(int32_t noValido, int32_t valido, int32_t punto, int32_t bicho,
                                               int32_t derecho)
{
    cursorInvalido = cursorValido = ordenPunto = ordenObjetivo = ordenClicDerecho = 0;
    AccionCursor::Inicializa();
    cursorInvalido = noValido;
    cursorValido = valido;
    ordenPunto = punto;
    ordenObjetivo = bicho;
    ordenClicDerecho = derecho;
    return 0;
}

int32_t AccionCursorReparaVehiculo::InicializaFila(const int32_t* p)
{
    return Inicializa(p[0], p[1], p[2], p[3], p[4]);
}

bool AccionCursorReparaVehiculo::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    HabitaculoCursor habitaculo;
    return bicho != nullptr && Sv().GetHabitaculo(bicho, habitaculo) && IsHabitaculoVehiculo(habitaculo.tipo);
}

void AccionCursorReparaVehiculo::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(ordenClicDerecho);
    } else if (IsClic(evento, orden)) {
        Bicho* bicho = evento.punto.BichoCursor;
        if (bicho != nullptr && IsValidoSobreBicho(bicho, seleccionado)) {
            PonOrdenBicho(orden, ordenObjetivo, bicho);
        } else if (ordenPunto != 0) {
            PonOrdenPunto(orden, ordenPunto, evento.punto);
        }
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorReparaVehiculo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursorInvalido = cursorValido = ordenPunto = ordenObjetivo = ordenClicDerecho = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursorInvalido, cursorValido, ordenPunto, ordenObjetivo,
                           ordenClicDerecho);
}

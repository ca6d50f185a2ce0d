#include "Juego/Ordenes/ReglasPuertaCursor.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Comun/IdTiposOrden.h"

namespace {
// The two answers of a door type that depends only on whether the character may open it.
int32_t PorApertura(bool abre, int32_t si, int32_t no) { return abre ? si : no; }
}  // namespace

int32_t GetCursorPuerta(const DatosPuerta* datos, bool abre, bool puedeForzar, bool conPuertaEscala)
{
    if (datos == nullptr) return 61;
    if (datos->candada) return PorApertura(abre, 103, 104);
    if (datos->forzable) return puedeForzar ? 101 : 61;
    switch (datos->tipoPuerta) {
    case PUERTA_NORMAL: return datos->cerradaConLlave ? 61 : PorApertura(abre, 60, 61);
    case PUERTA_TRAMPILLA_SUBMARINA: return PorApertura(abre, 67, 68);
    case PUERTA_PASO_ENTRE_INTERIORES: return PorApertura(abre, 64, 60);
    case PUERTA_AGUJERO:
    case PUERTA_TIPO_ACUATICA: return PorApertura(abre, 62, 63);
    case PUERTA_AVION: return datos->abribleConSoplete ? PorApertura(abre, 81, 83) : PorApertura(abre, 69, 70);
    case PUERTA_ESCALA: return conPuertaEscala ? 71 : 60;
    default: return 60;
    }
}

int32_t GetCursorPuertaSector(const DatosPuertaSector* datos, bool abre, bool puedeForzar)
{
    int32_t cursor = 60;
    if (datos == nullptr) return cursor;
    if (datos->candada) {
        if (abre) return 103;
        cursor = 104;
        abre = false;
    } else if (!datos->cerradaPorEvento && datos->forzable) {
        if (puedeForzar) {
            cursor = 101;
            if (abre) return cursor;
        }
        abre = false;
    }
    switch (datos->tipoPuerta) {
    case PUERTA_NORMAL: return PorApertura(abre, 60, 61);
    case PUERTA_TRAMPILLA_SUBMARINA: return PorApertura(abre, 67, 68);
    case PUERTA_PASO_ENTRE_INTERIORES: return PorApertura(abre, 64, cursor);
    case PUERTA_AGUJERO:
    case PUERTA_TIPO_ACUATICA: return PorApertura(abre, 62, 63);
    case PUERTA_AVION: return PorApertura(abre, 69, 70);
    default: return cursor;
    }
}

const DatosPuerta* GetDatosPuertaDe(const Bicho* puerta)
{
    if (puerta == nullptr || puerta->GetTipoCompor() != TIPO_COMPOR_PUERTA) return nullptr;
    return static_cast<const DatosPuerta*>(puerta->GetDatosTipo());
}

const DatosPuertaSector* GetDatosPuertaSectorDe(const Bicho* puerta)
{
    if (puerta == nullptr || puerta->GetTipoCompor() != TIPO_COMPOR_PUERTA_SECTOR) return nullptr;
    return GetServiciosInteraccion().GetDatosPuertaSector(puerta);
}

int32_t GetCursorPuertaBicho(Bicho* puerta, Bicho* personaje, bool puedeForzar, bool conPuertaEscala)
{
    return GetCursorPuerta(GetDatosPuertaDe(puerta), PuedeAbrirPuerta(puerta, personaje), puedeForzar, conPuertaEscala);
}

int32_t GetCursorPuertaSectorBicho(Bicho* puerta, Bicho* personaje, bool puedeForzar)
{
    return GetCursorPuertaSector(GetDatosPuertaSectorDe(puerta), PuedeAbrirPuertaSector(puerta, personaje),
                                 puedeForzar);
}

int32_t GetOrdenPuerta(const DatosPuerta* datos, bool abreCandados, bool abreCerradura)
{
    if (datos != nullptr && datos->candada) return abreCandados ? V_ABRE_CON_LLAVE : V_NULO;
    return abreCerradura ? V_USA_TRANSFER : V_NULO;
}

int32_t GetOrdenPuertaSector(const DatosPuertaSector* datos, bool invulnerable, bool puedeForzar, bool abreCandados)
{
    if (invulnerable) return V_ABRE_CIERRA_PUERTA_INTERIOR;
    if (datos == nullptr) return V_NULO;
    if (!datos->cerradaPorEvento && datos->forzable) return puedeForzar ? V_FUERZA_CERRADURA : V_NULO;
    if (datos->candada) return abreCandados ? V_ABRE_CIERRA_PUERTA_INTERIOR : V_NULO;
    if (!datos->cerradaPorEvento && !datos->bloqueada) return V_ABRE_CIERRA_PUERTA_INTERIOR;
    return V_NULO;
}

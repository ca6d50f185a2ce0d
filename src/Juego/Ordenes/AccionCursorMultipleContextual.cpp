#include "Juego/Ordenes/AccionCursorMultipleContextual.h"

#include <limits>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/AccionCursorContextual.h"
#include "Juego/Ordenes/CamposAccionCursor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"

namespace {

enum : int32_t {
    K_VENTANA = 1,
    K_PUERTA = 2,
    K_ESCALA = 3,
    K_POSTE_A = 18,
    K_ESCONDITE = 51,
    K_PUERTA_SECTOR = 52,
    K_ACCESO_ESCALA = 54,
    K_ESCONDITE_FOSA = 65,
    K_ESCALA_PORTATIL = 70,
};

ServiciosAccionesCursor& Sv() { return GetServiciosAccionesCursor(); }

// The use and cabin abilities every selected character has.
struct HabilidadesComunes {
    uint32_t uso = 0;
    uint32_t vehiculo = 0;
    bool nadan = false;
};

HabilidadesComunes GetComunes(const SeleccionBichos& seleccion)
{
    HabilidadesComunes h;
    bool primero = true;
    h.nadan = !seleccion.empty();
    for (Bicho* b : seleccion) {
        const LecturaPersonaje c = LeePersonaje(b);
        h.uso = primero ? c.habilidadesUso : h.uso & c.habilidadesUso;
        h.vehiculo = primero ? c.habilidadesVehiculo : h.vehiculo & c.habilidadesVehiculo;
        h.nadan = h.nadan && c.IsNadador();
        primero = false;
    }
    return h;
}

// The usable test of one character for the group: never a window; a hiding place only with room,
// for the right size of character, when the character is not hidden.
bool IsUsableParaUno(Bicho* t, const LecturaPersonaje& c)
{
    if ((GetUsosObjetivo(t) & c.habilidadesUso) == 0) return false;
    const int32_t tipo = t->GetTipoCompor();
    if (tipo == K_VENTANA) return false;
    if (tipo == K_ESCONDITE || tipo == K_ESCONDITE_FOSA) {
        DatosObjetoCursor d;
        if (!GetDatosObjetoCursor(t, d)) return false;
        return d.ocupantes < d.capacidad && (!d.soloCanijos || c.IsCanijo()) && !c.IsEscondido();
    }
    return true;
}

// The door cursors of the group, by type: `abre` is the group's opening test.
int32_t CursorPorTipo(int32_t tipoPuerta, bool abre)
{
    switch (tipoPuerta) {
    case PUERTA_NORMAL: return abre ? 60 : 61;
    case PUERTA_TRAMPILLA_SUBMARINA: return abre ? 67 : 68;
    case PUERTA_PASO_ENTRE_INTERIORES: return abre ? 64 : 60;
    case PUERTA_AGUJERO:
    case PUERTA_TIPO_ACUATICA: return abre ? 62 : 63;
    case PUERTA_AVION: return abre ? 69 : 70;
    default: return 60;
    }
}

bool IsEnVehiculo(const Bicho* b) { return b->GetVehiculo() != nullptr; }

float DistanciaCuad(const Bicho* a, const Bicho* b)
{
    const Vector3D& p = a->GetPosicion();
    const Vector3D& q = b->GetPosicion();
    const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return dx * dx + dy * dy + dz * dz;
}

// The order of the group walk of entry 2: the walk order to each squad member, to those in a
// vehicle only when it is the plain walk.
int32_t TipoOrdenContextual(const Bicho* bicho, const PosMundo&, int32_t ordenIr, const SeleccionBichos&)
{
    if (!EsMiembroComando(bicho)) return V_NULO;
    if (IsEnVehiculo(bicho) && ordenIr != V_VETE_A_PUNTO) return V_NULO;
    return ordenIr;
}

}  // namespace

bool AccionCursorMultipleContextual::PuedeGrupoAbrirPuerta(Bicho* puerta, const SeleccionBichos& seleccion)
{
    if (!puerta || seleccion.empty()) return false;
    for (Bicho* b : seleccion)
        if (!PuedeAbrirPuerta(puerta, b)) return false;
    if (Sv().IsInvulnerable()) return true;
    const DatosPuerta* d = GetDatosPuertaDe(puerta);
    return d && !d->candada && !d->abribleConSoplete && !d->cerradaConLlave && !d->soloCanijos && !d->inutilizada &&
           !d->IsAbierta();
}

bool AccionCursorMultipleContextual::PuedeGrupoAbrirPuertaSector(Bicho* puerta, const SeleccionBichos& seleccion)
{
    if (!puerta || seleccion.empty()) return false;
    for (Bicho* b : seleccion)
        if (!PuedeAbrirPuertaSector(puerta, b)) return false;
    if (Sv().IsInvulnerable()) return true;
    const DatosPuertaSector* d = GetDatosPuertaSectorDe(puerta);
    return d && !d->candada && !d->cerradaPorEvento && !d->bloqueada && !d->forzable && !d->electrificada;
}

bool AccionCursorMultipleContextual::IsValidoSobreBicho(Bicho* t, const SeleccionBichos& seleccion)
{
    if (!t) return false;
    if (GetClasesObjetivo(t) & uint32_t(mascaraObjetivo)) return true;
    for (Bicho* b : seleccion) {
        if (!b) continue;
        const LecturaPersonaje c = LeePersonaje(b);
        HabitaculoCursor h;
        if (IsUsableParaUno(t, c) || IsHabitaculoValido(t, c.habilidadesVehiculo, h)) return true;
    }
    return false;
}

bool AccionCursorMultipleContextual::IsValidoSobreObjeto(Area* solido, const SeleccionBichos& seleccion)
{
    if (!solido || seleccion.empty()) return false;
    for (Bicho* b : seleccion)
        if (!b || !PuedeUsarPasoDeTipo1(solido, b)) return false;
    return true;
}

int32_t AccionCursorMultipleContextual::GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion)
{
    Bicho* t = punto.BichoCursor;
    if (t && !seleccion.empty() && seleccion[0] && IsValidoSobreBicho(t, seleccion)) {
        HabitaculoCursor h;
        const bool conHabitaculo = Sv().GetHabitaculo(t, h);
        if (IsUsableParaUno(t, LeePersonaje(seleccion[0]))) {
            if (conHabitaculo) {
                switch (h.tipo) {
                case 0:
                case 4:
                case 5:
                case 6: return 66;
                case 1:
                case 9: return 67;
                case HABITACULO_ASCENSOR: return Sv().IsMotorEnMovimiento(t) ? 75 : 12;
                default: return 12;
                }
            }
            switch (t->GetTipoCompor()) {
            case K_PUERTA: {
                const DatosPuerta* d = GetDatosPuertaDe(t);
                if (!d) return 61;
                if (d->candada) return 104;
                if (d->abribleConSoplete) return 83;
                return CursorPorTipo(d->tipoPuerta, PuedeGrupoAbrirPuerta(t, seleccion));
            }
            case K_ESCALA:
            case K_ACCESO_ESCALA:
            case K_ESCALA_PORTATIL: return 71;
            case K_POSTE_A: return 51;
            case K_ESCONDITE:
            case K_ESCONDITE_FOSA: return 113;
            case K_PUERTA_SECTOR: {
                const DatosPuertaSector* d = GetDatosPuertaSectorDe(t);
                if (!d) return 61;
                if (d->candada) return 104;
                return CursorPorTipo(d->tipoPuerta, PuedeGrupoAbrirPuertaSector(t, seleccion));
            }
            default: return 75;
            }
        }
        for (Bicho* b : seleccion) {
            HabitaculoCursor hb;
            if (!b || !IsHabitaculoValido(t, LeePersonaje(b).habilidadesVehiculo, hb)) continue;
            switch (hb.tipo) {
            case 0:
            case 4:
            case 6: return 66;
            case 1:
            case 9: return 67;
            default: return 12;
            }
        }
    }
    const PoligonoMapa* p = punto.PoligonoSuelo;
    if (p && (p->flags & POLIGONO_AUTOTRANSFER_PEATONES)) return 64;
    if (p && IsTerrenoAgua(p->tipoTerreno) && GetComunes(seleccion).nadan) return 27;
    return cursor;
}

void AccionCursorMultipleContextual::ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    const PuntoCursor& punto = evento.punto;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        for (Bicho* b : seleccion) {
            if (!b || !EsMiembroComando(b) || IsEnVehiculo(b)) continue;
            Orden orden;
            if (orden.SetTipo(ordenParar)) EnviaABicho(orden, b);
        }
        return;
    }
    Orden prueba;
    if (!IsClic(evento, prueba)) return;
    const bool correr = prueba.correr != 0;
    const HabilidadesComunes comunes = GetComunes(seleccion);
    Bicho* t = punto.BichoCursor;
    if (t && IsValidoSobreBicho(t, seleccion)) {
        HabitaculoCursor h;
        const bool conHabitaculo = Sv().GetHabitaculo(t, h);
        const int32_t tipoObjetivo = t->GetTipoCompor();
        // Hiding places take as many as they have room for.
        int32_t plazas = std::numeric_limits<int32_t>::max();
        int32_t tipoComun = V_NULO;
        bool porPersonaje = false;
        if (!conHabitaculo && (GetUsosObjetivo(t) & comunes.uso)) {
            switch (tipoObjetivo) {
            case K_PUERTA: {
                const PoligonoMapa* suelo = t->GetPoligono();
                if (PuedeGrupoAbrirPuerta(t, seleccion) && GetDatosPuertaDe(t))
                    tipoComun =
                        suelo && suelo->tipoTerreno == TERRENO_SUBMARINO ? V_USA_TRANSFER_SUMERGIDO : V_USA_TRANSFER;
                break;
            }
            case K_ESCALA:
            case K_ESCALA_PORTATIL: tipoComun = V_USA_ESCALA; break;
            case K_ACCESO_ESCALA: tipoComun = V_USA_ACCESO_A_ESCALA; break;
            case K_ESCONDITE:
            case K_ESCONDITE_FOSA: {
                DatosObjetoCursor d;
                if (GetDatosObjetoCursor(t, d)) {
                    tipoComun = V_ESCONDETE;
                    plazas = d.capacidad - d.ocupantes;
                }
                break;
            }
            case K_PUERTA_SECTOR: {
                if (!PuedeGrupoAbrirPuertaSector(t, seleccion)) return;
                Bicho* cercano = nullptr;
                float mejor = 0.0f;
                for (Bicho* b : seleccion) {
                    if (!b || !EsMiembroComando(b) || IsEnVehiculo(b)) continue;
                    const float d = DistanciaCuad(b, t);
                    if (!cercano || d < mejor) {
                        cercano = b;
                        mejor = d;
                    }
                }
                Orden orden;
                if (cercano && orden.SetTipo(V_ABRE_CIERRA_PUERTA_INTERIOR)) {
                    orden.correr = correr ? 1 : 0;
                    orden.Get<ParametrosBicho>()->bicho = t;
                    EnviaABicho(orden, cercano);
                }
                return;
            }
            case K_VENTANA: porPersonaje = true; break;
            default: break;
            }
        } else if (conHabitaculo) {
            porPersonaje = true;
        }
        for (Bicho* b : seleccion) {
            if (!b || !EsMiembroComando(b)) continue;
            int32_t tipo = tipoComun;
            if (porPersonaje) {
                const LecturaPersonaje c = LeePersonaje(b);
                if (tipoObjetivo == K_VENTANA && !conHabitaculo) {
                    tipo = GetOrdenSaltoVentana(t, c, correr, false);
                } else {
                    HabitaculoCursor hb;
                    if (h.tipo == HABITACULO_ASCENSOR)
                        tipo = V_USA_ASCENSOR;
                    else if (IsHabitaculoValido(t, c.habilidadesVehiculo, hb))
                        tipo = (hb.tipo == 7 || hb.tipo == 8) ? V_USA_ARMA_ESTATICA : V_MONTA_VEHICULO;
                    else
                        tipo = V_MONTA_VEHICULO;
                }
            }
            if (tipo == V_NULO || (IsEnVehiculo(b) && tipo != V_VETE_A_PUNTO)) continue;
            if (plazas <= 0) break;
            Orden orden;
            if (!orden.SetTipo(tipo)) continue;
            orden.correr = correr ? 1 : 0;
            if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = t;
            EnviaABicho(orden, b);
            if (tipo == V_ESCONDETE) --plazas;
        }
        return;
    }
    if (punto.AreaCursor && IsValidoSobreObjeto(punto.AreaCursor, seleccion)) {
        PosMundo a, b;
        if (!GetServiciosContextual().GetPuntosEscalada(punto.AreaCursor, punto, a, b)) return;
        for (Bicho* bicho : seleccion) {
            if (!bicho || !EsMiembroComando(bicho) || IsEnVehiculo(bicho)) continue;
            Orden orden;
            orden.SetTipo(V_ESCALA_MURO);
            orden.correr = correr ? 1 : 0;
            *orden.Get<ParametrosDosPuntos>() = {a, b};
            EnviaABicho(orden, bicho);
        }
        return;
    }
    const PoligonoMapa* suelo = punto.PoligonoSuelo;
    if (!suelo) return;
    if (IsTerrenoAgua(suelo->tipoTerreno) && comunes.nadan) {
        for (Bicho* b : seleccion) {
            if (!b) continue;
            Orden orden;
            IsClic(evento, orden);
            PonOrdenPunto(orden, V_NADA_A_PUNTO, punto);
            EnviaABicho(orden, b);
        }
        return;
    }
    if (ordenIr != V_NULO) EnviaGrupoAPunto(evento, seleccion, ordenIr, &TipoOrdenContextual);
}

int32_t AccionCursorMultipleContextual::InicializaFila(const int32_t* parametros)
{
    cursor = reservado = cursorBase = ordenIr = ordenParar = mascaraObjetivo = 0;
    cancelable = 0;
    Inicializa();
    cursor = parametros[0];
    reservado = parametros[1];
    cursorBase = 1;
    mascaraObjetivo = parametros[2];
    ordenIr = parametros[3];
    ordenParar = parametros[4];
    cancelable = static_cast<uint8_t>(parametros[5] != 0);
    return inicializada ? 0 : 1;
}

int32_t AccionCursorMultipleContextual::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        cursor = reservado = cursorBase = ordenIr = ordenParar = mascaraObjetivo = 0;
        cancelable = 0;
    }
    const int32_t resultado = SerializaAccion(direccion, flujo, inicializada, cursor, reservado, cursorBase, ordenIr,
                                              ordenParar, mascaraObjetivo, cancelable);
    if (direccion) return resultado;
    if (resultado == 0 &&
        (!inicializada || (IsCursorCargable(cursor) && IsCursorCargable(cursorBase) && IsTipoOrdenCargable(ordenIr) &&
                           IsTipoOrdenCargable(ordenParar) && IsFlagCargable(cancelable))))
        return 0;
    // A damaged save leaves the action uninitialised.
    inicializada = 0;
    cursor = reservado = cursorBase = ordenIr = ordenParar = mascaraObjetivo = 0;
    cancelable = 0;
    return 1;
}

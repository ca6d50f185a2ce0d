#include "Juego/Ordenes/AccionCursorUsaObjeto.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t TIPO_ESCALA = 3;
constexpr int32_t TIPO_VEHICULO = 23;
constexpr int32_t TIPO_ACCESO_ESCALA = 54;
constexpr int32_t TIPO_RADIO = 57;
constexpr uint32_t CONDUCIBLE_MONTA = 0x80000000u;
constexpr uint32_t USO_RADIOS = 0x800000u;

bool PuedeMontar(const Bicho* personaje) { return personaje->IsEstado(PALABRA_CONDUCIBLES, CONDUCIBLE_MONTA); }

bool PuedeUsarRadio(const Bicho* personaje)
{
    return (GetPalabraPersonaje(personaje, PALABRA_HABILIDADES_USO) & USO_RADIOS) != 0;
}

bool CompartenVehiculo(const Bicho* objeto, const Bicho* personaje)
{
    const uint32_t mascara = GetServiciosAccionesCursor().GetVehiculoObjetivo(objeto);
    const uint32_t habilidades = GetPalabraPersonaje(personaje, PALABRA_HABILIDADES_VEHICULO);
    return (mascara & habilidades) != 0;
}

// The cursor of an object valid through the vehicle masks: its cabin decides.
int32_t GetCursorHabitaculo(const Bicho* objeto)
{
    ServiciosAccionesCursor& s = GetServiciosAccionesCursor();
    HabitaculoCursor habitaculo;
    if (!s.GetHabitaculo(objeto, habitaculo) || habitaculo.pasajerosAlemanes != 0) return 66;
    switch (habitaculo.tipo) {
    case HABITACULO_CAMION:
    case HABITACULO_TANQUE:
    case HABITACULO_WILLIS: return 66;
    case HABITACULO_ZODIAC: return 67;
    case HABITACULO_ASCENSOR: return s.IsMotorEnMovimiento(objeto) ? 66 : 12;
    default: return 12;
    }
}
}  // namespace

int32_t AccionCursorUsaObjeto::InicializaFila(const int32_t*)
{
    cursorPorDefecto = 0;
    AccionCursor::Inicializa();
    cursorPorDefecto = 1;
    return 0;
}

bool AccionCursorUsaObjeto::IsValidoSobreBicho(Bicho* objeto, Bicho* seleccionado)
{
    if (objeto == nullptr || seleccionado == nullptr) return false;
    switch (objeto->GetTipoCompor()) {
    case TIPO_COMPOR_PUERTA:
    case TIPO_ESCALA:
    case TIPO_COMPOR_PUERTA_SECTOR:
    case TIPO_ACCESO_ESCALA: return true;
    case TIPO_VEHICULO:
        if (PuedeMontar(seleccionado)) return true;
        break;
    case TIPO_RADIO:
        if (PuedeUsarRadio(seleccionado)) return true;
        break;
    default: break;
    }
    return CompartenVehiculo(objeto, seleccionado) || IsConocido(seleccionado, objeto);
}

bool AccionCursorUsaObjeto::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

bool AccionCursorUsaObjeto::IsValidoSobreAliados() { return false; }

int32_t AccionCursorUsaObjeto::GetCursorBicho(Bicho* objeto, Bicho* seleccionado) const
{
    switch (objeto->GetTipoCompor()) {
    case TIPO_COMPOR_PUERTA:
        return GetCursorPuertaBicho(objeto, seleccionado, TieneCapacidad(seleccionado, CAPACIDAD_FORZAR_CERRADURAS),
                                    false);
    case TIPO_ESCALA:
    case TIPO_ACCESO_ESCALA: return 71;
    case TIPO_COMPOR_PUERTA_SECTOR:
        return GetCursorPuertaSectorBicho(objeto, seleccionado,
                                          TieneCapacidad(seleccionado, CAPACIDAD_FORZAR_CERRADURAS));
    case TIPO_VEHICULO:
        if (PuedeMontar(seleccionado)) return 66;
        break;
    case TIPO_RADIO:
        if (PuedeUsarRadio(seleccionado)) return 12;
        break;
    default: break;
    }
    if (CompartenVehiculo(objeto, seleccionado)) return GetCursorHabitaculo(objeto);
    if (IsConocido(seleccionado, objeto)) return 12;
    return cursorPorDefecto;
}

int32_t AccionCursorUsaObjeto::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!punto.IsValido() || seleccionado == nullptr || (GetEstadoVida(seleccionado) & VIDA_FUERA_DE_COMBATE)) {
        return cursorPorDefecto;
    }
    if (punto.BichoCursor != nullptr) return GetCursorBicho(punto.BichoCursor, seleccionado);
    if (IsAgua(punto, true) && PuedeNadar(seleccionado)) return 75;
    return cursorPorDefecto;
}

int32_t AccionCursorUsaObjeto::GetOrdenObjeto(Bicho* objeto, Bicho* seleccionado)
{
    if (IsConocido(seleccionado, objeto)) return V_ACTUAR_SOBRE;
    switch (objeto->GetTipoCompor()) {
    case TIPO_COMPOR_PUERTA:
        return GetOrdenPuerta(GetDatosPuertaDe(objeto), TieneCapacidad(seleccionado, CAPACIDAD_CANDADOS),
                              PersonajePuedeAbrirCerradura(objeto, seleccionado));
    case TIPO_ESCALA: return V_USA_ESCALA;
    case TIPO_ACCESO_ESCALA: return V_USA_ACCESO_A_ESCALA;
    case TIPO_VEHICULO: return V_MONTA_VEHICULO;
    case TIPO_RADIO: return V_USA_RADIO;
    case TIPO_COMPOR_PUERTA_SECTOR:
        return GetOrdenPuertaSector(GetDatosPuertaSectorDe(objeto), GetServiciosAccionesCursor().IsInvulnerable(),
                                    TieneCapacidad(seleccionado, CAPACIDAD_FORZAR_CERRADURAS),
                                    TieneCapacidad(seleccionado, CAPACIDAD_CANDADOS));
    default: return V_NULO;
    }
}

void AccionCursorUsaObjeto::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden) && evento.punto.IsValido()) {
        Bicho* objeto = evento.punto.BichoCursor;
        if (objeto != nullptr && IsValidoSobreBicho(objeto, seleccionado)) {
            const int32_t tipo = GetOrdenObjeto(objeto, seleccionado);
            if (tipo != V_NULO) PonOrdenBicho(orden, tipo, objeto);
        } else {
            PonOrdenPunto(orden, V_VETE_A_PUNTO, evento.punto);
        }
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorUsaObjeto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursorPorDefecto = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursorPorDefecto);
}

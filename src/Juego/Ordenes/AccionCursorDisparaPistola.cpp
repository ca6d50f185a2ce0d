#include "Juego/Ordenes/AccionCursorDisparaPistola.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t TIPO_CHUSMA = 28;
constexpr int32_t TECLA_CTRL = 2;
constexpr uint32_t BIT_PISTOLA = 0x40;
constexpr uint32_t BIT_BAZOOKA = 0x1000000;
constexpr uint32_t BIT_METRALLETA = 0x200;
constexpr uint32_t BIT_RIFLE = 0x400;
constexpr int32_t BLANCO_BICHO = 1;
constexpr int32_t BLANCO_DUMMY = 2;
constexpr int32_t BLANCO_PUNTO = 3;
}  // namespace

int32_t AccionCursorDisparaPistola::InicializaFila(const int32_t* parametros)
{
    cursor = cursorValido = mascaraObjetivo = ordenPunto = 0;
    tipoInteraccion = 1;
    AccionCursor::Inicializa();
    cursor = parametros[0];
    cursorValido = parametros[1];
    mascaraObjetivo = parametros[2];
    ordenPunto = parametros[3];
    tipoInteraccion = parametros[4];
    return 0;
}

bool AccionCursorDisparaPistola::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & uint32_t(mascaraObjetivo));
}

bool AccionCursorDisparaPistola::IsValidoSobreObjeto(Area* solido, Bicho*)
{
    return solido != nullptr && (uint32_t(solido->flags) & uint32_t(mascaraObjetivo)) != 0;
}

bool AccionCursorDisparaPistola::TieneArmaCargada(const Bicho* personaje)
{
    const ParametrosPersonaje* p = personaje != nullptr ? personaje->GetParametrosPersonaje() : nullptr;
    if (p == nullptr) return false;
    const uint32_t armas = GetPalabraPersonaje(personaje, PALABRA_ARMAS);
    const uint32_t armas2 = GetPalabraPersonaje(personaje, PALABRA_ARMAS2);
    if (GetPalabraPersonaje(personaje, PALABRA_HABILIDADES) & HABILIDAD_ARMADO) {
        bool cargada = false;
        switch (p->tipoArma) {
        case 3: cargada = (armas2 & BIT_RIFLE) && p->municionRifleCorto > 0; break;
        case 4: cargada = (armas2 & BIT_METRALLETA) && p->municionMetralleta > 0; break;
        case 7: cargada = (armas & BIT_BAZOOKA) && p->municionBazooka > 0; break;
        default: break;
        }
        if (cargada) return true;
    }
    return (armas & BIT_PISTOLA) && p->municionPistola > 0;
}

int32_t AccionCursorDisparaPistola::GetBlanco(const PuntoCursor& punto, Bicho* seleccionado) const
{
    const bool linea = GetServiciosAccionesCursor().GetApuntadoLibre() == 0;
    if (PuedeInteractuarConBicho(punto.BichoCursor, seleccionado, tipoInteraccion, linea)) return BLANCO_BICHO;
    PuntoObjeto dummy;
    if (GetPuntoDummy(punto.DummyCursor, dummy) &&
        PuedeInteractuarConObjetivo(&dummy, seleccionado, tipoInteraccion, linea)) {
        return BLANCO_DUMMY;
    }
    if (punto.BichoCursor == nullptr && punto.DummyCursor == nullptr) {
        const Vector3D p{punto.PuntoMundo[0], punto.PuntoMundo[1], punto.PuntoMundo[2]};
        if (PuedeInteractuarConPuntoXYZ(p, punto.PoligonoSuelo, seleccionado, tipoInteraccion, linea)) {
            return BLANCO_PUNTO;
        }
    }
    return 0;
}

int32_t AccionCursorDisparaPistola::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return GetBlanco(punto, seleccionado) != 0 ? cursorValido : cursor;
}

void AccionCursorDisparaPistola::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_CLIC || evento.tipo == RATON_DOBLE_CLIC) {
        switch (GetBlanco(punto, seleccionado)) {
        case BLANCO_BICHO: PonOrdenBicho(orden, V_DISPARA_PISTOLA_A_BICHO, punto.BichoCursor); break;
        case BLANCO_DUMMY:
            orden.SetTipo(V_DISPARA_PISTOLA_A_DUMMY);
            orden.Get<ParametrosDummy>()->dummy = punto.DummyCursor;
            break;
        case BLANCO_PUNTO: PonOrdenPunto(orden, ordenPunto, punto); break;
        default: break;
        }
    } else if (evento.tipo == RATON_SUELTA_DERECHO && evento.modificadores == TECLA_CTRL &&
               punto.PoligonoSuelo != nullptr) {
        const bool armado = seleccionado->GetTipoCompor() == TIPO_CHUSMA || TieneArmaCargada(seleccionado);
        int32_t escena = seleccionado->GetEscenario();
        Bicho* ventana = seleccionado->GetVentanaEnUso();
        const int32_t escenaPunto = GetEscenaPoligonoCursor(punto.PoligonoSuelo);
        bool enEscena = escenaPunto == escena;
        if (!enEscena && ventana != nullptr && seleccionado->GetDummy() != nullptr) {
            escena = GetEscenaPoligonoCursor(seleccionado->GetDummy()->sector);
            enEscena = escenaPunto == escena;
        }
        if (armado && enEscena) PonOrdenPunto(orden, V_VIGILA_ZONA, punto);
    }
    EnviaOrden(orden, 0);
}

void AccionCursorDisparaPistola::MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr || evento.punto.PoligonoSuelo == nullptr ||
        (GetEstadoPersonaje(seleccionado) & ESTADO_APUNTANDO) == 0 ||
        GetCursor(evento.punto, seleccionado) != cursorValido) {
        return;
    }
    Orden orden;
    PonOrdenPunto(orden, V_APUNTA_A_DIRECCION, evento.punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorDisparaPistola::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return (GetEstadoPersonaje(seleccionado) & ESTADO_DIBUJANDO) == 0;
}

int32_t AccionCursorDisparaPistola::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        cursor = cursorValido = mascaraObjetivo = ordenPunto = 0;
        tipoInteraccion = 1;
    }
    return SerializaAccion(direccion, flujo, inicializada, cursor, cursorValido, mascaraObjetivo, tipoInteraccion,
                           ordenPunto);
}

#include "Juego/Ordenes/AccionCursorSubeBaja.h"

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t MODO_ESCALERA = 2;
constexpr int32_t MODO_ENCARAMANDOSE = 7;
constexpr int32_t MODO_POSTE = 20;
constexpr int32_t MODO_MURO = 30;
constexpr int32_t MODO_CUERDA_GANCHO = 41;
constexpr int32_t TIPO_ASCENSOR = 33;
constexpr int32_t TIPO_ASCENSOR_2 = 127;
constexpr int32_t CURSOR_ARRIBA = 110;
constexpr int32_t CURSOR_ABAJO = 111;

bool IsHabitaculoAscensor(const Bicho* portador)
{
    HabitaculoCursor habitaculo;
    return GetServiciosAccionesCursor().GetHabitaculo(portador, habitaculo) && habitaculo.tipo == HABITACULO_ASCENSOR;
}

// Whether the pointer is level with or above the point on the screen.
bool IsPunteroEncima(const PuntoCursor& punto, const Vector3D& referencia)
{
    if (punto.Transformacion == nullptr) return false;
    const float p[3] = {referencia.x, referencia.y, referencia.z};
    float pantalla[2] = {};
    punto.Transformacion->Proyecta(pantalla, p);
    return punto.PuntoPlano[1] <= pantalla[1];
}
}  // namespace

int32_t AccionCursorSubeBaja::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorSubeBaja::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

bool AccionCursorSubeBaja::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

bool AccionCursorSubeBaja::IsCancelablePorClicDerecho(Bicho*) { return false; }

int32_t AccionCursorSubeBaja::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return 0;
    Bicho* portador = seleccionado->GetVehiculo();
    const Vector3D referencia = portador != nullptr ? portador->GetPosicion() : seleccionado->GetPosicion();
    EstadoAscensorCursor ascensor;
    if (portador != nullptr && IsHabitaculoAscensor(portador) &&
        GetServiciosAccionesCursor().GetEstadoAscensor(portador, ascensor)) {
        if (ascensor.enMovimiento) return 0;
        if (!ascensor.enParadaSuperior) return CURSOR_ARRIBA;
        if (!ascensor.enParadaInferior) return CURSOR_ABAJO;
    }
    if (punto.PoligonoSuelo == nullptr) return 0;
    return IsPunteroEncima(punto, referencia) ? CURSOR_ARRIBA : CURSOR_ABAJO;
}

void AccionCursorSubeBaja::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr || seleccionado->GetMotor() == nullptr || !IsLibreParaTrepar(seleccionado)) {
        return;
    }
    const int32_t modo = seleccionado->GetEstadoFisico();
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (modo == MODO_ESCALERA && GetServiciosInteraccion().GetEscalaMotor(seleccionado) != nullptr) {
            orden.SetTipo(V_PAUSA_ESCALADA);
        } else {
            orden.SetTipo(modo == MODO_CUERDA_GANCHO ? V_PAUSA_ESCALADA_GARFIO : V_PAUSA_ESCALADA_POSTE);
        }
    } else if (IsClic(evento, orden)) {
        if (modo != MODO_ESCALERA && modo != MODO_ENCARAMANDOSE && modo != MODO_POSTE && modo != MODO_MURO &&
            modo != MODO_CUERDA_GANCHO) {
            return;
        }
        Bicho* portador = seleccionado->GetVehiculo();
        bool forzadoArriba = false, forzadoAbajo = false;
        EstadoAscensorCursor ascensor;
        if (portador != nullptr &&
            (portador->GetTipoCompor() == TIPO_ASCENSOR || portador->GetTipoCompor() == TIPO_ASCENSOR_2) &&
            GetServiciosAccionesCursor().GetEstadoAscensor(portador, ascensor)) {
            forzadoArriba = ascensor.enParadaInferior && !ascensor.enParadaSuperior;
            forzadoAbajo = ascensor.enParadaSuperior && !ascensor.enParadaInferior;
        }
        const bool sube =
            forzadoArriba || (IsPunteroEncima(evento.punto, seleccionado->GetPosicion()) && !forzadoAbajo);
        if (portador != nullptr) {
            if (IsHabitaculoAscensor(portador)) orden.SetTipo(sube ? V_SUBE_ASCENSOR : V_BAJA_ASCENSOR);
        } else {
            switch (modo) {
            case MODO_ESCALERA: orden.SetTipo(sube ? V_SUBE_ESCALA : V_BAJA_ESCALA); break;
            case MODO_POSTE: orden.SetTipo(sube ? V_SUBE_POSTE : V_BAJA_POSTE); break;
            case MODO_MURO: orden.SetTipo(sube ? V_SUBE_MURO : V_BAJA_MURO); break;
            case MODO_CUERDA_GANCHO: orden.SetTipo(sube ? V_SUBE_GARFIO : V_BAJA_GARFIO); break;
            default: break;
            }
        }
    }
    EnviaOrden(orden, 0);
}

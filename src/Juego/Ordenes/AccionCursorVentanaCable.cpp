#include "Juego/Ordenes/AccionCursorVentanaCable.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

namespace {

// Behaviour kinds of the bichos pointed at.
constexpr int32_t K_VENTANA = 1;
constexpr int32_t K_ESCALA = 3;
constexpr int32_t K_POSTE = 53;
constexpr int32_t K_ESCALA_CUERDA = 70;
constexpr int32_t K_GARFIO = 105;
constexpr int32_t K_ESCALA_SABANA = 122;

// Movement modes.
constexpr int32_t MODO_EN_CABLE = 3;
constexpr int32_t MODO_FACHADA = 36;
constexpr int32_t MODO_FACHADA_ASOMADO = 37;

// The character's window manoeuvres (`modosVentana`): onto the window's cable, down to the ground.
constexpr int32_t PALABRA_MODOS_VENTANA = 10;
constexpr uint32_t MODOS_VENTANA_CABLE = 0x2;
constexpr uint32_t MODOS_VENTANA_SUELO = 0x20;

// Leaning out of a window: `estado` bits 0x100 and 0x2, and not 0x1.
constexpr uint32_t ESTADO_ASOMADO_VENTANA = 0x100 | 0x2;
constexpr uint32_t ESTADO_ASOMADO_BLOQUEO = 0x1;

constexpr int32_t CURSOR_FLECHA_NULA = 0;
constexpr int32_t CURSOR_ESCALA = 71;  // "UEscala0"
constexpr int32_t CURSOR_CABLE = 50;  // "Cable0"
constexpr int32_t CURSOR_ESCALAR = 26;  // "Escalar0"
constexpr int32_t CURSOR_ASOMAR = 56;  // "Asomar1"
constexpr int32_t CURSOR_NO_ASOMAR = 57;  // "NAsomar1"
constexpr int32_t CURSOR_VENTANA_CABLE = 74;  // "SaltVen1"
constexpr int32_t CURSOR_POSTE = 51;  // "Poste0"

bool IsAsomado(const Bicho* personaje)
{
    const uint32_t e = GetEstadoPersonaje(personaje);
    return (e & ESTADO_ASOMADO_VENTANA) == ESTADO_ASOMADO_VENTANA && (e & ESTADO_ASOMADO_BLOQUEO) == 0;
}

Bicho* GetVentanaAsomado(const Bicho* personaje)
{
    const ParametrosPersonaje* p = personaje != nullptr ? personaje->GetParametrosPersonaje() : nullptr;
    return p != nullptr ? p->ventanaAsomado : nullptr;
}

Cable* GetCableOPoste(const Bicho* personaje)
{
    const ParametrosPersonaje* p = personaje != nullptr ? personaje->GetParametrosPersonaje() : nullptr;
    return p != nullptr ? p->cableOPoste : nullptr;
}

bool IsModoFachada(int32_t modo) { return modo == MODO_FACHADA || modo == MODO_FACHADA_ASOMADO; }

// The order with the window leaned out of in its word 0.
void PonOrdenVentana(Orden& orden, int32_t tipo, Bicho* ventana) { PonOrdenBicho(orden, tipo, ventana); }

// The scene of the polygon the character's dummy stands on; -1 without one.
int32_t GetEscenaDummy(const Bicho* personaje)
{
    const Dummy* dummy = personaje->GetDummy();
    Vector3D donde;
    PoligonoMapa* poligono = nullptr;
    if (dummy == nullptr || !dummy->GetPosicion(donde, poligono)) return -1;
    return GetEscenaPoligonoCursor(poligono);
}

}  // namespace

// ---- Climbing out of a window ------------------------------------------------------------------

int32_t AccionCursorSalDeVentana::InicializaFila(const int32_t*)
{
    reservado = 0;
    reservadoByte = 0;
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorSalDeVentana::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || !IsAsomado(seleccionado)) return false;
    const int32_t tipo = bicho->GetTipoCompor();
    return tipo == K_ESCALA_CUERDA || tipo == K_ESCALA_SABANA || tipo == K_GARFIO;
}

bool AccionCursorSalDeVentana::IsValidoSobreObjeto(Area* solido, Bicho* seleccionado)
{
    return solido != nullptr && IsAsomado(seleccionado) &&
           (PuedeUsarPasoDeTipo4(solido, seleccionado) || PuedeUsarPasoDeTipo1(solido, seleccionado));
}

bool AccionCursorSalDeVentana::IsSobreCableVentana(const PuntoCursor& punto, Bicho* seleccionado)
{
    const DatosVentana* v = GetDatosVentanaUsable(GetVentanaAsomado(seleccionado));
    return v != nullptr && v->cable != nullptr &&
           PuntoCercaDeRecorrido(punto.PuntoPlano, punto.Transformacion, v->cable) &&
           (GetPalabraPersonaje(seleccionado, PALABRA_MODOS_VENTANA) & MODOS_VENTANA_CABLE) != 0;
}

int32_t AccionCursorSalDeVentana::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return CURSOR_FLECHA_NULA;
    if (IsValidoSobreBicho(punto.BichoCursor, seleccionado)) return CURSOR_ESCALA;
    if (IsSobreCableVentana(punto, seleccionado)) return CURSOR_CABLE;
    if (IsValidoSobreObjeto(punto.AreaCursor, seleccionado)) return CURSOR_ESCALAR;
    return CURSOR_FLECHA_NULA;
}

void AccionCursorSalDeVentana::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const int32_t modo = seleccionado->GetEstadoFisico();
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(modo == MODO_FACHADA_ASOMADO ? V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED
                      : modo == MODO_EN_CABLE      ? V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_CABLE
                                                   : V_DEJA_DE_ASOMARTE);
        EnviaOrden(orden, 0);
        return;
    }
    Bicho* ventana = GetVentanaAsomado(seleccionado);
    if (!IsClic(evento, orden) || ventana == nullptr) return;
    // Climbing out is never a run.
    orden.correr = 0;
    const PuntoCursor& punto = evento.punto;
    Bicho* bicho = punto.BichoCursor;
    if (IsValidoSobreBicho(bicho, seleccionado)) {
        PonOrdenVentana(
            orden, bicho->GetTipoCompor() == K_GARFIO ? V_SAL_DE_VENTANA_A_GANCHO : V_SAL_DE_VENTANA_A_ESCALA, ventana);
    } else if (IsSobreCableVentana(punto, seleccionado)) {
        PonOrdenVentana(orden, V_SAL_DE_VENTANA_A_CABLE, ventana);
    } else if (IsValidoSobreObjeto(punto.AreaCursor, seleccionado)) {
        PonOrdenVentana(orden, V_SAL_DE_VENTANA_A_FACHADA, ventana);
    } else if (modo == MODO_FACHADA_ASOMADO && GetSalidaVentanaPara(ventana, seleccionado)) {
        PonOrdenVentana(orden, V_CUELATE_POR_TRANSFER_ASOMADO_EN_PARED, ventana);
    } else if (modo == MODO_EN_CABLE) {
        PonOrdenVentana(orden, V_CUELATE_POR_TRANSFER_ASOMADO_EN_CABLE, ventana);
    } else if (seleccionado->GetPuertaEnUso() != nullptr || seleccionado->GetEscalaEnUso() != nullptr ||
               seleccionado->GetAccesoEscalaEnUso() != nullptr || seleccionado->GetObjetoPaso(PASO_OTRO) != nullptr ||
               GetSalidaVentanaPara(ventana, seleccionado)) {
        PonOrdenVentana(orden, V_CUELATE_POR_TRANSFER_ASOMADO, ventana);
    } else if ((GetPalabraPersonaje(seleccionado, PALABRA_MODOS_VENTANA) & MODOS_VENTANA_SUELO) != 0 &&
               punto.PoligonoSuelo != nullptr && punto.NumEscenario == GetEscenaDummy(seleccionado)) {
        PonOrdenVentana(orden, V_SAL_DE_VENTANA_A_SUELO, ventana);
    } else {
        return;
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorSalDeVentana::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada, reservado, reservadoByte);
}

// ---- Leaning out of a passage ------------------------------------------------------------------

int32_t AccionCursorAsomateATransfer::Inicializa()
{
    AccionCursor::Inicializa();
    cursorNoValido = CURSOR_NO_ASOMAR;
    cursorValido = CURSOR_ASOMAR;
    return 0;
}

bool AccionCursorAsomateATransfer::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr) return false;
    if (seleccionado->GetEstadoFisico() == MODO_EN_CABLE && bicho->GetTipoCompor() == K_VENTANA)
        return PuedeSeguirEnVentana(bicho, GetCableOPoste(seleccionado), seleccionado);
    return PuedePasarVentana(bicho, seleccionado) || PuedeUsarPuerta(bicho, seleccionado) ||
           PuedeUsarEscala(bicho, seleccionado) || PuedeUsarAccesoEscala(bicho, seleccionado);
}

bool AccionCursorAsomateATransfer::IsValidoSobreObjeto(Area* solido, Bicho* seleccionado)
{
    return solido != nullptr && seleccionado != nullptr && seleccionado->GetEstadoFisico() == MODO_FACHADA_ASOMADO &&
           solido->numTipo == TIPO_AREA_FACHADA;
}

int32_t AccionCursorAsomateATransfer::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return GetCursorEstandar(*this, punto, seleccionado, cursorValido, cursorNoValido);
}

void AccionCursorAsomateATransfer::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const int32_t modo = seleccionado->GetEstadoFisico();
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(IsModoFachada(modo) ? V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED : V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        Bicho* bicho = evento.punto.BichoCursor;
        if (bicho != nullptr && IsValidoSobreBicho(bicho, seleccionado)) {
            int32_t tipo = V_ASOMATE_A_TRANSFER;
            if (bicho->GetTipoCompor() == K_VENTANA) {
                tipo = modo == MODO_EN_CABLE ? V_ASOMATE_A_TRANSFER_EN_CABLE
                       : IsModoFachada(modo) ? V_ASOMATE_A_TRANSFER_EN_PARED
                                             : V_ASOMATE_A_TRANSFER;
            } else if (bicho->GetTipoCompor() == K_ESCALA) {
                tipo = V_ASOMATE_A_ESCALA;
            }
            PonOrdenBicho(orden, tipo, bicho);
        } else if (evento.punto.PoligonoSuelo != nullptr && !IsModoFachada(modo)) {
            PonOrdenPunto(orden, V_VETE_A_PUNTO, evento.punto);
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorAsomateATransfer::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

int32_t AccionCursorAsomateATransfer::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursorNoValido = cursorValido = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursorNoValido, cursorValido);
}

// ---- On a cable --------------------------------------------------------------------------------

int32_t AccionCursorEnCable::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    cursorPorDefecto = CURSOR_CABLE;
    return 0;
}

bool AccionCursorEnCable::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr) return false;
    if (bicho->GetTipoCompor() == K_POSTE) {
        const Cable* cable = GetCableOPoste(seleccionado);
        return cable != nullptr && (cable->posteInicio == bicho || cable->posteFin == bicho);
    }
    // A window at an end of the cable the character hangs on.
    return bicho->GetTipoCompor() == K_VENTANA && PuedeUsarVentanaCerca(bicho, seleccionado);
}

bool AccionCursorEnCable::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

int32_t AccionCursorEnCable::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    Bicho* bicho = punto.BichoCursor;
    if (IsValidoSobreBicho(bicho, seleccionado))
        return bicho->GetTipoCompor() == K_VENTANA ? CURSOR_VENTANA_CABLE : CURSOR_POSTE;
    return cursorPorDefecto;
}

int32_t AccionCursorEnCable::GetOrdenDireccion(const PuntoCursor& punto, const Cable& cable, const Vector3D& personaje)
{
    const NodoCable& a = cable.nodos.front();
    const NodoCable& b = cable.nodos.back();
    const float pa[3] = {a.x, a.y, a.z + a.altura};
    const float pb[3] = {b.x, b.y, b.z + b.altura};
    const float pc[3] = {personaje.x, personaje.y, personaje.z};
    float primero[2], ultimo[2], yo[2];
    punto.Transformacion->Proyecta(primero, pa);
    punto.Transformacion->Proyecta(ultimo, pb);
    punto.Transformacion->Proyecta(yo, pc);
    bool inicio;
    if (punto.PuntoPlano[0] != yo[0]) {
        // The end that lies on the pointer's side horizontally.
        inicio = punto.PuntoPlano[0] > yo[0] ? primero[0] > ultimo[0] : primero[0] < ultimo[0];
    } else {
        // Straight above or below: the end on the pointer's side vertically.
        inicio = punto.PuntoPlano[1] > yo[1] ? primero[1] > ultimo[1] : primero[1] < ultimo[1];
    }
    return inicio ? V_GOTO_INICIO_CABLE : V_GOTO_FIN_CABLE;
}

void AccionCursorEnCable::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Cable* cable = GetServiciosCable().GetCableDe(seleccionado);
    if (cable == nullptr || !IsEnEscenaDe(evento.punto, seleccionado)) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_CABLE);
    } else if (IsClic(evento, orden)) {
        Bicho* bicho = evento.punto.BichoCursor;
        if (IsValidoSobreBicho(bicho, seleccionado)) {
            PonOrdenBicho(
                orden, bicho->GetTipoCompor() == K_VENTANA ? V_CUELATE_POR_TRANSFER_DESDE_CABLE : V_USA_POSTE_CON_CABLE,
                bicho);
        } else if (evento.punto.Transformacion != nullptr && cable->nodos.size() >= 2) {
            orden.SetTipo(GetOrdenDireccion(evento.punto, *cable, seleccionado->GetPosicion()));
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorEnCable::IsCancelablePorClicDerecho(Bicho*) { return false; }

int32_t AccionCursorEnCable::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursorPorDefecto = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursorPorDefecto);
}

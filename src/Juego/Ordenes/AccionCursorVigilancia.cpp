#include "Juego/Ordenes/AccionCursorVigilancia.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/MiradaVentana.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {

// Behaviour kinds of the bichos pointed at.
constexpr int32_t K_VENTANA = 1;
constexpr int32_t K_PUERTA = 2;
constexpr int32_t K_ESCALA = 3;
constexpr int32_t K_PATRULLERO = 8;
constexpr int32_t K_CAJA_FUERTE = 20;
constexpr int32_t K_SOLDADO = 30;
constexpr int32_t K_CAJA = 43;
constexpr int32_t K_PUERTA_SECTOR = 52;
constexpr int32_t K_ACCESO_ESCALA = 54;
constexpr int32_t K_CAJA_GRANADAS = 63;
constexpr int32_t K_INTERRUPTOR = 68;
constexpr int32_t K_CAJA_ORO = 79;
constexpr int32_t K_ARMARIO = 95;

// Movement modes.
constexpr int32_t MODO_ANDANDO = 1;
constexpr int32_t MODO_EN_ESCALA = 2;
constexpr int32_t MODO_EN_CABLE = 3;
constexpr int32_t MODO_AGACHADO = 11;
constexpr int32_t MODO_FACHADA = 36;
constexpr int32_t MODO_FACHADA_ASOMADO = 37;
constexpr int32_t MODO_EN_GARFIO = 41;

bool IsModoFachada(int32_t modo) { return modo == MODO_FACHADA || modo == MODO_FACHADA_ASOMADO; }

bool IsSoldado(const Bicho* b) { return b->GetTipoCompor() == K_PATRULLERO || b->GetTipoCompor() == K_SOLDADO; }

// The bicho's position raised by its eye height (the height of its collision volume).
Vector3D Ojos(const Bicho* b)
{
    Vector3D p = b->GetPosicion();
    const VolumenColision* v = b->GetVolumenColision();
    if (v != nullptr) p.z += v->GetAltura();
    return p;
}

bool LineaLibre(const Bicho* personaje, const Vector3D& hasta)
{
    const PoligonoMapa* suelo = personaje->GetPoligono();
    GeometriaEscenario* geometria = suelo != nullptr ? suelo->geometria : nullptr;
    return geometria != nullptr && geometria->IsLineaVisionLibre(Ojos(personaje), hasta);
}

// The character's motor holds a ladder or a hook rope.
Bicho* EscalaMotor(Bicho* b) { return b->GetMotor() != nullptr ? b->GetMotor()->GetEscalaActual() : nullptr; }
Bicho* CuerdaMotor(Bicho* b) { return b->GetMotor() != nullptr ? b->GetMotor()->GetCuerdaActual() : nullptr; }

}  // namespace

// ---- Watching a zone ---------------------------------------------------------------------------

int32_t AccionCursorVigilaZona::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

void AccionCursorVigilaZona::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if ((evento.tipo == RATON_CLIC || evento.tipo == RATON_DOBLE_CLIC) && evento.punto.PoligonoSuelo != nullptr)
        PonOrdenPunto(orden, V_VIGILA_ZONA, evento.punto);
    else if (evento.tipo == RATON_SUELTA_DERECHO)
        orden.SetTipo(V_VIGILA_COMO_ESTES);
    EnviaOrden(orden, 0);
}

int32_t AccionCursorVigilaZona::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- At an ambush post -------------------------------------------------------------------------

int32_t AccionCursorApostado::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

void AccionCursorApostado::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr || evento.tipo != RATON_SUELTA_DERECHO) return;
    Orden orden;
    if (evento.modificadores == TECLAS_SOLO_CTRL && evento.punto.PoligonoSuelo != nullptr) {
        // At a window the post's scene is the one its dummy stands in.
        PonOrdenVigilaZona(evento, seleccionado, GetEscenaDummy(seleccionado), orden);
    } else {
        orden.SetTipo(V_DESAPOSTATE);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorApostado::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Watching from a window --------------------------------------------------------------------

int32_t AccionCursorVigilaEnVentana::Inicializa(int32_t noValido, int32_t valido, int32_t bicho, int32_t clicDerecho)
{
    cursorNoValido = cursorValido = ordenBicho = ordenClicDerecho = 0;
    if (AccionCursor::Inicializa() == 0) {
        cursorNoValido = noValido;
        cursorValido = valido;
        ordenBicho = bicho;
        ordenClicDerecho = clicDerecho;
    }
    return 0;
}

bool AccionCursorVigilaEnVentana::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    return bicho != nullptr && seleccionado != nullptr && PuedePasarVentana(bicho, seleccionado);
}

int32_t AccionCursorVigilaEnVentana::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return GetCursorEstandar(*this, punto, seleccionado, cursorValido, cursorNoValido);
}

void AccionCursorVigilaEnVentana::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(ordenClicDerecho);
    } else if (IsClic(evento, orden)) {
        Bicho* bicho = evento.punto.BichoCursor;
        if (IsValidoSobreBicho(bicho, seleccionado))
            PonOrdenBicho(orden, ordenBicho, bicho);
        else if (evento.punto.PoligonoSuelo != nullptr)
            PonOrdenPunto(orden, V_VETE_A_PUNTO, evento.punto);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorVigilaEnVentana::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursorNoValido = cursorValido = ordenBicho = ordenClicDerecho = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursorNoValido, cursorValido, ordenBicho, ordenClicDerecho);
}

// ---- The binoculars ----------------------------------------------------------------------------

int32_t AccionCursorMiraConPrismaticos::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

Bicho* AccionCursorMiraConPrismaticos::GetObjetivo(const PuntoCursor& punto)
{
    if (punto.BichoCursor != nullptr) return punto.BichoCursor;
    return punto.DummyCursor != nullptr ? punto.DummyCursor->dueno : nullptr;
}

bool AccionCursorMiraConPrismaticos::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr) return false;
    if (bicho->GetTipoCompor() == K_VENTANA)
        return PuedeMirarPorVentana(bicho, seleccionado) && LineaLibre(seleccionado, Ojos(bicho));
    if (!IsSoldado(bicho)) return false;
    // A soldier at a window of the character's scene is seen at the window's dummy.
    Vector3D dummy;
    PoligonoMapa* suelo = nullptr;
    if (bicho->GetObjetoEnUso() != nullptr && bicho->GetDummy() != nullptr &&
        bicho->GetDummy()->GetPosicion(dummy, suelo) && GetEscenaPoligonoCursor(suelo) == seleccionado->GetEscenario())
        return LineaLibre(seleccionado, dummy);
    return LineaLibre(seleccionado, Ojos(bicho));
}

int32_t AccionCursorMiraConPrismaticos::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    Bicho* objetivo = GetObjetivo(punto);
    return objetivo != nullptr && IsValidoSobreBicho(objetivo, seleccionado) ? CURSOR_VALIDO : CURSOR_NO_VALIDO;
}

void AccionCursorMiraConPrismaticos::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_CLIC) {
        Bicho* objetivo = GetObjetivo(evento.punto);
        if (objetivo != nullptr && IsValidoSobreBicho(objetivo, seleccionado))
            PonOrdenBicho(orden, V_MIRA_CON_PRISMATICOS, objetivo);
    } else if (evento.tipo == RATON_PULSA_DERECHO) {
        orden.SetTipo(V_GUARDA_PRISMATICOS);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorMiraConPrismaticos::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Examining ---------------------------------------------------------------------------------

int32_t AccionCursorExaminaBicho::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorExaminaBicho::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr || bicho == seleccionado) return false;
    ServiciosAccionesCursor& s = GetServiciosAccionesCursor();
    const uint32_t clases = GetClasesObjetivo(bicho);
    if (clases & CLASE_INVENTARIO) {
        return bicho->GetMochila() != nullptr && seleccionado->GetMochila() != nullptr &&
               (GetEstadoVida(bicho) & VIDA_SIN_INVENTARIO) == 0 && s.PuedeAbrirInventario(bicho) &&
               !(bicho->GetPortador() != nullptr && IsDuenosPersonajes());
    }
    if (clases & CLASE_EXAMINABLE) return true;
    if (seleccionado->GetEstadoFisico() == MODO_EN_CABLE && bicho->GetTipoCompor() == K_VENTANA) {
        const ParametrosPersonaje* p = seleccionado->GetParametrosPersonaje();
        return PuedeSeguirEnVentana(bicho, p != nullptr ? p->cableOPoste : nullptr, seleccionado);
    }
    switch (bicho->GetTipoCompor()) {
    case K_VENTANA: return PuedePasarVentana(bicho, seleccionado);
    case K_PUERTA: return PuedeUsarPuerta(bicho, seleccionado);
    case K_ESCALA: return PuedeUsarEscala(bicho, seleccionado);
    case K_ACCESO_ESCALA: return PuedeUsarAccesoEscala(bicho, seleccionado);
    default: return false;
    }
}

bool AccionCursorExaminaBicho::IsValidoSobreObjeto(Area* solido, Bicho* seleccionado)
{
    return solido != nullptr && seleccionado != nullptr && seleccionado->GetEstadoFisico() == MODO_FACHADA_ASOMADO &&
           solido->numTipo == TIPO_AREA_FACHADA;
}

int32_t AccionCursorExaminaBicho::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    Bicho* b = punto.BichoCursor;
    if (!IsValidoSobreBicho(b, seleccionado)) return CURSOR_NO_VALIDO;
    if (b->GetBandoActual() == 0 || GetIdentidadPorNombre(b->GetNombre()) == ALIADO_ESPIA) return CURSOR_PERSONA;
    switch (b->GetTipoCompor()) {
    case K_VENTANA:
    case K_PUERTA:
    case K_ESCALA:
    case K_PUERTA_SECTOR:
    case K_ACCESO_ESCALA: return CURSOR_PASO;
    case K_PATRULLERO:
    case K_SOLDADO: return CURSOR_PERSONA;
    case K_CAJA_FUERTE:
    case K_CAJA:
    case K_CAJA_GRANADAS:
    case K_CAJA_ORO:
    case K_ARMARIO: return CURSOR_CAJA;
    default: return CURSOR_EXAMINA;
    }
}

int32_t AccionCursorExaminaBicho::OrdenDe(Bicho* bicho, Bicho* seleccionado)
{
    switch (bicho->GetTipoCompor()) {
    case K_VENTANA:
        switch (seleccionado->GetEstadoFisico()) {
        case MODO_EN_ESCALA: return EscalaMotor(seleccionado) != nullptr ? V_MIRAR_POR_VENTANA_DESDE_ESCALA : V_NULO;
        case MODO_EN_CABLE: return V_ASOMATE_A_TRANSFER_EN_CABLE;
        case MODO_FACHADA:
        case MODO_FACHADA_ASOMADO: return V_ASOMATE_A_TRANSFER_EN_PARED;
        case MODO_EN_GARFIO: return CuerdaMotor(seleccionado) != nullptr ? V_MIRAR_POR_VENTANA_DESDE_GARFIO : V_NULO;
        default: return V_ASOMATE_A_TRANSFER;
        }
    case K_PUERTA:
    case K_ACCESO_ESCALA: return V_ASOMATE_A_TRANSFER;
    case K_ESCALA: return V_ASOMATE_A_ESCALA;
    case K_INTERRUPTOR: return V_EXAMINA_INTERRUPTOR;
    default: return GetServiciosAccionesCursor().PuedeAbrirInventario(bicho) ? V_EXAMINA_BICHO : V_NULO;
    }
}

void AccionCursorExaminaBicho::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const int32_t modo = seleccionado->GetEstadoFisico();
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (IsModoFachada(modo))
            orden.SetTipo(V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED);
        else if ((GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) != 0 ||
                 EscalaMotor(seleccionado) != nullptr || CuerdaMotor(seleccionado) != nullptr)
            orden.SetTipo(V_DEJA_DE_IR);
        else
            orden.SetTipo(V_DEJA_DE_EXAMINAR);
    } else if (IsClic(evento, orden)) {
        Bicho* bicho = evento.punto.BichoCursor;
        if (IsValidoSobreBicho(bicho, seleccionado)) {
            const int32_t tipo = OrdenDe(bicho, seleccionado);
            if (tipo != V_NULO) PonOrdenBicho(orden, tipo, bicho);
        } else if (evento.punto.PoligonoSuelo != nullptr && (modo == MODO_ANDANDO || modo == MODO_AGACHADO)) {
            PonOrdenPunto(orden, V_VETE_A_PUNTO, evento.punto);
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorExaminaBicho::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

int32_t AccionCursorExaminaBicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

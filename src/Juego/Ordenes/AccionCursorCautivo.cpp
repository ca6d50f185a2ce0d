#include "Juego/Ordenes/AccionCursorCautivo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConjuntoFlags.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ParametrosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr uint32_t CLASE_INTERROGABLE = 0x400;
// The collision volume of a walking captive.
constexpr int32_t VOLUMEN_CAUTIVO = 7;

Bicho* GetCautivo(const Bicho* personaje)
{
    const ParametrosPersonaje* p = personaje != nullptr ? personaje->GetParametrosPersonaje() : nullptr;
    return p != nullptr ? p->cautivo : nullptr;
}
}  // namespace

int32_t AccionCursorCautivo::InicializaFila(const int32_t*)
{
    const int32_t antes = inicializada;
    if (!inicializada) {
        Reinicia();
        AccionCursor::Inicializa();
        InicializaPropio();
    }
    return antes;
}

int32_t AccionCursorCautivo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Interrogation -----------------------------------------------------------------------------

bool AccionCursorInterrogaABicho::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & CLASE_INTERROGABLE) != 0;
}

int32_t AccionCursorInterrogaABicho::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return GetCursorEstandar(*this, punto, seleccionado, 166, 167);
}

void AccionCursorInterrogaABicho::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        if (GetCursor(evento.punto, seleccionado) == 166) {
            PonOrdenBicho(orden, V_INTERROGA_A_BICHO, evento.punto.BichoCursor);
        } else {
            PonOrdenPunto(orden, V_VETE_A_PUNTO, evento.punto);
        }
    }
    EnviaOrden(orden, 0);
}

void AccionCursorInterrogaABicho::MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    if (seleccionado == nullptr || punto.PoligonoSuelo == nullptr || seleccionado->GetVentanaEnUso() != nullptr) return;
    if (GetEscenaPoligonoCursor(seleccionado->GetPoligono()) != GetEscenaPoligonoCursor(punto.PoligonoSuelo)) return;
    if (!(GetEstadoPersonaje(seleccionado) & ESTADO_APUNTANDO)) return;
    Orden orden;
    PonOrdenPunto(orden, V_APUNTA_A_DIRECCION, punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorInterrogaABicho::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return (GetEstadoPersonaje(seleccionado) & ESTADO_DIBUJANDO) == 0;
}

// ---- Sending the captive -----------------------------------------------------------------------

void AccionCursorOrdenaIrAPunto::InicializaPropio() { maxDistancia2 = GetMaxDistanciaOrdenar2(); }

void AccionCursorOrdenaIrAPunto::Reinicia()
{
    AccionCursor::Reinicia();
    maxDistancia2 = 0.0f;
}

int32_t AccionCursorOrdenaIrAPunto::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    Bicho* cautivo = GetCautivo(seleccionado);
    if (!punto.IsValido() || punto.PoligonoSuelo == nullptr || cautivo == nullptr) return 163;
    PoligonoMapa* origen = cautivo->GetPoligono();
    const GeometriaEscenario* geometria = origen != nullptr ? origen->geometria : nullptr;
    const Vector3D destino{punto.PuntoMundo[0], punto.PuntoMundo[1], punto.PuntoMundo[2]};
    PoligonoMapa* llegada = nullptr;
    Vector3D alcanzado;
    if (geometria == nullptr ||
        !geometria->MueveHastaConVolumen(cautivo->GetPosicion(), destino, origen, VOLUMEN_CAUTIVO, &llegada, &alcanzado,
                                         nullptr, nullptr)) {
        return 163;
    }
    // The distance counts from the character who gives the order, not from the captive.
    const Vector3D& desde = seleccionado->GetPosicion();
    const float d[3] = {destino.x - desde.x, destino.y - desde.y, destino.z - desde.z};
    return ModuloCuadrado(d) < double(maxDistancia2) ? 162 : 163;
}

void AccionCursorOrdenaIrAPunto::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (IsClic(evento, orden) && GetCursor(evento.punto, seleccionado) == 162) {
        PonOrdenPunto(orden, V_ORDENA_IR_A_PUNTO, evento.punto);
        EnviaOrden(orden, 0);
    }
}

int32_t AccionCursorOrdenaIrAPunto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) maxDistancia2 = 0.0f;
    return SerializaAccion(direccion, flujo, inicializada, maxDistancia2);
}

// ---- Making the captive look -------------------------------------------------------------------

void AccionCursorOrdenaMirar::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (IsClic(evento, orden)) {
        PonOrdenPunto(orden, V_ORDENA_MIRAR, evento.punto);
        EnviaOrden(orden, 0);
    }
}

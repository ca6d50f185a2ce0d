#include "Juego/Ordenes/AccionCursorDisparaLanzallamas.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t CURSOR_LANZALLAMAS = 88;
constexpr int32_t RATON_SUELTA_IZQUIERDO = 517;

// The flame reaches the character's own scene, or the scene its dummy stands in.
bool AlcanzaEscena(int32_t escena, const Bicho* personaje)
{
    if (escena == personaje->GetEscenario()) return true;
    return personaje->GetDummy() != nullptr && escena == GetEscenaDummy(personaje);
}
}  // namespace

int32_t AccionCursorDisparaLanzallamas::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorDisparaLanzallamas::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & CLASE_DISPARABLE) == 0;
}

int32_t AccionCursorDisparaLanzallamas::GetCursor(const PuntoCursor&, Bicho*) { return CURSOR_LANZALLAMAS; }

void AccionCursorDisparaLanzallamas::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_CLIC || evento.tipo == RATON_DOBLE_CLIC) {
        if (punto.PoligonoSuelo != nullptr && AlcanzaEscena(punto.NumEscenario, seleccionado)) {
            PonOrdenPunto(orden, V_DISPARA_LANZALLAMAS, punto);
        }
    } else if (evento.tipo == RATON_SUELTA_IZQUIERDO) {
        orden.SetTipo(V_DEJA_DISPARAR_LANZALLAMAS);
    }
    EnviaOrden(orden, 0);
}

void AccionCursorDisparaLanzallamas::MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    if (seleccionado == nullptr || punto.PoligonoSuelo == nullptr ||
        !AlcanzaEscena(GetEscenaPoligonoCursor(punto.PoligonoSuelo), seleccionado) ||
        (GetEstadoPersonaje(seleccionado) & ESTADO_APUNTANDO) == 0) {
        return;
    }
    Orden orden;
    PonOrdenPunto(orden, V_APUNTA_A_DIRECCION, punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorDisparaLanzallamas::IsCancelablePorClicDerecho(Bicho*) { return true; }

void AccionCursorDisparaLanzallamas::Detiene()
{
    Orden orden;
    orden.SetTipo(V_DEJA_DISPARAR_LANZALLAMAS);
    EnviaOrden(orden, 0);
}

#include "Juego/Ordenes/AccionCursorArmaEstaticaDispara.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"

namespace {
constexpr int32_t CURSOR_VALIDO = 23;
constexpr int32_t CURSOR_NO_VALIDO = 24;
}  // namespace

int32_t AccionCursorArmaEstaticaDispara::InicializaFila(const int32_t*)
{
    reservado1 = reservado2 = reservado3 = reservado4 = 0;
    return AccionCursor::Inicializa();
}

bool AccionCursorArmaEstaticaDispara::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

bool AccionCursorArmaEstaticaDispara::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

bool AccionCursorArmaEstaticaDispara::Alcanza(const PuntoCursor& punto, Bicho* seleccionado) const
{
    Bicho* arma = seleccionado != nullptr ? seleccionado->GetVehiculo() : nullptr;
    if (punto.PoligonoSuelo == nullptr || arma == nullptr || arma->GetDatosTipo() == nullptr ||
        arma->GetDatosAproximacion() == nullptr) {
        return false;
    }
    const Vector3D destino = GetPuntoMundo(punto);
    const int32_t parametro = GetParamAccionPersonaje(seleccionado);
    // Each kind of mounted gun has its own reach.
    switch (arma->GetDatosAproximacion()->GetTipo()) {
    case 8: return PuedeAccion41SobrePunto(seleccionado, &destino, parametro, 0, 1.0f);
    case 9: return PuedeAccion42SobrePunto(seleccionado, &destino, parametro, 0, 1.0f);
    case 10:
    case 15: return PuedeAccion43SobrePunto(seleccionado, &destino, parametro, 0, 1.0f);
    case 11: return PuedeAccion35SobrePunto(seleccionado, &destino, parametro, 0, 1.0f);
    default: return false;
    }
}

int32_t AccionCursorArmaEstaticaDispara::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return Alcanza(punto, seleccionado) ? CURSOR_VALIDO : CURSOR_NO_VALIDO;
}

void AccionCursorArmaEstaticaDispara::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_DE_IR);
    } else if (evento.tipo == RATON_CLIC || evento.tipo == RATON_DOBLE_CLIC) {
        if (Alcanza(punto, seleccionado)) {
            if (punto.BichoCursor != nullptr) {
                PonOrdenBicho(orden, V_ARMA_ESTATICA_DISPARA_BICHO, punto.BichoCursor);
            } else {
                PonOrdenPunto(orden, V_ARMA_ESTATICA_DISPARA_POSICION, punto);
            }
        }
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorArmaEstaticaDispara::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) reservado1 = reservado2 = reservado3 = reservado4 = 0;
    return SerializaAccion(direccion, flujo, inicializada, reservado1, reservado2, reservado3, reservado4);
}

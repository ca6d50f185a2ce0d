#include "Juego/Ordenes/AccionCursorLanzaCuchillo.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr uint32_t CLASE_ACUCHILLABLE = 0x4;
constexpr int32_t CURSOR_NO_VALIDO = 7;
constexpr int32_t CURSOR_PUNTO = 8;
constexpr int32_t CURSOR_BLANCO = 9;
}  // namespace

int32_t AccionCursorLanzaCuchillo::InicializaFila(const int32_t*)
{
    const int32_t antes = inicializada;
    if (!inicializada) {
        Reinicia();
        AccionCursor::Inicializa();
    }
    return antes;
}

bool AccionCursorLanzaCuchillo::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & CLASE_ACUCHILLABLE) != 0;
}

bool AccionCursorLanzaCuchillo::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

bool AccionCursorLanzaCuchillo::PuedeSobreBicho(Bicho* bicho, Bicho* seleccionado) const
{
    if (bicho == nullptr || seleccionado == nullptr || (GetClasesObjetivo(bicho) & CLASE_ACUCHILLABLE) == 0) {
        return false;
    }
    if (IsOrdenLibreCursor()) return true;
    const int32_t parametro = GetParamAccionPersonaje(seleccionado);
    if (seleccionado->GetVentanaEnUso() == nullptr) {
        return PuedeAccion13SobreBicho(seleccionado, bicho, parametro, 0, 1.0f);
    }
    return bicho->GetEscenario() == GetEscenaVentanaEnUso(seleccionado) &&
           PuedeAccion14SobreBichoB(seleccionado, bicho, parametro, 0, 1.0f);
}

bool AccionCursorLanzaCuchillo::PuedeSobreDummy(const PuntoCursor& punto, Bicho* seleccionado) const
{
    const Dummy* d = punto.DummyCursor;
    if (d == nullptr || seleccionado == nullptr || d->dueno == nullptr ||
        (GetClasesObjetivo(d->dueno) & CLASE_ACUCHILLABLE) == 0) {
        return false;
    }
    if (IsOrdenLibreCursor()) return true;
    PuntoObjeto dummy;
    GetPuntoDummy(d, dummy);
    const int32_t parametro = GetParamAccionPersonaje(seleccionado);
    if (seleccionado->GetVentanaEnUso() == nullptr) {
        return PuedeAccion28ConBicho(seleccionado, &dummy, parametro, 0, 1.0f);
    }
    return GetEscenaPoligonoCursor(d->sector) == GetEscenaVentanaEnUso(seleccionado) &&
           PuedeAccion29ConBichoD(seleccionado, &dummy, parametro, 0, 1.0f);
}

bool AccionCursorLanzaCuchillo::PuedeSobrePunto(const PuntoCursor& punto, Bicho* seleccionado) const
{
    if (punto.PoligonoSuelo == nullptr || punto.PoligonoSuelo->tipoTerreno == TERRENO_CURSOR_AGUA) return false;
    if (IsOrdenLibreCursor()) return true;
    if (seleccionado == nullptr) return false;
    const Vector3D destino = GetPuntoMundo(punto);
    const int32_t parametro = GetParamAccionPersonaje(seleccionado);
    if (seleccionado->GetVentanaEnUso() == nullptr) {
        return PuedeAccion62SobrePunto(seleccionado, &destino, parametro, 0, 1.0f);
    }
    const int32_t escena = GetEscenaVentanaEnUso(seleccionado);
    return GetEscenaPoligonoCursor(punto.PoligonoSuelo) == escena &&
           PuedeAccion63SobrePuntoF(seleccionado, &destino, escena, parametro, 0, 1.0f);
}

int32_t AccionCursorLanzaCuchillo::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!punto.IsValido() || punto.PoligonoSuelo == nullptr ||
        punto.PoligonoSuelo->tipoTerreno == TERRENO_CURSOR_AGUA) {
        return CURSOR_NO_VALIDO;
    }
    if (PuedeSobreBicho(punto.BichoCursor, seleccionado) || PuedeSobreDummy(punto, seleccionado)) {
        return CURSOR_BLANCO;
    }
    return PuedeSobrePunto(punto, seleccionado) ? CURSOR_PUNTO : CURSOR_NO_VALIDO;
}

void AccionCursorLanzaCuchillo::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (!IsClic(evento, orden)) return;
    if (IsValidoSobreBicho(punto.BichoCursor, seleccionado) && PuedeSobreBicho(punto.BichoCursor, seleccionado)) {
        PonOrdenBicho(orden, V_LANZA_CUCHILLO_A_BICHO, punto.BichoCursor);
    } else if (PuedeSobreDummy(punto, seleccionado)) {
        PonOrdenDummy(orden, V_LANZA_CUCHILLO_A_DUMMY, punto.DummyCursor);
    } else if (PuedeSobrePunto(punto, seleccionado)) {
        // The point the cursor offers (8) is thrown at too.
        PonOrdenPunto(orden, V_LANZA_CUCHILLO_A_POS, punto);
    }
    EnviaOrden(orden, 0);
}

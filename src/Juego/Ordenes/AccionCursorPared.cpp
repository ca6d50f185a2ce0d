#include "Juego/Ordenes/AccionCursorPared.h"

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Ordenes/AccionCursorContextual.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"

namespace {

// The character's projected height on the screen; false without a view transform.
bool AlturaEnPantalla(const PuntoCursor& punto, const Bicho* personaje, float& y)
{
    if (punto.Transformacion == nullptr || personaje == nullptr) return false;
    const Vector3D& p = personaje->GetPosicion();
    const float mundo[3] = {p.x, p.y, p.z};
    float pantalla[2] = {};
    punto.Transformacion->Proyecta(pantalla, mundo);
    y = pantalla[1];
    return true;
}

PuntoPantalla Pantalla(const PuntoCursor& punto)
{
    return {static_cast<int32_t>(punto.PuntoPlano[0]), static_cast<int32_t>(punto.PuntoPlano[1])};
}

// The identity of the facade the character is on, as its status record holds it; -1 for none.
int32_t FachadaDe(const Bicho* personaje)
{
    const ParametrosPersonaje* p = personaje != nullptr ? personaje->GetParametrosPersonaje() : nullptr;
    return p != nullptr ? p->fachada : -1;
}

// Whether the description offers an exit under the pointer, and where: the pointer lies just over
// its top, above a top edge that carries a fence or an open exit.
bool AceptaSalida(DescripcionFachada* d, const PuntoCursor& punto, float salida[3])
{
    if (d == nullptr || punto.Transformacion == nullptr) return false;
    const PuntoPantalla p = Pantalla(punto);
    const GETransformacion& vista = *punto.Transformacion;
    return d->IsCimaBajoCursor(p, vista, salida) && (d->IsVallaBajoCursor(p, vista) || d->IsSalidaBajoCursor(p, vista));
}

}  // namespace

// ---- Climbing a wall -----------------------------------------------------------------------------

int32_t AccionCursorSubePorPared::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

int32_t AccionCursorSubePorPared::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    float y = 0.0f;
    if (!AlturaEnPantalla(punto, seleccionado, y)) return CURSOR_ARRIBA;
    return punto.PuntoPlano[1] > y ? CURSOR_ABAJO : CURSOR_ARRIBA;
}

void AccionCursorSubePorPared::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_DE_TREPAR);
    } else if (IsClic(evento, orden)) {
        float y = 0.0f;
        if (!AlturaEnPantalla(evento.punto, seleccionado, y)) return;
        // Level with the character on the screen: neither up nor down.
        if (evento.punto.PuntoPlano[1] < y) {
            orden.SetTipo(V_SUBE_POR_PARED);
        } else if (evento.punto.PuntoPlano[1] > y) {
            orden.SetTipo(V_BAJA_POR_PARED);
        }
    }
    if (orden.tipo != V_NULO) EnviaOrden(orden, 0);
}

bool AccionCursorSubePorPared::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstricto(seleccionado);
}

// ---- Moving on a facade --------------------------------------------------------------------------

int32_t AccionCursorMuevetePorPared::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorMuevetePorPared::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    return bicho != nullptr && seleccionado != nullptr && GetSalidaVentanaPara(bicho, seleccionado);
}

bool AccionCursorMuevetePorPared::IsValidoSobreObjeto(Area* solido, Bicho* seleccionado)
{
    return solido != nullptr && seleccionado != nullptr && PuedeUsarPasoDeTipo4(solido, seleccionado);
}

bool AccionCursorMuevetePorPared::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

DescripcionFachada* AccionCursorMuevetePorPared::BuscaSalida(Bicho* personaje, const PuntoCursor& punto,
                                                             float salida[3])
{
    DescripcionFachada* propia = personaje != nullptr ? GetServiciosFachada().GetFachadaBicho(personaje) : nullptr;
    if (propia == nullptr) return nullptr;
    if (AceptaSalida(propia, punto, salida)) return propia;
    // The other descriptions of the same facade, by its identity.
    DescripcionFachada* otra = GetServiciosFachada().BuscaDescripcionFachada(propia->id);
    if (otra != nullptr && otra != propia && otra->id == propia->id && AceptaSalida(otra, punto, salida)) return otra;
    return nullptr;
}

int32_t AccionCursorMuevetePorPared::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (IsValidoSobreBicho(punto.BichoCursor, seleccionado)) return CURSOR_VENTANA;
    if (punto.PoligonoSuelo == nullptr || IsValidoSobreObjeto(punto.AreaCursor, seleccionado)) return 0;
    float salida[3] = {};
    return BuscaSalida(seleccionado, punto, salida) != nullptr ? CURSOR_SALIDA : 0;
}

void AccionCursorMuevetePorPared::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    Orden orden;
    const PuntoCursor& punto = evento.punto;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_DE_TREPAR);
    } else if (IsClic(evento, orden)) {
        const int32_t correr = orden.correr;
        float salida[3] = {};
        DescripcionFachada* exito = nullptr;
        if (IsValidoSobreBicho(punto.BichoCursor, seleccionado)) {
            PonOrdenBicho(orden, V_CUELATE_POR_TRANSFER_EN_PARED, punto.BichoCursor);
        } else if (IsValidoSobreObjeto(punto.AreaCursor, seleccionado)) {
            if (FachadaDe(seleccionado) != -1) {
                // Already on a facade: move over it to the facade point under the pointer.
                Vector3D p;
                PoligonoMapa* poligono = nullptr;
                DescripcionFachada* d = GetDescripcionDeSolido(punto.AreaCursor);
                if (punto.Transformacion != nullptr &&
                    punto.AreaCursor->GetPuntoBajoPantalla(Pantalla(punto), *punto.Transformacion, &p, &poligono)) {
                    orden.SetTipo(V_MUEVETE_POR_PARED);
                    *orden.Get<ParametrosMoverFachada>() = {d, {p.x, p.y, p.z, poligono}};
                }
            } else if (!AccionCursorContextual::PonOrdenFachada(orden, punto.AreaCursor, punto)) {
                orden.SetTipo(V_NULO);
            }
        } else if (FachadaDe(seleccionado) != -1 && (exito = BuscaSalida(seleccionado, punto, salida)) != nullptr) {
            orden.SetTipo(V_SAL_DE_FACHADA);
            *orden.Get<ParametrosMoverFachada>() = {exito, {salida[0], salida[1], salida[2], nullptr}};
        }
        orden.correr = correr;
    }
    if (orden.tipo != V_NULO) EnviaOrden(orden, 0);
}

// ---- Pressed against a wall ----------------------------------------------------------------------

int32_t AccionCursorVesSobrePared::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

void AccionCursorVesSobrePared::ProcesaRaton(const EventoRatonMundo& evento, Bicho*)
{
    Orden orden;
    const PuntoCursor& punto = evento.punto;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DESPEGATE_DE_PARED);  // with a null position
    } else if (IsClic(evento, orden)) {
        const int32_t correr = orden.correr;
        if (punto.Elemento != nullptr && (punto.Elemento->flags & TRAMO_RECORRIBLE) != 0) {
            orden.SetTipo(V_VES_SOBRE_PARED);
            *orden.Get<ParametrosPared>() = {punto.Elemento, GetPosMundo(punto)};
        } else if (punto.PoligonoSuelo != nullptr) {
            PonOrdenPunto(orden, V_DESPEGATE_DE_PARED, punto);
        }
        orden.correr = correr;
    }
    if (orden.tipo != V_NULO) EnviaOrden(orden, 0);
}

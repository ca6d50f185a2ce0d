#include "Juego/Ordenes/AccionCursorSenuelo.h"

#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"

AccionCursorSenuelo::AccionCursorSenuelo(int32_t tipoObjeto, int32_t cursorValido, int32_t cursorNoValido,
                                         int32_t orden, Suelo suelo, bool tabaco)
    : tipoObjeto(tipoObjeto), cursorValido(cursorValido), cursorNoValido(cursorNoValido), orden(orden), suelo(suelo),
      tabaco(tabaco)
{}

int32_t AccionCursorSenuelo::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorSenuelo::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

bool AccionCursorSenuelo::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

int32_t AccionCursorSenuelo::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!PuedeLanzarSenuelo(tipoObjeto, punto, seleccionado, tabaco)) return cursorNoValido;
    const PoligonoMapa* p = punto.PoligonoSuelo;
    const bool agua = p->tipoTerreno == TERRENO_CURSOR_AGUA;
    const bool seco =
        !agua && p->tipoTerreno != TERRENO_CURSOR_BAJO_AGUA && (p->flags & POLIGONO_CURSOR_FUERA_MAPA) == 0;
    return (suelo == Suelo::SECO ? seco : !agua) ? cursorValido : cursorNoValido;
}

void AccionCursorSenuelo::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    // A double click does not throw a lure: only a single click does.
    if (evento.tipo != RATON_CLIC || GetCursor(evento.punto, seleccionado) != cursorValido) return;
    Orden o;
    PonOrdenPunto(o, orden, evento.punto);
    EnviaOrden(o, 0);
}

bool AccionCursorSenuelo::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return tabaco || IsCancelableEstandar(seleccionado);
}

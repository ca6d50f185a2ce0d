#include "Main/Arranque/CursorPrueba.h"

#include <cstdio>
#include <cstdlib>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/GestorCursores.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablaTiposOrden.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "Juego/Vistas/V_Visor.h"
#include "Main/Arranque/PalabraOpcion.h"

namespace {

// The context cursor action's place in the action table.
constexpr int32_t ACCION_CONTEXTUAL = 3;

struct EntradaCursor {
    int32_t tick = -1;
    int32_t x = 0, y = 0;
};

// One entry "TICK:X:Y"; false when it is not one (ticks 0 to a million, points 0 to 10000).
bool LeeEntrada(const std::string& parte, EntradaCursor& e)
{
    int32_t valores[3] = {};
    const char* p = parte.c_str();
    for (int32_t i = 0; i < 3; ++i) {
        char* fin = nullptr;
        const long n = std::strtol(p, &fin, 10);
        if (fin == p || n < 0 || n > (i == 0 ? 1000000 : 10000)) return false;
        valores[i] = int32_t(n);
        if (i < 2) {
            if (*fin != ':') return false;
            p = fin + 1;
        } else if (*fin != '\0') {
            return false;
        }
    }
    e = {valores[0], valores[1], valores[2]};
    return true;
}

// Keeps the order a click would send instead of sending it.
class PanelCaptura : public PanelOrdenes {
public:
    void EnviaOrden(Orden& orden, int32_t) override
    {
        if (tipo == V_NULO) tipo = orden.tipo;
    }
    int32_t tipo = V_NULO;
};

// The character of the interface's current panel (not the interface's last selected character,
// which a change of panel leaves behind).
Bicho* Seleccionado()
{
    SupraInterfaz* interfaz = GetInterfazMision();
    SubInterfaz* panel = interfaz != nullptr ? interfaz->GetSubInterfazActual() : nullptr;
    return panel != nullptr ? panel->GetBicho() : nullptr;
}

V_Visor* VisorEn(int32_t x, int32_t y)
{
    GestorVisores* visores = g_Mision != nullptr ? g_Mision->GetVisores() : nullptr;
    for (int32_t i = 0; visores != nullptr && i < GestorVisores::NUM_VISORES; ++i) {
        V_Visor* v = visores->GetVisor(i);
        if (v != nullptr && v->GetPadre() != nullptr && v->ContienePunto(x, y)) return v;
    }
    return nullptr;
}

const char* NombreCursor(int32_t cursor)
{
    if (cursor < 0 || cursor >= NUM_CURSORES || TablaCursores[cursor].numNombres < 1) return "-";
    return TablaCursores[cursor].nombres[0];
}

void InformaPunto(int32_t tick, int32_t x, int32_t y)
{
    Bicho* seleccionado = Seleccionado();
    V_Visor* visor = VisorEn(x, y);
    AccionCursor* accion = GetAccionCursor(ACCION_CONTEXTUAL);
    PuntoCursor punto;
    if (visor != nullptr) visor->PicaEnPantalla(punto, x, y);
    int32_t cursor = 0;
    PanelCaptura captura;
    if (accion != nullptr && seleccionado != nullptr && visor != nullptr) {
        cursor = accion->GetCursor(punto, seleccionado);
        EventoRatonMundo evento;
        evento.tipo = RATON_CLIC;
        evento.x = x;
        evento.y = y;
        evento.punto = punto;
        PanelOrdenes* anterior = GetPanelOrdenes();
        PonPanelOrdenes(&captura);
        accion->ProcesaRaton(evento, seleccionado);
        PonPanelOrdenes(anterior);
    }
    // The bicho drawn there, whether or not the action takes it (the pick keeps only those it takes).
    Bicho* dibujado = nullptr;
    Area* area = nullptr;
    if (visor != nullptr) visor->BuscaEnPunto(x, y, dibujado, area);
    if (punto.BichoCursor != nullptr) dibujado = punto.BichoCursor;
    const TipoOrden* orden = GetTipoOrden(captura.tipo);
    std::printf("Prueba: cursor %d %d %d %s sobre %s%s en %.0f %.0f %.0f cursor %d %s orden %s\n", tick, x, y,
                seleccionado != nullptr ? seleccionado->GetNombre() : "-",
                dibujado != nullptr ? dibujado->GetNombre() : "-",
                dibujado != nullptr && punto.BichoCursor == nullptr
                    ? (accion != nullptr && accion->IsValidoSobreBicho(dibujado, seleccionado) ? "(panel)" : "(no)")
                    : "",
                double(punto.PuntoMundo[0]), double(punto.PuntoMundo[1]), double(punto.PuntoMundo[2]), cursor,
                NombreCursor(cursor), orden != nullptr ? orden->nombre : "-");
}

}  // namespace

bool LeeListaCursorPrueba(const std::string& lista, std::string& motivo)
{
    const std::vector<std::string> partes = PartesPorComas(lista);
    for (const std::string& parte : partes) {
        EntradaCursor e;
        if (!LeeEntrada(parte, e)) {
            motivo = "\"" + parte + "\" is not TICK:X:Y";
            return false;
        }
    }
    if (partes.empty()) motivo = "no point";
    return !partes.empty();
}

void InformaCursorPrueba(int32_t tick, const std::string& lista)
{
    for (const std::string& parte : PartesPorComas(lista)) {
        EntradaCursor e;
        if (LeeEntrada(parte, e) && e.tick == tick) InformaPunto(tick, e.x, e.y);
    }
}

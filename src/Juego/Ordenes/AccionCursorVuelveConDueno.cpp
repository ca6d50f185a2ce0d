#include "Juego/Ordenes/AccionCursorVuelveConDueno.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConjuntoFlags.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t MODO_NADANDO = 5;

bool IsModoValido(int32_t modo)
{
    return modo == 1 || modo == 5 || modo == 11 || modo == 13 || (modo >= 16 && modo <= 19) || modo == 22 ||
           (modo >= 25 && modo <= 27) || modo == 38;
}

// The pointed point lies within the owner's reach (squared 3D distance up to 300 units).
bool IsAlAlcanceDeDueno(const PuntoCursor& punto, const Bicho* dueno)
{
    if (dueno == nullptr) return false;
    const Vector3D& d = dueno->GetPosicion();
    const float v[3] = {punto.PuntoMundo[0] - d.x, punto.PuntoMundo[1] - d.y, punto.PuntoMundo[2] - d.z};
    return ModuloCuadrado(v) <= AccionCursorVuelveConDueno::ALCANCE_DUENO_2;
}

// Leaving the hiding place toward the pick when it lies in the hiding place's scene.
void PonSalidaEscondite(Orden& orden, const PuntoCursor& punto, const Bicho* escondite)
{
    if (escondite != nullptr && punto.PoligonoSuelo != nullptr &&
        MismoEscenario(PosicionObjetivo{escondite->GetPosicion(), escondite->GetPoligono()}, punto.PoligonoSuelo)) {
        orden.SetTipo(V_SAL_DEL_ESCONDITE_CON_ANGULO);
        orden.Get<ParametrosDireccion>()->valor =
            GetAnguloDesdeEscondite(escondite, punto.PuntoMundo[0], punto.PuntoMundo[1]);
    } else {
        orden.SetTipo(V_SAL_DEL_ESCONDITE);
    }
}
}  // namespace

int32_t AccionCursorVuelveConDueno::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorVuelveConDueno::IsCancelablePorClicDerecho(Bicho*) { return false; }

int32_t AccionCursorVuelveConDueno::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return 191;
    if (!CercaDeAcompanante(seleccionado)) return 192;
    const PoligonoMapa* poligono = punto.PoligonoSuelo;
    if (IsEscondido(seleccionado)) return 115;
    if (poligono != nullptr && (poligono->flags & POLIGONO_AUTOTRANSFER_PEATONES)) return 64;
    if (poligono != nullptr && IsEnZonaEscape(poligono)) return 175;
    if (poligono == nullptr) return 191;
    if (!IsAlAlcanceDeDueno(punto, GetDuenoPersonaje(seleccionado))) return 191;
    return IsAgua(punto, false) && PuedeNadar(seleccionado) ? 27 : 0;
}

void AccionCursorVuelveConDueno::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const int32_t modo = seleccionado->GetEstadoFisico();
    if (!IsModoValido(modo)) return;
    const PuntoCursor& punto = evento.punto;
    Bicho* escondite = GetEsconditePersonaje(seleccionado);
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (!IsEscondido(seleccionado)) {
            orden.SetTipo(modo == MODO_NADANDO ? V_PARA_NADAR : V_DEJA_DE_IR);
        } else {
            PonSalidaEscondite(orden, punto, escondite);
        }
    } else if (IsClic(evento, orden)) {
        Bicho* dueno = GetDuenoPersonaje(seleccionado);
        const bool cerca = CercaDeAcompanante(seleccionado);
        if (IsEscondido(seleccionado)) {
            PonSalidaEscondite(orden, punto, escondite);
        } else if (!cerca && dueno != nullptr) {
            PonOrdenBicho(orden, V_VUELVE_CON_DUENO, dueno);
            orden.correr = 1;
        } else if (punto.PoligonoSuelo != nullptr && dueno != nullptr) {
            const bool alAlcance = IsAlAlcanceDeDueno(punto, dueno);
            if (IsAgua(punto, true) && alAlcance && PuedeNadar(seleccionado)) {
                PonOrdenPunto(orden, V_NADA_A_PUNTO, punto);
            } else if ((punto.PoligonoSuelo->flags & POLIGONO_TRANSITABLE) && cerca && alAlcance) {
                PonOrdenPunto(orden, modo == MODO_NADANDO ? V_SAL_DEL_AGUA_EN_PUNTO : V_VETE_A_PUNTO, punto);
            }
        }
    }
    EnviaOrden(orden, 0);
}

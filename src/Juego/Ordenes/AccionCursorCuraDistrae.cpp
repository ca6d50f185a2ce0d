#include "Juego/Ordenes/AccionCursorCuraDistrae.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Ordenes/ConjuntoFlags.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasObjetivoCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "data/Dificultad.h"

namespace {
constexpr uint32_t FLAG_CURA_POR_ESTADO = 0x1;
constexpr int32_t CURACION_ADMITIDA = 2;
constexpr uint32_t BICHO_CURA_A_CUALQUIERA = 8;
constexpr uint32_t BICHO_SEGUIDOR = 15;
constexpr int32_t IDENTIDAD_PERRO = 9;
constexpr int32_t DIFICULTAD_FACIL = 0;

constexpr uint32_t CLASE_DISTRAIBLE = 0x8;
constexpr int32_t RANGO_NINGUNO = 0;
constexpr int32_t RANGO_CABO = 2;

// Squared straight distance under which a follower hears the order: about 316 units.
constexpr double ALCANCE_SEGUIDOR_2 = 100000.0;

ServiciosAccionesCursor& Sv() { return GetServiciosAccionesCursor(); }
}  // namespace

// ---- Healing -----------------------------------------------------------------------------------

bool AccionCursorCuraABicho::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr) return false;
    if (Sv().GetFlagsBicho(bicho) & FLAG_CURA_POR_ESTADO) {
        const ParametrosPersonaje* p = bicho->GetParametrosPersonaje();
        return p != nullptr && p->estadoCuracion == CURACION_ADMITIDA;
    }
    if (bicho->GetBandoDefinido() != seleccionado->GetBandoActual() &&
        !IsEstadoBicho(seleccionado, BICHO_CURA_A_CUALQUIERA)) {
        return false;
    }
    if (bicho->GetVida() == bicho->GetVidaMaxima()) return false;
    if (bicho->GetTipoCompor() == TIPO_ALIADO_SCRIPT) return false;
    return IsVivoCursor(bicho) || GetDificultadDatos() == DIFICULTAD_FACIL ||
           GetIdentidadBicho(bicho) == IDENTIDAD_PERRO;
}

// ---- Followers ---------------------------------------------------------------------------------

bool IsSeguidorAlAlcance(const Bicho* bicho, const Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr || !IsEstadoBicho(bicho, BICHO_SEGUIDOR)) return false;
    if (bicho->GetEscenario() != seleccionado->GetEscenario()) return false;
    const Vector3D& a = bicho->GetPosicion();
    const Vector3D& b = seleccionado->GetPosicion();
    const float d[3] = {a.x - b.x, a.y - b.y, a.z - b.z};
    return ModuloCuadrado(d) < ALCANCE_SEGUIDOR_2;
}

// ---- Distracting -------------------------------------------------------------------------------

int32_t AccionCursorDistraeABicho::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorDistraeABicho::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & CLASE_DISTRAIBLE) != 0;
}

int32_t AccionCursorDistraeABicho::GetCursor(const PuntoCursor&, Bicho*) { return 33; }

void AccionCursorDistraeABicho::EnviaOrdenClic(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    Orden orden;
    if (!IsClic(evento, orden)) return;
    Bicho* bicho = evento.punto.BichoCursor;
    if (bicho != nullptr && IsValidoSobreBicho(bicho, seleccionado)) {
        PonOrdenBicho(orden, V_DISTRAE_A_BICHO, bicho);
    } else {
        PonOrdenPunto(orden, V_VETE_A_PUNTO_DISTRAYENDO, evento.punto);
    }
    EnviaOrden(orden, 0);
}

void AccionCursorDistraeABicho::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (!(GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO)) return;
        Orden orden;
        orden.SetTipo(V_DEJA_DE_IR);
        EnviaOrden(orden, 0);
        return;
    }
    EnviaOrdenClic(evento, seleccionado);
}

bool AccionCursorDistraeABicho::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

int32_t AccionCursorDistraeABicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

bool AccionCursorDistraeSegunRango::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (!AccionCursorDistraeABicho::IsValidoSobreBicho(bicho, seleccionado) || seleccionado == nullptr) return false;
    const int32_t rango = Sv().GetRango(bicho);
    if (rango == RANGO_NINGUNO) return true;
    const int32_t propio = Sv().GetRango(seleccionado);
    if (bicho->GetTipoCompor() == TIPO_SOLDADO_PATRULLA) return propio >= RANGO_CABO;
    return rango <= propio;
}

int32_t AccionCursorDistraeSegunRango::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return GetCursorEstandar(*this, punto, seleccionado, 32, 31);
}

void AccionCursorDistraeSegunRango::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        Orden orden;
        orden.SetTipo(V_DEJA_DE_DISTRAER);
        EnviaOrden(orden, 0);
        return;
    }
    EnviaOrdenClic(evento, seleccionado);
}

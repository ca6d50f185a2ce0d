#include "Juego/Ordenes/AccionCursorSobreBicho.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConjuntoFlags.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasObjetivoCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t RATON_SUELTA_IZQUIERDO = 517;

constexpr int32_t TIPO_COMIDA_PERRO = 59;
constexpr int32_t TIPO_BANCO_PECES = 62;
constexpr int32_t TIPO_NARCOTICOS = 98;

constexpr uint32_t CLASE_NARCOTIZABLE = 0x1000;
constexpr uint32_t CLASE_DESLUMBRABLE = 0x2000;

constexpr uint32_t BICHO_PEGABLE = 0;  // bits 0 and 3 of the state bit set
constexpr uint32_t BICHO_PEGABLE_2 = 3;
constexpr uint32_t BICHO_ATONTADO = 19;
constexpr uint32_t BICHO_SIN_DESPEGAR = 25;

constexpr uint32_t HABILIDAD_ROBAR = 0x2;

// How far behind its back a bicho needs walkable room to be stuck to.
constexpr float DISTANCIA_ESPALDA = 25.0f;
constexpr float SIN_LIMITE_ALTURA = 1e8f;

ServiciosAccionesCursor& Sv() { return GetServiciosAccionesCursor(); }

// Whether the point 25 units straight behind the bicho can be walked to from it.
bool TieneEspaldaLibre(const Bicho* bicho)
{
    PoligonoMapa* poligono = bicho->GetPoligono();
    const GeometriaEscenario* geometria = poligono != nullptr ? poligono->geometria : nullptr;
    if (geometria == nullptr) return false;
    // Binary angle: 2^32 units to the turn; half a turn added points backwards.
    const double angulo = double(uint32_t(bicho->GetAngulo() + 0x80000000u)) * (M_PI / 2147483648.0);
    const float direccion[3] = {float(std::cos(angulo)), float(std::sin(angulo)), 0.0f};
    const float dx = direccion[0];
    const float dy = direccion[1];
    const float longitud = float(std::sqrt(ModuloCuadrado(direccion)));
    if (!(longitud > 0.0f)) return false;
    const Vector3D& origen = bicho->GetPosicion();
    const Vector3D detras{origen.x + DISTANCIA_ESPALDA * dx / longitud, origen.y + DISTANCIA_ESPALDA * dy / longitud,
                          origen.z};
    return geometria->IsCaminoLibre(origen, detras, poligono, SIN_LIMITE_ALTURA, SIN_LIMITE_ALTURA, nullptr, nullptr,
                                    nullptr);
}
}  // namespace

// ---- The six targets -------------------------------------------------------------------------

AccionCursorAtonta::AccionCursorAtonta() : AccionCursorObjetivoEstandar(181, 182, V_ATONTA, false) {}

bool AccionCursorAtonta::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return IsVivoCursor(bicho) && IsSoldadoOAliadoEnemigo(bicho);
}

AccionCursorAmordaza::AccionCursorAmordaza() : AccionCursorObjetivoEstandar(147, 148, V_AMORDAZA, false) {}

bool AccionCursorAmordaza::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return IsVivoCursor(bicho) && IsSoldadoCursor(bicho) && IsEstadoBicho(bicho, BICHO_ATONTADO);
}

AccionCursorDeslumbraBicho::AccionCursorDeslumbraBicho()
    : AccionCursorObjetivoEstandar(185, 186, V_DESLUMBRA_BICHO, false)
{}

bool AccionCursorDeslumbraBicho::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    return bicho != nullptr && seleccionado != nullptr && (GetClasesObjetivo(bicho) & CLASE_DESLUMBRABLE) &&
           bicho->GetEscenario() == seleccionado->GetEscenario();
}

AccionCursorNarcotizaABicho::AccionCursorNarcotizaABicho()
    : AccionCursorObjetivoEstandar(177, 178, V_NARCOTIZA_A_BICHO, false)
{}

bool AccionCursorNarcotizaABicho::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr || !(GetClasesObjetivo(bicho) & CLASE_NARCOTIZABLE)) {
        return false;
    }
    const int32_t tipo = bicho->GetTipoCompor();
    if (tipo != OBJ_BOTELLA && tipo != TIPO_COMIDA_PERRO) return false;
    // The last pill of the narcotics is not given to a bottle or to food lying about.
    const Bicho* narcoticos = seleccionado->BuscaObjetoDeTipo(TIPO_NARCOTICOS);
    return narcoticos == nullptr || GetPalabraObjeto(narcoticos, 0) != 1 ||
           (GetPalabraObjeto(narcoticos, 1) & 0xFF) != 0;
}

AccionCursorCogeZodiac::AccionCursorCogeZodiac() : AccionCursorObjetivoEstandar(179, 180, V_COGE_BICHO, false) {}

bool AccionCursorCogeZodiac::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && Sv().IsZodiacCogible(bicho);
}

AccionCursorUsarComidaPeces::AccionCursorUsarComidaPeces()
    : AccionCursorObjetivoEstandar(137, 138, V_USARCOMIDAPECES, false)
{}

bool AccionCursorUsarComidaPeces::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && bicho->GetTipoCompor() == TIPO_BANCO_PECES;
}

void AccionCursorUsarComidaPeces::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    if (evento.tipo == RATON_SUELTA_IZQUIERDO || evento.tipo == RATON_DOBLE_CLIC) {
        EnviaOrdenClic(evento, seleccionado);
    } else if (evento.tipo == RATON_SUELTA_DERECHO) {
        AccionCursorObjetivoEstandar::ProcesaRaton(evento, seleccionado);
    }
}

int32_t AccionCursorUsarComidaPeces::InicializaFila(const int32_t* parametros)
{
    const int32_t antes = inicializada;
    if (!inicializada) {
        Reinicia();
        AccionCursorObjetivoEstandar::InicializaFila(parametros);
    }
    return antes;
}

// ---- Sticking and stealing -------------------------------------------------------------------

int32_t AccionCursorPegateABicho::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorPegateABicho::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr || !IsVivoCursor(bicho)) return false;
    if (bicho->GetPortador() != nullptr || bicho->GetContenedor() != nullptr) return false;
    if (!IsEstadoBicho(bicho, BICHO_PEGABLE) && !IsEstadoBicho(bicho, BICHO_PEGABLE_2)) return false;
    if (bicho->GetEscenario() != seleccionado->GetEscenario()) return false;
    return TieneEspaldaLibre(bicho);
}

bool AccionCursorPegateABicho::PuedeRobar(Bicho* bicho, Bicho* seleccionado)
{
    const ParametrosPersonaje* p = seleccionado->GetParametrosPersonaje();
    return p != nullptr && p->bichoPegado == bicho && Sv().GetObjetoRobable(bicho) != nullptr &&
           (GetPalabraPersonaje(seleccionado, PALABRA_HABILIDADES) & HABILIDAD_ROBAR) != 0;
}

int32_t AccionCursorPegateABicho::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    Bicho* bicho = punto.BichoCursor;
    if (!IsValidoSobreBicho(bicho, seleccionado)) return 130;
    return PuedeRobar(bicho, seleccionado) ? 174 : 129;
}

void AccionCursorPegateABicho::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DESPEGATE_DE_BICHO);
    } else if (IsClic(evento, orden)) {
        Bicho* bicho = evento.punto.BichoCursor;
        if (IsValidoSobreBicho(bicho, seleccionado)) {
            if (PuedeRobar(bicho, seleccionado)) {
                orden.SetTipo(V_ROBA);
            } else {
                PonOrdenBicho(orden, V_PEGATE_A_BICHO, bicho);
            }
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorPegateABicho::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    const ParametrosPersonaje* p = seleccionado != nullptr ? seleccionado->GetParametrosPersonaje() : nullptr;
    if (p == nullptr || p->bichoPegado != nullptr) return true;
    return (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) == 0 ||
           IsEstadoBicho(seleccionado, BICHO_SIN_DESPEGAR);
}

int32_t AccionCursorPegateABicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

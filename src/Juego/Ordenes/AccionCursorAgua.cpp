#include "Juego/Ordenes/AccionCursorAgua.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {

constexpr int32_t RATON_DOBLE_CLIC_DERECHO = 522;
constexpr int32_t CURSOR_FLECHA = 1;
constexpr int32_t CURSOR_PASO = 64;  // "Paso0"
constexpr int32_t CURSOR_NADAR = 27;  // "Nadar0"

bool IsAguaPoligono(const PoligonoMapa* p) { return p != nullptr && IsTerrenoAgua(p->tipoTerreno); }

// Swimming on toward water, climbing out onto walkable floor; nothing for any other floor.
int32_t OrdenNado(const PoligonoMapa* p)
{
    if (IsAguaPoligono(p)) return V_NADA_A_PUNTO;
    if (p != nullptr && (p->flags & POLIGONO_TRANSITABLE)) return V_SAL_DEL_AGUA_EN_PUNTO;
    return V_NULO;
}

// A swimmer's click on the floor: on through water, out onto walkable floor, and on any other floor
// the nearest walkable point stands in for the pick. Nothing without a floor or such a point.
void PonOrdenNado(Orden& orden, const PuntoCursor& pick)
{
    PoligonoMapa* p = pick.PoligonoSuelo;
    if (p == nullptr) return;
    int32_t tipo = OrdenNado(p);
    if (tipo != V_NULO) {
        PonOrdenPunto(orden, tipo, pick);
        return;
    }
    const Vector3D punto{pick.PuntoMundo[0], pick.PuntoMundo[1], pick.PuntoMundo[2]};
    PoligonoMapa* hallado = nullptr;
    Vector3D cerca;
    if (BuscaPuntoTransitable(punto, p, &hallado, &cerca) && (tipo = OrdenNado(hallado)) != V_NULO) {
        PuntoCursor sustituto = pick;
        sustituto.PuntoMundo[0] = cerca.x;
        sustituto.PuntoMundo[1] = cerca.y;
        sustituto.PuntoMundo[2] = cerca.z;
        sustituto.PoligonoSuelo = hallado;
        PonOrdenPunto(orden, tipo, sustituto);
    }
}

// Behaviour kinds the water cursors point at.
constexpr int32_t K_VENTANA = 1;
constexpr int32_t K_PUERTA = 2;
constexpr int32_t K_ESCALA = 3;
constexpr int32_t K_MINA_SUBMARINA = 45;
constexpr int32_t K_ESCALA_SABANA = 122;
// Capabilities and words of the pointed bicho.
constexpr int32_t CAPACIDAD_PUERTAS = 66;
constexpr uint32_t COGIDA_NO_BUCEANDO = 0x10000;
constexpr uint32_t VIDA_MUERTO_O_DESTRUIDO = 0x21;
// Boats a swimmer boards, and the one it uses rather than boards.
constexpr int32_t HABITACULO_BOTE_1 = 1;
constexpr int32_t HABITACULO_BOTE_9 = 9;
constexpr int32_t HABITACULO_BOTE_18 = 18;
constexpr int32_t CURSOR_USAR = 12;
constexpr int32_t CURSOR_COGER = 16;
constexpr int32_t CURSOR_NO_CABE = 17;
constexpr int32_t CURSOR_ESCALAR = 26;
constexpr int32_t CURSOR_AGUJERO = 62;
constexpr int32_t CURSOR_VEHICULO_AGUA = 67;
constexpr int32_t CURSOR_ESCALA = 71;

constexpr uint8_t TERRENO_CURSOR_ORILLA = 3;

ServiciosAccionesCursor& Sv() { return GetServiciosAccionesCursor(); }

// A diver's cursor over the floor: a passage of its own scene, else the arrow.
int32_t GetCursorBuceaAPunto(const PuntoCursor& punto, Bicho* seleccionado);

int32_t TipoDe(const Bicho* b) { return b != nullptr ? b->GetTipoCompor() : 0; }

// Water, shore or under water: where a boat or a water door is reached swimming.
bool IsSueloDeAgua(const Bicho* b)
{
    const PoligonoMapa* p = b != nullptr ? b->GetPoligono() : nullptr;
    return p != nullptr && (p->tipoTerreno == TERRENO_CURSOR_AGUA || p->tipoTerreno == TERRENO_CURSOR_ORILLA ||
                            p->tipoTerreno == TERRENO_CURSOR_BAJO_AGUA);
}

bool IsBoteNadando(const HabitaculoCursor& h)
{
    return (h.tipo == HABITACULO_BOTE_1 || h.tipo == HABITACULO_BOTE_9 || h.tipo == HABITACULO_BOTE_18) &&
           h.pasajerosAlemanes == 0;
}

// A sea mine that the boatman may disarm.
bool IsMinaDelLanchero(Bicho* b, const Bicho* c)
{
    return TipoDe(b) == K_MINA_SUBMARINA && GetIdentidadPorNombre(c->GetNombre()) == ALIADO_LANCHERO &&
           MinaSubmarinaIntacta(b);
}

// The point at the foot of the facade under the pointer, unless the facade allows no such point.
bool PuntoEnFachada(Area* solido, const PuntoCursor& punto, float salida[3], PoligonoMapa** poligono)
{
    DescripcionFachada* fachada = GetDescripcionDeSolido(solido);
    *poligono = nullptr;
    if (fachada == nullptr || punto.Transformacion == nullptr || (fachada->flags & 0x1u) != 0) return false;
    const PuntoPantalla pantalla{static_cast<int32_t>(punto.PuntoPlano[0]), static_cast<int32_t>(punto.PuntoPlano[1])};
    fachada->GetPoligonoEnFachada(pantalla, *punto.Transformacion, salida, poligono);
    return *poligono != nullptr;
}

}  // namespace

// ---- Diving ------------------------------------------------------------------------------------

int32_t AccionCursorBuceaAPunto::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorBuceaAPunto::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

int32_t AccionCursorBuceaAPunto::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return GetCursorBuceaAPunto(punto, seleccionado);
}

namespace {
int32_t GetCursorBuceaAPunto(const PuntoCursor& punto, Bicho* seleccionado)
{
    const PoligonoMapa* p = punto.PoligonoSuelo;
    if (p != nullptr && seleccionado != nullptr && seleccionado->GetPoligono() != nullptr &&
        GetEscenaPoligonoCursor(p) == GetEscenaPoligonoCursor(seleccionado->GetPoligono()) &&
        (p->flags & POLIGONO_AUTOTRANSFER_PEATONES))
        return CURSOR_PASO;
    return CURSOR_FLECHA;
}
}  // namespace

void AccionCursorBuceaAPunto::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO || evento.tipo == RATON_DOBLE_CLIC_DERECHO) {
        orden.SetTipo(V_PARA_BUCEAR);
    } else if (IsClic(evento, orden) && IsAguaPoligono(evento.punto.PoligonoSuelo)) {
        PonOrdenPunto(orden, V_BUCEA_A_PUNTO, evento.punto);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorBuceaAPunto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Swimming ----------------------------------------------------------------------------------

int32_t AccionCursorNadar::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorNadar::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

bool AccionCursorNadar::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

int32_t AccionCursorNadar::GetCursor(const PuntoCursor& punto, Bicho*)
{
    return IsAguaPoligono(punto.PoligonoSuelo) ? CURSOR_NADAR : 0;
}

void AccionCursorNadar::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_PARA_NADAR);
    } else if (IsClic(evento, orden)) {
        PonOrdenNado(orden, evento.punto);
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorNadar::IsCancelablePorClicDerecho(Bicho*) { return false; }

int32_t AccionCursorNadar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Swimming, with targets -------------------------------------------------------------------

int32_t AccionCursorNadaAPunto::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorNadaAPunto::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr) return false;
    HabitaculoCursor habitaculo;
    if (Sv().GetHabitaculo(bicho, habitaculo)) return IsBoteNadando(habitaculo) && IsSueloDeAgua(bicho);
    switch (TipoDe(bicho)) {
    case K_PUERTA: {
        const DatosPuerta* datos = GetDatosPuertaDe(bicho);
        return datos != nullptr && TieneCapacidad(seleccionado, CAPACIDAD_PUERTAS) && !datos->IsAbierta() &&
               datos->abribleConSoplete == 0 && IsSueloDeAgua(bicho);
    }
    case K_ESCALA:
    case K_ESCALA_SABANA: return true;
    default: return false;
    }
}

bool AccionCursorNadaAPunto::IsValidoSobreObjeto(Area* solido, Bicho* seleccionado)
{
    return solido != nullptr && seleccionado != nullptr && PuedeUsarPasoDeTipo4(solido, seleccionado);
}

int32_t AccionCursorNadaAPunto::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    Bicho* b = punto.BichoCursor;
    if (IsValidoSobreBicho(b, seleccionado)) {
        HabitaculoCursor habitaculo;
        if (Sv().GetHabitaculo(b, habitaculo)) {
            if ((Sv().GetVehiculoObjetivo(b) & GetPalabraPersonaje(seleccionado, PALABRA_HABILIDADES_VEHICULO)) == 0 ||
                habitaculo.pasajerosAlemanes != 0)
                return 0;
            if (habitaculo.tipo == HABITACULO_BOTE_1 || habitaculo.tipo == HABITACULO_BOTE_9)
                return CURSOR_VEHICULO_AGUA;
            return habitaculo.tipo == HABITACULO_BOTE_18 ? CURSOR_USAR : 0;
        }
        if (TipoDe(b) == K_PUERTA) return PersonajePuedeAbrirCerradura(b, seleccionado) ? CURSOR_AGUJERO : 0;
        return CURSOR_ESCALA;
    }
    const PoligonoMapa* p = punto.PoligonoSuelo;
    if (p == nullptr) return 0;
    if (IsValidoSobreObjeto(punto.AreaCursor, seleccionado)) {
        float fachada[3] = {};
        PoligonoMapa* poligono = nullptr;
        PuntoEnFachada(punto.AreaCursor, punto, fachada, &poligono);
        return poligono != nullptr && poligono->tipoTerreno == TERRENO_CURSOR_AGUA ? CURSOR_ESCALAR : 0;
    }
    return IsAgua(punto, true) ? CURSOR_NADAR : 0;
}

void AccionCursorNadaAPunto::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_PARA_NADAR);
    } else if (IsClic(evento, orden)) {
        Bicho* b = punto.BichoCursor;
        HabitaculoCursor habitaculo;
        if (IsValidoSobreBicho(b, seleccionado)) {
            if (Sv().GetHabitaculo(b, habitaculo))
                PonOrdenBicho(orden, V_MONTA_VEHICULO, b);
            else if (TipoDe(b) == K_ESCALA || TipoDe(b) == K_ESCALA_SABANA)
                PonOrdenBicho(orden, V_USA_ESCALA, b);
            else if (TipoDe(b) == K_PUERTA)
                PonOrdenBicho(orden, V_USA_TRANSFER_ACUATICO, b);
        } else if (IsValidoSobreObjeto(punto.AreaCursor, seleccionado)) {
            float fachada[3] = {};
            PoligonoMapa* poligono = nullptr;
            if (PuntoEnFachada(punto.AreaCursor, punto, fachada, &poligono) &&
                orden.SetTipo(V_TREPA_PARED_DESDE_AGUA)) {
                ParametrosFachada* f = orden.Get<ParametrosFachada>();
                f->fachada = GetDescripcionDeSolido(punto.AreaCursor);
                f->posB = PosMundo{fachada[0], fachada[1], fachada[2], poligono};
            }
        } else {
            PonOrdenNado(orden, punto);
        }
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorNadaAPunto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Diving, with targets ---------------------------------------------------------------------

int32_t AccionCursorBucea::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorBucea::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr) return false;
    const uint32_t cogidas = GetCogidasObjetivo(bicho);
    const uint32_t habilidades = GetPalabraPersonaje(seleccionado, PALABRA_HABILIDADES_COGER);
    if (cogidas != 0 && habilidades != 0)
        return (cogidas & habilidades) != 0 && (cogidas & COGIDA_NO_BUCEANDO) == 0 &&
               (GetEstadoVida(bicho) & VIDA_MUERTO_O_DESTRUIDO) == 0;
    if (IsMinaDelLanchero(bicho, seleccionado)) return true;
    if (IsConocido(seleccionado, bicho)) return true;
    return GetDatosPuertaDe(bicho) != nullptr && TieneCapacidad(seleccionado, CAPACIDAD_PUERTAS);
}

int32_t AccionCursorBucea::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    Bicho* b = punto.BichoCursor;
    if (seleccionado == nullptr) return CURSOR_FLECHA;
    if (b != nullptr) {
        if (TipoDe(b) == K_PUERTA)
            return GetCursorPuertaBicho(b, seleccionado, TieneCapacidad(seleccionado, CAPACIDAD_FORZAR_CERRADURAS),
                                        true);
        if (IsMinaDelLanchero(b, seleccionado)) return CURSOR_USAR;
        if (!IsValidoSobreBicho(b, seleccionado)) return CURSOR_FLECHA;
        if (IsConocido(seleccionado, b)) return CURSOR_USAR;
        const DimCuadricula* dim = b->GetDimCuadricula();
        const bool sinHuella = dim == nullptr || dim->ancho <= 0 || dim->alto <= 0;
        if (sinHuella || seleccionado->CabeObjeto(b) || BuscaObjetoPortadoCompatible(seleccionado, b) != nullptr)
            return CURSOR_COGER;
        return CURSOR_NO_CABE;
    }
    return GetCursorBuceaAPunto(punto, seleccionado);
}

void AccionCursorBucea::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        Bicho* b = punto.BichoCursor;
        if (b == nullptr) {
            if (punto.PoligonoSuelo != nullptr && IsEnEscenaDe(punto, seleccionado))
                PonOrdenPunto(orden, V_VETE_A_PUNTO, punto);
        } else if ((TipoDe(b) == K_PUERTA && PuedeAbrirPuerta(b, seleccionado)) || TipoDe(b) == K_VENTANA) {
            PonOrdenBicho(orden, V_USA_TRANSFER_SUMERGIDO, b);
        } else {
            switch (GetCursor(punto, seleccionado)) {
            case CURSOR_USAR:
                PonOrdenBicho(orden, IsConocido(seleccionado, b) ? V_ACTUAR_SOBRE : V_DESACTIVA_MINA_MARINA, b);
                break;
            case CURSOR_COGER:
                PonOrdenBicho(orden, (GetCogidasObjetivo(b) & COGIDA_CUERPO) ? V_COGE_CADAVER : V_COGE_BICHO, b);
                break;
            case CURSOR_PASO: PonOrdenPunto(orden, V_VETE_A_PUNTO, punto); break;
            default: break;
            }
        }
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorBucea::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

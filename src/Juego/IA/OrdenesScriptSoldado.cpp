// The script orders that keep a soldier busy at his post or use his weapon and wire cutters on
// command: binoculars (kind 3), an idle routine (20), firing at a point (4), sentry bursts over the
// post's zone (14), cutting a wire fence (17) and taking up a posture at a window (11); and the
// walk variation a script selects. Each order enters `estado` 3 with its kind, runs its sub-steps
// tick by tick, and lets the script go on when it is done.
#include <cstring>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/ZonaNombrada.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Estimulo.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/ServiciosOrdenesSoldado.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/VariacionesAndar.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/ValoresScript.h"
#include "base/RegistroCaras.h"

namespace {

ServiciosOrdenesSoldado g_ordenesNulas;
ServiciosOrdenesSoldado* g_ordenes = nullptr;
bool Llena(const char* d) { return g_ordenes != nullptr && g_ordenes->IsParteLlena(d); }
const AltaGrupoCara ALTAS_ORDENES[] = {
    {"ServiciosOrdenesSoldado", "the wire fences' cutting place, waiting points, busy and cut flags",
     "scenery behaviours' logic", [] { return Llena("scenery behaviours' logic"); }},
};

ServiciosOrdenesSoldado& S() { return GetServiciosOrdenesSoldado(); }

// The member commands these orders answer, by their number in the language's table.
enum ComandoOrden : int32_t {
    CMD_DISPARA_POS = 40,
    CMD_SET_EL_VENTANA_LATERAL = 50,
    CMD_SET_EL_VENTANA_ABAJO = 51,
    CMD_DISPARA_MATA = 54,
    CMD_VIGILA_ZONAPOSACT = 56,
    CMD_PONTE_EN_MODO_ESPECIAL = 62,
    CMD_CORTA_ALAMBRADA = 64,
    CMD_PONTE_EN_HABITACULO = 69,
    CMD_ENTRA_EN_HABITACULO = 71,
    CMD_SAL_DEL_HABITACULO = 72,
    CMD_PON_ANIM_COSTUMBRISTA = 74,
    CMD_PON_VARIACION_ANDAR = 76,
};

// The order kinds (the soldier's command kinds).
enum TipoOrden : int32_t {
    ORDEN_PRISMATICOS = 3,
    ORDEN_DISPARA_POS = 4,
    ORDEN_VENTANA = 11,
    ORDEN_VIGILA_ZONA = 14,
    ORDEN_CORTA_ALAMBRADA = 17,
    ORDEN_VIAJAR = 18,
    ORDEN_ENTRAR = 19,
    ORDEN_ANIM_COSTUMBRISTA = 20,
};

// Sub-steps, numbered over all orders.
enum PasoOrden : int32_t {
    PASO_MIRA_OBJETIVO = 1,
    PASO_DISPARA = 2,
    PASO_ENFUNDA = 3,
    PASO_DESENFUNDA_ANTES = 4,
    PASO_VENTANA_ANDA = 5,
    PASO_VENTANA_GIRA = 6,
    PASO_VENTANA_POSTURA = 7,
    PASO_VIGILA_BARRE = 8,
    PASO_VIGILA_APUNTA = 9,
    PASO_VIGILA_ENFUNDA = 10,
    PASO_VIGILA_RAFAGA = 11,
    PASO_VIGILA_DESENFUNDA = 12,
    PASO_ALAMBRADA_CORTA = 13,
    PASO_ALAMBRADA_ESPERA = 14,
    PASO_ABRE = 24,
    PASO_SORTEA = 25,
    PASO_BUCLE = 26,
    PASO_SEGUNDA = 27,
    PASO_CIERRA = 28,
};

// How a start ends the state it leaves: binoculars keep a weapon drawn in an activity (bit 2),
// firing never waits (bit 0); every other order holsters first.
constexpr int32_t FIN_NORMAL = 0;
constexpr int32_t FIN_SIN_ESPERA = 1;
constexpr int32_t FIN_PRISMATICOS = 4;

// The binoculars' three animations, by what they show.
enum FasePrismaticos : int32_t { PRISMATICOS_SACA = 0, PRISMATICOS_MIRA = 1, PRISMATICOS_GUARDA = 2 };
constexpr const char* ANIM_PRISMATICOS[2][3] = {
    {"SACAR_PRISMATICOS", "MIRAR_PRISMATICOS", "GUARDAR_PRISMATICOS"},
    {"SACAR_PRISMATICOS_EN_TIERRA", "MIRAR_PRISMATICOS_EN_TIERRA", "GUARDAR_PRISMATICOS_EN_TIERRA"},
};
constexpr const char* ANIM_CORTAR[2] = {"CORTAR_ALAMBRADA", "CORTAR_ALAMBRADA_EN_TIERRA"};
constexpr const char* MARCA_CORTE = "CORTA_ALAMBRADA";

// The stimulus kinds the binoculars answer by attacking, and those they ignore.
constexpr int32_t TIPOS_ATAQUE_PRISMATICOS[] = {4, 6, 7, 8};
constexpr int32_t TIPOS_IGNORADOS_PRISMATICOS[] = {19, 20, 23, 30, 31, 32, 35, 36};
// The kinds that interrupt an idle routine.
constexpr int32_t TIPOS_INTERRUMPEN_COSTUMBRISTA[] = {1, 2, 3, 5};

// The cone's watch requests.
constexpr uint32_t MIRA_VENTANA = 0;
constexpr uint32_t MIRA_DISPARO = 73;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
// A target dead or out of action.
constexpr uint32_t OBJETIVO_FUERA = 0x1 | 0x20;
// The owner turns in his seat toward what disturbed him.
constexpr uint32_t DUENO_GIRO_ASIENTO = 0x4000;
constexpr int32_t PLANTILLA_IMPACTO_DISPARO = 10;

constexpr float VELOCIDAD_CORRE = 5.5f;
constexpr float VELOCIDAD_NORMAL = 3.0f;

template <size_t N>
bool En(int32_t v, const int32_t (&tabla)[N])
{
    for (int32_t t : tabla)
        if (t == v) return true;
    return false;
}

bool EnTierra(int32_t postura) { return postura == EL_TUMBADO || postura == EL_AGACHADO; }

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

// The creature an operand names: a creature of the running world, or a script member.
Bicho* ArgBicho(const EjecutorScript& e, int32_t i)
{
    const ValorScript* v = e.GetArg(i);
    const TipoDatoScript* d = v != nullptr ? v->GetEscalar() : nullptr;
    if (d != nullptr && d->GetTipo() == TDS_BICHO) return static_cast<const DatoBicho*>(d)->bicho;
    return i == 0 ? e.GetArgBichoPos(nullptr) : nullptr;
}

// The ride ticks a ride put off while holstering keeps in its saved bytes.
int32_t ViajeAplazado(const uint8_t (&datos)[8])
{
    int32_t ticks = 0;
    std::memcpy(&ticks, datos, sizeof ticks);
    return ticks;
}

// An animation name of the idle routine: "*" (or nothing) for none.
bool AnimacionDada(const char* nombre, int32_t& indice)
{
    if (nombre == nullptr || std::strcmp(nombre, "*") == 0) {
        indice = -1;
        return false;
    }
    indice = GetIndiceAnimacion(nombre);
    return true;
}

}  // namespace

void ServiciosOrdenesSoldado::AvisaAlambrada(Bicho* alambrada, int32_t evento, int32_t* valor)
{
    if (alambrada != nullptr) alambrada->RecibeEvento(evento, valor);
}

void PonServiciosOrdenesSoldado(ServiciosOrdenesSoldado* servicios) { g_ordenes = servicios; }
ServiciosOrdenesSoldado& GetServiciosOrdenesSoldado() { return g_ordenes != nullptr ? *g_ordenes : g_ordenesNulas; }

// ---- Dispatch ---------------------------------------------------------------------------------

int32_t ComporAlemanScript::EjecutaOrdenScript(int32_t codigo)
{
    EjecutorScript& e = *ejecutorScript;
    switch (codigo) {
    case CMD_DISPARA_POS: {
        const PosMundo p = e.GetArgPosicion();
        IniciaOrdenDisparaPos({{p.x, p.y, p.z}, p.poligono}, nullptr);
        return 1;
    }
    case CMD_DISPARA_MATA: {
        PosMundo p;
        Bicho* entidad = e.GetArgBichoPos(&p);
        if (entidad == nullptr) return 0;
        IniciaOrdenDisparaPos({{p.x, p.y, p.z}, p.poligono}, entidad);
        return 1;
    }
    case CMD_VIGILA_ZONAPOSACT: IniciaOrdenVigilaZona(e.GetArgEntero(0)); return 1;
    case CMD_PONTE_EN_MODO_ESPECIAL:
        if (e.GetArgModoEspecial() != ROL_VIGIA) return 0;
        IniciaOrdenPrismaticos(e.GetArgEntero(1));
        return 1;
    case CMD_CORTA_ALAMBRADA: {
        Bicho* alambrada = ArgBicho(e, 0);
        if (alambrada == nullptr || !S().IsAlambrada(alambrada) || S().IsCortada(alambrada)) return 2;
        IniciaOrdenCortaAlambrada(alambrada);
        return 1;
    }
    case CMD_SET_EL_VENTANA_LATERAL:
    case CMD_SET_EL_VENTANA_ABAJO: {
        Bicho* ventana = ArgBicho(e, 0);
        if (ventana == nullptr) return 0;
        IniciaOrdenPonteEnVentana(codigo == CMD_SET_EL_VENTANA_LATERAL ? EL_VENTANA_LATERAL : EL_VENTANA_ABAJO,
                                  ventana);
        return 1;
    }
    case CMD_PON_ANIM_COSTUMBRISTA: {
        DatosAnimCostumbrista d;
        d.duracion = e.GetArgEntero(0);
        d.animBucle = GetIndiceAnimacion(e.GetArgTexto(1) != nullptr ? e.GetArgTexto(1) : "");
        d.minBucle = e.GetArgEntero(2);
        d.maxBucle = e.GetArgEntero(3);
        d.conSegunda = AnimacionDada(e.GetArgTexto(4), d.animSegunda) ? 1 : 0;
        d.minSegunda = e.GetArgEntero(5);
        d.maxSegunda = e.GetArgEntero(6);
        d.conApertura = AnimacionDada(e.GetArgTexto(7), d.animApertura) ? 1 : 0;
        d.conCierre = AnimacionDada(e.GetArgTexto(8), d.animCierre) ? 1 : 0;
        IniciaOrdenAnimCostumbrista(d);
        return 1;
    }
    case CMD_ENTRA_EN_HABITACULO: {
        Bicho* vehiculo = ArgBicho(e, 0);
        if (vehiculo == nullptr) return 2;
        IniciaOrdenEntrarHabitaculo(vehiculo);
        return 1;
    }
    case CMD_PONTE_EN_HABITACULO: {
        Bicho* vehiculo = ArgBicho(e, 0);
        if (vehiculo == nullptr) return 2;
        IniciaOrdenViajar(vehiculo, e.GetArgEntero(1));
        return 1;
    }
    case CMD_SAL_DEL_HABITACULO: SalDelHabitaculo(); return 2;
    case CMD_PON_VARIACION_ANDAR:
        if (dueno != nullptr && dueno->GetMotor() != nullptr)
            dueno->GetMotor()->SetTipoMarcha(static_cast<uint32_t>(BuscaVariacionAndar(e.GetArgTexto(0))));
        return 2;
    default: return 0;
    }
}

bool ComporAlemanScript::IniciaOrdenPendiente(int32_t tipo)
{
    switch (tipo) {
    case ORDEN_PRISMATICOS: IniciaOrdenPrismaticos(args.vigiaArgumento); return true;
    case ORDEN_DISPARA_POS: IniciaOrdenDisparaPos(args.posComando4, args.bichoComando4); return true;
    case ORDEN_VIGILA_ZONA: IniciaOrdenVigilaZona(args.comando14Zona); return true;
    case ORDEN_CORTA_ALAMBRADA: IniciaOrdenCortaAlambrada(args.alambradaActual); return true;
    case ORDEN_VENTANA:
        IniciaOrdenPonteEnVentana(args.ladoComando11, BichoDeEnlace(args.ventanaComando11.enlace));
        return true;
    case ORDEN_ANIM_COSTUMBRISTA: IniciaOrdenAnimCostumbrista(GetAnimCostumbrista()); return true;
    case ORDEN_VIAJAR:
        IniciaOrdenViajar(args.comando18Vehiculo, ViajeAplazado(args.comando18DatosAsiento));
        return true;
    case ORDEN_ENTRAR: IniciaOrdenEntrarHabitaculo(args.comando19Vehiculo); return true;
    default: return false;
    }
}

bool ComporAlemanScript::PasoOrden()
{
    switch (bloque.tipoComando) {
    case ORDEN_PRISMATICOS: ActualizaOrdenPrismaticos(); return true;
    case ORDEN_DISPARA_POS:
        if (!ReaccionaAEstimulo(true)) ActualizaOrdenDisparaPos();
        return true;
    case ORDEN_VIGILA_ZONA:
        if (!ReaccionaAEstimulo(true)) ActualizaOrdenVigilaZona();
        return true;
    case ORDEN_CORTA_ALAMBRADA: ActualizaOrdenCortaAlambrada(); return true;
    case ORDEN_VENTANA:
        if (!ReaccionaAEstimulo(true)) ActualizaOrdenPonteEnVentana();
        return true;
    case ORDEN_ANIM_COSTUMBRISTA: ActualizaOrdenAnimCostumbrista(); return true;
    case ORDEN_VIAJAR: ActualizaOrdenViajar(); return true;
    case ORDEN_ENTRAR: ActualizaOrdenEntrarHabitaculo(); return true;
    default: return false;
    }
}

void ComporAlemanScript::TerminaOrden(int32_t tipo)
{
    switch (tipo) {
    case ORDEN_DISPARA_POS:
    case ORDEN_VIGILA_ZONA:
        if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
        break;
    case ORDEN_CORTA_ALAMBRADA:
        if (bloque.faseComando == PASO_ALAMBRADA_CORTA && args.alambradaActual != nullptr) {
            int32_t ocupada = 0;
            S().AvisaAlambrada(args.alambradaActual, EVENTO_ALAMBRADA_OCUPADA, &ocupada);
        }
        break;
    case ORDEN_ANIM_COSTUMBRISTA: {
        const int32_t paso = bloque.faseComando;
        if (paso == PASO_ABRE || paso == PASO_CIERRA)
            CancelaAnimacion();
        else if (paso == PASO_BUCLE || (paso == PASO_SEGUNDA && GetAnimCostumbrista().conSegunda))
            CancelaAnimacion();
        break;
    }
    case ORDEN_VIAJAR: TerminaOrdenViajar(); break;
    case ORDEN_ENTRAR: TerminaOrdenEntrarHabitaculo(); break;
    default: break;
    }
}

// The post is the named position the soldier reserves; its zone's bit 0 is set while an ally of
// the squad stands in it (the world marks the zones every tick).
bool ComporAlemanScript::HayIntrusoEnPuesto()
{
    const PosicionNombrada* puesto = dueno != nullptr ? dueno->GetReservaPaso() : nullptr;
    return puesto != nullptr && puesto->zona != nullptr && (puesto->zona->estado & 1) != 0;
}

// ---- Common pieces ----------------------------------------------------------------------------

namespace {

// Every start ends the current state first; a drawn weapon may make it wait for the holster,
// with the order kind stored for the replay. True when the start was put off.
bool Aplaza(ComporAlemanScript& s, int32_t tipo, int32_t flagsFin)
{
    if (s.TerminaEstado(flagsFin) != 1) return false;
    s.peticionPendiente = 3;
    s.comandoPendiente = tipo;
    s.AplazaHastaEnfundar(1);
    return true;
}

// The script goes on past the order.
void Termina(ComporAlemanScript& s) { s.AvanzaScript(); }

}  // namespace

// ---- Order 3: binoculars ----------------------------------------------------------------------

bool ComporAlemanScript::IniciaOrdenPrismaticos(int32_t duracion)
{
    args.vigiaArgumento = duracion;
    if (Aplaza(*this, ORDEN_PRISMATICOS, FIN_PRISMATICOS)) return false;
    EntraComando(ORDEN_PRISMATICOS);
    const int32_t animacion = GetIndiceAnimacion(ANIM_PRISMATICOS[EnTierra(PosturaDueno())][PRISMATICOS_SACA]);
    PideAnimacion(animacion);
    args.vigiaPalabras[0] = PRISMATICOS_SACA;
    args.vigiaPalabras[1] = reproductor ? reproductor->GetNumFrames(animacion) : 0;
    args.vigiaArgumento = duracion;
    args.vigiaByte = duracion == -1 ? 1 : 0;
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (dueno != nullptr) dueno->ActivaFlasheo();
    return true;
}

void ComporAlemanScript::ActualizaOrdenPrismaticos()
{
    // The stimulus filter: enemies in sight are attacked, routine sights ignored, the rest goes
    // to the usual reaction.
    bool reacciono = false;
    if (sentidos && (sentidos->frenteNuevo || sentidos->frenteCambiado || sentidos->quedanEstimulos) &&
        !sentidos->cola.IsVacia()) {
        Estimulo e;
        sentidos->cola.CopiaFrente(e);
        const Bicho* objetivo = e.objetivo.GetBicho();
        if (En(e.tipo, TIPOS_ATAQUE_PRISMATICOS) && objetivo != nullptr &&
            !objetivo->IsEstado(PALABRA_ENTIDAD, OBJETIVO_FUERA)) {
            sentidos->frenteNuevo = sentidos->frenteCambiado = sentidos->quedanEstimulos = 0;
            const int32_t d = disparador ? disparador->estado : DISPARADOR_NADA;
            if (d != DISPARADOR_DISPARANDO && d != DISPARADOR_ENFUNDANDO && d != DISPARADOR_DESENFUNDANDO)
                AtacaObjetivo(e.objetivo);
            reacciono = true;
        } else if (En(e.tipo, TIPOS_IGNORADOS_PRISMATICOS)) {
            sentidos->frenteNuevo = sentidos->frenteCambiado = sentidos->quedanEstimulos = 0;
        } else {
            reacciono = ReaccionaAEstimulo(false);
        }
    }
    if (reacciono) {
        AvisaIntendenciaArma(0);
        return;
    }
    const bool tierra = EnTierra(PosturaDueno());
    if (args.vigiaPalabras[1] > 0) --args.vigiaPalabras[1];
    if (args.vigiaPalabras[1] == 0) {
        const int32_t fase = args.vigiaPalabras[0];
        if (fase == PRISMATICOS_SACA) {
            PonModoVista(1);
            if (conoVision) conoVision->Barre();
        }
        CancelaAnimacion();
        if (fase == PRISMATICOS_GUARDA) {
            PonModoVista(0);
            Termina(*this);
            return;
        }
        const int32_t mira = GetIndiceAnimacion(ANIM_PRISMATICOS[tierra][PRISMATICOS_MIRA]);
        PideAnimacion(mira);
        args.vigiaPalabras[0] = PRISMATICOS_MIRA;
        args.vigiaPalabras[1] = reproductor ? reproductor->GetNumFrames(mira) : 0;
    }
    if (args.vigiaByte) return;
    if (args.vigiaArgumento == -1) {
        CancelaAnimacion();
        const int32_t guarda = GetIndiceAnimacion(ANIM_PRISMATICOS[tierra][PRISMATICOS_GUARDA]);
        PideAnimacion(guarda);
        args.vigiaPalabras[0] = PRISMATICOS_GUARDA;
        args.vigiaPalabras[1] = reproductor ? reproductor->GetNumFrames(guarda) : 0;
    }
    --args.vigiaArgumento;
}

// ---- Order 20: the idle routine ---------------------------------------------------------------

DatosAnimCostumbrista ComporAlemanScript::GetAnimCostumbrista() const
{
    static_assert(sizeof(DatosAnimCostumbrista) <= sizeof(Argumentos::habito));
    DatosAnimCostumbrista d;
    std::memcpy(&d, args.habito, sizeof d);
    return d;
}

EstadoAnimCostumbrista ComporAlemanScript::GetEstadoAnimCostumbrista() const
{
    static_assert(sizeof(EstadoAnimCostumbrista) <= sizeof(Argumentos::habitoEstado));
    EstadoAnimCostumbrista e;
    std::memcpy(&e, args.habitoEstado, sizeof e);
    return e;
}

namespace {
void GuardaEstado(uint8_t (&destino)[16], const EstadoAnimCostumbrista& e) { std::memcpy(destino, &e, sizeof e); }
}  // namespace

bool ComporAlemanScript::IniciaOrdenAnimCostumbrista(const DatosAnimCostumbrista& datos)
{
    std::memcpy(args.habito, &datos, sizeof datos);
    conHabito = 1;
    if (Aplaza(*this, ORDEN_ANIM_COSTUMBRISTA, FIN_NORMAL)) return false;
    EntraComando(ORDEN_ANIM_COSTUMBRISTA);
    std::memcpy(args.habito, &datos, sizeof datos);
    conHabito = 1;
    EstadoAnimCostumbrista e;
    e.ticksDuracion = datos.duracion;
    GuardaEstado(args.habitoEstado, e);
    PonPasoAnimCostumbrista(PASO_ABRE, false);
    if (dueno != nullptr) dueno->ActivaFlasheo();
    return true;
}

void ComporAlemanScript::PonPasoAnimCostumbrista(int32_t paso, bool dejaAnterior)
{
    const DatosAnimCostumbrista d = GetAnimCostumbrista();
    if (dejaAnterior) {
        const int32_t antes = bloque.faseComando;
        if (antes == PASO_ABRE || antes == PASO_CIERRA || antes == PASO_BUCLE ||
            (antes == PASO_SEGUNDA && d.conSegunda))
            CancelaAnimacion();
    }
    for (;;) {
        bloque.faseComando = paso;
        if (conoVision) {
            if (escaneando)
                conoVision->Barre();
            else
                conoVision->Detiene();
        }
        AjustaEvitaBichos();
        EstadoAnimCostumbrista e = GetEstadoAnimCostumbrista();
        auto pide = [&](int32_t animacion, int32_t& cuenta) {
            PideAnimacion(animacion);
            e.ticksFrames = reproductor ? reproductor->GetNumFrames(animacion) : 0;
            if (cuenta > 0) --cuenta;
        };
        int32_t sinCuenta = 0;
        switch (paso) {
        case PASO_ABRE:
            if (!d.conApertura) {
                paso = PASO_SORTEA;
                continue;
            }
            pide(d.animApertura, sinCuenta);
            GuardaEstado(args.habitoEstado, e);
            return;
        case PASO_SORTEA: {
            e.ticksFrames = 0;
            auto sortea = [&](int32_t minimo, int32_t maximo) {
                return minimo < maximo ? minimo + Aleatorio() % (maximo - minimo + 1) : minimo;
            };
            e.restantesBucle = sortea(d.minBucle, d.maxBucle);
            e.restantesSegunda = d.conSegunda ? sortea(d.minSegunda, d.maxSegunda) : 0;
            GuardaEstado(args.habitoEstado, e);
            paso = PASO_BUCLE;
            continue;
        }
        case PASO_BUCLE:
            pide(d.animBucle, e.restantesBucle);
            GuardaEstado(args.habitoEstado, e);
            return;
        case PASO_SEGUNDA:
            pide(d.animSegunda, e.restantesSegunda);
            GuardaEstado(args.habitoEstado, e);
            return;
        case PASO_CIERRA:
            if (d.conCierre) {
                pide(d.animCierre, sinCuenta);
                GuardaEstado(args.habitoEstado, e);
                return;
            }
            [[fallthrough]];
        default:
            if (IsScriptEnCurso()) {
                scriptSuspendido = 0;
                AvanzaScript();
            } else {
                VuelveARutina();
            }
            return;
        }
    }
}

void ComporAlemanScript::ActualizaOrdenAnimCostumbrista()
{
    EstadoAnimCostumbrista e = GetEstadoAnimCostumbrista();
    if (e.ticksDuracion > 0) --e.ticksDuracion;
    if (e.ticksFrames > 0) --e.ticksFrames;
    GuardaEstado(args.habitoEstado, e);
    const int32_t paso = bloque.faseComando;
    if (e.ticksDuracion == 0 && e.ticksFrames == 0 && paso != PASO_CIERRA) {
        PonPasoAnimCostumbrista(PASO_CIERRA, true);
        return;
    }
    if (sentidos && (sentidos->frenteNuevo || sentidos->frenteCambiado || sentidos->quedanEstimulos) &&
        !sentidos->cola.IsVacia()) {
        Estimulo estimulo;
        sentidos->cola.CopiaFrente(estimulo);
        if (En(estimulo.tipo, TIPOS_INTERRUMPEN_COSTUMBRISTA)) {
            if (dueno != nullptr && dueno->GetVehiculo() != nullptr) {
                // A rider takes his standing place facing what disturbed him; his script starts over.
                if (ejecutorScript && !marcaScriptReiniciado) {
                    marcaScriptReiniciado = 1;
                    ejecutorScript->ReiniciaPrograma();
                }
                const PosicionObjetivo& p = estimulo.posicion;
                const Vector3D& aqui = dueno->GetPosicion();
                if (p.poligono != nullptr)
                    GetServiciosPasajeros().CambiaAsientoConAngulo(
                        dueno->GetPasajero(), 1, AnguloEntrePuntos(p.posicion.x, p.posicion.y, 0, aqui.x, aqui.y), 1);
                else
                    GetServiciosPasajeros().CambiaAsiento(dueno->GetPasajero(), 1, 0);
                flags &= ~SOLDADO_SENTADO_POR_SCRIPT;
                if (gestorMovimiento && p.poligono != nullptr)
                    gestorMovimiento->EncararPunto(p.posicion.x, p.posicion.y, 1);
                dueno->PonEstado(PALABRA_CRIATURA_2, DUENO_GIRO_ASIENTO);
            }
            ReaccionaAEstimulo(false);
            if (bloque.estado == SOLDADO_COMANDO && bloque.tipoComando == ORDEN_ANIM_COSTUMBRISTA && IsScriptEnCurso())
                AvanzaScript();
            return;
        }
    }
    if (e.ticksFrames != 0) return;
    const DatosAnimCostumbrista d = GetAnimCostumbrista();
    switch (paso) {
    case PASO_ABRE: PonPasoAnimCostumbrista(PASO_BUCLE, true); return;
    case PASO_BUCLE:
        if (e.restantesBucle > 0)
            PonPasoAnimCostumbrista(PASO_BUCLE, true);
        else
            PonPasoAnimCostumbrista(d.conSegunda ? PASO_SEGUNDA : PASO_SORTEA, true);
        return;
    case PASO_SEGUNDA: PonPasoAnimCostumbrista(e.restantesSegunda > 0 ? PASO_SEGUNDA : PASO_SORTEA, true); return;
    case PASO_CIERRA: PonPasoAnimCostumbrista(0, true); return;
    default: return;
    }
}

// ---- Order 4: firing at a point ---------------------------------------------------------------

bool ComporAlemanScript::IniciaOrdenDisparaPos(const PosicionObjetivo& pos, Bicho* entidad)
{
    args.posComando4 = pos;
    args.bichoComando4 = entidad;
    TerminaEstado(FIN_SIN_ESPERA);
    EntraComando(ORDEN_DISPARA_POS);
    args.bichoComando4 = entidad;
    args.posComando4 = pos;
    if (entidad != nullptr) args.posComando4 = {entidad->GetPosicion(), entidad->GetPoligono()};
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (disparador) disparador->SetModoRafaga(1);
    if (dueno != nullptr) {
        dueno->SetMotorEvitaBichos(0);
        dueno->ActivaFlasheo();
    }
    const EstadoLogico* logico = dueno != nullptr ? dueno->GetEstadoLogico() : nullptr;
    if (logico != nullptr && logico->IsEnVentana() && !args.ventanaComando11.enlace.IsEnlazado()) {
        PonFaseComando(PASO_DESENFUNDA_ANTES);
        if (disparador) disparador->Desenfunda();
        return true;
    }
    PonFaseComando(PASO_MIRA_OBJETIVO);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (IsEnMiEscenario(args.posComando4)) {
        if (conoVision) conoVision->MiraAPosicion(args.posComando4, MIRA_DISPARO);
    } else {
        AbandonaActividad();
    }
    return true;
}

void ComporAlemanScript::ActualizaOrdenDisparaPos()
{
    const int32_t d = disparador ? disparador->estado : DISPARADOR_NADA;
    const PosicionObjetivo& objetivo = args.posComando4;
    switch (bloque.faseComando) {
    case PASO_DESENFUNDA_ANTES:
        if (d != DISPARADOR_LISTO) return;
        PonFaseComando(PASO_MIRA_OBJETIVO);
        if (gestorMovimiento) gestorMovimiento->Cancela();
        if (IsEnMiEscenario(objetivo)) {
            if (conoVision) conoVision->MiraAPosicion(objetivo, MIRA_DISPARO);
        } else {
            AbandonaActividad();
        }
        return;
    case PASO_MIRA_OBJETIVO: {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t != 1 && t != 2) return;
        PonFaseComando(PASO_DISPARA);
        if (!disparador) return;
        if (disparador->desenfundado == 1)
            disparador->DisparaAPosicion(objetivo.posicion, objetivo.poligono);
        else
            disparador->Desenfunda();
        return;
    }
    case PASO_DISPARA:
        if (d == DISPARADOR_REPOSO || d == DISPARADOR_OBJETIVO_PERDIDO) {
            PonFaseComando(PASO_ENFUNDA);
            if (disparador) disparador->Enfunda();
        } else if (d == DISPARADOR_LISTO) {
            disparador->DisparaAPosicion(objetivo.posicion, objetivo.poligono);
            if (args.bichoComando4 != nullptr && dueno != nullptr) {
                // The targeted one is hit whatever the aim.
                EnviaImpacto(dueno, *args.bichoComando4, PLANTILLA_IMPACTO_DISPARO);
            }
        }
        return;
    case PASO_ENFUNDA:
        if (!disparador || d == DISPARADOR_APUNTADO_TERMINADO || d == DISPARADOR_NADA) Termina(*this);
        return;
    default: return;
    }
}

// ---- Order 14: sentry bursts ------------------------------------------------------------------

namespace {
// The order's words: aim counter and burst count.
int32_t& Apunta(ComporAlemanScript& s) { return s.args.comando14Palabras[0]; }
int32_t& Rafaga(ComporAlemanScript& s) { return s.args.comando14Palabras[1]; }
}  // namespace

bool ComporAlemanScript::IniciaOrdenVigilaZona(int32_t duracion)
{
    args.comando14Zona = duracion;
    if (Aplaza(*this, ORDEN_VIGILA_ZONA, FIN_NORMAL)) return false;
    EntraComando(ORDEN_VIGILA_ZONA);
    args.comando14Byte = duracion < 0 ? 1 : 0;
    args.comando14Zona = duracion;
    if (dueno != nullptr) {
        dueno->SetMotorEvitaBichos(0);
        dueno->ActivaFlasheo();
    }
    if (disparador) disparador->SetModoRafaga(1);
    if (HayIntrusoEnPuesto()) {
        PonFaseComando(PASO_VIGILA_APUNTA);
        if (conoVision) conoVision->Detiene();
        Apunta(*this) = 1 + Aleatorio() % 5;
    } else {
        PonFaseComando(PASO_VIGILA_BARRE);
        if (conoVision) conoVision->Barre();
    }
    return true;
}

void ComporAlemanScript::ActualizaOrdenVigilaZona()
{
    const int32_t d = disparador ? disparador->estado : DISPARADOR_NADA;
    auto paso = [&](int32_t p) {
        PonFaseComando(p);
        if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
        if (conoVision) {
            if (p == PASO_VIGILA_BARRE)
                conoVision->Barre();
            else
                conoVision->Detiene();
        }
    };
    const bool enCurso = args.comando14Byte != 0 || args.comando14Zona > 0;
    switch (bloque.faseComando) {
    case PASO_VIGILA_BARRE:
        if (HayIntrusoEnPuesto()) {
            paso(PASO_VIGILA_APUNTA);
            Apunta(*this) = 1 + Aleatorio() % 5;
        }
        break;
    case PASO_VIGILA_APUNTA:
        if (Apunta(*this) < 1) {
            if (HayIntrusoEnPuesto()) {
                paso(PASO_VIGILA_DESENFUNDA);
                if (disparador) disparador->Desenfunda();
            } else {
                paso(PASO_VIGILA_BARRE);
            }
        } else {
            --Apunta(*this);
        }
        break;
    case PASO_VIGILA_ENFUNDA:
        if (d == DISPARADOR_APUNTADO_TERMINADO) {
            if (HayIntrusoEnPuesto()) {
                paso(PASO_VIGILA_APUNTA);
                Apunta(*this) = 5 + Aleatorio() % 11;
            } else {
                paso(PASO_VIGILA_BARRE);
            }
        }
        break;
    case PASO_VIGILA_RAFAGA:
        if (d == DISPARADOR_REPOSO || d == DISPARADOR_OBJETIVO_PERDIDO) {
            if (enCurso) {
                const int32_t antes = Rafaga(*this)--;
                if (antes >= 2 && HayIntrusoEnPuesto()) {
                    if (disparador) disparador->Dispara();
                } else if (PosturaDueno() == EL_NORMAL) {
                    paso(PASO_VIGILA_APUNTA);
                    Apunta(*this) = 5 + Aleatorio() % 11;
                } else {
                    paso(PASO_VIGILA_ENFUNDA);
                    if (disparador) disparador->Enfunda();
                }
            } else {
                paso(PASO_VIGILA_ENFUNDA);
                if (disparador) disparador->Enfunda();
            }
        }
        break;
    case PASO_VIGILA_DESENFUNDA:
        if (d == DISPARADOR_LISTO) {
            paso(PASO_VIGILA_RAFAGA);
            // One shot half the time, else one to three.
            Rafaga(*this) = Aleatorio() % 2 == 0 ? 1 : 1 + Aleatorio() % 3;
            if (disparador) disparador->Dispara();
        }
        break;
    default: break;
    }
    if (bloque.estado != SOLDADO_COMANDO || bloque.tipoComando != ORDEN_VIGILA_ZONA || args.comando14Byte) return;
    if (args.comando14Zona > 0) {
        --args.comando14Zona;
        return;
    }
    const int32_t p = bloque.faseComando;
    if (p != PASO_VIGILA_ENFUNDA && p != PASO_VIGILA_RAFAGA && p != PASO_VIGILA_DESENFUNDA) Termina(*this);
}

// ---- Order 17: cutting a wire fence -----------------------------------------------------------

namespace {
void AvisaAlambrada(Bicho* alambrada, int32_t valor)
{
    if (alambrada != nullptr) S().AvisaAlambrada(alambrada, EVENTO_ALAMBRADA_OCUPADA, &valor);
}
}  // namespace

bool ComporAlemanScript::IniciaOrdenCortaAlambrada(Bicho* alambrada)
{
    args.alambradaActual = alambrada;
    if (Aplaza(*this, ORDEN_CORTA_ALAMBRADA, FIN_NORMAL)) return false;
    EntraComando(ORDEN_CORTA_ALAMBRADA);
    args.alambradaActual = alambrada;
    YendoAAlambrada() = 0;
    TicksCorte() = 0;
    if (alambrada != nullptr && S().IsOcupada(alambrada)) {
        if (PosicionNombrada* espera = S().BuscaUltimaEsperaLibre(alambrada))
            if (gestorMovimiento) gestorMovimiento->IrAPuntoManejo(espera, VELOCIDAD_CORRE, 1, 0, 7, 75);
        PonFaseComando(PASO_ALAMBRADA_ESPERA);
        return true;
    }
    YendoAAlambrada() = 1;
    PosicionObjetivo corte;
    if (gestorMovimiento && alambrada != nullptr && S().GetPosicionCorte(alambrada, corte))
        gestorMovimiento->IrAPosicion(AMundo(corte), VELOCIDAD_CORRE, 1, 0, 1, 7, 75);
    AvisaAlambrada(alambrada, 1);
    PonFaseComando(PASO_ALAMBRADA_CORTA);
    return true;
}

void ComporAlemanScript::ActualizaOrdenCortaAlambrada()
{
    Bicho* alambrada = args.alambradaActual;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    if (bloque.faseComando == PASO_ALAMBRADA_ESPERA) {
        if (ReaccionaAEstimulo(true)) return;
        if (alambrada == nullptr || S().IsCortada(alambrada)) {
            Termina(*this);
            return;
        }
        if (!S().IsOcupada(alambrada)) {
            if (gestorMovimiento) gestorMovimiento->Cancela();
            YendoAAlambrada() = 1;
            PosicionObjetivo corte;
            if (gestorMovimiento && S().GetPosicionCorte(alambrada, corte))
                gestorMovimiento->IrAPosicion(AMundo(corte), VELOCIDAD_CORRE, 1, 0, 1, 7, 75);
            AvisaAlambrada(alambrada, 1);
            PonFaseComando(PASO_ALAMBRADA_CORTA);
            return;
        }
        if (gestorMovimiento && gestorMovimiento->GetEstado() == GM_FALLIDO) Termina(*this);
        return;
    }
    if (bloque.faseComando != PASO_ALAMBRADA_CORTA) return;
    if (YendoAAlambrada()) {
        if (movimiento == GM_CONSEGUIDO) {
            YendoAAlambrada() = 0;
            const int32_t animacion = GetIndiceAnimacion(ANIM_CORTAR[EnTierra(PosturaDueno())]);
            PideAnimacion(animacion);
            TicksCorte() = reproductor ? reproductor->GetNumFrames(animacion) : 0;
        } else if (movimiento == GM_FALLIDO) {
            Termina(*this);
        }
        return;
    }
    if (reproductor && animacionEspecial != -1 && reproductor->IsEnMarca(animacionEspecial, MARCA_CORTE) &&
        alambrada != nullptr)
        S().AvisaAlambrada(alambrada, EVENTO_ALAMBRADA_CORTADA, nullptr);
    if (--TicksCorte() <= 0) {
        CancelaAnimacion();
        Termina(*this);
    }
}

// ---- Order 11: a posture at a window ----------------------------------------------------------

bool ComporAlemanScript::IniciaOrdenPonteEnVentana(int32_t postura, Bicho* ventana)
{
    args.ladoComando11 = postura;
    args.ventanaComando11.enlace.Enlaza(ventana);
    if (Aplaza(*this, ORDEN_VENTANA, FIN_NORMAL)) return false;
    EntraComando(ORDEN_VENTANA);
    args.ladoComando11 = postura;
    args.ventanaComando11.enlace.Enlaza(ventana);
    if (ventana != nullptr) args.ventanaComando11.pos = {ventana->GetPosicion(), ventana->GetPoligono()};
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    PonFaseComando(PASO_VENTANA_ANDA);
    if (gestorMovimiento)
        gestorMovimiento->IrAPosicion(AMundo(args.ventanaComando11.pos), VELOCIDAD_NORMAL, 0, 0, 1, 7, 75);
    return true;
}

void ComporAlemanScript::ActualizaOrdenPonteEnVentana()
{
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    const bool terminado = movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO;
    Bicho* ventana = BichoDeEnlace(args.ventanaComando11.enlace);
    const PosicionObjetivo& pos = args.ventanaComando11.pos;
    switch (bloque.faseComando) {
    case PASO_VENTANA_ANDA:
        if (!terminado) return;
        if (!IsEnMiEscenario(pos)) {
            AbandonaActividad();
            return;
        }
        PonFaseComando(PASO_VENTANA_GIRA);
        if (conoVision) conoVision->MiraAPosicion(pos, MIRA_VENTANA);
        return;
    case PASO_VENTANA_GIRA:
        if (conoVision && !conoVision->IsTerminado() && !conoVision->IsFallido()) return;
        if (dueno != nullptr && ventana != nullptr)
            dueno->Desplaza(pos.posicion, ventana->GetAngulo() + 0x80000000u, ventana->GetEscenario(), pos.poligono, 1);
        PonFaseComando(PASO_VENTANA_POSTURA);
        if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(args.ladoComando11, ventana);
        return;
    case PASO_VENTANA_POSTURA:
        if (terminado) Termina(*this);
        return;
    default: return;
    }
}

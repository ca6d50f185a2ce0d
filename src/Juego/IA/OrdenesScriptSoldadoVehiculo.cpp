// The script orders that put a soldier in a vehicle's cabin: boarding it (kind 19) and riding in
// it (kind 18), where what he sees or hears makes him get off and go there, and a drugged rider
// falls stunned in his seat. The cabin, its seats and the soldier's passenger part belong to the
// vehicles; the orders reach them through `ServiciosPasajeros`, and while no vehicle answers there
// boarding is refused: the soldier walks up to the vehicle and stands beside it.
#include <cstring>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Estimulo.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/EjecutorScript.h"

namespace {

constexpr int32_t ORDEN_VIAJAR = 18;
constexpr int32_t ORDEN_ENTRAR = 19;

// Sub-steps, in the numbering shared by every order.
enum PasoVehiculo : int32_t {
    PASO_VIAJAR_ACERCA = 15,
    PASO_VIAJAR_SUBE = 16,
    PASO_VIAJAR_VIAJA = 17,
    PASO_VIAJAR_ATONTADO = 18,
    PASO_VIAJAR_BAJA = 19,
    PASO_VIAJAR_VA = 20,
    PASO_VIAJAR_MIRA = 21,
    PASO_ENTRAR_ACERCA = 22,
    PASO_ENTRAR_DENTRO = 23,
};

// The soldier's flags these orders read and write.
constexpr uint32_t SOLDADO_VIAJE_TERMINADO = 0x4000;
constexpr uint32_t SOLDADO_BEBIDA_DROGADA = 0x20000;
constexpr uint32_t SOLDADO_BEBIDA_GRUPO = 0x40000;
// Told to the other passengers when a drugged rider drank from the group's case.
constexpr int32_t EVENTO_BEBIDA_GRUPO = 244;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;

constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr int32_t TICKS_ICONO = 50;
constexpr int32_t TICKS_MIRAR = 100;
// Seat slot 1: the standing place by the seat, from which a rider gets off.
constexpr int32_t PLAZA_DE_PIE = 1;
constexpr float VELOCIDAD_CORRE = 5.5f;
constexpr float VELOCIDAD_NORMAL = 3.0f;
constexpr int32_t ESTADO_VISIBLE_NORMAL = 2;
constexpr int32_t ESTADO_VISIBLE_ATONTADO = 3;
constexpr uint16_t LISTA_SELECCIONABLES = 0x1;

bool Terminado(int32_t estado) { return estado == GM_CONSEGUIDO || estado == GM_FALLIDO; }
PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }
bool IsDentro(const Bicho* b) { return b != nullptr && b->GetVehiculo() != nullptr; }

// The ride's two counters, kept in the order's saved bytes: the ticks the ride lasts (-1 for ever)
// and the counter of the current sub-step.
int32_t Lee(const uint8_t (&datos)[8], int32_t i)
{
    int32_t v = 0;
    std::memcpy(&v, datos + 4 * i, sizeof v);
    return v;
}
void Escribe(uint8_t (&datos)[8], int32_t i, int32_t v) { std::memcpy(datos + 4 * i, &v, sizeof v); }

// The stimuli that make a rider get off, and where they send him. A decoy he has given up on, or
// the one he last went to, does not.
bool LoBaja(const ComporAlemanScript& s, const Estimulo& e, PosicionObjetivo& destino)
{
    if (e.tipo == 4) {
        destino = e.objetivo.GetPosicion();
        return true;
    }
    if ((e.tipo >= 25 && e.tipo <= 29) || e.tipo == 34) {
        destino = e.posicion;
        return true;
    }
    if (e.tipo == 43) {
        if (s.args.ignoraSenuelos || (e.posicion.poligono != nullptr && MismaPosicion(e.posicion, s.args.act18.pos)))
            return false;
        destino = e.posicion;
        return true;
    }
    return false;
}

}  // namespace

// ---- Order 19: boarding a vehicle -------------------------------------------------------------

bool ComporAlemanScript::IniciaOrdenEntrarHabitaculo(Bicho* vehiculo)
{
    args.comando19Vehiculo = vehiculo;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 3;
        comandoPendiente = ORDEN_ENTRAR;
        AplazaHastaEnfundar(1);
        return false;
    }
    EntraComando(ORDEN_ENTRAR);
    args.comando19Vehiculo = vehiculo;
    PonPasoEntrar(PASO_ENTRAR_ACERCA, false);
    return true;
}

void ComporAlemanScript::PonPasoEntrar(int32_t paso, bool dejaAnterior)
{
    if (dejaAnterior && bloque.faseComando == PASO_ENTRAR_ACERCA && gestorMovimiento) gestorMovimiento->Cancela();
    PonFaseComando(paso);
    switch (paso) {
    case PASO_ENTRAR_ACERCA:
        if (IsDentro(dueno)) {
            PonPasoEntrar(PASO_ENTRAR_DENTRO, false);
            return;
        }
        if (gestorMovimiento && args.comando19Vehiculo != nullptr)
            gestorMovimiento->AproximaABicho(args.comando19Vehiculo, VELOCIDAD_NORMAL, 0, 0, 0, 7, 75);
        return;
    case PASO_ENTRAR_DENTRO:
        // Seated: the script goes on past the order from his routine.
        if (IsScriptEnCurso()) {
            ejecutorScript->Avanza();
            ejecutorScript->GetInforme(&cursorScript);
            flags |= SOLDADO_SENTADO_POR_SCRIPT;
        }
        VuelveARutina();
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::ActualizaOrdenEntrarHabitaculo()
{
    if (bloque.faseComando != PASO_ENTRAR_ACERCA) return;
    if (ReaccionaAEstimulo(true)) {
        marcaScriptReiniciado = 0;
        return;
    }
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    if (movimiento == GM_CONSEGUIDO) {
        if (dueno != nullptr && dueno->GetPasajero() != nullptr && args.comando19Vehiculo != nullptr)
            GetServiciosPasajeros().SubeA(dueno->GetPasajero(), args.comando19Vehiculo, 0);
        PonPasoEntrar(PASO_ENTRAR_DENTRO, true);
    } else if (movimiento == GM_FALLIDO) {
        VuelveARutina();
    }
}

void ComporAlemanScript::TerminaOrdenEntrarHabitaculo()
{
    if (bloque.faseComando == PASO_ENTRAR_ACERCA) {
        if (gestorMovimiento) gestorMovimiento->Cancela();
    } else if (bloque.faseComando != PASO_ENTRAR_DENTRO) {
        VuelveARutina();
    }
}

// ---- Order 18: riding in a vehicle -------------------------------------------------------------

bool ComporAlemanScript::IniciaOrdenViajar(Bicho* vehiculo, int32_t ticks)
{
    args.comando18Vehiculo = vehiculo;
    Escribe(args.comando18DatosAsiento, 0, ticks);
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 3;
        comandoPendiente = ORDEN_VIAJAR;
        AplazaHastaEnfundar(1);
        return false;
    }
    EntraComando(ORDEN_VIAJAR);
    args.comando18Vehiculo = vehiculo;
    Escribe(args.comando18DatosAsiento, 0, ticks);
    Escribe(args.comando18DatosAsiento, 1, 0);
    args.comando18Asiento = {};
    PonPasoViajar(PASO_VIAJAR_ACERCA, false);
    return true;
}

// Winds the current sub-step down.
static void DejaPasoViajar(ComporAlemanScript& s)
{
    switch (s.bloque.faseComando) {
    case PASO_VIAJAR_ACERCA:
    case PASO_VIAJAR_VA:
        if (s.GetGestorMovimiento()) s.GetGestorMovimiento()->Cancela();
        break;
    case PASO_VIAJAR_VIAJA: s.QuitaIcono(); break;
    case PASO_VIAJAR_ATONTADO: s.PonEstadoVisible(ESTADO_VISIBLE_NORMAL); break;
    case PASO_VIAJAR_MIRA:
        if (s.GetConoVision()) s.GetConoVision()->Detiene();
        break;
    default: break;
    }
}

void ComporAlemanScript::PonPasoViajar(int32_t paso, bool dejaAnterior)
{
    if (dejaAnterior) DejaPasoViajar(*this);
    PonFaseComando(paso);
    uint8_t(&datos)[8] = args.comando18DatosAsiento;
    switch (paso) {
    case PASO_VIAJAR_ACERCA:
        if (IsDentro(dueno)) {
            PonPasoViajar(PASO_VIAJAR_VIAJA, false);
            return;
        }
        if (gestorMovimiento && args.comando18Vehiculo != nullptr)
            gestorMovimiento->AproximaABicho(args.comando18Vehiculo, VELOCIDAD_NORMAL, 0, 0, 0, 7, 75);
        return;
    case PASO_VIAJAR_SUBE: return;
    case PASO_VIAJAR_VIAJA:
        if (conoVision) conoVision->Detiene();
        if (flags & SOLDADO_BEBIDA_DROGADA) {
            flags &= ~SOLDADO_BEBIDA_DROGADA;
            PonPasoViajar(PASO_VIAJAR_ATONTADO, false);
            return;
        }
        Escribe(datos, 1, Lee(datos, 0));
        return;
    case PASO_VIAJAR_ATONTADO: {
        // He falls asleep in his seat and stays so until something else takes him.
        PonEstadoVisible(ESTADO_VISIBLE_ATONTADO);
        if (conoVision) conoVision->Reposo();
        if (sentidos) sentidos->activo = 0;
        if (gestorMovimiento) gestorMovimiento->Cancela();
        if (dueno != nullptr && g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, LISTA_SELECCIONABLES);
        PideAnimacion(GetIndiceAnimacion("ESTAR_ATONTADO"));
        if (flags & SOLDADO_BEBIDA_GRUPO) {
            flags &= ~SOLDADO_BEBIDA_GRUPO;
            Bicho* vehiculo = dueno != nullptr ? dueno->GetVehiculo() : nullptr;
            Habitaculo* cabina = vehiculo != nullptr ? vehiculo->GetHabitaculo() : nullptr;
            ServiciosPasajeros& p = GetServiciosPasajeros();
            if (cabina != nullptr && p.GetOcupacionPasajero(cabina, 1) != nullptr) {
                for (int32_t i = 0;; ++i) {
                    OcupacionPlaza* o = p.GetOcupacionPasajero(cabina, i);
                    if (o == nullptr) break;
                    Bicho* otro = p.GetPasajero(o);
                    if (otro != nullptr && otro != dueno) otro->RecibeEvento(EVENTO_BEBIDA_GRUPO, dueno);
                }
            }
        }
        return;
    }
    case PASO_VIAJAR_BAJA:
        if (!IsDentro(dueno)) {
            PonPasoViajar(PASO_VIAJAR_VA, false);
            return;
        }
        if (!marcaScriptReiniciado && ejecutorScript) {
            marcaScriptReiniciado = 1;
            ejecutorScript->ReiniciaPrograma();
        }
        if (PasajeroBicho* pasajero = dueno->GetPasajero()) {
            const Vector3D& a = dueno->GetPosicion();
            const Vector3D& b = args.comando18Asiento.posicion;
            if (args.comando18Asiento.poligono != nullptr)
                GetServiciosPasajeros().CambiaAsientoConAngulo(pasajero, PLAZA_DE_PIE,
                                                               AnguloEntrePuntos(b.x, b.y, b.z, a.x, a.y), 1);
            else
                GetServiciosPasajeros().CambiaAsiento(pasajero, PLAZA_DE_PIE, 0);
        }
        return;
    case PASO_VIAJAR_VA:
        if (dueno != nullptr && bloque.estado != SOLDADO_COMANDO)
            dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        if (!gestorMovimiento || args.comando18Asiento.poligono == nullptr ||
            gestorMovimiento->IrAPosicion(AMundo(args.comando18Asiento), VELOCIDAD_CORRE, 1, 0, 1, 7, 75))
            VuelveARutina();
        return;
    case PASO_VIAJAR_MIRA:
        if (conoVision) conoVision->PonEstadoFijo();
        Escribe(datos, 1, TICKS_MIRAR);
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::ActualizaOrdenViajar()
{
    uint8_t(&datos)[8] = args.comando18DatosAsiento;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    switch (bloque.faseComando) {
    case PASO_VIAJAR_ACERCA:
        if (ReaccionaAEstimulo(true)) return;
        if (!Terminado(movimiento)) return;
        if (dueno != nullptr && dueno->GetPasajero() != nullptr && args.comando18Vehiculo != nullptr)
            GetServiciosPasajeros().SubeA(dueno->GetPasajero(), args.comando18Vehiculo, 0);
        PonPasoViajar(PASO_VIAJAR_SUBE, true);
        return;
    case PASO_VIAJAR_SUBE:
        if (IsDentro(dueno)) PonPasoViajar(PASO_VIAJAR_VIAJA, true);
        return;
    case PASO_VIAJAR_VIAJA: {
        if (flags & SOLDADO_BEBIDA_DROGADA) {
            flags &= ~SOLDADO_BEBIDA_DROGADA;
            PonPasoViajar(PASO_VIAJAR_ATONTADO, true);
            return;
        }
        if (sentidos && (sentidos->frenteNuevo || sentidos->frenteCambiado || sentidos->quedanEstimulos) &&
            !sentidos->cola.IsVacia()) {
            Estimulo e;
            sentidos->cola.CopiaFrente(e);
            PosicionObjetivo destino;
            if (LoBaja(*this, e, destino)) {
                sentidos->frenteNuevo = sentidos->frenteCambiado = sentidos->quedanEstimulos = 0;
                args.comando18Asiento = destino;
                PonIcono(ICONO_VA_A_ACTUAR, TICKS_ICONO);
                PonPasoViajar(PASO_VIAJAR_BAJA, true);
                return;
            }
        }
        if (flags & SOLDADO_SCRIPT_PENDIENTE) {
            PonPasoViajar(PASO_VIAJAR_BAJA, true);
            return;
        }
        const int32_t cuenta = Lee(datos, 1);
        if (cuenta == 0 || cuenta == -1) return;
        Escribe(datos, 1, cuenta - 1);
        if (cuenta - 1 != 0) return;
        if (IsScriptEnCurso()) {
            ejecutorScript->Avanza();
            ejecutorScript->GetInforme(&cursorScript);
        }
        flags |= SOLDADO_VIAJE_TERMINADO;
        PonPasoViajar(PASO_VIAJAR_BAJA, true);
        return;
    }
    case PASO_VIAJAR_ATONTADO: return;
    case PASO_VIAJAR_BAJA:
        if (IsDentro(dueno)) return;
        if (flags & (SOLDADO_SCRIPT_PENDIENTE | SOLDADO_VIAJE_TERMINADO)) {
            flags &= ~SOLDADO_VIAJE_TERMINADO;
            VuelveARutina();
            return;
        }
        PonPasoViajar(PASO_VIAJAR_VA, true);
        return;
    case PASO_VIAJAR_VA:
        if (ReaccionaAEstimulo(true)) return;
        if (Terminado(movimiento)) PonPasoViajar(PASO_VIAJAR_MIRA, true);
        return;
    case PASO_VIAJAR_MIRA: {
        if (ReaccionaAEstimulo(true)) return;
        const int32_t cuenta = Lee(datos, 1) - 1;
        Escribe(datos, 1, cuenta);
        if (cuenta <= 0) VuelveARutina();
        return;
    }
    default: return;
    }
}

void ComporAlemanScript::TerminaOrdenViajar() { DejaPasoViajar(*this); }

// ---- Commands ---------------------------------------------------------------------------------

void ComporAlemanScript::SalDelHabitaculo()
{
    if (dueno != nullptr && dueno->GetPasajero() != nullptr) GetServiciosPasajeros().Baja(dueno->GetPasajero());
    flags &= ~SOLDADO_SENTADO_POR_SCRIPT;
}

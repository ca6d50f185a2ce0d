// The watcher's tick: the state steps, the sweeps, the watch programs and, last, the look
// direction sent to the model and the vision.
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr uint32_t ENTIDAD_ABATIDO = 0x20;
constexpr int32_t ESTADO_LOGICO_VENTANA_ABAJO = 3;
constexpr uint32_t PASO_INICIADO = 0x80000000u;

constexpr int32_t ESPERA_BARRIDO = 8;
const uint32_t DESTINO_BARRIDO_CONTADO = GradosAAngulo(60.0);
const int32_t PASO_BARRIDO_CONTADO = static_cast<int32_t>(GradosAAngulo(12.0));
const uint32_t PASO_SIGUE_POSICION = GradosAAngulo(10.0);
const uint32_t TOLERANCIA_GIRO = GradosAAngulo(5.0);

ServiciosVigilador& S() { return GetServiciosVigilador(); }

uint32_t Absoluto(int32_t paso) { return paso < 0 ? 0u - static_cast<uint32_t>(paso) : static_cast<uint32_t>(paso); }

}  // namespace

void ConoVision::Actualiza()
{
    if (dueno == nullptr) return;
    if (dueno->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO | ENTIDAD_ABATIDO)) {
        dueno->SetGiroCabeza(0, 0);
        if (dueno->GetVista() != nullptr) {
            S().ApagaVista(dueno->GetVista());
            S().LimpiaObjetivosVista(dueno->GetVista());
        }
        AplicaNormal();
        CambiaEstado(VIGILA_REPOSO);
        return;
    }
    if (congelado == 0) {
        switch (estado) {
        case VIGILA_GIRA_A_OBJETIVO: SigueTick(); break;
        case VIGILA_MIRA_POSICION: {
            ApuntaA(posObjetivo.posicion);
            const int32_t g = EstadoGestor();
            if (g == 2) CambiaEstado(VIGILA_POSICION_VISTA);
            if (g == 4) CambiaEstado(VIGILA_POSICION_FALLIDA);
            break;
        }
        case VIGILA_MIRA_POSICION_FIJA:
            ApuntaA(posObjetivo.posicion);
            if (EstadoGestor() == 2) CambiaEstado(VIGILA_POSICION_FIJA_VISTA);
            break;
        case VIGILA_BARRIDO_CONTADO:
            if (PasoBarridoContado()) {
                AplicaNormal();
                CambiaEstado(VIGILA_BARRIDO_TERMINADO);
            }
            break;
        case VIGILA_PROGRAMA: PasoProgramaVigilancia(); break;
        case VIGILA_BARRIDO: PasoBarrido(); break;
        case VIGILA_SIGUE_POSICION: SigueObjetivoTick(); break;
        case VIGILA_VE_OBJETIVO: VeObjetivoTick(); break;
        case VIGILA_POSICION_VISTA: AplicaPendientes(); break;
        default: break;
        }
    }
    ActualizaOrientacion();
}

void ConoVision::ActualizaOrientacion()
{
    if (dueno == nullptr) return;
    ServiciosVigilador& s = S();
    const bool girando =
        gestorMovimiento != nullptr && s.GetEstadoGestor(gestorMovimiento) == 1 && s.IsPasoEsperaGiro(gestorMovimiento);
    const bool bajoVentana = s.GetEstadoLogico(dueno) == ESTADO_LOGICO_VENTANA_ABAJO;
    const bool usaVentana = dueno->GetObjetoPaso(0) != nullptr && dueno->GetDummy() != nullptr;
    Dummy* dummy =
        dueno->GetDummy() != nullptr && (dueno->GetDummy()->flags & FL_DUMMY_ACTIVO) != 0 ? dueno->GetDummy() : nullptr;
    const uint32_t direccionVista = dueno->GetVista() != nullptr ? s.GetDireccionVista(dueno->GetVista()) : 0;
    const bool nada = !girando && !bajoVentana && direccionVista == 0 && desvioMirada == 0;

    uint32_t direccion = 0;
    int32_t flag = 0;
    if (!nada) {
        flag = girando || (bajoVentana && usaVentana) ? 0 : 1;
        if (bajoVentana && !usaVentana) {
            direccion = desvioMirada + ANGULO_270;
        } else if (girando) {
            direccion = 0;
        } else if (bajoVentana) {
            direccion = static_cast<uint32_t>(static_cast<int32_t>(desvioMirada) / 2);
        } else {
            direccion = desvioMirada;
        }
    }
    dueno->SetGiroCabeza(direccion, flag);
    if (dummy != nullptr) dummy->SetGiroCabeza(usaVentana ? direccion + dummy->angulo : direccion, flag);
    if (!nada && dueno->GetVista() != nullptr) s.SetDireccionVista(dueno->GetVista(), direccion);
}

// ---- Sweeps ----

void ConoVision::IniciaBarridoContado(int32_t barridos)
{
    cuentaBarridos = barridos;
    ticksEspera = ESPERA_BARRIDO;
    destinoMirada = DESTINO_BARRIDO_CONTADO;
    pasoMirada = PASO_BARRIDO_CONTADO;
}

// One tick of a counted sweep: right, pause, left, pause... and back to the centre; true once the
// count is spent.
bool ConoVision::PasoBarridoContado()
{
    if (DistanciaAngular(desvioMirada, destinoMirada) <= Absoluto(pasoMirada)) {
        desvioMirada = destinoMirada;
        if (ticksEspera-- == 0) {
            const int32_t antes = cuentaBarridos--;
            ticksEspera = ESPERA_BARRIDO;
            destinoMirada = 0u - destinoMirada;
            pasoMirada = -pasoMirada;
            if (antes == 1) {
                destinoMirada = 0;
                ticksEspera = 0;
            }
        }
    } else {
        desvioMirada += static_cast<uint32_t>(pasoMirada);
    }
    return cuentaBarridos == -1;
}

void ConoVision::PasoBarrido()
{
    if (DistanciaAngular(desvioMirada, destinoMirada) <= Absoluto(pasoMirada)) {
        desvioMirada = destinoMirada;
        destinoMirada = destinoMirada == extremoBarridoA ? extremoBarridoB : extremoBarridoA;
        pasoMirada = -pasoMirada;
    } else {
        desvioMirada += static_cast<uint32_t>(pasoMirada);
    }
}

// ---- Watch programs ----

void ConoVision::PasoProgramaVigilancia()
{
    const PasoPrograma* pasos = GetProgramaVigilancia(programa);
    const uint32_t indice = pasoPrograma & ~PASO_INICIADO;
    const PasoPrograma paso =
        pasos != nullptr && indice < PASOS_PROGRAMA_VIGILANCIA ? pasos[indice] : PasoPrograma{0, 0};
    if (paso.tipo == 0) {
        AplicaNormal();
        CambiaEstado(VIGILA_PROGRAMA_TERMINADO);
        return;
    }
    if ((pasoPrograma & PASO_INICIADO) == 0) {
        if (paso.tipo == 1) GiraCuerpo(GradosAAngulo(paso.valor));
        if (paso.tipo == 2) IniciaBarridoContado(paso.valor);
        if (paso.tipo == 3) ticksEspera = paso.valor;
        pasoPrograma |= PASO_INICIADO;
        return;
    }
    bool terminado = false;
    if (paso.tipo == 1) {
        const int32_t g = EstadoGestor();
        terminado = g == 2 || g == 4;
    } else if (paso.tipo == 2) {
        terminado = PasoBarridoContado();
    } else {
        terminado = ticksEspera-- == 0;
    }
    if (terminado) pasoPrograma = indice + 1;
}

// ---- Following ----

void ConoVision::SigueTick()
{
    if (objetivo.IsVacia() || objetivo.GetPosPunto().poligono == nullptr) {
        AplicaNormal();
        CambiaEstado(VIGILA_OBJETIVO_PERDIDO);
        return;
    }
    const bool visto = IsObjetivoActual(objetivo);
    if (visto) objetivo.ActualizaPosiciones();
    const PosicionObjetivo p = objetivo.GetPosPunto();
    const uint32_t anterior = destinoMirada;
    CalculaGiro(p.posicion, p.poligono, false);
    ApuntaA(p.posicion);
    if (destinoMirada != anterior && DistanciaAngular(destinoMirada, 0) > TOLERANCIA_GIRO) {
        Gira();
        return;
    }
    AplicaNormal();
    CambiaEstado(visto ? VIGILA_VE_OBJETIVO : VIGILA_OBJETIVO_PERDIDO);
}

void ConoVision::SigueObjetivoTick()
{
    CalculaGiro(posObjetivo.posicion, posObjetivo.poligono, false);
    const uint32_t direccionVista =
        dueno->GetVista() != nullptr ? S().GetDireccionVista(dueno->GetVista()) : static_cast<uint32_t>(desvioMirada);
    if (DistanciaAngular(direccionVista, destinoMirada) <= TOLERANCIA_GIRO) AplicaPendientes();
    if (DistanciaAngular(desvioMirada, destinoMirada) <= PASO_SIGUE_POSICION) {
        desvioMirada = destinoMirada;
    } else if (static_cast<int32_t>(desvioMirada - destinoMirada) >= 0) {
        desvioMirada -= PASO_SIGUE_POSICION;
    } else {
        desvioMirada += PASO_SIGUE_POSICION;
    }
}

void ConoVision::VeObjetivoTick()
{
    if (objetivo.IsVacia() || objetivo.GetPosPunto().poligono == nullptr || !IsObjetivoActual(objetivo)) {
        AplicaNormal();
        CambiaEstado(VIGILA_OBJETIVO_PERDIDO);
        return;
    }
    objetivo.ActualizaPosiciones();
    const PosicionObjetivo p = objetivo.GetPosPunto();
    ApuntaA(p.posicion);
    CalculaGiro(p.posicion, p.poligono, false);
    Gira();
    AplicaPendientes();
}

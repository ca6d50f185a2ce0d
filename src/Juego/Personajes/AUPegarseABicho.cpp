#include "Juego/Personajes/AUPegarseABicho.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_MANEJO = 2;  // the creature's handling point

}  // namespace

AUPegarseABicho::~AUPegarseABicho() { ReiniciaCampos(); }

void AUPegarseABicho::ReiniciaCampos()
{
    estado = PEGARSE_INACTIVA;
    objetivo = nullptr;
    robado = 0;
}

void AUPegarseABicho::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUPegarseABicho::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUPegarseABicho::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento);
}

bool AUPegarseABicho::IsObjetivoValido() const
{
    return objetivo != nullptr && !objetivo->IsEstado(PALABRA_ENTIDAD, ESTADO_INUTIL) &&
           !objetivo->IsEstado(PALABRA_ENTIDAD, ESTADO_ROBO);
}

void AUPegarseABicho::QuitaMarcasRobo()
{
    if (bicho != nullptr) bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_ROBO);
    if (objetivo != nullptr) objetivo->QuitaEstado(PALABRA_ENTIDAD, ESTADO_ROBO);
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AUPegarseABicho::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_PEGATE_A_BICHO:
    case V_DESPEGATE_DE_BICHO:
    case V_ROBA:
    case V_DEJA_DE_EXAMINAR: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_PEGATE_A_BICHO: {
        AceptaOrden(bicho, VOZ_EMPEZAR);
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        objetivo = p != nullptr ? p->bicho : nullptr;
        // The walk's answer does not matter: a refused walk fails on the next tick.
        if (objetivo != nullptr) compor->IrAPuntoManejo(objetivo, false, APROXIMACION_MANEJO);
        compor->SetEnAccion(true);
        estado = PEGARSE_ANDANDO;
        break;
    }
    case V_ROBA: Roba(); break;
    case V_DEJA_DE_EXAMINAR: {
        QuitaMarcasRobo();
        ServiciosPersonajes& s = GetServiciosPersonajes();
        if (estado == PEGARSE_ROBANDO && s.IsJuegoConDuenos()) DesmarcaSeleccionPersonaje(s.GetJugadorDe(bicho));
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
        break;
    }
    default:  // V_DESPEGATE_DE_BICHO
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
        break;
    }
    return true;
}

void AUPegarseABicho::Roba()
{
    ServiciosPersonajes& s = GetServiciosPersonajes();
    if (!s.PuedeAbrirInventario(bicho)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        return;
    }
    bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_ROBO);
    if (objetivo != nullptr) objetivo->PonEstado(PALABRA_ENTIDAD, ESTADO_ROBO);
    if (s.IsJuegoConDuenos()) {
        const int32_t jugador = s.GetJugadorDe(bicho);
        MarcaSeleccionPersonaje(jugador);
        if (s.IsJugadorLocal(jugador)) s.AbreInventarioRobo(bicho, objetivo);
    } else {
        s.AbreInventarioRobo(bicho, objetivo);
        NotificaMundo(bicho, VOZ_HECHO);
    }
    estado = PEGARSE_ROBANDO;
}

bool AUPegarseABicho::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != MENSAJE_ROBADO) return AccionUsuario::ProcesaMensaje(codigo, datos);
    robado = 1;
    return true;
}

// ---- The tick --------------------------------------------------------------------------------------

void AUPegarseABicho::Pegate()
{
    bicho->PonEstado(PALABRA_PEGADO, CRIATURA2_PEGADO);
    objetivo->RecibeEvento(EVENTO_PEGADO, bicho);
    compor->SigueBicho(objetivo);
    if (Motor* motor = bicho->GetMotor()) motor->SetBichoSeguido(objetivo);
    estado = PEGARSE_SIGUIENDO;
}

void AUPegarseABicho::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr || estado == PEGARSE_INACTIVA) return;
    if (estado != PEGARSE_ROBANDO && !IsObjetivoValido()) {
        Finaliza(FIN_PROPIO);
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case PEGARSE_ANDANDO:
        if (movimiento == GM_CONSEGUIDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = PEGARSE_LEVANTANDOSE;
            } else {
                Pegate();
            }
        } else if (movimiento != GM_EN_CURSO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case PEGARSE_LEVANTANDOSE:
        if (movimiento != GM_EN_CURSO) Pegate();
        break;
    case PEGARSE_SIGUIENDO:
        if (robado != 0) {
            Finaliza(FIN_PROPIO);
            robado = 0;
        } else if (movimiento != GM_EN_CURSO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    default: break;  // stealing: the window decides
    }
}

void AUPegarseABicho::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->DetieneMovimiento();
    if (estado != PEGARSE_ANDANDO && objetivo != nullptr && bicho != nullptr) {
        bicho->QuitaEstado(PALABRA_PEGADO, CRIATURA2_PEGADO);
        objetivo->RecibeEvento(EVENTO_DESPEGADO, bicho);
        QuitaMarcasRobo();
    }
    objetivo = nullptr;
    estado = PEGARSE_INACTIVA;
    if (compor != nullptr) compor->SetEnAccion(false);
    if (bicho != nullptr)
        if (Motor* motor = bicho->GetMotor()) motor->SetBichoSeguido(nullptr);
}

int32_t AUPegarseABicho::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && estado == PEGARSE_SIGUIENDO) parametros->bichoPegado = objetivo;
    return r;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AUPegarseABicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
              GrabaCargaPunteroBicho(direccion, &objetivo, flujo) == 0 &&
              GrabaCargaValor(direccion, &robado, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= PEGARSE_INACTIVA && estado <= PEGARSE_ROBANDO && robado <= 1;
    if (!ok) {
        // A load that fails leaves nothing half read.
        ReiniciaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}

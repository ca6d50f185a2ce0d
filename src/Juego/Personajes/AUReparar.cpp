#include "Juego/Personajes/AUReparar.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t SONIDO_REPARAR = CodigoCuatro("REPA");
constexpr float VOLUMEN_REPARAR = 0.75f;
constexpr int32_t APROXIMACION_VEHICULO = 2;

}  // namespace

AUReparar::~AUReparar()
{
    estado = REPARAR_INACTIVA;
    vehiculo = nullptr;
}

void AUReparar::Aborta()
{
    if (IsConfigurada()) {
        estado = REPARAR_INACTIVA;
        vehiculo = nullptr;
    }
    AccionUsuario::Aborta();
}

int32_t AUReparar::Configura(const NodoDatos* nodo)
{
    estado = REPARAR_INACTIVA;
    vehiculo = nullptr;
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AUReparar::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    estado = REPARAR_INACTIVA;
    vehiculo = nullptr;
    return AccionUsuario::Engancha(personaje, comportamiento);
}

// A vehicle still there and not destroyed.
bool AUReparar::IsVehiculoUtil() const
{
    return vehiculo != nullptr && !vehiculo->IsEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
}

void AUReparar::Sonido()
{
    ReproduceSonidoNombrado(SONIDO_REPARAR, vehiculo->GetPosicion(), vehiculo->GetEscenario(), bicho->GetNombre(),
                            VOLUMEN_REPARAR);
}

void AUReparar::Repara(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) return;
    vehiculo = p->bicho;
    compor->SetEnAccion(true);
    if (compor->SigueListaPuntos(vehiculo, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_VEHICULO) !=
        0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = REPARAR_ANDANDO;
}

bool AUReparar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_REPARA_VEHICULO) {
        Repara(*orden);
    } else if (orden->tipo == V_DEJA_DE_IR && estado == REPARAR_ANDANDO) {
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
            Finaliza(FIN_PROPIO);
        } else {
            estado = REPARAR_PARANDO;
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
        }
    }
    // Every other order is taken and dropped while the repair runs.
    return true;
}

void AUReparar::Paso()
{
    AccionUsuario::Paso();
    if (estado == REPARAR_INACTIVA || bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case REPARAR_ANDANDO:
        if (!IsVehiculoUtil()) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = REPARAR_LEVANTANDOSE;
            } else {
                Sonido();
                Finaliza(FIN_PROPIO);
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case REPARAR_LEVANTANDOSE:
        if (movimiento != GM_CONSEGUIDO) break;
        if (!IsVehiculoUtil()) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            break;
        }
        NotificaMundo(bicho, VOZ_HECHO);
        Sonido();
        Finaliza(FIN_PROPIO);
        break;
    case REPARAR_PARANDO:
        if (movimiento != GM_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUReparar::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    estado = REPARAR_INACTIVA;
}

int32_t AUReparar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        estado = REPARAR_INACTIVA;
        vehiculo = nullptr;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &vehiculo, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= REPARAR_ANDANDO && estado <= REPARAR_INACTIVA;
    if (!ok) {
        estado = REPARAR_INACTIVA;
        vehiculo = nullptr;
        Aborta();
        return 1;
    }
    return 0;
}

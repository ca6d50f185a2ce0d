#include "Juego/Personajes/AUAbrirCajaFuerte.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t TIPO_GANZUA = 48;
constexpr int32_t APROXIMACION_CAJA = 4;
constexpr int32_t GRADOS_ENCARADO = 5;

// The safe's published data begin with its opened byte.
bool CajaAbierta(const Bicho* caja)
{
    const void* datos = caja->GetDatosTipo();
    return datos != nullptr && *static_cast<const uint8_t*>(datos) != 0;
}

}  // namespace

AUAbrirCajaFuerte::~AUAbrirCajaFuerte() { ReiniciaCampos(); }

void AUAbrirCajaFuerte::ReiniciaCampos()
{
    estado = CAJA_INACTIVA;
    cajaFuerte = nullptr;
    cuentaForzar = 0;
    abierta = 0;
}

void AUAbrirCajaFuerte::Aborta()
{
    if (IsConfigurada()) ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUAbrirCajaFuerte::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

void AUAbrirCajaFuerte::Fuerza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) return;
    compor->SetEnAccion(true);
    cajaFuerte = p->bicho;
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    if (CajaAbierta(cajaFuerte) || portados == nullptr || !portados->TieneTipo(TIPO_GANZUA) ||
        compor->SigueListaPuntos(cajaFuerte, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_CAJA) !=
            0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = CAJA_ANDANDO;
    SeleccionaObjetoDeTipo(bicho, TIPO_GANZUA, true);
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUAbrirCajaFuerte::EmpiezaAForzar()
{
    cuentaForzar = compor->GetNumFramesAnimacion(ANIM_FORZAR);
    compor->PonAnimacion(ANIM_FORZAR);
    estado = CAJA_FORZANDO;
}

void AUAbrirCajaFuerte::AbreCaja()
{
    cajaFuerte->RecibeEvento(EVENTO_ABRE_CAJA, nullptr);
    abierta = 1;
    cuentaForzar = 0;
    estado = CAJA_ABIERTA;
    NotificaMundo(bicho, VOZ_HECHO);
}

bool AUAbrirCajaFuerte::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || (orden->tipo != V_ABRE_CAJA_FUERTE && orden->tipo != V_DEJA_DE_IR)) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_ABRE_CAJA_FUERTE) {
        Fuerza(*orden);
        return true;
    }
    const EstadoLogico* logico = bicho->GetEstadoLogico();
    if (estado == CAJA_ANDANDO && (logico == nullptr || logico->GetEstado() == EL_NORMAL)) {
        estado = CAJA_PARANDO;
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
    } else {
        Finaliza(FIN_PROPIO);
    }
    return true;
}

void AUAbrirCajaFuerte::Paso()
{
    AccionUsuario::Paso();
    if (estado == CAJA_INACTIVA || bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case CAJA_ANDANDO:
        if (movimiento == GM_CONSEGUIDO && cajaFuerte != nullptr) {
            bicho->SetMotorEvitaBichos(0);
            if (AnguloABicho(bicho, cajaFuerte, GRADOS_ENCARADO)) {
                EmpiezaAForzar();
            } else {
                compor->EncararPunto(cajaFuerte->GetPosicion());
                estado = CAJA_GIRANDO;
            }
        } else if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case CAJA_GIRANDO:
        if (movimiento != GM_EN_CURSO) EmpiezaAForzar();
        break;
    case CAJA_FORZANDO:
        if (cajaFuerte == nullptr)
            Finaliza(FIN_PROPIO);
        else if (cuentaForzar > 0)
            --cuentaForzar;
        else
            AbreCaja();
        break;
    case CAJA_ABIERTA:
        if (cuentaForzar < 1)
            Finaliza(FIN_PROPIO);
        else
            --cuentaForzar;
        break;
    case CAJA_PARANDO:
        if (movimiento != GM_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUAbrirCajaFuerte::Finaliza(int32_t motivo)
{
    if (bicho == nullptr || compor == nullptr) {
        ReiniciaCampos();
        return;
    }
    compor->DetieneMovimiento();
    if (motivo != FIN_MUERTE) compor->ParaAnimacion();
    // A forcing cut short still opens the safe.
    if (estado == CAJA_FORZANDO && abierta == 0 && cajaFuerte != nullptr) {
        cajaFuerte->RecibeEvento(EVENTO_ABRE_CAJA, nullptr);
        NotificaMundo(bicho, VOZ_HECHO);
    }
    bicho->SetMotorEvitaBichos(1);
    cajaFuerte = nullptr;
    estado = CAJA_INACTIVA;
    abierta = 0;
    SeleccionaObjetoDeTipo(bicho, TIPO_GANZUA, false);
    compor->SetEnAccion(false);
}

int32_t AUAbrirCajaFuerte::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) parametros->accionesPosibles3 |= PUEDE_ABRIR_CAJA;
    return r;
}

int32_t AUAbrirCajaFuerte::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &cajaFuerte, flujo) == 0 &&
              GrabaCargaValor(direccion, &cuentaForzar, flujo) == 0 && GrabaCargaValor(direccion, &abierta, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= CAJA_INACTIVA && estado <= CAJA_PARANDO && abierta <= 1 &&
         (estado == CAJA_INACTIVA || cajaFuerte != nullptr);
    if (!ok) {
        ReiniciaCampos();
        Aborta();
        return 1;
    }
    return 0;
}

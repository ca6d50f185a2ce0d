#include "Juego/Personajes/AULiberarChusma.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AULiberarChusma::~AULiberarChusma()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AULiberarChusma::LimpiaCampos()
{
    estado = LIBERAR_QUIETO;
    objetivo = nullptr;
}

int32_t AULiberarChusma::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

bool AULiberarChusma::IsLiberable(const Bicho* chusma)
{
    return chusma != nullptr && chusma->IsEstado(PALABRA_ENTIDAD, ESTADO_LIBERABLE);
}

bool AULiberarChusma::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    switch (orden->tipo) {
    case V_DEJA_DE_IR: Termina(); return true;
    case V_LIBERACHUSMA:
        if (bicho != nullptr && compor != nullptr) Empieza(*orden);
        return true;
    default: return false;
    }
}

void AULiberarChusma::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* chusma = p != nullptr ? p->bicho : nullptr;
    if (!IsLiberable(chusma)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    if (estado == LIBERANDO) {
        if (chusma == objetivo) return;
        compor->ParaAnimacion();
    }
    objetivo = chusma;
    if (compor->IrAPuntoManejo(objetivo, orden.correr == 1, APROXIMACION_CHUSMA) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    estado = LIBERAR_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AULiberarChusma::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case LIBERAR_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (!IsLiberable(objetivo)) {
                Termina();
                return;
            }
            compor->EncararPunto(objetivo->GetPosicion());
            estado = LIBERAR_ENCARANDO;
        }
        break;
    }
    case LIBERAR_ENCARANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (!IsLiberable(objetivo)) {
                Termina();
                return;
            }
            objetivo->RecibeEvento(EVENTO_LIBERADA, nullptr);
            compor->PonAnimacion(ANIM_LIBERAR);
            estado = LIBERANDO;
        }
        break;
    }
    case LIBERANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) {
            NotificaMundo(bicho, VOZ_HECHO);
            Termina();
        }
        break;
    default: break;
    }
}

void AULiberarChusma::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        if (bicho != nullptr && bicho->GetEstadoFisico() != FST_AGACHADO) compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AULiberarChusma::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) parametros->PonCapacidad(CAPACIDAD_LIBERAR);
    return r;
}

int32_t AULiberarChusma::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &objetivo, flujo) != 0 ||
        estado < LIBERAR_QUIETO || estado > LIBERANDO) {
        if (direccion == CARGA) {
            LimpiaCampos();
            LimpiaEnlaces();
            configurada = 0;
        }
        return 1;
    }
    return 0;
}

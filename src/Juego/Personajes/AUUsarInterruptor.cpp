#include "Juego/Personajes/AUUsarInterruptor.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosDispositivos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

AUUsarInterruptor::~AUUsarInterruptor()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUUsarInterruptor::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUUsarInterruptor::LimpiaCampos()
{
    estado = INTERRUPTOR_INACTIVA;
    victima = nullptr;
    efectoAplicado = 0;
}

int32_t AUUsarInterruptor::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    mascaraInterruptores = INTERRUPTOR_GENERICO;
    const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("INTERRUPTORES") : nullptr;
    for (int32_t i = 0; lista != nullptr && i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        const char* texto = hijo != nullptr ? hijo->ValorTexto() : nullptr;
        if (texto != nullptr) mascaraInterruptores |= GetTipoInterruptor(texto);
    }
    return AccionUsuario::Configura(nodo);
}

int32_t AUUsarInterruptor::Animacion() const
{
    return IsAgachado(bicho) ? ANIM_USAR_INTERRUPTOR_EN_TIERRA : ANIM_USAR_INTERRUPTOR;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUUsarInterruptor::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_USA_INTERRUPTOR) return false;
    if (bicho != nullptr && compor != nullptr) Empieza(*orden);
    return true;
}

void AUUsarInterruptor::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    victima = p != nullptr ? p->bicho : nullptr;
    if (victima == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    if (bicho->BichoEnRadioManejo(victima)) {
        Encara();
        return;
    }
    if (compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_INTERRUPTOR) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    estado = INTERRUPTOR_ACERCANDOSE;
}

void AUUsarInterruptor::Encara()
{
    compor->EncararPunto(victima->GetPosicion());
    estado = INTERRUPTOR_ENCARANDO;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUUsarInterruptor::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case INTERRUPTOR_ACERCANDOSE:
        if (movimiento == GM_CONSEGUIDO && victima != nullptr)
            Encara();
        else if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO)
            Termina();
        break;
    case INTERRUPTOR_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO && victima != nullptr)
            Acciona();
        else if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO)
            Termina();
        break;
    case INTERRUPTOR_USANDO: {
        const int32_t animacion = Animacion();
        const bool laTiene = bicho->TieneAnimacion(animacion);
        const int32_t reproduccion = compor->GetEstadoAnimacion();
        if (!efectoAplicado) {
            if (TieneMarcas(animacion) ? EnPrimeraMarca(animacion)
                                       : (!laTiene || reproduccion == REPRODUCTOR_TERMINADO))
                Usa();
        }
        // A stopped animation leaves the action waiting for an order.
        if (laTiene && reproduccion != REPRODUCTOR_TERMINADO) break;
        if (!efectoAplicado) Usa();
        NotificaMundo(bicho, VOZ_HECHO);
        Termina();
        break;
    }
    default: break;
    }
}

void AUUsarInterruptor::Acciona()
{
    if (const VistaDispositivo* vista = GetVistaDispositivo(victima)) {
        const auto* datos = static_cast<const DatosInterruptor*>(victima->GetDatosTipo());
        const AngulosVista angulos{vista->giro, vista->inclinacion, vista->zoom};
        compor->PideVistaPosicion(vista->posicion, 0, datos->vistaLarga != 0, &angulos);
    }
    compor->PonAnimacion(Animacion());
    estado = INTERRUPTOR_USANDO;
}

void AUUsarInterruptor::Usa()
{
    if (efectoAplicado || victima == nullptr) return;
    victima->RecibeEvento(EVENTO_USADO, bicho);
    efectoAplicado = 1;
}

void AUUsarInterruptor::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        // Cut short while operating: the pose completes and the switch is used all the same.
        if (estado == INTERRUPTOR_USANDO && !efectoAplicado && victima != nullptr) {
            compor->AplicaAnimacion(Animacion());
            Usa();
        }
        compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUUsarInterruptor::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    parametros->PonCapacidad(CAPACIDAD_INTERRUPTORES);
    parametros->mascaraInterruptores = mascaraInterruptores;
    if (estado == INTERRUPTOR_USANDO) parametros->PonCapacidad(CAPACIDAD_USANDO);
    return r;
}

int32_t AUUsarInterruptor::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaValor(direccion, &mascaraInterruptores, flujo) == 0 &&
                      GrabaCargaValor(direccion, &efectoAplicado, flujo) == 0 &&
                      GrabaCargaBicho(direccion, &victima, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < INTERRUPTOR_INACTIVA || estado > INTERRUPTOR_USANDO || efectoAplicado > 1 ||
        (IsActiva() && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}

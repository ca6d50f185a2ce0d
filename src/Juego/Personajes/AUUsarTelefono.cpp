#include "Juego/Personajes/AUUsarTelefono.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosDispositivos.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

const DatosTelefono* Datos(const Bicho* telefono)
{
    return telefono != nullptr ? static_cast<const DatosTelefono*>(telefono->GetDatosTipo()) : nullptr;
}

}  // namespace

AUUsarTelefono::~AUUsarTelefono()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUUsarTelefono::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUUsarTelefono::LimpiaCampos()
{
    estado = TELEFONO_INACTIVA;
    victima = nullptr;
    idVista = -1;
}

int32_t AUUsarTelefono::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    puedoMandarAPunto = nodo != nullptr && nodo->GetBool("PUEDO_MANDAR_A_PUNTO", false) ? 1 : 0;
    return AccionUsuario::Configura(nodo);
}

bool AUUsarTelefono::IsUsable(const Bicho* telefono)
{
    const DatosTelefono* datos = Datos(telefono);
    return datos != nullptr && datos->enUso == 0 && (GetUsosObjetivo(telefono) & USO_TELEFONO) != 0;
}

// ---- Orders and messages -----------------------------------------------------------------------

bool AUUsarTelefono::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    if (orden->tipo != V_USA_TELEFONO && orden->tipo != V_CUELGA_TELEFONO && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_USA_TELEFONO) {
        Empieza(*orden);
    } else if (estado == TELEFONO_ACERCANDOSE) {
        Frena();
        estado = TELEFONO_FRENANDO;
    } else {
        Termina();
    }
    return true;
}

void AUUsarTelefono::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    victima = p != nullptr ? p->bicho : nullptr;
    if (victima == nullptr) {
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    const DatosTelefono* datos = Datos(victima);
    if (datos == nullptr || datos->enUso != 0) {
        Termina();
        return;
    }
    if (compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_TELEFONO) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = TELEFONO_ACERCANDOSE;
}

bool AUUsarTelefono::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == MENSAJE_CUELGA && IsActiva()) {
        Termina();
        return true;
    }
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUUsarTelefono::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    const bool parado = movimiento != GM_EN_CURSO;
    switch (estado) {
    case TELEFONO_ACERCANDOSE:
        if (!IsUsable(victima)) {
            Frena();
            estado = TELEFONO_FRENANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (parado) {
            if (!IsErguido()) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = TELEFONO_LEVANTANDOSE;
            } else {
                compor->EncararPunto(victima->GetPosicion());
                estado = TELEFONO_ENCARANDO;
            }
        }
        break;
    case TELEFONO_LEVANTANDOSE:
        if (!IsUsable(victima)) {
            Termina();
        } else if (parado) {
            compor->EncararPunto(victima->GetPosicion());
            estado = TELEFONO_ENCARANDO;
        }
        break;
    case TELEFONO_ENCARANDO:
        if (!IsUsable(victima)) {
            Termina();
        } else if (parado) {
            compor->PonAnimacion(ANIM_DESCOLGAR_TELEFONO);
            estado = TELEFONO_DESCOLGANDO;
        }
        break;
    case TELEFONO_DESCOLGANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) Llama();
        break;
    case TELEFONO_COLGANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) Termina();
        break;
    case TELEFONO_FRENANDO:
        if (parado) Termina();
        break;
    default: break;
    }
}

void AUUsarTelefono::Llama()
{
    if (victima == nullptr) {
        Termina();
        return;
    }
    const DatosTelefono* datos = Datos(victima);
    if (const VistaDispositivo* vista = GetVistaDispositivo(datos != nullptr ? datos->bichoHermano : nullptr))
        idVista = GetServiciosPersonajes().PideVistaPosicion(bicho, vista->posicion, vista->tipo);
    LlamadaTelefono llamada{bicho, puedoMandarAPunto};
    victima->RecibeEvento(EVENTO_DESCOLGADO, &llamada);
    compor->PonAnimacion(ANIM_HABLAR_POR_TELEFONO);
    estado = TELEFONO_HABLANDO;
}

void AUUsarTelefono::Finaliza(int32_t motivo)
{
    if (bicho == nullptr || compor == nullptr) {
        LimpiaCampos();
        return;
    }
    if (estado == TELEFONO_HABLANDO && victima != nullptr) {
        const DatosTelefono* datos = Datos(victima);
        if (datos != nullptr && (datos->enUso != 0 || datos->sonando != 0))
            victima->RecibeEvento(EVENTO_COLGADO, bicho);
    }
    // With the receiver up, it is put down first; the action ends when that is over. Never
    // picked up, there is nothing to hang up.
    if (estado == TELEFONO_DESCOLGANDO || estado == TELEFONO_HABLANDO) {
        compor->PonAnimacion(ANIM_COLGAR_TELEFONO);
        estado = TELEFONO_COLGANDO;
        return;
    }
    if (motivo != FIN_MUERTE) {
        NotificaMundo(bicho, VOZ_HECHO);
        Frena();
        compor->ParaAnimacion();
    }
    if (idVista >= 0) GetServiciosPersonajes().QuitaPeticionVista(idVista);
    compor->SetEnAccion(false);
    LimpiaCampos();
}

int32_t AUUsarTelefono::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && estado != TELEFONO_DESCOLGANDO && estado != TELEFONO_HABLANDO &&
        estado != TELEFONO_COLGANDO)
        parametros->PonCapacidad(CAPACIDAD_TELEFONO);
    return r;
}

int32_t AUUsarTelefono::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0 &&
        GrabaCargaValor(direccion, &puedoMandarAPunto, flujo) == 0 && GrabaCargaValor(direccion, &idVista, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < TELEFONO_INACTIVA || estado > TELEFONO_FRENANDO || puedoMandarAPunto > 1 ||
        (IsActiva() && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}

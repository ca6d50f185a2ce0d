#include "Juego/Personajes/AUDetenido.h"

#include <algorithm>
#include <cstring>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/GestorCarceles.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {

// The physical states in which an idle character may be held.
bool IsPosturaDetenible(int32_t fisico)
{
    switch (fisico) {
    case FST_ANDANDO:
    case FST_AGACHADO:
    case FST_PEGADO_PARED:
    case FST_ARRODILLADO:
    case FST_TUMBADO:
    case FST_VENTANA_ABAJO:
    case FST_VENTANA_LATERAL:
    case FST_ANDANDO_DE_LADO:
    case FST_PARAPETADO_LATERAL:
    case FST_PARAPETADO_ABAJO:
    case FST_APOSTADO_ESQUINA:
    case FST_PARAPETADO_ALTO:
    case FST_SALIENDO_HABITACULO: return true;
    default: return false;
    }
}

}  // namespace

void AUDetenido::OlvidaPatrulla()
{
    patrulla = nullptr;
    estado = DETENIDO_QUIETO;
    std::memset(nombrePatrulla, 0, sizeof nombrePatrulla);
}

int32_t AUDetenido::Configura(const NodoDatos* nodo)
{
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AUDetenido::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    OlvidaPatrulla();
    return AccionUsuario::Engancha(personaje, comportamiento) != 0 ? 1 : 0;
}

void AUDetenido::SueltaDePatrulla()
{
    if (patrulla != nullptr) GetServiciosPersonajes().QuitaPrisioneroPatrulla(patrulla, bicho);
}

void AUDetenido::Reconocible()
{
    if (bicho != nullptr) bicho->QuitaEstado(PALABRA_MARCADO, MARCADO_DETENIDO);
    if (compor != nullptr) compor->PonReconocible(true);
}

bool AUDetenido::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (bicho == nullptr || compor == nullptr) return AccionUsuario::ProcesaMensaje(codigo, datos);
    switch (codigo) {
    case EVENTO_DETENIDO: {
        patrulla = static_cast<Ente*>(datos);
        std::memset(nombrePatrulla, 0, sizeof nombrePatrulla);
        if (patrulla != nullptr && patrulla->GetNombre() != nullptr)
            std::strncpy(nombrePatrulla, patrulla->GetNombre(), TAM_NOMBRE_PATRULLA);
        compor->PonReconocible(false);
        bicho->PonEstado(PALABRA_MARCADO, MARCADO_DETENIDO);
        estado = DETENIDO_PARADO;
        return true;
    }
    case EVENTO_SUELTA: Termina(FIN_PROPIO); return true;
    case EVENTO_A_CARCEL: {
        const int32_t carcel = datos != nullptr ? *static_cast<const int32_t*>(datos) : SIN_CARCEL;
        GestorCarceles* carceles = g_Mundo != nullptr ? g_Mundo->Gestores().GetGestorCarceles().get() : nullptr;
        PosicionNombrada* plaza = carcel != SIN_CARCEL && carceles != nullptr ? carceles->GetPosLibre(carcel) : nullptr;
        if (plaza == nullptr) {
            Termina(FIN_ORDEN);
            return true;
        }
        bicho->PonEstado(PALABRA_CAPTURA, CAPTURA_ATADO);
        compor->PonReconocible(false);
        bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_CAPTURADO | ESTADO_NO_SELECCIONADO);
        bicho->PonEstado(PALABRA_CONTROL, CONTROL_INTERACTUABLE);
        compor->IrAPosicion(plaza->GetPosicion(), false, compor->GetEstadoLogicoMarcha());
        estado = DETENIDO_A_CARCEL;
        return true;
    }
    case EVENTO_PARA:
        compor->DetieneMovimiento();
        estado = DETENIDO_PARADO;
        return true;
    case EVENTO_PREGUNTA_PARADO:
        if (datos != nullptr) *static_cast<uint8_t*>(datos) = estado == DETENIDO_PARADO ? 1 : 0;
        return true;
    case EVENTO_SIGUE: {
        if (datos == nullptr) return true;
        const PosMundo& destino = *static_cast<const PosMundo*>(datos);
        const float distancia = compor->CalculaDistanciaCamino(destino);
        const float velocidad =
            std::clamp(GetServiciosPersonajes().GetVelocidadSeguimientoPatrulla(patrulla, distancia), VELOCIDAD_MINIMA,
                       VELOCIDAD_MAXIMA);
        compor->IrAPuntoSimple(destino, velocidad);
        estado = DETENIDO_SIGUIENDO;
        return true;
    }
    case EVENTO_A_FILA: {
        if (datos == nullptr) return true;
        const PuntoFilaPatrulla& fila = *static_cast<const PuntoFilaPatrulla*>(datos);
        anguloFinal = fila.rumbo;
        compor->IrAPuntoSimple(fila.pos, VELOCIDAD_FILA);
        estado = DETENIDO_A_FILA;
        return true;
    }
    case EVENTO_LIBERADO:
        compor->flags &= ~FL_ENCARCELADO;
        compor->PonAnimacion(ANIM_LEVANTARSE_DE_AUTODETENIDO);
        estado = DETENIDO_LEVANTANDOSE;
        return true;
    default: return AccionUsuario::ProcesaMensaje(codigo, datos);
    }
}

void AUDetenido::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case DETENIDO_SIGUIENDO:
    case DETENIDO_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) {
            compor->DetieneMovimiento();
            estado = DETENIDO_PARADO;
        }
        break;
    case DETENIDO_A_CARCEL:
        if (movimiento == GM_CONSEGUIDO) {
            compor->PonAnimacion(ANIM_AUTODETENERSE);
            estado = DETENIDO_SENTANDOSE;
        } else if (movimiento == GM_FALLIDO) {
            Termina(FIN_ORDEN);
        }
        break;
    case DETENIDO_A_FILA:
        if (movimiento == GM_CONSEGUIDO) {
            compor->EncararAngulo(anguloFinal);
            estado = DETENIDO_ENCARANDO;
        } else if (movimiento == GM_FALLIDO) {
            compor->DetieneMovimiento();
            estado = DETENIDO_PARADO;
        }
        break;
    case DETENIDO_SENTANDOSE:
    case DETENIDO_LEVANTANDOSE:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) Termina(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUDetenido::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        switch (motivo) {
        case FIN_MUERTE: SueltaDePatrulla(); break;
        case FIN_ORDEN:
        case FIN_TELETRANSPORTE:
            if (estado == DETENIDO_LEVANTANDOSE) {
                compor->flags &= ~FL_ENCARCELADO;
                compor->ParaAnimacion();
            } else {
                SueltaDePatrulla();
                compor->flags &= ~FL_ENCARCELADO;
                Reconocible();
            }
            break;
        case FIN_PROPIO:
            if (estado == DETENIDO_LEVANTANDOSE) {
                compor->ParaAnimacion();
            } else {
                // Taken to the end: the character is a prisoner now.
                compor->flags |= FL_ENCARCELADO;
                SueltaDePatrulla();
            }
            break;
        default: break;
        }
    }
    OlvidaPatrulla();
}

int32_t AUDetenido::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr && bicho != nullptr && !IsActiva() && IsPosturaDetenible(bicho->GetEstadoFisico()))
        parametros->accionesPosibles5 |= PUEDE_SER_DETENIDO;
    return 0;
}

void AUDetenido::AlGrabarMundo()
{
    if (nombrePatrulla[0] != '\0' && g_Mundo != nullptr) patrulla = g_Mundo->BuscaEnte(nombrePatrulla);
}

int32_t AUDetenido::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) OlvidaPatrulla();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaValor(direccion, &anguloFinal, flujo) == 0 &&
                      GrabaCargaBytes(flujo, direccion, nombrePatrulla, TAM_NOMBRE_PATRULLA) == 0;
    // The name is the field up to its first zero (or the whole field), whatever follows it.
    nombrePatrulla[TAM_NOMBRE_PATRULLA] = '\0';
    const size_t largo = std::strlen(nombrePatrulla);
    std::memset(nombrePatrulla + largo, 0, sizeof nombrePatrulla - largo);
    if (!bien || estado < DETENIDO_QUIETO || estado > DETENIDO_LEVANTANDOSE) {
        if (direccion == CARGA) OlvidaPatrulla();
        return 1;
    }
    return 0;
}

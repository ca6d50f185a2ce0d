#include "Juego/Personajes/AUTocarFlauta.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"

namespace {
constexpr uint32_t CODIGO_TROMPETILLA = CodigoCuatro("TRBK");
}

AUTocarFlauta::AUTocarFlauta() : AccionRuidoSostenido(CODIGO_TROMPETILLA, TROMPETILLA_GUARDANDO) {}

int32_t AUTocarFlauta::Configura(const NodoDatos* nodo)
{
    static IndiceParametro indice;
    const int32_t r = ConfiguraCon(nodo, "TICKS_TOCANDO_TARBEK", &indice);
    PrecargaSonido(CODIGO_TROMPETILLA);
    return r;
}

int32_t AUTocarFlauta::Animacion(int32_t normal, int32_t enTierra) const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico != nullptr && logico->GetEstado() != EL_NORMAL ? enTierra : normal;
}

void AUTocarFlauta::Guarda()
{
    compor->PonAnimacion(Animacion(ANIM_GUARDAR_TROMPETILLA, ANIM_GUARDAR_TROMPETILLA_EN_TIERRA));
    estado = TROMPETILLA_GUARDANDO;
}

bool AUTocarFlauta::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_TOCAR_FLAUTA || bicho == nullptr || compor == nullptr) return false;
    if (estado == TROMPETILLA_TOCANDO) {
        cuentaAtras = ticks;
    } else {
        compor->PonAnimacion(Animacion(ANIM_SACAR_TROMPETILLA, ANIM_SACAR_TROMPETILLA_EN_TIERRA));
        estado = TROMPETILLA_SACANDO;
    }
    return false;
}

void AUTocarFlauta::Paso()
{
    if (bicho != nullptr && compor != nullptr) {
        const bool animando = compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO;
        switch (estado) {
        case TROMPETILLA_SACANDO:
            if (!animando) {
                compor->PonAnimacion(Animacion(ANIM_TOCAR_TROMPETILLA, ANIM_TOCAR_TROMPETILLA_EN_TIERRA));
                EmiteRuido();
                cuentaAtras = ticks;
                estado = TROMPETILLA_TOCANDO;
            }
            break;
        case TROMPETILLA_TOCANDO:
            if (cuentaAtras > 0)
                --cuentaAtras;
            else
                Guarda();
            break;
        case TROMPETILLA_GUARDANDO:
            if (!animando) Finaliza(FIN_PROPIO);
            break;
        default: break;
        }
    }
    AccionUsuario::Paso();
}

void AUTocarFlauta::Finaliza(int32_t motivo)
{
    TerminaRuido();
    if (motivo == FIN_MUERTE) {
        estado = TROMPETILLA_INACTIVA;
        if (compor != nullptr) compor->SetEnAccion(false);
    } else if (motivo != FIN_TELETRANSPORTE && motivo != FIN_ORDEN_CORRIENDO && estado == TROMPETILLA_TOCANDO &&
               compor != nullptr) {
        Guarda();
        cuentaAtras = 0;
        return;
    }
    if (compor != nullptr) {
        compor->ParaAnimacion();
        compor->SetEnAccion(false);
    }
    estado = TROMPETILLA_INACTIVA;
    cuentaAtras = 0;
}

int32_t AUTocarFlauta::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) parametros->PonCapacidad(CAPACIDAD_TROMPETILLA);
    return 0;
}

#include "Juego/Personajes/AULadrarDistraer.h"

#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"

AULadrarDistraer::AULadrarDistraer() : AccionRuidoSostenido(CodigoCuatro("BRUN"), LADRANDO) {}

int32_t AULadrarDistraer::Configura(const NodoDatos* nodo)
{
    static IndiceParametro indice;
    return ConfiguraCon(nodo, "TICKS_LADRANDO", &indice);
}

bool AULadrarDistraer::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    if (orden->tipo == V_DEJA_DE_IR) {
        Finaliza(FIN_PROPIO);
    } else if (orden->tipo == V_LADRA_DISTRAE) {
        EmiteRuido();
        estado = LADRANDO;
        cuentaAtras = ticks;
    }
    return false;
}

void AULadrarDistraer::Paso()
{
    if (bicho != nullptr && compor != nullptr && estado == LADRANDO) {
        if (cuentaAtras > 0)
            --cuentaAtras;
        else
            Finaliza(FIN_PROPIO);
    }
    AccionUsuario::Paso();
}

void AULadrarDistraer::Finaliza(int32_t motivo)
{
    TerminaRuido();
    if (motivo != FIN_MUERTE && compor != nullptr) compor->ParaAnimacion();
    estado = LADRIDO_INACTIVO;
    cuentaAtras = 0;
}

int32_t AULadrarDistraer::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) parametros->PonCapacidad(CAPACIDAD_LADRAR);
    return 0;
}

#include "Juego/Personajes/AUSaltarParacaidas.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

AUSaltarParacaidas::~AUSaltarParacaidas() { estado = PARACAIDAS_QUIETO; }

void AUSaltarParacaidas::Aborta()
{
    estado = PARACAIDAS_QUIETO;
    AccionUsuario::Aborta();
}

int32_t AUSaltarParacaidas::Configura(const NodoDatos* nodo)
{
    estado = PARACAIDAS_QUIETO;
    return AccionUsuario::Configura(nodo);
}

int32_t AUSaltarParacaidas::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    estado = PARACAIDAS_QUIETO;
    return AccionUsuario::Engancha(personaje, comportamiento);
}

bool AUSaltarParacaidas::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr || orden->tipo != V_VE_A_PUNTO_EN_PARACAIDAS)
        return false;
    const ParametrosPunto* p = orden->Get<ParametrosPunto>();
    GetServiciosPersonajes().QuitaMarcaParacaidas();
    if (p == nullptr || !compor->AbreParacaidas()) {
        Finaliza(FIN_PROPIO);
        return true;
    }
    compor->SetEnAccion(true);
    if (auto* peaton = dynamic_cast<MotorPeaton*>(bicho->GetMotor()))
        peaton->SaltaEnParacaidas(Vector3D{p->pos.x, p->pos.y, p->pos.z}, p->pos.poligono);
    compor->PonAnimacion(ANIM_CAYENDO_PARACAIDAS);
    estado = PARACAIDAS_BAJANDO;
    return true;
}

void AUSaltarParacaidas::Paso()
{
    if (estado == PARACAIDAS_BAJANDO && compor != nullptr) {
        const int32_t m = EstadoDelMotor(bicho);
        if (m == MOV_TERMINADO || m == MOV_BLOQUEADO) {
            compor->CierraParacaidas();
            Finaliza(FIN_PROPIO);
        }
    }
    AccionUsuario::Paso();
}

void AUSaltarParacaidas::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        compor->ParaAnimacion();
        compor->DetieneMovimiento();
    }
    estado = PARACAIDAS_QUIETO;
}

int32_t AUSaltarParacaidas::EntregaResultado(ParametrosPersonaje* /*parametros*/) { return 0; }

int32_t AUSaltarParacaidas::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) estado = PARACAIDAS_QUIETO;
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (estado != PARACAIDAS_QUIETO && estado != PARACAIDAS_BAJANDO) {
        estado = PARACAIDAS_QUIETO;
        return 1;
    }
    return 0;
}

#include "Juego/Personajes/AUEncaramarse.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUEncaramarse::~AUEncaramarse()
{
    if (IsConfigurada()) tramo = nullptr;
}

void AUEncaramarse::Aborta()
{
    if (IsConfigurada()) tramo = nullptr;
    AccionUsuario::Aborta();
}

int32_t AUEncaramarse::Configura(const NodoDatos* nodo)
{
    tramo = nullptr;
    estado = ENCARAMARSE_INACTIVA;
    inicio = referencia = PosMundo{};
    if (AccionUsuario::Configura(nodo) != 0) return 1;
    mascara |= USO_ENCARAMARSE;
    return 0;
}

bool AUEncaramarse::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_ENCARAMATE || estado == ENCARAMARSE_SUBIENDO || bicho == nullptr || compor == nullptr)
        return true;
    const ParametrosDosPuntos* p = orden->Get<ParametrosDosPuntos>();
    if (p == nullptr) return true;
    compor->SetEnAccion(true);
    const PosMundo puntos[2] = {p->posA, p->posB};
    int32_t indice = 0;
    if (compor->IrPorPuntos(puntos, 2, orden->correr == 1, &indice, compor->GetEstadoLogicoMarcha()) == 0) {
        tramo = nullptr;
        estado = ENCARAMARSE_ANDANDO;
        // The climb goes from the side walked to toward the other, over the edge between them.
        inicio = puntos[indice == 1 ? 1 : 0];
        referencia = puntos[indice == 1 ? 0 : 1];
        if (inicio.poligono != nullptr) tramo = inicio.poligono->BuscaTramoVecino(referencia.poligono);
    }
    if (tramo == nullptr) Finaliza(FIN_PROPIO);
    return true;
}

void AUEncaramarse::Encarama()
{
    const Vector3D a{inicio.x, inicio.y, inicio.z};
    const Vector3D b{referencia.x, referencia.y, referencia.z};
    if (Motor* motor = bicho->GetMotor()) motor->Encaramarse(tramo, &a, &b);
    estado = ENCARAMARSE_SUBIENDO;
}

void AUEncaramarse::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case ENCARAMARSE_ANDANDO:
        if (tramo == nullptr || movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = ENCARAMARSE_LEVANTANDOSE;
            } else {
                Encarama();
            }
        }
        break;
    case ENCARAMARSE_SUBIENDO: {
        Motor* motor = bicho->GetMotor();
        const int32_t m = motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO;
        if ((m == MOV_TERMINADO && bicho->GetEstadoFisico() != FST_ENCARAMANDOSE) || m == MOV_BLOQUEADO)
            Finaliza(FIN_PROPIO);
        break;
    }
    case ENCARAMARSE_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (tramo == nullptr) {
                Finaliza(FIN_PROPIO);
            } else {
                Encarama();
            }
        }
        break;
    default: break;
    }
}

void AUEncaramarse::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr && estado != ENCARAMARSE_SUBIENDO) compor->DetieneMovimiento();
    estado = ENCARAMARSE_INACTIVA;
    tramo = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUEncaramarse::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) parametros->accionesPosibles3 |= mascara;
    return 0;
}

int32_t AUEncaramarse::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        tramo = nullptr;
        estado = ENCARAMARSE_INACTIVA;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &mascara, flujo) != 0) return 1;
    Vector3D a{inicio.x, inicio.y, inicio.z};
    Vector3D b{referencia.x, referencia.y, referencia.z};
    if (GrabaCargaTramo(direccion, &tramo, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &a, &inicio.poligono, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &b, &referencia.poligono, flujo) != 0) {
        tramo = nullptr;
        LimpiaEnlaces();
        return 1;
    }
    inicio = PosMundo{a.x, a.y, a.z, inicio.poligono};
    referencia = PosMundo{b.x, b.y, b.z, referencia.poligono};
    if (estado < ENCARAMARSE_INACTIVA || estado > ENCARAMARSE_LEVANTANDOSE) {
        estado = ENCARAMARSE_INACTIVA;
        return 1;
    }
    return 0;
}

#include "Juego/Personajes/AULanzarCebo.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"

void AULanzarCebo::LimpiaCampos()
{
    estado = CEBO_QUIETO;
    destino = PosMundo{};
    lanzado = 0;
}

void AULanzarCebo::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AULanzarCebo::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AULanzarCebo::GetAnimacionLanzar() const
{
    return bicho != nullptr && bicho->GetEstadoFisico() == FST_AGACHADO ? ANIM_LANZAR_OBJETO_EN_TIERRA
                                                                        : ANIM_LANZAR_OBJETO;
}

bool AULanzarCebo::IsEnVentana() const { return bicho != nullptr && bicho->GetVentanaEnUso() != nullptr; }

void AULanzarCebo::EmpiezaLanzamiento(const Orden& orden, uint32_t tolerancia)
{
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    destino = p != nullptr ? p->pos : PosMundo{};
    const int32_t animacion = GetAnimacionLanzar();
    compor->PonAnimacion(animacion);
    if (IsEnVentana()) compor->PonAnimacionAvance(animacion);
    if (destino.poligono != nullptr && GetEscenarioDePoligono(destino.poligono) == bicho->GetEscenario()) {
        const Vector3D punto{destino.x, destino.y, destino.z};
        if (!PuntoEnAnguloDeBicho(bicho, punto, tolerancia)) compor->EncararPunto(punto);
    }
    estado = CEBO_LANZANDO;
}

void AULanzarCebo::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    if (estado == CEBO_MIRANDO_POR_VENTANA) {
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) Finaliza(FIN_PROPIO);
        return;
    }
    if (estado != CEBO_LANZANDO) return;
    const int32_t animacion = GetAnimacionLanzar();
    const bool terminada = !bicho->TieneAnimacion(animacion) || compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO;
    const bool momento = compor->TieneMarcasAnimacion(animacion) ? compor->IsEnMarca(animacion, nullptr) : terminada;
    // Only one item leaves per order, even when the animation has no mark to time it.
    if (momento && lanzado == 0) {
        if (!bicho->TieneObjetoDeTipo(GetTipoCebo())) {
            Finaliza(FIN_PROPIO);
            return;
        }
        Lanza();
    }
    if (!terminada) return;
    NotificaMundo(bicho, VOZ_HECHO);
    AlTerminarAnimacion();
}

void AULanzarCebo::LanzaAlFinalizar()
{
    if (compor == nullptr || bicho == nullptr) return;
    compor->ParaAnimacion();
    if (lanzado == 0 && destino.poligono != nullptr && estado == CEBO_LANZANDO &&
        bicho->TieneObjetoDeTipo(GetTipoCebo())) {
        compor->AplicaAnimacion(GetAnimacionLanzar());
        Lanza();
    }
    if (bicho->GetEstadoFisico() != FST_AGACHADO) compor->SetEnAccion(false);
}

// The back against a wall: pressing against a wall edge of the map, sliding along it (the step
// of each tick and its handlers are in ObjetoPeaton.cpp) and leaving it.
#include "Juego/Motores/Peaton/ParedPeaton.h"

#include <cfloat>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t GRADOS_1 = medidas_peaton::Grados(1.0);
constexpr float SEPARACION_PARED = 0.1f;
// Only an edge with this flag is a wall a character can press against.
constexpr uint32_t TRAMO_PARED = 0x1000000u;
constexpr int32_t CAPA_PARED_ADELANTE = 10;
constexpr int32_t CAPA_PARED_ATRAS = 11;

}  // namespace

float ParametroEnRecta(Punto2D punto, Punto2D origen, Punto2D d)
{
    const float producto = (punto.x - origen.x) * d.x + (punto.y - origen.y) * d.y;
    const float longitud2 = d.x * d.x + d.y * d.y;
    if (producto == 0.0f || !(longitud2 * FLT_MAX > std::fabs(producto))) return 0.0f;
    return producto / longitud2;
}

void MotorPeaton::PegarseAPared(TramoPoligono* tramo)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || tramo == nullptr || tramo->origen == nullptr || tramo->poligono == nullptr ||
        (tramo->flags & TRAMO_PARED) == 0 || actividad != ACT_LIBRE) {
        FinalizaMovimiento();
        return;
    }
    tramoEscala = tramo;
    const Vector3D& posicion = bicho->GetPosicion();
    const Punto2D p = ProyectaPuntoEnTramo(Punto2D{posicion.x, posicion.y}, *tramo);
    const Punto2D q = GetPuntoFrenteTramo(*tramo, p, SEPARACION_PARED);
    PoligonoMapa* poligono = tramo->poligono;
    destino.poligono = poligono;
    destino.destino = Vector3D{q.x, q.y, poligono->GetAlturaEn(q.x, q.y)};
    ColocaEnPunto(destino.destino, poligono);
    // Back to the wall: facing along the edge's left normal.
    const uint32_t h = static_cast<uint32_t>(AnguloDeVector(-tramo->dy, tramo->dx));
    if (DiferenciaAngulos(h, bicho->GetAngulo()) > GRADOS_1) {
        velocidadGiro = velAngularMax;
        anguloDestino = h;
        SetEstado(EP_PARED_GIRANDO);
        PideGiroEnSitio(h);
        estado = MOV_EN_CURSO;
        return;
    }
    QuedaPegadoAPared();
}

int32_t MotorPeaton::DespegarseDePared()
{
    if (inmovilizado) return 0;
    finPendiente = 0;
    if (actividad != ACT_PARED) return 0;
    actividad = ACT_LIBRE;
    if (bicho != nullptr) bicho->SetEstadoFisico(FST_ANDANDO);
    PonEstadoNormal();
    estado = MOV_TERMINADO;
    return 1;
}

void MotorPeaton::IrPegadoAPared(const Vector3D* objetivo)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || objetivo == nullptr || actividad != ACT_PARED || tramoEscala == nullptr ||
        tramoEscala->origen == nullptr) {
        FinalizaMovimiento();
        return;
    }
    SetMovimientoPared(tramoEscala, *objetivo);
    SetEstado(EP_PARED_MOVIENDO);
    peticion.PonBase(0);
    peticion.PonCapa2(ladoPared ? CAPA_PARED_ADELANTE : CAPA_PARED_ATRAS);
    estado = MOV_EN_CURSO;
}

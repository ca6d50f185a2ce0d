// Short moves driven by their animations: the head-first jump from a springboard, the dives from
// the shore into the water, and posting at a corner edge, leaning out of it and back. The ticks
// of the dives are the diving family's (BuceoPeaton.cpp), those of the posting in ObjetoPeaton.cpp.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t GRADOS_1 = medidas_peaton::Grados(1.0);
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr float SEPARACION_ESQUINA = 0.1f;
constexpr float AVANCE_ZAMBULLIDA = 50.0f;
// The head-first jump's arc peaks this far above its start.
constexpr float CIMA_SALTO_CABEZA = 40.0f;
constexpr int32_t ESPECIAL_SALTO_CABEZA = 4;

Punto2D Rumbo(uint32_t angulo)
{
    const float h = UnidadesARadianes(static_cast<int32_t>(angulo));
    return Punto2D{std::cos(h), std::sin(h)};
}

}  // namespace

// The pieces shared by the dives and the posting.
struct FamiliaApostado {
    // The dive's start: the character put at the point on the polygon at once, keeping its heading
    // (a character not yet facing the water turns to it first); `destino` holds the heading.
    static void Situa(MotorPeaton& m, const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo)
    {
        m.destino.destino = punto;
        m.destino.poligono = poligono;
        m.destino.angulo = angulo;
        m.ColocaEnPunto(punto, poligono);
    }

    // The turn toward `angulo` standing where the character is, in state `estadoGiro`.
    static void Gira(MotorPeaton& m, int32_t estadoGiro, uint32_t angulo)
    {
        m.anguloDestino = angulo;
        m.velocidadGiro = m.velAngularMax;
        m.SetEstado(estadoGiro);
        m.destino.destino = m.bicho->GetPosicion();
        m.destino.poligono = m.bicho->GetPoligono();
        m.PideGiroEnSitio(angulo);
    }
};

// ---- Dives -----------------------------------------------------------------------------------------

void MotorPeaton::TirarseDeCabeza(const Vector3D* punto, PoligonoMapa* poligono, int32_t angulo)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || punto == nullptr || actividad != ACT_LIBRE) {
        FinalizaMovimiento();
        return;
    }
    const uint32_t rumbo = static_cast<uint32_t>(angulo);
    destino.destino = *punto;
    destino.poligono = poligono;
    destino.angulo = rumbo;
    bicho->SetPosicion(*punto, poligono, rumbo);
    animSalto1 = ANIM_TIRAR_CABEZA_T1;
    animSalto2 = ANIM_TIRAR_CABEZA_T2;
    // The flight covers the landing animation's reach over the take-off's frames, on an arc that
    // peaks 40 above the start and ends the landing's height change from it.
    Vector3D desplazamiento;
    bicho->GetDesplazamientoAnimacion(animSalto2, desplazamiento);
    const int32_t frames = bicho->GetFramesAnimacion(animSalto1);
    const float n = static_cast<float>(frames > 0 ? frames : 1);
    const Punto2D u = Rumbo(rumbo);
    pasoSalto = Punto2D{u.x * desplazamiento.y / n, u.y * desplazamiento.y / n};
    zInicioSalto = punto->z;
    const float dz = desplazamiento.z;
    coefSaltoB = (std::sqrt(std::fmax(CIMA_SALTO_CABEZA - dz, 0.0f) * 0.025f) + 1.0f) * 80.0f;
    coefSaltoA = dz - coefSaltoB;
    // The take-off.
    SetEstado(EP_CAYENDO_122);
    tipoEspecial = ESPECIAL_SALTO_CABEZA;
    bicho->SetEstadoFisico(FST_SALTANDO);
    PonAnimacionMotor(animSalto1, -1);
    estado = MOV_EN_CURSO;
}

bool MotorPeaton::Zambulle(const Vector3D* punto, PoligonoMapa* poligono, uint32_t angulo)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    if (bicho == nullptr || punto == nullptr || actividad != ACT_LIBRE) {
        FinalizaMovimiento();
        return false;
    }
    FamiliaApostado::Situa(*this, *punto, poligono, angulo);
    anguloDestino = angulo;
    const Punto2D u = Rumbo(angulo);
    posReferencia = Vector3D{punto->x + AVANCE_ZAMBULLIDA * u.x, punto->y + AVANCE_ZAMBULLIDA * u.y, posReferencia.z};
    // Facing the water already: the dive starts at once, on the exact heading.
    if (DiferenciaAngulos(angulo, bicho->GetAngulo()) <= GRADOS_1) {
        bicho->SetPosicion(bicho->GetPosicion(), bicho->GetPoligono(), angulo);
        PonZambullida();
    } else {
        FamiliaApostado::Gira(*this, EP_AGUA_ZAMBULLIDA_APROXIMA, angulo);
    }
    estado = MOV_EN_CURSO;
    return true;
}

bool MotorPeaton::SaltaAlAguaDeCabezaEnRuta(const Vector3D* punto, PoligonoMapa* poligono, uint32_t angulo,
                                            const Vector3D* objetivo, PoligonoMapa* poligonoObjetivo, int32_t deCabeza)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    if (bicho == nullptr || punto == nullptr || objetivo == nullptr || poligonoObjetivo == nullptr ||
        actividad != ACT_LIBRE) {
        FinalizaMovimiento();
        return false;
    }
    zambullidaDeCabeza = deCabeza != 0 ? 1 : 0;
    FamiliaApostado::Situa(*this, *punto, poligono, angulo);
    anguloDestino = angulo;
    posReferencia = *objetivo;
    // Facing the water already: the dive starts at once, on the exact heading.
    if (DiferenciaAngulos(angulo, bicho->GetAngulo()) <= GRADOS_1) {
        bicho->SetPosicion(bicho->GetPosicion(), bicho->GetPoligono(), angulo);
        if (zambullidaDeCabeza) {
            PonZambullida2();
        } else {
            PonZambullida3();
        }
    } else {
        FamiliaApostado::Gira(*this, EP_AGUA_ZAMBULLIDA_APROXIMA_2, angulo);
    }
    estado = MOV_EN_CURSO;
    return true;
}

// ---- Posting at a corner -----------------------------------------------------------------------------

void MotorPeaton::AproximaAObjeto(TramoPoligono* tramo, uint8_t lado, int32_t salida, int32_t vuelta, int32_t fuera,
                                  int32_t quieto)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || tramo == nullptr || tramo->origen == nullptr || tramo->poligono == nullptr ||
        tramo->gemelo == nullptr || actividad != ACT_LIBRE) {
        FinalizaMovimiento();
        return;
    }
    ladoApostado = lado != 0 ? 1 : 0;
    animApostadoSalida = salida;
    animApostadoVuelta = vuelta;
    animApostadoFuera = fuera;
    animApostado = quieto;
    tramoEscala = tramo;
    const Vector3D& posicion = bicho->GetPosicion();
    const Punto2D p = ProyectaPuntoEnTramo(Punto2D{posicion.x, posicion.y}, *tramo);
    const Punto2D q = GetPuntoFrenteTramo(*tramo, p, SEPARACION_ESQUINA);
    PoligonoMapa* poligono = tramo->poligono;
    ColocaEnPunto(Vector3D{q.x, q.y, poligono->GetAlturaEn(q.x, q.y)}, poligono);
    // Back to the corner: facing along the edge's left normal.
    const uint32_t h = static_cast<uint32_t>(AnguloDeVector(-tramo->dy, tramo->dx));
    if (DiferenciaAngulos(h, bicho->GetAngulo()) > GRADOS_1) {
        FamiliaApostado::Gira(*this, EP_APOSTANDOSE, h);
    } else {
        SetEstado(EP_APOSTADO);
        PonAnimacionMotor(animApostado, 0);
        bicho->SetEstadoFisico(FST_APOSTADO_ESQUINA);
    }
    posApostado = bicho->GetPosicion();
    poligonoApostado = bicho->GetPoligono();
    estado = MOV_EN_CURSO;
}

bool MotorPeaton::EntraEnObjeto()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_APOSTADO || estadoPeaton != EP_APOSTADO) return false;
    SetEstado(EP_APOSTADO_SALIENDO);
    PonAnimacionMotor(animApostadoSalida, -1);
    Vector3D desplazamiento;
    bicho->GetDesplazamientoAnimacion(animApostadoFuera, desplazamiento);
    const float n = static_cast<float>(cuentaAnimacion > 0 ? cuentaAnimacion : 1);
    const uint32_t b = bicho->GetAngulo() + static_cast<uint32_t>(static_cast<int32_t>(desplazamiento.x));
    const Punto2D u = Rumbo(b);
    pasoSalto = Punto2D{u.x * desplazamiento.y / n, u.y * desplazamiento.y / n};
    const uint32_t giro = MEDIA_VUELTA / static_cast<uint32_t>(n);
    giroApostado = ladoApostado ? giro : 0u - giro;
    estado = MOV_EN_CURSO;
    return true;
}

bool MotorPeaton::SaleDeObjeto()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_APOSTADO || estadoPeaton != EP_APOSTADO_FUERA) return false;
    SetEstado(EP_APOSTADO_VOLVIENDO);
    PonAnimacionMotor(animApostadoVuelta, -1);
    const float n = static_cast<float>(cuentaAnimacion > 0 ? cuentaAnimacion : 1);
    const Vector3D& posicion = bicho->GetPosicion();
    pasoSalto = Punto2D{(posApostado.x - posicion.x) / n, (posApostado.y - posicion.y) / n};
    const uint32_t giro = MEDIA_VUELTA / static_cast<uint32_t>(n);
    giroApostado = ladoApostado ? 0u - giro : giro;
    estado = MOV_EN_CURSO;
    return true;
}

bool MotorPeaton::TerminaUsoObjeto()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_APOSTADO) {
        FinalizaMovimiento();
        return false;
    }
    PonEstadoNormal();
    actividad = ACT_LIBRE;
    bicho->SetEstadoFisico(FST_ANDANDO);
    PideAnimacionMarcha();
    estado = MOV_TERMINADO;
    return true;
}

// Holding a line while moving, and tripping over a wire. The character walks out to the line's
// anchor, then backs away from it to the end point, facing it, 3 units a tick while the ground is
// free, the line is not cut by a wall and the step is valid; an obstructed step ends the holding
// as refused, so that the user action does not take it for the end point reached. An enemy that
// runs into a stretched wire falls forward and slides on until the fall ends or a wall stops it.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr float VELOCIDAD_SUJETANDO = 3.0f;
constexpr float LLEGADA = 2.0f;  // within this of the anchor or the end point
constexpr float ALZADO_SUELO = 20.0f;  // the floor under the step is looked for from this high
constexpr float ALTURA_LINEA = 15.0f;  // the line runs this high above the floor
constexpr float LIMITE_CUERPO = 10.0f;  // the body's width and height on the ground path
constexpr float AVANCE_TROPIEZO = 1.5f;
constexpr int32_t CAPA3_HACIA_ANCLA = 60;
constexpr int32_t CAPA3_RETROCEDIENDO = 59;
constexpr int32_t BASE_SUELTA_LINEA = 32;

float Distancia2Horizontal(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// `paso` lies strictly between `desde` and `hacia`: the two are on opposite sides of it.
bool EntrePuntos(const Vector3D& paso, const Vector3D& desde, const Vector3D& hacia)
{
    const float ax = paso.x - hacia.x, ay = paso.y - hacia.y, az = paso.z - hacia.z;
    const float bx = paso.x - desde.x, by = paso.y - desde.y, bz = paso.z - desde.z;
    return ax * bx + ay * by + az * bz < 0.0f;
}

}  // namespace

void MotorPeaton::TiendeCable(const PosMundo* fin, const PosMundo* ancla)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_LIBRE || fin == nullptr || ancla == nullptr || fin->poligono == nullptr ||
        ancla->poligono == nullptr) {
        FinalizaMovimiento();
        return;
    }
    bicho->SetEstadoFisico(FST_SUJETANDO_GANCHO);
    posReferencia = Vector3D{fin->x, fin->y, fin->z};
    puntoAterrizajeSalto = Vector3D{ancla->x, ancla->y, ancla->z};
    poligonoAterrizaje = ancla->poligono;
    SetEstado(EP_GANCHO_SALIENDO);
    QuitaAnimacionMotor();
    peticion.Aplica();
    actividad = ACT_SUJETANDO_GANCHO;
    peticion.PonCapa2(CAPA3_HACIA_ANCLA);
    peticion.Aplica();
    estado = MOV_EN_CURSO;
}

bool MotorPeaton::TerminaTenderCable()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    if (bicho == nullptr || bicho->GetEstadoFisico() != FST_SUJETANDO_GANCHO) {
        FinalizaMovimiento();
        return false;
    }
    QuitaAnimacionMotor();
    estado = MOV_TERMINADO;
    actividad = ACT_LIBRE;
    ActualizaTipoSuelo();
    PideAnimacionReposo();
    return true;
}

bool MotorPeaton::TropiezaConCable()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    SetEstado(EP_TROPEZADO_CABLE);
    peticion.PonCapa2(0);
    peticion.PonBase(0);
    const int32_t n = bicho != nullptr ? bicho->GetFramesAnimacion(ANIM_CAER_TROPEZADO_CABLE) : 0;
    PonAnimacionMotor(ANIM_CAER_TROPEZADO_CABLE, n > 0 ? n : -1);
    cuentaAnimacion = n;
    estado = MOV_EN_CURSO;
    return true;
}

void MotorPeaton::EntraGanchoVolviendo()
{
    SetEstado(EP_GANCHO_VOLVIENDO);
    QuitaAnimacionMotor();
    peticion.Aplica();
    actividad = ACT_SUJETANDO_GANCHO;
    peticion.PonCapa2(CAPA3_RETROCEDIENDO);
    peticion.Aplica();
}

void MotorPeaton::TerminaSujetar(bool bloqueado)
{
    if (bloqueado) {
        PonEstadoNormal();
        peticion.PonBase(BASE_SUELTA_LINEA);
        modoSuelo = SUELO_TIERRA;
        QuitaAnimacionMotor();
        PonEstadoFinalizando();
        peticion.PonBase(BASE_SUELTA_LINEA);
        peticion.Aplica();
        // Stopped short of its goal: refused, not arrived.
        estado = MOV_BLOQUEADO;
        return;
    }
    QuitaAnimacionMotor();
    PonEstadoFinalizando();
    peticion.Aplica();
    peticion.PonCapa2(0);
    peticion.PonBase(BASE_SUELTA_LINEA);
    modoSuelo = SUELO_TIERRA;
    peticion.Aplica();
    if (bicho != nullptr) bicho->QuitaAnguloAnimForzado();
}

bool MotorPeaton::PasoSujetando(const Vector3D& objetivo, uint32_t rumbo, bool volviendo)
{
    velocidadMarcha = VELOCIDAD_SUJETANDO;
    const Vector3D c = bicho->GetPosicion();
    const float dx = objetivo.x - c.x, dy = objetivo.y - c.y, dz = objetivo.z - c.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    Desplazamiento paso;
    paso.angulo = rumbo;
    paso.destino = d > 0.0f ? Vector3D{c.x + dx / d * VELOCIDAD_SUJETANDO, c.y + dy / d * VELOCIDAD_SUJETANDO,
                                       c.z + dz / d * VELOCIDAD_SUJETANDO}
                            : c;
    PoligonoMapa* suelo = bicho->GetPoligono();
    GeometriaEscenario* geometria = suelo != nullptr ? suelo->geometria : nullptr;
    paso.poligono = geometria != nullptr
                        ? geometria->GetPoligonoBajoPunto(paso.destino.x, paso.destino.y, paso.destino.z + ALZADO_SUELO)
                        : nullptr;
    bool aceptado = paso.poligono != nullptr;
    if (aceptado) {
        paso.destino.z = paso.poligono->GetAlturaEn(paso.destino.x, paso.destino.y);
        paso.dx = paso.destino.x - c.x;
        paso.dy = paso.destino.y - c.y;
        // The line is seen from the character to just short of the anchor, where its stake stands.
        const Vector3D& ancla = puntoAterrizajeSalto;
        const float ax = c.x - ancla.x, ay = c.y - ancla.y;
        const float da = std::sqrt(ax * ax + ay * ay);
        const Vector3D extremo = da > ALTURA_LINEA ? Vector3D{ancla.x + ax / da * ALTURA_LINEA,
                                                              ancla.y + ay / da * ALTURA_LINEA, ancla.z + ALTURA_LINEA}
                                                   : Vector3D{c.x, c.y, c.z + ALTURA_LINEA};
        aceptado = geometria->MueveHasta(
                       c, paso.destino, suelo, LIMITE_CUERPO, LIMITE_CUERPO,
                       [](const PoligonoMapa* p, const void* m) {
                           return static_cast<const MotorPeaton*>(m)->IsPoligonoValido(p);
                       },
                       this, nullptr, nullptr, nullptr, nullptr, nullptr) &&
                   geometria->IsLineaVisionLibre(Vector3D{c.x, c.y, c.z + ALTURA_LINEA}, extremo) &&
                   IsDestinoValido(&paso) && !HayObstaculoEnDestino(&paso);
    }
    if (!aceptado) {
        if (volviendo)
            TerminaSujetar(true);
        else {
            PonEstadoNormal();
            estado = MOV_BLOQUEADO;
        }
        return false;
    }
    const bool entre = EntrePuntos(paso.destino, c, objetivo);
    if (entre && Distancia2Horizontal(paso.destino, objetivo) >= LLEGADA * LLEGADA) {
        destino = paso;
        AplicaGiroPaso(destino);
        AplicaPaso();
        return true;
    }
    if (!entre) {
        // Past the goal in one step: the character stays where it is.
        paso.destino = c;
        paso.poligono = suelo;
        paso.dx = paso.dy = 0.0f;
    }
    destino = paso;
    if (volviendo) {
        TerminaSujetar(false);
    } else {
        EntraGanchoVolviendo();
    }
    AplicaGiroPaso(destino);
    AplicaPaso();
    return false;
}

void MotorPeaton::PasoGanchoSaliendo()
{
    if (bicho == nullptr) return;
    const Vector3D& ancla = puntoAterrizajeSalto;
    const Vector3D c = bicho->GetPosicion();
    if (Distancia2Horizontal(c, ancla) < LLEGADA * LLEGADA) {
        EntraGanchoVolviendo();
        return;
    }
    PasoSujetando(ancla, uint32_t(AnguloDeVector(ancla.x - c.x, ancla.y - c.y)), false);
}

void MotorPeaton::PasoGanchoVolviendo()
{
    if (bicho == nullptr) return;
    const Vector3D& ancla = puntoAterrizajeSalto;
    // Backing away: the character keeps facing the anchor.
    const uint32_t rumbo = uint32_t(AnguloDeVector(ancla.x - posReferencia.x, ancla.y - posReferencia.y));
    PasoSujetando(posReferencia, rumbo, true);
}

void MotorPeaton::PasoTropezadoCable()
{
    if (bicho == nullptr) return;
    if (--cuentaAnimacion <= 0) {
        velocidad = Punto2D{};
        PonEstadoNormal();
        estado = MOV_TERMINADO;
        return;
    }
    const Vector3D c = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    const float a = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    velocidad = Punto2D{std::cos(a) * AVANCE_TROPIEZO, std::sin(a) * AVANCE_TROPIEZO};
    if (suelo == nullptr || suelo->geometria == nullptr) return;
    const Vector3D adelante{c.x + velocidad.x, c.y + velocidad.y, c.z};
    PoligonoMapa* alcanzado = suelo;
    Vector3D libre = c;
    suelo->geometria->IsCaminoLibre(c, adelante, suelo, LIMITE_CUERPO, LIMITE_CUERPO, &alcanzado, &libre, nullptr);
    if (alcanzado == nullptr) return;
    libre.z = alcanzado->GetAlturaEn(libre.x, libre.y);
    ColocaEnPunto(libre, alcanzado);
}

// The handlers of the moves at an object and along a wall: turning to face the object, moving
// into it and back out to its place (a timed move by a fixed displacement and turn a tick), and,
// with the back against a wall (mode 7), the turn to the wall and the move along it, which follows
// the wall round its corners and takes an automatic transfer met on the way.
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/ParedPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

namespace {

using medidas_peaton::Grados;

constexpr uint32_t GRADOS_1 = Grados(1.0);
constexpr float LIMITE_ALTURA = 10.0f;
constexpr float SEPARACION_PARED = 0.1f;
constexpr float RADIO_LLEGADA2 = 4.0f;
constexpr int32_t BASE_PEGADO_PARED = 6;
// The wall goes on along the next edge of the same polygon.
constexpr uint32_t TRAMO_PARED_CONTINUA = 0x100000u;
// More edges than any wall walk crosses in one unit: past them the data is taken as broken.
constexpr int32_t MAX_TRAMOS_PASO = 64;

Punto2D Direccion(const TramoPoligono* tramo) { return Punto2D{tramo->dx, tramo->dy}; }

// The edge after or before `tramo` in its polygon's ring; null when the ring cannot be walked.
TramoPoligono* Contiguo(const TramoPoligono* tramo, bool siguiente)
{
    const PoligonoMapa* p = tramo->poligono;
    if (p == nullptr || p->tramos == nullptr || p->numTramos == 0) return nullptr;
    const int64_t n = p->numTramos;
    const int64_t i = tramo - p->tramos;
    if (i < 0 || i >= n) return nullptr;
    return &p->tramos[(i + (siguiente ? 1 : n - 1)) % n];
}

float Distancia2D2(const Vector3D& a, Punto2D b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool IsIzquierda(const TramoPoligono* tramo, const Vector3D& punto)
{
    const Punto2D a = *tramo->origen;
    return tramo->dx * (punto.y - a.y) - tramo->dy * (punto.x - a.x) >= 0.0f;
}

}  // namespace

// ---- Facing an object, moving into and out of it ---------------------------------------------------

void MotorPeaton::PasoApostandose()
{
    if (bicho == nullptr) return;
    CalculaPasoGiro(anguloDestino, destino);
    if (DiferenciaAngulos(anguloDestino, destino.angulo) < GRADOS_1) {
        QuitaGiro();
        SetEstado(EP_APOSTADO);
        PonAnimacionMotor(animApostado, 0);
        bicho->SetEstadoFisico(FST_APOSTADO_ESQUINA);
        estado = MOV_TERMINADO;
    }
    AplicaGiro();
}

void MotorPeaton::PasoApostadoVolviendo() { PasoMovimientoObjeto(false); }

void MotorPeaton::PasoApostadoSaliendo() { PasoMovimientoObjeto(true); }

void MotorPeaton::PasoMovimientoObjeto(bool entrando)
{
    if (bicho == nullptr) return;
    // The last tick of the count ends the move; a count that was never set ends it at once rather
    // than never.
    if (cuentaAnimacion-- <= 1) {
        if (entrando) {
            SetEstado(EP_APOSTADO_FUERA);
            PonAnimacionMotor(animApostadoFuera, 0);
        } else {
            SetEstado(EP_APOSTADO);
            PonAnimacionMotor(animApostado, 0);
            bicho->SetEstadoFisico(FST_APOSTADO_ESQUINA);
            if (poligonoApostado != nullptr) bicho->SetPosicion(posApostado, poligonoApostado, bicho->GetAngulo());
        }
        estado = MOV_TERMINADO;
        return;
    }
    PasoHaciaObjeto();
    destino.pasoAngulo = static_cast<int32_t>(giroApostado);
    destino.angulo = bicho->GetAngulo() + giroApostado;
    if (!IsPasoAceptado(destino)) return;
    AplicaPasoPropuesto(destino);
    AplicaGiroPaso(destino);
}

void MotorPeaton::SetObjetoApostado(const Vector3D& posicion, PoligonoMapa* poligono, int32_t junto, int32_t dentro)
{
    posApostado = posicion;
    poligonoApostado = poligono;
    animApostado = junto;
    animApostadoFuera = dentro;
}

void MotorPeaton::SetMovimientoObjeto(const Punto2D& paso, uint32_t giro)
{
    pasoSalto = paso;
    giroApostado = giro;
}

void MotorPeaton::PasoHaciaObjeto()
{
    destino.dx = pasoSalto.x;
    destino.dy = pasoSalto.y;
    PosicionDesdeDesplazamiento(false);
}

// ---- The move along a wall ---------------------------------------------------------------------

void MotorPeaton::SetMovimientoPared(TramoPoligono* tramo, const Vector3D& objetivo)
{
    tramoEscala = tramo;
    posReferencia = objetivo;
    if (bicho == nullptr || tramo == nullptr || tramo->origen == nullptr) return;
    const Vector3D& posicion = bicho->GetPosicion();
    ladoPared = (objetivo.x - posicion.x) * tramo->dx + (objetivo.y - posicion.y) * tramo->dy > 0.0f ? 1 : 0;
    objetivoIzquierda = IsIzquierda(tramo, objetivo) ? 1 : 0;
    OrientaSegunTramo(tramo);
    const Punto2D a = *tramo->origen;
    const float t = ParametroEnRecta(Punto2D{posicion.x, posicion.y}, a, Direccion(tramo));
    proyeccionPared = Punto2D{a.x + t * tramo->dx, a.y + t * tramo->dy};
}

void MotorPeaton::OrientaSegunTramo(const TramoPoligono* tramo)
{
    const float longitud = std::sqrt(tramo->dx * tramo->dx + tramo->dy * tramo->dy);
    if (!(longitud > 0.0f)) return;
    const float ux = tramo->dx / longitud;
    const float uy = tramo->dy / longitud;
    direccionPared = ladoPared ? Punto2D{ux, uy} : Punto2D{-ux, -uy};
    separacionPared = Punto2D{-uy * SEPARACION_PARED, ux * SEPARACION_PARED};
    anguloDestino = static_cast<uint32_t>(AnguloDeVector(separacionPared.x, separacionPared.y));
}

void MotorPeaton::PasoModo7()
{
    destino.poligono = nullptr;
    destino.dx = destino.dy = 0.0f;
    if (bicho == nullptr || tramoEscala == nullptr || tramoEscala->origen == nullptr) return;
    Punto2D c{proyeccionPared.x + direccionPared.x, proyeccionPared.y + direccionPared.y};
    TramoPoligono* e = tramoEscala;
    const PoligonoMapa* inicial = e->poligono;
    // The edge that holds the advanced wall point, following the wall round its corners.
    for (int32_t vueltas = 0;; ++vueltas) {
        if (vueltas == MAX_TRAMOS_PASO) return;
        TramoPoligono* nuevo = nullptr;
        bool sigue = true;
        if ((e->flags & TRAMO_PARED_CONTINUA) != 0) {
            const Punto2D a = *e->origen;
            const float w = ParametroEnRecta(c, a, Direccion(e));
            if (w >= 0.0f && w <= 1.0f) {
                c = Punto2D{a.x + w * e->dx, a.y + w * e->dy};
                break;
            }
            nuevo = Contiguo(e, w > 1.0f);
            sigue = (w > 1.0f) == (ladoPared != 0);
        } else {
            TramoPoligono* gemelo = e->gemelo;
            nuevo = gemelo != nullptr ? Contiguo(gemelo, ladoPared != 0) : nullptr;
        }
        if (nuevo == nullptr || nuevo->origen == nullptr) return;
        OrientaSegunTramo(nuevo);
        e = nuevo;
        // Turning back into the polygon the tick began in is no way on.
        if (e->vecino == inicial) return;
        if (!sigue) break;
    }
    tramoEscala = e;
    const Punto2D a = *e->origen;
    const Punto2D d = Direccion(e);
    const float t = ParametroEnRecta(c, a, d);
    proyeccionPared = Punto2D{a.x + t * d.x, a.y + t * d.y};
    anguloDestino = static_cast<uint32_t>(AnguloDeVector(separacionPared.x, separacionPared.y));
    PoligonoMapa* poligono = e->poligono;
    if (poligono == nullptr || poligono->geometria == nullptr) return;
    // The room in front of the wall: all of the offset, or 0.95 of what a thin polygon leaves.
    float k = poligono->CruceRecta(proyeccionPared, separacionPared, nullptr);
    if (!(k > 0.0f)) return;
    k = k >= 1.0f ? 1.0f : k * 0.95f;
    const Vector3D posicion = bicho->GetPosicion();
    const Vector3D fin{proyeccionPared.x + k * separacionPared.x, proyeccionPared.y + k * separacionPared.y,
                       posicion.z};
    PoligonoMapa* alcanzado = poligono;
    Vector3D punto = fin;
    if (PoligonoMapa* suelo = bicho->GetPoligono(); suelo != nullptr && suelo->geometria != nullptr) {
        alcanzado = nullptr;
        suelo->geometria->IsCaminoLibre(posicion, fin, suelo, LIMITE_ALTURA, LIMITE_ALTURA, &alcanzado, &punto,
                                        nullptr);
    }
    const float u = ParametroEnRecta(Punto2D{punto.x, punto.y}, a, d);
    proyeccionPared = Punto2D{a.x + u * d.x, a.y + u * d.y};
    destino.poligono = alcanzado;
    destino.destino = punto;
    destino.destino.z = medidas_peaton::AlturaEn(alcanzado, punto.x, punto.y, posicion.z);
    destino.dx = punto.x - posicion.x;
    destino.dy = punto.y - posicion.y;
}

void MotorPeaton::QuedaPegadoAPared()
{
    SetEstado(EP_PEGADO_PARED);
    movimientoLibre = 0;
    peticion.PonCapa2(0);
    peticion.PonBase(BASE_PEGADO_PARED);
    if (bicho != nullptr) bicho->SetEstadoFisico(FST_PEGADO_PARED);
    estado = MOV_TERMINADO;
}

void MotorPeaton::PasoParedGirando()
{
    if (bicho == nullptr) return;
    CalculaPasoGiro(anguloDestino, destino);
    if (DiferenciaAngulos(anguloDestino, destino.angulo) < GRADOS_1) {
        QuitaGiro();
        QuedaPegadoAPared();
    }
    AplicaGiro();
}

void MotorPeaton::PasoParedMoviendo()
{
    if (bicho == nullptr) return;
    PoligonoMapa* dejado = bicho->GetPoligono();
    const float antes = Distancia2D2(posReferencia, proyeccionPared);
    PasoModo7();
    CalculaPasoGiro(anguloDestino, destino);
    if (destino.poligono != dejado && tramoEscala != nullptr)
        objetivoIzquierda = IsIzquierda(tramoEscala, posReferencia) ? 1 : 0;
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    const float despues = Distancia2D2(posReferencia, proyeccionPared);
    if (despues < RADIO_LLEGADA2 || (despues > antes && objetivoIzquierda != 0)) {
        QuedaPegadoAPared();
        return;
    }
    AplicaGiroPaso(destino);
    AplicaPasoPropuesto(destino);
    // Onto a transfer polygon from one that is not: carried through the transfer. Coming from
    // another transfer polygon, the character was carried already.
    PoligonoMapa* nuevo = bicho->GetPoligono();
    DestinoTransferMundo transfer;
    if (nuevo == dejado || !IsPoligonoCambioEscenario(nuevo) || IsPoligonoCambioEscenario(dejado) ||
        !GetDestinoTransferMundo(nuevo, transfer))
        return;
    const int32_t escena = GetIndiceEscenarioPoligono(transfer.poligono);
    if (!bicho->Desplaza(transfer.posicion, transfer.angulo, escena >= 0 ? escena : bicho->GetEscenario(),
                         transfer.poligono, 1))
        return;
    marcaCambioEscenario |= 1;
    ticksCambioEscenario = 2;
    poligonoCambioEscenario = bicho->GetPoligono();
    PonPosturaNormal();
}

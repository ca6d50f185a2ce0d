// Hanging from a cable and moving along it hand over hand: the hanging height, the nearest point of
// the cable, the step of a tick, the turn round, the pass onto a linked cable, taking hold from the
// ground and the pad-driven moves along the cable. The cable itself (heights, sag, links, who is on
// it) is the `Cable`'s; the motor only asks it.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr float PASO_CABLE = 2.0f;  // units a tick along the cable
constexpr float LLEGADA2_CABLE = 4.0f;  // within 2 units of the end node
constexpr uint32_t GIRO_CABLE = 119304647u;  // 10 degrees a tick
constexpr uint32_t MEDIA_VUELTA_CABLE = 0x80000000u;
constexpr uint32_t CUARTO_VUELTA_CABLE = 0x40000000u;
constexpr int32_t CODIGO_AVANZA_CABLE = 38;  // layer 3
constexpr int32_t CODIGO_QUIETO_CABLE = 14;  // layer 4
constexpr int32_t CODIGO_GIRO_CABLE = 11;  // layer 2
// Where the polygon under a step on the cable is looked for: this far above the step.
constexpr float SUBIDA_POLIGONO_CABLE = 50.0f;

const NodoCable& Primero(const Cable& c) { return c.nodos.front(); }
const NodoCable& Ultimo(const Cable& c) { return c.nodos[static_cast<size_t>(c.numNodos - 1)]; }

bool CableUsable(const Cable* c)
{
    return c != nullptr && c->numNodos >= 2 && c->nodos.size() >= static_cast<size_t>(c->numNodos);
}

// The parameter of (x, y) on the horizontal line from the first node to the last.
float ParametroEnCable(const Cable& c, float x, float y)
{
    const NodoCable& a = Primero(c);
    const NodoCable& b = Ultimo(c);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float l2 = dx * dx + dy * dy;
    return l2 > 0.0f ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0.0f;
}

float Distancia2Plana(float ax, float ay, float bx, float by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

PoligonoMapa* PoligonoSegmento(PoligonoMapa* desde, const Vector3D& origen, const Vector3D& hacia)
{
    if (desde == nullptr || desde->geometria == nullptr) return nullptr;
    return desde->geometria->GetPoligonoSegmento(Punto2D{origen.x, origen.y}, Punto2D{hacia.x, hacia.y}, desde);
}

}  // namespace

uint32_t MotorPeaton::RumboCable(const Cable& cable, bool haciaPrimero)
{
    const NodoCable& hacia = haciaPrimero ? Primero(cable) : Ultimo(cable);
    const NodoCable& desde = haciaPrimero ? Ultimo(cable) : Primero(cable);
    return static_cast<uint32_t>(AnguloDeVector(hacia.x - desde.x, hacia.y - desde.y));
}

float MotorPeaton::AlturaColgadoCable(const Vector3D& punto) const
{
    Vector3D enCable = punto;
    if (cableEnUso != nullptr) cableEnUso->GetAltura(enCable, false);
    return enCable.z - alturaNormal;
}

void MotorPeaton::PuntoCercanoCable(const Cable& cable, Vector3D& punto, PoligonoMapa*& poligono)
{
    const Vector3D& p = bicho->GetPosicion();
    const float t = ParametroEnCable(cable, p.x, p.y);
    const NodoCable& a = Primero(cable);
    const NodoCable& b = Ultimo(cable);
    if (t > 1.0f) {
        punto = {b.x, b.y, p.z};
        poligono = b.poligono;
    } else if (t < 0.0f) {
        punto = {a.x, a.y, p.z};
        poligono = a.poligono;
    } else {
        punto = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), p.z};
        poligono = PoligonoSegmento(bicho->GetPoligono(), p, punto);
    }
    Vector3D subida;
    bicho->GetDesplazamientoAnimacion(ANIM_SAL_PALO_POR_ARRIBA, subida);
    punto.z -= subida.z;
}

void MotorPeaton::PasoEnCable()
{
    const Cable& c = *cableEnUso;
    const NodoCable& nodo = haciaPrimerNodo ? Primero(c) : Ultimo(c);
    const Vector3D& p = bicho->GetPosicion();
    float vx = nodo.x - p.x, vy = nodo.y - p.y;
    const float d2 = vx * vx + vy * vy;
    if (d2 > 0.000001f) {
        const float k = PASO_CABLE / std::sqrt(d2);
        vx *= k;
        vy *= k;
    } else {
        vx = vy = 0.0f;
    }
    Vector3D q{p.x + vx, p.y + vy, p.z};
    const float t = ParametroEnCable(c, q.x, q.y);
    if (t < 0.0f || t > 1.0f) {
        const NodoCable& fin = t < 0.0f ? Primero(c) : Ultimo(c);
        q.x = fin.x;
        q.y = fin.y;
        vx = vy = 0.0f;
    }
    q.z = AlturaColgadoCable(q);
    destino.destino = q;
    destino.dx = vx;
    destino.dy = vy;
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    PoligonoMapa* suelo = PoligonoSegmento(bicho->GetPoligono(), p, q);
    PoligonoMapa* base = suelo != nullptr ? suelo : bicho->GetPoligono();
    PoligonoMapa* bajo = base != nullptr && base->geometria != nullptr
                             ? base->geometria->GetPoligonoBajoPunto(q.x, q.y, q.z + SUBIDA_POLIGONO_CABLE)
                             : nullptr;
    destino.poligono = bajo != nullptr ? bajo : base;
}

bool MotorPeaton::PasaACableEnlazado()
{
    Cable* otro = haciaPrimerNodo ? cableEnUso->cableInicio : cableEnUso->cableFin;
    if (!CableUsable(otro)) return false;
    const uint8_t porPrimero = haciaPrimerNodo ? cableEnUso->inicioUnidoPorPrimero : cableEnUso->finUnidoPorPrimero;
    haciaPrimerNodo = porPrimero ? 0 : 1;
    cableEnUso->QuitaBicho(bicho);
    cableEnUso = otro;
    const uint32_t rumbo = RumboCable(*otro, haciaPrimerNodo != 0);
    anguloDestino = rumbo;
    bicho->SetAngulo(rumbo);
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    PuntoCercanoCable(*otro, punto, poligono);
    punto.z = AlturaColgadoCable(punto);
    destino.destino = punto;
    destino.poligono = poligono != nullptr ? poligono : bicho->GetPoligono();
    destino.angulo = rumbo;
    destino.pasoAngulo = 0;
    otro->AnadeBicho(bicho);
    return true;
}

void MotorPeaton::ParaEnCable()
{
    destino.dx = destino.dy = 0.0f;
    SetEstado(EP_BARRA_QUIETO);
    movimientoLibre = 0;
    peticion.PonCapa2(0);
    peticion.PonBase(CODIGO_QUIETO_CABLE);
    PonAnimacionMotor(ANIM_PARAR_EN_BARRA, -1);
    bicho->SetEstadoFisico(FST_PASANDO_CABLE);
    estado = MOV_TERMINADO;
}

void MotorPeaton::GiraEnCable(bool haciaPrimero, int32_t estadoGiro, bool quitaCapa3)
{
    velocidadGiro = GIRO_CABLE;
    haciaPrimerNodo = haciaPrimero ? 1 : 0;
    anguloDestino = RumboCable(*cableEnUso, false) + (haciaPrimero ? MEDIA_VUELTA_CABLE : 0u);
    SetEstado(estadoGiro);
    peticion.PonGiro(CODIGO_GIRO_CABLE, MEDIA_VUELTA_CABLE);
    peticion.PonBase(0);
    if (quitaCapa3) peticion.PonCapa2(0);
    estado = MOV_EN_CURSO;
}

void MotorPeaton::TerminaGiroCable()
{
    bicho->SetAngulo(anguloDestino);
    QuitaGiro();
    peticion.PonBase(CODIGO_QUIETO_CABLE);
    estado = MOV_TERMINADO;
}

bool MotorPeaton::CableIrAComun(const Vector3D* punto, int32_t estadoMarcha, int32_t estadoGiro)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_BARRA || bicho == nullptr || punto == nullptr || !CableUsable(cableEnUso)) {
        FinalizaMovimiento();
        return false;
    }
    QuitaAnimacionMotor();
    if (estadoPeaton == EP_BARRA_GIRANDO || estadoPeaton == EP_BARRA_GIRANDO_2) TerminaGiroCable();
    const Cable& c = *cableEnUso;
    const float t = ParametroEnCable(c, punto->x, punto->y);
    const NodoCable& a = Primero(c);
    const NodoCable& b = Ultimo(c);
    Vector3D objetivo;
    if (t >= 1.0f) {
        objetivo = {b.x, b.y, b.z};
    } else if (t > 0.0f) {
        objetivo = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), punto->z};
    } else {
        objetivo = {a.x, a.y, a.z};
    }
    posReferencia = objetivo;
    const Vector3D& p = bicho->GetPosicion();
    const bool estadoRecorre = estadoMarcha == EP_BARRA_HACIA_EXTREMO;
    bool alPrimero;
    if (objetivo.x != p.x || objetivo.y != p.y) {
        alPrimero = (b.x - a.x) * (objetivo.x - p.x) + (b.y - a.y) * (objetivo.y - p.y) < 0.0f;
        if (alPrimero == (haciaPrimerNodo != 0)) {
            SetEstado(estadoMarcha);
            peticion.PonCapa2(CODIGO_AVANZA_CABLE);
            estado = MOV_EN_CURSO;
            return true;
        }
    } else {
        alPrimero = p.x == a.x && p.y == a.y;
        if (alPrimero == (haciaPrimerNodo != 0)) {
            ParaEnCable();
            return true;
        }
    }
    GiraEnCable(alPrimero, estadoGiro, estadoRecorre);
    return true;
}

bool MotorPeaton::CableIrA(const Vector3D* punto)
{
    return CableIrAComun(punto, EP_BARRA_HACIA_EXTREMO, EP_BARRA_GIRANDO);
}

bool MotorPeaton::CableIrA2(const Vector3D* punto)
{
    return CableIrAComun(punto, EP_BARRA_HACIA_PUNTO, EP_BARRA_GIRANDO_2);
}

bool MotorPeaton::IsEnCableSobreTransitable()
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    return actividad == ACT_BARRA && p != nullptr && p->IsTransitable();
}

// ---- Turning round and moving along --------------------------------------------------------------

namespace {

// The heading one step of `giro` the negative way toward `objetivo`, stopping on it when the step
// crosses it.
uint32_t PasoGiroNegativo(uint32_t rumbo, uint32_t objetivo, uint32_t giro)
{
    const uint32_t siguiente = rumbo - giro;
    const int32_t antes = static_cast<int32_t>(rumbo - objetivo);
    const int32_t despues = static_cast<int32_t>(siguiente - objetivo);
    if (DiferenciaAngulos(siguiente, objetivo) < CUARTO_VUELTA_CABLE &&
        ((antes >= 0) != (despues >= 0) || despues == 0))
        return objetivo;
    return siguiente;
}

}  // namespace

void MotorPeaton::PasoBarraGirando()
{
    if (bicho == nullptr || !CableUsable(cableEnUso)) return;
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    destino.dx = destino.dy = 0.0f;
    destino.angulo = PasoGiroNegativo(bicho->GetAngulo(), anguloDestino, velocidadGiro);
    destino.pasoAngulo = destino.angulo - bicho->GetAngulo();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(destino.angulo, anguloDestino) <= GRADO_BINARIO) {
        QuitaGiro();
        if (finPendiente) {
            AplicaGiro();
            FinalizaMovimiento();
            return;
        }
        const bool recorre = estadoPeaton == EP_BARRA_GIRANDO;
        SetEstado(recorre ? EP_BARRA_HACIA_EXTREMO : EP_BARRA_HACIA_PUNTO);
        if (recorre) peticion.PonBase(CODIGO_QUIETO_CABLE);
        peticion.PonCapa2(CODIGO_AVANZA_CABLE);
    }
    AplicaGiro();
}

void MotorPeaton::PasoBarraGirando2() { PasoBarraGirando(); }

void MotorPeaton::PasoBarraHaciaExtremo()
{
    if (bicho == nullptr || !CableUsable(cableEnUso)) return;
    PasoEnCable();
    if (HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    const NodoCable& e = haciaPrimerNodo ? Primero(*cableEnUso) : Ultimo(*cableEnUso);
    const Vector3D& p = bicho->GetPosicion();
    const float dPaso = Distancia2Plana(destino.destino.x, destino.destino.y, e.x, e.y);
    const float dAhora = Distancia2Plana(p.x, p.y, e.x, e.y);
    if (dPaso <= LLEGADA2_CABLE || dPaso > dAhora) {
        if (!PasaACableEnlazado()) ParaEnCable();
    }
    AplicaPaso();
}

void MotorPeaton::PasoBarraHaciaPunto()
{
    if (bicho == nullptr || !CableUsable(cableEnUso)) return;
    PasoEnCable();
    if (HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    const Vector3D& p = bicho->GetPosicion();
    const Vector3D& e = posReferencia;
    const float dPaso = Distancia2Plana(destino.destino.x, destino.destino.y, e.x, e.y);
    const float dAhora = Distancia2Plana(p.x, p.y, e.x, e.y);
    if (dPaso <= LLEGADA2_CABLE || dPaso > dAhora) {
        Vector3D q{e.x, e.y, 0.0f};
        q.z = AlturaColgadoCable(q);
        destino.destino = q;
        PoligonoMapa* base = bicho->GetPoligono();
        PoligonoMapa* bajo = base != nullptr && base->geometria != nullptr
                                 ? base->geometria->GetPoligonoBajoPunto(q.x, q.y, q.z + SUBIDA_POLIGONO_CABLE)
                                 : nullptr;
        if (bajo != nullptr) destino.poligono = bajo;
        ParaEnCable();
    }
    AplicaPaso();
}

// ---- Taking hold from the ground ----------------------------------------------------------------

bool MotorPeaton::EmpiezaCuelgaDeCable(Cable* cable, Bicho* entidad)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_LIBRE || bicho == nullptr || !CableUsable(cable)) {
        FinalizaMovimiento();
        return false;
    }
    if (entidad != nullptr) {
        const VolumenColision* v = bicho->GetVolumenColision();
        if (v == nullptr || v->GetTipo() != VOLUMEN_CILINDRO || entidad->GetPoligono() == nullptr) {
            FinalizaMovimiento();
            return false;
        }
    }
    QuitaAnimacionMotor();
    cableEnUso = cable;
    const Vector3D& p0 = bicho->GetPosicion();
    const NodoCable& a = Primero(*cable);
    const NodoCable& b = Ultimo(*cable);
    const auto d3 = [&](const NodoCable& n) {
        return (n.x - p0.x) * (n.x - p0.x) + (n.y - p0.y) * (n.y - p0.y) + (n.z - p0.z) * (n.z - p0.z);
    };
    haciaPrimerNodo = d3(b) < d3(a) ? 1 : 0;
    if (entidad != nullptr) ColocaEnPunto(entidad->GetPosicion(), entidad->GetPoligono());
    const NodoCable& lejano = haciaPrimerNodo ? a : b;
    const uint32_t encara = medidas_peaton::RumboHacia(bicho->GetPosicion(), Vector3D{lejano.x, lejano.y, lejano.z});
    if (DiferenciaAngulos(bicho->GetAngulo(), encara) > GRADO_BINARIO) {
        velocidadGiro = velAngularMax;
        anguloDestino = encara;
        SetEstado(EP_BARRA_GIRANDO_HACIA);
        PideGiroEnSitio(encara);
    } else {
        AgarraCable();
    }
    estado = MOV_EN_CURSO;
    return true;
}

void MotorPeaton::AgarraCable()
{
    SetEstado(EP_BARRA_COLGANDOSE);
    bicho->SetEstadoFisico(FST_PASANDO_CABLE);
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    PuntoCercanoCable(*cableEnUso, punto, poligono);
    if (poligono != nullptr) punto.z = poligono->GetAlturaEn(punto.x, punto.y);
    ColocaEnPunto(punto, poligono != nullptr ? poligono : bicho->GetPoligono());
    PonAnimacionMotor(ANIM_COLGARSE_BARRA, -1);
}

void MotorPeaton::CuelgaDeBarra(Bicho* cable)
{
    Cable* c = cable != nullptr ? GetServiciosCable().GetCableDe(cable) : nullptr;
    EmpiezaCuelgaDeCable(c, c != nullptr ? cable : nullptr);
}

void MotorPeaton::CuelgaDeBarra2(Bicho* cable)
{
    EmpiezaCuelgaDeCable(cable != nullptr ? GetServiciosCable().GetCableDe(cable) : nullptr, nullptr);
}

void MotorPeaton::PasoBarraGirandoHacia()
{
    if (bicho == nullptr || !CableUsable(cableEnUso)) return;
    AvanzaGiro();
    if (DiferenciaAngulos(destino.angulo, anguloDestino) <= GRADO_BINARIO) {
        QuitaGiro();
        AplicaGiro();
        AgarraCable();
        return;
    }
    AplicaGiro();
}

void MotorPeaton::PasoBarraColgandose()
{
    if (bicho == nullptr || !CableUsable(cableEnUso) || --cuentaAnimacion > 0) return;
    const Vector3D& p = bicho->GetPosicion();
    destino.destino = {p.x, p.y, AlturaColgadoCable(p)};
    destino.poligono = bicho->GetPoligono();
    destino.dx = destino.dy = 0.0f;
    cableEnUso->AnadeBicho(bicho);
    SetEstado(EP_BARRA_QUIETO);
    movimientoLibre = 0;
    peticion.PonCapa2(0);
    peticion.PonBase(CODIGO_QUIETO_CABLE);
    QuitaAnimacionMotor();
    bicho->SetEstadoFisico(FST_PASANDO_CABLE);
    estado = MOV_TERMINADO;
    AplicaPaso();
}

// ---- The pad ------------------------------------------------------------------------------------

void MotorPeaton::PadEnCable(uint32_t angulo, float velocidadPedida, bool /*correr*/)
{
    if (actividad != ACT_BARRA || !CableUsable(cableEnUso)) return;
    if (estadoPeaton == EP_BARRA_QUIETO || estadoPeaton == EP_BARRA_QUIETO_2) {
        if ((FlagsEstado() & EPF_ANIMACION_PROPIA) != 0) QuitaAnimacionMotor();
        SetEstado(EP_PAD_BARRA);
        peticion.PonCapa2(CODIGO_AVANZA_CABLE);
    } else if (estadoPeaton != EP_PAD_BARRA) {
        return;
    }
    anguloDestino = angulo;
    velocidadMarcha = velocidadPedida;
    entradaPad = 1;
}

void MotorPeaton::PasoPadBarra()
{
    if (bicho == nullptr || !CableUsable(cableEnUso)) return;
    if (!entradaPad) {
        ParaEnCable();
        return;
    }
    const uint32_t linea = RumboCable(*cableEnUso, false);
    const bool alPrimero = DiferenciaAngulos(anguloDestino, linea) > CUARTO_VUELTA_CABLE;
    anguloDestino = linea;
    if (alPrimero == (haciaPrimerNodo != 0)) {
        PasoEnCable();
        const NodoCable& e = haciaPrimerNodo ? Primero(*cableEnUso) : Ultimo(*cableEnUso);
        const Vector3D& p = bicho->GetPosicion();
        const float dPaso = Distancia2Plana(destino.destino.x, destino.destino.y, e.x, e.y);
        if (dPaso <= LLEGADA2_CABLE || dPaso > Distancia2Plana(p.x, p.y, e.x, e.y)) {
            if (!PasaACableEnlazado()) {
                destino.dx = destino.dy = 0.0f;
                ParaEnCable();
            }
        }
        AplicaPaso();
    } else {
        GiraEnCable(alPrimero, EP_PAD_BARRA_GIRANDO, true);
    }
    entradaPad = 0;
}

void MotorPeaton::PasoPadBarraGirando()
{
    if (bicho == nullptr) return;
    const uint32_t rumbo = bicho->GetAngulo();
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    if (rumbo != anguloDestino) {
        const uint32_t siguiente = rumbo - velocidadGiro;
        const int32_t antes = static_cast<int32_t>(rumbo - anguloDestino);
        const int32_t despues = static_cast<int32_t>(siguiente - anguloDestino);
        const bool cruza = (antes > 0) != (despues > 0) || despues == 0;
        if (DiferenciaAngulos(siguiente, anguloDestino) >= CUARTO_VUELTA_CABLE || !cruza) {
            destino.angulo = siguiente;
            destino.pasoAngulo = siguiente - rumbo;
            AplicaGiro();
            return;
        }
    }
    destino.angulo = anguloDestino;
    destino.pasoAngulo = 0;
    QuitaGiro();
    bicho->SetAngulo(anguloDestino);
    if (finPendiente) {
        FinalizaMovimiento();
    } else {
        ParaEnCable();
    }
    AplicaGiro();
}

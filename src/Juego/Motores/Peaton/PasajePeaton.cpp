// Walking through a map passage: the legs of a route that end beyond an edge of the floor
// polygon. The character walks to the passage point like a point walk, and is put across the
// edge into the neighbouring polygon (the far polygon) when it reaches the edge, or at once when
// it already stands there. The edge in use is `pasoEnUso`; round solid occupants the walk may
// follow one of its tracks (`carrilPaso`), the stretches of the edge that border the convex
// pieces of its polygon.
//
// The handlers: EP_GIRANDO_HACIA_PASO turns toward the passage point while stepping, then
// EP_ANDANDO_POR_PASO walks there; round occupants EP_GIRANDO_HACIA_PASO_ESQUIVANDO turns in place,
// then EP_ANDANDO_POR_PASO_ESQUIVANDO walks the corners of `puntosRuta`. A step that crosses the
// passage ends the walk in the far polygon (`CompletaCruce`), arrived.
#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/CeldasPeaton.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "base/AngulosBinarios.h"
#include "base/CListaProtegida.h"

using namespace celdas_peaton;

namespace {

using medidas_peaton::AlturaEn;
using medidas_peaton::AlturaVolumen;
using medidas_peaton::Distancia2;
using medidas_peaton::Grados;
using medidas_peaton::IsMasAlla;
using medidas_peaton::RumboHacia;

constexpr uint32_t GRADOS_1 = Grados(1.0);
constexpr uint32_t GRADOS_8 = Grados(8.0);
constexpr uint32_t GRADOS_15 = Grados(15.0);
constexpr uint32_t GRADOS_60 = Grados(60.0);
constexpr uint32_t GRADOS_91 = Grados(91.0);
constexpr float LIMITE_ALTURA = 10.0f;
constexpr float RADIO_PASO = 2.0f;  // how near the passage counts as at it
constexpr float RADIO_LLEGADA2 = 4.0f;  // 2 units, squared
constexpr float CRUCE_MINIMO = 0.02f;  // a crossing never lands on an end of the edge
constexpr float CRUCE_MAXIMO = 0.98f;
constexpr float FACTOR_REINTENTO = 0.8f;
constexpr float RADIO_OTROS = 12.0f;  // the circle of anything without a pedestrian motor
constexpr float AMPLIACION_PASO = 1.15f;  // the circle a creature clears the passage by
constexpr float PASO_CUBIERTO_INICIO = 0.05f;  // the clear points of a wholly covered passage
constexpr float PASO_CUBIERTO_FIN = 0.95f;

float Distancia2(Punto2D a, Punto2D b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The segment a passage walk crosses: the edge itself, or one of its tracks.
struct SegmentoPaso {
    Punto2D inicio;
    Punto2D direccion;
};

bool GetSegmentoPaso(const TramoPoligono* tramo, int32_t carril, SegmentoPaso& s)
{
    if (tramo == nullptr || tramo->origen == nullptr) return false;
    if (carril >= 0) {
        if (static_cast<size_t>(carril) >= tramo->subtramos.size()) return false;
        const SubtramoPieza& sub = tramo->subtramos[static_cast<size_t>(carril)];
        s.inicio = sub.inicio;
        s.direccion = Punto2D{sub.fin.x - sub.inicio.x, sub.fin.y - sub.inicio.y};
        return true;
    }
    s.inicio = *tramo->origen;
    s.direccion = Punto2D{tramo->dx, tramo->dy};
    return true;
}

// Whether the edge can be passed round occupants: it has the stretches by convex piece a route
// picks its track from or, where no data divided the polygon, a free stretch the wall-section
// builder left on it (an edge a solid wholly covers has none).
bool TieneCarriles(const TramoPoligono* tramo)
{
    return !tramo->subtramos.empty() || (tramo->tramosPared != nullptr && !tramo->tramosPared->empty());
}

Punto2D PuntoDe(const SegmentoPaso& s, float t)
{
    return Punto2D{s.inicio.x + t * s.direccion.x, s.inicio.y + t * s.direccion.y};
}

}  // namespace

// ---- The requests ---------------------------------------------------------------------------------

// What both requests check and set first: false when the request is refused (already given up).
bool MotorPeaton::PreparaPeticionPaso(const PosMundo* punto, TramoPoligono* tramo, float velocidadPedida,
                                      uint32_t opciones)
{
    finPendiente = 0;
    if (punto == nullptr || bicho == nullptr || actividad != ACT_LIBRE || tramo == nullptr ||
        tramo->vecino == nullptr || !(velocidadPedida > 0.0f)) {
        FinalizaMovimiento();
        return false;
    }
    corriendo = modoSuelo == SUELO_ANIMAL ? 0 : static_cast<uint8_t>(opciones & 0x1);
    pideApartarse = (opciones & 0x8) ? 0 : 1;
    if ((FlagsEstado() & EPF_ANIMACION_PROPIA) || (modoSuelo == SUELO_AGUA && estadoPeaton != EP_FINALIZANDO))
        QuitaAnimacionMotor();
    if (tramo->poligono != bicho->GetPoligono()) {
        FinalizaMovimiento();
        return false;
    }
    return true;
}

void MotorPeaton::SigueCamino(const PosMundo* punto, TramoPoligono* tramo, float velocidadPedida,
                              const Vector3D* siguiente, uint32_t opciones)
{
    if (inmovilizado) return;
    if (!PreparaPeticionPaso(punto, tramo, velocidadPedida, opciones)) return;
    pasoEnUso = tramo;
    carrilPaso = -1;
    posReferencia = Vector3D{punto->x, punto->y, punto->z};
    float t = 0.0f;
    if (IsEnPaso(t)) {
        CruzaAhora(t);
        return;
    }
    const Vector3D posicion = bicho->GetPosicion();
    puntoPaso = posReferencia;
    tieneSalidaPaso = siguiente != nullptr ? 1 : 0;
    if (siguiente != nullptr) puntoSalidaPaso = *siguiente;
    puntos.VaciaLiberando();
    puntos.Anade(new Vector3D(posReferencia));
    RodeaBichos(bicho->GetPoligono(), posicion);
    // The stored point beyond the passage leans the walk into its turn, even when none came now.
    if (puntos.GetCuenta() < 2)
        flagRuta = GetLadoGiroSiguiente(&puntoSalidaPaso);
    else
        flagRuta = LadoRodeo();
    velocidadMarcha = velocidadPedida;
    velocidadGiro = corriendo ? GRADOS_15 : GRADOS_8;
    if (estadoPeaton != EP_NORMAL) indicadorPuerta = 0;
    ReiniciaPeticionAndar(opciones);
    pasoSuavizado = 1;
    anguloDestino = RumboHacia(posicion, posReferencia);
    ArrancaAndar(opciones, EP_GIRANDO_HACIA_PASO, EP_ANDANDO_POR_PASO);
    // A turn in place starts without blending; the start-walking turn keeps it.
    if (estadoPeaton == EP_GIRANDO_HACIA_PASO && !giroAnimado) pasoSuavizado = 0;
}

void MotorPeaton::SigueCaminoEntreOcupantes(const PosMundo* punto, TramoPoligono* tramo, float velocidadPedida,
                                            const Vector3D* siguiente, uint32_t opciones, int32_t carril)
{
    if (inmovilizado) return;
    finPendiente = 0;
    bool apto = tramo != nullptr && TieneCarriles(tramo) &&
                (carril == -1 || (carril >= 0 && static_cast<size_t>(carril) < tramo->subtramos.size()));
    if (apto && bicho != nullptr) {
        Desplazamiento aqui;
        aqui.destino = bicho->GetPosicion();
        aqui.poligono = bicho->GetPoligono();
        aqui.angulo = bicho->GetAngulo();
        apto = !HayObstaculoEnDestino(&aqui);
    }
    if (!apto) {
        FinalizaMovimiento();
        return;
    }
    if (!PreparaPeticionPaso(punto, tramo, velocidadPedida, opciones)) return;
    velocidadGiro = velAngularMax;
    const Vector3D posicion = bicho->GetPosicion();
    pasoEnUso = tramo;
    carrilPaso = carril;
    solidoRodeado.Vacia();
    puntosRuta.VaciaLiberando();
    puntosRuta.Anade(new Vector3D{punto->x, punto->y, punto->z});
    if (!CaminoEsquivando(tramo->poligono, posicion)) {
        FinalizaMovimiento();
        return;
    }
    posReferencia = *CLista<Vector3D*>::Valor(puntosRuta.GetUltimo());
    float t = 0.0f;
    if (IsEnPaso(t)) {
        CruzaAhora(t);
        return;
    }
    velocidadMarcha = velocidadPedida;
    velocidadGiro = corriendo ? GRADOS_15 : GRADOS_8;
    if (puntosRuta.GetCuenta() < 2)
        flagRuta = GetLadoGiroSiguiente(siguiente);
    else
        flagRuta = LadoRodeo();
    if (estadoPeaton != EP_NORMAL) indicadorPuerta = 0;
    ReiniciaPeticionAndar(opciones);
    pasoSuavizado = 1;
    if (capacidades & CAP_COMIENZA_ANDAR_GIRO) {
        anguloDestino = RumboHacia(posicion, posReferencia);
        if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) > GRADOS_91 &&
            (((opciones & 0x4) && enMarcha) || !corriendo)) {
            IniciaArranqueD();
            PideGiroAlAndar(anguloDestino);
            estado = MOV_EN_CURSO;
            return;
        }
    }
    SetEstado(EP_ANDANDO_POR_PASO_ESQUIVANDO);
    EntraMarcha();
    peticion.Aplica();
    estado = MOV_EN_CURSO;
}

// The character already at the passage is put across now. The destination is tested before
// anything moves: a crossing the motor refuses leaves the character where it stood.
bool MotorPeaton::CruzaAhora(float t)
{
    llegoAPoligono = 1;
    ColocaDestinoEnCruce(t);
    if (!IsDestinoValido(&destino)) {
        FinalizaMovimiento();
        return false;
    }
    CompletaCruce();
    PonEstadoFinalizando();
    return true;
}

// ---- The crossing --------------------------------------------------------------------------------

bool MotorPeaton::IsEnPaso(float& t) const
{
    t = 0.0f;
    SegmentoPaso s;
    if (bicho == nullptr || !GetSegmentoPaso(pasoEnUso, carrilPaso, s)) return false;
    const Vector3D& p = bicho->GetPosicion();
    const float wx = p.x - s.inicio.x;
    const float wy = p.y - s.inicio.y;
    const float largo2 = s.direccion.x * s.direccion.x + s.direccion.y * s.direccion.y;
    if (!(largo2 > 0.0f)) return wx * wx + wy * wy < RADIO_PASO * RADIO_PASO;
    const float escalar = wx * s.direccion.x + wy * s.direccion.y;
    // The side distance is measured whatever the projection: a character square off the start
    // point is as far from the edge as it stands.
    float lateral = (wx * s.direccion.y - wy * s.direccion.x) / std::sqrt(largo2);
    if (escalar != 0.0f) t = escalar / largo2;
    if (!std::isfinite(t)) t = 0.0f;
    if (!std::isfinite(lateral)) lateral = 0.0f;
    if (t >= 0.0f && t <= 1.0f) return std::fabs(lateral) < RADIO_PASO;
    const Punto2D extremo = t > 1.0f ? PuntoDe(s, 1.0f) : s.inicio;
    return Distancia2(Punto2D{p.x, p.y}, extremo) < RADIO_PASO * RADIO_PASO;
}

void MotorPeaton::ColocaDestinoEnCruce(float t)
{
    SegmentoPaso s;
    if (bicho == nullptr || pasoEnUso == nullptr || !GetSegmentoPaso(pasoEnUso, carrilPaso, s)) return;
    if (t >= 1.0f)
        t = CRUCE_MAXIMO;
    else if (t <= 0.0f)
        t = CRUCE_MINIMO;
    Punto2D punto = PuntoDe(s, t);
    PoligonoMapa* lejano = pasoEnUso->vecino;
    if (lejano != nullptr) lejano->AcercaAlCentro(punto.x, punto.y);
    const Vector3D& p = bicho->GetPosicion();
    destino.poligono = lejano;
    destino.destino = Vector3D{punto.x, punto.y, AlturaEn(lejano, punto.x, punto.y, p.z)};
    destino.dx = punto.x - p.x;
    destino.dy = punto.y - p.y;
}

void MotorPeaton::PuntoCruce(float t)
{
    ColocaDestinoEnCruce(t);
    CompletaCruce();
}

void MotorPeaton::CompletaCruce()
{
    if (!llegoAPoligono || bicho == nullptr || pasoEnUso == nullptr) return;
    PoligonoMapa* lejano = pasoEnUso->vecino;
    if (lejano != nullptr && destino.poligono != lejano) {
        float a =
            lejano->CruceRectaB(Punto2D{posReferencia.x, posReferencia.y}, Punto2D{destino.dx, destino.dy}, nullptr);
        if (a < 0.0f) a = 0.0f;
        destino.poligono = lejano;
        destino.destino.x = posReferencia.x + a * 0.5f * destino.dx;
        destino.destino.y = posReferencia.y + a * 0.5f * destino.dy;
        destino.destino.z = lejano->GetAlturaEn(destino.destino.x, destino.destino.y);
    }
    const Punto2D movimiento{destino.destino.x - posReferencia.x, destino.destino.y - posReferencia.y};
    const float libre = FraccionLibre(destino, movimiento);
    if (libre < 1.0f) {
        const Vector3D& p = bicho->GetPosicion();
        destino.destino.x = posReferencia.x + 0.5f * libre * movimiento.x;
        destino.destino.y = posReferencia.y + 0.5f * libre * movimiento.y;
        destino.destino.z = AlturaEn(destino.poligono, destino.destino.x, destino.destino.y, destino.destino.z);
        destino.dx = destino.destino.x - p.x;
        destino.dy = destino.destino.y - p.y;
    }
    AplicaPaso();
}

float MotorPeaton::FraccionLibre(const Desplazamiento& paso, Punto2D movimiento)
{
    if (bicho == nullptr || bicho->GetVolumenColision() == nullptr || bicho->GetPoligono() == nullptr) return 1.0f;
    if (actividad == ACT_MONTADO || actividad == ACT_HABITACULO) return 1.0f;
    CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso();
    if (bichos == nullptr) return 1.0f;
    const PoligonoMapa* suelo = paso.poligono != nullptr ? paso.poligono : bicho->GetPoligono();
    const GeometriaEscenario* escena = suelo->geometria;
    const float zPaso = paso.destino.z;
    const float alturaPropia = AlturaVolumen(bicho);
    const Punto2D inicio{posReferencia.x, posReferencia.y};
    float menor = 1.0f;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* otro = it.iterador.Actual();
        if (otro == nullptr || otro == bicho || otro->GetPoligono() == nullptr ||
            otro->GetPoligono()->geometria != escena)
            continue;
        VolumenColision* volumen = otro->GetVolumenColision();
        if (volumen == nullptr) continue;
        // Only what shares the step's height band: not a character on a bridge above.
        const float zOtro = otro->GetPosicion().z;
        if (!(zOtro + volumen->GetAltura() >= zPaso && alturaPropia + zPaso >= zOtro)) continue;
        float parametros[2] = {0.0f, 0.0f};
        CruceArista aristas[2];
        const int32_t cruce = IntersectaSegmentoVolumen(inicio, movimiento, *volumen, otro->GetPosicion(),
                                                        static_cast<int32_t>(otro->GetAngulo()), parametros, aristas);
        if (cruce == 0) continue;
        const float entrada = cruce == 3 ? 0.0f : std::fmax(parametros[0], 0.0f);
        if (entrada < menor) menor = entrada;
    }
    return menor;
}

void MotorPeaton::LimitaPasoAlPoligono()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo == nullptr || destino.poligono == suelo) return;
    const Vector3D& p = bicho->GetPosicion();
    const Punto2D paso{destino.destino.x - p.x, destino.destino.y - p.y};
    float a = suelo->CruceRecta(Punto2D{p.x, p.y}, paso, nullptr);
    if (a < 0.0f) a = 0.0f;
    destino.poligono = suelo;
    destino.destino.x = p.x + 0.5f * a * paso.x;
    destino.destino.y = p.y + 0.5f * a * paso.y;
    destino.destino.z = suelo->GetAlturaEn(destino.destino.x, destino.destino.y);
}

void MotorPeaton::PasoAndarHaciaPoligono(bool sinSuavizar)
{
    if (bicho == nullptr) return;
    CalculaPasoAndar(sinSuavizar);
    llegoAPoligono = 0;
    const Vector3D posicion = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D fin{posicion.x + destino.dx, posicion.y + destino.dy, posicion.z};
    Vector3D alcanzado = fin;
    PoligonoMapa* poligono = suelo;
    bool cruza = false;
    if (suelo != nullptr && suelo->geometria != nullptr)
        suelo->geometria->AlcanzaTramo(posicion, fin, suelo, LIMITE_ALTURA, LIMITE_ALTURA, pasoEnUso, &cruza, &poligono,
                                       &alcanzado);
    llegoAPoligono = cruza && pasoEnUso != nullptr ? 1 : 0;
    destino.destino = alcanzado;
    destino.poligono = poligono;
    destino.destino.z = AlturaEn(poligono, alcanzado.x, alcanzado.y, posicion.z);
}

// ---- Creatures at the passage ----------------------------------------------------------------------

bool MotorPeaton::IsObstaculoEnPaso(Bicho* otro) { return FiltraObstaculo(otro, true); }

void MotorPeaton::BuscaBichoEnPaso(PoligonoMapa* poligono)
{
    bichoEnDestino = nullptr;
    if (!IsEsquivaActiva() || bicho == nullptr || puntos.IsVacia()) return;
    RejillaColision* rejilla = RejillaDe(poligono);
    if (rejilla == nullptr) return;
    Bicho* hallado = nullptr;
    Vector3D claro;
    RecorreCeldas(*rejilla, CeldasDeTramo(*rejilla, Plano(bicho->GetPosicion()), Plano(puntoPaso)),
                  [&](Bicho* otro, bool) {
                      Vector3D punto;
                      if (!IsObstaculoEnPaso(otro) || !CortaPaso(otro, punto)) return false;
                      hallado = otro;
                      claro = punto;
                      return true;
                  });
    if (hallado == nullptr) return;
    bichoEnDestino = hallado;
    // The clear point takes the target's place at the head of the list.
    *CLista<Vector3D*>::Valor(puntos.GetPrimero()) = claro;
    if (MotorPeaton* suyo = PeatonEnServicio(hallado)) suyo->apartarsePedido = 1;
}

bool MotorPeaton::CortaPaso(Bicho* otro, Vector3D& salida)
{
    if (bicho == nullptr || otro == nullptr || pasoEnUso == nullptr || pasoEnUso->origen == nullptr) return false;
    Punto2D centro;
    float radio = RADIO_OTROS;
    GetCirculoColision(otro, centro, radio);
    const float alcance = radio + alturaPostura;
    if (!(Distancia2(centro, Punto2D{puntoPaso.x, puntoPaso.y}) < alcance * alcance)) return false;
    const SegmentoPaso borde{*pasoEnUso->origen, Punto2D{pasoEnUso->dx, pasoEnUso->dy}};
    float t[2] = {0.0f, 0.0f};
    const int32_t cruce = ClasificaSegmentoCirculo(borde.inicio, AMPLIACION_PASO * alcance, centro, borde.direccion, t);
    Punto2D candidatos[2];
    Punto2D referencia;
    switch (cruce) {
    case 1:
        if (t[1] > 0.0f && t[1] < 1.0f)
            candidatos[0] = PuntoDe(borde, t[1]);
        else if (t[0] > 0.0f && t[0] < 1.0f)
            candidatos[0] = PuntoDe(borde, t[0]);
        else
            return false;
        salida = Vector3D{candidatos[0].x, candidatos[0].y, puntoPaso.z};
        return true;
    case 2:
        candidatos[0] = PuntoDe(borde, t[0]);
        candidatos[1] = PuntoDe(borde, t[1]);
        referencia =
            tieneSalidaPaso ? Punto2D{puntoSalidaPaso.x, puntoSalidaPaso.y} : Punto2D{puntoPaso.x, puntoPaso.y};
        break;
    case 3:
        candidatos[0] = PuntoDe(borde, PASO_CUBIERTO_INICIO);
        candidatos[1] = PuntoDe(borde, PASO_CUBIERTO_FIN);
        referencia = centro;
        break;
    default: return false;
    }
    const Punto2D& elegido =
        Distancia2(candidatos[0], referencia) > Distancia2(candidatos[1], referencia) ? candidatos[0] : candidatos[1];
    salida = Vector3D{elegido.x, elegido.y, puntoPaso.z};
    return true;
}

// ---- Handlers -------------------------------------------------------------------------------------

// What each step of the passage walk starts with: a creature across the leg looked for, the way
// round creatures refreshed, the turn side toward the next waypoint, the heading turned.
void MotorPeaton::PreparaPasoHaciaPaso(PoligonoMapa* suelo, const Vector3D& posicion)
{
    BuscaBichoEnPaso(suelo);
    RefrescaRodeo(suelo, posicion);
    if (puntos.GetCuenta() >= 2)
        flagRuta = GetLadoGiroSiguiente(CLista<Vector3D*>::Valor(puntos.GetPrimero()));
    else
        encadenado = 0;
    GiraHaciaReferencia();
}

// The destination test; the occupants count only while the step stays on the floor polygon.
bool MotorPeaton::IsPasoPorPasoAceptado(PoligonoMapa* suelo)
{
    bichoBloqueador = nullptr;
    if (!IsDestinoValido(&destino)) return false;
    return destino.poligono != suelo || !HayObstaculoEnDestino(&destino);
}

void MotorPeaton::EntraMarchaB()
{
    SetEstado(EP_ANDANDO_POR_PASO);
    EntraMarcha();
    arrancando = 1;
}

void MotorPeaton::VuelveAArranqueB(const Vector3D& posicion, PoligonoMapa* suelo)
{
    SetEstado(EP_GIRANDO_HACIA_PASO);
    destino.destino = posicion;
    destino.poligono = suelo;
    PonCodigoNadoAnimal();
}

void MotorPeaton::IniciaArranqueD()
{
    EntraGiroHaciaPunto(EP_GIRANDO_HACIA_PASO_ESQUIVANDO);
    anguloDestino = RumboHacia(bicho->GetPosicion(), posReferencia);
    velocidadGiro = corriendo ? GRADOS_15 : GRADOS_8;
}

void MotorPeaton::PasoGirandoHaciaPaso()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D posicion = bicho->GetPosicion();
    PreparaPasoHaciaPaso(suelo, posicion);
    if (!giroAnimado) {
        PasoAndarHaciaPoligono(false);
    } else {
        destino.destino = posicion;
        destino.poligono = suelo;
        llegoAPoligono = 0;
    }
    if (!IsPasoPorPasoAceptado(suelo)) {
        FinalizaMovimiento();
        return;
    }
    const bool encarado = DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) < GRADOS_15;
    if (destino.poligono == suelo) {
        if (puntos.GetCuenta() >= 2 && Distancia2(destino.destino, posReferencia) < RADIO_LLEGADA2) {
            RefrescaRodeo(destino.poligono, destino.destino);
            replanificar = 1;
        }
        if (encarado) EntraMarchaB();
        AplicaPaso();
        return;
    }
    if (llegoAPoligono) {
        CompletaCruce();
        PasaAReposo();
        estado = MOV_TERMINADO;
        return;
    }
    // Off the floor polygon short of the passage: the step waits for the walk's turn.
    RefrescaRodeo(suelo, posicion);
    replanificar = 0;
    if (encarado) EntraMarchaB();
}

void MotorPeaton::PasoAndandoPorPaso()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D posicion = bicho->GetPosicion();
    PreparaPasoHaciaPaso(suelo, posicion);
    PasoAndarHaciaPoligono(false);
    if (!IsPasoPorPasoAceptado(suelo)) {
        if (bichoBloqueador != nullptr) {
            FinalizaMovimiento();
            return;
        }
        replanificar = 0;
        // Facing the way already, the same step would come back every tick: the walk is refused.
        if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) > GRADOS_15)
            VuelveAArranqueB(posicion, suelo);
        else
            FinalizaMovimiento();
        return;
    }
    if (destino.poligono == suelo) {
        if (puntos.GetCuenta() < 2) {
            float t = 0.0f;
            if (IsEnPaso(t)) {
                PuntoCruce(t);
                if (!IsDestinoValido(&destino)) {
                    FinalizaMovimiento();
                    return;
                }
                AplicaPaso();
                PonEstadoFinalizando();
                return;
            }
        } else {
            const float d2 = Distancia2(destino.destino, posReferencia);
            const float e2 = Distancia2(posicion, posReferencia);
            const bool pasado = std::fabs(e2 - d2) > 0.1f && IsMasAlla(destino.destino, posReferencia, posicion);
            if (d2 < RADIO_LLEGADA2 || pasado) {
                RefrescaRodeo(destino.poligono, destino.destino);
                replanificar = 1;
                if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) > GRADOS_60) {
                    VuelveAArranqueB(posicion, suelo);
                    encadenado = 0;
                }
            }
        }
        AplicaPaso();
        return;
    }
    if (llegoAPoligono) {
        CompletaCruce();
        PonEstadoFinalizando();
        return;
    }
    RefrescaRodeo(suelo, posicion);
    replanificar = 0;
    if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) > GRADOS_15) {
        VuelveAArranqueB(posicion, suelo);
        encadenado = 0;
        return;
    }
    // A step that would leave the floor polygon short of the passage ends half-way to its
    // boundary, and the step taken is the one the smoothing remembers, so that it stops leaning
    // across the edge.
    LimitaPasoAlPoligono();
    destino.dx = destino.destino.x - posicion.x;
    destino.dy = destino.destino.y - posicion.y;
    AplicaPaso();
}

void MotorPeaton::PasoGirandoHaciaPasoEsquivando()
{
    if (bicho == nullptr) return;
    GiraHaciaReferencia();
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(anguloDestino, destino.angulo) < GRADOS_1) {
        SetEstado(EP_ANDANDO_POR_PASO_ESQUIVANDO);
        PideAnimacionMarcha();
        PonCodigoNadoAnimal();
        if (modoSuelo == SUELO_AGUA && enMarcha) {
            const Animador* animador = bicho->GetAnimador();
            if (animador != nullptr && animador->IsAnimacionTerminada())
                PonAnimacionMotor(ANIM_QUIETO_NADAR_A_NADAR, -1);
        }
        arrancando = 1;
    }
}

// A refused step round occupants: once after advancing to a new corner the walk is planned again
// from where the step got, at a lower speed, turning first; otherwise it is given up.
bool MotorPeaton::ReintentaPorPaso(const Desplazamiento& guardado, bool choca)
{
    if (!replanificar || (!choca && destino.poligono == nullptr)) {
        FinalizaMovimiento();
        return false;
    }
    replanificar = 0;
    PoligonoMapa* desde = destino.poligono != nullptr ? destino.poligono : bicho->GetPoligono();
    const Vector3D punto = destino.poligono != nullptr ? destino.destino : bicho->GetPosicion();
    destino = guardado;
    velocidadMarcha *= FACTOR_REINTENTO;
    IniciaArranqueD();
    if (!CaminoEsquivando(desde, punto)) {
        FinalizaMovimiento();
        return false;
    }
    if (flags & PEATON_CON_PASO) PasoGirandoHaciaPasoEsquivando();
    return true;
}

void MotorPeaton::PasoAndandoPorPasoEsquivando()
{
    if (bicho == nullptr) return;
    if (pasoEnUso == nullptr || (carrilPaso >= 0 && static_cast<size_t>(carrilPaso) >= pasoEnUso->subtramos.size()) ||
        puntosRuta.IsVacia()) {
        FinalizaMovimiento();
        return;
    }
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D posicion = bicho->GetPosicion();
    const Desplazamiento guardado = destino;
    ApuntaAlUltimoPunto();
    PasoAndarHaciaPoligono(true);
    if (!IsDestinoValido(&destino)) {
        ReintentaPorPaso(guardado, false);
        return;
    }
    if (llegoAPoligono) {
        CompletaCruce();
        PonEstadoFinalizando();
        return;
    }
    if (HayObstaculoEnDestino(&destino)) {
        ReintentaPorPaso(guardado, true);
        return;
    }
    LimitaPasoAlPoligono();
    if (puntosRuta.GetCuenta() < 2) {
        float t = 0.0f;
        if (IsEnPaso(t)) {
            PuntoCruce(t);
            if (!IsDestinoValido(&destino)) {
                FinalizaMovimiento();
                return;
            }
            ComprometePaso();
            PonEstadoFinalizando();
            return;
        }
    } else if (Distancia2(destino.destino, posReferencia) < velocidadMarcha * velocidadMarcha) {
        // A corner reached: on it, and the way round the occupants planned again from there.
        if (!IsMasAlla(destino.destino, posReferencia, posicion)) AjustaAReferencia(nullptr);
        IsDestinoValido(&destino);
        HayObstaculoEnDestino(&destino);
        if (destino.poligono == nullptr) {
            destino.destino = posicion;
            destino.poligono = suelo;
        }
        if (!CaminoEsquivando(destino.poligono, destino.destino)) {
            FinalizaMovimiento();
            return;
        }
        replanificar = 1;
    }
    ComprometePaso();
}

// Walking to a point on foot: the two go-to requests, the step and turn operations the walking
// states are built from, and the handlers of the point walk (a turn toward the target, then the
// walk along the waypoints), of the walk round solid occupants, of the turn in place, of the end
// of a movement and of the turn away from a wall behind.
//
// The waypoints of a point walk are `puntos` (the final target first, the point walked to now
// last); those of a walk round occupants are `puntosRuta` (the target, then the corner walked to).
// A walk ends arrived (EP_FINALIZANDO, state word 2), in a brake (FrenadaPeaton.cpp), or given up
// through `FinalizaMovimiento` (state word 3).
#include <algorithm>
#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/VariacionesAndar.h"
#include "base/AngulosBinarios.h"

namespace {

using medidas_peaton::AlturaEn;
using medidas_peaton::Distancia2;
using medidas_peaton::Grados;
using medidas_peaton::IsMasAlla;
using medidas_peaton::RumboHacia;

constexpr uint32_t GRADOS_1 = Grados(1.0);
constexpr uint32_t GRADOS_8 = Grados(8.0);
constexpr uint32_t GRADOS_10 = Grados(10.0);
constexpr uint32_t GRADOS_15 = Grados(15.0);
constexpr uint32_t GRADOS_45 = Grados(45.0);
constexpr uint32_t GRADOS_60 = Grados(60.0);
constexpr uint32_t GRADOS_90 = Grados(90.0);
constexpr uint32_t GRADOS_91 = Grados(91.0);
constexpr float SENO_15 = 0.25881904f;
constexpr float LIMITE_ALTURA = 10.0f;
constexpr float SUAVIZADO_PREVIO = 0.6f;
constexpr float SUAVIZADO_NUEVO = 0.39999998f;
constexpr float RADIO_LLEGADA2 = 4.0f;  // 2 units, squared
constexpr float RADIO_LLEGADA_CORRIENDO2 = 16.0f;  // 4 units, squared, round occupants
constexpr float RADIO_FRENADA_TIERRA = 55.0f;
constexpr float RADIO_FRENADA_AGUA = 37.2f;
constexpr float FACTOR_REINTENTO = 0.8f;
constexpr float DISTANCIA_SONDA_BORDE = 35.0f;
constexpr int32_t CAPA_NADO_LENTO = 41;
constexpr int32_t CAPA_NADO = 42;

// A step snapped onto the target keeps the polygon of the step it replaced, and the target may lie
// off that polygon, back across the edge the step had crossed: the point then stands on the
// character's own floor when that holds it, or is cut to half the way to where the step leaves
// that floor, and takes the floor. A proposal whose point lies on its polygon is left alone.
void RecortaPasoEnBorde(const Bicho& bicho, Desplazamiento& paso)
{
    PoligonoMapa* suelo = bicho.GetPoligono();
    if (suelo == nullptr || paso.poligono == nullptr || paso.poligono == suelo) return;
    if (paso.poligono->ContienePunto(paso.destino.x, paso.destino.y)) return;
    const Vector3D& p = bicho.GetPosicion();
    if (!suelo->ContienePunto(paso.destino.x, paso.destino.y)) {
        const Punto2D d{paso.destino.x - p.x, paso.destino.y - p.y};
        TramoPoligono* tramo = nullptr;
        const float t = suelo->CruceRecta(Punto2D{p.x, p.y}, d, &tramo);
        const float f = t > 0.0f ? 0.5f * std::min(t, 1.0f) : 0.0f;
        paso.destino.x = p.x + f * d.x;
        paso.destino.y = p.y + f * d.y;
    }
    paso.poligono = suelo;
    paso.destino.z = suelo->GetAlturaEn(paso.destino.x, paso.destino.y);
}

}  // namespace

void MotorPeaton::ReiniciaMarcha()
{
    enMarcha = encadenado = pasoSuavizado = pideApartarse = 0;
    marcasMarcha[0] = marcasMarcha[1] = marcasMarcha[2] = 0;
    acercado = frenaPorRadio = replanificar = cargaPuerta = giroIgnoraObstaculos = 0;
    velocidadGiroSitio = 0;
    puntoParada = Vector3D{};
    poligonoParada = nullptr;
    direccionFrenada = Punto2D{};
    cuentaFrenada = 0;
    apartarsePedido = 0;
    bichoEnDestino = bichoRodeado = bloqueador = nullptr;
    solidoRodeado.Vacia();
    sentidoRodeo = 0;
    verticeRodeo = verticeSalidaRodeo = 0;
    cuentaRodeo = 3;
    pasoEnUso = nullptr;
    carrilPaso = -1;
    puntoPaso = puntoSalidaPaso = Vector3D{};
    tieneSalidaPaso = llegoAPoligono = 0;
}

// ---- The requests ---------------------------------------------------------------------------------

// What both requests do first: false when the request is refused (already given up).
bool MotorPeaton::PreparaPeticionAndar(const PosMundo* punto, float velocidadPedida, uint32_t opciones)
{
    finPendiente = 0;
    if (punto == nullptr || bicho == nullptr || actividad != ACT_LIBRE || !(velocidadPedida > 0.0f)) {
        FinalizaMovimiento();
        return false;
    }
    corriendo = modoSuelo == SUELO_ANIMAL ? 0 : static_cast<uint8_t>(opciones & 0x1);
    pideApartarse = (opciones & 0x8) ? 0 : 1;
    if ((FlagsEstado() & EPF_ANIMACION_PROPIA) || (modoSuelo == SUELO_AGUA && estadoPeaton != EP_FINALIZANDO))
        QuitaAnimacionMotor();
    velocidadMarcha = velocidadPedida;
    velocidadGiro = corriendo ? GRADOS_15 : GRADOS_8;
    return true;
}

void MotorPeaton::ReiniciaPeticionAndar(uint32_t opciones)
{
    giroAnimado = 0;
    marcasMarcha[0] = marcasMarcha[1] = marcasMarcha[2] = 0;
    pasoSuavizado = 0;
    acercado = frenaPorRadio = replanificar = 0;
    bloqueador = nullptr;
    encadenado = (opciones & 0x2) ? 1 : 0;
    enMarcha = estadoPeaton != EP_FINALIZANDO ? 1 : 0;
}

bool MotorPeaton::IrAPosicion(const PosMundo* punto, float velocidadPedida, uint32_t opciones)
{
    if (inmovilizado) return false;
    if (!PreparaPeticionAndar(punto, velocidadPedida, opciones)) return false;
    const Vector3D objetivo{punto->x, punto->y, punto->z};
    const Vector3D& posicion = bicho->GetPosicion();
    if (Distancia2(objetivo, posicion) <= RADIO_LLEGADA2) {
        PonEstadoFinalizando();
        return true;
    }
    posReferencia = objetivo;
    puntos.VaciaLiberando();
    puntos.Anade(new Vector3D(objetivo));
    BuscaBichoEnDestino(bicho->GetPoligono());
    RodeaBichos(bicho->GetPoligono(), posicion);
    if (puntos.GetCuenta() > 1) flagRuta = GetLadoGiroSiguiente(CLista<Vector3D*>::Valor(puntos.GetPrimero()));
    if (indicadorPuerta && estadoPeaton != EP_NORMAL) {
        Bicho* objeto = nullptr;
        int32_t valor = 0;
        bicho->GetObjetoManipulado(objeto, valor);
        if (objeto == nullptr || valor != 3) indicadorPuerta = 0;
    }
    ReiniciaPeticionAndar(opciones);
    anguloDestino = RumboHacia(posicion, posReferencia);
    ArrancaAndar(opciones, EP_GIRANDO_HACIA_PUNTO, EP_ANDANDO_A_PUNTO);
    return true;
}

// The start of a walk toward `posReferencia`: a turn in place first when the target lies far
// off, the start-walking turn animation, or the walk at once; the requests applied, moving.
void MotorPeaton::ArrancaAndar(uint32_t opciones, int32_t estadoGiro, int32_t estadoMarcha)
{
    const uint32_t desvio = DiferenciaAngulos(anguloDestino, bicho->GetAngulo());
    const bool giraPrimero = ((opciones & 0x4) && enMarcha) || !corriendo;
    if (desvio > GRADOS_91 && giraPrimero) {
        EntraGiroHaciaPunto(estadoGiro);
        if (modoSuelo != SUELO_AGACHADO && corriendo) velocidadGiro = GRADOS_15;
        PideGiroAlAndar(anguloDestino);
    } else if (!(opciones & 0x2) && desvio > GRADOS_45 && giraPrimero && modoSuelo == SUELO_TIERRA &&
               (capacidades & CAP_COMIENZA_ANDAR_GIRO)) {
        // The start-walking turn animation, then the walk from the turn state.
        giroAnimado = 1;
        const int32_t codigo = GetColumnaVariacion(COL_GIRO_45);
        if (codigo != 0) {
            peticion.PonCapa2(0);
            peticion.PonGiro(codigo, anguloDestino - bicho->GetAngulo());
        } else {
            peticion.PonCapa2(GetColumnaVariacion(COL_ANDAR));
            peticion.PonGiro(0, 0);
        }
        // The turn plays on a cleared layer 3, whichever the variation.
        peticion.PonCapa2(0);
        EntraGiroHaciaPunto(estadoGiro);
    } else {
        if (!(opciones & 0x2) && desvio > GRADOS_45 && giraPrimero && modoSuelo == SUELO_AGACHADO)
            PideGiroAlAndar(anguloDestino);
        pasoSuavizado = 1;
        SetEstado(estadoMarcha);
        EntraMarcha();
    }
    ArrancaNado();
    peticion.Aplica();
    estado = MOV_EN_CURSO;
}

bool MotorPeaton::IrAPosicionEntreOcupantes(const PosMundo* punto, float velocidadPedida, uint32_t opciones)
{
    if (inmovilizado) return false;
    if (bicho != nullptr) {
        Desplazamiento aqui;
        aqui.destino = bicho->GetPosicion();
        aqui.poligono = bicho->GetPoligono();
        aqui.angulo = bicho->GetAngulo();
        if (HayObstaculoEnDestino(&aqui)) {
            finPendiente = 0;
            FinalizaMovimiento();
            return false;
        }
    }
    if (!PreparaPeticionAndar(punto, velocidadPedida, opciones)) return false;
    const Vector3D objetivo{punto->x, punto->y, punto->z};
    const Vector3D posicion = bicho->GetPosicion();
    if (Distancia2(objetivo, posicion) <= (corriendo ? RADIO_LLEGADA_CORRIENDO2 : RADIO_LLEGADA2)) {
        PonEstadoFinalizando();
        return true;
    }
    posReferencia = objetivo;
    bichoEnDestino = nullptr;
    puntosRuta.VaciaLiberando();
    puntosRuta.Anade(new Vector3D(objetivo));
    if (!CaminoEsquivando(bicho->GetPoligono(), posicion)) {
        FinalizaMovimiento();
        return false;
    }
    flagRuta = puntosRuta.GetCuenta() < 2 || !solidoRodeado.IsValida() ? 0 : (sentidoRodeo ? 2 : 1);
    if (estadoPeaton != EP_NORMAL) indicadorPuerta = 0;
    ReiniciaPeticionAndar(opciones);
    pasoSuavizado = 1;
    bool giraPrimero = false;
    if (capacidades & CAP_COMIENZA_ANDAR_GIRO) {
        posReferencia = *CLista<Vector3D*>::Valor(puntosRuta.GetUltimo());
        anguloDestino = RumboHacia(posicion, posReferencia);
        giraPrimero = DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) > GRADOS_91 &&
                      (((opciones & 0x4) && enMarcha) || !corriendo);
    }
    if (giraPrimero) {
        IniciaArranqueC();
        PideGiroAlAndar(anguloDestino);
    } else {
        SetEstado(EP_ANDANDO_ESQUIVANDO);
        EntraMarcha();
    }
    ArrancaNado();
    peticion.Aplica();
    estado = MOV_EN_CURSO;
    return true;
}

// The turn state entered with the proposal at the character.
void MotorPeaton::EntraGiroHaciaPunto(int32_t estadoGiro)
{
    SetEstado(estadoGiro);
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    PonCodigoNadoAnimal();
}

// The moving animation of the gait; in water from a move, the start of the swim stroke.
void MotorPeaton::EntraMarcha()
{
    PideAnimacionMarcha();
    PonCodigoNadoAnimal();
    if (modoSuelo != SUELO_AGUA || !enMarcha || bicho == nullptr) return;
    const Animador* animador = bicho->GetAnimador();
    if (animador == nullptr || animador->GetAnimacionActual() < 0) PonAnimacionMotor(ANIM_QUIETO_NADAR_A_NADAR, -1);
}

// A swimmer floating still starts its stroke; one stopping its stroke plays on.
void MotorPeaton::ArrancaNado()
{
    if (modoSuelo != SUELO_AGUA || !enMarcha || bicho == nullptr) return;
    const Animador* animador = bicho->GetAnimador();
    if (animador == nullptr) return;
    if (animador->GetAnimacionActual() == ANIM_QUIETO_NADAR) {
        peticion.PonCapa2(CAPA_NADO_LENTO);
        PonAnimacionMotor(ANIM_QUIETO_NADAR_A_NADAR, 0);
    } else if (animador->GetAnimacionActual() == ANIM_NADAR_A_QUIETO_NADAR) {
        QuitaAnimacionMotor();
    }
}

void MotorPeaton::IniciaArranqueC()
{
    EntraGiroHaciaPunto(EP_GIRANDO_HACIA_PUNTO_ESQUIVANDO);
    anguloDestino = RumboHacia(bicho->GetPosicion(), posReferencia);
    velocidadGiro = corriendo ? GRADOS_15 : GRADOS_8;
}

void MotorPeaton::EntraMarchaA()
{
    SetEstado(EP_ANDANDO_A_PUNTO);
    EntraMarcha();
    arrancando = 1;
}

// ---- Steps and turns ---------------------------------------------------------------------------

void MotorPeaton::AvanzaGiro() { CalculaPasoGiro(anguloDestino, destino); }

void MotorPeaton::PasoAndar(bool sinSuavizar)
{
    if (bicho == nullptr) return;
    CalculaPasoAndar(sinSuavizar);
    const Vector3D posicion = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D fin{posicion.x + destino.dx, posicion.y + destino.dy, posicion.z};
    Vector3D alcanzado = fin;
    PoligonoMapa* poligono = suelo;
    if (suelo != nullptr && suelo->geometria != nullptr)
        suelo->geometria->IsCaminoLibre(posicion, fin, suelo, LIMITE_ALTURA, LIMITE_ALTURA, &poligono, &alcanzado,
                                        nullptr);
    destino.destino = alcanzado;
    destino.poligono = poligono;
    destino.destino.z = AlturaEn(poligono, alcanzado.x, alcanzado.y, posicion.z);
}

void MotorPeaton::CalculaPasoAndar(bool sinSuavizar)
{
    const Vector3D posicion = bicho->GetPosicion();
    float sx = posReferencia.x - posicion.x;
    float sy = posReferencia.y - posicion.y;
    const float largo = std::sqrt(sx * sx + sy * sy);
    if (largo > 0.0f) {
        sx *= velocidadMarcha / largo;
        sy *= velocidadMarcha / largo;
    } else {
        sx = sy = 0.0f;
    }
    if (pasoSuavizado && !sinSuavizar) {
        sx = SUAVIZADO_PREVIO * velocidad.x + SUAVIZADO_NUEVO * sx;
        sy = SUAVIZADO_PREVIO * velocidad.y + SUAVIZADO_NUEVO * sy;
    }
    // Only along the facing: full speed facing the target, none facing away.
    const float rumbo = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    const float fx = std::cos(rumbo) * velocidadMarcha;
    const float fy = std::sin(rumbo) * velocidadMarcha;
    const float producto = fx * sx + fy * sy;
    const float norma2 = sx * sx + sy * sy;
    if (producto == 0.0f || !std::isfinite(producto) || !(producto / norma2 > 0.0f)) {
        sx = sy = 0.0f;
    } else {
        sx *= producto / norma2;
        sy *= producto / norma2;
    }
    PoligonoMapa* suelo = bicho->GetPoligono();
    // Along a slope the step keeps its length.
    if (suelo != nullptr && !suelo->IsPlano() && (sx != 0.0f || sy != 0.0f)) {
        const float dz = posicion.z - suelo->GetAlturaEn(posicion.x + sx, posicion.y + sy);
        const float paso = std::sqrt(sx * sx + sy * sy);
        const float factor = paso / std::sqrt(dz * dz + paso * paso);
        sx *= factor;
        sy *= factor;
    }
    destino.dx = sx;
    destino.dy = sy;
    CorrigePasoPorBichos();
}

void MotorPeaton::AcortaPaso()
{
    if (bicho == nullptr) return;
    const Vector3D& p = bicho->GetPosicion();
    const float sx = destino.destino.x - p.x;
    const float sy = destino.destino.y - p.y;
    const float n2 = sx * sx + sy * sy;
    if (!(n2 > 0.0f)) return;
    const float t = ((posReferencia.x - p.x) * sx + (posReferencia.y - p.y) * sy) / n2;
    if (t > 0.0f && t < 1.0f) {
        destino.destino.x = p.x + t * sx;
        destino.destino.y = p.y + t * sy;
        destino.destino.z = AlturaEn(destino.poligono, destino.destino.x, destino.destino.y, destino.destino.z);
    }
}

int32_t MotorPeaton::GetLadoGiroSiguiente(const Vector3D* siguiente) const
{
    if (siguiente == nullptr || bicho == nullptr) return 0;
    const Vector3D& p = bicho->GetPosicion();
    const float ax = posReferencia.x - p.x;
    const float ay = posReferencia.y - p.y;
    const float bx = siguiente->x - posReferencia.x;
    const float by = siguiente->y - posReferencia.y;
    const float normas = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
    if (!(normas > 0.0f)) return 0;
    const float s = (ax * by - ay * bx) / normas;
    if (std::fabs(s) <= SENO_15) return 0;
    return s > 0.0f ? 1 : 2;
}

void MotorPeaton::AplicaGiro() { AplicaGiroPaso(destino); }

void MotorPeaton::AplicaPaso()
{
    if (bicho == nullptr) return;
    AplicaPasoPropuesto(destino);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
}

void MotorPeaton::ColocaEnPunto(const Vector3D& punto, PoligonoMapa* poligono)
{
    if (bicho == nullptr) return;
    bicho->SetPosicion(punto, poligono, bicho->GetAngulo());
}

bool MotorPeaton::IsFrenadaAlLlegar() const
{
    if (!corriendo) return false;
    const float v2 = velocidadMarcha * velocidadMarcha;
    if (modoSuelo == SUELO_AGUA) return v2 >= 9.0f;
    return (capacidades & CAP_CORRER_FRENADA) != 0 && v2 >= 30.25f;
}

// ---- Shared pieces of the walking handlers ---------------------------------------------------------

void MotorPeaton::GiraHaciaReferencia()
{
    anguloDestino = RumboHacia(bicho->GetPosicion(), posReferencia);
    velocidadGiro = corriendo ? GRADOS_15 : GRADOS_8;
    AvanzaGiro();
    AplicaGiro();
}

void MotorPeaton::AjustaAReferencia(PoligonoMapa* poligono)
{
    destino.destino = posReferencia;
    if (poligono != nullptr) destino.poligono = poligono;
    destino.destino.z = AlturaEn(destino.poligono, posReferencia.x, posReferencia.y, posReferencia.z);
}

void MotorPeaton::LlegaAlPunto()
{
    QuitaAnimacionMotor();
    PonEstadoFinalizando();
}

// A refused step that no re-plan can mend ends on the target only when the character can walk
// straight there and may stand there; otherwise the walk is given up where it stands.
bool MotorPeaton::TerminaEnReferencia()
{
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D desde = bicho->GetPosicion();
    PoligonoMapa* alcanzado = nullptr;
    Vector3D punto = posReferencia;
    const bool libre = suelo != nullptr && suelo->geometria != nullptr &&
                       suelo->geometria->IsCaminoLibre(desde, posReferencia, suelo, LIMITE_ALTURA, LIMITE_ALTURA,
                                                       &alcanzado, &punto, nullptr);
    if (!libre || !IsPoligonoValido(alcanzado)) {
        FinalizaMovimiento();
        return false;
    }
    destino.destino = posReferencia;
    destino.poligono = alcanzado;
    destino.destino.z = alcanzado->GetAlturaEn(posReferencia.x, posReferencia.y);
    AplicaPaso();
    LlegaAlPunto();
    return true;
}

void MotorPeaton::ComprometePaso()
{
    if (destino.poligono != nullptr)
        destino.destino.z = destino.poligono->GetAlturaEn(destino.destino.x, destino.destino.y);
    AplicaPaso();
}

void MotorPeaton::EntraFrenada()
{
    puntoParada = destino.destino;
    poligonoParada = destino.poligono;
    PosMundo parada{puntoParada.x, puntoParada.y, puntoParada.z, poligonoParada};
    AjustaDireccion(&parada);
    puntoParada = Vector3D{parada.x, parada.y, parada.z};
    poligonoParada = parada.poligono;
    if (modoSuelo == SUELO_AGUA)
        IniciaFinFrenada();
    else
        IniciaFrenadaLlegada();
}

// ---- Handlers --------------------------------------------------------------------------------------

// What each step towards a point starts with: the creature on the target and the way round
// occupants looked for, the turn side towards the next waypoint chosen (the chain ends on the
// last one), and the heading turned towards the reference point.
void MotorPeaton::PreparaPasoHaciaPunto(PoligonoMapa* suelo, const Vector3D& posicion)
{
    BuscaBichoEnDestino(suelo);
    RefrescaRodeo(suelo, posicion);
    if (puntos.GetCuenta() >= 2)
        flagRuta = GetLadoGiroSiguiente(CLista<Vector3D*>::Valor(puntos.GetPrimero()));
    else
        encadenado = 0;
    GiraHaciaReferencia();
}

void MotorPeaton::PasoGirandoHaciaPunto()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D posicion = bicho->GetPosicion();
    PreparaPasoHaciaPunto(suelo, posicion);
    if (!giroAnimado) {
        PasoAndar(false);
    } else {
        destino.destino = posicion;
        destino.poligono = suelo;
    }
    if (!IsPasoAceptado(destino)) {
        if (GetBichoBloqueador() != nullptr) {
            FinalizaMovimiento();
        } else if (replanificar) {
            replanificar = 0;
            if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) < GRADOS_60) EntraMarchaA();
        } else {
            TerminaEnReferencia();
        }
        return;
    }
    if (Distancia2(destino.destino, posReferencia) >= RADIO_LLEGADA2) {
        if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) < GRADOS_15) EntraMarchaA();
    } else if (puntos.GetCuenta() < 2) {
        AjustaAReferencia(suelo);
        destino.destino.z = AlturaEn(suelo, posReferencia.x, posReferencia.y, posicion.z);
        LlegaAlPunto();
    } else {
        RefrescaRodeo(destino.poligono, destino.destino);
        replanificar = 1;
        anguloDestino = RumboHacia(posicion, posReferencia);
        if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) < GRADOS_15) EntraMarchaA();
    }
    AplicaPaso();
}

void MotorPeaton::PasoAndandoAPunto()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D posicion = bicho->GetPosicion();
    PreparaPasoHaciaPunto(suelo, posicion);
    PasoAndar(false);
    if (!IsPasoAceptado(destino)) {
        if (GetBichoBloqueador() != nullptr) {
            FinalizaMovimiento();
        } else if (replanificar) {
            replanificar = 0;
            if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) > GRADOS_60) {
                SetEstado(EP_GIRANDO_HACIA_PUNTO);
                destino.destino = posicion;
                destino.poligono = suelo;
                PonCodigoNadoAnimal();
            }
        } else {
            TerminaEnReferencia();
        }
        return;
    }
    const float d2 = Distancia2(destino.destino, posReferencia);
    const float e2 = Distancia2(posicion, posReferencia);
    const bool pasado = std::fabs(e2 - d2) > 0.1f && IsMasAlla(destino.destino, posReferencia, posicion);
    if (!cargaPuerta && puntos.GetCuenta() == 1 && IsFrenadaAlLlegar()) {
        const float radio = modoSuelo == SUELO_AGUA ? RADIO_FRENADA_AGUA : RADIO_FRENADA_TIERRA;
        frenaPorRadio = d2 < radio * radio ? 1 : 0;
    }
    Bicho* objeto = nullptr;
    int32_t tipoObjeto = 0;
    bicho->GetObjetoManipulado(objeto, tipoObjeto);
    const bool puerta = objeto != nullptr && tipoObjeto == 3;
    if (!frenaPorRadio || puerta) {
        if (cargaPuerta && puerta && (d2 < RADIO_LLEGADA2 || pasado)) {
            CargaContraPuerta(objeto);
        } else if (d2 < RADIO_LLEGADA2 || pasado) {
            if (puntos.GetCuenta() < 2) {
                if (pasado)
                    AcortaPaso();
                else
                    AjustaAReferencia(nullptr);
                LlegaAlPunto();
            } else {
                RefrescaRodeo(destino.poligono, destino.destino);
                replanificar = 1;
                anguloDestino = RumboHacia(posicion, posReferencia);
                if (DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) > GRADOS_60) {
                    SetEstado(EP_GIRANDO_HACIA_PUNTO);
                    destino.destino = posicion;
                    destino.poligono = suelo;
                    PonCodigoNadoAnimal();
                }
            }
        }
    } else {
        if (d2 > e2 || pasado) {
            destino.destino = posicion;
            destino.poligono = suelo;
        }
        EntraFrenada();
    }
    AplicaPaso();
}

void MotorPeaton::PasoGirandoHaciaPuntoEsquivando()
{
    if (bicho == nullptr) return;
    GiraHaciaReferencia();
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(anguloDestino, destino.angulo) < GRADOS_1) {
        SetEstado(EP_ANDANDO_ESQUIVANDO);
        if (!encadenado) PideAnimacionMarcha();
        PonCodigoNadoAnimal();
        if (modoSuelo == SUELO_AGUA && enMarcha) {
            const Animador* animador = bicho->GetAnimador();
            if (animador != nullptr && animador->IsAnimacionTerminada())
                PonAnimacionMotor(ANIM_QUIETO_NADAR_A_NADAR, -1);
        }
        arrancando = 1;
    }
}

// The side the walk leans to while it passes a solid: 0 when it passes none, else 1 or 2 by the way
// round.
int32_t MotorPeaton::LadoRodeo() const { return !solidoRodeado.IsValida() ? 0 : (sentidoRodeo ? 2 : 1); }

// The dodging walks' opening: the last waypoint is the reference, a walk with more waypoints ahead
// leans to the way round the solid it passes (one on its last leg no longer chains a next walk),
// and the character turns towards the reference.
void MotorPeaton::ApuntaAlUltimoPunto()
{
    posReferencia = *CLista<Vector3D*>::Valor(puntosRuta.GetUltimo());
    if (puntosRuta.GetCuenta() < 2)
        encadenado = 0;
    else
        flagRuta = LadoRodeo();
    GiraHaciaReferencia();
}

void MotorPeaton::PasoAndandoEsquivando()
{
    if (bicho == nullptr) return;
    if (puntosRuta.IsVacia()) {
        FinalizaMovimiento();
        return;
    }
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D posicion = bicho->GetPosicion();
    const Desplazamiento guardado = destino;
    ApuntaAlUltimoPunto();
    PasoAndar(true);
    const bool valido = IsDestinoValido(&destino);
    const bool choca = valido && HayObstaculoEnDestino(&destino);
    if (!valido || choca) {
        if (replanificar && (choca || destino.poligono != nullptr)) {
            replanificar = 0;
            PoligonoMapa* desde = destino.poligono != nullptr ? destino.poligono : suelo;
            const Vector3D punto = destino.poligono != nullptr ? destino.destino : posicion;
            destino = guardado;
            velocidadMarcha *= FACTOR_REINTENTO;
            IniciaArranqueC();
            if (CaminoEsquivando(desde, punto)) {
                if (flags & PEATON_CON_PASO) PasoGirandoHaciaPuntoEsquivando();
            } else {
                FinalizaMovimiento();
            }
            return;
        }
        if (valido && IsMasAlla(destino.destino, posReferencia, posicion)) {
            AjustaAReferencia(nullptr);
            RecortaPasoEnBorde(*bicho, destino);
        } else {
            FinalizaMovimiento();
            return;
        }
    }
    const float d2 = Distancia2(destino.destino, posReferencia);
    if (puntosRuta.GetCuenta() == 1 && IsFrenadaAlLlegar()) {
        const float radio = modoSuelo == SUELO_AGUA ? RADIO_FRENADA_AGUA : RADIO_FRENADA_TIERRA;
        frenaPorRadio = d2 < radio * radio ? 1 : 0;
    }
    if (frenaPorRadio) {
        EntraFrenada();
    } else {
        const float e2 = Distancia2(posicion, posReferencia);
        if (d2 < e2) acercado = 1;
        const float radio2 = corriendo ? 4.0f : 2.0f;
        const bool alcanzado = d2 < radio2 || (acercado && d2 > e2) || d2 < velocidadMarcha * velocidadMarcha;
        if (alcanzado && puntosRuta.GetCuenta() == 1) {
            LlegaAlPunto();
        } else if (alcanzado) {
            AjustaAReferencia(nullptr);
            IsDestinoValido(&destino);
            HayObstaculoEnDestino(&destino);
            if (destino.poligono == nullptr) {
                destino.destino = posicion;
                destino.poligono = suelo;
            }
            if (!CaminoEsquivando(destino.poligono, destino.destino)) FinalizaMovimiento();
            replanificar = 1;
        }
    }
    ComprometePaso();
}

void MotorPeaton::PasoGirando()
{
    if (bicho == nullptr) return;
    const uint32_t actual = bicho->GetAngulo();
    const int32_t diferencia = static_cast<int32_t>(anguloDestino - actual);
    const int32_t giro =
        diferencia >= 0 ? static_cast<int32_t>(velocidadGiroSitio) : -static_cast<int32_t>(velocidadGiroSitio);
    uint32_t nuevo = actual + static_cast<uint32_t>(giro);
    destino.pasoAngulo = giro;
    const int32_t restante = static_cast<int32_t>(anguloDestino - nuevo);
    const bool pasado = diferencia >= 0 ? restante <= 0 : restante >= 0;
    if (pasado && DiferenciaAngulos(anguloDestino, nuevo) < GRADOS_90) {
        nuevo = anguloDestino;
        destino.pasoAngulo = 0;
    }
    destino.angulo = nuevo;
    if (!IsPasoAceptado(destino) && !giroIgnoraObstaculos) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(anguloDestino, nuevo) < GRADOS_1) {
        SetEstado(EP_FINALIZANDO);
        estado = MOV_TERMINADO;
        velocidadVertical = 0.0f;
        QuitaGiro();
        switch (actividad) {
        case ACT_LIBRE: PideAnimacionReposo(); break;
        case ACT_BUCEO:
            peticion.PonCapa2(0);
            if (tipoBuceo == 1) peticion.PonBase(9);
            break;
        case ACT_POSTURA_ESTATICA: PideReposoSentado(); break;
        default: break;
        }
    }
    AplicaGiro();
    if (actividad == ACT_BUCEO) {
        const Vector3D& p = bicho->GetPosicion();
        bicho->SetPosSombra(p.x, p.y, AlturaEn(bicho->GetPoligono(), p.x, p.y, p.z));
    }
}

void MotorPeaton::PasoFinalizando()
{
    PasaAReposo();
    if (actividad == ACT_LIBRE) PideAnimacionReposo();
    const int32_t capa = peticion.GetUltimaCapa2();
    if ((capa == CAPA_NADO_LENTO || capa == CAPA_NADO) && tieneNadoQuieto && !inmovilizado)
        PonAnimacionMotor(ANIM_NADAR_A_QUIETO_NADAR, -1);
}

void MotorPeaton::PasoEsperaConfigurado()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D desde = bicho->GetPosicion();
    const float rumbo = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo() + ANGULO_180));
    const Vector3D sonda{desde.x + DISTANCIA_SONDA_BORDE * std::cos(rumbo),
                         desde.y + DISTANCIA_SONDA_BORDE * std::sin(rumbo), desde.z};
    Vector3D choque = sonda;
    TramoPoligono* tramo = nullptr;
    const bool libre =
        suelo == nullptr || suelo->geometria == nullptr ||
        suelo->geometria->IsCaminoLibre(desde, sonda, suelo, LIMITE_ALTURA, LIMITE_ALTURA, nullptr, &choque, &tramo);
    if (!libre) {
        const auto distancia3 = [](const Vector3D& a, const Vector3D& b) {
            return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
        };
        const float r = distancia3(desde, choque) / distancia3(desde, sonda);
        if (!sondaDetras || r > razonSonda) {
            sondaDetras = 1;
            razonSonda = r;
            float a = 90.0f;
            if (tramo != nullptr) {
                const float ux = desde.x - sonda.x;
                const float uy = desde.y - sonda.y;
                const float n = std::sqrt(ux * ux + uy * uy) * std::sqrt(tramo->dx * tramo->dx + tramo->dy * tramo->dy);
                if (n > 0.0f) a = std::acos(std::clamp((ux * tramo->dx + uy * tramo->dy) / n, -1.0f, 1.0f)) * 57.29578f;
            }
            destino.pasoAngulo = a >= 90.0f ? static_cast<int32_t>(GRADOS_10) : -static_cast<int32_t>(GRADOS_10);
            destino.angulo = bicho->GetAngulo() + static_cast<uint32_t>(destino.pasoAngulo);
            AplicaGiro();
            return;
        }
    }
    PideAnimacionReposo();
    PasaAReposo();
}

// Braking: a runner that arrives fast or is told to stop slides to a halt along its direction of
// travel, losing a fixed amount of speed a tick, and a swimmer glides; a character charging a door
// knocks it down and slides through. The brakes end at rest (state word 2) or, refused, through
// `FinalizaMovimiento`.
#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "base/AngulosBinarios.h"

namespace {

using medidas_peaton::Distancia2;

constexpr float VELOCIDAD_FRENADA_TIERRA = 4.27f;
constexpr float VELOCIDAD_FRENADA_AGUA = 3.0f;
constexpr float FRENADO_TIERRA = 0.16f;
constexpr float FRENADO_AGUA = 0.12f;
constexpr int32_t TICKS_FRENADA = 20;
constexpr float DISTANCIA_FRENADA_TIERRA = 55.0f;
constexpr float DISTANCIA_FRENADA_AGUA = 37.2f;
constexpr float LIMITE_ALTURA = 10.0f;
constexpr float RADIO_FIN2 = 4.0f;  // 2 units, squared
constexpr float VELOCIDAD_CARGA = 9.0f;
constexpr float DECAIMIENTO_CARGA = 0.875f;
constexpr int32_t EVENTO_PUERTA_DERRIBADA = 79;
constexpr int32_t CAPA_NADO_LENTO = 41;
constexpr int32_t CAPA_NADO = 42;

Punto2D Normaliza(float x, float y)
{
    const float n = std::sqrt(x * x + y * y);
    return n > 0.0f ? Punto2D{x / n, y / n} : Punto2D{};
}

// Whether the component keeps its sign: a zero component stays zero under a brake along it.
bool MantieneSigno(float antes, float despues)
{
    if (antes > 0.0f) return despues > 0.0f;
    if (antes < 0.0f) return despues < 0.0f;
    return despues == 0.0f;
}

}  // namespace

// ---- Entries ---------------------------------------------------------------------------------------

void MotorPeaton::IniciaFrenadaLlegada()
{
    SetEstado(EP_FRENANDO_LLEGADA);
    peticion.PonGiro(0, 0);
    PideReposoEnTierra();  // the sneaking idle or the variation's
    direccionFrenada = Normaliza(destino.dx, destino.dy);
    destino.dx = direccionFrenada.x * VELOCIDAD_FRENADA_TIERRA;
    destino.dy = direccionFrenada.y * VELOCIDAD_FRENADA_TIERRA;
    PonAnimacionMotor(ANIM_CORRER_FRENADA, 0);
    cuentaFrenada = TICKS_FRENADA;
}

void MotorPeaton::IniciaFinFrenada()
{
    SetEstado(EP_FRENADO);
    direccionFrenada = Normaliza(destino.dx, destino.dy);
    destino.dx = direccionFrenada.x * VELOCIDAD_FRENADA_AGUA;
    destino.dy = direccionFrenada.y * VELOCIDAD_FRENADA_AGUA;
    cuentaFrenada = TICKS_FRENADA;
}

void MotorPeaton::AjustaDireccion(PosMundo* punto)
{
    if (punto == nullptr) return;
    const float v2 = velocidad.x * velocidad.x + velocidad.y * velocidad.y;
    float distancia = 0.0f;
    if (modoSuelo == SUELO_AGUA) {
        if (v2 >= 9.0f) distancia = DISTANCIA_FRENADA_AGUA;
    } else if ((capacidades & CAP_CORRER_FRENADA) && v2 >= 30.25f) {
        distancia = DISTANCIA_FRENADA_TIERRA;
    }
    if (distancia == 0.0f) return;
    const Punto2D u = Normaliza(velocidad.x, velocidad.y);
    const Vector3D desde{punto->x, punto->y, punto->z};
    const Vector3D hasta{desde.x + u.x * distancia, desde.y + u.y * distancia, desde.z};
    PoligonoMapa* poligono = punto->poligono;
    if (poligono == nullptr && bicho != nullptr) poligono = bicho->GetPoligono();
    if (poligono == nullptr || poligono->geometria == nullptr) return;
    PoligonoMapa* alcanzado = poligono;
    Vector3D libre = hasta;
    poligono->geometria->IsCaminoLibre(desde, hasta, poligono, LIMITE_ALTURA, LIMITE_ALTURA, &alcanzado, &libre,
                                       nullptr);
    if (alcanzado == nullptr) alcanzado = poligono;
    punto->x = libre.x;
    punto->y = libre.y;
    punto->z = alcanzado->GetAlturaEn(libre.x, libre.y);
    punto->poligono = alcanzado;
}

// ---- The slide -------------------------------------------------------------------------------------

bool MotorPeaton::DeslizaFrenando(float k, Punto2D& reducida, PoligonoMapa*& alcanzado, Vector3D& libre)
{
    const Vector3D posicion = bicho->GetPosicion();
    destino.destino = Vector3D{posicion.x + velocidad.x, posicion.y + velocidad.y, posicion.z};
    reducida = Punto2D{velocidad.x - k * direccionFrenada.x, velocidad.y - k * direccionFrenada.y};
    destino.dx = reducida.x;
    destino.dy = reducida.y;
    PoligonoMapa* suelo = bicho->GetPoligono();
    alcanzado = suelo;
    libre = destino.destino;
    if (suelo == nullptr || suelo->geometria == nullptr) return false;
    return suelo->geometria->MueveHasta(
        posicion, destino.destino, suelo, LIMITE_ALTURA, LIMITE_ALTURA,
        [](const PoligonoMapa* p, const void*) { return IsPoligonoPisable(p); }, nullptr, &alcanzado, &libre, nullptr,
        nullptr, nullptr);
}

// Where the brake's step ends against the reference point: the squared distances of the step's
// end and of the character from it (noting when the step came closer), and how far the point lies
// ahead of the step's end along the heading (negative once passed).
float MotorPeaton::MideFrenada(const Vector3D& posicion, float& d2, float& e2)
{
    d2 = Distancia2(destino.destino, posReferencia);
    e2 = Distancia2(posicion, posReferencia);
    if (d2 < e2) acercado = 1;
    const float rumbo = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    return std::sin(rumbo) * (posReferencia.y - destino.destino.y) +
           std::cos(rumbo) * (posReferencia.x - destino.destino.x);
}

// The end of an arrival brake, in place or at the proposal; then rest.
bool MotorPeaton::TerminaFrenada(bool enSitio)
{
    if (enSitio) {
        destino.destino = bicho->GetPosicion();
        destino.poligono = bicho->GetPoligono();
    }
    PasaAReposo();
    estado = MOV_TERMINADO;
    QuitaAnimacionMotor();
    return true;
}

// ---- Handlers --------------------------------------------------------------------------------------

void MotorPeaton::PasoFrenandoLlegada()
{
    if (bicho == nullptr) return;
    Punto2D reducida;
    PoligonoMapa* alcanzado = nullptr;
    Vector3D libre;
    DeslizaFrenando(FRENADO_TIERRA, reducida, alcanzado, libre);
    anguloDestino = static_cast<uint32_t>(AnguloDeVector(reducida.x, reducida.y));
    AvanzaGiro();
    AplicaGiro();
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D posicion = bicho->GetPosicion();
    if (alcanzado == suelo && suelo != nullptr) {
        destino.poligono = suelo;
        destino.destino.z = suelo->GetAlturaEn(destino.destino.x, destino.destino.y);
    } else {
        destino.destino = posicion;
        destino.poligono = suelo;
    }
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    float d2 = 0.0f, e2 = 0.0f;
    const float delante = MideFrenada(posicion, d2, e2);
    if (cuentaFrenada == 0 || d2 < RADIO_FIN2 || (acercado && d2 > e2)) {
        TerminaFrenada(delante < 0.0f);
    } else if (delante < 0.0f) {
        TerminaFrenada(true);
    } else if (MantieneSigno(velocidad.x, reducida.x) && MantieneSigno(velocidad.y, reducida.y)) {
        --cuentaFrenada;
    } else {
        TerminaFrenada(false);
    }
    AplicaPaso();
}

void MotorPeaton::PasoFrenado()
{
    if (bicho == nullptr) return;
    Punto2D reducida;
    PoligonoMapa* alcanzado = nullptr;
    Vector3D libre;
    const bool libreDeslizar = DeslizaFrenando(FRENADO_AGUA, reducida, alcanzado, libre);
    anguloDestino = static_cast<uint32_t>(AnguloDeVector(reducida.x, reducida.y));
    AvanzaGiro();
    AplicaGiro();
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D posicion = bicho->GetPosicion();
    if (!libreDeslizar && poligonoParada == suelo && suelo != nullptr) {
        destino.destino = puntoParada;
        destino.poligono = suelo;
        destino.destino.z = suelo->GetAlturaEn(puntoParada.x, puntoParada.y);
    } else if (alcanzado == suelo && suelo != nullptr) {
        destino.poligono = suelo;
        destino.destino.z = suelo->GetAlturaEn(destino.destino.x, destino.destino.y);
    } else {
        destino.destino = posicion;
        destino.poligono = suelo;
    }
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    float d2 = 0.0f, e2 = 0.0f;
    const float delante = MideFrenada(posicion, d2, e2);
    const bool sigue = cuentaFrenada != 0 && d2 >= RADIO_FIN2 && !(acercado && d2 > e2) && delante >= 0.0f &&
                       MantieneSigno(velocidad.x, reducida.x) && MantieneSigno(velocidad.y, reducida.y);
    if (sigue) {
        --cuentaFrenada;
    } else {
        PasaAReposo();
        const int32_t capa = peticion.GetUltimaCapa2();
        if ((capa == CAPA_NADO_LENTO || capa == CAPA_NADO) && tieneNadoQuieto && !inmovilizado)
            PonAnimacionMotor(ANIM_NADAR_A_QUIETO_NADAR, -1);
        estado = MOV_TERMINADO;
    }
    AplicaPaso();
}

void MotorPeaton::PasoFrenando()
{
    if (bicho == nullptr) return;
    if (cuentaFrenada != 0) {
        --cuentaFrenada;
        Punto2D reducida;
        PoligonoMapa* alcanzado = nullptr;
        Vector3D libre;
        const bool libreDeslizar = DeslizaFrenando(FRENADO_TIERRA, reducida, alcanzado, libre);
        PoligonoMapa* suelo = bicho->GetPoligono();
        const Vector3D posicion = bicho->GetPosicion();
        PoligonoMapa* poligono = suelo != nullptr && suelo->geometria != nullptr
                                     ? suelo->geometria->GetPoligonoDestino(posicion, destino.destino, suelo)
                                     : nullptr;
        if (libreDeslizar && poligono != nullptr) {
            const float z = poligono->GetAlturaEn(destino.destino.x, destino.destino.y);
            velocidad = reducida;
            alturaPrevia = z;
            ColocaEnPunto(Vector3D{destino.destino.x, destino.destino.y, z}, poligono);
            return;
        }
        if (poligono != nullptr) {
            velocidad = reducida;
            ColocaEnPunto(Vector3D{libre.x, libre.y, poligono->GetAlturaEn(libre.x, libre.y)}, poligono);
        }
    } else if (poligonoParada != nullptr) {
        const float z = poligonoParada->GetAlturaEn(puntoParada.x, puntoParada.y);
        velocidad = Punto2D{destino.dx, destino.dy};
        ColocaEnPunto(Vector3D{puntoParada.x, puntoParada.y, z}, poligonoParada);
    }
    velocidad = Punto2D{};
    PasaAReposo();
    estado = MOV_TERMINADO;
    QuitaAnimacionMotor();
    PideReposoEnTierra();  // the sneaking idle or the variation's
}

void MotorPeaton::CargaContraPuerta(Bicho* puerta)
{
    const Vector3D posicion = bicho->GetPosicion();
    EmiteRuido(CodigoCuatroLetras("EDPD"), posicion, bicho->GetPoligono(), bicho);
    puerta->RecibeEvento(EVENTO_PUERTA_DERRIBADA, bicho);
    // The character takes the door's place and heading, and slides through.
    const Vector3D apoyo = puerta->GetPosicion();
    PoligonoMapa* suelo = puerta->GetPoligono() != nullptr ? puerta->GetPoligono() : bicho->GetPoligono();
    bicho->SetPosicion(apoyo, suelo, puerta->GetAngulo());
    puntoParada = apoyo;
    poligonoParada = suelo;
    const float rumbo = UnidadesARadianes(static_cast<int32_t>(puerta->GetAngulo()));
    velocidad = Punto2D{VELOCIDAD_CARGA * std::cos(rumbo), VELOCIDAD_CARGA * std::sin(rumbo)};
    Vector3D adelante{apoyo.x + velocidad.x, apoyo.y + velocidad.y, apoyo.z};
    if (suelo != nullptr && suelo->geometria != nullptr) {
        PoligonoMapa* alcanzado = suelo;
        Vector3D libre = adelante;
        suelo->geometria->IsCaminoLibre(apoyo, adelante, suelo, LIMITE_ALTURA, LIMITE_ALTURA, &alcanzado, &libre,
                                        nullptr);
        if (alcanzado == nullptr) alcanzado = suelo;
        adelante = Vector3D{libre.x, libre.y, alcanzado->GetAlturaEn(libre.x, libre.y)};
    }
    puntoParada = adelante;
    posReferencia = adelante;
    SetEstado(EP_DERRIBANDO_PUERTA);
    PonAnimacionMotor(ANIM_DERRIBAR_PUERTA_T2, 0);
    peticion.Aplica();
    peticion.Limpia();
    direccionFrenada = Normaliza(velocidad.x, velocidad.y);
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    destino.dx = direccionFrenada.x * VELOCIDAD_FRENADA_TIERRA;
    destino.dy = direccionFrenada.y * VELOCIDAD_FRENADA_TIERRA;
}

void MotorPeaton::PasoDerribandoPuerta()
{
    if (bicho == nullptr) return;
    const Vector3D posicion = bicho->GetPosicion();
    destino.destino = Vector3D{posicion.x + velocidad.x, posicion.y + velocidad.y, posicion.z};
    velocidad = Punto2D{velocidad.x * DECAIMIENTO_CARGA, velocidad.y * DECAIMIENTO_CARGA};
    destino.dx = velocidad.x;
    destino.dy = velocidad.y;
    anguloDestino = static_cast<uint32_t>(AnguloDeVector(velocidad.x, velocidad.y));
    AvanzaGiro();
    AplicaGiro();
    estado = MOV_EN_CURSO;
    PoligonoMapa* suelo = bicho->GetPoligono();
    PoligonoMapa* alcanzado = suelo;
    Vector3D libre = destino.destino;
    const bool sinChoque = suelo != nullptr && suelo->geometria != nullptr &&
                           suelo->geometria->IsCaminoLibre(posicion, destino.destino, suelo, LIMITE_ALTURA,
                                                           LIMITE_ALTURA, &alcanzado, &libre, nullptr);
    if (alcanzado != suelo || suelo == nullptr) {
        destino.destino = posicion;
        destino.poligono = suelo;
    } else {
        if (!sinChoque) destino.destino = libre;
        destino.poligono = suelo;
        destino.destino.z = suelo->GetAlturaEn(destino.destino.x, destino.destino.y);
    }
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    const Animador* animador = bicho->GetAnimador();
    const float frame = animador != nullptr ? animador->GetFrameActual() : 0.0f;
    if (static_cast<float>(bicho->GetFramesAnimacion(ANIM_DERRIBAR_PUERTA_T2) - 1) <= frame) {
        PasaAReposo();
        estado = MOV_TERMINADO;
    }
    AplicaPaso();
}

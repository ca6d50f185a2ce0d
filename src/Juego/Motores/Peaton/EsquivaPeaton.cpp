// Going round what stands in the way of a walk: other creatures on the leg to the final target
// (found in the scene's contact grid, only while the global "ESQUIVAR_PEATONES" is on and the walk
// asks for it), the creature standing on the target, and the solid occupants of the floor polygon
// (always). A creature found in the way is asked to make way; a walker behind another one going
// the same way slows down.
#include <algorithm>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/CeldasPeaton.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "base/Raices.h"
#include "data/ParGlobal.h"

using namespace celdas_peaton;

namespace {

using medidas_peaton::AlturaVolumen;
using medidas_peaton::Grados;

constexpr float RADIO_OTROS = 12.0f;  // any creature or object without a pedestrian motor
constexpr float ALTURA_SIN_MOTOR = 50.0f;
constexpr float SIN_OBSTACULO = 1e8f;
constexpr int32_t RONDAS_RODEO = 10;
constexpr float DIFERENCIA_VELOCIDAD = 1.5f;
constexpr float FRENO_DETRAS = 0.92f;

uint32_t Rumbo(Punto2D desde, Punto2D hacia)
{
    return static_cast<uint32_t>(AnguloDeVector(hacia.x - desde.x, hacia.y - desde.y));
}

}  // namespace

bool MotorPeaton::IsEsquivaActiva() const
{
    return pideApartarse && g_ParGlobal != nullptr && g_ParGlobal->esquivarPeatones;
}

bool MotorPeaton::GetCirculoColision(Bicho* otro, Punto2D& centro, float& radio)
{
    if (otro == nullptr) return false;
    const Vector3D& p = otro->GetPosicion();
    if (const MotorPeaton* m = PeatonEnServicio(otro)) {
        const float rumbo = UnidadesARadianes(static_cast<int32_t>(otro->GetAngulo()));
        centro =
            Punto2D{p.x + m->desplazamientoPostura * std::cos(rumbo), p.y + m->desplazamientoPostura * std::sin(rumbo)};
        radio = m->alturaPostura;
        return true;
    }
    centro = Punto2D{p.x, p.y};
    radio = RADIO_OTROS;
    return false;
}

bool MotorPeaton::IsObstaculo(Bicho* otro) { return FiltraObstaculo(otro, false); }

bool MotorPeaton::FiltraObstaculo(Bicho* otro, bool enPaso)
{
    if (otro == nullptr || otro == bichoEnDestino || otro == bicho || bicho == nullptr ||
        otro->GetVolumenColision() == nullptr)
        return false;
    const float h = AlturaVolumen(bicho);
    const float zPropia = bicho->GetPosicion().z;
    const float zOtro = otro->GetPosicion().z;
    MotorPeaton* suyo = PeatonEnServicio(otro);
    // A passage walk takes its height window from the ends of the passage edge.
    float minimo = 0.0f;
    float maximo = 0.0f;
    if (enPaso && pasoEnUso != nullptr) {
        minimo = std::min(pasoEnUso->zOrigen, pasoEnUso->zDestino);
        maximo = std::max(pasoEnUso->zOrigen, pasoEnUso->zDestino);
    }
    if (suyo == nullptr) {
        if (enPaso) return minimo - ALTURA_SIN_MOTOR < zOtro && zOtro < maximo + ALTURA_SIN_MOTOR;
        return zOtro - h < zPropia && zPropia < zOtro + ALTURA_SIN_MOTOR;
    }
    const bool enBanda = enPaso ? minimo - AlturaVolumen(otro) < zOtro && zOtro < maximo + AlturaVolumen(otro)
                                : zOtro - h < zPropia && zPropia < zOtro + AlturaVolumen(otro);
    if (!enBanda && otro->GetPoligono() != bicho->GetPoligono()) return false;
    if (suyo->GetEstadoMovimiento() != MOV_EN_CURSO) return true;
    const Punto2D yo = Plano(bicho->GetPosicion());
    if (IsCorriendoEnTierra() && !suyo->IsCorriendoEnTierra()) {
        const bool seAparta = DiferenciaAngulos(Rumbo(yo, Plano(otro->GetPosicion())), anguloDestino) > Grados(45.0) &&
                              DiferenciaAngulos(suyo->anguloDestino, anguloDestino) < Grados(30.0);
        return !seAparta;
    }
    if (bloqueador == nullptr) {
        Punto2D centro;
        float radio = 0.0f;
        GetCirculoColision(otro, centro, radio);
        const float dx = centro.x - yo.x;
        const float dy = centro.y - yo.y;
        if (std::sqrt(dx * dx + dy * dy) < alturaPostura + suyo->alturaPostura) bloqueador = otro;
    }
    return false;
}

void MotorPeaton::CortaTramo(Bicho* otro, const Vector3D& inicio, Punto2D tramo, float& mejor, Punto2D& centro,
                             float& radio)
{
    Punto2D c;
    float r = 0.0f;
    GetCirculoColision(otro, c, r);
    const float ancho = r + alturaPostura + 1.0f;
    float t1 = SIN_OBSTACULO;
    float t2 = SIN_OBSTACULO;
    IntersectaSegmentoCirculo(inicio.x, inicio.y, tramo.x, tramo.y, c.x, c.y, ancho * ancho, t1, t2);
    const bool cruza = t1 >= 0.0f && t1 <= 1.0f;
    const bool dentro = t1 < 0.0f && t2 > 0.0f && t2 != SIN_OBSTACULO;
    if (!cruza && !dentro) return;
    if (mejor - alturaPostura / 16.0f > t1) {
        mejor = t1;
        centro = c;
        radio = ancho;
    }
}

bool MotorPeaton::RodeaBichos(PoligonoMapa* poligono, const Vector3D& posicion)
{
    if (!IsEsquivaActiva()) return false;
    if (puntos.IsVacia()) return false;
    const Vector3D objetivo = *CLista<Vector3D*>::Valor(puntos.GetPrimero());
    const Punto2D tramo{objetivo.x - posicion.x, objetivo.y - posicion.y};
    Bicho* obstaculo = nullptr;
    float mejor = SIN_OBSTACULO;
    Punto2D centro;
    float radio = 0.0f;
    if (RejillaColision* rejilla = RejillaDe(poligono)) {
        RecorreCeldas(*rejilla, CeldasDeTramo(*rejilla, Plano(posicion), Plano(objetivo)), [&](Bicho* otro, bool) {
            if (!IsObstaculo(otro)) return false;
            const float antes = mejor;
            CortaTramo(otro, posicion, tramo, mejor, centro, radio);
            if (mejor != antes) obstaculo = otro;
            return false;
        });
    }
    bool puesto = false;
    if (obstaculo != nullptr) {
        Vector3D rodeo = objetivo;
        CalculaRodeo(poligono, centro, radio, posicion, tramo, rodeo);
        if (puntos.GetIteradores() == 0) {
            auto* punto = new Vector3D(rodeo);
            if (puntos.Anade(punto))
                puesto = true;
            else
                delete punto;
        }
        if (MotorPeaton* suyo = PeatonEnServicio(obstaculo)) suyo->apartarsePedido = 1;
    }
    bichoRodeado = obstaculo;
    posReferencia = *CLista<Vector3D*>::Valor(puntos.GetUltimo());
    const float dx = posReferencia.x - posicion.x;
    const float dy = posReferencia.y - posicion.y;
    const float n = std::sqrt(dx * dx + dy * dy);
    pasoSalto = n > 0.0f ? Punto2D{dx / n * velocidadMarcha, dy / n * velocidadMarcha} : Punto2D{};
    return obstaculo != nullptr && puesto;
}

bool MotorPeaton::RodeaBichosEnDestino()
{
    if (bicho == nullptr) return false;
    if (destino.poligono == nullptr) return RodeaBichos(bicho->GetPoligono(), bicho->GetPosicion());
    return RodeaBichos(destino.poligono, destino.destino);
}

void MotorPeaton::CalculaRodeo(PoligonoMapa* poligono, Punto2D centro, float radio, const Vector3D& inicio,
                               Punto2D direccion, Vector3D& salida)
{
    if (poligono == nullptr) return;
    const Vector3D centro3{centro.x, centro.y, inicio.z};
    if (poligono->ContienePunto(centro)) {
        EligePuntoRodeo(poligono, centro3, radio, Plano(inicio), direccion, salida);
        return;
    }
    Vector3D lados[2];
    if (!GetPuntosLaterales(centro3, radio, Plano(inicio), direccion, lados)) return;
    const PoligonoMapa* suyo =
        poligono->geometria != nullptr ? poligono->geometria->GetPoligonoDestino(inicio, centro3, poligono) : nullptr;
    salida = suyo != nullptr && suyo->ContienePunto(Plano(lados[0])) ? lados[0] : lados[1];
}

bool MotorPeaton::RefrescaRodeo(PoligonoMapa* poligono, const Vector3D& posicion)
{
    if (!IsEsquivaActiva()) return true;
    bool resultado = true;
    if (cuentaRodeo-- <= 1) {
        cuentaRodeo = 3;
        Vector3D ultimo;
        if (puntos.GetCuenta() > 1) SacaUltimoPunto(ultimo);
        resultado = poligono != nullptr && RodeaBichos(poligono, posicion);
    }
    if (MotorPeaton* suyo = PeatonEnServicio(bichoRodeado)) suyo->apartarsePedido = 1;
    return resultado;
}

void MotorPeaton::BuscaBichoEnDestino(PoligonoMapa* poligono)
{
    // The scans of this tick find the overlapping walker again: one found earlier may be gone.
    bichoEnDestino = bloqueador = nullptr;
    if (!IsEsquivaActiva() || puntos.IsVacia()) return;
    const Vector3D objetivo = *CLista<Vector3D*>::Valor(puntos.GetPrimero());
    RejillaColision* rejilla = RejillaDe(poligono);
    if (rejilla == nullptr) return;
    const Punto2D w = Plano(objetivo);
    RecorreCeldas(*rejilla, CeldasDeTramo(*rejilla, w, w), [&](Bicho* otro, bool solido) {
        if (!IsObstaculo(otro)) return false;
        Punto2D centro;
        float radio = 0.0f;
        GetCirculoColision(otro, centro, radio);
        const float alcance = solido ? alturaPostura + RADIO_OTROS : radio + alturaPostura;
        if (solido) centro = Plano(otro->GetPosicion());
        const float dx = centro.x - w.x;
        const float dy = centro.y - w.y;
        if (std::sqrt(dx * dx + dy * dy) >= alcance) return false;
        bichoEnDestino = otro;
        return true;
    });
    if (MotorPeaton* suyo = PeatonEnServicio(bichoEnDestino)) suyo->apartarsePedido = 1;
}

bool MotorPeaton::SacaUltimoPunto(Vector3D& salida)
{
    if (puntos.IsVacia()) return false;
    NodoAnillo* ultimo = puntos.GetUltimo();
    Vector3D* punto = CLista<Vector3D*>::Valor(ultimo);
    salida = *punto;
    puntos.QuitaNodo(ultimo);
    delete punto;
    return true;
}

bool MotorPeaton::CaminoEsquivando(PoligonoMapa* poligono, const Vector3D& posicion)
{
    if (poligono == nullptr || bicho == nullptr) return false;
    if (puntosRuta.IsVacia()) return false;
    const Vector3D objetivo = *CLista<Vector3D*>::Valor(puntosRuta.GetPrimero());
    ReferenciaSolido rodeado;
    int32_t sentido = 0;
    int32_t vertice = 0;
    int32_t salidaVertice = 0;
    bool parada = false;
    if ((poligono->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) && poligono->ocupantes.GetCuenta() > 0) {
        posReferencia = objetivo;
        bool cambio = true;
        for (int32_t ronda = 0; ronda < RONDAS_RODEO && cambio && !parada; ++ronda) {
            cambio = false;
            for (int32_t i = 0; i < poligono->ocupantes.GetCuenta() && !parada; ++i) {
                const ReferenciaSolido* ocupante = poligono->ocupantes[i].get();
                if (ocupante == nullptr || !ocupante->IsValida()) continue;
                // The walker's own body and its carrier are not in its way.
                if (ocupante->GetBicho() == bicho ||
                    (ocupante->GetBicho() != nullptr && ocupante->GetBicho() == bicho->GetPortador()))
                    continue;
                VolumenColision* volumen = ocupante->GetVolumen();
                if (volumen == nullptr) continue;
                const Vector3D sitio = ocupante->GetPosicion();
                const int32_t angulo = ocupante->GetAngulo();
                const Punto2D tramo{posReferencia.x - posicion.x, posReferencia.y - posicion.y};
                float parametros[2] = {0.0f, 0.0f};
                CruceArista aristas[2];
                const bool mismo = rodeado.IsValida() && rodeado.GetBicho() == ocupante->GetBicho() &&
                                   rodeado.GetObjeto() == ocupante->GetObjeto();
                if (mismo && volumen->GetTipo() == VOLUMEN_POLIGONO) {
                    const int32_t n = static_cast<int32_t>(volumen->GetPoligonoMundo(sitio, angulo).cuenta);
                    if (n == 0) continue;
                    vertice = sentido ? SiguienteIndice(vertice, n) : AnteriorIndice(vertice, n);
                    if (vertice == salidaVertice) continue;
                    if (IntersectaSegmentoVolumen(Plano(posicion), tramo, *volumen, sitio, angulo, parametros,
                                                  aristas) == 2) {
                        if (!GetPuntoRodeoVertice(*volumen, sitio, angulo, poligono, vertice, false, posReferencia)) {
                            parada = true;
                            continue;
                        }
                        cambio = true;
                    }
                    continue;
                }
                const int32_t cruce =
                    IntersectaSegmentoVolumen(Plano(posicion), tramo, *volumen, sitio, angulo, parametros, aristas);
                if (cruce == 1) {
                    parada = true;
                } else if (cruce == 2) {
                    rodeado.Copia(*ocupante);
                    if (volumen->GetTipo() == VOLUMEN_CILINDRO) {
                        const Vector3D centro{sitio.x, sitio.y, posicion.z};
                        if (!EligePuntoRodeo(poligono, centro, volumen->radio + alturaPostura, Plano(posicion), tramo,
                                             posReferencia))
                            parada = true;
                    } else if (volumen->GetTipo() == VOLUMEN_POLIGONO) {
                        const int32_t n = static_cast<int32_t>(volumen->GetPoligonoMundo(sitio, angulo).cuenta);
                        const bool orden = parametros[0] <= parametros[1];
                        const int32_t entrada = orden ? aristas[0].indice : aristas[1].indice;
                        const int32_t salida = orden ? aristas[1].indice : aristas[0].indice;
                        int32_t lado = 1;
                        if (!GetPuntoRodeoContorno(*volumen, sitio, angulo, poligono, posicion, tramo, entrada, salida,
                                                   &lado, posReferencia)) {
                            parada = true;
                        } else {
                            sentido = lado;
                            vertice = lado ? SiguienteIndice(entrada, n) : entrada;
                            salidaVertice = lado ? SiguienteIndice(salida, n) : salida;
                        }
                        cambio = true;
                    } else {
                        cambio = true;
                    }
                }
            }
        }
    }
    solidoRodeado.Copia(rodeado);
    verticeRodeo = vertice;
    verticeSalidaRodeo = salidaVertice;
    sentidoRodeo = static_cast<uint8_t>(sentido);
    puntosRuta.VaciaLiberando();
    if (parada || !rodeado.IsValida()) {
        posReferencia = objetivo;
        puntosRuta.Anade(new Vector3D(objetivo));
    } else if (puntosRuta.GetIteradores() == 0) {
        puntosRuta.Anade(new Vector3D(objetivo));
        puntosRuta.Anade(new Vector3D(posReferencia));
    }
    const float dx = posReferencia.x - posicion.x;
    const float dy = posReferencia.y - posicion.y;
    const float n = std::sqrt(dx * dx + dy * dy);
    pasoSalto = n > 0.0f ? Punto2D{dx / n * velocidadMarcha, dy / n * velocidadMarcha} : Punto2D{};
    return true;
}

void MotorPeaton::CorrigePasoPorBichos()
{
    if (!IsAvanzando() || bicho == nullptr) return;
    const uint32_t rumbo = bicho->GetAngulo();
    const Punto2D yo = Plano(bicho->GetPosicion());
    auto delante = [&](Bicho* otro) {
        return DiferenciaAngulos(Rumbo(yo, Plano(otro->GetPosicion())), rumbo) <= Grados(60.0) &&
               DiferenciaAngulos(otro->GetAngulo(), rumbo) <= Grados(30.0);
    };
    bool detras = false;
    if (contactosActivos.GetCuenta() > 0) {
        for (int32_t i = 0; i < contactosActivos.GetCuenta() && !detras; ++i) {
            Bicho* otro = contactosActivos[i];
            MotorPeaton* suyo = PeatonEnServicio(otro);
            if (suyo == nullptr || !suyo->IsAvanzando()) continue;
            if (std::fabs(suyo->GetVelocidad() - GetVelocidad()) > DIFERENCIA_VELOCIDAD) continue;
            detras = delante(otro);
        }
    } else if (bloqueador != nullptr) {
        detras = delante(bloqueador);
    }
    if (detras) {
        destino.dx *= FRENO_DETRAS;
        destino.dy *= FRENO_DETRAS;
    }
}

void MotorPeaton::PonCodigoNadoAnimal()
{
    if ((tipoTorsion != TORSION_MORSA && tipoTorsion != TORSION_COCODRILO) || bicho == nullptr) return;
    const int32_t postura = bicho->GetEstadoFisico();
    if (postura == FST_NADANDO)
        peticion.PonCapa2(tipoTorsion == TORSION_MORSA ? 57 : 58);
    else if (postura == FST_BUCEANDO)
        peticion.PonCapa2(tipoTorsion == TORSION_MORSA ? 56 : 55);
}

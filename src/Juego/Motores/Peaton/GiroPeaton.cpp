// Turning in place, side-stepping and the turns of a character riding on the outside of a
// carrier: the requests, the side step of a tick, and the handlers of the side step and of the two
// mounted turns. The turn in place itself is walked by the EP_GIRANDO handler of the walking code
// at `velocidadGiroSitio` a tick.
//
// A mounted character's heading is its seat's heading plus `anguloExtra`, the offset these turns
// accumulate and the passenger manager adds when it places the passenger with its carrier; the
// offset stays from one turn to the next until `AnulaAnguloExtra`.
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "base/AngulosBinarios.h"

namespace {

using medidas_peaton::AlturaEn;
using medidas_peaton::Distancia2;
using medidas_peaton::Grados;
using medidas_peaton::RumboHacia;

constexpr uint32_t GRADOS_1 = Grados(1.0);
constexpr uint32_t GRADOS_4 = Grados(4.0);
constexpr uint32_t GRADOS_15 = Grados(15.0);
constexpr uint32_t GRADOS_90 = Grados(90.0);
// How far short of its target a mounted turn that would pass it stops.
constexpr uint32_t CENTESIMA_GRADO = Grados(0.01);
constexpr float RADIO_LLEGADA2 = 4.0f;
constexpr float LIMITE_ALTURA = 10.0f;
constexpr int32_t CAPA_LADO_IZQUIERDO = 7;
constexpr int32_t CAPA_LADO_DERECHO = 6;

float Distancia3D2(const Vector3D& a, const Vector3D& b)
{
    const float dz = a.z - b.z;
    return Distancia2(a, b) + dz * dz;
}

// A character riding a carrier with a cabin must hold a seat in it; one on a carrier without a
// cabin, or on none, may turn.
bool IsEnAsiento(Bicho* bicho)
{
    Bicho* portador = bicho->GetPortador();
    if (portador == nullptr || portador->GetHabitaculo() == nullptr) return true;
    ServiciosPasajeros& s = GetServiciosPasajeros();
    for (int32_t i = 0;; ++i) {
        OcupacionPlaza* o = s.GetOcupacionPasajero(portador->GetHabitaculo(), i);
        if (o == nullptr) return false;
        if (s.GetPasajero(o) == bicho) return s.GetPlaza(o) != nullptr;
    }
}

}  // namespace

// ---- Side step ------------------------------------------------------------------------------------

void MotorPeaton::AndarDeLado(const Vector3D& objetivo, float velocidadPedida)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_LIBRE || modoSuelo != SUELO_TIERRA) {
        FinalizaMovimiento();
        return;
    }
    velocidadMarcha = velocidadPedida;
    const Vector3D& posicion = bicho->GetPosicion();
    const float a = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    const float dx = objetivo.x - posicion.x;
    const float dy = objetivo.y - posicion.y;
    ladoPasoLateral = dx * -std::sin(a) + dy * std::cos(a) > 0.0f ? 1 : 0;
    if (dx * dx + dy * dy <= RADIO_LLEGADA2) {
        PonEstadoFinalizando();
        return;
    }
    posReferencia = objetivo;
    SetEstado(EP_ANDANDO_DE_LADO);
    peticion.PonCapa2(ladoPasoLateral ? CAPA_LADO_IZQUIERDO : CAPA_LADO_DERECHO);
    peticion.Aplica();
    estado = MOV_EN_CURSO;
}

bool MotorPeaton::PasoLateral()
{
    if (bicho == nullptr) return false;
    const Vector3D posicion = bicho->GetPosicion();
    const float a = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    const float sentido = ladoPasoLateral ? 1.0f : -1.0f;
    destino.dx = -sentido * velocidadMarcha * std::sin(a);
    destino.dy = sentido * velocidadMarcha * std::cos(a);
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    destino.destino = Vector3D{posicion.x + destino.dx, posicion.y + destino.dy, posicion.z};
    destino.poligono = nullptr;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo == nullptr || suelo->geometria == nullptr) return false;
    const Vector3D fin = destino.destino;
    const bool libre = suelo->geometria->IsCaminoLibre(posicion, fin, suelo, LIMITE_ALTURA, LIMITE_ALTURA,
                                                       &destino.poligono, &destino.destino, nullptr);
    destino.destino.z = AlturaEn(destino.poligono, destino.destino.x, destino.destino.y, posicion.z);
    return libre;
}

void MotorPeaton::PasoAndandoDeLado()
{
    if (bicho == nullptr) return;
    // A step the floor cuts short (a wall, the floor's edge) gives the move up: otherwise the
    // character would press against the wall, never nearer and never farther, for good.
    if (!PasoLateral() || !IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    // The step that would leave the character farther from the target than it stands ends the
    // move; it is still made.
    if (Distancia3D2(bicho->GetPosicion(), posReferencia) < Distancia3D2(destino.destino, posReferencia)) {
        PonEstadoFinalizando();
        PideAnimacionReposo();
    }
    AplicaPaso();
}

// ---- Turn in place --------------------------------------------------------------------------------

void MotorPeaton::GiraAAngulo(uint32_t angulo, int32_t preciso)
{
    if (inmovilizado) return;
    finPendiente = 0;
    const bool permitida = actividad == ACT_LIBRE || actividad == ACT_BUCEO || actividad == ACT_POSTURA_ESTATICA ||
                           actividad == ACT_MONTADO || (actividad == ACT_PALO && apuntandoDesdePoste);
    if (bicho == nullptr || !permitida) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(bicho->GetAngulo(), angulo) < GRADOS_1) {
        PonEstadoFinalizando();
        return;
    }
    anguloDestino = angulo;
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    marcasMarcha[0] = 0;
    corriendo = 0;
    if (actividad == ACT_POSTURA_ESTATICA) {
        PideGiroSentado(angulo);
    } else {
        PideGiroEnSitio(angulo);
    }
    velocidadGiroSitio = preciso == 1 ? GRADOS_4 : GRADOS_15;
    SetEstado(EP_GIRANDO);
    peticion.Aplica();
    estado = MOV_EN_CURSO;
}

// ---- Mounted turns --------------------------------------------------------------------------------

void MotorPeaton::OrientaEnHabitaculo(Bicho* objeto, int32_t modo)
{
    if (objeto == nullptr) {
        GiraHaciaPuntoMontado(nullptr, modo);
        return;
    }
    const Vector3D punto = objeto->GetPosicion();
    GiraHaciaPuntoMontado(&punto, modo);
}

void MotorPeaton::GiraHaciaPuntoMontado(const Vector3D* punto, int32_t modo)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_MONTADO || punto == nullptr || !IsEnAsiento(bicho)) {
        FinalizaMovimiento();
        return;
    }
    if (IniciaGiroMontado(RumboHacia(bicho->GetPosicion(), *punto), modo)) {
        puntoGiroMontado = *punto;
        SetEstado(EP_MONTADO_GIRANDO_A_PUNTO);
        estado = MOV_EN_CURSO;
    }
}

void MotorPeaton::GiraAAnguloMontado(uint32_t angulo, int32_t modo)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_MONTADO || !IsEnAsiento(bicho)) {
        FinalizaMovimiento();
        return;
    }
    if (IniciaGiroMontado(angulo, modo)) {
        SetEstado(EP_MONTADO_GIRANDO_A_ANGULO);
        estado = MOV_EN_CURSO;
    }
}

bool MotorPeaton::IniciaGiroMontado(uint32_t objetivo, int32_t modo)
{
    if (modo == 0) velocidadGiroSitio = GRADOS_15;
    if (modo == 1) velocidadGiroSitio = GRADOS_4;
    if (DiferenciaAngulos(objetivo, bicho->GetAngulo()) < velocidadGiroSitio) {
        PonEstadoFinalizando();
        return false;
    }
    anguloDestino = objetivo;
    const int32_t paso = static_cast<int32_t>(velocidadGiroSitio);
    pasoGiroMontado = static_cast<int32_t>(objetivo - bicho->GetAngulo()) < 0 ? -paso : paso;
    return true;
}

uint32_t* MotorPeaton::GetAnguloExtra(uint32_t* salida)
{
    *salida = anguloExtra;
    return salida;
}

void MotorPeaton::PasoMontadoGirandoAPunto()
{
    if (bicho != nullptr) anguloDestino = RumboHacia(bicho->GetPosicion(), puntoGiroMontado);
    PasoGiroMontado();
}

void MotorPeaton::PasoMontadoGirandoAAngulo() { PasoGiroMontado(); }

void MotorPeaton::PasoGiroMontado()
{
    if (bicho == nullptr) return;
    if (!IsEnAsiento(bicho)) {
        FinalizaMovimiento();
        return;
    }
    // The seat's own heading is what the character faces less the offset already turned.
    const uint32_t asiento = bicho->GetAngulo() - anguloExtra;
    const int32_t antes = static_cast<int32_t>(anguloDestino - bicho->GetAngulo());
    const int32_t paso =
        antes < 0 ? -static_cast<int32_t>(velocidadGiroSitio) : static_cast<int32_t>(velocidadGiroSitio);
    pasoGiroMontado = antes == 0 ? 0 : paso;
    anguloExtra += static_cast<uint32_t>(pasoGiroMontado);
    uint32_t nuevo = asiento + anguloExtra;
    const int32_t despues = static_cast<int32_t>(anguloDestino - nuevo);
    const bool pasado = (antes > 0 && despues < 0) || (antes < 0 && despues > 0);
    if (pasado && DiferenciaAngulos(anguloDestino, nuevo) < GRADOS_90) {
        // Stopped just short of the target, on the side it came from.
        const uint32_t corto = antes > 0 ? anguloDestino - CENTESIMA_GRADO : anguloDestino + CENTESIMA_GRADO;
        anguloExtra += corto - nuevo;
        nuevo = corto;
    }
    if (DiferenciaAngulos(anguloDestino, nuevo) < GRADOS_1) {
        PonEstadoFinalizando();
        pasoGiroMontado = 0;
    }
    giroActual = static_cast<uint32_t>(pasoGiroMontado);
    bicho->SetAngulo(nuevo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
}

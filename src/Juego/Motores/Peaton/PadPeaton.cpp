// Pad-driven walking and swimming: the player steers the character with a pad or the direction
// keys. Each tick with input the heading turns toward the pad's, the speed grows along the
// heading up to the pad's speed, and the step slides along a blocking edge; the first tick
// without input stops the walk, a runner upright sliding on for 25 ticks. A walk that steps onto
// an automatic transfer polygon is carried through the transfer at once, and only once.
#include <algorithm>
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CamaraBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t GIRO_PAD_PRIMERO = 214748364u;  // 18 degrees: the first turn, and the snap
constexpr uint32_t GIRO_PAD = 190887435u;  // 16 degrees: the later turns
constexpr float ACELERACION_PAD = 0.8f;
constexpr float LIMITE_ALTURA_PAD = 10.0f;
// Pulled off a blocking edge toward its polygon's centre by this much.
constexpr float RETIRO_BORDE = 0.2f;
// The slide of a running stop: its start speed, the speed lost a tick, its length in ticks.
constexpr float VELOCIDAD_DESLIZAMIENTO = 5.27f;
constexpr float FRENADA_DESLIZAMIENTO = 0.16f;
constexpr int32_t TICKS_DESLIZAMIENTO = 25;
// The swimming codes of layer 3.
constexpr int32_t CODIGO_NADAR_LENTO = 41;
constexpr int32_t CODIGO_NADAR = 42;

}  // namespace

void MotorPeaton::MueveEnDireccion(uint32_t rumbo, float velocidadPedida, bool correr)
{
    if (bicho == nullptr) return;
    switch (actividad) {
    case ACT_LIBRE:
        if (estadoPeaton == EP_NORMAL || estadoPeaton == EP_PREPARADO || estadoPeaton == EP_INTERRUMPIDO ||
            estadoPeaton == EP_PAD_PARANDO) {
            if (FlagsEstado() & EPF_ANIMACION_PROPIA) QuitaAnimacionMotor();
            SetEstado(EP_PAD_ANDANDO);
            corriendo = correr ? 1 : 0;
            PideAnimacionMarcha();
            aceleracionMarcha = ACELERACION_PAD;
            primerGiroPad = 1;
        } else if (estadoPeaton != EP_PAD_ANDANDO) {
            return;
        }
        anguloDestino = rumbo;
        velocidadMarcha = velocidadPedida;
        corriendo = correr ? 1 : 0;
        entradaPad = 1;
        return;
    case ACT_BARRA: PadEnCable(rumbo, velocidadPedida, correr); return;
    default: return;
    }
}

void MotorPeaton::GiroPad()
{
    velocidadGiro = primerGiroPad ? GIRO_PAD_PRIMERO : GIRO_PAD;
    const uint32_t actual = bicho->GetAngulo();
    const int32_t diferencia = static_cast<int32_t>(anguloDestino - actual);
    if (DiferenciaAngulos(anguloDestino, actual) <= GIRO_PAD_PRIMERO) {
        destino.angulo = anguloDestino;
        destino.pasoAngulo = diferencia;
        primerGiroPad = 0;
        return;
    }
    const int32_t giro = diferencia > 0 ? static_cast<int32_t>(velocidadGiro) : -static_cast<int32_t>(velocidadGiro);
    destino.angulo = actual + static_cast<uint32_t>(giro);
    destino.pasoAngulo = giro;
}

bool MotorPeaton::PasoPad()
{
    const Vector3D posicion = bicho->GetPosicion();
    const float rumbo = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    const Punto2D u{std::cos(rumbo), std::sin(rumbo)};
    Punto2D v{velocidad.x + aceleracionMarcha * u.x, velocidad.y + aceleracionMarcha * u.y};
    const float largo = std::sqrt(v.x * v.x + v.y * v.y);
    if (largo > velocidadMarcha && largo > 0.0f) {
        v.x *= velocidadMarcha / largo;
        v.y *= velocidadMarcha / largo;
    }
    // Only along the heading: no sideways or backward drift.
    const float avance = std::max(0.0f, v.x * u.x + v.y * u.y);
    destino.dx = avance * u.x;
    destino.dy = avance * u.y;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo == nullptr || suelo->geometria == nullptr) {
        PonEstadoNormal();
        return false;
    }
    const GeometriaEscenario& geometria = *suelo->geometria;
    Vector3D fin{posicion.x + destino.dx, posicion.y + destino.dy, posicion.z};
    PoligonoMapa* alcanzado =
        geometria.GetPoligonoSegmento(Punto2D{posicion.x, posicion.y}, Punto2D{fin.x, fin.y}, suelo);
    if (alcanzado == nullptr) alcanzado = suelo;
    fin.z = alcanzado->GetAlturaEn(fin.x, fin.y);
    const FiltroPoligono regla = [](const PoligonoMapa* p, const void* motor) {
        return static_cast<const MotorPeaton*>(motor)->IsPoligonoValido(p);
    };
    auto prueba = [&](const Vector3D& hasta, TramoPoligono** tramo) {
        PoligonoMapa* salida = nullptr;
        Vector3D punto = hasta;
        if (!geometria.MueveHasta(posicion, hasta, suelo, LIMITE_ALTURA_PAD, LIMITE_ALTURA_PAD, regla, this, &salida,
                                  &punto, tramo, nullptr, nullptr) ||
            salida == nullptr)
            return false;
        destino.destino = Vector3D{hasta.x, hasta.y, salida->GetAlturaEn(hasta.x, hasta.y)};
        destino.poligono = salida;
        return true;
    };
    TramoPoligono* borde = nullptr;
    if (prueba(fin, &borde)) return true;
    // Blocked by an edge: the point slides along it, pulled a little back into the edge's polygon.
    if (borde != nullptr && borde->origen != nullptr && borde->poligono != nullptr) {
        const float l2 = borde->dx * borde->dx + borde->dy * borde->dy;
        const float t =
            l2 > 0.0f ? ((fin.x - borde->origen->x) * borde->dx + (fin.y - borde->origen->y) * borde->dy) / l2 : 0.0f;
        Vector3D q{borde->origen->x + t * borde->dx, borde->origen->y + t * borde->dy, fin.z};
        const float cx = borde->poligono->centro.x - q.x;
        const float cy = borde->poligono->centro.y - q.y;
        const float d2 = cx * cx + cy * cy;
        if (d2 > 0.0f) {
            const float retiro = d2 < RETIRO_BORDE ? d2 * 0.5f : RETIRO_BORDE;
            const float d = std::sqrt(d2);
            q.x += cx / d * retiro;
            q.y += cy / d * retiro;
        }
        if (prueba(q, nullptr)) return true;
    }
    PonEstadoNormal();
    return false;
}

void MotorPeaton::PasoFrenadaPad()
{
    --ticksDeslizamiento;
    const Vector3D posicion = bicho->GetPosicion();
    const Vector3D fin{posicion.x + velocidad.x, posicion.y + velocidad.y, posicion.z};
    destino.dx = velocidad.x - FRENADA_DESLIZAMIENTO * pasoSalto.x;
    destino.dy = velocidad.y - FRENADA_DESLIZAMIENTO * pasoSalto.y;
    destino.destino = fin;
    destino.poligono = nullptr;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo == nullptr || suelo->geometria == nullptr) return;
    PoligonoMapa* alcanzado = nullptr;
    // A wall in the way leaves the step without a polygon: the slide ends there.
    if (suelo->geometria->IsCaminoLibre(posicion, fin, suelo, LIMITE_ALTURA_PAD, LIMITE_ALTURA_PAD, &alcanzado, nullptr,
                                        nullptr) &&
        alcanzado != nullptr) {
        destino.poligono = alcanzado;
        destino.destino.z = alcanzado->GetAlturaEn(fin.x, fin.y);
    }
}

void MotorPeaton::PasoPadAndando()
{
    if (bicho == nullptr) return;
    if (entradaPad) {
        PoligonoMapa* previo = bicho->GetPoligono();
        GiroPad();
        AplicaGiro();
        if (!PasoPad()) {
            // Blocked even along the edge: the walk has ended where it stood, the step unapplied.
            entradaPad = 0;
            return;
        }
        if (destino.poligono != previo) {
            DestinoTransferMundo transfer;
            if (!recienTransferido && IsPoligonoCambioEscenario(destino.poligono) &&
                !IsPoligonoCambioEscenario(previo) && GetDestinoTransferMundo(destino.poligono, transfer)) {
                recienTransferido = 1;
                AplicaPaso();
                // Through the transfer: the step's destination becomes its other end.
                destino.destino = transfer.posicion;
                destino.poligono = transfer.poligono;
                destino.angulo = transfer.angulo;
                bicho->SetPosicion(transfer.posicion, transfer.poligono, transfer.angulo);
                const float objetivo[3] = {transfer.posicion.x, transfer.posicion.y, transfer.posicion.z};
                CamaraSigueBicho(bicho, objetivo, GetAnguloCamaraVisor());
            } else {
                recienTransferido = 0;
            }
        }
        entradaPad = 0;
        AplicaPaso();
        return;
    }
    // The stick was released.
    SetEstado(EP_PAD_PARANDO);
    peticion.PonCapa2(0);
    if (corriendo && modoSuelo == SUELO_TIERRA) {
        const float largo = std::sqrt(destino.dx * destino.dx + destino.dy * destino.dy);
        pasoSalto = largo > 0.0f ? Punto2D{destino.dx / largo, destino.dy / largo} : Punto2D{};
        velocidad = Punto2D{VELOCIDAD_DESLIZAMIENTO * pasoSalto.x, VELOCIDAD_DESLIZAMIENTO * pasoSalto.y};
        PonAnimacionMotor(ANIM_CORRER_FRENADA, 0);
        ticksDeslizamiento = TICKS_DESLIZAMIENTO;
    } else {
        ticksDeslizamiento = 0;
    }
    PideAnimacionMarcha();
}

void MotorPeaton::PasoPadParando()
{
    if (bicho == nullptr) return;
    if (ticksDeslizamiento > 0) {
        PasoFrenadaPad();
        if (IsDestinoValido(&destino)) {
            AplicaPaso();
            return;
        }
        velocidad = Punto2D{};
        PonEstadoNormal();
        QuitaAnimacionMotor();
        return;
    }
    AplicaPaso();
    velocidad = Punto2D{};
    destino.dx = destino.dy = 0.0f;
    const int32_t capa = peticion.GetUltimaCapa2();
    if ((capa == CODIGO_NADAR_LENTO || capa == CODIGO_NADAR) && tieneNadoQuieto) {
        PonAnimacionMotor(ANIM_NADAR_A_QUIETO_NADAR, 0);
        PonEstadoNormal();
        return;
    }
    if (FlagsEstado() & EPF_ANIMACION_PROPIA) QuitaAnimacionMotor();
    PonEstadoNormal();
}

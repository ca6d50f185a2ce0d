#include "Juego/Motores/SeguidorFachada.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/RutaFachada.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

namespace {

// A motor flag under which a facade route is not started.
constexpr uint32_t FLAG_MOTOR_SIN_RUTA_FACHADA = 0x2;

}  // namespace

int32_t SeguidorFachada::SetBicho(Bicho* nuevo)
{
    if (nuevo == nullptr) return 1;
    bicho = nuevo;
    configurado = 1;
    return 0;
}

Motor* SeguidorFachada::GetMotor() const { return bicho != nullptr ? bicho->GetMotor() : nullptr; }

bool SeguidorFachada::DaOrden(Motor& motor)
{
    if (siguientePaso < ruta->GetNumPasos()) {
        PasoFachada& p = ruta->pasos[size_t(siguientePaso)];
        const Vector3D cruce{p.cruce[0], p.cruce[1], p.cruce[2]};
        const Vector3D nueva{p.puntoNueva[0], p.puntoNueva[1], p.puntoNueva[2]};
        motor.FachadaCambiaDeFachada(&cruce, p.fachada, &nueva, p.lado);
        ++siguientePaso;
        return true;
    }
    if (finDado) return false;
    const Vector3D fin{ruta->fin[0], ruta->fin[1], ruta->fin[2]};
    motor.FachadaIrA(&fin);
    finDado = 1;
    return true;
}

int32_t SeguidorFachada::Inicia()
{
    Motor* motor = GetMotor();
    if (motor == nullptr || ruta == nullptr || (motor->GetFlags() & FLAG_MOTOR_SIN_RUTA_FACHADA) != 0) return 1;
    siguiendo = 0;
    siguientePaso = 0;
    finDado = 0;
    // Orders the motor finishes at once are followed by the next straight away.
    while (DaOrden(*motor) && motor->GetEstadoMovimiento() == LLEGADO && !finDado) {}
    estado = motor->GetEstadoMovimiento();
    siguiendo = 1;
    return 0;
}

void SeguidorFachada::Actualiza()
{
    Motor* motor = GetMotor();
    if (motor == nullptr) return;
    while (siguiendo) {
        const int32_t m = motor->GetEstadoMovimiento();
        if (m == LLEGADO && !finDado) {
            DaOrden(*motor);
            continue;
        }
        if (m == LLEGADO || m == BLOQUEADO) siguiendo = 0;
        break;
    }
    estado = motor->GetEstadoMovimiento();
}

void SeguidorFachada::Detiene()
{
    if (!siguiendo) return;
    siguiendo = 0;
    if (Motor* motor = GetMotor()) motor->Para();
    estado = PARADO;
}

int32_t SeguidorFachada::Graba(int32_t d, FlujoGrabaCarga* f, RutaFachada* rutaCargada)
{
    if (d == CARGA) *this = SeguidorFachada();
    bool config = configurado != 0;
    if (GrabaCargaValor(d, &config, f)) return 1;
    configurado = config ? 1 : 0;
    if (!configurado) return 0;
    bool conRuta = ruta != nullptr;
    const bool bien = GrabaCargaValor(d, &estado, f) == 0 && GrabaCargaValor(d, &siguiendo, f) == 0 &&
                      GrabaCargaValor(d, &conRuta, f) == 0 && GrabaCargaBicho(d, &bicho, f) == 0 &&
                      GrabaCargaValor(d, &velocidad, f) == 0 && GrabaCargaValor(d, &siguientePaso, f) == 0 &&
                      GrabaCargaValor(d, &finDado, f) == 0;
    if (d == GRABA) return bien ? 0 : 1;
    if (conRuta) ruta = rutaCargada;
    if (bien && estado >= PARADO && estado <= BLOQUEADO && (!conRuta || ruta != nullptr) && siguientePaso >= 0 &&
        (ruta == nullptr || siguientePaso <= ruta->GetNumPasos()))
        return 0;
    *this = SeguidorFachada();
    return 1;
}

// The locomotive motor: placements, their velocity and the locomotive's collision test. The save
// block is in MotorMaquinaTrenGraba.cpp.
#include "Juego/Motores/MotorMaquinaTren.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/ChoqueEnPaso.h"
#include "Juego/Navegacion/EstadosFisicos.h"

MotorMaquinaTren::MotorMaquinaTren() { Resetea(); }

MotorMaquinaTren::~MotorMaquinaTren() = default;

void MotorMaquinaTren::Resetea()
{
    subestado = MAQUINA_TREN_LIBRE;
    reservado = 0;
    velocidad = Punto2D();
}

int32_t MotorMaquinaTren::Libera() { return Motor::Libera(); }

int32_t MotorMaquinaTren::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    bicho->SetEstadoFisico(FST_ANDANDO);
    colisionActiva = MOTOR_TIPO_MAQUINA_TREN;
    return 0;
}

bool MotorMaquinaTren::SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo,
                                       bool comprueba)
{
    if (posicion == nullptr || bicho == nullptr) return false;
    velocidad = Punto2D{posicion->x - desplazamiento.destino.x, posicion->y - desplazamiento.destino.y};
    desplazamiento.destino = *posicion;
    desplazamiento.poligono = poligono;
    desplazamiento.angulo = angulo;
    if (!comprueba || IsDestinoValido(&desplazamiento)) {
        bicho->SetPosicion(*posicion, poligono, angulo);
        return true;
    }
    subestado = MAQUINA_TREN_RECHAZADA;
    estado = MOV_BLOQUEADO;
    flags &= ~MAQUINA_TREN_EN_MOVIMIENTO;
    return false;
}

float MotorMaquinaTren::GetVelocidad() { return std::sqrt(velocidad.x * velocidad.x + velocidad.y * velocidad.y); }

void MotorMaquinaTren::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    desplazamiento.poligono = bicho->GetPoligono();
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.pasoAngulo = 0;
    subestado = MAQUINA_TREN_LIBRE;
    desplazamientoAnterior = desplazamiento;
    flags &= ~MAQUINA_TREN_EN_MOVIMIENTO;
}

bool MotorMaquinaTren::IsDestinoValido(Desplazamiento* paso)
{
    return paso != nullptr && paso->poligono != nullptr && paso->poligono->IsTransitable();
}

bool MotorMaquinaTren::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                          uint32_t anguloOtro)
{
    return PasoEnVolumenDe(bicho, paso, otro, posicionOtro, anguloOtro, true);
}

bool MotorMaquinaTren::ColisionaConBicho(Desplazamiento* paso, Bicho* otro)
{
    if (otro == nullptr) return false;
    const Vector3D posicion = otro->GetPosicion();
    return ColisionaVolumenes(paso, otro, &posicion, otro->GetAngulo());
}

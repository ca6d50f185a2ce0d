// The mine motor: orders, the eased straight step through the water and the checks of where it
// may float. The save block is in MotorMinaGraba.cpp.
#include "Juego/Motores/MotorMina.h"

#include <bit>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Motores/ChoqueEnPaso.h"
#include "Juego/Navegacion/EstadosFisicos.h"

namespace {

// The height limits of the mine's walks: any climb, and a drop of at most 0.9.
constexpr float SUBIDA_MINA = 1e8f;
constexpr float BAJADA_MINA = 0.9f;
// Each tick the speed keeps nine tenths of the last step's length and takes a tenth of the target.
constexpr float PARTE_OBJETIVO = 0.1f;
constexpr float PARTE_ANTERIOR = 0.9f;

bool IsAguaMina(const PoligonoMapa* p)
{
    return p != nullptr && p->tipoTerreno >= TERRENO_AGUA && p->tipoTerreno <= TERRENO_SUBMARINO;
}

float Cuadrado3D(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

bool FiltroPoligonoAgua(const PoligonoMapa* poligono, const void*)
{
    return poligono != nullptr && poligono->IsTransitable() && IsAguaMina(poligono);
}

MotorMina::MotorMina() { Resetea(); }

MotorMina::~MotorMina() = default;

void MotorMina::Resetea()
{
    subestado = MINA_PARADA;
    objetivo = Vector3D();
    velocidad = Punto2D();
    velocidadZ = velocidadObjetivo = 0.0f;
    desplazamiento = Desplazamiento();
    desplazamientoAnterior = Desplazamiento();
}

int32_t MotorMina::Libera() { return Motor::Libera(); }

int32_t MotorMina::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    tolerancia1 = SUBIDA_MINA;
    tolerancia2 = BAJADA_MINA;
    flags &= ~MINA_EN_MOVIMIENTO;
    colisionActiva = MOTOR_TIPO_MINA;
    filtroPoligono = FiltroPoligonoAgua;
    return 0;
}

void MotorMina::EntraSubestado(int32_t nuevo)
{
    subestado = nuevo;
    switch (nuevo) {
    case MINA_PARADA:
        SetVelocidad(0.0f);
        flags &= ~MINA_EN_MOVIMIENTO;
        break;
    case MINA_MOVIENDOSE: flags |= MINA_EN_MOVIMIENTO; break;
    case MINA_LLEGADA:
    case MINA_BLOQUEADA:
        SetVelocidad(0.0f);
        estado = nuevo == MINA_LLEGADA ? MOV_TERMINADO : MOV_BLOQUEADO;
        flags &= ~MINA_EN_MOVIMIENTO;
        break;
    default: flags &= ~MINA_EN_MOVIMIENTO; break;
    }
}

// ---- Orders -----------------------------------------------------------------------------------

void MotorMina::SetVelocidad(float valor)
{
    if (!IsInmovilizada()) velocidadObjetivo = valor;
}

void MotorMina::MueveA(const PosMundo* destino, int32_t velocidadPedida)
{
    if (IsInmovilizada() || destino == nullptr || bicho == nullptr) return;
    const Vector3D punto{destino->x, destino->y, destino->z};
    if (Cuadrado3D(punto, bicho->GetPosicion()) > MINA_DISTANCIA_LLEGADA * MINA_DISTANCIA_LLEGADA) {
        objetivo = punto;
        velocidadObjetivo = static_cast<float>(velocidadPedida);
        EntraSubestado(MINA_MOVIENDOSE);
        estado = MOV_EN_CURSO;
    } else {
        EntraSubestado(MINA_LLEGADA);
    }
}

void MotorMina::Para()
{
    if (IsInmovilizada()) return;
    velocidad = Punto2D();
    velocidadZ = 0.0f;
    EntraSubestado(MINA_PARADA);
    estado = MOV_TERMINADO;
}

void MotorMina::Detiene()
{
    if (IsInmovilizada()) return;
    velocidad = Punto2D();
    velocidadZ = 0.0f;
    EntraSubestado(MINA_PARADA);
    estado = MOV_PARADO;
}

void MotorMina::Inmoviliza()
{
    if (IsInmovilizada()) return;
    flags |= MINA_BIT_INMOVILIZADA;
    EntraSubestado(MINA_INMOVILIZADA);
    estado = MOV_TERMINADO;
}

bool MotorMina::IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba,
                                     int32_t)
{
    if (IsInmovilizada() || posicion == nullptr || bicho == nullptr) return false;
    desplazamientoAnterior = desplazamiento;
    desplazamiento.destino = *posicion;
    desplazamiento.poligono = poligono;
    desplazamiento.angulo = angulo;
    if (comprueba && !IsDestinoValido(&desplazamiento)) {
        EntraSubestado(MINA_BLOQUEADA);
        return false;
    }
    EntraSubestado(MINA_LLEGADA);
    bicho->SetPosicion(*posicion, poligono, angulo);
    return true;
}

float MotorMina::GetModuloVelocidad() { return std::sqrt(velocidad.x * velocidad.x + velocidad.y * velocidad.y); }

void MotorMina::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    desplazamiento.destino = bicho->GetPosicion();
    desplazamiento.poligono = bicho->GetPoligono();
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.pasoAngulo = 0;
    desplazamiento.dx = desplazamiento.dy = 0.0f;
    desplazamientoAnterior = desplazamiento;
    bicho->SetEstadoFisico(IsAguaMina(bicho->GetPoligono()) ? FST_NADANDO : FST_ANDANDO);
}

// ---- The step ---------------------------------------------------------------------------------

void MotorMina::CalculaDesplazamiento()
{
    if (subestado != MINA_MOVIENDOSE || bicho == nullptr) return;
    const Vector3D desde = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    const float anterior = std::sqrt(velocidad.x * velocidad.x + velocidad.y * velocidad.y + velocidadZ * velocidadZ);
    const float s = PARTE_OBJETIVO * velocidadObjetivo + PARTE_ANTERIOR * anterior;
    const float distancia = std::sqrt(Cuadrado3D(objetivo, desde));
    Vector3D paso;
    if (distancia > 0.0f) {
        paso.x = (objetivo.x - desde.x) / distancia * s;
        paso.y = (objetivo.y - desde.y) / distancia * s;
        paso.z = (objetivo.z - desde.z) / distancia * s;
    }
    velocidadZ = paso.z;
    Vector3D destino{desde.x + paso.x, desde.y + paso.y, desde.z + paso.z};
    PoligonoMapa* llegada = nullptr;
    if (suelo != nullptr && suelo->geometria != nullptr) {
        Vector3D tope = destino;
        PoligonoMapa* ultimo = nullptr;
        TramoPoligono* tramo = nullptr;
        // A walk that meets a step too high, or the floor, ends the destination there.
        suelo->geometria->IsCaminoLibreAltura(desde, destino, suelo, &ultimo, &tope, &tramo);
        destino = tope;
        llegada =
            suelo->geometria->GetPoligonoSegmento(Punto2D{desde.x, desde.y}, Punto2D{destino.x, destino.y}, suelo);
    }
    desplazamiento.destino = destino;
    desplazamiento.poligono = llegada;
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.pasoAngulo = 0;
    desplazamiento.palabra = std::bit_cast<int32_t>(s);
    desplazamiento.dx = paso.x;
    desplazamiento.dy = paso.y;
}

int32_t MotorMina::InicioTick()
{
    if ((flags & MINA_EN_MOVIMIENTO) != 0 && bicho != nullptr) {
        desplazamientoAnterior = desplazamiento;
        CalculaDesplazamiento();
        if (!IsDestinoValido(&desplazamiento)) {
            EntraSubestado(MINA_BLOQUEADA);
        } else if (subestado == MINA_MOVIENDOSE) {
            const Vector3D& destino = desplazamiento.destino;
            const Vector3D desde = bicho->GetPosicion();
            const float dx = destino.x - objetivo.x, dy = destino.y - objetivo.y;
            const bool pasado = dx * (destino.x - desde.x) + dy * (destino.y - desde.y) >= 0.0f;
            if (Cuadrado3D(destino, objetivo) < MINA_DISTANCIA_LLEGADA * MINA_DISTANCIA_LLEGADA || pasado)
                EntraSubestado(MINA_LLEGADA);
            if (PoligonoMapa* suelo = bicho->GetPoligono(); suelo != nullptr)
                bicho->SetPosSombra(desde.x, desde.y, suelo->GetAlturaEn(desde.x, desde.y));
            AplicaDesplazamiento(&desplazamiento);
        }
    }
    return Motor::InicioTick();
}

void MotorMina::AplicaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    velocidad = Punto2D{paso->dx, paso->dy};
    bicho->SetPosicion(paso->destino, paso->poligono, bicho->GetAngulo());
}

// ---- Checks -----------------------------------------------------------------------------------

bool MotorMina::IsDestinoValido(Desplazamiento* paso)
{
    if (paso == nullptr || paso->poligono == nullptr || bicho == nullptr) return false;
    VolumenColision* volumen = bicho->GetVolumenColision();
    if (volumen == nullptr) return FiltroPoligonoAgua(paso->poligono, this);
    return CompruebaPoligonosBajoVolumen(*volumen, paso->destino, paso->poligono, static_cast<int32_t>(paso->angulo),
                                         FiltroPoligonoAgua, this, SUBIDA_MINA, false);
}

bool MotorMina::IsCaminoLibre(void* nodo)
{
    const auto* otro = static_cast<const Desplazamiento*>(nodo);
    PoligonoMapa* desde = desplazamiento.poligono;
    if (otro == nullptr || desde == nullptr || desde->geometria == nullptr || !FiltroPoligonoAgua(otro->poligono, this))
        return false;
    return desde->geometria->IsCaminoLibre(desde->centro, otro->poligono->centro, desde, SUBIDA_MINA, BAJADA_MINA,
                                           nullptr, nullptr, nullptr);
}

bool MotorMina::CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion, PoligonoMapa* poligono,
                                          uint32_t rumbo)
{
    if (volumen == nullptr || posicion == nullptr) return false;
    return CompruebaPoligonosBajoVolumen(*volumen, *posicion, poligono, static_cast<int32_t>(rumbo), FiltroPoligonoAgua,
                                         this, SUBIDA_MINA, false);
}

bool MotorMina::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro, uint32_t anguloOtro)
{
    return ChocaEnPaso(bicho, paso, otro, posicionOtro, anguloOtro);
}

bool MotorMina::ColisionaConBicho(Desplazamiento* paso, Bicho* otro) { return ChocaEnPasoConBicho(bicho, paso, otro); }

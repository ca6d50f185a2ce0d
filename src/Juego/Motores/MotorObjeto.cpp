// The object motor: configuration, the turn cycle, placing and the collision test of a turning
// object. The save block is in MotorObjetoGraba.cpp.
#include "Juego/Motores/MotorObjeto.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/ChoqueEnPaso.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"

namespace {

// Degrees to a binary angle: truncated toward zero, wrapped to 32 bits.
uint32_t GradosABinario(double grados)
{
    const double unidades = std::trunc(grados * (4294967296.0 / 360.0));
    if (!(std::fabs(unidades) < 9.0e18)) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(unidades)));
}

const uint32_t GIRO_DEFECTO = GradosABinario(45.0);
const uint32_t ACELERACION_DEFECTO = GradosABinario(5.0);
// A turn asked within this of the present heading is done at once.
const uint32_t GIRO_INMEDIATO = GradosABinario(2.0);
// A turn ends once the step lands within this of the target heading.
const uint32_t GIRO_TERMINADO = GradosABinario(1.0);
// The turning step takes the turning rate once within this of it. Degree values are truncated to
// binary units, so seven steps of 5 degrees fall a few units short of 35: the margin keeps the
// comparison what it says in degrees.
const uint32_t CERCA_DEL_RITMO = GradosABinario(10.0) + 64u;

// |a - b| of two binary angles; the most negative difference counts as the largest.
uint32_t DistanciaAngular(uint32_t a, uint32_t b)
{
    const int32_t d = static_cast<int32_t>(a - b);
    return d == INT32_MIN ? 0x80000000u : static_cast<uint32_t>(d < 0 ? -d : d);
}

}  // namespace

bool FiltroPoligonoObjeto(const PoligonoMapa* poligono, const void*)
{
    return poligono != nullptr && (poligono->flags & (POLIGONO_TRANSITABLE | POLIGONO_FAROLA)) != 0 &&
           (poligono->flags & POLIGONO_PROX_INTRANSITABLE) == 0;
}

MotorObjeto::MotorObjeto() : margenGiroInmediato(GIRO_INMEDIATO) { Resetea(); }

MotorObjeto::~MotorObjeto() = default;

void MotorObjeto::Resetea()
{
    estadoObjeto = estadoAntesPausa = OBJETO_PARADO;
    desplazamiento = Desplazamiento();
    desplazamientoAnterior = Desplazamiento();
    anguloDestino = pasoGiro = 0;
    velocidadAngularMax = aceleracionAngular = 0;
    velocidadAngular = GIRO_DEFECTO;
}

int32_t MotorObjeto::Libera() { return Motor::Libera(); }

int32_t MotorObjeto::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    SetVelocidadAngular(GIRO_DEFECTO);
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    velocidadAngularMax = nodo != nullptr ? GradosABinario(nodo->GetFloat("VELANGULARMAX", 45.0f)) : GIRO_DEFECTO;
    aceleracionAngular = nodo != nullptr ? GradosABinario(nodo->GetFloat("ACELANGULAR", 5.0f)) : ACELERACION_DEFECTO;
    bicho->SetEstadoFisico(FST_ANDANDO);
    PonEstado(OBJETO_PARADO, estado, false);
    colisionActiva = MOTOR_TIPO_OBJETO;
    filtroPoligono = FiltroPoligonoObjeto;
    return 0;
}

void MotorObjeto::PonEstado(int32_t nuevo, int32_t palabra, bool moviendose)
{
    estadoObjeto = nuevo;
    estado = palabra;
    if (moviendose)
        flags |= OBJETO_EN_MOVIMIENTO;
    else
        flags &= ~OBJETO_EN_MOVIMIENTO;
}

// ---- Orders -----------------------------------------------------------------------------------

void MotorObjeto::Para()
{
    if (IsInmovilizado()) return;
    PonEstado(OBJETO_PARADO, MOV_TERMINADO, false);
}

void MotorObjeto::Detiene()
{
    if (IsInmovilizado()) return;
    PonEstado(OBJETO_PARADO, MOV_PARADO, false);
}

void MotorObjeto::Inmoviliza()
{
    if (IsInmovilizado()) return;
    PonEstado(OBJETO_INMOVILIZADO, MOV_TERMINADO, false);
    flags |= OBJETO_BIT_INMOVILIZADO;
}

void MotorObjeto::Pausa()
{
    if (IsInmovilizado() || estadoObjeto == OBJETO_PAUSADO) return;
    estadoAntesPausa = estadoObjeto;
    estadoObjeto = OBJETO_PAUSADO;
}

void MotorObjeto::Reanuda()
{
    if (IsInmovilizado() || estadoObjeto != OBJETO_PAUSADO) return;
    estadoObjeto = estadoAntesPausa;
}

void MotorObjeto::GiraHacia(uint32_t rumbo)
{
    if (IsInmovilizado() || bicho == nullptr) return;
    if (DistanciaAngular(rumbo, bicho->GetAngulo()) <= margenGiroInmediato) {
        bicho->SetEstadoFisico(FST_ANDANDO);
        PonEstado(OBJETO_HECHO, MOV_TERMINADO, false);
        return;
    }
    anguloDestino = rumbo;
    PonEstado(OBJETO_GIRANDO, MOV_EN_CURSO, true);
}

bool MotorObjeto::IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo,
                                       bool comprueba, int32_t)
{
    if (IsInmovilizado() || posicion == nullptr || bicho == nullptr) return false;
    desplazamiento.destino = *posicion;
    desplazamiento.poligono = poligono;
    desplazamiento.angulo = angulo;
    if (comprueba && !IsDestinoValido(&desplazamiento)) {
        PonEstado(OBJETO_BLOQUEADO, MOV_BLOQUEADO, false);
        return false;
    }
    PonEstado(OBJETO_HECHO, MOV_TERMINADO, false);
    bicho->SetPosicion(*posicion, poligono, angulo);
    return true;
}

bool MotorObjeto::SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba)
{
    return IrAPosicionEscenario(poligono, posicion, angulo, comprueba, 0);
}

void MotorObjeto::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.poligono = bicho->GetPoligono();
    desplazamiento.pasoAngulo = 0;
    pasoGiro = 0;
    desplazamientoAnterior.angulo = desplazamiento.angulo;
    desplazamientoAnterior.poligono = desplazamiento.poligono;
    desplazamientoAnterior.pasoAngulo = 0;
}

// ---- The turn cycle ---------------------------------------------------------------------------

void MotorObjeto::CalculaGiro()
{
    if (estadoObjeto != OBJETO_GIRANDO || bicho == nullptr) return;
    uint32_t paso;
    if (DistanciaAngular(velocidadAngular, pasoGiro) <= CERCA_DEL_RITMO)
        paso = velocidadAngular;
    else if (static_cast<int32_t>(velocidadAngular - pasoGiro) > 0)
        paso = pasoGiro + aceleracionAngular;
    else
        paso = pasoGiro - aceleracionAngular;
    const uint32_t rumbo = bicho->GetAngulo();
    if (DistanciaAngular(rumbo, anguloDestino) > paso) {
        const bool negativo = static_cast<int32_t>(anguloDestino - rumbo) < 0;
        desplazamiento.angulo = negativo ? rumbo - paso : rumbo + paso;
        desplazamiento.pasoAngulo = static_cast<int32_t>(paso);
    } else {
        desplazamiento.angulo = anguloDestino;
        desplazamiento.pasoAngulo = 0;
    }
}

int32_t MotorObjeto::InicioTick()
{
    if ((flags & OBJETO_EN_MOVIMIENTO) == 0 || bicho == nullptr) return Motor::InicioTick();
    if (bicho->GetPortador() != nullptr) {
        // Carried: the turn waits, still in its state, until someone turns it again.
        flags &= ~OBJETO_EN_MOVIMIENTO;
        return Motor::InicioTick();
    }
    CalculaGiro();
    if (IsDestinoValido(&desplazamiento) && !RespondeAColision(&desplazamiento)) {
        if (estadoObjeto == OBJETO_GIRANDO) {
            if (DistanciaAngular(anguloDestino, desplazamiento.angulo) <= GIRO_TERMINADO)
                PonEstado(OBJETO_HECHO, MOV_TERMINADO, false);
            ChocaCon(&desplazamiento);
        }
    } else if (estadoObjeto == OBJETO_GIRANDO) {
        PonEstado(OBJETO_BLOQUEADO, MOV_BLOQUEADO, false);
    }
    return Motor::InicioTick();
}

void MotorObjeto::ChocaCon(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    pasoGiro = static_cast<uint32_t>(paso->pasoAngulo);
    bicho->SetPosicion(bicho->GetPosicion(), bicho->GetPoligono(), paso->angulo);
}

// ---- Collisions -------------------------------------------------------------------------------

bool MotorObjeto::IsDestinoValido(Desplazamiento* paso)
{
    return paso != nullptr && FiltroPoligonoObjeto(paso->poligono, this);
}

bool MotorObjeto::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                     uint32_t anguloOtro)
{
    return PasoEnVolumenDe(bicho, paso, otro, posicionOtro, anguloOtro, true);
}

bool MotorObjeto::ColisionaConBicho(Desplazamiento* paso, Bicho* otro)
{
    if (otro == nullptr) return false;
    const Vector3D posicion = otro->GetPosicion();
    return ColisionaVolumenes(paso, otro, &posicion, otro->GetAngulo());
}

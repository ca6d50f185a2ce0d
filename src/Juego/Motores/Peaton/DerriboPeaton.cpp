// The body of a character knocked down, killed or drowned keeps moving under its motor until it
// rests: the flight along a push that dies away with the cube of the ticks left, the slide and
// the fall that end it, the drag of an object that hit the character, the dying body's drop to
// the floor, and the sinking in water with the current carrying it. The entries that start these
// states (MotorPeatonEstados.cpp) set the counter, the push and the animation; the handlers here
// run the body until it lies dead. The health part presents the body; the motor only moves it.
#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SaltoPeaton.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr float EMPUJE_OBJETO = 10.0f;  // the drag a tick of an object carrying a knocked-down body
constexpr int32_t TICKS_AHOGO = 20;  // a body on water in its last ticks drowns rather than lies
constexpr int32_t MARGEN_ARRASTRE = 5;  // ticks before the end of the hit when the object takes the body
constexpr int32_t MODELO_FLOTANDO = 7;
constexpr float PASO_HUNDIMIENTO = 0.05f;  // the sink factor's change a tick
constexpr float ALTURA_FLOTACION = 3.0f;  // above the bottom a body off deep water floats dead
constexpr float HUNDIMIENTO_CUERPO_MAXIMO = -1.5f;  // how far under its surface a body sinks in deep water
constexpr float PASO_BAJADA = 0.05f;

bool IsAguaDerribo(const PoligonoMapa* p) { return p != nullptr && IsTerrenoAgua(p->tipoTerreno); }

// The water a body drifts on: open and deep water and the shore.
bool IsAguaDeriva(const PoligonoMapa* p)
{
    return p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_SUBMARINO;
}

// The cubic decay of a push: the part of it a tick moves with `n` of `total` ticks left.
float DecaeCubico(int32_t n, int32_t total)
{
    if (total <= 0) return 0.0f;
    const float r = static_cast<float>(n) / static_cast<float>(total);
    return r * r * r;
}

}  // namespace

// ---- Becoming dead, starting to drown -------------------------------------------------------------

void MotorPeaton::QuedaMuertoDerribo()
{
    PonEstadoMuerto();
    puedeEsperar = 0;
}

void MotorPeaton::EmpiezaAhogarse()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    SalpicaEnAgua(bicho->GetPosicion(), suelo);
    PonAnimacionMotor(ANIM_MUERTO, -1);
    PonMuertoEnAgua();
    escalaAgua = 1.0f;
    puedeEsperar = 0;
    aguaProfunda = suelo != nullptr && suelo->tipoTerreno == TERRENO_SUBMARINO ? 1 : 0;
}

void MotorPeaton::AsientaCuerpo()
{
    if (bicho == nullptr) return;
    // The body drops from where it was put down, with no speed of its own.
    velocidad = Punto2D{};
    velocidadVertical = 0.0f;
    PonCadaverCayendo();
}

// ---- The knock-down ------------------------------------------------------------------------------

// The step of a knocked-down body is taken unless the floor refuses it or a creature other than
// the one pushing the body stands in the way (a solid of the scenery always stops it).
bool MotorPeaton::IsPasoDerriboAceptado()
{
    if (!IsDestinoValido(&destino)) return false;
    if (!HayObstaculoEnDestino(&destino)) return true;
    return empujador != nullptr && bichoBloqueador == empujador;
}

void MotorPeaton::TerminaVueloDerribo()
{
    if (bicho == nullptr) return;
    // The flight's last slide follows the pusher, or the body's own velocity without one.
    Motor* motorEmpujador = empujador != nullptr ? empujador->GetMotor() : nullptr;
    const Punto2D* fuente = motorEmpujador != nullptr ? motorEmpujador->GetVectorVelocidad() : &velocidad;
    vectorEmpuje = fuente != nullptr ? *fuente : Punto2D{};
    ticksTotalesDerribo = cuentaAnimacion + 1;
    const float f = DecaeCubico(cuentaAnimacion, ticksTotalesDerribo);
    destino.dx = f * vectorEmpuje.x;
    destino.dy = f * vectorEmpuje.y;
    PosicionDesdeDesplazamiento(true);
    if (IsPasoDerriboAceptado()) AplicaPasoPropuesto(destino);
    PonMuertoDesplazado();
    puedeEsperar = 0;
}

void MotorPeaton::EmpujaDesdeObjeto()
{
    if (bicho == nullptr) return;
    ticksTotalesDerribo = cuentaAnimacion + 1;
    if (objetoGolpe != nullptr) {
        // The object carries the character along: it stands on it, facing away.
        const uint32_t rumbo = objetoGolpe->GetAngulo();
        destino.poligono = objetoGolpe->GetPoligono();
        destino.destino = objetoGolpe->GetPosicion();
        destino.angulo = rumbo + ANGULO_180;
        bicho->SetPosicion(destino.destino, destino.poligono, destino.angulo);
        bicho->SetApoyoObjeto(objetoGolpe);
        const float r = static_cast<float>(static_cast<int32_t>(rumbo)) * RADIANES_POR_UNIDAD;
        vectorEmpuje = Punto2D{EMPUJE_OBJETO * std::cos(r), EMPUJE_OBJETO * std::sin(r)};
    }
    PonMuereEmpujado();
    puedeEsperar = 0;
}

void MotorPeaton::PasoMuereExplosion()
{
    if (cuentaAnimacion == 0) return;
    --cuentaAnimacion;
    // Still pushed: the pushes move the body this tick.
    if (contactoEsteTick) return;
    TerminaVueloDerribo();
}

void MotorPeaton::PasoDerriboDecae(bool arrastre)
{
    if (bicho == nullptr) return;
    const float f = DecaeCubico(cuentaAnimacion, ticksTotalesDerribo);
    destino.dx = f * vectorEmpuje.x;
    destino.dy = f * vectorEmpuje.y;
    PosicionDesdeDesplazamiento(arrastre);
    if (destino.poligono != nullptr && IsPasoDerriboAceptado()) AplicaPasoPropuesto(destino);
    const bool enAgua = IsAguaDerribo(bicho->GetPoligono());
    // A dragged body ends only with its count; a thrown one on water in its last ticks drowns.
    const bool fin = cuentaAnimacion == 0 || (!arrastre && enAgua && cuentaAnimacion < TICKS_AHOGO);
    if (fin) {
        if (enAgua) {
            if (!arrastre) bicho->SetModoModelo3D(MODELO_FLOTANDO);
            EmpiezaAhogarse();
        } else {
            QuedaMuertoDerribo();
            vectorEmpuje = Punto2D{};
        }
    }
    if (cuentaAnimacion != 0) --cuentaAnimacion;
}

void MotorPeaton::PasoMuertoDesplazado() { PasoDerriboDecae(false); }

void MotorPeaton::PasoMuereEmpujado() { PasoDerriboDecae(true); }

void MotorPeaton::PasoMuereSitio()
{
    if (cuentaAnimacion == 0 || bicho == nullptr) return;
    --cuentaAnimacion;
    if (contactoEsteTick) return;
    if (cuentaAnimacion + MARGEN_ARRASTRE < bicho->GetFramesAnimacion(ANIM_EXPLOSION_0)) EmpujaDesdeObjeto();
}

// ---- Dying on the spot ------------------------------------------------------------------------------

void MotorPeaton::PasoCadaverCayendo()
{
    if (bicho == nullptr) return;
    SaltoPeaton::PasoCaida(*this);
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo != nullptr) {
        const float x = suelo->GetAlturaEn(destino.destino.x, destino.destino.y);
        if (x > destino.destino.z) {
            // On the ground: where the body is, at the floor's height, and dead.
            const Vector3D& p = bicho->GetPosicion();
            destino.destino = Vector3D{p.x, p.y, x};
            destino.poligono = suelo;
            QuedaMuertoDerribo();
            estado = MOV_TERMINADO;
        }
    }
    AplicaPasoPropuesto(destino);
}

// ---- Drowning -------------------------------------------------------------------------------------

void MotorPeaton::DerivaConCorriente()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D& p = bicho->GetPosicion();
    const Punto2D corriente = suelo != nullptr ? suelo->GetCorriente() : Punto2D{};
    destino.dx = corriente.x * escalaAgua;
    destino.dy = corriente.y * escalaAgua;
    destino.destino = Vector3D{p.x + destino.dx, p.y + destino.dy, p.z + velocidadVertical};
    destino.poligono = suelo != nullptr && suelo->geometria != nullptr
                           ? suelo->geometria->GetPoligonoDestino(p, destino.destino, suelo)
                           : nullptr;
    if (destino.poligono == nullptr || !destino.poligono->IsTransitable()) {
        destino.destino = p;
        destino.poligono = suelo;
    }
    if (destino.poligono != nullptr && !IsAguaDeriva(destino.poligono)) destino.poligono = nullptr;
    if (aguaProfunda && velocidadVertical > HUNDIMIENTO_CUERPO_MAXIMO) velocidadVertical -= PASO_BAJADA;
}

// The body sent under: on the floor of the scenario its water dives to, when it has one.
void MotorPeaton::HundeEnEscenarioBuceo(PoligonoMapa* suelo)
{
    const int32_t escena = GetCaraMundoGestorMovimiento().GetEscenarioBuceo(suelo);
    if (escena < 0) return;
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escena);
    const Vector3D& p = bicho->GetPosicion();
    PoligonoMapa* fondo = g != nullptr ? g->GetPoligonoBajoPunto(p.x, p.y, p.z) : nullptr;
    if (fondo == nullptr) return;
    bicho->SetPosicion(Vector3D{p.x, p.y, fondo->GetAlturaEn(p.x, p.y)}, fondo, bicho->GetAngulo());
    bicho->SetModoModelo3D(0);
    if (Animador* animador = bicho->GetAnimador()) animador->CreaEfectoLanzallamas(1);
    aguaProfunda = 1;
}

void MotorPeaton::PasoMuertoAgua()
{
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo != nullptr && suelo->tipoTerreno == TERRENO_ORILLA) {
        QuedaMuertoDerribo();
        estado = MOV_TERMINADO;
        return;
    }
    if (!aguaProfunda && IsBloqueado() && suelo != nullptr && suelo->tipoTerreno == TERRENO_AGUA)
        HundeEnEscenarioBuceo(suelo);
    DerivaConCorriente();
    // Carried off the water, or into something: the body lies dead where it is.
    if (destino.poligono == nullptr || !IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        QuedaMuertoDerribo();
        estado = MOV_TERMINADO;
        return;
    }
    const float a = destino.poligono->GetAlturaEn(destino.destino.x, destino.destino.y);
    if (a >= destino.destino.z) {
        // Resting on the bottom: it settles, then lies dead.
        destino.destino.z = a;
        if (escalaAgua > PASO_HUNDIMIENTO) {
            escalaAgua -= PASO_HUNDIMIENTO;
        } else {
            QuedaMuertoDerribo();
            estado = MOV_TERMINADO;
        }
    } else if (!aguaProfunda && destino.destino.z - a > ALTURA_FLOTACION) {
        destino.destino = bicho->GetPosicion();
        destino.poligono = suelo;
        QuedaMuertoDerribo();
        estado = MOV_TERMINADO;
    } else if (escalaAgua < 1.0f) {
        escalaAgua += PASO_HUNDIMIENTO;
    }
    if (aguaProfunda && destino.poligono != nullptr) {
        const Vector3D& p = bicho->GetPosicion();
        bicho->SetPosSombra(p.x, p.y, destino.poligono->GetAlturaEn(p.x, p.y));
    }
    if (destino.poligono != nullptr) AplicaPasoPropuesto(destino);
}

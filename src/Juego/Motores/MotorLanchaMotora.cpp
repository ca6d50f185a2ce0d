// The motorboat motor: configuration, orders, hand driving, the per-tick step, pushes, passages
// and the collision tests. The save block is in MotorLanchaMotoraGraba.cpp.
#include "Juego/Motores/MotorLanchaMotora.h"

#include <algorithm>
#include <cmath>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CamaraBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/ChoqueEnPaso.h"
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

const uint32_t RITMO_GIRO_INICIAL = GradosABinario(3.0);
// A heading within this of the target is taken at once.
constexpr uint32_t CINCO_GRADOS = 59652323u;
const uint32_t DIEZ_GRADOS = GradosABinario(10.0);
// The turning step takes the turning rate once within this of it.
constexpr int64_t CERCA_DEL_RITMO = 3579139;
const uint32_t DERIVA_GIRO_MINIMO = GradosABinario(0.1);
// Off by more than this the boat goes stern first (a new trip; cruising; approaching).
const uint32_t MARCHA_ATRAS_VIAJE = ANGULO_90;
const uint32_t MARCHA_ATRAS_CRUCERO = ANGULO_120;
// An approach brakes above the creeping speed. A boat creeping at 0.3 reads its speed back a hair
// above it after rounding: the margin keeps it creeping.
constexpr float VELOCIDAD2_FRENADA = (PASO_ARRASTRE_LANCHA + 1e-4f) * (PASO_ARRASTRE_LANCHA + 1e-4f);
// The height limit of the water checks' walks.
constexpr float LIMITE_ALTURA_LANCHA = 0.1f;
// The crash: a refused step this long, or a move this long since the previous tick, sounds it at
// most every so many ticks.
constexpr float PASO_CHOQUE = 1.5f;
constexpr float MOVIMIENTO_CHOQUE = 1.7f;
constexpr int32_t ESPERA_CHOQUE_PASO = 35;
constexpr int32_t ESPERA_CHOQUE_MOVIMIENTO = 15;
const uint32_t SONIDO_CHOQUE = CodigoCuatroLetras("SCHZ");

uint32_t DistanciaAngular(uint32_t a, uint32_t b)
{
    const int32_t d = static_cast<int32_t>(a - b);
    return d == INT32_MIN ? 0x80000000u : static_cast<uint32_t>(d < 0 ? -d : d);
}

Punto2D Unitario(uint32_t rumbo)
{
    const float r = UnidadesARadianes(static_cast<int32_t>(rumbo));
    return Punto2D{std::cos(r), std::sin(r)};
}

uint32_t RumboHacia(const Vector3D& desde, const Vector3D& hasta)
{
    return static_cast<uint32_t>(AnguloDeVector(hasta.x - desde.x, hasta.y - desde.y));
}

// A push's component combined with the step's.
float Combina(float paso, float empuje)
{
    const bool a = paso > 0.0f, b = empuje > 0.0f;
    if (a != b) return paso + empuje;
    if (a) return std::max(paso, empuje);
    return std::min(paso, empuje);
}

int32_t Signo(int32_t v) { return v < 0 ? -1 : 1; }

// A signed binary-angle step moved by `delta` and kept within `tope` either way.
int32_t AcotaPaso(int64_t paso, int64_t tope) { return static_cast<int32_t>(std::clamp<int64_t>(paso, -tope, tope)); }

bool EsAgua(const PoligonoMapa* p)
{
    return p != nullptr &&
           (p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_SUBMARINO);
}

}  // namespace

bool FiltroPoligonoLancha(const PoligonoMapa* poligono, const void*)
{
    return poligono != nullptr && (poligono->flags & POLIGONO_TRANSITABLE) != 0 && EsAgua(poligono) &&
           (poligono->flags & (POLIGONO_FUERA_MAPA | POLIGONO_PROX_INTRANSITABLE)) == 0;
}

MotorLanchaMotora::MotorLanchaMotora() { Resetea(); }

MotorLanchaMotora::~MotorLanchaMotora() = default;

void MotorLanchaMotora::Resetea()
{
    subestado = subestadoAntesPausa = LANCHA_PARADA;
    conduccionManual = teclaMarcha = teclaGiro = conducidoUltimoTick = rapido = 0;
    sinPruebaEscenario = peticionEmpujoncito = teclaRapida = marchaAtras = 0;
    ladoEmpujoncito = 0;
    desplazamiento = Desplazamiento();
    desplazamientoAnterior = Desplazamiento();
    anguloDestino = velocidadAngularMax = aceleracionAngular = 0;
    velocidadAngularActual = 0;
    objetivo = inicioViaje = Vector3D();
    velocidad = Punto2D();
    velocidadMax = velocidadManual = velocidadManualRapida = velocidadOrdenada = aceleracion = 0.0f;
    inercia = 0;
    factorVelocidad = factorInicio = 1.0f;
    movidoEsteTick = reservado = 0;
    pasajePendiente = nullptr;
    pasajeArmado = 1;
    tolerancia1 = tolerancia2 = LIMITE_ALTURA_LANCHA;
    ReiniciaEmpujes();
    SetVelocidadAngular(RITMO_GIRO_INICIAL);
}

int32_t MotorLanchaMotora::Libera() { return Motor::Libera(); }

int32_t MotorLanchaMotora::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    // The base's binding resets the walks' limits.
    tolerancia1 = tolerancia2 = LIMITE_ALTURA_LANCHA;
    if (nodo != nullptr) {
        velocidadAngularMax = GradosABinario(nodo->GetFloat("VELANGULARMAX", 1.3f));
        aceleracionAngular = GradosABinario(nodo->GetFloat("ACELANGULAR", 0.15f));
        velocidadMax = nodo->GetFloat("VELMAX", 4.0f);
        aceleracion = nodo->GetFloat("ACEL", 1.0f);
    } else {
        velocidadAngularMax = GradosABinario(1.3);
        aceleracionAngular = GradosABinario(0.15);
        velocidadMax = 4.0f;
        aceleracion = 1.0f;
    }
    EntraSubestado(LANCHA_PARADA);
    colisionActiva = MOTOR_TIPO_LANCHA_MOTORA;
    filtroPoligono = FiltroPoligonoLancha;
    // Without the physical sound manager there is nothing to preload; the crash then stays silent.
    if (HaySonidoFisico()) PrecargaSonido(SONIDO_CHOQUE);
    return 0;
}

void MotorLanchaMotora::EntraSubestado(int32_t nuevo)
{
    subestado = nuevo;
    switch (nuevo) {
    case LANCHA_PARADA:
        SetVelocidad(0.0f);
        flags &= ~LANCHA_EN_MOVIMIENTO;
        break;
    case LANCHA_INMOVILIZADA: flags &= ~LANCHA_EN_MOVIMIENTO; break;
    case LANCHA_EMPUJADA:
        inercia = 0;
        flags |= LANCHA_EN_MOVIMIENTO;
        break;
    case LANCHA_DERIVA:
        SetVelocidad(0.0f);
        flags |= LANCHA_EN_MOVIMIENTO;
        estado = MOV_TERMINADO;
        inercia = 1;
        break;
    case LANCHA_CRUCERO:
    case LANCHA_APROXIMACION:
    case LANCHA_RECTA:
    case LANCHA_GIRO: flags |= LANCHA_EN_MOVIMIENTO; break;
    case LANCHA_MANUAL:
        inercia = 1;
        flags |= LANCHA_EN_MOVIMIENTO;
        break;
    case LANCHA_LLEGADA:
        SetVelocidad(0.0f);
        estado = MOV_TERMINADO;
        flags &= ~LANCHA_EN_MOVIMIENTO;
        break;
    case LANCHA_BLOQUEADA:
        SetVelocidad(0.0f);
        velocidadAngularActual = 0;
        flags &= ~LANCHA_EN_MOVIMIENTO;
        estado = MOV_BLOQUEADO;
        break;
    default: break;  // paused: nothing changes
    }
}

// ---- Orders -----------------------------------------------------------------------------------

void MotorLanchaMotora::SetVelocidad(float valor)
{
    if (IsInmovilizada()) return;
    velocidadOrdenada = std::clamp(valor, -velocidadMax, velocidadMax);
}

int32_t MotorLanchaMotora::IrA(const PosMundo* destino, float velocidadPedida, uint32_t)
{
    SetVelocidad(velocidadPedida);
    return IrAPunto(destino);
}

int32_t MotorLanchaMotora::IrAPunto(const PosMundo* destino)
{
    if (IsInmovilizada() || destino == nullptr || bicho == nullptr) return 0;
    const Vector3D aqui = bicho->GetPosicion();
    inicioViaje = aqui;
    const float dx = destino->x - aqui.x, dy = destino->y - aqui.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 <= DISTANCIA_LLEGADA_LANCHA * DISTANCIA_LLEGADA_LANCHA) {
        EntraSubestado(LANCHA_LLEGADA);
        estado = MOV_TERMINADO;
        return 0;
    }
    objetivo = Vector3D{destino->x, destino->y, destino->z};
    const uint32_t rumbo = bicho->GetAngulo();
    anguloDestino = RumboHacia(aqui, objetivo);
    marchaAtras = DistanciaAngular(rumbo, anguloDestino) > MARCHA_ATRAS_VIAJE ? 1 : 0;
    if (marchaAtras) anguloDestino += ANGULO_180;
    const uint32_t e = DistanciaAngular(rumbo, anguloDestino);
    if (e <= CINCO_GRADOS) {
        Desplazamiento giro = desplazamiento;
        giro.angulo = anguloDestino;
        giro.pasoAngulo = 0;
        ChocaCon(&giro);
        EntraSubestado(LANCHA_RECTA);
    } else if (d2 >= DISTANCIA2_CRUCERO_LANCHA) {
        EntraSubestado(LANCHA_CRUCERO);
    } else if (e > ANGULO_45 && e < ANGULO_135) {
        EntraSubestado(LANCHA_APROXIMACION);
    } else {
        EntraSubestado(LANCHA_CRUCERO);
    }
    estado = MOV_EN_CURSO;
    return 0;
}

void MotorLanchaMotora::Para()
{
    if (IsInmovilizada()) return;
    velocidad = Punto2D();
    teclaGiro = 0;
    desplazamiento.pasoAngulo = 0;
    velocidadAngularActual = 0;
    EntraSubestado(LANCHA_PARADA);
    estado = MOV_TERMINADO;
}

void MotorLanchaMotora::Detiene()
{
    if (IsInmovilizada()) return;
    velocidad = Punto2D();
    EntraSubestado(LANCHA_PARADA);
    estado = MOV_PARADO;
}

void MotorLanchaMotora::Inmoviliza()
{
    if (IsInmovilizada()) return;
    flags |= LANCHA_BIT_INMOVILIZADA;
    EntraSubestado(LANCHA_INMOVILIZADA);
    estado = MOV_TERMINADO;
}

void MotorLanchaMotora::Pausa()
{
    if (IsInmovilizada() || subestado == LANCHA_PAUSADA) return;
    subestadoAntesPausa = subestado;
    EntraSubestado(LANCHA_PAUSADA);
}

void MotorLanchaMotora::Reanuda()
{
    if (subestado == LANCHA_PAUSADA) subestado = subestadoAntesPausa;
}

void MotorLanchaMotora::GiraHacia(uint32_t rumbo)
{
    if (IsInmovilizada() || bicho == nullptr) return;
    if (DistanciaAngular(rumbo, bicho->GetAngulo()) > CINCO_GRADOS - 1) {
        anguloDestino = rumbo;
        desplazamiento.destino = bicho->GetPosicion();
        desplazamiento.poligono = bicho->GetPoligono();
        EntraSubestado(LANCHA_GIRO);
        estado = MOV_EN_CURSO;
    } else {
        EntraSubestado(LANCHA_LLEGADA);
        estado = MOV_TERMINADO;
    }
}

bool MotorLanchaMotora::IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo,
                                             bool comprueba, int32_t)
{
    if (IsInmovilizada() || posicion == nullptr || bicho == nullptr) return false;
    desplazamientoAnterior = desplazamiento;
    desplazamiento.destino = *posicion;
    desplazamiento.poligono = poligono;
    desplazamiento.angulo = angulo;
    if (!comprueba || (IsDestinoValido(&desplazamiento) && !ColisionaConBichos(&desplazamiento))) {
        EntraSubestado(LANCHA_LLEGADA);
        movidoEsteTick = 1;
        bicho->SetPosicion(*posicion, poligono, angulo);
        return true;
    }
    EntraSubestado(LANCHA_BLOQUEADA);
    return false;
}

bool MotorLanchaMotora::SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo,
                                        bool comprueba)
{
    return IrAPosicionEscenario(poligono, posicion, angulo, comprueba, 0);
}

void MotorLanchaMotora::IrADirectoA(const Vector3D& punto, uint32_t rumbo)
{
    if (IsInmovilizada() || bicho == nullptr) return;
    const Vector3D aqui = bicho->GetPosicion();
    desplazamiento.destino = punto;
    desplazamiento.poligono = PoligonoHasta(punto);
    desplazamiento.angulo = rumbo;
    desplazamiento.dx = punto.x - aqui.x;
    desplazamiento.dy = punto.y - aqui.y;
    if (RespondeAColision(&desplazamiento)) {
        EntraSubestado(LANCHA_BLOQUEADA);
        return;
    }
    AplicaDesplazamiento(&desplazamiento);
    ChocaCon(&desplazamiento);
    EntraSubestado(LANCHA_LLEGADA);
    estado = MOV_TERMINADO;
}

void MotorLanchaMotora::Sigue(Bicho* otro, float cantidad)
{
    if (IsInmovilizada() || otro == nullptr) return;
    const Punto2D u = Unitario(otro->GetAngulo());
    const Empuje empuje{otro, otro->GetPosicion(), u.x * cantidad, u.y * cantidad};
    Empuja(&empuje);
}

// ---- Hand driving -----------------------------------------------------------------------------

bool MotorLanchaMotora::Conduce(uint32_t ritmoGiro, float velocidadPedida, float velocidadRapida, float, float)
{
    if (IsInmovilizada() || bicho == nullptr) return false;
    const bool empezado = EmpiezaControlManual();
    SetVelocidadAngular(ritmoGiro);
    teclaMarcha = teclaGiro = teclaRapida = 0;
    velocidadManual = velocidadPedida;
    velocidadManualRapida = velocidadRapida;
    anguloDestino = bicho->GetAngulo();
    conduccionManual = 1;
    inercia = 1;
    EntraSubestado(LANCHA_MANUAL);
    return empezado;
}

bool MotorLanchaMotora::TerminaControlManual()
{
    if (IsInmovilizada()) return false;
    const bool terminado = Motor::TerminaControlManual();
    conduccionManual = 0;
    return terminado;
}

void MotorLanchaMotora::ControlAdelante()
{
    if (!conduccionManual) return;
    EntraSubestado(LANCHA_MANUAL);
    rapido = teclaRapida;
    float& v = rapido ? velocidadManualRapida : velocidadManual;
    v = std::fabs(v);
    teclaMarcha = 1;
}

void MotorLanchaMotora::ControlAtras()
{
    if (!conduccionManual) return;
    EntraSubestado(LANCHA_MANUAL);
    rapido = teclaRapida;
    float& v = rapido ? velocidadManualRapida : velocidadManual;
    v = -std::fabs(v);
    teclaMarcha = 1;
}

void MotorLanchaMotora::ControlGiraIzquierda()
{
    if (!conduccionManual) return;
    EntraSubestado(LANCHA_MANUAL);
    if (velocidad.x * velocidad.x + velocidad.y * velocidad.y <= VELOCIDAD2_EMPUJONCITO_LANCHA) {
        peticionEmpujoncito = 1;
        ladoEmpujoncito = -1;
        return;
    }
    teclaGiro = 1;
    const uint32_t tamano = DistanciaAngular(velocidadAngular, 0);
    velocidadAngular = VelocidadManual() >= 0.0f ? tamano : 0u - tamano;
}

void MotorLanchaMotora::ControlGiraDerecha()
{
    if (!conduccionManual) return;
    EntraSubestado(LANCHA_MANUAL);
    if (velocidad.x * velocidad.x + velocidad.y * velocidad.y <= VELOCIDAD2_EMPUJONCITO_LANCHA) {
        peticionEmpujoncito = 1;
        ladoEmpujoncito = 1;
        return;
    }
    teclaGiro = 1;
    const uint32_t tamano = DistanciaAngular(velocidadAngular, 0);
    velocidadAngular = VelocidadManual() >= 0.0f ? 0u - tamano : tamano;
}

// ---- Queries ----------------------------------------------------------------------------------

float MotorLanchaMotora::GetModuloVelocidad()
{
    return std::sqrt(velocidad.x * velocidad.x + velocidad.y * velocidad.y);
}

float MotorLanchaMotora::GetVelocidad()
{
    if (subestado == LANCHA_MANUAL) return conducidoUltimoTick ? VelocidadManual() : 0.0f;
    return velocidadOrdenada;
}

Punto2D* MotorLanchaMotora::GetVelocidadVector(Punto2D* salida)
{
    const Punto2D u = Unitario(bicho != nullptr ? bicho->GetAngulo() : 0);
    const float v = GetVelocidad();
    *salida = Punto2D{u.x * v, u.y * v};
    return salida;
}

bool MotorLanchaMotora::IsMoviendose()
{
    switch (subestado) {
    case LANCHA_CRUCERO:
    case LANCHA_APROXIMACION:
    case LANCHA_RECTA:
    case LANCHA_GIRO: return true;
    case LANCHA_MANUAL: return conducidoUltimoTick != 0;
    default: return false;
    }
}

// ---- Pushes -----------------------------------------------------------------------------------

void MotorLanchaMotora::Empuja(const Empuje* empuje)
{
    if (empuje == nullptr || bicho == nullptr) return;
    ++numEmpujes;
    const Punto2D a = Unitario(bicho->GetAngulo());
    const float e = a.x * empuje->dx + a.y * empuje->dy;
    const float q = empuje->dx * empuje->dx + empuje->dy * empuje->dy;
    const float f = e != 0.0f && q * 3.4028235e38f > std::fabs(e) ? e / q : 0.0f;
    // Only the push's share along the boat's heading moves it.
    if (std::fabs(f) > 0.09f) {
        vectorEmpuje.x += a.x / f;
        vectorEmpuje.y += a.y / f;
    }
    EntraSubestado(LANCHA_EMPUJADA);
}

void MotorLanchaMotora::ReiniciaEmpujes()
{
    vectorEmpuje = Punto2D();
    numEmpujes = 0;
}

bool MotorLanchaMotora::PruebaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return false;
    const Vector3D aqui = bicho->GetPosicion();
    Punto2D empuje = vectorEmpuje;
    if (numEmpujes > 1) empuje = Punto2D{empuje.x / float(numEmpujes), empuje.y / float(numEmpujes)};
    paso->angulo = bicho->GetAngulo();
    paso->pasoAngulo = 0;
    paso->dx = Combina(0.0f, empuje.x);
    paso->dy = Combina(0.0f, empuje.y);
    paso->destino = Vector3D{aqui.x + paso->dx, aqui.y + paso->dy, aqui.z};
    paso->poligono = PoligonoHasta(paso->destino);
    if (paso->poligono != nullptr) paso->destino.z = paso->poligono->GetAlturaEn(paso->destino.x, paso->destino.y);
    if (marcaEmpuje == GetPasadaColision()) return IsDestinoValido(paso);
    return IsDestinoValido(paso) && !RespondeAColision(paso);
}

// ---- Placing ----------------------------------------------------------------------------------

void MotorLanchaMotora::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    desplazamiento = Desplazamiento();
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.destino = bicho->GetPosicion();
    desplazamiento.poligono = bicho->GetPoligono();
    desplazamientoAnterior = desplazamiento;
    bicho->SetEstadoFisico(EsAgua(bicho->GetPoligono()) ? FST_NADANDO : FST_ANDANDO);
}

void MotorLanchaMotora::TomaPasaje()
{
    DestinoTransferMundo pasaje;
    if (bicho == nullptr || !GetDestinoTransferMundo(pasajePendiente, pasaje) ||
        (pasaje.automatico & DESTINO_TRANSFER_VEHICULOS) == 0)
        return;
    bicho->SetApoyoSuelo(pasajePendiente);
    const Vector3D antes = bicho->GetPosicion();
    const uint32_t rumboAntes = bicho->GetAngulo();
    const uint32_t rumbo = pasaje.angulo + rumboAntes - pasaje.anguloOrigen;
    desplazamiento.destino = pasaje.posicion;
    desplazamiento.poligono = pasaje.poligono;
    desplazamiento.angulo = rumbo;
    IrAPosicionEscenario(pasaje.poligono, &pasaje.posicion, rumbo, true, 0);
    const float donde[3] = {antes.x, antes.y, antes.z};
    CamaraSigueBicho(bicho, donde, rumboAntes);
}

// ---- The step cycle ---------------------------------------------------------------------------

int32_t MotorLanchaMotora::InicioTick()
{
    if (bicho == nullptr) return Motor::InicioTick();
    velocidad.x /= factorInicio;
    velocidad.y /= factorInicio;
    movidoEsteTick = 0;
    reservado = 0;
    if (pasajeArmado && pasajePendiente != nullptr) {
        TomaPasaje();
        pasajeArmado = 0;
    }
    if (pasajePendiente == nullptr) pasajeArmado = 1;
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.destino = bicho->GetPosicion();
    desplazamiento.poligono = bicho->GetPoligono();
    if (numEmpujes > 0) {
        if ((flags & LANCHA_EN_MOVIMIENTO) == 0) EntraSubestado(LANCHA_EMPUJADA);
        vectorEmpuje.x /= float(numEmpujes);
        vectorEmpuje.y /= float(numEmpujes);
    }
    // A paused boat keeps its trip but proposes no step.
    if ((flags & LANCHA_EN_MOVIMIENTO) != 0 && subestado != LANCHA_PAUSADA) {
        desplazamientoAnterior = desplazamiento;
        if (peticionEmpujoncito && ladoEmpujoncito != 0) {
            const Punto2D lado = Unitario(bicho->GetAngulo() + (ladoEmpujoncito < 0 ? ANGULO_90 : ANGULO_270));
            desplazamiento.destino.x += lado.x * PASO_EMPUJONCITO_LANCHA;
            desplazamiento.destino.y += lado.y * PASO_EMPUJONCITO_LANCHA;
            desplazamiento.poligono = PoligonoHasta(desplazamiento.destino);
        }
        CalculaDesplazamientoEstado();
        if (subestado == LANCHA_MANUAL) {
            conducidoUltimoTick = teclaMarcha || teclaGiro ? 1 : 0;
            rapido = teclaRapida;
            teclaMarcha = teclaGiro = teclaRapida = 0;
        }
        AvanzaPasadaColision();
        const Vector3D aqui = bicho->GetPosicion();
        if (desplazamiento.destino.x != aqui.x || desplazamiento.destino.y != aqui.y ||
            desplazamiento.destino.z != aqui.z) {
            const uint32_t rumboMovimiento = RumboHacia(aqui, desplazamiento.destino);
            AjustaRumboParedes(&desplazamiento, &rumboMovimiento, &anguloDestino);
        }
        const bool aceptado = (IsDestinoValido(&desplazamiento) && !RespondeAColision(&desplazamiento)) ||
                              (CompruebaPasoEscenario(&desplazamiento) && IsDestinoValido(&desplazamiento));
        if (aceptado)
            PasoAceptado();
        else
            PasoRechazado();
    }
    ReiniciaEmpujes();
    peticionEmpujoncito = 0;
    const int32_t r = Motor::InicioTick();
    factorVelocidad = std::min(1.0f, factorVelocidad * 1.1f);
    factorInicio = factorVelocidad;
    velocidad.x *= factorVelocidad;
    velocidad.y *= factorVelocidad;
    return r;
}

bool MotorLanchaMotora::PasadoOCerca(const Vector3D& destino) const
{
    const float dx = destino.x - objetivo.x, dy = destino.y - objetivo.y;
    const bool cerca = dx * dx + dy * dy < DISTANCIA_LLEGADA_LANCHA * DISTANCIA_LLEGADA_LANCHA;
    const float producto = (inicioViaje.x - objetivo.x) * dx + (inicioViaje.y - objetivo.y) * dy;
    return cerca || producto < 0.0f;
}

void MotorLanchaMotora::PasoAceptado()
{
    movidoEsteTick = 1;
    sinPruebaEscenario = 0;
    switch (subestado) {
    case LANCHA_EMPUJADA:
        if (numEmpujes == 0) EntraSubestado(LANCHA_DERIVA);
        AplicaDesplazamiento(&desplazamiento);
        inercia = 1;
        break;
    case LANCHA_DERIVA:
        if (GetModuloVelocidad() < 0.01f &&
            DistanciaAngular(static_cast<uint32_t>(velocidadAngularActual), 0) < DERIVA_GIRO_MINIMO) {
            EntraSubestado(LANCHA_PARADA);
            inercia = 0;
        }
        AplicaDesplazamiento(&desplazamiento);
        ChocaCon(&desplazamiento);
        break;
    case LANCHA_CRUCERO:
    case LANCHA_APROXIMACION: {
        const uint32_t margen = subestado == LANCHA_CRUCERO ? CINCO_GRADOS : DIEZ_GRADOS;
        if (!PasadoOCerca(desplazamiento.destino)) {
            if (DistanciaAngular(desplazamiento.angulo, anguloDestino) < margen) EntraSubestado(LANCHA_RECTA);
        } else {
            EntraSubestado(LANCHA_DERIVA);
        }
        ChocaCon(&desplazamiento);
        AplicaDesplazamiento(&desplazamiento);
        break;
    }
    case LANCHA_RECTA:
        if (PasadoOCerca(desplazamiento.destino)) EntraSubestado(LANCHA_DERIVA);
        AplicaDesplazamiento(&desplazamiento);
        ChocaCon(&desplazamiento);
        break;
    case LANCHA_GIRO:
        if (DistanciaAngular(desplazamiento.angulo, anguloDestino) <= CINCO_GRADOS) EntraSubestado(LANCHA_DERIVA);
        ChocaCon(&desplazamiento);
        break;
    case LANCHA_MANUAL:
        AplicaDesplazamiento(&desplazamiento);
        ChocaCon(&desplazamiento);
        break;
    default: break;
    }
}

void MotorLanchaMotora::SuenaChoque(float largo)
{
    const float volumen = std::clamp(largo * 0.15f, 0.5f, 1.0f);
    ReproduceSonidoNombrado(SONIDO_CHOQUE, bicho->GetPosicion(), bicho->GetEscenario(), bicho->GetNombre(), volumen);
}

void MotorLanchaMotora::PasoRechazado()
{
    if (!sinPruebaEscenario && CompruebaPasoEscenario(&desplazamiento)) {
        const float largo = std::sqrt(desplazamiento.dx * desplazamiento.dx + desplazamiento.dy * desplazamiento.dy);
        if (ticksEspera <= 0 && largo > PASO_CHOQUE) {
            ticksEspera = ESPERA_CHOQUE_PASO;
            SuenaChoque(largo);
        }
        if (!RespondeAColision(&desplazamiento) && IsDestinoValido(&desplazamiento)) {
            AplicaDesplazamiento(&desplazamiento);
            ChocaCon(&desplazamiento);
            return;
        }
    } else {
        const Vector3D& p = bicho->GetPosicion();
        const float mx = p.x - posAnterior.x, my = p.y - posAnterior.y, mz = p.z - posAnterior.z;
        const float movido = std::sqrt(mx * mx + my * my + mz * mz);
        if (ticksEspera <= 0 && movido > MOVIMIENTO_CHOQUE) {
            ticksEspera = ESPERA_CHOQUE_MOVIMIENTO;
            SuenaChoque(movido);
        }
    }
    if (subestado == LANCHA_MANUAL) {
        anguloDestino = bicho->GetAngulo();
        velocidad = Punto2D();
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        velocidadAngularActual = 0;
        return;
    }
    EntraSubestado(LANCHA_BLOQUEADA);
}

// ---- Step computation -------------------------------------------------------------------------

PoligonoMapa* MotorLanchaMotora::PoligonoHasta(const Vector3D& destino) const
{
    PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (suelo == nullptr || suelo->geometria == nullptr) return nullptr;
    const Vector3D& aqui = bicho->GetPosicion();
    return suelo->geometria->GetPoligonoSegmento(Punto2D{aqui.x, aqui.y}, Punto2D{destino.x, destino.y}, suelo);
}

void MotorLanchaMotora::TerminaPaso(Punto2D paso, float propio, const Vector3D& origen, bool sinFactor)
{
    if (numEmpujes > 0) {
        paso.x = Combina(paso.x, vectorEmpuje.x);
        paso.y = Combina(paso.y, vectorEmpuje.y);
    }
    if (inercia) {
        paso.x = propio * paso.x + (1.0f - propio) * velocidad.x;
        paso.y = propio * paso.y + (1.0f - propio) * velocidad.y;
    }
    const float factor = sinFactor ? 1.0f : factorVelocidad;
    desplazamiento.dx = paso.x;
    desplazamiento.dy = paso.y;
    desplazamiento.destino = Vector3D{origen.x + factor * paso.x, origen.y + factor * paso.y, origen.z};
    desplazamiento.poligono = PoligonoHasta(desplazamiento.destino);
    if (desplazamiento.poligono != nullptr)
        desplazamiento.destino.z =
            desplazamiento.poligono->GetAlturaEn(desplazamiento.destino.x, desplazamiento.destino.y);
}

void MotorLanchaMotora::PasoGiro()
{
    const uint32_t rumbo = bicho->GetAngulo();
    if (DistanciaAngular(anguloDestino, rumbo) <= CINCO_GRADOS) {
        desplazamiento.angulo = anguloDestino;
        desplazamiento.pasoAngulo = 0;
        return;
    }
    const int32_t lado = Signo(static_cast<int32_t>(anguloDestino - rumbo));
    // The rate's size with the side of the remaining turn: a turn towards either side ramps up to
    // the rate and stays there.
    const int64_t tope = DistanciaAngular(velocidadAngular, 0);
    const int64_t ritmo = lado * tope;
    int64_t paso;
    if (std::llabs(int64_t(velocidadAngularActual) - ritmo) > CERCA_DEL_RITMO)
        paso = int64_t(velocidadAngularActual) + lado * int64_t(aceleracionAngular);
    else
        paso = ritmo;
    const int32_t acotado = AcotaPaso(paso, tope);
    desplazamiento.pasoAngulo = acotado;
    desplazamiento.angulo = rumbo + static_cast<uint32_t>(acotado);
}

void MotorLanchaMotora::PasoTimon()
{
    const Vector3D& aqui = bicho->GetPosicion();
    uint32_t haciaObjetivo = RumboHacia(aqui, objetivo);
    if (marchaAtras) haciaObjetivo -= ANGULO_180;
    const int32_t a = static_cast<int32_t>(haciaObjetivo - bicho->GetAngulo());
    const int64_t paso = (int64_t(desplazamientoAnterior.pasoAngulo) + Signo(a) * int64_t(aceleracionAngular)) * 6 / 10;
    desplazamiento.pasoAngulo = AcotaPaso(paso, INT32_MAX);
    desplazamiento.angulo = bicho->GetAngulo() + static_cast<uint32_t>(desplazamiento.pasoAngulo);
}

void MotorLanchaMotora::PasoManualRumbo()
{
    int64_t paso;
    if (teclaGiro) {
        const int64_t ritmo = static_cast<int32_t>(velocidadAngular);
        const int64_t actual = velocidadAngularActual;
        if (std::llabs(actual - ritmo) > CERCA_DEL_RITMO)
            paso = actual + (ritmo > actual ? 1 : -1) * int64_t(aceleracionAngular);
        else
            paso = ritmo;
    } else {
        paso = int64_t(desplazamientoAnterior.pasoAngulo) * 7 / 10;
    }
    desplazamiento.pasoAngulo = AcotaPaso(paso, INT32_MAX);
    desplazamiento.angulo = bicho->GetAngulo() + static_cast<uint32_t>(desplazamiento.pasoAngulo);
}

Punto2D MotorLanchaMotora::PasoRecto() const
{
    const Punto2D u = Unitario(bicho->GetAngulo() + (marchaAtras ? ANGULO_180 : 0u));
    return Punto2D{velocidadOrdenada * u.x, velocidadOrdenada * u.y};
}

Punto2D MotorLanchaMotora::PasoAproximacion() const
{
    const Vector3D& aqui = bicho->GetPosicion();
    const Punto2D d{objetivo.x - aqui.x, objetivo.y - aqui.y};
    const float d2 = d.x * d.x + d.y * d.y;
    Punto2D paso;
    if (velocidad.x * velocidad.x + velocidad.y * velocidad.y > VELOCIDAD2_FRENADA) {
        // Braking: half a unit against the way the boat faces (with it when going astern).
        const Punto2D u = Unitario(bicho->GetAngulo());
        const float s = marchaAtras ? 0.5f : -0.5f;
        paso = Punto2D{velocidad.x + s * u.x, velocidad.y + s * u.y};
    } else {
        const float largo = std::sqrt(d2);
        paso =
            largo > 0.0f ? Punto2D{d.x / largo * PASO_ARRASTRE_LANCHA, d.y / largo * PASO_ARRASTRE_LANCHA} : Punto2D();
    }
    // Only the share along the line to the target.
    float h = d2 > 0.0f ? (paso.x * d.x + paso.y * d.y) / d2 : 0.0f;
    if (!std::isfinite(h)) h = 0.0f;
    if (h < 0.0f && marchaAtras) h = -h;
    return h > 0.0f ? Punto2D{d.x * h, d.y * h} : Punto2D();
}

Punto2D MotorLanchaMotora::PasoManual() const
{
    if (!teclaMarcha) return Punto2D{desplazamientoAnterior.dx * 0.5f, desplazamientoAnterior.dy * 0.5f};
    const float s = VelocidadManual();
    const Punto2D u = Unitario(desplazamiento.angulo);
    const float sentido = s < 0.0f ? -1.0f : 1.0f;
    Punto2D v{velocidad.x + sentido * aceleracion * u.x, velocidad.y + sentido * aceleracion * u.y};
    const float largo = std::sqrt(v.x * v.x + v.y * v.y);
    if (largo > std::fabs(s) && largo > 0.0f) {
        const float escala = std::fabs(s) / largo;
        v = Punto2D{v.x * escala, v.y * escala};
    }
    const float proyeccion = v.x * u.x + v.y * u.y;
    return Punto2D{u.x * proyeccion, u.y * proyeccion};
}

void MotorLanchaMotora::CalculaDesplazamientoEstado()
{
    if (bicho == nullptr) return;
    const Vector3D aqui = bicho->GetPosicion();
    switch (subestado) {
    case LANCHA_EMPUJADA:
        desplazamiento.angulo = bicho->GetAngulo();
        desplazamiento.pasoAngulo = 0;
        TerminaPaso(Punto2D{desplazamientoAnterior.dx, desplazamientoAnterior.dy}, 0.25f, aqui, true);
        inercia = 1;
        break;
    case LANCHA_DERIVA: {
        const int32_t paso = static_cast<int32_t>(float(desplazamientoAnterior.pasoAngulo) * 0.3f);
        desplazamiento.pasoAngulo = paso;
        desplazamiento.angulo = bicho->GetAngulo() + static_cast<uint32_t>(paso);
        TerminaPaso(Punto2D(), 0.25f, aqui, false);
        break;
    }
    case LANCHA_CRUCERO:
    case LANCHA_APROXIMACION: {
        const uint32_t limite = subestado == LANCHA_CRUCERO ? MARCHA_ATRAS_CRUCERO : ANGULO_90;
        anguloDestino = RumboHacia(aqui, objetivo);
        marchaAtras = DistanciaAngular(bicho->GetAngulo(), anguloDestino) > limite ? 1 : 0;
        if (marchaAtras) anguloDestino += ANGULO_180;
        PasoGiro();
        if (subestado == LANCHA_CRUCERO)
            TerminaPaso(PasoRecto(), 0.25f, aqui, false);
        else
            TerminaPaso(PasoAproximacion(), 0.03f, aqui, false);
        break;
    }
    case LANCHA_RECTA:
        PasoTimon();
        TerminaPaso(PasoRecto(), 0.25f, aqui, false);
        break;
    case LANCHA_GIRO:
        PasoGiro();
        TerminaPaso(Punto2D(), 0.25f, aqui, false);
        break;
    case LANCHA_MANUAL: {
        PasoManualRumbo();
        const Vector3D desde = desplazamiento.destino;
        TerminaPaso(PasoManual(), 0.25f, desde, false);
        break;
    }
    default: break;
    }
}

// ---- Commit and collisions --------------------------------------------------------------------

void MotorLanchaMotora::ChocaCon(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    velocidadAngularActual = paso->pasoAngulo;
    bicho->SetPosicion(bicho->GetPosicion(), bicho->GetPoligono(), paso->angulo);
}

void MotorLanchaMotora::AplicaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    velocidad = Punto2D{paso->dx, paso->dy};
    bicho->SetPosicion(paso->destino, paso->poligono, bicho->GetAngulo());
}

bool MotorLanchaMotora::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                           uint32_t anguloOtro)
{
    return ChocaEnPaso(bicho, paso, otro, posicionOtro, anguloOtro);
}

bool MotorLanchaMotora::ColisionaConBicho(Desplazamiento* paso, Bicho* otro)
{
    return ChocaEnPasoConBicho(bicho, paso, otro);
}

bool MotorLanchaMotora::IsDestinoValido(Desplazamiento* paso)
{
    if (paso == nullptr || paso->poligono == nullptr) return false;
    VolumenColision* volumen = bicho != nullptr ? bicho->GetVolumenColision() : nullptr;
    if (volumen == nullptr) return FiltroPoligonoLancha(paso->poligono, this);
    return CompruebaPoligonosBajoVolumen(*volumen, paso->destino, paso->poligono, static_cast<int32_t>(paso->angulo),
                                         FiltroPoligonoLancha, this, LIMITE_ALTURA_LANCHA, false);
}

bool MotorLanchaMotora::CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion,
                                                  PoligonoMapa* poligono, uint32_t rumbo)
{
    if (volumen == nullptr || posicion == nullptr || poligono == nullptr) return false;
    return CompruebaPoligonosBajoVolumen(*volumen, *posicion, poligono, static_cast<int32_t>(rumbo),
                                         FiltroPoligonoLancha, this, LIMITE_ALTURA_LANCHA, false);
}

bool MotorLanchaMotora::IsCaminoLibre(void* nodo)
{
    const auto* otro = static_cast<const Desplazamiento*>(nodo);
    PoligonoMapa* desde = desplazamiento.poligono;
    if (otro == nullptr || desde == nullptr || desde->geometria == nullptr ||
        !FiltroPoligonoLancha(otro->poligono, this))
        return false;
    return desde->geometria->IsCaminoLibre(desde->centro, otro->poligono->centro, desde, LIMITE_ALTURA_LANCHA,
                                           LIMITE_ALTURA_LANCHA, nullptr, nullptr, nullptr);
}

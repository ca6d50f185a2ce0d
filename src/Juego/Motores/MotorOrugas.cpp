// The tracked vehicle's motor: configuration, requests, the steps of each state, what an accepted
// or refused step does, and the sinking of an amphibious hull. The save block is in
// MotorOrugasGraba.cpp.
#include "Juego/Motores/MotorOrugas.h"

#include <cmath>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"

namespace {

constexpr EstadosVehiculo kEstadosOrugas{ORUGAS_MANUAL, ORUGAS_GIRA_A_RUMBO, ORUGAS_LLEGADO, ORUGAS_PAUSA,
                                         ORUGAS_BLOQUEADO};
// Beyond this (squared) the vehicle turns while it advances; within it, it turns on the spot first.
constexpr float DISTANCIA_GIRO_EN_SITIO2 = 22500.0f;
// A point this near (squared) is reached at once.
constexpr float DISTANCIA_LLEGADA_INMEDIATA2 = 2500.0f;
constexpr float DISTANCIA_ORILLA = 50.0f;
constexpr float LEJOS = 1e8f;
constexpr uint32_t FLAGS_PROHIBIDOS_VEHICULO =
    POLIGONO_FUERA_MAPA | POLIGONO_PROX_INTRANSITABLE | POLIGONO_INTRANSITABLE_VEHICULOS;

bool FiltroTerreno(const PoligonoMapa* p, uint8_t maximo)
{
    return p != nullptr && (p->flags & (POLIGONO_TRANSITABLE | POLIGONO_FAROLA)) != 0 && p->tipoTerreno <= maximo &&
           (p->flags & FLAGS_PROHIBIDOS_VEHICULO) == 0;
}

float Absoluto(float v) { return v < 0.0f ? -v : v; }

}  // namespace

bool MotorOrugas::FiltroTierra(const PoligonoMapa* poligono, const void*)
{
    return FiltroTerreno(poligono, TERRENO_NIEVE);
}

bool MotorOrugas::FiltroAnfibio(const PoligonoMapa* poligono, const void*)
{
    return FiltroTerreno(poligono, TERRENO_SUBMARINO);
}

MotorOrugas::MotorOrugas() : MotorVehiculo(kEstadosOrugas) { Resetea(); }

MotorOrugas::~MotorOrugas() { Libera(); }

void MotorOrugas::Resetea()
{
    ReseteaComun();
    promediaEmpujes = 1;
    anfibio = 0;
    orillaA = Vector3D{LEJOS, LEJOS, LEJOS};
    orillaB = Vector3D{LEJOS, -LEJOS, LEJOS};
    hundimiento = 0.0f;
    enAgua = 0;
}

int32_t MotorOrugas::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    tolerancia1 = 15.0f;
    tolerancia2 = 20.0f;
    velocidadAngularMax = GradosVehiculo(nodo != nullptr ? nodo->GetFloat("VELANGULARMAX", 4.0f) : 4.0f);
    aceleracionAngular = GradosVehiculo(nodo != nullptr ? nodo->GetFloat("ACELANGULAR", 0.5f) : 0.5f);
    velocidadMax = nodo != nullptr ? nodo->GetFloat("VELMAX", 7.0f) : 7.0f;
    aceleracion = nodo != nullptr ? nodo->GetFloat("ACEL", 0.5f) : 0.5f;
    atropellaSiempre = nodo != nullptr && nodo->GetInt("ATROPELLA_SIEMPRE", 0) == 1 ? 1 : 0;
    anfibio = nodo != nullptr && nodo->GetInt("ANFIBIO", 0) == 1 ? 1 : 0;
    estadoVehiculo = ORUGAS_PARADO;
    colisionActiva = MOTOR_TIPO_ORUGAS;
    filtroPoligono = anfibio ? FiltroAnfibio : FiltroTierra;
    PrecargaSonido(CodigoCuatroLetras("SCHZ"));
    return 0;
}

// ---- States ---------------------------------------------------------------------------------------------

void MotorOrugas::EntraEstado(int32_t nuevo)
{
    switch (nuevo) {
    case ORUGAS_PARADO:
    case ORUGAS_LLEGADO:
    case ORUGAS_BLOQUEADO:
        SetVelocidad(0.0f);
        velocidadVector = Punto2D();
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        desplazamiento.pasoAngulo = 0;
        pasoGiro = 0;
        PonMovimiento(false);
        if (nuevo == ORUGAS_LLEGADO) estado = MOV_TERMINADO;
        if (nuevo == ORUGAS_BLOQUEADO) estado = MOV_BLOQUEADO;
        break;
    case ORUGAS_INMOVIL: PonMovimiento(false); break;
    case ORUGAS_EMPUJADO:
        inercia = 0;
        PonMovimiento(true);
        break;
    case ORUGAS_RECTO:
        pasoGiro = 0;
        desplazamiento.pasoAngulo = 0;
        PonMovimiento(true);
        break;
    case ORUGAS_GIRA_Y_AVANZA:
    case ORUGAS_GIRA_EN_SITIO:
    case ORUGAS_MANUAL:
    case ORUGAS_GIRA_A_RUMBO: PonMovimiento(true); break;
    default: break;
    }
    estadoVehiculo = nuevo;
}

// ---- Requests ------------------------------------------------------------------------------------------

int32_t MotorOrugas::IrAPunto(const PosMundo* destino)
{
    if (estadoVehiculo == ORUGAS_INMOVIL || destino == nullptr || bicho == nullptr) return 0;
    const Vector3D p = bicho->GetPosicion();
    const float dx = destino->x - p.x, dy = destino->y - p.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 <= DISTANCIA_LLEGADA_INMEDIATA2) {
        EntraEstado(ORUGAS_LLEGADO);
        return 0;
    }
    puntoObjetivo = Vector3D{destino->x, destino->y, destino->z};
    const uint32_t theta = static_cast<uint32_t>(AnguloDeVector(dx, dy));
    const uint32_t rumbo = bicho->GetAngulo();
    if (DistanciaRumbos(rumbo, theta) <= ANGULO_90) {
        velocidad = Absoluto(velocidad);
        marchaAtras = 0;
    } else {
        velocidad = -Absoluto(velocidad);
        marchaAtras = 1;
    }
    if (DistanciaRumbos(theta, rumbo) <= GradosVehiculo(2.0)) {
        desplazamiento.angulo = theta;
        desplazamiento.pasoAngulo = 0;
        ChocaCon(&desplazamiento);
        EntraEstado(ORUGAS_RECTO);
    } else {
        rumboObjetivo = theta;
        EntraEstado(d2 <= DISTANCIA_GIRO_EN_SITIO2 ? ORUGAS_GIRA_EN_SITIO : ORUGAS_GIRA_Y_AVANZA);
    }
    pasoGiro = 0;
    estado = MOV_EN_CURSO;
    return 0;
}

bool MotorOrugas::Conduce(uint32_t ritmoGiro, float velocidadNormal, float velocidadRapida, float, float)
{
    if (estadoVehiculo == ORUGAS_INMOVIL || bicho == nullptr) return false;
    if (!EmpiezaControlManual()) return false;
    SetVelocidadAngular(ritmoGiro);
    teclaAvance = teclaGiro = teclaRapida = 0;
    velocidadManual = velocidadNormal;
    velocidadManualRapida = velocidadRapida;
    rumboObjetivo = bicho->GetAngulo();
    conduccionManual = 1;
    inercia = 1;
    EntraEstado(ORUGAS_MANUAL);
    return true;
}

float MotorOrugas::GetVelocidad()
{
    if (estadoVehiculo != ORUGAS_MANUAL) return velocidad;
    if (!conducidoUltimoTick) return 0.0f;
    return marchaRapida ? velocidadManualRapida : velocidadManual;
}

bool MotorOrugas::IsMoviendose()
{
    switch (estadoVehiculo) {
    case ORUGAS_GIRA_Y_AVANZA:
    case ORUGAS_GIRA_EN_SITIO:
    case ORUGAS_RECTO:
    case ORUGAS_GIRA_A_RUMBO: return true;
    case ORUGAS_MANUAL: return conducidoUltimoTick != 0;
    default: return false;
    }
}

void MotorOrugas::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    MotorVehiculo::Recoloca();
    bicho->SetEstadoFisico(FST_ANDANDO);
}

void MotorOrugas::TeclaMarcha(bool adelante)
{
    if (!conduccionManual) return;
    EntraEstado(ORUGAS_MANUAL);
    float& marcha = teclaRapida ? velocidadManualRapida : velocidadManual;
    marcha = adelante ? Absoluto(marcha) : -Absoluto(marcha);
    teclaAvance = 1;
    marchaRapida = teclaRapida;
}

void MotorOrugas::TeclaGiro(bool izquierda)
{
    if (!conduccionManual) return;
    EntraEstado(ORUGAS_MANUAL);
    teclaGiro = 1;
    const float marcha = teclaRapida ? velocidadManualRapida : velocidadManual;
    // Reversing, the keys turn the other way, as a driver looking back expects.
    const bool atras = IsAtras() || IsAtrasAnterior() || IsGiroRapido();
    const bool positivo = marcha < 0.0f && atras ? !izquierda : izquierda;
    const int32_t magnitud = velocidadAngular < 0 ? -velocidadAngular : velocidadAngular;
    velocidadAngular = positivo ? magnitud : -magnitud;
}

// ---- Steps ----------------------------------------------------------------------------------------------

void MotorOrugas::CalculaPaso(Desplazamiento* paso)
{
    if (bicho == nullptr) return;
    const uint32_t rumbo = bicho->GetAngulo();
    switch (estadoVehiculo) {
    case ORUGAS_EMPUJADO: PasoEmpujado(paso); break;
    case ORUGAS_INERCIA:
        paso->pasoAngulo = EscalaPaso(paso->pasoAngulo, 0.6);
        paso->angulo = rumbo + static_cast<uint32_t>(paso->pasoAngulo);
        paso->dx = paso->dy = 0.0f;
        TerminaPaso(paso, InerciaNormal());
        break;
    case ORUGAS_GIRA_Y_AVANZA: {
        const Vector3D p = bicho->GetPosicion();
        rumboObjetivo = static_cast<uint32_t>(AnguloDeVector(puntoObjetivo.x - p.x, puntoObjetivo.y - p.y));
        PasoGiro(paso, marchaAtras != 0);
        PasoRecto(paso);
        break;
    }
    case ORUGAS_GIRA_EN_SITIO:
    case ORUGAS_GIRA_A_RUMBO:
        // The goal of a turn to a heading is the heading itself, whichever way the last drive went.
        PasoGiro(paso, estadoVehiculo == ORUGAS_GIRA_EN_SITIO && marchaAtras != 0);
        paso->destino = bicho->GetPosicion();
        paso->poligono = bicho->GetPoligono();
        paso->dx = paso->dy = 0.0f;
        break;
    case ORUGAS_RECTO:
        paso->angulo = rumbo;
        paso->pasoAngulo = 0;
        PasoRecto(paso);
        break;
    case ORUGAS_MANUAL: PasoManual(paso); break;
    default: break;
    }
}

void MotorOrugas::PasoGiro(Desplazamiento* paso, bool mediaVuelta)
{
    const uint32_t rumbo = RumboDueno();
    const uint32_t meta = rumboObjetivo + (mediaVuelta ? ANGULO_180 : 0u);
    if (DistanciaRumbos(meta, rumbo) <= GradosVehiculo(2.0)) {
        paso->angulo = meta;
        paso->pasoAngulo = 0;
        return;
    }
    const bool positivo = static_cast<int32_t>(meta - rumbo) > 0;
    if ((velocidadAngular > 0) != positivo && velocidadAngular != 0) velocidadAngular = -velocidadAngular;
    int32_t nuevo = velocidadAngular;
    if (DistanciaRumbos(static_cast<uint32_t>(velocidadAngular), static_cast<uint32_t>(pasoGiro)) >
        GradosVehiculo(1.0)) {
        const int32_t a = static_cast<int32_t>(aceleracionAngular);
        nuevo = velocidadAngular > 0 ? pasoGiro + a : pasoGiro - a;
    }
    paso->pasoAngulo = nuevo;
    paso->angulo = rumbo + static_cast<uint32_t>(nuevo);
}

void MotorOrugas::PasoRecto(Desplazamiento* paso)
{
    const Vector3D p = PosicionDueno();
    const Punto2D u = Unitario(paso->angulo);
    const Punto2D h{u.x * velocidad, u.y * velocidad};
    const float dx = puntoObjetivo.x - p.x, dy = puntoObjetivo.y - p.y;
    const float hd = h.x * dx + h.y * dy, dd = dx * dx + dy * dy;
    const float t = hd != 0.0f && std::isfinite(hd / dd) ? hd / dd : 0.0f;
    const float largo = Absoluto(t) * std::sqrt(dd);
    const float signo = velocidad < 0.0f ? -1.0f : (velocidad > 0.0f ? 1.0f : 0.0f);
    paso->dx = largo * signo * u.x;
    paso->dy = largo * signo * u.y;
    TerminaPaso(paso, InerciaNormal());
}

void MotorOrugas::PasoManual(Desplazamiento* paso)
{
    const uint32_t rumbo = RumboDueno();
    int32_t nuevo;
    if (teclaGiro) {
        nuevo = velocidadAngular;
        if (DistanciaRumbos(static_cast<uint32_t>(velocidadAngular), static_cast<uint32_t>(pasoGiro)) >
            GradosVehiculo(1.0)) {
            const int32_t a = static_cast<int32_t>(aceleracionAngular);
            nuevo = velocidadAngular > pasoGiro ? pasoGiro + a : pasoGiro - a;
        }
    } else {
        nuevo = EscalaPaso(paso->pasoAngulo, 0.6);
    }
    paso->pasoAngulo = nuevo;
    paso->angulo = rumbo + static_cast<uint32_t>(nuevo);
    if (teclaAvance) {
        const float s = marchaRapida ? velocidadManualRapida : velocidadManual;
        const Punto2D u = Unitario(rumbo);
        const float k = s < 0.0f ? -Absoluto(s) : Absoluto(s);
        Punto2D v{k * u.x + velocidadVector.x, k * u.y + velocidadVector.y};
        const float largo = std::sqrt(v.x * v.x + v.y * v.y);
        if (largo > Absoluto(s) && largo > 0.0f) {
            v.x *= Absoluto(s) / largo;
            v.y *= Absoluto(s) / largo;
        }
        const float proyeccion = v.x * u.x + v.y * u.y;
        paso->dx = proyeccion * u.x;
        paso->dy = proyeccion * u.y;
    } else {
        paso->dx *= 0.5f;
        paso->dy *= 0.5f;
    }
    TerminaPaso(paso, InerciaNormal());
}

void MotorOrugas::TrasCalcularPaso()
{
    if (estadoVehiculo != ORUGAS_MANUAL) return;
    conducidoUltimoTick = teclaAvance || teclaGiro ? 1 : 0;
    teclaAvance = teclaGiro = 0;
    marchaRapida = teclaRapida;
    teclaRapida = 0;
}

// ---- Accepted and refused steps ----------------------------------------------------------------------------

void MotorOrugas::PasoAceptado()
{
    movidoEsteTick = 1;
    const uint32_t dos = GradosVehiculo(2.0);
    switch (estadoVehiculo) {
    case ORUGAS_EMPUJADO:
        if (numEmpujes == 0) EntraEstado(ORUGAS_INERCIA);
        AplicaDesplazamiento(&desplazamiento);
        inercia = 1;
        break;
    case ORUGAS_INERCIA:
        if (GetModuloVelocidad() < 0.01f) {
            EntraEstado(ORUGAS_PARADO);
            inercia = 0;
        }
        ComprometeMovimiento();
        break;
    case ORUGAS_GIRA_Y_AVANZA:
        if (Llegada(desplazamiento.destino))
            EntraEstado(ORUGAS_LLEGADO);
        else if (DistanciaRumbos(rumboObjetivo, desplazamiento.angulo) < dos)
            EntraEstado(ORUGAS_RECTO);
        ComprometeMovimiento();
        break;
    case ORUGAS_GIRA_EN_SITIO:
        if (desplazamiento.angulo == RumboDueno() || DistanciaRumbos(desplazamiento.angulo, rumboObjetivo) < dos)
            EntraEstado(ORUGAS_RECTO);
        ChocaCon(&desplazamiento);
        break;
    case ORUGAS_RECTO:
        if (Llegada(desplazamiento.destino)) EntraEstado(ORUGAS_LLEGADO);
        ComprometeMovimiento();
        break;
    case ORUGAS_MANUAL: ComprometeMovimiento(); break;
    case ORUGAS_GIRA_A_RUMBO:
        if (DistanciaRumbos(desplazamiento.angulo, rumboObjetivo) < dos) EntraEstado(ORUGAS_LLEGADO);
        ChocaCon(&desplazamiento);
        break;
    default: break;
    }
}

void MotorOrugas::PasoRechazado()
{
    if (RechazoConChoque(true)) return;
    if (estadoVehiculo == ORUGAS_MANUAL)
        ParaManual(true);
    else
        EntraEstado(ORUGAS_BLOQUEADO);
}

// ---- Water --------------------------------------------------------------------------------------------------

void MotorOrugas::TrasCiclo(bool aguaAntes, const Vector3D& posicionAntes)
{
    if (bicho == nullptr) return;
    const Vector3D p = bicho->GetPosicion();
    const PoligonoMapa* suelo = bicho->GetPoligono();
    const bool agua = IsAguaPoligono(suelo);
    if (agua != aguaAntes) {
        enAgua = agua ? 1 : 0;
        // The shore runs across the line from the vehicle to the middle of the floor it entered.
        const float cx = suelo != nullptr ? suelo->centro.x - p.x : 0.0f;
        const float cy = suelo != nullptr ? suelo->centro.y - p.y : 0.0f;
        const float largo = std::sqrt(cx * cx + cy * cy);
        if (largo > 0.0f) {
            const float ux = -cy / largo, uy = cx / largo;
            orillaA.x = p.x + DISTANCIA_ORILLA * ux;
            orillaA.y = p.y + DISTANCIA_ORILLA * uy;
            orillaB.x = p.x - DISTANCIA_ORILLA * ux;
            orillaB.y = p.y - DISTANCIA_ORILLA * uy;
        }
    }
    const float mx = p.x - posicionAntes.x, my = p.y - posicionAntes.y;
    const float d = HUNDIMIENTO_POR_UNIDAD * std::sqrt(mx * mx + my * my);
    if (d > 0.0f) {
        if (agua)
            hundimiento = hundimiento + d > HUNDIMIENTO_MAXIMO ? HUNDIMIENTO_MAXIMO : hundimiento + d;
        else
            hundimiento = hundimiento - d < 0.0f ? 0.0f : hundimiento - d;
    }
    bicho->SetModoModelo3D(static_cast<int32_t>(hundimiento));
    bicho->SetPosAnimMotor(Vector3D{p.x, p.y, p.z - hundimiento});
}

// The wheeled vehicle's motor: configuration, requests, steering by manoeuvrability, circling
// detection, hand driving with three speeds and skids. The save block is in MotorRuedasGraba.cpp.
#include "Juego/Motores/MotorRuedas.h"

#include <cmath>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"

namespace {

constexpr EstadosVehiculo kEstadosRuedas{RUEDAS_MANUAL, RUEDAS_GIRA_A_RUMBO, RUEDAS_LLEGADO, RUEDAS_PAUSA,
                                         RUEDAS_BLOQUEADO};
constexpr float FACTOR_UMBRAL_DERRAPE = 0.975f;
constexpr float GRADOS_DERRAPE = 2.5f;
constexpr float DESPLAZAMIENTO_DERRAPE = 6.0f;

float Absoluto(float v) { return v < 0.0f ? -v : v; }

}  // namespace

bool MotorRuedas::FiltroRuedas(const PoligonoMapa* p, const void*)
{
    return p != nullptr && (p->flags & (POLIGONO_TRANSITABLE | POLIGONO_FAROLA)) != 0 &&
           (p->flags & POLIGONO_SOLOAGACHADO) == 0 && p->tipoTerreno <= TERRENO_NIEVE &&
           (p->flags & (POLIGONO_FUERA_MAPA | POLIGONO_PROX_INTRANSITABLE | POLIGONO_INTRANSITABLE_VEHICULOS)) == 0;
}

MotorRuedas::MotorRuedas() : MotorVehiculo(kEstadosRuedas) { Resetea(); }

MotorRuedas::~MotorRuedas() { Libera(); }

void MotorRuedas::Resetea()
{
    ReseteaComun();
    promediaEmpujes = 0;
    teclaTercera = acercandose = marchaTercera = 0;
    ultimaDistancia = 0.0f;
    maniobrabilidad = 0.5f;
    velocidadManual3 = 0.0f;
    derrape = SIN_DERRAPE;
    umbralDerrape = 0.0f;
    tiempoDerrape = contadorGiro = 0;
}

int32_t MotorRuedas::Configura(const NodoDatos* nodo, Bicho* dueno)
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
    aceleracion = nodo != nullptr ? nodo->GetFloat("ACEL", 0.1f) : 0.1f;
    maniobrabilidad = nodo != nullptr ? nodo->GetFloat("MANIOBRABILIDAD", 0.5f) : 0.5f;
    bicho->SetEstadoFisico(FST_ANDANDO);
    estadoVehiculo = RUEDAS_PARADO;
    colisionActiva = MOTOR_TIPO_RUEDAS;
    filtroPoligono = FiltroRuedas;
    PrecargaSonido(CodigoCuatroLetras("SCHZ"));
    return 0;
}

void MotorRuedas::EntraEstado(int32_t nuevo)
{
    switch (nuevo) {
    case RUEDAS_PARADO:
    case RUEDAS_LLEGADO:
    case RUEDAS_BLOQUEADO:
        SetVelocidad(0.0f);
        velocidadVector = Punto2D();
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        PonMovimiento(false);
        if (nuevo == RUEDAS_LLEGADO) estado = MOV_TERMINADO;
        if (nuevo == RUEDAS_BLOQUEADO) estado = MOV_BLOQUEADO;
        break;
    case RUEDAS_INMOVIL: PonMovimiento(false); break;
    case RUEDAS_EMPUJADO:
        inercia = 0;
        PonMovimiento(true);
        break;
    case RUEDAS_HACIA_PUNTO:
    case RUEDAS_RECTO:
    case RUEDAS_MANUAL:
    case RUEDAS_GIRA_A_RUMBO: PonMovimiento(true); break;
    default: break;
    }
    estadoVehiculo = nuevo;
}

// ---- Requests ------------------------------------------------------------------------------------------

int32_t MotorRuedas::IrAPunto(const PosMundo* destino)
{
    if (estadoVehiculo == RUEDAS_INMOVIL || destino == nullptr || bicho == nullptr) return 0;
    const Vector3D p = bicho->GetPosicion();
    const float dx = destino->x - p.x, dy = destino->y - p.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 <= 4.0f) {
        EntraEstado(RUEDAS_LLEGADO);
        return 0;
    }
    puntoObjetivo = Vector3D{destino->x, destino->y, destino->z};
    const uint32_t theta = static_cast<uint32_t>(AnguloDeVector(dx, dy));
    const uint32_t rumbo = bicho->GetAngulo();
    velocidad = DistanciaRumbos(rumbo, theta) <= ANGULO_90 ? Absoluto(velocidad) : -Absoluto(velocidad);
    if (DistanciaRumbos(theta, rumbo) > GradosVehiculo(2.0)) {
        rumboObjetivo = theta;
        acercandose = 0;
        ultimaDistancia = d2;
        EntraEstado(RUEDAS_HACIA_PUNTO);
    } else {
        desplazamiento.angulo = theta;
        desplazamiento.pasoAngulo = 0;
        ChocaCon(&desplazamiento);
        EntraEstado(RUEDAS_RECTO);
    }
    estado = MOV_EN_CURSO;
    return 0;
}

bool MotorRuedas::Conduce(uint32_t ritmoGiro, float velocidad1, float velocidad2, float velocidad3, float)
{
    if (estadoVehiculo == RUEDAS_INMOVIL || bicho == nullptr) return false;
    if (!EmpiezaControlManual()) return false;
    SetVelocidadAngular(ritmoGiro);
    velocidadManual = velocidad1;
    velocidadManualRapida = velocidad2;
    velocidadManual3 = velocidad3;
    rumboObjetivo = bicho->GetAngulo();
    teclaAvance = teclaRapida = teclaTercera = 0;
    conduccionManual = 1;
    inercia = 1;
    EntraEstado(RUEDAS_MANUAL);
    umbralDerrape = FACTOR_UMBRAL_DERRAPE * velocidad3;
    return true;
}

float MotorRuedas::GetVelocidad()
{
    if (estadoVehiculo != RUEDAS_MANUAL) return velocidad;
    if (!conducidoUltimoTick) return 0.0f;
    if (marchaTercera) return velocidadManual3;
    return marchaRapida ? velocidadManualRapida : velocidadManual;
}

bool MotorRuedas::IsMoviendose()
{
    switch (estadoVehiculo) {
    case RUEDAS_HACIA_PUNTO:
    case RUEDAS_RECTO:
    case RUEDAS_GIRA_A_RUMBO: return true;
    case RUEDAS_MANUAL: return conducidoUltimoTick != 0;
    default: return false;
    }
}

bool MotorRuedas::PruebaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr) return false;
    PasoEmpujado(paso);
    if (IsDestinoValido(paso)) return !RespondeAColision(paso);
    return CompruebaPasoEscenario(paso);
}

float& MotorRuedas::MarchaEnUso(bool conTercera)
{
    if (conTercera && teclaTercera) return velocidadManual3;
    return teclaRapida ? velocidadManualRapida : velocidadManual;
}

void MotorRuedas::TeclaMarcha(bool adelante)
{
    if (!conduccionManual) return;
    EntraEstado(RUEDAS_MANUAL);
    marchaRapida = teclaRapida;
    marchaTercera = teclaTercera;
    float& marcha = MarchaEnUso(true);
    marcha = adelante ? Absoluto(marcha) : -Absoluto(marcha);
    teclaAvance = 1;
}

void MotorRuedas::TeclaGiro(bool izquierda)
{
    if (conduccionManual) {
        EntraEstado(RUEDAS_MANUAL);
        const uint32_t dos = GradosVehiculo(2.0);
        const bool positivo = (MarchaEnUso(false) >= 0.0f) == izquierda;
        rumboObjetivo = positivo ? rumboObjetivo + dos : rumboObjetivo - dos;
    }
    if (izquierda)
        contadorGiro = contadorGiro - 2 < -CONTADOR_GIRO_MAXIMO ? -CONTADOR_GIRO_MAXIMO : contadorGiro - 2;
    else
        contadorGiro = contadorGiro + 2 > CONTADOR_GIRO_MAXIMO ? CONTADOR_GIRO_MAXIMO : contadorGiro + 2;
}

// ---- The cycle's own parts --------------------------------------------------------------------------------

void MotorRuedas::AntesDelCiclo()
{
    if (contadorGiro > 0)
        --contadorGiro;
    else if (contadorGiro < 0)
        ++contadorGiro;
    else
        derrape = SIN_DERRAPE;
}

void MotorRuedas::TrasCalcularPaso()
{
    if (estadoVehiculo != RUEDAS_MANUAL) return;
    conducidoUltimoTick = teclaAvance;
    teclaAvance = 0;
    marchaRapida = teclaRapida;
    marchaTercera = teclaTercera;
    teclaRapida = teclaTercera = 0;
}

bool MotorRuedas::PruebaPasoCiclo()
{
    // The walls are looked at again from the adjusted step, and it must pass both times.
    return MotorVehiculo::PruebaPasoCiclo() && MotorVehiculo::PruebaPasoCiclo();
}

// ---- Steps ----------------------------------------------------------------------------------------------

uint32_t MotorRuedas::Dirige(const Desplazamiento& paso, uint32_t meta) const
{
    const uint32_t rumbo = RumboDueno();
    const double limite =
        std::sqrt(static_cast<double>(paso.dx) * paso.dx + static_cast<double>(paso.dy) * paso.dy) * maniobrabilidad;
    const double delta = static_cast<double>(DistanciaRumbos(meta, rumbo)) * 360.0 / 4294967296.0;
    if (limite > delta) return meta;
    const uint32_t giro = GradosVehiculo(limite);
    return static_cast<int32_t>(meta - rumbo) >= 0 ? rumbo + giro : rumbo - giro;
}

void MotorRuedas::CalculaPaso(Desplazamiento* paso)
{
    if (bicho == nullptr) return;
    const uint32_t rumbo = bicho->GetAngulo();
    switch (estadoVehiculo) {
    case RUEDAS_EMPUJADO:
        pasoGiro = 0;
        PasoEmpujado(paso);
        break;
    case RUEDAS_INERCIA:
        pasoGiro = 0;
        paso->angulo = rumbo;
        paso->pasoAngulo = 0;
        paso->dx = paso->dy = 0.0f;
        TerminaPaso(paso, InerciaNormal());
        break;
    case RUEDAS_HACIA_PUNTO: {
        const Punto2D u = Unitario(rumbo);
        paso->dx = velocidad * u.x;
        paso->dy = velocidad * u.y;
        TerminaPaso(paso, InerciaNormal());
        const Vector3D p = bicho->GetPosicion();
        uint32_t meta = static_cast<uint32_t>(AnguloDeVector(puntoObjetivo.x - p.x, puntoObjetivo.y - p.y));
        if (velocidad <= 0.0f) meta += ANGULO_180;
        const uint32_t nuevo = Dirige(*paso, meta);
        rumboObjetivo = paso->angulo = nuevo;
        paso->pasoAngulo = static_cast<int32_t>(nuevo - rumbo);
        break;
    }
    case RUEDAS_RECTO: {
        pasoGiro = 0;
        const Punto2D u = Unitario(rumbo);
        paso->angulo = rumbo;
        paso->pasoAngulo = 0;
        paso->dx = velocidad * u.x;
        paso->dy = velocidad * u.y;
        TerminaPaso(paso, InerciaNormal());
        break;
    }
    case RUEDAS_MANUAL: PasoManual(paso); break;
    case RUEDAS_GIRA_A_RUMBO: {
        int32_t nuevo = velocidadAngular;
        const bool positivo = static_cast<int32_t>(rumboObjetivo - rumbo) > 0;
        if ((velocidadAngular > 0) != positivo && velocidadAngular != 0) velocidadAngular = -velocidadAngular;
        nuevo = velocidadAngular;
        if (DistanciaRumbos(static_cast<uint32_t>(velocidadAngular), static_cast<uint32_t>(pasoGiro)) >
            GradosVehiculo(1.0)) {
            const int32_t a = static_cast<int32_t>(aceleracionAngular);
            nuevo = velocidadAngular > 0 ? pasoGiro + a : pasoGiro - a;
        }
        // The last part of the turn is taken exactly.
        if (DistanciaRumbos(rumboObjetivo, rumbo) <= DistanciaRumbos(static_cast<uint32_t>(nuevo), 0u)) {
            paso->angulo = rumboObjetivo;
            paso->pasoAngulo = static_cast<int32_t>(rumboObjetivo - rumbo);
        } else {
            paso->angulo = rumbo + static_cast<uint32_t>(nuevo);
            paso->pasoAngulo = nuevo;
        }
        paso->destino = bicho->GetPosicion();
        paso->poligono = bicho->GetPoligono();
        paso->dx = paso->dy = 0.0f;
        break;
    }
    default: break;
    }
}

void MotorRuedas::PasoManual(Desplazamiento* paso)
{
    const uint32_t rumbo = RumboDueno();
    paso->angulo = rumbo;
    if (teclaAvance) {
        const float s = marchaTercera ? velocidadManual3 : (marchaRapida ? velocidadManualRapida : velocidadManual);
        const Punto2D u = Unitario(rumbo);
        paso->dx = s * u.x;
        paso->dy = s * u.y;
    } else {
        paso->dx = paso->dy = 0.0f;
    }
    TerminaPaso(paso, InerciaNormal());
    const uint32_t nuevo = Dirige(*paso, rumboObjetivo);
    rumboObjetivo = paso->angulo = nuevo;
    paso->pasoAngulo = static_cast<int32_t>(nuevo - rumbo);
    if (marchaTercera) PasoDerrape(paso);
}

void MotorRuedas::PasoDerrape(Desplazamiento* paso)
{
    if (derrape == SIN_DERRAPE) {
        if (GetModuloVelocidad() <= umbralDerrape) return;
        if (paso->pasoAngulo >= 0 && contadorGiro <= -7)
            derrape = DERRAPE_CRECIENTE;
        else if (paso->pasoAngulo < 0 && contadorGiro >= 7)
            derrape = DERRAPE_DECRECIENTE;
        if (derrape != SIN_DERRAPE) {
            tiempoDerrape = TICKS_DERRAPE;
            contadorGiro = 0;
        }
        return;
    }
    const float largo = std::sqrt(paso->dx * paso->dx + paso->dy * paso->dy);
    const float s = umbralDerrape != 0.0f ? largo / umbralDerrape : 0.0f;
    const float theta = UnidadesARadianes(static_cast<int32_t>(RumboDueno()));
    paso->dx *= 0.99f;
    paso->dy *= 0.99f;
    const float signo = derrape == DERRAPE_CRECIENTE ? 1.0f : -1.0f;
    const uint32_t giro = GradosVehiculo(static_cast<double>(signo * s * GRADOS_DERRAPE));
    paso->angulo += giro;
    rumboObjetivo = paso->angulo + giro;
    paso->destino.x += signo * DESPLAZAMIENTO_DERRAPE * s * std::sin(theta);
    paso->destino.y -= signo * DESPLAZAMIENTO_DERRAPE * s * std::cos(theta);
    // Steering against the skid shortens it; holding the turn that started it renews it.
    const int32_t contra = derrape == DERRAPE_CRECIENTE ? contadorGiro : -contadorGiro;
    if (contra > 0)
        tiempoDerrape -= 3 * contra;
    else if (contra == 0)
        tiempoDerrape -= 1;
    else
        tiempoDerrape = TICKS_DERRAPE;
    if (tiempoDerrape <= 0) {
        derrape = SIN_DERRAPE;
        contadorGiro = 0;
    }
    PoligonoMapa* suelo = bicho->GetPoligono();
    GeometriaEscenario* g = suelo != nullptr ? suelo->geometria : nullptr;
    if (g == nullptr) {
        paso->poligono = nullptr;
        return;
    }
    PoligonoMapa* alcanzado = nullptr;
    Vector3D parada;
    if (g->IsCaminoLibre(bicho->GetPosicion(), paso->destino, suelo, 15.0f, 20.0f, &alcanzado, &parada, nullptr)) {
        paso->poligono = alcanzado;
        if (alcanzado != nullptr) paso->destino.z = alcanzado->GetAlturaEn(paso->destino.x, paso->destino.y);
    } else if (alcanzado != nullptr && Llegada(parada)) {
        paso->destino = parada;
        paso->poligono = alcanzado;
    } else {
        paso->poligono = nullptr;
    }
}

// ---- Accepted and refused steps ----------------------------------------------------------------------------

void MotorRuedas::PasoAceptado()
{
    movidoEsteTick = 1;
    switch (estadoVehiculo) {
    case RUEDAS_EMPUJADO:
        if (numEmpujes == 0) EntraEstado(RUEDAS_INERCIA);
        AplicaDesplazamiento(&desplazamiento);
        inercia = 1;
        break;
    case RUEDAS_INERCIA:
        if (GetModuloVelocidad() < 0.01f) {
            EntraEstado(RUEDAS_PARADO);
            inercia = 0;
        }
        ComprometeMovimiento();
        break;
    case RUEDAS_HACIA_PUNTO: {
        const float tx = puntoObjetivo.x - desplazamiento.destino.x, ty = puntoObjetivo.y - desplazamiento.destino.y;
        const float d = tx * tx + ty * ty;
        if (d < 4.0f) {
            EntraEstado(RUEDAS_LLEGADO);
        } else if (acercandose) {
            uint32_t hacia = static_cast<uint32_t>(AnguloDeVector(tx, ty));
            if (velocidad < 0.0f) hacia += ANGULO_180;
            if (DistanciaRumbos(hacia, desplazamiento.angulo) < GradosVehiculo(2.0))
                EntraEstado(RUEDAS_RECTO);
            else if (d > ultimaDistancia)
                EntraEstado(RUEDAS_BLOQUEADO);  // circling round a point it cannot reach
        } else if (d < ultimaDistancia) {
            acercandose = 1;
        }
        ultimaDistancia = d;
        ComprometeMovimiento();
        break;
    }
    case RUEDAS_RECTO:
        if (Llegada(desplazamiento.destino)) EntraEstado(RUEDAS_LLEGADO);
        ComprometeMovimiento();
        break;
    case RUEDAS_MANUAL: ComprometeMovimiento(); break;
    case RUEDAS_GIRA_A_RUMBO:
        if (DistanciaRumbos(desplazamiento.angulo, rumboObjetivo) < GradosVehiculo(2.0)) EntraEstado(RUEDAS_LLEGADO);
        ChocaCon(&desplazamiento);
        break;
    default: break;
    }
}

void MotorRuedas::PasoRechazado()
{
    if (RechazoConChoque(true)) return;
    if (estadoVehiculo == RUEDAS_MANUAL)
        ParaManual(false);
    else
        EntraEstado(RUEDAS_BLOQUEADO);
}

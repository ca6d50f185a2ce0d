// The animal motor: configuration, requests, the step cycle with its land and water changes,
// steering by manoeuvrability, turning on the spot and riding by hand. The save block is in
// MotorAnimalGraba.cpp.
#include "Juego/Motores/MotorAnimal.h"

#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"

namespace {

constexpr EstadosVehiculo kEstadosAnimal{ANIMAL_MANUAL, ANIMAL_GIRA_A_RUMBO, ANIMAL_LLEGADO, ANIMAL_PAUSA,
                                         ANIMAL_BLOQUEADO};
// Flags of polygons no animal stands on.
constexpr uint32_t FLAGS_PROHIBIDOS_ANIMAL =
    POLIGONO_SOLOAGACHADO | POLIGONO_FUERA_MAPA | POLIGONO_PROX_INTRANSITABLE | POLIGONO_INTRANSITABLE_VEHICULOS;
// The 3D model's modes on land and swimming.
constexpr int32_t MODELO_TIERRA = 0;
constexpr int32_t MODELO_NADANDO = 4;

float Absoluto(float v) { return v < 0.0f ? -v : v; }

bool SueloAnimal(const PoligonoMapa* p, bool agua)
{
    if (p == nullptr || (p->flags & POLIGONO_TRANSITABLE) == 0 || (p->flags & FLAGS_PROHIBIDOS_ANIMAL) != 0)
        return false;
    return p->tipoTerreno == TERRENO_TIERRA || p->tipoTerreno == TERRENO_NIEVE || p->tipoTerreno == TERRENO_ORILLA ||
           (agua && p->tipoTerreno == TERRENO_AGUA);
}

bool EsAgua(const PoligonoMapa* p) { return p != nullptr && p->tipoTerreno == TERRENO_AGUA; }

// Moves `rumbo` by `giro` (non-negative) towards `meta`.
uint32_t GiraHaciaMeta(uint32_t rumbo, uint32_t meta, uint32_t giro)
{
    return static_cast<int32_t>(meta - rumbo) >= 0 ? rumbo + giro : rumbo - giro;
}

}  // namespace

bool MotorAnimal::FiltroTierra(const PoligonoMapa* p, const void*) { return SueloAnimal(p, false); }

bool MotorAnimal::FiltroAnfibio(const PoligonoMapa* p, const void*) { return SueloAnimal(p, true); }

MotorAnimal::MotorAnimal() : MotorVehiculo(kEstadosAnimal) { Resetea(); }

MotorAnimal::~MotorAnimal() { Libera(); }

void MotorAnimal::Resetea()
{
    ReseteaComun();
    promediaEmpujes = 0;
    anfibio = sentidoFijado = teclaAccion2 = acercandose = cuartaSeleccionada = saltaEscenario = 0;
    cuentaMedio = 0;
    mejorDistancia = maniobrabilidad = 0.0f;
    velocidadAtras = velocidadCuarta = 0.0f;
}

int32_t MotorAnimal::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    tolerancia1 = 10.0f;
    tolerancia2 = 15.0f;
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    tolerancia1 = 10.0f;
    tolerancia2 = 15.0f;
    velocidadAngularMax = GradosVehiculo(nodo != nullptr ? nodo->GetFloat("VELANGULARMAX", 4.0f) : 4.0f);
    aceleracionAngular = GradosVehiculo(nodo != nullptr ? nodo->GetFloat("ACELANGULAR", 0.8f) : 0.8f);
    velocidadMax = nodo != nullptr ? nodo->GetFloat("VELMAX", 7.0f) : 7.0f;
    aceleracion = nodo != nullptr ? nodo->GetFloat("ACEL", 0.5f) : 0.5f;
    maniobrabilidad = nodo != nullptr ? nodo->GetFloat("MANIOBRABILIDAD", 0.5f) : 0.5f;
    anfibio = nodo != nullptr && nodo->GetInt("ANFIBIO", 0) == 1 ? 1 : 0;
    bicho->SetEstadoFisico(FST_ANDANDO);
    estadoVehiculo = ANIMAL_PARADO;
    colisionActiva = MOTOR_TIPO_ANIMAL;
    filtroPoligono = anfibio ? FiltroAnfibio : FiltroTierra;
    return 0;
}

void MotorAnimal::EntraEstado(int32_t nuevo)
{
    switch (nuevo) {
    case ANIMAL_PARADO:
    case ANIMAL_LLEGADO:
    case ANIMAL_BLOQUEADO:
        velocidad = 0.0f;
        velocidadVector = Punto2D();
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        PonMovimiento(false);
        if (nuevo == ANIMAL_LLEGADO) estado = MOV_TERMINADO;
        if (nuevo == ANIMAL_BLOQUEADO) estado = MOV_BLOQUEADO;
        break;
    case ANIMAL_INMOVIL: PonMovimiento(false); break;
    case ANIMAL_EMPUJADO:
        inercia = 0;
        PonMovimiento(true);
        break;
    case ANIMAL_HACIA_PUNTO:
    case ANIMAL_RECTO:
    case ANIMAL_MANUAL:
    case ANIMAL_GIRA_A_RUMBO: PonMovimiento(true); break;
    default: break;
    }
    estadoVehiculo = nuevo;
}

// ---- Requests ------------------------------------------------------------------------------------------

void MotorAnimal::SetVelocidad(float valor)
{
    if (IsInmovilizado()) return;
    velocidad = valor > velocidadMax ? velocidadMax : (valor < -velocidadMax ? -velocidadMax : valor);
}

int32_t MotorAnimal::IrAPunto(const PosMundo* destino)
{
    if (IsInmovilizado() || destino == nullptr || bicho == nullptr) return 0;
    const Vector3D p = bicho->GetPosicion();
    const float dx = destino->x - p.x, dy = destino->y - p.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 <= 4.0f) {
        EntraEstado(ANIMAL_LLEGADO);
        return 0;
    }
    puntoObjetivo = Vector3D{destino->x, destino->y, destino->z};
    const uint32_t hacia = static_cast<uint32_t>(AnguloDeVector(dx, dy));
    const uint32_t rumbo = bicho->GetAngulo();
    // A point behind the animal is reached backing up.
    velocidad = DistanciaRumbos(rumbo, hacia) <= ANGULO_90 ? Absoluto(velocidad) : -Absoluto(velocidad);
    if (DistanciaRumbos(rumbo, hacia) >= GradosVehiculo(2.0)) {
        rumboObjetivo = hacia;
        acercandose = 0;
        mejorDistancia = d2;
        EntraEstado(ANIMAL_HACIA_PUNTO);
    } else {
        EntraEstado(ANIMAL_RECTO);
    }
    estado = MOV_EN_CURSO;
    return 0;
}

int32_t MotorAnimal::IrAConVelocidad(const PosMundo* destino, float valor)
{
    SetVelocidad(valor);
    return IrAPunto(destino);
}

bool MotorAnimal::Conduce(uint32_t ritmoGiro, float adelante, float rapida, float cuarta, float atras)
{
    if (IsInmovilizado() || bicho == nullptr) return false;
    const bool empezado = EmpiezaControlManual();
    SetVelocidadAngular(ritmoGiro);
    velocidadManual = adelante;
    velocidadManualRapida = rapida;
    velocidadCuarta = cuarta;
    velocidadAtras = atras;
    teclaAvance = teclaGiro = teclaRapida = teclaAccion2 = 0;
    rumboObjetivo = bicho->GetAngulo();
    conduccionManual = 1;
    inercia = 1;
    EntraEstado(ANIMAL_MANUAL);
    return empezado;
}

float MotorAnimal::GetVelocidad()
{
    if (estadoVehiculo != ANIMAL_MANUAL) return velocidad;
    if (!conducidoUltimoTick) return 0.0f;
    if (cuartaSeleccionada) return velocidadCuarta;
    if (marchaRapida) return velocidadManualRapida;
    return marchaAtras ? -velocidadAtras : velocidadManual;
}

bool MotorAnimal::IsMoviendose()
{
    switch (estadoVehiculo) {
    case ANIMAL_HACIA_PUNTO:
    case ANIMAL_RECTO:
    case ANIMAL_GIRA_A_RUMBO: return true;
    case ANIMAL_MANUAL: return conducidoUltimoTick != 0;
    default: return false;
    }
}

bool MotorAnimal::PruebaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return false;
    paso->angulo = RumboDueno();
    paso->pasoAngulo = 0;
    Camina(paso, 10.0f, 10.0f, false, true);
    if (IsDestinoValido(paso)) return !RespondeAColision(paso);
    return CompruebaPasoEscenario(paso);
}

void MotorAnimal::ControlAdelante()
{
    if (!conduccionManual) return;
    EntraEstado(ANIMAL_MANUAL);
    marchaRapida = teclaRapida;
    marchaAtras = 0;
    teclaAvance = 1;
}

void MotorAnimal::ControlAtras()
{
    if (!conduccionManual) return;
    EntraEstado(ANIMAL_MANUAL);
    marchaRapida = 0;
    marchaAtras = 1;
    teclaAvance = 1;
}

void MotorAnimal::ControlGiraIzquierda()
{
    if (!conduccionManual) return;
    EntraEstado(ANIMAL_MANUAL);
    teclaGiro = 1;
    if (velocidadAngular < 0) velocidadAngular = -velocidadAngular;
}

void MotorAnimal::ControlGiraDerecha()
{
    if (!conduccionManual) return;
    EntraEstado(ANIMAL_MANUAL);
    teclaGiro = 1;
    if (velocidadAngular > 0) velocidadAngular = -velocidadAngular;
}

// ---- The cycle -------------------------------------------------------------------------------------------

int32_t MotorAnimal::InicioTick()
{
    movidoEsteTick = 0;
    const bool aguaAntes = bicho != nullptr && EsAgua(bicho->GetPoligono());
    const Vector3D antes = PosicionDueno();
    if (!IsEnMovimiento() && numEmpujes > 0 && !IsInmovilizado()) EntraEstado(ANIMAL_EMPUJADO);
    if (IsEnMovimiento() && bicho != nullptr) {
        desplazamientoAnterior = desplazamiento;
        CalculaPaso(&desplazamiento);
        if (estadoVehiculo == ANIMAL_MANUAL) {
            conducidoUltimoTick = teclaAvance || teclaGiro ? 1 : 0;
            marchaRapida = teclaRapida;
            teclaAvance = teclaGiro = teclaRapida = 0;
            if (cuentaMedio > 0) --cuentaMedio;
        }
        AvanzaPasadaColision();
        if (IsDestinoValido(&desplazamiento) && !RespondeAColision(&desplazamiento) && CambiaMedio())
            PasoAceptado();
        else
            PasoRechazado();
    }
    ReiniciaEmpujes();
    AnimaCambioMedio(aguaAntes, antes);
    return Motor::InicioTick();
}

bool MotorAnimal::CambiaMedio()
{
    const int32_t fisico = bicho->GetEstadoFisico();
    const bool agua = EsAgua(desplazamiento.poligono);
    int32_t nuevo = 0, modelo = 0;
    if (fisico == FST_ANDANDO) {
        if (!agua) return true;
        nuevo = FST_NADANDO;
        modelo = MODELO_NADANDO;
    } else if (fisico == FST_NADANDO) {
        if (agua) return true;
        nuevo = FST_ANDANDO;
        modelo = MODELO_TIERRA;
    } else {
        return false;
    }
    if (cuentaMedio > 0) return false;
    bicho->SetEstadoFisico(nuevo);
    bicho->SetModoModelo3D(modelo);
    cuentaMedio = TICKS_CAMBIO_MEDIO;
    sentidoFijado = marchaAtras ? 0 : 1;
    return true;
}

void MotorAnimal::AnimaCambioMedio(bool aguaAntes, const Vector3D& antes)
{
    if (bicho == nullptr) return;
    const bool agua = EsAgua(bicho->GetPoligono());
    Animador* animador = bicho->GetAnimador();
    if (agua == aguaAntes || animador == nullptr) return;
    const Vector3D ahora = bicho->GetPosicion();
    const Punto2D h = Unitario(bicho->GetAngulo());
    const bool atras = (ahora.x - antes.x) * h.x + (ahora.y - antes.y) * h.y < 0.0f;
    const int32_t codigo =
        agua ? (atras ? ANIM_ENTRA_AGUA_ATRAS : ANIM_ENTRA_AGUA) : (atras ? ANIM_SALE_AGUA_ATRAS : ANIM_SALE_AGUA);
    if (animador->GetAnimacionCapa3() != codigo) animador->PideAvanceAnimal(codigo);
}

void MotorAnimal::PasoAceptado()
{
    movidoEsteTick = 1;
    saltaEscenario = 0;
    switch (estadoVehiculo) {
    case ANIMAL_EMPUJADO:
        if (numEmpujes == 0) EntraEstado(ANIMAL_INERCIA);
        AplicaDesplazamiento(&desplazamiento);
        inercia = 1;
        break;
    case ANIMAL_INERCIA:
        if (GetModuloVelocidad() < 0.01f) {
            EntraEstado(ANIMAL_PARADO);
            inercia = 0;
        }
        AplicaDesplazamiento(&desplazamiento);
        ChocaCon(&desplazamiento);
        break;
    case ANIMAL_HACIA_PUNTO: {
        const float tx = puntoObjetivo.x - desplazamiento.destino.x, ty = puntoObjetivo.y - desplazamiento.destino.y;
        const float d = tx * tx + ty * ty;
        if (d < 4.0f) {
            EntraEstado(ANIMAL_LLEGADO);
        } else if (acercandose) {
            uint32_t hacia = static_cast<uint32_t>(AnguloDeVector(tx, ty));
            if (velocidad < 0.0f) hacia += ANGULO_180;
            if (DistanciaRumbos(hacia, desplazamiento.angulo) < GradosVehiculo(2.0))
                EntraEstado(ANIMAL_RECTO);
            else if (d > mejorDistancia)
                EntraEstado(ANIMAL_BLOQUEADO);  // circling away from a point it cannot reach
        } else if (d < mejorDistancia) {
            acercandose = 1;
        }
        mejorDistancia = d;
        ComprometeMovimiento();
        break;
    }
    case ANIMAL_RECTO:
        if (Llegada(desplazamiento.destino)) EntraEstado(ANIMAL_LLEGADO);
        AplicaDesplazamiento(&desplazamiento);
        break;
    case ANIMAL_MANUAL:
        if (desplazamiento.poligono != nullptr)
            desplazamiento.destino.z =
                desplazamiento.poligono->GetAlturaEn(desplazamiento.destino.x, desplazamiento.destino.y);
        AplicaDesplazamiento(&desplazamiento);
        ChocaCon(&desplazamiento);
        break;
    case ANIMAL_GIRA_A_RUMBO:
        if (DistanciaRumbos(desplazamiento.angulo, Encaramiento(rumboObjetivo)) < GradosVehiculo(2.0))
            EntraEstado(ANIMAL_LLEGADO);
        ChocaCon(&desplazamiento);
        break;
    default: break;
    }
}

void MotorAnimal::PasoRechazado()
{
    if (!saltaEscenario && CompruebaPasoEscenario(&desplazamiento) && !RespondeAColision(&desplazamiento)) {
        PasoAceptado();
        ChocaCon(&desplazamiento);
        return;
    }
    if (estadoVehiculo == ANIMAL_MANUAL)
        ParaManual(true);  // a ridden animal only stops where it is
    else
        EntraEstado(ANIMAL_BLOQUEADO);
}

// ---- Steps ---------------------------------------------------------------------------------------------

uint32_t MotorAnimal::Encaramiento(uint32_t rumbo) const
{
    // Backing up, the rear is turned to the goal; a turn asked while standing faces it.
    return velocidad < 0.0f ? rumbo + ANGULO_180 : rumbo;
}

void MotorAnimal::Camina(Desplazamiento* paso, float subida, float bajada, bool alObjetivo, bool empujado)
{
    MezclaEmpuje(paso);
    Inercia(paso, empujado ? InerciaEmpujado() : InerciaNormal());
    const Vector3D p = PosicionDueno();
    paso->destino = Vector3D{p.x + paso->dx, p.y + paso->dy, p.z};
    PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    GeometriaEscenario* g = suelo != nullptr ? suelo->geometria : nullptr;
    if (g == nullptr) {
        paso->poligono = nullptr;
        return;
    }
    PoligonoMapa* alcanzado = nullptr;
    Vector3D parada;
    if (g->IsCaminoLibre(p, paso->destino, suelo, subida, bajada, &alcanzado, &parada, nullptr)) {
        paso->poligono = alcanzado;
        // Past the target on another polygon: the step ends on the target itself.
        if (alObjetivo && estadoVehiculo == ANIMAL_RECTO && alcanzado != suelo && Llegada(paso->destino)) {
            const float tx = puntoObjetivo.x - paso->destino.x, ty = puntoObjetivo.y - paso->destino.y;
            if (tx * tx + ty * ty >= 4.0f) {
                paso->destino.x = puntoObjetivo.x;
                paso->destino.y = puntoObjetivo.y;
                paso->poligono =
                    g->GetPoligonoSegmento(Punto2D{p.x, p.y}, Punto2D{puntoObjetivo.x, puntoObjetivo.y}, suelo);
            }
        }
        if (paso->poligono != nullptr) paso->destino.z = paso->poligono->GetAlturaEn(paso->destino.x, paso->destino.y);
    } else if (alObjetivo && alcanzado != nullptr && Llegada(parada)) {
        paso->destino = parada;
        paso->poligono = alcanzado;
    } else {
        paso->poligono = nullptr;
    }
}

void MotorAnimal::CalculaPaso(Desplazamiento* paso)
{
    if (bicho == nullptr) return;
    const uint32_t rumbo = bicho->GetAngulo();
    switch (estadoVehiculo) {
    case ANIMAL_EMPUJADO:
        paso->angulo = rumbo;
        paso->pasoAngulo = 0;
        Camina(paso, 10.0f, 10.0f, false, true);
        break;
    case ANIMAL_INERCIA:
        paso->angulo = rumbo;
        paso->pasoAngulo = 0;
        paso->dx = sumaEmpujes.x;
        paso->dy = sumaEmpujes.y;
        Camina(paso, 10.0f, 15.0f, true);
        break;
    case ANIMAL_HACIA_PUNTO:
    case ANIMAL_RECTO: {
        const Punto2D u = Unitario(rumbo);
        paso->angulo = rumbo;
        paso->pasoAngulo = 0;
        paso->dx = velocidad * u.x;
        paso->dy = velocidad * u.y;
        Camina(paso, 10.0f, 15.0f, true);
        if (estadoVehiculo == ANIMAL_RECTO) break;
        // Its turn per tick is its speed times its manoeuvrability: standing still it cannot turn.
        const Vector3D p = bicho->GetPosicion();
        const uint32_t meta =
            Encaramiento(static_cast<uint32_t>(AnguloDeVector(puntoObjetivo.x - p.x, puntoObjetivo.y - p.y)));
        const uint32_t giro = GradosVehiculo(static_cast<double>(GetModuloVelocidad()) * maniobrabilidad);
        const uint32_t nuevo = DistanciaRumbos(rumbo, meta) < giro ? meta : GiraHaciaMeta(rumbo, meta, giro);
        rumboObjetivo = paso->angulo = nuevo;
        paso->pasoAngulo = static_cast<int32_t>(nuevo - rumbo);
        break;
    }
    case ANIMAL_MANUAL: PasoManual(paso); break;
    case ANIMAL_GIRA_A_RUMBO: PasoGiro(paso); break;
    default: break;
    }
}

void MotorAnimal::PasoManual(Desplazamiento* paso)
{
    const uint32_t rumbo = RumboDueno();
    // Just after a change of medium it only goes on the way it went. Held, it stays where it is:
    // the last step, maybe one that was refused, is not taken again.
    if (cuentaMedio > 0 && (marchaAtras ? 0 : 1) != sentidoFijado) {
        paso->angulo = rumbo;
        paso->pasoAngulo = 0;
        paso->dx = paso->dy = 0.0f;
        paso->destino = PosicionDueno();
        paso->poligono = bicho->GetPoligono();
        return;
    }
    int32_t giro;
    if (teclaGiro && teclaAvance) {
        giro = velocidadAngular;
        if (DistanciaRumbos(static_cast<uint32_t>(velocidadAngular), static_cast<uint32_t>(pasoGiro)) >
            GradosVehiculo(1.6)) {
            const int32_t a = static_cast<int32_t>(aceleracionAngular);
            giro = velocidadAngular > pasoGiro ? pasoGiro + a : pasoGiro - a;
        }
    } else {
        giro = EscalaPaso(paso->pasoAngulo, 0.7);
    }
    paso->pasoAngulo = marchaAtras ? -giro : giro;
    paso->angulo = rumbo + static_cast<uint32_t>(paso->pasoAngulo);
    const float v = cuartaSeleccionada
                        ? velocidadCuarta
                        : (marchaRapida ? velocidadManualRapida : (marchaAtras ? -velocidadAtras : velocidadManual));
    if (teclaAvance) {
        const Punto2D u = Unitario(rumbo);
        const float m = Absoluto(v), signo = v < 0.0f ? -1.0f : 1.0f;
        float sx = signo * m * u.x + velocidadVector.x, sy = signo * m * u.y + velocidadVector.y;
        const float largo = std::sqrt(sx * sx + sy * sy);
        if (largo > m && largo > 0.0f) {
            sx *= m / largo;
            sy *= m / largo;
        }
        const float proyeccion = sx * u.x + sy * u.y;
        paso->dx = proyeccion * u.x;
        paso->dy = proyeccion * u.y;
    } else {
        paso->dx *= 0.5f;
        paso->dy *= 0.5f;
    }
    Camina(paso, 15.0f, 20.0f, false);
}

void MotorAnimal::PasoGiro(Desplazamiento* paso)
{
    const uint32_t rumbo = RumboDueno();
    const uint32_t meta = Encaramiento(rumboObjetivo);
    const uint32_t anterior = DistanciaRumbos(static_cast<uint32_t>(paso->pasoAngulo), 0u);
    paso->dx = paso->dy = 0.0f;
    if (DistanciaRumbos(rumbo, meta) <= anterior) {
        paso->angulo = meta;
        paso->pasoAngulo = static_cast<int32_t>(meta - rumbo);
        return;
    }
    // The step ramps by the turning acceleration towards the turning rate.
    const uint32_t ritmo = DistanciaRumbos(static_cast<uint32_t>(velocidadAngular), 0u);
    const uint32_t actual = DistanciaRumbos(static_cast<uint32_t>(pasoGiro), 0u);
    uint32_t giro = ritmo;
    if (DistanciaRumbos(ritmo, actual) > GradosVehiculo(1.6))
        giro = ritmo > actual ? actual + aceleracionAngular : actual - aceleracionAngular;
    paso->angulo = GiraHaciaMeta(rumbo, meta, giro);
    paso->pasoAngulo = static_cast<int32_t>(paso->angulo - rumbo);
}

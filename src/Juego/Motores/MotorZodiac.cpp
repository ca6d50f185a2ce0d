// The inflatable boat's motor: configuration, requests, the turning and approach steps, drifting,
// hand driving. The save block is in MotorZodiacGraba.cpp.
#include "Juego/Motores/MotorZodiac.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"

namespace {

constexpr EstadosVehiculo kEstadosZodiac{ZODIAC_MANUAL, ZODIAC_GIRA_A_RUMBO, ZODIAC_LLEGADO, ZODIAC_PAUSA,
                                         ZODIAC_BLOQUEADO};
constexpr float LIMITE_BARCA = 0.1f;

float Absoluto(float v) { return v < 0.0f ? -v : v; }

}  // namespace

bool MotorZodiac::FiltroBarca(const PoligonoMapa* p, const void*)
{
    return p != nullptr && (p->flags & POLIGONO_TRANSITABLE) != 0 && p->tipoTerreno >= TERRENO_AGUA &&
           p->tipoTerreno <= TERRENO_SUBMARINO && (p->flags & (POLIGONO_FUERA_MAPA | POLIGONO_PROX_INTRANSITABLE)) == 0;
}

MotorZodiac::MotorZodiac() : MotorVehiculo(kEstadosZodiac) { Resetea(); }

MotorZodiac::~MotorZodiac() { Libera(); }

void MotorZodiac::Resetea()
{
    ReseteaComun();
    promediaEmpujes = 1;
    rumboObjetivo = GradosVehiculo(3.0);
    velocidadAngular = static_cast<int32_t>(GradosVehiculo(3.0));
    avanzoUltimoTick = 0;
    aproximacion = Vector3D();
    hayAproximacion = 0;
}

int32_t MotorZodiac::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    tolerancia1 = tolerancia2 = LIMITE_BARCA;
    velocidadAngularMax = GradosVehiculo(nodo != nullptr ? nodo->GetFloat("VELANGULARMAX", 4.0f) : 4.0f);
    aceleracionAngular = GradosVehiculo(nodo != nullptr ? nodo->GetFloat("ACELANGULAR", 0.15f) : 0.15f);
    velocidadMax = nodo != nullptr ? nodo->GetFloat("VELMAX", 3.2f) : 3.2f;
    aceleracion = nodo != nullptr ? nodo->GetFloat("ACEL", 0.8f) : 0.8f;
    estadoVehiculo = ZODIAC_PARADO;
    colisionActiva = MOTOR_TIPO_ZODIAC;
    filtroPoligono = FiltroBarca;
    return 0;
}

void MotorZodiac::EntraEstado(int32_t nuevo)
{
    switch (nuevo) {
    case ZODIAC_PARADO:
    case ZODIAC_LLEGADO:
    case ZODIAC_BLOQUEADO:
        SetVelocidad(0.0f);
        velocidadVector = Punto2D();
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        PonMovimiento(false);
        if (nuevo == ZODIAC_LLEGADO) estado = MOV_TERMINADO;
        if (nuevo == ZODIAC_BLOQUEADO) {
            pasoGiro = 0;
            estado = MOV_BLOQUEADO;
        }
        break;
    case ZODIAC_INMOVIL: PonMovimiento(false); break;
    case ZODIAC_EMPUJADO:
        inercia = 0;
        PonMovimiento(true);
        break;
    case ZODIAC_DERIVA:
        velocidad = 0.0f;
        inercia = 1;
        estado = MOV_TERMINADO;
        PonMovimiento(true);
        break;
    case ZODIAC_MANUAL:
        inercia = 1;
        PonMovimiento(true);
        break;
    case ZODIAC_GIRA_HACIA_PUNTO:
    case ZODIAC_RECTO:
    case ZODIAC_GIRA_A_RUMBO: PonMovimiento(true); break;
    default: break;
    }
    estadoVehiculo = nuevo;
}

// ---- Requests ------------------------------------------------------------------------------------------

void MotorZodiac::SetVelocidad(float valor)
{
    if (estadoVehiculo == ZODIAC_INMOVIL) return;
    velocidad = valor > velocidadMax ? velocidadMax : (valor < -velocidadMax ? -velocidadMax : valor);
}

int32_t MotorZodiac::IrAPunto(const PosMundo* destino)
{
    if (estadoVehiculo == ZODIAC_INMOVIL || destino == nullptr || bicho == nullptr) return 0;
    hayAproximacion = 0;
    const Vector3D p = bicho->GetPosicion();
    const float dx = destino->x - p.x, dy = destino->y - p.y;
    if (dx * dx + dy * dy <= 4.0f) {
        EntraEstado(ZODIAC_LLEGADO);
        return 0;
    }
    hayAproximacion = 1;
    puntoObjetivo = Vector3D{destino->x, destino->y, destino->z};
    aproximacion = Vector3D{dx, dy, destino->z - p.z};
    const uint32_t theta = static_cast<uint32_t>(AnguloDeVector(dx, dy));
    const uint32_t distancia = DistanciaRumbos(theta, bicho->GetAngulo());
    marchaAtras = distancia > ANGULO_90 ? 1 : 0;
    if (distancia > GradosVehiculo(2.0)) {
        rumboObjetivo = theta;
        EntraEstado(ZODIAC_GIRA_HACIA_PUNTO);
    } else {
        EntraEstado(ZODIAC_RECTO);
    }
    estado = MOV_EN_CURSO;
    return 0;
}

void MotorZodiac::Para()
{
    if (estadoVehiculo == ZODIAC_INMOVIL) return;
    velocidadVector = Punto2D();
    teclaGiro = 0;
    desplazamiento.pasoAngulo = 0;
    pasoGiro = 0;
    EntraEstado(ZODIAC_PARADO);
    estado = MOV_TERMINADO;
}

bool MotorZodiac::IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo,
                                       bool comprueba, int32_t tipo)
{
    if (estadoVehiculo == ZODIAC_INMOVIL) return false;
    hayAproximacion = 0;
    return MotorVehiculo::IrAPosicionEscenario(poligono, posicion, angulo, comprueba, tipo);
}

void MotorZodiac::MueveDirectoA(const Vector3D& punto, uint32_t rumbo)
{
    if (estadoVehiculo == ZODIAC_INMOVIL) return;
    hayAproximacion = 0;
    MotorVehiculo::MueveDirectoA(punto, rumbo);
}

bool MotorZodiac::Conduce(uint32_t ritmoGiro, float velocidadNormal, float velocidadRapida, float, float)
{
    if (estadoVehiculo == ZODIAC_INMOVIL || bicho == nullptr) return false;
    if (!EmpiezaControlManual()) return false;
    SetVelocidadAngular(ritmoGiro);
    teclaAvance = teclaGiro = teclaRapida = 0;
    velocidadManual = velocidadNormal;
    velocidadManualRapida = velocidadRapida;
    rumboObjetivo = bicho->GetAngulo();
    conduccionManual = 1;
    inercia = 1;
    hayAproximacion = 0;
    EntraEstado(ZODIAC_MANUAL);
    return true;
}

float MotorZodiac::GetModuloVelocidad()
{
    const float v = MotorVehiculo::GetModuloVelocidad();
    return marchaAtras ? -v : v;
}

float MotorZodiac::GetVelocidad()
{
    if (estadoVehiculo == ZODIAC_MANUAL) {
        if (!avanzoUltimoTick) return 0.0f;
        return marchaRapida ? velocidadManualRapida : velocidadManual;
    }
    return marchaAtras ? -velocidad : velocidad;
}

bool MotorZodiac::IsMoviendose()
{
    switch (estadoVehiculo) {
    case ZODIAC_GIRA_HACIA_PUNTO:
    case ZODIAC_RECTO:
    case ZODIAC_GIRA_A_RUMBO: return true;
    case ZODIAC_MANUAL: return conducidoUltimoTick != 0;
    default: return false;
    }
}

void MotorZodiac::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    MotorVehiculo::Recoloca();
    bicho->SetEstadoFisico(IsAguaPoligono(bicho->GetPoligono()) ? FST_NADANDO : FST_ANDANDO);
}

bool MotorZodiac::IsCaminoLibre(void* nodo)
{
    const auto* otro = static_cast<const Desplazamiento*>(nodo);
    PoligonoMapa* desde = desplazamiento.poligono;
    if (otro == nullptr || !FiltroBarca(otro->poligono, this) || desde == nullptr || desde->geometria == nullptr)
        return false;
    return desde->geometria->IsCaminoLibre(desde->centro, otro->poligono->centro, desde, LIMITE_BARCA, LIMITE_BARCA,
                                           nullptr, nullptr, nullptr);
}

void MotorZodiac::TeclaMarcha(bool adelante)
{
    if (!conduccionManual) return;
    EntraEstado(ZODIAC_MANUAL);
    marchaRapida = teclaRapida;
    float& marcha = marchaRapida ? velocidadManualRapida : velocidadManual;
    marcha = adelante ? Absoluto(marcha) : -Absoluto(marcha);
    teclaAvance = 1;
}

void MotorZodiac::TeclaGiro(bool izquierda)
{
    if (!conduccionManual) return;
    EntraEstado(ZODIAC_MANUAL);
    teclaGiro = 1;
    const float marcha = teclaRapida ? velocidadManualRapida : velocidadManual;
    const bool positivo = marcha < 0.0f ? !izquierda : izquierda;
    const int32_t magnitud = velocidadAngular < 0 ? -velocidadAngular : velocidadAngular;
    velocidadAngular = positivo ? magnitud : -magnitud;
}

// ---- The cycle's own parts --------------------------------------------------------------------------------

void MotorZodiac::TrasCalcularPaso()
{
    if (estadoVehiculo != ZODIAC_MANUAL) return;
    conducidoUltimoTick = teclaAvance || teclaGiro ? 1 : 0;
    avanzoUltimoTick = teclaAvance;
    teclaAvance = teclaGiro = 0;
    marchaRapida = teclaRapida;
    teclaRapida = 0;
}

bool MotorZodiac::PruebaPasoCiclo() { return IsDestinoValido(&desplazamiento) && !RespondeAColision(&desplazamiento); }

bool MotorZodiac::Pasado(const Vector3D& punto) const
{
    if (hayAproximacion) {
        const uint32_t atras = static_cast<uint32_t>(AnguloDeVector(-aproximacion.x, -aproximacion.y));
        const uint32_t hacia =
            static_cast<uint32_t>(AnguloDeVector(punto.x - puntoObjetivo.x, punto.y - puntoObjetivo.y));
        return DistanciaRumbos(atras, hacia) > ANGULO_90;
    }
    const Vector3D p = PosicionDueno();
    return (punto.x - puntoObjetivo.x) * (punto.x - p.x) + (punto.y - puntoObjetivo.y) * (punto.y - p.y) >= 0.0f;
}

// ---- Steps ----------------------------------------------------------------------------------------------

void MotorZodiac::CalculaPaso(Desplazamiento* paso)
{
    if (bicho == nullptr) return;
    const uint32_t rumbo = bicho->GetAngulo();
    const Vector3D p = bicho->GetPosicion();
    switch (estadoVehiculo) {
    case ZODIAC_EMPUJADO: PasoEmpujado(paso); break;
    case ZODIAC_DERIVA:
        paso->pasoAngulo = EscalaPaso(paso->pasoAngulo, DERIVA_GIRO);
        paso->angulo = rumbo + static_cast<uint32_t>(paso->pasoAngulo);
        paso->dx = paso->dy = 0.0f;
        TerminaPaso(paso, InerciaNormal());
        break;
    case ZODIAC_GIRA_HACIA_PUNTO:
    case ZODIAC_RECTO: {
        const float dx = puntoObjetivo.x - p.x, dy = puntoObjetivo.y - p.y;
        const uint32_t hacia = static_cast<uint32_t>(AnguloDeVector(dx, dy));
        if (estadoVehiculo == ZODIAC_GIRA_HACIA_PUNTO) rumboObjetivo = hacia;
        // Backing up, the stern leads.
        PasoGiro(paso, marchaAtras ? hacia + ANGULO_180 : hacia);
        PasoAproximacion(paso);
        break;
    }
    case ZODIAC_MANUAL: PasoManual(paso); break;
    case ZODIAC_GIRA_A_RUMBO:
        PasoGiro(paso, rumboObjetivo);
        paso->destino = p;
        paso->poligono = bicho->GetPoligono();
        paso->dx = paso->dy = 0.0f;
        break;
    default: break;
    }
}

void MotorZodiac::PasoGiro(Desplazamiento* paso, uint32_t meta)
{
    const uint32_t rumbo = RumboDueno();
    const uint32_t delta = DistanciaRumbos(meta, rumbo);
    const int64_t c = pasoGiro;
    const int64_t limite = (c < 0 ? -c : c) + static_cast<int64_t>(aceleracionAngular);
    if (static_cast<int64_t>(delta) <= limite) {
        paso->angulo = meta;
        paso->pasoAngulo = 0;
        return;
    }
    const bool positivo = static_cast<int32_t>(meta - rumbo) > 0;
    int32_t nuevo;
    if (DistanciaRumbos(static_cast<uint32_t>(velocidadAngular), static_cast<uint32_t>(pasoGiro)) <=
        GradosVehiculo(4.0)) {
        const int32_t magnitud = velocidadAngular < 0 ? -velocidadAngular : velocidadAngular;
        nuevo = positivo ? magnitud : -magnitud;
    } else {
        const int32_t a = static_cast<int32_t>(aceleracionAngular);
        nuevo = positivo ? pasoGiro + a : pasoGiro - a;
    }
    paso->pasoAngulo = nuevo;
    paso->angulo = rumbo + static_cast<uint32_t>(nuevo);
}

void MotorZodiac::PasoAproximacion(Desplazamiento* paso)
{
    const Vector3D p = PosicionDueno();
    const float ex = puntoObjetivo.x - p.x, ey = puntoObjetivo.y - p.y;
    const float ee = ex * ex + ey * ey;
    const float s = velocidad;
    const float v2 = velocidadVector.x * velocidadVector.x + velocidadVector.y * velocidadVector.y;
    if (s * s <= v2 || !Pasado(paso->destino)) {
        const float largo = std::sqrt(ee);
        paso->dx = largo > 0.0f ? s * ex / largo : 0.0f;
        paso->dy = largo > 0.0f ? s * ey / largo : 0.0f;
    } else {
        const Punto2D u = Unitario(RumboDueno());
        const float k = marchaAtras ? -aceleracion : aceleracion;
        const float ax = k * u.x + paso->dx, ay = k * u.y + paso->dy;
        const float q = (ax * ex + ay * ey) / ee;
        const float t = ee != 0.0f && std::isfinite(q) ? q : 0.0f;
        const float f = t > 0.0f ? t : (marchaAtras ? -t : 0.0f);
        paso->dx = f * ex;
        paso->dy = f * ey;
    }
    TerminaPaso(paso, InerciaNormal());
}

void MotorZodiac::PasoManual(Desplazamiento* paso)
{
    const uint32_t rumbo = RumboDueno();
    int32_t nuevo;
    if (teclaGiro) {
        nuevo = velocidadAngular;
        if (DistanciaRumbos(static_cast<uint32_t>(velocidadAngular), static_cast<uint32_t>(pasoGiro)) >
            GradosVehiculo(4.0)) {
            const int32_t a = static_cast<int32_t>(aceleracionAngular);
            nuevo = velocidadAngular > pasoGiro ? pasoGiro + a : pasoGiro - a;
        }
    } else {
        nuevo = EscalaPaso(paso->pasoAngulo, DERIVA_GIRO);
    }
    paso->pasoAngulo = nuevo;
    paso->angulo = rumbo + static_cast<uint32_t>(nuevo);
    if (teclaAvance) {
        const float s = marchaRapida ? velocidadManualRapida : velocidadManual;
        const Punto2D u = Unitario(rumbo);
        const float k = s < 0.0f ? -aceleracion : aceleracion;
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

// ---- Accepted and refused steps ----------------------------------------------------------------------------

void MotorZodiac::PasoAceptado()
{
    movidoEsteTick = 1;
    const uint32_t dos = GradosVehiculo(2.0);
    const Vector3D& d = desplazamiento.destino;
    const float tx = d.x - puntoObjetivo.x, ty = d.y - puntoObjetivo.y;
    const bool cerca = tx * tx + ty * ty < 4.0f;
    switch (estadoVehiculo) {
    case ZODIAC_EMPUJADO:
        if (numEmpujes == 0) EntraEstado(ZODIAC_DERIVA);
        AplicaDesplazamiento(&desplazamiento);
        inercia = 1;
        break;
    case ZODIAC_DERIVA:
        if (Absoluto(GetModuloVelocidad()) < 0.5f && pasoGiro < static_cast<int32_t>(GradosVehiculo(0.3))) {
            EntraEstado(ZODIAC_PARADO);
            inercia = 0;
        }
        ComprometeMovimiento();
        break;
    case ZODIAC_GIRA_HACIA_PUNTO: {
        const uint32_t meta = rumboObjetivo + (marchaAtras ? ANGULO_180 : 0u);
        if (cerca || Pasado(d))
            EntraEstado(ZODIAC_DERIVA);
        else if (DistanciaRumbos(meta, desplazamiento.angulo) < dos)
            EntraEstado(ZODIAC_RECTO);
        ComprometeMovimiento();
        break;
    }
    case ZODIAC_RECTO:
        if (cerca || Pasado(d)) EntraEstado(ZODIAC_DERIVA);
        ComprometeMovimiento();
        break;
    case ZODIAC_MANUAL: ComprometeMovimiento(); break;
    case ZODIAC_GIRA_A_RUMBO:
        if (DistanciaRumbos(desplazamiento.angulo, rumboObjetivo) < dos) EntraEstado(ZODIAC_DERIVA);
        ChocaCon(&desplazamiento);
        break;
    default: break;
    }
}

void MotorZodiac::PasoRechazado()
{
    if (RechazoConChoque(false)) return;
    if (estadoVehiculo == ZODIAC_MANUAL)
        ParaManual(true);
    else
        EntraEstado(ZODIAC_BLOQUEADO);
}

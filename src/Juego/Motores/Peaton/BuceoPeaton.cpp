// Diving: moving under water in three dimensions toward a point (the route follower's underwater
// legs, through a map passage or not), under the player's direct control, slowing to a stop, the
// overloaded diver carried up, and the head-first dives from the shore that end in the water.
//
// Under water `velocidadVertical` is the body's vertical speed, positive upward; every step keeps
// the diver at least 1 unit above the floor and never above the water surface of its scene.
#include <algorithm>
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TablaPosturas.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

using medidas_peaton::Grados;
using medidas_peaton::RumboHacia;

namespace {

constexpr uint32_t GRADOS_1 = Grados(1.0);
constexpr uint32_t GRADOS_2 = Grados(2.0);
constexpr uint32_t GRADOS_3 = Grados(3.0);
constexpr uint32_t GRADOS_10 = Grados(10.0);
constexpr float SUBIDA_SOBRECARGADO = 1.3f;  // an overloaded diver's rise a tick
constexpr float LLEGADA2 = 4.0f;  // arrived within 2 units
constexpr float ALTURA_SOBRE_FONDO = 1.0f;  // a diver keeps this far above the floor
constexpr float PASO_ACORTADO2 = 0.31622776f;  // a longer 3D step is shortened when lifted off the floor
constexpr float SIN_LIMITE = 1e8f;  // the height limits of the underwater walks
constexpr float LIMITE_ZAMBULLIDA = 2.0f;  // the height limits of a dive's walks
constexpr float BAJO_AGUA_ZAMBULLIDA = 50.0f;  // how far under its point the diving body is drawn
constexpr float INCLINACION_MAXIMA = 70.0f;  // degrees, at a vertical speed of 2
constexpr float VERTICAL_INCLINACION = 2.0f;
constexpr float PARADO = 0.1f;  // below it a stopping diver stands still
constexpr float PENDIENTE_PLANA = 0.1f;  // a floor this steep or less lifts a floating body straight up
constexpr int32_t RADIO_SELECCION_NADANDO = 30;
constexpr int32_t CAPA_BUCEO_LENTO = 43;
constexpr int32_t CAPA_BUCEO_RAPIDO = 44;
constexpr int32_t BASE_BUCEO_PARANDO = 9;

// The water surface over the point in the diver's scene; none known, out of reach.
float Superficie(const Bicho* b, const PoligonoMapa* poligono, const Vector3D& punto)
{
    ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const Escenario* e = escenarios != nullptr && b != nullptr ? escenarios->GetEscenario(b->GetEscenario()) : nullptr;
    return e != nullptr ? e->GetZSuperficie(poligono, punto) : SIN_LIMITE;
}

// The polygon the segment reaches from `inicio`; null when the walk leaves the mesh.
PoligonoMapa* PoligonoAlcanzado(PoligonoMapa* inicio, const Vector3D& desde, const Vector3D& hasta)
{
    if (inicio == nullptr || inicio->geometria == nullptr) return nullptr;
    return inicio->geometria->GetPoligonoSegmento(Punto2D{desde.x, desde.y}, Punto2D{hasta.x, hasta.y}, inicio);
}

// The polygon a dive's walk (height limits 2) reaches at `hasta`; null when it is stopped.
PoligonoMapa* PoligonoZambullida(PoligonoMapa* inicio, const Vector3D& desde, const Vector3D& hasta)
{
    if (inicio == nullptr || inicio->geometria == nullptr) return nullptr;
    PoligonoMapa* alcanzado = nullptr;
    Vector3D parada = hasta;
    const bool libre = inicio->geometria->IsCaminoLibre(desde, hasta, inicio, LIMITE_ZAMBULLIDA, LIMITE_ZAMBULLIDA,
                                                        &alcanzado, &parada, nullptr);
    return libre ? alcanzado : nullptr;
}

// A dive lands in water of any kind, the shallow shore's too.
bool IsAguaZambullida(uint8_t terreno) { return IsTerrenoAgua(terreno) || terreno == TERRENO_ORILLA; }

float Distancia3D2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Whether the proposal passed the target on an axis: the target no longer lies on the side of it
// where it lay from the character.
bool IsPasado(float objetivo, float propuesta, float posicion)
{
    return (objetivo - propuesta) * (objetivo - posicion) < 0.0f;
}

}  // namespace

// ---- Requests ----------------------------------------------------------------------------------------

bool MotorPeaton::SubeSiSobrecargado()
{
    if (!IsBuceando()) return false;
    SetEstado(EP_BUCEO_INICIO);
    if (bicho != nullptr) {
        destino.destino = bicho->GetPosicion();
        destino.poligono = bicho->GetPoligono();
    }
    destino.dx = destino.dy = 0.0f;
    velocidadVertical = SUBIDA_SOBRECARGADO;
    return true;
}

bool MotorPeaton::SalSiSobrecargado()
{
    if (!IsBuceando()) return false;
    QuitaGiro();
    FinalizaMovimiento();
    SubeSiSobrecargado();
    return true;
}

void MotorPeaton::IrAPosicion3D(const PosMundo* punto, float velocidadPedida, uint32_t /*opciones*/)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (SubeSiSobrecargado()) return;
    if (punto == nullptr || bicho == nullptr || actividad != ACT_BUCEO || !(velocidadPedida > 0.0f)) {
        FinalizaMovimiento();
        return;
    }
    if (FlagsEstado() & EPF_ANIMACION_PROPIA) QuitaAnimacionMotor();
    SetVelocidad(velocidadPedida);
    velocidadGiro = GRADOS_3;
    const Vector3D objetivo{punto->x, punto->y, punto->z};
    const Vector3D& p = bicho->GetPosicion();
    if (Distancia3D2(objetivo, p) <= LLEGADA2) {
        PonEstadoFinalizando();
    } else {
        posReferencia = objetivo;
        pasoSuavizado = 0;
        zInicioBuceo = p.z;
        distanciaBuceo = std::sqrt(medidas_peaton::Distancia2(objetivo, p));
        anguloDestino = RumboHacia(p, objetivo);
        SetEstado(EP_BUCEANDO_A_PUNTO);
        PonCapasBuceo();
        PonCodigoNadoAnimal();
        estado = MOV_EN_CURSO;
    }
    FijaTorsionRaiz(&objetivo);
}

void MotorPeaton::SigueCamino3D(const PosMundo* punto, TramoPoligono* tramo, float velocidadPedida,
                                uint32_t /*opciones*/)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (SubeSiSobrecargado()) return;
    if (punto == nullptr || bicho == nullptr || actividad != ACT_BUCEO || !(velocidadPedida > 0.0f) ||
        tramo == nullptr || tramo->vecino == nullptr || tramo->poligono != bicho->GetPoligono()) {
        FinalizaMovimiento();
        return;
    }
    if (FlagsEstado() & EPF_ANIMACION_PROPIA) QuitaAnimacionMotor();
    const Vector3D objetivo{punto->x, punto->y, punto->z};
    posReferencia = objetivo;
    pasoEnUso = tramo;
    carrilPaso = -1;
    const Vector3D& p = bicho->GetPosicion();
    const float dz = objetivo.z - p.z;
    float t = 0.0f;
    if (dz * dz > 1.0f || !IsEnPaso(t)) {
        SetVelocidad(velocidadPedida);
        velocidadGiro = GRADOS_3;
        zInicioBuceo = p.z;
        enMarcha = estadoPeaton != EP_FINALIZANDO ? 1 : 0;
        distanciaBuceo = std::sqrt(medidas_peaton::Distancia2(objetivo, p));
        SetEstado(EP_BUCEANDO_POR_PASO);
        PonCapasBuceo();
        PonCodigoNadoAnimal();
        estado = MOV_EN_CURSO;
    } else {
        // At the passage and at its height: across at once.
        CruzaAhora(t);
    }
    FijaTorsionRaiz(&objetivo);
}

bool MotorPeaton::Conduce(uint32_t ritmoGiro, float velocidadAvance, float velocidadRetroceso, float, float)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    const bool empezado = EmpiezaControlManual();
    if (SubeSiSobrecargado()) return empezado;
    if (!empezado) return false;
    velocidadGiro = ritmoGiro;
    peticionesControl[0] = peticionesControl[1] = 0;
    controlPedido = 0;
    velocidadManualAvance = velocidadAvance;
    velocidadManualRetroceso = velocidadRetroceso;
    anguloDestino = bicho != nullptr ? bicho->GetAngulo() : 0;
    controlManual = 1;
    pasoSuavizado = 1;
    SetEstado(EP_BUCEANDO);
    PonCapasBuceo();
    return true;
}

void MotorPeaton::ControlAdelante()
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (SubeSiSobrecargado() || !controlManual) return;
    SetEstado(EP_BUCEANDO);
    PonCapasBuceo();
    peticionesControl[2] = controlPedido;
    float& elegida = peticionesControl[2] ? velocidadManualRetroceso : velocidadManualAvance;
    elegida = std::fabs(elegida);
    peticionesControl[0] = 1;
}

void MotorPeaton::GiraManualBuceo(bool izquierda)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (SubeSiSobrecargado() || !controlManual) return;
    SetEstado(EP_BUCEANDO);
    PonCapasBuceo();
    peticionesControl[1] = 1;
    // Going backward the turn keys steer the other way round.
    const float elegida = controlPedido ? velocidadManualRetroceso : velocidadManualAvance;
    const bool positivo = izquierda == (elegida >= 0.0f);
    const int32_t giro = static_cast<int32_t>(velocidadGiro);
    const uint32_t magnitud = giro < 0 ? 0u - velocidadGiro : velocidadGiro;
    velocidadGiro = positivo ? magnitud : 0u - magnitud;
}

int32_t MotorPeaton::ReiniciaVelocidad()
{
    AnulaInclinacion();
    return 0;
}

void MotorPeaton::PonCapasBuceo()
{
    QuitaGiro();
    peticion.PonBase(0);
    if (modoBuceo == 1)
        peticion.PonCapa2(GetModuloVelocidad() > velocidadManualAvance ? CAPA_BUCEO_RAPIDO : CAPA_BUCEO_LENTO);
}

// ---- The pitch -----------------------------------------------------------------------------------------

int32_t MotorPeaton::InclinacionPorVelocidad(float v)
{
    const float p = std::clamp(v, -VERTICAL_INCLINACION, VERTICAL_INCLINACION);
    const double grados = std::sin(static_cast<double>(p) * 3.14159265358979323846 / 4.0) * INCLINACION_MAXIMA;
    return static_cast<int32_t>(Grados(grados));
}

void MotorPeaton::SuavizaInclinacionBuceo()
{
    const float objetivo = UnidadesARadianes(InclinacionPorVelocidad(velocidadVertical));
    inclinacionBuceo = 0.9f * inclinacionBuceo + 0.1f * objetivo;
    if (bicho != nullptr) bicho->SetGiroModelo(static_cast<uint32_t>(RadianesAUnidades(inclinacionBuceo)));
}

// ---- The steps -----------------------------------------------------------------------------------------

void MotorPeaton::PasoBuceoAPunto()
{
    if (bicho == nullptr) return;
    const Vector3D p = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    Vector3D paso{posReferencia.x - p.x, posReferencia.y - p.y, posReferencia.z - p.z};
    const float largo = std::sqrt(paso.x * paso.x + paso.y * paso.y + paso.z * paso.z);
    const float k = largo > 0.0f ? velocidadMarcha / largo : 0.0f;
    paso = Vector3D{paso.x * k, paso.y * k, paso.z * k};
    if (pasoSuavizado) {
        paso = Vector3D{0.2f * paso.x + 0.8f * velocidad.x, 0.2f * paso.y + 0.8f * velocidad.y,
                        0.2f * paso.z + 0.8f * velocidadVertical};
    } else {
        pasoSuavizado = 1;
    }
    destino.destino = Vector3D{p.x + paso.x, p.y + paso.y, p.z + paso.z};
    PoligonoMapa* alcanzado = suelo;
    Vector3D parada = destino.destino;
    bool cruza = false;
    bool libre = false;
    if (suelo != nullptr && suelo->geometria != nullptr)
        libre = suelo->geometria->AlcanzaTramo(p, destino.destino, suelo, SIN_LIMITE, SIN_LIMITE, pasoEnUso, &cruza,
                                               &alcanzado, &parada);
    llegoAPoligono = cruza && pasoEnUso != nullptr ? 1 : 0;
    destino.poligono = libre || llegoAPoligono ? alcanzado : nullptr;
    if (llegoAPoligono && posReferencia.z > destino.destino.z + 2.0f) {
        // Across the passage with the target well above: straight up first.
        destino.destino = Vector3D{p.x, p.y, p.z + velocidadMarcha};
        destino.poligono = suelo;
    } else if (suelo != nullptr) {
        destino.destino.z = std::max(destino.destino.z, suelo->GetAlturaEn(destino.destino.x, destino.destino.y));
    }
    destino.dx = paso.x;
    destino.dy = paso.y;
    velocidadVertical = destino.destino.z - p.z;
}

void MotorPeaton::PasoBuceoManual()
{
    if (bicho == nullptr) return;
    const uint32_t rumbo = bicho->GetAngulo();
    int32_t giro = destino.pasoAngulo / 2;
    if (peticionesControl[1]) {
        // The turn speeds up by `pasoInclinacionBuceo` a tick toward the manual rate.
        const int32_t pedido = static_cast<int32_t>(velocidadGiro);
        const int32_t ultimo = static_cast<int32_t>(giroActual);
        const int64_t diferencia = static_cast<int64_t>(pedido) - ultimo;
        const int32_t incremento = static_cast<int32_t>(pasoInclinacionBuceo);
        if (std::llabs(diferencia) <= static_cast<int64_t>(GRADOS_2)) {
            giro = pedido;
        } else {
            giro = diferencia > 0 ? ultimo + incremento : ultimo - incremento;
        }
    }
    destino.pasoAngulo = giro;
    destino.angulo = rumbo + static_cast<uint32_t>(giro);
    const float h = UnidadesARadianes(static_cast<int32_t>(destino.angulo));
    const Punto2D frente{std::cos(h), std::sin(h)};
    Punto2D paso{0.7f * destino.dx, 0.7f * destino.dy};
    if (peticionesControl[0]) {
        const float s = peticionesControl[2] ? velocidadManualRetroceso : velocidadManualAvance;
        const float a = (s < 0.0f ? -1.5f : 1.5f) * aceleracion;
        Punto2D v{velocidad.x + a * frente.x, velocidad.y + a * frente.y};
        const float largo = std::sqrt(v.x * v.x + v.y * v.y);
        const float limite = std::fabs(s);
        if (largo > limite && largo > 0.0f) v = Punto2D{v.x * limite / largo, v.y * limite / largo};
        const float proyeccion = v.x * frente.x + v.y * frente.y;
        paso = Punto2D{proyeccion * frente.x, proyeccion * frente.y};
    }
    if (pasoSuavizado) paso = Punto2D{0.8f * velocidad.x + 0.2f * paso.x, 0.8f * velocidad.y + 0.2f * paso.y};
    const Vector3D p = bicho->GetPosicion();
    destino.destino = Vector3D{p.x + paso.x, p.y + paso.y, p.z};
    destino.poligono = PoligonoAlcanzado(bicho->GetPoligono(), p, destino.destino);
    destino.dx = paso.x;
    destino.dy = paso.y;
}

void MotorPeaton::PasoParadaBuceo()
{
    if (bicho == nullptr) return;
    destino.pasoAngulo /= 2;
    destino.angulo = bicho->GetAngulo() + static_cast<uint32_t>(destino.pasoAngulo);
    Punto2D paso{0.7f * destino.dx, 0.7f * destino.dy};
    if (pasoSuavizado) paso = Punto2D{0.2f * paso.x + 0.8f * velocidad.x, 0.2f * paso.y + 0.8f * velocidad.y};
    const Vector3D p = bicho->GetPosicion();
    destino.destino = Vector3D{p.x + paso.x, p.y + paso.y, p.z};
    destino.poligono = PoligonoAlcanzado(bicho->GetPoligono(), p, destino.destino);
    destino.dx = paso.x;
    destino.dy = paso.y;
}

void MotorPeaton::AjustaProfundidadBuceo()
{
    if (bicho == nullptr) return;
    const Vector3D p = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    Vector3D& d = destino.destino;
    const float fondo =
        destino.poligono != nullptr ? destino.poligono->GetAlturaEn(d.x, d.y) + ALTURA_SOBRE_FONDO : -SIN_LIMITE;
    if (d.z < fondo) {
        d.z = fondo;
        // Lifted off the floor, the step keeps the length it had on the plane.
        const float dx = d.x - p.x;
        const float dy = d.y - p.y;
        const float dz = d.z - p.z;
        const float largo2 = dx * dx + dy * dy + dz * dz;
        if (largo2 > PASO_ACORTADO2) {
            const float k = std::sqrt((dx * dx + dy * dy) / largo2);
            d = Vector3D{p.x + dx * k, p.y + dy * k, p.z + dz * k};
            destino.poligono = PoligonoAlcanzado(suelo, p, d);
        }
    }
    const float superficie = Superficie(bicho, destino.poligono, d);
    if (d.z + velocidadVertical > superficie) velocidadVertical = superficie - d.z;
    if (velocidadVertical > 0.0f) {
        d.z += velocidadVertical;
        if (d.z > superficie) {
            d.z = superficie;
            velocidadVertical = 0.0f;
            verticalManual = 0;
        }
    } else if (velocidadVertical < 0.0f && superficie >= fondo - ALTURA_SOBRE_FONDO) {
        d.z += velocidadVertical;
        if (d.z < fondo) {
            d.z = fondo;
            velocidadVertical = 0.0f;
            verticalManual = 0;
        }
    } else if (velocidadVertical < 0.0f) {
        // No water here: the diver turns toward the deeper floor and stays.
        const auto fondoDelante = [&](uint32_t angulo) {
            const float h = UnidadesARadianes(static_cast<int32_t>(angulo));
            const Vector3D punto{p.x + std::cos(h), p.y + std::sin(h), p.z};
            const PoligonoMapa* q = PoligonoAlcanzado(suelo, p, punto);
            return q != nullptr ? q->GetAlturaEn(punto.x, punto.y) : SIN_LIMITE;
        };
        const float recto = fondoDelante(destino.angulo);
        const float mas = fondoDelante(destino.angulo + velAngularMax);
        const float menos = fondoDelante(destino.angulo - velAngularMax);
        if (mas < recto && mas < menos) {
            destino.angulo += velAngularMax;
        } else if (menos < recto && menos < mas) {
            destino.angulo -= velAngularMax;
        }
        d = p;
        destino.poligono = suelo;
        destino.dx = destino.dy = 0.0f;
        velocidadVertical = 0.0f;
    }
    SuavizaInclinacionBuceo();
}

bool MotorPeaton::AsientaBuceo()
{
    AjustaProfundidadBuceo();
    return destino.dx * destino.dx + destino.dy * destino.dy < PARADO * PARADO && std::fabs(velocidadVertical) < PARADO;
}

bool MotorPeaton::ParaBajoAgua()
{
    if (!CompruebaLimiteEscenario(&destino, bicho->GetVolumenColision())) {
        destino.destino = bicho->GetPosicion();
        destino.poligono = bicho->GetPoligono();
        destino.angulo = anguloDestino = bicho->GetAngulo();
        destino.pasoAngulo = 0;
        destino.dx = destino.dy = 0.0f;
        velocidad = Punto2D{};
    }
    return AsientaBuceo();
}

void MotorPeaton::FlotaSobreFondo()
{
    const Vector3D p = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    Vector3D& d = destino.destino;
    d = Vector3D{p.x, p.y, std::min(p.z + velocidadVertical, Superficie(bicho, suelo, p))};
    destino.poligono = suelo;
    destino.dx = destino.dy = 0.0f;
    if (suelo == nullptr) return;
    const float fondo = suelo->GetAlturaEn(d.x, d.y);
    if (fondo <= d.z) return;
    // Under a sloping floor the body slides downhill along y; a gentle slope lifts it straight up.
    const float pendiente = (suelo->GetAlturaEn(d.x, d.y + 50.0f) - suelo->GetAlturaEn(d.x, d.y - 50.0f)) / 100.0f;
    if (suelo->IsPlano() || std::fabs(pendiente) <= PENDIENTE_PLANA) {
        d.z = fondo;
        return;
    }
    d.y -= 0.5f / pendiente;
    PoligonoMapa* nuevo = suelo->geometria != nullptr ? suelo->geometria->GetPoligonoEnPunto(d.x, d.y) : nullptr;
    if (nuevo == nullptr) {
        d = Vector3D{p.x, p.y, fondo};
        return;
    }
    destino.poligono = nuevo;
    d.z = nuevo->GetAlturaEn(d.x, d.y);
    destino.dy = d.y - p.y;
}

// ---- The handlers of the underwater states -------------------------------------------------------------

void MotorPeaton::PasoBuceoParando()
{
    if (bicho == nullptr) return;
    if (SalSiSobrecargado()) {
        primerTickBuceo = 0;
        return;
    }
    PasoParadaBuceo();
    ParaBajoAgua();
    if (primerTickBuceo) PonAnimacionMotor(ANIM_BUCEANDO_PARAR, -1);
    QuitaGiro();
    peticion.PonCapa2(0);
    if (tipoBuceo == 1) peticion.PonBase(BASE_BUCEO_PARANDO);
    velocidadVertical *= 0.7f;
    AplicaGiro();
    AplicaPaso();
    PegaSombraAlSuelo();
    primerTickBuceo = 0;
    if (std::fabs(velocidadVertical) >= PARADO) return;
    // Settled after going under: back up to the surface of the scene above.
    const int32_t salida = GetCaraMundoGestorMovimiento().GetEscenarioSalidaBuceo(bicho->GetEscenario());
    const Vector3D posicion = bicho->GetPosicion();
    if (salida < 0 || PuedeEmerger(&posicion, salida) == nullptr) {
        QuitaGiro();
        FinalizaMovimiento();
        return;
    }
    NadaHaciaSuperficie(posicion, true, salida);
}

void MotorPeaton::PasoBuceando()
{
    if (bicho == nullptr) return;
    if (SalSiSobrecargado()) {
        primerTickBuceo = 0;
        return;
    }
    if (controlManual) {
        PasoBuceoManual();
    } else {
        PasoParadaBuceo();
    }
    const bool parado = ParaBajoAgua();
    if (parado) {
        QuitaAnimacionMotor();
        QuitaGiro();
        peticion.PonBase(0);
        if (tipoBuceo == 1)
            peticion.PonCapa2(GetModuloVelocidad() > velocidadManualAvance ? CAPA_BUCEO_RAPIDO : CAPA_BUCEO_LENTO);
    } else if (primerTickBuceo) {
        PonAnimacionMotor(ANIM_BUCEANDO_PARAR, -1);
        QuitaGiro();
        peticion.PonCapa2(0);
        if (tipoBuceo == 1) peticion.PonBase(BASE_BUCEO_PARANDO);
    }
    velocidadVertical *= 0.7f;
    AplicaGiro();
    AplicaPaso();
    PegaSombraAlSuelo();
    primerTickBuceo = parado ? 1 : 0;
}

void MotorPeaton::PasoBuceandoAPunto()
{
    if (bicho == nullptr || SalSiSobrecargado()) return;
    const Vector3D p = bicho->GetPosicion();
    anguloDestino = RumboHacia(p, posReferencia);
    velocidadGiro = GRADOS_10;
    AvanzaGiro();
    PasoBuceoAPunto();
    if (!IsDestinoValido(&destino)) {
        QuitaGiro();
        FinalizaMovimiento();
        ActualizaTorsion();
        return;
    }
    const Vector3D& d = destino.destino;
    const float u = Distancia3D2(posReferencia, d);
    const bool pasado = IsPasado(posReferencia.x, d.x, p.x) || IsPasado(posReferencia.y, d.y, p.y) ||
                        IsPasado(posReferencia.z, d.z, p.z);
    const bool sigue = u >= LLEGADA2 && !pasado && u >= destino.dx * destino.dx + destino.dy * destino.dy;
    if (sigue) SuavizaInclinacionBuceo();
    AplicaGiro();
    AplicaPaso();
    if (!sigue) {
        SetEstado(EP_BUCEANDO);
        PideReposoBuceando();
        primerTickBuceo = 1;
        estado = MOV_TERMINADO;
        velocidadVertical = 0.0f;
    }
    PegaSombraAlSuelo();
    ActualizaTorsion();
}

void MotorPeaton::PasoBuceandoPorPaso()
{
    if (bicho == nullptr || SalSiSobrecargado()) return;
    anguloDestino = RumboHacia(bicho->GetPosicion(), posReferencia);
    velocidadGiro = GRADOS_10;
    AvanzaGiro();
    PasoBuceoAPunto();
    if (!IsDestinoValido(&destino)) {
        // Stopped short of the passage: the walk ends refused rather than stand moving for good.
        pasoSuavizado = 0;
        QuitaGiro();
        FinalizaMovimiento();
        return;
    }
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (destino.poligono == suelo) {
        AplicaGiro();
        SuavizaInclinacionBuceo();
        AplicaPaso();
        PegaSombraAlSuelo();
    } else if (pasoEnUso != nullptr && destino.poligono == pasoEnUso->vecino) {
        PonEstadoFinalizando();
        AplicaGiro();
        AplicaPaso();
        PegaSombraAlSuelo();
    } else {
        AplicaGiro();
        pasoSuavizado = 0;
    }
}

void MotorPeaton::PasoBuceoInicio()
{
    if (bicho == nullptr) return;
    if (IsBuceando()) {
        FlotaSobreFondo();
        AplicaPaso();
        flotandoBuceo = 1;
        return;
    }
    SetEstado(EP_BUCEANDO);
    QuitaGiro();
    peticion.PonBase(0);
    if (tipoBuceo == 1)
        peticion.PonCapa2(GetModuloVelocidad() > velocidadManualAvance ? CAPA_BUCEO_RAPIDO : CAPA_BUCEO_LENTO);
    primerTickBuceo = 0;
    flotandoBuceo = 0;
}

// ---- Dives from the shore ------------------------------------------------------------------------------

void MotorPeaton::PasoAproximacionZambullida(bool segunda)
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    AplicaGiro();
    if (DiferenciaAngulos(anguloDestino, destino.angulo) >= GRADOS_1) return;
    QuitaGiro();
    if (!segunda) {
        PonZambullida();
    } else if (zambullidaDeCabeza) {
        PonZambullida2();
    } else {
        PonZambullida3();
    }
}

void MotorPeaton::PasoAguaZambullidaAproxima() { PasoAproximacionZambullida(false); }
void MotorPeaton::PasoAguaZambullidaAproxima2() { PasoAproximacionZambullida(true); }
void MotorPeaton::PasoAguaZambullida() { PasoZambullida(); }
void MotorPeaton::PasoAguaZambullida2() { PasoZambullida(); }
void MotorPeaton::PasoAguaZambullida3() { PasoZambullida(); }

void MotorPeaton::PasoZambullida()
{
    if (bicho == nullptr) return;
    const int32_t antes = cuentaAnimacion--;
    if (antes == 1) {
        ZambullidaEntraEnAgua();
        return;
    }
    if (antes == marcaCuenta + 1) SalpicaEnAgua(bicho->GetPosicion(), bicho->GetPoligono());
    // The flight: the character follows the jump only over water; the body is drawn under it from
    // the splash on.
    if (cuentaAnimacion < ticksDeslizamiento) return;
    const Vector3D p = bicho->GetPosicion();
    const Vector3D fin{p.x + pasoSalto.x, p.y + pasoSalto.y, p.z};
    PoligonoMapa* agua = PoligonoZambullida(bicho->GetPoligono(), p, fin);
    if (agua == nullptr || !IsAguaZambullida(agua->tipoTerreno)) return;
    destino.destino = Vector3D{fin.x, fin.y, agua->GetAlturaEn(fin.x, fin.y)};
    destino.poligono = agua;
    destino.dx = pasoSalto.x;
    destino.dy = pasoSalto.y;
    if (cuentaAnimacion <= marcaCuenta) {
        const Vector3D& d = destino.destino;
        bicho->SetPosAnimForzada(Vector3D{d.x, d.y, d.z - BAJO_AGUA_ZAMBULLIDA});
    }
    AplicaPaso();
}

void MotorPeaton::ZambullidaEntraEnAgua()
{
    const Vector3D p = bicho->GetPosicion();
    PoligonoMapa* alcanzado = PoligonoZambullida(bicho->GetPoligono(), p, posReferencia);
    destino.destino = alcanzado != nullptr ? posReferencia : p;
    destino.poligono = alcanzado != nullptr ? alcanzado : bicho->GetPoligono();
    destino.dx = destino.destino.x - p.x;
    destino.dy = destino.destino.y - p.y;
    AplicaPaso();
    // A refused entry stays refused: only a character now swimming has dived.
    if (!EntraANadar(destino.destino, destino.poligono)) return;
    bicho->AplicaGel(static_cast<int32_t>(GetTablaPosturas().GetRegistro(FST_NADANDO).alturaGrafica));
    bicho->SetVolSeleccionCilindro(RADIO_SELECCION_NADANDO);
    estado = MOV_TERMINADO;
}

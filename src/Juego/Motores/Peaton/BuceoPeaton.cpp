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

// The diving family's own pieces, shared by its requests and state handlers.
struct FamiliaBuceo {
    // The overload rule: an overloaded diver rises instead; and its check at a tick's start.
    static bool SubeSiSobrecargado(MotorPeaton& m)
    {
        if (!m.IsBuceando()) return false;
        m.SetEstado(EP_BUCEO_INICIO);
        if (m.bicho != nullptr) {
            m.destino.destino = m.bicho->GetPosicion();
            m.destino.poligono = m.bicho->GetPoligono();
        }
        m.destino.dx = m.destino.dy = 0.0f;
        m.velocidadVertical = SUBIDA_SOBRECARGADO;
        return true;
    }

    static bool SalSiSobrecargado(MotorPeaton& m)
    {
        if (!m.IsBuceando()) return false;
        m.QuitaGiro();
        m.FinalizaMovimiento();
        SubeSiSobrecargado(m);
        return true;
    }

    // The model's pitch moved 10% toward the pitch of the vertical speed.
    static void SuavizaInclinacionBuceo(MotorPeaton& m)
    {
        const float objetivo = UnidadesARadianes(m.InclinacionPorVelocidad(m.velocidadVertical));
        m.inclinacionBuceo = 0.9f * m.inclinacionBuceo + 0.1f * objetivo;
        if (m.bicho != nullptr) m.bicho->SetGiroModelo(static_cast<uint32_t>(RadianesAUnidades(m.inclinacionBuceo)));
    }

    static void PasoBuceoManual(MotorPeaton& m)
    {
        if (m.bicho == nullptr) return;
        const uint32_t rumbo = m.bicho->GetAngulo();
        int32_t giro = m.destino.pasoAngulo / 2;
        if (m.peticionesControl[1]) {
            // The turn speeds up by `pasoInclinacionBuceo` a tick toward the manual rate.
            const int32_t pedido = static_cast<int32_t>(m.velocidadGiro);
            const int32_t ultimo = static_cast<int32_t>(m.giroActual);
            const int64_t diferencia = static_cast<int64_t>(pedido) - ultimo;
            const int32_t incremento = static_cast<int32_t>(m.pasoInclinacionBuceo);
            if (std::llabs(diferencia) <= static_cast<int64_t>(GRADOS_2)) {
                giro = pedido;
            } else {
                giro = diferencia > 0 ? ultimo + incremento : ultimo - incremento;
            }
        }
        m.destino.pasoAngulo = giro;
        m.destino.angulo = rumbo + static_cast<uint32_t>(giro);
        const float h = UnidadesARadianes(static_cast<int32_t>(m.destino.angulo));
        const Punto2D frente{std::cos(h), std::sin(h)};
        Punto2D paso{0.7f * m.destino.dx, 0.7f * m.destino.dy};
        if (m.peticionesControl[0]) {
            const float s = m.peticionesControl[2] ? m.velocidadManualRetroceso : m.velocidadManualAvance;
            const float a = (s < 0.0f ? -1.5f : 1.5f) * m.aceleracion;
            Punto2D v{m.velocidad.x + a * frente.x, m.velocidad.y + a * frente.y};
            const float largo = std::sqrt(v.x * v.x + v.y * v.y);
            const float limite = std::fabs(s);
            if (largo > limite && largo > 0.0f) v = Punto2D{v.x * limite / largo, v.y * limite / largo};
            const float proyeccion = v.x * frente.x + v.y * frente.y;
            paso = Punto2D{proyeccion * frente.x, proyeccion * frente.y};
        }
        if (m.pasoSuavizado) paso = Punto2D{0.8f * m.velocidad.x + 0.2f * paso.x, 0.8f * m.velocidad.y + 0.2f * paso.y};
        const Vector3D p = m.bicho->GetPosicion();
        m.destino.destino = Vector3D{p.x + paso.x, p.y + paso.y, p.z};
        m.destino.poligono = PoligonoAlcanzado(m.bicho->GetPoligono(), p, m.destino.destino);
        m.destino.dx = paso.x;
        m.destino.dy = paso.y;
    }

    static void PasoParadaBuceo(MotorPeaton& m)
    {
        if (m.bicho == nullptr) return;
        m.destino.pasoAngulo /= 2;
        m.destino.angulo = m.bicho->GetAngulo() + static_cast<uint32_t>(m.destino.pasoAngulo);
        Punto2D paso{0.7f * m.destino.dx, 0.7f * m.destino.dy};
        if (m.pasoSuavizado) paso = Punto2D{0.2f * paso.x + 0.8f * m.velocidad.x, 0.2f * paso.y + 0.8f * m.velocidad.y};
        const Vector3D p = m.bicho->GetPosicion();
        m.destino.destino = Vector3D{p.x + paso.x, p.y + paso.y, p.z};
        m.destino.poligono = PoligonoAlcanzado(m.bicho->GetPoligono(), p, m.destino.destino);
        m.destino.dx = paso.x;
        m.destino.dy = paso.y;
    }

    static void AjustaProfundidadBuceo(MotorPeaton& m)
    {
        if (m.bicho == nullptr) return;
        const Vector3D p = m.bicho->GetPosicion();
        PoligonoMapa* suelo = m.bicho->GetPoligono();
        Vector3D& d = m.destino.destino;
        const float fondo = m.destino.poligono != nullptr
                                ? m.destino.poligono->GetAlturaEn(d.x, d.y) + ALTURA_SOBRE_FONDO
                                : -SIN_LIMITE;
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
                m.destino.poligono = PoligonoAlcanzado(suelo, p, d);
            }
        }
        const float superficie = Superficie(m.bicho, m.destino.poligono, d);
        if (d.z + m.velocidadVertical > superficie) m.velocidadVertical = superficie - d.z;
        if (m.velocidadVertical > 0.0f) {
            d.z += m.velocidadVertical;
            if (d.z > superficie) {
                d.z = superficie;
                m.velocidadVertical = 0.0f;
                m.verticalManual = 0;
            }
        } else if (m.velocidadVertical < 0.0f && superficie >= fondo - ALTURA_SOBRE_FONDO) {
            d.z += m.velocidadVertical;
            if (d.z < fondo) {
                d.z = fondo;
                m.velocidadVertical = 0.0f;
                m.verticalManual = 0;
            }
        } else if (m.velocidadVertical < 0.0f) {
            // No water here: the diver turns toward the deeper floor and stays.
            const auto fondoDelante = [&](uint32_t angulo) {
                const float h = UnidadesARadianes(static_cast<int32_t>(angulo));
                const Vector3D punto{p.x + std::cos(h), p.y + std::sin(h), p.z};
                const PoligonoMapa* q = PoligonoAlcanzado(suelo, p, punto);
                return q != nullptr ? q->GetAlturaEn(punto.x, punto.y) : SIN_LIMITE;
            };
            const float recto = fondoDelante(m.destino.angulo);
            const float mas = fondoDelante(m.destino.angulo + m.velAngularMax);
            const float menos = fondoDelante(m.destino.angulo - m.velAngularMax);
            if (mas < recto && mas < menos) {
                m.destino.angulo += m.velAngularMax;
            } else if (menos < recto && menos < mas) {
                m.destino.angulo -= m.velAngularMax;
            }
            d = p;
            m.destino.poligono = suelo;
            m.destino.dx = m.destino.dy = 0.0f;
            m.velocidadVertical = 0.0f;
        }
        SuavizaInclinacionBuceo(m);
    }

    static bool AsientaBuceo(MotorPeaton& m)
    {
        AjustaProfundidadBuceo(m);
        return m.destino.dx * m.destino.dx + m.destino.dy * m.destino.dy < PARADO * PARADO &&
               std::fabs(m.velocidadVertical) < PARADO;
    }

    static bool ParaBajoAgua(MotorPeaton& m)
    {
        if (!m.CompruebaLimiteEscenario(&m.destino, m.bicho->GetVolumenColision())) {
            m.destino.destino = m.bicho->GetPosicion();
            m.destino.poligono = m.bicho->GetPoligono();
            m.destino.angulo = m.anguloDestino = m.bicho->GetAngulo();
            m.destino.pasoAngulo = 0;
            m.destino.dx = m.destino.dy = 0.0f;
            m.velocidad = Punto2D{};
        }
        return AsientaBuceo(m);
    }

    static void FlotaSobreFondo(MotorPeaton& m)
    {
        const Vector3D p = m.bicho->GetPosicion();
        PoligonoMapa* suelo = m.bicho->GetPoligono();
        Vector3D& d = m.destino.destino;
        d = Vector3D{p.x, p.y, std::min(p.z + m.velocidadVertical, Superficie(m.bicho, suelo, p))};
        m.destino.poligono = suelo;
        m.destino.dx = m.destino.dy = 0.0f;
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
        m.destino.poligono = nuevo;
        d.z = nuevo->GetAlturaEn(d.x, d.y);
        m.destino.dy = d.y - p.y;
    }

    static void PasoAproximacionZambullida(MotorPeaton& m, bool segunda)
    {
        if (m.bicho == nullptr) return;
        m.AvanzaGiro();
        m.destino.destino = m.bicho->GetPosicion();
        m.destino.poligono = m.bicho->GetPoligono();
        if (!m.IsDestinoValido(&m.destino) || m.HayObstaculoEnDestino(&m.destino)) {
            m.FinalizaMovimiento();
            return;
        }
        m.AplicaGiro();
        if (DiferenciaAngulos(m.anguloDestino, m.destino.angulo) >= GRADOS_1) return;
        m.QuitaGiro();
        if (!segunda) {
            m.PonZambullida();
        } else if (m.zambullidaDeCabeza) {
            m.PonZambullida2();
        } else {
            m.PonZambullida3();
        }
    }

    static void PasoZambullida(MotorPeaton& m)
    {
        if (m.bicho == nullptr) return;
        const int32_t antes = m.cuentaAnimacion--;
        if (antes == 1) {
            ZambullidaEntraEnAgua(m);
            return;
        }
        if (antes == m.marcaCuenta + 1) m.SalpicaEnAgua(m.bicho->GetPosicion(), m.bicho->GetPoligono());
        // The flight: the character follows the jump only over water; the body is drawn under it from
        // the splash on.
        if (m.cuentaAnimacion < m.ticksDeslizamiento) return;
        const Vector3D p = m.bicho->GetPosicion();
        const Vector3D fin{p.x + m.pasoSalto.x, p.y + m.pasoSalto.y, p.z};
        PoligonoMapa* agua = PoligonoZambullida(m.bicho->GetPoligono(), p, fin);
        if (agua == nullptr || !IsAguaZambullida(agua->tipoTerreno)) return;
        m.destino.destino = Vector3D{fin.x, fin.y, agua->GetAlturaEn(fin.x, fin.y)};
        m.destino.poligono = agua;
        m.destino.dx = m.pasoSalto.x;
        m.destino.dy = m.pasoSalto.y;
        if (m.cuentaAnimacion <= m.marcaCuenta) {
            const Vector3D& d = m.destino.destino;
            m.bicho->SetPosAnimForzada(Vector3D{d.x, d.y, d.z - BAJO_AGUA_ZAMBULLIDA});
        }
        m.AplicaPaso();
    }

    static void ZambullidaEntraEnAgua(MotorPeaton& m)
    {
        const Vector3D p = m.bicho->GetPosicion();
        PoligonoMapa* alcanzado = PoligonoZambullida(m.bicho->GetPoligono(), p, m.posReferencia);
        m.destino.destino = alcanzado != nullptr ? m.posReferencia : p;
        m.destino.poligono = alcanzado != nullptr ? alcanzado : m.bicho->GetPoligono();
        m.destino.dx = m.destino.destino.x - p.x;
        m.destino.dy = m.destino.destino.y - p.y;
        m.AplicaPaso();
        // A refused entry stays refused: only a character now swimming has dived.
        if (!m.EntraANadar(m.destino.destino, m.destino.poligono)) return;
        m.bicho->AplicaGel(static_cast<int32_t>(GetTablaPosturas().GetRegistro(FST_NADANDO).alturaGrafica));
        m.bicho->SetVolSeleccionCilindro(RADIO_SELECCION_NADANDO);
        m.estado = MOV_TERMINADO;
    }
};

// ---- Requests ----------------------------------------------------------------------------------------

void MotorPeaton::IrAPosicion3D(const PosMundo* punto, float velocidadPedida, uint32_t /*opciones*/)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (FamiliaBuceo::SubeSiSobrecargado(*this)) return;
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
    if (FamiliaBuceo::SubeSiSobrecargado(*this)) return;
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
    if (FamiliaBuceo::SubeSiSobrecargado(*this)) return empezado;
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
    if (FamiliaBuceo::SubeSiSobrecargado(*this) || !controlManual) return;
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
    if (FamiliaBuceo::SubeSiSobrecargado(*this) || !controlManual) return;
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

// ---- The handlers of the underwater states -------------------------------------------------------------

void MotorPeaton::PasoBuceoParando()
{
    if (bicho == nullptr) return;
    if (FamiliaBuceo::SalSiSobrecargado(*this)) {
        primerTickBuceo = 0;
        return;
    }
    FamiliaBuceo::PasoParadaBuceo(*this);
    FamiliaBuceo::ParaBajoAgua(*this);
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
    if (FamiliaBuceo::SalSiSobrecargado(*this)) {
        primerTickBuceo = 0;
        return;
    }
    if (controlManual) {
        FamiliaBuceo::PasoBuceoManual(*this);
    } else {
        FamiliaBuceo::PasoParadaBuceo(*this);
    }
    const bool parado = FamiliaBuceo::ParaBajoAgua(*this);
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
    if (bicho == nullptr || FamiliaBuceo::SalSiSobrecargado(*this)) return;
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
    if (sigue) FamiliaBuceo::SuavizaInclinacionBuceo(*this);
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
    if (bicho == nullptr || FamiliaBuceo::SalSiSobrecargado(*this)) return;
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
        FamiliaBuceo::SuavizaInclinacionBuceo(*this);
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
        FamiliaBuceo::FlotaSobreFondo(*this);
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

void MotorPeaton::PasoAguaZambullidaAproxima() { FamiliaBuceo::PasoAproximacionZambullida(*this, false); }
void MotorPeaton::PasoAguaZambullidaAproxima2() { FamiliaBuceo::PasoAproximacionZambullida(*this, true); }
void MotorPeaton::PasoAguaZambullida() { FamiliaBuceo::PasoZambullida(*this); }
void MotorPeaton::PasoAguaZambullida2() { FamiliaBuceo::PasoZambullida(*this); }
void MotorPeaton::PasoAguaZambullida3() { FamiliaBuceo::PasoZambullida(*this); }

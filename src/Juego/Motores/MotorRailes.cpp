// The rail motor: configuration, placing on the rails, the runs, the per-tick step and rolling off
// the rails. The save block is in MotorRailesGraba.cpp.
#include "Juego/Motores/MotorRailes.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Motores/ChoqueEnPaso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/GrafosManiobraMundoEnCurso.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"

namespace {

// The height limits of the base's scenery walks for a rail vehicle.
constexpr float TOLERANCIA1_RAILES = 15.0f;
constexpr float TOLERANCIA2_RAILES = 20.0f;
constexpr float PASO_AVANCE_INICIAL = 0.1f;
// Rolling ends once a step is this short.
constexpr float PASO_MINIMO_RODANDO = 0.1f;

uint32_t AnguloDeGrados(double grados)
{
    return static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0));
}

Punto2D Unitario(uint32_t rumbo)
{
    const float r = UnidadesARadianes(static_cast<int32_t>(rumbo));
    return Punto2D{std::cos(r), std::sin(r)};
}

}  // namespace

MotorRailes::MotorRailes() { Resetea(); }

MotorRailes::~MotorRailes() = default;

void MotorRailes::Resetea()
{
    estadoRailes = RAILES_PARADO;
    estadoFin = RAILES_HECHO;
    estadoAntesPausa = RAILES_PARADO;
    posicionRail = PosicionRail();
    posicionRailAnterior = PosicionRail();
    desplazamiento = Desplazamiento();
    desplazamientoAnterior = Desplazamiento();
    pasoPlano = Punto2D();
    longitudPaso = 0.0f;
    vectorDeriva = Punto2D();
    aceleracionDeriva = velocidadDeriva = velocidad = 0.0f;
    adelante = 0;
    giroMaximo = AnguloDeGrados(1.0);
    parametroObjetivo = 0.0f;
    idSiguiente = -1;
    sentidoSiguiente = siguienteEmpiezaEnNodo = 0;
    siguiente = nullptr;
    nodoCompartido = 0;
    reservado = finAlcanzado = pasoAplicado = 0;
    ultimoPasoAvance = PASO_AVANCE_INICIAL;
    pasoMedioAvance = 0.0f;
    tolerancia1 = TOLERANCIA1_RAILES;
    tolerancia2 = TOLERANCIA2_RAILES;
}

int32_t MotorRailes::Libera() { return Motor::Libera(); }

int32_t MotorRailes::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    if (nodo == nullptr || dueno == nullptr) return 1;
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    // The base's binding resets the walks' limits.
    tolerancia1 = TOLERANCIA1_RAILES;
    tolerancia2 = TOLERANCIA2_RAILES;
    giroMaximo = AnguloDeGrados(static_cast<double>(nodo->GetFloat("VELANGULARMAX", 1.0f)));
    if (nodo->GetInt("ATROPELLA_SIEMPRE", 0) == 1) atropellaSiempre = 1;
    EntraEstado(RAILES_PARADO);
    colisionActiva = MOTOR_TIPO_RAILES;
    return 0;
}

void MotorRailes::EntraEstado(int32_t nuevo)
{
    estadoRailes = nuevo;
    switch (nuevo) {
    case RAILES_PARADO:
    case RAILES_HECHO:
    case RAILES_BLOQUEADO:
        velocidad = 0.0f;
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        longitudPaso = 0.0f;
        flags &= ~RAILES_EN_MOVIMIENTO;
        estado = nuevo == RAILES_PARADO ? MOV_PARADO : nuevo == RAILES_HECHO ? MOV_TERMINADO : MOV_BLOQUEADO;
        break;
    case RAILES_DETENIDO:
        flags &= ~RAILES_EN_MOVIMIENTO;
        estado = MOV_TERMINADO;
        break;
    case RAILES_A_SIGUIENTE:
    case RAILES_A_PARAMETRO:
    case RAILES_RODANDO:
        flags |= RAILES_EN_MOVIMIENTO;
        estado = MOV_EN_CURSO;
        break;
    default: break;  // paused: the bit and the word stay
    }
}

GeometriaEscenario* MotorRailes::GeometriaDeArista(const AristaManiobras& arista)
{
    if (arista.nodo0 == nullptr || arista.nodo0->grafo == nullptr) return nullptr;
    return GetGeometriaEscenarioMundoEnCurso(arista.nodo0->grafo->GetEscenario());
}

// ---- Placing ----------------------------------------------------------------------------------

void MotorRailes::SituaEnArista(AristaManiobras* arista, float t, int32_t sentido)
{
    if (IsInmovilizado()) return;
    if (bicho == nullptr || arista == nullptr || arista->nodo0 == nullptr || arista->nodo1 == nullptr || !(t >= 0.0f) ||
        !(t <= 1.0f)) {
        EntraEstado(RAILES_BLOQUEADO);
        return;
    }
    GeometriaEscenario* geometria = GeometriaDeArista(*arista);
    float punto[3];
    PoligonoMapa* poligono = nullptr;
    uint32_t rumbo = 0;
    if (geometria == nullptr || EvaluaCurvaArista(*geometria, *arista, t, sentido != 0, punto, poligono, rumbo) != 0) {
        EntraEstado(RAILES_BLOQUEADO);
        return;
    }
    posicionRail = PosicionRail{arista, t, static_cast<uint8_t>(sentido != 0 ? 1 : 0)};
    desplazamientoAnterior = desplazamiento;
    desplazamiento.destino = Vector3D{punto[0], punto[1], punto[2]};
    desplazamiento.poligono = poligono;
    desplazamiento.angulo = rumbo;
    desplazamiento.dx = desplazamiento.dy = 0.0f;
    desplazamiento.pasoAngulo = 0;
    longitudPaso = 0.0f;
    if (RespondeAColision(&desplazamiento)) {
        EntraEstado(RAILES_BLOQUEADO);
        return;
    }
    AplicaDesplazamiento(&desplazamiento);
    ChocaCon(&desplazamiento);
    bicho->GetPosicionRail() = posicionRail;
    EntraEstado(RAILES_HECHO);
}

void MotorRailes::SituaEnGrafo(const Vector3D* posicion, PoligonoMapa* poligono, uint32_t angulo)
{
    if (IsInmovilizado()) return;
    BancoGrafosManiobra* banco = GetGrafosManiobraMundoEnCurso();
    GrafoManiobras* grafo =
        banco != nullptr && poligono != nullptr ? banco->GetGrafo(GetIndiceEscenarioPoligono(poligono)) : nullptr;
    AristaManiobras* arista = nullptr;
    float t = 0.0f;
    bool mismoSentido = false;
    if (posicion == nullptr || grafo == nullptr ||
        grafo->BuscaAristaCercana(&posicion->x, angulo, GrafoManiobras::FILTRO_SIN_MANIOBRAS, -1, arista, t,
                                  mismoSentido) != 0) {
        EntraEstado(RAILES_BLOQUEADO);
        return;
    }
    SituaEnArista(arista, t, mismoSentido ? 1 : 0);
}

// ---- Runs -------------------------------------------------------------------------------------

void MotorRailes::PasoSegunRumbo()
{
    const Punto2D u = Unitario(desplazamiento.angulo);
    desplazamiento.dx = velocidad * u.x;
    desplazamiento.dy = velocidad * u.y;
}

void MotorRailes::IrAParametroArista(float t, int32_t velocidadPedida)
{
    if (IsInmovilizado()) return;
    if (!(t >= 0.0f) || !(t <= 1.0f) || posicionRail.arista == nullptr || posicionRail.arista->nodo0 == nullptr ||
        posicionRail.arista->nodo1 == nullptr) {
        EntraEstado(RAILES_BLOQUEADO);
        return;
    }
    const CurvaCubica curva = GrafoManiobras::CurvaDeArista(*posicionRail.arista);
    float p[2];
    curva.Evalua(t, p, nullptr);
    const float dx = p[0] - desplazamiento.destino.x;
    const float dy = p[1] - desplazamiento.destino.y;
    if (dx * dx + dy * dy <= DISTANCIA_LLEGADA_RAILES * DISTANCIA_LLEGADA_RAILES) {
        EntraEstado(RAILES_HECHO);
        return;
    }
    parametroObjetivo = t;
    adelante = t > posicionRail.parametro ? 1 : 0;
    velocidad = static_cast<float>(velocidadPedida);
    PasoSegunRumbo();
    EntraEstado(RAILES_A_PARAMETRO);
}

void MotorRailes::CambiaDeArista(NodoManiobras* nodo, AristaManiobras* nueva, int32_t velocidadPedida)
{
    if (IsInmovilizado()) return;
    const AristaManiobras* actual = posicionRail.arista;
    bool valido = nodo != nullptr && actual != nullptr && nueva != nullptr && nueva != actual &&
                  (actual->idNodo0 == nodo->id || actual->idNodo1 == nodo->id);
    if (valido) {
        valido = false;
        for (const AristaManiobras* a : nodo->aristas) valido = valido || (a != nullptr && a->id == nueva->id);
    }
    if (!valido) {
        EntraEstado(RAILES_BLOQUEADO);
        return;
    }
    siguiente = nueva;
    idSiguiente = nueva->id;
    nodoCompartido = nodo->id;
    siguienteEmpiezaEnNodo = nueva->idNodo0 == nodo->id ? 1 : 0;
    const uint8_t sentido = posicionRail.sentido;
    if (actual->idNodo0 == nodo->id)
        sentidoSiguiente = siguienteEmpiezaEnNodo ^ sentido;
    else
        sentidoSiguiente = siguienteEmpiezaEnNodo ? sentido : static_cast<uint8_t>(sentido ^ 1);
    adelante = actual->idNodo1 == nodo->id ? 1 : 0;
    velocidad = static_cast<float>(velocidadPedida);
    PasoSegunRumbo();
    EntraEstado(RAILES_A_SIGUIENTE);
}

void MotorRailes::Para()
{
    if (IsInmovilizado()) return;
    EntraEstado(RAILES_PARADO);
    estado = MOV_TERMINADO;
}

void MotorRailes::Pausa()
{
    if (IsInmovilizado() || estadoRailes == RAILES_PAUSADO) return;
    estadoAntesPausa = estadoRailes;
    EntraEstado(RAILES_PAUSADO);
}

void MotorRailes::Reanuda()
{
    if (IsInmovilizado() || estadoRailes != RAILES_PAUSADO) return;
    EntraEstado(estadoAntesPausa);
}

void MotorRailes::Inmoviliza()
{
    if (IsInmovilizado()) return;
    flags |= RAILES_INMOVILIZADO;
    EntraEstado(RAILES_RODANDO);
    velocidadDeriva = longitudPaso;
    const float largo = std::sqrt(desplazamiento.dx * desplazamiento.dx + desplazamiento.dy * desplazamiento.dy);
    vectorDeriva =
        largo > 0.0f ? Punto2D{-desplazamiento.dx / largo * FRENADA_RAILES, -desplazamiento.dy / largo * FRENADA_RAILES}
                     : Punto2D();
    aceleracionDeriva = -FRENADA_RAILES;
}

uint32_t* MotorRailes::GetVelocidadAngularActual(uint32_t* salida)
{
    *salida = static_cast<uint32_t>(desplazamiento.pasoAngulo);
    return salida;
}

// ---- The step cycle ---------------------------------------------------------------------------

int32_t MotorRailes::InicioTick()
{
    if (estadoRailes == RAILES_PAUSADO) return 0;
    pasoAplicado = 0;
    if ((flags & RAILES_EN_MOVIMIENTO) == 0 || bicho == nullptr) {
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        longitudPaso = 0.0f;
        desplazamiento.pasoAngulo = 0;
        return Motor::InicioTick();
    }
    finAlcanzado = 0;
    desplazamientoAnterior.angulo = bicho->GetAngulo();
    desplazamientoAnterior.destino = bicho->GetPosicion();
    desplazamientoAnterior.poligono = bicho->GetPoligono();
    posicionRailAnterior = bicho->GetPosicionRail();
    if (estadoRailes == RAILES_A_SIGUIENTE)
        PasoASiguiente();
    else if (estadoRailes == RAILES_A_PARAMETRO)
        PasoAParametro();
    else if (estadoRailes == RAILES_RODANDO)
        PasoRodando();
    AvanzaPasadaColision();
    if (RespondeAColision(&desplazamiento)) {
        posicionRail = posicionRailAnterior;
        desplazamientoAnterior = desplazamiento;
        EntraEstado(RAILES_BLOQUEADO);
        return Motor::InicioTick();
    }
    pasoAplicado = 1;
    ComprometePaso();
    return Motor::InicioTick();
}

void MotorRailes::ComprometePaso()
{
    if (estadoRailes == RAILES_A_SIGUIENTE || estadoRailes == RAILES_A_PARAMETRO) {
        AplicaDesplazamiento(&desplazamiento);
        ChocaCon(&desplazamiento);
        bicho->GetPosicionRail() = posicionRail;
    } else if (estadoRailes == RAILES_RODANDO) {
        AplicaDesplazamiento(&desplazamiento);
        ChocaCon(&desplazamiento);
        if (velocidadDeriva + aceleracionDeriva < 0.0f || longitudPaso <= PASO_MINIMO_RODANDO)
            EntraEstado(RAILES_DETENIDO);
    }
    if (finAlcanzado) EntraEstado(estadoFin);
}

int32_t MotorRailes::LimitePasos() const
{
    // Whole degrees, rounded: 1 degree is not a whole number of binary units.
    return static_cast<int32_t>(std::lround(static_cast<double>(giroMaximo) * 360.0 / 4294967296.0));
}

void MotorRailes::PasoAParametro()
{
    if (posicionRail.arista == nullptr) return;
    bool enSiguiente = false;
    AvanzaPorAristas(posicionRail.arista, nullptr, false, adelante != 0, velocidad, LimitePasos(),
                     posicionRail.parametro, enSiguiente, ultimoPasoAvance);
    pasoMedioAvance = (pasoMedioAvance + ultimoPasoAvance) / 2.0f;
    if (adelante ? posicionRail.parametro >= parametroObjetivo : posicionRail.parametro <= parametroObjetivo) {
        posicionRail.parametro = parametroObjetivo;
        finAlcanzado = 1;
        estadoFin = RAILES_HECHO;
    }
    EvaluaPosicion();
}

void MotorRailes::PasoASiguiente()
{
    if (posicionRail.arista == nullptr) return;
    bool enSiguiente = false;
    float t = posicionRail.parametro;
    AvanzaPorAristas(posicionRail.arista, siguiente, siguienteEmpiezaEnNodo != 0, adelante != 0, velocidad,
                     LimitePasos(), t, enSiguiente, ultimoPasoAvance);
    pasoMedioAvance = (pasoMedioAvance + ultimoPasoAvance) / 2.0f;
    if (enSiguiente && siguiente != nullptr) {
        posicionRail = PosicionRail{siguiente, t, sentidoSiguiente};
        finAlcanzado = 1;
        estadoFin = RAILES_HECHO;
    } else {
        posicionRail.parametro = t;
    }
    EvaluaPosicion();
}

float MotorRailes::LongitudConSigno() const
{
    const float largo = std::sqrt(desplazamiento.dx * desplazamiento.dx + desplazamiento.dy * desplazamiento.dy);
    const float antes = posicionRailAnterior.parametro;
    const float ahora = posicionRail.parametro;
    const bool contra = posicionRail.sentido ? ahora < antes : ahora > antes;
    return contra ? -largo : largo;
}

void MotorRailes::EvaluaPosicion()
{
    GeometriaEscenario* geometria = GeometriaDeArista(*posicionRail.arista);
    float punto[3];
    PoligonoMapa* poligono = nullptr;
    uint32_t rumbo = 0;
    if (geometria == nullptr || EvaluaCurvaArista(*geometria, *posicionRail.arista, posicionRail.parametro,
                                                  posicionRail.sentido != 0, punto, poligono, rumbo) != 0) {
        // Off the floor the vehicle stays where it stood.
        desplazamiento.destino = desplazamientoAnterior.destino;
        desplazamiento.poligono = desplazamientoAnterior.poligono;
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        desplazamiento.pasoAngulo = 0;
        longitudPaso = 0.0f;
        return;
    }
    desplazamiento.destino = Vector3D{punto[0], punto[1], punto[2]};
    desplazamiento.poligono = poligono;
    desplazamiento.angulo = rumbo;
    desplazamiento.dx = punto[0] - desplazamientoAnterior.destino.x;
    desplazamiento.dy = punto[1] - desplazamientoAnterior.destino.y;
    desplazamiento.pasoAngulo = static_cast<int32_t>(rumbo - desplazamientoAnterior.angulo);
    longitudPaso = LongitudConSigno();
}

void MotorRailes::PasoRodando()
{
    velocidad += aceleracionDeriva;
    velocidadDeriva += aceleracionDeriva;
    if (!(longitudPaso + aceleracionDeriva > 0.0f)) return;
    const Punto2D m{desplazamiento.dx + vectorDeriva.x, desplazamiento.dy + vectorDeriva.y};
    const Vector3D desde = bicho->GetPosicion();
    const Punto2D nuevo{desplazamiento.destino.x + m.x, desplazamiento.destino.y + m.y};
    PoligonoMapa* suelo = bicho->GetPoligono();
    GeometriaEscenario* geometria = suelo != nullptr ? suelo->geometria : nullptr;
    PoligonoMapa* poligono =
        geometria != nullptr ? geometria->GetPoligonoDestino2d(Punto2D{desde.x, desde.y}, nuevo, suelo) : nullptr;
    if (poligono == nullptr) return;
    desplazamiento.dx = m.x;
    desplazamiento.dy = m.y;
    longitudPaso = std::sqrt(m.x * m.x + m.y * m.y);
    desplazamiento.destino = Vector3D{nuevo.x, nuevo.y, poligono->GetAlturaEn(nuevo.x, nuevo.y)};
    desplazamiento.poligono = poligono;
}

// ---- Commit and collisions --------------------------------------------------------------------

void MotorRailes::ChocaCon(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    bicho->SetPosicion(bicho->GetPosicion(), bicho->GetPoligono(), paso->angulo);
}

void MotorRailes::AplicaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    bicho->SetPosicion(paso->destino, paso->poligono, bicho->GetAngulo());
}

bool MotorRailes::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                     uint32_t anguloOtro)
{
    return ChocaEnPaso(bicho, paso, otro, posicionOtro, anguloOtro);
}

bool MotorRailes::ColisionaConBicho(Desplazamiento* paso, Bicho* otro)
{
    return ChocaEnPasoConBicho(bicho, paso, otro);
}

// Letting go of a cable (a drop onto the floor below or onto a landing place beside the cable, or a
// head-first dive over deep water) and the wounded falls of a character made helpless on a pole, on
// a cable or in the middle of a railing jump.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SaltoPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr float DISTANCIA_ATERRIZAJE_CABLE = 80.0f;  // the landing tries beside the cable
constexpr float GRAVEDAD_CABLE = 3.0f;
constexpr float VELOCIDAD_INICIO_CAIDA = -1.0f;
constexpr int32_t CODIGO_QUIETO_CABLE = 14;
// The head-first dive's displacement when the character has no "CAER_BARRA_DE_CABEZA".
constexpr float DISTANCIA_CABEZA_DEFECTO = 16.72f;
constexpr float CAIDA_CABEZA_DEFECTO = -82.87f;
constexpr float CIMA_CABEZA = 10.0f;
constexpr int32_t CUENTA_CABEZA_MINIMA = 10;

bool IsSueloDeCaida(const PoligonoMapa* p) { return p != nullptr && p->IsTransitable() && (p->flags & 0x800u) == 0; }

bool IsAguaProfunda(const PoligonoMapa* p) { return p != nullptr && p->tipoTerreno == TERRENO_AGUA; }

bool IsTerrenoDeAgua(const PoligonoMapa* p)
{
    return p != nullptr &&
           (p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_SUBMARINO);
}

// The ticks a fall from `z` at vertical speed -1 (3 more each tick) takes to reach `suelo`.
int32_t TicksDeCaida(float z, float suelo)
{
    float v = VELOCIDAD_INICIO_CAIDA;
    int32_t n = 0;
    while (z > suelo && n < 10000) {
        z += v;
        v -= GRAVEDAD_CABLE;
        ++n;
    }
    return n > 0 ? n : 1;
}

}  // namespace

bool MotorPeaton::BuscaAterrizajeCable()
{
    if (actividad != ACT_BARRA || cableEnUso == nullptr || cableEnUso->numNodos < 2) return false;
    const NodoCable& a = cableEnUso->nodos.front();
    const NodoCable& b = cableEnUso->nodos[static_cast<size_t>(cableEnUso->numNodos - 1)];
    const float lx = b.x - a.x, ly = b.y - a.y;
    const float l = std::sqrt(lx * lx + ly * ly);
    if (!(l > 0.0f)) return false;
    const float vx = lx * DISTANCIA_ATERRIZAJE_CABLE / l, vy = ly * DISTANCIA_ATERRIZAJE_CABLE / l;
    const Vector3D& p = bicho->GetPosicion();
    const Punto2D intentos[4] = {{-vy, vx}, {vy, -vx}, {vx, vy}, {-vx, -vy}};
    for (const Punto2D& d : intentos) {
        const Vector3D hasta{p.x + d.x, p.y + d.y, p.z};
        RecorridoSegmento r;
        if (r.Empieza(p, hasta, bicho->GetPoligono()) != 0) continue;
        while (r.Siguiente()) {}
        PoligonoMapa* alcanzado = r.poligonoActual;
        if (!IsSueloDeCaida(alcanzado) || !IsSueloPermitido(alcanzado)) continue;
        Vector3D punto = hasta;
        r.GetPuntoDestinoEnPoligono(punto, hasta);
        alcanzado->AcercaAlCentro(punto.x, punto.y);
        const float h = alcanzado->GetAlturaEn(punto.x, punto.y);
        const float n = static_cast<float>(TicksDeCaida(p.z, h));
        destino.dx = (punto.x - p.x) / n;
        destino.dy = (punto.y - p.y) / n;
        puntoAterrizajeSalto = {punto.x, punto.y, h};
        poligonoAterrizaje = alcanzado;
        return true;
    }
    return false;
}

void MotorPeaton::SueltaCable(uint32_t /*flags*/)
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_BARRA || bicho == nullptr || cableEnUso == nullptr) {
        FinalizaMovimientoSiPuede();
        return;
    }
    PoligonoMapa* suelo = bicho->GetPoligono();
    const Vector3D& p = bicho->GetPosicion();
    puntoAterrizajeSalto = {p.x, p.y, suelo != nullptr ? suelo->GetAlturaEn(p.x, p.y) : p.z};
    poligonoAterrizaje = suelo;
    destino.dx = destino.dy = 0.0f;
    const bool directa = IsSueloDeCaida(suelo) && IsSueloPermitido(suelo);
    if (!directa && !BuscaAterrizajeCable()) {
        FinalizaMovimientoSiPuede();
        return;
    }
    QuitaAnimacionMotor();
    cableEnUso->QuitaBicho(bicho);
    cableEnUso = nullptr;
    if (IsAguaProfunda(suelo)) {
        EmpiezaCaidaDeCable();
        return;
    }
    destino.destino = p;
    destino.poligono = suelo;
    velocidad = Punto2D{destino.dx, destino.dy};
    velocidadVertical = VELOCIDAD_INICIO_CAIDA;
    PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, 0);
    SetBloqueo(true);
    SetEstado(EP_CAYENDO_DE_PALO);
    tipoEspecial = 1;
    aterrizajeIniciado = 0;
    bicho->SetEstadoFisico(FST_CAYENDO);
    peticion.PonGiro(0, 0);
    peticion.PonCapa2(0);
    peticion.PonBase(0);
    zInicioCaida = p.z;
    estado = MOV_EN_CURSO;
}

// The head-first dive off the cable into deep water (state 104).
void MotorPeaton::EmpiezaCaidaDeCable()
{
    peticion.PonCapa2(0);
    peticion.PonBase(CODIGO_QUIETO_CABLE);
    Vector3D desp{0.0f, DISTANCIA_CABEZA_DEFECTO, CAIDA_CABEZA_DEFECTO};
    if (bicho->TieneAnimacion(ANIM_CAER_BARRA_DE_CABEZA))
        bicho->GetDesplazamientoAnimacion(ANIM_CAER_BARRA_DE_CABEZA, desp);
    SetEstado(EP_CAYENDO_DE_BARRA);
    tipoEspecial = 4;
    bicho->SetEstadoFisico(FST_SALTANDO);
    const int32_t frames = bicho->GetFramesAnimacion(ANIM_CAER_BARRA_DE_CABEZA);
    cuentaAnimacion = frames < 3 ? CUENTA_CABEZA_MINIMA : frames - 2;
    framesSalto = cuentaAnimacion;
    PonAnimacionMotor(ANIM_CAER_BARRA_DE_CABEZA, 0);
    const float angulo = UnidadesARadianes(
        static_cast<int32_t>(bicho->GetAngulo() + static_cast<uint32_t>(static_cast<int32_t>(desp.x))));
    const float avance = desp.y / static_cast<float>(cuentaAnimacion);
    pasoSalto = Punto2D{std::cos(angulo) * avance, std::sin(angulo) * avance};
    zInicioSalto = bicho->GetPosicion().z;
    CalculaParabola(desp.y, desp.z, CIMA_CABEZA, &coefSaltoA, &coefSaltoB);
    estado = MOV_EN_CURSO;
}

void MotorPeaton::PasoBarraSoltandose()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    EmpiezaCaidaDeCable();
}

void MotorPeaton::PasoCayendoDeBarra()
{
    if (bicho == nullptr) return;
    SaltoPeaton::PasoParabola(*this, framesSalto);
    if (destino.poligono != nullptr && IsDestinoValido(&destino) && !HayObstaculoEnDestino(&destino)) {
        if (IsTerrenoDeAgua(destino.poligono)) {
            AplicaPaso();
        } else {
            const Vector3D& p = bicho->GetPosicion();
            destino.destino = {p.x, p.y, destino.destino.z};
            destino.poligono = bicho->GetPoligono();
            destino.dx = destino.dy = 0.0f;
            AplicaPaso();
        }
    }
    if (--cuentaAnimacion > 0) return;
    PonAnimacionMotor(ANIM_CAIDA_DE_CABEZA, 0);
    SetBloqueo(true);
    SetEstado(EP_CAYENDO_DE_CABEZA);
    caidaDeCabeza = 1;
    tipoEspecial = 1;
    bicho->SetEstadoFisico(FST_CAYENDO);
    escenarioInicioCaida = bicho->GetEscenario();
    peticion.PonCapa2(0);
    zInicioCaida = bicho->GetPosicion().z;
}

// The drop: blocked by a creature, the body is put beside it; with no room there, it takes the
// creature's hit and still lands on the floor below instead of stopping in the air.
void MotorPeaton::PasoCayendoDePalo()
{
    if (bicho == nullptr) return;
    const Vector3D& p = bicho->GetPosicion();
    destino.destino = {p.x + destino.dx, p.y + destino.dy, p.z + velocidadVertical};
    velocidadVertical -= GRAVEDAD_CABLE;
    PoligonoMapa* suelo = bicho->GetPoligono();
    PoligonoMapa* hacia = suelo != nullptr && suelo->geometria != nullptr
                              ? suelo->geometria->GetPoligonoDestino(p, destino.destino, suelo)
                              : nullptr;
    destino.poligono = hacia != nullptr ? hacia : suelo;
    bichoBloqueador = nullptr;
    if (HayObstaculoEnDestino(&destino) && bichoBloqueador != nullptr) {
        const float dx = destino.dx, dy = destino.dy;
        SaltoPeaton::CaidaBloqueada(*this);
        if (estado == MOV_TERMINADO && actividad == ACT_LIBRE) {
            PonEstadoFinalizando();
            PideAnimacionMarcha();
            estado = MOV_TERMINADO;
            return;
        }
        // No room beside the creature: the hit is taken and the body comes down on the landing
        // point.
        destino.dx = dx;
        destino.dy = dy;
        destino.destino = puntoAterrizajeSalto;
        destino.poligono = poligonoAterrizaje != nullptr ? poligonoAterrizaje : suelo;
        SaltoPeaton::Aterriza(*this, CompruebaCaida(std::fabs(zInicioCaida - puntoAterrizajeSalto.z), destino));
        AplicaPaso();
        return;
    }
    const float suelo0 = puntoAterrizajeSalto.z;
    if (destino.destino.z < suelo0) {
        destino.destino = puntoAterrizajeSalto;
        if (poligonoAterrizaje != nullptr) destino.poligono = poligonoAterrizaje;
        const float altura = std::fabs(zInicioCaida - suelo0);
        SaltoPeaton::Aterriza(*this, CompruebaCaida(altura, destino));
    } else {
        SaltoPeaton::AnticipaAterrizaje(*this, suelo0);
    }
    AplicaPaso();
}

// ---- Wounded falls --------------------------------------------------------------------------------

void MotorPeaton::EntraCaeHerido(int32_t estadoInicial)
{
    SetEstado(estadoInicial);
    peticion.PonCapa2(0);
    movimientoLibre = 0;
    inmovilizado = 1;
    inmovilizadoFijo = 1;
    flags |= PEATON_CAIDO;
    if (bicho == nullptr) return;
    bicho->SetEstadoFisico(FST_CAYENDO);
    const int32_t anim =
        estadoInicial == EP_CAE_HERIDO_CABLE_T1 ? ANIM_CABLE_CAERSE_HERIDO_T1 : ANIM_POSTE_CAERSE_HERIDO_T1;
    peticion.PideUnaVez(anim);
    animacionActual = anim;
    cuentaAnimacion = bicho->GetFramesAnimacion(anim);
}

namespace {

void SiguienteFase(MotorPeaton& m, Bicho* b, int32_t estado, int32_t anim, int32_t& cuenta, PeticionAnimacion& p,
                   int32_t& actual)
{
    m.SetEstado(estado);
    p.PideUnaVez(anim);
    actual = anim;
    cuenta = b->GetFramesAnimacion(anim);
}

}  // namespace

void MotorPeaton::PasoCaeHeridoPosteT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    SiguienteFase(*this, bicho, EP_CAE_HERIDO_POSTE_T2, ANIM_POSTE_CAERSE_HERIDO_T2, cuentaAnimacion, peticion,
                  animacionActual);
}

void MotorPeaton::PasoCaeHeridoBarandaT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    SiguienteFase(*this, bicho, EP_CAE_HERIDO_BARANDA_T2, ANIM_POSTE_CAERSE_HERIDO_T2, cuentaAnimacion, peticion,
                  animacionActual);
}

void MotorPeaton::PasoCaeHeridoCableT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    SiguienteFase(*this, bicho, EP_CAE_HERIDO_CABLE_T2, ANIM_CABLE_CAERSE_HERIDO_T2, cuentaAnimacion, peticion,
                  animacionActual);
}

void MotorPeaton::PasoCaeHeridoCaida(int32_t estadoFinal, bool cable)
{
    if (bicho == nullptr) return;
    SaltoPeaton::PasoCaida(*this);
    const int32_t animFinal = cable ? ANIM_CABLE_CAERSE_HERIDO_T3 : ANIM_POSTE_CAERSE_HERIDO_T3;
    if (destino.poligono == nullptr || !IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        // The railing's fall ends as the pole's.
        const int32_t fin = estadoFinal == EP_CAE_HERIDO_BARANDA_T3 ? EP_CAE_HERIDO_POSTE_T3 : estadoFinal;
        SiguienteFase(*this, bicho, fin, animFinal, cuentaAnimacion, peticion, animacionActual);
        return;
    }
    Vector3D& q = destino.destino;
    const float suelo = destino.poligono->GetAlturaEn(q.x, q.y);
    if (suelo > q.z) {
        q.z = suelo;
        if (cable && IsAguaProfunda(bicho->GetPoligono())) {
            SalpicaEnAgua(q, destino.poligono);
            PonMuertoEnAgua();
            peticion.PideUnaVez(animFinal);
            animacionActual = animFinal;
            cuentaAnimacion = bicho->GetFramesAnimacion(animFinal);
        } else {
            SiguienteFase(*this, bicho, estadoFinal, animFinal, cuentaAnimacion, peticion, animacionActual);
        }
    }
    SaltoPeaton::Aplica(*this);
}

void MotorPeaton::PasoCaeHeridoPosteT2() { PasoCaeHeridoCaida(EP_CAE_HERIDO_POSTE_T3, false); }
void MotorPeaton::PasoCaeHeridoBarandaT2() { PasoCaeHeridoCaida(EP_CAE_HERIDO_BARANDA_T3, false); }
void MotorPeaton::PasoCaeHeridoCableT2() { PasoCaeHeridoCaida(EP_CAE_HERIDO_CABLE_T3, true); }

void MotorPeaton::TerminaCaeHerido(bool muerto)
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    if (muerto) SetEstado(EP_MUERTO);
    estado = MOV_TERMINADO;
}

void MotorPeaton::PasoCaeHeridoPosteT3() { TerminaCaeHerido(true); }
void MotorPeaton::PasoCaeHeridoBarandaT3() { TerminaCaeHerido(false); }
void MotorPeaton::PasoCaeHeridoCableT3() { TerminaCaeHerido(true); }

// The small members of the pedestrian motor that the movement families share: the posture the
// floor calls for, the jump arc, the manual rise and descent of a diver, the pushes of other
// creatures, and a few queries other parts of the game ask.
#include <cmath>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

namespace {

constexpr float RADIANES_POR_UNIDAD = 1.4629181e-9f;  // a binary angle unit in radians
constexpr uint32_t ENTIDAD_SIGILO = 0x40;  // the owner sneaks
constexpr uint32_t ENTIDAD_MARCA_AGACHADO = 0x80;
constexpr uint32_t ENTIDAD_SOBRECARGADO = 0x100000;
constexpr uint32_t CRIATURA2_SIN_VISTA = 0x20;
constexpr uint32_t POLIGONOS_MARCADOS = 0x8000 | 0x20000;
constexpr int32_t CAPA_MOVIENDO_ESPECIAL = 21;  // the layer-3 code of the special pose
constexpr int32_t BASE_VISTO = 7;  // the idle pose of a character an enemy sees
constexpr int32_t CAPA_BUCEO_LENTO = 43;
constexpr int32_t CAPA_BUCEO_RAPIDO = 44;
constexpr int32_t BASE_BUCEO = 9;
constexpr float SUBIDA_SOBRECARGADO = 1.3f;
constexpr float VERTICAL_MANUAL_MAX = 2.0f;
constexpr uint32_t PASO_INCLINACION_BUCEO = 5965232;  // half a degree

bool IsAguaProfunda(const PoligonoMapa* p) { return IsTerrenoAgua(p->tipoTerreno); }

constexpr float SEPARACION_TRAMO = 0.1f;  // how far inside an edge a character is put

}  // namespace

// ---- Pushes --------------------------------------------------------------------------------------

void MotorPeaton::Empuja(const Empuje* e)
{
    if (e == nullptr) return;
    ++numEmpujes;
    const uint32_t rumbo = bicho != nullptr ? bicho->GetAngulo() : destino.angulo;
    const float radianes = static_cast<float>(static_cast<int32_t>(rumbo)) * RADIANES_POR_UNIDAD;
    const Punto2D u{std::cos(radianes), std::sin(radianes)};
    const float largo2 = u.x * u.x + u.y * u.y;
    float k = (e->dx * u.x + e->dy * u.y) / largo2;
    if (!std::isfinite(k)) k = 0.0f;
    empuje.x += k * u.x;
    empuje.y += k * u.y;
}

void MotorPeaton::ReiniciaEmpujes()
{
    numEmpujes = 0;
    empuje = Punto2D{};
}

void MotorPeaton::EmpujaDesde(Bicho* otro, float fuerza)
{
    if (estadoPeaton != EP_MUERTO || otro == nullptr) return;
    const float h = static_cast<float>(static_cast<int32_t>(otro->GetAngulo())) * RADIANES_POR_UNIDAD;
    Empuje e;
    e.bicho = otro;
    e.posicion = otro->GetPosicion();
    e.dx = -fuerza * std::cos(h);
    e.dy = -fuerza * std::sin(h);
    Empuja(&e);
}

// ---- Queries ------------------------------------------------------------------------------------

const char* MotorPeaton::GetNombreAnimacionActual() { return GetNombreAnimacion(animacionMuerte); }

bool MotorPeaton::IsBuceando()
{
    return bicho != nullptr && (bicho->GetEstado(PALABRA_ENTIDAD) & ENTIDAD_SOBRECARGADO) != 0;
}

bool MotorPeaton::IsEnEstadoEspecial()
{
    return peticion.GetUltimaCapa2() == CAPA_MOVIENDO_ESPECIAL || peticion.GetUltimaBase() == BASE_VISTO;
}

bool MotorPeaton::IsSobrePoligonoEspecial()
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (p == nullptr || (p->flags & POLIGONOS_MARCADOS) == 0) return false;
    return actividad != ACT_BARRA && actividad != ACT_CANALON && actividad != ACT_BUCEO;
}

bool MotorPeaton::IsAndandoSigiloso()
{
    return bicho != nullptr && (bicho->GetEstado(PALABRA_ENTIDAD) & ENTIDAD_SIGILO) != 0 && tieneSigilo != 0 &&
           (bicho->GetEstado(PALABRA_CRIATURA_2) & CRIATURA2_SIN_VISTA) == 0 &&
           GetServiciosMuerte().HayAlemanConVisual(bicho);
}

// ---- The floor's posture --------------------------------------------------------------------------

// The posture a character on dry floor takes: crouched when already crouched or marked so, or on
// a floor under a fence or a crouch-only ceiling; upright otherwise. False, with nothing chosen,
// while carrying, sidestepping or holding a static posture.
bool MotorPeaton::EligePosturaEnTierra(const PoligonoMapa* p)
{
    const int32_t fisico = bicho->GetEstadoFisico();
    if (fisico == FST_AGACHADO || (bicho->GetEstado(PALABRA_ENTIDAD) & ENTIDAD_MARCA_AGACHADO) ||
        (p->flags & (POLIGONO_ALAMBRADA | POLIGONO_SOLOAGACHADO))) {
        estadoFisicoDestino = FST_AGACHADO;
        return true;
    }
    if (fisico == FST_LLEVANDO_ALGO || actividad == ACT_DE_LADO || actividad == ACT_POSTURA_ESTATICA) return false;
    estadoFisicoDestino = FST_ANDANDO;
    return true;
}

void MotorPeaton::DejaLibreEnSuelo()
{
    QuitaAnimacionMotor();
    PonEstadoFinalizando();
    actividad = ACT_LIBRE;
    ActualizaTipoSuelo();
    PideAnimacionReposo();
}

void MotorPeaton::ActualizaTipoSuelo()
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (p == nullptr) return;
    if (!IsAguaProfunda(p)) {
        if (!EligePosturaEnTierra(p)) return;
    } else if (actividad == ACT_BUCEO && modoBuceo == 1) {
        estadoFisicoDestino = FST_BUCEANDO;
        bicho->SetEstadoFisico(FST_BUCEANDO);
        peticion.PonCapa2(CAPA_BUCEO_LENTO);
        peticion.PonBase(BASE_BUCEO);
        movimientoLibre = 0;
        peticion.Aplica();
    } else {
        estadoFisicoDestino = FST_NADANDO;
    }
    IniciaTransicionPostura();
    AplicaPostura();
}

void MotorPeaton::ActualizaTipoSueloEn(const PosMundo& punto)
{
    const PoligonoMapa* p = punto.poligono;
    if (p == nullptr || bicho == nullptr) return;
    if (!IsAguaProfunda(p)) {
        if (!EligePosturaEnTierra(p)) return;
    } else if (actividad == ACT_BUCEO && modoBuceo == 1) {
        // Under water at once, diving, with no posture change.
        bicho->SetEstadoFisico(FST_BUCEANDO);
        pasoInclinacionBuceo = PASO_INCLINACION_BUCEO;
        SetEstado(EP_BUCEANDO);
        peticion.PonGiro(0, 0);
        bicho->PosePonModo(0);
        peticion.PonBase(0);
        SetReglaSuelo(REGLA_BUCEANDO);
        peticion.PonCapa2(CAPA_BUCEO_LENTO);
        peticion.PonBase(BASE_BUCEO);
        movimientoLibre = 0;
        peticion.Aplica();
        return;
    } else {
        estadoFisicoDestino = FST_NADANDO;
    }
    IniciaTransicionPostura();
    AplicaPostura();
}

// ---- Placing -------------------------------------------------------------------------------------------

void MotorPeaton::PegaSombraAlSuelo()
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (p == nullptr) return;
    const Vector3D& pos = bicho->GetPosicion();
    bicho->SetPosSombra(pos.x, pos.y, p->GetAlturaEn(pos.x, pos.y));
}

void MotorPeaton::ColocaJuntoATramo(TramoPoligono* tramo)
{
    PoligonoMapa* p = tramo != nullptr ? tramo->poligono : nullptr;
    const float largo = tramo != nullptr ? std::sqrt(tramo->dx * tramo->dx + tramo->dy * tramo->dy) : 0.0f;
    if (p == nullptr || bicho == nullptr || !(largo > 0.0f)) return;
    const Vector3D& pos = bicho->GetPosicion();
    const Punto2D proyeccion = ProyectaPuntoEnTramo(Punto2D{pos.x, pos.y}, *tramo);
    const Punto2D normal{-tramo->dy / largo, tramo->dx / largo};
    Punto2D q{proyeccion.x + SEPARACION_TRAMO * normal.x, proyeccion.y + SEPARACION_TRAMO * normal.y};
    if (!p->ContienePunto(q)) {
        // A polygon thinner than that: half way to where the normal leaves it.
        TramoPoligono* salida = nullptr;
        const float t = p->CruceRecta(proyeccion, normal, &salida);
        q = t > 0.0f ? Punto2D{proyeccion.x + 0.5f * t * normal.x, proyeccion.y + 0.5f * t * normal.y} : proyeccion;
    }
    destino.poligono = p;
    bicho->SetPosicion(Vector3D{q.x, q.y, p->GetAlturaEn(q.x, q.y)}, p, bicho->GetAngulo());
}

// ---- Jumps and manual diving ----------------------------------------------------------------------

void MotorPeaton::CalculaParabola(float /*distancia*/, float dz, float h, float* a, float* b)
{
    if (a == nullptr || b == nullptr) return;
    // No height, or a peak below the end, has no arc: the straight line to the end.
    const float razon = h != 0.0f ? (h - dz) / h : -1.0f;
    if (!(razon >= 0.0f)) {
        *b = 0.0f;
        *a = dz;
        return;
    }
    *b = (std::sqrt(razon) + 1.0f) * 2.0f * h;
    *a = dz - *b;
}

void MotorPeaton::CambiaVerticalManual(float paso)
{
    if (IsBuceando()) {
        SetEstado(EP_BUCEO_INICIO);
        if (bicho != nullptr) {
            destino.destino = bicho->GetPosicion();
            destino.poligono = bicho->GetPoligono();
        }
        velocidadVertical = SUBIDA_SOBRECARGADO;
        return;
    }
    if (!controlManual) return;
    SetEstado(EP_BUCEANDO);
    peticion.PonGiro(0, 0);
    if (bicho != nullptr) bicho->PosePonModo(0);
    peticion.PonBase(0);
    if (modoBuceo == 1) {
        const float rapidez = std::sqrt(velocidad.x * velocidad.x + velocidad.y * velocidad.y);
        peticion.PonCapa2(rapidez > velocidadManualAvance ? CAPA_BUCEO_RAPIDO : CAPA_BUCEO_LENTO);
    }
    verticalManual = 1;
    const float v = velocidadVertical + paso;
    velocidadVertical = paso > 0.0f ? std::fmin(v, VERTICAL_MANUAL_MAX) : std::fmax(v, -VERTICAL_MANUAL_MAX);
}

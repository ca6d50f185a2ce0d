// The human animator: requests, the choice of animation and transition, the per-tick advance by
// ground speed and turned angle, and the saved block.
#include "Juego/Animadores/AnimadorHumano.h"

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "data/GrabaCarga.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kMedioGiro = 0x80000000u;  // 180 degrees as a binary angle
constexpr float kGradosPorBinario = 180.0f / 2147483648.0f;

bool EsBuceo(int32_t tipo) { return tipo == 43 || tipo == 44 || (tipo >= 54 && tipo <= 56); }

bool GiroAvanza(int32_t tipo)
{
    return (tipo >= 1 && tipo <= 8) || (tipo >= 11 && tipo <= 19) || tipo == 22 || tipo == 23;
}

}  // namespace

void AnimadorHumano::Reinicia()
{
    estado = HUMANO_QUIETO;
    velocidadLibre = 1.0f;
    indefinido = 0;
    relleno[0] = relleno[1] = relleno[2] = 0;
    claseHerido = 0;
    animHeridoPedida = -1;
    animLibrePedida = -1;
    frameLibrePedido = -1.0f;
    tipoGiroPedido = 0;
    anguloGiroPedido = 0;
    tipoAvancePedido = 0;
    tipoQuietoPedido = 1;
    anguloNominalGiro = 0;
    animQuietoPropia = -1;
    claseHeridoAplicada = 0;
    animLibreActual = -1;
    tipoGiroActual = 0;
    tipoAvanceActual = 0;
    tipoQuietoActual = 1;
}

int32_t AnimadorHumano::Configura(const void* identidad, const NodoDatos* nodo, int32_t escenarioNuevo, bool sombra)
{
    Libera();
    Reinicia();
    return Animador::Configura(identidad, nodo, escenarioNuevo, sombra);
}

void AnimadorHumano::Libera()
{
    if (IsConfigurado()) Animador::Libera();
}

const char* AnimadorHumano::GetNombreEstado() const
{
    static const char* const kNombres[] = {"HERIDO", "LIBRE", "GIRO", "AVANCE", "QUIETO"};
    static const char* const kIndefinidos[] = {"HERIDO (Indef)", "LIBRE  (Indef)", "GIRO   (Indef)", "AVANCE (Indef)",
                                               "QUIETO (Indef)"};
    if (estado < 0 || estado > 4) return "DESCONOCIDO";
    return indefinido ? kIndefinidos[estado] : kNombres[estado];
}

// ---- Requests ----

void AnimadorHumano::PideHerido(int32_t animacion)
{
    animHeridoPedida = animacion;
    EvaluaHerido(animacion);
}

int32_t AnimadorHumano::QuitaHerido()
{
    animHeridoPedida = -1;
    if (estado == HUMANO_HERIDO) indefinido = 1;
    return estado;
}

void AnimadorHumano::PideAnimacion(int32_t animacion, float frameInicial, float velocidad)
{
    if (animacion == -1) return;
    animLibrePedida = animacion;
    frameLibrePedido = frameInicial;
    velocidadLibre = velocidad;
    if (estado >= HUMANO_LIBRE || indefinido) AplicaLibre();
}

void AnimadorHumano::SetVelocidadAnimacion(float velocidad)
{
    velocidadLibre = velocidad >= 0.0f ? velocidad : 0.0f;  // a NaN fails the comparison too
}

int32_t AnimadorHumano::QuitaAnimacion()
{
    animLibrePedida = -1;
    frameLibrePedido = -1.0f;
    if (estado == HUMANO_LIBRE) indefinido = 1;
    return 1;
}

void AnimadorHumano::RetiraHerido()
{
    animHeridoPedida = -1;
    indefinido = 1;
}

void AnimadorHumano::PideGiro(int32_t tipo, uint32_t anguloPedido)
{
    if (estado == HUMANO_HERIDO && tipo != 0) RetiraHerido();
    anguloGiroPedido = anguloPedido;
    PideNivel(tipo, estado, HUMANO_GIRO, true, indefinido, animLibrePedida != -1, tipoGiroPedido,
              [this](int32_t t) { AplicaGiro(t); });
}

void AnimadorHumano::PideAvance(int32_t tipo)
{
    if (estado == HUMANO_HERIDO && tipo != 0) {
        const int32_t clase = GetClaseHerido();
        if (clase != 2 && clase != 3) RetiraHerido();
    }
    PideNivel(tipo, estado, HUMANO_AVANCE, true, indefinido, animLibrePedida != -1 || tipoGiroPedido != 0,
              tipoAvancePedido, [this](int32_t t) { AplicaAvance(t); });
}

void AnimadorHumano::PideQuieto(int32_t tipo)
{
    if (estado == HUMANO_HERIDO && tipo != 0 && GetClaseHerido() != 1) RetiraHerido();
    PideNivel(tipo, estado, HUMANO_QUIETO, false, indefinido,
              animLibrePedida != -1 || tipoGiroPedido != 0 || tipoAvancePedido != 0, tipoQuietoPedido,
              [this](int32_t t) { AplicaQuieto(t); });
}

// ---- The hit reaction ----

int32_t AnimadorHumano::GetClaseHerido()
{
    switch (estado) {
    case HUMANO_HERIDO:
    case HUMANO_LIBRE:
        if (tipoAvancePedido != 0) return GetClaseAvanceHumano(tipoAvancePedido);
        return tipoQuietoPedido != 0 ? 1 : 0;
    case HUMANO_AVANCE: return GetClaseAvanceHumano(tipoAvancePedido);
    case HUMANO_GIRO:
    case HUMANO_QUIETO: return 1;
    default: return 0;
    }
}

bool AnimadorHumano::IsClaseHeridoSoportada(int32_t clase)
{
    switch (clase) {
    case 0:
    case 1:
    case 5: return true;
    case 2: return TieneAnimacion(ANIM_ANDAR_HERIDO);
    case 3: return TieneAnimacion(ANIM_CORRER_HERIDO);
    default: return false;
    }
}

void AnimadorHumano::EvaluaHerido(int32_t animacion)
{
    const int32_t anterior = claseHerido;
    claseHerido = GetClaseHerido();
    if (!IsClaseHeridoSoportada(claseHerido)) claseHerido = 1;
    switch (estado) {
    case HUMANO_HERIDO:
        if (claseHerido == 5)
            RetiraHerido();
        else if (anterior == 1 && tipoAvancePedido != 0 && animacion != -1)
            PonHerido(animacion, true, true, 10);
        break;
    case HUMANO_AVANCE:
    case HUMANO_QUIETO:
        if (animacion != -1) PonHerido(animacion, true, false, 0);
        break;
    case HUMANO_LIBRE:
    case HUMANO_GIRO:
        if (animacion != -1) PonHerido(animacion, false, true, 4);
        break;
    default: break;
    }
}

void AnimadorHumano::PonHerido(int32_t animacion, bool dada, bool mezclar, int32_t frames)
{
    indefinido = 0;
    claseHeridoAplicada = claseHerido;
    const ResultadoTransicion t{dada, mezclar, frames, false};
    switch (claseHerido) {
    case 0:
    case 1:
        estado = HUMANO_HERIDO;
        if (animacion != -1) Lanza(animacion, t, 3.0f);
        break;
    case 2:
        estado = HUMANO_HERIDO;
        Lanza(ANIM_ANDAR_HERIDO, t, 3.0f);
        break;
    case 3:
        estado = HUMANO_HERIDO;
        Lanza(ANIM_CORRER_HERIDO, t, 3.0f);
        break;
    case 5:
        estado = HUMANO_AVANCE;
        EmpiezaSangre();
        break;
    default: break;
    }
}

void AnimadorHumano::EmpiezaSangre() { CreaEfectoSangre(0); }

// ---- Applying requests ----

int32_t AnimadorHumano::Lanza(int32_t animacion, const ResultadoTransicion& t, float frameInicial)
{
    if (animacion < 0) return 1;
    return LanzaAnimacion(animacion, t.encontrada, t.mezclar, t.frames, t.sincronizada, frameInicial, 1);
}

ResultadoTransicion AnimadorHumano::Busca(int32_t destino, int32_t clave) const
{
    int32_t origen;
    switch (estado) {
    case HUMANO_LIBRE: origen = animLibreActual; break;
    case HUMANO_AVANCE: origen = tipoAvanceActual; break;
    case HUMANO_QUIETO: origen = tipoQuietoActual; break;
    default: return {};  // no list leaves a turn or a hit reaction
    }
    return BuscaTransicion(GetTransicionesHumano(destino, estado), origen, clave);
}

bool AnimadorHumano::TieneFlagActual(uint32_t flag) const
{
    const DefAnimacion* def = GetDefinicionActual();
    return def != nullptr && def->TieneFlag(flag);
}

void AnimadorHumano::AplicaLibre()
{
    const int32_t animacion = animLibrePedida;
    if (estado == HUMANO_HERIDO) {
        if (IsPonFinalTrasHerido(animacion)) {
            const float final = float(GetNumFramesAnim(animacion));
            Lanza(animacion, {}, final);
            DisparaEventosHasta(final);
        } else {
            Lanza(animacion, {}, frameLibrePedido);
        }
    } else {
        Lanza(animacion, Busca(HUMANO_LIBRE, animacion), frameLibrePedido);
    }
    estado = HUMANO_LIBRE;
    indefinido = 0;
    animLibreActual = animacion;
    DisparaEventosHasta(frameLibrePedido);
    if (TieneFlagActual(DEF_AVANCE_MANUAL)) FijaFrameManual();
}

void AnimadorHumano::AplicaGiro(int32_t tipo)
{
    const bool izquierda = anguloGiroPedido < kMedioGiro;
    if (!izquierda) anguloGiroPedido = 0u - anguloGiroPedido;
    int32_t derecha = -1, izq = -1, grados = 0;
    GetGiroHumano(tipo, derecha, izq, grados);
    anguloNominalGiro = grados == 180 ? kMedioGiro : grados == 90 ? kMedioGiro / 2 : 0;
    const ResultadoTransicion t = Busca(HUMANO_GIRO, tipo);
    Lanza(izquierda ? izq : derecha, t, -1.0f);
    estado = HUMANO_GIRO;
    indefinido = 0;
    tipoGiroActual = tipo;
}

void AnimadorHumano::AplicaAvance(int32_t tipo)
{
    if (estado == HUMANO_AVANCE) {
        if (tipo == tipoAvancePedido) return;
        if (EsBuceo(tipo) && EsBuceo(tipoAvanceActual)) {
            tipoAvanceActual = tipo;
            return;
        }
    }
    int32_t capa = -1;
    const int32_t animacion = GetAnimacionAvanceHumano(tipo, &capa);
    if (capa != -1) {
        float frame = 0.0f;
        const int32_t actual = GetAnimacionActual();
        if (actual == animacion || actual == capa) frame = GetFrameActual();
        if (frame >= float(GetNumFramesAnim(animacion))) frame = 0.0f;
        LanzaAnimacionDoble(animacion, capa, 1.0f, frame, 1);
    } else {
        Lanza(animacion, Busca(HUMANO_AVANCE, tipo), -1.0f);
    }
    estado = HUMANO_AVANCE;
    indefinido = 0;
    tipoAvanceActual = tipo;
}

void AnimadorHumano::AplicaQuieto(int32_t tipo)
{
    if (estado == HUMANO_QUIETO && tipo == tipoQuietoPedido) return;
    const ResultadoTransicion t =
        estado == HUMANO_HERIDO ? ResultadoTransicion{true, true, 5, false} : Busca(HUMANO_QUIETO, tipo);
    int32_t animacion = tipo == 33 ? animQuietoPropia : GetAnimacionQuietoHumano(tipo);
    float frame = -1.0f;
    if (tipo == 15) frame = float(GetNumFramesAnim(animacion) - 1);
    Lanza(animacion, t, frame);
    estado = HUMANO_QUIETO;
    indefinido = 0;
    tipoQuietoActual = tipo;
}

void AnimadorHumano::AplicaMejor()
{
    if (animLibrePedida != -1)
        AplicaLibre();
    else if (tipoGiroPedido != 0)
        AplicaGiro(tipoGiroPedido);
    else if (tipoAvancePedido != 0)
        AplicaAvance(tipoAvancePedido);
    else
        AplicaQuieto(tipoQuietoPedido);
}

void AnimadorHumano::Coloca(uint32_t a, float x, float y, float z, PoligonoMapa* p, int32_t e)
{
    if (indefinido) AplicaMejor();
    Animador::Coloca(a, x, y, z, p, e);
}

// ---- Per tick ----

float AnimadorHumano::GradosGirados(uint32_t antes, uint32_t despues)
{
    int32_t d = int32_t(despues - antes);
    if (d == INT32_MIN) d = INT32_MAX;
    return float(std::abs(d)) * kGradosPorBinario;
}

float AnimadorHumano::FramesAvance(int32_t tipo, float dx, float dy, float dz, float grados, float numFrames,
                                   float pasoAnim, float escala)
{
    const float horizontal = std::sqrt(dx * dx + dy * dy);
    const float vertical = std::fabs(dz);
    const float total = std::sqrt(dx * dx + dy * dy + dz * dz);
    float p = 52.0f, d = horizontal;
    bool fijo = false;
    if ((tipo >= 1 && tipo <= 7) || tipo == 20 || tipo == 21 || tipo == 46 || tipo == 59 || tipo == 60 || tipo == 61 ||
        tipo == 64 || tipo == 65) {
        d = horizontal + grados * 0.1388889f;
    } else if (tipo == 8 || tipo == 9) {
        d = total;
    } else if (tipo == 10 || tipo == 11) {
        p = 25.0f;
    } else if (tipo == 12) {
        p = 20.5f;
    } else if (tipo == 13) {
        p = 36.2f;
    } else if (tipo == 14 || tipo == 15 || tipo == 62 || tipo == 63) {
        // horizontal distance over 52
    } else if ((tipo >= 16 && tipo <= 19) || tipo == 38) {
        fijo = true;
    } else if ((tipo >= 22 && tipo <= 27) || tipo == 29 || tipo == 47 || tipo == 53) {
        p = 120.0f;
        d = total + grados * 0.30555555f;
    } else if (tipo == 30) {
        p = 50.0f;
        fijo = true;
    } else if (tipo == 31 || tipo == 33) {
        d = vertical;
    } else if (tipo == 32 || (tipo >= 34 && tipo <= 37) || tipo == 39 || tipo == 40) {
        d = vertical;
        fijo = true;
    } else if (tipo == 41 || tipo == 42) {
        p = 65.0f;
        d = total;
    } else if (tipo == 43) {
        d = total;
        fijo = true;
    } else if (tipo == 44) {
        p = 80.0f;
        d = total;
        fijo = true;
    } else if (tipo == 49) {
        p = 28.0f;
        d = vertical;
        fijo = true;
    } else if (tipo == 50) {
        p = 25.46f;
        d = vertical;
        fijo = true;
    } else if (tipo == 51 || tipo == 52) {
        p = 16.75f;
        fijo = true;
    } else if (tipo >= 54 && tipo <= 58) {
        d = total;
        fijo = true;
    } else {
        return 0.0f;  // types without an animation keep the previous one still
    }
    // An animation without a step of its own (or a zero one, which would divide by zero) uses
    // the type's.
    if (!fijo && pasoAnim > 0.0f) p = pasoAnim;
    if (!(escala > 0.0f)) escala = 1.0f;
    return numFrames * d / (p * escala);
}

void AnimadorHumano::Avanza(float frames)
{
    if (TieneFlagActual(DEF_AVANCE_MANUAL)) {
        FijaFrameManual();
        frames = 0.0f;
    }
    // Advancing also takes one step of a running cross-fade, even for 0 frames.
    AvanzaFrames(frames);
}

void AnimadorHumano::ActualizaEstado()
{
    if (indefinido || IsAnimacionRecienPuesta()) return;
    const float numFramesAnim = float(GetFrameFinalAnim());
    const float grados = GradosGirados(anguloAnterior, angulo);
    const float dx = posicion.x - posAnterior.x, dy = posicion.y - posAnterior.y, dz = posicion.z - posAnterior.z;
    switch (estado) {
    case HUMANO_HERIDO: {
        if (claseHerido == 1 && tipoAvancePedido != 0) EvaluaHerido(-1);
        float frames = 0.0f;
        switch (claseHerido) {
        case 1:
            if (tipoQuietoPedido == 0) {
                RetiraHerido();
                return;
            }
            frames = 1.0f;
            break;
        case 0: frames = 1.0f; break;
        case 2: {
            const float p = GetPasoAvance() > 0.0f ? GetPasoAvance() : 52.0f;
            frames = numFramesAnim * (std::sqrt(dx * dx + dy * dy) + grados * 0.1388889f) / p;
            if (frames < 0.5f) frames = 1.0f;
            break;
        }
        case 3: {
            const float p = GetPasoAvance() > 0.0f ? GetPasoAvance() : 120.0f;
            frames = numFramesAnim * (std::sqrt(dx * dx + dy * dy + dz * dz) + grados * 0.2222222f) / p;
            if (frames < 0.5f) frames = 1.0f;
            break;
        }
        default: break;
        }
        AvanzaFrames(frames);
        if (IsAnimacionTerminada()) {
            animHeridoPedida = -1;
            if (estado == HUMANO_HERIDO) indefinido = 1;
        }
        break;
    }
    case HUMANO_LIBRE:
        Avanza(velocidadLibre);
        if (TieneFlagActual(DEF_PONER_Y_OLVIDAR) && IsAnimacionTerminada()) QuitaAnimacion();
        break;
    case HUMANO_GIRO: {
        CorrigeAnguloGiro(anguloNominalGiro, anguloGiroPedido);
        float frames = 0.0f;
        const float pedidos = float(anguloGiroPedido) * kGradosPorBinario;
        if (GiroAvanza(tipoGiroPedido) && pedidos > 0.0f) frames = std::fabs(numFramesAnim / pedidos) * grados;
        AvanzaFrames(frames);
        break;
    }
    case HUMANO_AVANCE:
        if (!visible) break;
        Avanza(FramesAvance(tipoAvancePedido, dx, dy, dz, grados, numFramesAnim, GetPasoAvance(),
                            modelo != nullptr ? modelo->GetEscala() : 1.0f));
        break;
    case HUMANO_QUIETO:
        if (visible) Avanza(1.0f);
        break;
    default: break;
    }
}

// ---- Save ----

int32_t AnimadorHumano::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) Reinicia();
    if (Animador::Serializa(d, f) != 0) return 1;
    if (!IsConfigurado()) return 0;
    if (GrabaCargaValor(d, &estado, f) || GrabaCargaValor(d, &velocidadLibre, f) ||
        GrabaCargaValor(d, &indefinido, f) || GrabaCargaBytes(f, d, relleno, 3) ||
        GrabaCargaValor(d, &claseHerido, f) || GrabaCargaValor(d, &animHeridoPedida, f) ||
        GrabaCargaValor(d, &animLibrePedida, f) || GrabaCargaValor(d, &frameLibrePedido, f) ||
        GrabaCargaValor(d, &tipoGiroPedido, f) || GrabaCargaValor(d, &anguloGiroPedido, f) ||
        GrabaCargaValor(d, &tipoAvancePedido, f) || GrabaCargaValor(d, &tipoQuietoPedido, f) ||
        GrabaCargaValor(d, &anguloNominalGiro, f) || GrabaCargaValor(d, &animQuietoPropia, f) ||
        GrabaCargaValor(d, &claseHeridoAplicada, f) || GrabaCargaValor(d, &animLibreActual, f) ||
        GrabaCargaValor(d, &tipoGiroActual, f) || GrabaCargaValor(d, &tipoAvanceActual, f) ||
        GrabaCargaValor(d, &tipoQuietoActual, f)) {
        if (d == CARGA) {
            Animador::Libera();
            Reinicia();
        }
        return 1;
    }
    return 0;
}

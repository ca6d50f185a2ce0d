// The simple, vehicle, fixed-weapon and animal animators.
#include "Juego/Animadores/AnimadoresBasicos.h"

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "data/GrabaCarga.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kMedioGiro = 0x80000000u;
constexpr float kGradosPorBinario = 180.0f / 2147483648.0f;

float Horizontal(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float Grados(uint32_t antes, uint32_t despues)
{
    int32_t d = int32_t(despues - antes);
    if (d == INT32_MIN) d = INT32_MAX;
    return float(std::abs(d)) * kGradosPorBinario;
}

}  // namespace

// ---- AnimadorSimple ----

void AnimadorSimple::Reinicia()
{
    animacion = -1;
    frameInicial = -1.0f;
    velocidad = 0.0f;
}

int32_t AnimadorSimple::Configura(const void* identidad, const NodoDatos* nodo, int32_t escenarioNuevo, bool sombra)
{
    Libera();
    Reinicia();
    return Animador::Configura(identidad, nodo, escenarioNuevo, sombra);
}

int32_t AnimadorSimple::ConfiguraConLista(int32_t escenarioNuevo, const char* nombre, int32_t numPuntos,
                                          const Punto2D* puntos, float altura, bool sombra)
{
    Libera();
    Reinicia();
    return Animador::ConfiguraConLista(escenarioNuevo, nombre, numPuntos, puntos, altura, sombra);
}

void AnimadorSimple::Libera() { Animador::Libera(); }

void AnimadorSimple::PideAnimacion(int32_t a, float frame, float v)
{
    animacion = a;
    frameInicial = frame;
    velocidad = v;
    if (a != -1) LanzaAnimacion(a, false, true, 5, false, frame, 1);
}

int32_t AnimadorSimple::QuitaAnimacion()
{
    animacion = -1;
    frameInicial = -1.0f;
    return 0;
}

void AnimadorSimple::ActualizaEstado()
{
    if (!IsAnimacionRecienPuesta()) AvanzaFrames(velocidad);
}

int32_t AnimadorSimple::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) Reinicia();
    if (Animador::Serializa(d, f) != 0) return 1;
    if (!IsConfigurado()) return 0;
    if (GrabaCargaValor(d, &animacion, f) || GrabaCargaValor(d, &frameInicial, f) ||
        GrabaCargaValor(d, &velocidad, f)) {
        if (d == CARGA) {
            Animador::Libera();
            Reinicia();
        }
        return 1;
    }
    return 0;
}

// ---- AnimadorConReposo: vehicles and fixed weapons ----

int32_t AnimadorConReposo::Configura(const void* identidad, const NodoDatos* nodo, int32_t escenarioNuevo, bool sombra)
{
    Libera();
    quietoIniciado = 0;
    const int32_t r = Animador::Configura(identidad, nodo, escenarioNuevo, sombra);
    if (r != 0 && IsLiberaSiFalla()) Libera();
    return IsConfigurado() ? 0 : 1;
}

void AnimadorConReposo::Libera() { Animador::Libera(); }

int32_t AnimadorConReposo::LanzaQuieto() { return LanzaAnimacion(ANIM_QUIETO, false, false, 0, false, -1.0f, 1); }

void AnimadorConReposo::PideAnimacion(int32_t a, float frame, float v)
{
    if (a == -1) return;
    animacion = a;
    frameInicial = frame;
    velocidad = v;
    LanzaAnimacion(a, false, false, 0, false, frame, 1);
    modo = 0;
}

void AnimadorConReposo::SetVelocidadAnimacion(float v) { velocidad = v >= 0.0f ? v : 0.0f; }

int32_t AnimadorConReposo::QuitaAnimacion()
{
    animacion = -1;
    frameInicial = -1.0f;
    const int32_t resultado = LanzaQuieto();
    modo = 1;
    return resultado;
}

void AnimadorConReposo::ActualizaEstado()
{
    if (!quietoIniciado) {
        LanzaQuieto();
        modo = 1;
        quietoIniciado = 1;
    }
    if (IsAnimacionRecienPuesta()) return;
    if (modo == 0) {
        AvanzaFrames(velocidad);
        const DefAnimacion* def = GetDefinicionActual();
        if (def != nullptr && def->TieneFlag(DEF_PONER_Y_OLVIDAR) && IsAnimacionTerminada()) QuitaAnimacion();
    } else if (modo == 1) {
        AvanzaFrames(Horizontal(posicion, posAnterior) * 0.02f * float(GetFrameFinalAnim()));
    }
}

int32_t AnimadorConReposo::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) quietoIniciado = 0;
    if (Animador::Serializa(d, f) != 0) return 1;
    if (!IsConfigurado()) return 0;
    if (GrabaCargaValor(d, &modo, f) || GrabaCargaValor(d, &animacion, f) || GrabaCargaValor(d, &frameInicial, f) ||
        GrabaCargaValor(d, &velocidad, f) || GrabaCargaValor(d, &quietoIniciado, f)) {
        if (d == CARGA) {
            Animador::Libera();
            quietoIniciado = 0;
        }
        return 1;
    }
    return 0;
}

// ---- AnimadorAnimal ----

void AnimadorAnimal::Reinicia()
{
    // The two angles keep their values over a reset.
    estado = ANIMAL_QUIETO;
    indefinido = 0;
    relleno[0] = relleno[1] = relleno[2] = 0;
    animLibrePedida = -1;
    frameLibrePedido = -1.0f;
    velocidadLibre = 1.0f;
    tipoGiroPedido = 0;
    tipoAvancePedido = 0;
    tipoQuietoPedido = 1;
    animLibreActual = -1;
    tipoGiroActual = 0;
    tipoAvanceActual = 0;
    tipoQuietoActual = 1;
}

int32_t AnimadorAnimal::Configura(const void* identidad, const NodoDatos* nodo, int32_t escenarioNuevo, bool sombra)
{
    Libera();
    Reinicia();
    if (identidad == nullptr || nodo == nullptr) return 1;
    return Animador::Configura(identidad, nodo, escenarioNuevo, sombra);
}

void AnimadorAnimal::Libera() { Animador::Libera(); }

const char* AnimadorAnimal::GetNombreEstado() const
{
    static const char* const kNombres[] = {"LIBRE", "GIRO", "AVANCE", "QUIETO"};
    static const char* const kIndefinidos[] = {"LIBRE  (Indef)", "GIRO   (Indef)", "AVANCE (Indef)", "QUIETO (Indef)"};
    if (estado < 0 || estado > 3) return "DESCONOCIDO";
    return indefinido ? kIndefinidos[estado] : kNombres[estado];
}

void AnimadorAnimal::PideAnimacion(int32_t a, float frame, float v)
{
    if (a == -1) return;
    animLibrePedida = a;
    frameLibrePedido = frame;
    velocidadLibre = v;
    AplicaLibre();
}

void AnimadorAnimal::SetVelocidadAnimacion(float v) { velocidadLibre = v >= 0.0f ? v : 0.0f; }

int32_t AnimadorAnimal::QuitaAnimacion()
{
    animLibrePedida = -1;
    if (estado == ANIMAL_LIBRE) indefinido = 1;
    return estado;
}

void AnimadorAnimal::PideGiroAnimal(int32_t tipo, uint32_t anguloPedido)
{
    anguloGiroPedido = anguloPedido;
    PideNivel(tipo, estado, ANIMAL_GIRO, true, indefinido, animLibrePedida != -1, tipoGiroPedido,
              [this](int32_t t) { AplicaGiro(t); });
}

void AnimadorAnimal::PideAvanceAnimal(int32_t tipo)
{
    PideNivel(tipo, estado, ANIMAL_AVANCE, true, indefinido, animLibrePedida != -1 || tipoGiroPedido != 0,
              tipoAvancePedido, [this](int32_t t) { AplicaAvance(t); });
}

void AnimadorAnimal::PideQuietoAnimal(int32_t tipo)
{
    PideNivel(tipo, estado, ANIMAL_QUIETO, false, indefinido,
              animLibrePedida != -1 || tipoGiroPedido != 0 || tipoAvancePedido != 0, tipoQuietoPedido,
              [this](int32_t t) { AplicaQuieto(t); });
}

ResultadoTransicion AnimadorAnimal::Busca(int32_t destino, int32_t clave) const
{
    int32_t origen;
    switch (estado) {
    case ANIMAL_LIBRE: origen = animLibreActual; break;
    case ANIMAL_GIRO: origen = tipoGiroActual; break;
    case ANIMAL_AVANCE: origen = tipoAvanceActual; break;
    default: origen = tipoQuietoActual; break;
    }
    return BuscaTransicion(GetTransicionesAnimal(destino, estado), origen, clave);
}

void AnimadorAnimal::AplicaLibre()
{
    const ResultadoTransicion t = Busca(ANIMAL_LIBRE, animLibrePedida);
    LanzaAnimacion(animLibrePedida, t.encontrada, t.mezclar, t.frames, t.sincronizada, frameLibrePedido, 1);
    estado = ANIMAL_LIBRE;
    indefinido = 0;
    animLibreActual = animLibrePedida;
    DisparaEventosHasta(frameLibrePedido);
    const DefAnimacion* def = GetDefinicionActual();
    if (def != nullptr && def->TieneFlag(DEF_AVANCE_MANUAL)) FijaFrameManual();
}

void AnimadorAnimal::AplicaGiro(int32_t tipo)
{
    if (estado == ANIMAL_GIRO && tipo == tipoGiroPedido) return;
    if (anguloGiroPedido >= kMedioGiro) anguloGiroPedido = 0u - anguloGiroPedido;
    anguloNominalGiro = kGiroNominal;
    EntraEnNivel(ANIMAL_GIRO, tipo, GetAnimacionGiroAnimal(tipo), tipoGiroActual);
}

void AnimadorAnimal::AplicaAvance(int32_t tipo)
{
    if (estado == ANIMAL_AVANCE && tipo == tipoAvancePedido) return;
    EntraEnNivel(ANIMAL_AVANCE, tipo, GetAnimacionAvanceAnimal(tipo), tipoAvanceActual);
}

void AnimadorAnimal::AplicaQuieto(int32_t tipo)
{
    if (estado == ANIMAL_QUIETO && tipo == tipoQuietoPedido) return;
    EntraEnNivel(ANIMAL_QUIETO, tipo, GetAnimacionQuietoAnimal(tipo), tipoQuietoActual);
}

void AnimadorAnimal::EntraEnNivel(int32_t nivel, int32_t tipo, int32_t animacion, int32_t& actual)
{
    const ResultadoTransicion t = Busca(nivel, tipo);
    if (animacion != -1) LanzaAnimacion(animacion, t.encontrada, t.mezclar, t.frames, t.sincronizada, -1.0f, 1);
    estado = nivel;
    indefinido = 0;
    actual = tipo;
}

void AnimadorAnimal::Avanza(float frames)
{
    const DefAnimacion* def = GetDefinicionActual();
    if (def != nullptr && def->TieneFlag(DEF_AVANCE_MANUAL)) {
        FijaFrameManual();
        frames = 0.0f;
    }
    AvanzaFrames(frames);  // also one step of a running cross-fade
}

void AnimadorAnimal::ActualizaEstado()
{
    if (indefinido || IsAnimacionRecienPuesta()) return;
    const float numFramesAnim = float(GetFrameFinalAnim());
    switch (estado) {
    case ANIMAL_LIBRE: {
        Avanza(velocidadLibre);
        const DefAnimacion* def = GetDefinicionActual();
        if (def != nullptr && def->TieneFlag(DEF_PONER_Y_OLVIDAR) && IsAnimacionTerminada()) QuitaAnimacion();
        break;
    }
    case ANIMAL_GIRO: {
        CorrigeAnguloGiro(anguloNominalGiro, anguloGiroPedido);
        const float pedidos = float(anguloGiroPedido) * kGradosPorBinario;
        float frames = 0.0f;
        if (tipoGiroPedido >= 1 && tipoGiroPedido <= 4 && pedidos > 0.0f)
            frames = std::fabs(numFramesAnim / pedidos) * Grados(anguloAnterior, angulo);
        AvanzaFrames(frames);
        break;
    }
    case ANIMAL_AVANCE: {
        float paso = 0.0f, frames = 0.0f;
        if (GetAnimacionAvanceAnimal(tipoAvancePedido, &paso) != -1) {
            const float propio = GetPasoAvance();
            // A zero step of the animation's own would divide by zero: the table's is used.
            if (propio > 0.0f) paso = propio;
            frames = numFramesAnim * Horizontal(posicion, posAnterior) / paso;
        }
        AvanzaFrames(frames);
        break;
    }
    case ANIMAL_QUIETO: {
        const float propio = GetPasoAvance();
        Avanza(propio >= 0.0f ? propio : 1.0f);
        break;
    }
    default: break;
    }
}

int32_t AnimadorAnimal::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) Reinicia();
    if (Animador::Serializa(d, f) != 0) return 1;
    if (!IsConfigurado()) return 0;
    if (GrabaCargaValor(d, &estado, f) || GrabaCargaValor(d, &indefinido, f) || GrabaCargaBytes(f, d, relleno, 3) ||
        GrabaCargaValor(d, &animLibrePedida, f) || GrabaCargaValor(d, &frameLibrePedido, f) ||
        GrabaCargaValor(d, &velocidadLibre, f) || GrabaCargaValor(d, &tipoGiroPedido, f) ||
        GrabaCargaValor(d, &anguloGiroPedido, f) || GrabaCargaValor(d, &anguloNominalGiro, f) ||
        GrabaCargaValor(d, &tipoAvancePedido, f) || GrabaCargaValor(d, &tipoQuietoPedido, f) ||
        GrabaCargaValor(d, &animLibreActual, f) || GrabaCargaValor(d, &tipoGiroActual, f) ||
        GrabaCargaValor(d, &tipoAvanceActual, f) || GrabaCargaValor(d, &tipoQuietoActual, f)) {
        if (d == CARGA) {
            Animador::Libera();
            Reinicia();
        }
        return 1;
    }
    return 0;
}

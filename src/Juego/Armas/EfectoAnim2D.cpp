#include "Juego/Armas/EfectoAnim2D.h"

#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Armas/ObjetoAnimado.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// Whether a graphic was drawn in the latest drawn frame of the mission.
bool IsPintadoUltimoFrame(const GEObjetoGrafico* grafico)
{
    return grafico != nullptr && grafico->frame == GetServiciosAnimador().GetFrameMision();
}

}  // namespace

// ---- "ANIM_2D" ----

int32_t EfectoAnim2D::Monta(int32_t escenario, const Vector3D& posicion, uint32_t angulo, float radio, float altura,
                            float frameInicial, const char* fichero, int32_t opciones)
{
    const int32_t resultado = objeto.Crea(escenario, radio, altura, fichero, opciones);
    if (resultado != 0) return 1;
    objeto.SetPosicion(posicion, -1);
    objeto.SetAngulo(int32_t(angulo));
    // A first frame past the animation's end is ignored.
    if (frameInicial >= 0.0f && frameInicial < float(objeto.GetNumFrames())) {
        objeto.SetFrame(int32_t(frameInicial));
        objeto.frame = frameInicial;
    }
    return 0;
}

int32_t EfectoAnim2D::Lee(const NodoDatos* nodo)
{
    Libera();
    activo = 1;
    if (nodo == nullptr) return 1;
    char escena[kTamEscenario] = {};
    nodo->GetCadena("ESC", escena, kTamEscenario, "");
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const int32_t escenario = escenarios != nullptr ? escenarios->BuscaIndice(escena) : -1;
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    nodo->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
    const uint32_t angulo = ObjetoAnimado::AnguloDeGrados(nodo->GetInt("ANG", 0));
    char fichero[TAM_NOMBRE_CONJUNTO] = {};
    nodo->GetCadena("AN2", fichero, TAM_NOMBRE_CONJUNTO, "");
    const float altura = nodo->GetFloat("ALTURA", 0.0f);
    const float radio = nodo->GetFloat("RADIO", 0.0f);
    const float frameInicial = nodo->GetFloat("FRAME_INICIAL", 0.0f);
    if (escenario < 0) return 1;
    return Monta(escenario, Vector3D{xyz[0], xyz[1], xyz[2]}, angulo, radio, altura, frameInicial, fichero,
                 kOpcionesObjeto);
}

int32_t EfectoAnim2D::Inicia(int32_t escenario, const Vector3D& posicion, uint32_t angulo, float radio, float altura,
                             float frameInicial, const char* fichero, int32_t opciones)
{
    Libera();
    activo = 1;
    return Monta(escenario, posicion, angulo, radio, altura, frameInicial, fichero, opciones);
}

void EfectoAnim2D::Libera()
{
    if (!activo) return;
    terminado = 0;
    primerTick = 1;
}

void EfectoAnim2D::Actualiza() { objeto.Actualiza(0.0f); }

bool EfectoAnim2D::IsDibujado() const { return IsPintadoUltimoFrame(objeto.GetGrafico()); }

bool EfectoAnim2D::IsTerminado()
{
    if (objeto.IsAnimacionCiclica()) return false;
    const bool antes = terminado != 0;
    if (!terminado) {
        const bool alFinal = int32_t(objeto.frame) >= objeto.GetNumFrames() - 1;
        terminado = (primerTick ? alFinal : alFinal || !IsDibujado()) ? 1 : 0;
        primerTick = 0;
    }
    return antes;
}

int32_t EfectoAnim2D::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (ObjetoEfecto::Serializa(guardando, flujo)) return 1;
    if (!activo) return 0;
    if (objeto.Graba(guardando, flujo) || GrabaCargaValor(guardando, &terminado, flujo) ||
        GrabaCargaValor(guardando, &primerTick, flujo)) {
        activo = 0;
        return 1;
    }
    return 0;
}

// ---- "PEGABLE_Y_DESAPARECIBLE" ----

EfectoPegable::~EfectoPegable() { instancia.Libera(); }

int32_t EfectoPegable::Inicia(const char* grafico, int32_t modo, int32_t escenario, const Vector3D& posicion,
                              uint32_t angulo)
{
    Libera();
    desapareciendo = 0;
    cuenta = 0;
    activo = 1;
    if (instancia.Crea(escenario, grafico, nullptr, modo, 0) != 0) return 1;
    instancia.SetCilindroOrden(kRadio, kAltura);
    instancia.SetPosicion(posicion);
    instancia.SetAngulo(angulo);
    instancia.SetVisibleEnVistas(0);
    return 0;
}

void EfectoPegable::Libera() { activo = 0; }

void EfectoPegable::PonSecuenciaCaida()
{
    if (GEAnimacion3d* a = instancia.GetAnimacion3d()) a->SetAnimacion(kSecuenciaCaida, -1.0f, true);
}

void EfectoPegable::Actualiza()
{
    if (desapareciendo) {
        if (cuenta > 0) --cuenta;
        return;
    }
    instancia.Actualiza();
    if (!instancia.IsAnimacionAcabada()) return;
    instancia.SetVisibleEnVistas(1);
    PonSecuenciaCaida();
    desapareciendo = 1;
    cuenta = kTicksRed;
}

bool EfectoPegable::IsTerminado()
{
    if (!desapareciendo) return false;
    // In a network game every machine must drop it on the same tick, whatever each one shows.
    if (IsDuenosPersonajes()) return cuenta <= 0;
    return !IsPintadoUltimoFrame(instancia.GetObjeto());
}

int32_t EfectoPegable::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (ObjetoEfecto::Serializa(guardando, flujo)) return 1;
    if (!activo) return 0;
    if (GrabaCargaValor(guardando, &desapareciendo, flujo) || GrabaCargaValor(guardando, &cuenta, flujo) ||
        instancia.GrabaCarga(guardando, flujo) || cuenta < 0) {
        activo = 0;
        return 1;
    }
    if (!guardando && desapareciendo) PonSecuenciaCaida();
    return 0;
}

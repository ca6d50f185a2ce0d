// The small services the player behaviour offers its user actions: the animation player, the
// character's dummy, the floor-line and reach tests with the character's own mobility class, the
// in-action byte and the logical-state changes. Actions call these instead of the parts, so that
// the animation-playing flag, the mobility class and the posture-change flag stay in one place.
#include "Juego/Personajes/ComporUsuario.h"

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/Dificultad.h"

namespace {

// Whether the floor walk of that mobility class from the bicho's place to the point is free; a
// bicho without a scene has nothing in its way.
bool CaminoLibreClase(const Bicho* bicho, const Vector3D& punto, int32_t clase)
{
    PoligonoMapa* poligono = bicho->GetPoligono();
    const GeometriaEscenario* geometria = poligono != nullptr ? poligono->geometria : nullptr;
    if (geometria == nullptr) return true;
    PoligonoMapa* salida = nullptr;
    Vector3D alcanzado;
    return geometria->MueveHastaConVolumen(bicho->GetPosicion(), punto, poligono, clase, &salida, &alcanzado, nullptr,
                                           nullptr);
}

Vector3D Punto(const PosMundo& pos) { return {pos.x, pos.y, pos.z}; }

}  // namespace

// ---- Animation ----------------------------------------------------------------------------------

int32_t ComporUsuario::PonAnimacion(int32_t animacion)
{
    return reproductor != nullptr ? reproductor->Lanza(animacion) : REPRODUCTOR_TERMINADO;
}

void ComporUsuario::ParaAnimacion()
{
    // A dead or disabled character keeps what its death plays.
    if (dueno == nullptr || dueno->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO)) return;
    if (reproductor != nullptr) reproductor->Para();
    animacionEnCurso = 0;
}

void ComporUsuario::AplicaAnimacion(int32_t animacion)
{
    if (dueno != nullptr && animacion >= 0) dueno->PonAnimacion(animacion, 0.0f, 0.0f);
}

int32_t ComporUsuario::GetEstadoAnimacion()
{
    return reproductor != nullptr ? reproductor->GetEstado() : REPRODUCTOR_TERMINADO;
}

int32_t ComporUsuario::GetNumFramesAnimacion(int32_t animacion)
{
    return reproductor != nullptr ? reproductor->GetNumFrames(animacion) : 0;
}

bool ComporUsuario::TieneMarcasAnimacion(int32_t animacion)
{
    // The character's set holds the animation with a table of time marks (whether the animation
    // moves the body is another matter: the player's displacement flag). Without a player no mark
    // is ever reached, so none is waited for.
    const Animador* animador = dueno != nullptr ? dueno->GetAnimador() : nullptr;
    return reproductor != nullptr && animador != nullptr && animador->TieneMarcasTiempo(animacion);
}

bool ComporUsuario::IsEnMarca(int32_t animacion, const char* marca)
{
    return reproductor != nullptr && reproductor->IsEnMarca(animacion, marca);
}

bool ComporUsuario::TieneMarca(int32_t animacion, const char* marca)
{
    return reproductor != nullptr && reproductor->TieneMarca(animacion, marca);
}

bool ComporUsuario::IsEnFrame(int32_t animacion, int32_t frame)
{
    return reproductor != nullptr && reproductor->IsEnFrame(animacion, frame);
}

void ComporUsuario::GetAnclaje(int32_t* valor, int32_t anclaje)
{
    if (valor != nullptr) *valor = reproductor != nullptr ? reproductor->GetAnclaje(anclaje) : 0;
}

void ComporUsuario::ActivaAnclaje(int32_t animacion)
{
    // The pose the animation ends in, put on the model at once.
    Animador* animador = dueno != nullptr ? dueno->GetAnimador() : nullptr;
    if (animador != nullptr && animador->TieneAnimacion(animacion))
        animador->PonAnimacionEnFrame(animacion, float(animador->GetNumFramesAnim(animacion)), 0);
}

void ComporUsuario::NotificaBichoAnimacion(Bicho* otro)
{
    if (reproductor != nullptr) reproductor->NotificaBicho(otro);
}

void ComporUsuario::DesenganchaAnimacion()
{
    if (dueno != nullptr) dueno->DesenganchaAnim();
}

void ComporUsuario::PonAnimacionAvance(int32_t animacion)
{
    Dummy* dummy = dueno != nullptr ? dueno->GetDummy() : nullptr;
    if (dummy != nullptr) dummy->PonAnimacionAvance(float(animacion), -1.0f);
}

void ComporUsuario::QuitaAnimacionAvance()
{
    Dummy* dummy = dueno != nullptr ? dueno->GetDummy() : nullptr;
    if (dummy != nullptr) dummy->QuitaAnimacionAvance(0);
}

// ---- Lines and reach, with the character's mobility class ---------------------------------------

bool ComporUsuario::LineaBloqueadaEntreBichos(Bicho* otro)
{
    return dueno != nullptr && otro != nullptr && !CaminoLibreClase(dueno, otro->GetPosicion(), GetClaseMovilidad());
}

bool ComporUsuario::LineaBloqueadaHastaPunto(const PosMundo& pos)
{
    return dueno != nullptr && !CaminoLibreClase(dueno, Punto(pos), GetClaseMovilidad());
}

bool ComporUsuario::BichoAlAlcance(Bicho* otro, float distanciaCuadrado)
{
    return dueno != nullptr && otro != nullptr && DistanciaCuadBichos(dueno, otro) < distanciaCuadrado &&
           CaminoLibreClase(dueno, otro->GetPosicion(), GetClaseMovilidad());
}

bool ComporUsuario::PosAlAlcance(const PosMundo& pos, float distanciaCuadrado)
{
    const PosicionObjetivo objetivo{Punto(pos), pos.poligono};
    return dueno != nullptr && BichoEnEscenarioDePos(dueno, objetivo) &&
           DistanciaCuadBichoPos(dueno, objetivo) < distanciaCuadrado &&
           CaminoLibreClase(dueno, Punto(pos), GetClaseMovilidad());
}

// ---- The in-action byte and the logical state ------------------------------------------------------

void ComporUsuario::SetEnAccion(bool activo)
{
    if (dueno == nullptr) return;
    // A crouched character stays in action: standing up is what ends it.
    if (!activo && dueno->GetEstadoFisico() == FST_AGACHADO) return;
    dueno->SetEstadoByte1(activo ? 1 : 0);
}

bool ComporUsuario::AbreParacaidas()
{
    if (dueno == nullptr || !GetServiciosPersonajes().CreaParacaidas(dueno)) return false;
    paracaidasActivo = 1;
    return true;
}

void ComporUsuario::CierraParacaidas()
{
    if (dueno == nullptr) return;
    if (paracaidasActivo) GetServiciosPersonajes().QuitaParacaidas(dueno);
    paracaidasActivo = 0;
    dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_NO_SELECCIONADO);
    dueno->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
}

void ComporUsuario::CambiaEstadoLogico(int32_t estadoLogico, Bicho* objetivo)
{
    if (gestorMovimiento != nullptr) gestorMovimiento->CambiaEstadoLogico(estadoLogico, objetivo);
    if (dueno != nullptr) {
        if (estadoLogico == EL_AGACHADO)
            dueno->PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        else if (estadoLogico == EL_NORMAL)
            dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
    }
    cambiandoPostura = 1;
}

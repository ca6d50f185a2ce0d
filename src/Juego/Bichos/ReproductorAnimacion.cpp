#include "Juego/Bichos/ReproductorAnimacion.h"

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"

int32_t ReproductorAnimacion::Inicializa()
{
    Reinicia();
    inicializado = 1;
    return 0;
}

void ReproductorAnimacion::Reinicia()
{
    animacion = -1;
    ruidoPendiente = 0;
    parametroRuido = 1e8f;
    framesRestantes = -1;
    dueno = nullptr;
    estado = REPRODUCTOR_TERMINADO;
}

int32_t ReproductorAnimacion::Lanza(int32_t nueva)
{
    animacion = nueva;
    if (dueno != nullptr && dueno->TieneAnimacion(nueva)) {
        estado = REPRODUCTOR_EN_CURSO;
        dueno->PonAnimacion(nueva, -1.0f, 1.0f);
        framesRestantes = dueno->GetFramesAnimacion(nueva);
        return framesRestantes;
    }
    estado = REPRODUCTOR_TERMINADO;
    return 2;
}

int32_t ReproductorAnimacion::LanzaConRuido(int32_t nueva, uint32_t ruido, float parametro)
{
    const int32_t resultado = Lanza(nueva);
    PonRuido(ruido, parametro);
    if (dueno == nullptr || !dueno->AnimacionTieneDesplazamiento(nueva)) EmiteRuidoPendiente();
    return resultado;
}

void ReproductorAnimacion::EmiteRuidoPendiente()
{
    if (ruidoPendiente != 0 && dueno != nullptr) {
        ::EmiteRuidoYSonido(ruidoPendiente, dueno->GetPosicion(), dueno->GetPoligono(), dueno, parametroRuido);
    }
    ruidoPendiente = 0;
}

int32_t ReproductorAnimacion::GetFrameJugado()
{
    return dueno != nullptr ? dueno->GetFramesAnimacion(animacion) - framesRestantes : -1;
}

int32_t ReproductorAnimacion::Actualiza()
{
    if (estado != REPRODUCTOR_EN_CURSO) return framesRestantes;
    if (ruidoPendiente != 0 && dueno != nullptr &&
        GetFrameJugado() == dueno->GetFrameEventoAnimacion(animacion, nullptr)) {
        EmiteRuidoPendiente();
    }
    const int32_t antes = framesRestantes;
    if (framesRestantes == 0) estado = REPRODUCTOR_TERMINADO;
    if (framesRestantes >= 0) --framesRestantes;
    return antes;
}

void ReproductorAnimacion::Para()
{
    if (dueno != nullptr) dueno->QuitaAnimacion();
    estado = REPRODUCTOR_PARADO;
}

int32_t ReproductorAnimacion::GetNumFrames(int32_t a) { return dueno != nullptr ? dueno->GetFramesAnimacion(a) : 0; }

int32_t ReproductorAnimacion::GetFrameMarca(int32_t a, const char* marca)
{
    return dueno != nullptr ? dueno->GetFrameEventoAnimacion(a, marca) : -1;
}

bool ReproductorAnimacion::IsEnMarca(int32_t a, const char* marca)
{
    const int32_t frame = GetFrameMarca(a, marca);
    return frame != -1 && GetFrameJugado() == frame;
}

bool ReproductorAnimacion::IsEnFrame(int32_t a, int32_t n)
{
    (void)a;
    return GetFrameJugado() == n;
}

bool ReproductorAnimacion::TieneAnimacion(int32_t a)
{
    return dueno != nullptr && dueno->AnimacionTieneDesplazamiento(a);
}

bool ReproductorAnimacion::TieneMarca(int32_t a, const char* marca)
{
    return TieneAnimacion(a) && GetFrameMarca(a, marca) != -1;
}

void ReproductorAnimacion::GetDesplazamiento(int32_t a, Vector3D& desplazamiento)
{
    if (dueno != nullptr) dueno->GetDesplazamientoAnimacion(a, desplazamiento);
}

Vector3D ReproductorAnimacion::GetPosAnclaje(int32_t a)
{
    Vector3D v{};
    GetDesplazamiento(a, v);
    return v;
}

int32_t ReproductorAnimacion::GetAnclaje(int32_t a)
{
    if (dueno == nullptr || dueno->GetAnimador() == nullptr) return 0;
    uint32_t valor = 0;
    dueno->GetAnimador()->GetDatoAnim(valor, a);
    return int32_t(valor);
}

void ReproductorAnimacion::LanzaEfecto(int32_t a)
{
    if (dueno != nullptr && dueno->GetAnimador() != nullptr) dueno->GetAnimador()->CreaEfectoLanzallamas(a);
}

void ReproductorAnimacion::NotificaBicho(Bicho* otro)
{
    if (dueno != nullptr) dueno->EnganchaAnimA(otro);
}

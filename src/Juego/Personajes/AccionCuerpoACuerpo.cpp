#include "Juego/Personajes/AccionCuerpoACuerpo.h"

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "base/AngulosBinarios.h"

bool AccionCuerpoACuerpo::IsMuerto(const Bicho* b)
{
    return b == nullptr || b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO);
}

bool AccionCuerpoACuerpo::IsAgachado(const Bicho* b) { return b != nullptr && b->GetEstadoFisico() == FST_AGACHADO; }

bool AccionCuerpoACuerpo::IsAtontado(const Bicho* b)
{
    return b != nullptr && b->IsEstado(PALABRA_CRIATURA, CRIATURA_ATONTADO);
}

bool AccionCuerpoACuerpo::IsAbajo(const Bicho* b)
{
    if (b == nullptr) return false;
    if (b->IsEstado(PALABRA_CRIATURA, CRIATURA_ATONTADO | CRIATURA_AMORDAZADO) ||
        b->IsEstado(PALABRA_CRIATURA_2, CRIATURA2_INDEFENSO))
        return true;
    if (const EstadoLogico* logico = b->GetEstadoLogico()) {
        const int32_t postura = logico->GetEstado();
        return postura == EL_TUMBADO || postura == EL_AGACHADO;
    }
    return b->GetEstadoFisico() == FST_AGACHADO || b->GetEstadoFisico() == FST_TUMBADO;
}

bool AccionCuerpoACuerpo::IsInvulnerable()
{
    const ConsultasMision* mision = GetConsultasMision();
    return (mision != nullptr && mision->IsInvulnerable()) || GetServiciosPersonajes().IsInvulnerableProtas();
}

bool AccionCuerpoACuerpo::IsErguido() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico == nullptr || logico->GetEstado() == EL_NORMAL;
}

int32_t AccionCuerpoACuerpo::Postura() const { return compor != nullptr ? compor->GetEstadoLogicoMarcha() : EL_NORMAL; }

uint32_t AccionCuerpoACuerpo::AnguloHacia(const Bicho* b) const
{
    if (bicho == nullptr || b == nullptr) return 0;
    const Vector3D& a = bicho->GetPosicion();
    const Vector3D& o = b->GetPosicion();
    return uint32_t(AnguloDeVector(o.x - a.x, o.y - a.y));
}

bool AccionCuerpoACuerpo::TieneMarcas(int32_t animacion) const
{
    const Animador* animador = bicho != nullptr ? bicho->GetAnimador() : nullptr;
    return animador != nullptr && animador->TieneMarcasTiempo(animacion);
}

bool AccionCuerpoACuerpo::EnPrimeraMarca(int32_t animacion) const
{
    return compor != nullptr && compor->IsEnMarca(animacion, nullptr);
}

int32_t AccionCuerpoACuerpo::FrameMarca(int32_t animacion, const char* marca) const
{
    const Animador* animador = bicho != nullptr ? bicho->GetAnimador() : nullptr;
    return animador != nullptr ? animador->BuscaMarca(animacion, marca) : -1;
}

uint32_t AccionCuerpoACuerpo::AnguloAnimacion(int32_t animacion) const
{
    uint32_t angulo = 0;
    if (const Animador* animador = bicho != nullptr ? bicho->GetAnimador() : nullptr)
        animador->GetDatoAnim(angulo, animacion);
    return angulo;
}

void AccionCuerpoACuerpo::Frena()
{
    if (compor != nullptr) compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
}

Bicho* AccionCuerpoACuerpo::Portado(int32_t tipo) const
{
    return bicho != nullptr ? bicho->BuscaObjetoDeTipo(tipo) : nullptr;
}

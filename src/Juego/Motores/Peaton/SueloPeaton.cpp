// The posture the floor under a character calls for: crouched on crouch-only floor or when already
// crouched, swimming or diving on deep water, standing otherwise.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

namespace {

constexpr uint32_t ENTIDAD_MARCA_AGACHADO = 0x80;  // the owner keeps crouched
constexpr int32_t CAPA_BUCEO_LENTO = 43;
constexpr int32_t BASE_BUCEO = 9;

}  // namespace

void MotorPeaton::ActualizaTipoSuelo()
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (p == nullptr) return;
    if (!IsTerrenoAgua(p->tipoTerreno)) {
        const int32_t fisico = bicho->GetEstadoFisico();
        if (fisico == FST_AGACHADO || (bicho->GetEstado(PALABRA_ENTIDAD) & ENTIDAD_MARCA_AGACHADO) != 0 ||
            (p->flags & (POLIGONO_ALAMBRADA | POLIGONO_SOLOAGACHADO)) != 0) {
            estadoFisicoDestino = FST_AGACHADO;
        } else if (fisico == FST_LLEVANDO_ALGO || actividad == ACT_DE_LADO || actividad == ACT_POSTURA_ESTATICA) {
            return;
        } else {
            estadoFisicoDestino = FST_ANDANDO;
        }
    } else if (actividad == ACT_BUCEO && tipoBuceo == 1) {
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

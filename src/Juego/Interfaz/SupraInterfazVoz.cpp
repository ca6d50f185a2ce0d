// Who answers aloud when the player selects characters or orders them: the silenced characters
// are skipped, a multiple selection speaks through its members in turn (the dog and the fallen
// skipped), the replies that follow a group reply count as repetitions (dropped while the phrase
// is fresh, answered plainly later), and wound and death cries of characters the player does not
// command or does not have selected are heard only when they are on screen.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Sonido/RespuestasVoz.h"

namespace {

constexpr uint32_t CRIATURA2_SILENCIO = 0x04 | 0x20;
constexpr uint32_t ESTADO_MUERTO_O_ABATIDO = 0x21;
constexpr int32_t IDENTIDAD_PERRO = 9;
constexpr int32_t TIPO_CHUSMA = 28;
constexpr int32_t EVENTO_HERIDO = 5, EVENTO_MUERTO = 6, EVENTO_MUERTO_BUCEANDO = 7;
constexpr int32_t INTENTOS_ROTACION = 10;

bool IsPerro(const Bicho* b) { return b != nullptr && GetIdentidadBicho(b) == IDENTIDAD_PERRO; }

}  // namespace

bool SupraInterfaz::IsChusmaFueraDeSeleccion(Bicho* b) const
{
    if (b == nullptr || b->GetTipoCompor() != TIPO_CHUSMA) return false;
    if (chusma != nullptr && chusma->GetBicho() == b) return false;
    if (multiple != nullptr && subInterfazActual == multiple) {
        for (Bicho* m : multiple->GetListaBichos())
            if (m == b) return false;
    }
    return true;
}

void SupraInterfaz::LanzaRespuestaVoz(Bicho* b, int32_t evento)
{
    if (!respuestasVoz) return;
    // 1. A silenced character.
    if (b != nullptr && (b->GetEstado(PALABRA_CRIATURA_2) & CRIATURA2_SILENCIO) != 0) {
        --respuestasPendientes;
        return;
    }
    // 2, 3.
    const bool enemigoVe = b != nullptr && b->HayAlemanConVisual();
    const bool grito = evento == EVENTO_HERIDO || evento == EVENTO_MUERTO || evento == EVENTO_MUERTO_BUCEANDO;
    const bool enemigoEnOrden = enemigoVe && (evento == EVENTO_HERIDO || evento == EVENTO_MUERTO);
    const bool varianteEnemigo = enemigoVe && !(evento == EVENTO_HERIDO || evento == EVENTO_MUERTO);
    const bool grupo = multiple != nullptr && subInterfazActual == multiple;
    // 4. The repetition test.
    bool variante = false;
    bool visible = false;
    if (respuestasPendientes > 0 || !grito) {
        if (respuestasVoz->PuedeHablar(b, evento, grupo))
            variante = true;
        else if (respuestasVoz->IsHablaReciente())
            variante = false;
        else
            return;
    }
    // 5. Cries of characters the player does not see through the selection.
    const bool propio = b != nullptr && entorno->IsComandoLocal(b) && !IsChusmaFueraDeSeleccion(b);
    if (grito && respuestasPendientes <= 0) {
        variante = false;
        if (!propio && b != nullptr) {
            Bicho* lugar = b->GetVehiculo() != nullptr ? b->GetVehiculo() : b;
            visible = entorno->IsEnPantalla(lugar);
        }
    }
    // 6. The speaker.
    Bicho* hablante = nullptr;
    bool marcaGrupo = false;
    if (grupo) {
        marcaGrupo = !enemigoEnOrden;
        const std::vector<Bicho*> seguidos = multiple->GetListaBichos();
        const int32_t n = static_cast<int32_t>(seguidos.size());
        // A multiple panel that follows nobody has no one to speak.
        if (n == 0) return;
        bool saltado = false;
        for (int32_t intento = 0; intento < INTENTOS_ROTACION; ++intento) {
            hablante = seguidos[static_cast<size_t>(rotacionVoz % n)];
            ++rotacionVoz;
            if (IsPerro(hablante) ||
                (hablante != nullptr && hablante->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO))) {
                saltado = true;
                continue;
            }
            break;
        }
        respuestasPendientes = evento == 0 ? 0 : n - 1 - (saltado ? 1 : 0);
    } else {
        hablante = b;
    }
    // 7.
    if (hablante == nullptr) return;
    if (hablante->GetEstadoFisico() == FST_BUCEANDO && evento != EVENTO_MUERTO_BUCEANDO) return;
    // 8.
    if ((propio || visible) && !IsPerro(b))
        respuestasVoz->Reproduce(hablante, evento, varianteEnemigo, marcaGrupo, variante);
}

void SupraInterfaz::LanzaRespuestaVozBicho(Bicho* b, int32_t clave)
{
    if (respuestasVoz) respuestasVoz->ReproduceFrase(b, clave);
}

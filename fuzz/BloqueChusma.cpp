// Fuzz target: the crowd types' block of a saved world ("PRCH"). A block that loads must save
// into bytes that load back and save the same; one that fails must leave the types not loaded.
#include <cstddef>
#include <cstdint>

#include "GrabaOTrampa.h"
#include "Juego/Percepcion/TiposChusma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    if (CargaDeBytes(&TiposChusma::GrabaCarga, datos, uint32_t(tamano)) != 0) {
        if (TiposChusma::IsIntentoCarga() || TiposChusma::GetNumChusma() != 0) __builtin_trap();
        return 0;
    }
    for (int32_t i = 0; i < TiposChusma::GetNumChusma(); ++i)
        TiposChusma::BuscaChusma(TiposChusma::GetChusma(i)->nombre);
    const std::vector<uint8_t> bloque = GrabaOTrampa(&TiposChusma::GrabaCarga);
    if (CargaDeBytes(&TiposChusma::GrabaCarga, bloque.data(), uint32_t(bloque.size())) != 0) __builtin_trap();
    if (GrabaOTrampa(&TiposChusma::GrabaCarga) != bloque) __builtin_trap();
    TiposChusma::Libera();
    return 0;
}

// Fuzz target: the crowd file ("CHUSMA.DAT") as text, read into the crowd, vision and weapon
// tables. Every look-up must stay inside the tables, every name ends within its field, and the
// tables that loaded must save into a block that loads back and saves the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "GrabaOTrampa.h"
#include "Juego/Percepcion/TiposChusma.h"
#include "data/FicheroDatos.h"

namespace {
void Comprueba(const char* nombre)
{
    if (std::memchr(nombre, 0, TAM_NOMBRE_TIPO_CHUSMA) == nullptr) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 16)) return 0;
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return 0;
    TiposChusma::Libera();
    TiposChusma::Inicializa(fichero.GetRaiz());
    for (int32_t i = 0; i < TiposChusma::GetNumChusma(); ++i) {
        const TipoChusma* c = TiposChusma::GetChusma(i);
        if (!c) __builtin_trap();
        for (const char* n : {c->nombre, c->anim, c->vista, c->arma}) Comprueba(n);
        if (TiposChusma::BuscaChusma(c->nombre) == nullptr) __builtin_trap();
    }
    for (int32_t i = 0; i < TiposChusma::GetNumArmas(); ++i) Comprueba(TiposChusma::GetArma(i)->nombre);
    for (int32_t i = 0; i < TiposChusma::GetNumVistas(); ++i) Comprueba(TiposChusma::GetVista(i)->nombre);
    const std::vector<uint8_t> bloque = GrabaOTrampa(&TiposChusma::GrabaCarga);
    if (CargaDeBytes(&TiposChusma::GrabaCarga, bloque.data(), uint32_t(bloque.size())) != 0) __builtin_trap();
    if (GrabaOTrampa(&TiposChusma::GrabaCarga) != bloque) __builtin_trap();
    TiposChusma::Libera();
    return 0;
}

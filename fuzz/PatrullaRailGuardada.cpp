// Fuzz target: rail patrols, from the two kinds of outside input they read. With the first byte
// even the rest is the text of a driver's data ("RECPATRULLA_RAIL"), read into a follower that
// then runs its routes with no vehicle, route support or turret for some ticks; with it odd the
// rest is the route bank's block of a saved game, loaded into a bank of two routes, which must
// save again and load back into the same bytes. No world is mounted: edges are never found.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/RutasRail.h"
#include "Juego/Motores/SeguidorRail.h"
#include "data/FicheroDatos.h"
#include "data/GrabaCarga.h"

namespace {

void Texto(const uint8_t* datos, uint32_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return;
    SeguidorRail seguidor;
    if (seguidor.Configura(fichero.GetRaiz()) != 0) {
        if (seguidor.GetEstado() != SEGUIDOR_RAIL_FALLO) __builtin_trap();
        return;
    }
    seguidor.Arranca();
    for (int32_t i = 0; i < 64; ++i) {
        seguidor.RecibeEvento(EVENTO_RAIL_EVENTO_MISION, seguidor.GetEventoEsperado());
        seguidor.Actualiza();
        if (i == 20) seguidor.Pausa();
        if (i == 30) seguidor.ContinuaPaso();
    }
    BancoRutasRail& b = seguidor.GetBanco();
    for (int32_t r = 0; r < b.GetNumRutas() && r < 16; ++r) {
        if (b.GetRuta(r)->valida && b.SetRuta(b.GetRuta(r)->nombre) != 0) __builtin_trap();
        for (int32_t i = 0; i < 8; ++i) b.Avanza();
    }
}

int32_t Carga(BancoRutasRail& b, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return b.GrabaCarga(d, f); }, datos, tamano, todo);
}

void Bloque(const uint8_t* datos, uint32_t tamano)
{
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto("[ .RUTAS ( [ .NOMBRE Ida ] [ .NOMBRE Vuelta ] ) ]", nullptr) != 0) __builtin_trap();
    BancoRutasRail b;
    if (b.Lee(fichero.GetRaiz()) != 0) __builtin_trap();
    if (Carga(b, datos, tamano) != 0) {
        if (b.GetRutaActual() != nullptr || b.GetRutaDefecto() != nullptr) __builtin_trap();
        return;
    }
    const std::vector<uint8_t> primera =
        GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return b.GrabaCarga(d, f); });
    bool todo = false;
    if (Carga(b, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return b.GrabaCarga(d, f); }) != primera) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    if (datos[0] % 2 == 0)
        Texto(datos + 1, n);
    else
        Bloque(datos + 1, n);
    return 0;
}

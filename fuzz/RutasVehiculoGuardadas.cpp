// Fuzz target: the saved route bundles of a game, by the first byte: 0 a vehicle route support
// (its route request and manoeuvre follower), put back into its pool slot after the load; 1 a
// facade path request (its route across facades and its follower), put back into its slot; 2 a
// rail patrol follower with its whole route bank. A block that loads must save again and load back
// into the same bytes; one that fails must leave the bundle unconfigured, owned by no pool. No
// world is mounted: references by name load as none, and edges and facades are never found.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/PeticionCamino.h"
#include "Juego/Motores/SeguidorRail.h"
#include "Juego/Motores/SoporteRutaVehiculo.h"
#include "data/GrabaCarga.h"

namespace {

template <class T>
int32_t Carga(T& objeto, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return objeto.Graba(d, f); }, datos, tamano, todo);
}

template <class T>
std::vector<uint8_t> Graba(T& objeto)
{
    return GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return objeto.Graba(d, f); });
}

// Saved again, loaded back into a fresh object whole, and saved into the same bytes.
template <class T>
void IdaYVuelta(T& objeto)
{
    const std::vector<uint8_t> primera = Graba(objeto);
    T copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
}

void Soporte(const uint8_t* datos, uint32_t tamano)
{
    if (CreaPoolSoportesRuta(20) != 0) __builtin_trap();
    auto* s = new SoporteRutaVehiculo;
    if (Carga(*s, datos, tamano) != 0) {
        if (s->configurado || s->GetPeticion() != nullptr || s->GetSeguidor() != nullptr) __builtin_trap();
        delete s;
    } else {
        IdaYVuelta(*s);
        if (s->TrasCargar(true) != 0) {
            if (IsSoporteEnPool(s)) __builtin_trap();
            delete s;
        } else {
            if (GetSoporteRuta(s->indicePool) != s) __builtin_trap();
            s->Actualiza();
            s->Pausa();
            s->Reanuda();
            LiberaSoporteRutaVehiculo(s);
        }
    }
    LiberaPoolSoportesRuta();
}

void Peticion(const uint8_t* datos, uint32_t tamano)
{
    if (CreaPoolPeticionesCamino(10) != 0) __builtin_trap();
    auto* p = new PeticionCamino;
    if (Carga(*p, datos, tamano) != 0) {
        if (p->configurada || p->GetRuta() != nullptr) __builtin_trap();
        delete p;
    } else {
        IdaYVuelta(*p);
        if (!p->enPool || PonPeticionEnPool(p->indicePool, p) != 0) {
            delete p;
        } else {
            p->Actualiza();
            LiberaPeticionCamino(p);
        }
    }
    LiberaPoolPeticionesCamino();
}

void Seguidor(const uint8_t* datos, uint32_t tamano)
{
    SeguidorRail s;
    if (Carga(s, datos, tamano) != 0) {
        if (s.GetBanco().GetNumRutas() != 0 || s.GetEstado() != SEGUIDOR_RAIL_FALLO) __builtin_trap();
        return;
    }
    IdaYVuelta(s);
    // Runs with no vehicle, route support or turret.
    for (int32_t i = 0; i < 32; ++i) {
        s.RecibeEvento(EVENTO_RAIL_EVENTO_MISION, s.GetEventoEsperado());
        s.Actualiza();
        if (i == 10) s.Pausa();
        if (i == 20) s.ContinuaPaso();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    switch (datos[0] % 3) {
    case 0: Soporte(datos + 1, n); break;
    case 1: Peticion(datos + 1, n); break;
    default: Seguidor(datos + 1, n); break;
    }
    return 0;
}

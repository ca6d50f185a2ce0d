// Fuzz target: the shared vision's block of a saved world ("VCHC"). The names "A" and "B" find
// characters with member records, "C" a character without one; any other name finds none. A block
// that loads must save into bytes that load back and save the same, and the two passes of the
// tick must run on what it loaded.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../tests/comun/MundoGrabaCargaVacio.h"
#include "GrabaOTrampa.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Percepcion/VistaCompartida.h"

namespace {

class MundoNombres : public MundoGrabaCargaVacio {
public:
    Bicho a, b, c;
    MiembroVistaCompartida ma, mb;
    MundoNombres()
    {
        a.SetNombre("A");
        b.SetNombre("B");
        c.SetNombre("C");
        ma.dueno = &a;
        mb.dueno = &b;
    }
    const char* NombreBicho(const Bicho* x) override { return x ? x->GetNombre() : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho* x : {&a, &b, &c})
            if (std::strcmp(n, x->GetNombre()) == 0) return x;
        return nullptr;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    static MundoNombres* nombres = new MundoNombres;
    PonMundoGrabaCarga(nombres);
    VistaCompartida::SetMiembroDe(&nombres->a, &nombres->ma);
    VistaCompartida::SetMiembroDe(&nombres->b, &nombres->mb);
    if (CargaDeBytes(&VistaCompartida::GrabaCarga, datos, uint32_t(tamano)) == 0) {
        const std::vector<uint8_t> bloque = GrabaOTrampa(&VistaCompartida::GrabaCarga);
        if (CargaDeBytes(&VistaCompartida::GrabaCarga, bloque.data(), uint32_t(bloque.size())) != 0) __builtin_trap();
        if (GrabaOTrampa(&VistaCompartida::GrabaCarga) != bloque) __builtin_trap();
        VistaCompartida::Inicializa();
        VistaCompartida::AsignaObjetivos();
        VistaCompartida::Actualiza();
        VistaCompartida::QuitaMiembro(VistaCompartida::GetNumGrupos() ? VistaCompartida::GetGrupo(0)->id : 0,
                                      &nombres->ma);
    }
    VistaCompartida::Libera();
    PonMundoGrabaCarga(nullptr);
    return 0;
}

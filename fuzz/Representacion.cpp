// Fuzz target: representation files (".ANI"). The bytes are a data file in either form, read as a
// representation of the demo figure or jeep, whose models are written once into a folder of the
// fuzzer's own; its definitions go to a registry emptied after every input. Pose controllers are
// answered by a hook that knows none. A file that does not load must fail cleanly; one that loads
// is queried as the animators would.
#include "CarpetaDatos.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Animadores/Representacion.h"
#include "base/CPoolMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorLDMB.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

ControlModelo3d* SinControles(const char*, Representacion&) { return nullptr; }

struct Entorno {
    CarpetaDatos datos{"brdl_fuzz_ani_"};
    const fs::path& carpeta = datos.carpeta;
    GEDirectorioAnims directorio;
    BibliotecaRepresentaciones biblioteca;

    Entorno()
    {
        InicializaPools();
        const fs::path abi = carpeta / "DATA" / "ANIMS" / "ABI";
        demo::GuardaBytes(abi / "SOLDADO.ABI", demo::EscribeLDMB(demo::ModeloFigura(), 1060));
        demo::GuardaBytes(abi / "WILLIS.ABI", demo::EscribeLDMB(demo::ModeloVehiculo(), 1040));
        datos.Monta();
        directorio.Crea("DATA\\ANIMS\\GRL", "DATA\\ANIMS\\ABI\\");
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
        Representacion::creaControl = &SinControles;
    }
    ~Entorno()
    {
        Representacion::creaControl = nullptr;
        biblioteca.Vacia();
        directorio.Libera();
    }
};

Entorno& GetEntorno()
{
    static Entorno entorno;
    return entorno;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    Entorno& e = GetEntorno();
    FicheroDatos* fichero = e.datos.gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (fichero == nullptr) return 0;
    // A fresh registry of definitions for every input.
    InstalacionJuego::Instancia().Instala();
    {
        Representacion r;
        if (r.CargaDeRaiz(&e.biblioteca, "FUZZ.ANI", fichero->GetRaiz()) == 0) {
            for (int32_t i = r.GetPrimeraAnimacion(); i >= 0 && i < NUM_ANIMACIONES; ++i) {
                const DefAnimacion* d = r.GetDefAnimacion(i);
                if (d == nullptr) continue;
                r.GetFrameMarca(i, nullptr);
                r.GetSecuencia3d(d->secuencia3d);
                if (d->anclajes != nullptr && d->anclajes->anclajes.size() != static_cast<size_t>(d->numFrames))
                    __builtin_trap();  // anchors are kept only as one per frame
            }
            for (int32_t a = -1; a <= NUM_ASPECTOS; ++a) r.TieneAspecto(a);
            r.CreaControl();
        } else if (r.IsCargada() || r.GetDefAnimacion(0) != nullptr) {
            __builtin_trap();  // a failed load left something behind
        }
    }
    InstalacionJuego::Instancia().Retira();
    e.datos.gestor.LiberaFichero(fichero);
    return 0;
}

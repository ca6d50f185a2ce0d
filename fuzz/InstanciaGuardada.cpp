// Fuzz target: the saved records of animated graphic instances and of the footprint actions. The
// first byte chooses what the rest holds: 0 graphic instances (the 188-byte block, the polygon's
// points and the highlight player), 1 logical and 2 graphic footprint actions, read one after
// another. Instances are made again in a scenario view of the target's own (scenario 0; others
// have none) from the demo figure's model, written once into a folder of the fuzzer's own; no
// world names the actions' owners, so only actions never initialised load. A record that does
// not load must fail cleanly, leaving nothing made and nothing in the view; one that loads saves
// again and loads back to the same bytes.
#include "CarpetaDatos.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Bichos/AccionesPisadas.h"
#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "base/CPoolMemoria.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorLDMB.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class CapasNulas : public CapasVista {
public:
    GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) override
    {
        auto o = std::make_unique<GEObjetoGrafico>();
        o->Inicializa();
        o->capa = capa;
        objetos.push_back(std::move(o));
        return objetos.back().get();
    }
    void BorraObjeto(GEObjetoGrafico* objeto) override
    {
        objetos.erase(std::remove_if(objetos.begin(), objetos.end(), [&](const auto& o) { return o.get() == objeto; }),
                      objetos.end());
    }
    int32_t CambiaCapa(GEObjetoGrafico* objeto, int32_t capa) override
    {
        objeto->capa = capa;
        return 0;
    }
    int32_t TrasladaObjeto(CapasVista&, GEObjetoGrafico*) override { return 1; }
    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
};

class Servicios : public ServiciosAnimador {
public:
    CapasVista* GetCapas(int32_t i) override { return i == 0 ? &capas : nullptr; }
    GEDirectorioAnims* GetDirectorioAnims() override { return directorio; }
    CapasNulas capas;
    GEDirectorioAnims* directorio = nullptr;
};

struct Entorno {
    CarpetaDatos datos{"brdl_fuzz_instancia_"};
    const fs::path& carpeta = datos.carpeta;
    GEDirectorioAnims directorio;
    Servicios servicios;

    Entorno()
    {
        InicializaPools();
        demo::GuardaBytes(carpeta / "DATA" / "ANIMS" / "ABI" / "SOLDADO.ABI",
                          demo::EscribeLDMB(demo::ModeloFigura(), 1060));
        datos.Monta();
        directorio.Crea("DATA\\ANIMS\\GRL", "DATA\\ANIMS\\ABI\\");
        servicios.directorio = &directorio;
        PonServiciosAnimador(&servicios);
    }
    ~Entorno()
    {
        PonServiciosAnimador(nullptr);
        directorio.Libera();
    }
};

Entorno& GetEntorno()
{
    static Entorno entorno;
    return entorno;
}

// Loads one record into `a`, saves it, loads the copy into `b` and saves that: the two saves must
// match. False when the first load fails (after checking it left nothing behind).
template <class T, class Rutina, class Vacio>
bool IdaYVuelta(FlujoLecturaMemoria& flujo, Rutina rutina, Vacio vacio)
{
    T a;
    if (rutina(a, CARGA, &flujo) != 0) {
        if (!vacio(a)) __builtin_trap();
        return false;
    }
    FlujoEscrituraMemoria copia(256, 256);
    if (rutina(a, GRABA, &copia) != 0) __builtin_trap();
    uint32_t n = 0;
    const uint8_t* bytes = copia.GetDatos(n);
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(bytes, n);
    T b;
    if (rutina(b, CARGA, &relectura) != 0) __builtin_trap();
    FlujoEscrituraMemoria segunda(256, 256);
    if (rutina(b, GRABA, &segunda) != 0) __builtin_trap();
    uint32_t m = 0;
    const uint8_t* otros = segunda.GetDatos(m);
    if (m != n || (n > 0 && std::memcmp(bytes, otros, n) != 0)) __builtin_trap();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    Entorno& e = GetEntorno();
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos + 1, static_cast<uint32_t>(tamano - 1));
    for (int i = 0; i < 8 && flujo.GetRestantes() > 0; ++i) {
        bool seguir = false;
        switch (datos[0] % 3) {
        case 0:
            seguir = IdaYVuelta<InstanciaGrafica>(
                flujo, [](InstanciaGrafica& x, int32_t d, FlujoGrabaCarga* f) { return x.GrabaCarga(d, f); },
                [](const InstanciaGrafica& x) { return !x.IsCreado() && x.GetObjeto() == nullptr; });
            break;
        case 1:
            seguir = IdaYVuelta<Ac_DejarPisadasLogicas>(
                flujo, [](Ac_DejarPisadasLogicas& x, int32_t d, FlujoGrabaCarga* f) { return x.Serializa(d, f); },
                [](const Ac_DejarPisadasLogicas& x) { return !x.IsInicializada(); });
            break;
        default:
            seguir = IdaYVuelta<Ac_DejarPisadasGraficas>(
                flujo, [](Ac_DejarPisadasGraficas& x, int32_t d, FlujoGrabaCarga* f) { return x.Serializa(d, f); },
                [](const Ac_DejarPisadasGraficas& x) { return !x.IsInicializada(); });
            break;
        }
        if (!e.servicios.capas.objetos.empty()) __builtin_trap();
        if (!seguir) break;
    }
    return 0;
}

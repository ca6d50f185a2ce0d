// Fuzz target: an interlude file ("DATA\INTERLUDIOS\" files), in the tagged text form or the binary
// form, over the demo data set (its libraries and the demo figure's animation). A scene that loads
// is run and drawn for a while; one that fails must hold nothing and be done at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DemoMontada.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "frontend/Briefing/Interludio.h"

namespace {

SistemaFicheros s_sistema;
GestorFicherosDatos s_gestor;
// Its lists take their nodes from the shared pool, made when the directory is: it is freed at exit
// before the pool goes.
GEDirectorioAnims* s_anims = nullptr;
GESuperficieMemoria s_superficie;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string carpeta = fuzz_demo::CarpetaDemo();
    s_sistema.Inicializa(carpeta.c_str());
    s_sistema.Monta((carpeta + "DATA2.PCK").c_str(), false);
    g_SistemaFicheros = &s_sistema;
    s_gestor.Inicializa();
    g_GestorFicherosDatos = &s_gestor;
    s_anims = new GEDirectorioAnims;
    s_anims->Crea("DATA\\ANIMS\\ABI\\", "DATA\\ANIMS\\ABI\\");
    std::atexit([] {
        delete s_anims;
        s_anims = nullptr;
    });
    GEDestinoMalla::CreaGlobales();
    s_superficie.CreaOffscreen(160, 120, 16, 0xF800, 0x07E0, 0x001F);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FicheroDatos* fichero = s_gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (fichero == nullptr) return 0;
    Interludio interludio(s_anims);
    const int32_t resultado = interludio.CargaRaiz(fichero->GetRaiz(), "FUZZ", 8, 6, tamano % 2 == 0);
    s_gestor.LiberaFichero(fichero);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&s_superficie);
    if (resultado != 0) {
        if (interludio.IsCargado() || interludio.GetNumPersonajes() != 0 || !interludio.Actualiza()) __builtin_trap();
        return 0;
    }
    GEVistaSuperficie* vista = nullptr;
    if (s_superficie.Bloquea(vista) != 0) return 0;
    for (int32_t tick = 0; tick < 120; ++tick) {
        const bool fin = interludio.Actualiza();
        if (tick % 20 == 0) interludio.Pinta(lienzo);
        if (fin) break;
    }
    s_superficie.Desbloquea(vista);
    interludio.Libera();
    if (interludio.IsCargado() || interludio.GetNumPersonajes() != 0) __builtin_trap();
    return 0;
}

// Fuzz target: a briefing timeline ("DATA\BRIEFING\" files), in the tagged text form or the binary
// form. A timeline that loads is run for a while with texts, events and skips sent to it; the
// current command and the background list must stay within the timeline.
#include <cstddef>
#include <cstdint>

#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "frontend/Briefing/ReproductorBriefing.h"

namespace {

GestorFicherosDatos s_gestor;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    s_gestor.Inicializa();
    g_GestorFicherosDatos = &s_gestor;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FicheroDatos* fichero = s_gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (fichero == nullptr) return 0;
    ReproductorBriefing reproductor;
    const int32_t resultado = reproductor.CargaRaiz(fichero->GetRaiz(), "FUZZ");
    s_gestor.LiberaFichero(fichero);
    if (resultado != 0) {
        if (reproductor.IsCargado() || reproductor.GetNumComandos() != 0) __builtin_trap();
        return 0;
    }
    for (int32_t tick = 0; tick < 200; ++tick) {
        if (tick == 20) reproductor.EnviaMensajeTexto("FUZZ");
        if (tick == 30) reproductor.EnviaEvento(0x46555A5A);
        if (tick % 50 == 49) reproductor.Escapa();
        if (tick == 60) reproductor.Pausa(true);
        if (tick == 61) reproductor.Pausa(false);
        const bool fin = reproductor.Ejecuta();
        const int32_t indice = reproductor.GetIndiceActual();
        if (indice < -1 || indice >= reproductor.GetNumComandos()) __builtin_trap();
        if (reproductor.GetNumFondo() > reproductor.GetNumComandos()) __builtin_trap();
        if (fin) break;
    }
    reproductor.Vacia();
    if (reproductor.IsCargado() || reproductor.GetNumFondo() != 0) __builtin_trap();
    return 0;
}

// Fuzz target: the saved state of the script groups, of a member's script executor and of the
// event scripts, as a saved game brings them back. The first byte picks the block (0 the group
// list, 1 the executor, 2 the event scripts); the rest is the saved block, loaded into the groups
// of a fixed definition (the same the seeds were saved from: EjecucionScriptTest writes them with
// BRDL_SEMILLAS_GRUPOS_SCRIPT=<folder>). A block that loads must save again and load back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ScriptsEventosDestruccion.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "data/FicheroDatos.h"

namespace {

const char* const kGrupos = R"([ .VARIABLES ( TDS_BOOL Alarma ) .VAR_EVENTOS ( ( ALRM Alarma ) )
  .LISTA_GRUPOS ( [ .NOMBRE G .FLAGS_CONFIGURABLES_EP ( F1 F2 F3 )
    .SCRIPTS ( [ .NOMBRE Dos .ORDENES ( ! ESPERAR_TIEMPO 5 ! GLOG x ! ESPERAR_INFINITO ) ]
               [ .NOMBRE Parapeto .ORDENES ( ! PARAPETARSE_ABAJO ! ESPERAR_INFINITO ) ]
               [ .NOMBRE Cuenta .SIMPLE FALSE .PARAMETROS ( TDS_NUMERO a ) .VARIABLES ( TDS_NUMERO n )
                 .ORDENES ( ! ADDVAR $n $a ! ESPERAR_INFINITO ) ] )
    .SCRIPT_DE_GRUPO [ .ORDENES ( ! ON_GOSUB A ( EVENTO ALRM ) ! ESPERAR_TIEMPO 4 ! ACTIVA_FLAGS F2
                                  ! ESPERAR_CONDICION ( EVENTO ALRM ) ! : A ! ACTIVA_FLAGS F1 ! RETURN ) ] ] ) ])";

const char* const kEventos = R"(( [ .FLI CAE1 .LISTA_EVENTOS ( [ .TIPO DESTRUCCION_LOGICA .TICK 10 .FLI A ]
  [ .TIPO FIJAR_CAMARA .TICK 0 .DURACION 20 .TEMBLEQUE 1 ] ) ] ))";

struct Entorno : EntornoScript {
    ListaGruposScript* lista = nullptr;
    ListaGruposScript* GetGruposScript() override { return lista; }
};

Entorno g_entorno;
FicheroDatosTexto g_grupos, g_eventos;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TablaInstrucciones::Ordena();
    PonEntornoScript(&g_entorno);
    PonServiciosScript(&GetServiciosGruposScript());
    if (g_grupos.LeeTexto(kGrupos, nullptr) != 0 || g_eventos.LeeTexto(kEventos, nullptr) != 0) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t* bloque = datos + 1;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    ListaGruposScript lista;
    if (lista.Lee(g_grupos.GetRaiz(), 1) != 0) __builtin_trap();
    g_entorno.lista = &lista;
    switch (datos[0] % 3) {
    case 0: {
        auto rutina = [&](int32_t d, FlujoGrabaCarga* f) { return lista.GrabaCarga(d, f); };
        if (CargaDeBytes(rutina, bloque, n) != 0) break;
        lista.Revincula();
        for (int t = 0; t < 8; ++t) lista.Actualiza();
        const std::vector<uint8_t> bytes = GrabaOTrampa(rutina);
        ListaGruposScript otra;
        if (otra.Lee(g_grupos.GetRaiz(), 1) != 0) __builtin_trap();
        auto otraRutina = [&](int32_t d, FlujoGrabaCarga* f) { return otra.GrabaCarga(d, f); };
        if (CargaDeBytes(otraRutina, bytes.data(), uint32_t(bytes.size())) != 0) __builtin_trap();
        break;
    }
    case 1: {
        EjecutorScript ejecutor;
        auto rutina = [&](int32_t d, FlujoGrabaCarga* f) { return ejecutor.GrabaCarga(d, f); };
        if (CargaDeBytes(rutina, bloque, n) != 0) break;
        for (int t = 0; t < 4; ++t) ejecutor.Avanza();
        const std::vector<uint8_t> bytes = GrabaOTrampa(rutina);
        EjecutorScript otro;
        auto otraRutina = [&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f); };
        if (CargaDeBytes(otraRutina, bytes.data(), uint32_t(bytes.size())) != 0) __builtin_trap();
        break;
    }
    default: {
        ScriptsEventosDestruccion scripts;
        scripts.Lee(g_eventos.GetRaiz());
        auto rutina = [&](int32_t d, FlujoGrabaCarga* f) { return scripts.GrabaCarga(d, f); };
        if (CargaDeBytes(rutina, bloque, n) != 0) break;
        for (int t = 0; t < 30; ++t) scripts.Actualiza();
        const std::vector<uint8_t> bytes = GrabaOTrampa(rutina);
        ScriptsEventosDestruccion otros;
        auto otraRutina = [&](int32_t d, FlujoGrabaCarga* f) { return otros.GrabaCarga(d, f); };
        if (CargaDeBytes(otraRutina, bytes.data(), uint32_t(bytes.size())) != 0) __builtin_trap();
        break;
    }
    }
    g_entorno.lista = nullptr;
    return 0;
}

#include "Juego/Mundo/PasosScriptMundo.h"

#include <cstdio>
#include <new>

#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/GestorEjecucionesScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ScriptsEventosDestruccion.h"
#include "Juego/Script/ServiciosScript.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"

int32_t LectorGruposScript::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    auto* lista = new (std::nothrow) ListaGruposScript;
    if (!lista) return 1;
    PonPropio(mundo.Gestores().GetGruposScript(), lista);
    // Groups that do not read leave the mission without groups (the list says so, with the
    // reasons in the diagnostics); the map itself still loads.
    if (lista->Carga(seccion) != 0) DiagnosticoScript("ERR: the mission's script groups do not read; none runs\n");
    return 0;
}

void ActorGruposScript::Actualiza(Mundo& mundo)
{
    if (ListaGruposScript* l = mundo.Gestores().GetGruposScript().get()) l->Actualiza();
}

int32_t LectorEjecuciones::Lee(Mundo& mundo, const NodoDatos*)
{
    auto* gestor = new (std::nothrow) GestorEjecucionesScript;
    if (!gestor) return 1;
    PonPropio(mundo.Gestores().GetGestorEjecuciones(), gestor);
    return gestor->Inicializa();
}

void ActorEjecuciones::Actualiza(Mundo& mundo)
{
    if (GestorEjecucionesScript* g = mundo.Gestores().GetGestorEjecuciones().get()) g->Actualiza();
}

int32_t LectorEventosDestruccion::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    if (!seccion) return 0;
    auto* scripts = new (std::nothrow) ScriptsEventosDestruccion;
    if (!scripts) return 1;
    PonPropio(mundo.Gestores().GetScriptsEventosDestruccion(), scripts);
    return scripts->Lee(seccion);
}

void ActorEventosDestruccion::Actualiza(Mundo& mundo)
{
    if (ScriptsEventosDestruccion* s = mundo.Gestores().GetScriptsEventosDestruccion().get()) s->Actualiza();
}

// ---- Saved forms -------------------------------------------------------------------------------

int32_t GrabaCargaGruposScript(Mundo& mundo, int32_t direccion, const NodoDatos* seccion, FlujoGrabaCarga* flujo)
{
    auto& miembro = mundo.Gestores().GetGruposScript();
    bool presente = bool(miembro);
    if (mundo_graba::Presencia(direccion, presente, flujo) != 0) return 1;
    if (direccion == GRABA) return presente ? miembro->GrabaCarga(GRABA, flujo) : 0;
    miembro.reset();
    if (!presente) return 0;
    auto* lista = new (std::nothrow) ListaGruposScript;
    if (!lista) return 1;
    PonPropio(miembro, lista);
    char nombre[TAM_NOMBRE_MISION] = {};
    if (seccion) seccion->GetCadena("FILE_GRUPOS_SCRIPT", nombre, sizeof nombre, "");
    if (nombre[0] != '\0' && !IsNombreDatosSeguro(nombre)) return 1;
    FicheroDatos* fichero = nullptr;
    if (nombre[0] != '\0' && g_GestorFicherosDatos) {
        char ruta[TAM_NOMBRE_MISION * 2];
        std::snprintf(ruta, sizeof ruta, "%s%s", mundo.GetNombreMision(), nombre);
        fichero = g_GestorFicherosDatos->Carga(ruta, nullptr);
    }
    const NodoDatos* nodo = fichero ? fichero->GetRaiz() : (seccion ? seccion->GetHijo("GRUPOS_SCRIPT") : nullptr);
    int32_t r = lista->Lee(nodo, 1) != 0 || lista->GrabaCarga(CARGA, flujo) != 0 ? 1 : 0;
    if (fichero) g_GestorFicherosDatos->LiberaFichero(fichero);
    if (r == 0) lista->Revincula();
    return r;
}

int32_t GrabaCargaEventosDestruccion(Mundo& mundo, int32_t direccion, const NodoDatos* seccion, FlujoGrabaCarga* flujo)
{
    auto& miembro = mundo.Gestores().GetScriptsEventosDestruccion();
    bool presente = bool(miembro);
    if (mundo_graba::Presencia(direccion, presente, flujo) != 0) return 1;
    if (direccion == GRABA) return presente ? miembro->GrabaCarga(GRABA, flujo) : 0;
    miembro.reset();
    if (!presente) return 0;
    auto* scripts = new (std::nothrow) ScriptsEventosDestruccion;
    if (!scripts) return 1;
    PonPropio(miembro, scripts);
    scripts->Lee(seccion ? seccion->GetHijo("SCRIPTS_EVENTOS_DESTRUCCION") : nullptr);
    scripts->PreparaCarga();
    if (scripts->GrabaCarga(CARGA, flujo) == 0) return 0;
    scripts->VaciaScripts();
    return 1;
}

int32_t GrabaCargaEjecuciones(Mundo& mundo, int32_t direccion, FlujoGrabaCarga* flujo)
{
    return mundo_graba::MiembroOpcional(
        direccion, mundo.Gestores().GetGestorEjecuciones(), flujo,
        [] { return new (std::nothrow) GestorEjecucionesScript; },
        [&](GestorEjecucionesScript& g) { return g.GrabaCarga(direccion, flujo); });
}

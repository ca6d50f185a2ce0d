#include "Juego/Script/GrupoScript.h"

#include <cstdio>
#include <cstring>

#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Comun/EntidadReferenciable.h"
#include "Juego/Script/CriterioSeleccion.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/LectoresScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/ValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// Orders one tick may carry out before the group stops for the tick (a loop of launches, events
// or flags that never waits).
constexpr int32_t MAX_ORDENES_TICK = 1000;

template <class F>
void PorCadaNombre(const NodoDatos* nodo, F&& f)
{
    if (nodo == nullptr) return;
    const int32_t n = nodo->GetNumHijos();
    if (n == 0 && nodo->ValorTexto() != nullptr) {
        f(nodo->ValorTexto());
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* h = nodo->GetHijoIndice(i);
        f(h != nullptr && h->ValorTexto() != nullptr ? h->ValorTexto() : "");
    }
}

int32_t CuentaNombres(const NodoDatos* nodo)
{
    int32_t n = 0;
    PorCadaNombre(nodo, [&](const char*) { ++n; });
    return n;
}

}  // namespace

GrupoScript::GrupoScript() { AjustaCriterioDefectoAlCrearGrupo(); }
GrupoScript::~GrupoScript() = default;

void GrupoScript::Libera()
{
    miembros.Libera();
    scriptDeGrupo.Libera();
    variables.reset();
    scripts.clear();
    flagsConfigurables.clear();
    peticiones.clear();
    peticionesNuevas.clear();
    numManejadores = 0;
    condicionEspera = nullptr;
}

int32_t GrupoScript::LeeNombre(const NodoDatos* nodo, int32_t indice, VariablesScript* variablesMundo)
{
    Libera();
    variables = std::make_unique<VariablesScript>();
    variables->Inicializa(variablesMundo);
    indiceGrupo = indice;
    inicializado = true;
    int32_t resultado = 0;
    const NodoDatos* n = nodo != nullptr ? nodo->GetHijo("NOMBRE") : nullptr;
    const char* texto = n != nullptr ? n->ValorTexto() : nullptr;
    if (texto == nullptr || texto[0] == '\0') {
        std::strcpy(nombre, " ");
        DiagnosticoScript("ERR: script group %d has no NOMBRE\n", indice);
        resultado = 1;
    } else {
        const size_t largo = strnlen(texto, TAM_NOMBRE_SCRIPT - 1);
        std::memcpy(nombre, texto, largo);
        nombre[largo] = '\0';
    }
    const NodoDatos* flags = nodo != nullptr ? nodo->GetHijo("FLAGS_CONFIGURABLES_EP") : nullptr;
    if (resultado == 0 && flags != nullptr) {
        if (CuentaNombres(flags) > MAX_FLAGS_CONFIGURABLES) {
            DiagnosticoScript("ERR: script group %s has more than %d configurable flags\n", nombre,
                              MAX_FLAGS_CONFIGURABLES);
            resultado = 1;
        } else {
            PorCadaNombre(flags, [&](const char* f) {
                std::array<char, TAM_NOMBRE_SCRIPT> a{};
                std::memcpy(a.data(), f, strnlen(f, TAM_NOMBRE_SCRIPT - 1));
                flagsConfigurables.push_back(a);
            });
        }
    }
    if (resultado == 0 && variables->Lee(nodo, false, variablesMundo, false) != 0) {
        DiagnosticoScript("ERR: the VARIABLES of script group %s do not read\n", nombre);
        resultado = 1;
    }
    nombreLeido = resultado == 0;
    fallido = resultado != 0;
    return resultado;
}

int32_t GrupoScript::LeeResto(const NodoDatos* nodo, int32_t fase, ListaGruposScript* lista)
{
    if (!nombreLeido || nodo == nullptr) return 1;
    auto falla = [&]() {
        fallido = true;
        return 1;
    };
    char asesino[TAM_NOMBRE_SCRIPT] = " ";
    nodo->GetNombre("GRUPO_ASESINO", asesino, " ");
    int32_t indiceAsesino = -1;
    grupoAsesino = lista != nullptr ? lista->BuscaGrupo(asesino, &indiceAsesino) : nullptr;
    if (fase == 0) {
        miembros.Lee(nodo->GetHijo("MIEMBROS"));
    } else {
        miembros.Vacia();
    }
    GrupoDeScript deScript;
    deScript.nombre = nombre;
    deScript.indice = indiceGrupo;
    deScript.variables = variables.get();
    if (const NodoDatos* lista2 = nodo->GetHijo("SCRIPTS")) {
        for (int32_t s = 0; s < lista2->GetNumHijos(); ++s) {
            auto def = std::make_unique<DefScript>();
            if (def->Lee(deScript, lista2->GetHijoIndice(s), s) != 0) return falla();
            scripts.push_back(std::move(def));
        }
    }
    const NodoDatos* sdg = nodo->GetHijo("SCRIPT_DE_GRUPO");
    if (sdg == nullptr) {
        DiagnosticoScript("WAR: No Encontrado Tag: %s\n", "SCRIPT_DE_GRUPO");
        DiagnosticoScript("ERR: en la inicializaci\363n del Script de grupo del GrupoScript: %s\n", nombre);
        DiagnosticoScript("ERR: No Encontrado Tag: %s\n", "SCRIPT_DE_GRUPO");
        return falla();
    }
    if (scriptDeGrupo.Inicializa(this, sdg) != 0) {
        DiagnosticoScript("ERR: Init_ScriptDeGrupo->Init devolvio un RET_FAIL\n");
        DiagnosticoScript("ERR: en la inicializaci\363n del Script de grupo del GrupoScript: %s\n", nombre);
        return falla();
    }
    int32_t r = 0;
    PorCadaNombre(nodo->GetHijo("FLAGS_ESTADO_PUBLICO"), [&](const char* f) {
        if (std::strcmp(f, "TODOS_MIEMBROS_MUERTOS") == 0)
            flagsAutomaticos |= FLAG_TODOS_MIEMBROS_MUERTOS;
        else
            r = 1;
    });
    if (r != 0) {
        DiagnosticoScript("ERR: FLAGS_ESTADO_PUBLICO of script group %s names a flag other than "
                          "TODOS_MIEMBROS_MUERTOS\n",
                          nombre);
        return falla();
    }
    inicializado = true;
    return 0;
}

int32_t GrupoScript::EncolaPeticion(PeticionEncolada&& p)
{
    if (fallido) return -1;
    // A launch asked while the queue is being walked waits for the walk to end.
    if (recorridosPeticiones > 0) {
        peticionesNuevas.push_back(std::move(p));
    } else {
        peticiones.push_back(std::move(p));
    }
    return static_cast<int32_t>(peticiones.size() + peticionesNuevas.size());
}

int32_t GrupoScript::BuscaScript(const char* buscado) const
{
    for (size_t i = 0; i < scripts.size(); ++i)
        if (IgualesSinMayusculas(scripts[i]->GetNombre(), buscado)) return static_cast<int32_t>(i);
    return -1;
}

DefScript* GrupoScript::GetScriptPorNombre(const char* buscado) const { return GetScript(BuscaScript(buscado)); }

DefScript* GrupoScript::GetScript(int32_t i) const
{
    return i >= 0 && i < GetNumScripts() ? scripts[static_cast<size_t>(i)].get() : nullptr;
}

int32_t GrupoScript::GetIndiceScript(const DefScript* script) const
{
    for (size_t i = 0; i < scripts.size(); ++i)
        if (scripts[i].get() == script) return static_cast<int32_t>(i);
    return -1;
}

uint32_t GrupoScript::GetFlagConfigurable(const char* buscado) const
{
    for (size_t i = 0; i < flagsConfigurables.size(); ++i)
        if (IgualesSinMayusculas(flagsConfigurables[i].data(), buscado)) return PRIMER_FLAG_CONFIGURABLE << i;
    return 0;
}

void GrupoScript::AnadeMiembro(Bicho* bicho) { miembros.AnadeBicho(bicho); }
void GrupoScript::QuitaMiembro(Bicho* bicho) { miembros.QuitaBicho(bicho); }

RegistroMiembro* GrupoScript::MiembroMasCercano(const MiembroScript& m) const
{
    return miembros.MasCercanoAPos(m.GetPos());
}

// ---- The tick ------------------------------------------------------------------------------------

void GrupoScript::Actualiza()
{
    if (reengancharMiembros) {
        miembros.ReconectaEstados();
        reengancharMiembros = false;
    }
    ++recorridosPeticiones;
    for (PeticionEncolada& p : peticiones) {
        p.miembro.Resuelve();
        RegistroMiembro registro;
        static_cast<MiembroScript&>(registro) = p.miembro;
        LanzaEnMiembro(registro, GetScript(p.indiceScript), p.parametros.get(), -1, p.mantenerAnterior, false);
    }
    --recorridosPeticiones;
    peticiones = std::move(peticionesNuevas);
    peticionesNuevas.clear();

    if (!fallido) {
        if (!arrancado) {
            indiceOrden = 0;
            contadorDisparosMata = scriptDeGrupo.GetContadorDisparosMata();
            ordenEnCurso = false;
            miembros.ReconectaEstados();
            arrancado = true;
        }
        if (esperando) {
            if (tipoEspera == ESPERA_TIEMPO) {
                if (ticksEspera-- <= 1) esperando = false;
            } else if (tipoEspera == ESPERA_CONDICION) {
                if (condicionEspera != nullptr && condicionEspera->GetTipo() != CondicionGrupo::EVENTO &&
                    condicionEspera->IsCumplida())
                    esperando = false;
            }
            if (!esperando) tipoEspera = SIN_ESPERA;
        } else {
            for (int32_t n = 0; !esperando && !finScript; ++n) {
                if (n >= MAX_ORDENES_TICK) {
                    DiagnosticoScript("ERR: script group %s carried out %d orders without a wait; it goes on next "
                                      "tick\n",
                                      nombre, MAX_ORDENES_TICK);
                    break;
                }
                indiceOrden = ordenEnCurso ? scriptDeGrupo.Siguiente(indiceOrden) : scriptDeGrupo.Avanza(indiceOrden);
                ordenEnCurso = true;
                EjecutaOrden(indiceOrden);
            }
        }
    }
    if (flagsAutomaticos & FLAG_TODOS_MIEMBROS_MUERTOS) {
        if (miembros.IsTodosMuertos())
            estadoPublico |= FLAG_TODOS_MIEMBROS_MUERTOS;
        else
            estadoPublico &= ~FLAG_TODOS_MIEMBROS_MUERTOS;
    }
    CompruebaManejadores();
}

void GrupoScript::EjecutaOrden(int32_t i)
{
    const OrdenGrupo* o = scriptDeGrupo.GetOrden(i);
    if (o == nullptr) return;
    EntornoScript& entorno = GetEntornoScript();
    switch (o->tipo) {
    case ORDEN_ESPERAR_TIEMPO:
        ticksEspera = o->ticks;
        tipoEspera = ESPERA_TIEMPO;
        esperando = true;
        break;
    case ORDEN_ESPERAR_INFINITO:
        tipoEspera = ESPERA_INFINITA;
        esperando = true;
        break;
    case ORDEN_ESPERAR_CONDICION:
        condicionEspera = o->condicion.get();
        tipoEspera = ESPERA_CONDICION;
        esperando = true;
        break;
    case ORDEN_LANZAR_SCRIPT: {
        DefScript* script = GetScript(o->indiceScript);
        CriterioSeleccion* deScript = script != nullptr ? script->GetCriterio() : nullptr;
        const bool lanzado = LanzaEnMiembros(o->indiceScript, CriterioLanzarScript(o->criterio.get(), deScript), i,
                                             o->ejecutarATodaCosta);
        if (CriterioSeleccion* otro =
                CriterioRelanzarScript(o->criterio.get(), deScript, lanzado, o->usarCriselbiScriptSino))
            LanzaEnMiembros(o->indiceScript, otro, i, o->ejecutarATodaCosta);
        break;
    }
    case ORDEN_FINALIZAR_SCRIPT: {
        SeleccionMiembros seleccion;
        if (o->criterio) miembros.Selecciona(*o->criterio, seleccion, nullptr);
        for (RegistroMiembro* m : seleccion.elegidos) {
            if (EntidadReferenciable* e = m->GetEntidad()) e->RecibeEvento(EVENTO_FIN_SCRIPT, nullptr);
            if (m->estado != nullptr) m->script = m->estado->programaTerminado;
        }
        break;
    }
    case ORDEN_LANZAR_EVENTO: LanzaEventoIntendencia(o->codigo); break;
    case ORDEN_ON_GOTO:
    case ORDEN_ON_GOSUB:
        if (numManejadores >= MAX_MANEJADORES) {
            DiagnosticoScript("ERR: script group %s: an eleventh pending handler is refused\n", nombre);
            break;
        }
        manejadores[numManejadores++] = Manejador{i, false, o->condicion.get()};
        break;
    case ORDEN_FIN: finScript = true; break;
    case ORDEN_BREAKPOINT: {
        char texto[64];
        std::snprintf(texto, sizeof texto, "BREAKPOINT en el Grupo: %s", nombre);
        break;
    }
    case ORDEN_ACTIVA_FLAGS: estadoPublico |= o->flags; break;
    case ORDEN_DESACTIVA_FLAGS: estadoPublico &= ~o->flags; break;
    case ORDEN_SET_FLAG_INTENDENCIA: entorno.SetFlagIntendencia(o->etiqueta); break;
    case ORDEN_NOTIFICA_APLICACION: entorno.NotificaAplicacion(o->etiqueta); break;
    case ORDEN_ELIMINA_ON_GOTOGOSUB:
        // The handler of the ON_ order that jumps to the label named.
        for (int32_t k = 0; k < numManejadores; ++k) {
            const OrdenGrupo* h = scriptDeGrupo.GetOrden(manejadores[k].orden);
            if (h != nullptr && !manejadores[k].quitado && IgualesSinMayusculas(h->etiqueta, o->etiqueta)) {
                manejadores[k].quitado = true;
                break;
            }
        }
        break;
    default: break;
    }
}

void GrupoScript::CompruebaManejadores()
{
    for (int32_t k = 0; k < numManejadores;) {
        Manejador& m = manejadores[k];
        const bool cumple = m.quitado || m.condicion == nullptr || m.condicion->IsCumplida();
        if (!cumple) {
            ++k;
            continue;
        }
        const OrdenGrupo* o = scriptDeGrupo.GetOrden(m.orden);
        if (!m.quitado && o != nullptr && (o->tipo == ORDEN_ON_GOTO || o->tipo == ORDEN_ON_GOSUB)) {
            indiceOrden = scriptDeGrupo.DisparaManejador(m.orden, indiceOrden);
            ordenEnCurso = false;
            esperando = false;
            tipoEspera = SIN_ESPERA;
        }
        manejadores[k] = manejadores[numManejadores - 1];
        manejadores[--numManejadores] = Manejador{};
    }
}

bool GrupoScript::LanzaEnMiembros(int32_t indiceScript, CriterioSeleccion* criterio, int32_t idOrden, bool aTodaCosta)
{
    const DefScript* script = GetScript(indiceScript);
    if (script == nullptr) return false;
    if (criterio == nullptr) return false;
    bool alguno = false;
    RecorridoMiembros recorrido(miembros);
    SeleccionMiembros seleccion;
    miembros.Selecciona(*criterio, seleccion, nullptr);
    for (RegistroMiembro* m : seleccion.elegidos)
        if (LanzaEnMiembro(*m, script, nullptr, idOrden, false, aTodaCosta)) alguno = true;
    return alguno;
}

bool GrupoScript::LanzaEnMiembro(RegistroMiembro& m, const DefScript* script, const ValorScript* parametros, int32_t id,
                                 bool mantener, bool aTodaCosta)
{
    if (script == nullptr) return false;
    if (m.GetTipo() != MiembroScript::TIPO_BICHO && m.GetTipo() != MiembroScript::TIPO_ENTE) return false;
    EntidadReferenciable* e = m.GetEntidad();
    if (e == nullptr) return false;
    PeticionLanzamiento p;
    p.programa = script;
    p.grupo = this;
    p.parametros = parametros;
    p.idScript = id;
    p.mantenerAnterior = mantener;
    p.aTodaCosta = aTodaCosta;
    e->RecibeEvento(EVENTO_LANZA_SCRIPT, &p);
    return p.lanzado;
}

void GrupoScript::NotificaEvento(uint32_t evento)
{
    if (esperando && tipoEspera == ESPERA_CONDICION && condicionEspera != nullptr &&
        condicionEspera->GetTipo() == CondicionGrupo::EVENTO &&
        static_cast<const CondicionEvento*>(condicionEspera)->evento == evento) {
        esperando = false;
        tipoEspera = SIN_ESPERA;
    }
    for (int32_t k = 0; k < numManejadores; ++k) {
        CondicionGrupo* c = manejadores[k].condicion;
        if (c != nullptr && c->GetTipo() == CondicionGrupo::EVENTO &&
            static_cast<CondicionEvento*>(c)->evento == evento)
            static_cast<CondicionEvento*>(c)->disparado = true;
    }
}

void GrupoScript::RegistraEventos()
{
    if (!inicializado || fallido) return;
    EntornoScript& entorno = GetEntornoScript();
    for (int32_t i = 0; i < scriptDeGrupo.GetNumOrdenes(); ++i) {
        const CondicionGrupo* c = scriptDeGrupo.GetCondicion(i);
        if (c == nullptr || c->GetTipo() != CondicionGrupo::EVENTO) continue;
        const uint32_t evento = static_cast<const CondicionEvento*>(c)->evento;
        if (!entorno.IsGrupoSuscrito(evento, this)) entorno.SuscribeGrupo(evento, this);
    }
}

void GrupoScript::Comprueba()
{
    int32_t r = 0;
    for (auto& s : scripts)
        if (s->Resuelve() != 0) r = 1;
    if (scriptDeGrupo.Resuelve() != 0 || miembros.Resuelve() != 0) r = 1;
    if (variables && variables->Resuelve() != 0) r = 1;
    if (r != 0) {
        DiagnosticoScript("ERR: script group %s does not resolve its names\n", nombre);
        fallido = true;
    }
}

// ---- Save and load -------------------------------------------------------------------------------

int32_t GrupoScript::GrabaCargaCabecera(int32_t direccion, FlujoGrabaCarga* flujo)
{
    char nombreGuardado[TAM_NOMBRE_SCRIPT];
    std::memcpy(nombreGuardado, nombre, sizeof nombre);
    int32_t numScripts = GetNumScripts();
    int32_t numFlags = static_cast<int32_t>(flagsConfigurables.size());
    int32_t manejadoresGuardados = numManejadores;
    int32_t indice = indiceGrupo;
    // The members are asked for their reports again after every load, so the last flag is saved
    // clear: a game saved before the next tick saves the same bytes.
    bool flags8[8] = {inicializado, nombreLeido, arrancado, esperando, finScript, fallido, ordenEnCurso, false};
    for (bool& b : flags8)
        if (GrabaCargaValor(direccion, &b, flujo) != 0) return 1;
    int32_t orden = indiceOrden, ticks = ticksEspera, contador = contadorDisparosMata, espera = tipoEspera;
    uint32_t publico = estadoPublico, automaticos = flagsAutomaticos;
    if (GrabaCargaNombre(direccion, nombreGuardado, flujo) != 0 || GrabaCargaValor(direccion, &orden, flujo) != 0 ||
        GrabaCargaValor(direccion, &numScripts, flujo) != 0 ||
        GrabaCargaValor(direccion, &manejadoresGuardados, flujo) != 0 ||
        GrabaCargaValor(direccion, &numFlags, flujo) != 0 || GrabaCargaValor(direccion, &indice, flujo) != 0 ||
        GrabaCargaValor(direccion, &ticks, flujo) != 0 || GrabaCargaValor(direccion, &contador, flujo) != 0 ||
        GrabaCargaValor(direccion, &publico, flujo) != 0 || GrabaCargaValor(direccion, &automaticos, flujo) != 0 ||
        GrabaCargaValor(direccion, &espera, flujo) != 0)
        return 1;
    if (direccion == CARGA) {
        // The group comes from the mission data again: the saved state must be this group's.
        if (!IgualesSinMayusculas(nombreGuardado, nombre) || numScripts != GetNumScripts() ||
            numFlags != static_cast<int32_t>(flagsConfigurables.size()) || indice != indiceGrupo ||
            manejadoresGuardados < 0 || manejadoresGuardados > MAX_MANEJADORES || espera < SIN_ESPERA ||
            espera > ESPERA_CONDICION || orden < 0 || orden >= scriptDeGrupo.GetNumOrdenes())
            return 1;
        inicializado = flags8[0];
        nombreLeido = flags8[1];
        arrancado = flags8[2];
        esperando = flags8[3];
        finScript = flags8[4];
        fallido = flags8[5];
        ordenEnCurso = flags8[6];
        indiceOrden = orden;
        ticksEspera = ticks;
        contadorDisparosMata = contador;
        estadoPublico = publico;
        flagsAutomaticos = automaticos;
        tipoEspera = espera;
    }
    int32_t numPeticiones = static_cast<int32_t>(peticiones.size());
    if (GrabaCargaValor(direccion, &numPeticiones, flujo) != 0) return 1;
    if (direccion == CARGA) {
        // Each request takes at least its index, the member's 36 bytes, its flag and a presence word.
        constexpr uint64_t MIN_PETICION = 4 + 36 + 1 + 4;
        if (numPeticiones < 0 || uint64_t(numPeticiones) * MIN_PETICION > flujo->GetRestantes()) return 1;
        peticiones.clear();
        for (int32_t k = 0; k < numPeticiones; ++k) {
            PeticionEncolada p;
            if (p.GrabaCarga(CARGA, flujo) != 0) return 1;
            if (p.indiceScript < 0 || p.indiceScript >= GetNumScripts()) return 1;
            peticiones.push_back(std::move(p));
        }
    } else {
        for (PeticionEncolada& p : peticiones)
            if (p.GrabaCarga(GRABA, flujo) != 0) return 1;
    }
    for (int32_t k = 0; k < manejadoresGuardados; ++k) {
        Manejador& m = manejadores[k];
        if (GrabaCargaValor(direccion, &m.orden, flujo) != 0 || GrabaCargaValor(direccion, &m.quitado, flujo) != 0)
            return 1;
        if (direccion == CARGA) {
            const OrdenGrupo* o = scriptDeGrupo.GetOrden(m.orden);
            if (o == nullptr || (o->tipo != ORDEN_ON_GOTO && o->tipo != ORDEN_ON_GOSUB)) return 1;
            m.condicion = o->condicion.get();
        }
    }
    if (direccion == CARGA) numManejadores = manejadoresGuardados;
    return 0;
}

int32_t GrupoScript::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool valido = variables && variables->IsValido();
    int32_t cuenta = variables ? variables->GetCuenta() : 0;
    if (GrabaCargaValor(direccion, &valido, flujo) != 0 || GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (!variables || (direccion == CARGA && cuenta != variables->GetCuenta())) return 1;
    VariablesScript* padre = variables->GetPadre();
    if (variables->Serializa(direccion, flujo) != 0) return 1;
    variables->SetPadre(padre);
    bool listaValida = miembros.IsValido();
    int32_t numMiembros = miembros.GetCuenta();
    if (GrabaCargaValor(direccion, &listaValida, flujo) != 0 || GrabaCargaValor(direccion, &numMiembros, flujo) != 0 ||
        miembros.Serializa(direccion, flujo, numMiembros) != 0 || scriptDeGrupo.GrabaCarga(direccion, flujo) != 0)
        return 1;
    if (direccion == CARGA) {
        reengancharMiembros = true;
        condicionEspera = tipoEspera == ESPERA_CONDICION ? scriptDeGrupo.GetCondicion(indiceOrden) : nullptr;
        if (tipoEspera == ESPERA_CONDICION && condicionEspera == nullptr) return 1;
    }
    return 0;
}

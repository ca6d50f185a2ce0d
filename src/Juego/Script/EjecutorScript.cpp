#include "Juego/Script/EjecutorScript.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/OperandosScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "Juego/Script/ValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "Juego/Sonido/CarpetasVoz.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NombreDatos.h"

namespace {

// The event that tells a bicho it no longer follows the player's crowd orders.
constexpr int32_t EVENTO_NO_CONTROLABLE_CHUSMA = 221;
constexpr int32_t INS_IRAPOSP = 38, INS_ENGANCHA_POSICION = 39;
constexpr float VOLUMEN_WAV = 0.75f;
constexpr size_t MAX_NOMBRE_VOZ = 259;

const char* TextoDe(const ValorScript* v)
{
    if (v == nullptr || v->GetEscalar() == nullptr) return "";
    const TipoDatoScript* e = v->GetEscalar();
    if (e->GetTipo() == TDS_CADENA) return static_cast<const DatoCadena*>(e)->texto;
    if (e->GetTipo() == TDS_ETIQUETA) return static_cast<const DatoEtiqueta*>(e)->nombre;
    return "";
}

int32_t EnteroDe(const ValorScript* v)
{
    const TipoDatoScript* e = v != nullptr ? v->GetEscalar() : nullptr;
    if (e == nullptr) return 0;
    switch (e->GetTipo()) {
    case TDS_ETIQUETA: return static_cast<const DatoEtiqueta*>(e)->destino;
    case TDS_NUMERO: return static_cast<const DatoNumero*>(e)->valor;
    case TDS_ANGULO: return static_cast<int32_t>(static_cast<const DatoAngulo*>(e)->valor);
    case TDS_ESTADOLOGICO: return static_cast<const DatoEstadoLogico*>(e)->estado;
    case TDS_BOOL: return static_cast<const DatoBool*>(e)->valor ? 1 : 0;
    case TDS_FLAGSREACT: return static_cast<int32_t>(static_cast<const DatoFlagsReact*>(e)->flags);
    default: return 0;
    }
}

const MiembroScript* MiembroDe(const ValorScript* v)
{
    const TipoDatoScript* e = v != nullptr ? v->GetEscalar() : nullptr;
    return e != nullptr && e->GetTipo() == TDS_MIEMBRO ? &static_cast<const DatoMiembro*>(e)->miembro : nullptr;
}

GrupoScript* GrupoDelScript(const DefScript* script)
{
    ListaGruposScript* lista = GetEntornoScript().GetGruposScript();
    return lista != nullptr && script != nullptr ? lista->GetGrupo(script->GetGrupo().indice) : nullptr;
}

}  // namespace

// ---- Queued requests ---------------------------------------------------------------------------

PeticionEncolada::PeticionEncolada() = default;
PeticionEncolada::~PeticionEncolada() = default;
PeticionEncolada::PeticionEncolada(PeticionEncolada&&) noexcept = default;
PeticionEncolada& PeticionEncolada::operator=(PeticionEncolada&&) noexcept = default;

int32_t PeticionEncolada::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &indiceScript, flujo) != 0 || miembro.Serializa(direccion, flujo) != 0 ||
        GrabaCargaValor(direccion, &mantenerAnterior, flujo) != 0)
        return 1;
    if (direccion == CARGA) parametros = std::make_unique<ValorScript>();
    if (!parametros) parametros = std::make_unique<ValorScript>();
    return parametros->Serializa(direccion, flujo);
}

int32_t GrabaCargaRefScript(int32_t direccion, const DefScript** script, FlujoGrabaCarga* flujo)
{
    uint32_t presente = direccion == GRABA && *script != nullptr ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    if (presente == 0) {
        if (direccion == CARGA) *script = nullptr;
        return 0;
    }
    char nombre[TAM_NOMBRE_SCRIPT] = {};
    int32_t indice = -1;
    uint32_t conGrupo = 0;
    if (direccion == GRABA) {
        const char* n = (*script)->GetGrupo().nombre;
        conGrupo = n != nullptr ? 1 : 0;
        if (n != nullptr) std::memcpy(nombre, n, strnlen(n, TAM_NOMBRE_SCRIPT - 1));
        indice = (*script)->GetIndice();
    }
    if (GrabaCargaValor(direccion, &conGrupo, flujo) != 0) return 1;
    if (conGrupo != 0) {
        uint32_t largo = static_cast<uint32_t>(strnlen(nombre, TAM_NOMBRE_SCRIPT - 1)) + 1;
        if (GrabaCargaValor(direccion, &largo, flujo) != 0) return 1;
        if (largo == 0 || largo > TAM_NOMBRE_SCRIPT) return 1;
        if (GrabaCargaBytes(flujo, direccion, nombre, largo) != 0) return 1;
        if (nombre[largo - 1] != '\0') return 1;
    }
    if (GrabaCargaValor(direccion, &indice, flujo) != 0) return 1;
    if (direccion == GRABA) return 0;
    ListaGruposScript* lista = GetEntornoScript().GetGruposScript();
    int32_t indiceGrupo = -1;
    GrupoScript* grupo = conGrupo != 0 && lista != nullptr ? lista->BuscaGrupo(nombre, &indiceGrupo) : nullptr;
    *script = grupo != nullptr ? grupo->GetScript(indice) : nullptr;
    return *script != nullptr ? 0 : 1;
}

// ---- The executor ------------------------------------------------------------------------------

struct EjecutorScript::MarcoLlamada {
    bool terminado = false;
    int32_t pc = -1;
    int32_t etiqRecontinuar = -1;
    int32_t eventoInterrupcion = 0;
    uint32_t flagsReactividad = 0;
    PosicionNombrada* posRecontinuar = nullptr;
    std::unique_ptr<VariablesScript> variables;
    const DefScript* programa = nullptr;
};

EjecutorScript::EjecutorScript() = default;
EjecutorScript::~EjecutorScript() { Libera(); }

int32_t EjecutorScript::Inicializa()
{
    Libera();
    terminado = false;
    actualizaPosRecontinuar = actualizaEtiqTrasMover = actualizaEtiqPorOrden = true;
    pendiente = false;
    eventoInterrupcion = 0;
    flagsReactividad = 0;
    anguloInterrupcion = 0;
    pc = -1;
    idScript = -1;
    profundidad = 0;
    indiceVarPos = indiceVarEtiq = -1;
    etiqRecontinuar = -1;
    posInterrupcion = PosMundo{};
    posRecontinuar = nullptr;
    vehiculoInterrupcion = nullptr;
    programa = nullptr;
    informe = EstadoMiembroScript{};
    informe.disponible = true;
    miembro.Limpia();
    variables = std::make_unique<VariablesScript>();
    variables->Inicializa(nullptr);
    marcos = std::make_unique<MarcoLlamada[]>(MAX_MARCOS);
    inicializado = true;
    return 0;
}

void EjecutorScript::Libera()
{
    variables.reset();
    marcos.reset();
    profundidad = 0;
    programa = nullptr;
    inicializado = false;
}

void EjecutorScript::LiberaMarcos()
{
    if (marcos)
        for (int32_t i = 0; i < MAX_MARCOS; ++i) marcos[i] = MarcoLlamada{};
    profundidad = 0;
}

int32_t EjecutorScript::SetMiembro(Bicho* bicho)
{
    miembro.SetBicho(bicho);
    return 0;
}

int32_t EjecutorScript::SetMiembroEnte(Ente* ente)
{
    miembro.SetEnte(ente);
    return 0;
}

MiembroScript* EjecutorScript::QuitaMiembro()
{
    miembro.Limpia();
    return &miembro;
}

void EjecutorScript::CreaVariablesEstandar()
{
    indiceVarPos = variables->BuscaIndice("PosRecontinuar");
    indiceVarEtiq = variables->BuscaIndice("EtiqRecontinuar");
    const int32_t yo = variables->BuscaIndice("Yo");
    if (ValorScript* v = variables->GetValor(yo); v != nullptr && v->GetTipo() == TDS_MIEMBRO)
        static_cast<DatoMiembro*>(v->GetEscalar())->miembro = miembro;
    if (ValorScript* v = variables->GetValor(variables->BuscaIndice("EsteScript")); v && v->GetTipo() == TDS_NUMERO)
        static_cast<DatoNumero*>(v->GetEscalar())->valor = programa->GetIndice();
    if (ValorScript* v = variables->GetValor(variables->BuscaIndice("MiGrupo")); v && v->GetTipo() == TDS_NUMERO)
        static_cast<DatoNumero*>(v->GetEscalar())->valor = programa->GetGrupo().indice;
}

EstadoMiembroScript* EjecutorScript::LanzaScript(PeticionLanzamiento& p, EstadoMiembroScript* salida)
{
    if (!inicializado || p.programa == nullptr) return salida;
    if (programa != nullptr) {
        const InstruccionScript* ins = programa->GetInstruccion(pc);
        const bool enComando = ins != nullptr && ins->comando != nullptr && ins->comando->categoria == CAT_MIEMBRO;
        if (p.mantenerAnterior) {
            if (enComando && profundidad < MAX_MARCOS) {
                MarcoLlamada& m = marcos[profundidad++];
                m.terminado = terminado;
                m.pc = pc;
                m.etiqRecontinuar = etiqRecontinuar;
                m.eventoInterrupcion = eventoInterrupcion;
                m.flagsReactividad = flagsReactividad;
                m.posRecontinuar = posRecontinuar;
                m.variables = std::move(variables);
                m.programa = programa;
                variables = std::make_unique<VariablesScript>();
                variables->Inicializa(nullptr);
            }
        } else {
            LiberaMarcos();
            FinalizaScript(salida);
        }
    }
    programa = p.programa;
    idScript = p.idScript;
    terminado = false;
    pendiente = false;
    p.lanzado = true;
    flagsReactividad = programa->GetFlagsReactividad();
    indiceVarPos = indiceVarEtiq = -1;
    if (!programa->IsSimple() && programa->GetVariables() != nullptr) {
        variables->Copia(*programa->GetVariables());
        CreaVariablesEstandar();
    } else {
        variables->Inicializa(nullptr);
    }
    // Parameters of the declared count and of each variable's own type only.
    const ListaValoresScript* lista = p.parametros != nullptr ? p.parametros->GetLista() : nullptr;
    const int32_t n = lista != nullptr ? lista->GetCuenta() : 0;
    for (int32_t i = 0; i < n && i < programa->GetNumParametros(); ++i) {
        const ValorScript* valor = lista->GetElemento(i, false);
        if (valor != nullptr && valor->GetTipo() == variables->GetTipo(i)) variables->Asigna(i, *valor);
    }
    actualizaPosRecontinuar = actualizaEtiqTrasMover = actualizaEtiqPorOrden = true;
    posRecontinuar = miembro.GetPosPredefReservada();
    etiqRecontinuar = 0;
    eventoInterrupcion = 0;
    pc = programa->SiguienteComando(0, variables.get(), true);
    Ejecuta();
    informe.programaActual = programa;
    informe.idLanzado = idScript;
    informe.reservado = -1;
    GetInforme(salida);
    // A FIN reached at once ends the script here, so that a later advance does not run its
    // general instructions again.
    if (programa != nullptr && programa->IsFin(pc) && !pendiente) TrataFin();
    return salida;
}

EstadoMiembroScript* EjecutorScript::FinalizaScript(EstadoMiembroScript* salida)
{
    informe.programaActual = nullptr;
    informe.programaTerminado = programa;
    informe.idTerminado = idScript;
    terminado = true;
    pendiente = false;
    if (programa != nullptr && miembro.IsMuerto())
        if (GrupoScript* grupo = GrupoDelScript(programa)) grupo->ActivaEstadoPublico(programa->GetFlagsGrupoMuerte());
    programa = nullptr;
    if (variables) variables->Inicializa(nullptr);
    indiceVarPos = indiceVarEtiq = -1;
    GetInforme(salida);
    return salida;
}

void EjecutorScript::GetInforme(EstadoMiembroScript* salida) const
{
    if (salida == nullptr) return;
    const bool disponible = salida->disponible;
    *salida = informe;
    salida->disponible = disponible;
}

void EjecutorScript::Ejecuta()
{
    int32_t pasos = 0;
    while (programa != nullptr) {
        const InstruccionScript* ins = programa->GetInstruccion(pc);
        if (ins == nullptr || ins->comando == nullptr || programa->IsFin(pc)) return;
        const int32_t categoria = ins->comando->categoria;
        if (categoria == CAT_GENERAL) {
            if (++pasos > MAX_INSTRUCCIONES_LLAMADA) {
                DiagnosticoScript("ERR: script %s ran %d instructions without a member command; it goes on next time\n",
                                  programa->GetNombre(), MAX_INSTRUCCIONES_LLAMADA);
                pendiente = true;
                return;
            }
            EjecutaGeneral(ins->comando->id);
            ++ejecutadas;
            if (programa == nullptr) return;
            pc = programa->SiguienteComando(pc, variables.get(), false);
        } else if (categoria == CAT_MIEMBRO) {
            AnotaRecontinuar();
            return;
        } else {
            pc = programa->SiguienteComando(pc, variables.get(), true);
        }
    }
}

void EjecutorScript::PonEtiqRecontinuar(int32_t etiqueta)
{
    etiqRecontinuar = etiqueta;
    ValorScript* v = variables ? variables->GetValor(indiceVarEtiq) : nullptr;
    if (v != nullptr && v->GetTipo() == TDS_ETIQUETA) static_cast<DatoEtiqueta*>(v->GetEscalar())->destino = etiqueta;
}

void EjecutorScript::PonPosRecontinuar(PosicionNombrada* posicion)
{
    posRecontinuar = posicion;
    ValorScript* v = variables ? variables->GetValor(indiceVarPos) : nullptr;
    if (v != nullptr && v->GetTipo() == TDS_POSPREDEF)
        static_cast<DatoPosPredef*>(v->GetEscalar())->posicion = posicion;
}

void EjecutorScript::AnotaRecontinuar()
{
    const int32_t id = GetTipoInstruccion();
    if (id == INS_IRAPOSP || id == INS_ENGANCHA_POSICION) {
        if (actualizaPosRecontinuar) PonPosRecontinuar(GetArgPosPredef());
        if (actualizaEtiqTrasMover) PonEtiqRecontinuar(programa->SiguienteComando(pc, variables.get(), false));
        actualizaEtiqPorOrden = false;
    } else if (actualizaEtiqPorOrden) {
        PonEtiqRecontinuar(pc);
    }
}

void EjecutorScript::TrataFin()
{
    while (programa != nullptr && programa->IsFin(pc)) {
        if (profundidad == 0) {
            terminado = true;
            return;
        }
        MarcoLlamada& m = marcos[--profundidad];
        terminado = m.terminado;
        pc = m.pc;
        etiqRecontinuar = m.etiqRecontinuar;
        eventoInterrupcion = m.eventoInterrupcion;
        flagsReactividad = m.flagsReactividad;
        posRecontinuar = m.posRecontinuar;
        variables = std::move(m.variables);
        if (!variables) {
            variables = std::make_unique<VariablesScript>();
            variables->Inicializa(nullptr);
        }
        programa = m.programa;
        m = MarcoLlamada{};
        indiceVarPos = variables->BuscaIndice("PosRecontinuar");
        indiceVarEtiq = variables->BuscaIndice("EtiqRecontinuar");
        if (programa == nullptr || programa->IsReanudable(pc)) return;
        pc = programa->SiguienteComando(pc, variables.get(), false);
        Ejecuta();
        if (pendiente) return;
    }
}

void EjecutorScript::Avanza()
{
    if (!inicializado || programa == nullptr || terminado) return;
    if (pendiente)
        pendiente = false;
    else
        pc = programa->SiguienteComando(pc, variables.get(), false);
    Ejecuta();
    if (!pendiente) TrataFin();
}

void EjecutorScript::Continua()
{
    if (!inicializado || programa == nullptr || etiqRecontinuar == -1) return;
    pc = etiqRecontinuar;
    pendiente = false;
    Ejecuta();
}

MiembroScript* EjecutorScript::ReiniciaPrograma()
{
    const PosMundo p = miembro.GetPos();
    posInterrupcion = p;
    posInterrupcion.poligono = miembro.GetSector();
    anguloInterrupcion = static_cast<int32_t>(miembro.GetAngulo());
    Bicho* b = miembro.GetBicho();
    vehiculoInterrupcion = b != nullptr ? b->GetVehiculo() : nullptr;
    if (eventoInterrupcion != 0) LanzaEventoIntendencia(static_cast<uint32_t>(eventoInterrupcion));
    return &miembro;
}

int32_t EjecutorScript::GetTipoInstruccion() const
{
    const InstruccionScript* ins = programa != nullptr ? programa->GetInstruccion(pc) : nullptr;
    return ins != nullptr && ins->comando != nullptr ? ins->comando->id : -1;
}

void EjecutorScript::ReiniciaVariables()
{
    if (programa != nullptr && programa->GetVariables() != nullptr && !programa->IsSimple()) {
        variables->Copia(*programa->GetVariables());
        CreaVariablesEstandar();
    }
}

// ---- General instructions ----------------------------------------------------------------------

void EjecutorScript::EjecutaGeneral(int32_t id)
{
    VariablesScript* vars = variables.get();
    const InstruccionScript* ins = programa->GetInstruccion(pc);
    switch (id) {
    case INS_SETVAR: {
        const ValorScript* v = GetArg(1);
        const OperandoScript& destino = ins->operandos[0];
        if (v != nullptr && destino.expresion) destino.expresion->Asigna(*v, vars);
        break;
    }
    case INS_ADDVAR: {
        ValorScript* a = GetArg(0);
        const ValorScript* b = GetArg(1);
        if (a != nullptr && b != nullptr) a->Suma(*b);
        break;
    }
    case INS_GLOGVAR: {
        char texto[256] = {};
        if (const ValorScript* v = GetArg(0)) v->ATexto(texto, sizeof texto);
        DiagnosticoScript("INF: %s = %s\n", ins->operandos[0].texto.c_str(), texto);
        break;
    }
    case 16: DiagnosticoScript("INF: %s\n", GetArgTexto(0)); break;
    case 17: flagsReactividad |= static_cast<uint32_t>(GetArgEntero(0)); break;
    case 18: flagsReactividad &= ~static_cast<uint32_t>(GetArgEntero(0)); break;
    case 19: break;
    case 20:
    case 21: {
        ListaGruposScript* lista = GetEntornoScript().GetGruposScript();
        if (lista == nullptr) break;
        int32_t indiceGrupo = -1;
        GrupoScript* grupo =
            id == 20 ? lista->GetGrupo(GetArgEntero(0)) : lista->BuscaGrupo(GetArgTexto(0), &indiceGrupo);
        if (grupo == nullptr) break;
        const int32_t indice = id == 20 ? GetArgEntero(1) : grupo->BuscaScript(GetArgTexto(1));
        if (indice < 0 || indice >= grupo->GetNumScripts()) break;
        PeticionEncolada p;
        p.indiceScript = indice;
        if (const MiembroScript* m = MiembroDe(GetArg(2))) p.miembro = *m;
        p.mantenerAnterior = GetArgEntero(3) != 0;
        p.parametros = std::make_unique<ValorScript>();
        p.parametros->SetTipo(TDS_LISTA_MULTITIPO);
        grupo->EncolaPeticion(std::move(p));
        break;
    }
    case 22:
        PonEtiqRecontinuar(GetArgEntero(0));
        actualizaEtiqTrasMover = actualizaEtiqPorOrden = false;
        break;
    case 23:
        PonPosRecontinuar(GetArgPosPredef());
        actualizaPosRecontinuar = actualizaEtiqPorOrden = false;
        break;
    case 24: posRecontinuar = nullptr; break;
    case 25: actualizaPosRecontinuar = GetArgEntero(0) != 0; break;
    case 26: GetEntornoScript().NotificaAplicacion(GetArgTexto(0)); break;
    case 27: LanzaEventoIntendencia(CodigoCuatroLetras(GetArgTexto(0))); break;
    case 28: {
        // The file, in the voice folder of the character kind (none for "-" or an unknown kind),
        // stays in the data folders and is never cut into another name.
        const char* fichero = GetArgTexto(0);
        const char* carpeta = GetCarpetaVozPersonaje(GetArgTexto(2));
        const size_t largo = std::strlen(carpeta) + std::strlen(fichero);
        if (!IsNombreDatosSeguro(fichero) || largo > MAX_NOMBRE_VOZ) {
            DiagnosticoScript("ERR: script %s: LANZA_WAV_STREAM %s: the file leaves the data folders or is too long\n",
                              programa->GetNombre(), fichero);
            break;
        }
        char ruta[MAX_NOMBRE_VOZ + 1];
        std::memcpy(ruta, carpeta, std::strlen(carpeta));
        std::memcpy(ruta + std::strlen(carpeta), fichero, std::strlen(fichero));
        ruta[largo] = '\0';
        GetEntornoScript().LanzaSonidoStream(ruta, GetArgTexto(1));
        break;
    }
    case 29: GetEntornoScript().LanzaSonido(CodigoCuatroLetras(GetArgTexto(0)), nullptr, VOLUMEN_WAV); break;
    case 30: {
        const PosMundo p = GetArgPosicionN(1);
        if (p.poligono != nullptr) GetEntornoScript().LanzaSonido(CodigoCuatroLetras(GetArgTexto(0)), &p, VOLUMEN_WAV);
        break;
    }
    case 31: {
        const MiembroScript* m = MiembroDe(GetArg(1));
        if (m != nullptr && m->GetBicho() != nullptr) {
            PosMundo p = m->GetPos();
            p.poligono = m->GetSector();
            GetEntornoScript().LanzaSonido(CodigoCuatroLetras(GetArgTexto(0)), &p, VOLUMEN_WAV);
        }
        break;
    }
    case 32:
        if (Bicho* b = miembro.GetBicho()) b->RecibeEvento(EVENTO_NO_CONTROLABLE_CHUSMA, nullptr);
        break;
    case 33: eventoInterrupcion = static_cast<int32_t>(CodigoCuatroLetras(GetArgTexto(0))); break;
    case 34:
        if (GrupoScript* grupo = GrupoDelScript(programa))
            grupo->ActivaEstadoPublico(grupo->GetFlagConfigurable(GetArgTexto(0)));
        break;
    default: break;
    }
}

// ---- Arguments ---------------------------------------------------------------------------------

ValorScript* EjecutorScript::GetArg(int32_t i) const
{
    return programa != nullptr ? programa->GetOperando(pc, i, variables.get()) : nullptr;
}

int32_t EjecutorScript::GetArgEntero(int32_t i) const { return EnteroDe(GetArg(i)); }

const char* EjecutorScript::GetArgTexto(int32_t i) const { return TextoDe(GetArg(i)); }

PosMundo EjecutorScript::GetArgPosicionN(int32_t i) const
{
    const ValorScript* v = GetArg(i);
    const TipoDatoScript* e = v != nullptr ? v->GetEscalar() : nullptr;
    if (e != nullptr && e->GetTipo() == TDS_POSXYZESC) return static_cast<const DatoPosicion*>(e)->posicion;
    if (e != nullptr && e->GetTipo() == TDS_POSPREDEF) {
        const PosicionNombrada* p = static_cast<const DatoPosPredef*>(e)->posicion;
        if (p != nullptr) return p->GetPosicion();
    }
    return PosMundo{};
}

PosMundo EjecutorScript::GetArgPosicion() const { return GetArgPosicionN(0); }

PosicionNombrada* EjecutorScript::GetArgPosPredef() const
{
    const ValorScript* v = GetArg(0);
    const TipoDatoScript* e = v != nullptr ? v->GetEscalar() : nullptr;
    return e != nullptr && e->GetTipo() == TDS_POSPREDEF ? static_cast<const DatoPosPredef*>(e)->posicion : nullptr;
}

void EjecutorScript::GetArgsMovimiento(PosMundo& destino, PosicionNombrada*& predef, int32_t& estado, bool& correr,
                                       bool& lento) const
{
    predef = GetTipoInstruccion() == INS_IRAPOSP ? GetArgPosPredef() : nullptr;
    destino = GetArgPosicionN(0);
    estado = GetArgEntero(1);
    correr = GetArgEntero(2) != 0;
    lento = GetArgEntero(3) != 0;
}

Bicho* EjecutorScript::GetArgBichoPos(PosMundo* posicion) const
{
    const MiembroScript* m = MiembroDe(GetArg(0));
    Bicho* b = m != nullptr ? m->GetBicho() : nullptr;
    if (b != nullptr && posicion != nullptr) {
        *posicion = m->GetPos();
        posicion->poligono = m->GetSector();
    }
    return b;
}

void EjecutorScript::GetArgAnimacion(const char*& nombre, bool& mantener) const
{
    nombre = GetArgTexto(0);
    mantener = GetArgEntero(1) != 0;
}

uint32_t EjecutorScript::GetArgAngulo() const
{
    const ValorScript* v1 = GetArg(1);
    const TipoDatoScript* e = v1 != nullptr ? v1->GetEscalar() : nullptr;
    const Bicho* otro = e != nullptr && e->GetTipo() == TDS_BICHO ? static_cast<const DatoBicho*>(e)->bicho : nullptr;
    if (otro == nullptr || miembro.GetBicho() == nullptr) return static_cast<uint32_t>(GetArgEntero(0));
    MiembroScript objetivo;
    objetivo.SetBicho(const_cast<Bicho*>(otro));
    const PosMundo a = miembro.GetPos(), b = objetivo.GetPos();
    const float factor = 683565256.5544953f;
    const double angulo = std::atan2(static_cast<double>(b.y - a.y), static_cast<double>(b.x - a.x));
    // Half a turn comes to 2^31 exactly, one past the largest int32: truncated in 64 bits and
    // wrapped to 32, it is the binary angle of half a turn.
    const float unidades = static_cast<float>(angulo) * factor;
    return static_cast<uint32_t>(static_cast<int64_t>(unidades));
}

int32_t EjecutorScript::GetArgModoEspecial() const
{
    static const char* const modos[] = {"MODO_VIGIA",     "MODO_FRANCOTIRADOR",           "MODO_TORTURADOR",
                                        "MODO_ARTILLERO", "MODO_CONDUCTOR_ARMA_ESTATICA", "MODO_DORMILON"};
    const char* texto = GetArgTexto(0);
    for (int32_t i = 0; i < 6; ++i)
        if (IgualesSinMayusculas(texto, modos[i])) return i;
    return -1;
}

// ---- Save and load -----------------------------------------------------------------------------

int32_t EjecutorScript::GrabaCargaVariables(int32_t direccion, VariablesScript& bloque, const DefScript* script,
                                            FlujoGrabaCarga* flujo)
{
    bool valido = bloque.IsValido();
    int32_t cuenta = bloque.GetCuenta();
    if (GrabaCargaValor(direccion, &valido, flujo) != 0 || GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion == CARGA) {
        // The block is made again from the script's template; the saved count must be its own.
        if (script != nullptr && !script->IsSimple() && script->GetVariables() != nullptr) {
            if (bloque.Copia(*script->GetVariables()) != 0) return 1;
        } else {
            bloque.Inicializa(nullptr);
        }
        if (cuenta != bloque.GetCuenta()) return 1;
    }
    return bloque.Serializa(direccion, flujo);
}

int32_t EjecutorScript::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t presente = direccion == GRABA ? (inicializado ? 1 : 0) : 0;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    if (presente == 0) return 0;
    if (direccion == CARGA) Inicializa();
    bool reservado = false;
    int32_t sinUso = 0;
    if (GrabaCargaValor(direccion, &inicializado, flujo) != 0 || GrabaCargaValor(direccion, &terminado, flujo) != 0 ||
        GrabaCargaValor(direccion, &actualizaPosRecontinuar, flujo) != 0 ||
        GrabaCargaValor(direccion, &actualizaEtiqTrasMover, flujo) != 0 ||
        GrabaCargaValor(direccion, &actualizaEtiqPorOrden, flujo) != 0 ||
        GrabaCargaValor(direccion, &pendiente, flujo) != 0 || GrabaCargaValor(direccion, &reservado, flujo) != 0 ||
        GrabaCargaValor(direccion, &eventoInterrupcion, flujo) != 0 ||
        GrabaCargaValor(direccion, &flagsReactividad, flujo) != 0 ||
        GrabaCargaValor(direccion, &anguloInterrupcion, flujo) != 0 || GrabaCargaValor(direccion, &pc, flujo) != 0 ||
        GrabaCargaValor(direccion, &idScript, flujo) != 0 || GrabaCargaValor(direccion, &profundidad, flujo) != 0 ||
        GrabaCargaValor(direccion, &indiceVarPos, flujo) != 0 ||
        GrabaCargaValor(direccion, &indiceVarEtiq, flujo) != 0 ||
        GrabaCargaValor(direccion, &etiqRecontinuar, flujo) != 0 || GrabaCargaValor(direccion, &sinUso, flujo) != 0)
        return 1;
    if (direccion == CARGA) {
        inicializado = true;
        if (profundidad < 0 || profundidad > MAX_MARCOS) {
            profundidad = 0;
            return 1;
        }
    }
    Vector3D punto{posInterrupcion.x, posInterrupcion.y, posInterrupcion.z};
    if (GrabaCargaObjetoPorNombre(direccion, &posRecontinuar, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &posInterrupcion.poligono, flujo) != 0 ||
        GrabaCargaBicho(direccion, &vehiculoInterrupcion, flujo) != 0)
        return 1;
    posInterrupcion.x = punto.x;
    posInterrupcion.y = punto.y;
    posInterrupcion.z = punto.z;
    for (int32_t i = 0; i < profundidad; ++i) {
        MarcoLlamada& m = marcos[i];
        int32_t terminadoMarco = m.terminado ? 1 : 0;
        if (GrabaCargaValor(direccion, &terminadoMarco, flujo) != 0 || GrabaCargaValor(direccion, &m.pc, flujo) != 0 ||
            GrabaCargaValor(direccion, &m.etiqRecontinuar, flujo) != 0 ||
            GrabaCargaValor(direccion, &m.eventoInterrupcion, flujo) != 0 ||
            GrabaCargaValor(direccion, &m.flagsReactividad, flujo) != 0 ||
            GrabaCargaObjetoPorNombre(direccion, &m.posRecontinuar, flujo) != 0 ||
            GrabaCargaRefScript(direccion, &m.programa, flujo) != 0)
            return 1;
        m.terminado = terminadoMarco != 0;
        if (!m.variables) {
            m.variables = std::make_unique<VariablesScript>();
            m.variables->Inicializa(nullptr);
        }
        if (GrabaCargaVariables(direccion, *m.variables, m.programa, flujo) != 0) return 1;
    }
    if (GrabaCargaRefScript(direccion, &programa, flujo) != 0) return 1;
    uint32_t conInforme = 1;
    if (GrabaCargaValor(direccion, &conInforme, flujo) != 0) return 1;
    if (conInforme != 0) {
        if (GrabaCargaValor(direccion, &informe.disponible, flujo) != 0 ||
            GrabaCargaValor(direccion, &informe.idTerminado, flujo) != 0 ||
            GrabaCargaValor(direccion, &informe.idLanzado, flujo) != 0 ||
            GrabaCargaValor(direccion, &informe.reservado, flujo) != 0 ||
            GrabaCargaRefScript(direccion, &informe.programaActual, flujo) != 0 ||
            GrabaCargaRefScript(direccion, &informe.programaTerminado, flujo) != 0)
            return 1;
    }
    uint32_t conMiembro = 1;
    if (GrabaCargaValor(direccion, &conMiembro, flujo) != 0) return 1;
    if (conMiembro != 0 && miembro.Serializa(direccion, flujo) != 0) return 1;
    if (GrabaCargaVariables(direccion, *variables, programa, flujo) != 0) return 1;
    if (direccion == CARGA) {
        miembro.Resuelve();
        if (programa != nullptr && programa->GetInstruccion(pc) == nullptr) return 1;
        for (int32_t i = 0; i < profundidad; ++i)
            if (marcos[i].programa == nullptr || marcos[i].programa->GetInstruccion(marcos[i].pc) == nullptr) return 1;
        indiceVarPos = variables->BuscaIndice("PosRecontinuar");
        indiceVarEtiq = variables->BuscaIndice("EtiqRecontinuar");
    }
    return 0;
}

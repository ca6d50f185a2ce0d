#include "Juego/Script/DefScript.h"

#include <cstdio>
#include <cstring>

#include "Juego/Script/CriterioSeleccion.h"
#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/OperandosScript.h"
#include "Juego/Script/LectoresScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "Juego/Script/ValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "base/CompararTextos.h"
#include "data/BufferTexto.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

// A flow that loops over structural and control lines alone never reaches an instruction to run;
// the walk gives up after this many steps and stops at FIN.
constexpr int32_t MAX_PASOS_FLUJO = 1 << 16;

bool IsSeparador(const NodoDatos* nodo)
{
    const char* t = nodo != nullptr ? nodo->ValorTexto() : nullptr;
    return t != nullptr && nodo->GetNumHijos() == 0 && std::strcmp(t, "!") == 0;
}

// The compact text of a token (a word, or a group as written).
std::string TextoNodo(const NodoDatos* nodo)
{
    if (nodo == nullptr) return "";
    if (nodo->ValorTexto() != nullptr && nodo->GetNumHijos() == 0) return nodo->ValorTexto();
    BufferTexto b;
    nodo->Escribe(b);
    std::string texto = b.GetTexto() != nullptr ? b.GetTexto() : "";
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    return texto;
}

// The tokens of a line as written, one blank between them.
std::string TextoLinea(const NodoDatos* ordenes, int32_t primero, int32_t cuenta)
{
    std::string texto;
    for (int32_t t = 0; t < cuenta; ++t) {
        if (t > 0) texto += ' ';
        texto += TextoNodo(ordenes->GetHijoIndice(primero + t));
    }
    return texto;
}

}  // namespace

OperandoScript::OperandoScript() = default;
OperandoScript::~OperandoScript() = default;
OperandoScript::OperandoScript(OperandoScript&&) noexcept = default;
OperandoScript& OperandoScript::operator=(OperandoScript&&) noexcept = default;

DatoEtiqueta* OperandoScript::GetEtiqueta() const
{
    // The compiler sets the targets of the labels its own operands hold.
    const ValorScript* v = literal ? literal.get() : nullptr;
    if (expresion && expresion->GetForma() == ExpresionScript::FORMA_LITERAL) v = &expresion->GetLiteral();
    if (v == nullptr || v->GetTipo() != TDS_ETIQUETA) return nullptr;
    return static_cast<DatoEtiqueta*>(v->GetEscalar());
}

// The compiler's state while it reads ORDENES: the five structure stacks and the mark of an IF
// whose ELSE must come on the next line.
struct DefScript::Compilacion {
    std::vector<int32_t> pilaIf, pilaElse, pilaFor, pilaWhileDo, pilaDo;
    bool elseInmediato = false;
};

DefScript::DefScript() { TablaInstrucciones::Ordena(); }
DefScript::~DefScript() = default;

void DefScript::Libera()
{
    instrucciones.clear();
    criterio.reset();
    variables.reset();
}

int32_t DefScript::Falla(int32_t linea, const char* motivo, const std::string& detalle)
{
    char texto[512];
    if (linea >= 0)
        std::snprintf(texto, sizeof texto, "ERR: script %s, line %d: %s: %s\n", nombre, linea, motivo, detalle.c_str());
    else
        std::snprintf(texto, sizeof texto, "ERR: script %s: %s%s%s\n", nombre, motivo, detalle.empty() ? "" : ": ",
                      detalle.c_str());
    DiagnosticoScript("%s", texto);
    if (error.empty()) error = texto;
    return 1;
}

int32_t DefScript::Lee(const GrupoDeScript& g, const NodoDatos* nodo, int32_t indiceScript)
{
    Libera();
    compilado = false;
    simple = false;
    std::strcpy(nombre, " ");
    numParametros = 0;
    flagsReactividad = 0;
    flagsGrupoMuerte = 0;
    error.clear();
    grupo = g;
    indice = indiceScript;
    if (nodo == nullptr) return Falla(-1, "no definition", "");

    int32_t resultado = 0;
    if (const NodoDatos* n = nodo->GetHijo("NOMBRE")) {
        const char* texto = n->ValorTexto() != nullptr ? n->ValorTexto() : "";
        if (std::strlen(texto) >= TAM_NOMBRE_SCRIPT) return Falla(-1, "a name longer than 31 characters", texto);
        std::strcpy(nombre, texto);
        simple = nodo->GetBool("SIMPLE", true);
    }
    if (CriterioSeleccion::Lee(nodo, false, criterio, nombre, grupo.nombre) != 0)
        resultado = Falla(-1, "bad CRISELBI", TextoNodo(nodo->GetHijo("CRISELBI")));

    // Unknown flag names are left out; distractions are always attended.
    flagsReactividad = FLAGS_REACTIVIDAD_DEFECTO;
    const NodoDatos* flags = nodo->GetHijo("FLAGS_REACTIVIDAD");
    if (flags != nullptr && resultado == 0) {
        flagsReactividad = ATENDER_DISTRACCIONES;
        const int32_t n = flags->GetNumHijos();
        for (int32_t i = 0; i < n; ++i) {
            uint32_t bit = 0;
            if (LeeFlagsReactividad(flags->GetHijoIndice(i), bit) == 0) flagsReactividad |= bit;
        }
        if (n == 0 && flags->ValorTexto() != nullptr) {
            uint32_t bit = 0;
            if (LeeFlagsReactividad(flags, bit) == 0) flagsReactividad |= bit;
        }
    }

    if (!simple && resultado == 0) {
        variables = std::make_unique<VariablesScript>();
        variables->Inicializa(grupo.variables);
        if (const NodoDatos* p = nodo->GetHijo("PARAMETROS")) {
            if (variables->AnadeDeclaraciones(p) != 0) resultado = Falla(-1, "bad PARAMETROS", TextoNodo(p));
            numParametros = variables->GetCuenta();
        }
        const NodoDatos* implicitas = ArbolTextoFijo(VARIABLES_IMPLICITAS);
        if (resultado == 0 && (implicitas == nullptr || variables->AnadeDeclaraciones(implicitas) != 0))
            resultado = Falla(-1, "the implicit variables cannot be made", "");
        if (const NodoDatos* v = nodo->GetHijo("VARIABLES"); v != nullptr && resultado == 0)
            if (variables->AnadeDeclaraciones(v) != 0) resultado = Falla(-1, "bad VARIABLES", TextoNodo(v));
    }
    if (const NodoDatos* f = nodo->GetHijo("FLAGS_GRUPO_CUANDO_MIEMBRO_MUERE")) {
        char contexto[96];
        std::snprintf(contexto, sizeof contexto, "script %s", nombre);
        if (LeeFlagsGrupo(f, flagsGrupoMuerte, contexto, grupo.indice) != 0 && resultado == 0)
            resultado = Falla(-1, "bad FLAGS_GRUPO_CUANDO_MIEMBRO_MUERE", TextoNodo(f));
    }
    if (resultado != 0) return resultado;
    const NodoDatos* ordenes = nodo->GetHijo("ORDENES");
    if (ordenes == nullptr) return Falla(-1, "no ORDENES", "");
    if (CompilaOrdenes(ordenes) != 0) return 1;
    compilado = true;
    return 0;
}

int32_t DefScript::CompilaOrdenes(const NodoDatos* ordenes)
{
    const int32_t numTokens = ordenes->GetNumHijos();
    std::vector<int32_t> inicios;
    for (int32_t t = 0; t < numTokens; ++t)
        if (IsSeparador(ordenes->GetHijoIndice(t))) inicios.push_back(t);
    const int32_t n = static_cast<int32_t>(inicios.size());
    instrucciones.clear();
    instrucciones.resize(static_cast<size_t>(n) + 1);
    instrucciones.back().comando = TablaInstrucciones::GetInstruccion(INS_FIN);

    Compilacion c;
    int32_t resultado = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t primero = inicios[static_cast<size_t>(i)] + 1;
        const int32_t fin = i + 1 < n ? inicios[static_cast<size_t>(i) + 1] : numTokens;
        if (CompilaLinea(c, ordenes, primero, fin - primero, i) != 0 && resultado == 0) resultado = 1;
    }
    if (resultado != 0) return resultado;

    for (int32_t i = 0; i < n; ++i) {
        if (instrucciones[static_cast<size_t>(i)].comando->id != INS_ETIQUETA) continue;
        const char* nombreEtiqueta = TextoOperando(i, 0);
        if (BuscaEtiqueta(nombreEtiqueta) != i) return Falla(i + 1, "a label named twice", nombreEtiqueta);
    }
    for (int32_t i = 0; i < n; ++i)
        if (instrucciones[static_cast<size_t>(i)].comando->id == INS_ETIQUETA &&
            IgualesSinMayusculas(TextoOperando(i, 0), ETIQUETA_NULA))
            return Falla(i + 1, "a label line may not be named", ETIQUETA_NULA);
    if (ResuelveEtiquetas() != 0) return 1;
    const struct {
        const std::vector<int32_t>& pila;
        const char* nombre;
    } pilas[] = {
        {c.pilaIf, "IF"}, {c.pilaElse, "ELSE"}, {c.pilaFor, "FOR"}, {c.pilaWhileDo, "WHILE_DO"}, {c.pilaDo, "DO"}};
    for (const auto& p : pilas)
        if (!p.pila.empty()) return Falla(p.pila.back() + 1, "a structure left open", p.nombre);
    return 0;
}

int32_t DefScript::CompilaLinea(Compilacion& c, const NodoDatos* ordenes, int32_t primero, int32_t cuenta, int32_t i)
{
    // The line as written, for the messages only.
    const auto texto = [&] { return TextoLinea(ordenes, primero, cuenta); };
    const int32_t linea = i + 1;
    const char* palabra = cuenta > 0 ? ordenes->GetHijoIndice(primero)->ValorTexto() : nullptr;
    const DescriptorInstruccion* d = palabra != nullptr ? TablaInstrucciones::Busca(palabra) : nullptr;
    if (d == nullptr) return Falla(linea, "unknown keyword", texto());
    const int32_t k = cuenta - 1;
    if (d->conExpresion) {
        if (simple) return Falla(linea, "an expression command in a simple script", texto());
        if (k == 0) return Falla(linea, "an expression command without operands", texto());
        const int32_t tipo = GetTipoExpresion(ordenes->GetHijoIndice(primero + 1), variables.get());
        d = TablaInstrucciones::BuscaVariante(d->id, tipo, k);
        if (d == nullptr) return Falla(linea, "no form of the command takes these operands", texto());
    }
    if (simple && (d->id == INS_FOR || d->id == INS_NEXT))
        return Falla(linea, "FOR and NEXT need variables: not in a simple script", texto());
    const AridadScript& a = d->aridad;
    if (k > a.numOperandos || k < a.numOperandos - a.numOpcionales) return Falla(linea, "wrong operand count", texto());

    InstruccionScript& ins = instrucciones[static_cast<size_t>(i)];
    ins.comando = d;
    ins.operandos.clear();
    ins.operandos.resize(static_cast<size_t>(a.numOperandos));
    const NodoDatos* defectos = k < a.numOperandos && a.porDefecto != nullptr ? ArbolTextoFijo(a.porDefecto) : nullptr;
    if (k < a.numOperandos && defectos == nullptr)
        return Falla(linea, "the command's defaults cannot be read", texto());
    for (int32_t n = 0; n < a.numOperandos; ++n) {
        const NodoDatos* nodo = n < k ? ordenes->GetHijoIndice(primero + 1 + n)
                                      : defectos->GetHijoIndice(n - (a.numOperandos - a.numOpcionales));
        if (nodo == nullptr) return Falla(linea, "the command's defaults are short", texto());
        if (LeeOperando(nodo, a.tipos[n], n, *d, linea, ins.operandos[static_cast<size_t>(n)]) != 0)
            return Falla(linea, "an operand of the wrong kind", texto());
    }
    if (d->estructura) return CompilaEstructura(c, i, ordenes, primero, cuenta);
    return 0;
}

int32_t DefScript::LeeOperando(const NodoDatos* nodo, int32_t tipo, int32_t n, const DescriptorInstruccion& d,
                               int32_t linea, OperandoScript& salida)
{
    salida.texto = TextoNodo(nodo);
    ContextoScript contexto;
    contexto.script = nombre;
    contexto.grupo = grupo.nombre != nullptr ? grupo.nombre : "";
    contexto.linea = linea;
    const PalabrasBool& palabras = d.aridad.palabrasBool[n];
    if (!simple) {
        salida.expresion = std::make_unique<ExpresionScript>();
        return salida.expresion->Lee(nodo, tipo, variables.get(), contexto, palabras);
    }
    salida.literal = std::make_unique<ValorScript>();
    if (salida.literal->SetTipo(tipo) != 0) return 1;
    if (TipoDatoScript* escalar = salida.literal->GetEscalar()) return escalar->Lee(nodo, contexto, palabras);
    if (ListaValoresScript* lista = salida.literal->GetLista()) return lista->Lee(nodo, contexto, palabras);
    return 1;
}

DatoEtiqueta* DefScript::Etiqueta(int32_t i, int32_t n) const
{
    const InstruccionScript* ins = GetInstruccion(i);
    if (ins == nullptr || n < 0 || n >= static_cast<int32_t>(ins->operandos.size())) return nullptr;
    return ins->operandos[static_cast<size_t>(n)].GetEtiqueta();
}

const char* DefScript::TextoOperando(int32_t i, int32_t n) const
{
    const InstruccionScript* ins = GetInstruccion(i);
    if (ins == nullptr || n < 0 || n >= static_cast<int32_t>(ins->operandos.size())) return "";
    return ins->operandos[static_cast<size_t>(n)].texto.c_str();
}

int32_t DefScript::CompilaEstructura(Compilacion& c, int32_t i, const NodoDatos* ordenes, int32_t primero,
                                     int32_t cuenta)
{
    const auto texto = [&] { return TextoLinea(ordenes, primero, cuenta); };
    const int32_t linea = i + 1;
    auto ponDestino = [&](int32_t linea2, int32_t operando, int32_t destino) {
        if (DatoEtiqueta* e = Etiqueta(linea2, operando)) e->destino = destino;
    };
    switch (instrucciones[static_cast<size_t>(i)].comando->id) {
    case INS_IF: {
        const std::string w1 = TextoOperando(i, 1), w2 = TextoOperando(i, 3);
        if ((w1 != "GOTO" && w1 != "NOGOTO") || (w2 != "ELSE" && w2 != "NOELSE" && w2 != "ENDIF"))
            return Falla(linea, "IF takes GOTO or NOGOTO, then ELSE, NOELSE or ENDIF", texto());
        if (static_cast<int32_t>(c.pilaIf.size()) >= MAX_ANIDAMIENTO)
            return Falla(linea, "IF blocks nested more than 10 deep", texto());
        if (w1 == "NOGOTO") {
            ponDestino(i, 2, i + 1);
            c.pilaIf.push_back(i);
        } else if (w2 == "ENDIF") {
            ponDestino(i, 4, i + 1);
        } else if (w2 == "NOELSE") {
            c.pilaIf.push_back(i);
            c.elseInmediato = true;
        }
        return 0;
    }
    case INS_ELSE:
        if (c.pilaIf.empty()) return Falla(linea, "ELSE without IF", texto());
        if (c.elseInmediato && c.pilaIf.back() != i - 1)
            return Falla(linea, "ELSE must follow its IF ... GOTO ... NOELSE line", texto());
        if (static_cast<int32_t>(c.pilaElse.size()) >= MAX_ANIDAMIENTO)
            return Falla(linea, "ELSE blocks nested more than 10 deep", texto());
        ponDestino(c.pilaIf.back(), 4, i + 1);
        c.pilaElse.push_back(i);
        c.elseInmediato = false;
        return 0;
    case INS_ENDIF:
        if (c.pilaIf.empty()) return Falla(linea, "ENDIF without IF", texto());
        if (!c.pilaElse.empty() && c.pilaElse.back() > c.pilaIf.back()) {
            ponDestino(c.pilaElse.back(), 0, i + 1);
            c.pilaElse.pop_back();
        } else {
            ponDestino(c.pilaIf.back(), 4, i + 1);
        }
        c.pilaIf.pop_back();
        return 0;
    case INS_FOR:
        if (std::strcmp(TextoOperando(i, 2), "TO") != 0) return Falla(linea, "FOR takes TO", texto());
        if (static_cast<int32_t>(c.pilaFor.size()) >= MAX_ANIDAMIENTO)
            return Falla(linea, "FOR loops nested more than 10 deep", texto());
        c.pilaFor.push_back(i);
        return 0;
    case INS_NEXT:
        if (c.pilaFor.empty()) return Falla(linea, "NEXT without FOR", texto());
        ponDestino(i, 0, c.pilaFor.back());
        ponDestino(c.pilaFor.back(), 4, i + 1);
        c.pilaFor.pop_back();
        return 0;
    case INS_WHILE_DO:
        if (static_cast<int32_t>(c.pilaWhileDo.size()) >= MAX_ANIDAMIENTO)
            return Falla(linea, "WHILE_DO loops nested more than 10 deep", texto());
        c.pilaWhileDo.push_back(i);
        return 0;
    case INS_END_WHILE_DO:
        if (c.pilaWhileDo.empty()) return Falla(linea, "END_WHILE_DO without WHILE_DO", texto());
        ponDestino(c.pilaWhileDo.back(), 1, i + 1);
        ponDestino(i, 0, c.pilaWhileDo.back());
        c.pilaWhileDo.pop_back();
        return 0;
    case INS_DO:
        if (static_cast<int32_t>(c.pilaDo.size()) >= MAX_ANIDAMIENTO)
            return Falla(linea, "DO loops nested more than 10 deep", texto());
        c.pilaDo.push_back(i);
        return 0;
    case INS_WHILE:
        if (c.pilaDo.empty()) return Falla(linea, "WHILE without DO", texto());
        ponDestino(i, 1, c.pilaDo.back() + 1);
        c.pilaDo.pop_back();
        return 0;
    default: return 0;
    }
}

int32_t DefScript::ResuelveEtiquetas()
{
    const int32_t n = GetNumInstrucciones();
    for (int32_t i = 0; i < n; ++i) {
        const InstruccionScript& ins = instrucciones[static_cast<size_t>(i)];
        if (ins.comando->id == INS_ETIQUETA) continue;
        for (const OperandoScript& o : ins.operandos) {
            DatoEtiqueta* e = o.GetEtiqueta();
            if (e == nullptr || IgualesSinMayusculas(e->nombre, ETIQUETA_NULA)) continue;
            e->destino = BuscaEtiqueta(e->nombre);
            if (e->destino < 0) return Falla(i + 1, "a label that is no line of this script", e->nombre);
        }
    }
    return 0;
}

int32_t DefScript::BuscaEtiqueta(const char* buscado) const
{
    if (buscado == nullptr) return -1;
    for (int32_t i = 0; i < GetNumInstrucciones(); ++i) {
        const InstruccionScript& ins = instrucciones[static_cast<size_t>(i)];
        if (ins.comando != nullptr && ins.comando->id == INS_ETIQUETA && !ins.operandos.empty()) {
            const DatoEtiqueta* e = ins.operandos[0].GetEtiqueta();
            const char* nombreLinea = e != nullptr ? e->nombre : ins.operandos[0].texto.c_str();
            if (IgualesSinMayusculas(nombreLinea, buscado)) return i;
        }
    }
    return -1;
}

const InstruccionScript* DefScript::GetInstruccion(int32_t i) const
{
    return i >= 0 && i < GetNumInstrucciones() ? &instrucciones[static_cast<size_t>(i)] : nullptr;
}

bool DefScript::IsFin(int32_t i) const
{
    const InstruccionScript* ins = GetInstruccion(i);
    return ins != nullptr && ins->comando != nullptr && ins->comando->id == INS_FIN;
}

bool DefScript::IsReanudable(int32_t i) const
{
    const InstruccionScript* ins = GetInstruccion(i);
    return ins != nullptr && ins->comando != nullptr && ins->comando->reejecutar;
}

ValorScript* DefScript::GetOperando(int32_t i, int32_t n, VariablesScript* vars) const
{
    const InstruccionScript* ins = GetInstruccion(i);
    if (ins == nullptr || n < 0 || n >= static_cast<int32_t>(ins->operandos.size())) return nullptr;
    const OperandoScript& o = ins->operandos[static_cast<size_t>(n)];
    if (o.literal) return o.literal.get();
    return o.expresion ? o.expresion->Evalua(vars) : nullptr;
}

int32_t DefScript::EvaluaFlujo(int32_t i, VariablesScript* vars) const
{
    const InstruccionScript* ins = GetInstruccion(i);
    if (ins == nullptr || ins->comando == nullptr) return i;
    auto destino = [&](int32_t linea, int32_t n) {
        const DatoEtiqueta* e = Etiqueta(linea, n);
        return e != nullptr && e->destino >= 0 ? e->destino : linea + 1;
    };
    auto cierto = [&](int32_t n) {
        const ValorScript* v = GetOperando(i, n, vars);
        return v != nullptr && v->IsVerdadero();
    };
    switch (ins->comando->id) {
    case INS_IF: return cierto(0) ? destino(i, 2) : destino(i, 4);
    case INS_GOTO:
    case INS_ELSE:
    case INS_END_WHILE_DO: return destino(i, 0);
    case INS_FOR: {
        const OperandoScript& var = ins->operandos[0];
        const ValorScript* inicio = GetOperando(i, 1, vars);
        if (var.expresion && inicio != nullptr) var.expresion->Asigna(*inicio, vars);
        const ValorScript* actual = GetOperando(i, 0, vars);
        const ValorScript* fin = GetOperando(i, 3, vars);
        if (actual == nullptr || fin == nullptr) return destino(i, 4);
        return !fin->IsMenor(*actual) ? i + 1 : destino(i, 4);
    }
    case INS_NEXT: {
        const int32_t bucle = destino(i, 0);
        ValorScript* actual = GetOperando(bucle, 0, vars);
        const ValorScript* fin = GetOperando(bucle, 3, vars);
        if (actual == nullptr || fin == nullptr) return i + 1;
        actual->SumaEntero(1);
        return fin->IsMenor(*actual) ? i + 1 : bucle + 1;
    }
    case INS_WHILE_DO: return cierto(0) ? i + 1 : destino(i, 1);
    case INS_WHILE: return cierto(0) ? destino(i, 1) : i + 1;
    default: return i;
    }
}

int32_t DefScript::SiguienteComando(int32_t i, VariablesScript* vars, bool desde) const
{
    const int32_t n = GetNumInstrucciones();
    if (n == 0) return 0;
    int32_t j = desde ? i : i + 1;
    for (int32_t pasos = 0; pasos < MAX_PASOS_FLUJO; ++pasos) {
        if (j < 0 || j >= n) j = 0;
        const DescriptorInstruccion* d = instrucciones[static_cast<size_t>(j)].comando;
        if (d == nullptr || d->id == INS_FIN) return j;
        if (d->categoria == CAT_ESTRUCTURA)
            ++j;
        else if (d->categoria == CAT_CONTROL)
            j = EvaluaFlujo(j, vars);
        else
            return j;
    }
    return n - 1;
}

int32_t DefScript::Resuelve()
{
    int32_t resultado = criterio ? criterio->Resuelve() : 0;
    for (InstruccionScript& ins : instrucciones)
        for (OperandoScript& o : ins.operandos) {
            const int32_t r = o.literal ? o.literal->Resuelve() : (o.expresion ? o.expresion->Resuelve() : 0);
            if (resultado == 0) resultado = r;
        }
    return resultado;
}

std::string DefScript::Listado() const
{
    std::string s;
    char linea[64];
    for (int32_t i = 0; i < GetNumInstrucciones(); ++i) {
        const InstruccionScript& ins = instrucciones[static_cast<size_t>(i)];
        std::snprintf(linea, sizeof linea, "%3d %s", i, ins.comando != nullptr ? ins.comando->palabra : "?");
        s += linea;
        for (const OperandoScript& o : ins.operandos) {
            s += ' ';
            s += o.texto;
            const DatoEtiqueta* e = o.GetEtiqueta();
            if (e != nullptr && ins.comando != nullptr && ins.comando->id != INS_ETIQUETA) {
                std::snprintf(linea, sizeof linea, "@%d", e->destino);
                s += linea;
            }
        }
        s += '\n';
    }
    return s;
}

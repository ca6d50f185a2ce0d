#include "Juego/Script/ListaGruposScript.h"

#include <cstring>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/OperadoresScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/ValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The list whose groups are being read: their conditions and flags name groups of it.
ListaGruposScript* s_enLectura = nullptr;

ListaGruposScript* ListaActiva() { return s_enLectura ? s_enLectura : GetEntornoScript().GetGruposScript(); }

class ServiciosGrupos : public ServiciosScript {
public:
    int32_t BuscaGrupoScript(const char* nombre) override
    {
        int32_t indice = -1;
        if (ListaGruposScript* l = ListaActiva()) l->BuscaGrupo(nombre, &indice);
        return indice;
    }
    uint32_t GetEstadoPublicoGrupo(int32_t grupo) override
    {
        ListaGruposScript* l = ListaActiva();
        GrupoScript* g = l != nullptr ? l->GetGrupo(grupo) : nullptr;
        return g != nullptr ? g->GetEstadoPublico() : 0;
    }
    uint32_t GetFlagConfigurableGrupo(int32_t grupo, const char* nombre) override
    {
        ListaGruposScript* l = ListaActiva();
        GrupoScript* g = l != nullptr ? l->GetGrupo(grupo) : nullptr;
        return g != nullptr ? g->GetFlagConfigurable(nombre) : 0;
    }
    int32_t GetNumGruposScript() override
    {
        ListaGruposScript* l = ListaActiva();
        return l != nullptr ? l->GetNumGrupos() : 0;
    }
    ListaMiembros* GetMiembrosGrupoScript(int32_t grupo) override
    {
        ListaGruposScript* l = ListaActiva();
        GrupoScript* g = l != nullptr ? l->GetGrupo(grupo) : nullptr;
        return g != nullptr ? &g->GetMiembros() : nullptr;
    }
    int32_t BuscaScriptGrupo(int32_t grupo, const char* nombre) override
    {
        ListaGruposScript* l = ListaActiva();
        GrupoScript* g = l != nullptr ? l->GetGrupo(grupo) : nullptr;
        return g != nullptr && nombre != nullptr ? g->BuscaScript(nombre) : -1;
    }
};

struct EnLectura {
    explicit EnLectura(ListaGruposScript* l) : anterior(s_enLectura) { s_enLectura = l; }
    ~EnLectura() { s_enLectura = anterior; }
    ListaGruposScript* anterior;
};

}  // namespace

ServiciosScript& GetServiciosGruposScript()
{
    static ServiciosGrupos servicios;
    return servicios;
}

ListaGruposScript::ListaGruposScript() = default;
ListaGruposScript::~ListaGruposScript() { Libera(); }

void ListaGruposScript::Libera()
{
    grupos.clear();
    variables.reset();
    varEventos.clear();
    numGrupos = 0;
    cargada = false;
}

int32_t ListaGruposScript::Falla()
{
    fallida = true;
    numGrupos = 0;
    grupos.clear();
    return 1;
}

int32_t ListaGruposScript::Carga(const NodoDatos* nodo)
{
    OperadoresScript::Ordena();
    if (Lee(nodo, 0) != 0) return Falla();
    Revincula();
    RegistraEventos();
    return 0;
}

int32_t ListaGruposScript::Lee(const NodoDatos* nodo, int32_t fase)
{
    if (cargada) Libera();
    cargada = false;
    fallida = false;
    numGrupos = 0;
    varEventos.clear();
    EnLectura enLectura(this);
    const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("LISTA_GRUPOS") : nullptr;
    if (nodo != nullptr && nodo->GetHijo("DESACTIVAR_GRUPOS") == nullptr && lista != nullptr) {
        variables = std::make_unique<VariablesScript>();
        variables->Inicializa(nullptr);
        if (variables->Lee(nodo, false, nullptr, false) != 0) {
            DiagnosticoScript("ERR: the script groups' VARIABLES do not read\n");
            return Falla();
        }
        const int32_t n = lista->GetNumHijos();
        for (int32_t i = 0; i < n; ++i) grupos.push_back(std::make_unique<GrupoScript>());
        numGrupos = n;
        for (int32_t i = 0; i < n; ++i)
            if (grupos[static_cast<size_t>(i)]->LeeNombre(lista->GetHijoIndice(i), i, variables.get()) != 0)
                return Falla();
        for (int32_t i = 0; i < n; ++i)
            if (grupos[static_cast<size_t>(i)]->LeeResto(lista->GetHijoIndice(i), fase, this) != 0) return Falla();
        if (fase == 0 && LeeVarEventos(nodo->GetHijo("VAR_EVENTOS")) != 0) return Falla();
    }
    if (IsNombreRepetido()) {
        DiagnosticoScript("ERR: two script groups have the same name\n");
        return Falla();
    }
    cargada = true;
    return 0;
}

int32_t ListaGruposScript::LeeVarEventos(const NodoDatos* nodo)
{
    if (nodo == nullptr || nodo->GetNumHijos() == 0 || !variables) return 0;
    for (int32_t i = 0; i < nodo->GetNumHijos(); ++i) {
        const NodoDatos* par = nodo->GetHijoIndice(i);
        const NodoDatos* a = par != nullptr ? par->GetHijoIndice(0) : nullptr;
        const NodoDatos* b = par != nullptr ? par->GetHijoIndice(1) : nullptr;
        if (a == nullptr || b == nullptr || a->ValorTexto() == nullptr || b->ValorTexto() == nullptr) {
            DiagnosticoScript("ERR: a VAR_EVENTOS entry is not a pair of an event and a variable\n");
            return 1;
        }
        VarEvento v;
        v.evento = CodigoCuatroLetras(a->ValorTexto());
        v.variable = variables->BuscaIndice(b->ValorTexto());
        if (v.variable < 0 || v.variable >= variables->GetCuenta()) continue;
        ValorScript* valor = variables->GetValor(v.variable);
        if (valor == nullptr || valor->GetTipo() != TDS_BOOL) continue;
        static_cast<DatoBool*>(valor->GetEscalar())->valor = false;
        varEventos.push_back(v);
    }
    return 0;
}

void ListaGruposScript::Revincula()
{
    for (auto& g : grupos) g->Comprueba();
    if (variables) variables->Resuelve();
}

void ListaGruposScript::RegistraEventos()
{
    for (auto& g : grupos) g->RegistraEventos();
}

bool ListaGruposScript::IsNombreRepetido() const
{
    for (size_t i = 0; i < grupos.size(); ++i)
        for (size_t j = i + 1; j < grupos.size(); ++j)
            if (IgualesSinMayusculas(grupos[i]->GetNombre(), grupos[j]->GetNombre())) return true;
    return false;
}

std::string ListaGruposScript::Listado() const
{
    std::string s;
    for (int32_t i = 0; i < numGrupos; ++i) {
        const GrupoScript& g = *grupos[static_cast<size_t>(i)];
        s += "GROUP ";
        s += g.GetNombre();
        s += " (" + std::to_string(g.GetMiembros().GetCuenta()) + " members)\n";
        for (int32_t k = 0; k < g.GetNumScripts(); ++k) {
            const DefScript* def = g.GetScript(k);
            s += "SCRIPT ";
            s += def->GetNombre();
            s += def->IsSimple() ? " simple\n" : "\n";
            s += def->Listado();
        }
    }
    return s;
}

void ListaGruposScript::Actualiza()
{
    for (int32_t i = 0; i < numGrupos; ++i)
        if (grupos[static_cast<size_t>(i)]->IsInicializado()) grupos[static_cast<size_t>(i)]->Actualiza();
}

void ListaGruposScript::NotificaEvento(uint32_t evento)
{
    for (const VarEvento& v : varEventos) {
        if (v.evento != evento) continue;
        ValorScript* valor = variables ? variables->GetValor(v.variable) : nullptr;
        if (valor != nullptr && valor->GetTipo() == TDS_BOOL) static_cast<DatoBool*>(valor->GetEscalar())->valor = true;
    }
}

GrupoScript* ListaGruposScript::BuscaGrupo(const char* nombre, int32_t* indice) const
{
    if (indice != nullptr) *indice = -1;
    if (nombre == nullptr) return nullptr;
    for (int32_t i = 0; i < numGrupos; ++i)
        if (IgualesSinMayusculas(grupos[static_cast<size_t>(i)]->GetNombre(), nombre)) {
            if (indice != nullptr) *indice = i;
            return grupos[static_cast<size_t>(i)].get();
        }
    return nullptr;
}

GrupoScript* ListaGruposScript::GetGrupo(int32_t indice) const
{
    return indice >= 0 && indice < numGrupos ? grupos[static_cast<size_t>(indice)].get() : nullptr;
}

GrupoScript* ListaGruposScript::BuscaGrupoDeBicho(const Bicho* bicho, int32_t* indice) const
{
    if (indice != nullptr) *indice = -1;
    for (int32_t i = 0; i < numGrupos; ++i)
        if (grupos[static_cast<size_t>(i)]->ContieneBicho(bicho)) {
            if (indice != nullptr) *indice = i;
            return grupos[static_cast<size_t>(i)].get();
        }
    return nullptr;
}

GrupoScript* ListaGruposScript::BuscaGrupoDeMiembro(const MiembroScript& miembro, int32_t* indice) const
{
    if (indice != nullptr) *indice = -1;
    for (int32_t i = 0; i < numGrupos; ++i)
        if (grupos[static_cast<size_t>(i)]->ContieneMiembro(miembro)) {
            if (indice != nullptr) *indice = i;
            return grupos[static_cast<size_t>(i)].get();
        }
    return nullptr;
}

void ListaGruposScript::MueveBicho(Bicho* bicho, const char* nombre)
{
    if (GrupoScript* origen = BuscaGrupoDeBicho(bicho, nullptr)) origen->QuitaMiembro(bicho);
    if (GrupoScript* destino = BuscaGrupo(nombre, nullptr)) destino->AnadeMiembro(bicho);
}

void ListaGruposScript::TraspasaMiembros(const char* destino, const char* origen)
{
    GrupoScript* a = BuscaGrupo(destino, nullptr);
    GrupoScript* de = BuscaGrupo(origen, nullptr);
    if (a == nullptr || de == nullptr) return;
    ListaMiembros& m = de->GetMiembros();
    for (int32_t i = m.GetCuenta() - 1; i >= 0; --i) {
        RegistroMiembro* r = m.Get(i);
        if (r == nullptr || !r->IsOperativo() || r->GetBicho() == nullptr) continue;
        Bicho* b = r->GetBicho();
        de->QuitaMiembro(b);
        a->AnadeMiembro(b);
    }
}

int32_t ListaGruposScript::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = numGrupos;
    if (GrabaCargaValor(direccion, &n, flujo) != 0) return 1;
    if (direccion == CARGA && n != numGrupos) return 1;
    if (numGrupos > 0) {
        bool valido = variables && variables->IsValido();
        int32_t cuenta = variables ? variables->GetCuenta() : 0;
        if (GrabaCargaValor(direccion, &valido, flujo) != 0 || GrabaCargaValor(direccion, &cuenta, flujo) != 0)
            return 1;
        if (!variables || (direccion == CARGA && cuenta != variables->GetCuenta())) return 1;
        if (variables->Serializa(direccion, flujo) != 0) return 1;
    }
    for (int32_t i = 0; i < numGrupos; ++i) {
        GrupoScript& g = *grupos[static_cast<size_t>(i)];
        if (g.GrabaCargaCabecera(direccion, flujo) != 0 || g.GrabaCarga(direccion, flujo) != 0) return 1;
        if (direccion == CARGA && g.GetVariables() != nullptr) g.GetVariables()->SetPadre(variables.get());
    }
    return 0;
}

#include "Juego/Script/CriterioSeleccion.h"

#include <cstring>

#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Script/LectoresScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"

CriterioSeleccion CriterioSeleccionDefecto;

namespace {

const char* const kPalabrasTipo[CriterioSeleccion::NUM_TIPOS] = {
    "CUALQUIERA",     "BICHO", "MIEMBRO", "CON_ACTITUD", "CON_SCRIPT", "MAS_CERCANO_A_MI", "BICHO_MAS_CERCANO_A_POS",
    "OCUPA_POSPREDEF"};

struct PalabraFlag {
    const char* palabra;
    uint32_t bit;
    bool pone;
};
const PalabraFlag kPalabrasFlag[] = {
    {"DISPONIBLES", CriterioSeleccion::FLAG_DISPONIBLES, true},
    {"SINSCRIPT", CriterioSeleccion::FLAG_SINSCRIPT, true},
    {"INVERTIR", CriterioSeleccion::FLAG_INVERTIR, true},
    {"O_SINSCRIPT", CriterioSeleccion::FLAG_O_SINSCRIPT, true},
    {"CLEAR_DISPONIBLES", CriterioSeleccion::FLAG_DISPONIBLES, false},
    {"CLEAR_SINSCRIPT", CriterioSeleccion::FLAG_SINSCRIPT, false},
};

// The items of a criterion: the node's children, or the node itself when it is a single word.
class Items {
public:
    explicit Items(const NodoDatos* n) : nodo(n)
    {
        cuenta = nodo == nullptr ? 0 : nodo->GetNumHijos();
        if (cuenta == 0 && nodo != nullptr && nodo->ValorTexto() != nullptr) {
            cuenta = 1;
            solo = true;
        }
    }
    int32_t GetCuenta() const { return cuenta; }
    const NodoDatos* Get(int32_t i) const
    {
        if (i < 0 || i >= cuenta) return nullptr;
        return solo ? nodo : nodo->GetHijoIndice(i);
    }
    const char* Texto(int32_t i) const
    {
        const NodoDatos* h = Get(i);
        return h != nullptr ? h->ValorTexto() : nullptr;
    }
    bool Es(int32_t i, const char* palabra) const
    {
        const char* t = Texto(i);
        return t != nullptr && IgualesSinMayusculas(t, palabra);
    }

private:
    const NodoDatos* nodo;
    int32_t cuenta = 0;
    bool solo = false;
};

void CopiaNombre32(char* destino, const char* texto)
{
    std::memset(destino, 0, TAM_NOMBRE_SCRIPT);
    if (texto != nullptr) std::memcpy(destino, texto, strnlen(texto, TAM_NOMBRE_SCRIPT - 1));
}

int32_t Falla(const char* motivo, const char* dato, const char* script, const char* grupo)
{
    DiagnosticoScript("ERR: CRISELBI: %s: %s (Script: %s, GrupoScript: %s)\n", motivo, dato != nullptr ? dato : "",
                      script != nullptr ? script : "", grupo != nullptr ? grupo : "");
    return 1;
}

std::unique_ptr<CriterioSeleccion> CreaDeTipo(int32_t tipo)
{
    switch (tipo) {
    case CriterioSeleccion::TIPO_BICHO: return std::make_unique<CriterioBicho>();
    case CriterioSeleccion::TIPO_MIEMBRO: return std::make_unique<CriterioMiembro>();
    case CriterioSeleccion::TIPO_CON_ACTITUD: return std::make_unique<CriterioConActitud>();
    case CriterioSeleccion::TIPO_CON_SCRIPT: return std::make_unique<CriterioConScript>();
    case CriterioSeleccion::TIPO_BICHO_MAS_CERCANO_A_POS: return std::make_unique<CriterioCercanoAPos>();
    case CriterioSeleccion::TIPO_OCUPA_POSPREDEF: return std::make_unique<CriterioPosPredef>();
    default: return std::make_unique<CriterioSeleccion>(tipo);
    }
}

// Reads the kind's data item into the criterion: 0, or 1 when a required item is missing or
// does not read. `leido` tells whether the item was taken.
int32_t LeeDato(CriterioSeleccion& c, const Items& items, int32_t i, bool& leido, const char* script, const char* grupo)
{
    leido = false;
    const NodoDatos* dato = items.Get(i);
    const char* texto = items.Texto(i);
    // The attitude and the script name are optional: a criterion may go straight to its count
    // and flags.
    const bool opcional = c.Tipo == CriterioSeleccion::TIPO_CON_ACTITUD || c.Tipo == CriterioSeleccion::TIPO_CON_SCRIPT;
    if (c.Tipo == CriterioSeleccion::TIPO_CUALQUIERA || c.Tipo == CriterioSeleccion::TIPO_MAS_CERCANO_A_MI) return 0;
    if (opcional && (dato == nullptr || items.Es(i, "CANT") || items.Es(i, "FLAGS"))) return 0;
    if (dato == nullptr)
        return Falla("the kind's data is missing", CriterioSeleccion::GetPalabraTipo(c.Tipo), script, grupo);
    leido = true;
    switch (c.Tipo) {
    case CriterioSeleccion::TIPO_BICHO: CopiaNombre32(static_cast<CriterioBicho&>(c).nombre, texto); return 0;
    case CriterioSeleccion::TIPO_MIEMBRO: static_cast<CriterioMiembro&>(c).miembro.SetNombre(texto); return 0;
    case CriterioSeleccion::TIPO_CON_ACTITUD: static_cast<CriterioConActitud&>(c).actitud = dato->ValorInt(); return 0;
    case CriterioSeleccion::TIPO_CON_SCRIPT: CopiaNombre32(static_cast<CriterioConScript&>(c).script, texto); return 0;
    case CriterioSeleccion::TIPO_BICHO_MAS_CERCANO_A_POS:
        if (LeePosicionEscenario(dato, true, static_cast<CriterioCercanoAPos&>(c).posicion, true) != 0)
            return Falla("the position does not read", texto, script, grupo);
        return 0;
    case CriterioSeleccion::TIPO_OCUPA_POSPREDEF: {
        std::vector<Posicion*> leidas;
        auto& posiciones = static_cast<CriterioPosPredef&>(c).posiciones;
        posiciones.clear();
        if (LeePosicionesPredef(dato, true, leidas) != 0)
            return Falla("a name that is no predefined position", texto, script, grupo);
        for (Posicion* p : leidas) {
            auto* nombrada = dynamic_cast<PosicionNombrada*>(p);
            if (nombrada == nullptr) {
                posiciones.clear();
                return Falla("a name that is no predefined position", p->nombre, script, grupo);
            }
            posiciones.push_back(nombrada);
        }
        return 0;
    }
    default: leido = false; return 0;
    }
}

// The flag words of the node (a group, or one word), applied in order.
int32_t LeeFlags(CriterioSeleccion& c, const NodoDatos* nodo, const char* script, const char* grupo)
{
    const Items palabras(nodo);
    int32_t resultado = 0;
    for (int32_t i = 0; i < palabras.GetCuenta(); ++i) {
        const PalabraFlag* encontrada = nullptr;
        for (const PalabraFlag& f : kPalabrasFlag)
            if (palabras.Es(i, f.palabra)) encontrada = &f;
        if (encontrada == nullptr) {
            resultado = Falla("an unknown flag word", palabras.Texto(i), script, grupo);
            continue;
        }
        if (encontrada->pone)
            c.Flags |= encontrada->bit;
        else
            c.Flags &= ~encontrada->bit;
    }
    return resultado;
}

}  // namespace

CriterioSeleccion::CriterioSeleccion(int32_t tipo) : Tipo(tipo), Flags(GetFlagsIniciales(tipo)) {}

uint32_t CriterioSeleccion::GetFlagsIniciales(int32_t tipo)
{
    return tipo == TIPO_CON_SCRIPT ? FLAG_SALTA_INACTIVOS | FLAG_DISPONIBLES : FLAG_SALTA_INACTIVOS;
}

int32_t CriterioSeleccion::GetTipoDePalabra(const char* palabra)
{
    if (palabra == nullptr) return -1;
    for (int32_t t = 0; t < NUM_TIPOS; ++t)
        if (IgualesSinMayusculas(palabra, kPalabrasTipo[t])) return t;
    return -1;
}

const char* CriterioSeleccion::GetPalabraTipo(int32_t tipo)
{
    return tipo >= 0 && tipo < NUM_TIPOS ? kPalabrasTipo[tipo] : "DESCONOCIDO";
}

int32_t CriterioSeleccion::Lee(const NodoDatos* nodo, bool directo, std::unique_ptr<CriterioSeleccion>& criterio,
                               const char* script, const char* grupo)
{
    criterio.reset();
    if (nodo != nullptr && !directo) {
        nodo = nodo->GetHijo("CRISELBI");
        if (nodo == nullptr) return 0;
    }
    const Items items(nodo);
    if (items.GetCuenta() == 0) return Falla("no kind", "", script, grupo);
    const int32_t tipo = GetTipoDePalabra(items.Texto(0));
    if (tipo < 0) return Falla("an unknown kind", items.Texto(0), script, grupo);
    criterio = CreaDeTipo(tipo);
    CriterioSeleccion& c = *criterio;

    int32_t i = 1;
    bool leido = false;
    int32_t resultado = LeeDato(c, items, i, leido, script, grupo);
    // The count and the flags may follow the data item.
    if (leido) ++i;
    if (items.Es(i, "CANT")) {
        const NodoDatos* cantidad = items.Get(i + 1);
        if (cantidad == nullptr) return Falla("CANT without its count", "", script, grupo);
        c.Cantidad = items.Es(i + 1, "TODOS") ? CANTIDAD_TODOS : cantidad->ValorInt();
        i += 2;
    }
    if (items.Es(i, "FLAGS")) {
        const NodoDatos* flags = items.Get(i + 1);
        if (flags == nullptr) return Falla("FLAGS without its words", "", script, grupo);
        if (LeeFlags(c, flags, script, grupo) != 0) resultado = 1;
    }
    return resultado;
}

int32_t CriterioBicho::Resuelve()
{
    bicho = BuscaBichoScript(nombre);
    return bicho != nullptr ? 0 : 1;
}

void AjustaCriterioDefectoAlCrearGrupo()
{
    if (CriterioSeleccionDefecto.Tipo == CriterioSeleccion::TIPO_SIN_FIJAR)
        CriterioSeleccionDefecto.Tipo = CriterioSeleccion::TIPO_CUALQUIERA;
}

CriterioSeleccion* CriterioLanzarScript(CriterioSeleccion* deOrden, CriterioSeleccion* deScript)
{
    if (deOrden != nullptr) return deOrden;
    return deScript != nullptr ? deScript : &CriterioSeleccionDefecto;
}

CriterioSeleccion* CriterioRelanzarScript(const CriterioSeleccion* deOrden, CriterioSeleccion* deScript,
                                          bool alguienLanzado, bool usarCriterioScriptSiNo)
{
    if (deOrden == nullptr || alguienLanzado || !usarCriterioScriptSiNo) return nullptr;
    return deScript != nullptr ? deScript : &CriterioSeleccionDefecto;
}

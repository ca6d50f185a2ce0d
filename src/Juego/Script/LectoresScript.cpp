#include "Juego/Script/LectoresScript.h"

#include <cstdio>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mapa/LectoresPosicionMundo.h"
#include "Juego/Script/MundoScript.h"
#include "Juego/Script/OperandosScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"

namespace {

const char* TextoHijo(const NodoDatos* nodo, int32_t i)
{
    const NodoDatos* h = nodo != nullptr ? nodo->GetHijoIndice(i) : nullptr;
    return h != nullptr ? h->ValorTexto() : nullptr;
}

// The names a node gives: its children, or the node itself when it is a single word.
template <class F>
void PorCadaNombre(const NodoDatos* nodo, F&& f)
{
    if (nodo == nullptr) return;
    const int32_t n = nodo->GetNumHijos();
    if (n == 0 && nodo->ValorTexto() != nullptr) {
        f(nodo->ValorTexto());
        return;
    }
    for (int32_t i = 0; i < n; ++i) f(TextoHijo(nodo, i));
}

}  // namespace

bool CondicionFlagsGrupo::IsCumplida() const { return (mascara & GetEstadoPublicoGrupoScript(grupo)) == mascara; }

int32_t LeeCondicionGrupo(const NodoDatos* nodo, bool directo, std::unique_ptr<CondicionGrupo>& condicion,
                          const char* contexto)
{
    condicion.reset();
    if (nodo != nullptr && !directo) nodo = nodo->GetHijo("CONDICION");
    if (nodo == nullptr || nodo->GetNumHijos() == 0) return 0;
    const char* tipo = TextoHijo(nodo, 0);
    if (tipo == nullptr) return 0;
    if (IgualesSinMayusculas(tipo, "EVENTO")) {
        if (nodo->GetNumHijos() < 2) {
            DiagnosticoScript("ERR: EVENTO without its event in %s\n", contexto ? contexto : "");
            return 1;
        }
        auto c = std::make_unique<CondicionEvento>();
        c->evento = EmpaquetaCodigo(TextoHijo(nodo, 1));
        condicion = std::move(c);
        return 0;
    }
    if (IgualesSinMayusculas(tipo, "FLAGS_GRUPO")) {
        const char* nombreGrupo = TextoHijo(nodo, 1);
        const int32_t grupo = nodo->GetNumHijos() >= 3 ? BuscaGrupoScriptPorNombre(nombreGrupo) : -1;
        if (grupo < 0) {
            DiagnosticoScript("ERR: FLAGS_GRUPO names no group (%s) in %s\n", nombreGrupo ? nombreGrupo : "",
                              contexto ? contexto : "");
            return 1;
        }
        auto c = std::make_unique<CondicionFlagsGrupo>();
        c->grupo = grupo;
        const int32_t r = LeeFlagsGrupo(nodo->GetHijoIndice(2), c->mascara, contexto, grupo);
        condicion = std::move(c);
        return r;
    }
    return 0;
}

int32_t LeeFlagsGrupo(const NodoDatos* nodo, uint32_t& mascara, const char* contexto, int32_t grupo)
{
    int32_t resultado = 0;
    PorCadaNombre(nodo, [&](const char* nombre) {
        if (nombre != nullptr && std::strcmp(nombre, "TODOS_MIEMBROS_MUERTOS") == 0) {
            mascara |= FLAG_TODOS_MIEMBROS_MUERTOS;
            return;
        }
        const uint32_t bit = GetFlagConfigurableGrupoScript(grupo, nombre);
        if (bit != 0) {
            mascara |= bit;
            return;
        }
        DiagnosticoScript("ERR: unknown group flag %s in %s\n", nombre ? nombre : "", contexto ? contexto : "");
        resultado = 1;
    });
    return resultado;
}

const char* GetNombreFlagGrupo(uint32_t bit)
{
    return bit == FLAG_TODOS_MIEMBROS_MUERTOS ? "TODOS_MIEMBROS_MUERTOS" : "DESCONOCIDO";
}

int32_t LeePosicionEscenario(const NodoDatos* nodo, bool directo, PosMundo& posicion, bool obligatoria)
{
    if (nodo != nullptr && !directo) nodo = nodo->GetHijo("POS");
    posicion = PosMundo{};
    if (nodo == nullptr) return obligatoria ? 1 : 0;
    if (nodo->GetNumHijos() < 4) return obligatoria ? 1 : 0;
    float xyz[3];
    for (int32_t i = 0; i < 3; ++i) {
        const NodoDatos* h = nodo->GetHijoIndice(i);
        xyz[i] = h != nullptr ? h->ValorFloat() : 0.0f;
    }
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const char* nombre = TextoHijo(nodo, 3);
    const int32_t indice = escenarios != nullptr && nombre != nullptr ? escenarios->BuscaIndice(nombre) : -1;
    posicion.x = xyz[0];
    posicion.y = xyz[1];
    posicion.z = xyz[2];
    if (indice < 0) return 1;
    posicion.poligono = GetPoligonoBajoPuntoEscenario(indice, xyz[0], xyz[1], xyz[2]);
    return posicion.poligono != nullptr ? 0 : 1;
}

int32_t LeePosicionesPredef(const NodoDatos* nodo, bool directo, std::vector<Posicion*>& posiciones)
{
    posiciones.clear();
    if (nodo != nullptr && !directo) nodo = nodo->GetHijo("POSICIONES");
    if (nodo == nullptr) return 1;
    std::vector<Posicion*> leidas;
    bool fallo = false;
    PorCadaNombre(nodo, [&](const char* nombre) {
        Posicion* p = nombre != nullptr ? BuscaPosicionMundoScript(nombre) : nullptr;
        if (p == nullptr) fallo = true;
        leidas.push_back(p);
    });
    if (fallo) return 1;
    posiciones = std::move(leidas);
    return 0;
}

int32_t LeeEstadoLogicoScript(const NodoDatos* nodo, int32_t& estado, const char* script, const char* grupo,
                              int32_t linea)
{
    const char* nombre = nodo != nullptr ? nodo->ValorTexto() : nullptr;
    const int32_t indice =
        nombre != nullptr && std::strlen(nombre) <= MAX_NOMBRE_ESTADO_LOGICO ? EstadoLogico::GetIndice(nombre) : -1;
    estado = indice;
    if (indice >= 0) return 0;
    DiagnosticoScript("ERR: unknown logical state %s (Script: %s, GrupoScript: %s, Linea: %d)\n", nombre ? nombre : "",
                      script ? script : "", grupo ? grupo : "", linea);
    return 1;
}

void LeeNombre32(const NodoDatos* nodo, char* nombre32)
{
    nombre32[0] = '\0';
    const char* texto = nodo != nullptr ? nodo->ValorTexto() : nullptr;
    if (texto == nullptr) return;
    std::strncpy(nombre32, texto, 31);
    nombre32[31] = '\0';
}

bool TieneHijoTexto(const NodoDatos* nodo, int32_t indice, const char* texto)
{
    const char* h = TextoHijo(nodo, indice);
    return h != nullptr && texto != nullptr && IgualesSinMayusculas(h, texto);
}

int32_t GetTipoExpresion(const NodoDatos* nodo, const VariablesScript* variables)
{
    return ExpresionScript::InfiereTipo(nodo, variables);
}

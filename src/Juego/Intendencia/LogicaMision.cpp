#include "Juego/Intendencia/LogicaMision.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/LogicaECL.h"
#include "Juego/Intendencia/LogicaQZ.h"
#include "Juego/Intendencia/LogicasMision.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

struct CodigoLogica {
    const char* codigo;
    int32_t numero;
};

// The invasion's type answers to the name of its mission, "TK", as well as to its own code.
constexpr CodigoLogica kCodigos[] = {
    {"NINGUNA", LOGICA_NINGUNA},
    {"BU", LOGICA_BU},
    {"CZ", LOGICA_CZ},
    {"HL", LOGICA_HL},
    {"IS", LOGICA_IS},
    {"KW", LOGICA_KW},
    {"PA", LOGICA_PA},
    {"PT", LOGICA_PT},
    {"QZ", LOGICA_QZ},
    {"SB", LOGICA_SB},
    {"SB_NOCTURNA", LOGICA_SB_NOCTURNA},
    {"SH", LOGICA_SH},
    {"ECL", LOGICA_ECL},
    {"TU02", LOGICA_TU02},
    {"VERSUS", LOGICA_VERSUS},
    {"TK", LOGICA_QZ},
};

// The object of a class, made without throwing: null when memory runs out.
template <class T>
std::unique_ptr<LogicaMision> Nueva(Intendencia& duena)
{
    return std::unique_ptr<LogicaMision>(new (std::nothrow) T(duena));
}

}  // namespace

int32_t GetNumeroLogicaMision(const char* codigo)
{
    if (!codigo || codigo[0] == '\0') return -1;
    for (const CodigoLogica& c : kCodigos)
        if (IgualesSinMayusculas(c.codigo, codigo)) return c.numero;
    return -1;
}

const char* GetCodigoLogicaMision(int32_t numero)
{
    for (const CodigoLogica& c : kCodigos)
        if (c.numero == numero) return c.codigo;
    return nullptr;
}

std::unique_ptr<LogicaMision> CreaObjetoLogicaMision(int32_t numero, Intendencia& duena)
{
    switch (numero) {
    case LOGICA_BU: return Nueva<LogicaBU>(duena);
    case LOGICA_CZ: return Nueva<LogicaCZ>(duena);
    case LOGICA_HL: return Nueva<LogicaHL>(duena);
    case LOGICA_IS: return Nueva<LogicaIS>(duena);
    case LOGICA_KW: return Nueva<LogicaKW>(duena);
    case LOGICA_PA: return Nueva<LogicaPA>(duena);
    case LOGICA_PT: return Nueva<LogicaPT>(duena);
    case LOGICA_QZ: return Nueva<LogicaQZ>(duena);
    case LOGICA_SB: return Nueva<LogicaSB>(duena);
    case LOGICA_SB_NOCTURNA: return Nueva<LogicaSBNocturna>(duena);
    case LOGICA_SH: return Nueva<LogicaSH>(duena);
    case LOGICA_ECL: return Nueva<LogicaECL>(duena);
    case LOGICA_TU02: return Nueva<LogicaTU02>(duena);
    case LOGICA_VERSUS: return Nueva<LogicaVersus>(duena);
    default: return Nueva<LogicaMision>(duena);
    }
}

// ---- The base ------------------------------------------------------------------------------------

int32_t LogicaMision::Lee(const NodoDatos* nodo)
{
    (void)nodo;
    return 0;
}

bool LogicaMision::Consulta(int32_t valor)
{
    (void)valor;
    return false;
}

bool LogicaMision::NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor)
{
    (void)objeto;
    (void)contenedor;
    return false;
}

bool LogicaMision::NotificaEvento(void* emisor, const PosMundo* evento)
{
    (void)emisor;
    (void)evento;
    return false;
}

int32_t LogicaMision::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaCabecera(direccion, flujo);
}

int32_t LogicaMision::SerializaCabecera(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &configurada, flujo)) return 1;
    if (configurada == 0) return 0;
    if (configurada != 1) {
        configurada = 0;
        return 1;
    }
    uint8_t otra = configurada;
    if (GrabaCargaValor(direccion, &otra, flujo) || otra != 1) {
        configurada = 0;
        return 1;
    }
    return 0;
}

// ---- What the types share ------------------------------------------------------------------------

void LogicaMision::Lanza(const char* codigo) { intendencia.LanzaEvento(EmpaquetaCodigo(codigo)); }

void LogicaMision::Lanza(uint32_t codigo) { intendencia.LanzaEvento(codigo); }

void LogicaMision::PonFlag(const char* nombre, uint8_t valor)
{
    if (FlagsIntendencia* f = intendencia.GetFlags()) f->SetFlag(nombre, valor);
}

void LogicaMision::PonFlag(int32_t indice, uint8_t valor)
{
    if (FlagsIntendencia* f = intendencia.GetFlags()) f->SetValor(indice, valor);
}

void LogicaMision::LanzaFin(int32_t situacion)
{
    if (FinMision* fin = intendencia.GetFin()) fin->LanzaFin(situacion);
}

void LogicaMision::AvisaPantalla(const char* texto) { GetEntornoScript().NotificaAplicacion(texto); }

void LogicaMision::MueveAGrupo(Bicho* bicho, const char* grupo)
{
    if (ListaGruposScript* l = GetEntornoScript().GetGruposScript()) l->MueveBicho(bicho, grupo);
}

bool LogicaMision::IsEnGrupo(const Bicho* bicho)
{
    ListaGruposScript* l = GetEntornoScript().GetGruposScript();
    return l && l->BuscaGrupoDeBicho(bicho, nullptr) != nullptr;
}

GrupoScript* LogicaMision::BuscaGrupo(const char* nombre, int32_t* indice)
{
    if (indice) *indice = -1;
    ListaGruposScript* l = GetEntornoScript().GetGruposScript();
    return l ? l->BuscaGrupo(nombre, indice) : nullptr;
}

int32_t LogicaMision::GetZona(const char* nombre) const
{
    const ListaZonasMapa* z = intendencia.GetZonas();
    return z ? z->BuscaIndice(nombre) : -1;
}

bool LogicaMision::IsEnZona(const Bicho* bicho, int32_t zona) const
{
    const ListaZonasMapa* z = intendencia.GetZonas();
    return z && zona >= 0 && z->IsBichoEnZona(bicho, zona);
}

int32_t LogicaMision::LeeNombre(const NodoDatos* nodo, const char* clave, char* destino, int32_t tam, bool requerida)
{
    destino[0] = '\0';
    const NodoDatos* hijo = nodo ? nodo->GetHijo(clave) : nullptr;
    if (!hijo) {
        if (!requerida) return 0;
        char linea[128];
        std::snprintf(linea, sizeof linea, "Mission type: the key \"%s\" is missing\n", clave);
        plataforma::SalidaDepuracion(linea);
        return 1;
    }
    char texto[256] = {};
    hijo->ValorCadena(texto, sizeof texto);
    if (int32_t(std::strlen(texto)) >= tam) {
        char linea[400];
        std::snprintf(linea, sizeof linea, "Mission type: the name \"%s\" of \"%s\" is longer than %d characters\n",
                      texto, clave, int(tam - 1));
        plataforma::SalidaDepuracion(linea);
        return 1;
    }
    std::memcpy(destino, texto, std::strlen(texto) + 1);
    return 0;
}

int32_t LogicaMision::LeeEvento(const NodoDatos* nodo, const char* clave, uint32_t& evento)
{
    char texto[TAM_CODIGO_LOGICA];
    if (LeeNombre(nodo, clave, texto, sizeof texto, true)) return 1;
    evento = EmpaquetaCodigo(texto);
    return 0;
}

bool IsBichoEnActivo(const Bicho* bicho)
{
    return bicho && !bicho->IsEstado(PALABRA_ENTIDAD, LOGICA_ENTIDAD_MUERTO | LOGICA_ENTIDAD_BIT5);
}

bool IsBichoAmordazado(const Bicho* bicho)
{
    return bicho && bicho->IsEstado(PALABRA_CRIATURA, LOGICA_CRIATURA_AMORDAZADO);
}

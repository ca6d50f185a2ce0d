#include "Juego/Bichos/Objetos/ReglasObjetos.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "data/ParGlobal.h"
#include "platform/Plataforma.h"

namespace {

ParametrosObjetos* g_parametros = nullptr;

// Kind-data words of each field.
constexpr int32_t W_UNIDADES_ARMA = 0, W_MUNICION_ARMA = 1;
constexpr int32_t W_BALAS_CARGADOR = 0, W_UNIDADES_CARGADOR = 1, W_TIPO_CARGADOR = 2;
constexpr int32_t W_TIPO_TRAJE = 0, W_RANGO = 1, W_DESGASTE = 4, W_UNIDADES_TRAJE = 6;
constexpr int32_t W_RETALES_TRAPO = 0, W_UNIDADES_ESCALA = 45;

struct LimiteTipo {
    int32_t tipo;
    const char* maxUnidades;
    const char* maxMunicion;
};

constexpr LimiteTipo LIMITES[] = {
    {OBJ_PISTOLA, "MAXPISTOLASFUSIONABLES", "MAXMUNICIONPISTOLA"},
    {OBJ_RIFLE, "MAXRIFLESFUSIONABLES", "MAXMUNICIONRIFLE"},
    {OBJ_RIFLE_FRANCO, "MAXRIFLEFSRANCOFUSIONABLES", "MAXMUNICIONRIFLEFRANCO"},
    {OBJ_BAZOOKA, "MAXBAZOOKASFUSIONABLES", "MAXMUNICIONBAZOOKA"},
    {OBJ_METRALLETA, "MAXMETRALLETASFUSIONABLES", "MAXMUNICIONMETRALLETA"},
    {OBJ_ARPON, "MAXARPONESFUSIONABLES", "MAXMUNICIONARPON"},
    {OBJ_TABACO, "MAXTABACOSFUSIONABLES", nullptr},
    {OBJ_BOTIQUIN, "MAXBOTIQUINESFUSIONABLES", nullptr},
    {OBJ_GRANADA, "MAXGRANADASFUSIONABLES", nullptr},
    {OBJ_MINA, "MAXMINASFUSIONABLES", nullptr},
    {OBJ_MINA_CONTRACARRO, "MAXMINASCONTRACARROFUSIONABLES", nullptr},
    {OBJ_JERINGUILLA, "MAXJERINGUILLAS", nullptr},
    {OBJ_MOLOTOV, "MAXMOLOTOVSFUSIONABLES", nullptr},
    {OBJ_TRAJE, "MAXUNIFORMES", nullptr},
    {OBJ_AMPOLLA, "MAXAMPOLLAS", nullptr},
    {OBJ_LATA_COMIDA, "MAXLATASCOMIDAFUSIONABLES", nullptr},
    {OBJ_BOMBA_HUMO, "MAXBOMBASHUMOFUSIONABLES", nullptr},
    {OBJ_BOMBA_GAS, "MAXBOMBASGASFUSIONABLES", nullptr},
    {OBJ_ESCALA_SABANA, "MAXSABANASESCALA", nullptr},
};

// The provider's value, or else the named value of the global parameters (0 when absent).
int32_t Parametro(const char* clave)
{
    if (clave == nullptr) return 0;
    if (g_parametros != nullptr) return g_parametros->GetParametro(clave);
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(clave), 0) : 0;
}

const LimiteTipo* BuscaLimite(int32_t tipo)
{
    for (const LimiteTipo& l : LIMITES) {
        if (l.tipo == tipo) return &l;
    }
    return nullptr;
}

int32_t Tipo(const Bicho* b) { return b != nullptr ? b->GetTipoCompor() : 0; }
int32_t W(const Bicho* b, int32_t n) { return GetPalabraObjeto(b, n); }

// Kinds whose stack is counted in word 0.
bool UnidadesEnPalabra0(int32_t tipo)
{
    switch (tipo) {
    case OBJ_BOTIQUIN:
    case OBJ_GRANADA:
    case OBJ_JERINGUILLA:
    case OBJ_MOLOTOV:
    case OBJ_AMPOLLA:
    case OBJ_LATA_COMIDA:
    case OBJ_BOMBA_HUMO:
    case OBJ_BOMBA_GAS: return true;
    default: return false;
    }
}

bool Apilable(int32_t tipo)
{
    switch (tipo) {
    case OBJ_PISTOLA:
    case OBJ_RIFLE:
    case OBJ_RIFLE_FRANCO:
    case OBJ_TABACO:
    case OBJ_BOTIQUIN:
    case OBJ_BAZOOKA:
    case OBJ_GRANADA:
    case OBJ_MINA:
    case OBJ_MINA_CONTRACARRO:
    case OBJ_JERINGUILLA:
    case OBJ_MOLOTOV:
    case OBJ_METRALLETA:
    case OBJ_ARPON:
    case OBJ_TRAJE:
    case OBJ_AMPOLLA:
    case OBJ_LATA_COMIDA:
    case OBJ_BOMBA_HUMO:
    case OBJ_TRAPO:
    case OBJ_BOMBA_GAS:
    case OBJ_ESCALA_SABANA:
    case OBJ_DOCUMENTOS: return true;
    default: return false;
    }
}

bool FusionArma(const Bicho* a, const Bicho* b)
{
    const int32_t tipo = Tipo(a);
    if (!IsArmaConMunicionLimitada(a)) return false;
    if (a != b && Tipo(b) == tipo && IsArmaConMunicionLimitada(b) &&
        W(a, W_UNIDADES_ARMA) + W(b, W_UNIDADES_ARMA) <= GetMaxFusionables(tipo) &&
        W(a, W_MUNICION_ARMA) + W(b, W_MUNICION_ARMA) <= GetMaxMunicion(tipo)) {
        return true;
    }
    return Tipo(b) == OBJ_CARGADOR && W(b, W_TIPO_CARGADOR) == GetTipoArmaDeObjeto(tipo) &&
           W(a, W_MUNICION_ARMA) + W(b, W_BALAS_CARGADOR) <= GetMaxMunicion(tipo);
}

bool FusionCargador(const Bicho* a, const Bicho* b)
{
    if (MismoTipoCargador(a, b) &&
        W(a, W_BALAS_CARGADOR) + W(b, W_BALAS_CARGADOR) <= GetMaxMunicionItem(W(b, W_TIPO_CARGADOR))) {
        return true;
    }
    return IsArmaConMunicionLimitada(b) && GetTipoArmaDeObjeto(Tipo(b)) == W(a, W_TIPO_CARGADOR) &&
           W(a, W_BALAS_CARGADOR) + W(b, W_MUNICION_ARMA) <= GetMaxMunicion(Tipo(b));
}

// A rag's scraps fit the uniform's room for wear.
bool CabeTrapo(const Bicho* traje, const Bicho* trapo)
{
    return W(traje, W_DESGASTE) + W(trapo, W_RETALES_TRAPO) <= GetMaxRetalesUniforme() * W(traje, W_UNIDADES_TRAJE);
}

bool FusionTraje(const Bicho* a, const Bicho* b)
{
    if (!IsTrajeTipo4(a)) return false;
    if (MismoRangoUniforme(a, b)) {
        return static_cast<uint32_t>(W(a, W_UNIDADES_TRAJE) + W(b, W_UNIDADES_TRAJE)) <=
               static_cast<uint32_t>(GetMaxFusionables(OBJ_TRAJE));
    }
    return Tipo(b) == OBJ_TRAPO && CabeTrapo(a, b);
}

}  // namespace

void PonParametrosObjetos(ParametrosObjetos* parametros) { g_parametros = parametros; }

int32_t ParametroObjetos::Lee(int32_t porDefecto)
{
    if (g_parametros != nullptr) return g_parametros->GetParametro(clave);
    if (g_ParGlobal == nullptr) return porDefecto;
    const ParGlobal::Dato* dato = g_ParGlobal->GetDato(indice);
    if (dato == nullptr || strcasecmp(dato->nombre.c_str(), clave) != 0) indice = g_ParGlobal->BuscaDato(clave);
    return g_ParGlobal->GetDatoInt(indice, porDefecto);
}

namespace {

// Whether the published kind data holds `n` bytes from byte `desde`.
bool CabeEnDatos(const Bicho* objeto, int64_t desde, int64_t n)
{
    return objeto != nullptr && objeto->GetDatosTipo() != nullptr && desde >= 0 &&
           desde + n <= static_cast<int64_t>(objeto->GetTamanoDatosTipo());
}

}  // namespace

int32_t GetPalabraObjeto(const Bicho* objeto, int32_t palabra)
{
    if (!CabeEnDatos(objeto, 4 * static_cast<int64_t>(palabra), 4)) return 0;
    int32_t valor = 0;
    std::memcpy(&valor, static_cast<const char*>(objeto->GetDatosTipo()) + 4 * palabra, sizeof valor);
    return valor;
}

void SetPalabraObjeto(Bicho* objeto, int32_t palabra, int32_t valor)
{
    if (!CabeEnDatos(objeto, 4 * static_cast<int64_t>(palabra), 4)) return;
    std::memcpy(static_cast<char*>(objeto->GetDatosTipo()) + 4 * palabra, &valor, sizeof valor);
}

uint8_t GetJaponesArma(const Bicho* objeto)
{
    if (!CabeEnDatos(objeto, 8, 1)) return 0;
    return static_cast<const uint8_t*>(objeto->GetDatosTipo())[8];
}

bool IsArmaConMunicion(int32_t tipo)
{
    return tipo == OBJ_PISTOLA || tipo == OBJ_RIFLE || tipo == OBJ_RIFLE_FRANCO || tipo == OBJ_BAZOOKA ||
           tipo == OBJ_METRALLETA || tipo == OBJ_ARPON;
}

int32_t GetTipoArmaDeObjeto(int32_t tipo)
{
    switch (tipo) {
    case OBJ_PISTOLA: return 1;
    case OBJ_RIFLE_FRANCO: return 2;
    case OBJ_RIFLE: return 3;
    case OBJ_METRALLETA: return 4;
    case OBJ_ARPON: return 5;
    case OBJ_LANZALLAMAS: return 6;
    case OBJ_BAZOOKA: return 7;
    case OBJ_TIRACHINAS: return 8;
    default: return 0;
    }
}

int32_t GetTipoObjetoDeArma(int32_t tipoArma)
{
    constexpr int32_t TIPOS[] = {0,         OBJ_PISTOLA,     OBJ_RIFLE_FRANCO, OBJ_RIFLE,     OBJ_METRALLETA,
                                 OBJ_ARPON, OBJ_LANZALLAMAS, OBJ_BAZOOKA,      OBJ_TIRACHINAS};
    return tipoArma >= 1 && tipoArma <= 8 ? TIPOS[tipoArma] : 0;
}

const char* GetClaveLimiteObjetos(int32_t indice)
{
    static constexpr const char* CLAVES[NUM_LIMITES_OBJETOS] = {
        "MAXPISTOLASFUSIONABLES",    "MAXRIFLEFSRANCOFUSIONABLES",
        "MAXRIFLESFUSIONABLES",      "MAXMETRALLETASFUSIONABLES",
        "MAXARPONESFUSIONABLES",     "MAXBAZOOKASFUSIONABLES",
        "MAXMINASFUSIONABLES",       "MAXMINASCONTRACARROFUSIONABLES",
        "MAXGRANADASFUSIONABLES",    "MAXBOMBASGASFUSIONABLES",
        "MAXBOMBASHUMOFUSIONABLES",  "MAXMOLOTOVSFUSIONABLES",
        "MAXTABACOSFUSIONABLES",     "MAXUNIFORMES",
        "MAXLATASCOMIDAFUSIONABLES", "MAXBOTIQUINESFUSIONABLES",
        "MAXMUNICIONPISTOLA",        "MAXMUNICIONRIFLEFRANCO",
        "MAXMUNICIONRIFLE",          "MAXMUNICIONMETRALLETA",
        "MAXMUNICIONARPON",          "MAXMUNICIONBAZOOKA",
        "MINRETALESUNIFORME",        "MAXRETALESUNIFORME",
        "MAXSABANASESCALA",          "MAXAMPOLLAS",
        "MAXJERINGUILLAS",
    };
    return indice >= 0 && indice < NUM_LIMITES_OBJETOS ? CLAVES[indice] : nullptr;
}

int32_t CargaLimitesObjetos()
{
    if (g_parametros != nullptr) return 0;
    int32_t faltan = 0;
    for (int32_t i = 0; i < NUM_LIMITES_OBJETOS; ++i) {
        const char* clave = GetClaveLimiteObjetos(i);
        if (g_ParGlobal != nullptr && g_ParGlobal->BuscaDato(clave) >= 0) continue;
        char linea[96];
        std::snprintf(linea, sizeof linea, "Items: the global parameters lack %s; its limit is 0\n", clave);
        plataforma::SalidaDepuracion(linea);
        ++faltan;
    }
    return faltan;
}

int32_t GetMaxFusionables(int32_t tipo)
{
    const LimiteTipo* l = BuscaLimite(tipo);
    return l != nullptr ? Parametro(l->maxUnidades) : 0;
}

int32_t GetMaxMunicion(int32_t tipo)
{
    const LimiteTipo* l = BuscaLimite(tipo);
    return l != nullptr ? Parametro(l->maxMunicion) : 0;
}

int32_t GetMaxMunicionItem(int32_t tipoCargador)
{
    switch (tipoCargador) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7: return GetMaxMunicion(GetTipoObjetoDeArma(tipoCargador));
    default: return 0;
    }
}

int32_t GetMinRetalesUniforme() { return Parametro("MINRETALESUNIFORME"); }
int32_t GetMaxRetalesUniforme() { return Parametro("MAXRETALESUNIFORME"); }

bool PuedenFusionarseObjetos(const Bicho* a, const Bicho* b)
{
    if (a == nullptr || b == nullptr) return false;
    const int32_t tipo = Tipo(a);
    if (IsArmaConMunicion(tipo)) return FusionArma(a, b);
    switch (tipo) {
    case OBJ_CARGADOR: return FusionCargador(a, b);
    case OBJ_TABACO:
    case OBJ_BOTIQUIN:
    case OBJ_GRANADA:
    case OBJ_MINA:
    case OBJ_MINA_CONTRACARRO:
    case OBJ_MOLOTOV:
    case OBJ_LATA_COMIDA:
    case OBJ_BOMBA_HUMO:
    case OBJ_BOMBA_GAS:
    case OBJ_ESCALA_SABANA:
        return Tipo(b) == tipo && GetUnidadesObjeto(a) + GetUnidadesObjeto(b) <= GetMaxFusionables(tipo);
    case OBJ_JERINGUILLA:
        return Tipo(b) == OBJ_AMPOLLA && W(a, 0) + DOSIS_POR_AMPOLLA * W(b, 0) <= GetMaxFusionables(OBJ_JERINGUILLA);
    case OBJ_AMPOLLA:
        if (Tipo(b) == OBJ_AMPOLLA) return W(a, 0) + W(b, 0) <= GetMaxFusionables(OBJ_AMPOLLA);
        return Tipo(b) == OBJ_JERINGUILLA &&
               W(b, 0) + DOSIS_POR_AMPOLLA * W(a, 0) <= GetMaxFusionables(OBJ_JERINGUILLA);
    case OBJ_TRAJE: return FusionTraje(a, b);
    case OBJ_TRAPO: return TrapoValeParaUniforme(a, b) && CabeTrapo(b, a);
    case OBJ_DOCUMENTOS: return Tipo(b) == OBJ_DOCUMENTOS;
    default: return false;
    }
}

bool PuedenFusionarseEnInventario(const Bicho* a, const Bicho* b)
{
    if (!PuedenFusionarseObjetos(a, b)) return false;
    return Apilable(Tipo(a)) || (Tipo(a) == OBJ_CARGADOR && (Tipo(b) == OBJ_CARGADOR || Tipo(b) == OBJ_PISTOLA));
}

bool IsObjetoContable(const Bicho* objeto)
{
    if (objeto == nullptr) return false;
    const int32_t tipo = Tipo(objeto);
    if (IsArmaConMunicion(tipo)) return IsArmaConMunicionLimitada(objeto);
    if (tipo == OBJ_TRAJE) return IsTrajeTipo4(objeto);
    return tipo == OBJ_CARGADOR || tipo == OBJ_TABACO || tipo == OBJ_MINA || tipo == OBJ_MINA_CONTRACARRO ||
           tipo == OBJ_TRAPO || tipo == OBJ_ESCALA_SABANA || tipo == OBJ_DOCUMENTOS || UnidadesEnPalabra0(tipo);
}

bool IsTrajeTipo4(const Bicho* objeto)
{
    return Tipo(objeto) == OBJ_TRAJE && W(objeto, W_TIPO_TRAJE) == TRAJE_UNIFORME;
}

bool IsArmaConMunicionLimitada(const Bicho* objeto)
{
    return IsArmaConMunicion(Tipo(objeto)) && W(objeto, W_MUNICION_ARMA) != MUNICION_INFINITA;
}

bool IsObjetoDivisible(const Bicho* objeto)
{
    if (IsArmaConMunicionLimitada(objeto)) return W(objeto, W_MUNICION_ARMA) >= 2;
    return IsTrajeTipo4(objeto) && W(objeto, W_DESGASTE) > GetMinRetalesUniforme() * W(objeto, W_UNIDADES_TRAJE);
}

int32_t GetUnidadesObjeto(const Bicho* objeto)
{
    const int32_t tipo = Tipo(objeto);
    if (IsArmaConMunicion(tipo)) return W(objeto, W_UNIDADES_ARMA);
    if (UnidadesEnPalabra0(tipo)) return W(objeto, 0);
    switch (tipo) {
    case OBJ_CARGADOR: return W(objeto, W_UNIDADES_CARGADOR);
    case OBJ_TABACO: return W(objeto, 1);
    case OBJ_MINA:
    case OBJ_MINA_CONTRACARRO: return W(objeto, 2);
    case OBJ_TRAJE: return IsTrajeTipo4(objeto) ? W(objeto, W_UNIDADES_TRAJE) : 0;
    case OBJ_ESCALA_SABANA: return W(objeto, W_UNIDADES_ESCALA);
    default: return 0;
    }
}

int32_t GetMunicionObjeto(const Bicho* objeto)
{
    if (IsArmaConMunicion(Tipo(objeto))) return W(objeto, W_MUNICION_ARMA);
    return Tipo(objeto) == OBJ_CARGADOR ? W(objeto, W_BALAS_CARGADOR) : 0;
}

int32_t GetSegundoDatoObjeto(const Bicho* objeto) { return W(objeto, 1); }

bool MismoTipoCargador(const Bicho* a, const Bicho* b)
{
    return a != b && Tipo(a) == OBJ_CARGADOR && Tipo(b) == OBJ_CARGADOR &&
           W(a, W_TIPO_CARGADOR) == W(b, W_TIPO_CARGADOR);
}

bool CargadorValeParaArma(const Bicho* cargador, const Bicho* arma)
{
    return Tipo(cargador) == OBJ_CARGADOR && IsArmaConMunicionLimitada(arma) &&
           GetTipoArmaDeObjeto(Tipo(arma)) == W(cargador, W_TIPO_CARGADOR);
}

bool PuedenUnirseArmas(const Bicho* a, const Bicho* b)
{
    return a != b && Tipo(a) == Tipo(b) && IsArmaConMunicionLimitada(a) && IsArmaConMunicionLimitada(b);
}

Bicho* BuscaObjetoPortadoCompatible(const Bicho* portador, const Bicho* objeto)
{
    if (portador == nullptr || portador->GetObjetosPortados() == nullptr) return nullptr;
    CLista<EntradaObjetoPortado*>& lista = portador->GetObjetosPortados()->GetLista();
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
        Bicho* otro = CLista<EntradaObjetoPortado*>::Valor(n)->objeto;
        if (otro != nullptr && PuedenUnirseArmas(otro, objeto)) return otro;
    }
    return nullptr;
}

bool TrapoValeParaUniforme(const Bicho* trapo, const Bicho* traje)
{
    return Tipo(trapo) == OBJ_TRAPO && IsTrajeTipo4(traje) && W(trapo, W_RANGO) == W(traje, W_RANGO);
}

bool MismoRangoUniforme(const Bicho* a, const Bicho* b)
{
    return IsTrajeTipo4(a) && IsTrajeTipo4(b) && W(a, W_RANGO) == W(b, W_RANGO);
}

void FusionaArmas(Bicho* a, const Bicho* b)
{
    if (a == nullptr || b == nullptr || Tipo(a) != Tipo(b) || !IsArmaConMunicion(Tipo(a))) return;
    SetPalabraObjeto(a, W_UNIDADES_ARMA, W(a, W_UNIDADES_ARMA) + W(b, W_UNIDADES_ARMA));
    SetPalabraObjeto(a, W_MUNICION_ARMA, W(a, W_MUNICION_ARMA) + W(b, W_MUNICION_ARMA));
}

void FusionaCargadores(Bicho* a, Bicho* b)
{
    if (!MismoTipoCargador(a, b)) return;
    SetPalabraObjeto(a, W_BALAS_CARGADOR, W(a, W_BALAS_CARGADOR) + W(b, W_BALAS_CARGADOR));
    SetPalabraObjeto(a, W_UNIDADES_CARGADOR, W(a, W_UNIDADES_CARGADOR) + W(b, W_UNIDADES_CARGADOR));
    SetPalabraObjeto(b, W_BALAS_CARGADOR, 0);
    SetPalabraObjeto(b, W_UNIDADES_CARGADOR, 0);
}

void CargaArmaConCargador(Bicho* arma, const Bicho* cargador)
{
    if (Tipo(cargador) != OBJ_CARGADOR || arma == nullptr) return;
    if (W(cargador, W_TIPO_CARGADOR) != GetTipoArmaDeObjeto(Tipo(arma))) return;
    SetPalabraObjeto(arma, W_MUNICION_ARMA, W(arma, W_MUNICION_ARMA) + W(cargador, W_BALAS_CARGADOR));
}

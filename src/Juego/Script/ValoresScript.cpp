#include "Juego/Script/ValoresScript.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Script/BloquesScript.h"
#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/OperadoresScript.h"
#include "Juego/Script/LectoresScript.h"
#include "Juego/Script/MundoScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

struct NombreTipo {
    int32_t codigo;
    const char* nombre;
};

// Scanned in this order by the look-ups.
constexpr NombreTipo TABLA_TIPOS[] = {
    {TDS_ETIQUETA, "TDS_ETIQUETA"},
    {TDS_CADENA, "TDS_CADENA"},
    {TDS_NUMERO, "TDS_NUMERO"},
    {TDS_ANGULO, "TDS_ANGULO"},
    {TDS_POSXYZESC, "TDS_POSXYZESC"},
    {TDS_POSPREDEF, "TDS_POSPREDEF"},
    {TDS_BICHO, "TDS_BICHO"},
    {TDS_MIEMBRO, "TDS_MIEMBRO"},
    {TDS_ESTADOLOGICO, "TDS_ESTADOLOGICO"},
    {TDS_BOOL, "TDS_BOOL"},
    {TDS_FLAGSREACT, "TDS_FLAGSREACT"},
    {TDS_LISTA_POSPREDEF, "TDS_POSPREDEF{}"},
    {TDS_LISTA_BICHO, "TDS_BICHO{}"},
    {TDS_LISTA_MIEMBRO, "TDS_MIEMBRO{}"},
    {TDS_LISTA_BOOL, "TDS_BOOL{}"},
    {TDS_LISTA_NUMERO, "TDS_NUMERO{}"},
    {TDS_LISTA_CADENA, "TDS_CADENA{}"},
    {TDS_LISTA_POSXYZESC, "TDS_POSXYZESC{}"},
    {TDS_LISTA_ESTADOLOGICO, "TDS_ESTADOLOGICO{}"},
    {TDS_LISTA_FLAGSREACT, "TDS_FLAGSREACT{}"},
    {TDS_LISTA_MULTITIPO, "TDS_MULTITIPO{}"},
    {TDS_INDEFINIDO, "TDS_INDEFINIDO"},
};

const NombreTipo* BuscaNombreTipo(const char* nombre)
{
    if (nombre == nullptr) return nullptr;
    for (const NombreTipo& t : TABLA_TIPOS)
        if (strcasecmp(t.nombre, nombre) == 0) return &t;
    return nullptr;
}

constexpr const char* NOMBRES_FLAGS_REACTIVIDAD[] = {
    "REACTIVO_VER_ENEMIGOS", "REACTIVO_OIR_SONIDOS", "SALIR_DEL_SITIO", "ATENDER_CADAVERES", "ATENDER_DISTRACCIONES",
};
constexpr int32_t NUM_FLAGS_REACTIVIDAD = 5;

// Copies a text into a buffer of `tam` bytes, cut; the length written.
int32_t CopiaTexto(char* buffer, int32_t tam, const char* texto)
{
    if (buffer == nullptr || tam <= 0) return 0;
    const size_t largo = std::strlen(texto);
    const size_t n = largo < static_cast<size_t>(tam - 1) ? largo : static_cast<size_t>(tam - 1);
    std::memcpy(buffer, texto, n);
    buffer[n] = '\0';
    return static_cast<int32_t>(n);
}

// The length snprintf wrote, kept inside the buffer.
int32_t Escrito(int32_t n, int32_t tam)
{
    if (n < 0 || tam <= 0) return 0;
    return n < tam ? n : tam - 1;
}

// The word of a literal node; null when the node is no single word.
const char* Palabra(const NodoDatos* nodo) { return nodo != nullptr ? nodo->ValorTexto() : nullptr; }

// A word copied into a 32-byte name field: 0, or 1 (nothing copied) when there is no word or it
// does not fit.
int32_t LeeNombreLiteral(const NodoDatos* nodo, char* nombre32, const ContextoScript& contexto, const char* queEs)
{
    const char* palabra = Palabra(nodo);
    if (palabra == nullptr) {
        TrazaErrorScript(contexto, queEs, "(none)");
        return 1;
    }
    if (std::strlen(palabra) >= static_cast<size_t>(TAM_NOMBRE_VALOR)) {
        TrazaErrorScript(contexto, "a text longer than 31 characters", palabra);
        return 1;
    }
    std::strcpy(nombre32, palabra);
    return 0;
}

// Whole degrees of a binary angle read as signed, truncated toward zero.
int32_t GradosDe(uint32_t angulo)
{
    return static_cast<int32_t>(static_cast<int64_t>(static_cast<int32_t>(angulo)) * 45 / (int64_t{1} << 29));
}

bool Verdad(const ValorScript* v) { return v != nullptr && v->IsVerdadero(); }
bool Igual(const ValorScript* a, const ValorScript* b) { return a != nullptr && b != nullptr && a->IsIgual(*b); }
bool Menor(const ValorScript* a, const ValorScript* b) { return a != nullptr && b != nullptr && a->IsMenor(*b); }

}  // namespace

// ---- Type names and reactivity flags ----

int32_t GetCodigoTipo(const char* nombre)
{
    const NombreTipo* t = BuscaNombreTipo(nombre);
    return t != nullptr ? t->codigo : TDS_INDEFINIDO;
}

const char* GetNombreTipo(int32_t codigo)
{
    for (const NombreTipo& t : TABLA_TIPOS)
        if (t.codigo == codigo) return t.nombre;
    return "DESCONOCIDO";
}

const char* GetNombreFlagReactividad(uint32_t bit)
{
    for (int32_t i = 0; i < NUM_FLAGS_REACTIVIDAD; ++i)
        if (bit == (1u << i)) return NOMBRES_FLAGS_REACTIVIDAD[i];
    return "DESCONOCIDO";
}

int32_t LeeFlagsReactividad(const NodoDatos* nodo, uint32_t& mascara)
{
    mascara = 0;
    if (nodo == nullptr) return 0;
    const int32_t n = nodo->GetNumHijos();
    for (int32_t i = 0; i < (n > 0 ? n : 1); ++i) {
        const char* nombre = Palabra(n > 0 ? nodo->GetHijoIndice(i) : nodo);
        int32_t bit = -1;
        for (int32_t j = 0; j < NUM_FLAGS_REACTIVIDAD && nombre != nullptr; ++j)
            if (strcasecmp(nombre, NOMBRES_FLAGS_REACTIVIDAD[j]) == 0) bit = j;
        if (bit < 0) return 1;
        mascara |= 1u << bit;
    }
    return 0;
}

int32_t FlagsReactividadATexto(uint32_t mascara, char* buffer, int32_t tam, bool unoPorLinea)
{
    if (buffer == nullptr || tam <= 0) return 0;
    buffer[0] = '\0';
    if ((mascara & ((1u << NUM_FLAGS_REACTIVIDAD) - 1)) == 0) return CopiaTexto(buffer, tam, "NINGUN FLAG\n");
    int32_t largo = 0;
    for (int32_t i = 0; i < NUM_FLAGS_REACTIVIDAD; ++i) {
        if ((mascara & (1u << i)) == 0) continue;
        largo += CopiaTexto(buffer + largo, tam - largo, NOMBRES_FLAGS_REACTIVIDAD[i]);
        largo += CopiaTexto(buffer + largo, tam - largo, unoPorLinea ? "\n" : " ");
    }
    return largo;
}

void TrazaErrorScript(const ContextoScript& contexto, const char* mensaje, const char* dato)
{
    DiagnosticoScript("ERR: %s: %s (Script: %s, GrupoScript: %s, Linea: %d)\n", mensaje, dato != nullptr ? dato : "",
                      contexto.script != nullptr ? contexto.script : "",
                      contexto.grupo != nullptr ? contexto.grupo : "", contexto.linea);
}

// ---- The scalar base ----

std::unique_ptr<TipoDatoScript> TipoDatoScript::Crea(int32_t codigo)
{
    switch (codigo) {
    case TDS_ETIQUETA: return std::make_unique<DatoEtiqueta>();
    case TDS_CADENA: return std::make_unique<DatoCadena>();
    case TDS_NUMERO: return std::make_unique<DatoNumero>();
    case TDS_ANGULO: return std::make_unique<DatoAngulo>();
    case TDS_POSXYZESC: return std::make_unique<DatoPosicion>();
    case TDS_POSPREDEF: return std::make_unique<DatoPosPredef>();
    case TDS_ESTADOLOGICO: return std::make_unique<DatoEstadoLogico>();
    case TDS_BOOL: return std::make_unique<DatoBool>();
    case TDS_BICHO: return std::make_unique<DatoBicho>();
    case TDS_MIEMBRO: return std::make_unique<DatoMiembro>();
    case TDS_FLAGSREACT: return std::make_unique<DatoFlagsReact>();
    default: return nullptr;
    }
}

int32_t TipoDatoScript::Lee(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras)
{
    // ( TDS_xxx value ): the wrapper's type name is not compared with this value's type.
    if (nodo != nullptr && nodo->GetNumHijos() == 2 && BuscaNombreTipo(Palabra(nodo->GetHijoIndice(0))) != nullptr)
        nodo = nodo->GetHijoIndice(1);
    return LeeLiteral(nodo, contexto, palabras);
}

int32_t TipoDatoScript::ATexto(char* buffer, int32_t tam) const
{
    return CopiaTexto(buffer, tam, "***NO ESTA HECHO***");
}

// ---- TDS_ETIQUETA ----

void DatoEtiqueta::Reinicia()
{
    nombre[0] = '\0';
    destino = -1;
}

int32_t DatoEtiqueta::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    if (LeeNombreLiteral(nodo, nombre, contexto, "a label name is missing")) return 1;
    destino = -1;
    return 0;
}

void DatoEtiqueta::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() != GetTipo()) return;
    const auto& o = static_cast<const DatoEtiqueta&>(otro);
    std::memcpy(nombre, o.nombre, sizeof nombre);
    destino = o.destino;
}

int32_t DatoEtiqueta::ATexto(char* buffer, int32_t tam) const { return CopiaTexto(buffer, tam, nombre); }

bool DatoEtiqueta::IsIgual(const TipoDatoScript& otro) const
{
    if (otro.GetTipo() == TDS_ETIQUETA) return destino == static_cast<const DatoEtiqueta&>(otro).destino;
    if (otro.GetTipo() == TDS_NUMERO) return destino == static_cast<const DatoNumero&>(otro).valor;
    return false;
}

bool DatoEtiqueta::IsMenor(const TipoDatoScript& otro) const
{
    if (otro.GetTipo() == TDS_ETIQUETA)
        return static_cast<uint32_t>(destino) < static_cast<uint32_t>(static_cast<const DatoEtiqueta&>(otro).destino);
    if (otro.GetTipo() == TDS_NUMERO) return destino < static_cast<const DatoNumero&>(otro).valor;
    return false;
}

int32_t DatoEtiqueta::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaNombreCrudo(direccion, nombre, flujo)) return 1;
    return GrabaCargaValor(direccion, &destino, flujo);
}

// ---- TDS_CADENA ----

int32_t DatoCadena::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    return LeeNombreLiteral(nodo, texto, contexto, "a text is missing");
}

void DatoCadena::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) std::memcpy(texto, static_cast<const DatoCadena&>(otro).texto, sizeof texto);
}

int32_t DatoCadena::ATexto(char* buffer, int32_t tam) const { return CopiaTexto(buffer, tam, texto); }

bool DatoCadena::IsIgual(const TipoDatoScript& otro) const
{
    return otro.GetTipo() == TDS_CADENA && strcasecmp(texto, static_cast<const DatoCadena&>(otro).texto) == 0;
}

int32_t DatoCadena::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaNombreCrudo(direccion, texto, flujo);
}

// ---- TDS_NUMERO ----

int32_t DatoNumero::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    if (Palabra(nodo) == nullptr) {
        TrazaErrorScript(contexto, "a number is missing", "(none)");
        return 1;
    }
    valor = nodo->ValorInt();
    return 0;
}

void DatoNumero::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) valor = static_cast<const DatoNumero&>(otro).valor;
}

void DatoNumero::Suma(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) SumaEntero(static_cast<const DatoNumero&>(otro).valor);
}

// Wraps like the 32-bit sum it stands for, without the undefined overflow.
void DatoNumero::SumaEntero(int32_t n)
{
    valor = static_cast<int32_t>(static_cast<uint32_t>(valor) + static_cast<uint32_t>(n));
}

int32_t DatoNumero::ATexto(char* buffer, int32_t tam) const
{
    return Escrito(std::snprintf(buffer, static_cast<size_t>(tam > 0 ? tam : 0), "%d", valor), tam);
}

bool DatoNumero::IsIgual(const TipoDatoScript& otro) const
{
    if (otro.GetTipo() == TDS_NUMERO) return valor == static_cast<const DatoNumero&>(otro).valor;
    if (otro.GetTipo() == TDS_ANGULO) return valor == static_cast<const DatoAngulo&>(otro).GetGrados();
    return false;
}

bool DatoNumero::IsMenor(const TipoDatoScript& otro) const
{
    if (otro.GetTipo() == TDS_NUMERO) return valor < static_cast<const DatoNumero&>(otro).valor;
    if (otro.GetTipo() == TDS_ANGULO) return valor < static_cast<const DatoAngulo&>(otro).GetGrados();
    return false;
}

int32_t DatoNumero::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &valor, flujo);
}

// ---- TDS_ANGULO ----

int32_t DatoAngulo::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    if (Palabra(nodo) == nullptr) {
        TrazaErrorScript(contexto, "an angle is missing", "(none)");
        return 1;
    }
    valor = nodo->ComoAngulo();
    return 0;
}

void DatoAngulo::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) valor = static_cast<const DatoAngulo&>(otro).valor;
}

int32_t DatoAngulo::GetGrados() const { return GradosDe(valor); }

int32_t DatoAngulo::ATexto(char* buffer, int32_t tam) const
{
    return Escrito(std::snprintf(buffer, static_cast<size_t>(tam > 0 ? tam : 0), "%d", GetGrados()), tam);
}

bool DatoAngulo::IsIgual(const TipoDatoScript& otro) const
{
    if (otro.GetTipo() == TDS_NUMERO) return GetGrados() == static_cast<const DatoNumero&>(otro).valor;
    if (otro.GetTipo() == TDS_ANGULO) return valor == static_cast<const DatoAngulo&>(otro).valor;
    return false;
}

bool DatoAngulo::IsMenor(const TipoDatoScript& otro) const
{
    if (otro.GetTipo() == TDS_NUMERO) return GetGrados() < static_cast<const DatoNumero&>(otro).valor;
    if (otro.GetTipo() == TDS_ANGULO) return valor < static_cast<const DatoAngulo&>(otro).valor;
    return false;
}

int32_t DatoAngulo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &valor, flujo);
}

// ---- TDS_POSXYZESC ----

int32_t DatoPosicion::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    // x y z and a scenario: the point must lie over a floor of that scenario.
    PosMundo leida;
    if (LeePosicionEscenario(nodo, true, leida, true) != 0) {
        TrazaErrorScript(contexto, "no position on a floor of a scenario", "( x y z scenario )");
        return 1;
    }
    posicion = leida;
    return 0;
}

void DatoPosicion::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) posicion = static_cast<const DatoPosicion&>(otro).posicion;
}

int32_t DatoPosicion::ATexto(char* buffer, int32_t tam) const
{
    const int32_t escenario = posicion.poligono != nullptr ? GetIndiceEscenarioPoligono(posicion.poligono) : -1;
    return Escrito(std::snprintf(buffer, static_cast<size_t>(tam > 0 ? tam : 0), "(%5.1f %5.1f %5.1f %d%s)",
                                 static_cast<double>(posicion.x), static_cast<double>(posicion.y),
                                 static_cast<double>(posicion.z), escenario,
                                 posicion.poligono != nullptr ? "" : "<SECTOR NULL>"),
                   tam);
}

bool DatoPosicion::IsIgual(const TipoDatoScript& otro) const
{
    return otro.GetTipo() == TDS_POSXYZESC && posicion == static_cast<const DatoPosicion&>(otro).posicion;
}

int32_t DatoPosicion::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Vector3D punto{posicion.x, posicion.y, posicion.z};
    PoligonoMapa* poligono = posicion.poligono;
    if (GrabaCargaPosMundo(direccion, &punto, &poligono, flujo)) return 1;
    if (!direccion) posicion = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}

// ---- TDS_POSPREDEF ----

int32_t DatoPosPredef::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    const char* nombre = Palabra(nodo);
    PosicionNombrada* encontrada =
        nombre != nullptr ? dynamic_cast<PosicionNombrada*>(BuscaPosicionMundoScript(nombre)) : nullptr;
    if (encontrada == nullptr) {
        TrazaErrorScript(contexto, "no predefined position of that name", nombre != nullptr ? nombre : "(none)");
        return 1;
    }
    posicion = encontrada;
    return 0;
}

void DatoPosPredef::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) posicion = static_cast<const DatoPosPredef&>(otro).posicion;
}

int32_t DatoPosPredef::ATexto(char* buffer, int32_t tam) const
{
    if (posicion == nullptr) {
        CopiaTexto(buffer, tam, "NULL");
        return 0;
    }
    return CopiaTexto(buffer, tam, posicion->nombre);
}

bool DatoPosPredef::IsVerdadero() const { return posicion != nullptr && posicion->ocupante != nullptr; }

bool DatoPosPredef::IsIgual(const TipoDatoScript& otro) const
{
    return otro.GetTipo() == TDS_POSPREDEF && posicion == static_cast<const DatoPosPredef&>(otro).posicion;
}

int32_t DatoPosPredef::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaObjetoPorNombre(direccion, &posicion, flujo);
}

// ---- TDS_ESTADOLOGICO ----

int32_t DatoEstadoLogico::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    int32_t leido = -1;
    if (LeeEstadoLogicoScript(nodo, leido, contexto.script, contexto.grupo, contexto.linea) != 0) return 1;
    estado = leido;
    return 0;
}

void DatoEstadoLogico::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) estado = static_cast<const DatoEstadoLogico&>(otro).estado;
}

int32_t DatoEstadoLogico::ATexto(char* buffer, int32_t tam) const
{
    return CopiaTexto(buffer, tam, estado == -1 ? "EL_INVALIDO" : EstadoLogico::GetNombre(estado));
}

bool DatoEstadoLogico::IsIgual(const TipoDatoScript& otro) const
{
    return otro.GetTipo() == TDS_ESTADOLOGICO && estado == static_cast<const DatoEstadoLogico&>(otro).estado;
}

int32_t DatoEstadoLogico::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &estado, flujo);
}

// ---- TDS_BOOL ----

int32_t DatoBool::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras)
{
    const char* palabra = Palabra(nodo);
    const char* cierto = palabras.verdadero != nullptr ? palabras.verdadero : "TRUE";
    const char* falso = palabras.falso != nullptr ? palabras.falso : "FALSE";
    if (palabra != nullptr && strcasecmp(palabra, cierto) == 0) {
        valor = true;
        return 0;
    }
    if (palabra != nullptr && strcasecmp(palabra, falso) == 0) {
        valor = false;
        return 0;
    }
    TrazaErrorScript(contexto, "not a boolean word", palabra != nullptr ? palabra : "(none)");
    return 1;
}

void DatoBool::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) valor = static_cast<const DatoBool&>(otro).valor;
}

int32_t DatoBool::ATexto(char* buffer, int32_t tam) const { return CopiaTexto(buffer, tam, valor ? "TRUE" : "FALSE"); }

bool DatoBool::IsIgual(const TipoDatoScript& otro) const
{
    return otro.GetTipo() == TDS_BOOL && valor == static_cast<const DatoBool&>(otro).valor;
}

void DatoBool::Opera(const ValorScript* izquierda, int32_t operador, const ValorScript* derecha)
{
    switch (operador) {
    case OP_Y: valor = Verdad(izquierda) && Verdad(derecha); break;
    case OP_O: valor = Verdad(izquierda) || Verdad(derecha); break;
    case OP_NO: valor = !Verdad(izquierda); break;
    case OP_CIERTO: valor = Verdad(izquierda); break;
    case OP_IGUAL: valor = Igual(izquierda, derecha); break;
    case OP_MENOR: valor = Menor(izquierda, derecha); break;
    case OP_MAYOR: valor = Menor(derecha, izquierda); break;
    case OP_DISTINTO: valor = !Igual(izquierda, derecha); break;
    case OP_MAYOR_IGUAL: valor = Igual(izquierda, derecha) || Menor(derecha, izquierda); break;
    case OP_MENOR_IGUAL: valor = Igual(izquierda, derecha) || Menor(izquierda, derecha); break;
    default: break;
    }
}

int32_t DatoBool::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &valor, flujo);
}

// ---- TDS_BICHO ----

int32_t DatoBicho::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    // The name is looked up only by `Resuelve`; a missing word leaves the name as it is.
    const char* palabra = Palabra(nodo);
    if (palabra == nullptr) return 0;
    return LeeNombreLiteral(nodo, nombre, contexto, "a creature name is missing");
}

int32_t DatoBicho::Resuelve()
{
    // "-" names no creature; an empty name (a variable never given one) has nothing to find.
    if (nombre[0] == '\0' || std::strcmp(nombre, "-") == 0) {
        bicho = nullptr;
        return 0;
    }
    bicho = BuscaBichoScript(nombre);
    return bicho != nullptr ? 0 : 1;
}

void DatoBicho::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() != GetTipo()) return;
    const auto& o = static_cast<const DatoBicho&>(otro);
    bicho = o.bicho;
    std::memcpy(nombre, o.nombre, sizeof nombre);
}

int32_t DatoBicho::ATexto(char* buffer, int32_t tam) const { return CopiaTexto(buffer, tam, nombre); }

bool DatoBicho::IsIgual(const TipoDatoScript& otro) const
{
    if (otro.GetTipo() == TDS_BICHO) {
        const auto& o = static_cast<const DatoBicho&>(otro);
        if (bicho == nullptr) return o.bicho == nullptr;
        return std::strcmp(nombre, o.nombre) == 0;
    }
    if (otro.GetTipo() == TDS_MIEMBRO) {
        const MiembroScript& m = static_cast<const DatoMiembro&>(otro).miembro;
        return m.GetTipo() == MiembroScript::TIPO_BICHO && m.GetBicho() != nullptr && m.GetBicho() == bicho;
    }
    return false;
}

int32_t DatoBicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaNombreCrudo(direccion, nombre, flujo);
}

// ---- TDS_MIEMBRO ----

int32_t DatoMiembro::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    // The name is looked up only by `Resuelve`.
    const char* palabra = Palabra(nodo);
    if (palabra == nullptr) return 0;
    char nombre[TAM_NOMBRE_VALOR];
    if (LeeNombreLiteral(nodo, nombre, contexto, "a member name is missing")) return 1;
    miembro.SetNombre(nombre);
    return 0;
}

void DatoMiembro::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) miembro = static_cast<const DatoMiembro&>(otro).miembro;
}

int32_t DatoMiembro::ATexto(char* buffer, int32_t tam) const { return CopiaTexto(buffer, tam, miembro.GetNombre()); }

bool DatoMiembro::IsIgual(const TipoDatoScript& otro) const
{
    if (otro.GetTipo() == TDS_BICHO) {
        const Bicho* b = static_cast<const DatoBicho&>(otro).bicho;
        return miembro.GetTipo() == MiembroScript::TIPO_BICHO && b != nullptr && miembro.GetBicho() == b;
    }
    if (otro.GetTipo() == TDS_MIEMBRO) return miembro == static_cast<const DatoMiembro&>(otro).miembro;
    return false;
}

// ---- TDS_FLAGSREACT ----

int32_t DatoFlagsReact::LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool&)
{
    uint32_t leidos = 0;
    if (nodo == nullptr || LeeFlagsReactividad(nodo, leidos) != 0) {
        TrazaErrorScript(contexto, "unknown reactivity flag", "");
        return 1;
    }
    flags = leidos;
    return 0;
}

void DatoFlagsReact::Asigna(const TipoDatoScript& otro)
{
    if (otro.GetTipo() == GetTipo()) flags = static_cast<const DatoFlagsReact&>(otro).flags;
}

int32_t DatoFlagsReact::ATexto(char* buffer, int32_t tam) const
{
    return FlagsReactividadATexto(flags, buffer, tam, false);
}

bool DatoFlagsReact::IsIgual(const TipoDatoScript& otro) const
{
    return otro.GetTipo() == TDS_FLAGSREACT && flags == static_cast<const DatoFlagsReact&>(otro).flags;
}

int32_t DatoFlagsReact::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &flags, flujo);
}

// ---- The handle ----

ValorScript::ValorScript() = default;
ValorScript::~ValorScript() = default;

int32_t ValorScript::SetTipo(int32_t codigo)
{
    if (codigo < 0) return 1;
    if (IsTipoEscalar(codigo)) {
        if (escalar != nullptr && escalar->GetTipo() == codigo) {
            escalar->Reinicia();
        } else {
            std::unique_ptr<TipoDatoScript> nuevo = TipoDatoScript::Crea(codigo);
            if (nuevo == nullptr) return 1;
            escalar = std::move(nuevo);
        }
        lista.reset();
        return 0;
    }
    if (IsTipoLista(codigo)) {
        if (lista == nullptr) lista = std::make_unique<ListaValoresScript>();
        escalar.reset();
        return lista->SetTipo(codigo);
    }
    return 0;
}

int32_t ValorScript::SetTipoPorNombre(const char* nombre) { return SetTipo(GetCodigoTipo(nombre)); }

int32_t ValorScript::GetTipo() const
{
    if (escalar != nullptr) return escalar->GetTipo();
    if (lista != nullptr) return lista->GetTipo();
    return TDS_INDEFINIDO;
}

void ValorScript::Libera()
{
    escalar.reset();
    lista.reset();
}

int32_t ValorScript::Copia(const ValorScript& otro)
{
    const int32_t codigo = otro.GetTipo();
    if (codigo < 0 || SetTipo(codigo) != 0) return 1;
    Asigna(otro);
    return 0;
}

void ValorScript::Asigna(const ValorScript& otro)
{
    if (lista != nullptr && otro.lista != nullptr) lista->Asigna(*otro.lista);
    if (escalar != nullptr && otro.escalar != nullptr) escalar->Asigna(*otro.escalar);
}

bool ValorScript::IsVerdadero() const { return escalar != nullptr && escalar->IsVerdadero(); }

bool ValorScript::IsIgual(const ValorScript& otro) const
{
    return escalar != nullptr && otro.escalar != nullptr && escalar->IsIgual(*otro.escalar);
}

bool ValorScript::IsMenor(const ValorScript& otro) const
{
    return escalar != nullptr && otro.escalar != nullptr && escalar->IsMenor(*otro.escalar);
}

void ValorScript::SumaEntero(int32_t n)
{
    if (escalar != nullptr) escalar->SumaEntero(n);
}

void ValorScript::Suma(const ValorScript& otro)
{
    if (escalar != nullptr && otro.escalar != nullptr) escalar->Suma(*otro.escalar);
}

int32_t ValorScript::ATexto(char* buffer, int32_t tam) const
{
    if (escalar != nullptr) return escalar->ATexto(buffer, tam);
    if (lista != nullptr) return lista->ATexto(buffer, tam);
    return CopiaTexto(buffer, tam, "");
}

int32_t ValorScript::Resuelve()
{
    if (escalar != nullptr) return escalar->Resuelve();
    if (lista != nullptr) return lista->Resuelve();
    return 0;
}

void ValorScript::Opera(const ValorScript* izquierda, int32_t operador, const ValorScript* derecha)
{
    if (escalar != nullptr) escalar->Opera(izquierda, operador, derecha);
}

int32_t ValorScript::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaNivel(direccion, flujo, true);
}

int32_t ValorScript::SerializaElemento(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaNivel(direccion, flujo, false);
}

int32_t ValorScript::SerializaNivel(int32_t direccion, FlujoGrabaCarga* flujo, bool permiteLista)
{
    if (direccion) {
        int32_t presente = escalar != nullptr ? 1 : 0;
        if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
        if (escalar != nullptr) {
            int32_t codigo = escalar->GetTipo();
            if (GrabaCargaValor(direccion, &codigo, flujo) || escalar->Serializa(direccion, flujo)) return 1;
        }
        ListaValoresScript* guardada = permiteLista ? lista.get() : nullptr;
        presente = guardada != nullptr ? 1 : 0;
        if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
        return guardada != nullptr ? guardada->Serializa(direccion, flujo) : 0;
    }
    Libera();
    int32_t presente = 0;
    if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
    if (presente != 0) {
        int32_t codigo = TDS_INDEFINIDO;
        if (GrabaCargaValor(direccion, &codigo, flujo) || !IsTipoEscalar(codigo) || SetTipo(codigo) != 0) return 1;
        if (escalar->Serializa(direccion, flujo)) {
            Libera();
            return 1;
        }
    }
    if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
    if (presente == 0) return 0;
    // A value holds a scalar or a list, and a list's elements hold no lists: a save cannot nest
    // values without end.
    if (!permiteLista || escalar != nullptr) {
        Libera();
        return 1;
    }
    auto leida = std::make_unique<ListaValoresScript>();
    if (leida->Serializa(direccion, flujo)) return 1;
    lista = std::move(leida);
    return 0;
}

std::unique_ptr<TipoDatoScript> CreaValorDeNodo(const NodoDatos* nodo, int32_t codigo, const ContextoScript& contexto,
                                                const PalabrasBool& palabras)
{
    std::unique_ptr<TipoDatoScript> valor = TipoDatoScript::Crea(codigo);
    if (valor == nullptr || valor->Lee(nodo, contexto, palabras) != 0) return nullptr;
    return valor;
}

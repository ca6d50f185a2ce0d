#include "Juego/Intendencia/FlagsIntendencia.h"

#include <cstring>

#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Script/BloquesScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// More rows than a mission holds come from a damaged save.
constexpr uint32_t MAX_FILAS = 1u << 16;

std::unique_ptr<char[]> CopiaTexto(const char* texto)
{
    const size_t n = std::strlen(texto);
    std::unique_ptr<char[]> copia(new char[n + 1]);
    std::memcpy(copia.get(), texto, n + 1);
    return copia;
}

}  // namespace

// ---- Flags ----------------------------------------------------------------------------------------

int32_t FlagsIntendencia::Lee(const NodoDatos* nodo)
{
    Libera();
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    flags.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i)
        if (const NodoDatos* hijo = nodo->GetHijoIndice(i)) hijo->ValorCadena(flags[size_t(i)].nombre, TAM_NOMBRE);
    configurado = 1;
    return 0;
}

int32_t FlagsIntendencia::GetIndiceFlag(const char* nombre) const
{
    if (!nombre) return -1;
    for (size_t i = flags.size(); i-- > 0;)
        if (std::strcmp(flags[i].nombre, nombre) == 0) return int32_t(i);
    return -1;
}

void FlagsIntendencia::SetFlag(const char* nombre, uint8_t valor) { SetValor(GetIndiceFlag(nombre), valor); }

uint8_t FlagsIntendencia::GetValor(int32_t indice) const
{
    return indice >= 0 && size_t(indice) < flags.size() ? flags[size_t(indice)].valor : 0;
}

void FlagsIntendencia::SetValor(int32_t indice, uint8_t valor)
{
    if (indice >= 0 && size_t(indice) < flags.size()) flags[size_t(indice)].valor = valor;
}

const char* FlagsIntendencia::GetNombre(int32_t indice) const
{
    return indice >= 0 && size_t(indice) < flags.size() ? flags[size_t(indice)].nombre : nullptr;
}

void FlagsIntendencia::Libera()
{
    flags.clear();
    configurado = 0;
}

int32_t FlagsIntendencia::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = uint32_t(flags.size());
    if (!direccion) Libera();
    if (GrabaCargaCabeceraTabla(direccion, configurado, cuenta, 1 + TAM_NOMBRE, MAX_FILAS, flujo)) return 1;
    if (!direccion) flags.resize(cuenta);
    for (Flag& f : flags)
        if (GrabaCargaValor(direccion, &f.valor, flujo) || GrabaCargaNombreCrudo(direccion, f.nombre, flujo)) return 1;
    return 0;
}

// ---- Variables ------------------------------------------------------------------------------------

int32_t VariablesMision::GetTipo(const char* nombre)
{
    static const char* const TIPOS[] = {"INT", "FLOAT", "STR", "BOOL"};
    if (!nombre) return TIPO_DESCONOCIDO;
    for (int32_t i = 0; i < 4; ++i)
        if (IgualesSinMayusculas(nombre, TIPOS[i])) return i;
    return TIPO_DESCONOCIDO;
}

int32_t VariablesMision::Lee(const NodoDatos* nodo)
{
    Libera();
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        Variable v;
        char texto[MAX_TEXTO + 1] = {};
        if (hijo) hijo->GetCadena("VAR", texto, sizeof texto, "");
        v.nombre = CopiaTexto(texto);
        char tipo[MAX_TEXTO + 1] = {};
        if (hijo) hijo->GetCadena("TIPO", tipo, sizeof tipo, "");
        v.tipo = GetTipo(tipo);
        switch (v.tipo) {
        case TIPO_INT: v.entero = hijo->GetInt("VALOR", 0); break;
        case TIPO_FLOAT: v.real = hijo->GetFloat("VALOR", 0.0f); break;
        case TIPO_STR:
            hijo->GetCadena("VALOR", texto, sizeof texto, "");
            v.texto = CopiaTexto(texto);
            break;
        case TIPO_BOOL: v.booleano = hijo->GetBool("VALOR", false) ? 1 : 0; break;
        default: break;
        }
        variables.push_back(std::move(v));
    }
    configurado = 1;
    return 0;
}

int32_t VariablesMision::GetIndiceVariable(const char* nombre) const
{
    if (!nombre) return -1;
    for (size_t i = 0; i < variables.size(); ++i)
        if (variables[i].nombre && IgualesSinMayusculas(variables[i].nombre.get(), nombre)) return int32_t(i);
    return -1;
}

VariablesMision::Variable* VariablesMision::GetVariable(int32_t indice)
{
    return indice >= 0 && size_t(indice) < variables.size() ? &variables[size_t(indice)] : nullptr;
}

int32_t VariablesMision::SerializaValor(int32_t direccion, Variable& v, FlujoGrabaCarga* flujo)
{
    switch (v.tipo) {
    case TIPO_STR: return GrabaCargaTextoAcotado(direccion, v.texto, MAX_TEXTO, flujo);
    case TIPO_BOOL: return GrabaCargaValor(direccion, &v.booleano, flujo);
    case TIPO_INT: return GrabaCargaValor(direccion, &v.entero, flujo);
    case TIPO_FLOAT: return GrabaCargaValor(direccion, &v.real, flujo);
    default: return 0;
    }
}

void VariablesMision::Libera()
{
    variables.clear();
    configurado = 0;
}

int32_t VariablesMision::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = uint32_t(variables.size());
    if (!direccion) Libera();
    // A row takes at least its name's presence word and its type.
    if (GrabaCargaCabeceraTabla(direccion, configurado, cuenta, 8, MAX_FILAS, flujo)) return 1;
    if (!direccion) variables.resize(cuenta);
    for (Variable& v : variables) {
        if (GrabaCargaTextoAcotado(direccion, v.nombre, MAX_TEXTO, flujo) || GrabaCargaValor(direccion, &v.tipo, flujo))
            return 1;
        if (!direccion && (v.tipo < TIPO_DESCONOCIDO || v.tipo > TIPO_BOOL)) return 1;
        if (SerializaValor(direccion, v, flujo)) return 1;
    }
    return 0;
}

// ---- Interface switches ---------------------------------------------------------------------------

void TablaInterruptores::Inicializa()
{
    bytes.clear();
    nombres.clear();
    configurado = 1;
}

int32_t TablaInterruptores::Registra(const char* nombre)
{
    if (!nombre) return -1;
    for (const Nombre& n : nombres)
        if (IgualesSinMayusculas(n.nombre.get(), nombre)) return n.indice;
    Nombre nuevo;
    nuevo.nombre = CopiaTexto(nombre);
    nuevo.indice = int32_t(nombres.size());
    nombres.push_back(std::move(nuevo));
    bytes.resize(nombres.size(), 0);
    return nombres.back().indice;
}

uint8_t TablaInterruptores::Get(int32_t indice) const
{
    return indice >= 0 && size_t(indice) < bytes.size() ? bytes[size_t(indice)] : 0;
}

void TablaInterruptores::Set(int32_t indice, uint8_t valor)
{
    if (indice >= 0 && size_t(indice) < bytes.size()) bytes[size_t(indice)] = valor;
}

void TablaInterruptores::Libera()
{
    bytes.clear();
    nombres.clear();
    configurado = 0;
}

int32_t TablaInterruptores::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t numBytes = uint32_t(bytes.size());
    if (!direccion) Libera();
    if (GrabaCargaValor(direccion, &configurado, flujo)) return 1;
    if (!direccion) configurado = configurado != 0 ? 1 : 0;
    if (GrabaCargaCuenta(direccion, numBytes, 1, MAX_FILAS, flujo)) return 1;
    bool presente = numBytes != 0;
    if (GrabaCargaPresencia(direccion, presente, flujo)) return 1;
    if (!direccion) {
        if (presente != (numBytes != 0)) return 1;
        bytes.resize(numBytes);
    }
    if (numBytes && GrabaCargaBytes(flujo, direccion, bytes.data(), numBytes)) return 1;
    uint32_t numNombres = uint32_t(nombres.size());
    if (GrabaCargaCuenta(direccion, numNombres, 8, MAX_FILAS, flujo)) return 1;
    if (!direccion) {
        if (numNombres != numBytes) return 1;
        nombres.resize(numNombres);
    }
    for (uint32_t i = 0; i < numNombres; ++i) {
        Nombre& n = nombres[i];
        if (GrabaCargaTextoAcotado(direccion, n.nombre, MAX_FILAS, flujo) ||
            GrabaCargaValor(direccion, &n.indice, flujo))
            return 1;
        if (!direccion && (!n.nombre || n.indice != int32_t(i))) return 1;
    }
    return 0;
}

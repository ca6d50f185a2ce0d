#include "data/FicheroVariables.h"

#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "Atención" in the data's code page.
const char* const kTituloAviso = "Atenci\xF3n";

std::string Formatea(const char* formato, ...)
{
    va_list argumentos;
    va_start(argumentos, formato);
    va_list copia;
    va_copy(copia, argumentos);
    const int largo = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    std::string texto(largo > 0 ? size_t(largo) : 0, '\0');
    if (largo > 0) std::vsnprintf(texto.data(), size_t(largo) + 1, formato, argumentos);
    va_end(argumentos);
    return texto;
}

char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Compares at most n characters without regard to ASCII case.
bool IgualesN(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (Mayuscula(a[i]) != Mayuscula(b[i])) return false;
        if (a[i] == '\0') return true;
    }
    return true;
}

bool EmpiezaPor(const char* linea, const char* clave) { return IgualesN(linea, clave, std::strlen(clave)); }

bool Iguales(const char* a, const char* b) { return IgualesN(a, b, SIZE_MAX); }

const char* SaltaBlancos(const char* c)
{
    while (*c == ' ' || *c == '\t') ++c;
    return c;
}

const char* SaltaPalabra(const char* c)
{
    while (*c && *c != ' ' && *c != '\t') ++c;
    return c;
}

void Aviso(const std::string& texto) { plataforma::MuestraMensaje(texto.c_str(), kTituloAviso, plataforma::MB_OK); }

// One dash line of the header.
std::string LineaGuiones() { return "#" + std::string(93, '-') + "\r\n"; }

}  // namespace

bool FicheroVariables::InterpretaLinea(const char* linea, Variable& variable)
{
    TipoVariable tipo;
    if (EmpiezaPor(linea, "INT"))
        tipo = VAR_INT;
    else if (EmpiezaPor(linea, "FLOAT"))
        tipo = VAR_FLOAT;
    else if (EmpiezaPor(linea, "BOOL"))
        tipo = VAR_BOOL;
    else if (EmpiezaPor(linea, "CADENA"))
        tipo = VAR_CADENA;
    else
        return false;

    // The keyword is the whole first word (INTEGER counts as INT); the name is the second.
    const char* inicioNombre = SaltaBlancos(SaltaPalabra(linea));
    const char* finNombre = SaltaPalabra(inicioNombre);
    if (finNombre == inicioNombre) return false;  // no name: nothing to look it up by
    variable = Variable{};
    variable.tipo = tipo;
    variable.nombre.assign(inicioNombre, size_t(finNombre - inicioNombre));
    const char* resto = finNombre;

    // Numbers missing from the line read as 0.
    switch (tipo) {
    case VAR_INT: {
        int valores[3] = {0, 0, 0};
        std::sscanf(resto, "%d%d%d", &valores[0], &valores[1], &valores[2]);
        variable.valor.i = valores[0];
        variable.minimo.i = valores[1];
        variable.maximo.i = valores[2];
        break;
    }
    case VAR_FLOAT: {
        float valores[3] = {0.0f, 0.0f, 0.0f};
        std::sscanf(resto, "%f%f%f", &valores[0], &valores[1], &valores[2]);
        variable.valor.f = valores[0];
        variable.minimo.f = valores[1];
        variable.maximo.f = valores[2];
        break;
    }
    case VAR_BOOL: {
        const char* palabra = SaltaBlancos(resto);
        const char* fin = SaltaPalabra(palabra);
        variable.valorBool = size_t(fin - palabra) == 4 && IgualesN(palabra, "TRUE", 4);
        break;
    }
    case VAR_CADENA:
        // The text starts after the name itself (not after an earlier occurrence of the name's
        // letters, which could lie inside the keyword).
        variable.texto = SaltaBlancos(resto);
        break;
    }
    return true;
}

void FicheroVariables::LeeDe(Fichero& fichero)
{
    char linea[kTamanoLinea];
    // A line ends the loop only when the stream has nothing left; `IsFin` of a disk stream turns
    // true only after a read ran into the end, so the position is what says it.
    while (fichero.Posicion() < fichero.Tamano()) {
        const int32_t antes = fichero.Posicion();
        fichero.LeeLinea(linea, kTamanoLinea);
        if (fichero.Posicion() == antes) break;  // a stream that stopped moving
        Variable variable;
        if (InterpretaLinea(linea, variable)) variables.push_back(std::move(variable));
    }
}

int FicheroVariables::Carga(const char* nombre)
{
    Libera();
    ruta = nombre ? nombre : "";
    Fichero* fichero = g_SistemaFicheros ? g_SistemaFicheros->Abre(ruta.c_str(), MODO_LECTURA) : nullptr;
    if (fichero) {
        LeeDe(*fichero);
        g_SistemaFicheros->CierraFichero(fichero);
    }
    cargado = true;
    return 0;
}

void FicheroVariables::Libera()
{
    variables.clear();
    ruta.clear();
    cargado = false;
}

std::string FicheroVariables::Texto() const
{
    std::string texto = LineaGuiones();
    texto += "# Tipos: int float bool cadena \r\n";
    texto += LineaGuiones();
    texto += "# TIPO     NOMBRE                                               VALOR         MIN         MAX\r\n";
    texto += LineaGuiones();
    for (const Variable& v : variables) {
        const char* nombre = v.nombre.c_str();
        switch (v.tipo) {
        case VAR_FLOAT:
            texto += Formatea("%-11s%-46s%12.2f%12.2f%12.2f\r\n", "float", nombre, double(v.valor.f),
                              double(v.minimo.f), double(v.maximo.f));
            break;
        case VAR_INT:
            texto +=
                Formatea("%-11s%-46s%12d%12d%12d\r\n", "int", nombre, int(v.valor.i), int(v.minimo.i), int(v.maximo.i));
            break;
        case VAR_BOOL: texto += Formatea("%-11s%-46s%12s\r\n", "bool", nombre, v.valorBool ? "true" : "false"); break;
        case VAR_CADENA: texto += Formatea("%-11s%-54s%s\r\n", "cadena", nombre, v.texto.c_str()); break;
        }
    }
    return texto;
}

int FicheroVariables::Graba()
{
    if (!g_SistemaFicheros) return 1;
    const char* rutaFichero = ruta.c_str();
    const uint32_t atributos = g_SistemaFicheros->GetAtributos(rutaFichero);
    if (atributos != plataforma::ATR_NO_EXISTE && (atributos & plataforma::ATR_SOLO_LECTURA)) {
        Aviso(Formatea("El fichero %s est\xE1 protegido contra escritura. No puedo guardar los cambios", rutaFichero));
        return 1;
    }
    Fichero* fichero = g_SistemaFicheros->Abre(rutaFichero, MODO_ESCRITURA);
    const std::string texto = Texto();
    // A pack stream (the name lives only in a pack) takes no bytes: that is a failure too.
    const bool escrito = fichero && fichero->Escribe(texto.data(), int32_t(texto.size())) == int32_t(texto.size());
    g_SistemaFicheros->CierraFichero(fichero);
    if (!escrito) {
        Aviso(Formatea("No puedo escribir en el fichero %s", rutaFichero));
        return 1;
    }
    return 0;
}

Variable* FicheroVariables::GetVariableIndice(int32_t i)
{
    return i >= 0 && i < GetNumVariables() ? &variables[size_t(i)] : nullptr;
}

Variable* FicheroVariables::GetVariable(const char* nombre)
{
    if (!nombre) return nullptr;
    for (Variable& v : variables) {
        if (Iguales(v.nombre.c_str(), nombre)) return &v;
    }
    return nullptr;
}

int32_t FicheroVariables::GetInt(const char* nombre, int32_t defecto)
{
    const Variable* v = GetVariable(nombre);
    if (!v) return defecto;
    switch (v->tipo) {
    case VAR_INT: return v->valor.i;
    case VAR_FLOAT: return int32_t(v->valor.f);
    case VAR_BOOL: return v->valorBool ? 1 : 0;
    default: return defecto;
    }
}

float FicheroVariables::GetFloat(const char* nombre, float defecto)
{
    const Variable* v = GetVariable(nombre);
    if (!v) return defecto;
    switch (v->tipo) {
    case VAR_FLOAT: return v->valor.f;
    case VAR_INT: return float(v->valor.i);
    case VAR_BOOL: return v->valorBool ? 1.0f : 0.0f;
    default: return defecto;
    }
}

bool FicheroVariables::GetBool(const char* nombre, bool defecto)
{
    const Variable* v = GetVariable(nombre);
    if (!v) return defecto;
    switch (v->tipo) {
    case VAR_BOOL: return v->valorBool;
    case VAR_INT: return v->valor.i != 0;
    case VAR_FLOAT: return v->valor.f != 0.0f;
    default: return defecto;
    }
}

const char* FicheroVariables::GetCadena(const char* nombre, const char* defecto)
{
    const Variable* v = GetVariable(nombre);
    return v && v->tipo == VAR_CADENA ? v->texto.c_str() : defecto;
}

// ---------------------------------------------------------------------------------------------

namespace {
FicheroVariables* g_Variables = nullptr;
}

int CreaVariables(const char* ruta)
{
    LiberaVariables();
    g_Variables = new FicheroVariables;
    return g_Variables->Carga(ruta);
}

int LiberaVariables()
{
    delete g_Variables;
    g_Variables = nullptr;
    return 0;
}

FicheroVariables* GetVariables() { return g_Variables; }

int32_t GetIntVariable(const char* nombre) { return g_Variables ? g_Variables->GetInt(nombre) : 0; }

float GetFloatVariable(const char* nombre) { return g_Variables ? g_Variables->GetFloat(nombre) : 0.0f; }

bool GetBoolVariable(const char* nombre) { return g_Variables ? g_Variables->GetBool(nombre) : false; }

const char* GetCadenaVariable(const char* nombre) { return g_Variables ? g_Variables->GetCadena(nombre) : nullptr; }

int AbreConsola() { return 0; }

void CierraConsola() {}

void TrazaScript(const char* /*formato*/, ...) {}

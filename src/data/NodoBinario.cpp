#include "data/NodoBinario.h"

#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

float BitsAFloat(uint32_t bits)
{
    float numero = 0.0f;
    std::memcpy(&numero, &bits, sizeof numero);
    return numero;
}

int32_t TruncaAEntero(double numero)
{
    if (std::isnan(numero)) return 0;
    if (numero <= INT32_MIN) return INT32_MIN;
    if (numero >= INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(numero);
}

void CopiaCortada(char* destino, int32_t longitud, const char* origen)
{
    if (destino == nullptr || longitud <= 0) return;
    const size_t largo = origen != nullptr ? LongitudTextoHasta(origen, static_cast<size_t>(longitud - 1)) : 0;
    if (largo > 0) std::memcpy(destino, origen, largo);
    destino[largo] = '\0';
}

}  // namespace

FicheroDatos* NodoBinario::GetFichero() const
{
    return g_GestorFicherosDatos != nullptr ? g_GestorFicherosDatos->BuscaFicheroDeNodo(this) : nullptr;
}

NodoDatos* NodoBinarioBloque::GetHijo(const char* tag) const
{
    FicheroDatos* fichero = GetFichero();
    return fichero != nullptr ? fichero->BuscaMiembro(valor, tag) : nullptr;
}

NodoDatos* NodoBinarioLista::GetHijoIndice(int32_t indice) const
{
    FicheroDatos* fichero = GetFichero();
    if (fichero == nullptr || indice < 0) return nullptr;
    return fichero->GetElementoLista(valor, static_cast<uint32_t>(indice));
}

int32_t NodoBinarioLista::GetNumHijos() const
{
    FicheroDatos* fichero = GetFichero();
    return fichero != nullptr ? static_cast<int32_t>(fichero->GetNumElementosLista(valor)) : 0;
}

// ---------------------------------------------------------------------------------------------

float NodoBinarioNumero::ValorFloat() const { return GetFichero() != nullptr ? BitsAFloat(valor) : 0.0f; }

int32_t NodoBinarioNumero::ValorInt() const { return GetFichero() != nullptr ? TruncaAEntero(BitsAFloat(valor)) : 0; }

bool NodoBinarioNumero::ValorBool() const { return GetFichero() != nullptr && BitsAFloat(valor) != 0.0f; }

const char* NodoBinarioNumero::ValorTexto() const { return GetFichero() != nullptr ? g_CadenaVacia : nullptr; }

void NodoBinarioNumero::ValorCadena(char* buffer, int32_t longitud) const
{
    if (buffer == nullptr || longitud <= 0 || GetFichero() == nullptr) return;
    std::snprintf(buffer, static_cast<size_t>(longitud), "%f", static_cast<double>(BitsAFloat(valor)));
}

// ---------------------------------------------------------------------------------------------

float NodoBinarioCadena::ValorFloat() const
{
    const char* texto = ValorTexto();
    return texto != nullptr ? std::strtof(texto, nullptr) : 0.0f;
}

int32_t NodoBinarioCadena::ValorInt() const
{
    const char* texto = ValorTexto();
    if (texto == nullptr) return 0;
    const long long numero = std::strtoll(texto, nullptr, 10);
    return static_cast<int32_t>(numero < INT32_MIN ? INT32_MIN : numero > INT32_MAX ? INT32_MAX : numero);
}

const char* NodoBinarioCadena::ValorTexto() const
{
    FicheroDatos* fichero = GetFichero();
    return fichero != nullptr ? fichero->GetCadena(valor) : nullptr;
}

void NodoBinarioCadena::ValorCadena(char* buffer, int32_t longitud) const
{
    const char* texto = ValorTexto();
    if (texto != nullptr) CopiaCortada(buffer, longitud, texto);
}

void NodoBinarioCadena::ValorNombre(char* nombre32) const
{
    const char* texto = ValorTexto();
    if (texto != nullptr) CopiaCortada(nombre32, 32, texto);
}

void NodoBinarioCadena::DuplicaValor(char** destino) const
{
    const char* texto = ValorTexto();
    if (texto == nullptr || destino == nullptr) return;
    LiberaTextoDuplicado(*destino);
    *destino = texto[0] == '\0' ? g_CadenaVacia : DuplicaTexto(texto);
}

// ---------------------------------------------------------------------------------------------

const NodoDatos* NodoBinarioDificultad::Alternativa() const
{
    FicheroDatos* fichero = GetFichero();
    if (fichero == nullptr) return nullptr;
    return fichero->GetElementoLista(valor, static_cast<uint32_t>(GetDificultadDatos()));
}

NodoDatos* NodoBinarioDificultad::GetHijo(const char* tag) const
{
    const NodoDatos* alternativa = Alternativa();
    return alternativa != nullptr ? alternativa->GetHijo(tag) : nullptr;
}

NodoDatos* NodoBinarioDificultad::GetHijoIndice(int32_t indice) const
{
    const NodoDatos* alternativa = Alternativa();
    return alternativa != nullptr ? alternativa->GetHijoIndice(indice) : nullptr;
}

int32_t NodoBinarioDificultad::GetNumHijos() const
{
    const NodoDatos* alternativa = Alternativa();
    return alternativa != nullptr ? alternativa->GetNumHijos() : 0;
}

float NodoBinarioDificultad::ValorFloat() const
{
    const NodoDatos* alternativa = Alternativa();
    return alternativa != nullptr ? alternativa->ValorFloat() : 0.0f;
}

int32_t NodoBinarioDificultad::ValorInt() const
{
    const NodoDatos* alternativa = Alternativa();
    return alternativa != nullptr ? alternativa->ValorInt() : 0;
}

const char* NodoBinarioDificultad::ValorTexto() const
{
    const NodoDatos* alternativa = Alternativa();
    return alternativa != nullptr ? alternativa->ValorTexto() : nullptr;
}

void NodoBinarioDificultad::ValorCadena(char* buffer, int32_t longitud) const
{
    if (const NodoDatos* alternativa = Alternativa()) alternativa->ValorCadena(buffer, longitud);
}

void NodoBinarioDificultad::ValorNombre(char* nombre32) const
{
    if (const NodoDatos* alternativa = Alternativa()) alternativa->ValorNombre(nombre32);
}

void NodoBinarioDificultad::DuplicaValor(char** destino) const
{
    if (const NodoDatos* alternativa = Alternativa()) alternativa->DuplicaValor(destino);
}

bool NodoBinarioDificultad::ValorBool() const
{
    const NodoDatos* alternativa = Alternativa();
    return alternativa != nullptr && alternativa->ValorBool();
}

void NodoBinarioDificultad::Vuelca(int32_t profundidad, bool elementoLista) const
{
    if (const NodoDatos* alternativa = Alternativa()) alternativa->Vuelca(profundidad, elementoLista);
}

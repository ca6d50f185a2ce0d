#include "data/NodoDatos.h"

#include "base/ArrayPuntos.h"

#include <cmath>
#include <cstring>

char g_CadenaVacia[1] = {'\0'};

char* DuplicaTexto(const char* texto)
{
    if (texto == nullptr) return nullptr;
    const size_t largo = std::strlen(texto);
    char* copia = new char[largo + 1];
    std::memcpy(copia, texto, largo + 1);
    return copia;
}

void LiberaTextoDuplicado(char*& texto)
{
    if (texto != nullptr && texto != g_CadenaVacia) delete[] texto;
    texto = nullptr;
}

size_t LongitudTextoHasta(const char* texto, size_t maximo)
{
    const void* nulo = std::memchr(texto, 0, maximo);
    return nulo != nullptr ? static_cast<size_t>(static_cast<const char*>(nulo) - texto) : maximo;
}

namespace {

void CopiaCortada(char* destino, int32_t longitud, const char* origen)
{
    if (destino == nullptr || longitud <= 0) return;
    const size_t largo = origen != nullptr ? LongitudTextoHasta(origen, static_cast<size_t>(longitud - 1)) : 0;
    if (largo > 0) std::memcpy(destino, origen, largo);
    destino[largo] = '\0';
}

// Replaces a duplicated text: the old one is freed, an empty text becomes the shared one.
void SustituyeDuplicado(char** texto, const char* nuevo)
{
    if (texto == nullptr) return;
    LiberaTextoDuplicado(*texto);
    *texto = nuevo == nullptr || nuevo[0] == '\0' ? g_CadenaVacia : DuplicaTexto(nuevo);
}

}  // namespace

int32_t NodoDatos::PonValor(int32_t)
{
    Vacia();
    return 0;
}

int32_t NodoDatos::Lee(LexicoDatos&, ErrorDatos&, TablaMacros*)
{
    Vacia();
    return 0;
}

NodoDatos* NodoDatos::GetHijo(const char*) const { return nullptr; }

NodoDatos* NodoDatos::GetHijoIndice(int32_t) const { return nullptr; }

void NodoDatos::ValorCadena(char* buffer, int32_t longitud) const
{
    if (buffer != nullptr && longitud > 0) buffer[0] = '\0';
}

void NodoDatos::ValorNombre(char*) const {}

void NodoDatos::DuplicaValor(char**) const {}

void NodoDatos::Escribe(BufferTexto&) const {}

// ---------------------------------------------------------------------------------------------

float NodoDatos::GetFloat(const char* tag, float porDefecto) const { return GetFloatFlag(tag, nullptr, porDefecto); }

int32_t NodoDatos::GetInt(const char* tag, int32_t porDefecto) const { return GetEntero(tag, nullptr, porDefecto); }

bool NodoDatos::GetBool(const char* tag, bool porDefecto) const { return GetBoolFlag(tag, nullptr, porDefecto); }

void NodoDatos::GetCadena(const char* tag, char* buffer, int32_t longitud, const char* porDefecto) const
{
    GetCadenaFlag(tag, buffer, longitud, nullptr, porDefecto);
}

float NodoDatos::GetFloatFlag(const char* tag, int32_t* flag, float porDefecto) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (flag != nullptr) *flag = hijo == nullptr;
    return hijo != nullptr ? hijo->ValorFloat() : porDefecto;
}

int32_t NodoDatos::GetEntero(const char* tag, int32_t* flag, int32_t porDefecto) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (flag != nullptr) *flag = hijo == nullptr;
    return hijo != nullptr ? hijo->ValorInt() : porDefecto;
}

bool NodoDatos::GetBoolFlag(const char* tag, int32_t* flag, bool porDefecto) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (flag != nullptr) *flag = hijo == nullptr;
    return hijo != nullptr ? hijo->ValorBool() : porDefecto;
}

void NodoDatos::GetCadenaFlag(const char* tag, char* buffer, int32_t longitud, int32_t* flag,
                              const char* porDefecto) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (flag != nullptr) *flag = hijo == nullptr;
    if (hijo != nullptr)
        hijo->ValorCadena(buffer, longitud);
    else
        CopiaCortada(buffer, longitud, porDefecto);
}

void NodoDatos::GetNombre(const char* tag, char* nombre32, const char* porDefecto) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (hijo != nullptr)
        hijo->ValorNombre(nombre32);
    else
        CopiaCortada(nombre32, 32, porDefecto);
}

void NodoDatos::GetCadenaDuplicada(const char* tag, char** texto, const char* porDefecto) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (hijo != nullptr)
        hijo->DuplicaValor(texto);
    else
        SustituyeDuplicado(texto, porDefecto);
}

void NodoDatos::GetVector3(const char* tag, float vector[3], float x, float y, float z) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (hijo == nullptr) {
        vector[0] = x, vector[1] = y, vector[2] = z;
        return;
    }
    hijo->ComoVector3(vector);
}

void NodoDatos::GetPunto(const char* tag, float punto[2], float x, float y) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (hijo == nullptr) {
        punto[0] = x, punto[1] = y;
        return;
    }
    hijo->ComoPunto(punto);
}

void NodoDatos::GetParEnteros(const char* tag, int32_t par[2], int32_t primero, int32_t segundo) const
{
    GetParEnterosFlag(tag, par, nullptr, primero, segundo);
}

void NodoDatos::GetParEnterosFlag(const char* tag, int32_t par[2], int32_t* flag, int32_t primero,
                                  int32_t segundo) const
{
    const NodoDatos* hijo = GetHijo(tag);
    if (flag != nullptr) *flag = hijo == nullptr;
    if (hijo == nullptr) {
        par[0] = primero, par[1] = segundo;
        return;
    }
    hijo->ComoParEnteros(par);
}

void NodoDatos::GetPoligono(ArrayPuntos& puntos) const
{
    const NodoDatos* vertices = GetHijo("VERTICES");
    const int32_t cuenta = vertices != nullptr ? vertices->GetNumHijos() : 0;
    if (puntos.Redimensiona(static_cast<uint32_t>(cuenta > 0 ? cuenta : 0)) != 0) return;
    for (uint32_t i = 0; i < puntos.cuenta; ++i) {
        float punto[2] = {0.0f, 0.0f};
        if (const NodoDatos* vertice = vertices->GetHijoIndice(static_cast<int32_t>(i))) vertice->ComoPunto(punto);
        puntos.puntos[i] = {punto[0], punto[1]};
    }
}

// ---------------------------------------------------------------------------------------------

void NodoDatos::ComoPunto(float punto[2]) const
{
    punto[0] = punto[1] = 0.0f;
    if (GetNumHijos() != 2) return;
    for (int32_t i = 0; i < 2; ++i)
        if (const NodoDatos* hijo = GetHijoIndice(i)) punto[i] = hijo->ValorFloat();
}

void NodoDatos::ComoParEnteros(int32_t par[2]) const
{
    par[0] = par[1] = 0;
    if (GetNumHijos() != 2) return;
    for (int32_t i = 0; i < 2; ++i)
        if (const NodoDatos* hijo = GetHijoIndice(i)) par[i] = hijo->ValorInt();
}

void NodoDatos::ComoVector3(float vector[3]) const
{
    vector[0] = vector[1] = vector[2] = 0.0f;
    if (GetNumHijos() != 3) return;
    for (int32_t i = 0; i < 3; ++i)
        if (const NodoDatos* hijo = GetHijoIndice(i)) vector[i] = hijo->ValorFloat();
}

void NodoDatos::ComoNombre(char* nombre32) const { ValorCadena(nombre32, 32); }

void NodoDatos::ComoNombreDuplicado(char** texto) const
{
    char nombre[32] = {};
    ValorCadena(nombre, sizeof nombre);
    nombre[31] = '\0';
    SustituyeDuplicado(texto, nombre);
}

uint32_t NodoDatos::ComoAngulo() const
{
    const double factor = 2147483648.0 * (1.0 / 180.0);
    const double angulo = static_cast<double>(ValorFloat()) * factor;
    if (!std::isfinite(angulo)) return 0;
    // Reducing by whole turns first keeps the truncation inside 64 bits for any finite value;
    // the low 32 bits are the same.
    const double reducido = std::fmod(angulo, 4294967296.0);
    return static_cast<uint32_t>(static_cast<int64_t>(reducido));
}

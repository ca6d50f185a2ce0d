// The one interface through which the whole program reads configuration: a node of a loaded
// data file, asked for its members by tag (exact case), each with a default. Text files and
// binary files answer through the same operations.
#pragma once

#include <cstddef>
#include <cstdint>

class ArrayPuntos;
class BufferTexto;
class LexicoDatos;
class TablaMacros;
struct ErrorDatos;

// The shared empty text that `DuplicaValor` hands out for an empty value; nobody frees it.
extern char g_CadenaVacia[1];
// A heap copy of a text (null gives null), freed with `LiberaTextoDuplicado`.
char* DuplicaTexto(const char* texto);
// Frees a text from `DuplicaTexto` unless it is the shared empty text; sets it to null.
void LiberaTextoDuplicado(char*& texto);

// Length of a text, counting at most `maximo` characters.
size_t LongitudTextoHasta(const char* texto, size_t maximo);

class NodoDatos {
public:
    NodoDatos() = default;
    NodoDatos(const NodoDatos&) = delete;
    NodoDatos& operator=(const NodoDatos&) = delete;
    virtual ~NodoDatos() = default;

    virtual int32_t PonValor(int32_t valor);
    // Reads the node from the text (tagged format); failures go to the error record.
    virtual int32_t Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros);
    virtual void Vacia() {}
    virtual NodoDatos* GetHijo(const char* tag) const;
    virtual NodoDatos* GetHijoIndice(int32_t indice) const;
    virtual int32_t GetNumHijos() const { return 0; }
    virtual float ValorFloat() const { return 0.0f; }
    virtual int32_t ValorInt() const { return 0; }
    virtual const char* ValorTexto() const { return nullptr; }
    virtual void ValorCadena(char* buffer, int32_t longitud) const;
    virtual void ValorNombre(char* nombre32) const;
    virtual void DuplicaValor(char** texto) const;
    virtual bool ValorBool() const { return false; }
    // The compact form (words and strings alike without quotes).
    virtual void Escribe(BufferTexto& salida) const;
    // Walks the subtree; produces nothing.
    virtual void Vuelca(int32_t profundidad, bool elementoLista) const = 0;

    // Members by tag; the flag variants write 1 to the flag when the default was used, else 0.
    float GetFloat(const char* tag, float porDefecto) const;
    int32_t GetInt(const char* tag, int32_t porDefecto) const;
    bool GetBool(const char* tag, bool porDefecto) const;
    void GetCadena(const char* tag, char* buffer, int32_t longitud, const char* porDefecto) const;
    void GetNombre(const char* tag, char* nombre32, const char* porDefecto) const;
    void GetCadenaDuplicada(const char* tag, char** texto, const char* porDefecto) const;
    void GetVector3(const char* tag, float vector[3], float x, float y, float z) const;
    void GetPunto(const char* tag, float punto[2], float x, float y) const;
    void GetParEnteros(const char* tag, int32_t par[2], int32_t primero, int32_t segundo) const;
    void GetParEnterosFlag(const char* tag, int32_t par[2], int32_t* flag, int32_t primero, int32_t segundo) const;
    float GetFloatFlag(const char* tag, int32_t* flag, float porDefecto) const;
    int32_t GetEntero(const char* tag, int32_t* flag, int32_t porDefecto) const;
    bool GetBoolFlag(const char* tag, int32_t* flag, bool porDefecto) const;
    void GetCadenaFlag(const char* tag, char* buffer, int32_t longitud, int32_t* flag, const char* porDefecto) const;
    // The points of the member "VERTICES": each child of two numbers is a point, else (0, 0).
    void GetPoligono(ArrayPuntos& puntos) const;

    // Conversions of the node itself.
    void ComoPunto(float punto[2]) const;
    void ComoParEnteros(int32_t par[2]) const;
    void ComoVector3(float vector[3]) const;
    void ComoNombre(char* nombre32) const;
    void ComoNombreDuplicado(char** texto) const;
    // Degrees as a binary angle (2^32 to the turn).
    uint32_t ComoAngulo() const;
};

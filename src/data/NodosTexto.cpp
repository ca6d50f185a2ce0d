#include "data/NodosTexto.h"

#include "data/BufferTexto.h"
#include "data/GestorFicherosDatos.h"
#include "data/LexicoDatos.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

NodoValor::~NodoValor() { Vacia(); }

void NodoValor::Vacia()
{
    delete[] texto;
    texto = nullptr;
}

void NodoValor::PonTexto(const char* nuevo)
{
    Vacia();
    texto = DuplicaTexto(nuevo);
}

int32_t NodoValor::Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros*)
{
    Vacia();
    if (lexico.LeeToken() != TOKEN_VALOR) {
        error.Pon("No he encontrado un valor'", lexico);
        return 0;
    }
    texto = DuplicaTexto(lexico.GetTextoToken());
    return 0;
}

float NodoValor::ValorFloat() const { return texto != nullptr ? std::strtof(texto, nullptr) : 0.0f; }

int32_t NodoValor::ValorInt() const
{
    if (texto == nullptr) return 0;
    const long long valor = std::strtoll(texto, nullptr, 10);
    return static_cast<int32_t>(valor < INT32_MIN ? INT32_MIN : valor > INT32_MAX ? INT32_MAX : valor);
}

void NodoValor::ValorCadena(char* buffer, int32_t longitud) const
{
    if (buffer == nullptr || longitud <= 0) return;
    const size_t largo = texto != nullptr ? LongitudTextoHasta(texto, static_cast<size_t>(longitud - 1)) : 0;
    if (largo > 0) std::memcpy(buffer, texto, largo);
    buffer[largo] = '\0';
}

void NodoValor::ValorNombre(char* nombre32) const { ValorCadena(nombre32, 32); }

void NodoValor::DuplicaValor(char** destino) const
{
    if (destino == nullptr) return;
    LiberaTextoDuplicado(*destino);
    *destino = texto == nullptr || texto[0] == '\0' ? g_CadenaVacia : DuplicaTexto(texto);
}

void NodoValor::Escribe(BufferTexto& salida) const
{
    salida.Anade(texto);
    salida.Anade(' ');
}

// ---------------------------------------------------------------------------------------------

int32_t NodoBloque::Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros)
{
    Vacia();
    if (lexico.LeeToken() != TOKEN_ABRE_BLOQUE) {
        error.Pon("No he encontrado '['", lexico);
        return 0;
    }
    std::unordered_set<std::string> vistos;  // a long block must not cost a scan per member
    bool correcto = false;
    TipoToken token = lexico.LeeToken();
    while (token == TOKEN_TAG) {
        std::string tag = lexico.GetTextoToken();
        std::unique_ptr<NodoDatos> valor = GestorFicherosDatos::LeeValor(lexico, error, macros);
        if (valor == nullptr || error.error) break;
        if (vistos.count(tag) != 0) {
            error.Pon("Tag duplicado", lexico);
            break;
        }
        vistos.insert(tag);
        miembros.push_back({std::move(tag), std::move(valor)});
        token = lexico.LeeToken();
        if (token == TOKEN_ERROR) break;
    }
    if (!error.error) {
        if (token == TOKEN_CIERRA_BLOQUE)
            correcto = true;
        else
            error.Pon("Esperaba un tag o ']' y no le he encontrado", lexico);
    }
    if (!correcto) Vacia();
    return 0;
}

NodoDatos* NodoBloque::GetHijo(const char* tag) const
{
    if (tag == nullptr) return nullptr;
    for (const auto& miembro : miembros)
        if (miembro.tag == tag) return miembro.nodo.get();
    return nullptr;
}

bool NodoBloque::Anade(const char* tag, std::unique_ptr<NodoDatos> nodo)
{
    if (tag == nullptr || GetHijo(tag) != nullptr) return false;
    miembros.push_back({tag, std::move(nodo)});
    return true;
}

void NodoBloque::Escribe(BufferTexto& salida) const
{
    salida.Anade("[ ");
    for (const auto& miembro : miembros) {
        salida.Anade('.');
        salida.Anade(miembro.tag.c_str());
        salida.Anade(' ');
        miembro.nodo->Escribe(salida);
    }
    salida.Anade("] ");
}

void NodoBloque::Vuelca(int32_t profundidad, bool) const
{
    for (const auto& miembro : miembros) miembro.nodo->Vuelca(profundidad + 1, false);
}

// ---------------------------------------------------------------------------------------------

int32_t NodoLista::Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros)
{
    Vacia();
    if (lexico.LeeToken() != TOKEN_ABRE_LISTA) {
        error.Pon("No he encontrado '('", lexico);
        return 0;
    }
    std::vector<std::unique_ptr<NodoDatos>> leidos;
    for (;;) {
        const TipoToken siguiente = lexico.MiraToken();
        if (siguiente == TOKEN_CIERRA_LISTA || siguiente == TOKEN_FIN || siguiente == TOKEN_ERROR || error.error) break;
        std::unique_ptr<NodoDatos> valor = GestorFicherosDatos::LeeValor(lexico, error, macros);
        if (valor == nullptr || error.error) break;
        leidos.push_back(std::move(valor));
    }
    const TipoToken cierre = lexico.LeeToken();
    if (!error.error && cierre != TOKEN_CIERRA_LISTA) error.Pon("No he encontrado ')'", lexico);
    if (!error.error) elementos = std::move(leidos);
    return 0;
}

NodoDatos* NodoLista::GetHijoIndice(int32_t indice) const
{
    if (indice < 0 || static_cast<size_t>(indice) >= elementos.size()) return nullptr;
    return elementos[static_cast<size_t>(indice)].get();
}

void NodoLista::Escribe(BufferTexto& salida) const
{
    salida.Anade("( ");
    for (const auto& elemento : elementos) elemento->Escribe(salida);
    salida.Anade(") ");
}

void NodoLista::Vuelca(int32_t profundidad, bool) const
{
    for (const auto& elemento : elementos) elemento->Vuelca(profundidad + 1, true);
}

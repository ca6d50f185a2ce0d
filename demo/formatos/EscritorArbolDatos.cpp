#include "formatos/EscritorArbolDatos.h"

#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <cstring>

namespace demo {
namespace {

void Sangra(std::string& texto, int nivel) { texto.append(static_cast<size_t>(nivel) * 2, ' '); }

bool EscribeValor(const ArbolDatos& nodo, std::string& texto, int nivel)
{
    switch (nodo.tipo) {
    case ArbolDatos::Tipo::Numero: {
        char numero[32];
        std::snprintf(numero, sizeof numero, "%.9g", static_cast<double>(nodo.numero));
        texto += numero;
        return true;
    }
    case ArbolDatos::Tipo::Palabra: texto += nodo.texto; return true;
    case ArbolDatos::Tipo::Cadena: texto += "\"" + nodo.texto + "\""; return true;
    case ArbolDatos::Tipo::Bloque:
        texto += "[\r\n";
        for (const auto& [tag, hijo] : nodo.miembros) {
            Sangra(texto, nivel + 1);
            texto += "." + tag + " ";
            if (!EscribeValor(hijo, texto, nivel + 1)) return false;
            texto += "\r\n";
        }
        Sangra(texto, nivel);
        texto += "]";
        return true;
    case ArbolDatos::Tipo::Lista:
        texto += "(";
        for (const auto& hijo : nodo.elementos) {
            texto += " ";
            if (!EscribeValor(hijo, texto, nivel + 1)) return false;
        }
        texto += " )";
        return true;
    case ArbolDatos::Tipo::Dificultad: return false;
    }
    return false;
}

struct Tablas {
    struct Par {
        uint32_t a = 0, b = 0;
    };
    std::vector<Par> nodos, bloques, miembros, listas;
    std::vector<uint32_t> elementos;
    std::string nombres, cadenas;

    uint32_t Cadena(const std::string& texto)
    {
        const auto offset = static_cast<uint32_t>(cadenas.size());
        cadenas += texto;
        cadenas += '\0';
        return offset;
    }

    uint32_t Lista(const std::vector<ArbolDatos>& hijos)
    {
        const auto lista = static_cast<uint32_t>(listas.size());
        const auto primero = static_cast<uint32_t>(elementos.size());
        listas.push_back({static_cast<uint32_t>(hijos.size()), primero});
        elementos.resize(elementos.size() + hijos.size());
        // The elements of a list are consecutive: their records are reserved before the children
        // add records of their own.
        for (size_t i = 0; i < hijos.size(); ++i) elementos[primero + i] = Anade(hijos[i]);
        return lista;
    }

    uint32_t Anade(const ArbolDatos& nodo)
    {
        const auto indice = static_cast<uint32_t>(nodos.size());
        nodos.push_back({});
        uint32_t tipo = 0, valor = 0;
        switch (nodo.tipo) {
        case ArbolDatos::Tipo::Numero:
            tipo = 'N';
            std::memcpy(&valor, &nodo.numero, sizeof valor);
            break;
        case ArbolDatos::Tipo::Palabra:
        case ArbolDatos::Tipo::Cadena:
            tipo = 'C';
            valor = Cadena(nodo.texto);
            break;
        case ArbolDatos::Tipo::Bloque: {
            tipo = 'T';
            valor = static_cast<uint32_t>(bloques.size());
            const auto primero = static_cast<uint32_t>(miembros.size());
            bloques.push_back({static_cast<uint32_t>(nodo.miembros.size()), primero});
            miembros.resize(miembros.size() + nodo.miembros.size());
            for (size_t i = 0; i < nodo.miembros.size(); ++i) {
                const auto tag = static_cast<uint32_t>(nombres.size());
                nombres += nodo.miembros[i].etiqueta;
                nombres += '\0';
                const uint32_t hijo = Anade(nodo.miembros[i].valor);
                miembros[primero + i] = {tag, hijo};
            }
            break;
        }
        case ArbolDatos::Tipo::Lista:
            tipo = 'I';
            valor = Lista(nodo.elementos);
            break;
        case ArbolDatos::Tipo::Dificultad:
            tipo = 'M';
            valor = Lista(nodo.elementos);
            break;
        }
        nodos[indice] = {tipo, valor};
        return indice;
    }
};

void PonPares(std::vector<uint8_t>& bytes, const std::vector<Tablas::Par>& pares)
{
    AnadeU32(bytes, static_cast<uint32_t>(pares.size()));
    for (const auto& par : pares) {
        AnadeU32(bytes, par.a);
        AnadeU32(bytes, par.b);
    }
}

}  // namespace

bool EscribeDatosTexto(const ArbolDatos& raiz, std::string& texto)
{
    texto.clear();
    if (!EscribeValor(raiz, texto, 0)) return false;
    texto += "\r\n";
    return true;
}

std::vector<uint8_t> EscribeDatosBinario(const ArbolDatos& raiz)
{
    Tablas tablas;
    tablas.Anade(raiz);
    std::vector<uint8_t> bytes = {'B', 'S', 'M', 'B'};
    PonPares(bytes, tablas.nodos);
    PonPares(bytes, tablas.bloques);
    PonPares(bytes, tablas.miembros);
    PonPares(bytes, tablas.listas);
    AnadeU32(bytes, static_cast<uint32_t>(tablas.elementos.size()));
    for (uint32_t elemento : tablas.elementos) AnadeU32(bytes, elemento);
    AnadeU32(bytes, static_cast<uint32_t>(tablas.nombres.size()));
    AnadeU32(bytes, static_cast<uint32_t>(tablas.cadenas.size()));
    bytes.insert(bytes.end(), tablas.nombres.begin(), tablas.nombres.end());
    bytes.insert(bytes.end(), tablas.cadenas.begin(), tablas.cadenas.end());
    return bytes;
}

}  // namespace demo

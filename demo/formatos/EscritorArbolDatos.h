// A minimal writer of data files for the demo data set and test fixtures: a tree built in code,
// written in the tagged text form or the binary form "BSMB". The game's own writer of the text
// form lives in the data library; this one also writes the binary form, which the game only reads.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace demo {

struct MiembroDatos;

// The members of a block are their own type, completed after the tree's: a vector of pairs of
// the tree inside the tree makes the standard library ask whether the unfinished tree can be
// default-constructed, which some compilers refuse.
struct ArbolDatos {
    enum class Tipo { Numero, Palabra, Cadena, Bloque, Lista, Dificultad };

    Tipo tipo = Tipo::Palabra;
    float numero = 0.0f;
    std::string texto;
    std::vector<MiembroDatos> miembros;  // Bloque, in order
    std::vector<ArbolDatos> elementos;  // Lista; Dificultad: easy, normal, hard

    static ArbolDatos Num(float n);
    static ArbolDatos Pal(std::string t);
    static ArbolDatos Cad(std::string t);
    static ArbolDatos Bloque(std::vector<MiembroDatos> m);
    static ArbolDatos Lista(std::vector<ArbolDatos> e);
    static ArbolDatos Dificultad(ArbolDatos facil, ArbolDatos normal, ArbolDatos dificil);
};

struct MiembroDatos {
    std::string etiqueta;
    ArbolDatos valor;
};

inline ArbolDatos ArbolDatos::Num(float n) { return {Tipo::Numero, n, {}, {}, {}}; }
inline ArbolDatos ArbolDatos::Pal(std::string t) { return {Tipo::Palabra, 0.0f, std::move(t), {}, {}}; }
inline ArbolDatos ArbolDatos::Cad(std::string t) { return {Tipo::Cadena, 0.0f, std::move(t), {}, {}}; }
inline ArbolDatos ArbolDatos::Bloque(std::vector<MiembroDatos> m) { return {Tipo::Bloque, 0.0f, {}, std::move(m), {}}; }
inline ArbolDatos ArbolDatos::Lista(std::vector<ArbolDatos> e) { return {Tipo::Lista, 0.0f, {}, {}, std::move(e)}; }
inline ArbolDatos ArbolDatos::Dificultad(ArbolDatos facil, ArbolDatos normal, ArbolDatos dificil)
{
    return {Tipo::Dificultad, 0.0f, {}, {}, {std::move(facil), std::move(normal), std::move(dificil)}};
}

// The tagged text form, lines ending with CR LF. A difficulty alternative has no text form:
// false then. Numbers are written with up to nine significant digits, so they read back exactly.
bool EscribeDatosTexto(const ArbolDatos& raiz, std::string& texto);
// The binary form: node 0 is the root; numbers become number nodes, words and strings string nodes.
std::vector<uint8_t> EscribeDatosBinario(const ArbolDatos& raiz);

}  // namespace demo

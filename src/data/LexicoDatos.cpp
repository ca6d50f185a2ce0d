#include "data/LexicoDatos.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

const char* const MENSAJE_COMILLAS = "Encontre \\n,\\r, o el final y no encontre las comillas finales";

// Character classes: blanks, and the characters that end a word (NUL, blanks, quote, hash and
// the four brackets).
enum : uint8_t { BLANCO = 1, FIN_PALABRA = 2 };

constexpr std::array<uint8_t, 256> HazClases()
{
    std::array<uint8_t, 256> c{};
    for (unsigned char b : {'\t', '\n', '\r', ' '}) c[b] = BLANCO | FIN_PALABRA;
    for (unsigned char b : {'\0', '"', '#', '(', ')', '[', ']'}) c[b] = FIN_PALABRA;
    return c;
}

constexpr std::array<uint8_t, 256> kClases = HazClases();

inline bool IsBlanco(char c) { return (kClases[static_cast<unsigned char>(c)] & BLANCO) != 0; }
inline bool IsFinPalabra(char c) { return (kClases[static_cast<unsigned char>(c)] & FIN_PALABRA) != 0; }

}  // namespace

LexicoDatos::LexicoDatos(const char* fuente, LimitesLectura& limitesLectura)
    : texto(fuente != nullptr ? fuente : ""), limites(limitesLectura)
{}

void LexicoDatos::Avanza()
{
    if (texto[posicion] == '\n') {
        ++linea;
        inicioLinea = posicion + 1;
    }
    ++posicion;
}

void LexicoDatos::AvanzaHasta(size_t nueva)
{
    while (posicion < nueva && texto[posicion] != '\0') Avanza();
}

const char* LexicoDatos::GetTextoToken() const
{
    if (!textoCopiado) {
        std::memcpy(textoToken, inicioToken, largoToken);
        textoToken[largoToken] = '\0';
        textoCopiado = true;
    }
    return textoToken;
}

void LexicoDatos::Token(size_t inicio, size_t largo)
{
    inicioToken = texto + inicio;
    largoToken = largo < size_t(LONGITUD_TOKEN) ? largo : size_t(LONGITUD_TOKEN);
    textoCopiado = false;
}

void LexicoDatos::SaltaBlancosYComentarios()
{
    // On a local pointer: the text is chars, which may alias the lexer's own fields, so stores to
    // those would make the compiler read the position back from memory at every step.
    const char* p = texto + posicion;
    int32_t l = linea;
    const char* inicio = texto + inicioLinea;
    for (;;) {
        // Blanks: only a line feed moves the line.
        for (char c; IsBlanco(c = *p); ++p) {
            if (c == '\n') {
                ++l;
                inicio = p + 1;
            }
        }
        if (*p == '#') {
            // To the line's end, which stays for the blanks.
            while (*p != '\0' && *p != '\r' && *p != '\n') ++p;
        } else if (*p == '/' && p[1] == '*') {
            int32_t nivel = 1;
            p += 2;
            while (nivel > 0 && *p != '\0') {
                if (*p == '/' && p[1] == '*') {
                    ++nivel;
                    p += 2;
                } else if (*p == '*' && p[1] == '/') {
                    --nivel;
                    p += 2;
                } else {
                    if (*p == '\n') {
                        ++l;
                        inicio = p + 1;
                    }
                    ++p;
                }
            }
        } else {
            break;
        }
    }
    posicion = static_cast<size_t>(p - texto);
    linea = l;
    inicioLinea = static_cast<size_t>(inicio - texto);
}

void LexicoDatos::Escanea()
{
    SaltaBlancosYComentarios();
    Token(posicion, 0);
    switch (texto[posicion]) {
    case '\0': tipo = TOKEN_FIN; return;
    case '(': tipo = TOKEN_ABRE_LISTA; break;
    case ')': tipo = TOKEN_CIERRA_LISTA; break;
    case '[': tipo = TOKEN_ABRE_BLOQUE; break;
    case ']': tipo = TOKEN_CIERRA_BLOQUE; break;
    case '"': LeeCadena(); return;
    case '.':
        ++posicion;
        LeePalabra();
        tipo = TOKEN_TAG;
        return;
    default:
        LeePalabra();
        // The two keywords, told by their length and first letter before the whole word.
        tipo = TOKEN_VALOR;
        switch (largoToken) {
        case 5:
            if (inicioToken[0] == 'M' && std::memcmp(inicioToken, "MACRO", 5) == 0) tipo = TOKEN_MACRO;
            break;
        case 8:
            if (inicioToken[0] == 'E' && std::memcmp(inicioToken, "ENDMACRO", 8) == 0) tipo = TOKEN_FIN_MACRO;
            break;
        default: break;
        }
        return;
    }
    // A bracket is its own text.
    Token(posicion, 1);
    ++posicion;
}

void LexicoDatos::LeePalabra()
{
    // A word holds no line feed (a blank ends it). Characters past the 255th are consumed and
    // dropped.
    const char* const inicio = texto + posicion;
    const char* p = inicio;
    while (!IsFinPalabra(*p)) ++p;
    Token(posicion, static_cast<size_t>(p - inicio));
    posicion += static_cast<size_t>(p - inicio);
}

void LexicoDatos::LeeCadena()
{
    ++posicion;  // the opening quote
    const char* const inicio = texto + posicion;
    const char* p = inicio;
    while (*p != '"' && *p != '\0' && *p != '\n' && *p != '\r') ++p;
    Token(posicion, static_cast<size_t>(p - inicio));
    posicion += static_cast<size_t>(p - inicio);
    if (*p == '"') {
        ++posicion;
        tipo = TOKEN_VALOR;
        return;
    }
    std::snprintf(textoError, sizeof textoError, "%s", MENSAJE_COMILLAS);
    tipo = TOKEN_ERROR;
}

// ---------------------------------------------------------------------------------------------

void ErrorDatos::GuardaPosicion(const char* texto, const LexicoDatos& lexico)
{
    std::snprintf(mensaje, sizeof mensaje, "%s\n", texto);
    linea = lexico.GetLinea();
    const size_t inicio = lexico.GetInicioLinea();
    columna = static_cast<int32_t>(lexico.GetPosicion() - inicio);
    // The line's text, running on past its end when the line is shorter.
    std::snprintf(textoLinea, sizeof textoLinea, "%s", lexico.GetTexto() + inicio);
}

void ErrorDatos::Pon(const char* texto, const LexicoDatos& lexico)
{
    GuardaPosicion(texto, lexico);
    error = true;
}

void ErrorDatos::PonEn(const char* texto, const ErrorDatos& posicion)
{
    std::snprintf(mensaje, sizeof mensaje, "%s\n", texto);
    linea = posicion.linea;
    columna = posicion.columna;
    std::memcpy(textoLinea, posicion.textoLinea, sizeof textoLinea);
    error = true;
}

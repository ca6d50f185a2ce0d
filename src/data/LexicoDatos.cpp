#include "data/LexicoDatos.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const MENSAJE_COMILLAS = "Encontre \\n,\\r, o el final y no encontre las comillas finales";

bool IsBlanco(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool IsFinPalabra(char c)
{
    return c == '\0' || IsBlanco(c) || c == '"' || c == '#' || c == '(' || c == ')' || c == '[' || c == ']';
}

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

TipoToken LexicoDatos::MiraToken()
{
    if (!pendiente) {
        Escanea();
        pendiente = true;
    }
    return tipo;
}

TipoToken LexicoDatos::LeeToken()
{
    if (!pendiente) Escanea();
    pendiente = tipo == TOKEN_ERROR;
    return tipo;
}

void LexicoDatos::SaltaBlancosYComentarios()
{
    for (;;) {
        while (IsBlanco(texto[posicion])) Avanza();
        if (texto[posicion] == '#') {
            while (texto[posicion] != '\0' && texto[posicion] != '\r' && texto[posicion] != '\n') Avanza();
        } else if (texto[posicion] == '/' && texto[posicion + 1] == '*') {
            int32_t nivel = 1;
            posicion += 2;
            while (nivel > 0 && texto[posicion] != '\0') {
                if (texto[posicion] == '/' && texto[posicion + 1] == '*') {
                    ++nivel;
                    posicion += 2;
                } else if (texto[posicion] == '*' && texto[posicion + 1] == '/') {
                    --nivel;
                    posicion += 2;
                } else {
                    Avanza();
                }
            }
        } else {
            return;
        }
    }
}

void LexicoDatos::Escanea()
{
    SaltaBlancosYComentarios();
    textoToken[0] = '\0';
    switch (texto[posicion]) {
    case '\0': tipo = TOKEN_FIN; return;
    case '(': tipo = TOKEN_ABRE_LISTA; break;
    case ')': tipo = TOKEN_CIERRA_LISTA; break;
    case '[': tipo = TOKEN_ABRE_BLOQUE; break;
    case ']': tipo = TOKEN_CIERRA_BLOQUE; break;
    case '"': LeeCadena(); return;
    case '.':
        Avanza();
        LeePalabra();
        tipo = TOKEN_TAG;
        return;
    default:
        LeePalabra();
        if (std::strcmp(textoToken, "MACRO") == 0)
            tipo = TOKEN_MACRO;
        else if (std::strcmp(textoToken, "ENDMACRO") == 0)
            tipo = TOKEN_FIN_MACRO;
        else
            tipo = TOKEN_VALOR;
        return;
    }
    textoToken[0] = texto[posicion];
    textoToken[1] = '\0';
    Avanza();
}

void LexicoDatos::LeePalabra()
{
    size_t largo = 0;
    // Characters past the 255th are consumed and dropped.
    while (!IsFinPalabra(texto[posicion])) {
        if (largo < LONGITUD_TOKEN) textoToken[largo++] = texto[posicion];
        Avanza();
    }
    textoToken[largo] = '\0';
}

void LexicoDatos::LeeCadena()
{
    Avanza();  // the opening quote
    size_t largo = 0;
    for (;;) {
        const char c = texto[posicion];
        if (c == '"') {
            Avanza();
            textoToken[largo] = '\0';
            tipo = TOKEN_VALOR;
            return;
        }
        if (c == '\0' || c == '\n' || c == '\r') {
            textoToken[largo] = '\0';
            std::snprintf(textoError, sizeof textoError, "%s", MENSAJE_COMILLAS);
            tipo = TOKEN_ERROR;
            return;
        }
        if (largo < LONGITUD_TOKEN) textoToken[largo++] = c;
        Avanza();
    }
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

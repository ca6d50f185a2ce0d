// The lexer of the tagged text data format, and the record of the error that stops a parse.
//
// Tokens: "(" ")" "[" "]", a tag (a full stop and a word), a value (a word or a quoted string),
// the end of the text, the words MACRO and ENDMACRO, and an error (a string not closed before
// its line ends). Blanks, TABs and line ends separate tokens; "#" starts a comment to the end of
// the line and a slash-asterisk pair a nested block comment, both only where a token starts.
#pragma once

#include <cstddef>
#include <cstdint>

enum TipoToken : int32_t {
    TOKEN_ABRE_LISTA = 0,
    TOKEN_CIERRA_LISTA = 1,
    TOKEN_ABRE_BLOQUE = 2,
    TOKEN_CIERRA_BLOQUE = 3,
    TOKEN_TAG = 4,
    TOKEN_VALOR = 5,
    TOKEN_FIN = 6,
    TOKEN_MACRO = 7,
    TOKEN_FIN_MACRO = 8,
    TOKEN_ERROR = 11,
};

constexpr int32_t LONGITUD_TOKEN = 255;

class ReservaNodosTexto;

// What one parse may spend, shared by the parses of the macro expansions inside it: a hostile
// file may nest without end or call a macro that calls itself.
struct LimitesLectura {
    static constexpr int32_t PROFUNDIDAD_MAXIMA = 200;  // values inside values
    static constexpr int32_t NIVEL_MACRO_MAXIMO = 16;  // macro calls inside expansions
    static constexpr int64_t LLAMADAS_MACRO_MAXIMAS = 100000;
    static constexpr int64_t BYTES_EXPANDIDOS_MAXIMOS = 64ll * 1024 * 1024;

    int32_t profundidad = 0;
    int32_t nivelMacro = 0;
    int64_t llamadasMacro = 0;
    int64_t bytesExpandidos = 0;
    // Where the parse puts its nodes (the expansions' nodes go there too).
    ReservaNodosTexto* reserva = nullptr;
};

// The text is read in place: a token is a stretch of it (at most 255 characters kept, the rest
// consumed and dropped), copied out only when its text is asked for.
class LexicoDatos {
public:
    // The text must end with a NUL; it is read, never written, and must outlive the lexer.
    LexicoDatos(const char* texto, LimitesLectura& limites);

    // Scans the next token once and keeps it.
    TipoToken MiraToken()
    {
        if (!pendiente) {
            Escanea();
            pendiente = true;
        }
        return tipo;
    }
    // Returns the kept token (or scans one) and consumes it; an error token stays in place.
    TipoToken LeeToken()
    {
        if (!pendiente) Escanea();
        pendiente = tipo == TOKEN_ERROR;
        return tipo;
    }
    // Text of the last token scanned (at most 255 characters).
    const char* GetTextoToken() const;
    // The same text where it lies in the source, and its length (at most 255).
    const char* GetInicioToken() const { return inicioToken; }
    size_t GetLargoToken() const { return largoToken; }
    const char* GetTextoError() const { return textoError; }

    // Raw access for macro arguments, which are taken straight from the characters. Only valid
    // while no token is kept ahead.
    const char* GetTexto() const { return texto; }
    size_t GetPosicion() const { return posicion; }
    void AvanzaHasta(size_t nueva);

    int32_t GetLinea() const { return linea; }
    size_t GetInicioLinea() const { return inicioLinea; }
    LimitesLectura& GetLimites() { return limites; }

private:
    void Escanea();
    void SaltaBlancosYComentarios();
    void LeePalabra();
    void LeeCadena();
    void Avanza();
    void Token(size_t inicio, size_t largo);

    const char* texto;
    size_t posicion = 0;
    int32_t linea = 1;
    size_t inicioLinea = 0;
    const char* inicioToken = "";
    size_t largoToken = 0;
    mutable char textoToken[LONGITUD_TOKEN + 1] = {};
    mutable bool textoCopiado = true;
    TipoToken tipo = TOKEN_FIN;
    bool pendiente = false;
    char textoError[LONGITUD_TOKEN + 1] = {};
    LimitesLectura& limites;
};

// The error that stopped a parse: message, line, column and the text of that line.
struct ErrorDatos {
    bool error = false;
    char mensaje[LONGITUD_TOKEN + 1] = {};
    int32_t linea = 0;
    int32_t columna = 0;
    char textoLinea[LONGITUD_TOKEN + 1] = {};

    // Records a message (a line feed is added) at the lexer's position.
    void Pon(const char* texto, const LexicoDatos& lexico);
    // Records a message at a position saved earlier in another record.
    void PonEn(const char* texto, const ErrorDatos& posicion);
    // Saves the lexer's position without marking an error.
    void GuardaPosicion(const char* texto, const LexicoDatos& lexico);
};

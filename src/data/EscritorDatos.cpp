#include "data/EscritorDatos.h"

#include <cstdio>
#include <cstring>
#include <string>

EscritorDatos::EscritorDatos() = default;

EscritorDatos::~EscritorDatos() { Libera(); }

int EscritorDatos::Inicia()
{
    Libera();
    Reinicia();
    texto = std::make_unique<char[]>(kPasoCrecimiento);
    capacidad = kPasoCrecimiento;
    return 0;
}

void EscritorDatos::Reinicia()
{
    escritos = 0;
    profundidad = 0;
    std::memset(tipoNivel, 0, sizeof(tipoNivel));
    tipoNivel[0] = kNivelRaiz;
    iniciado = true;
}

void EscritorDatos::Libera()
{
    texto.reset();
    capacidad = 0;
    escritos = 0;
    profundidad = 0;
    iniciado = false;
}

const char* EscritorDatos::GetTexto()
{
    if (!texto) return "";
    texto[escritos] = '\0';  // `Reserva` always leaves this byte free
    return texto.get();
}

bool EscritorDatos::Reserva(uint32_t n)
{
    // The buffer keeps one byte past the text for the NUL of `GetTexto`.
    const uint64_t necesario = uint64_t(escritos) + n;
    if (texto && necesario < capacidad) return true;
    uint64_t nueva = capacidad;
    while (necesario >= nueva) nueva += kPasoCrecimiento;
    if (nueva > UINT32_MAX) return false;
    auto otro = std::make_unique<char[]>(size_t(nueva));
    if (texto && escritos > 0) std::memcpy(otro.get(), texto.get(), escritos);
    texto = std::move(otro);
    capacidad = uint32_t(nueva);
    return true;
}

void EscritorDatos::Anade(const char* bytes, uint32_t n)
{
    if (n == 0 || !Reserva(n)) return;
    std::memcpy(texto.get() + escritos, bytes, n);
    escritos += n;
}

void EscritorDatos::AnadeTexto(const char* texto)
{
    if (texto) Anade(texto, uint32_t(std::strlen(texto)));
}

void EscritorDatos::AnadeIndentacion()
{
    static const char blancos[] = "                                ";  // 32 blanks
    uint32_t faltan = uint32_t(profundidad) * 2;
    while (faltan > 0) {
        const uint32_t trozo = faltan < 32 ? faltan : 32;
        Anade(blancos, trozo);
        faltan -= trozo;
    }
}

void EscritorDatos::AnadeFinLinea() { Anade("\r\n", 2); }

void EscritorDatos::LineaValor(const char* valor, const char* tag)
{
    AnadeIndentacion();
    if (tag) {
        Anade(".", 1);
        AnadeTexto(tag);
        Anade(" ", 1);
    }
    AnadeTexto(valor);
    AnadeFinLinea();
}

void EscritorDatos::EscribeInt(int32_t valor, const char* tag)
{
    char numero[16];
    std::snprintf(numero, sizeof(numero), "%d", int(valor));
    LineaValor(numero, tag);
}

void EscritorDatos::EscribeFloat(float valor, const char* tag)
{
    // "%f" of the largest float takes 46 characters.
    char numero[64];
    std::snprintf(numero, sizeof(numero), "%f", double(valor));
    LineaValor(numero, tag);
}

void EscritorDatos::EscribeBool(int32_t valor, const char* tag) { EscribeInt(int32_t(uint8_t(valor & 0xFF)), tag); }

void EscritorDatos::EscribeCadena(const char* palabra, const char* tag) { LineaValor(palabra ? palabra : "", tag); }

void EscritorDatos::EscribeCadenaEntreComillas(const char* texto, const char* tag)
{
    std::string entreComillas = "\"";
    entreComillas += texto ? texto : "";
    entreComillas += '"';
    if (entreComillas.size() > size_t(kLargoMaxEntreComillas)) entreComillas.resize(kLargoMaxEntreComillas);
    LineaValor(entreComillas.c_str(), tag);
}

bool EscritorDatos::IsPalabraValida(const char* texto)
{
    if (!texto || !*texto) return false;  // an empty word would swallow the next token
    if (std::strlen(texto) > kLargoMaxLeido) return false;
    if (texto[0] == '.' || (texto[0] == '/' && texto[1] == '*')) return false;
    if (std::strcmp(texto, "MACRO") == 0 || std::strcmp(texto, "ENDMACRO") == 0) return false;
    for (const char* c = texto; *c; ++c) {
        if (std::strchr("\t\n\r \"#()[]", *c)) return false;
    }
    return true;
}

bool EscritorDatos::EscribeTextoSeguro(const char* texto, const char* tag)
{
    if (IsPalabraValida(texto)) {
        EscribeCadena(texto, tag);
        return true;
    }
    std::string limpio;
    bool entero = true;
    for (const char* c = texto ? texto : ""; *c; ++c) {
        if (*c == '"' || *c == '\r' || *c == '\n') {
            entero = false;
            continue;
        }
        limpio += *c;
    }
    // The reader keeps 255 characters of a string; cutting here keeps the closing quote.
    if (limpio.size() > kLargoMaxLeido) {
        limpio.resize(kLargoMaxLeido);
        entero = false;
    }
    EscribeCadenaEntreComillas(limpio.c_str(), tag);
    return entero;
}

void EscritorDatos::AbreNivel(uint8_t tipo)
{
    if (profundidad < kMaxProfundidad) {
        ++profundidad;
        tipoNivel[profundidad] = tipo;
    }
}

void EscritorDatos::AbreBloque(const char* tag, int esLista)
{
    AnadeIndentacion();
    Anade(".", 1);
    AnadeTexto(tag);
    AnadeFinLinea();
    LineaValor(esLista ? "(" : "[", nullptr);
    AbreNivel(esLista ? kNivelLista : kNivelBloque);
}

void EscritorDatos::AbreBloqueAnonimo()
{
    LineaValor("[", nullptr);
    AbreNivel(kNivelBloque);
}

void EscritorDatos::AbreListaAnonima()
{
    LineaValor("(", nullptr);
    AbreNivel(kNivelLista);
}

void EscritorDatos::Desindenta()
{
    if (profundidad > 0) --profundidad;
}

void EscritorDatos::CierraNivel(char cierre)
{
    Desindenta();
    const char texto[2] = {cierre, '\0'};
    LineaValor(texto, nullptr);
}

void EscritorDatos::CierraBloque() { CierraNivel(']'); }

void EscritorDatos::CierraLista() { CierraNivel(')'); }

void EscritorDatos::EscribeLinea(const char* texto)
{
    AnadeTexto(texto);
    AnadeFinLinea();
}

void EscritorDatos::EscribeTexto(const char* texto) { AnadeTexto(texto); }

// Three small named tables of the mission logic that rules, scripts, the interface and the
// mission-type objects read and change:
//   FlagsIntendencia    "FLAGS": named bytes, 0 after reading; looked up by exact name, and
//                       when two rows share a name, the later one answers.
//   VariablesMision     "VARIABLES": typed values (INT, FLOAT, STR, BOOL), looked up by name
//                       whatever its case.
//   TablaInterruptores  the interface switches: a byte per registered name (case ignored), the
//                       index of a name being the number of names registered before it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class FlujoGrabaCarga;
class NodoDatos;

class FlagsIntendencia {
public:
    static constexpr int32_t TAM_NOMBRE = 32;
    struct Flag {
        uint8_t valor = 0;
        char nombre[TAM_NOMBRE] = {};
    };

    // Each child's text is a flag's name (at most 31 characters); every value 0. 0.
    int32_t Lee(const NodoDatos* nodo);
    // The index of the last row of that exact name; -1 when none.
    int32_t GetIndiceFlag(const char* nombre) const;
    // The last row of that name takes the value; an unknown name changes nothing.
    void SetFlag(const char* nombre, uint8_t valor);
    // By index: 0 and nothing outside the table.
    uint8_t GetValor(int32_t indice) const;
    void SetValor(int32_t indice, uint8_t valor);
    int32_t GetNumFlags() const { return int32_t(flags.size()); }
    const char* GetNombre(int32_t indice) const;
    void Libera();
    // The loaded byte, the count, the presence word and each row (value, 32-byte name).
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;

private:
    std::vector<Flag> flags;
};

class VariablesMision {
public:
    enum TipoVariable : int32_t {
        TIPO_DESCONOCIDO = -1,
        TIPO_INT = 0,
        TIPO_FLOAT = 1,
        TIPO_STR = 2,
        TIPO_BOOL = 3,
    };
    // A name ("VAR") and a text value ("VALOR" of a STR) hold at most 256 characters.
    static constexpr uint32_t MAX_TEXTO = 256;
    struct Variable {
        std::unique_ptr<char[]> nombre;
        int32_t tipo = TIPO_DESCONOCIDO;
        int32_t entero = 0;
        float real = 0.0f;
        std::unique_ptr<char[]> texto;
        uint8_t booleano = 0;
    };

    // Each child {VAR, TIPO, VALOR}; a value of an unknown type is not read. 0.
    int32_t Lee(const NodoDatos* nodo);
    // The first row whose name matches whatever its case; -1 when none.
    int32_t GetIndiceVariable(const char* nombre) const;
    // "INT" 0, "FLOAT" 1, "STR" 2, "BOOL" 3, whatever their case; -1 for any other.
    static int32_t GetTipo(const char* nombre);
    Variable* GetVariable(int32_t indice);
    int32_t GetNumVariables() const { return int32_t(variables.size()); }
    // One row's value by its type: a STR as a presence word and, with a text, its length with
    // the zero and its bytes; a BOOL as 1 byte; an INT or FLOAT as 4; nothing for any other type.
    static int32_t SerializaValor(int32_t direccion, Variable& variable, FlujoGrabaCarga* flujo);
    void Libera();
    // The loaded byte, the count, the presence word, then each row: its name as text, its type
    // and its value.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;

private:
    std::vector<Variable> variables;
};

class TablaInterruptores {
public:
    // Empties both lists; configured.
    void Inicializa();
    // The index of the name (case ignored); an absent name takes the next index and its byte,
    // 0. A null name: -1.
    int32_t Registra(const char* nombre);
    // The byte of an index; 0 outside the table. `Set` ignores an index outside it.
    uint8_t Get(int32_t indice) const;
    void Set(int32_t indice, uint8_t valor);
    int32_t GetNumBytes() const { return int32_t(bytes.size()); }
    void Libera();
    // The loaded byte, the byte count, the presence word and the bytes, the name count, then
    // each name as text with its index. On load every index must be its name's position and
    // name one byte.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;

private:
    struct Nombre {
        std::unique_ptr<char[]> nombre;
        int32_t indice = 0;
    };
    std::vector<uint8_t> bytes;
    std::vector<Nombre> nombres;
};

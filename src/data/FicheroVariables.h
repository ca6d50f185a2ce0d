// The typed tuning variables of "DATA\VAR.DAT": a flat list of named values, each a float, an
// integer, a boolean or a text, numbers with a minimum and a maximum. Read once at start-up and
// kept in memory; the developer tools list and edit them and write the file back with `Graba`.
//
// File form, one variable per line (lines that start with no type keyword, such as the "#"
// header, are skipped; keywords in any case):
//   INT    NAME value min max
//   FLOAT  NAME value min max
//   BOOL   NAME TRUE|other
//   CADENA NAME the text up to the line end
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Fichero;

enum TipoVariable : int32_t { VAR_FLOAT = 0, VAR_INT = 1, VAR_BOOL = 2, VAR_CADENA = 3 };

struct Variable {
    std::string nombre;
    TipoVariable tipo = VAR_INT;
    // The value of its type; booleans and texts have no minimum or maximum.
    union Numero {
        float f;
        int32_t i;
    };
    Numero valor{};
    Numero minimo{};
    Numero maximo{};
    bool valorBool = false;
    std::string texto;
};

class FicheroVariables {
public:
    static constexpr int32_t kTamanoLinea = 512;

    FicheroVariables() = default;
    ~FicheroVariables() { Libera(); }
    FicheroVariables(const FicheroVariables&) = delete;
    FicheroVariables& operator=(const FicheroVariables&) = delete;

    // Reads the file through the file system, keeping the path for `Graba`. 0, also when the
    // file does not exist (the table is then empty).
    int Carga(const char* ruta);
    void Libera();
    // Writes the table back to its path. 0, or 1 after a message box titled "Atención" that
    // says why the file could not be written (it is then left as it was).
    int Graba();

    bool IsCargado() const { return cargado; }
    const std::string& GetRuta() const { return ruta; }
    int32_t GetNumVariables() const { return int32_t(variables.size()); }
    Variable* GetVariableIndice(int32_t i);

    // By name without regard to case, the first one in file order; null when absent.
    Variable* GetVariable(const char* nombre);

    // The getters answer their default for a missing variable and for a text asked as a number
    // or a number asked as a text; numbers of the other numeric types are converted.
    int32_t GetInt(const char* nombre, int32_t defecto = -1);
    float GetFloat(const char* nombre, float defecto = -1.0f);
    bool GetBool(const char* nombre, bool defecto = false);
    const char* GetCadena(const char* nombre, const char* defecto = nullptr);

    // One line of the file; false when it declares no variable.
    static bool InterpretaLinea(const char* linea, Variable& variable);
    // The whole text of the file as `Graba` writes it.
    std::string Texto() const;

private:
    void LeeDe(Fichero& fichero);

    bool cargado = false;
    std::string ruta;
    std::vector<Variable> variables;
};

// The one table of the program.
int CreaVariables(const char* ruta);
int LiberaVariables();
FicheroVariables* GetVariables();
int32_t GetIntVariable(const char* nombre);
float GetFloatVariable(const char* nombre);
bool GetBoolVariable(const char* nombre);
const char* GetCadenaVariable(const char* nombre);

// Debugging hooks: the console does not exist here, and the scripts' diagnostics are dropped.
int AbreConsola();
void CierraConsola();
void TrazaScript(const char* formato, ...);

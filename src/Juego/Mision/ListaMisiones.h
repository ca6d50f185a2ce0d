// The campaign's ordered list of missions, read from the tagged data file "MISIONES.DAT" of the
// folder "DATA\MISIONES\" (and from the extra list files the installation's "ExtraMision" and the
// command line's "Em" name). Its order is the campaign order. Each entry names a mission by file
// name and folder and gives its title, its characters, its rolling demo, the mission it depends
// on, its load-screen file, its score concepts, its kind and its three mission codes.
//
// The application object owns the one list and loads it at start-up; the parts of the game that
// read it (profiles, load screen, mission object) find it through `GetListaMisiones`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NodoDatos;

struct EntradaMision {
    static constexpr size_t LONGITUD_ALIADO = 31;
    static constexpr size_t LONGITUD_CLAVE = 5;

    std::string ficheroMision;  // MIS
    std::string carpeta;  // DIR (MIS when absent)
    uint32_t idTitulo = 0;  // HTIT
    const char* titulo = nullptr;  // the string table's text of `idTitulo`; owned by the table
    int32_t numAliados = 0;
    std::vector<std::array<char, 32>> aliados;  // ALIADOS, each NUL-terminated, at most 31 characters
    std::optional<std::string> ficheroRolling;  // ROLLING
    std::optional<std::string> depende;  // DEPENDE_DE (an empty text counts as absent)
    std::string ficheroProgreso;  // FICHERO_PROGRESO, the mission's own load screen (empty: none)
    int32_t conceptosPuntua = 0;  // CONCEPTOS_PUNTUA
    int32_t tipoMision = 0;  // TIPO_MISION: 0 main, 1 minor, 2 tutorial
    // CLAVE_FACIL, CLAVE_NORMAL, CLAVE_DIFICIL: at most five characters each, empty when absent.
    std::array<std::string, 3> claves;
};

class ListaMisiones {
public:
    enum TipoMision : int32_t { TIPO_PRINCIPAL = 0, TIPO_CHICHINABO = 1, TIPO_TUTORIAL = 2 };
    static constexpr const char* kCarpeta = "DATA\\MISIONES\\";
    static constexpr const char* kFichero = "MISIONES.DAT";
    // The longest names each key may hold; a longer one is refused, not cut.
    static constexpr size_t LONGITUD_NOMBRE = 259;
    static constexpr size_t LONGITUD_ROLLING = 255;

    ListaMisiones() = default;
    ListaMisiones(const ListaMisiones&) = delete;
    ListaMisiones& operator=(const ListaMisiones&) = delete;

    // Frees any entries, reads "MISIONES.DAT" and then, when given, the extra list file (the
    // installation's "ExtraMision"). When the last read reports failure the list is emptied and
    // true is answered; else the list is loaded and false is answered.
    bool Carga(const char* extraMision);
    // Reads "DATA\MISIONES\" followed by the name through the data-file manager and appends its
    // entries: 1 when the file's last entry lacked MIS, else 0 (a missing file appends nothing and
    // answers 0). A name that would leave the missions folder, or is too long, reads nothing and
    // answers 1.
    int32_t LeeFichero(const char* nombre);
    // Appends the entries of a loaded list file's root (`nombreFichero` names it in messages):
    // the answer of `LeeFichero`.
    int32_t LeeRaiz(const NodoDatos* raiz, const char* nombreFichero);
    void Descarga();
    void Libera() { Descarga(); }

    bool IsCargado() const { return cargado; }
    int32_t GetNumMisiones() const { return static_cast<int32_t>(entradas.size()); }
    // The entry at that position; null out of range.
    const EntradaMision* GetMision(int32_t indice) const;
    // The first entry whose file name and folder equal both, letter case ignored; -1 when none.
    int32_t BuscaMision(const char* fichero, const char* carpeta) const;
    // The first entry whose file name equals it, letter case ignored; -1 when none.
    int32_t BuscaPorFichero(const char* fichero) const;
    // The rolling demo of the entry `BuscaMision` finds; null when none.
    const char* GetRolling(const char* carpeta, const char* fichero) const;
    // The next main mission: the first entry without dependency after the entry (after the mission
    // it depends on, for a dependent one); -1 when there is none or the named mission is missing.
    int32_t SiguientePrincipal(int32_t indice) const;
    // The first entry that depends on this one; -1 out of range or when none does.
    int32_t PrimeraDependiente(int32_t indice) const;
    bool IsDependiente(int32_t indice) const;
    bool IsPrincipal(int32_t indice) const;
    bool IsChichinabo(int32_t indice) const;
    bool IsTutorial(int32_t indice) const;
    // 0 out of range.
    int32_t GetConceptosPuntua(int32_t indice) const;
    // TIPO_MISION of a node: "PRINCIPAL", "CHICHINABO" or "TUTORIAL", letter case respected; any
    // other text or none gives 0.
    static int32_t LeeTipoMision(const NodoDatos* nodo);

    // The mission whose code at any difficulty equals the text, letter case ignored; -1 when none
    // (an empty text matches nothing).
    int32_t BuscaPorClave(const char* clave) const;
    // The entry's code for the difficulty 0..2; null out of range.
    const char* GetClave(int32_t indice, int32_t dificultad) const;
    // The entry whose progress the mission shares: the mission it depends on, when that is in the
    // list, else the entry itself; -1 out of range.
    int32_t GetIndiceProgreso(int32_t indice) const;

private:
    bool LeeEntrada(const NodoDatos* nodo, const char* nombreFichero, int32_t posicion, EntradaMision& entrada);

    bool cargado = false;
    std::vector<EntradaMision> entradas;
};

// The application's campaign list, for the parts of the game that read it; null while none.
// The children of a list file's root in order: the elements of a list, or the members of a block
// (whose tags are not used), in either form of the file.
std::vector<const NodoDatos*> HijosListaDatos(const NodoDatos* raiz);

ListaMisiones* GetListaMisiones();
void PonListaMisiones(ListaMisiones* lista);

// The missions that can be played over the network, read once at start-up from
// "DATA\MISIONES\MisionesRed.dat": one child of the root per mission, in list order. The host puts
// the chosen row's index into its session; every peer finds the mission's names by it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NodoDatos;
class ProgresoCampana;

struct MisionRed {
    enum : int32_t { COOPERATIVA = 0, VERSUS = 1 };
    std::string mision;  // "MIS": the mission's file name in its folder
    std::string campana;  // "CAMPAIGN": the campaign folder
    std::string carpeta;  // "DIR", or "MIS" when absent
    int32_t tipo = -1;  // "TIPO": COOPERATIVA, VERSUS, or -1 for any other word
    std::string titulo;  // the text of "HTIT" in the string table
    bool disponible = false;
};

class MisionesRed {
public:
    static constexpr const char* kFichero = "DATA\\MISIONES\\MisionesRed.dat";
    static constexpr size_t kMaxTexto = 256;

    // Reads the file (a missing one gives an empty list). A row whose names are too long or leave
    // the data folder is refused with a message and left out. Returns 0.
    int32_t Carga();
    // The same from a root already read (the tests' and the fuzz target's way in).
    void LeeRaiz(const NodoDatos* raiz);
    void Libera();

    // available = the progress holds a result for the row's campaign folder and folder with a
    // level in state 1 (playable); without a progress nothing is available.
    void ActualizaDisponibles(ProgresoCampana* progreso);

    int32_t GetNumMisiones() const { return static_cast<int32_t>(misiones.size()); }
    // Null for an index outside the list.
    const MisionRed* GetMision(int32_t indice) const;
    const char* GetTipoTexto(int32_t indice) const;
    bool IsCargado() const { return cargado; }

    // The kind of a name, ignoring case (-1 when none), and the name of a kind (null when none).
    static int32_t BuscaTipo(const char* nombre);
    static const char* GetNombreTipo(int32_t tipo);

private:
    bool cargado = false;
    std::vector<MisionRed> misiones;
};

// One player profile: its name and id, its own difficulty, a result record for every mission it
// has reached, the descriptions of its ten save slots, its score totals and the bicho kinds marked
// in its games. It decides which missions of the campaign the profile may play at each level,
// merges the results of every finished mission into the mission's record, and reads and writes
// its own record of "PERFILES.DAT" (the profiles file, `Perfiles`).
//
// A record names its mission by file name and folder; the file stores both as row numbers of two
// code tables: the campaign's fixed rows, then the project's own missions appended after them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SesionJugadorServicios.h"

class Fichero;
class ListaMisiones;
struct EntradaMision;

// The results of one mission in one profile. Every per-level field holds easy, normal, hard.
struct ResultadoMision {
    static constexpr int32_t NUM_ESTADISTICAS = 9;
    // Bytes of a result in the file: 47 signed 32-bit values.
    static constexpr int32_t TAMANO_FICHERO = 188;

    std::string ficheroMision;  // MIS of the mission list
    std::string carpeta;  // DIR of the mission list
    std::array<int32_t, 3> bonificacion{};  // kept as a maximum
    std::array<std::array<int32_t, 3>, NUM_ESTADISTICAS> estadisticas{};  // each kept as a maximum
    std::array<int32_t, 3> contador{};  // merged as a minimum
    // Per level {hours, minutes, seconds}; -1 in all three when no time is known.
    std::array<std::array<int32_t, 3>, 3> mejorTiempo{};
    // Per level 0 not shown, 1 playable, 2 shown but not yet playable.
    std::array<int32_t, 3> estado{};
};

// One save slot's description; each text may be absent.
struct RanuraPartida {
    std::optional<std::string> descripcion, hora, fecha;
};

// The running mission's statistics as the campaign reads them when a mission ends.
// `GetEstadisticasCampana` answers null while no world with statistics runs, and a result is then
// recorded as a mission without statistics (no time, counter 0, no bonus).
class EstadisticasCampana {
public:
    virtual ~EstadisticasCampana() = default;
    virtual void GetTiempo(int32_t& horas, int32_t& minutos, int32_t& segundos) = 0;
    virtual int32_t GetContador() = 0;
    virtual int32_t GetBonificacion() = 0;
    // The profile's total as the score computes it.
    virtual int32_t GetTotalPerfil() = 0;
};
EstadisticasCampana* GetEstadisticasCampana();

// The code tables: row numbers are what the file stores. The fixed rows come first; the
// project's own missions follow them.
const std::vector<const char*>& GetTablaFicherosMision();
const std::vector<const char*>& GetTablaCarpetasMision();
// The first row equal to the name, letter case ignored; -1 for a name in no row (null included).
int32_t GetFilaFicheroMision(const char* nombre);
int32_t GetFilaCarpetaMision(const char* nombre);

class ProgresoCampana : public ProgresoPerfil {
public:
    static constexpr int32_t NUM_RANURAS = 10;
    static constexpr int32_t NUM_TIPOS_MARCADOS = 130;
    static constexpr int32_t NUM_PALABRAS_MARCAS = 5;
    // Answers of `Lee` besides 0: the stream is damaged, or the record was read whole but names a
    // row outside the code tables (the stream stands after the record).
    enum : int32_t { LECTURA_DANADA = 1, LECTURA_RECHAZADA = 2 };

    ProgresoCampana() = default;
    ProgresoCampana(const ProgresoCampana&) = delete;
    ProgresoCampana& operator=(const ProgresoCampana&) = delete;

    // Reset, a copy of the name, the id, the first mission opened, ten empty save slots, totals 0.
    int32_t Inicializa(const char* nombre, int32_t id);
    // Reads one record at the stream's position: 0, LECTURA_DANADA or LECTURA_RECHAZADA (the
    // record is emptied on any failure). `nombreFichero` names the file in messages.
    int32_t Lee(Fichero* flujo, const char* nombreFichero = "");
    // Writes one record; false when a byte could not be written. `activo`: this is the active
    // profile, whose kind marks are taken from the running world, if there is one.
    bool Graba(Fichero* flujo, bool activo);
    void Libera();

    void RegistraResultado(const char* carpeta, const char* fichero, const int32_t estadisticas[9],
                           const char* carpetaSiguiente, const char* ficheroSiguiente);
    bool ActivaMision(const char* carpeta, const char* fichero);
    // `estadisticas` null: nothing to merge.
    ResultadoMision* NuevoResultado(const char* fichero, const char* carpeta, const int32_t* estadisticas,
                                    int32_t bonificacion, int32_t valor);
    ResultadoMision* CreaResultado(const char* carpeta, const char* fichero, int32_t valor);
    ResultadoMision* CreaResultadoLeido(std::unique_ptr<ResultadoMision> resultado);
    // Merges at the current level only.
    void FusionaResultado(ResultadoMision& resultado, const int32_t estadisticas[9], int32_t bonificacion,
                          int32_t contador, int32_t horas, int32_t minutos, int32_t segundos, int32_t valor);
    static void PropagaEstados(ResultadoMision& resultado);
    void AbrePrimeraMision();
    void ActualizaDisponibles();
    void ActualizaDisponiblesNivel(int32_t nivel);
    void AbreSucesor(const char* fichero, const char* carpeta);
    ResultadoMision* BuscaMision(const char* fichero, const char* carpeta);
    ResultadoMision* GetResultado(int32_t indice);
    int32_t GetNumResultados() const { return static_cast<int32_t>(resultados.size()); }
    RanuraPartida* GetRanura(int32_t indice);
    int32_t GetNumRanuras() const { return static_cast<int32_t>(ranuras.size()); }
    // Replaces the slot's three texts with copies (null clears one); false when there is no such slot.
    bool SetRanura(int32_t indice, const char* descripcion, const char* fecha, const char* hora);
    // Appends an empty slot: its index.
    int32_t AnadeRanura();
    void SetNombre(const char* texto);
    void SetTextoRedA(const char* texto);
    void SetTextoRedB(const char* texto);
    bool SetDificultadPerfil(int32_t valor);
    int32_t GetTotal() const;
    int32_t GetTotalAnterior() const;
    // The rank the totals at the current level reach, after and before the last mission: 0 none,
    // else 1 to 10 (the ranks of the mission's statistics).
    int32_t GetRango() const;
    int32_t GetRangoAnterior() const;
    void ActualizaTotal();
    bool CuentaParaTotal(const ResultadoMision& resultado) const;
    int32_t GetPuntosResultado(const ResultadoMision& resultado) const;
    int32_t SumaBonificaciones(int32_t nivel) const;
    int32_t GetBonificacion() const;
    // The kind marks: writes the count and the words; reads them; marks the record's kinds in the
    // running world.
    bool GrabaMarcas(Fichero* flujo, bool activo);
    bool LeeMarcas(Fichero* flujo);
    void AplicaMarcas() const;
    bool IsMarcado(int32_t tipo) const;
    bool IsPrimeraMision(const EntradaMision* entrada) const;
    ResultadoMision* GetUltimaPrincipal();

    bool IsCargado() const { return cargado; }
    int32_t GetId() const { return id; }
    const char* GetNombre() const { return nombre ? nombre->c_str() : nullptr; }
    int32_t GetDificultadPerfil() const { return dificultadPerfil; }
    const char* GetTextoRedA() const { return textoRedA ? textoRedA->c_str() : nullptr; }
    const char* GetTextoRedB() const { return textoRedB ? textoRedB->c_str() : nullptr; }
    int32_t GetNumMarcas() const { return static_cast<int32_t>(marcasTipos.size()); }
    const std::vector<uint32_t>& GetMarcas() const { return marcasTipos; }

    // Whether results are recorded: the options' special mode is off and the local player may
    // control characters.
    static bool IsRegistroActivo();

private:
    // The mission list entry of a record, or -1.
    int32_t IndiceEnLista(const ResultadoMision& resultado) const;
    bool IsPrincipalDeLista(const ResultadoMision& resultado) const;
    static std::unique_ptr<ResultadoMision> ResultadoVacio(const char* fichero, const char* carpeta);

    bool cargado = false;
    std::vector<std::unique_ptr<ResultadoMision>> resultados;
    std::vector<RanuraPartida> ranuras;
    std::optional<std::string> nombre;
    int32_t id = -1;
    int32_t dificultadPerfil = 0;
    std::optional<std::string> textoRedA, textoRedB;
    std::array<int32_t, 3> totalAnterior{}, totalActual{};
    // Bit i (word i / 32, bit i % 32) set when bicho kind i is marked; empty when the profile has
    // never kept marks.
    std::vector<uint32_t> marcasTipos;
};

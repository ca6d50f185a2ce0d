// The player's and the developers' options, kept in "OUTPUT\BRDL2.CFG" under the installation
// folder as a tagged data file: detail level, sound, video mode, caching and dynamic loading,
// developer dumps, the rolling demo list and the last camera position of each mission.
//
// Read at start-up (`Inicializa`), changed through the setters or by writing the fields, written
// back at once when the video mode changes and at shutdown when anything changed (`Libera`).
// A missing file is created with the defaults; when the folder cannot be written the game goes
// on with the options in memory (`Graba` reports it and answers 1).
#pragma once

#include "base/InfoProcesador.h"

#include <cstdint>
#include <string>
#include <vector>

class EscritorDatos;
class NodoDatos;

// Processor classes of "TIPOCPU". The first three are those the processor identification finds;
// the file's value 4 names a fourth, later class. File values 0 and 3 are both class 0.
enum ClaseCPU : int32_t {
    CLASE_CPU_ANTIGUA = InfoProcesador::DESCONOCIDO,
    CLASE_CPU_QUINTA = InfoProcesador::QUINTA_GENERACION,
    CLASE_CPU_SEXTA = InfoProcesador::SEXTA_GENERACION,
    CLASE_CPU_SUPERIOR = InfoProcesador::SEXTA_GENERACION + 1,
};

// The last place a mission was looked at from, so the viewer can return there.
struct PosicionMision {
    char mision[32] = {};
    char escenario[32] = {};
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int32_t camara = 0;
    float angulo = 0.0f;  // degrees
    float zoom = 0.0f;
    int32_t linea = 0;
    bool tienePosicion = false;  // the scenario, position, camera, angle and zoom are valid
};

// What the viewer tells about where it stands, for `GrabaPosicionMision`.
struct DatosVisor {
    const char* escenario = nullptr;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int32_t camara = 0;
    uint32_t anguloBinario = 0;  // 2^32 is a full turn
    float zoom = 0.0f;
};

struct EntradaRolling {
    std::string fichero;  // at most 259 characters
    bool noDrawTerminal = false;
    bool drawCursor = false;
};

class Configuracion {
public:
    static constexpr const char* kRuta = "OUTPUT\\BRDL2.CFG";
    static constexpr int32_t kNumModosVideo = 4;

    Configuracion();
    ~Configuracion();
    Configuracion(const Configuracion&) = delete;
    Configuracion& operator=(const Configuracion&) = delete;

    // Sets the defaults and reads the file; when it cannot be read, writes the defaults and reads
    // them back. Always 0: the options in memory are usable whatever the disk allows.
    int Inicializa();
    // Reads the file; 1 when it cannot be loaded, else 0.
    int Lee();
    // Writes the whole table and clears the changed flag. 0, or 1 when the file could not be
    // written (reported on the developer output; nothing else changes).
    int Graba();
    // Writes the file when initialised and changed, then empties the lists.
    void Libera();

    // Every field to its default and the lists emptied.
    void PonDefectos();
    // The keys of a loaded tree, each missing key keeping its current value.
    void LeeDe(const NodoDatos& raiz);
    // The whole table as tagged text.
    void EscribeEn(EscritorDatos& escritor) const;

    bool IsInicializada() const { return inicializada; }
    bool IsCambiada() const { return cambiada; }
    void MarcaCambiada() { cambiada = true; }

    // Video mode 0..3: 640 x 480, 800 x 600, 1024 x 768, 1280 x 1024.
    void SetModoVideo(int32_t modo);
    static int32_t GetAnchoModo(int32_t modo);
    static int32_t GetAltoModo(int32_t modo);
    int32_t GetAnchoPantalla() const { return GetAnchoModo(modoVideo); }
    int32_t GetAltoPantalla() const { return GetAltoModo(modoVideo); }
    void GetResolucion(int32_t resolucion[2]) const;
    static int32_t GetAnchoBase() { return 640; }
    static int32_t GetAltoBase() { return 480; }

    // Detail level 0..2 and its four flags; other levels are ignored.
    void SetNivelCalidad(int32_t nivel);
    // The string-table identifier of a level's name; 0 for a level outside 0..2.
    static uint32_t GetNivelCalidad(int32_t nivel);

    // Processor class 0..3 (the CLASE_CPU_ values), stored as given.
    void SetTipoCPU(int32_t tipo)
    {
        tipoCPU = tipo;
        cambiada = true;
    }
    void SetZoomAtajoEscenarios(int32_t valor);
    void SetPintarSonidos(bool pintar);
    // Called when the sound drawing is switched on, so a running mission can show it.
    using AvisoPintarSonidos = void (*)();
    static void PonAvisoPintarSonidos(AvisoPintarSonidos aviso);

    // False when the file gave no desktop rectangle.
    bool GetEscritorioFormatoLibre(int32_t valores[4]) const;
    // "VOL_MUSICA", "VOL_EFECTOS", "VOL_GENERAL", "VOL_BRIEFING", "VOL_ALIADOS" (any case);
    // any other name gives the allies volume.
    float GetVolumen(const char* nombre) const;
    int32_t GetRollingActual() const;

    // Processor class from the file's value and back.
    static int32_t ClaseDeTipoCPU(int32_t valorFichero, int32_t claseActual);
    static int32_t TipoCPUDeClase(int32_t clase);

    // Mission positions, names compared without regard to case, the first match counting.
    const PosicionMision* BuscaMision(const char* nombre) const;
    bool HayMision(const char* nombre) const { return BuscaMision(nombre) != nullptr; }
    int32_t GetMisionLinea(const char* nombre) const;
    void SetMisionLinea(const char* nombre, int32_t linea);
    void GrabaPosicionMision(const char* nombre, const DatosVisor& visor);
    const char* GetMisionEscenario(const char* nombre) const;
    void GetMisionPosicion(const char* nombre, float posicion[3]) const;
    int32_t GetMisionCamara(const char* nombre) const;
    float GetMisionAngulo(const char* nombre) const;
    float GetMisionZoom(const char* nombre) const;

    // The options, read directly by their users.
    // "DRUSK"
    bool efectosAtmosfericos, zoomGuai, caras3D, frameadoAdaptativo;
    int32_t nivel;
    bool quitaPintadoBichosAdaptativo;
    // "INFORED": "VOLCADO" and "DEBUG"
    bool volcado, bichosDespiertos, aliadosControlados, resumenBichos, todoEnCargaPartida, limitarItemDebug;
    char limitarAItem[32];
    std::vector<std::string> bichosAdicionales;  // words of at most 31 characters
    bool probandoRedEnUnSoloOrdenata, usarComprobacionCRC, comprobarVersionDatos;
    // "SONIDOS"
    bool musicaJuego, qualitySound, sonidoDesactivado;
    float volMusicaJuego, volEfectosJuego, volGeneral, volAllied, volBriefing;
    // Top level
    bool yuvDescomprimido, tooltip, mensajeMomentaneo, infoVueltaProgramaEnRolling, pintarSonidos, especial;
    bool avisaLimiteMascarasSobrepasado;
    bool circulosSeleccion, invulnerableInvisible, cargaDinamica;
    int32_t cargaDinamicaEscenarios3D;
    bool bichosFijaEscenarios3DEnMem, gestionDinamicaVolsComp, generarTodosVolsCompCamara, cargaDinamicaMasksVol;
    bool camaraVisor, noVioletas, cache, compresionAnimaciones, eliminaMaterialesRedundantes;
    bool permiteVistasAlemanes, margenesUnlock;
    int32_t zoomOutAtajoEscenarios;
    bool iniciarEnFullScreen;
    int32_t tipoCPU;  // processor class 0..3
    bool rollingEnVentana;
    int32_t numEntradasCache, megaCache, modoVideo, numRollingInicialEnDemo;
    bool hayEscritorioFormatoLibre;
    int32_t escritorioFormatoLibre[4];
    std::vector<EntradaRolling> rollingDemo;
    std::vector<PosicionMision> posicionesMision;

private:
    PosicionMision* BuscaMisionEditable(const char* nombre);
    PosicionMision& MisionParaCambiar(const char* nombre);
    void LeeInfored(const NodoDatos& raiz);
    void LeeListas(const NodoDatos& raiz);

    bool cambiada = false;
    bool inicializada = false;
    // Set when the file there could not be read and no copy of it could be kept: it is then
    // never written over, and the options stay in memory.
    bool protegida = false;
};

// The one options table, created by start-up.
extern Configuracion* g_Configuracion;

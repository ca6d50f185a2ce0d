// The physical sound manager: every audible sound of a running mission. Each game sound is named
// by a four-character code of the code table (`TablaSonidosFisicos`); a code that is not in the
// table is never played. The manager throttles repeated starts of a code, scales volumes by the
// game's effects volume (the master volume) and places sounds in the stereo field relative to the
// two viewers that show the mission (the listeners): a sound in a scenario that no viewer shows is
// silent. It keeps the looped sounds it starts (registered sounds, by handle) so that it can move
// them, change their volume or frequency, pause, save and restart them, and the looped streamed
// sounds it starts by file name (named sounds, by number).
//
// Looped sounds are kept or refused: a start while a walk of the kept list is under way is
// refused (answer 0) instead of leaving a loop that nobody could stop.
//
// The world owns one instance; the world tick calls `ActualizaTabla` once per tick. The static
// and streamed sounds play through the program's static sound manager and music facade.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"

class FlujoGrabaCarga;
class GELienzo;

// One row of the code table; the last three columns are run-time state that starts at 0. Saved as
// 24 bytes: code, repeatable (+3 padding), interval, started (+3), last start, preloaded (+3).
struct FilaSonidoFisico {
    uint32_t codigo = 0;  // first letter in the most significant byte
    uint8_t repetible = 1;
    int32_t intervalo = 0;  // milliseconds
    uint8_t iniciado = 0;
    uint32_t ultimoInicio = 0;  // milliseconds of the clock
    uint8_t precargado = 0;
};

// A viewer through which the mission is heard.
struct Oyente {
    uint8_t activo = 0;
    int32_t rect[4] = {};  // x, y, width, height on screen
    GETransformacion transformacion;
    float factorVolumen = 0.0f;  // the zoom, at most 1.0
    float zoom = 1.0f;
    int32_t escenario = -1;
};

// A looped static sound the manager keeps. The first twelve fields (48 bytes) are saved as they
// stand, but for the static key, saved as 0; the cursor's fraction follows them.
struct SonidoRegistrado {
    uint32_t codigo = 0;
    int32_t claveStatic = 0;  // handle of the static sound manager
    int32_t manejador = 0;  // this manager's handle
    float volumenBase = 0.0f;
    int32_t posicional = 0;
    int32_t escenario = -1;
    int32_t numPosiciones = 0;
    int32_t posicionReproduccion = 0;
    int32_t grupo = 0;
    int32_t uno = 1;
    float ultimoPunto[2] = {};
    // The play cursor's fraction of a frame past `posicionReproduccion`: without it a loop started
    // again from a saved game would run behind the one that went on.
    uint32_t fraccionReproduccion = 0;
    std::vector<std::array<float, 3>> posiciones;

    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};

// A looped streamed sound kept by number. The first five fields (20 bytes) are saved as they
// stand.
struct SonidoNombrado {
    int32_t manejadorStream = 0;
    int32_t numero = 0;
    float volumen = 0.0f;
    uint8_t pausado = 0;
    int32_t posicionReproduccion = 0;
    std::string nombre;

    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};

// What the manager asks of the viewers above it. Every member may be empty: without
// `visoresListos` no one-shot sound is placed at a world position; without `escenaContenida` a
// listener hears only its own scenario.
struct EntornoSndFis {
    void* datos = nullptr;
    // Whether the mission's viewer manager is set up.
    bool (*visoresListos)(void* datos) = nullptr;
    // Whether the 3D scene of `escenario` is contained in the scene of `contenedor`.
    bool (*escenaContenida)(void* datos, int32_t escenario, int32_t contenedor) = nullptr;
};

class GestorSndFis {
public:
    static constexpr int32_t NUM_FILAS = 345;
    static constexpr int32_t NUM_OYENTES = 2;
    static constexpr float VOLUMEN_MINIMO = 0.1f;  // one-shot sounds quieter than this do not start
    static constexpr float DISTANCIA_CORTE = 800.0f;  // pixels from the listener's centre
    static constexpr float CAIDA = 0.00125f;  // volume lost per pixel at zoom 1 or less
    static constexpr float CAIDA_ZOOM = 0.0008125f;  // per pixel and zoom unit above zoom 1
    static constexpr float PAN_POR_PIXEL = 0.00125f;

    // The fixed columns of the code table, in table order.
    static const FilaSonidoFisico* GetTablaFija();

    GestorSndFis();
    ~GestorSndFis();
    GestorSndFis(const GestorSndFis&) = delete;
    GestorSndFis& operator=(const GestorSndFis&) = delete;

    void SetEntorno(const EntornoSndFis& e) { entorno = e; }

    // ---- Life cycle ----
    // Stops everything it held when initialised, empties itself and marks itself initialised;
    // the folder is not used. 0.
    int32_t Inicializa(const char* carpeta);
    // Stops everything it held when initialised; uninitialised.
    void Libera();
    void LiberaB() { Libera(); }
    // Back to the empty state (records freed without stopping them, counters and table state reset).
    void Limpia();
    // Stops and frees every kept sound, empties the preload list, stops every static channel and
    // releases the preloaded sound data. The code table is not touched.
    void ParaTodo();
    void PausaTodo();
    void ReanudaTodo();
    bool IsInicializado() const { return inicializado != 0; }
    bool IsPausado() const { return pausado != 0; }

    // ---- Listeners ----
    void SetOyente(int32_t indice, bool activo, const int32_t rect[4], const GETransformacion& transformacion,
                   float zoom, int32_t escenario);
    // The active listener of the scenario (listener 0 first), or null.
    const Oyente* GetOyente(int32_t escenario) const;
    const Oyente& GetOyenteIndice(int32_t i) const { return oyentes[i]; }
    // Volume and pan at screen point `punto` for a listener (null: both 0).
    static void AplicaOyente(const Oyente* oyente, const float punto[2], float volumen, float& volumenSalida,
                             float& pan);
    // The screen point a registered sound plays from, by its scenario's listener; false (point
    // untouched) without a listener or positions.
    bool CalculaPuntoSonido(const SonidoRegistrado& s, float punto[2]) const;
    bool CalculaPuntoUnico(const Oyente& o, const float posicion[3], float punto[2]) const;
    // The point of the polyline of projected points nearest to the centre (the first segment
    // wins among equals).
    static void PuntoMasCercano(const std::vector<std::array<float, 2>>& puntos, const float centro[2], float punto[2]);

    // ---- Playing ----
    // One-shot, not positional; the static key or 0.
    uint32_t Reproduce(uint32_t codigo, int32_t escenario, float volumen, float pan, int32_t grupo);
    // One-shot at a world position, placed by the scenario's listener; the static key or 0.
    uint32_t ReproduceEnPosicion(uint32_t codigo, const float posicion[3], int32_t escenario, float volumen,
                                 int32_t grupo, const char* nombre);
    // Looped and kept; the handle or 0.
    int32_t ReproduceRegistrado(uint32_t codigo, int32_t escenario, float volumen, float pan, int32_t grupo);
    int32_t ReproduceEnPunto(uint32_t codigo, const float posicion[3], int32_t escenario, float volumen, int32_t grupo);
    int32_t ReproduceEnPuntos(uint32_t codigo, const float (*posiciones)[3], int32_t cuenta, int32_t escenario,
                              float volumen, int32_t grupo);
    // Operations on a registered sound; handle 0 or an unknown handle does nothing.
    void Para(int32_t manejador);
    void SetVolumen(int32_t manejador, float volumen);
    void SetFrecuencia(int32_t manejador, float factor);
    void SetPosicion(int32_t manejador, const float posicion[3], int32_t escenario, float volumen);
    void SetEscenarioVolumenPan(int32_t manejador, int32_t escenario, float volumen, float pan);
    bool IsSonidoRegistradoActivo(int32_t manejador) const;
    SonidoRegistrado* BuscaRegistrado(int32_t manejador);
    // 0 ok (also for code 0, an absent or an already preloaded code); 1 while the preload list is
    // walked.
    int32_t PrecargaSonido(uint32_t codigo);
    // The row of the code (first match); -1 when absent.
    int32_t BuscaCodigo(uint32_t codigo) const;
    FilaSonidoFisico* BuscaFilaCodigo(uint32_t codigo);
    bool IsPrecargado(uint32_t codigo) const;
    const FilaSonidoFisico& GetFila(int32_t i) const { return tabla[size_t(i)]; }
    void SetVolumenMaestro(float volumen) { volumenMaestro = volumen; }
    float GetVolumenMaestro() const { return volumenMaestro; }

    // ---- Streamed sounds by file name ----
    // Looped from the start and kept; the number or 0.
    int32_t CreaSonido(const char* nombre, float volumen);
    void PararSonido(int32_t numero);
    void PararSonidoNombrado(int32_t numero) { PararSonido(numero); }
    void PausaNombrado(int32_t numero);
    void ReanudaNombrado(int32_t numero);
    void SetVolumenNombrado(int32_t numero, float volumen);
    bool IsSonidoNombradoActivo(int32_t numero) const;
    SonidoNombrado* BuscaNombrado(int32_t numero);

    // ---- Per tick ----
    void ActualizaTabla();

    // ---- Saved games ----
    // The manager's own fields and then `GrabaCarga`; a failure stops everything and clears the
    // initialised flag (1).
    int32_t GrabaCargaBloque(int32_t direccion, FlujoGrabaCarga* flujo);
    // "GEST", preloads, registered sounds, the code table, named sounds, "GEST"; 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // After a saved game is loaded: every kept sound starts again where it was. Until then a
    // kept sound counts as active (`IsSonidoRegistradoActivo`). The one-shot sound last started
    // by a row still marked started, which the save does not keep, goes on silent from where its
    // time since that start puts it: the row is cleared when it ends, at the tick the game that
    // was saved clears it.
    void ReanudaLista();

    // ---- Developer overlays ----
    // The streamed or the static manager's status table from y; the next free y.
    int32_t PintaEstado(GELienzo& lienzo, int32_t y, bool streams);
    // A cylinder at every position of every positional registered sound, its code, and lines
    // between consecutive positions, in a viewer's projection and scale.
    void PintaPosiciones(GELienzo& lienzo, const GETransformacion& transformacion, float escala);

    // Walks the registered sounds (appends are refused meanwhile).
    void RecorreRegistrados(const std::function<void(SonidoRegistrado&)>& funcion);
    const std::vector<std::unique_ptr<SonidoRegistrado>>& GetRegistrados() const { return registrados; }
    const std::vector<std::unique_ptr<SonidoNombrado>>& GetNombrados() const { return nombrados; }
    const std::vector<uint32_t>& GetPrecargas() const { return precargas; }
    int32_t GetContadorManejadores() const { return contadorManejadores; }
    int32_t GetContadorNumeros() const { return contadorNumeros; }
    // The one-shot sounds started at a world position since the manager was made (not saved: for
    // the developer runs' reports).
    int32_t GetIniciadosEnPosicion() const { return iniciadosEnPosicion; }

    // Smaller steps.
    void LiberaRegistradosYPara();
    void LiberaRegistrados();
    void LiberaNombradosYPara();
    void LiberaNombrados();
    void VaciaPrecargas();
    void LiberaPrecargas();
    void ParaCanales();
    int32_t GrabaPrecargas(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaRegistrados(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaTabla(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaNombrados(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    // The start throttle of a row at the clock's time; false refuses.
    bool Acelera(FilaSonidoFisico& fila);
    // How long ago (milliseconds at `ahora`) a started row's code last started, 0 when that was
    // after `ahora`; what the save keeps of the row's time (0 for a row not started).
    static uint32_t EdadArranque(const FilaSonidoFisico& fila, uint32_t ahora);
    float FactorEscenario(int32_t escenario) const;
    int32_t ArrancaRegistrado(uint32_t codigo, int32_t escenario, float volumen, float pan, int32_t grupo,
                              const float (*posiciones)[3], int32_t cuenta);
    void QuitaBorrados();

    uint8_t inicializado = 0;
    Oyente oyentes[NUM_OYENTES];
    uint8_t pausado = 0;
    uint8_t porReanudar = 0;  // registered sounds read from a saved game wait for `ReanudaLista`
    float volumenMaestro = 1.0f;
    int32_t contadorManejadores = 1;
    int32_t contadorNumeros = 1;
    int32_t iniciadosEnPosicion = 0;
    // The clock's time at the last per-tick update, or at the load of a saved game: the time the
    // world stands at, from which the save measures how long ago each row started (the kept
    // sounds' play positions are taken at that update too).
    uint32_t relojTabla = 0;
    uint8_t relojTablaPuesto = 0;
    uint32_t inicioPausa = 0;  // the clock's time at `PausaTodo`
    std::vector<std::unique_ptr<SonidoRegistrado>> registrados;
    std::vector<uint32_t> precargas;
    std::vector<std::unique_ptr<SonidoNombrado>> nombrados;
    std::array<FilaSonidoFisico, NUM_FILAS> tabla;
    EntornoSndFis entorno;
    int32_t recorriendoRegistrados = 0;
    int32_t recorriendoPrecargas = 0;
};

// Static sounds by key and streams by handle, straight to the lower managers.
bool IsSonidoStaticActivo(uint32_t clave);
void ParaSonidoStatic(uint32_t clave);
// Plays a file once through the music facade (not kept): `ReproduceSonidoMusica`.
// Stops a stream; 0 is ignored.
void PararSonido(uint32_t manejadorStream);
void SetVolumenSonidoMusica(uint32_t manejadorStream, float volumen);
bool IsSonidoActivo(uint32_t manejadorStream);

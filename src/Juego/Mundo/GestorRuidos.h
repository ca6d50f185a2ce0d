// Noise events: the logical sounds of a mission (a shot, a footstep, a bark, an explosion, a shouted
// alarm) that enemies hear and the mission logic reacts to. They are not audio; the audible sound
// of the same code is played apart (SonidosMundo.h offers calls that do both).
//
// The world owns one manager. An emitted noise waits in `pendientes` until the next update moves it
// to `activos`, where listeners find it; once its duration has run out (or it was ended) it moves
// to `terminados`, where its marker fades, and it is freed ten updates later:
//
//   pending -> active -> finished -> freed        (or pending -> finished when ended early)
//
// Emitting tells the mission logic at once and copies noises of kinds 1, 2, 3 and 5 into the
// scenario's resonant scenarios, where they are heard anywhere (squared radius exactly 1e8).
// Records come from the shared noise-event pool; the lists' nodes from the shared node pool.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class Ente;
class FlujoGrabaCarga;
class GEObjetoGrafico;
class GEParteEfecto;
class PoligonoMapa;

// One row of the noise table.
struct FilaRuido {
    uint32_t codigo;  // four characters, the first in the most significant byte
    int32_t tipo;
    float radio;
    int32_t duracion;  // ticks; -1 lasts until ended
    uint8_t conMarca;  // the noise shows a marker while markers are displayed
};

constexpr int32_t NUM_FILAS_RUIDO = 45;
// The noise table, searched from its first row; `GestorRuidos::SetRadio` changes a radius for the
// rest of the program's run.
extern FilaRuido TablaRuidos[NUM_FILAS_RUIDO];

// The squared radius that marks a resonant copy, heard anywhere in its scenario.
constexpr float RADIO_CUADRADO_TOTAL = 1e8f;
// Age from which a finished noise is freed, and the number of marker frames.
constexpr int32_t EDAD_MAXIMA_RUIDO = 11;

class Ruido {
public:
    // Creates the marker when the noise has one and markers are shown (`edad` then starts at 0).
    void CreaMarca();
    // The marker's step (created when missing, moved to the noise's scenario, placed, next
    // frame, shown; hidden while markers are not shown); then the age grows. The new age.
    int32_t ActualizaMarca();
    // Takes the part out of the marker, deletes it and removes the marker from its scene.
    void QuitaMarca();
    // One record of the save block; 0, or 1 when a field fails.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // After a load: the marker (made once: a record that got one while it was read keeps it) and
    // its frame from the age. 0.
    int32_t PostCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // The marker of a loaded noise, at the age the noise was saved with.
    void CreaMarcaCargada();
    bool IsAlcanceTotal() const { return radioCuadrado == RADIO_CUADRADO_TOTAL; }
    // The scenario of the noise's polygon (-1 outside every scene geometry or without a world).
    int32_t GetEscenario() const;

    int32_t id = 0;
    uint32_t codigo = 0;  // 0 for noises made with an explicit kind
    int32_t tipo = 0;
    float radioCuadrado = 0.0f;
    Vector3D posicion;
    int32_t duracion = 0;  // ticks left while active; -1 until ended
    uint8_t terminado = 0;
    PoligonoMapa* poligono = nullptr;
    Bicho* bicho = nullptr;  // the source: a creature or an entity, not both
    Ente* ente = nullptr;
    float radio = 0.0f;
    uint8_t conMarca = 0;
    int32_t edad = 0;
    int32_t escenarioMarca = -1;
    GEObjetoGrafico* marca = nullptr;
    GEParteEfecto* parteMarca = nullptr;
};

// Whether noise markers are shown: the options' "PINTARSONIDOS" is on and the application's current
// screen (as the sounds' services give it) is not the file screen.
bool IsMarcasRuidoVisibles();

class GestorRuidos {
public:
    GestorRuidos() = default;
    ~GestorRuidos() { Libera(); }
    GestorRuidos(const GestorRuidos&) = delete;
    GestorRuidos& operator=(const GestorRuidos&) = delete;

    // Initialised, counter at 0. 0.
    int32_t Inicializa();
    // Every record back to the pool; the three lists end empty and the manager uninitialised.
    // Markers are left to their scenes, which go with the world.
    void Libera();
    void LiberaTodo() { Libera(); }
    // Frees every record and node of the three lists (a load that failed).
    void Vacia();
    void VaciaLista(CLista<Ruido*>& lista);
    void ReiniciaContador() { siguienteId = 0; }
    int32_t GetSiguienteId() { return siguienteId++; }

    // The first row of the table with the code; null when none.
    static FilaRuido* BuscaFila(uint32_t codigo);
    // 0 when the code's row was changed, 1 when the code is not in the table.
    static int32_t SetRadio(uint32_t codigo, float radio);
    // The row's radius; -1.0 when the code is not in the table.
    static float GetRadio(uint32_t codigo);

    // ---- Making noises ----
    // A pending record from the code's row (null for a code not in the table, or when the pool
    // has no record); the caller sets the source.
    Ruido* Crea(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono);
    // `Crea` with the source, then told to the mission logic and to the resonant scenarios.
    // Whether a noise was made.
    bool Emite(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho);
    bool EmiteEnte(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Ente* ente);
    // A noise of a given kind, radius and duration, without the table (code 0, no marker).
    bool EmiteConTipo(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho,
                      int32_t duracion);
    bool EmiteConTipoB(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Ente* ente,
                       int32_t duracion);
    // The same without telling anyone: lasting until ended (`CreaConTipo`, `CreaConTipoB`), or
    // for the given duration (`CreaConTipoC`, `CreaConTipoD`).
    Ruido* CreaConTipo(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho);
    Ruido* CreaConTipoB(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Ente* ente);
    Ruido* CreaConTipoC(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho,
                        int32_t duracion);
    Ruido* CreaConTipoD(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Ente* ente,
                        int32_t duracion);
    // A lasting noise that its source keeps and ends with `Termina`: only for codes whose row
    // lasts until ended (null for any other). Nobody is told of it.
    Ruido* CreaConFuente(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono);
    Ruido* EmiteConFuente(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho);
    Ruido* EmiteConFuenteEnte(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Ente* ente);
    // A copy of the noise for a resonant scenario, at that place, heard anywhere there; told to
    // the mission logic, never copied again.
    void EmiteResonancia(const Ruido* ruido, const Vector3D& posicion, PoligonoMapa* poligono);
    // The two steps of an emission.
    void NotificaIntendencia(Ruido* ruido);
    void NotificaResonantes(Ruido* ruido);

    // Marks an active (else a pending) noise as ended; false when it is in neither list.
    bool Termina(Ruido* ruido);
    // The per-tick step: the finished list ages and frees, the pending list moves on, the active
    // list counts down.
    void Actualiza();

    // Position of the record in `activos` (-1 when absent), and the record at a position (null
    // outside the list): how references to a noise are saved.
    int32_t GetIndice(const Ruido* ruido);
    Ruido* GetRuidoPorIndice(int32_t indice);

    // The save block; 0, or 1 with every list emptied and the manager uninitialised.
    int32_t GrabaCargaBloque(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo) { return GrabaCargaBloque(direccion, flujo); }

    uint8_t inicializado = 0;
    CLista<Ruido*> activos;
    CLista<Ruido*> pendientes;  // emitted since the last update
    CLista<Ruido*> terminados;  // ended, kept while their markers fade
    int32_t siguienteId = 0;
    // Copies made into resonant scenarios since the manager was made (not saved: for the
    // developer runs' reports).
    int32_t copiasResonancia = 0;

private:
    // A record from the pool, the next id, appended to `pendientes`; null when either fails.
    Ruido* NuevoPendiente();
    Ruido* CreaSinTabla(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, int32_t duracion);
    bool Despacha(Ruido* ruido);
    int32_t GrabaCargaLista(int32_t direccion, FlujoGrabaCarga* flujo, CLista<Ruido*>& lista, bool postCarga);
};

// The pool's records: a new empty one (null when the pool has none), and one given back.
Ruido* NuevoRuido();
void LiberaRuido(Ruido* ruido);

// The world's resonance hook for its scenario list: the copy goes to the world's noise manager.
void EmiteResonanciaMundo(void* datos, const Ruido* ruido, int32_t escenario, const Vector3D& punto,
                          PoligonoMapa* poligono);

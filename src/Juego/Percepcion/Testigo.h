// Which character's vision cone the player is shown, and the witness marker.
//
// The witness marker (`Testigo`) is a sprite the interface places on a spot of the map; every
// character whose vision covers that spot registers itself as a witness, and the marker shows the
// witnesses' cones one after another, each for max(25, 100 / n) ticks where n counts the
// witnesses registered since they were last shown. A witness that stops seeing the spot is
// dropped after six rotations.
//
// The vision-cone target (`ObjetivoCono`) is the character whose cone the cone display shows:
// a target set by priority, or the first of a list of candidates.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/EnlaceLista.h"

class Bicho;
class FlujoGrabaCarga;
class GEEscenario3D;
class GELibreriaGrafica;
class GEObjetoGrafico;
class Mundo;
class PoligonoMapa;

// The marker's graphics file and its image.
inline constexpr const char* FICHERO_TESTIGO = "DATA\\INTERFAZ\\TESTIGO.GRL";
inline constexpr const char* IMAGEN_TESTIGO = "Testigo";
// Rotation: the period of one witness is 100 / active witnesses ticks, at least 25; a witness not
// registered again is dropped once its age exceeds this many rotations.
constexpr int32_t PERIODO_TESTIGOS = 100;
constexpr int32_t PERIODO_MINIMO_TESTIGO = 25;
constexpr int32_t EDAD_MAXIMA_TESTIGO = 5;

struct EntradaTestigo {
    Enlace<Bicho> bicho;  // reads null once the character is deleted
    uint8_t activo = 0;
    int32_t edad = 0;
};

class Testigo {
public:
    explicit Testigo(Mundo& mundo) : mundo(mundo) {}
    ~Testigo();
    Testigo(const Testigo&) = delete;
    Testigo& operator=(const Testigo&) = delete;

    // (Re)creates the graphics: the library (the marker stays without image when it cannot be
    // read) and a hidden sprite object in layer 0 of its scenario. Not visible, created.
    void Crea();
    // After a load: the graphics again, placed and shown as loaded. Nothing when saving.
    void Reconstruye(int32_t direccion);
    // The graphics go, the witnesses are forgotten, not created.
    void Libera();
    // Stores the spot (nothing without a polygon) and moves the sprite there, into the polygon's
    // scenario.
    void Coloca(const float posicion[3], PoligonoMapa* poligono);
    // Shown or hidden; either forgets every witness.
    void Muestra();
    void Oculta();
    // A character whose vision covers the spot (only with an active vision).
    void AnadeTestigo(Bicho* bicho);
    // The rotation, once per tick while shown.
    void Actualiza();

    // The world's save: created; when set the spot, shown, polygon, witnesses, rotation counters,
    // the current witness and the scenario. Counts are checked against the bytes left; on load
    // the marker is released first and its graphics rebuilt afterwards. 0, or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsCreado() const { return creado != 0; }
    bool IsVisible() const { return visible != 0; }
    Bicho* GetTestigoActual() const;
    int32_t GetNumActivos() const { return numActivos; }
    int32_t GetNumTestigos() { return testigos.GetCuenta(); }
    const float* GetPosicion() const { return posicion; }
    PoligonoMapa* GetPoligono() const { return poligono; }
    GEObjetoGrafico* GetObjetoGrafico() const { return objetoGrafico; }
    bool IsConImagen() const { return conImagen; }
    // The entry of a character, or null.
    const EntradaTestigo* BuscaEntrada(const Bicho* bicho);

private:
    GEEscenario3D* GetVista(int32_t escenario) const;
    void VaciaTestigos();
    void QuitaObjeto();

    Mundo& mundo;
    uint8_t creado = 0;
    float posicion[3] = {};
    uint8_t visible = 0;
    PoligonoMapa* poligono = nullptr;
    CLista<EntradaTestigo*> testigos;
    int32_t ticksRotacion = 0;
    int32_t numActivos = 0;
    Enlace<Bicho> testigoActual;
    GEObjetoGrafico* objetoGrafico = nullptr;
    GELibreriaGrafica* libreria = nullptr;
    int32_t indiceEscenario = 0;
    bool conImagen = false;
};

// The world's `gestorMarcadores`.
class ObjetivoCono {
public:
    void Inicializa();
    void Libera() { inicializado = 0; }
    // A target set with a priority; `FijaSiMayor` keeps a set target of equal or higher priority.
    void Fija(Bicho* bicho, int32_t prioridad);
    void FijaSiMayor(Bicho* bicho, int32_t prioridad);
    void Suspende() { suspendido = 1; }
    void SetAutomatico(uint8_t valor) { automatico = valor; }
    // While suspended the candidate goes first (and the suspension ends); otherwise it is
    // appended.
    void AnadeCandidato(Bicho* bicho);
    void QuitaCandidato(Bicho* bicho);
    // Null when suspended; the set target; else, automatic, the first candidate; else null.
    Bicho* GetBicho();

    // The world's save: the candidates, the four flags, the priority and the set target. 0, or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsInicializado() const { return inicializado != 0; }
    bool IsSuspendido() const { return suspendido != 0; }
    int32_t GetPrioridad() const { return prioridad; }
    int32_t GetNumCandidatos() { return candidatos.GetCuenta(); }

private:
    uint8_t inicializado = 0;
    uint8_t fijado = 0;
    uint8_t automatico = 1;
    uint8_t suspendido = 0;
    int32_t prioridad = 0;
    Enlace<Bicho> bicho;
    CLista<Bicho*> candidatos;
};

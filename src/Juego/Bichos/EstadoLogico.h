// A character's logical posture ("GEL"): standing, kneeling, lying, at a window, behind a parapet...
// with the object the posture uses (the window, the parapet, the seat). Game logic, scripts and the
// senses ask it (whether the character is at a window, how tall it is now); the motor plays the
// matching physical posture through the posture code of each state. A change is requested, then
// confirmed or dropped once the motor reports; `SetEstado` does both at once. The posture also
// chooses the character's weapon animations (draw, fire, holster), its wound animation and its
// death animation.
//
// Every index outside 0..11 (-1 included, the index an unknown name reads as) is the invalid
// state: its name is "INVALIDO", its height -1, its posture code 44, and no change is made to it.
#pragma once

#include <cstdint>

class Bicho;
class Compor;
class FlujoGrabaCarga;
class NodoDatos;

enum IndiceEstadoLogico : int32_t {
    EL_NORMAL = 0,
    EL_ARRODILLADO = 1,
    EL_TUMBADO = 2,
    EL_VENTANA_ABAJO = 3,
    EL_VENTANA_LATERAL = 4,
    EL_AGACHADO = 5,
    EL_PARAPETADO_ABAJO = 6,
    EL_PARAPETADO_LATERAL = 7,
    EL_PARAPETADO_DE_PIE = 8,
    EL_MEDIA_ALTURA = 9,
    EL_VIGILANDO_VENTANA = 10,
    EL_BUSCANDO_EN_VENTANA = 11,
    NUM_ESTADOS_LOGICOS = 12,
};

// Weapon kinds 1..21 choose the row of the weapon animation tables; 0 is none.
constexpr int32_t NUM_TIPOS_ARMA_ESTADO = 22;
// The longest state name read.
constexpr int32_t MAX_NOMBRE_ESTADO_LOGICO = 31;

class EstadoLogico {
public:
    // Configured; owner, states and objects cleared; 0.
    int32_t Inicializa();
    void SetBicho(Bicho* bicho) { dueno = bicho; }
    void Libera() { configurado = 0; }
    void Reinicia();

    // Requests a state with its object; the owner's posture-change byte becomes 1. 1 (nothing
    // changes) for an index outside 0..11.
    int32_t SolicitaEstado(int32_t estado, Bicho* objeto);
    // The pending state becomes the state; the owner's low-posture bit follows it and its
    // posture-change byte clears.
    void ConfirmaEstado();
    // The pending state goes back to the current one; the same bits follow the current state.
    void AnulaEstado();
    // Requests and confirms at once; the owner.
    Bicho* SetEstado(int32_t estado, Bicho* objeto);

    // The weapon animations of the current state and weapon kind (-1 none or outside 1..21):
    // draw (or aim), fire and holster; the window ones only in states 3, 4, 10 and 11.
    int32_t GetAnimDesenfundar() const { return AnimacionArma(false, 0); }
    int32_t GetAnimDisparar() const { return AnimacionArma(false, 1); }
    int32_t GetAnimEnfundar() const { return AnimacionArma(false, 2); }
    int32_t GetAnimDesenfundarVentana() const { return AnimacionArma(true, 0); }
    int32_t GetAnimDispararVentana() const { return AnimacionArma(true, 1); }
    int32_t GetAnimEnfundarVentana() const { return AnimacionArma(true, 2); }
    // Whether the state's weapon animations are its own, not the standing ones that the weapon
    // aimer bends (states other than 0, 9 and 11).
    bool IsPosturaPropia() const;

    // The behaviour of the window or door used in states 3, 4, 10 and 11; null otherwise.
    Compor* GetVentana() const;
    bool IsEnVentana() const { return IsEstadoVentana(estado); }

    // The owner's height in the current state; for an invalid state, or an owner under water
    // (posture code 6), the height of the owner's collision volume (0 without one).
    float GetAltura() const { return GetAlturaEntidad(this); }
    float GetAlturaEntidad() const { return GetAlturaEntidad(this); }
    static float GetAlturaEntidad(const EstadoLogico* estado);

    // The columns of the state table for an index.
    static int32_t GetAlturaEstado(int32_t indice);
    static const char* GetNombre(int32_t indice);
    static int32_t GetCodigoPostura(int32_t indice);
    static bool IsEstadoVentana(int32_t indice);
    // The index of a name, compared case-sensitively from the last entry to the first; -1 none.
    static int32_t GetIndice(const char* nombre);
    // Reads the state name of the child "ESTADO_LOGICO" (of the node itself when `directo`):
    // without the node or child the index is untouched and 0 returned; an unknown or over-long
    // name stores -1 and returns 1.
    static int32_t Lee(const NodoDatos* nodo, int32_t& indice, bool directo);

    // The wound and death animations of the current state (-1 none). A death chosen among
    // several takes the first the owner has, from an entry that moves with the mission's tick.
    int32_t GetAnimacionHerido() const;
    int32_t GetAnimacionMuerte() const;
    // The still animation that follows a death animation; -1 for any other.
    static int32_t GetAnimacionMuertoQuieto(int32_t animacion);
    // The owner's selection zone becomes the low disc.
    void SetSeleccionBaja();

    // Saves (non-zero) or loads (0): the configured byte; when set the owner, the state, the
    // pending state, the weapon kind, the object and the pending object. A load with a state
    // outside 0..11 fails. The owner of a loaded record is the bicho that holds it.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, Bicho* poseedor);

    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetBicho() const { return dueno; }
    int32_t GetEstado() const { return estado; }
    int32_t GetEstadoPendiente() const { return estadoPendiente; }
    Bicho* GetObjeto() const { return objeto; }
    Bicho* GetObjetoPendiente() const { return objetoPendiente; }
    int32_t GetTipoArma() const { return tipoArma; }
    void SetTipoArma(int32_t tipo) { tipoArma = tipo; }

private:
    int32_t AnimacionArma(bool ventana, int32_t columna) const;
    // The owner's low-posture bit for a state, and its posture-change byte cleared.
    void AjustaDueno(int32_t estadoFijado);

    uint8_t configurado = 0;
    Bicho* dueno = nullptr;
    int32_t estado = EL_NORMAL;
    int32_t estadoPendiente = EL_NORMAL;
    Bicho* objeto = nullptr;
    Bicho* objetoPendiente = nullptr;
    int32_t tipoArma = 0;
};

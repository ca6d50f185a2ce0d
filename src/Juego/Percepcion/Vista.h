// A character's vision: which other characters and which character dummies it sees. A character
// whose definition names a vision owns one, made by class name through the vision registry
// (its one class is `VistaTriangular`), configured from the character's vision node and ticked
// with the character. Every tick the vision keeps two short lists of what it saw recently (the
// characters, and the dummies): each entry lives 3 ticks after the scan that saw it, so that the
// lists bridge the ticks on which the vision does not scan (it scans on every second tick, the
// ticks spread over the visions by their owners' names). Readers walk the lists; the vision also
// answers direct questions (does it see this character, this dummy, this point now).
//
// `Vista` holds the lifecycle, the lists and their save, and declares the whole interface with
// empty answers; `VistaTriangular` (VistaTriangular.h) is the vision that is ever made.
//
// Life: made reset -> `Lee` (bound and active) -> `Actualiza` every tick -> `Libera` / deleted.
// Switching off (`Activa(false)`) takes effect at the next scan; switching on is immediate.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Percepcion/ReglasVision.h"
#include "base/EnlaceLista.h"

class FlujoGrabaCarga;
class NodoDatos;
struct PosMundo;

// `flagsVista`: the vision scans (VISTA_VIGILANCIA_ESPECIAL is the second value).
constexpr uint32_t VISTA_ACTIVA = 0x1;
// Ticks an entry of the seen lists lives after the scan that saw it.
constexpr int32_t VIDA_ENTRADA_VISTA = 3;
// Capacity of a new seen list, and its growth when full.
constexpr int32_t CAPACIDAD_INICIAL_VISTOS = 8;
constexpr int32_t CRECIMIENTO_VISTOS = 4;
// The cone colour of a reset vision.
constexpr uint8_t COLOR_CONO_INICIAL[3] = {0x81, 0, 0};

// One entry of a seen list: the target (a character, or a dummy), whether it was within the short
// band when the entry was made, where it is (refreshed every tick), and the ticks it has left.
struct EntradaVisto {
    Enlace<Bicho> bicho;
    Enlace<Dummy> dummy;
    uint8_t cerca = 0;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    int32_t vida = 0;
};

// A growable array of entries: capacity 8 at first, 4 more whenever full; an entry that cannot
// be stored (memory runs out) is not added and the others stay. Removing moves the last entry
// into the place.
class ListaVistos {
public:
    int32_t GetCuenta() const { return cuenta; }
    EntradaVisto& operator[](int32_t i) { return entradas[i]; }
    const EntradaVisto& operator[](int32_t i) const { return entradas[i]; }
    // The new entry, or null when the array cannot grow.
    EntradaVisto* Anade();
    void Quita(int32_t i);
    void Vacia();
    // Capacity and storage freed.
    void Libera();

private:
    std::unique_ptr<EntradaVisto[]> entradas;
    int32_t cuenta = 0;
    int32_t capacidad = 0;
};

// A per-observer colour of the drawn cone: the observing character and the colour's index.
struct ColorPorBicho {
    Enlace<Bicho> bicho;
    int32_t color = 0;
};

struct Vista : public ReglasVision {
public:
    Vista() = default;
    ~Vista() override;
    Vista(const Vista&) = delete;
    Vista& operator=(const Vista&) = delete;

    // ---- Lifecycle and lists ----
    // `Libera`, every field of the vision reset; with an owner, bound to it and active (0), else
    // 1 and left reset.
    int32_t Vincula(Bicho* nuevoDueno);
    // On: active at once, a pending switch-off cancelled. Off: only requested; the next scan
    // empties the lists and clears the active value.
    void Activa(bool activa);
    // The eye: the look-out of the owner's window in use (the record's owner then null), else the
    // owner's visual position at the eye height, with the owner's heading.
    void GetPosOjos(PosOjos& salida) const;
    bool IsActiva() const { return (flagsVista & VISTA_ACTIVA) != 0; }
    bool IsVinculada() const { return vinculada != 0; }
    // Usable by others: configured and active.
    bool IsUsable() const { return tipo == 1 && IsActiva(); }
    Bicho* GetDueno() const { return dueno; }
    // A loaded vision whose owner's name was not found yet belongs to the character that loads it.
    void PonDuenoCargado(Bicho* bicho)
    {
        if (vinculada && dueno == nullptr) dueno = bicho;
    }
    const ListaVistos& GetBichosVistos() const { return bichosVistos; }
    const ListaVistos& GetDummiesVistos() const { return dummiesVistos; }
    // Whether the character is the target of an entry of the character list; whether it is the
    // owner of the dummy of an entry of the dummy list.
    bool IsBichoEnLista(const Bicho* bicho) const;
    bool IsDuenoDummyEnLista(const Bicho* bicho) const;
    // Both lists emptied.
    void VaciaListas();
    std::vector<ColorPorBicho>& GetColoresPorBicho() { return coloresPorBicho; }
    // The cone colour of the vision.
    void GetColorCono(uint8_t& rojo, uint8_t& verde, uint8_t& azul) const;
    // The colour this vision's cone takes for an observing character: the colour of the index of
    // its first per-observer entry, else the cone colour.
    void GetColorConoPara(const Bicho* bicho, uint8_t& rojo, uint8_t& verde, uint8_t& azul) const;
    // Appends a per-observer colour (the character tracked, the index of the nine-colour table).
    void AnadeColorPara(Bicho* bicho, int32_t indiceColor);
    // Removes every per-observer colour of the character.
    void QuitaColoresPara(const Bicho* bicho);

    // ---- The interface (empty answers here) ----
    // Empties the per-observer colours and unbinds; the seen lists stay.
    virtual void Libera();
    // Configuration from the node: 0, or 1 without an owner.
    virtual int32_t Lee(const NodoDatos* nodo, Bicho* nuevoDueno);
    virtual void RecalculaArea() {}
    virtual void Actualiza() {}
    virtual void SetGiroCabeza(uint32_t angulo) { (void)angulo; }
    virtual void MiraHacia(const Vector3D& punto) { (void)punto; }
    virtual void GiraCabeza(uint32_t giro, uint32_t inclinacion) { (void)giro, (void)inclinacion; }
    virtual void SetAmplitud(uint32_t angulo) { (void)angulo; }
    // Answers whether the vision is in a night scene.
    virtual bool SetRango(float rango)
    {
        (void)rango;
        return false;
    }
    virtual void SetIgnoraPostura(bool valor) { (void)valor; }
    virtual void SetModo(int32_t valor) { (void)valor; }
    virtual void SetAmplitudCercana(uint32_t angulo) { (void)angulo; }
    virtual void SetRadioCercano(float radio) { (void)radio; }
    virtual uint32_t GetGiroCabeza() const { return 0; }
    virtual uint32_t GetInclinacionCabeza() const { return 0; }
    virtual uint32_t GetAmplitud() const { return 0; }
    virtual uint32_t GetAmplitudCercana() const { return 0; }
    virtual float GetRango() const { return 0.0f; }
    virtual float GetAlcanceLargo() const { return 0.0f; }
    virtual float GetRadioCercano() const { return 0.0f; }
    virtual int32_t GetModo() const { return 0; }
    virtual bool IsNocturna() const { return false; }
    virtual const Punto2D* GetPuntoCercanoMas() const { return nullptr; }
    virtual const Punto2D* GetPuntoCercanoMenos() const { return nullptr; }
    virtual bool IsIgnoraPostura() const { return false; }
    // Direct questions from the current eye; they work active or not and leave the lists alone.
    using ReglasVision::VeBicho;
    using ReglasVision::VeDummy;
    using ReglasVision::VePunto;
    using ReglasVision::VePuntoEnArea;
    virtual bool VeBicho(Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    virtual bool VeDummy(Dummy* dummy)
    {
        (void)dummy;
        return false;
    }
    virtual bool VePuntoEnArea(const PosMundo& punto)
    {
        (void)punto;
        return false;
    }
    virtual bool VePunto(const PosMundo& punto)
    {
        (void)punto;
        return false;
    }
    // Saves (direction non-zero) or loads the vision; 0, or 1 on a failed field (the loaded
    // vision then has no colours and is unbound).
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    virtual float GetAlcanceMedio() const { return 0.0f; }
    virtual float GetAlcanceCorto() const { return 0.0f; }

    // ---- Fields, in their order (the rules' fields are in `ReglasVision`) ----
    uint8_t vinculada = 0;
    // flagsVista: VISTA_ACTIVA, VISTA_VIGILANCIA_ESPECIAL; ampliaVistos: 1 after reset.
    int32_t tipo = 0;  // 1 once configured
    uint8_t colorCono[3] = {COLOR_CONO_INICIAL[0], COLOR_CONO_INICIAL[1], COLOR_CONO_INICIAL[2]};
    uint8_t desactivacionPendiente = 0;
    float alturaOjos = 0.0f;  // above the owner's position; 0: the height of its volume
    uint8_t configurada = 0;  // the visible-area display recomputes while set
    uint64_t mascaraObjetivos = 0;  // the categories looked for

protected:
    // The rules' hooks.
    Bicho* GetDuenoVista() const override { return dueno; }
    bool IsEnArea(const Vector3D& punto, const PosOjos& ojo) const override;
    bool IsEnBichosVistos(const Bicho* bicho) const override { return IsBichoEnLista(bicho); }
    bool IsCategoriaBuscada(const Bicho* bicho) const override;
    bool IsDummyCandidato(const Dummy* dummy, const PosOjos& ojo) const override;

    // The part of the save before the derived class's own block; `Serializa` of the derived
    // class calls it first.
    int32_t SerializaBase(int32_t direccion, FlujoGrabaCarga* flujo);
    // Every field of this class back to its reset value (the lists emptied).
    void ReiniciaCampos();

    Bicho* dueno = nullptr;
    std::vector<ColorPorBicho> coloresPorBicho;
    ListaVistos bichosVistos;
    ListaVistos dummiesVistos;
};

// The 64-bit category set of a character and of a dummy, which a vision matches against the
// categories it looks for.
uint64_t GetCategoriasBicho(const Bicho* bicho);
uint64_t GetCategoriasDummy(const Dummy* dummy);

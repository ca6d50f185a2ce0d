// The body of a world entity: where a `Bicho` stands and what it fills there (its scenario, its
// position, the floor polygon under it, its heading, its collision volume and its side), with the
// pose the wall-section builder last saw. The parts below the entities (the collision grids, the
// solid references, the wall-section builder) hold bichos by this base and read it inline; the
// entity derives from it and keeps everything else.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/EntidadReferenciable.h"
#include "base/Vectores.h"

class Accion;
class Animador;
class Compor;
class FormaVolumen;
class Mochila;
class ObjetoMundo;
class ObjetosPortados;
class OcupantesRemolque;
class PoligonoMapa;
class VolumenColision;

// How a bicho deletes a part it owns: first the step the part's class asks for before it goes
// (the placed world object leaves its scene; an action, the backpack, carried items and occupants
// let go of what they hold), then the object itself. Every part a bicho owns goes through here,
// the actions of its list included.
struct BorraParteBicho {
    void operator()(Accion* parte) const;
    void operator()(Animador* parte) const;
    void operator()(Compor* parte) const;
    void operator()(VolumenColision* parte) const;
    void operator()(ObjetosPortados* parte) const;
    void operator()(FormaVolumen* parte) const;
    void operator()(ObjetoMundo* parte) const;
    void operator()(Mochila* parte) const;
    void operator()(OcupantesRemolque* parte) const;
};
template <class T>
using ParteBicho = std::unique_ptr<T, BorraParteBicho>;

// What marks a bicho as not yet compared by the wall-section builder, and a position not set.
constexpr float POSICION_NO_FIJADA = 1e8f;

class CuerpoBicho : public EntidadReferenciable {
public:
    // No scenario (-1), at the origin with no floor, heading 0, not yet seen by the builder, no
    // collision volume, neutral.
    CuerpoBicho() = default;
    CuerpoBicho(const CuerpoBicho&) = delete;
    CuerpoBicho& operator=(const CuerpoBicho&) = delete;
    ~CuerpoBicho() override = default;

    int32_t GetEscenario() const { return escenario; }
    void SetEscenario(int32_t valor) { escenario = valor; }
    const Vector3D& GetPosicion() const { return posicion; }
    void PonPosicion(const Vector3D& valor) { posicion = valor; }
    PoligonoMapa* GetPoligono() const { return poligono; }
    void SetPoligono(PoligonoMapa* valor) { poligono = valor; }
    uint32_t GetAngulo() const { return angulo; }
    void SetAngulo(uint32_t valor) { angulo = valor; }
    int32_t GetBandoActual() const { return bandoActual; }
    void SetBandoActual(int32_t valor) { bandoActual = valor; }

    VolumenColision* GetVolumenColision() const { return volumenColision.get(); }
    // The bicho owns the volume from then on; the one it had goes.
    void SetVolumenColision(VolumenColision* valor)
    {
        if (volumenColision.get() != valor) volumenColision.reset(valor);
    }
    // The volume taken out without being deleted: whoever takes it owns it from then on.
    VolumenColision* SueltaVolumenColision() { return volumenColision.release(); }

    // ---- What the wall-section builder keeps on the body ----
    // Whether x, y, z or the heading differ from what the builder last saw.
    bool HaCambiadoPosicion() const
    {
        return posicion.x != posicionAnterior.x || posicion.y != posicionAnterior.y ||
               posicion.z != posicionAnterior.z || angulo != anguloAnterior;
    }
    // Makes the remembered place differ, so that the builder sees the bicho as moved.
    void MarcaPosicionCambiada() { posicionAnterior.x += 1.0f; }
    const Vector3D& GetPosicionAnterior() const { return posicionAnterior; }
    void SetPosicionAnterior(const Vector3D& valor) { posicionAnterior = valor; }
    void SetAnguloAnterior(uint32_t valor) { anguloAnterior = valor; }
    // The builder's update that last took the bicho.
    int32_t GetPalabraCreadorTramos() const { return palabraCreadorTramos; }
    void SetPalabraCreadorTramos(int32_t valor) { palabraCreadorTramos = valor; }

protected:
    // The entity reads, saves and resets these with the rest of its fields, in its own order.
    int32_t bandoActual = BANDO_NEUTRAL;
    int32_t escenario = -1;  // "ESC" of "POS"; -1 none
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;  // the floor polygon under the bicho
    uint32_t angulo = 0;  // heading, a binary angle ("ANGULO")
    Vector3D posicionAnterior{POSICION_NO_FIJADA, POSICION_NO_FIJADA, POSICION_NO_FIJADA};
    uint32_t anguloAnterior = 0;
    int32_t palabraCreadorTramos = 0;
    ParteBicho<VolumenColision> volumenColision;  // "VOLCOLISION"
};

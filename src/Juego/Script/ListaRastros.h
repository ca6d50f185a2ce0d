// The world's trails: each marks that a bicho passed a place and lasts a number of ticks (or
// forever). A new trail waits in the new list for the next tick, which moves it to the active
// list; every tick then counts each active trail down, and a trail whose lifetime ran out goes
// inactive and is dropped on the tick after. While active in the list a trail is also one of the
// world's scent sources (at its place, of its bicho), so the smell of other bichos finds it.
// Saved with the world: the active trails, then the new ones.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Vectores.h"

class Bicho;
class EfectoRastro;
class FlujoGrabaCarga;
class PoligonoMapa;

class ListaRastros {
public:
    ListaRastros();
    ~ListaRastros();
    ListaRastros(const ListaRastros&) = delete;
    ListaRastros& operator=(const ListaRastros&) = delete;

    void Activa(bool valor) { activa = valor; }
    bool IsActiva() const { return activa; }

    // A trail of the bicho at a place, its velocity's x and y as the motor pair, lasting `vida`
    // ticks (-1 forever), into the new list; false when it cannot be made or the new list is being
    // walked.
    bool Anade(Bicho* bicho, const Vector3D& posicion, PoligonoMapa* poligono, const Vector3D& velocidad, int32_t vida);
    // The same at the bicho's own place, with its motor's velocity; false without a bicho.
    bool AnadeDeBicho(Bicho* bicho, int32_t vida);
    // New trails become active (or go when inactive); active ones count down; inactive ones go.
    void Actualiza();
    // The first active trail of that name, letter case ignored; null when none.
    EfectoRastro* BuscaPorNombre(const char* nombre) const;
    // Every trail of both lists goes.
    void Vacia();
    // The active-trail count and each trail, then the new-trail count and each trail. Loading
    // empties first and refuses a count below 0 or larger than the bytes left could hold; 0, or 1
    // (emptied) when the stream fails or a trail does not load.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetNumActivos() const { return int32_t(activos.size()); }
    int32_t GetNumNuevos() const { return int32_t(nuevos.size()); }
    EfectoRastro* GetActivo(int32_t i) const;
    EfectoRastro* GetNuevo(int32_t i) const;

private:
    struct Rastro {
        std::unique_ptr<EfectoRastro> efecto;
        bool conOlor = false;  // its scent source is in the world's list
    };
    static void PonOlor(Rastro& r);
    static void QuitaOlor(Rastro& r);
    static int32_t GrabaCargaLista(int32_t direccion, std::vector<Rastro>& lista, FlujoGrabaCarga* flujo);

    bool activa = false;
    bool recorriendoNuevos = false;
    std::vector<Rastro> nuevos;
    std::vector<Rastro> activos;
};

// The view blocks of a scenario view: small pictures drawn over the camera views' pictures (an
// open door, a fallen wall), read from the scenario's data file with their embedded graphic
// library, and, per camera view, the list of elements shown in it. An element index below the
// number of blocks names a block; a larger one names an entry of the second element array (other
// elements the scenario view adds, not owned here). Each listed element carries a mark byte: 0
// when the data file lists it, 1 when a scene variant put it there.
#pragma once

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"

#include <cstdint>
#include <vector>

class GEImagen;

// An element that a camera view can show.
class GEElementoVista {
public:
    virtual ~GEElementoVista() = default;
    // Forgets its picture and values.
    virtual void Reinicia() = 0;
    virtual int32_t Consulta() const { return 0; }
    virtual GEImagen* GetImagen() const = 0;
    virtual void Engancha() {}
};

// A block of the data file.
class GEBloqueVista : public GEElementoVista {
public:
    void Reinicia() override;
    GEImagen* GetImagen() const override { return imagen; }
    // Copies the three values and the position and takes the picture; a block without a picture
    // is marked invalid.
    void Inicia(GEImagen* imagen, const uint32_t valores[3], const float posicion[2]);

    GEImagen* imagen = nullptr;
    uint32_t valores[3] = {0, 0, 0};
    float posicion[2] = {0.0f, 0.0f};
    bool valido = false;
};

class GEBloquesVista {
public:
    struct Listado {
        GEElementoVista* elemento = nullptr;
        uint8_t marca = 0;
    };

    GEBloquesVista() = default;
    ~GEBloquesVista() { Libera(); }
    GEBloquesVista(const GEBloquesVista&) = delete;
    GEBloquesVista& operator=(const GEBloquesVista&) = delete;

    void Libera();
    // Per-view lists for `vistas` views and `bloques` blocks, all reset. False when they cannot
    // be had.
    bool Crea(int32_t vistas, int32_t bloques);
    void SetListo(bool l) { listo = l; }

    // The element of an index (a block, or an entry of the second array), or null.
    GEElementoVista* GetElemento(uint32_t indice) const;
    // Appends an element to a view's list unless it is listed already; removes one; removes every
    // element whose mark byte is set. All fail (false) when the blocks are not ready, the view or
    // the element does not exist; removing an element that is not listed succeeds.
    bool AnadeAVista(uint32_t indice, int32_t vista, uint8_t marca);
    bool AnadeAVista(GEElementoVista* elemento, int32_t vista, uint8_t marca);
    bool QuitaDeVista(uint32_t indice, int32_t vista);
    bool QuitaDeVista(GEElementoVista* elemento, int32_t vista);
    bool QuitaMarcadosDeVista(int32_t vista);

    bool IsListo() const { return listo; }
    int32_t GetNumVistas() const { return int32_t(listas.size()); }
    int32_t GetNumBloques() const { return int32_t(bloques.size()); }
    GEBloqueVista* GetBloque(int32_t i) { return i >= 0 && i < GetNumBloques() ? &bloques[size_t(i)] : nullptr; }
    const std::vector<Listado>* GetLista(int32_t vista) const;

    GELibreriaGrafica libreria;
    std::vector<GEBloqueVista> bloques;
    // The second element array (not owned).
    std::vector<GEElementoVista*> elementos;

private:
    std::vector<std::vector<Listado>> listas;
    bool listo = false;
};

// The optical overlay of a viewer: while a character looks through binoculars (kind 1) or a
// gun sight (kind 2) the viewer draws it over the whole view, after the scene and before its
// buttons. Each kind has its own picture library in the interface folder ("PRISMATICOS.GRL",
// "MIRILLA.GRL") holding one picture of the same name, drawn at the view's top-left corner; the
// binoculars first have the application's binocular lens doubled around the view's middle.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Vistas/V_Visor.h"

class GEImagen;
class GELibreriaGrafica;

class MirillaVisor : public CaraMiraVisor {
public:
    enum : int32_t { NINGUNA = 0, PRISMATICOS = 1, MIRILLA = 2 };

    // The environment draws the binocular lens; none draws only the picture.
    explicit MirillaVisor(CaraEntornoVisor* entorno = nullptr);
    ~MirillaVisor() override;
    MirillaVisor(const MirillaVisor&) = delete;
    MirillaVisor& operator=(const MirillaVisor&) = delete;

    // Frees any library (once, however often it is called) and starts with no kind.
    void Inicializa();
    // Frees any library; the overlay is no longer initialised.
    void Libera();
    // Stores the kind and loads its library and picture; any other kind keeps no library. A
    // library that cannot be read leaves the kind without a picture.
    void SetTipo(int32_t tipo) override;
    void Pinta(GELienzo& lienzo, V_Visor& visor) override;

    // The library file of a kind, null for a kind without one.
    static const char* GetNombre(int32_t tipo);
    bool IsInicializada() const { return inicializada != 0; }
    int32_t GetTipo() const { return tipo; }
    const GELibreriaGrafica* GetLibreria() const { return libreria.get(); }
    const GEImagen* GetImagen() const { return imagen; }

private:
    uint8_t inicializada = 0;
    std::unique_ptr<GELibreriaGrafica> libreria;
    GEImagen* imagen = nullptr;
    int32_t tipo = NINGUNA;
    CaraEntornoVisor* entorno;
};

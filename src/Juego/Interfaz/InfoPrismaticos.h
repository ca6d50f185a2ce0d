// The binoculars information window ("VENTANA INFO PRISMATICOS"): the small window shown beside
// the inset view of an enemy soldier watched through binoculars. Over its background it writes the
// soldier's rank, his weapon and whether he is alerted, and draws his life bar, cut to the share
// of his maximum life he has left. The view request queue creates it, places it under the inset
// and tells it which soldier to show; its pictures come from its own library
// "DATA\INTERFAZ\InfoPrismaticos.grl".
#pragma once

#include <cstdint>
#include <memory>

#include "utils/V_Ventana.h"

class Bicho;
class GEFuente;
class GEImagen;
class GELibreriaGrafica;
struct BloquePublicoSoldado;

class V_InfoPrismaticos : public V_Ventana {
public:
    static constexpr const char* NOMBRE = "VENTANA INFO PRISMATICOS";
    static constexpr const char* LIBRERIA = "DATA\\INTERFAZ\\InfoPrismaticos.grl";
    static constexpr const char* FUENTE = "DATA\\FONTS\\Font_8.fnm";
    static constexpr int32_t LARGO_TEXTO = 256;

    V_InfoPrismaticos();
    ~V_InfoPrismaticos() override;

    // Creates the window without a rectangle and loads its library and pictures: 0, or 1 when
    // the library cannot be read or a picture is missing (the base window's own error as it is).
    int32_t Crea(int32_t id);
    void Destruye() override;
    // The soldier shown; none shows only the background.
    void SetBicho(Bicho* bicho) { soldado = bicho; }
    // Once created: the rectangle at (x, y) of the background's size.
    void SetPosicion(int32_t x, int32_t y);
    void Pinta(GELienzo& lienzo) override;

    // The lines written for a soldier of that rank with that published block (none: the soldier
    // publishes nothing); how many (1 or 3).
    static int32_t ComponeLineas(int32_t rango, const BloquePublicoSoldado* datos, char lineas[3][LARGO_TEXTO]);
    // The width of the life bar shown; 0 (no bar) for a maximum life of 0 or less.
    static int32_t AnchoBarra(int32_t vida, int32_t vidaMaxima, int32_t anchoImagen);
    // The rank of a soldier (0 none, 1 soldier, 2 corporal, 3 officer) by his animation set.
    static int32_t GetRango(const Bicho* bicho);
    // The block an enemy soldier publishes; null for any other bicho.
    static const BloquePublicoSoldado* GetDatos(const Bicho* bicho);

    Bicho* GetBicho() const { return soldado; }
    const GEImagen* GetFondo() const { return fondo; }
    const GEImagen* GetBarra() const { return barra; }

private:
    void LiberaGraficos();

    GEImagen* fondo = nullptr;
    GEImagen* barra = nullptr;
    Bicho* soldado = nullptr;
    std::unique_ptr<GELibreriaGrafica> libreria;
    std::unique_ptr<GEFuente> fuente;
};

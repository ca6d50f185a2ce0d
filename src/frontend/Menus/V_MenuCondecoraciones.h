// The decorations of the campaign: one medal picture for each of the first ten main missions that
// the active profile finished with a medal at the current difficulty, the mission's title as the
// tooltip over its frame whether earned or not. Any press, Enter or Esc goes back to the missions
// window.
#pragma once

#include <array>
#include <cstdint>

#include "frontend/Menus/V_VentanaMenu.h"

class GEImagen;
class PantallaFrontal;

class V_MenuCondecoraciones : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\CONDEC.GRL";
    static constexpr const char* kFondo = "Fondo";
    static constexpr int32_t NUM_CONDECORACIONES = 10;
    // The tooltip zone of a slot, from its corner.
    static constexpr int32_t ANCHO_ZONA = 88, ALTO_ZONA = 110;

    // One slot, in design coordinates.
    struct Condecoracion {
        float imagenX, imagenY;
        float zonaX, zonaY;
        bool ganada;
        const char* titulo;  // the mission list's
    };

    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);
    void Muestra() override;
    void Pinta(GELienzo& lienzo) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    // The input device's menu commands 1, 4, 5, 6 and 7 go back.
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

    // The slots from the campaign's main missions and the active profile's medals at the current
    // difficulty.
    void MarcaCondecoraciones();
    // The title of the first slot whose zone holds the design point; null for none.
    const char* GetTituloEn(int32_t x, int32_t y) const;
    const std::array<Condecoracion, NUM_CONDECORACIONES>& GetCondecoraciones() const { return condecoraciones; }

private:
    void Vuelve();

    PantallaFrontal* frontal = nullptr;
    GEImagen* imagen = nullptr;  // the library's
    std::array<Condecoracion, NUM_CONDECORACIONES> condecoraciones{};
};

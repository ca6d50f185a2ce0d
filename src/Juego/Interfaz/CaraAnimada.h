// The portrait of a player character when faces are not 3D ("CARAS3D" off): a plate, the face
// picture (brightened while the mouse is over it, more while pressed or selected), a life bar, a
// frame, the picture of the dead on normal and hard difficulty, and, when the face names one, a
// small 3D face animation from "DATA\CARAANIM\" rendered into a picture that replaces the face
// picture. The animation stands still until the face is selected, and plays while it is.
//
// Pictures, by name, from the mission's interface libraries; a missing one is skipped:
//   "CARACHAP" the plate at the corner, "VIDA" the life bar at (54, 0) (only its rows from the
//   height's (100 - life) % down show), the face at (6, 0), the rendered face at the centre,
//   the dead picture at the corner, "MARCOCARA" the frame at (0, 45).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Juego/Interfaz/ControlTerminal.h"

class GEAnimacion3d;
class GEDatosAnimacion3d;
class GEImagen;
class GELienzo;

class CaraAnimada : public DibujoCara {
public:
    static constexpr const char* CARPETA_ANIMACIONES = "DATA\\CARAANIM\\";
    // Shade levels of the face picture: plain, pressed or selected (x1.8), mouse over (x1.3).
    static constexpr int32_t NIVEL_NORMAL = 0, NIVEL_PRESIONADA = 1, NIVEL_RATON = 2;
    static constexpr int32_t DIFICULTAD_FACIL = 0;

    // A picture of the mission's interface libraries by name (null when none has it), and the
    // difficulty being played.
    using BuscaImagen = std::function<GEImagen*(const char*)>;
    using Dificultad = std::function<int32_t()>;

    CaraAnimada(BuscaImagen busca, Dificultad dificultad);
    ~CaraAnimada() override;
    CaraAnimada(const CaraAnimada&) = delete;
    CaraAnimada& operator=(const CaraAnimada&) = delete;

    // The face picture and the dead one by name (either may be missing), and the 3D animation file
    // of "DATA\CARAANIM\" (null or empty for none; a name that would leave the folder, or a file
    // that does not load, leaves none). The face of "BRUNDO" (any letter case) is the dog's, who
    // keeps his face when out of action. Always 0.
    int32_t Inicializa(const char* nombre, const char* nombreMuerto, const char* animacion);
    // Moves the animation on one step (while it plays) and renders it when its time changed or
    // when forced.
    void Renderiza(bool forzar);
    // Selecting the face plays its animation from where it stands; deselecting stops it there.
    void SetSeleccionada(bool valor);
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, int32_t ancho, int32_t alto);
    void Libera();

    bool IsValida() const { return valida != 0; }
    bool IsPerro() const { return esPerro != 0; }
    bool IsConAnimacion() const { return animacion3D != nullptr; }
    bool IsReproduciendo() const { return reproduciendo; }
    const GEImagen* GetImagen3D() const { return imagen3D.get(); }
    int32_t GetVida() const { return vida; }
    bool IsConsciente() const { return consciente != 0; }

    // ---- The face element's window ----
    // Takes life, consciousness and selection from the descriptor and draws in the rectangle.
    void Pinta(GELienzo& lienzo, const GERect& rect, const DescriptorElemento::Cara& cara) override;
    void SetRaton(bool encima, bool pulsado) override;
    void Avanza() override { Renderiza(false); }

private:
    BuscaImagen busca;
    Dificultad dificultad;
    uint8_t valida = 0;
    uint8_t seleccionada = 0, presionada = 0, ratonEncima = 0;
    uint8_t consciente = 1;
    int32_t vida = 100;
    GEImagen* dibujo = nullptr;
    GEImagen* dibujoMuerto = nullptr;
    std::unique_ptr<GEImagen> imagen3D;
    std::unique_ptr<GEDatosAnimacion3d> datos3D;
    std::unique_ptr<GEAnimacion3d> animacion3D;
    bool reproduciendo = false;
    uint8_t esPerro = 0;
};

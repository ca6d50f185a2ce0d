// The tutorial desk's 3D hand: an animation file whose model holds a sheet (the material
// "HOJA.BMP") that shows a grey miniature of the screen as it was when the hand was loaded. It rests
// on its first frame until it is set going; the desk starts the next lesson when it stands on its
// animation's last frame. Each step renders the model's current frame into a new picture.
#pragma once

#include <cstdint>
#include <memory>

class GEAnimacion3d;
class GEDatosAnimacion3d;
class GEImagen;
class GELienzo;
class GESuperficie;
struct GETextura;

class ManoTutorial {
public:
    static constexpr const char* kMaterialHoja = "HOJA.BMP";
    // The sheet's texture is this many texels a side; the screen shrinks by 3 across and 2 down.
    static constexpr int32_t LADO_HOJA = 256;
    static constexpr int32_t REDUCCION_X = 3, REDUCCION_Y = 2;
    // The scale the hand is rendered at.
    static constexpr float ESCALA = 27.0f;

    ManoTutorial();
    ~ManoTutorial();
    ManoTutorial(const ManoTutorial&) = delete;
    ManoTutorial& operator=(const ManoTutorial&) = delete;

    // Releases, then loads the animation file; with a screen, the sheet shows it in grey. The hand
    // rests on the first frame of its first animation, running backwards, and its first picture is
    // rendered. It counts as loaded even when the file is missing (it then draws nothing and stands
    // at its end).
    void Carga(const char* fichero, GESuperficie* pantalla);
    // One step of `paso` frames; a new picture when forced or when the frame changed.
    void Actualiza(bool forzar, float paso);
    // Sets the animation going forwards from where it stands.
    void Arranca();
    // The picture with its hot spot at (x, y); nothing without one.
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y) const;
    // On the last frame of its animation, or without an animation.
    bool IsTerminada() const;
    void Libera();

    bool IsCargada() const { return cargada != 0; }
    bool IsConHoja() const { return hoja != nullptr; }
    const GEImagen* GetImagen() const { return imagen.get(); }
    const GEAnimacion3d* GetReproductor() const { return reproductor.get(); }

    // The sheet's 256 grey entries through the colour filter of the sheet, as 16-bit pixels.
    static void CalculaPaletaHoja(GETextura& textura);
    // The screen reduced into the middle of the texture; what falls outside the texture is left out.
    static void CopiaPantalla(GESuperficie& pantalla, GETextura& textura);

private:
    uint8_t cargada = 0;
    uint8_t conGlobales = 0;  // the mesh drawing buffers were made for the hand
    std::unique_ptr<GEImagen> imagen;
    std::unique_ptr<GEDatosAnimacion3d> datos;
    std::unique_ptr<GEAnimacion3d> reproductor;
    GETextura* hoja = nullptr;  // the model's material, not owned
};

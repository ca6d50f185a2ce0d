// The world cursor marker: a small animated sprite in the 3D view of the scenario the mouse points
// at, standing on the picked point (where an order would send a character). It turns through the
// 15 frames of its own graphic library, one frame every second update, and hides when the current
// mouse cursor asks for it or when the viewer manager switches it off.
#pragma once

#include <cstdint>
#include <memory>

class GELibreriaGrafica;
class GEObjetoGrafico;
class GEParteSprite;
class GEImagen;
class CapasVista;

class CursorMundo {
public:
    static constexpr int32_t NUM_FRAMES = 15;
    static constexpr const char* FICHERO = "DATA\\INTERFAZ\\CURMUNDO.GRL";

    CursorMundo();
    ~CursorMundo();
    CursorMundo(const CursorMundo&) = delete;
    CursorMundo& operator=(const CursorMundo&) = delete;

    // (Re)creates the marker in scenario 0's 3D view; 0, or 1 when the library does not load.
    int32_t Carga();
    // Moves the marker to a point of a scenario (it changes view only when both scenarios have
    // one); returns the stored position.
    const float* SetPosicion(int32_t escenario, const float posicion[3]);
    void Actualiza();
    void SetVisible(bool visible);
    void Libera();

    GEObjetoGrafico* GetObjeto() const { return Objeto; }
    int32_t GetFrame() const { return Frame; }
    int32_t GetEscenario() const { return Escenario; }
    bool IsCargado() const { return Cargado; }
    bool IsActivo() const { return Activo; }
    const GEImagen* GetImagenFrame(int32_t i) const { return (i >= 0 && i < NUM_FRAMES) ? Frames[i] : nullptr; }

    // Whether the current mouse cursor's definition asks to hide the marker; null for never.
    static bool (*CursorOculta)();

private:
    static CapasVista* Capas(int32_t escenario);

    GEObjetoGrafico* Objeto = nullptr;
    GEParteSprite* Parte = nullptr;
    const GEImagen* Frames[NUM_FRAMES] = {};
    std::unique_ptr<GELibreriaGrafica> Libreria;
    float Posicion[3] = {};
    int32_t Escenario = 0;
    int32_t Frame = 0;
    int32_t Contador = 0;
    bool Activo = false;
    bool Cargado = false;
};

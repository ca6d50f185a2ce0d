// The face animation queue of a portrait window with 3D faces: one face's sequences played one
// after another from the mission's face table, the next one starting five frames before the end of
// the current one and blending into it when the face stays the same (a change of face does not
// blend), a lone sequence looping from its first frame, and the current frame drawn at the window's
// place plus the face's offset.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Interfaz/ControlTerminal.h"

class GELienzo;

class ColaAnimacionesGrafico : public ColaCara {
public:
    static constexpr int32_t FRAMES_MEZCLA = 5;

    // The face table whose sequences play (it outlives the queue); may be null.
    explicit ColaAnimacionesGrafico(Secuencias3d* tabla = nullptr) : fuente([tabla] { return tabla; }) {}
    // The face table asked for at every use (the mission's, which a restored game makes anew).
    explicit ColaAnimacionesGrafico(std::function<Secuencias3d*()> tabla) : fuente(std::move(tabla)) {}

    // Empty, scale 1, nothing played before, drawn at (x, y); 0.
    int32_t Inicializa(int32_t x, int32_t y);
    // Queues a sequence of a face: at once, emptying the queue, when `interrumpe` or nothing plays;
    // behind the queue otherwise (emptied first with `vaciar`). False when not initialised.
    bool EncolaItem(int32_t cara, int32_t secuencia, bool interrumpe, bool vaciar);
    // The first with the queue emptied, then `segunda` of the same face behind it unless it is -1.
    bool EncolaDosItems(int32_t cara, int32_t secuencia, bool interrumpe, int32_t segunda);
    // The next waiting sequence becomes current; without one the current one starts again.
    void Siguiente();
    // Moves on one frame and draws it at the current place (nothing drawn without a frame).
    void Actualiza(GELienzo* lienzo);
    // Kept only while initialised and while the current scale is above 0 (0 freezes it).
    void SetEscala(float valor);
    bool IsCaras3D() const
    {
        const Secuencias3d* s = Tabla();
        return s != nullptr && s->IsCaras3D();
    }
    void VaciaCola() { cola.clear(); }
    void Libera();
    void SetPosicion(int32_t x, int32_t y) { posicion[0] = x, posicion[1] = y; }

    bool IsInicializada() const { return inicializada != 0; }
    float GetEscala() const { return escala; }
    const EstadoCara* GetActual() const { return actual.get(); }
    const OrigenMezclaCara& GetAnterior() const { return anterior; }
    size_t GetNumEsperando() const { return cola.size(); }

    // ---- ColaCara ----
    void Encola(int32_t cara, int32_t secuencia, int32_t a, int32_t b, bool interrumpe, bool vaciar) override;
    void EncolaDos(int32_t cara, int32_t secuencia, int32_t a, int32_t b, bool interrumpe, int32_t segunda, int32_t a2,
                   int32_t b2) override;
    bool Pinta(GELienzo& lienzo, int32_t x, int32_t y) override;
    GEImagen* GetImagenActual() override { return fotograma; }

private:
    Secuencias3d* Tabla() const { return fuente ? fuente() : nullptr; }

    std::function<Secuencias3d*()> fuente;
    std::unique_ptr<EstadoCara> actual;
    std::deque<EstadoCara> cola;
    GEImagen* fotograma = nullptr;
    GEImagen* ultimoFotograma = nullptr;
    float escala = 1.0f;
    OrigenMezclaCara anterior{-1, 0, 0};
    int32_t posicion[2] = {0, 0};
    int32_t origen[2] = {0, 0};
    uint8_t inicializada = 0;
};

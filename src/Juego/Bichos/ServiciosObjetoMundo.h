// What a placed world object asks of the mission's graphics: its graphic sets (the set library),
// the scenarios' 3D views that hold its graphic, the sprite part that draws the frame, the marker
// part and the animation player. Those belong to the animation and rendering parts of the game;
// each hands over its face with `PonServiciosObjetoMundo` when it is built. The face's own
// answers are those of a game without them: no set is ever found and no graphic made, so every
// creation of a placed object fails through its own failure path.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class FlujoGrabaCarga;

// A graphic set of the mission's set library: named frame sequences. An animation's name starts
// with a two-character prefix that look-ups skip.
class ConjuntoGrafico {
public:
    virtual ~ConjuntoGrafico() = default;
    virtual int32_t GetNumAnimaciones() const = 0;
    virtual const char* GetNombreAnimacion(int32_t animacion) const = 0;
    virtual int32_t GetNumFrames(int32_t animacion) const = 0;
    virtual bool IsCiclica(int32_t animacion) const = 0;
    // The sequence item of a frame 0 to GetNumFrames - 1.
    virtual const void* GetSecuencia(int32_t animacion, int32_t frame) const = 0;
    virtual float GetPasoPorDefecto() const = 0;
    // The loop flag the sprite part is given with each item.
    virtual uint8_t GetCiclicoPartes() const = 0;
    // Low four bits: drawing options; bit 10: layer 2 instead of layer 0.
    virtual int32_t GetFlags() const = 0;
};
constexpr int32_t FLAG_CONJUNTO_CAPA_2 = 1 << 10;

// The graphic object of a placed world object inside one scenario's 3D view, with its three part
// slots (0 the sprite part, 1 the player's, 2 the marker) and its sorting reference.
class GraficoObjetoMundo {
public:
    virtual ~GraficoObjetoMundo() = default;
    // Current and previous position.
    virtual void SetPosicion(const Vector3D& posicion) = 0;
    virtual void SetAngulo(int32_t angulo) = 0;
    // The hidden bit.
    virtual void SetOculto(bool oculto) = 0;
    virtual void SetLuz(int32_t luz) = 0;
    virtual void SetValorDibujo(int32_t valor) = 0;
    // The sprite part: its tint, the second bit of its drawing word's second byte (set when the
    // flag is false), and the item it draws.
    virtual void SetColor(float tinte) = 0;
    virtual void SetBitDibujo(bool activo) = 0;
    virtual void SetSecuencia(const void* item, uint8_t ciclico) = 0;
    // The sorting reference: false when it refuses the volume.
    virtual bool SetVolumenCilindro(float radio, float altura) = 0;
    virtual bool SetVolumenPoligono(int32_t numPuntos, const Punto2D* puntos, float altura) = 0;
    // The mission frame in which the graphic was last drawn.
    virtual uint32_t GetMarcaDibujado() const = 0;
    // The marker part in slot 2: attached (made when missing) showing the icon, refreshed, or
    // detached.
    virtual void PonMarcador(int32_t icono) = 0;
    virtual void RefrescaMarcador(int32_t icono) = 0;
    virtual void QuitaMarcador() = 0;
};

// The animation player bound to a graphic.
class ReproductorObjetoMundo {
public:
    virtual ~ReproductorObjetoMundo() = default;
    virtual bool IsActivo() = 0;
    virtual int32_t Reproduce(int32_t a, int32_t b) = 0;
    virtual void SetParams(int32_t a, int32_t b, int32_t c) = 0;
    virtual void Refresca() = 0;
    // One routine for both directions; 0 on success.
    virtual int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo) = 0;
};

class ServiciosObjetoMundo {
public:
    virtual ~ServiciosObjetoMundo() = default;
    // The set of that name in the mission's library; null when unknown.
    virtual const ConjuntoGrafico* BuscaConjunto(const char*) { return nullptr; }
    // Whether the index names a scenario of the viewer list with a 3D view.
    virtual bool IsEscenarioConVista(int32_t) { return false; }
    // A new graphic in the scenario's view at that layer, with its sprite part made with the
    // options and loop flag, three part slots, visible; null when it cannot be made.
    virtual GraficoObjetoMundo* CreaGrafico(int32_t, int32_t, int32_t, uint8_t) { return nullptr; }
    // Removes the graphic from its scenario's view and frees it.
    virtual void BorraGrafico(int32_t, GraficoObjetoMundo*) {}
    // Moves the graphic from one scenario's view to another's.
    virtual void TrasladaGrafico(GraficoObjetoMundo*, int32_t, int32_t) {}
    // Moves the graphic to another layer of its view; 1 when the view refuses.
    virtual int32_t CambiaCapa(int32_t, GraficoObjetoMundo*, int32_t) { return 1; }
    // The mission's frame counter.
    virtual uint32_t GetContadorFrames() { return 0; }
    // The over-head icon number of a marker index 1 to 20.
    virtual int32_t GetIdIconoCabeza(int32_t) { return 0; }
    // A player bound to the graphic (`dueno`: the owner object of its second mode, or null).
    virtual ReproductorObjetoMundo* CreaReproductor(GraficoObjetoMundo*, void*) { return nullptr; }
};

ServiciosObjetoMundo& GetServiciosObjetoMundo();
// Hands over a face (null goes back to the one without graphics). It must outlive every object.
void PonServiciosObjetoMundo(ServiciosObjetoMundo* servicios);

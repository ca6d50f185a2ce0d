// What a briefing timeline reaches of the running game: the mission's world (its creatures,
// scenarios, mission flags and events), its viewer windows and their layout, the mission's drawing,
// the ambient sounds and the sound device. The program's answers work on the current mission
// (EntornoBriefingMision.h); every answer here is the honest empty one of a game with no mission:
// no world, no viewers, nothing changed.
#pragma once

#include <cstdint>

class Bicho;
class Secuencias3d;

// One viewer window as the camera commands drive it. Angles are degrees unless named binary.
class VisorBriefing {
public:
    virtual ~VisorBriefing() = default;
    virtual void Situa(const float punto[3], float zoom) = 0;
    virtual float GetZoom() const = 0;
    // `inclinacion` or `giro` of FLT_MAX keep the scenario view's own value.
    virtual void SetEscenario(int32_t escenario, const float punto[3], int32_t vista, float inclinacion, float giro,
                              float zoom) = 0;
    virtual void CambiaVista(int32_t vista) = 0;
    virtual void SetZoom(float zoom) = 0;
    virtual void SetEscala(float desde, float hasta) = 0;
    // Starts a smooth camera motion to the world point (projected by the viewer's transformation).
    virtual void DesplazaA(const float punto[3], float minima, float maxima) = 0;
    // Whether a camera motion (a glide or a follow) is running.
    virtual bool IsMoviendo() const = 0;
    virtual bool IsEscenarioLibre() const = 0;
    // Binary angles.
    virtual void GiraMas(int32_t delta) = 0;
    virtual void GiraMenos(int32_t delta) = 0;
    virtual void SigueBicho(Bicho* bicho, float minima, float maxima) = 0;
};

class EntornoBriefing {
public:
    virtual ~EntornoBriefing() = default;

    // ---- The mission's world ----
    virtual bool HayMundo() { return false; }
    virtual Bicho* BuscaBicho(const char* nombre)
    {
        (void)nombre;
        return nullptr;
    }
    virtual void GetPosicionBicho(const Bicho* bicho, float posicion[3])
    {
        (void)bicho;
        posicion[0] = posicion[1] = posicion[2] = 0.0f;
    }
    // -1 when the name is empty or unknown.
    virtual int32_t GetNumEscenario(const char* nombre)
    {
        (void)nombre;
        return -1;
    }
    // -1 when the mission logic has no flag of that name.
    virtual int32_t GetIndiceFlag(const char* nombre)
    {
        (void)nombre;
        return -1;
    }
    virtual uint8_t GetValorFlag(int32_t indice)
    {
        (void)indice;
        return 0;
    }
    // Fires a mission event on the world's mission logic; nothing without a world.
    virtual void LanzaEvento(uint32_t codigo) { (void)codigo; }

    // ---- The mission's viewers ----
    virtual int32_t GetNumVisores() { return 0; }
    virtual VisorBriefing* GetVisor(int32_t indice)
    {
        (void)indice;
        return nullptr;
    }
    // Lays the viewer windows out in a desk format; `rect` is x, y, width, height.
    virtual void OrdenaYSitua(int32_t formato, const int32_t rect[4])
    {
        (void)formato;
        (void)rect;
    }

    // ---- Drawing and sound ----
    // The face table the talking face plays from; null for none.
    virtual Secuencias3d* GetCaras() { return nullptr; }
    // The mission draws itself only while this flag is set.
    virtual void SetPintaMision(bool pinta) { (void)pinta; }
    virtual void RestauraVolumenAmbiente() {}
    virtual void SilenciaAmbiente() {}
    // Every streamed and static sound stopped.
    virtual void ParaSonidos() {}
    virtual float GetVolumen() { return 1.0f; }
    virtual void SetVolumen(float volumen) { (void)volumen; }
    // The application's invulnerability switch (cleared whenever a mission is loaded).
    virtual void SetInvulnerable() {}
};

// What a briefing timeline reaches of the running game: the mission's world (its creatures,
// scenarios, mission flags and events), its viewer windows and their layout, the mission's drawing,
// the ambient sounds and the sound device. The program's answers work on the current mission
// (EntornoBriefingMision.h); every answer here is the honest empty one of a game with no mission:
// no world, no viewers, nothing changed.
#pragma once

#include <cstdint>

class Bicho;
class GEDispositivoGrafico;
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

    // ---- Voices, the music wave, pictures and videos ----
    // A voice plays once at the options' briefing volume: its handle, or 0 when it cannot play.
    virtual uint32_t ReproduceVoz(const char* nombre)
    {
        (void)nombre;
        return 0;
    }
    virtual bool IsVozActiva(uint32_t manejador)
    {
        (void)manejador;
        return false;
    }
    virtual void ParaVoz(uint32_t manejador) { (void)manejador; }
    virtual void PausaVoz(uint32_t manejador) { (void)manejador; }
    virtual void ReanudaVoz(uint32_t manejador) { (void)manejador; }
    // The music wave plays looped through the world's physical sound manager at the options'
    // game-music volume: its number, or 0 when it cannot play.
    virtual int32_t CreaMusica(const char* nombre)
    {
        (void)nombre;
        return 0;
    }
    virtual void ParaMusica(int32_t numero) { (void)numero; }
    virtual void PausaMusica(int32_t numero) { (void)numero; }
    virtual void ReanudaMusica(int32_t numero) { (void)numero; }
    // While the game runs through the physical sound manager, else through the streamed sound of
    // that name.
    virtual void SetVolumenMusica(int32_t numero, const char* nombre, float volumen, bool juegoActivo)
    {
        (void)numero;
        (void)nombre;
        (void)volumen;
        (void)juegoActivo;
    }
    virtual float GetVolumenMusicaJuego() { return 1.0f; }
    // The player session's current mission folder; null or empty when it names none.
    virtual const char* GetCarpetaMision() { return nullptr; }
    // The display videos open on; null for none (no video opens).
    virtual GEDispositivoGrafico* GetPantalla() { return nullptr; }
};

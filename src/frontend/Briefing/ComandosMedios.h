// The media commands of a briefing timeline: voices on the four voice channels with the speaking
// character's face, the music wave and its fade-out, a picture of a graphic library, a colour fade
// over the whole screen, videos (opened when they start or preloaded earlier) and an interlude
// scene. All but PRECARGAR_VIDEO run in the background on their channel; each owns what it opened
// from its start until it leaves the background list.
//
// Names read from the timeline become paths inside the data folders: a name that could leave its
// folder (".." , a root, a drive) or that would make a path longer than 259 characters is refused
// with a message, and the command then plays nothing, as one whose file is missing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/Briefing/ComandoBriefing.h"
#include "sound/ReproductorVideo.h"

class EntornoBriefing;
class GELibreriaGrafica;
class GEImagen;
class Interludio;

// STARTWAVE .. STARTWAVE3 (channels 2 to 5, voices) and STARTWAVEM (channel 6, the music wave).
class CBSonido : public ComandoBriefingFondo {
public:
    static constexpr int32_t TIEMPO_CARA = 20;
    explicit CBSonido(int32_t canal) : ComandoBriefingFondo(canal) {}
    void Inicia() override;
    void Actualiza() override;
    void Finaliza() override;
    void Pausa() override;
    void Reanuda() override;

    const std::string& GetNombre() const { return nombre; }
    // The sound's handle (a voice's stream handle, the music wave's number); 0 for none.
    int64_t GetManejador() const { return manejador; }
    // The music wave's sound was stopped by a fade-out: it ends at its next update.
    void SueltaManejador() { manejador = 0; }
    bool IsConCara() const { return conCara != 0; }
    int32_t GetConjuntoCara() const { return conjuntoCara; }
    int32_t GetAnimacionHablar() const { return animacionHablar; }
    int32_t GetAnimacionQuieto() const { return animacionQuieto; }
    int32_t GetMantenerCara() const { return mantenerCara; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    std::string nombre;
    int64_t manejador = 0;
    int32_t conjuntoCara = 12;
    int32_t animacionHablar = -1;
    int32_t animacionQuieto = -1;
    uint8_t conCara = 0;
    int32_t mantenerCara = TIEMPO_CARA;
};

// STARTWAVEMFADEOUT (channel 7): the music wave current when it starts goes down 0.025 a tick from
// the options' game-music volume, and is stopped when it reaches 0.
class CBFundidoMusica : public ComandoBriefingFondo {
public:
    static constexpr float PASO = 0.025f;
    CBFundidoMusica() : ComandoBriefingFondo(CANAL_WAVE_M_FADE) {}
    void Inicia() override;
    void Actualiza() override;
    float GetVolumen() const { return volumen; }

private:
    float volumen = 0.0f;
    CBSonido* onda = nullptr;
};

// STARTBMP (channel 20): an element of a graphic library of "DATA\BRIEFING\" (or, with DIRMIS, of
// the current mission's folder) drawn at the screen's top-left corner.
class CBImagen : public ComandoBriefingFondo {
public:
    CBImagen();
    ~CBImagen() override;
    void Inicia() override;
    void PintaFondo(GELienzo& lienzo) override;
    void Finaliza() override;
    const GEImagen* GetImagen() const { return imagen; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    std::string libreria;
    std::string elemento;
    uint8_t carpetaMision = 0;
    std::unique_ptr<GELibreriaGrafica> grafica;
    GEImagen* imagen = nullptr;
};

// STARTFADE (channel 21): the whole screen blended toward a colour, the cover going from INI to
// FIN over TICKS ticks. A fade of TICKS 0 or less draws its final cover and ends on its first tick.
// It ends in the sweep of the tick its count reaches TICKS, and WAITFADE passes in that same tick.
class CBFundido : public ComandoBriefingFondo {
public:
    CBFundido() : ComandoBriefingFondo(CANAL_FADE) {}
    void Inicia() override;
    void Actualiza() override;
    bool IsUltimoTick() const override;
    void PintaFondo(GELienzo& lienzo) override;
    // The cover drawn now, 0 to 1.
    float GetCobertura() const;
    // The colour as an RGB565 pixel.
    uint32_t GetColor() const;
    int32_t GetPaso() const { return paso; }
    float GetInicio() const { return inicio; }
    float GetFin() const { return fin; }

    // Blends every pixel of the canvas toward the RGB565 colour with the weight round(cover x 32)/32.
    static void Funde(GELienzo& lienzo, float cobertura, uint32_t color);

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    int32_t ticks = 30;
    int32_t paso = 0;
    float inicio = 0.0f;
    float fin = 1.0f;
    uint8_t mantener = 0;
    int32_t rgb[3] = {0, 0, 0};
};

// What STARTVIDEO and PRECARGAR_VIDEO read: the file of "DATA\QUASK\" and its rectangle.
struct VideoBriefing {
    std::string nombre;
    int32_t rect[4] = {0, 0, 0, 0};
    uint8_t conTamano = 0;

    // FILE required; POS and TAM, when present, lists of two values. 0, or 1 with the name cleared.
    int32_t Lee(const NodoDatos* parametros);
    // A playing video on the display, or null (a refused name, a file that does not open).
    std::unique_ptr<ReproductorVideo> Abre(EntornoBriefing& entorno, bool natural) const;
};

// PRECARGAR_VIDEO (instant): the video is opened, paused and handed to the player, which keeps it
// for the next STARTVIDEO with PRECARGADO (a second preload releases the first).
class CBPrecargaVideo : public ComandoBriefing {
public:
    void Inicia() override;

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    VideoBriefing video;
};

// STARTVIDEO (channel 15): plays its own video, or with PRECARGADO takes over the preloaded one,
// until the video ends.
class CBVideo : public ComandoBriefingFondo {
public:
    CBVideo() : ComandoBriefingFondo(CANAL_VIDEO) {}
    ~CBVideo() override;
    void Inicia() override;
    void Actualiza() override;
    void PintaFondo(GELienzo& lienzo) override;
    void Finaliza() override;
    ReproductorVideo* GetVideo() const { return reproductor.get(); }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    VideoBriefing video;
    uint8_t precargado = 0;
    std::unique_ptr<ReproductorVideo> reproductor;
};

// STARTINTERLUDIO (channel 22): an interlude scene of "DATA\INTERLUDIOS\" in a window of the screen
// until its script is done.
class CBInterludio : public ComandoBriefingFondo {
public:
    CBInterludio();
    ~CBInterludio() override;
    bool Libera() override;
    void Inicia() override;
    void Actualiza() override;
    void PintaFondo(GELienzo& lienzo) override;
    void Finaliza() override;
    Interludio* GetInterludio() const { return interludio.get(); }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    std::unique_ptr<Interludio> interludio;
    std::string fichero;
    int32_t ventana[2] = {0, 0};
    uint8_t relleno = 0;
};

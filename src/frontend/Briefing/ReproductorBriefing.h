// The briefing timeline player: it loads one timeline file of "DATA\BRIEFING\" and runs its
// commands one after another, one tick at a time, while the commands started in the background
// run beside it on their channels. The briefing screens own one each, tick it, draw it, and hand it
// the skip and pause keys, the texts sent to the current screen and the mission's events.
//
// Timeline file: a root with the optional end event "EVENTO_AL_FINALIZAR" (its first four
// characters) and the optional list "LINEAS". Each line is a label (a block with an "ETIQ" name and
// no list items; it stands for the next command line) or a command: a list of the keyword and,
// optionally, a block of parameters read by tag. Labels are resolved while the commands are
// configured, so jumps may name labels further on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/Briefing/ComandoBriefing.h"

class CBSonido;
class ColaAnimacionesGrafico;
class EntornoBriefing;
class GELienzo;
class NodoDatos;
class ReproductorVideo;

// The network game a network briefing plays in, as the timeline reaches it: this player's end of a
// wait on a voice or video channel is asked of the host, which tells every peer at one turn once
// every player has ended it (then the release flag is set).
class RedBriefing {
public:
    virtual ~RedBriefing() = default;
    virtual void PideFinWave() = 0;
};

class ReproductorBriefing {
public:
    static constexpr const char* kCarpeta = "DATA\\BRIEFING\\";
    // The longest keyword read; a longer one is refused, not cut into another keyword.
    static constexpr size_t MAX_PALABRA = 256;
    static constexpr int32_t NUM_PALABRAS = 69;
    // The face set that shows no face.
    static constexpr int32_t SIN_CARA = 12;
    static constexpr int32_t POSICION_CARA[2] = {100, 100};

    // `entorno` is what the commands reach of the game (kept, not owned); null gives the empty one.
    explicit ReproductorBriefing(EntornoBriefing* entorno = nullptr);
    ~ReproductorBriefing();
    ReproductorBriefing(const ReproductorBriefing&) = delete;
    ReproductorBriefing& operator=(const ReproductorBriefing&) = delete;

    // Unloads, then reads "DATA\BRIEFING\" + `nombre`: 0, or non-zero with nothing kept (a missing
    // or unreadable file, an unknown or over-long keyword, a line with no keyword).
    int32_t Carga(const char* nombre);
    // Reads a timeline from an already loaded root (the file name is for messages only).
    int32_t CargaRaiz(const NodoDatos* raiz, const char* nombre);
    void Vacia();
    // One tick; true when the timeline has ended or nothing is loaded.
    bool Ejecuta();
    // Only the background sweep of a tick.
    void ActualizaFondo();
    void Pinta(GELienzo& lienzo);
    // A skip request: true when the timeline is to end (no escape target), else it goes on at the
    // escape target. Background commands are ended and the current command is cut short.
    bool Escapa();
    void Pausa(bool pausa);
    void EnviaMensajeTexto(const char* texto);
    void EnviaEvento(uint32_t codigo);

    // ---- For the commands ----
    void LanzaEnFondo(ComandoBriefingFondo* comando);
    bool HayEnFondo(int32_t canal) const;
    // A command of the channel is listed and stays after this tick's sweep.
    bool SigueEnFondo(int32_t canal) const;
    void DetieneFondo(int32_t canal);
    void DetieneTodoFondo();
    // Ignored outside the commands.
    void SaltaA(int32_t indice);
    // A jump is due at the next advance.
    bool IsSaltoPendiente() const { return salto != -1; }
    // -1 (Escape ends the timeline) or a command index; anything else is ignored.
    void SetSaltoEscape(int32_t indice);
    // The command index a label stands for (letter case ignored); -1 when none. Only while loading.
    int32_t BuscaEtiqueta(const char* nombre) const;
    void SetCara(int32_t conjunto, int32_t animacion, int32_t reposo, int32_t mantener);
    void QuitaCara();
    // The ticks the face stays once its voice has ended; -1 keeps it, 0 hides it at the next tick.
    void SetTiempoCara(int32_t ticks) { tiempoCara = ticks; }
    // The music wave (STARTWAVEM) started last; null before the first. The timeline owns it.
    CBSonido* GetOndaMusica() const { return ondaMusica; }
    void SetOndaMusica(CBSonido* onda) { ondaMusica = onda; }
    // The video a PRECARGAR_VIDEO opened and paused; a second one releases the first.
    void SetVideoPrecargado(std::unique_ptr<ReproductorVideo> video);
    // Hands the preloaded video over (null when none); the player no longer holds it.
    std::unique_ptr<ReproductorVideo> TomaVideoPrecargado();
    ReproductorVideo* GetVideoPrecargado() const { return videoPrecargado.get(); }
    // The saved volume, or the device's current one when none was saved.
    float GetVolumenGuardado();
    void SetVolumenGuardado(float volumen) { volumenGuardado = volumen; }
    EntornoBriefing& Entorno() const { return *entorno; }

    bool IsCargado() const { return cargado != 0; }
    bool IsJuegoActivo() const { return juegoActivo != 0; }
    void SetJuegoActivo(bool valor) { juegoActivo = valor ? 1 : 0; }
    bool IsJuegoPintado() const { return juegoPintado != 0; }
    void SetJuegoPintado(bool valor) { juegoPintado = valor ? 1 : 0; }
    bool IsLiberacionRed() const { return liberacionRed != 0; }
    void SetLiberacionRed(bool valor) { liberacionRed = valor ? 1 : 0; }
    // Reads the release flag and clears it.
    bool TomaLiberacionRed();
    // The network game the timeline plays in (kept, not owned); null outside one.
    void SetRed(RedBriefing* valor) { red = valor; }
    RedBriefing* GetRed() const { return red; }
    bool HayEventoFinal() const { return hayEventoFinal != 0; }
    uint32_t GetEventoFinal() const { return eventoFinal; }
    int32_t GetSaltoEscape() const { return saltoEscape; }
    int32_t GetNumComandos() const { return int32_t(comandos.size()); }
    int32_t GetIndiceActual() const { return indiceActual; }
    ComandoBriefing* GetComando(int32_t i) const
    {
        return i >= 0 && i < GetNumComandos() ? comandos[size_t(i)].get() : nullptr;
    }
    ComandoBriefing* GetComandoActual() const { return actual; }
    int32_t GetNumFondo() const { return int32_t(fondo.size()); }
    int32_t GetConjuntoCara() const { return conjuntoCara; }
    int32_t GetTiempoCara() const { return tiempoCara; }
    int32_t GetAnimacionCara() const { return animacionCara; }

    // The keyword's command, or null for an unknown keyword. Keywords 1 to 58 compare exactly,
    // the rest with letter case ignored.
    static std::unique_ptr<ComandoBriefing> CreaComando(const char* palabra);

private:
    struct Etiqueta {
        std::string nombre;
        int32_t indice;
    };

    bool Avanza();
    void Descarga();
    void BarreFondo();

    EntornoBriefing* entorno;
    uint8_t cargado = 0;
    uint8_t juegoActivo = 0;
    uint8_t juegoPintado = 0;
    std::vector<std::unique_ptr<ComandoBriefing>> comandos;
    int32_t indiceActual = -1;
    int32_t salto = -1;
    int32_t saltoEscape = -1;
    ComandoBriefing* actual = nullptr;
    uint32_t eventoFinal = 0;
    uint8_t hayEventoFinal = 0;
    std::unique_ptr<ColaAnimacionesGrafico> cara;
    int32_t conjuntoCara = SIN_CARA;
    int32_t animacionCara = 0;
    int32_t tiempoCara = 0;
    uint8_t liberacionRed = 0;
    RedBriefing* red = nullptr;
    float volumenGuardado = -1.0f;
    CBSonido* ondaMusica = nullptr;
    std::unique_ptr<ReproductorVideo> videoPrecargado;
    // In start order; the command array owns them.
    std::vector<ComandoBriefingFondo*> fondo;
    // Set while the background list is being swept: a command started then is not added.
    uint8_t barriendo = 0;
    std::vector<Etiqueta> etiquetas;
};

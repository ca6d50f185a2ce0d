// The static sound manager: the game's short and looping effects. Each sound is a registered code
// of the sound registry, loaded whole into one buffer of the sound device and played on one of a
// fixed number of channels, split into four groups that the caller names with every play:
//
//   group 0 "INDEFINIDOS"   channels 8 to the last
//   group 1 "MANEJADOS"     channels 0 and 1
//   group 2 "NO MANEJADOS"  channels 2 and 3
//   group 3 "AMBIENTE"      channels 4 to 7
//
// When a group is full a quiet looping sound (volume below 0.1) gives up its channel. Looping
// sounds without a channel, or turned down below 0.05, wait with all their parameters and get a
// channel again when one of their group frees up and they are loud enough; they then start from
// their beginning. Every play answers a handle (0: nothing started); handles count up from 1 and
// skip 0 when they wrap. A handle is always in one place: a channel, the waiting list, a pause
// snapshot, or nowhere.
//
// Pausing everything pushes a snapshot that takes every channel and every waiting sound, freeing
// the channels for other sounds (a menu over the game); resuming stops what started since and
// brings the snapshot back where it stopped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/EstadisticasSonido.h"

class DispositivoSonido;
class GELienzo;
class GestorDatosSonido;
struct BufferSonido;
struct DatosSonido;

// The whole state of one playing or waiting sound.
struct DescriptorSonido {
    static constexpr size_t LONGITUD_DEPURACION = 34;

    uint8_t bucle = 0;
    const DatosSonido* datos = nullptr;  // owned by the registry
    uint32_t manejador = 0;
    uint8_t pausado = 0;
    std::string depuracion;  // always empty here; shown in the status table
    float volumen = 0.0f;
    float pan = 0.0f;
    float frecuencia = 1.0f;
    int32_t grupo = 0;
};

struct CanalStatic {
    uint8_t enUso = 0;
    BufferSonido* buffer = nullptr;  // owned while in use
    DescriptorSonido descriptor;
    uint32_t indice = 0;
};

struct GrupoCanales {
    int32_t primero = 0;
    int32_t ultimo = -1;
    const char* nombre = "";
};

struct InstantaneaStatic {
    std::vector<CanalStatic> canales;
    std::vector<DescriptorSonido> esperando;
    std::vector<uint8_t> devolver;  // one per waiting sound: 1 = given back on resume
};

class GestorSonidosStatic {
public:
    enum Grupo : int32_t { INDEFINIDOS = 0, MANEJADOS = 1, NO_MANEJADOS = 2, AMBIENTE = 3, NUM_GRUPOS = 4 };
    static constexpr uint32_t FLAG_BUCLE = 1;
    // Below these a looping sound gives up its channel to a new play / leaves its channel.
    static constexpr float VOLUMEN_CEDE = 0.1f;
    static constexpr float VOLUMEN_AUDIBLE = 0.05f;

    GestorSonidosStatic() = default;
    ~GestorSonidosStatic() { Libera(); }
    GestorSonidosStatic(const GestorSonidosStatic&) = delete;
    GestorSonidosStatic& operator=(const GestorSonidosStatic&) = delete;

    // 0, or 1 when the channels cannot be allocated; a second call first releases.
    int32_t Inicializa(DispositivoSonido* dispositivo, GestorDatosSonido* registro, uint32_t numCanales);
    void Libera();
    bool IsInicializado() const { return inicializado; }

    // Plays a registered code in a group (flags bit 0: loop) with pan, volume and frequency factor
    // from a byte position. The handle, or 0 when nothing was started or queued. The debug name is
    // accepted and not kept.
    uint32_t Reproduce(uint32_t codigo, int32_t grupo, uint32_t flags, float pan, float volumen,
                       const char* nombreDepuracion, float frecuencia, uint32_t inicio);
    void Para(uint32_t manejador);
    // May move a looping sound to or from the waiting list.
    void SetVolumen(uint32_t manejador, float volumen);
    void SetPan(uint32_t manejador, float pan);
    void SetFrecuencia(uint32_t manejador, float frecuencia);
    // Play cursor in bytes of a sound on a channel; 0 / no effect otherwise.
    uint32_t GetPosicion(uint32_t manejador);
    // The play cursor's fraction of a frame past `GetPosicion` (32 bits); 0 / no effect otherwise.
    uint32_t GetFraccion(uint32_t manejador);
    void SetPosicion(uint32_t manejador, uint32_t posicion, uint32_t fraccion = 0);
    // The play cursor of a sound on a channel where it would stand after that long from its start.
    void SetTiempoReproducido(uint32_t manejador, uint32_t milisegundos);
    void Pausa(uint32_t manejador);
    void Reanuda(uint32_t manejador);
    // On a channel or waiting.
    bool IsActivo(uint32_t manejador) const;
    bool IsCodigoActivo(uint32_t codigo) const;
    void PausaTodo();
    void ReanudaTodo();
    // Stops every channel and forgets every waiting sound (snapshots untouched).
    void ParaTodo();
    // Nothing is left playing, waiting or paused.
    void VaciaTodo();
    // Once a frame: channels of sounds that ended are freed and refilled.
    void Actualiza();
    // Re-applies the volume of every sound on a channel (after the window comes back); the
    // sounds go on where they were.
    void AjustaVolumenes();
    void CreaEstadisticas();
    void LiberaEstadisticas();
    EstadisticasSonido* GetEstadisticas() { return estadisticas.get(); }
    // Draws the registry table (with the flag) or the channel table at column k, from y.
    int32_t PintaEstado(GELienzo& lienzo, int32_t y, bool registro, int32_t columna);

    // Smaller services.
    void ParaCanal(uint32_t canal);
    // The channel playing a handle; -1 when none.
    int32_t BuscaCanalManejador(uint32_t manejador) const;
    bool IsPausado(uint32_t manejador) const;
    bool IsEnCanal(uint32_t manejador) const { return BuscaCanalManejador(manejador) >= 0; }
    bool IsCanalConCodigo(uint32_t canal, uint32_t codigo) const;
    // The waiting descriptor of a handle; null when not waiting.
    const DescriptorSonido* BuscaEsperando(uint32_t manejador) const;
    void QuitaEsperando(uint32_t manejador);
    // A copy of the channel's descriptor joins the waiting list.
    void CopiaAEspera(uint32_t canal);
    // The group of a channel index; -1 when no group holds it.
    int32_t GetGrupoCanal(uint32_t canal) const;
    // The number of reports handled.
    int32_t ActualizaContando();
    // Group g takes `tamano` channels from the running counter (0: every remaining channel).
    void DefineGrupo(int32_t grupo, uint32_t& contador, uint32_t tamano, const char* nombre);

    uint32_t GetNumCanales() const { return uint32_t(canales.size()); }
    const CanalStatic& GetCanal(uint32_t i) const { return canales[i]; }
    const GrupoCanales& GetGrupo(int32_t g) const { return grupos[size_t(g)]; }
    int32_t GetNumEsperando() const { return numEsperando; }
    const std::vector<DescriptorSonido>& GetEsperando() const { return esperando; }
    size_t GetNumInstantaneas() const { return pausas.size(); }
    uint32_t GetSiguienteManejador() const { return siguienteManejador; }
    void SetSiguienteManejador(uint32_t manejador) { siguienteManejador = manejador == 0 ? 1 : manejador; }

private:
    // First a free channel of the group, then (unless only free ones are wanted) one whose
    // looping sound is quieter than 0.1; -1 when neither.
    int32_t BuscaCanal(int32_t grupo, bool soloLibres) const;
    void AvanzaManejador();
    void VaciaCanal(CanalStatic& canal);
    void LiberaCanal(CanalStatic& canal);
    // Places the oldest loud-enough waiting sound of the channel's group on it.
    void RellenaCanal(uint32_t canal);
    // Puts a waiting sound on a free channel; false (the sound keeps waiting) when its buffer
    // cannot be made.
    bool ColocaEsperando(size_t esperando, uint32_t canal);
    void TrataFin(uint32_t manejador);
    int32_t PintaCanales(GELienzo& lienzo, int32_t y, int32_t columna);

    bool inicializado = false;
    std::vector<CanalStatic> canales;
    GestorDatosSonido* registro = nullptr;
    DispositivoSonido* dispositivo = nullptr;
    int32_t filaEstado = 0;
    uint32_t siguienteManejador = 1;
    int32_t numEsperando = 0;
    std::vector<DescriptorSonido> esperando;  // oldest first
    std::vector<InstantaneaStatic> pausas;  // most recent last
    std::unique_ptr<EstadisticasSonido> estadisticas;
    GrupoCanales grupos[NUM_GRUPOS];
    std::vector<uint32_t> informes;
};

// The program's one static sound manager (created by start-up).
extern GestorSonidosStatic* g_GestorSonidosStatic;

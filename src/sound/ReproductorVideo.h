// The video player: plays a video file inside the program's own frame loop. The caller opens
// it, calls `Actualiza` once a frame (which copies the frame due at that moment into the target
// surface, normally the display's back buffer, which the loop then presents), watches the ended
// flag and releases it. It has no window, no thread and no message handling of its own.
//
// The stream runs on the program's clock from the moment it opens: `Actualiza` shows the last
// frame whose time has come, passing over frames that came and went between two calls, and
// never waits for one. Frames are converted into a sample surface of the video's size, RGB565
// when the target is RGB565 (copied with `GESuperficie::CopiaRect`), else 32-bit (stretched with
// `GESuperficie::CopiaEscaladaGDI`). The sound track plays through a streamed buffer of the
// program's sound device (`VozVideo`); without a device the video plays silent.
//
// Files are read from disk only, never from the packs: the name (relative, inside the data
// folders) is looked for under the file system's base folder, then under the install folder.
// A file that is missing, is not a video or is damaged fails to open, or ends the video early,
// with a message on the debug output; a video cut short says so when it ends.
//
// A sample surface that was lost (released under the player) is repaired by opening the file
// again at the time reached, so the video goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "sound/VozVideo.h"

class Fichero;
class FlujoVideo;
class DispositivoSonido;
class GEDispositivoGrafico;
class GESuperficieMemoria;

class ReproductorVideo {
public:
    // Flags of `Abre`.
    enum : uint32_t {
        FLAG_BUCLE = 0x1,
        // With no target: draw straight onto the display's screen picture, rectangles in its
        // client coordinates.
        FLAG_PANTALLA = 0x4,
        // Limit the destination to the video's size.
        FLAG_RECORTE = 0x10,
    };
    static constexpr size_t LONGITUD_NOMBRE = 259;

    ReproductorVideo();
    ~ReproductorVideo();
    ReproductorVideo(const ReproductorVideo&) = delete;
    ReproductorVideo& operator=(const ReproductorVideo&) = delete;

    // Opens and starts a video: the display (its back buffer is the target when none is given),
    // the file's name, a target surface or null, a rectangle or null, flags. 0 when playing,
    // non-zero on failure (the player then stays closed).
    int32_t Abre(GEDispositivoGrafico* pantalla, const char* nombre, GESuperficie* destino, const GERect* rect,
                 uint32_t flags);
    // One frame: restarts a paused stream, repairs a lost sample surface, takes the frame due
    // and draws it. Nothing once ended.
    void Actualiza();
    // Stops the stream (time stands still, the sound stops); the next `Actualiza` restarts it.
    void Pausa();
    // Stops and releases everything; closed.
    void Libera();
    // Back to the start.
    void Rebobina();
    // Sets the requested rectangle (null clears it).
    void SetRect(const GERect* rect);

    bool IsAbierto() const { return abierto; }
    bool IsTerminado() const { return terminado != 0; }
    bool IsParado() const { return parado != 0; }
    bool IsMuestraPropia() const { return muestraPropia != 0; }
    // The stream's time now, in microseconds.
    int64_t GetTiempo() const;
    // The time of the frame in the sample; -1 before the first one.
    int64_t GetTiempoFotograma() const;
    const GERect& GetRectOrigen() const { return rectOrigen; }
    // Where the frame goes now (see the rules in ReproductorVideo.cpp).
    GERect CalculaRectDestino() const;
    GESuperficie* GetDestino() { return destino; }
    // The surface that wraps the sample's pixels; null while closed.
    GESuperficieMemoria* GetSuperficieMuestra() { return envoltorio.get(); }
    const FlujoVideo* GetFlujo() const { return flujo.get(); }
    VozVideo& GetVoz() { return voz; }

private:
    // Opens the file into a new stream, the sample and the sound, and starts it. 0 or 1.
    int32_t AbreFlujo();
    Fichero* AbreFichero();
    int32_t CreaMuestra();
    void LiberaFlujo();
    // Repairs a lost sample surface: the file again, at the time reached. 0 or 1.
    int32_t Repara();
    // The stream's time is `tiempo` from now on (the frames and the sound from there).
    int32_t Busca(int64_t tiempo);
    void Arranca();
    void Detiene();
    // Takes the frame due now into the sample: 0, 1 at the end of the video, -1 on an error.
    int32_t ActualizaMuestra();
    void Termina(const std::string& motivo);
    void AvisaFinAnticipado();

    bool abierto = false;
    std::unique_ptr<FlujoVideo> flujo;
    std::unique_ptr<GESuperficieMemoria> envoltorio;
    std::vector<uint8_t> muestra;
    int32_t pitchMuestra = 0;
    GERect rectOrigen;
    GERect rectPedido;
    uint8_t conRect = 0;
    uint8_t recorte = 0;
    uint8_t terminado = 0;
    uint8_t muestraPropia = 0;
    GEDispositivoGrafico* pantalla = nullptr;
    GESuperficie* destino = nullptr;
    std::string nombre;
    uint8_t bucle = 0;
    uint8_t parado = 0;
    uint8_t enPantalla = 0;
    VozVideo voz;
    DispositivoSonido* sonido = nullptr;  // the device the sound track plays on, or null
    // The stream's clock: `base` microseconds at the counter value `origen`, running or not.
    int64_t base = 0;
    int64_t origen = 0;
    bool corriendo = false;
};

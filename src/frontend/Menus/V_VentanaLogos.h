// The opening videos: the front end's first window when it is entered with its opening videos
// due. Three videos of "DATA\QUASK\" play one after the other through the video player, any key
// or click passing over the current one, and then the main menu shows. While they play the screen
// draws no background, its menu music is off and the mouse cursor is hidden.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/Menus/V_VentanaMenu.h"

class PantallaFrontal;
class ReproductorVideo;

class V_VentanaLogos : public V_VentanaMenu {
public:
    // 0 not started, 1 to 3 playing that video, 4 done.
    enum Estado : int32_t { SIN_EMPEZAR = 0, TERMINADO = 4 };
    static constexpr int32_t NUM_VIDEOS = 3;
    static constexpr const char* kCarpeta = "DATA\\QUASK\\";
    static constexpr const char* kVideos[NUM_VIDEOS] = {"DataKA.pop", "DataMU.pop", "DataTI00.pop"};
    // What the player is opened with.
    static constexpr uint32_t FLAGS_VIDEO = 10;

    V_VentanaLogos();
    ~V_VentanaLogos() override;
    // The base window and the player: 0, or non-zero when either could not be made.
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);
    void Destruye() override;

    void Muestra() override;
    void Oculta() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    int32_t GetEstado() const { return estado; }
    bool IsSalto() const { return salto != 0; }
    const ReproductorVideo* GetReproductor() const { return reproductor.get(); }
    // The video's path: the folder and the name, or false when that would be over the longest
    // name the player takes.
    static bool ComponeRuta(const char* nombre, char* ruta, size_t tamano);

private:
    // Releases the video playing, if any, and moves on: the next video, or the main menu.
    void SiguienteVideo();

    PantallaFrontal* frontal = nullptr;
    int32_t estado = SIN_EMPEZAR;
    uint8_t salto = 0;
    std::unique_ptr<ReproductorVideo> reproductor;
};

// What a briefing timeline reaches of the current mission (`g_Mision`): its world, the viewers of
// its viewer manager, its drawing flag and the world's ambient sounds; the sound device and the
// sound managers; the application's invulnerability switch through the mission's application.
// Voices and the music wave play through the music facade and the world's physical sound manager
// at the options' volumes, pictures come from the player session's mission folder. Without a
// mission every answer is the empty one.
#pragma once

#include <memory>
#include <vector>

#include "frontend/Briefing/EntornoBriefing.h"

class EntornoBriefingMision : public EntornoBriefing {
public:
    EntornoBriefingMision();
    ~EntornoBriefingMision() override;

    bool HayMundo() override;
    Bicho* BuscaBicho(const char* nombre) override;
    void GetPosicionBicho(const Bicho* bicho, float posicion[3]) override;
    int32_t GetNumEscenario(const char* nombre) override;
    int32_t GetIndiceFlag(const char* nombre) override;
    uint8_t GetValorFlag(int32_t indice) override;
    void LanzaEvento(uint32_t codigo) override;
    int32_t GetNumVisores() override;
    VisorBriefing* GetVisor(int32_t indice) override;
    void OrdenaYSitua(int32_t formato, const int32_t rect[4]) override;
    Secuencias3d* GetCaras() override;
    void SetPintaMision(bool pinta) override;
    void RestauraVolumenAmbiente() override;
    void SilenciaAmbiente() override;
    void ParaSonidos() override;
    float GetVolumen() override;
    void SetVolumen(float volumen) override;
    void SetInvulnerable() override;
    uint32_t ReproduceVoz(const char* nombre) override;
    bool IsVozActiva(uint32_t manejador) override;
    void ParaVoz(uint32_t manejador) override;
    void PausaVoz(uint32_t manejador) override;
    void ReanudaVoz(uint32_t manejador) override;
    int32_t CreaMusica(const char* nombre) override;
    void ParaMusica(int32_t numero) override;
    void PausaMusica(int32_t numero) override;
    void ReanudaMusica(int32_t numero) override;
    void SetVolumenMusica(int32_t numero, const char* nombre, float volumen, bool juegoActivo) override;
    float GetVolumenMusicaJuego() override;
    const char* GetCarpetaMision() override;
    GEDispositivoGrafico* GetPantalla() override { return pantalla; }
    // The display the briefing's videos open on (kept, not owned).
    void SetPantalla(GEDispositivoGrafico* dispositivo) { pantalla = dispositivo; }

private:
    class Visor;
    // One per viewer slot of the manager, made on first use; each names its slot, never a viewer
    // that may go away.
    std::vector<std::unique_ptr<Visor>> visores;
    GEDispositivoGrafico* pantalla = nullptr;
};

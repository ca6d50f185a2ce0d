// What a tutorial's order list reaches of the current mission (`g_Mision`): its world's creatures,
// scenarios, floors and mission events, the active viewer of its viewer manager, the string
// tables, the mission's application (texts sent to the current screen) and the sound managers.
// Without a mission every answer is the empty one.
#pragma once

#include "frontend/Briefing/EntornoBriefingMision.h"
#include "frontend/Briefing/EntornoOrdenes.h"

class EntornoOrdenesMision : public EntornoOrdenes {
public:
    // The font the order texts are drawn in (kept, not owned; null draws none).
    void SetFuente(GEFuente* valor) { fuente = valor; }

    bool HayMundo() override { return mision.HayMundo(); }
    Bicho* BuscaBicho(const char* nombre) override { return mision.BuscaBicho(nombre); }
    void GetPosicionBicho(const Bicho* bicho, float posicion[3]) override { mision.GetPosicionBicho(bicho, posicion); }
    int32_t GetNumEscenario(const char* nombre) override { return mision.GetNumEscenario(nombre); }
    void LanzaEvento(uint32_t codigo) override { mision.LanzaEvento(codigo); }
    void OrdenaYSitua(int32_t formato, const int32_t rect[4]) override { mision.OrdenaYSitua(formato, rect); }

    PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const float punto[3]) override;
    PoligonoMapa* GetPoligonoBicho(const Bicho* bicho) override;
    int32_t GetEscenarioBicho(const Bicho* bicho) override;
    bool IsBichoMuerto(const Bicho* bicho) override;
    void SeleccionaPrimerVisor() override;
    void SigueBichoActivo(Bicho* bicho) override;
    void CentraActivo(const float punto[3]) override;
    void CentraEnBicho(Bicho* bicho) override;
    void SitiaActivo(const float punto[3], int32_t escenario) override;
    bool IsActivoMoviendo() override;
    void DetieneActivo() override;
    void SetZoomActivo(float zoom) override;
    void VistaSiguienteActivo() override;
    void VistaAnteriorActivo() override;
    bool ProyectaEnActivo(int32_t escenario, const float punto[3], int32_t pantalla[2]) override;
    const char* GetTexto(uint32_t identificador) override;
    GEFuente* GetFuente() override { return fuente; }
    void NotificaPantalla(const char* texto) override;
    uint32_t TocaSonido(const char* fichero, bool bucle) override;
    bool IsSonidoActivo(uint32_t manejador, bool bucle) override;
    void ParaSonido(uint32_t manejador, bool bucle) override;

private:
    EntornoBriefingMision mision;
    GEFuente* fuente = nullptr;
};

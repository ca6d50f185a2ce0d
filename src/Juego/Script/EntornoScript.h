// What the running scripts ask of the parts of the game above them: the mission logic's event
// subscriptions and flags, the current screen, the viewers, the world's destruction and scenery
// changes, explosions and sounds, and the world's list of script groups. The game installs one
// face (`PonEntornoScript`); while none is installed every request is refused or does nothing.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"

class Bicho;
class GrupoScript;
class ListaGruposScript;

class EntornoScript {
public:
    virtual ~EntornoScript() = default;

    // The running world's group list; null without one.
    virtual ListaGruposScript* GetGruposScript() { return nullptr; }

    // The mission logic: subscriptions of a group to a mission event, and its named flags.
    virtual int32_t SuscribeGrupo(uint32_t, GrupoScript*) { return 1; }
    virtual bool IsGrupoSuscrito(uint32_t, const GrupoScript*) { return false; }
    virtual void SetFlagIntendencia(const char*) {}
    // The text handed to the current screen.
    virtual void NotificaAplicacion(const char*) {}
    // The mission's tick counter.
    virtual uint32_t GetTickMision() { return 0; }

    // The viewers: each order makes viewer `visor` the active one first where it names one.
    virtual void EnganchaVisor(int32_t, Bicho*) {}
    virtual void CentraVisor(int32_t, const PosMundo&) {}
    virtual void DesenganchaVisor(int32_t) {}
    virtual void SetFormatoVisores(int32_t) {}
    virtual void SetZoomVisor(int32_t, float) {}
    virtual void CamaraVisor(bool siguiente) { (void)siguiente; }
    // The fixed camera of an event script: the viewers are sorted and laid out again; when the
    // main viewer shows another scenario it is taken to `escenario` at `pos` with camera `camara`
    // and marked as moved by the game; otherwise it is placed at `punto`.
    virtual void FijaCamara(int32_t escenario, const float pos[3], const float punto[3], int32_t camara, float zoom)
    {
        (void)escenario, (void)pos, (void)punto, (void)camara, (void)zoom;
    }

    // The world's changes that event scripts make.
    virtual void AplicaDestrozoLogico(uint32_t) {}
    virtual void AplicaDestrozoGrafico(uint32_t) {}
    virtual int32_t GetNumEscenario(const char*) { return -1; }
    virtual int32_t GetIndiceGraficoEscenario(int32_t, const char*) { return -1; }
    virtual void CambiaGraficoEscenario(int32_t, int32_t, bool) {}
    virtual void ActivaVariante(int32_t, int32_t) {}
    // The floor under (or else over) the point in that scenario; null for none.
    virtual PoligonoMapa* GetPoligonoEscenario(int32_t, const float[3]) { return nullptr; }
    virtual void CreaExplosion(const float[3], PoligonoMapa*, bool conSonido, int32_t escenario)
    {
        (void)conSonido, (void)escenario;
    }

    // Sounds of the scripts: a physical sound by code at a place (none: at no place), and a
    // streamed file played once (`ruta`, under the streamed sounds' folder) at the volume the
    // options keep under the name `volumen`.
    virtual void LanzaSonido(uint32_t, const PosMundo*, float) {}
    virtual void LanzaSonidoStream(const char* ruta, const char* volumen) { (void)ruta, (void)volumen; }
};

EntornoScript& GetEntornoScript();
void PonEntornoScript(EntornoScript* entorno);

// What a bicho asks of its graphics and of the game around them: the animator's requests, the
// placed world object, the silhouette, the dummy's graphic and the door pieces drawn in its
// stead, the highlight they show, the mission's highlight switches and options, the text table,
// the information pages. The graphics, the mission and the interface fill it in when they are
// built and hand it over with `PonServiciosGraficosBicho`; until then each operation answers as
// a bicho without that graphic (the defaults below), every switch is off and no text exists.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Animador;
class Bicho;
class Habitaculo;
class ObjetosPortados;
class PoligonoMapa;

// The graphics of a bicho that show a highlight.
enum TipoGraficoBicho : int32_t {
    GRAFICO_ANIMADOR = 0,
    GRAFICO_OBJETO_MUNDO = 1,
    GRAFICO_SILUETA = 2,
    GRAFICO_DUMMY = 3,
    GRAFICO_PIEZAS_PUERTA = 4,  // each piece of a door
    GRAFICO_PUERTA_SECTOR = 5,  // both parts of a sector door
};
struct GraficoBicho {
    TipoGraficoBicho tipo;
    void* grafico;  // the animator, world object, silhouette or dummy; null for door pieces
};

// How the enemy highlight switch applies.
enum ResaltadoEnemigos : int32_t {
    RESALTADO_ENEMIGOS_NO = 0,
    RESALTADO_ENEMIGOS_TODAS = 1,  // in every scene
    RESALTADO_ENEMIGOS_ACTUAL = 2,  // only in the mission's current scene
};

class ServiciosGraficosBicho {
public:
    virtual ~ServiciosGraficosBicho() = default;

    // ---- The animator's requests ---------------------------------------------------------
    virtual int32_t PonAnimacion(Animador*, int32_t, float, float) { return 0; }
    virtual int32_t QuitaAnimacion(Animador*) { return 0; }
    // Requests of the second, third and fourth priority levels.
    virtual int32_t PonAnimacionCapa(Animador*, int32_t, int32_t, float) { return 0; }
    virtual bool TieneAnimacion(Animador*, int32_t) { return false; }
    virtual int32_t GetNumFramesAnim(Animador*, int32_t) { return 1; }
    virtual bool AnimacionTieneDesplazamiento(Animador*, int32_t) { return false; }
    virtual Vector3D GetDesplazamientoAnim(Animador*, int32_t) { return {}; }
    virtual int32_t BuscaMarca(Animador*, int32_t, const char*) { return 0; }
    virtual bool IsEnFrame(Animador*, int32_t, int32_t) { return false; }
    virtual bool IsAnimacionAcabada(Animador*, int32_t) { return false; }
    virtual int32_t CargaRepresentacion(Animador*, const char*) { return 0; }
    virtual bool GetVelocidad(Animador*, float&) { return false; }
    virtual bool SetVelocidad(Animador*, float) { return false; }
    virtual int32_t OcultaParteModelo(Animador*, const char*, bool) { return 0; }
    virtual void SetVisibleEnVistas(Animador*, int32_t) {}
    virtual void SetModoMotionBlur(Animador*, int32_t) {}
    virtual void SetFlasheo(Animador*, bool, int32_t) {}
    // The named animation of a placed world object: 0 played.
    virtual int32_t SetAnimacionObjetoMundo(void*, const char*) { return 1; }
    // The graphics of a carried or riding bicho follow another's.
    virtual void EnganchaABicho(Animador*, Bicho*) {}
    virtual void Desengancha(Animador*) {}
    virtual int32_t SetPosSombra(Animador*, const Vector3D&) { return 0; }
    virtual void SetPosicionForzada(Animador*, const Vector3D&) {}
    virtual void QuitaPosicionForzada(Animador*) {}
    virtual void SetAnguloForzado(Animador*, uint32_t) {}
    virtual void QuitaAnguloForzado(Animador*) {}
    virtual int32_t SetDesplazamiento(Animador*, const Vector3D&) { return 0; }
    virtual int32_t QuitaDesplazamiento(Animador*) { return 0; }
    // The icon over the head, on the animator or on the placed world object.
    virtual int32_t PonIcono(GraficoBicho, int32_t) { return 0; }
    virtual int32_t AplicaGel(Animador*, int32_t) { return 0; }
    // A mode value on the animator's 3D model instance, marked changed.
    virtual void SetModoModelo3D(Animador*, int32_t) {}

    // ---- The pose controller of the animator's 3D model ------------------------------------
    virtual int32_t PosePonAngulos(Animador*, float, float) { return 0; }
    virtual int32_t PosePonValor(Animador*, int32_t, float) { return 0; }
    virtual int32_t PosePonModo(Animador*, int32_t) { return 0; }
    virtual int32_t SetGiroModelo(Animador*, uint32_t) { return 0; }
    virtual int32_t SetModoModelo(Animador*, int32_t) { return 0; }
    virtual int32_t PosePonPar(Animador*, int32_t, int32_t) { return 0; }
    virtual int32_t PoseGiroPrimario(Animador*, float) { return 0; }
    virtual int32_t PoseGiroSecundario(Animador*, float) { return 0; }
    virtual int32_t PoseValorAuxiliar(Animador*, int32_t) { return 0; }
    virtual int32_t PoseConsulta(Animador*, int32_t) { return 0; }

    // ---- Showing, drawing and placing a graphic ------------------------------------------------
    virtual void Muestra(GraficoBicho, bool) {}
    // Enters (layer 1) or takes out (layer 0) the scene's draw list.
    virtual void PonEnPintado(GraficoBicho, int32_t) {}
    virtual void Coloca(GraficoBicho, const Vector3D&, uint32_t, PoligonoMapa*) {}
    // The fixed position of the selection zone, when it has one.
    virtual bool GetPosicionFijaZona(const Bicho*, Vector3D&) { return false; }

    // ---- Highlight -------------------------------------------------------------------------
    virtual void PreparaResaltado(Bicho*, GraficoBicho) {}
    virtual void ApagaResaltado(Bicho*, GraficoBicho) {}
    virtual void SetModoResaltado(Bicho*, GraficoBicho, int32_t) {}
    virtual void SetColorResaltado(Bicho*, GraficoBicho, uint8_t, uint8_t, uint8_t) {}
    // One step of the graphic's highlight; whether it still shows one.
    virtual bool AvanzaResaltado(Bicho*, GraficoBicho) { return false; }

    // ---- The mission, options and interface ----------------------------------------------------
    virtual bool IsResaltadoObjetos() { return false; }
    virtual ResaltadoEnemigos GetResaltadoEnemigos() { return RESALTADO_ENEMIGOS_NO; }
    virtual int32_t GetEscenarioActual() { return -1; }
    // The options' flashing value; false when the options switch flashing off.
    virtual bool GetValorFlasheo(int32_t&) { return false; }
    // Multiplayer with characters owned by players.
    virtual bool IsDuenosPersonajes() { return false; }
    // The mouse manager is in its state 1 or 2.
    virtual bool IsRatonOcupado() { return false; }
    virtual const char* GetTexto(uint32_t) { return nullptr; }
    // The information page of a behaviour kind ("" none) and of a suit type.
    virtual const char* GetPaginaTipo(int32_t) { return ""; }
    virtual int32_t GetTipoTraje(const Bicho*) { return 0; }
    // Opens the in-game manual at a page and asks for the menu screen.
    virtual void AbreManual(const char*) {}

    // ---- What the bicho carries and holds ----------------------------------------------------
    // The i-th carried item (set aside or not, oldest first; answered from the carried items
    // themselves) / cabin occupant; null past the end.
    virtual Bicho* GetObjetoPortado(ObjetosPortados* portados, int32_t indice);
    virtual Bicho* GetOcupante(Habitaculo*, int32_t) { return nullptr; }
};

ServiciosGraficosBicho& GetServiciosGraficosBicho();
void PonServiciosGraficosBicho(ServiciosGraficosBicho* servicios);

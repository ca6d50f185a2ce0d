// The window manager a screen embeds: it owns one root window, routes the screen's input events
// into the tree, holds the mouse capture, the keyboard focus and an optional mouse handler that
// takes over every mouse event, shows a tooltip once the mouse has been still for 20 frames, and
// draws the tree and the tooltip.
#pragma once

#include <cstdint>
#include <string>

#include "utils/EventoInput.h"

class GELienzo;
class V_Ventana;

// An object of the in-game interface that takes every mouse event while it is set.
class ManejadorRaton {
public:
    virtual ~ManejadorRaton() = default;
    virtual void ProcesaRaton(int32_t contexto, V_Ventana* raiz, const EventoInput& evento) = 0;
    // Whether tooltips are to be looked up at once (on the next frame).
    virtual bool IsAyudaInmediata() = 0;
};

class GestorVentanas {
public:
    static constexpr int32_t FOTOGRAMAS_AYUDA = 20;  // still frames before a tooltip is looked up
    static constexpr int32_t MINIMO_AYUDA = 5;  // frames a mouse move leaves a new tooltip alone

    GestorVentanas() = default;
    ~GestorVentanas() { Libera(); }
    GestorVentanas(const GestorVentanas&) = delete;
    GestorVentanas& operator=(const GestorVentanas&) = delete;

    // Releases, then starts empty. Always 0.
    int32_t Crea();
    // Releases the capture, deletes the root window and frees the tooltip.
    void Libera();
    // Makes the window the root. The previous root is not deleted; it is detached from this
    // manager (the capture, focus and tooltip references into it are dropped).
    void SetVentanaRaiz(V_Ventana* ventana);

    // Per-frame tooltip timing, hover refresh and update of the tree.
    void Actualiza();
    // Draws the tree, then the tooltip.
    void Pinta(GELienzo& lienzo);

    bool ProcesaTecla(int32_t contexto, const EventoInput& evento);
    void ProcesaRaton(int32_t contexto, const EventoInput& evento);
    void EnviaMensaje(int32_t contexto, const EventoInput& evento);
    // The mouse left the main window.
    void SalRaton();

    void CapturaRaton(V_Ventana* ventana);
    void LiberaRaton(V_Ventana* ventana);
    void CancelaCaptura();
    void SetFoco(V_Ventana* ventana);
    void QuitaFoco();
    // A window (with its descendants) leaves the tree: every reference to it is dropped.
    void OlvidaVentana(V_Ventana* ventana);
    void SetManejadorRaton(ManejadorRaton* manejador);
    void SetTextoAyuda(const char* texto, V_Ventana* propietario);
    void RefrescaRaton();
    // Called by the mission's key routing after each key event.
    void TrasTecla() {}

    bool IsCreado() const { return creado; }
    bool IsMovido() const { return movido; }
    void SetMovido() { movido = true; }
    V_Ventana* GetRaiz() const { return raiz; }
    V_Ventana* GetCaptura() const { return captura; }
    V_Ventana* GetFoco() const { return foco; }
    V_Ventana* GetPropietarioAyuda() const { return propietarioAyuda; }
    const char* GetTextoAyuda() const { return hayAyuda ? textoAyuda.c_str() : nullptr; }
    int32_t GetFotogramasQuieto() const { return fotogramasQuieto; }
    ManejadorRaton* GetManejadorRaton() const { return manejador; }

private:
    void PintaAyuda(GELienzo& lienzo);
    void QuitaAyuda();

    bool movido = false;
    bool creado = false;
    V_Ventana* raiz = nullptr;
    V_Ventana* captura = nullptr;
    V_Ventana* foco = nullptr;
    V_Ventana* propietarioAyuda = nullptr;
    int32_t fotogramasQuieto = 0;
    std::string textoAyuda;
    bool hayAyuda = false;
    int32_t minimoAyuda = 0;
    ManejadorRaton* manejador = nullptr;
    int32_t modoRaton = 0;
};

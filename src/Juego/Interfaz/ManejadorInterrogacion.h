// The mouse handler of question mode (entered with the element "INTERROGACION"): while the mission's
// window manager holds it, it takes every mouse event. A right press ends it (it leaves the window
// manager); a left press on an interface window or on a character opens the in-game information
// book at the page that explains it: the character's manual key, else the window's help text.
#pragma once

#include <cstdint>

#include "utils/GestorVentanas.h"

class Bicho;
class V_Ventana;

// What the handler needs of the running mission.
class EntornoInterrogacion {
public:
    virtual ~EntornoInterrogacion() = default;
    // The handler leaves the mission's window manager.
    virtual void QuitaManejador() = 0;
    // The character a window shows under a point; null for none.
    virtual Bicho* BuscaBichoEnVentana(V_Ventana* ventana, int32_t x, int32_t y) = 0;
    // The information book goes to the page of the key (empty for its first page).
    virtual void IrAPaginaLibro(const char* clave) = 0;
    // The change to the in-game menu screen that shows the book.
    virtual void PideCambioPantallaMenu() = 0;
};

class ManejadorInterrogacion : public ManejadorRaton {
public:
    static constexpr int32_t CURSOR = 10;

    explicit ManejadorInterrogacion(EntornoInterrogacion& entorno) : entorno(entorno) {}
    ~ManejadorInterrogacion() override { Desactiva(); }

    // Active again; 0.
    int32_t Inicializa();
    int32_t Activa();
    // Clears the active flag; its old value.
    bool Desactiva();
    bool IsActivo() const { return activo != 0; }
    int32_t GetCursor() const { return CURSOR; }
    bool IsConsulta() const { return true; }

    void ProcesaRaton(int32_t contexto, V_Ventana* raiz, const EventoInput& evento) override;
    bool IsAyudaInmediata() override { return false; }

private:
    EntornoInterrogacion& entorno;
    uint8_t activo = 0;
};

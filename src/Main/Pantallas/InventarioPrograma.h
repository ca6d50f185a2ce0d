// The program's inventory object: the application keeps one inventory interface for its whole
// run and shows it on the two inventory screens. It is made anew for every game: whenever the
// running mission's interface or world is not the one it was made for, it is released and
// initialised again for the current one before it opens.
#pragma once

#include "Juego/Interfaz/InterfazInventario.h"
#include "Main/Pantallas/CarasPantallasJuego.h"

class Mundo;
class SupraInterfaz;

class InventarioPrograma : public InventarioJuego {
public:
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    int32_t GetCursor() override;
    void Abre(Bicho* bicho, uint8_t examina, uint8_t centra) override;
    void AbrePareja(Bicho* pareja) override;

    InterfazInventario& GetInterfaz() { return interfaz; }

private:
    // Initialises the interface for the running game when it was made for another one; whether
    // it is ready.
    bool Prepara();

    InterfazInventario interfaz;
    const SupraInterfaz* hechaPara = nullptr;
    const Mundo* mundoDe = nullptr;
};

// Installs the program's inventory behind the screens' face and the game's; and takes it back.
void InstalaInventarioPrograma();
void RetiraInventarioPrograma();

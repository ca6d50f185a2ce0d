// The game's hearing and smell behind the bichos' faces: the senses' face makes nothing itself
// (the reader makes them through their registries) and binds, switches, ticks and deletes them;
// the save face makes and saves them inside a bicho's record, and leaves every other part to the
// motors' face it extends. `InstalacionJuego` hands both over.
#pragma once

#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Motores/CarasMotor.h"

class ServiciosOidoOlfatoJuego : public ServiciosSentidosBicho {
public:
    void VinculaOido(Oido* oido, Bicho* bicho) override;
    void ActivaOido(Oido* oido, bool activo) override;
    void ActualizaOido(Oido* oido) override;
    void DestruyeOido(Oido* oido) override;
    void VinculaOlfato(Olfato* olfato, Bicho* bicho, float alcance) override;
    void ActivaOlfato(Olfato* olfato, bool activo) override;
    void ActualizaOlfato(Olfato* olfato) override;
    void DestruyeOlfato(Olfato* olfato) override;
};

class ServiciosGrabaOidoOlfato : public ServiciosGrabaBichoJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    void* Crea(ParteGrabada tipo, Bicho* bicho) override;
    int32_t Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* bicho) override;
};

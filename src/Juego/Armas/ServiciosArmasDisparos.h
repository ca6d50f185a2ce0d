// The weapon slots' shot objects: made by class name, bound to their owner, released, deleted and
// saved field by field.
#pragma once

#include "Juego/Bichos/ListaArmas.h"

class ServiciosArmasDisparos : public ServiciosArmas {
public:
    Disparo* CreaDisparo(const char* clase) override;
    int32_t IniciaDisparo(Disparo* disparo, Bicho* dueno) override;
    void LiberaDisparo(Disparo* disparo) override;
    void DestruyeDisparo(Disparo* disparo) override;
    int32_t SerializaDisparo(Disparo* disparo, int32_t direccion, FlujoGrabaCarga* flujo) override;
};

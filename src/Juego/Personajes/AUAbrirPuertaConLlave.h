// Opening a padlocked door with a key (action 99): the character walks to the door's handling
// point, turns to it, unlocks it (event 220) and passes through to the far side, diving or
// swimming when the door's entry mode asks for it and the water there allows it. An unlocking cut
// short once the work has begun is still completed, passage included. The key stays selected from
// the accepted order to the end.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUAbrirPuertaConLlave : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 99;
    static constexpr int32_t EVENTO_QUITA_CANDADO = 220;
    static constexpr int32_t CAPACIDAD_LLAVE = 48;

    enum EstadoLlave : int32_t {
        LLAVE_INACTIVA = 0,
        LLAVE_ANDANDO = 1,
        LLAVE_FRENANDO = 2,  // the walk stopped by an order
        LLAVE_ENCARANDO = 3,
        LLAVE_ABRIENDO = 4,
    };

    ~AUAbrirPuertaConLlave() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // An unlocking under way is completed now.
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsEfectoAplicado() const { return efectoAplicado != 0; }
    // A padlocked door, and a key carried.
    bool IsObjetivoValido(const Bicho* puerta) const;
    // The character goes to the door's far side in the way its entry mode asks, and the camera
    // follows it through.
    void CruzaPuerta(Bicho* puerta);

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    // Event 220 to the door and the passage; the key is then put away.
    void Abre();

    uint8_t efectoAplicado = 0;
};

// Acting on a named object (action 98): the character's data name the objects it may act on
// ("TOKENSACTUASOBRE"); once the world holds them they become known to the character (its status
// record's `conocidos`), and an order on one sends the character to its handling point (or, within
// reach, only turns it) and uses it (event 46 with the character). While diving the character
// neither answers nor refuses aloud.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUActuarSobre : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 98;
    static constexpr int32_t EVENTO_ACTUADO = 46;
    static constexpr int32_t MANEJO_ACTUAR = 2;
    // The longest object name the configuration takes.
    static constexpr size_t MAX_NOMBRE_OBJETO = 31;

    enum EstadoActuar : int32_t {
        ACTUAR_INACTIVA = 0,
        ACTUAR_ACERCANDOSE = 1,
        ACTUAR_ENCARANDO = 2,
    };

    ~AUActuarSobre() override;
    void Aborta() override;
    // "TOKENSACTUASOBRE": the object names; a name longer than 31 characters refuses the data.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Starts on its order but answers false even then.
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // The behaviour's late pass, running or not: the names still pending are looked up in the
    // world; each found object is known from then on, a name not found is dropped.
    void AlEntrarEnMundo() override;
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The state, the object, then the count of known objects and each by name; a count beyond
    // what the stream still holds fails the load. Known objects not found on load are left out.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    Bicho* GetObjetivo() const { return victima; }
    const std::vector<std::string>& GetPendientes() const { return pendientes; }
    const std::vector<Bicho*>& GetResueltos() const { return resueltos; }

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    bool IsBuceando() const;
    void Encara();

    std::vector<std::string> pendientes;
    std::vector<Bicho*> resueltos;
};

// The senses' attention register in the running game: the running world's register of attention requests
// (`RegistroEstimulos`), which picks who of the soldiers drawn by one heard shot or knock goes to
// see. Without it a soldier signs up for a heard noise and is never granted it, so shots (kind 25)
// and knocks (kind 34) are never acted on.
#pragma once

#include <vector>

#include "Juego/IA/Sentidos.h"
#include "base/EnlaceLista.h"

class RegistroIncidentesMundo : public RegistroIncidentes {
public:
    bool Registra(Bicho* bicho, uint8_t valor, const Descripcion& d, int32_t maximo, int32_t& entrada,
                  int32_t& hueco) override;
    int32_t Consulta(int32_t entrada, int32_t hueco, Descripcion& d) override;
    void Baja(int32_t entrada, int32_t hueco) override;

private:
    // The description of the request that opened a group, in full: the world's request keeps only
    // what groups and ranks requests.
    struct Apertura {
        Descripcion descripcion;
        Enlace<Bicho> objeto;
        const void* registro = nullptr;  // the world's register it was opened in
    };

    std::vector<Apertura> aperturas;
};

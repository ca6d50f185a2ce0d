#include "Juego/IA/Patrullas/EntePatrullaPresos.h"

#include "Juego/IA/Patrullas/EntePatrulla.h"

float GetVelocidadFilaPatrulla(const Ente* ente, float distancia)
{
    const auto* patrulla = dynamic_cast<const EntePatrulla*>(ente);
    return patrulla != nullptr ? patrulla->GetVelocidadFila(distancia) : 0.0f;
}

void SueltaPrisioneroPatrulla(Ente* ente, Bicho* bicho)
{
    if (auto* patrulla = dynamic_cast<EntePatrulla*>(ente)) patrulla->SueltaPrisionero(bicho);
}

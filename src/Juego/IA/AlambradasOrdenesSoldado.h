// The soldier's orders' face filled by the barbed wire's own behaviour (`ComporAlambrada`): a
// bicho is a wire when it publishes the wire's record, which gives its cutting place (its point A
// with its floor), its waiting positions, whether a soldier is on his way to cut it and whether it
// is cut. The game installs it with the mission's faces.
#pragma once

#include "Juego/IA/ServiciosOrdenesSoldado.h"

class AlambradasOrdenesSoldado : public ServiciosOrdenesSoldado {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool IsAlambrada(const Bicho* b) override;
    bool IsCortada(const Bicho* b) override;
    bool IsOcupada(const Bicho* b) override;
    bool GetPosicionCorte(const Bicho* b, PosicionObjetivo& corte) override;
    PosicionNombrada* BuscaUltimaEsperaLibre(Bicho* b) override;
};

// The ladders' and hooks' answers to the pedestrian motor: the record a ladder's behaviour
// (`ComporEscala`) or a hook's (`ComporGancho`) keeps, seen as the motor reads it, their occupant
// counts, and the ladder an access point (`ComporAccesoEscala`) leads to. The game's installer
// installs it.
#pragma once

#include <unordered_map>

#include "Juego/Motores/Peaton/SoportesPeaton.h"

class SoportesPeatonJuego : public ServiciosSoportePeaton {
public:
    void AnadeOcupante(Bicho* soporte, bool gancho, int32_t cuenta) override;
    void QuitaOcupante(Bicho* soporte, bool gancho, int32_t cuenta) override;
    bool IsVarianteEscala(Bicho* escala) override;
    const DatosEscalaMotor* GetDatosEscala(const Bicho* escala) override;
    Bicho* GetEscalaDeAcceso(const Bicho* acceso, bool& arriba) override;
    const DatosGanchoMotor* GetDatosGancho(const Bicho* gancho) override;
    bool IsConGanchos() const override { return true; }

private:
    // The motor's view of each ladder asked about, refreshed at every question.
    std::unordered_map<const Bicho*, DatosEscalaMotor> vistas;
    std::unordered_map<const Bicho*, DatosGanchoMotor> cuerdas;
};

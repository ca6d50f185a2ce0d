// The shooter's firing timer: a `TemporizadorDisparo` made, bound, stepped and saved for it; and the
// shot objects' firing forms, each the shot's own form in the shooter's scene or, for a target in
// another scene, its form through the window; and the aim-cone threshold, the global parameters'
// "ANGULO_CONO_APUNTADO" in degrees (none when it is absent: no target then keeps its bearing).
#pragma once

#include "Juego/Motores/CarasMotor.h"

class ServiciosDisparadorArmas : public ServiciosDisparadorJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    TemporizadorDisparo* CreaTemporizador() override;
    void DestruyeTemporizador(TemporizadorDisparo* t) override;
    void VinculaTemporizador(TemporizadorDisparo* t, Bicho* dueno) override;
    void LimpiaTemporizador(TemporizadorDisparo* t) override;
    void IniciaTemporizador(TemporizadorDisparo* t, int32_t tipoArma) override;
    int32_t GetFase(TemporizadorDisparo* t) override;
    int32_t GetEnfriamiento(TemporizadorDisparo* t) override;
    void PasoTemporizador(TemporizadorDisparo* t) override;
    int32_t GetModoRafaga(TemporizadorDisparo* t) override;
    void SetModoRafaga(TemporizadorDisparo* t, int32_t modo) override;
    int32_t SerializaTemporizador(TemporizadorDisparo* t, int32_t direccion, FlujoGrabaCarga* flujo) override;

    void ActualizaDisparo(Disparo* d) override;
    void DisparaRecto(Disparo* d) override;
    void DisparaAPosicion(Disparo* d, const Vector3D& punto, PoligonoMapa* sector, int32_t otraEscena) override;
    void DisparaABicho(Disparo* d, Bicho* objetivo, int32_t otraEscena) override;
    void DisparaAObjeto(Disparo* d, Dummy* objeto, int32_t otraEscena) override;
    // A free point: where a shot goes that has no line of fire, with the floor under it.
    void DisparaAPuntoLibre(Disparo* d, const Vector3D& punto, int32_t otraEscena) override;

    uint32_t GetUmbralConoApuntado() override;
};

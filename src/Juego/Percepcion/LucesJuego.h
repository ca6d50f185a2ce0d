// The game's answer to what the world asks of its lights (`CaraLuces`): each operation on the
// light itself. `InstalacionJuego` hands it over.
#pragma once

#include "Juego/Bichos/CaraLuces.h"

class CaraLucesJuego final : public CaraLuces {
public:
    // A light without a name is made, not initialised (the form a saved light is loaded into).
    Luz* Crea(const char* nombre, bool conLuz3D) override;
    void Destruye(Luz* luz) override;
    bool IsInicializada(const Luz* luz) override;
    int32_t GetEscenario(const Luz* luz) override;
    const char* GetNombre(const Luz* luz) override;
    void QuitaGrafico(Luz* luz) override;
    void VaciaListas(Luz* luz) override;
    // The light's step at the start of each tick empties what it lit in the last one.
    void Actualiza(Luz* luz) override;
    // Lit: inside the footprint; reached: inside the footprint with its rim.
    bool ContienePunto(Luz* luz, const Vector3D& punto) override;
    bool AlcanzaPunto(Luz* luz, const Vector3D& punto) override;
    // The light's shadow in degrees, handed over as a binary angle.
    void CalculaSombra(Luz* luz, const Vector3D& punto, uint32_t& angulo, float& elongacion, bool noIluminado) override;
    bool AnadeIluminado(Luz* luz, Bicho* bicho) override;
    bool AnadeIluminado(Luz* luz, Dummy* dummy) override;
    int32_t GrabaCarga(Luz* luz, int32_t direccion, FlujoGrabaCarga* flujo) override;
    void SetPosicion(Luz* luz, int32_t escenario, const Vector3D& posicion, const Vector3D& mira, float radio) override;
    void SetDireccion(Luz* luz, const Vector3D& mira) override;
    void Enciende(Luz* luz, bool encendida) override;
    bool IsEncendida(const Luz* luz) override;
    bool GetMira(const Luz* luz, Vector3D& mira) override;
    bool IluminaObjetivo(Luz* luz, const ReferenciaObjetivo& objetivo) override;
    bool IsEscuadraOculta() const override;
};

// What the information book asks of the running mission: the key mapping's commands, the mission
// file, the mission's string table, the viewers and the exterior's camera views.
#pragma once

#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Mision/Mision.h"

class FicheroDatos;

class Mision::EntornoLibroMision : public EntornoVentanasJuego {
public:
    explicit EntornoLibroMision(Mision& mision) : mision(mision) {}
    ~EntornoLibroMision() override { CierraMision(); }
    int32_t BuscaComando(const char* nombre) override;
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud) override;
    const NodoDatos* AbreMision() override;
    void CierraMision() override;
    const char* GetNombreSesion() override;
    bool IsOpcion(const char* nombre) override;
    const char* GetTextoMision(const char* clave) override;
    GestorVisores* GetVisores() override;
    bool HayVistasExterior() override;
    int32_t GetCuadranteVistaExterior(int32_t indice) override;
    bool ProyectaVistaExterior(int32_t indice, const float punto[3], float& px, float& py) override;
    int32_t CuentaUniformes() override;

private:
    Mision& mision;
    FicheroDatos* fichero = nullptr;
};

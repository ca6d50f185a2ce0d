// The running mission and its world as the player session's simple save file sees them: the
// mission's folder and file, its load, the viewers' camera record and where every bicho stands.
#pragma once

#include "data/SesionJugadorServicios.h"

class SesionMisionPrograma : public MisionSesion {
public:
    bool HayMision() override;
    const char* GetFicheroMision() override;
    const char* GetCarpetaMision() override;
    // The running mission loads the mission of that folder and file.
    int32_t CargaMision(const char* carpeta, const char* fichero) override;
    // The active viewer's view record (scenario, view, tilt, turn, zoom, x, y: 28 bytes).
    uint32_t GetVistaCamara(uint8_t* buffer) override;
    void SetVistaCamara(const uint8_t* registro, uint32_t tamano) override;
    int32_t GetNumBichos() override;
    Bicho* GetBicho(int32_t indice) override;
    Bicho* BuscaBicho(const char* nombre) override;
    void GetNombreBicho(const Bicho* bicho, char* nombre32) override;
    uint32_t GetPosicionCompleta(Bicho* bicho, uint8_t* buffer) override;
    void SetPosicionCompleta(Bicho* bicho, const uint8_t* registro, uint32_t tamano) override;
};

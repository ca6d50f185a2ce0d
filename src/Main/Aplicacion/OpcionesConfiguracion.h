// The application object's view of the options file: the program's options table (`g_Configuracion`),
// read at each call so that changes made elsewhere are seen at once.
#pragma once

#include <vector>

#include "Main/Aplicacion/ServiciosAplicacion.h"

class OpcionesConfiguracion : public OpcionesAplicacion {
public:
    int32_t GetTipoCpu() override;
    void SetTipoCpu(int32_t tipo) override;
    void SetNivelCalidad(int32_t nivel) override;
    void Graba() override;
    bool IsEspecial() override;
    bool IsFrameadoAdaptativo() override;
    bool IsMensajeMomentaneo() override;
    bool IsRollingEnVentana() override;
    bool IsInfoVueltaEnRolling() override;
    // A copy of the options' list, refreshed at each call.
    const std::vector<EntradaListaRolling>& GetListaRolling() override;
    int32_t GetRollingActual() override;
    void GetModoPantalla(int32_t& ancho, int32_t& alto) override;

private:
    std::vector<EntradaListaRolling> lista;
};

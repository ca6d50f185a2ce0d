// The player session's campaign: the profiles, the difficulty kept with them, the application's
// mission list and the load screen, as the session in the data layer sees them.
#pragma once

#include "data/SesionJugadorServicios.h"

class PerfilesSesion : public CampanaSesion {
public:
    ProgresoPerfil* BuscaProgreso(int32_t perfil) override;
    void MarcaMision(int32_t perfil, const char* carpeta, const char* fichero) override;
    void GrabaResultados(int32_t perfil, const char* carpeta, const char* fichero, const int32_t valores[9],
                         const char* carpetaSiguiente, const char* ficheroSiguiente) override;
    int32_t SetDatosSlot(int32_t perfil, int32_t slot, const char* descripcion, const char* fecha,
                         const char* hora) override;
    void SetDificultadActual(int32_t nivel) override;

    bool HayListaMisiones() override;
    int32_t BuscaMision(const char* fichero, const char* carpeta) override;
    int32_t GetIndiceSiguiente(int32_t indice) override;
    int32_t GetIndiceSiguientePrincipal(int32_t indice) override;
    bool GetMision(int32_t indice, const char*& fichero, const char*& carpeta) override;
    // From the running world's end-of-mission rules: every objective down, or none to bring down.
    bool IsMisionActualCompletada() override;

    void EmpiezaPantallaCarga(int32_t modo) override;
    void TerminaPantallaCarga() override;
};

// End of mission (kind 9): the plain end, failure or mission-complete window, then the collection
// and score windows. The windows arrive with the menus subsystem; the screen keeps the result and
// the text it is shown with.
#pragma once

#include <optional>
#include <string>

#include "Main/Pantallas/PantallaComun.h"

class PantallaFinMision : public PantallaComun {
public:
    explicit PantallaFinMision(GestorAplicacion& app) : PantallaComun(app, PANTALLA_FIN_MISION, true) {}
    void Libera() override;

    // Result 1 the plain end, 2 failure, 3 mission complete; any other value shows no window.
    void Muestra(int32_t resultado, const char* texto);
    // As `Muestra`, for a mission that ends with a score (nine values, recorded in the profile).
    void MuestraConPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9]);

    int32_t GetResultado() const { return resultado; }
    const char* GetTexto() const { return texto ? texto->c_str() : nullptr; }

private:
    int32_t resultado = 0;
    std::optional<std::string> texto;
};

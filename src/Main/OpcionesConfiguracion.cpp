#include "Main/OpcionesConfiguracion.h"

#include "Main/ValoresConfiguracion.h"

namespace vc = valores_configuracion;

int32_t OpcionesConfiguracion::GetTipoCpu() { return vc::GetTipoCpu(); }
void OpcionesConfiguracion::SetTipoCpu(int32_t tipo) { vc::SetTipoCpu(tipo); }
void OpcionesConfiguracion::SetNivelCalidad(int32_t nivel) { vc::SetNivelCalidad(nivel); }
void OpcionesConfiguracion::Graba() { vc::Graba(); }
bool OpcionesConfiguracion::IsEspecial() { return vc::IsEspecial(); }
bool OpcionesConfiguracion::IsFrameadoAdaptativo() { return vc::IsFrameadoAdaptativo(); }
bool OpcionesConfiguracion::IsMensajeMomentaneo() { return vc::IsMensajeMomentaneo(); }
bool OpcionesConfiguracion::IsRollingEnVentana() { return vc::IsRollingEnVentana(); }
bool OpcionesConfiguracion::IsInfoVueltaEnRolling() { return vc::IsInfoVueltaEnRolling(); }
int32_t OpcionesConfiguracion::GetRollingActual() { return vc::GetRollingActual(); }
void OpcionesConfiguracion::GetModoPantalla(int32_t& ancho, int32_t& alto) { vc::GetModoPantalla(ancho, alto); }

// The options name the terminal flag by what it hides ("NODRAWTERMINAL"); an entry carries it as
// the terminal mode byte, 1 when the terminal is not drawn.
const std::vector<EntradaRolling>& OpcionesConfiguracion::GetListaRolling()
{
    const int32_t n = vc::GetNumRolling();
    lista_.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        EntradaRolling& entrada = lista_[static_cast<size_t>(i)];
        entrada.fichero = vc::GetFicheroRolling(i);
        entrada.modoTerminal = vc::IsSinTerminalRolling(i) ? 1 : 0;
        entrada.cursor = vc::IsCursorRolling(i) ? 1 : 0;
    }
    return lista_;
}

#include "frontend/Menus/V_MenuPuntuacionMision.h"

#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Menus/V_MenuPantallaLista.h"

namespace {
constexpr int32_t kMandosVueltaPuntuacionMision[] = {1, 4, 5, 6, 7};
}  // namespace

int32_t V_MenuPuntuacionMision::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    frontal = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    VaciaElementos();
    frontal = pantalla;
    return 0;
}

void V_MenuPuntuacionMision::Muestra()
{
    SetRect(GetRectPantalla());
    V_VentanaPuntuacion* puntuacion = frontal ? frontal->GetVentanaPuntuacion() : nullptr;
    if (puntuacion)
        puntuacion->MuestraPaginaPuntos();
    else
        Vuelve();
}

void V_MenuPuntuacionMision::Oculta()
{
    if (V_VentanaPuntuacion* puntuacion = frontal ? frontal->GetVentanaPuntuacion() : nullptr)
        puntuacion->LiberaLibreria();
}

void V_MenuPuntuacionMision::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    if (V_VentanaPuntuacion* puntuacion = frontal ? frontal->GetVentanaPuntuacion() : nullptr)
        puntuacion->Pinta(lienzo);
}

void V_MenuPuntuacionMision::Vuelve()
{
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_MISIONES);
}

bool V_MenuPuntuacionMision::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA || (evento.param1 != TECLA_ENTER && evento.param1 != TECLA_ESCAPE))
        return false;
    Vuelve();
    return true;
}

void V_MenuPuntuacionMision::ProcesaRaton(int32_t, const EventoInput& evento)
{
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_DERECHO_PULSADO) Vuelve();
}

void V_MenuPuntuacionMision::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) {
        V_Ventana::ProcesaMensaje(contexto, evento);
        return;
    }
    for (int32_t m : kMandosVueltaPuntuacionMision)
        if (evento.param1 == m) Vuelve();
}

#include "frontend/Menus/V_MenuCreditos.h"

#include <cstdio>

#include "data/Configuracion.h"
#include "frontend/Menus/PantallaFrontal.h"

int32_t V_MenuCreditos::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    musica = 0;
    frontal = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    frontal = pantalla;
    return 0;
}

void V_MenuCreditos::MuestraPagina()
{
    if (!frontal || pagina < 0 || pagina >= NUM_PAGINAS) return;
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "%s%s", kCarpeta, kPaginas[pagina]);
    frontal->CargaImagenFondo(ruta, kImagen, nullptr);
}

void V_MenuCreditos::Muestra()
{
    pagina = 0;
    MuestraPagina();
    SetRect(GetRectPantalla());
    ActivaElementoActual();
    if (frontal) frontal->ActivaMusicaMenu(false);
    cuentaMusica = 1;
}

void V_MenuCreditos::Oculta()
{
    if (musica != 0 && frontal) frontal->ParaMusica(musica);
    musica = 0;
    cuentaMusica = 0;
    if (frontal) frontal->ActivaMusicaMenu(true);
    SetHijoActivo(nullptr);
}

void V_MenuCreditos::Actualiza()
{
    if (cuentaMusica > 0 && --cuentaMusica == 0 && frontal && g_Configuracion && g_Configuracion->musicaJuego)
        musica = frontal->TocaMusica(kMusica, g_Configuracion->volMusicaJuego);
    V_Ventana::Actualiza();
}

void V_MenuCreditos::Vuelve()
{
    if (tipoDueno == DUENO_MENU_PRINCIPAL && frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_MENU);
}

// Left and Right turn the page (and show it again at the ends) but leave the key to others.
bool V_MenuCreditos::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_DERECHA:
        if (pagina < NUM_PAGINAS - 1) ++pagina;
        MuestraPagina();
        return false;
    case TECLA_IZQUIERDA:
        if (pagina > 0) --pagina;
        MuestraPagina();
        return false;
    case TECLA_ESCAPE: Vuelve(); return true;
    case TECLA_ENTER:
    case TECLA_ARRIBA:
    case TECLA_ABAJO: return true;
    default: return false;
    }
}

void V_MenuCreditos::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_IZQUIERDO_DOBLE) {
        if (pagina < NUM_PAGINAS - 1) {
            ++pagina;
            MuestraPagina();
        } else {
            Vuelve();
        }
        return;
    }
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

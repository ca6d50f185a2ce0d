#include "frontend/Menus/V_VentanaLogos.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "frontend/Menus/PantallaFrontal.h"
#include "platform/Plataforma.h"
#include "sound/ReproductorVideo.h"

V_VentanaLogos::V_VentanaLogos() = default;

V_VentanaLogos::~V_VentanaLogos() = default;

// The base initialisation destroys what there was, the player with it, so the player is made
// after it.
int32_t V_VentanaLogos::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    frontal = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        reproductor.reset();
        VaciaElementos();
        return 1;
    }
    salto = 0;
    estado = SIN_EMPEZAR;
    reproductor.reset(new (std::nothrow) ReproductorVideo);
    if (!reproductor) return 1;
    frontal = pantalla;
    return 0;
}

void V_VentanaLogos::Destruye()
{
    reproductor.reset();
    V_VentanaMenu::Destruye();
}

void V_VentanaLogos::Muestra()
{
    if (frontal) {
        frontal->QuitaFondo();
        frontal->ActivaMusicaMenu(false);
        frontal->SetCursorVisible(false);
    }
    salto = 0;
    estado = SIN_EMPEZAR;
}

void V_VentanaLogos::Oculta()
{
    if (reproductor && reproductor->IsAbierto()) reproductor->Libera();
    if (frontal) {
        frontal->ActivaMusicaMenu(true);
        frontal->SetCursorVisible(true);
    }
    SetHijoActivo(nullptr);
}

bool V_VentanaLogos::ComponeRuta(const char* nombre, char* ruta, size_t tamano)
{
    const size_t largo = std::strlen(kCarpeta) + std::strlen(nombre);
    if (largo > ReproductorVideo::LONGITUD_NOMBRE || largo >= tamano) return false;
    std::snprintf(ruta, tamano, "%s%s", kCarpeta, nombre);
    return true;
}

void V_VentanaLogos::SiguienteVideo()
{
    if (estado >= 1 && estado <= NUM_VIDEOS && reproductor) reproductor->Libera();
    const int32_t anterior = estado;
    if (estado < TERMINADO) ++estado;
    if (anterior < NUM_VIDEOS) {
        char ruta[ReproductorVideo::LONGITUD_NOMBRE + 1];
        if (!reproductor) return;
        if (!ComponeRuta(kVideos[anterior], ruta, sizeof ruta)) {
            plataforma::SalidaDepuracion("Opening videos: a video's path is too long\n");
            return;
        }
        reproductor->Abre(frontal ? frontal->GetDispositivo() : nullptr, ruta, nullptr, nullptr, FLAGS_VIDEO);
    } else if (anterior == NUM_VIDEOS && frontal) {
        frontal->MuestraVentana(PantallaFrontal::VENTANA_MENU);
    }
}

// A skip moves on first; a video that could not open (or that a skip opened and could not) is
// passed over in the same frame; a video that opens is watched from the next frame on, so a skip
// in the frame a video ends moves on once.
void V_VentanaLogos::Actualiza()
{
    V_Ventana::Actualiza();
    if (salto) SiguienteVideo();
    if (estado == SIN_EMPEZAR) {
        SiguienteVideo();
    } else if (estado >= 1 && estado <= NUM_VIDEOS && reproductor &&
               (reproductor->IsTerminado() || !reproductor->IsAbierto())) {
        SiguienteVideo();
    }
    salto = 0;
}

void V_VentanaLogos::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    if (estado >= 1 && estado <= NUM_VIDEOS && reproductor && reproductor->IsAbierto()) reproductor->Actualiza();
}

bool V_VentanaLogos::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA) return false;
    salto = 1;
    return true;
}

void V_VentanaLogos::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_CENTRAL_PULSADO ||
        evento.tipo == EVT_DERECHO_PULSADO) {
        salto = 1;
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

#include "Main/Aplicacion/VentanaAplicacionPrincipal.h"

#include <cmath>

#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "platform/Plataforma.h"

void VentanaAplicacionPrincipal::ReiniciaRaton() { ::ReiniciaRaton(); }

void VentanaAplicacionPrincipal::PermiteCierre(bool permitir)
{
    if (g_VentanaPrincipal != nullptr) g_VentanaPrincipal->SetCierrePermitido(permitir);
}

void VentanaAplicacionPrincipal::SincronizaPosicionRaton() { ::SincronizaPosicionRaton(); }

void VentanaAplicacionPrincipal::CapturaRaton()
{
    if (g_VentanaPrincipal != nullptr) g_VentanaPrincipal->CapturaRaton();
}

void VentanaAplicacionPrincipal::LiberaCapturaRaton()
{
    if (g_VentanaPrincipal != nullptr) g_VentanaPrincipal->LiberaCapturaRaton();
}

void VentanaAplicacionPrincipal::GetModoVideo(int32_t& ancho, int32_t& alto)
{
    ModoVideo modo;
    if (g_VentanaPrincipal != nullptr) g_VentanaPrincipal->GetModoVideo(modo);
    ancho = modo.ancho;
    alto = modo.alto;
}

bool VentanaAplicacionPrincipal::IsPantallaCompleta()
{
    ModoVideo modo;
    if (g_VentanaPrincipal != nullptr) g_VentanaPrincipal->GetModoVideo(modo);
    return modo.pantallaCompleta;
}

void VentanaAplicacionPrincipal::SetPantallaCompleta(bool completa)
{
    if (g_VentanaPrincipal != nullptr) g_VentanaPrincipal->SetPantallaCompleta(completa);
}

void VentanaAplicacionPrincipal::CambiaTamanoVentana(int32_t ancho, int32_t alto)
{
    ::CambiaTamanoVentana(ancho, alto);
}

GEDispositivoGrafico* VentanaAplicacionPrincipal::GetDispositivo()
{
    return g_VentanaPrincipal != nullptr ? &g_VentanaPrincipal->GetDispositivo() : nullptr;
}

void RelojSinPantalla::EsperaMs(float milisegundos)
{
    if (!(milisegundos > 0.0f)) return;
    const float enteros = std::floor(milisegundos);
    if (enteros >= 1.0f) plataforma::Duerme(static_cast<uint32_t>(enteros));
    RelojPlataforma::EsperaMs(milisegundos - enteros);
}

#include "Main/Aplicacion/CarasJuegoPrograma.h"

#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"

namespace {

class AplicacionBichos : public ServiciosAplicacionBicho {
public:
    void PideCambioPantallaTexto(const char* ruta) override
    {
        if (g_GestorAplicacion != nullptr) g_GestorAplicacion->PideCambioPantallaTexto(ruta);
    }
    bool IsRatonOcupado() override
    {
        if (g_GestorRaton == nullptr) return false;
        const int32_t modo = g_GestorRaton->GetModo();
        return modo == GestorRaton::MODO_REPRODUCCION || modo == GestorRaton::MODO_GRABACION;
    }
    void PideMenu() override
    {
        if (g_GestorAplicacion != nullptr) g_GestorAplicacion->PideCambioPantallaMenu();
    }
};

class AudioPrograma : public ServiciosAudio {
public:
    int32_t GetTipoPantalla() override
    {
        return g_GestorAplicacion != nullptr ? g_GestorAplicacion->GetTipoActual() : 0;
    }
    bool IsRatonLibre() override
    {
        return g_GestorRaton != nullptr && g_GestorRaton->GetModo() != GestorRaton::MODO_REPRODUCCION;
    }
};

AplicacionBichos s_bichos;
AudioPrograma s_audio;

}  // namespace

void InstalaCarasJuego()
{
    PonServiciosAplicacionBicho(&s_bichos);
    PonServiciosAudio(&s_audio);
}

void RetiraCarasJuego()
{
    PonServiciosAudio(nullptr);
    PonServiciosAplicacionBicho(nullptr);
}

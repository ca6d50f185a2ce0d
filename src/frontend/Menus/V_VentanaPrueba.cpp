#include "frontend/Menus/V_VentanaPrueba.h"

#include <new>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "utils/V_BotonTexto.h"
#include "utils/V_VentanaMovil.h"

namespace {

constexpr const char* kTextos[V_VentanaPrueba::NUM_BOTONES] = {"Boton 1", "Boton 2", "Boton 3"};
constexpr const char* kMensajes[V_VentanaPrueba::NUM_BOTONES] = {"BOTON 1", "BOTON 2", "BOTON 3"};
constexpr GERect kRectBotones[V_VentanaPrueba::NUM_BOTONES] = {
    {100, 100, 100, 20}, {100, 130, 100, 20}, {100, 160, 100, 20}};
constexpr GERect kRectMovil{200, 200, 40, 40};
constexpr uint32_t kBlanco = 0xFFFF, kSombra = 0;

}  // namespace

int32_t V_VentanaPrueba::Crea(const char* nombre, const GERect& r)
{
    mensaje = nullptr;
    if (V_Ventana::Crea(0, nombre, &r) != 0) return 1;
    // Making the window again has let go of the old children.
    for (V_BotonTexto*& b : botones) b = nullptr;
    movil = nullptr;
    for (int32_t i = 0; i < NUM_BOTONES; ++i) {
        auto* boton = new (std::nothrow) V_BotonTexto;
        if (!boton) return 1;
        if (boton->Crea(&fuenteBotones, 0, 0, kTextos[i], 0, &kRectBotones[i]) != 0) {
            delete boton;
            return 1;
        }
        botones[i] = boton;
        AnadeHijo(boton);
    }
    movil = new (std::nothrow) V_VentanaMovil;
    if (!movil) return 1;
    if (movil->Crea("ARRASTRABLE", &kRectMovil) != 0) {
        delete movil;
        movil = nullptr;
        return 1;
    }
    AnadeHijo(movil);
    return 0;
}

void V_VentanaPrueba::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (comando != V_BotonTexto::COMANDO_IZQUIERDO) return;
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (emisor && emisor == botones[i]) mensaje = kMensajes[i];
}

void V_VentanaPrueba::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    lienzo.PintaTextoDebug(0, 0, kBlanco, kSombra, mensaje ? mensaje : GetNombre());
}

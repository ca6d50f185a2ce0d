#include "Juego/Vistas/V_MarcoVentanasJuego.h"

namespace {

ReceptorBotonesVentanasJuego* s_receptor = nullptr;

}  // namespace

void PonReceptorVentanasJuego(ReceptorBotonesVentanasJuego* receptor)
{
    s_receptor = receptor;
}

ReceptorBotonesVentanasJuego* GetReceptorVentanasJuego()
{
    return s_receptor;
}

void V_MarcoVentanasJuego::Comando(V_Ventana* emisor, int32_t codigo, int32_t extra)
{
    if (s_receptor != nullptr) s_receptor->ProcesaBoton(emisor, codigo, extra);
}

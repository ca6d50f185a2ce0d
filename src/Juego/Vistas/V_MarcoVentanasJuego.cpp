#include "Juego/Vistas/V_MarcoVentanasJuego.h"

#include "base/RegistroCaras.h"

namespace {

ReceptorBotonesVentanasJuego* s_receptor = nullptr;
bool HayReceptor() { return s_receptor != nullptr; }
const AltaGrupoCara ALTA_RECEPTOR{"ReceptorBotonesVentanasJuego", "the in-game information windows' page buttons",
                                  "interface", &HayReceptor};

}  // namespace

void PonReceptorVentanasJuego(ReceptorBotonesVentanasJuego* receptor) { s_receptor = receptor; }

ReceptorBotonesVentanasJuego* GetReceptorVentanasJuego() { return s_receptor; }

void V_MarcoVentanasJuego::Comando(V_Ventana* emisor, int32_t codigo, int32_t extra)
{
    if (s_receptor != nullptr) s_receptor->ProcesaBoton(emisor, codigo, extra);
}

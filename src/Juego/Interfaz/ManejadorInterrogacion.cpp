#include "Juego/Interfaz/ManejadorInterrogacion.h"

#include "Juego/Personajes/ComporUsuario.h"
#include "utils/V_Ventana.h"

int32_t ManejadorInterrogacion::Inicializa()
{
    Desactiva();
    return Activa();
}

int32_t ManejadorInterrogacion::Activa()
{
    Desactiva();
    activo = 1;
    return 0;
}

bool ManejadorInterrogacion::Desactiva()
{
    const bool antes = activo != 0;
    activo = 0;
    return antes;
}

void ManejadorInterrogacion::ProcesaRaton(int32_t, V_Ventana* raiz, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        entorno.QuitaManejador();
        return;
    }
    if (evento.tipo != EVT_IZQUIERDO_PULSADO || raiz == nullptr) return;
    const int32_t x = evento.param1, y = evento.param2;
    V_Ventana* hijo = raiz->BuscaHijoEnPunto(x, y);
    if (hijo == nullptr) return;
    // The windows take the point as their parent hands it on.
    const char* clave = nullptr;
    if (Bicho* b = entorno.BuscaBichoEnVentana(hijo, x, y))
        clave = GetClaveManualBicho(b);
    else
        clave = hijo->GetTextoAyuda(x, y);
    entorno.IrAPaginaLibro(clave != nullptr ? clave : "");
    entorno.PideCambioPantallaMenu();
}

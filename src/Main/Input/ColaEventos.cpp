#include "Main/Input/ColaEventos.h"

#include <new>

#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/GrabadorInput.h"
#include "Main/Input/Puntero.h"

ColaEventos* g_ColaEventos = nullptr;
ServiciosEntrada* g_ServiciosEntrada = nullptr;

ColaEventos::ColaEventos()
{
    try {
        entrantes.reserve(CAPACIDAD_INICIAL);
        despacho.reserve(CAPACIDAD_INICIAL);
        valida = true;
    } catch (const std::bad_alloc&) {
        valida = false;
    }
}

bool ColaEventos::Admite() const { return g_ServiciosEntrada != nullptr && g_ServiciosEntrada->IsEntradaActiva(); }

bool ColaEventos::Anade(const EventoInput& evento)
{
    if (!Admite()) return true;
    EventoInput copia = evento;
    copia.clase = CLASE_EVENTO;
    entrantes.push_back(copia);
    return true;
}

bool ColaEventos::AnadeClase(int32_t clase)
{
    if (!Admite()) return true;
    EventoInput registro;
    registro.clase = clase;
    entrantes.push_back(registro);
    return true;
}

void ColaEventos::Procesa(GrabadorInput* grabador)
{
    ServiciosEntrada* app = g_ServiciosEntrada;
    if (app == nullptr) return;
    if (grabador != nullptr && g_Puntero != nullptr && g_Puntero->IsActivo()) {
        int32_t dx = 0, dy = 0, dz = 0;
        g_Puntero->GetDesplazamiento(dx, dy, dz);
        grabador->GrabaMovimientoPuntero(dx, dy, dz);
    }
    app->IniciaFotogramaEntrada();

    // Swapping keeps both blocks: neither array allocates again once it is large enough.
    despacho.clear();
    despacho.swap(entrantes);
    for (const EventoInput& evento : despacho) {
        switch (evento.clase) {
        case CLASE_EVENTO:
            app->ProcesaEvento(evento);
            if (grabador != nullptr) grabador->GrabaEvento(evento);
            break;
        case CLASE_PERDIDA_CAPTURA:
            app->PierdeCaptura();
            if (grabador != nullptr) grabador->GrabaPerdidaCaptura();
            break;
        case CLASE_SALIDA_RATON:
            app->SaleRaton();
            if (grabador != nullptr) grabador->GrabaSalidaRaton();
            break;
        default: break;
        }
    }
    despacho.clear();
}

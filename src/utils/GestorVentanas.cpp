#include "utils/GestorVentanas.h"

#include "utils/ServiciosVentanas.h"
#include "utils/V_Ventana.h"

int32_t GestorVentanas::Crea()
{
    Libera();
    raiz = nullptr;
    captura = nullptr;
    foco = nullptr;
    propietarioAyuda = nullptr;
    QuitaAyuda();
    fotogramasQuieto = 0;
    minimoAyuda = 0;
    manejador = nullptr;
    modoRaton = 0;
    movido = false;
    creado = true;
    return 0;
}

void GestorVentanas::Libera()
{
    if (!creado) return;
    if (captura) servicios_ventanas::LiberaCapturaRaton();
    V_Ventana* vieja = raiz;
    // Cleared first: deleting the tree tells this manager about every window that goes.
    raiz = nullptr;
    captura = nullptr;
    foco = nullptr;
    propietarioAyuda = nullptr;
    delete vieja;
    QuitaAyuda();
}

void GestorVentanas::SetVentanaRaiz(V_Ventana* ventana)
{
    // The previous root stays with its owner, but no longer points at this manager, and nothing
    // here points into it.
    if (raiz && raiz != ventana) {
        OlvidaVentana(raiz);
        raiz->SetGestor(nullptr);
    }
    raiz = ventana;
    if (ventana) ventana->SetGestor(this);
}

void GestorVentanas::Actualiza()
{
    if (minimoAyuda > 0) --minimoAyuda;
    if (!raiz) return;
    ++fotogramasQuieto;
    int32_t mx = 0, my = 0;
    if (fotogramasQuieto == FOTOGRAMAS_AYUDA && servicios_ventanas::GetPosicionRaton(mx, my)) {
        V_Ventana* debajo = raiz->BuscaHijoEnPunto(mx, my);
        if (debajo) {
            if (const char* texto = debajo->GetTextoAyuda(mx, my)) SetTextoAyuda(texto, debajo);
        }
    }
    raiz->RefrescaRaton();
    raiz->Actualiza();
}

bool GestorVentanas::ProcesaTecla(int32_t contexto, const EventoInput& evento)
{
    if (!raiz) return false;
    if (foco) {
        foco->ProcesaTecla(contexto, evento);
        return true;
    }
    if (evento.tipo == EVT_TECLA_PULSADA && !IsRepeticion(evento) && evento.modificadores == MOD_ALT &&
        raiz->BuscaTeclaRapida(contexto, evento.param1))
        return true;
    return raiz->ProcesaTecla(contexto, evento);
}

void GestorVentanas::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    fotogramasQuieto = manejador && manejador->IsAyudaInmediata() ? FOTOGRAMAS_AYUDA - 1 : 0;
    if (minimoAyuda == 0 && evento.tipo == EVT_RATON_MOVIDO) QuitaAyuda();
    if (modoRaton == 0) {
        if (captura)
            captura->ProcesaRaton(contexto, evento);
        else if (raiz && raiz->ContienePunto(evento.param1, evento.param2))
            raiz->ProcesaRaton(contexto, evento);
    } else if (manejador && raiz) {
        manejador->ProcesaRaton(contexto, raiz, evento);
    }
}

void GestorVentanas::EnviaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (raiz) raiz->ProcesaMensaje(contexto, evento);
}

void GestorVentanas::SalRaton()
{
    if (raiz) raiz->SaleRaton();
}

void GestorVentanas::CapturaRaton(V_Ventana* ventana)
{
    if (ventana == captura) return;
    if (captura) {
        V_Ventana* anterior = captura;
        captura = ventana;
        anterior->PierdeCaptura();
        return;
    }
    servicios_ventanas::CapturaRaton();
    captura = ventana;
}

void GestorVentanas::LiberaRaton(V_Ventana* ventana)
{
    if (!ventana || ventana != captura) return;
    ventana->PierdeCaptura();
    captura = nullptr;
    servicios_ventanas::LiberaCapturaRaton();
}

void GestorVentanas::CancelaCaptura()
{
    if (captura) captura->PierdeCaptura();
}

void GestorVentanas::SetFoco(V_Ventana* ventana)
{
    if (ventana == foco) return;
    V_Ventana* anterior = foco;
    foco = ventana;
    if (anterior) anterior->PierdeFoco();
}

void GestorVentanas::QuitaFoco()
{
    V_Ventana* anterior = foco;
    foco = nullptr;
    if (anterior) anterior->PierdeCaptura();
}

void GestorVentanas::OlvidaVentana(V_Ventana* ventana)
{
    if (!ventana) return;
    // The window takes its descendants with it: references to any of them go too.
    if (captura && captura->IsDescendienteDe(ventana)) {
        captura = nullptr;
        servicios_ventanas::LiberaCapturaRaton();
    }
    if (propietarioAyuda && propietarioAyuda->IsDescendienteDe(ventana)) propietarioAyuda = nullptr;
    if (foco && foco->IsDescendienteDe(ventana)) foco = nullptr;
    if (manejador) {
        const V_Ventana* comoVentana = dynamic_cast<const V_Ventana*>(manejador);
        if (comoVentana && comoVentana->IsDescendienteDe(ventana)) SetManejadorRaton(nullptr);
    }
}

void GestorVentanas::SetManejadorRaton(ManejadorRaton* nuevo)
{
    manejador = nuevo;
    modoRaton = nuevo ? 1 : 0;
}

void GestorVentanas::SetTextoAyuda(const char* texto, V_Ventana* propietario)
{
    if (texto) {
        propietarioAyuda = propietario;
        textoAyuda = texto;
        hayAyuda = true;
        minimoAyuda = MINIMO_AYUDA;
        return;
    }
    // A window can only remove its own tooltip.
    if (propietario && propietarioAyuda && propietario != propietarioAyuda) return;
    QuitaAyuda();
}

void GestorVentanas::RefrescaRaton()
{
    if (!manejador && !captura && raiz) raiz->RefrescaRaton();
}

void GestorVentanas::QuitaAyuda()
{
    textoAyuda.clear();
    hayAyuda = false;
}

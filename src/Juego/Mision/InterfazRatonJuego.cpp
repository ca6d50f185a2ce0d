#include "Juego/Mision/InterfazRatonJuego.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/SeleccionPanel.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/AccionCursorMultiple.h"
#include "Juego/Ordenes/AccionCursorVeteAPunto.h"
#include "Juego/Ordenes/AccionCursorVuelveConDueno.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"

namespace {
constexpr int32_t MODO_PUNTERO_MUNDO = 4;
constexpr int32_t FLAG_SELECCIONABLE = 0x1;
constexpr int32_t IDENTIDAD_PERRO = 9;
}  // namespace

SupraInterfaz* GetInterfazMision()
{
    SupraInterfaz* interfaz = g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr;
    // Its click selection rides on the key mapping's commands: without a mapping it could select
    // nobody, and the mission's selection holder keeps answering.
    if (interfaz == nullptr || !interfaz->IsCargada() || interfaz->GetNumSubInterfaces() == 0 ||
        interfaz->BuscaComando("DESACTIVAR_CURSOR_ACTIVO") == ControlTerminal::SIN_COMANDO)
        return nullptr;
    return interfaz;
}

InterfazRatonJuego& GetInterfazRatonJuego()
{
    static InterfazRatonJuego interfaz;
    return interfaz;
}

int32_t InterfazRatonJuego::GetAccionPorDefecto(const Bicho* bicho)
{
    return GetIdentidadBicho(bicho) == IDENTIDAD_PERRO ? AccionCursorVuelveConDueno::INDICE
                                                       : AccionCursorVeteAPunto::INDICE;
}

AccionCursorMultiple* InterfazRatonJuego::GetAccionMultiple(const SeleccionPanel& seleccion)
{
    return seleccion.IsMultiple() ? GetAccionAuxiliar(ACCION_MULTIPLE_POR_DEFECTO) : nullptr;
}

int32_t InterfazRatonJuego::GetCursor(const SeleccionPanel& seleccion, const PuntoCursor& punto)
{
    if (!seleccion.IsMultiple()) return seleccion.GetCursor(punto);
    AccionCursorMultiple* grupo = GetAccionMultiple(seleccion);
    return grupo != nullptr ? grupo->GetCursor(punto, seleccion.GetSeleccionados()) : 0;
}

SeleccionPanel* InterfazRatonJuego::GetSeleccion() const
{
    return g_Mision != nullptr ? g_Mision->GetSeleccion() : nullptr;
}

void InterfazRatonJuego::AvisaPuntoRaton(const PuntoCursor& punto)
{
    if (g_Mision != nullptr) g_Mision->AvisaPuntoRaton(punto);
}

bool InterfazRatonJuego::IsPicadoPermitido() { return g_Mision == nullptr || g_Mision->GetPunteroPendiente() != 0; }

bool InterfazRatonJuego::IsInterfazActiva() { return GetInterfazMision() != nullptr || GetSeleccion() != nullptr; }

int32_t InterfazRatonJuego::GetModoPuntero()
{
    return GetInterfazMision() != nullptr || GetSeleccion() != nullptr ? MODO_PUNTERO_MUNDO : 0;
}

bool InterfazRatonJuego::HayManejadorCursor() { return GetInterfazMision() != nullptr || GetSeleccion() != nullptr; }

bool InterfazRatonJuego::AccionAceptaObjetos()
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) return interfaz->GetSubInterfazActual() != nullptr;
    SeleccionPanel* seleccion = GetSeleccion();
    if (seleccion == nullptr) return true;
    if (seleccion->IsMultiple()) return GetAccionMultiple(*seleccion) != nullptr;
    return seleccion->GetAccion() != nullptr;
}

bool InterfazRatonJuego::AccionAceptaArea(Area* area)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) return interfaz->IsValidoSobreObjeto(area);
    SeleccionPanel* seleccion = GetSeleccion();
    if (seleccion == nullptr) return CaraInterfazRaton::AccionAceptaArea(area);
    if (seleccion->IsMultiple()) {
        AccionCursorMultiple* grupo = GetAccionMultiple(*seleccion);
        return grupo != nullptr && grupo->IsValidoSobreObjeto(area, seleccion->GetSeleccionados());
    }
    AccionCursor* accion = seleccion->GetAccion();
    return accion != nullptr && accion->IsValidoSobreObjeto(area, seleccion->GetBicho());
}

bool InterfazRatonJuego::AccionAceptaBicho(Bicho* bicho)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) return interfaz->IsValidoSobreBicho(bicho);
    SeleccionPanel* seleccion = GetSeleccion();
    if (seleccion == nullptr) return CaraInterfazRaton::AccionAceptaBicho(bicho);
    // The squad's characters are always under the pointer: a click on one selects it.
    if (IsComandoLocal(bicho)) return true;
    if (seleccion->IsMultiple()) {
        AccionCursorMultiple* grupo = GetAccionMultiple(*seleccion);
        return grupo != nullptr && grupo->IsValidoSobreBicho(bicho, seleccion->GetSeleccionados());
    }
    AccionCursor* accion = seleccion->GetAccion();
    return accion != nullptr && accion->IsValidoSobreBicho(bicho, seleccion->GetBicho());
}

void InterfazRatonJuego::MueveRaton(const EventoRatonMundo& evento)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) {
        interfaz->MueveRatonVisor(evento);
        return;
    }
    SeleccionPanel* seleccion = GetSeleccion();
    if (seleccion == nullptr) return;
    if (seleccion->IsMultiple()) {
        AccionCursorMultiple* grupo = GetAccionMultiple(*seleccion);
        if (grupo != nullptr) grupo->MueveRaton(evento, seleccion->GetSeleccionados());
        return;
    }
    AccionCursor* accion = seleccion->GetAccion();
    if (accion != nullptr) accion->MueveRaton(evento, seleccion->GetBicho());
}

void InterfazRatonJuego::Selecciona(SeleccionPanel& seleccion, Bicho* bicho)
{
    seleccion.Selecciona(bicho);
    seleccion.SetIndiceAccion(GetAccionPorDefecto(bicho));
}

void InterfazRatonJuego::ClickRaton(const EventoRatonMundo& evento)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) {
        interfaz->ProcesaRatonVisor(evento);
        return;
    }
    SeleccionPanel* seleccion = GetSeleccion();
    if (seleccion == nullptr) return;
    AccionCursorMultiple* grupo = GetAccionMultiple(*seleccion);
    AccionCursor* accion = seleccion->GetAccion();
    Bicho* pulsado = evento.punto.BichoCursor;
    const bool clic = evento.tipo == RATON_CLIC || evento.tipo == RATON_DOBLE_CLIC;
    const bool sobreAliados = seleccion->IsMultiple() ? grupo != nullptr && grupo->IsValidoSobreAliados()
                                                      : accion != nullptr && accion->IsValidoSobreAliados();
    if (clic && IsComandoLocal(pulsado) && !sobreAliados) {
        if (evento.tipo == RATON_CLIC) Selecciona(*seleccion, pulsado);
        return;
    }
    if (seleccion->IsMultiple()) {
        // With no item button to release, the group action chosen again after a right click is
        // the same one: nothing more to do here.
        if (grupo != nullptr) grupo->ProcesaRaton(evento, seleccion->GetSeleccionados());
        return;
    }
    if (accion == nullptr) return;
    Bicho* seleccionado = seleccion->GetBicho();
    accion->ProcesaRaton(evento, seleccionado);
    if (evento.tipo == RATON_SUELTA_DERECHO && seleccionado != nullptr &&
        accion->IsCancelablePorClicDerecho(seleccionado)) {
        seleccion->SetIndiceAccion(GetAccionPorDefecto(seleccionado));
    }
}

void InterfazRatonJuego::SeleccionaBichos(const std::vector<Bicho*>& bichos)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) {
        interfaz->SeleccionaLista(bichos);
        return;
    }
    SeleccionPanel* seleccion = GetSeleccion();
    if (seleccion == nullptr || bichos.empty()) return;
    Selecciona(*seleccion, bichos.front());
    for (std::size_t i = 1; i < bichos.size(); ++i) seleccion->Anade(bichos[i]);
}

int32_t InterfazRatonJuego::GetFlagsSeleccion(const Bicho* bicho)
{
    return IsComandoLocal(bicho) ? FLAG_SELECCIONABLE : 0;
}

bool InterfazRatonJuego::IsComandoLocal(const Bicho* bicho) { return bicho != nullptr && EsMiembroComando(bicho); }

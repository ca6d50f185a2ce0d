#include "Juego/Mision/SeleccionPanel.h"

#include <algorithm>

#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"

void SeleccionPanel::Instala()
{
    if (instalada) return;
    InstalacionJuego::PublicaPanelOrdenes(this);
    InstalacionJuego::PublicaPanelMultipleOrdenes(this);
    consultasAnteriores = &GetServiciosConsultasBicho();
    InstalacionJuego::PublicaConsultasBicho(&consultas);
    instalada = true;
}

void SeleccionPanel::Retira()
{
    if (!instalada) return;
    InstalacionJuego::RetiraPanelOrdenes(this);
    InstalacionJuego::RetiraPanelMultipleOrdenes(this);
    InstalacionJuego::RetiraConsultasBicho(&consultas, consultasAnteriores);
    instalada = false;
}

void SeleccionPanel::Selecciona(Bicho* bicho)
{
    Deselecciona();
    if (bicho) seleccionados.emplace_back(bicho);
}

bool SeleccionPanel::Anade(Bicho* bicho)
{
    const std::vector<Bicho*> actuales = GetSeleccionados();
    if (!bicho || Contiene(bicho) || int32_t(actuales.size()) >= MAX_SELECCIONADOS) return false;
    // Characters that left the world make room first.
    std::erase_if(seleccionados, [](const Enlace<Bicho>& e) { return !e; });
    seleccionados.emplace_back(bicho);
    return true;
}

void SeleccionPanel::Deselecciona()
{
    seleccionados.clear();
    activo.Enlaza(nullptr);
}

std::vector<Bicho*> SeleccionPanel::GetSeleccionados() const
{
    std::vector<Bicho*> bichos;
    for (const Enlace<Bicho>& e : seleccionados)
        if (Bicho* b = e.Get()) bichos.push_back(b);
    return bichos;
}

Bicho* SeleccionPanel::GetBicho() const
{
    const std::vector<Bicho*> bichos = GetSeleccionados();
    return bichos.size() == 1 ? bichos.front() : nullptr;
}

bool SeleccionPanel::Contiene(const Bicho* bicho) const
{
    const std::vector<Bicho*> bichos = GetSeleccionados();
    return bicho && std::find(bichos.begin(), bichos.end(), bicho) != bichos.end();
}

Bicho* SeleccionPanel::GetActivo() const
{
    Bicho* b = activo.Get();
    return Contiene(b) ? b : nullptr;
}

void SeleccionPanel::SetActivo(Bicho* bicho, int32_t) { activo.Enlaza(Contiene(bicho) ? bicho : nullptr); }

void SeleccionPanel::EnviaOrden(Orden& orden, int32_t valor)
{
    // Once the interface has its panels, the cursor actions' orders are its current panel's.
    if (SupraInterfaz* interfaz = GetInterfazMision()) {
        if (SubInterfaz* actual = interfaz->GetSubInterfazActual()) actual->EnviaOrden(orden, valor);
        return;
    }
    // The local player: 0 until games with owners per player are part of the game.
    orden.jugador = 0;
    for (Bicho* b : GetSeleccionados()) mision.EnviaOrden(b, orden);
}

void SeleccionPanel::EnviaOrdenABicho(Orden& orden, Bicho* bicho)
{
    if (!Contiene(bicho)) return;
    orden.jugador = 0;
    mision.EnviaOrden(bicho, orden);
}

AccionCursor* SeleccionPanel::GetAccion() const { return GetAccionCursor(indiceAccion); }

int32_t SeleccionPanel::GetCursor(const PuntoCursor& punto) const
{
    AccionCursor* accion = GetAccion();
    return accion ? accion->GetCursor(punto, GetBicho()) : 0;
}

SubInterfazMultiple* GetPanelMultipleMision()
{
    SupraInterfaz* interfaz = GetInterfazMision();
    SubInterfaz* actual = interfaz != nullptr ? interfaz->GetSubInterfazActual() : nullptr;
    if (actual == nullptr || actual != interfaz->GetPanelMultiple()) return nullptr;
    return dynamic_cast<SubInterfazMultiple*>(actual);
}

ControlPersonaje* SeleccionPanel::Consultas::GetControlActual()
{
    SupraInterfaz* interfaz = seleccion.mision.GetInterfaz();
    return interfaz != nullptr ? interfaz->GetSubInterfazActual() : nullptr;
}

ControlPersonaje* SeleccionPanel::Consultas::GetControlDeLista(const Bicho* bicho)
{
    SupraInterfaz* interfaz = seleccion.mision.GetInterfaz();
    if (interfaz == nullptr || bicho == nullptr) return nullptr;
    SubInterfaz* actual = interfaz->GetSubInterfazActual();
    if (actual != nullptr && actual->GetBicho() == bicho) return actual;
    return interfaz->BuscaSubInterfaz(bicho);
}

Bicho* SeleccionPanel::Consultas::GetBichoDeControl(const ControlPersonaje* control)
{
    auto* panel = dynamic_cast<SubInterfaz*>(const_cast<ControlPersonaje*>(control));
    return panel != nullptr ? panel->GetBicho() : nullptr;
}

Bicho* SeleccionPanel::Consultas::GetBichoPanel()
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) {
        SubInterfaz* actual = interfaz->GetSubInterfazActual();
        return actual != nullptr ? actual->GetBicho() : nullptr;
    }
    return seleccion.GetBicho();
}

SubInterfazMultiple* SeleccionPanel::Consultas::GetPanelMultiple() { return GetPanelMultipleMision(); }

bool SeleccionPanel::Consultas::ContieneBicho(SubInterfazMultiple* panel, const Bicho* bicho)
{
    return panel != nullptr && panel->ContieneBicho(bicho);
}

Bicho* SeleccionPanel::Consultas::GetBichoActivo(SubInterfazMultiple* panel)
{
    return panel != nullptr ? panel->GetBichoActivo() : nullptr;
}

void SeleccionPanel::Consultas::SetBichoActivo(SubInterfazMultiple* panel, Bicho* bicho, int32_t escenario)
{
    if (panel != nullptr) panel->SetBichoActivo(bicho, escenario);
}

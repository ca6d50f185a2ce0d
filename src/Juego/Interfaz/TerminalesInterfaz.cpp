// The control terminals while the mission runs: whole terminals and element groups switched on and
// off, the element descriptors of every tick, key presses, notifications to single elements, the
// elements' calls back into the interface, and the pop-up bookkeeping: one open pop-up per terminal
// and, per terminal and pop-up group, the member last chosen.
#include <array>
#include <utility>
#include <vector>

#include "Juego/Interfaz/ControlMulti.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "utils/EventoInput.h"

namespace {

bool IsTerminalValido(int32_t terminal) { return terminal >= 0 && terminal < NUM_TERMINALES_INTERFAZ; }

}  // namespace

ControlTerminal* LayoutInterfaz::BuscaElemento(int32_t terminal, int32_t id) const
{
    if (!IsTerminalValido(terminal) || id <= 0) return nullptr;
    auto& lista = const_cast<CLista<ControlTerminal*>&>(elementos[static_cast<size_t>(terminal)]);
    CIteradorLista<ControlTerminal*> it;
    for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza())
        if (it.Actual()->GetId() == id) return it.Actual();
    return nullptr;
}

void LayoutInterfaz::SetTerminalActivo(int32_t terminal, bool activo)
{
    if (!IsTerminalValido(terminal)) return;
    terminalActivo[static_cast<size_t>(terminal)] = activo ? 1 : 0;
    CIteradorLista<ControlTerminal*> it;
    for (it.Inicia(&elementos[static_cast<size_t>(terminal)], true); !it.IsFinal(); it.Avanza()) {
        if (activo)
            it.Actual()->ActualizaVisibilidad();
        else
            it.Actual()->Oculta();
    }
}

// Every element keeps only the descriptors that carry its id, so each is handed just those, in the
// batch's order: the batch's positions are chained by id first, and an element then walks its own
// chain instead of being offered the whole batch. The chains are made for each batch, as the
// interface fills its descriptors anew every tick; they hold nothing of the elements, which may
// come and go between ticks.
void LayoutInterfaz::EnviaDescriptores(int32_t terminal, const DescriptorElemento* descriptores, int32_t cuenta)
{
    if (!IsTerminalValido(terminal)) return;
    const bool activo = terminalActivo[static_cast<size_t>(terminal)] != 0;
    const int32_t n = descriptores != nullptr && cuenta > 0 ? cuenta : 0;
    const auto agrupable = [](int32_t id) { return id >= 0 && id < NUM_IDS_ELEMENTO_INTERFAZ; };
    // primero[id]: the first position of id in the batch; siguiente[i]: the next position of the
    // id of position i; -1 ends a chain.
    std::array<int32_t, NUM_IDS_ELEMENTO_INTERFAZ> primero;
    primero.fill(-1);
    // Taken from the layout for the pass (and given back after it), so that a pass started from
    // inside an element's hook gets room of its own.
    std::vector<int32_t> siguiente = std::move(ordenDescriptores);
    siguiente.resize(static_cast<size_t>(n));
    for (int32_t i = n - 1; i >= 0; --i) {
        const int32_t id = descriptores[i].id;
        if (!agrupable(id)) continue;
        siguiente[static_cast<size_t>(i)] = primero[static_cast<size_t>(id)];
        primero[static_cast<size_t>(id)] = i;
    }

    CIteradorLista<ControlTerminal*> it;
    for (it.Inicia(&elementos[static_cast<size_t>(terminal)], true); !it.IsFinal(); it.Avanza()) {
        ControlTerminal* elemento = it.Actual();
        if (!elemento->Actualiza() && n > 0) {
            // The layout's elements take their ids from the names' table, 1 to 165.
            const int32_t id = elemento->GetId();
            for (int32_t k = agrupable(id) ? primero[static_cast<size_t>(id)] : -1; k >= 0;
                 k = siguiente[static_cast<size_t>(k)])
                elemento->RecibeDescriptor(descriptores[k]);
        }
        if (activo) elemento->ActualizaVisibilidad();
    }
    ordenDescriptores = std::move(siguiente);
}

void LayoutInterfaz::SetGrupoVisible(int32_t grupo, bool visible)
{
    for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t) {
        const bool activo = terminalActivo[static_cast<size_t>(t)] != 0;
        CIteradorLista<ControlTerminal*> it;
        for (it.Inicia(&elementos[static_cast<size_t>(t)], true); !it.IsFinal(); it.Avanza()) {
            if (it.Actual()->GetGrupo() != grupo) continue;
            it.Actual()->SetVisibleGrupo(visible);
            if (activo) it.Actual()->ActualizaVisibilidad();
        }
    }
}

void LayoutInterfaz::ProcesaTecla(const EventoInput& evento)
{
    if (dueno == nullptr) return;
    for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t) {
        if (terminalActivo[static_cast<size_t>(t)] == 0) continue;
        CIteradorLista<ControlTerminal*> it;
        for (it.Inicia(&elementos[static_cast<size_t>(t)], true); !it.IsFinal(); it.Avanza()) {
            ControlTerminal* elemento = it.Actual();
            if (!elemento->IsDisponible() || elemento->IsApagado()) continue;
            if (elemento->GetComando() == ControlTerminal::SIN_COMANDO ||
                !dueno->IsComandoEnEvento(elemento->GetComando(), evento))
                continue;
            AccionElemento(t, elemento->GetId());
            // The pop-up groups holding the element take it as their choice, as a click on it does.
            CIteradorLista<ControlMulti*> m;
            for (m.Inicia(&multis[static_cast<size_t>(t)], true); !m.IsFinal(); m.Avanza()) {
                const auto& miembros = m.Actual()->GetMiembros();
                for (ControlTerminal* miembro : miembros) {
                    if (miembro != elemento) continue;
                    m.Actual()->MiembroPulsado(elemento);
                    break;
                }
            }
        }
    }
}

void LayoutInterfaz::NotificaElemento(int32_t terminal, int32_t id, int32_t codigo, const void* datos)
{
    if (!IsTerminalValido(terminal)) return;
    CIteradorLista<ControlTerminal*> it;
    for (it.Inicia(&elementos[static_cast<size_t>(terminal)], true); !it.IsFinal(); it.Avanza())
        if (it.Actual()->GetId() == id) it.Actual()->Notifica(codigo, datos);
}

void LayoutInterfaz::AccionElemento(int32_t terminal, int32_t id)
{
    if (dueno != nullptr && IsTerminalValido(terminal)) dueno->PulsaElemento(terminal, id);
}

void LayoutInterfaz::AccionSecundaria(int32_t terminal, int32_t id)
{
    if (dueno != nullptr && IsTerminalValido(terminal)) dueno->PulsaElementoSecundario(terminal, id);
}

bool LayoutInterfaz::GetTextoAyuda(int32_t terminal, int32_t id, const char* texto, int32_t comando, char* salida,
                                   size_t tamano)
{
    return dueno != nullptr && dueno->GetTextoAyuda(terminal, id, texto, comando, salida, tamano);
}

int32_t LayoutInterfaz::GetPopupAbierto(int32_t terminal)
{
    return IsTerminalValido(terminal) ? popupAbierto[static_cast<size_t>(terminal)] : 0;
}

bool LayoutInterfaz::AbrePopup(ControlMulti& multi)
{
    const int32_t t = multi.GetTerminal();
    if (!IsTerminalValido(t) || popupAbierto[static_cast<size_t>(t)] != 0) return false;
    popupAbierto[static_cast<size_t>(t)] = multi.GetId();
    return true;
}

bool LayoutInterfaz::CierraPopup(ControlMulti& multi)
{
    const int32_t t = multi.GetTerminal();
    if (!IsTerminalValido(t) || popupAbierto[static_cast<size_t>(t)] != multi.GetId()) return false;
    popupAbierto[static_cast<size_t>(t)] = 0;
    return true;
}

void LayoutInterfaz::CierraPopupTerminal(int32_t terminal)
{
    if (IsTerminalValido(terminal)) popupAbierto[static_cast<size_t>(terminal)] = 0;
}

void LayoutInterfaz::RecuerdaEleccion(ControlMulti& multi, int32_t miembro)
{
    const int32_t t = multi.GetTerminal();
    const int32_t id = multi.GetId();
    if (!IsTerminalValido(t) || id < 0 || id >= NUM_IDS_ELEMENTO_INTERFAZ) return;
    elecciones[static_cast<size_t>(t)][static_cast<size_t>(id)] = miembro;
}

void LayoutInterfaz::AnadeMulti(ControlMulti& multi)
{
    const int32_t t = multi.GetTerminal();
    if (!IsTerminalValido(t)) return;
    auto& lista = multis[static_cast<size_t>(t)];
    if (!lista.Contiene(&multi)) lista.Anade(&multi);
}

void LayoutInterfaz::QuitaMulti(ControlMulti& multi)
{
    const int32_t t = multi.GetTerminal();
    if (!IsTerminalValido(t)) return;
    auto& lista = multis[static_cast<size_t>(t)];
    if (NodoAnillo* nodo = lista.BuscaValor(&multi)) lista.QuitaNodo(nodo);
}

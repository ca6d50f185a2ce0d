#include "Juego/Interfaz/ControlMulti.h"

#include <algorithm>

#include "Juego/Interfaz/VentanasElementos.h"
#include "data/NodoDatos.h"

ControlMulti::~ControlMulti() { ControlMulti::Libera(); }

void ControlMulti::Libera()
{
    miembros.clear();
    if (enListaPopups && entorno != nullptr) entorno->QuitaMulti(*this);
    enListaPopups = false;
    ControlTerminal::Libera();
}

V_GraficoBoton* ControlMulti::GetBoton() const { return static_cast<V_GraficoBoton*>(grafico); }

int32_t ControlMulti::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    if (LeeBase(e, t, bloque, c) != 0) return 1;
    eleccion = 0;
    textoEleccion = SIN_TEXTO;
    comandoEleccion = SIN_COMANDO;
    tiempoPopup = 0;
    // The group's own button, with the window keys of its LAYOUT template and no pictures of its
    // own: it shows the current choice's.
    const NodoDatos* ventanaBloque = bloque;
    char nombre[128];
    bloque->GetCadena("LAYOUT", nombre, sizeof(nombre), "");
    if (nombre[0] != '\0')
        if (const NodoDatos* plantilla = e->GetPlantilla(nombre)) ventanaBloque = plantilla;
    auto ventana = std::make_unique<V_GraficoBoton>();
    V_GraficoBoton& boton = *ventana;
    SetGrafico(std::move(ventana));
    if (boton.Lee(*this, *ventanaBloque, nullptr, true) != 0) {
        miembros.clear();
        if (enListaPopups) e->QuitaMulti(*this);
        enListaPopups = false;
        BorraGrafico();
        valido = false;
        return 1;
    }
    e->AnadeMulti(*this);
    enListaPopups = true;
    return 0;
}

void ControlMulti::AnadeMiembro(ControlTerminal* m)
{
    if (m != nullptr) miembros.push_back(m);
}

bool ControlMulti::IsSeleccionable(const ControlTerminal* m) const { return m->IsDisponible() && m->IsOpcion(); }

void ControlMulti::CierraPopup()
{
    if (entorno != nullptr) entorno->CierraPopup(*this);
    if (V_GraficoBoton* boton = GetBoton()) boton->SetPopupAbierto(false);
}

void ControlMulti::TomaEleccion(const ControlTerminal* m)
{
    eleccion = m->GetId();
    textoEleccion = m->GetTextoId();
    comandoEleccion = m->GetComando();
}

bool ControlMulti::Actualiza()
{
    if (tiempoPopup < 1)
        CierraPopup();
    else
        --tiempoPopup;
    const ControlTerminal* elegido = nullptr;
    for (const ControlTerminal* m : miembros)
        if (IsSeleccionable(m) && m->GetId() == eleccion) {
            elegido = m;
            break;
        }
    if (elegido == nullptr)
        for (const ControlTerminal* m : miembros)
            if (IsSeleccionable(m)) {
                elegido = m;
                break;
            }
    if (elegido != nullptr) {
        EstadoBoton estado;
        if (elegido->GetGrafico() != nullptr && elegido->GetGrafico()->GetEstado(estado) && GetBoton() != nullptr)
            GetBoton()->SetEstado(estado);
        TomaEleccion(elegido);
    }
    SetDisponible(elegido != nullptr);
    return true;
}

bool ControlMulti::IsPopupAbierto() const
{
    if (entorno == nullptr || entorno->GetPopupAbierto(terminal) != id) return false;
    bool raton = grafico != nullptr && grafico->IsFlag(V_GraficoControl::RATON_ENCIMA);
    for (const ControlTerminal* m : miembros)
        raton = raton || (m->GetGrafico() != nullptr && m->GetGrafico()->IsFlag(V_GraficoControl::RATON_ENCIMA));
    if (raton) tiempoPopup = TICKS_POPUP;
    return tiempoPopup > 0;
}

bool ControlMulti::IsMiembroVisible(const ControlTerminal* m) const
{
    return m != nullptr && IsPopupAbierto() && m->GetId() != eleccion;
}

void ControlMulti::Pulsa()
{
    for (const ControlTerminal* m : miembros) {
        if (m->GetId() != eleccion) continue;
        if (!m->IsApagado()) {
            CierraPopup();
            if (entorno != nullptr) entorno->AccionElemento(terminal, eleccion);
            if (contenedor != nullptr) contenedor->MiembroPulsado(this);
        }
        return;
    }
}

void ControlMulti::PulsaSecundario()
{
    if (IsPopupAbierto()) {
        CierraPopup();
        return;
    }
    if (entorno == nullptr) return;
    entorno->CierraPopupTerminal(terminal);
    const auto seleccionables = std::count_if(miembros.begin(), miembros.end(),
                                              [this](const ControlTerminal* m) { return IsSeleccionable(m); });
    if (seleccionables >= 2 && entorno->AbrePopup(*this)) {
        if (V_GraficoBoton* boton = GetBoton()) boton->SetPopupAbierto(true);
        tiempoPopup = TICKS_POPUP;
    }
}

void ControlMulti::MiembroPulsado(ControlTerminal* m)
{
    if (m == nullptr) return;
    CierraPopup();
    TomaEleccion(m);
    if (entorno != nullptr) entorno->RecuerdaEleccion(*this, m->GetId());
}

void ControlMulti::SetEleccion(const ControlTerminal* m)
{
    if (m != nullptr) TomaEleccion(m);
}

void ControlMulti::Oculta()
{
    ControlTerminal::Oculta();
    tiempoPopup = 0;
    CierraPopup();
}

const char* ControlMulti::GetTextoAyuda() { return ComponeTextoAyuda(textoEleccion, comandoEleccion); }

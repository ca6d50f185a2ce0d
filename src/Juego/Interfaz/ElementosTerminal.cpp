#include "Juego/Interfaz/ElementosTerminal.h"

#include <algorithm>

#include "Juego/Interfaz/VentanasElementos.h"
#include "data/NodoDatos.h"

namespace {

// The block the window keys come from: the LAYOUT template the element names, when it exists.
const NodoDatos& BloqueVentana(EntornoTerminal& entorno, const NodoDatos& bloque)
{
    char nombre[128];
    bloque.GetCadena("LAYOUT", nombre, sizeof(nombre), "");
    const NodoDatos* plantilla = nombre[0] != '\0' ? entorno.GetPlantilla(nombre) : nullptr;
    return plantilla != nullptr ? *plantilla : bloque;
}

const InfoBoton* ConjuntoDe(EntornoTerminal& entorno, const NodoDatos& bloque)
{
    char nombre[128];
    bloque.GetCadena("BMPS", nombre, sizeof(nombre), "");
    return nombre[0] != '\0' ? entorno.BuscaInfoBoton(nombre) : nullptr;
}

}  // namespace

// Every kind with a window: the common keys, then the window's reader; a window that fails leaves
// the element invalid and without window.
#define BRDL_LEE_CON_VENTANA(Ventana, lectura)                                                                         \
    if (LeeBase(e, t, bloque, c) != 0) return 1;                                                                       \
    auto ventana = std::make_unique<Ventana>();                                                                        \
    Ventana& v = *ventana;                                                                                             \
    SetGrafico(std::move(ventana));                                                                                    \
    if ((lectura) != 0) {                                                                                              \
        BorraGrafico();                                                                                                \
        valido = false;                                                                                                \
        return 1;                                                                                                      \
    }                                                                                                                  \
    return 0

int32_t ControlBoton::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    BRDL_LEE_CON_VENTANA(V_GraficoBoton, v.Lee(*this, BloqueVentana(*e, *bloque), ConjuntoDe(*e, *bloque), false));
}

V_GraficoBoton* ControlBoton::GetBoton() const { return static_cast<V_GraficoBoton*>(grafico); }

void ControlBoton::RecibeDescriptor(const DescriptorElemento& d)
{
    if (d.id != id) return;
    SetDisponible(d.disponible != 0);
    apagado = d.boton.apagado != 0;
    if (V_GraficoBoton* boton = GetBoton()) boton->TomaDescriptor(d, grupo, comando);
}

int32_t ControlStatic::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    BRDL_LEE_CON_VENTANA(V_GraficoStatic, v.Lee(*this, *bloque));
}

int32_t ControlCara::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    BRDL_LEE_CON_VENTANA(V_GraficoCara, v.Lee(*this, BloqueVentana(*e, *bloque), ConjuntoDe(*e, *bloque)));
}

void ControlCara::RecibeDescriptor(const DescriptorElemento& d)
{
    if (d.id != id) return;
    SetDisponible(d.disponible != 0);
    if (grafico != nullptr) static_cast<V_GraficoCara*>(grafico)->SetDatos(d.cara);
}

int32_t ControlLibreta::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    if (LeeBase(e, t, bloque, c) != 0) return 1;
    std::unique_ptr<V_GraficoControl> ventana = e->CreaVentanaLibreta(*this, *bloque);
    if (ventana == nullptr) {
        valido = false;
        return 1;
    }
    SetGrafico(std::move(ventana));
    return 0;
}

int32_t ControlBarra::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    BRDL_LEE_CON_VENTANA(V_GraficoBarra, v.Lee(*this, *bloque));
}

void ControlBarra::RecibeDescriptor(const DescriptorElemento& d)
{
    if (d.id != id) return;
    SetDisponible(d.disponible != 0);
    if (grafico != nullptr) static_cast<V_GraficoBarra*>(grafico)->SetDatos(d.barra.porcentaje, d.id);
}

int32_t ControlTriBarra::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    BRDL_LEE_CON_VENTANA(V_GraficoTriBarra, v.Lee(*this, *bloque));
}

void ControlTriBarra::RecibeDescriptor(const DescriptorElemento& d)
{
    if (d.id != id) return;
    SetDisponible(d.disponible != 0);
    if (grafico != nullptr) static_cast<V_GraficoTriBarra*>(grafico)->SetDatos(d.tribarra, d.id);
}

int32_t ControlCaraSeleccionada::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    BRDL_LEE_CON_VENTANA(V_GraficoCaraSeleccionada, v.Lee(*this, *bloque));
}

void ControlCaraSeleccionada::Notifica(int32_t codigo, const void* datos)
{
    if (codigo != NOTIFICA_ENCOLA || datos == nullptr || grafico == nullptr) return;
    ColaCara* cola = static_cast<V_GraficoCaraSeleccionada*>(grafico)->GetCola();
    if (cola == nullptr) return;
    const auto& a = *static_cast<const AnimacionesCara*>(datos);
    if (a.segunda == -1)
        cola->Encola(a.cara, a.animacion, a.a, a.b, a.interrumpe != 0, false);
    else
        cola->EncolaDos(a.cara, a.animacion, a.a, a.b, a.interrumpe != 0, a.segunda, a.a2, a.b2);
    SetDisponible(true);
}

int32_t ControlContador::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    BRDL_LEE_CON_VENTANA(V_GraficoContador, v.Lee(*this, *bloque));
}

void ControlContador::RecibeDescriptor(const DescriptorElemento& d)
{
    if (d.id != id) return;
    SetDisponible(d.disponible != 0);
    if (grafico != nullptr) static_cast<V_GraficoContador*>(grafico)->SetDatos(d.contador);
}

#undef BRDL_LEE_CON_VENTANA

// ---------------------------------------------------------------------------------------------
// ControlGestorCaras

ControlGestorCaras::~ControlGestorCaras() { ControlGestorCaras::Libera(); }

void ControlGestorCaras::Libera()
{
    miembros.clear();
    std::fill(std::begin(visibles), std::end(visibles), nullptr);
    botonIzquierdo = botonDerecho = nullptr;
    ControlTerminal::Libera();
}

int32_t ControlGestorCaras::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    Libera();
    desplazamiento = 0;
    recolocar = true;
    const NodoDatos* coords = bloque != nullptr ? bloque->GetHijo("COORDS") : nullptr;
    if (coords == nullptr || coords->GetNumHijos() < 2) return 1;
    posicion[0] = coords->GetHijoIndice(0)->ValorInt();
    posicion[1] = coords->GetHijoIndice(1)->ValorInt();
    return LeeBase(e, t, bloque, c);
}

void ControlGestorCaras::AnadeMiembro(ControlTerminal* m)
{
    if (m == nullptr) return;
    if (m->GetId() == ID_SCROLL_IZQUIERDA)
        botonIzquierdo = m;
    else if (m->GetId() == ID_SCROLL_DERECHA)
        botonDerecho = m;
    else if (m->IsDisponible() && std::find(miembros.begin(), miembros.end(), m) == miembros.end())
        miembros.push_back(m);
}

// A face that was already told as available while it was being read is not listed twice.
void ControlGestorCaras::MiembroCambiaDisponible(ControlTerminal* m)
{
    if (m == nullptr || m->GetId() == ID_SCROLL_IZQUIERDA || m->GetId() == ID_SCROLL_DERECHA) return;
    recolocar = true;
    desplazamiento = 0;
    const auto it = std::find(miembros.begin(), miembros.end(), m);
    if (m->IsDisponible()) {
        if (it == miembros.end()) miembros.push_back(m);
    } else if (it != miembros.end()) {
        miembros.erase(it);
    }
}

bool ControlGestorCaras::Actualiza()
{
    if (!recolocar) return true;
    for (int32_t i = 0; i < VISIBLES; ++i) {
        const size_t k = static_cast<size_t>(desplazamiento + i);
        visibles[i] = k < miembros.size() ? miembros[k] : nullptr;
    }
    const bool caras3D = entorno != nullptr && entorno->IsCaras3D();
    int32_t x = posicion[0];
    const int32_t y = posicion[1];
    if (botonIzquierdo != nullptr) {
        if (caras3D)
            botonIzquierdo->SetPosicion(x + 12, y);
        else
            botonIzquierdo->SetPosicion(x, y - 10);
        x += botonIzquierdo->GetRect().ancho;
    }
    for (ControlTerminal* m : visibles) {
        if (m == nullptr) continue;
        m->SetPosicion(x, y);
        x += m->GetRect().ancho;
    }
    if (botonDerecho != nullptr) botonDerecho->SetPosicion(x, caras3D ? y : y - 10);
    recolocar = false;
    return true;
}

bool ControlGestorCaras::IsMiembroVisible(const ControlTerminal* m) const
{
    if (m == nullptr) return false;
    if (m == botonIzquierdo) return desplazamiento > 0;
    if (m == botonDerecho) return desplazamiento + VISIBLES < static_cast<int32_t>(miembros.size());
    return std::find(std::begin(visibles), std::end(visibles), m) != std::end(visibles);
}

void ControlGestorCaras::MiembroPulsado(ControlTerminal* m)
{
    const int32_t numero = static_cast<int32_t>(miembros.size());
    if (m != nullptr && m == botonIzquierdo) {
        desplazamiento = std::max(0, desplazamiento - 1);
        recolocar = true;
    } else if (m != nullptr && m == botonDerecho) {
        desplazamiento = numero > VISIBLES ? std::min(desplazamiento + 1, numero - VISIBLES) : 0;
        recolocar = true;
    }
}

void ControlGestorCaras::GetPosicion(int32_t& x, int32_t& y) const
{
    x = posicion[0];
    y = posicion[1];
}

void ControlGestorCaras::SetPosicion(int32_t x, int32_t y)
{
    posicion[0] = x;
    posicion[1] = y;
}

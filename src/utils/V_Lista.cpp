#include "utils/V_Lista.h"

#include <algorithm>

#include "EngineGrafico/Grafico2D/GELienzo.h"

V_Lista::~V_Lista() { V_Lista::Destruye(); }

int32_t V_Lista::Crea(int32_t alto, const GERect* r)
{
    // A zero height would divide by zero on every click.
    altoFila = std::max(alto, 1);
    const int32_t resultado = V_Ventana::Crea(0, nullptr, r);
    if (resultado == 0) {
        editado = nullptr;
        raton = false;
        seleccionado = -1;
        primeroVisible = -1;
        filasVisibles = 0;
    }
    return resultado;
}

void V_Lista::Destruye()
{
    BorraElementos();
    editado = nullptr;
    V_Ventana::Destruye();
}

void V_Lista::BorraElementos()
{
    std::vector<V_ElementoLista*> viejos;
    viejos.swap(elementos);
    for (V_ElementoLista* e : viejos) delete e;
}

void V_Lista::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    filasVisibles = r.alto / altoFila;
}

void V_Lista::SaleRaton()
{
    raton = false;
    V_Ventana::SaleRaton();
}

void V_Lista::AnadeElemento(V_ElementoLista* elemento)
{
    if (editado || !elemento) return;
    elementos.push_back(elemento);
    if (seleccionado == -1) seleccionado = 0;
    if (primeroVisible == -1) primeroVisible = 0;
}

void V_Lista::Vacia(bool forzado)
{
    if (editado && !forzado) return;
    editado = nullptr;
    BorraElementos();
    seleccionado = -1;
}

void V_Lista::BorraSeleccionado()
{
    if (editado || seleccionado < 0 || seleccionado >= GetCuenta()) return;
    V_ElementoLista* borrado = elementos[static_cast<size_t>(seleccionado)];
    elementos.erase(elementos.begin() + seleccionado);
    delete borrado;
    if (seleccionado > GetCuenta() - 1) seleccionado = GetCuenta() - 1;
}

V_ElementoLista* V_Lista::GetSeleccionado() const { return GetElemento(seleccionado); }

V_ElementoLista* V_Lista::GetElemento(int32_t indice) const
{
    return indice >= 0 && indice < GetCuenta() ? elementos[static_cast<size_t>(indice)] : nullptr;
}

void V_Lista::Selecciona(int32_t indice)
{
    if (editado) return;
    if (indice >= 0 && indice < GetCuenta()) seleccionado = indice;
    AjustaPagina();
}

void V_Lista::SeleccionaAnterior()
{
    if (editado) return;
    if (seleccionado > 0) --seleccionado;
    AjustaPagina();
}

void V_Lista::SeleccionaSiguiente()
{
    if (editado) return;
    if (seleccionado + 1 < GetCuenta()) ++seleccionado;
    AjustaPagina();
}

void V_Lista::SeleccionaUltimo()
{
    if (editado) return;
    if (GetCuenta() > 0) seleccionado = GetCuenta() - 1;
    AjustaPagina();
}

void V_Lista::AjustaPagina()
{
    if (editado) return;
    if (seleccionado < primeroVisible) primeroVisible = seleccionado;
    if (seleccionado >= primeroVisible + filasVisibles) primeroVisible = seleccionado - filasVisibles + 1;
    primeroVisible = std::max(primeroVisible, 0);
}

void V_Lista::PaginaArriba()
{
    if (editado) return;
    seleccionado = std::max(primeroVisible - filasVisibles, 0);
    primeroVisible = seleccionado;
}

void V_Lista::PaginaAbajo()
{
    if (editado) return;
    const int32_t cuenta = GetCuenta();
    primeroVisible += filasVisibles;
    if (primeroVisible >= cuenta && primeroVisible > 0) primeroVisible = cuenta - 1;
    if (primeroVisible + filasVisibles >= cuenta) primeroVisible = cuenta - filasVisibles;
    primeroVisible = std::max(primeroVisible, 0);
    seleccionado = primeroVisible;
}

void V_Lista::VaAlFinal()
{
    if (editado) return;
    primeroVisible = std::max(GetCuenta() - filasVisibles, 0);
    seleccionado = primeroVisible;
}

void V_Lista::SeleccionaFinPagina()
{
    if (editado) return;
    seleccionado = std::clamp(primeroVisible + filasVisibles - 1, 0, std::max(GetCuenta() - 1, 0));
    AjustaPagina();
}

void V_Lista::EditaSeleccionado(bool empezar, bool conIME)
{
    if (editado) editado->EditaTexto(false, conIME);
    editado = nullptr;
    if (!empezar) return;
    editado = GetSeleccionado();
    if (editado) editado->EditaTexto(true, conIME);
}

int32_t V_Lista::ProcesaTeclaEdicion(const EventoInput& evento)
{
    if (!editado) return LineaEdicion::RESULTADO_ESC;
    return editado->ProcesaTecla(evento);
}

int32_t V_Lista::FilaAceptada(int32_t yRelativa)
{
    if (yRelativa < 0) return -1;
    const int32_t fila = yRelativa / altoFila;
    const int32_t indice = primeroVisible + fila;
    if (fila >= filasVisibles || indice >= GetCuenta() || indice < 0) return -1;
    return elementos[static_cast<size_t>(indice)]->AceptaPulsacion(yRelativa % altoFila) ? indice : -1;
}

// The command goes last: the parent's handler may delete the list.
void V_Lista::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (editado) return;
    const int32_t yRelativa = evento.param2 - rect.y;
    if (evento.tipo == EVT_IZQUIERDO_PULSADO) {
        const int32_t indice = FilaAceptada(yRelativa);
        if (indice >= 0) seleccionado = indice;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
    if (evento.tipo == EVT_IZQUIERDO_DOBLE) {
        const int32_t indice = FilaAceptada(yRelativa);
        if (indice >= 0) {
            seleccionado = indice;
            if (padre) padre->Comando(this, COMANDO_DOBLE, 0);
        }
    } else if (evento.tipo == EVT_DERECHO_PULSADO) {
        if (padre) padre->Comando(this, COMANDO_DERECHO, 0);
    }
}

void V_Lista::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    if (primeroVisible < 0) return;
    for (int32_t i = primeroVisible; i < GetCuenta() && i < primeroVisible + filasVisibles; ++i) {
        V_ElementoLista* e = elementos[static_cast<size_t>(i)];
        const int32_t x = origen[0] + 4, y = origen[1] + (i - primeroVisible) * altoFila;
        e->Pinta(propio, x, y, i == seleccionado, e == editado);
        if (e == editado && e->GetLinea()) e->GetLinea()->PintaEn(e->GetFuente(), propio, x, y);
    }
}

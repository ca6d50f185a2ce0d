// A list of items shown a page of rows at a time, with one selected item and in-place editing of
// the selected one. A double click on a row that accepts it reports command 3 to the parent, a
// right click anywhere command 4. While an item is edited the list ignores the mouse and every
// list operation but a forced emptying; the owner routes key events to `ProcesaTeclaEdicion`.
#pragma once

#include <vector>

#include "utils/V_ElementoLista.h"
#include "utils/V_Ventana.h"

class V_Lista : public V_Ventana {
public:
    static constexpr int32_t COMANDO_DOBLE = 3, COMANDO_DERECHO = 4;

    ~V_Lista() override;
    // A row height of 0 or less is taken as 1.
    int32_t Crea(int32_t altoFila, const GERect* r);
    void Destruye() override;
    void SetRect(const GERect& r) override;
    void Pinta(GELienzo& lienzo) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void EntraRaton() override { raton = true; }
    void SaleRaton() override;

    // The list owns its items.
    void AnadeElemento(V_ElementoLista* elemento);
    void Vacia(bool forzado);
    void BorraSeleccionado();
    V_ElementoLista* GetSeleccionado() const;
    V_ElementoLista* GetElemento(int32_t indice) const;
    void Selecciona(int32_t indice);
    void SeleccionaAnterior();
    void SeleccionaSiguiente();
    void SeleccionaUltimo();
    void AjustaPagina();
    void PaginaArriba();
    void PaginaAbajo();
    void VaAlFinal();
    void SeleccionaFinPagina();
    void EditaSeleccionado(bool empezar, bool conIME);
    int32_t ProcesaTeclaEdicion(const EventoInput& evento);

    int32_t GetCuenta() const { return static_cast<int32_t>(elementos.size()); }
    int32_t GetIndiceSeleccionado() const { return seleccionado; }
    int32_t GetPrimeroVisible() const { return primeroVisible; }
    int32_t GetFilasVisibles() const { return filasVisibles; }
    V_ElementoLista* GetEditado() const { return editado; }

private:
    // The item shown in the row under y (relative to the list) when it accepts the click; -1.
    int32_t FilaAceptada(int32_t yRelativa);
    void BorraElementos();

    bool raton = false;
    std::vector<V_ElementoLista*> elementos;
    V_ElementoLista* editado = nullptr;
    int32_t seleccionado = -1;
    int32_t primeroVisible = -1;
    int32_t altoFila = 1;
    int32_t filasVisibles = 0;
};

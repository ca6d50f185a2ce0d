// The items of a list (`V_Lista`): an item draws itself in its row and may be edited in place
// through a text input line. `V_ElementoTexto` is the plain text item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/EventoInput.h"
#include "utils/LineaEdicion.h"

class FuenteVentana;
class GELienzo;

class V_ElementoLista {
public:
    V_ElementoLista() = default;
    V_ElementoLista(const V_ElementoLista&) = delete;
    V_ElementoLista& operator=(const V_ElementoLista&) = delete;

    virtual ~V_ElementoLista();
    virtual void Pinta(GELienzo&, int32_t, int32_t, bool, bool) {}
    virtual const char* GetTexto() { return nullptr; }
    // The most characters, and pixels (-1: no limit), the text may take when edited.
    virtual uint32_t GetLongitudMax() { return 0; }
    virtual int32_t GetAnchoMax() { return -1; }
    virtual void SetTexto(const char*) {}
    virtual const FuenteVentana* GetFuente() { return nullptr; }
    // Whether a click at that height within the row counts.
    virtual bool AceptaPulsacion(int32_t) { return true; }

    int32_t Inicia();
    void Libera();
    // Starts editing with a new line (start true) or ends it; with the input-method flag and an
    // ideographic language the platform's text input is opened or closed.
    void EditaTexto(bool empezar, bool conIME);
    void TerminaEdicion() { linea.reset(); }
    // What `V_Lista::ProcesaTeclaEdicion` does for its edited item: 2 without an edit line; on 1
    // (Enter) the item takes the edited text.
    int32_t ProcesaTecla(const EventoInput& evento);

    bool IsIniciado() const { return iniciado; }
    LineaEdicion* GetLinea() const { return linea.get(); }

protected:
    bool iniciado = false;
    std::unique_ptr<LineaEdicion> linea;
};

class V_ElementoTexto : public V_ElementoLista {
public:
    static constexpr size_t TAM_FORMATO = 5000;

    int32_t Crea(const FuenteVentana* fuente, const char* texto, uint32_t longitudMax);
    virtual void LiberaTexto();

    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    const char* GetTexto() override { return tieneTexto ? texto.c_str() : nullptr; }
    uint32_t GetLongitudMax() override { return longitudMax; }
    void SetTexto(const char* nuevo) override;
    const FuenteVentana* GetFuente() override { return fuente; }
    bool AceptaPulsacion(int32_t y) override;

private:
    std::string texto;
    bool tieneTexto = false;
    const FuenteVentana* fuente = nullptr;
    uint32_t longitudMax = 0;
};

// The pages of the in-game information book and what they hold. A page is a named list of
// elements: pictures (`ElementoGrafico`) and blocks of formatted text (`ElementoTexto`) laid on the
// book's numbered index lines, and on the objectives page the objective entries
// (`ElementoObjetivo`). Text pages come from page files, the objectives page is built from the
// mission file each time the book opens, and the notebook page shows a map or jumps to an
// explanatory page when an objective is clicked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GEImagen;
class GELienzo;
class VentanasJuego;

// A place of the world a viewer is pointed at for an objective.
struct PuntoVistaLibro {
    int32_t escenario = -1;
    float pos[3] = {0.0f, 0.0f, 0.0f};
    int32_t camara = -1;
    float inclinacion = 40.0f, giro = 0.0f, zoom = 1.0f;
    uint8_t valido = 0;
};

// The spot the path arrow points at.
struct DestinoLibro {
    int32_t escenario = -1;
    float pos[3] = {0.0f, 0.0f, 0.0f};
    uint8_t valido = 0;
    const char* etiqueta = nullptr;  // the objective's text, not owned
};

class ElementoPagina {
public:
    enum Tipo : int32_t { GRAFICO = 1, TEXTO = 3, OBJETIVO = 4 };

    explicit ElementoPagina(int32_t tipo) : tipo(tipo) {}
    virtual ~ElementoPagina() = default;
    // Draws from the next free line; returns the next free line after it.
    virtual int32_t Pinta(GELienzo& lienzo, VentanasJuego& libro, int32_t siguiente) = 0;
    // Pictures looked up when the page is shown, forgotten when it is left.
    virtual void Carga(VentanasJuego& libro) { (void)libro; }
    virtual void Descarga() {}
    // The page linked at that line; null for none.
    virtual const char* GetEnlace(VentanasJuego& libro, int32_t linea)
    {
        (void)libro;
        (void)linea;
        return nullptr;
    }
    // Text and objective elements take part in the layout of the page's lines.
    virtual bool IsTexto() const { return false; }

    std::string enlace;  // empty: none
    int32_t tipo;
};

class ElementoGrafico : public ElementoPagina {
public:
    ElementoGrafico() : ElementoPagina(GRAFICO) {}
    int32_t Pinta(GELienzo& lienzo, VentanasJuego& libro, int32_t siguiente) override;
    // A named library is added to the book's page libraries (once per name, from the interface
    // folder only); the picture is looked up there, then in the book's own library.
    void Carga(VentanasJuego& libro) override;
    void Descarga() override { imagen = nullptr; }

    std::string imagenNombre;
    std::string libreria;  // empty: none
    int32_t x = 0, y = 0;
    uint8_t anclado = 0;  // placed by its line instead of x, y
    int32_t linea = 0;  // for an anchored picture
    GEImagen* imagen = nullptr;  // a library's
};

class ElementoTexto : public ElementoPagina {
public:
    ElementoTexto() : ElementoPagina(TEXTO) {}
    int32_t Pinta(GELienzo& lienzo, VentanasJuego& libro, int32_t siguiente) override;
    const char* GetEnlace(VentanasJuego& libro, int32_t linea) override;
    bool IsTexto() const override { return true; }
    // A new element of the same kind holding the rest of a split text.
    virtual std::unique_ptr<ElementoTexto> CopiaResto(const std::string& resto) const;

    std::string texto;
    int32_t linea = 0;
    uint8_t centrado = 0;
    int32_t sangria = 0;
};

// An objective of the objectives page: clicking it opens the notebook for it.
class ElementoObjetivo : public ElementoTexto {
public:
    ElementoObjetivo() { tipo = OBJETIVO; }
    const char* GetEnlace(VentanasJuego& libro, int32_t linea) override;
    std::unique_ptr<ElementoTexto> CopiaResto(const std::string& resto) const override;

    PuntoVistaLibro principal, secundario;
    float posMapa[3] = {3.402823466e+38f, 0.0f, 0.0f};  // x the largest float: none
    DestinoLibro destino;
    std::string paginaExplicativa;  // empty: none
};

class PaginaManual {
public:
    enum Tipo : int32_t { TEXTO = 0, OBJETIVOS = 1, LIBRETA = 2 };

    PaginaManual(const std::string& nombre, int32_t tipo) : nombre(nombre), tipo(tipo) {}
    virtual ~PaginaManual() = default;
    virtual void Activa(VentanasJuego& libro);
    virtual void Desactiva(VentanasJuego& libro);
    // Keys the page handles itself (Alt with the arrows turns the exterior view).
    virtual void ProcesaTecla(VentanasJuego& libro, int32_t tecla, int32_t modificadores);

    std::string nombre;
    std::vector<std::unique_ptr<ElementoPagina>> elementos;
    int32_t tipo;
    uint8_t conGraficos = 0;  // selects the 23-line layout
    uint8_t bloquea = 0;
    int32_t orden = -1;  // in a split chain: 0 the first page, then 1, 2...
    uint8_t ultimaCadena = 1;
    // The notebook's exterior view (0..3) and its angle.
    int32_t vista = 0, angulo = 0;
};

// Reads a page file's text: any number of pages, each its name, then element lines up to
// "ENDTOKEN" ("GFX", "TEXTFMT" ... "ENDTEXTFMT", "BLOQUEA"). Every line is split into fields of
// bounded size; a field longer than its bound is taken as missing. Each page read is handed to the
// book, which appends it and splits it while it overflows.
void LeePaginasManual(VentanasJuego& libro, const char* datos, size_t longitud);
// The text of a "TEXTFMT" block from its lines: quoted strings copied, "#key COMMAND" between them
// replaced by the command's keys.
std::string TextoFormateado(VentanasJuego& libro, const std::vector<std::string>& lineas);

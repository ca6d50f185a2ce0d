// The in-game information book: the manual, the mission's objectives and the notebook, shown full
// screen by the book's screens while the world stands still. It is a list of named pages (see
// PaginasManual.h) shown one at a time on a double-page background; the arrows and two buttons
// turn pages, the mission and main-menu buttons jump to "OBJETIVOS" and "MENUPRIN", and a click on
// a linked text goes to the page of that name. Text flows over numbered index lines: 23 when the
// page holds pictures (16 on the left page, 7 under the picture on the right), 32 otherwise.
// The objectives, the notebook and blocking pages turn only within their own split chain.
// One book exists per mission (`g_VentanasJuego`); the mission makes it after loading and frees it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Interfaz/PaginasManual.h"
#include "Juego/Vistas/V_MarcoVentanasJuego.h"
#include "utils/EventoInput.h"

class GEConjuntoLibrerias;
class GEFuente;
class GEImagen;
class GELibreriaGrafica;
class GELienzo;
class GestorVentanas;
class GestorVisores;
class NodoDatos;
class V_Boton;
struct RegistroDisposicion;

// What the book needs of the running mission.
class EntornoVentanasJuego {
public:
    virtual ~EntornoVentanasJuego() = default;
    // The key mapping's command of a name (no regard to case; 255 for none) and its keys as a
    // readable text in quote marks (empty when it has none).
    virtual int32_t BuscaComando(const char* nombre) = 0;
    virtual void GetTextoComando(int32_t comando, char* texto, int32_t longitud) = 0;
    // The mission file's root, held until `CierraMision`; null when it does not read.
    virtual const NodoDatos* AbreMision() = 0;
    virtual void CierraMision() = 0;
    // The mission's name from the player session, and whether an option is on.
    virtual const char* GetNombreSesion() = 0;
    virtual bool IsOpcion(const char* nombre) = 0;
    // A text of the mission's string table; null for none.
    virtual const char* GetTextoMision(const char* clave) = 0;
    virtual GestorVisores* GetVisores() = 0;
    // The exterior's camera views: whether the exterior has any, the quadrant (0 to 3) a view of
    // that index faces (-1: no such view), and a world point projected through it (false: no view).
    virtual bool HayVistasExterior() = 0;
    virtual int32_t GetCuadranteVistaExterior(int32_t indice) = 0;
    virtual bool ProyectaVistaExterior(int32_t indice, const float punto[3], float& px, float& py) = 0;
    // The entities of the world whose flags say they hand uniforms out.
    virtual int32_t CuentaUniformes() = 0;
};

// Where the book's text breaks into words: at a space and, in a double-byte font, also at the
// ideographic space pair (written as one space); a double-byte character is never split.
struct ReglaPalabras {
    bool dobleByte = false;
    std::array<bool, 256> primerByte{};  // the bytes that start a two-byte character
    uint8_t espacioAlto = 0, espacioBajo = 0;  // the ideographic space pair; 0 0: none

    // The bytes of the character at `i` of a text of `n` bytes (1 or 2), and of the word
    // separator there (0: none).
    size_t Caracter(const char* texto, size_t i, size_t n) const;
    size_t Separador(const char* texto, size_t i, size_t n) const;
};

struct LineaIndice {
    int32_t x, y, sangria;
};

// The record of one exterior view's map picture.
struct RegistroMapaLibro {
    float factorX = 0.1f, factorY = 0.1f;
    int32_t offsetX = 0, offsetY = 0;
};

class VentanasJuego : public ReceptorBotonesVentanasJuego {
public:
    static constexpr const char* LIBRERIA = "DATA\\INTERFAZ\\MANUAL.GRL";
    static constexpr const char* PAGINAS = "DATA\\INTERFAZ\\MANUAL.TXT";
    static constexpr const char* PAGINAS_SALIDA = "OUTPUT\\MANUAL.TXT";
    static constexpr const char* CARPETA = "DATA\\INTERFAZ\\";
    static constexpr const char* FUENTE = "DATA\\FONTS\\Font_8_Libreta.fnm";
    static constexpr const char* OBJETIVOS = "OBJETIVOS";
    static constexpr const char* LIBRETA = "LIBRETAMANUAL";
    static constexpr const char* MENU = "MENUPRIN";
    static constexpr const char* EXTENSION = "EXTENSION";
    static constexpr int32_t LINEAS_CON_GRAFICOS = 23, LINEAS_SIN_GRAFICOS = 32;
    static constexpr int32_t ANCHO_LINEA = 140, RECORTE_ULTIMA = 28, ANCHO_ULTIMA = 112, ALTO_LINEA = 15;
    static constexpr int32_t MAX_LINEA_FICHERO = 2048;
    // The pixels a character takes when the book's font did not load.
    static constexpr int32_t ANCHO_SIN_FUENTE = 6;
    // What `ProcesaEvento` answers: not taken, taken, or the player leaves the book.
    enum Respuesta : uint8_t { NO_ATENDIDO = 0, ATENDIDO = 1, SALIR = 2 };

    explicit VentanasJuego(EntornoVentanasJuego* entorno = nullptr);
    ~VentanasJuego() override;
    VentanasJuego(const VentanasJuego&) = delete;
    VentanasJuego& operator=(const VentanasJuego&) = delete;

    // Frees any earlier content; makes the windows and buttons, loads the pictures and the font,
    // appends the notebook page and reads the manual's page file. 0, or 1 with nothing held.
    int32_t Inicializa(const char* codigoMision);
    void Libera();
    // A page file by name through the file system; false when it is missing.
    bool LeeFicheroPaginas(const char* ruta);
    // The mission's own page file, "DATA\MISIONES\<folder>\<code>_Objetivos.txt", when its mission
    // file says "TIENE_TEXTOS_ESPECIFICOS".
    void LeeTextosMision(const char* carpeta, const char* codigo);
    // Appends a page and splits it while it overflows.
    void AnadePagina(std::unique_ptr<PaginaManual> pagina, bool conGraficos);

    // The screen's entry and exit.
    void Abre();
    void Cierra();
    void Coloca();
    void IrAPaginaIndice(int32_t indice);
    void IrAPagina(const char* nombre);
    void PaginaAnterior();
    void PaginaSiguiente();
    static bool PuedePasarPagina(const PaginaManual* a, const PaginaManual* b);

    void Actualiza();
    void Pinta(GELienzo& lienzo);
    uint8_t ProcesaEvento(const EventoInput& evento);
    void SalRaton();
    void CancelaCaptura();
    // The page buttons' reports (a left click turns, jumps).
    void ProcesaBoton(V_Ventana* emisor, int32_t codigo, int32_t extra) override;
    // The index line under a point of the screen; -1 for none.
    int32_t LineaEnPunto(int32_t x, int32_t y) const;

    // The word-wrapping layout over the current index lines: drawing (null canvas: nothing drawn)
    // returns the next free line, measuring the number of lines, cutting the index of the first
    // character that does not fit before the line count.
    int32_t PintaTexto(GELienzo* lienzo, const char* texto, int32_t inicio, bool centrado, int32_t sangria,
                       bool resaltado, int32_t minimo);
    int32_t MideTexto(const char* texto, int32_t sangria, int32_t inicio);
    int32_t PosicionCorte(const char* texto, int32_t sangria, int32_t inicio, int32_t numLineas);
    int32_t AnchoTexto(const char* texto, size_t longitud) const;
    // The word-break rule: from the book's font and the font configuration when the book is made.
    void SetReglaPalabras(const ReglaPalabras& nueva) { regla = nueva; }
    const ReglaPalabras& GetReglaPalabras() const { return regla; }
    // Splits a page of the list while it overflows; the continuation pages follow it.
    void DividePagina(size_t indice, bool conGraficos);
    void SeleccionaDisposicion(bool conGraficos);
    const LineaIndice* GetLineas() const { return lineas; }
    int32_t GetNumLineas() const { return numLineas; }

    // The objectives page from the mission file; the notebook page's content.
    void CargaObjetivos(PaginaManual& pagina);
    void ActivaLibreta(PaginaManual& pagina);
    void ConstruyeMapaLibreta(PaginaManual& pagina, int32_t indice, int32_t angulo);
    void SetVistaExterior(int32_t indice);
    int32_t GetVistaExterior() const;
    int32_t GetAnguloExterior() const;
    // The viewer layout is restored when the book leaves the notebook or closes.
    void MarcaVisoresCambiados() { visoresCambiados = 1; }
    // An objective was clicked: its spots, target, map position and explanatory page.
    void SeleccionaObjetivo(const ElementoObjetivo& objetivo);

    GEConjuntoLibrerias* GetLibrerias() const { return librerias.get(); }
    GEConjuntoLibrerias* GetLibreriasPaginas() const { return libreriasPaginas.get(); }
    EntornoVentanasJuego* GetEntorno() const { return entorno; }
    size_t GetNumPaginas() const { return paginas.size(); }
    PaginaManual* GetPagina(size_t i) const { return i < paginas.size() ? paginas[i].get() : nullptr; }
    PaginaManual* GetPaginaActual() const { return actual; }
    int32_t GetIndiceActual() const { return indiceActual; }
    int32_t GetLineaResaltada() const { return lineaResaltada; }
    bool IsAbierto() const { return abierto != 0; }
    V_Boton* GetBoton(int32_t i) const { return i >= 0 && i < 4 ? botones[i] : nullptr; }
    GestorVentanas* GetGestorVentanas() const { return gestor.get(); }
    const PuntoVistaLibro& GetPrincipal() const { return principal; }
    const PuntoVistaLibro& GetSecundario() const { return secundario; }
    const DestinoLibro& GetDestino() const { return destino; }
    // The name of the marked spot (the clicked objective's text), kept by the book: the objective
    // entries go when the book closes.
    const char* GetEtiquetaDestino() const { return etiquetaDestino.c_str(); }
    const char* GetPaginaExplicativa() const { return paginaExplicativa.c_str(); }
    bool IsConPosMapa() const;
    const float* GetPosMapa() const { return posMapa; }
    int32_t GetContadorMision() const { return contadorMision; }
    uint8_t IsVioleta() const { return violeta; }
    const RegistroMapaLibro& GetMapaActual() const { return mapaActual; }
    enum Boton : int32_t { ANTERIOR = 0, SIGUIENTE = 1, MISION = 2, MENU_PRINCIPAL = 3 };
    static constexpr int32_t ORIGEN_X = 0, ORIGEN_Y = 0;

private:
    void PulsaBoton(V_Ventana* boton);
    void QuitaObjetivos();
    void ActualizaBotonesMision();
    void RestauraVisores();
    void LeeSeccionObjetivos(const NodoDatos& briefing, int32_t clase, PaginaManual& pagina, const char* titulo,
                             int32_t& linea);
    int32_t BuscaPagina(const char* nombre) const;
    // The layout of a text: calls `linea` for every line (index, first character, end) and
    // returns the number of lines; `corte` gets the first character at or past `limite`.
    template <typename F>
    int32_t Distribuye(const char* texto, int32_t sangria, int32_t primera, F&& linea);
    int32_t AnchoDisponible(int32_t i, int32_t sangria) const;
    // The bytes from `desde` to `hasta` as they are written: an ideographic space as one space.
    std::string Escrito(const char* texto, size_t desde, size_t hasta) const;

    EntornoVentanasJuego* entorno;
    int32_t contadorMision = 0;
    std::unique_ptr<GEConjuntoLibrerias> librerias;
    GELibreriaGrafica* libreriaPrincipal = nullptr;  // the set's
    GEImagen* fondo = nullptr;
    GEImagen* imagenesBotones[4] = {};
    std::vector<std::unique_ptr<PaginaManual>> paginas;
    PaginaManual* libreta = nullptr;  // the list's
    PaginaManual* objetivos = nullptr;
    char nombreMision[32] = {};
    PaginaManual* actual = nullptr;
    int32_t indiceActual = -1;
    const LineaIndice* lineas;
    int32_t numLineas;
    uint8_t abierto = 0;
    std::unique_ptr<GEConjuntoLibrerias> libreriasPaginas;
    std::unique_ptr<GestorVentanas> gestor;
    V_Boton* botones[4] = {};  // the root's children
    int32_t lineaResaltada = -1;
    PuntoVistaLibro principal, secundario;
    DestinoLibro destino;
    std::string etiquetaDestino;
    float posMapa[3];
    std::string paginaExplicativa;
    int32_t anguloDefecto = 0, vistaDefecto = 0;
    RegistroMapaLibro mapaActual;
    uint8_t violeta = 0;
    RegistroMapaLibro mapas[4];
    std::unique_ptr<RegistroDisposicion> disposicion;
    uint8_t visoresCambiados = 0;
    std::unique_ptr<GEFuente> fuente;
    ReglaPalabras regla;
};

// The running mission's book; null while there is none.
extern VentanasJuego* g_VentanasJuego;

// The mission's collection book: illustrated pages, each with a fixed set of collectable pieces at
// fixed places; a piece shows on its page once the mission logic records it as collected. The
// mission makes it, reads its definition from the mission file ("COLECCIONARIO") and frees it; its
// screen (and the collection window of the mission end) load its pictures on entering, draw it and
// pass it input (leaving it and the arrow keys are the screen's), and free the pictures on leaving. The current page stays between visits.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class GEFuente;
class GEImagen;
class GELibreriaGrafica;
class GELienzo;
class GestorVentanas;
class NodoDatos;
class V_Boton;
class V_Ventana;

class Coleccionario {
public:
    static constexpr const char* LIBRERIA = "DATA\\INTERFAZ\\COLECCIONARIO.GRL";
    static constexpr const char* CARPETA = "DATA\\INTERFAZ\\";
    static constexpr const char* FUENTE = "DATA\\FONTS\\Font_12_Color.fnc";
    static constexpr int32_t MAX_FICHERO = 64, MAX_BITMAP = 16;
    // The buttons' places relative to the background, and the counter's line.
    static constexpr int32_t BOTON_ANTERIOR_X = 25, BOTON_SIGUIENTE_X = 425, BOTONES_Y = 325, CONTADOR_Y = 40;

    struct Pieza {
        int32_t id = -1;
        float x = 0.0f, y = 0.0f;  // relative to the background
        GEImagen* imagen = nullptr;  // the pieces' library's
        char bitmap[MAX_BITMAP] = {};
    };
    struct Pagina {
        std::vector<Pieza> piezas;
    };

    Coleccionario();
    ~Coleccionario();
    Coleccionario(const Coleccionario&) = delete;
    Coleccionario& operator=(const Coleccionario&) = delete;

    // Frees anything held and makes the window manager, its root and the two buttons: 0 when all
    // exist, else 1 with nothing held.
    int32_t Inicializa();
    void Libera();
    bool IsListo() const { return inicializado; }
    // Reads the definition (null: none); with a page the current page becomes 1.
    void Lee(const NodoDatos* nodo);

    // The screen's entry: the book's and the pieces' pictures, the buttons' images and the layout.
    // 0, or 1 when a library cannot be made. Only once initialised.
    int32_t CargaGraficos();
    // The screen's exit: both libraries, the buttons' images and every piece's picture are let go.
    void LiberaGraficos();

    bool IsConPaginas() const { return numPaginas > 0; }
    int32_t GetNumPiezas() const;
    int32_t GetNumPaginas() const { return numPaginas; }
    int32_t GetPagina() const { return pagina; }
    void SetPagina(int32_t p) { pagina = p; }
    const std::vector<Pagina>& GetPaginas() const { return paginas; }
    const char* GetFicheroPiezas() const { return ficheroPiezas; }

    // The background centred on the configured screen (0 on a side where it does not fit) and the
    // buttons placed on it.
    void Coloca();
    void ColocaEn(int32_t anchoPantalla, int32_t altoPantalla);
    void Pinta(GELienzo& lienzo);
    // A button's report: a click on previous or next turns one page within 1 and the page count.
    void PulsaBoton(V_Ventana* boton, int32_t tipo);

    GestorVentanas* GetGestorVentanas() { return gestor.get(); }
    V_Boton* GetBotonAnterior() const { return anterior; }
    V_Boton* GetBotonSiguiente() const { return siguiente; }
    int32_t GetFondoX() const { return fondoX; }
    int32_t GetFondoY() const { return fondoY; }
    const GEImagen* GetFondo() const { return fondo; }

private:
    int32_t pagina = -1;
    std::unique_ptr<GELibreriaGrafica> libreria;
    GEImagen* fondo = nullptr;
    GEImagen* imagenAnterior = nullptr;
    GEImagen* imagenSiguiente = nullptr;
    GEImagen* anteriorIluminado = nullptr;
    GEImagen* siguienteIluminado = nullptr;
    int32_t numPaginas = -1;
    std::vector<Pagina> paginas;
    std::unique_ptr<GELibreriaGrafica> libreriaPiezas;
    char ficheroPiezas[MAX_FICHERO] = {};
    int32_t fondoX = 0, fondoY = 0;
    bool inicializado = false;
    std::unique_ptr<GestorVentanas> gestor;
    V_Boton* anterior = nullptr;  // children of the root
    V_Boton* siguiente = nullptr;
    std::unique_ptr<GEFuente> fuente;
};

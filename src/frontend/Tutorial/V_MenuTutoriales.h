// The tutorial: sixteen recorded lessons, each a rolling recording introduced by a desk picture.
// The list window names them; the desk window shows a lesson's desk and, between lessons, the 3D
// hand with the grey sheet, whose animation's end starts the next lesson. After each lesson the
// front end comes back to the desk, so the lessons follow one another; after the last one it comes
// back to the list.
//
// The desk's zooms run a frame at a time through the program's loop: the opening zoom (50 frames,
// from scale 1.5 down by 0.01) over a picture of the desk with the hand, the closing zoom (60
// frames, from 1.0 up by 0.01) over the desk's background before a lesson starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"
#include "utils/V_ElementoLista.h"

class GEImagen;
class ManoTutorial;
class PantallaFrontal;
class V_Boton;
class V_Lista;

// One row of the lesson table.
struct LeccionTutorial {
    std::string libreria;  // "tutorial_1.GRL" ... in "DATA\TUTORIAL\"
    std::string grabacion;  // "RY01.ROL" ... in the output folder
    std::string titulo;  // the string-table id "TU01" ...
};

constexpr int32_t NUM_LECCIONES_TUTORIAL = 16;
// Lesson i (from 0); the last row for an index out of range.
LeccionTutorial GetLeccionTutorial(int32_t i);

// A lesson's row: its title, or its recording's name when it has no title.
class V_ElementoLeccion : public V_ElementoLista {
public:
    int32_t Crea(const FuenteVentana* fuente, const char* titulo, const char* grabacion, int32_t leccion);
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    const char* GetTexto() override { return titulo.empty() ? grabacion.c_str() : titulo.c_str(); }
    int32_t GetLeccion() const { return leccion; }

private:
    std::string titulo, grabacion;
    int32_t leccion = 0;
    const FuenteVentana* fuente = nullptr;
};

class V_EscritorioTutorial : public V_VentanaMenu {
public:
    static constexpr const char* kCarpeta = "DATA\\TUTORIAL\\";
    static constexpr const char* kFondo = "ESCRITORIO";
    static constexpr const char* kMano = "DATA\\TUTORIAL\\MANOTUTO.ABI";
    static constexpr const char* kCapturas = "OUTPUT\\CAPTURAS\\";
    // The hand's hot spot on the screen.
    static constexpr int32_t MANO_X = 77, MANO_Y = 762;
    static constexpr int32_t FRAMES_APERTURA = 50, FRAMES_CIERRE = 60;
    static constexpr float ESCALA_APERTURA = 1.5f, PASO_ZOOM = 0.01f;

    V_EscritorioTutorial();
    ~V_EscritorioTutorial() override;
    // The hand is made, not loaded.
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    // The lesson's desk; between two lessons the hand, the sheet and the opening zoom.
    void Muestra() override;
    // No active child, the hand released; the lesson to show moves on by one.
    void Oculta() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

    // A choice in the list: both lesson numbers.
    void SetLeccion(int32_t leccion) { mostrar = elegida = leccion; }
    int32_t GetLeccionMostrar() const { return mostrar; }
    int32_t GetLeccionElegida() const { return elegida; }
    // Whether the hand is shown: between two lessons of a chain.
    bool IsConMano() const { return mostrar != elegida; }
    ManoTutorial* GetMano() const { return mano.get(); }
    // The frames left of each zoom (0: none runs).
    int32_t GetFramesApertura() const { return apertura; }
    int32_t GetFramesCierre() const { return cierre; }
    // Set by Escape: the next hiding plays no closing zoom (program-wide, once).
    static bool IsSaltaZoom() { return s_saltaZoom; }
    // The lesson started last (-1 before any): its index.
    int32_t GetLeccionIniciada() const { return iniciada; }

    // The scale of a zoom frame and where a picture of the screen's size goes at that scale.
    static void GetPosicionZoom(float escala, int32_t ancho, int32_t alto, float& x, float& y);

private:
    // The closing zoom, then the lesson.
    void PideLeccion();
    // The session plays the lesson's recording; the front end comes back to the desk after it,
    // or to the list after the last lesson.
    void IniciaLeccion();
    void Vuelve();

    PantallaFrontal* frontal = nullptr;
    std::unique_ptr<ManoTutorial> mano;
    std::unique_ptr<GEImagen> imagenZoom;
    int32_t mostrar = 0, elegida = 0;
    int32_t apertura = 0, cierre = 0;
    int32_t iniciada = -1;
    static bool s_saltaZoom;
};

class V_MenuTutoriales : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\TUTORIALLISTA.GRL";
    static constexpr const char* kFondo = "TUTORIAL";
    static constexpr const char* kTituloTodas = "TUXX";
    static constexpr int32_t TECLA_REPAG = 33, TECLA_AVPAG = 34;
    static constexpr int32_t BOTON_X = 234, BOTON_Y = 442;
    static constexpr int32_t LISTA_X = 173, LISTA_Y = 110, LISTA_ANCHO = 292, LISTA_ALTO = 241;

    ~V_MenuTutoriales() override;
    // The start button; the desk is the window a choice leads to.
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r,
                 V_EscritorioTutorial* escritorio);
    // The list: first a row for the whole tutorial (lesson 0), then one row per lesson.
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

    V_Lista* GetLista() const { return lista; }
    V_Boton* GetBoton() const { return boton; }

private:
    // The selected row's lesson goes to the desk, which is shown.
    void Elige();
    void Vuelve();

    PantallaFrontal* frontal = nullptr;
    V_EscritorioTutorial* escritorio = nullptr;
    FuenteGE fuenteLista;
    V_Boton* boton = nullptr;  // a child
    V_Lista* lista = nullptr;  // a child while shown
};

// The base of every game window and control. The game draws its own interface into the back
// buffer: a window is a rectangle with an identifier, a name, a parent and the children it owns,
// kept in ascending identifier order (a higher identifier is drawn later, on top, and is hit-tested
// first). All rectangles of one tree share the coordinates of the canvas the root is drawn on; the
// base never converts positions or canvases when it passes them to a child.
//
// A window remembers the child under the mouse (hover child) and the child selected by keyboard
// (active child), an Alt shortcut, a pending yes/no question (answered through the confirmation
// box) and, for classes that report region rectangles, the parts of it that its later siblings
// leave uncovered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "utils/EventoInput.h"

class GELienzo;
class GestorVentanas;

// A yes/no question waiting for its answer, and the command to replay once answered.
struct PreguntaVentana {
    bool pendiente = false;
    int32_t tipo = 0;  // 0 any key answers, 1 yes/no, 2 OK
    const char* texto = nullptr;  // string-table text, not owned
    class V_Ventana* emisor = nullptr;
    class V_Ventana* propietario = nullptr;
    int32_t comando = 0;
    int32_t parametro = 0;
};

class V_Ventana {
public:
    V_Ventana() = default;
    V_Ventana(const V_Ventana&) = delete;
    V_Ventana& operator=(const V_Ventana&) = delete;

    // --- The 33 operations every window may replace ---
    virtual ~V_Ventana();
    // Frees the name and deletes every child, in list order.
    virtual void Destruye();
    // Draws the children, first to last; the base draws nothing of its own.
    virtual void Pinta(GELienzo& lienzo);
    virtual void Reservada(int32_t, int32_t, int32_t, int32_t, int32_t) {}
    // Per-frame update of the children.
    virtual void Actualiza();
    virtual void EntraRaton() {}
    // Tells the hover child it was left and forgets it.
    virtual void SaleRaton();
    virtual bool ProcesaTecla(int32_t contexto, const EventoInput& evento);
    // Routes a mouse event to the child under the pointer.
    virtual void ProcesaRaton(int32_t contexto, const EventoInput& evento);
    // Hands any other event to every child.
    virtual void ProcesaMensaje(int32_t contexto, const EventoInput& evento);
    virtual void PierdeCaptura() {}
    virtual void PierdeFoco() {}
    virtual bool ContienePunto(int32_t px, int32_t py);
    virtual const char* GetTextoAyuda(int32_t, int32_t) { return nullptr; }
    // What lies under the point (two words); the base answers 0, 0.
    virtual void BuscaEnPunto(int32_t seleccion[2], int32_t px, int32_t py);
    // The window's information text (empty in the base), at most `tamano` bytes with the end.
    virtual void GetTextoInfo(char* texto, size_t tamano);
    // The cursor number for the pointer over this window: the hover child's, or 0.
    virtual int32_t GetCursor();
    virtual void SetRect(const GERect& r);
    virtual void SetNombre(const char* nombre);
    virtual void AnadeHijo(V_Ventana* ventana);
    // Takes the window out of the children without deleting it.
    virtual void QuitaHijo(V_Ventana* ventana);
    // Puts the window's entry first (drawn first, hit last), whatever its identifier.
    virtual void PonPrimero(V_Ventana* ventana);
    // A control reports an action to its parent.
    virtual void Comando(V_Ventana*, int32_t, int32_t) {}
    // The topmost child containing the point; only direct children are searched.
    virtual V_Ventana* BuscaHijoEnPunto(int32_t px, int32_t py);
    virtual bool TieneHijo(const V_Ventana* ventana) const;
    // The window's Alt shortcut was typed.
    virtual void PulsaTecla(int32_t) {}
    // The window's action, as if clicked.
    virtual void Ejecuta() {}
    // Once per frame while the mouse stays over this window as the root's hover child.
    virtual void RatonEncima() {}
    // What this window hides of the siblings below it; false when it hides nothing.
    virtual bool GetRectCubierta(GERect&) { return false; }
    // The rectangle whose uncovered parts form the region; false when it keeps no region.
    virtual bool GetRectRegion(GERect&) { return false; }
    virtual void SetPadre(V_Ventana* padre);
    // Keyboard selection by the parent; controls answer whether they look selected.
    virtual bool Activa();
    virtual bool Desactiva();

    // --- Life ---
    // Destroys what the window held and starts it afresh. Always 0.
    int32_t Crea(int32_t id, const char* nombre, const GERect* rect);
    // Clears the window's state in place without freeing anything.
    void Reinicia();
    // The manager of this window and of every descendant.
    void SetGestor(GestorVentanas* gestor);

    // --- Geometry ---
    // Fills `hijo` with the part of the parent canvas under this window; `origen` receives this
    // window's top-left relative to the new canvas.
    void GetLienzoHijo(GELienzo& hijo, const GELienzo& padre, int32_t origen[2]) const;
    void GetPosicion(int32_t punto[2]) const;
    void PuntoAHijo(int32_t salida[2], const int32_t punto[2]) const;
    void PuntoAPadre(int32_t salida[2], const int32_t punto[2]) const;

    // --- Keyboard selection, hover and shortcuts ---
    void SetHijoActivo(V_Ventana* ventana);
    void EjecutaSeleccionado();
    void RefrescaRaton();
    bool BuscaTeclaRapida(int32_t contexto, int32_t tecla);

    // --- Questions ---
    // Records a question and answers 1 while unanswered; once answered, clears the record and
    // returns the answer.
    int32_t PideConfirmacion(int32_t tipo, uint32_t idTexto, V_Ventana* emisor, int32_t comando, int32_t parametro);
    // Stores the answer in this window or the nearest ancestor with a pending question.
    void SetRespuesta(int32_t respuesta);
    // The nearest pending question from this window upwards, or null.
    PreguntaVentana* GetPregunta();
    bool IsPreguntaPendiente() const { return pregunta.pendiente; }

    // --- Visible regions ---
    void RestaRect(const GERect& r);
    void AnadeRect(const GERect& r);
    void CubreConHermanos(V_Ventana* hijo);
    static bool RecortaRect(const GERect& a, const GERect& b, std::vector<GERect>& salida);
    static bool UneRects(const GERect& a, const GERect& b, GERect& salida);
    static bool RectValido(const GERect& r) { return r.x >= 0 && r.ancho > 0 && r.y >= 0 && r.alto > 0; }
    static bool IntersectanRects(const GERect& a, const GERect& b);
    static bool PuntoEnRect(const GERect& r, int32_t px, int32_t py);

    // --- Reading ---
    bool IsCreada() const { return creada; }
    int32_t GetId() const { return id; }
    const char* GetNombre() const { return tieneNombre ? nombre.c_str() : nullptr; }
    const GERect& GetRect() const { return rect; }
    V_Ventana* GetPadre() const { return padre; }
    GestorVentanas* GetGestor() const { return gestor; }
    const std::vector<V_Ventana*>& GetHijos() const { return hijos; }
    V_Ventana* GetHijoRaton() const { return hijoRaton; }
    V_Ventana* GetHijoActivo() const { return hijoActivo; }
    bool IsActivada() const { return activada; }
    int32_t GetTeclaRapida() const { return teclaRapida; }
    void SetTeclaRapida(int32_t tecla) { teclaRapida = tecla; }
    int32_t GetRespuesta() const { return respuesta; }
    const std::vector<GERect>& GetRegion() const { return region; }
    // Whether this window is `otra` or lies below it in its tree.
    bool IsDescendienteDe(const V_Ventana* otra) const;

protected:
    // Rebuilds the region from the region rectangle and the covering siblings.
    void RehaceRegion();
    // Rebuilds the regions of the siblings up to the last whose identifier is not above this one's.
    void RehaceRegionesHermanos();

    std::vector<GERect> region;
    GestorVentanas* gestor = nullptr;
    bool creada = false;
    int32_t id = 0;
    std::string nombre;
    bool tieneNombre = false;
    GERect rect;
    int32_t teclaRapida = -1;
    V_Ventana* padre = nullptr;
    std::vector<V_Ventana*> hijos;
    V_Ventana* hijoRaton = nullptr;
    V_Ventana* hijoActivo = nullptr;
    bool activada = false;
    int32_t idCreacion = 0;
    PreguntaVentana pregunta;
    int32_t respuesta = 0;
};
